// The smooth edit with a small button inside its right edge. The button and F4 go to ClickButton,
// which descendants (a drop-down host) override.
#pragma once
#include "platform/forms/Buttons.h"
#include "smooth/VazSmoothEdit.h"

enum class TButtonStyle { bsButton, bsDropDown };
template <>
const std::vector<String>& EnumIdents<TButtonStyle>();

class TVazSmoothEditBtn;

// Drawn as a push button or a drop-down arrow of its edit; never drawn pressed after SetUp.
class TVazSmoothSpeedButton : public TSpeedButton {
public:
    explicit TVazSmoothSpeedButton(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    bool Etched() const { return FEtched; }
    void SetEtched(bool Value);
    bool Focused() const { return FFocused; }
    void SetFocused(bool Value);
    void SetUp() { FUp = true; }
    bool Hot() const { return FHot; }

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void Paint() override;

private:
    TVazSmoothEditBtn* Edit() const;
    bool Pressed() const;
    void PaintFlat(bool Blocked);

    bool FEtched = false;
    bool FFocused = false;
    bool FHot = false;
    bool FUp = false;
    bool FHeld = false;  // the left button holds it
};

// The windowed host of the speed button, inside the edit.
class TSmoothEditButton : public TWinControl {
public:
    explicit TSmoothEditButton(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;

    TVazSmoothSpeedButton* SpeedButton() const { return FButton; }
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* Value) { FFocusControl = Value; }
    TBitmap* Glyph() const { return FButton->Glyph(); }
    void SetGlyph(TBitmap* Value) { FButton->SetGlyph(Value); }
    Integer NumGlyphs() const { return FButton->NumGlyphs(); }
    void SetNumGlyphs(Integer Value) { FButton->SetNumGlyphs(Value); }
    String ButtonCaption() const { return FButton->Caption(); }
    void SetButtonCaption(const String& Value) { FButton->SetCaption(Value); }
    Integer ButtonWidth() const { return FBWidth; }
    void SetButtonWidth(Integer Value);
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;

    TNotifyEvent OnClick;
    // The speed button was released with the left button.
    void ButtonClicked();

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TVazSmoothSpeedButton* FButton = nullptr;
    TWinControl* FFocusControl = nullptr;
    Integer FBWidth = 16;
};

class TVazSmoothEditBtn : public TVazSmoothEdit {
public:
    explicit TVazSmoothEditBtn(TComponent* AOwner);
    ~TVazSmoothEditBtn() override;
    const TPropTable* PublishedProperties() const override;

    TSmoothEditButton* Button() const { return FButton; }
    bool EditorEnabled() const { return FEditorEnabled; }
    void SetEditorEnabled(bool Value) { FEditorEnabled = Value; }
    void SetFlat(bool Value);
    bool Etched() const { return FEtched; }
    void SetEtched(bool Value);
    const String& ButtonHint() const { return FButtonHint; }
    void SetButtonHint(const String& Value);
    TButtonStyle ButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TButtonStyle Value);
    Integer ButtonWidth() const { return FButton ? FButton->ButtonWidth() : 17; }
    void SetButtonWidth(Integer Value);
    TBitmap* Glyph() const { return FButton->Glyph(); }
    // The button is the edit's own making: no form file holds it.
    void GetChildren(const TGetChildProc&, TComponent*) override {}
    void SetGlyph(TBitmap* Value) { FButton->SetGlyph(Value); }
    String ButtonCaption() const { return FButton->ButtonCaption(); }
    void SetButtonCaption(const String& Value) { FButton->SetButtonCaption(Value); }
    void SetReadOnly(bool Value);
    // Blocked: the button draws disabled and does not react.
    bool Blocked() { return !Enabled() || ReadOnly(); }
    bool MouseInControl() const { return FMouseInControl; }

    void SetEditRect();
    void PaintTo(HDC DC, Integer X, Integer Y);

    TNotifyEvent OnClickBtn;

    Integer GetVersionNr() const override { return 0x01030208; }
    // Every click of the button and F4 arrive here.
    virtual void ClickButton(TObject* Sender);

protected:
    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Loaded() override;
    void Resize() override;
    // The button keeps its share of the edit as the form scales.
    void ChangeScale(Integer M, Integer D) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void Dispatch(TMessage& Message) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void ResetEditRect() override { SetEditRect(); }

private:
    void Layout();
    void UpdateFlatFocus();
    void UpdateButtonEnabled();

    Integer FUnitSize = 0;
    TSmoothEditButton* FButton = nullptr;
    bool FEditorEnabled = true;
    bool FEtched = false;
    String FButtonHint;
    TButtonStyle FButtonStyle = TButtonStyle::bsButton;
};
