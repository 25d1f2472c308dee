// Scrolling containers: TScrollingWinControl with its two TControlScrollBar objects (the window's
// own WS_HSCROLL and WS_VSCROLL bars) and TScrollBox. With AutoScroll the ranges follow the
// children, and scrolling moves the children.
#pragma once
#include "platform/forms/StdCtrls.h"

class TScrollingWinControl;

class TControlScrollBar : public TPersistent {
public:
    TControlScrollBar(TScrollingWinControl* Control, TScrollBarKind Kind) : FControl(Control), FKind(Kind) {}

    TScrollBarKind Kind() const { return FKind; }
    // The scrolled extent in pixels; the bar shows while it exceeds the client area.
    Integer Range() const { return FRange; }
    void SetRange(Integer Value);
    Integer Position() const { return FPosition; }
    void SetPosition(Integer Value);  // moves the children
    Integer Increment() const { return FIncrement; }
    void SetIncrement(Integer Value) { FIncrement = std::max(1, Value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    // Whether the thumb moves the view while it is dragged, or only where it is let go.
    bool Tracking() const { return FTracking; }
    void SetTracking(bool Value) { FTracking = Value; }
    bool IsScrollBarVisible() const;

private:
    friend class TScrollingWinControl;
    Integer ClientSize() const;
    void Update();
    void ScrollMessage(WORD Code);

    TScrollingWinControl* FControl;
    TScrollBarKind FKind;
    Integer FRange = 0, FPosition = 0, FIncrement = 8;
    bool FVisible = true;
    bool FTracking = false;
};

class TScrollingWinControl : public TWinControl {
public:
    explicit TScrollingWinControl(TComponent* AOwner);
    ~TScrollingWinControl() override;

    TControlScrollBar* HorzScrollBar() const { return FHorzScrollBar.get(); }
    TControlScrollBar* VertScrollBar() const { return FVertScrollBar.get(); }
    bool AutoScroll() const { return FAutoScroll; }
    void SetAutoScroll(bool Value);
    // Scrolls until the child AControl is wholly in view (its top left first when it is larger).
    void ScrollInView(TControl* AControl);

protected:
    void CreateWnd() override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void DefaultHandler(TMessage& Message) override;

private:
    friend class TControlScrollBar;
    void CalcAutoRange();
    void UpdateScrollBars();
    void ScrollChildren(Integer DeltaX, Integer DeltaY);

    std::unique_ptr<TControlScrollBar> FHorzScrollBar, FVertScrollBar;
    bool FAutoScroll = true;
    bool FUpdating = false;
};

class TScrollBox : public TScrollingWinControl {
public:
    explicit TScrollBox(TComponent* AOwner);
    bool BorderStyleSingle() const { return FBorder; }
    void SetBorderStyleSingle(bool Value);

protected:
    void CreateParams(TCreateParams& Params) override;

private:
    bool FBorder = true;
};
