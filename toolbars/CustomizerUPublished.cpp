// What form files store of the toolbar customizer and its settings. The dialog texts are written
// whenever they are not empty, as every text property is.
#include "platform/forms/ActnList.h"
#include "platform/forms/ImgList.h"
#include "toolbars/CustomizerU.h"

const TPropTable* TATBCommand::PublishedProperties() const {
    using C = TATBCommand;
    static const TPropTable Table(TCollectionItem::PublishedProperties(),
                                  {StringProp("Caption", &C::Caption, &C::SetCaption),
                                   IntegerProp("ItemIndex", &C::ItemIndex, &C::SetItemIndex, -1),
                                   ComponentProp("Action", &C::Action, &C::SetAction)});
    return &Table;
}

const TPropTable* TButtonProperties::PublishedProperties() const {
    using C = TButtonProperties;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {BooleanProp("Caption", &C::Caption, &C::SetCaption, true),
                                   BooleanProp("ShowCaption", &C::ShowCaption, &C::SetShowCaption, true),
                                   BooleanProp("Visible", &C::Visible, &C::SetVisible, false),
                                   BooleanProp("Hint", &C::Hint, &C::SetHint, true),
                                   BooleanProp("Glyph", &C::Glyph, &C::SetGlyph, true)});
    return &Table;
}

const TPropTable* TCustomizedOptions::PublishedProperties() const {
    using C = TCustomizedOptions;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {BooleanProp("AddButton", &C::AddButton, &C::SetAddButton, true),
                                   BooleanProp("ReOrder", &C::ReOrder, &C::SetReOrder, true),
                                   BooleanProp("Delete", &C::Delete, &C::SetDelete, true),
                                   BooleanProp("DeleteAll", &C::DeleteAll, &C::SetDeleteAll, false),
                                   BooleanProp("AddSeparator", &C::AddSeparator, &C::SetAddSeparator, true),
                                   BooleanProp("AddGlowButton", &C::AddGlowButton, &C::SetAddGlowButton, true),
                                   BooleanProp("EditButton", &C::EditButton, &C::SetEditButton, true)});
    return &Table;
}

const TPropTable* TDialogSettings::PublishedProperties() const {
    using C = TDialogSettings;
    static const TPropTable Table(
        TPersistent::PublishedProperties(),
        {StringProp("Caption", &C::Caption, &C::SetCaption),
         StringProp("ToolBarLabel", &C::ToolBarLabel, &C::SetToolBarLabel),
         StringProp("CommandLabel", &C::CommandLabel, &C::SetCommandLabel),
         StringProp("CaptionLabel", &C::CaptionLabel, &C::SetCaptionLabel),
         StringProp("GlyphPosLabel", &C::GlyphPosLabel, &C::SetGlyphPosLabel),
         StringProp("LargeIconCheck", &C::LargeIconCheck, &C::SetLargeIconCheck),
         StringProp("TopHint", &C::TopHint, &C::SetTopHint),
         StringProp("UpHint", &C::UpHint, &C::SetUpHint),
         StringProp("DownHint", &C::DownHint, &C::SetDownHint),
         StringProp("BottomHint", &C::BottomHint, &C::SetBottomHint),
         StringProp("AddHint", &C::AddHint, &C::SetAddHint),
         StringProp("AddGlowButtonHint", &C::AddGlowButtonHint, &C::SetAddGlowButtonHint),
         StringProp("AddSeparatorHint", &C::AddSeparatorHint, &C::SetAddSeparatorHint),
         StringProp("DeleteHint", &C::DeleteHint, &C::SetDeleteHint),
         StringProp("DeleteAllHint", &C::DeleteAllHint, &C::SetDeleteAllHint),
         StringProp("EditHint", &C::EditHint, &C::SetEditHint),
         StringProp("OKButtonCaption", &C::OKButtonCaption, &C::SetOKButtonCaption),
         StringProp("OKButtonHint", &C::OKButtonHint, &C::SetOKButtonHint),
         StringProp("CancelButtonCaption", &C::CancelButtonCaption, &C::SetCancelButtonCaption),
         StringProp("CancelButtonHint", &C::CancelButtonHint, &C::SetCancelButtonHint),
         StringProp("ResetButtonCaption", &C::ResetButtonCaption, &C::SetResetButtonCaption),
         StringProp("ResetButtonHint", &C::ResetButtonHint, &C::SetResetButtonHint),
         StringProp("GlyphPositionLeftCaption", &C::GlyphPositionLeftCaption, &C::SetGlyphPositionLeftCaption),
         StringProp("GlyphPositionTopCaption", &C::GlyphPositionTopCaption, &C::SetGlyphPositionTopCaption),
         StringProp("GlyphPositionRightCaption", &C::GlyphPositionRightCaption, &C::SetGlyphPositionRightCaption),
         StringProp("GlyphPositionBottomCaption", &C::GlyphPositionBottomCaption, &C::SetGlyphPositionBottomCaption),
         StringProp("GlyphEditNoneIconCaption", &C::GlyphEditNoneIconCaption, &C::SetGlyphEditNoneIconCaption),
         StringProp("ButtonEditCaption", &C::ButtonEditCaption, &C::SetButtonEditCaption),
         StringProp("ButtonEditCaptionLabel", &C::ButtonEditCaptionLabel, &C::SetButtonEditCaptionLabel),
         StringProp("ButtonEditHintLabel", &C::ButtonEditHintLabel, &C::SetButtonEditHintLabel),
         StringProp("ButtonEditIconLabel", &C::ButtonEditIconLabel, &C::SetButtonEditIconLabel),
         StringProp("ButtonEditCaptionCheck", &C::ButtonEditCaptionCheck, &C::SetButtonEditCaptionCheck),
         StringProp("ButtonEditVisibleCheck", &C::ButtonEditVisibleCheck, &C::SetButtonEditVisibleCheck),
         StringProp("Customize", &C::Customize, &C::SetCustomize),
         BooleanProp("EditCaption", &C::EditCaption, &C::SetEditCaption, true),
         BooleanProp("EditGlyphPosition", &C::EditGlyphPosition, &C::SetEditGlyphPosition, true),
         BooleanProp("LargeIcon", &C::LargeIcon, &C::SetLargeIcon, false),
         BooleanProp("EditGlyph", &C::EditGlyph, &C::SetEditGlyph, true),
         BooleanProp("EditGlyphVisible", &C::EditGlyphVisible, &C::SetEditGlyphVisible, true)});
    return &Table;
}

// EnablePersistence has no stored default: always written.
const TPropTable* TVazToolBarCustomizer::PublishedProperties() const {
    using C = TVazToolBarCustomizer;
    static const TPropTable Table(TComponent::PublishedProperties(),
                                  {BooleanProp("EnablePersistence", &C::EnablePersistence, &C::SetEnablePersistence),
                                   StringProp("FileName", &C::FileName, &C::SetFileName),
                                   ComponentProp("VazToolBar", &C::VazToolBar, &C::SetVazToolBar),
                                   CollectionProp("Commands", &C::Commands),
                                   ObjectProp("ButtonProperties", &C::ButtonProperties),
                                   ComponentProp("LargeImages", &C::LargeImages, &C::SetLargeImages),
                                   ObjectProp("Options", &C::Options),
                                   ComponentProp("SmallImages", &C::SmallImages, &C::SetSmallImages),
                                   ObjectProp("DialogSettings", &C::DialogSettings)});
    return &Table;
}
