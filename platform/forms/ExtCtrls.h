// Panels and shapes of the framework: TCustomPanel/TPanel (bevels, caption), TBevel, TShape,
// TImage, TSplitter and TRadioGroup.
#pragma once
#include <vector>

#include "platform/forms/StdCtrls.h"

enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum class TBevelStyle { bsLowered, bsRaised };
enum class TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };
enum class TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };

// The identifiers form files write (ExtCtrlsPublished.cpp).
template <>
const std::vector<String>& EnumIdents<TBevelCut>();
template <>
const std::vector<String>& EnumIdents<TBevelShape>();
template <>
const std::vector<String>& EnumIdents<TBevelStyle>();
template <>
const std::vector<String>& EnumIdents<TShapeType>();
template <>
const std::vector<String>& EnumIdents<TVerticalAlignment>();

// Draws a raised or lowered 3-D frame of Width pixels inside Rect and moves Rect inside it.
void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, Integer Width);

class TCustomPanel : public TCustomControl {
public:
    explicit TCustomPanel(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;

    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value) { FBevelInner = Value; Realigned(); }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value) { FBevelOuter = Value; Realigned(); }
    Integer BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(Integer Value) { FBevelWidth = Value; Realigned(); }
    bool BorderSingle() const { return FBorderSingle; }
    void SetBorderSingle(bool Value) { FBorderSingle = Value; Realigned(); }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { FAlignment = Value; Invalidate(); }
    TVerticalAlignment VerticalAlignment() const { return FVerticalAlignment; }
    void SetVerticalAlignment(TVerticalAlignment Value) { FVerticalAlignment = Value; Invalidate(); }
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool Value) { FShowCaption = Value; Invalidate(); }
    bool FullRepaint() const { return FFullRepaint; }
    void SetFullRepaint(bool Value) { FFullRepaint = Value; }

protected:
    void AdjustClientRect(TRect& Rect) override;
    void Paint() override;
    void Dispatch(TMessage& Message) override;

private:
    Integer BorderExtent() const;
    void Realigned();

    TBevelCut FBevelInner = TBevelCut::bvNone;
    TBevelCut FBevelOuter = TBevelCut::bvRaised;
    Integer FBevelWidth = 1;
    bool FBorderSingle = false;
    TAlignment FAlignment = TAlignment::taCenter;
    TVerticalAlignment FVerticalAlignment = TVerticalAlignment::taVerticalCenter;
    bool FShowCaption = true;
    bool FFullRepaint = true;
};

class TPanel : public TCustomPanel {
public:
    using TCustomPanel::TCustomPanel;
};

class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    TBevelShape Shape() const { return FShape; }
    void SetShape(TBevelShape Value) { FShape = Value; Invalidate(); }
    TBevelStyle Style() const { return FStyle; }
    void SetStyle(TBevelStyle Value) { FStyle = Value; Invalidate(); }

protected:
    void Paint() override;

private:
    TBevelShape FShape = TBevelShape::bsBox;
    TBevelStyle FStyle = TBevelStyle::bsLowered;
};

class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    ~TShape() override;
    TShapeType Shape() const { return FShape; }
    void SetShape(TShapeType Value) { FShape = Value; Invalidate(); }
    TPen* Pen() const { return FPen.get(); }
    TBrush* Brush() const { return FBrush.get(); }

protected:
    void Paint() override;

private:
    TShapeType FShape = TShapeType::stRectangle;
    std::unique_ptr<TPen> FPen;
    std::unique_ptr<TBrush> FBrush;
};

class TImage : public TGraphicControl {
public:
    explicit TImage(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    ~TImage() override;
    TPicture* Picture() const { return FPicture.get(); }
    bool Stretch() const { return FStretch; }
    void SetStretch(bool Value) { FStretch = Value; Invalidate(); }
    bool Center() const { return FCenter; }
    void SetCenter(bool Value) { FCenter = Value; Invalidate(); }
    bool Proportional() const { return FProportional; }
    void SetProportional(bool Value) { FProportional = Value; Invalidate(); }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    // Where the picture is drawn, in client coordinates.
    TRect DestRect();

protected:
    void Paint() override;
    bool CanAutoSize(Integer& NewWidth, Integer& NewHeight) override;

private:
    std::unique_ptr<TPicture> FPicture;
    bool FStretch = false;
    bool FCenter = false;
    bool FProportional = false;
    bool FTransparent = false;
};

using TCanResizeSplitterEvent = std::function<void(TObject* Sender, Integer& NewSize, bool& Accept)>;

// Sizes the control aligned just before it on the same side by dragging.
class TSplitter : public TGraphicControl {
public:
    explicit TSplitter(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    Integer MinSize() const { return FMinSize; }
    void SetMinSize(Integer Value) { FMinSize = std::max(1, Value); }

    TCanResizeSplitterEvent OnCanResize;
    TNotifyEvent OnMoved;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

private:
    TControl* FindControl();
    bool Horizontal() const { return Align() == TAlign::alTop || Align() == TAlign::alBottom; }

    Integer FMinSize = 30;
    TControl* FControl = nullptr;  // while dragging
    TPoint FDownPos;
    Integer FStartSize = 0;
};

class TCustomRadioGroup : public TCustomGroupBox {
public:
    explicit TCustomRadioGroup(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    ~TCustomRadioGroup() override;
    TStrings* Items() const { return FItems.get(); }
    Integer ItemIndex() const { return FItemIndex; }
    void SetItemIndex(Integer Value);
    Integer Columns() const { return FColumns; }
    void SetColumns(Integer Value);
    TRadioButton* Buttons(Integer Index) const { return FButtons.at(size_t(Index)); }

protected:
    void Dispatch(TMessage& Message) override;

private:
    void UpdateButtons();
    void ArrangeButtons();

    std::unique_ptr<TStringList> FItems;
    std::vector<TRadioButton*> FButtons;
    Integer FItemIndex = -1;
    Integer FColumns = 1;
    bool FUpdating = false;
};

class TRadioGroup : public TCustomRadioGroup {
public:
    using TCustomRadioGroup::TCustomRadioGroup;
};
