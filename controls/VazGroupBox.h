// VazGroupBox: a framed container whose caption band (an optional check box, an image and the
// text) sits on the top or bottom edge, the frame never crossing it. The caption check box can
// enable and disable the child controls, or check and uncheck the child check boxes.
#pragma once
#include "platform/core/Streaming.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/StdCtrls.h"

enum class TCheckBoxPos { cpLeft, cpRight };
enum class TCheckBoxAction { caNone, caDisable, caCheckAll, caControlsDisable };

// Names the toolbar unit uses with other meanings.
namespace VazGroupBox {
enum class TBorderStyle { bsNone, bsSingle, bsDouble };
enum class TCaptionPosition { cpTopLeft, cpTopRight, cpTopCenter, cpBottomLeft, cpBottomRight, cpBottomCenter };
}  // namespace VazGroupBox

class TVazCustomGroupBox;

// The caption's check box. A state change repaints the square at once, applies the action to the
// children and raises the group box's OnCheckBoxClick.
class TGroupBoxCheck : public TPersistent {
public:
    explicit TGroupBoxCheck(TVazCustomGroupBox* AOwner) : FOwnerBox(AOwner) {}
    // From another check box: everything but Visible.
    void Assign(TPersistent* Source) override;
    // Visible comes last, so that the states read before it apply nothing to the children.
    const TPropTable* PublishedProperties() const override;

    bool Checked() const { return FState == TCheckBoxState::cbChecked; }
    // Only a real change: False leaves a grayed state alone.
    void SetChecked(bool Value);
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState Value);
    TCheckBoxPos Position() const { return FPosition; }
    void SetPosition(TCheckBoxPos Value) { Store(FPosition, Value); }
    // Applied at the next state change, load or window creation, not at once.
    TCheckBoxAction Action() const { return FAction; }
    void SetAction(TCheckBoxAction Value) { FAction = Value; }
    const String& Hint() const { return FHint; }
    void SetHint(const String& Value) { Store(FHint, Value); }
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool Value) { Store(FAllowGrayed, Value); }
    bool Themed() const { return FThemed; }
    void SetThemed(bool Value) { Store(FThemed, Value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { Store(FVisible, Value); }

private:
    friend class TVazCustomGroupBox;
    template <typename T>
    void Store(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        if (FOnChanged) FOnChanged(this);
    }
    void SetHover(bool Value);
    void SetPressed(bool Value);

    String FHint;
    TCheckBoxState FState = TCheckBoxState::cbUnchecked;
    bool FThemed = true;
    bool FAllowGrayed = false;
    TNotifyEvent FOnChanged;
    TCheckBoxAction FAction = TCheckBoxAction::caDisable;
    TCheckBoxPos FPosition = TCheckBoxPos::cpLeft;
    bool FVisible = false;
    bool FHover = false;
    bool FPressed = false;
    TVazCustomGroupBox* FOwnerBox;
};

class TVazCustomGroupBox : public TCustomGroupBox {
public:
    using TBorderStyle = VazGroupBox::TBorderStyle;

    explicit TVazCustomGroupBox(TComponent* AOwner);
    ~TVazCustomGroupBox() override;
    void Dispatch(TMessage& Message) override;

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer Value);
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    VazGroupBox::TCaptionPosition CaptionPosition() const { return FCaptionPosition; }
    void SetCaptionPosition(VazGroupBox::TCaptionPosition Value);
    bool RoundEdges() const { return FRoundEdges; }
    void SetRoundEdges(bool Value);
    TGroupBoxCheck* CheckBox() const { return FCheckBox.get(); }
    void SetCheckBox(TGroupBoxCheck* Value) { FCheckBox->Assign(Value); }
    TColor DisabledFontColor() const { return FDisabledFontColor; }
    // The framework has no 3D switch of its own; the group box keeps one for its frame.
    bool Ctl3D() const { return FCtl3D; }
    void SetCtl3D(bool Value);
    // 1.1.4.1; assignments are ignored.
    String Version() const;
    void SetVersion(const String&) {}

    TNotifyEvent OnCheckBoxClick;

    // Virtuals, in this order.
    virtual void SetDisabledFontColor(TColor Value);

protected:
    virtual void DrawParentBackground();
    virtual void DisabledFontColorChanged() {}
    virtual void ApplyCheckAction();
    virtual void DoCheckBoxClick();
    virtual Integer GetVersionNr() const { return 0x01010401; }

    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void CreateWnd() override;
    void AdjustClientRect(TRect& Rect) override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

    // The three rectangles of the caption band; the check rectangle is (-1, -1, -1, -1) when the
    // check box does not show.
    struct TCaptionLayout {
        TRect Caption, Text, Check;
    };
    TCaptionLayout CalcCaptionLayout();
    Integer FrameThickness() const;
    bool HasCaption();
    Integer CaptionBandHeight();
    bool TopCaption() const;

private:
    friend class TGroupBoxCheck;
    void PaintCheckGlyph();
    void ToggleCheck();
    bool ChecksMouse();
    TRect FrameRect();
    void DrawFrame(TCanvas* C, const TRect& R);

    bool FTransparent = true;
    TColor FBorderColor = clSilver;
    Integer FImageIndex = -1;
    TCustomImageList* FImages = nullptr;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    VazGroupBox::TCaptionPosition FCaptionPosition = VazGroupBox::TCaptionPosition::cpTopLeft;
    bool FRoundEdges = false;
    std::unique_ptr<TGroupBoxCheck> FCheckBox;
    TColor FDisabledFontColor = clGray;
    bool FCtl3D = false;
    TBitmap FMeasure{1, 1};  // measuring without a window
};

class TVazGroupBox : public TVazCustomGroupBox {
public:
    using TVazCustomGroupBox::TVazCustomGroupBox;
    const TPropTable* PublishedProperties() const override;
};
