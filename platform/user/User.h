// user32 of the platform: the window manager (windows, classes, messages and queues, painting,
// the non-client area, input, focus and capture, timers, hooks, monitors and system answers,
// clipboard) with the platform's message numbers and constants. Strings are UTF-8.
#pragma once
#include <functional>
#include <map>

#include "platform/gdi/Gdi.h"
#include "platform/win/Kernel32.h"
#include "platform/win/Resources.h"

using ULONG_PTR = std::uintptr_t;
using SIZE_T = std::size_t;

// ---------------------------------------------------------------------------------------------
// Window messages

inline constexpr UINT WM_NULL = 0x0000, WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_MOVE = 0x0003,
                      WM_SIZE = 0x0005, WM_ACTIVATE = 0x0006, WM_SETFOCUS = 0x0007,
                      WM_KILLFOCUS = 0x0008, WM_ENABLE = 0x000A, WM_SETREDRAW = 0x000B,
                      WM_SETTEXT = 0x000C, WM_GETTEXT = 0x000D, WM_GETTEXTLENGTH = 0x000E,
                      WM_PAINT = 0x000F, WM_CLOSE = 0x0010, WM_QUIT = 0x0012,
                      WM_ERASEBKGND = 0x0014, WM_SYSCOLORCHANGE = 0x0015,
                      WM_QUERYENDSESSION = 0x0011, WM_ENDSESSION = 0x0016,
                      WM_SHOWWINDOW = 0x0018, WM_SETTINGCHANGE = 0x001A, WM_ACTIVATEAPP = 0x001C,
                      WM_CANCELMODE = 0x001F, WM_SETCURSOR = 0x0020, WM_MOUSEACTIVATE = 0x0021,
                      WM_CHILDACTIVATE = 0x0022, WM_GETMINMAXINFO = 0x0024, WM_NEXTDLGCTL = 0x0028,
                      WM_DRAWITEM = 0x002B, WM_MEASUREITEM = 0x002C, WM_SETFONT = 0x0030,
                      WM_GETFONT = 0x0031, WM_WINDOWPOSCHANGING = 0x0046,
                      WM_WINDOWPOSCHANGED = 0x0047, WM_COPYDATA = 0x004A, WM_NOTIFY = 0x004E,
                      WM_HELP = 0x0053, WM_CONTEXTMENU = 0x007B, WM_DISPLAYCHANGE = 0x007E,
                      WM_STYLECHANGING = 0x007C, WM_STYLECHANGED = 0x007D, WM_GETICON = 0x007F,
                      WM_SETICON = 0x0080, WM_NCCREATE = 0x0081, WM_NCDESTROY = 0x0082,
                      WM_NCCALCSIZE = 0x0083, WM_NCHITTEST = 0x0084, WM_NCPAINT = 0x0085,
                      WM_NCACTIVATE = 0x0086, WM_GETDLGCODE = 0x0087,
                      WM_NCMOUSEMOVE = 0x00A0, WM_NCLBUTTONDOWN = 0x00A1,
                      WM_NCLBUTTONUP = 0x00A2, WM_NCLBUTTONDBLCLK = 0x00A3,
                      WM_NCRBUTTONDOWN = 0x00A4, WM_NCRBUTTONUP = 0x00A5,
                      WM_NCRBUTTONDBLCLK = 0x00A6, WM_NCMBUTTONDOWN = 0x00A7,
                      WM_NCMBUTTONUP = 0x00A8, WM_NCMBUTTONDBLCLK = 0x00A9,
                      WM_KEYFIRST = 0x0100, WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101,
                      WM_CHAR = 0x0102, WM_DEADCHAR = 0x0103, WM_SYSKEYDOWN = 0x0104,
                      WM_SYSKEYUP = 0x0105, WM_SYSCHAR = 0x0106, WM_SYSDEADCHAR = 0x0107,
                      WM_KEYLAST = 0x0109, WM_INITDIALOG = 0x0110, WM_COMMAND = 0x0111,
                      WM_SYSCOMMAND = 0x0112, WM_TIMER = 0x0113, WM_HSCROLL = 0x0114,
                      WM_VSCROLL = 0x0115, WM_INITMENU = 0x0116, WM_INITMENUPOPUP = 0x0117,
                      WM_MENUSELECT = 0x011F, WM_MENUCHAR = 0x0120, WM_ENTERIDLE = 0x0121,
                      WM_UNINITMENUPOPUP = 0x0125, WM_CHANGEUISTATE = 0x0127,
                      WM_UPDATEUISTATE = 0x0128, WM_QUERYUISTATE = 0x0129,
                      WM_CTLCOLOREDIT = 0x0133, WM_CTLCOLORLISTBOX = 0x0134,
                      WM_CTLCOLORBTN = 0x0135, WM_CTLCOLORSTATIC = 0x0138,
                      WM_MOUSEFIRST = 0x0200, WM_MOUSEMOVE = 0x0200, WM_LBUTTONDOWN = 0x0201,
                      WM_LBUTTONUP = 0x0202, WM_LBUTTONDBLCLK = 0x0203, WM_RBUTTONDOWN = 0x0204,
                      WM_RBUTTONUP = 0x0205, WM_RBUTTONDBLCLK = 0x0206, WM_MBUTTONDOWN = 0x0207,
                      WM_MBUTTONUP = 0x0208, WM_MBUTTONDBLCLK = 0x0209, WM_MOUSEWHEEL = 0x020A,
                      WM_MOUSEHWHEEL = 0x020E, WM_MOUSELAST = 0x020E, WM_PARENTNOTIFY = 0x0210,
                      WM_ENTERMENULOOP = 0x0211, WM_EXITMENULOOP = 0x0212, WM_SIZING = 0x0214,
                      WM_MDICREATE = 0x0220, WM_MDIDESTROY = 0x0221, WM_MDIACTIVATE = 0x0222,
                      WM_MDIRESTORE = 0x0223, WM_MDINEXT = 0x0224, WM_MDIMAXIMIZE = 0x0225,
                      WM_MDITILE = 0x0226, WM_MDICASCADE = 0x0227, WM_MDIICONARRANGE = 0x0228,
                      WM_MDIGETACTIVE = 0x0229, WM_MDISETMENU = 0x0230, WM_MDIREFRESHMENU = 0x0234,
                      WM_CAPTURECHANGED = 0x0215, WM_MOVING = 0x0216,
                      WM_ENTERSIZEMOVE = 0x0231, WM_EXITSIZEMOVE = 0x0232,
                      WM_DROPFILES = 0x0233, WM_NCMOUSEHOVER = 0x02A0, WM_MOUSEHOVER = 0x02A1,
                      WM_NCMOUSELEAVE = 0x02A2, WM_MOUSELEAVE = 0x02A3, WM_CUT = 0x0300,
                      WM_COPY = 0x0301, WM_PASTE = 0x0302, WM_CLEAR = 0x0303,
                      WM_DPICHANGED = 0x02E0, WM_PRINT = 0x0317, WM_PRINTCLIENT = 0x0318,
                      WM_THEMECHANGED = 0x031A, WM_DWMCOMPOSITIONCHANGED = 0x031E,
                      WM_USER = 0x0400, WM_APP = 0x8000;

// WM_ACTIVATE, WM_MOUSEACTIVATE, WM_SIZE, WM_SHOWWINDOW, WM_PRINT, WM_SETCURSOR
inline constexpr WORD WA_INACTIVE = 0, WA_ACTIVE = 1, WA_CLICKACTIVE = 2;
inline constexpr LRESULT MA_ACTIVATE = 1, MA_ACTIVATEANDEAT = 2, MA_NOACTIVATE = 3,
                         MA_NOACTIVATEANDEAT = 4;
inline constexpr WPARAM SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2;
inline constexpr LPARAM SW_PARENTCLOSING = 1, SW_PARENTOPENING = 3;
inline constexpr LPARAM PRF_CHECKVISIBLE = 0x1, PRF_NONCLIENT = 0x2, PRF_CLIENT = 0x4,
                        PRF_ERASEBKGND = 0x8, PRF_CHILDREN = 0x10, PRF_OWNED = 0x20;

