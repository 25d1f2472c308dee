#include "builder/interim/VazRibbon.h"

// ---------------------------------------------------------------------------------------------
// TVazToolBarPager

void TVazPageCaption::SetCaption(const String& Value) {
    if (Value == FCaption) return;
    FCaption = Value;
    FPager->Invalidate();
}

TVazToolBarPager::TVazToolBarPager(TComponent* AOwner)
    : TPageControl(AOwner), FCaption(std::make_unique<TVazPageCaption>(this)) {}

TVazToolBarPager::~TVazToolBarPager() = default;

void TVazToolBarPager::SetActivePage(TVazPage* Page) {
    if (Page && Page->PageControl() != this) return;
    TPageControl::SetActivePage(Page);
}

// ---------------------------------------------------------------------------------------------
// Stylers and the application menu

namespace {

void StyleControls(TWinControl* Parent, TVexonStyle Style) {
    for (Integer I = 0; I < Parent->ControlCount(); ++I) {
        TControl* Control = Parent->Controls(I);
        if (auto* Styled = dynamic_cast<IVexonStyle*>(Control)) Styled->SetComponentStyle(Style);
        if (auto* Container = dynamic_cast<TWinControl*>(Control)) StyleControls(Container, Style);
    }
}

}  // namespace

void TVazFormStyler::SetStyle(TVexonStyle Value) {
    FStyle = Value;
    if (auto* Form = dynamic_cast<TWinControl*>(Owner())) StyleControls(Form, Value);
}

void TVazPreviewSubMenuItem::SetTitle(const String& Value) {
    if (Value != FTitle) FTitle = Value;
}

TVazPreviewMenu::TVazPreviewMenu(TComponent* AOwner)
    : TComponent(AOwner),
      FSubMenuItems(std::make_unique<TVazPreviewCollection<TVazPreviewSubMenuItem>>(this)),
      FMenuItems(std::make_unique<TVazPreviewCollection<TVazPreviewMenuItem>>(this)),
      FButtons(std::make_unique<TVazPreviewCollection<TVazPreviewMenuButton>>(this)) {}

TVazPreviewMenu::~TVazPreviewMenu() = default;
