#include <algorithm>

#include "platform/forms/Forms.h"
#include "platform/forms/FormsPrivate.h"
#include "platform/gdi/GdiSurface.h"

namespace {

void AssignLogFont(TFont* Font, const LOGFONT& Log) {
    Font->SetName(Log.lfFaceName);
    if (Log.lfHeight != 0) Font->SetHeight(Log.lfHeight);
}

int AddFamily(const LOGFONT* Font, const TEXTMETRIC*, DWORD, LPARAM Param) {
    reinterpret_cast<TStringList*>(Param)->Add(Font->lfFaceName);
    return 1;
}

BOOL AddMonitor(HMONITOR Monitor, HDC, LPRECT, LPARAM Param) {
    reinterpret_cast<std::vector<HMONITOR>*>(Param)->push_back(Monitor);
    return TRUE;
}

}  // namespace

TScreen* TScreenRef::Get() {
    static TScreen* const Instance = new TScreen(nullptr);
    return Instance;
}

TScreen::TScreen(TComponent* AOwner) : TComponent(AOwner) {
    FHintFont = std::make_unique<TFont>();
    FMenuFont = std::make_unique<TFont>();
    FIconFont = std::make_unique<TFont>();
    NONCLIENTMETRICS Metrics;
    if (SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(Metrics), &Metrics, 0)) {
        AssignLogFont(FHintFont.get(), Metrics.lfStatusFont);
        AssignLogFont(FMenuFont.get(), Metrics.lfMenuFont);
        AssignLogFont(FIconFont.get(), Metrics.lfMessageFont);
    }
    FHintFont->SetColor(clInfoText);
    FMenuFont->SetColor(clMenuText);
}

TScreen::~TScreen() = default;

void TScreen::AddForm(TCustomForm* Form) { FForms.push_back(Form); }

void TScreen::RemoveForm(TCustomForm* Form) {
    FForms.erase(std::remove(FForms.begin(), FForms.end(), Form), FForms.end());
    if (FActiveForm == Form) SetFocusedForm(nullptr, nullptr);
}

void TScreen::SetFocusedForm(TCustomForm* Form, TWinControl* Control) {
    if (FActiveForm != Form) {
        FActiveForm = Form;
        if (OnActiveFormChange) OnActiveFormChange(this);
    }
    if (FActiveControl != Control) {
        FActiveControl = Control;
        if (OnActiveControlChange) OnActiveControlChange(this);
    }
}

void TScreen::SetCursor(TCursor Value) {
    if (FCursor == Value) return;
    FCursor = Value;
    if (Value != crDefault) ::SetCursor(CursorHandle(Value));
}

HCURSOR TScreen::Cursors(TCursor Index) const { return CursorHandle(Index); }

TStrings* TScreen::Fonts() {
    if (!FFonts) {
        FFonts = std::make_unique<TStringList>();
        FFonts->SetSorted(true);
        FFonts->SetDuplicates(TDuplicates::dupIgnore);
        LOGFONT Query;
        Query.lfCharSet = DEFAULT_CHARSET;
        EnumFontFamiliesEx(ScreenMeasureDC(), &Query, AddFamily, reinterpret_cast<LPARAM>(FFonts.get()), 0);
        // The Windows faces that programs name are there under their stand-in families.
        for (const String& Face : GdiStandInFaces()) FFonts->Add(Face);
    }
    return FFonts.get();
}

void TScreen::LoadMonitors() {
    std::vector<HMONITOR> Handles;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&Handles));
    FMonitors.clear();
    for (HMONITOR H : Handles) FMonitors.push_back(std::make_unique<TMonitor>(H, Integer(FMonitors.size())));
}

Integer TScreen::MonitorCount() {
    LoadMonitors();
    return Integer(FMonitors.size());
}

TMonitor* TScreen::Monitors(Integer Index) {
    if (FMonitors.empty()) LoadMonitors();
    return FMonitors.at(size_t(Index)).get();
}

Integer TScreen::PixelsPerInch() const { return GetDeviceCaps(ScreenMeasureDC(), LOGPIXELSY); }

Integer TMonitor::PixelsPerInch() const {
    UINT X = 96, Y = 96;
    GetDpiForMonitor(FHandle, MDT_EFFECTIVE_DPI, &X, &Y);
    return Integer(X);
}

TMonitor* TScreen::MonitorFromPoint(const TPoint& P) {
    LoadMonitors();
    HMONITOR H = ::MonitorFromPoint(P, MONITOR_DEFAULTTONEAREST);
    for (auto& M : FMonitors)
        if (M->Handle() == H) return M.get();
    return FMonitors.at(0).get();
}

TRect TScreen::DesktopRect() const {
    return Bounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                  GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

TRect TScreen::WorkAreaRect() const {
    RECT R;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &R, 0);
    return R;
}

TRect MovedInto(const TRect& R, const TRect& Within) {
    const Integer W = std::min(R.Width(), Within.Width()), H = std::min(R.Height(), Within.Height());
    return Bounds(std::clamp(R.Left, Within.Left, Within.Right - W), std::clamp(R.Top, Within.Top, Within.Bottom - H), W, H);
}

void KeepOnAMonitor(TCustomForm* Window) {
    const RECT Bounds = Window->BoundsRect();
    if (MonitorFromRect(&Bounds, MONITOR_DEFAULTTONULL)) return;
    MONITORINFO Info;
    GetMonitorInfo(MonitorFromRect(&Bounds, MONITOR_DEFAULTTONEAREST), &Info);
    Window->SetBoundsRect(MovedInto(Bounds, Info.rcWork));
}

TRect TMonitor::BoundsRect() const {
    MONITORINFO Info;
    GetMonitorInfo(FHandle, &Info);
    return Info.rcMonitor;
}

TRect TMonitor::WorkareaRect() const {
    MONITORINFO Info;
    GetMonitorInfo(FHandle, &Info);
    return Info.rcWork;
}

bool TMonitor::Primary() const {
    MONITORINFO Info;
    GetMonitorInfo(FHandle, &Info);
    return Info.dwFlags & MONITORINFOF_PRIMARY;
}