// WM_SIZING edges
inline constexpr WPARAM WMSZ_LEFT = 1, WMSZ_RIGHT = 2, WMSZ_TOP = 3, WMSZ_TOPLEFT = 4,
                        WMSZ_TOPRIGHT = 5, WMSZ_BOTTOM = 6, WMSZ_BOTTOMLEFT = 7,
                        WMSZ_BOTTOMRIGHT = 8;

// WM_QUERYUISTATE, WM_CHANGEUISTATE
inline constexpr WORD UIS_SET = 1, UIS_CLEAR = 2, UIS_INITIALIZE = 3;
inline constexpr WORD UISF_HIDEFOCUS = 0x1, UISF_HIDEACCEL = 0x2, UISF_ACTIVE = 0x4;

// WM_NCCALCSIZE results
inline constexpr LRESULT WVR_ALIGNTOP = 0x10, WVR_ALIGNLEFT = 0x20, WVR_ALIGNBOTTOM = 0x40,
                         WVR_ALIGNRIGHT = 0x80, WVR_REDRAW = 0x300, WVR_VALIDRECTS = 0x400;

// WM_GETDLGCODE results
inline constexpr LRESULT DLGC_WANTARROWS = 0x1, DLGC_WANTTAB = 0x2, DLGC_WANTALLKEYS = 0x4,
                         DLGC_WANTMESSAGE = 0x4, DLGC_HASSETSEL = 0x8, DLGC_DEFPUSHBUTTON = 0x10,
                         DLGC_UNDEFPUSHBUTTON = 0x20, DLGC_RADIOBUTTON = 0x40,
                         DLGC_WANTCHARS = 0x80, DLGC_STATIC = 0x100, DLGC_BUTTON = 0x2000;

// WM_SYSCOMMAND
inline constexpr WPARAM SC_SIZE = 0xF000, SC_MOVE = 0xF010, SC_MINIMIZE = 0xF020,
                        SC_MAXIMIZE = 0xF030, SC_NEXTWINDOW = 0xF040, SC_PREVWINDOW = 0xF050,
                        SC_CLOSE = 0xF060, SC_VSCROLL = 0xF070, SC_HSCROLL = 0xF080,
                        SC_MOUSEMENU = 0xF090, SC_KEYMENU = 0xF100, SC_RESTORE = 0xF120,
                        SC_TASKLIST = 0xF130, SC_DEFAULT = 0xF160, SC_CONTEXTHELP = 0xF180;

// Hit-test codes
inline constexpr LRESULT HTERROR = -2, HTTRANSPARENT = -1, HTNOWHERE = 0, HTCLIENT = 1,
                         HTCAPTION = 2, HTSYSMENU = 3, HTGROWBOX = 4, HTSIZE = 4, HTMENU = 5,
                         HTHSCROLL = 6, HTVSCROLL = 7, HTMINBUTTON = 8, HTREDUCE = 8,
                         HTMAXBUTTON = 9, HTZOOM = 9, HTLEFT = 10, HTRIGHT = 11, HTTOP = 12,
                         HTTOPLEFT = 13, HTTOPRIGHT = 14, HTBOTTOM = 15, HTBOTTOMLEFT = 16,
                         HTBOTTOMRIGHT = 17, HTBORDER = 18, HTOBJECT = 19, HTCLOSE = 20,
                         HTHELP = 21;

// ---------------------------------------------------------------------------------------------
// Styles

inline constexpr DWORD WS_OVERLAPPED = 0x00000000, WS_POPUP = 0x80000000, WS_CHILD = 0x40000000,
                       WS_MINIMIZE = 0x20000000, WS_VISIBLE = 0x10000000,
                       WS_DISABLED = 0x08000000, WS_CLIPSIBLINGS = 0x04000000,
                       WS_CLIPCHILDREN = 0x02000000, WS_MAXIMIZE = 0x01000000,
                       WS_BORDER = 0x00800000, WS_DLGFRAME = 0x00400000,
                       WS_CAPTION = 0x00C00000, WS_VSCROLL = 0x00200000, WS_HSCROLL = 0x00100000,
                       WS_SYSMENU = 0x00080000, WS_THICKFRAME = 0x00040000,
                       WS_SIZEBOX = 0x00040000, WS_GROUP = 0x00020000, WS_TABSTOP = 0x00010000,
                       WS_MINIMIZEBOX = 0x00020000, WS_MAXIMIZEBOX = 0x00010000,
                       WS_ICONIC = WS_MINIMIZE, WS_CHILDWINDOW = WS_CHILD,
                       WS_OVERLAPPEDWINDOW = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU |
                                             WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
                       WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;

inline constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001, WS_EX_NOPARENTNOTIFY = 0x00000004,
                       WS_EX_TOPMOST = 0x00000008, WS_EX_ACCEPTFILES = 0x00000010,
                       WS_EX_TRANSPARENT = 0x00000020, WS_EX_MDICHILD = 0x00000040,
                       WS_EX_TOOLWINDOW = 0x00000080, WS_EX_WINDOWEDGE = 0x00000100,
                       WS_EX_CLIENTEDGE = 0x00000200, WS_EX_CONTEXTHELP = 0x00000400,
                       WS_EX_RIGHT = 0x00001000, WS_EX_RTLREADING = 0x00002000,
                       WS_EX_LEFTSCROLLBAR = 0x00004000, WS_EX_CONTROLPARENT = 0x00010000,
                       WS_EX_STATICEDGE = 0x00020000, WS_EX_APPWINDOW = 0x00040000,
                       WS_EX_LAYERED = 0x00080000, WS_EX_NOINHERITLAYOUT = 0x00100000,
                       WS_EX_LAYOUTRTL = 0x00400000, WS_EX_COMPOSITED = 0x02000000,
                       WS_EX_NOACTIVATE = 0x08000000,
                       WS_EX_OVERLAPPEDWINDOW = WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE;

inline constexpr UINT CS_VREDRAW = 0x0001, CS_HREDRAW = 0x0002, CS_DBLCLKS = 0x0008,
                      CS_OWNDC = 0x0020, CS_CLASSDC = 0x0040, CS_PARENTDC = 0x0080,
                      CS_NOCLOSE = 0x0200, CS_SAVEBITS = 0x0800, CS_GLOBALCLASS = 0x4000,
                      CS_DROPSHADOW = 0x00020000;

inline constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);
inline const HWND HWND_DESKTOP = nullptr;
inline const HWND HWND_TOP = reinterpret_cast<HWND>(0);
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(1);
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(-1);
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(-2);
inline const HWND HWND_MESSAGE = reinterpret_cast<HWND>(-3);
inline const HWND HWND_BROADCAST = reinterpret_cast<HWND>(0xFFFF);

// GetWindowLongPtr / SetWindowLongPtr, GetClassLongPtr
inline constexpr int GWLP_WNDPROC = -4, GWLP_HINSTANCE = -6, GWLP_HWNDPARENT = -8,
                     GWL_STYLE = -16, GWL_EXSTYLE = -20, GWLP_USERDATA = -21, GWLP_ID = -12,
                     GWL_WNDPROC = GWLP_WNDPROC, GWL_HINSTANCE = GWLP_HINSTANCE,
                     GWL_HWNDPARENT = GWLP_HWNDPARENT, GWL_USERDATA = GWLP_USERDATA, GWL_ID = GWLP_ID;
inline constexpr int GCLP_MENUNAME = -8, GCLP_HBRBACKGROUND = -10, GCLP_HCURSOR = -12,
                     GCLP_HICON = -14, GCLP_HMODULE = -16, GCL_CBWNDEXTRA = -18,
                     GCL_CBCLSEXTRA = -20, GCLP_WNDPROC = -24, GCL_STYLE = -26,
                     GCLP_HICONSM = -34;

// SetWindowPos
inline constexpr UINT SWP_NOSIZE = 0x0001, SWP_NOMOVE = 0x0002, SWP_NOZORDER = 0x0004,
                      SWP_NOREDRAW = 0x0008, SWP_NOACTIVATE = 0x0010, SWP_FRAMECHANGED = 0x0020,
                      SWP_DRAWFRAME = SWP_FRAMECHANGED, SWP_SHOWWINDOW = 0x0040,
                      SWP_HIDEWINDOW = 0x0080, SWP_NOCOPYBITS = 0x0100,
                      SWP_NOOWNERZORDER = 0x0200, SWP_NOREPOSITION = SWP_NOOWNERZORDER,
                      SWP_NOSENDCHANGING = 0x0400, SWP_DEFERERASE = 0x2000,
                      SWP_ASYNCWINDOWPOS = 0x4000;
