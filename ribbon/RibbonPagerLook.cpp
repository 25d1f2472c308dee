// The ribbon pager's reactions to its styler, the look switches and its companions' changes.
#include "ribbon/RibbonPager.h"

void TVazToolBarPager::ApplyStylerChange(Integer) {
    Invalidate();
    if (TVazPage* Page = ActivePage()) Page->Invalidate();
}
bool TVazToolBarPager::IsGlassActive(bool) const { return false; }
TWindowState TVazToolBarPager::GetFormWindowState() const { return TWindowState::wsNormal; }
bool TVazToolBarPager::GetShow3D() const { return FShow3D; }
bool TVazToolBarPager::GetShadow() const { return FShadow; }
bool TVazToolBarPager::Win7ScenicRibbon() const { return GetScenicRibbonFlag(); }
void TVazToolBarPager::SetWin7ScenicRibbon(bool Value) { SetScenicRibbonFlag(Value); }
void TVazToolBarPager::ClearOfficeTones() {}
void TVazToolBarPager::UpdateGlassRegion() {}
void TVazToolBarPager::ClearGlassRegion() {}
void TVazToolBarPager::UpdateCaptionHeight() {}
void TVazToolBarPager::CaptionChanged(TObject*) {}
void TVazToolBarPager::TabSettingsChanged(TObject*) {}
void TVazToolBarPager::TabSettingsGlassChanged(TObject*) {}
void TVazToolBarPager::UpdateShapeButtonColor() {}
void TVazToolBarPager::ApplyRedCloseLook(TVazCustomGlowButton*) {}
void TVazToolBarPager::Resize() { TCustomRibbonPager::Resize(); }
void TVazToolBarPager::SetAntiAlias(TAntiAlias Value) { FAntiAlias = Value; }
void TVazToolBarPager::SetBrandingPicture(TGDIPPicture* Value) { FIBrandingPicture->Assign(Value); }
String TVazToolBarPager::Version() const { return VersionText(GetVersionNr()); }
