// The look flags the ribbon family shares, and the DPI scale last computed for a control.
#include "graphics/VazGDIP.h"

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