// Not in the SDK: the flag Windows puts in WINDOWPOS when the window is minimized, maximized or
// restored.
inline constexpr UINT SWP_STATECHANGED = 0x8000;

// ShowWindow
inline constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_NORMAL = 1, SW_SHOWMINIMIZED = 2,
                     SW_SHOWMAXIMIZED = 3, SW_MAXIMIZE = 3, SW_SHOWNOACTIVATE = 4, SW_SHOW = 5,
                     SW_MINIMIZE = 6, SW_SHOWMINNOACTIVE = 7, SW_SHOWNA = 8, SW_RESTORE = 9,
                     SW_SHOWDEFAULT = 10, SW_FORCEMINIMIZE = 11;

// GetWindow, GetAncestor, ChildWindowFromPointEx
inline constexpr UINT GW_HWNDFIRST = 0, GW_HWNDLAST = 1, GW_HWNDNEXT = 2, GW_HWNDPREV = 3,
                      GW_OWNER = 4, GW_CHILD = 5, GW_ENABLEDPOPUP = 6;
inline constexpr UINT GA_PARENT = 1, GA_ROOT = 2, GA_ROOTOWNER = 3;
inline constexpr UINT CWP_ALL = 0x0, CWP_SKIPINVISIBLE = 0x1, CWP_SKIPDISABLED = 0x2,
                      CWP_SKIPTRANSPARENT = 0x4;

// Layered windows
inline constexpr DWORD LWA_COLORKEY = 0x1, LWA_ALPHA = 0x2;

// ---------------------------------------------------------------------------------------------
// Painting

inline constexpr UINT RDW_INVALIDATE = 0x0001, RDW_INTERNALPAINT = 0x0002, RDW_ERASE = 0x0004,
                      RDW_VALIDATE = 0x0008, RDW_NOINTERNALPAINT = 0x0010,
                      RDW_NOERASE = 0x0020, RDW_NOCHILDREN = 0x0040, RDW_ALLCHILDREN = 0x0080,
                      RDW_UPDATENOW = 0x0100, RDW_ERASENOW = 0x0200, RDW_FRAME = 0x0400,
                      RDW_NOFRAME = 0x0800;
inline constexpr DWORD DCX_WINDOW = 0x1, DCX_CACHE = 0x2, DCX_NORESETATTRS = 0x4,
                       DCX_CLIPCHILDREN = 0x8, DCX_CLIPSIBLINGS = 0x10, DCX_PARENTCLIP = 0x20,
                       DCX_EXCLUDERGN = 0x40, DCX_INTERSECTRGN = 0x80, DCX_LOCKWINDOWUPDATE = 0x400,
                       DCX_VALIDATE = 0x200000;
inline constexpr UINT SW_SCROLLCHILDREN = 0x1, SW_INVALIDATE = 0x2, SW_ERASE = 0x4;

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;
    RECT rcPaint;
    BOOL fRestore = FALSE;
    BOOL fIncUpdate = FALSE;
    BYTE rgbReserved[32] = {};
};

// ---------------------------------------------------------------------------------------------
// Input

inline constexpr WPARAM MK_LBUTTON = 0x1, MK_RBUTTON = 0x2, MK_SHIFT = 0x4, MK_CONTROL = 0x8,
                        MK_MBUTTON = 0x10, MK_XBUTTON1 = 0x20, MK_XBUTTON2 = 0x40;
inline constexpr int WHEEL_DELTA = 120;

inline constexpr int VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_CANCEL = 0x03, VK_MBUTTON = 0x04,
                     VK_BACK = 0x08, VK_TAB = 0x09, VK_CLEAR = 0x0C, VK_RETURN = 0x0D,
                     VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12, VK_PAUSE = 0x13,
                     VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21,
                     VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26,
                     VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_SNAPSHOT = 0x2C, VK_INSERT = 0x2D,
                     VK_DELETE = 0x2E, VK_HELP = 0x2F, VK_LWIN = 0x5B, VK_RWIN = 0x5C,
                     VK_APPS = 0x5D, VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B,
                     VK_SEPARATOR = 0x6C, VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E,
                     VK_DIVIDE = 0x6F, VK_F1 = 0x70, VK_F2 = 0x71, VK_F3 = 0x72, VK_F4 = 0x73,
                     VK_F5 = 0x74, VK_F6 = 0x75, VK_F7 = 0x76, VK_F8 = 0x77, VK_F9 = 0x78,
                     VK_F10 = 0x79, VK_F11 = 0x7A, VK_F12 = 0x7B, VK_NUMLOCK = 0x90,
                     VK_SCROLL = 0x91, VK_LSHIFT = 0xA0, VK_RSHIFT = 0xA1, VK_LCONTROL = 0xA2,
                     VK_RCONTROL = 0xA3, VK_LMENU = 0xA4, VK_RMENU = 0xA5, VK_OEM_1 = 0xBA,
                     VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD,
                     VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_PACKET = 0xE7;

// TrackMouseEvent
inline constexpr DWORD TME_HOVER = 0x1, TME_LEAVE = 0x2, TME_NONCLIENT = 0x10,
                       TME_QUERY = 0x40000000, TME_CANCEL = 0x80000000;
inline constexpr DWORD HOVER_DEFAULT = 0xFFFFFFFF;

struct TRACKMOUSEEVENT {
    DWORD cbSize = sizeof(TRACKMOUSEEVENT);
    DWORD dwFlags = 0;
    HWND hwndTrack = nullptr;
    DWORD dwHoverTime = HOVER_DEFAULT;
};

// Cursors (LoadCursor with a null instance)
inline const LPCSTR IDC_ARROW = reinterpret_cast<LPCSTR>(32512);
inline const LPCSTR IDC_IBEAM = reinterpret_cast<LPCSTR>(32513);
inline const LPCSTR IDC_WAIT = reinterpret_cast<LPCSTR>(32514);
inline const LPCSTR IDC_CROSS = reinterpret_cast<LPCSTR>(32515);
inline const LPCSTR IDC_UPARROW = reinterpret_cast<LPCSTR>(32516);
inline const LPCSTR IDC_SIZENWSE = reinterpret_cast<LPCSTR>(32642);
inline const LPCSTR IDC_SIZENESW = reinterpret_cast<LPCSTR>(32643);
inline const LPCSTR IDC_SIZEWE = reinterpret_cast<LPCSTR>(32644);
inline const LPCSTR IDC_SIZENS = reinterpret_cast<LPCSTR>(32645);
inline const LPCSTR IDC_SIZEALL = reinterpret_cast<LPCSTR>(32646);
inline const LPCSTR IDC_NO = reinterpret_cast<LPCSTR>(32648);
inline const LPCSTR IDC_HAND = reinterpret_cast<LPCSTR>(32649);
inline const LPCSTR IDC_APPSTARTING = reinterpret_cast<LPCSTR>(32650);
inline const LPCSTR IDC_HELP = reinterpret_cast<LPCSTR>(32651);
inline const LPCSTR IDI_APPLICATION = reinterpret_cast<LPCSTR>(32512);
// The message icons: real 32-pixel icons from LoadIcon, any size from LoadImage.
inline const LPCSTR IDI_HAND = reinterpret_cast<LPCSTR>(32513), IDI_ERROR = IDI_HAND;
inline const LPCSTR IDI_QUESTION = reinterpret_cast<LPCSTR>(32514);
inline const LPCSTR IDI_EXCLAMATION = reinterpret_cast<LPCSTR>(32515), IDI_WARNING = IDI_EXCLAMATION;
inline const LPCSTR IDI_ASTERISK = reinterpret_cast<LPCSTR>(32516), IDI_INFORMATION = IDI_ASTERISK;


constexpr int GET_X_LPARAM(LPARAM L) { return static_cast<SHORT>(LOWORD(L)); }
constexpr int GET_Y_LPARAM(LPARAM L) { return static_cast<SHORT>(HIWORD(L)); }
constexpr LPARAM MAKELPARAM(int Low, int High) {
    return static_cast<LPARAM>(MAKELONG(static_cast<WORD>(Low), static_cast<WORD>(High)));
}
constexpr WPARAM MAKEWPARAM(int Low, int High) {
    return static_cast<WPARAM>(MAKELONG(static_cast<WORD>(Low), static_cast<WORD>(High)));
}
constexpr short GET_WHEEL_DELTA_WPARAM(WPARAM W) { return static_cast<short>(HIWORD(W)); }
constexpr WORD GET_KEYSTATE_WPARAM(WPARAM W) { return LOWORD(W); }

