// The look flags the ribbon family shares, and the DPI scale last computed for a control.
#include "graphics/VazGDIP.h"
#include "graphics/VazStyleIF.h"
#include "platform/forms/Forms.h"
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

Integer ScreenPixelsPerInch() {
    HDC Dc = GetDC(nullptr);
    Integer Dpi = GetDeviceCaps(Dc, LOGPIXELSX);
    ReleaseDC(nullptr, Dc);
    return Dpi;
}

// A scaled form follows the monitor it stands on; anything else takes the screen's resolution.
Integer ControlPixelsPerInch(TControl* Control) {
    auto* Form = dynamic_cast<TForm*>(Control ? GetParentForm(Control) : nullptr);
    if (Form && Form->Scaled()) return Form->Monitor()->PixelsPerInch();
    return ScreenPixelsPerInch();
}

}  // namespace

Single CalcControlDPIScale(TControl* Control) {
    CachedDPIScale = MeasuredDPIScale(ControlPixelsPerInch(Control));
    return CachedDPIScale;
}
