#include "controls/ControlsPrivate.h"

#include "graphics/VazXPVS.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Kernel32.h"

void VazControls::PaintParentBackground(TControl* Control, HDC DC, HRGN Region) {
    TWinControl* Parent = Control->Parent();
    if (!Parent) return;
    const int Saved = SaveDC(DC);
    if (Region) ExtSelectClipRgn(DC, Region, RGN_AND);
    POINT Origin;
    GetWindowOrgEx(DC, &Origin);
    SetWindowOrgEx(DC, Origin.X + Control->Left(), Origin.Y + Control->Top(), nullptr);
    Parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(DC), reinterpret_cast<LPARAM>(DC));
    Parent->Perform(WM_PAINT, reinterpret_cast<WPARAM>(DC), 0);
    RestoreDC(DC, Saved);
}

std::vector<TPropInfo> VazControls::PickRows(const std::vector<TPropInfo>& All,
                                             std::initializer_list<const char*> Names) {
    std::vector<TPropInfo> Rows;
    for (const char* Name : Names) {
        const auto Row = std::find_if(All.begin(), All.end(), [&](const TPropInfo& P) { return P.Name == Name; });
        if (Row == All.end()) throw EAssertionFailed(String("No published property ") + Name);
        Rows.push_back(*Row);
    }
    return Rows;
}

String VazControls::VersionText(Integer VersionNr) {
    return Format("%d.%d.%d.%d",
                  {(VersionNr >> 24) & 0xFF, (VersionNr >> 16) & 0xFF, (VersionNr >> 8) & 0xFF, VersionNr & 0xFF});
}

bool VazControls::ThemeActive() {
    TXPVSLoader& Styles = AOBXPVS();
    Styles.Load();
    return Styles.Loaded() && Styles.Procs().IsThemeActive && Styles.Procs().IsThemeActive();
}

bool VazControls::DrawThemedButtonPart(HWND Window, HDC DC, int Part, int State, const TRect& R) {
    const TUxThemeProcs& Procs = AOBXPVS().Procs();
    if (!ThemeActive() || !Procs.OpenThemeData) return false;
    HTHEME Theme = Procs.OpenThemeData(Window, "button");
    if (!Theme) return false;
    RECT Rect = R;
    Procs.DrawThemeBackground(Theme, DC, Part, State, &Rect, nullptr);
    Procs.CloseThemeData(Theme);
    return true;
}

void VazControls::DrawGlyphResource(TCanvas* Canvas, const String& Name, const TRect& Dest) {
    TBitmap Glyph;
    Glyph.LoadFromResourceName(HInstance, Name);
    Glyph.SetTransparentMode(TTransparentMode::tmAuto);
    Glyph.SetTransparent(true);
    Canvas->StretchDraw(Dest, &Glyph);
}