// ---------------------------------------------------------------------------------------------
// Structures

using WNDPROC = LRESULT (*)(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
using TIMERPROC = void (*)(HWND Wnd, UINT Msg, UINT_PTR Id, DWORD Time);
using HOOKPROC = LRESULT (*)(int Code, WPARAM WParam, LPARAM LParam);
using WNDENUMPROC = BOOL (*)(HWND Wnd, LPARAM Param);
using MONITORENUMPROC = BOOL (*)(HMONITOR Monitor, HDC Dc, LPRECT Rect, LPARAM Param);

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};
using LPMSG = MSG*;

struct WNDCLASSEX {
    UINT cbSize = sizeof(WNDCLASSEX);
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    LPCSTR lpszMenuName = nullptr;
    LPCSTR lpszClassName = nullptr;
    HICON hIconSm = nullptr;
};

struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    HICON hIcon = nullptr;
    HCURSOR hCursor = nullptr;
    HBRUSH hbrBackground = nullptr;
    LPCSTR lpszMenuName = nullptr;
    LPCSTR lpszClassName = nullptr;
};

struct CREATESTRUCT {
    LPVOID lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HMENU hMenu = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    LPCSTR lpszName = nullptr;
    LPCSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

struct WINDOWPOS {
    HWND hwnd = nullptr;
    HWND hwndInsertAfter = nullptr;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};

struct NCCALCSIZE_PARAMS {
    RECT rgrc[3];
    WINDOWPOS* lppos = nullptr;
};

struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

struct WINDOWPLACEMENT {
    UINT length = sizeof(WINDOWPLACEMENT);
    UINT flags = 0;
    UINT showCmd = 0;
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};

struct STYLESTRUCT {
    DWORD styleOld = 0;
    DWORD styleNew = 0;
};

struct CWPSTRUCT {
    LPARAM lParam = 0;
    WPARAM wParam = 0;
    UINT message = 0;
    HWND hwnd = nullptr;
};

struct MOUSEHOOKSTRUCT {
    POINT pt;
    HWND hwnd = nullptr;
    UINT wHitTestCode = 0;
    UINT_PTR dwExtraInfo = 0;
};

struct MONITORINFO {
    DWORD cbSize = sizeof(MONITORINFO);
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags = 0;
};
inline constexpr DWORD MONITORINFOF_PRIMARY = 1;
inline constexpr DWORD MONITOR_DEFAULTTONULL = 0, MONITOR_DEFAULTTOPRIMARY = 1,
                       MONITOR_DEFAULTTONEAREST = 2;

struct OSVERSIONINFO {
    DWORD dwOSVersionInfoSize = sizeof(OSVERSIONINFO);
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwBuildNumber = 0;
    DWORD dwPlatformId = 0;
    char szCSDVersion[128] = {};
};
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

// ---------------------------------------------------------------------------------------------
// Window classes and windows

ATOM RegisterClassEx(const WNDCLASSEX* Class);
ATOM RegisterClass(const WNDCLASS* Class);
BOOL UnregisterClass(LPCSTR ClassName, HINSTANCE Instance);  // fails while windows use it
BOOL GetClassInfoEx(HINSTANCE Instance, LPCSTR ClassName, WNDCLASSEX* Class);
int GetClassName(HWND Wnd, LPSTR Buffer, int MaxCount);
ULONG_PTR GetClassLongPtr(HWND Wnd, int Index);
ULONG_PTR SetClassLongPtr(HWND Wnd, int Index, LONG_PTR Value);

HWND CreateWindowEx(DWORD ExStyle, LPCSTR ClassName, LPCSTR WindowName, DWORD Style, int X, int Y,
                    int Width, int Height, HWND Parent, HMENU Menu, HINSTANCE Instance,
                    LPVOID Param);
inline HWND CreateWindow(LPCSTR ClassName, LPCSTR WindowName, DWORD Style, int X, int Y,
                         int Width, int Height, HWND Parent, HMENU Menu, HINSTANCE Instance,
                         LPVOID Param) {
    return CreateWindowEx(0, ClassName, WindowName, Style, X, Y, Width, Height, Parent, Menu,
                          Instance, Param);
}
BOOL DestroyWindow(HWND Wnd);
BOOL IsWindow(HWND Wnd);
BOOL IsWindowVisible(HWND Wnd);  // the window and all its ancestors
BOOL IsWindowEnabled(HWND Wnd);
BOOL EnableWindow(HWND Wnd, BOOL Enable);  // returns whether it was disabled before
BOOL IsChild(HWND Parent, HWND Wnd);
BOOL IsIconic(HWND Wnd);
BOOL IsZoomed(HWND Wnd);
DWORD GetWindowThreadProcessId(HWND Wnd, DWORD* ProcessId);

LONG_PTR GetWindowLongPtr(HWND Wnd, int Index);
LONG_PTR SetWindowLongPtr(HWND Wnd, int Index, LONG_PTR Value);
inline LONG GetWindowLong(HWND Wnd, int Index) { return static_cast<LONG>(GetWindowLongPtr(Wnd, Index)); }
inline LONG SetWindowLong(HWND Wnd, int Index, LONG Value) {
    return static_cast<LONG>(SetWindowLongPtr(Wnd, Index, Value));
}
LRESULT CallWindowProc(WNDPROC Proc, HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
LRESULT DefWindowProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

int GetWindowText(HWND Wnd, LPSTR Buffer, int MaxCount);
int GetWindowTextLength(HWND Wnd);
BOOL SetWindowText(HWND Wnd, LPCSTR Text);
String GetWindowTextString(HWND Wnd);  // not in user32: the whole text

BOOL SetProp(HWND Wnd, LPCSTR Name, HANDLE Data);
HANDLE GetProp(HWND Wnd, LPCSTR Name);
HANDLE RemoveProp(HWND Wnd, LPCSTR Name);

HWND GetParent(HWND Wnd);  // the parent of a child, the owner of a popup
HWND SetParent(HWND Wnd, HWND NewParent);
HWND GetAncestor(HWND Wnd, UINT Flags);
HWND GetWindow(HWND Wnd, UINT Cmd);
HWND GetTopWindow(HWND Wnd);
HWND GetDesktopWindow();
HWND GetDlgItem(HWND Dialog, int Id);
int GetDlgCtrlID(HWND Wnd);
BOOL EnumChildWindows(HWND Parent, WNDENUMPROC Proc, LPARAM Param);
BOOL EnumWindows(WNDENUMPROC Proc, LPARAM Param);  // top-level windows, top first
BOOL EnumThreadWindows(DWORD ThreadId, WNDENUMPROC Proc, LPARAM Param);
HWND FindWindow(LPCSTR ClassName, LPCSTR WindowName);

// Places are kept as the window manager keeps them: see ClampWindowPlace.
BOOL SetWindowPos(HWND Wnd, HWND InsertAfter, int X, int Y, int Width, int Height, UINT Flags);
// A window's place as the window manager keeps it (ours): a position from -32768 to 32767 and a
// size from 0 to 32767, so that a window's edges and its place on screen stay within an int.
void ClampWindowPlace(int& X, int& Y, int& Cx, int& Cy);
// A batch of SetWindowPos calls made at once by EndDeferWindowPos. A window that is none frees
// the batch and answers nullptr.
struct TDeferWindowPosBatch;
using HDWP = TDeferWindowPosBatch*;
HDWP BeginDeferWindowPos(int NumWindows);
HDWP DeferWindowPos(HDWP WinPosInfo, HWND Wnd, HWND InsertAfter, int X, int Y, int Cx, int Cy, UINT Flags);
BOOL EndDeferWindowPos(HDWP WinPosInfo);
BOOL MoveWindow(HWND Wnd, int X, int Y, int Width, int Height, BOOL Repaint);
BOOL ShowWindow(HWND Wnd, int Cmd);  // returns whether the window was visible
BOOL BringWindowToTop(HWND Wnd);
BOOL GetWindowPlacement(HWND Wnd, WINDOWPLACEMENT* Placement);
BOOL SetWindowPlacement(HWND Wnd, const WINDOWPLACEMENT* Placement);
BOOL GetWindowRect(HWND Wnd, LPRECT Rect);  // screen coordinates
BOOL GetClientRect(HWND Wnd, LPRECT Rect);  // (0, 0) to the client size
BOOL AdjustWindowRectEx(LPRECT Rect, DWORD Style, BOOL Menu, DWORD ExStyle);
BOOL ClientToScreen(HWND Wnd, LPPOINT Point);
BOOL ScreenToClient(HWND Wnd, LPPOINT Point);
int MapWindowPoints(HWND From, HWND To, LPPOINT Points, UINT Count);
HWND WindowFromPoint(POINT Point);
HWND ChildWindowFromPoint(HWND Parent, POINT Point);
HWND ChildWindowFromPointEx(HWND Parent, POINT Point, UINT Flags);
HWND RealChildWindowFromPoint(HWND Parent, POINT Point);
int SetWindowRgn(HWND Wnd, HRGN Region, BOOL Redraw);  // the window owns Region afterwards
int GetWindowRgn(HWND Wnd, HRGN Region);
BOOL SetLayeredWindowAttributes(HWND Wnd, COLORREF Key, BYTE Alpha, DWORD Flags);
BOOL GetLayeredWindowAttributes(HWND Wnd, COLORREF* Key, BYTE* Alpha, DWORD* Flags);

// Rectangle helpers
BOOL SetRect(LPRECT Rect, int Left, int Top, int Right, int Bottom);
BOOL SetRectEmpty(LPRECT Rect);
BOOL CopyRect(LPRECT Dest, const RECT* Src);
BOOL IsRectEmpty(const RECT* Rect);
BOOL PtInRect(const RECT* Rect, POINT Point);
BOOL OffsetRect(LPRECT Rect, int DX, int DY);
BOOL InflateRect(LPRECT Rect, int DX, int DY);
BOOL IntersectRect(LPRECT Dest, const RECT* Src1, const RECT* Src2);
BOOL UnionRect(LPRECT Dest, const RECT* Src1, const RECT* Src2);
BOOL SubtractRect(LPRECT Dest, const RECT* Src1, const RECT* Src2);
BOOL EqualRect(const RECT* Rect1, const RECT* Rect2);

// ---------------------------------------------------------------------------------------------
// Messages and queues

inline constexpr UINT PM_NOREMOVE = 0x0, PM_REMOVE = 0x1, PM_NOYIELD = 0x2;
inline constexpr DWORD QS_KEY = 0x1, QS_MOUSEMOVE = 0x2, QS_MOUSEBUTTON = 0x4, QS_POSTMESSAGE = 0x8,
                       QS_TIMER = 0x10, QS_PAINT = 0x20, QS_SENDMESSAGE = 0x40,
                       QS_HOTKEY = 0x80, QS_MOUSE = QS_MOUSEMOVE | QS_MOUSEBUTTON,
                       QS_INPUT = QS_MOUSE | QS_KEY, QS_ALLEVENTS = 0xBF, QS_ALLINPUT = 0xFF;
inline constexpr DWORD MWMO_WAITALL = 0x1, MWMO_ALERTABLE = 0x2, MWMO_INPUTAVAILABLE = 0x4;
inline constexpr UINT SMTO_NORMAL = 0x0, SMTO_BLOCK = 0x1, SMTO_ABORTIFHUNG = 0x2;

LRESULT SendMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
// Waits at most Timeout milliseconds for a window of another thread; 0 when it timed out.
LRESULT SendMessageTimeout(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT Flags,
                           UINT Timeout, DWORD_PTR* Result);
BOOL PostMessage(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);  // nullptr: the thread
BOOL PostThreadMessage(DWORD ThreadId, UINT Msg, WPARAM WParam, LPARAM LParam);
void PostQuitMessage(int ExitCode);
BOOL GetMessage(LPMSG Msg, HWND Wnd, UINT FilterMin, UINT FilterMax);  // FALSE on WM_QUIT, -1 on error
BOOL PeekMessage(LPMSG Msg, HWND Wnd, UINT FilterMin, UINT FilterMax, UINT RemoveMsg);
BOOL TranslateMessage(const MSG* Msg);
LRESULT DispatchMessage(const MSG* Msg);
BOOL WaitMessage();
DWORD GetQueueStatus(UINT Flags);
BOOL InSendMessage();
BOOL ReplyMessage(LRESULT Result);
UINT RegisterWindowMessage(LPCSTR Name);
DWORD GetMessagePos();
LONG GetMessageTime();
// The extra information of the last input message retrieved: a mouse message that a touch or a
// pen made carries MI_WP_SIGNATURE under SIGNATURE_MASK, with MI_WP_TOUCH set for touch.
LPARAM GetMessageExtraInfo();
inline constexpr LPARAM MI_WP_SIGNATURE = 0xFF515700, SIGNATURE_MASK = 0xFFFFFF00, MI_WP_TOUCH = 0x80;
// Returns WAIT_OBJECT_0 + Count when input of the kinds in WakeMask is waiting, WAIT_OBJECT_0 + i
// when Handles[i] is signalled, WAIT_TIMEOUT when Milliseconds passed.
DWORD MsgWaitForMultipleObjects(DWORD Count, const HANDLE* Handles, BOOL WaitAll,
                                DWORD Milliseconds, DWORD WakeMask);
DWORD MsgWaitForMultipleObjectsEx(DWORD Count, const HANDLE* Handles, DWORD Milliseconds,
                                  DWORD WakeMask, DWORD Flags);

// ---------------------------------------------------------------------------------------------
// Painting

HDC BeginPaint(HWND Wnd, PAINTSTRUCT* Paint);
BOOL EndPaint(HWND Wnd, const PAINTSTRUCT* Paint);
HDC GetDC(HWND Wnd);  // nullptr: the screen
HDC GetDCEx(HWND Wnd, HRGN Clip, DWORD Flags);
HDC GetWindowDC(HWND Wnd);
int ReleaseDC(HWND Wnd, HDC Dc);
BOOL InvalidateRect(HWND Wnd, const RECT* Rect, BOOL Erase);
BOOL InvalidateRgn(HWND Wnd, HRGN Region, BOOL Erase);
BOOL ValidateRect(HWND Wnd, const RECT* Rect);
BOOL ValidateRgn(HWND Wnd, HRGN Region);
BOOL UpdateWindow(HWND Wnd);
BOOL RedrawWindow(HWND Wnd, const RECT* Update, HRGN UpdateRegion, UINT Flags);
BOOL GetUpdateRect(HWND Wnd, LPRECT Rect, BOOL Erase);
int GetUpdateRgn(HWND Wnd, HRGN Region, BOOL Erase);
int ScrollWindowEx(HWND Wnd, int DX, int DY, const RECT* Scroll, const RECT* Clip,
                   HRGN UpdateRegion, LPRECT Update, UINT Flags);
BOOL ScrollWindow(HWND Wnd, int DX, int DY, const RECT* Scroll, const RECT* Clip);
BOOL LockWindowUpdate(HWND Wnd);
BOOL PrintWindow(HWND Wnd, HDC Dc, UINT Flags);
inline constexpr UINT PW_CLIENTONLY = 0x1;
HWND WindowFromDC(HDC Dc);

// ---------------------------------------------------------------------------------------------
// Input, focus, activation, capture, cursors

HWND SetFocus(HWND Wnd);
HWND GetFocus();
HWND SetActiveWindow(HWND Wnd);
HWND GetActiveWindow();
BOOL SetForegroundWindow(HWND Wnd);
HWND GetForegroundWindow();
HWND SetCapture(HWND Wnd);
BOOL ReleaseCapture();
HWND GetCapture();
SHORT GetKeyState(int VirtKey);       // as of the last message retrieved
SHORT GetAsyncKeyState(int VirtKey);  // as of now
BOOL GetKeyboardState(BYTE* KeyState);
BOOL SetKeyboardState(const BYTE* KeyState);
UINT MapVirtualKey(UINT Code, UINT MapType);
// The keyboard layout's name of a key: LParam's bits 16-23 hold the scan code and bit 24 the
// extended flag, as in a key message. Copies it with a terminating NUL (cut to Size - 1) and
// returns its length; 0 for a key without a name.
int GetKeyNameText(LONG LParam, LPSTR Buffer, int Size);
// Not in user32: the layout's key names (US English unless a test puts others), by scan code,
// with 0x100 added for an extended key. An extended key without a name of its own takes the
// plain one's.
std::map<UINT, String>& KeyNames();
BOOL TrackMouseEvent(TRACKMOUSEEVENT* Track);
BOOL GetCursorPos(LPPOINT Point);
BOOL SetCursorPos(int X, int Y);
HCURSOR LoadCursor(HINSTANCE Instance, LPCSTR Name);
HICON LoadIcon(HINSTANCE Instance, LPCSTR Name);
HCURSOR SetCursor(HCURSOR Cursor);
HCURSOR GetCursor();
int ShowCursor(BOOL Show);
BOOL DragDetect(HWND Wnd, POINT Point);
UINT GetDoubleClickTime();
BOOL SetDoubleClickTime(UINT Milliseconds);
BOOL SwapMouseButton(BOOL Swap);

// The caret: one per thread, owned by the window that created it, made hidden. HideCaret and
// ShowCaret (a null window: the owner) count, as the platform's do; ShowCaret fails when the
// caret is not hidden. A control draws its own caret while IsCaretShown (not in user32) says so.
BOOL CreateCaret(HWND Wnd, HBITMAP Bitmap, int Width, int Height);
BOOL DestroyCaret();
BOOL HideCaret(HWND Wnd);
BOOL ShowCaret(HWND Wnd);
BOOL IsCaretShown(HWND Wnd);

// ---------------------------------------------------------------------------------------------
// Timers (on the one clock of Clock.h)

UINT_PTR SetTimer(HWND Wnd, UINT_PTR Id, UINT Elapse, TIMERPROC Proc);
BOOL KillTimer(HWND Wnd, UINT_PTR Id);
inline constexpr UINT USER_TIMER_MINIMUM = 0x0000000A;

// ---------------------------------------------------------------------------------------------
// Hooks

inline constexpr int WH_MSGFILTER = -1, WH_KEYBOARD = 2, WH_GETMESSAGE = 3, WH_CALLWNDPROC = 4,
                     WH_MOUSE = 7, WH_CALLWNDPROCRET = 12;
inline constexpr int HC_ACTION = 0, HC_NOREMOVE = 3;
inline constexpr int MSGF_DIALOGBOX = 0, MSGF_MENU = 2, MSGF_MOVE = 3, MSGF_SIZE = 4,
                     MSGF_SCROLLBAR = 5, MSGF_NEXTWINDOW = 6,
                     MSGF_USER = 4096;
HHOOK SetWindowsHookEx(int IdHook, HOOKPROC Proc, HINSTANCE Module, DWORD ThreadId);
BOOL UnhookWindowsHookEx(HHOOK Hook);
LRESULT CallNextHookEx(HHOOK Hook, int Code, WPARAM WParam, LPARAM LParam);
BOOL CallMsgFilter(LPMSG Msg, int Code);

// ---------------------------------------------------------------------------------------------
// Monitors and system answers

inline constexpr int SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CXVSCROLL = 2, SM_CYHSCROLL = 3,
                     SM_CYCAPTION = 4, SM_CXBORDER = 5, SM_CYBORDER = 6, SM_CXDLGFRAME = 7,
                     SM_CXFIXEDFRAME = 7, SM_CYDLGFRAME = 8, SM_CYFIXEDFRAME = 8,
                     SM_CYVTHUMB = 9, SM_CXHTHUMB = 10, SM_CXICON = 11, SM_CYICON = 12,
                     SM_CXCURSOR = 13, SM_CYCURSOR = 14, SM_CYMENU = 15, SM_CXFULLSCREEN = 16,
                     SM_CYFULLSCREEN = 17, SM_CYVSCROLL = 20, SM_CXHSCROLL = 21,
                     SM_SWAPBUTTON = 23, SM_CXMIN = 28, SM_CYMIN = 29, SM_CXSIZE = 30,
                     SM_CYSIZE = 31, SM_CXFRAME = 32, SM_CXSIZEFRAME = 32, SM_CYFRAME = 33,
                     SM_CYSIZEFRAME = 33, SM_CXMINTRACK = 34, SM_CYMINTRACK = 35,
                     SM_CXDOUBLECLK = 36, SM_CYDOUBLECLK = 37, SM_CXICONSPACING = 38,
                     SM_CYICONSPACING = 39, SM_MENUDROPALIGNMENT = 40, SM_CXEDGE = 45,
                     SM_CYEDGE = 46, SM_CXSMICON = 49, SM_CYSMICON = 50, SM_CYSMCAPTION = 51,
                     SM_CXSMSIZE = 52, SM_CYSMSIZE = 53, SM_CXMENUSIZE = 54,
                     SM_CYMENUSIZE = 55, SM_CXMINIMIZED = 57, SM_CYMINIMIZED = 58,
                     SM_CXMAXTRACK = 59, SM_CYMAXTRACK = 60, SM_CXMAXIMIZED = 61,
                     SM_CYMAXIMIZED = 62, SM_CLEANBOOT = 67, SM_CXDRAG = 68, SM_CYDRAG = 69,
                     SM_CXMENUCHECK = 71, SM_CYMENUCHECK = 72, SM_MOUSEWHEELPRESENT = 75,
                     SM_XVIRTUALSCREEN = 76, SM_YVIRTUALSCREEN = 77, SM_CXVIRTUALSCREEN = 78,
                     SM_CYVIRTUALSCREEN = 79, SM_CMONITORS = 80, SM_SAMEDISPLAYFORMAT = 81,
                     SM_CXFOCUSBORDER = 83, SM_CYFOCUSBORDER = 84, SM_REMOTESESSION = 0x1000,
                     SM_CXPADDEDBORDER = 92;
int GetSystemMetrics(int Index);

inline constexpr UINT SPI_GETBEEP = 0x0001, SPI_GETMOUSE = 0x0003, SPI_GETBORDER = 0x0005,
                      SPI_GETKEYBOARDSPEED = 0x000A, SPI_ICONHORIZONTALSPACING = 0x000D,
                      SPI_GETSCREENSAVETIMEOUT = 0x000E, SPI_GETKEYBOARDDELAY = 0x0016,
                      SPI_ICONVERTICALSPACING = 0x0018, SPI_GETICONTITLEWRAP = 0x0019,
                      SPI_GETMENUDROPALIGNMENT = 0x001B, SPI_GETDRAGFULLWINDOWS = 0x0026,
                      SPI_GETNONCLIENTMETRICS = 0x0029, SPI_GETWORKAREA = 0x0030,
                      SPI_GETHIGHCONTRAST = 0x0042, SPI_SETHIGHCONTRAST = 0x0043,
                      SPI_GETKEYBOARDPREF = 0x0044,
                      SPI_GETSCREENREADER = 0x0046, SPI_GETFONTSMOOTHING = 0x004A,
                      SPI_GETWHEELSCROLLLINES = 0x0068, SPI_GETMENUANIMATION = 0x1002,
                      SPI_SETMENUANIMATION = 0x1003, SPI_GETCOMBOBOXANIMATION = 0x1004, SPI_GETLISTBOXSMOOTHSCROLLING = 0x1006,
                      SPI_GETGRADIENTCAPTIONS = 0x1008, SPI_GETKEYBOARDCUES = 0x100A,
                      SPI_GETHOTTRACKING = 0x100E, SPI_GETMENUFADE = 0x1012,
                      SPI_GETSELECTIONFADE = 0x1014, SPI_GETTOOLTIPANIMATION = 0x1016,
                      SPI_GETTOOLTIPFADE = 0x1018, SPI_GETCURSORSHADOW = 0x101A,
                      SPI_GETUIEFFECTS = 0x103E, SPI_GETCLIENTAREAANIMATION = 0x1042,
                      SPI_GETFOCUSBORDERWIDTH = 0x200E, SPI_GETFOCUSBORDERHEIGHT = 0x2010,
                      SPI_GETWHEELSCROLLCHARS = 0x006C, SPI_GETMENUSHOWDELAY = 0x006A,
                      SPI_GETMOUSEHOVERTIME = 0x0066, SPI_GETMOUSEHOVERWIDTH = 0x0062,
                      SPI_GETMOUSEHOVERHEIGHT = 0x0064, SPI_GETFLATMENU = 0x1022,
                      SPI_GETDROPSHADOW = 0x1024;

struct NONCLIENTMETRICS {
    UINT cbSize = sizeof(NONCLIENTMETRICS);
    int iBorderWidth = 0;
    int iScrollWidth = 0;
    int iScrollHeight = 0;
    int iCaptionWidth = 0;
    int iCaptionHeight = 0;
    LOGFONT lfCaptionFont;
    int iSmCaptionWidth = 0;
    int iSmCaptionHeight = 0;
    LOGFONT lfSmCaptionFont;
    int iMenuWidth = 0;
    int iMenuHeight = 0;
    LOGFONT lfMenuFont;
    LOGFONT lfStatusFont;
    LOGFONT lfMessageFont;
    int iPaddedBorderWidth = 0;
};
inline constexpr UINT SPIF_UPDATEINIFILE = 0x1, SPIF_SENDCHANGE = 0x2;
// SPI_GETHIGHCONTRAST, SPI_SETHIGHCONTRAST (off unless set; tests switch it on with the setter).
struct HIGHCONTRAST {
    UINT cbSize = sizeof(HIGHCONTRAST);
    DWORD dwFlags = 0;
    LPSTR lpszDefaultScheme = nullptr;
};
inline constexpr DWORD HCF_HIGHCONTRASTON = 0x1, HCF_AVAILABLE = 0x2;
// The on/off settings from 0x1000 (an even action reads, the next one writes the value passed in
// PVParam) are kept for the program; SPIF_SENDCHANGE tells the top-level windows.
BOOL SystemParametersInfo(UINT Action, UINT UIParam, LPVOID PVParam, UINT WinIni);

HMONITOR MonitorFromPoint(POINT Point, DWORD Flags);
HMONITOR MonitorFromRect(const RECT* Rect, DWORD Flags);
HMONITOR MonitorFromWindow(HWND Wnd, DWORD Flags);
BOOL GetMonitorInfo(HMONITOR Monitor, MONITORINFO* Info);
BOOL EnumDisplayMonitors(HDC Dc, const RECT* Clip, MONITORENUMPROC Proc, LPARAM Param);

BOOL GetVersionEx(OSVERSIONINFO* Info);  // 6.2, as for programs without a manifest
LONG RtlGetVersion(OSVERSIONINFO* Info);  // 10.0
// Visual styles and composition are answered by their own libraries (platform/win/UxTheme.h,
// DwmApi.h): both inactive unless a test switches them on.

inline constexpr UINT MB_OK = 0x0, MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20,
                      MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40,
                      MB_ICONINFORMATION = 0x40;
// Counted (MessageBeepCount), and rung on the display's bell when a back end has one.
BOOL MessageBeep(UINT Type);

// ---------------------------------------------------------------------------------------------
// WM_GETICON, WM_SETICON
inline constexpr WPARAM ICON_SMALL = 0, ICON_BIG = 1, ICON_SMALL2 = 2;

// MDI (Mdi.cpp): the "MDICLIENT" window holds a frame's child windows (WS_EX_MDICHILD); one is
// active, and a maximised one fills the client and puts its caption buttons on the frame's bar.

// The creation parameter of an "MDICLIENT" window.
struct CLIENTCREATESTRUCT {
    HANDLE hWindowMenu = nullptr;
    UINT idFirstChild = 0;
};
// The menu-bar items of a maximised child's buttons carry these bitmaps.
inline const HBITMAP HBMMENU_SYSTEM = reinterpret_cast<HBITMAP>(1), HBMMENU_MBAR_RESTORE = reinterpret_cast<HBITMAP>(2),
                     HBMMENU_MBAR_MINIMIZE = reinterpret_cast<HBITMAP>(3), HBMMENU_MBAR_CLOSE = reinterpret_cast<HBITMAP>(5);
// What a frame's window procedure leaves to the system: the client follows the frame's size, and
// a maximised child's buttons reach the child.
LRESULT DefFrameProc(HWND Wnd, HWND MDIClient, UINT Msg, WPARAM WParam, LPARAM LParam);
// What a child's window procedure leaves to the system: maximising, restoring and activating go
// through the client.
LRESULT DefMDIChildProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);

// ---------------------------------------------------------------------------------------------
// Owner draw of menus and controls (WM_MEASUREITEM, WM_DRAWITEM)
inline constexpr UINT ODT_MENU = 1, ODT_LISTBOX = 2, ODT_COMBOBOX = 3, ODT_BUTTON = 4;
inline constexpr UINT ODA_DRAWENTIRE = 0x1, ODA_SELECT = 0x2, ODA_FOCUS = 0x4;
inline constexpr UINT ODS_SELECTED = 0x1, ODS_GRAYED = 0x2, ODS_DISABLED = 0x4, ODS_CHECKED = 0x8,
                      ODS_FOCUS = 0x10, ODS_DEFAULT = 0x20, ODS_COMBOBOXEDIT = 0x1000,
                      ODS_HOTLIGHT = 0x40, ODS_INACTIVE = 0x80, ODS_NOACCEL = 0x100;
struct DRAWITEMSTRUCT {
    UINT CtlType = 0, CtlID = 0, itemID = 0, itemAction = 0, itemState = 0;
    HWND hwndItem = nullptr;  // menus: the HMENU
    HDC hDC = nullptr;
    RECT rcItem;
    ULONG_PTR itemData = 0;
};
struct MEASUREITEMSTRUCT {
    UINT CtlType = 0, CtlID = 0, itemID = 0, itemWidth = 0, itemHeight = 0;
    ULONG_PTR itemData = 0;
};

// ---------------------------------------------------------------------------------------------
// Clipboard and global memory

inline constexpr UINT CF_TEXT = 1, CF_BITMAP = 2, CF_DIB = 8, CF_UNICODETEXT = 13, CF_HDROP = 15,
                      CF_LOCALE = 16;
inline constexpr UINT GMEM_FIXED = 0x0, GMEM_MOVEABLE = 0x2, GMEM_ZEROINIT = 0x40,
                      GMEM_SHARE = 0x2000, GMEM_DDESHARE = 0x2000,
                      GHND = GMEM_MOVEABLE | GMEM_ZEROINIT, GPTR = GMEM_FIXED | GMEM_ZEROINIT;

HGLOBAL GlobalAlloc(UINT Flags, SIZE_T Bytes);
LPVOID GlobalLock(HGLOBAL Memory);
BOOL GlobalUnlock(HGLOBAL Memory);  // FALSE once the lock count reaches zero
HGLOBAL GlobalFree(HGLOBAL Memory);  // nullptr on success
SIZE_T GlobalSize(HGLOBAL Memory);
HGLOBAL GlobalReAlloc(HGLOBAL Memory, SIZE_T Bytes, UINT Flags);

// The block behind an HDROP (CF_HDROP, WM_DROPFILES): this header, then the file names from
// pFiles, each nul-terminated (UTF-8 here, fWide FALSE), with one more nul at the end.
struct DROPFILES {
    DWORD pFiles = sizeof(DROPFILES);
    POINT pt;  // client coordinates of the window dropped on
    BOOL fNC = FALSE;
    BOOL fWide = FALSE;
};

UINT RegisterClipboardFormat(LPCSTR Name);  // same id for the same name, from 0xC000
int GetClipboardFormatName(UINT Format, LPSTR Buffer, int MaxCount);
BOOL OpenClipboard(HWND NewOwner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
HANDLE SetClipboardData(UINT Format, HANDLE Memory);  // the clipboard owns Memory afterwards
HANDLE GetClipboardData(UINT Format);
BOOL IsClipboardFormatAvailable(UINT Format);
UINT EnumClipboardFormats(UINT Format);
int CountClipboardFormats();
HWND GetClipboardOwner();
DWORD GetClipboardSequenceNumber();

// ---------------------------------------------------------------------------------------------
// Not in user32: the system's answers that tests (and a display back end) may change

enum PROCESS_DPI_AWARENESS { PROCESS_DPI_UNAWARE = 0, PROCESS_SYSTEM_DPI_AWARE = 1, PROCESS_PER_MONITOR_DPI_AWARE = 2 };

struct TSystemIdentity {
    DWORD Major = 6, Minor = 2, Build = 9200;          // GetVersionEx
    DWORD TrueMajor = 10, TrueMinor = 0, TrueBuild = 19045;  // RtlGetVersion
    // The program scales for the system's resolution, the primary monitor's.
    PROCESS_DPI_AWARENESS DpiAwareness = PROCESS_SYSTEM_DPI_AWARE;
};
TSystemIdentity& SystemIdentity();
// The one monitor: its bounds and work area (1920 x 1080 with a 40-pixel task bar by default).
void SetScreenBounds(const RECT& Monitor, const RECT& WorkArea);
UINT MessageBeepCount();  // beeps since the program started

// shcore: the DPI awareness of the process (the current one; Process is not looked at).
HRESULT GetProcessDpiAwareness(HANDLE Process, PROCESS_DPI_AWARENESS* Value);
enum MONITOR_DPI_TYPE { MDT_EFFECTIVE_DPI = 0, MDT_ANGULAR_DPI = 1, MDT_RAW_DPI = 2, MDT_DEFAULT = MDT_EFFECTIVE_DPI };
// shcore: a monitor's resolution; every type answers the one its display gives.
HRESULT GetDpiForMonitor(HMONITOR Monitor, MONITOR_DPI_TYPE Type, UINT* DpiX, UINT* DpiY);

// shell32's question to the task bar. ABM_GETSTATE answers ABS_ALWAYSONTOP, with ABS_AUTOHIDE
// when the task bar takes none of the primary monitor's work area (it hides, or there is none).
inline constexpr DWORD ABM_GETSTATE = 0x4;
inline constexpr UINT_PTR ABS_AUTOHIDE = 0x1, ABS_ALWAYSONTOP = 0x2;
struct APPBARDATA {
    DWORD cbSize = sizeof(APPBARDATA);
    HWND hWnd = nullptr;
    UINT uCallbackMessage = 0;
    UINT uEdge = 0;
    RECT rc;
    LPARAM lParam = 0;
};
UINT_PTR SHAppBarMessage(DWORD Message, APPBARDATA* Data);  // 0 for a message it does not know

// ---------------------------------------------------------------------------------------------
// Scroll bars of a window's non-client area, WS_HSCROLL and WS_VSCROLL (ScrollBars.cpp)

inline constexpr int SB_HORZ = 0, SB_VERT = 1, SB_CTL = 2, SB_BOTH = 3;
// WM_HSCROLL, WM_VSCROLL codes
inline constexpr WORD SB_LINEUP = 0, SB_LINELEFT = 0, SB_LINEDOWN = 1, SB_LINERIGHT = 1,
                      SB_PAGEUP = 2, SB_PAGELEFT = 2, SB_PAGEDOWN = 3, SB_PAGERIGHT = 3,
                      SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5, SB_TOP = 6, SB_LEFT = 6,
                      SB_BOTTOM = 7, SB_RIGHT = 7, SB_ENDSCROLL = 8;
inline constexpr UINT SIF_RANGE = 0x1, SIF_PAGE = 0x2, SIF_POS = 0x4, SIF_DISABLENOSCROLL = 0x8,
                      SIF_TRACKPOS = 0x10, SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

struct SCROLLINFO {
    UINT cbSize = sizeof(SCROLLINFO);
    UINT fMask = 0;
    int nMin = 0;
    int nMax = 0;
    UINT nPage = 0;
    int nPos = 0;
    int nTrackPos = 0;  // while the thumb is dragged
};

// SB_HORZ and SB_VERT only: the scroll bar control is the framework's own. A bar that can no
// longer scroll is hidden, or with SIF_DISABLENOSCROLL shown disabled; one that can is shown.
int SetScrollInfo(HWND Wnd, int Bar, const SCROLLINFO* Info, BOOL Redraw);  // the new position
BOOL GetScrollInfo(HWND Wnd, int Bar, SCROLLINFO* Info);
int SetScrollPos(HWND Wnd, int Bar, int Pos, BOOL Redraw);  // the previous position
int GetScrollPos(HWND Wnd, int Bar);
BOOL SetScrollRange(HWND Wnd, int Bar, int Min, int Max, BOOL Redraw);
BOOL GetScrollRange(HWND Wnd, int Bar, int* Min, int* Max);
BOOL ShowScrollBar(HWND Wnd, int Bar, BOOL Show);
// ---------------------------------------------------------------------------------------------
// Window manager additions: dropped files, layered windows, cursor images, several monitors
// ---------------------------------------------------------------------------------------------
#include <vector>

// The file list of WM_DROPFILES (shell32's calls). Index 0xFFFFFFFF counts the files; a null
// Buffer asks for a name's length without its nul.
using HDROP = HGLOBAL;
UINT DragQueryFile(HDROP Drop, UINT Index, LPSTR Buffer, UINT Size);
BOOL DragQueryPoint(HDROP Drop, LPPOINT Point);  // FALSE when dropped on the non-client area
void DragFinish(HDROP Drop);
void DragAcceptFiles(HWND Wnd, BOOL Accept);  // sets or clears WS_EX_ACCEPTFILES

// UpdateLayeredWindow: the window shows Src (at SrcPoint, Size pixels) blended with Blend or
// keyed with Key, and moves to DstPoint when given.
inline constexpr DWORD ULW_COLORKEY = 0x1, ULW_ALPHA = 0x2, ULW_OPAQUE = 0x4;
BOOL UpdateLayeredWindow(HWND Wnd, HDC DstDc, const POINT* DstPoint, const SIZE* Size, HDC SrcDc,
                         const POINT* SrcPoint, COLORREF Key, const BLENDFUNCTION* Blend, DWORD Flags);

// LoadImage: cursors from the module's resource table (a cursor group or a single cursor) or,
// with LR_LOADFROMFILE, from a .cur file. Width/Height 0 pick the system cursor size. Icons: the
// system's message icons (IDI_ERROR ... with no instance) at Width pixels (0: SM_CXICON), shared by size.
inline constexpr UINT IMAGE_BITMAP = 0, IMAGE_ICON = 1, IMAGE_CURSOR = 2;
inline constexpr UINT LR_DEFAULTCOLOR = 0x0, LR_LOADFROMFILE = 0x10, LR_DEFAULTSIZE = 0x40,
                      LR_SHARED = 0x8000;
HANDLE LoadImage(HINSTANCE Instance, LPCSTR Name, UINT Type, int Width, int Height, UINT Flags);
// A new icon of Width x Height (0 keeps the icon's size) from an icon (IMAGE_ICON only); the
// caller destroys it. nullptr for another type or a handle that is no icon.
HANDLE CopyImage(HANDLE Image, UINT Type, int Width, int Height, UINT Flags);

// LoadBitmap: the system's combo-box arrow (OBM_COMBO, no instance) as a new bitmap the caller
// deletes; any other name fails with ERROR_RESOURCE_NAME_NOT_FOUND.
inline const LPCSTR OBM_COMBO = reinterpret_cast<LPCSTR>(32738);
HBITMAP LoadBitmap(HINSTANCE Instance, LPCSTR Name);

// Not in user32: the monitors as a test (or a display back end) defines them, the first the
// primary one, whose resolution the screen's device contexts take (LOGPIXELSX and LOGPIXELSY). The
// default is one 1920 x 1080 monitor with a 40-pixel task bar at 96 dpi.
struct TMonitorArea {
    RECT Monitor;
    RECT Work;
    int PixelsPerInch = 96;
};
void SetMonitors(const std::vector<TMonitorArea>& Monitors);
std::vector<TMonitorArea> GetMonitors();
// ---------------------------------------------------------------------------------------------

// ---------------------------------------------------------------------------------------------
// Window subclasses (comctl32): one chain per window, newest first, each procedure passing on
// with DefSubclassProc. Subclasses may be removed in any order, even from inside their own call;
// the window gets its own procedure back when the last one goes.

using SUBCLASSPROC = LRESULT (*)(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam, UINT_PTR IdSubclass,
                                 DWORD_PTR RefData);
// A procedure and id already installed keep their place and take the new RefData. Only the
// window's own thread may subclass it.
BOOL SetWindowSubclass(HWND Wnd, SUBCLASSPROC Proc, UINT_PTR IdSubclass, DWORD_PTR RefData);
BOOL RemoveWindowSubclass(HWND Wnd, SUBCLASSPROC Proc, UINT_PTR IdSubclass);
// The next subclass of the call under way, or the window's own procedure after the last.
LRESULT DefSubclassProc(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam);
