// What styled controls and their stylers agree on: the looks, the colour tones, the user's Office
// colour theme with a notifier of its changes, and the environment tests every control family asks.
#pragma once
#include <initializer_list>
#include <memory>
#include <mutex>
#include <vector>

#include "graphics/GDIPFill.h"
#include "platform/core/Thread.h"
#include "platform/forms/Controls.h"
#include "platform/rtl/List.h"
#include "platform/win/RegistryClass.h"

enum class TVexonStyle {
    tsOffice2003Blue, tsOffice2003Silver, tsOffice2003Olive, tsOffice2003Classic, tsOffice2007Luna,
    tsOffice2007Obsidian, tsWindowsXP, tsWhidbey, tsCustom, tsOffice2007Silver, tsWindowsVista,
    tsWindows7, tsTerminal, tsOffice2010Blue, tsOffice2010Silver, tsOffice2010Black, tsWindows8,
    tsOffice2013White, tsOffice2013LightGray, tsOffice2013Gray, tsWindows10, tsOffice2016White,
    tsOffice2016Gray, tsOffice2016Black
};

// otUnknown is never read from the registry; stylers use it for "no theme applied yet".
enum class TOfficeTheme {
    ot2003Blue, ot2003Silver, ot2003Olive, ot2003Classic, ot2007Blue, ot2007Silver, ot2007Black,
    ot2010Blue, ot2010Silver, ot2010Black, ot2013White, ot2013Silver, ot2013Gray, ot2016White,
    ot2016Gray, ot2016Black, otUnknown
};

enum class TMetroStyle { msLight, msDark };

struct TColorTone {
    TColor BrushColor = clNone;
    TColor BorderColor = clNone;
    TColor TextColor = clNone;
    bool operator==(const TColorTone&) const = default;
};

struct TColorTones {
    TColorTone Background;
    TColorTone Foreground;
    TColorTone Selected;
    TColorTone Hover;
    TColorTone Disabled;
    bool operator==(const TColorTones&) const = default;
};

// A styler asks a control for these with dynamic_cast; a control that answers takes the look.
class IVexonStyle {
public:
    static constexpr const char* IID = "{11AC2DDC-C087-4298-AB6E-EA1B5017511B}";
    virtual ~IVexonStyle() = default;
    virtual void SetComponentStyle(TVexonStyle AStyle) = 0;
};

class IVexonStyleEx : public IVexonStyle {
public:
    static constexpr const char* IID = "{037BA87F-7CBD-4FDD-854E-2B3F0BCC06AE}";
    // clNone leaves the application-button colour as it is.
    virtual void SetComponentStyleAndAppColor(TVexonStyle AStyle, TColor AAppColor) = 0;
};

class IVexonTones {
public:
    static constexpr const char* IID = "{1F492643-6699-4F25-8B34-3233FA735036}";
    virtual ~IVexonTones() = default;
    virtual void SetColorTones(TColorTones ATones) = 0;
};

// The ribbon's switch between the Windows 7 scenic look and the Office look, passed from the pager
// to the application button, its menu and the controls on the menu's frame. Any may be left empty.
class IWinStyle {
public:
    static constexpr const char* IID = "{41886CF9-1932-4DE4-A90B-6E3D0F181417}";
    virtual ~IWinStyle() = default;
    // AStyle goes on unchanged to the controls the call is forwarded to.
    virtual void ChangeStyle(bool AWin7, Integer AStyle) = 0;
    virtual void SetButtonColor(TColor AColor) = 0;  // the application button's colour changed
    virtual void UpdateMenuPosition() = 0;           // the open menu goes under its button again
    virtual void HideMenu() = 0;
    virtual void DoMenuShow() = 0;                   // the menu's frame was shown
    virtual void DoMenuHide() = 0;
};

class TVazHintInfo;

// A control whose hint content depends on the point under the mouse (an item, a caption band).
class IVexonOfficeHint {
public:
    static constexpr const char* IID = "{B7E98AA5-9E7A-4036-BF26-AB2F557A5CDD}";
    virtual ~IVexonOfficeHint() = default;
    // The content for client point P, or nullptr for none; it stays owned by the control.
    virtual TVazHintInfo* GetOfficeHint(TPoint P) = 0;
};

