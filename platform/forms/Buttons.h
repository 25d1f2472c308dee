// Buttons with glyphs: TSpeedButton (a graphic control that can stay down, alone or in a group)
// and TBitBtn (a push button with a glyph and standard kinds).
#pragma once
#include <algorithm>
#include <memory>

#include "platform/forms/StdCtrls.h"

enum class TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
enum class TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry,
                         bkIgnore, bkAll };

// The glyph and caption of a button: a bitmap of NumGlyphs images side by side (up, disabled,
// down, exclusive), drawn transparent and laid out beside the caption.
class TButtonGlyph {
public:
    TButtonGlyph();
    TBitmap* Glyph() const { return FGlyph.get(); }
    Integer NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(Integer Value) { FNumGlyphs = std::clamp(Value, 1, 4); }
    // Draws into Client; Offset moves everything (a pressed button's one pixel).
    void Draw(HDC DC, TFont* Font, const TRect& Client, const String& Caption, TButtonLayout Layout,
              Integer Margin, Integer Spacing, TButtonState State, Integer Offset);

private:
    static void DrawEmbossed(HDC DC, TPoint At, HDC Source, Integer Width, Integer Height, COLORREF Key);
    std::unique_ptr<TBitmap> FGlyph;
    Integer FNumGlyphs = 1;
};

class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TComponent* AOwner);

    // Buttons of one parent with the same non-zero GroupIndex are down one at a time.
    Integer GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(Integer Value) { FGroupIndex = Value; }
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value) { FAllowAllUp = Value; }
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value) { FFlat = Value; Invalidate(); }
    TBitmap* Glyph() const { return FGlyph.Glyph(); }
    void SetGlyph(TBitmap* Value) { FGlyph.Glyph()->Assign(Value); Invalidate(); }
    Integer NumGlyphs() const { return FGlyph.NumGlyphs(); }
    void SetNumGlyphs(Integer Value) { FGlyph.SetNumGlyphs(Value); Invalidate(); }
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value) { FLayout = Value; Invalidate(); }
    Integer Margin() const { return FMargin; }
    void SetMargin(Integer Value) { FMargin = Value; Invalidate(); }
    Integer Spacing() const { return FSpacing; }
    void SetSpacing(Integer Value) { FSpacing = Value; Invalidate(); }
    void Click() override;

protected:
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void WndProc(TMessage& Message) override;

private:
    void UpdateExclusive();

    Integer FGroupIndex = 0;
    bool FDown = false;
    bool FAllowAllUp = false;
    bool FFlat = false;
    TButtonLayout FLayout = TButtonLayout::blGlyphLeft;
    Integer FMargin = -1;
    Integer FSpacing = 4;
    TButtonGlyph FGlyph;
    bool FPressed = false;   // the mouse holds it
    bool FDragging = false;
    bool FHot = false;
};

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);

    TBitBtnKind Kind() const { return FKind; }
    // Gives the button the kind's caption and modal result; OK is the default button, Cancel
    // the cancel button, Close closes the form.
    void SetKind(TBitBtnKind Value);
    TBitmap* Glyph() const { return FGlyph.Glyph(); }
    void SetGlyph(TBitmap* Value) { FGlyph.Glyph()->Assign(Value); Invalidate(); }
    Integer NumGlyphs() const { return FGlyph.NumGlyphs(); }
    void SetNumGlyphs(Integer Value) { FGlyph.SetNumGlyphs(Value); Invalidate(); }
    TButtonLayout Layout() const { return FLayout; }
    void SetLayout(TButtonLayout Value) { FLayout = Value; Invalidate(); }
    Integer Margin() const { return FMargin; }
    void SetMargin(Integer Value) { FMargin = Value; Invalidate(); }
    Integer Spacing() const { return FSpacing; }
    void SetSpacing(Integer Value) { FSpacing = Value; Invalidate(); }
    void Click() override;

protected:
    void PaintButton(HDC DC, const TRect& Client) override;

private:
    TBitBtnKind FKind = TBitBtnKind::bkCustom;
    TButtonGlyph FGlyph;
    TButtonLayout FLayout = TButtonLayout::blGlyphLeft;
    Integer FMargin = -1;
    Integer FSpacing = 4;
};
