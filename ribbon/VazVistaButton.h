// The small button of the quick access toolbar: its customize button (a drop-down glyph) and its
// overflow button (a double arrow). The toolbar drives it through its setters; it publishes nothing.
#pragma once
#include <memory>

#include "ribbon/RibbonPager.h"

enum class TArrowStyle { asSingle, asDouble, asWithLine };

class TVazVistaButton : public TGraphicControl {
public:
    explicit TVazVistaButton(TComponent* AOwner);
    ~TVazVistaButton() override;
    void Dispatch(TMessage& Message) override;
    void Paint() override;

    TGlowButtonAppearance* Appearance() const { return FAppearance.get(); }
    void SetAppearance(TGlowButtonAppearance* Value) { FAppearance->Assign(Value); }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value) { FTransparent = Value; }
    TButtonPosition ButtonPosition() const { return FButtonPosition; }
    void SetButtonPosition(TButtonPosition Value) { FButtonPosition = Value; }
    TScrollArrow ScrollArrow() const { return FScrollArrow; }
    // Repaints also when unchanged.
    void SetScrollArrow(TScrollArrow Value);
    TArrowStyle ArrowStyle() const { return FArrowStyle; }
    void SetArrowStyle(TArrowStyle Value);
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    bool IsPressed() const { return FMouseDown; }
    bool IsHot() const { return FMouseEnter; }
    // The parent toolbar's glass state; off a toolbar, the program-wide glass and scenic flags.
    bool IsOnGlass() const;

    TNotifyEvent FOnMouseLeave;
    TNotifyEvent FOnMouseEnter;

protected:
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

private:
    bool Designing() const { return ComponentState().Contains(TComponentStateItem::csDesigning); }
    void DrawDoubleArrow(const TRect& R);
    void DrawCustomizeGlyph(const TRect& R);

    bool FMouseEnter = false;
    std::unique_ptr<TGlowButtonAppearance> FAppearance;
    bool FTransparent = false;
    TButtonPosition FButtonPosition = TButtonPosition::bpStandalone;
    bool FMouseDown = false;
    TScrollArrow FScrollArrow = TScrollArrow::saLeft;
    TArrowStyle FArrowStyle = TArrowStyle::asSingle;
    bool FDown = false;
};

// The double arrow's geometry for the rectangle (L, T, R, B): its half size e and centre (fx, fy).
struct TDoubleArrowGeometry {
    Integer E, FX, FY;
};
TDoubleArrowGeometry DoubleArrowGeometry(const TRect& R, Integer PixelsPerInch);
