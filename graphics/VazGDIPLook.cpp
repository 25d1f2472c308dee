// The look flags the ribbon family shares, and the DPI scale last computed for a control.
#include "graphics/VazGDIP.h"
#include "platform/forms/Graphics.h"
#include "platform/user/User.h"

namespace {
bool ScenicRibbon = false;
bool Win8 = false;
bool Win10 = false;
bool Glass = false;
Single CachedDPIScale = 1.0f;
}  // namespace

void SetScenicRibbonFlag(bool Value) { ScenicRibbon = Value; }
bool GetScenicRibbonFlag() { return ScenicRibbon; }
void SetWin8Flag(bool Value) { Win8 = Value; }
bool GetWin8Flag() { return Win8; }
void SetWin10Flag(bool Value) { Win10 = Value; }
bool GetWin10Flag() { return Win10; }
void SetGlassFlag(bool Value) { Glass = Value; }
bool GetGlassFlag() { return Glass; }
Single GetCachedDPIScale() { return CachedDPIScale; }

namespace {

HDC ScreenDC() { return GetDC(nullptr); }

Integer ScreenPixelsPerInch() {
    HDC Dc = ScreenDC();
    Integer Dpi = GetDeviceCaps(Dc, LOGPIXELSX);
    ReleaseDC(nullptr, Dc);
    return Dpi;
}

// The height of "0" in the default font at 9 points and the given resolution.
Integer ZeroHeight(Integer PixelsPerInch) {
    HDC Dc = ScreenDC();
    Integer Height;
    {
        TCanvas Canvas;
        Canvas.SetHandle(Dc);
        Canvas.Font()->SetPixelsPerInch(PixelsPerInch);
        Canvas.Font()->SetSize(9);
        Height = Canvas.TextHeight("0");
        Canvas.SetHandle(nullptr);
    }
    ReleaseDC(nullptr, Dc);
    return Height;
}

}  // namespace

// The forms layer knows no scaled forms and no resolution per monitor, so every control takes the
// screen's logical resolution, as a control on an unscaled form does.
Single CalcControlDPIScale(TControl*) {
    Integer Dpi = ScreenPixelsPerInch();
    CachedDPIScale = Dpi == 96 ? 1.0f : Single(ZeroHeight(Dpi)) / Single(ZeroHeight(96));
    return CachedDPIScale;
}
