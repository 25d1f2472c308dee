// The toolbar customizer: a component that lets the end user rearrange one toolbar in its dialogs
// and keeps the result in a layout file.
#pragma once
#include "toolbars/VazToolBar.h"

// The texts and switches of the customizer's two dialogs.
class TDialogSettings : public TPersistent {
public:
    // From other settings: everything but Customize.
    void Assign(TPersistent* Source) override;

    const String& Caption() const { return F.Caption; }
    void SetCaption(const String& Value) { F.Caption = Value; }
    const String& ToolBarLabel() const { return F.ToolBarLabel; }
    void SetToolBarLabel(const String& Value) { F.ToolBarLabel = Value; }
    const String& CommandLabel() const { return F.CommandLabel; }
    void SetCommandLabel(const String& Value) { F.CommandLabel = Value; }
    const String& CaptionLabel() const { return F.CaptionLabel; }
    void SetCaptionLabel(const String& Value) { F.CaptionLabel = Value; }
    const String& GlyphPosLabel() const { return F.GlyphPosLabel; }
    void SetGlyphPosLabel(const String& Value) { F.GlyphPosLabel = Value; }
    const String& LargeIconCheck() const { return F.LargeIconCheck; }
    void SetLargeIconCheck(const String& Value) { F.LargeIconCheck = Value; }
    const String& TopHint() const { return F.TopHint; }
    void SetTopHint(const String& Value) { F.TopHint = Value; }
    const String& UpHint() const { return F.UpHint; }
    void SetUpHint(const String& Value) { F.UpHint = Value; }
    const String& DownHint() const { return F.DownHint; }
    void SetDownHint(const String& Value) { F.DownHint = Value; }
    const String& BottomHint() const { return F.BottomHint; }
    void SetBottomHint(const String& Value) { F.BottomHint = Value; }
    const String& AddHint() const { return F.AddHint; }
    void SetAddHint(const String& Value) { F.AddHint = Value; }
    const String& AddGlowButtonHint() const { return F.AddGlowButtonHint; }
    void SetAddGlowButtonHint(const String& Value) { F.AddGlowButtonHint = Value; }
    const String& AddSeparatorHint() const { return F.AddSeparatorHint; }
    void SetAddSeparatorHint(const String& Value) { F.AddSeparatorHint = Value; }
    const String& DeleteHint() const { return F.DeleteHint; }
    void SetDeleteHint(const String& Value) { F.DeleteHint = Value; }
    const String& DeleteAllHint() const { return F.DeleteAllHint; }
    void SetDeleteAllHint(const String& Value) { F.DeleteAllHint = Value; }
    const String& EditHint() const { return F.EditHint; }
    void SetEditHint(const String& Value) { F.EditHint = Value; }
    const String& OKButtonCaption() const { return F.OKButtonCaption; }
    void SetOKButtonCaption(const String& Value) { F.OKButtonCaption = Value; }
    const String& OKButtonHint() const { return F.OKButtonHint; }
    void SetOKButtonHint(const String& Value) { F.OKButtonHint = Value; }
    const String& CancelButtonCaption() const { return F.CancelButtonCaption; }
    void SetCancelButtonCaption(const String& Value) { F.CancelButtonCaption = Value; }
    const String& CancelButtonHint() const { return F.CancelButtonHint; }
    void SetCancelButtonHint(const String& Value) { F.CancelButtonHint = Value; }
    const String& ResetButtonCaption() const { return F.ResetButtonCaption; }
    void SetResetButtonCaption(const String& Value) { F.ResetButtonCaption = Value; }
    const String& ResetButtonHint() const { return F.ResetButtonHint; }
    void SetResetButtonHint(const String& Value) { F.ResetButtonHint = Value; }
    const String& GlyphPositionLeftCaption() const { return F.GlyphPositionLeftCaption; }
    void SetGlyphPositionLeftCaption(const String& Value) { F.GlyphPositionLeftCaption = Value; }
    const String& GlyphPositionTopCaption() const { return F.GlyphPositionTopCaption; }
    void SetGlyphPositionTopCaption(const String& Value) { F.GlyphPositionTopCaption = Value; }
    const String& GlyphPositionRightCaption() const { return F.GlyphPositionRightCaption; }
    void SetGlyphPositionRightCaption(const String& Value) { F.GlyphPositionRightCaption = Value; }
    const String& GlyphPositionBottomCaption() const { return F.GlyphPositionBottomCaption; }
    void SetGlyphPositionBottomCaption(const String& Value) { F.GlyphPositionBottomCaption = Value; }
    const String& GlyphEditNoneIconCaption() const { return F.GlyphEditNoneIconCaption; }
    void SetGlyphEditNoneIconCaption(const String& Value) { F.GlyphEditNoneIconCaption = Value; }
    const String& ButtonEditCaption() const { return F.ButtonEditCaption; }
    void SetButtonEditCaption(const String& Value) { F.ButtonEditCaption = Value; }
    const String& ButtonEditCaptionLabel() const { return F.ButtonEditCaptionLabel; }
    void SetButtonEditCaptionLabel(const String& Value) { F.ButtonEditCaptionLabel = Value; }
    const String& ButtonEditHintLabel() const { return F.ButtonEditHintLabel; }
    void SetButtonEditHintLabel(const String& Value) { F.ButtonEditHintLabel = Value; }
    const String& ButtonEditIconLabel() const { return F.ButtonEditIconLabel; }
    void SetButtonEditIconLabel(const String& Value) { F.ButtonEditIconLabel = Value; }
    const String& ButtonEditCaptionCheck() const { return F.ButtonEditCaptionCheck; }
    void SetButtonEditCaptionCheck(const String& Value) { F.ButtonEditCaptionCheck = Value; }
    const String& ButtonEditVisibleCheck() const { return F.ButtonEditVisibleCheck; }
    void SetButtonEditVisibleCheck(const String& Value) { F.ButtonEditVisibleCheck = Value; }
    const String& Customize() const { return F.Customize; }
    void SetCustomize(const String& Value) { F.Customize = Value; }
    bool EditCaption() const { return F.EditCaption; }
    void SetEditCaption(bool Value) { F.EditCaption = Value; }
    bool EditGlyphPosition() const { return F.EditGlyphPosition; }
    void SetEditGlyphPosition(bool Value) { F.EditGlyphPosition = Value; }
    bool LargeIcon() const { return F.LargeIcon; }
    void SetLargeIcon(bool Value) { F.LargeIcon = Value; }
    bool EditGlyph() const { return F.EditGlyph; }
    void SetEditGlyph(bool Value) { F.EditGlyph = Value; }
    bool EditGlyphVisible() const { return F.EditGlyphVisible; }
    void SetEditGlyphVisible(bool Value) { F.EditGlyphVisible = Value; }

private:
    struct TValues {
        String Caption = "Customizer";
        String ToolBarLabel = "ToolBar Items:";
        String CommandLabel = "Commands";
        String CaptionLabel = "Caption";
        String GlyphPosLabel = "Glyph Position";
        String LargeIconCheck = "Large Icon";
        String TopHint = "Move to Top";
        String UpHint = "Move Up";
        String DownHint = "Move Down";
        String BottomHint = "Move to Bottom";
        String AddHint = "Add Item";
        String AddGlowButtonHint = "Insert GlowButton";
        String AddSeparatorHint = "Add Separator";
        String DeleteHint = "Delete Item";
        String DeleteAllHint = "Delete All";
        String EditHint = "Edit Item";
        String OKButtonCaption = "&Ok";
        String OKButtonHint = "";
        String CancelButtonCaption = "&Cancel";
        String CancelButtonHint = "";
        String ResetButtonCaption = "&Reset";
        String ResetButtonHint = "";
        String GlyphPositionLeftCaption = "Left";
        String GlyphPositionTopCaption = "Top";
        String GlyphPositionRightCaption = "Right";
        String GlyphPositionBottomCaption = "Bottom";
        String GlyphEditNoneIconCaption = "None";
        String ButtonEditCaption = "Customize Button";
        String ButtonEditCaptionLabel = "Caption";
        String ButtonEditHintLabel = "Hint";
        String ButtonEditIconLabel = "Icon";
        String ButtonEditCaptionCheck = "Show Caption";
        String ButtonEditVisibleCheck = "Visible";
        String Customize = "Customize";
        bool EditCaption = true;
        bool EditGlyphPosition = true;
        bool LargeIcon = false;
        bool EditGlyph = true;
        bool EditGlyphVisible = true;
    };
    TValues F;
};

class TVazToolBarCustomizer : public TComponent {
public:
    explicit TVazToolBarCustomizer(TComponent* AOwner);
    ~TVazToolBarCustomizer() override;

    TVazCustomToolBar* VazToolBar() const { return FVazToolBar; }
    // Links Value (nullptr: none) to this customizer, unlinking the toolbar linked before.
    void SetVazToolBar(TVazCustomToolBar* Value);
    TDialogSettings* DialogSettings() const { return FDialogSettings.get(); }
    void SetDialogSettings(TDialogSettings* Value) { FDialogSettings->Assign(Value); }

    void Show() { ShowDialog(); }
    virtual void ShowDialog();

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TVazCustomToolBar* FVazToolBar = nullptr;
    std::unique_ptr<TDialogSettings> FDialogSettings;
};
