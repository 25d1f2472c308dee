// The ribbon pager's colour tones and flat looks.
#include "ribbon/RibbonPager.h"

void TVazToolBarPager::SetColorTones(TColorTones) {}
void TVazToolBarPager::SetOfficeTones(TOfficeTones, TGroupStyle) {}
void TVazToolBarPager::EnterFlatLook() {}
void TVazToolBarPager::LeaveFlatLook() {}
void TVazToolBarPager::EnsureFlatAppearances() {}