// The message a theme change sends: WParam the root key, LParam the key path as NUL-terminated
// UTF-16, valid while the message is handled.
inline constexpr UINT WM_OFFICETHEMECHANGE = 0x0400 + 1969;

// ---------------------------------------------------------------------------------------------
// Office theme

TOfficeTheme GetOfficeTheme();
// The look that follows an Office theme; tsCustom for otUnknown.
TVexonStyle OfficeThemeStyle(TOfficeTheme Theme);
// 4, 3, 2, 1 for the newest of Office 16.0, 15.0, 14.0, 12.0 present; 0 for none.
Integer GetOfficeVersion();
// 1 "NormalColor", 2 "HomeStead", 3 "Metallic"; 0 for anything else or no active visual style.
Integer GetXPColorScheme();

// Window handles held as integers.
class THandleList : public TList {
public:
    void Add(UINT_PTR Value) { TList::Add(reinterpret_cast<void*>(Value)); }
    void Insert(Integer Index, UINT_PTR Value) { TList::Insert(Index, reinterpret_cast<void*>(Value)); }
    void DeleteValue(UINT_PTR Value);  // the first equal entry, if any
    bool HasValue(UINT_PTR Value) const { return IndexOf(reinterpret_cast<void*>(Value)) >= 0; }
    UINT_PTR GetInteger(Integer Index) const { return reinterpret_cast<UINT_PTR>(Items(Index)); }
    void SetInteger(Integer Index, UINT_PTR Value) { SetItems(Index, reinterpret_cast<void*>(Value)); }
};

// Watches a registry key and sends WM_OFFICETHEMECHANGE to Wnd and the listed windows on each
// change. The sends run on the main thread, so an owner that stops the thread and waits for it
// from there never waits on its own windows. Set Key, RootKey, Filter and Wnd before Start.
class TRegMonitorThread : public TThread {
public:
    TRegMonitorThread();
    ~TRegMonitorThread() override;

    const String& Key() const { return FKey; }
    void SetKey(const String& Value) { FKey = Value; }
    HKEY RootKey() const { return FRootKey; }
    void SetRootKey(HKEY Value) { FRootKey = Value; }
    // 0 reads as 15: names, attributes, values and security.
    Integer Filter();
    void SetFilter(Integer Value) { FFilter = Value; }
    HWND Wnd() const { return FWnd; }
    void SetWnd(HWND Value) { FWnd = Value; }

    // The further windows told of a change. Changed while the thread runs, so only through these.
    void AddWindow(HWND Wnd);  // once
    void RemoveWindow(HWND Wnd);
    std::vector<HWND> Windows() const;

    // Ends the wait and the thread.
    void Stop();

protected:
    void Execute() override;

private:
    void Notify();

    std::unique_ptr<TRegistry> FReg;
    HANDLE FEvent = nullptr;
    std::mutex FEventLock;  // Stop may come before the thread has made its event
    String FKey;
    HKEY FRootKey = HKEY_CURRENT_USER;
    Integer FFilter = 0;
    HWND FWnd = nullptr;
    mutable std::mutex FWinListLock;
    THandleList FWinList;
};

// A hidden window that fires OnOfficeThemeChange when a theme change reaches it.
class TThemeNotifierWindow : public TWinControl {
public:
    using TWinControl::TWinControl;
    TNotifyEvent OnOfficeThemeChange;

protected:
    void WndProc(TMessage& Message) override;
};

namespace VazStyleIF {

// A styler's hidden window: OnThemeChange on a visual-style (WM_THEMECHANGED) or Office theme
// change, each message then handled as usual. Units name it in their own namespace.
class TNotifierWindow : public TWinControl {
public:
    using TWinControl::TWinControl;
    TNotifyEvent OnThemeChange;

protected:
    void WndProc(TMessage& Message) override;
};

// A styler's notifier window: owned by Owner, hidden, a child of the first windowed control among
// Owner and its owners (so that it gets a window), calling OnThemeChange.
TNotifierWindow* MakeNotifierWindow(TComponent* Owner, TNotifyEvent OnThemeChange);
// Puts the window on the process-wide theme notifier's list, or takes it off; nothing for a window
// that found no windowed owner.
void RegisterNotifierWindow(TNotifierWindow* Window, bool Register);

}  // namespace VazStyleIF

