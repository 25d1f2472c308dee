#include "builder/interim/VazRibbon.h"

namespace interim {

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

// ---------------------------------------------------------------------------------------------
// TVazShapeButton

TVazShapeButton::TVazShapeButton(TComponent* AOwner) : TButton(AOwner), FPopup(std::make_unique<TPopupMenu>(nullptr)) {}

TVazShapeButton::~TVazShapeButton() = default;

void TVazShapeButton::Click() {
    TButton::Click();
    if (!FVazPreviewMenu) return;
    FillPopup();
    const TPoint Below = ClientToScreen({0, Height()});
    FPopup->Popup(Below.X, Below.Y);
}

void TVazShapeButton::FillPopup() {
    TMenuItem* Root = FPopup->Items();
    Root->Clear();
    const auto Add = [this](TMenuItem* Parent, const String& Caption, TNotifyEvent OnClick) {
        auto* Item = new TMenuItem(FPopup.get());
        Item->SetCaption(Caption);
        Item->OnClick = std::move(OnClick);
        Parent->Add(Item);
        return Item;
    };
    TVazPreviewMenu* Menu = FVazPreviewMenu;
    for (Integer I = 0; I < Menu->MenuItems()->Count(); ++I) {
        TVazPreviewMenuItem* Entry = Menu->MenuItems()->Items(I);
        if (Entry->Separator()) Add(Root, "-", nullptr);
        Add(Root, Entry->Caption(), [Entry](TObject* Sender) {
            if (Entry->OnClick) Entry->OnClick(Sender);
        });
    }
    if (Menu->SubMenuItems()->Count() > 0) {
        TMenuItem* Recent = Add(Root, Menu->SubMenuCaption(), nullptr);
        for (Integer I = 0; I < Menu->SubMenuItems()->Count(); ++I)
            Add(Recent, Menu->SubMenuItems()->Items(I)->Title(), [Menu, I](TObject*) {
                if (Menu->OnSubMenuItemClick) Menu->OnSubMenuItemClick(Menu, 0, I);
            });
    }
    if (Menu->Buttons()->Count() > 0) Add(Root, "-", nullptr);
    for (Integer I = 0; I < Menu->Buttons()->Count(); ++I) {
        TVazPreviewMenuButton* Button = Menu->Buttons()->Items(I);
        Add(Root, Button->Caption(), [Button](TObject* Sender) {
            if (Button->OnClick) Button->OnClick(Sender);
        });
    }
}

}  // namespace interim
