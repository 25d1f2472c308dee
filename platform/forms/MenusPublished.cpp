// What form files store of menus: their settings, and their items as children.
#include "platform/forms/ActnList.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"

template <>
const std::vector<String>& EnumIdents<TMenuBreak>() {
    static const std::vector<String> Idents{"mbNone", "mbBreak", "mbBarBreak"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TMenuItemAutoFlag>() {
    static const std::vector<String> Idents{"maAutomatic", "maManual", "maParent"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TPopupAlignment>() {
    static const std::vector<String> Idents{"paLeft", "paRight", "paCenter"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TTrackButton>() {
    static const std::vector<String> Idents{"tbRightButton", "tbLeftButton"};
    return Idents;
}

const TPropTable* TMenuItem::PublishedProperties() const {
    using C = TMenuItem;
    using enum TMenuItemAutoFlag;
    static const TPropTable Table(
        TComponent::PublishedProperties(),
        {ComponentProp("Action", &C::Action, &C::SetAction), BooleanProp("AutoCheck", &C::AutoCheck, &C::SetAutoCheck, false),
         EnumerationProp("AutoLineReduction", &C::AutoLineReduction, &C::SetAutoLineReduction, maParent),
         EnumerationProp("Break", &C::Break, &C::SetBreak, TMenuBreak::mbNone),
         StringProp("Caption", &C::Caption, &C::SetCaption), BooleanProp("Checked", &C::Checked, &C::SetChecked, false),
         BooleanProp("Default", &C::Default, &C::SetDefault, false),
         BooleanProp("Enabled", &C::Enabled, &C::SetEnabled, true),
         IntegerProp("GroupIndex", &C::GroupIndex, &C::SetGroupIndex, 0), StringProp("Hint", &C::Hint, &C::SetHint),
         IntegerProp("ImageIndex", &C::ImageIndex, &C::SetImageIndex, -1),
         BooleanProp("RadioItem", &C::RadioItem, &C::SetRadioItem, false),
         IntegerProp("ShortCut", &C::ShortCut, &C::SetShortCut, 0),
         BooleanProp("Visible", &C::Visible, &C::SetVisible, true)});
    return &Table;
}

// Items of other owners belong to those owners' files.
void TMenuItem::GetChildren(const TGetChildProc& Proc, TComponent* Root) {
    for (TMenuItem* Item : FItems)
        if (Item->Owner() == Root) Proc(Item);
}

void TMenuItem::ReadState(TReader* Reader) {
    TMenuItem* Parent = dynamic_cast<TMenuItem*>(Reader->Parent());
    if (auto* Menu = dynamic_cast<TMenu*>(Reader->Parent())) Parent = Menu->Items();
    if (Parent && Parent != FParent) {
        if (FParent) FParent->Remove(this);
        Parent->Add(this);
    }
    TComponent::ReadState(Reader);
}

const TPropTable* TMenu::PublishedProperties() const {
    using C = TMenu;
    static const TPropTable Table(
        TComponent::PublishedProperties(),
        {EnumerationProp("AutoLineReduction", &C::AutoLineReduction, &C::SetAutoLineReduction,
                         TMenuItemAutoFlag::maAutomatic),
         EnumerationProp("BiDiMode", &C::BiDiMode, &C::SetBiDiMode, TBiDiMode::bdLeftToRight),
         ComponentProp("Images", &C::Images, &C::SetImages), BooleanProp("OwnerDraw", &C::OwnerDraw, &C::SetOwnerDraw, false)});
    return &Table;
}

void TMenu::GetChildren(const TGetChildProc& Proc, TComponent* Root) { FItems->GetChildren(Proc, Root); }

const TPropTable* TPopupMenu::PublishedProperties() const {
    using C = TPopupMenu;
    static const TPropTable Table(
        TMenu::PublishedProperties(),
        {EnumerationProp("Alignment", &C::Alignment, &C::SetAlignment, TPopupAlignment::paLeft),
         BooleanProp("AutoPopup", &C::AutoPopup, &C::SetAutoPopup, true),
         EnumerationProp("TrackButton", &C::TrackButton, &C::SetTrackButton, TTrackButton::tbRightButton)});
    return &Table;
}