// Tells its own window and the registered ones when the Office theme in the registry changes.
// With no Office 12.0 or later installed it watches nothing and never fires.
class TThemeNotifier : public TComponent {
public:
    // With an Office version installed, AOwner must be a windowed control: it parents the window.
    explicit TThemeNotifier(TComponent* AOwner);
    // Stops the monitor thread and waits for it, so no change reaches a window after this.
    ~TThemeNotifier() override;

    void RegisterWindow(HWND Hwnd);  // once
    void UnRegisterWindow(HWND Hwnd);

    TNotifyEvent OnOfficeThemeChange;

private:
    std::unique_ptr<TRegMonitorThread> RegMonitorThread;
    TThemeNotifierWindow* FNotifier = nullptr;
};

// The process-wide notifier, made on first use. Its owner is the application's main form when that
// has a window, else AOwner.
TThemeNotifier* GetThemeNotifier(TWinControl* AOwner);

// ---------------------------------------------------------------------------------------------
// Tones and colours

TColorTones CreateDefaultTones();
TColorTones CreateMetroTones(bool Light, TColor Color, TColor TextColor);
TColorTones ClearTones();  // all clNone
bool IsEmptyTones(const TColorTones& ATones);  // the background is all clNone
// Percent of Color1 and the rest of Color2, per channel (system colours resolved first): Color1
// unchanged at 100 or more, Color2 unchanged at 0 or less.
TColor BlendColors(TColor Color1, TColor Color2, Integer Percent);
// Each channel times (100 - Percent) / 100, rounded, at most 255.
TColor DarkenColor(TColor Color, Integer Percent);
// Brighter or darker by Percent through hue, saturation and value; channels clamped to 0..255.
TColor AdjustColorBrightness(TColor Color, Integer Percent);
// The contrast of two colours as readers see it (WCAG relative luminance; system colours
// resolved): 1 for equal colours up to 21 for black on white.
Double ContrastRatio(TColor Color1, TColor Color2);
// Preferred when it keeps the 3:1 that text needs on Back, else black or white, whichever reads
// better there.
TColor ReadableTextColor(TColor Preferred, TColor Back);
// Of the colours a fill runs through (clNone skipped), the one Ink stands out from least; clNone
// when there is none.
TColor FaintestBack(TColor Ink, std::initializer_list<TColor> Fills);
// Preferred for a link when it keeps 3:1 on Back, else a light blue where that does, else black or
// white.
TColor ReadableLinkColor(TColor Preferred, TColor Back);
// Preferred for disabled text when it keeps 2.5:1 on Back, else the readable form of the enabled
// Text blended towards Back as far as that allows: dimmer than enabled text, still legible (2:1
// once smoothed).
TColor ReadableDisabledColor(TColor Preferred, TColor Text, TColor Back);

// ---------------------------------------------------------------------------------------------
// Environment

bool IsWinXPOrLater();
bool IsVistaOrLater();  // kernel32 exports GetLocaleInfoEx
bool IsWin8OrLater();   // the reported system version is 6.2 or later
bool IsComCtl32V6();
String GetDefaultFontName();  // "Segoe UI" from Vista on, else "Tahoma"

// The height of "0" in the canvas's default font at Size points when the font assumes
// PixelsPerInch pixels per inch.
Integer TextHeightAtPPI(Integer PixelsPerInch, Integer Size);
// The factor between PixelsPerInch and 96 as the font rasteriser has it: the height of "0" in the
// canvas's default font at 9 points at that resolution over its height at 96. Exactly 1 at 96.
Single MeasuredDPIScale(Integer PixelsPerInch);
// The scale of DC's resolution (the screen's for nullptr); 1 when not Scaled.
Single CalcDCDPIScale(HDC DC, bool Scaled);
class TCustomForm;
// The scale of the canvas's DC (the screen's without one) when Form is null or a Scaled TForm;
// 1 for any other form.
Single CalcCanvasDPIScale(TCanvas* Canvas, TCustomForm* Form);
// The canvas font becomes Font with its height times Scale (cut toward zero); returns its size.
Integer ApplyScaledFont(TCanvas* Canvas, TFont* Font, Single Scale);
