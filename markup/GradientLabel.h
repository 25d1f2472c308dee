// A plain-text label on a gradient background, or with a gradient line beside its caption.
#pragma once
#include "platform/forms/StdCtrls.h"

enum class TGradientType { gtFullHorizontal, gtFullVertical, gtBottomLine, gtCenterLine, gtTopLine };
enum class TGradientDirection { gdLeftToRight, gdRightToLeft };
enum class TGradientOrientation { goHorizontal, goVertical };
enum class TEllipsType { etNone, etEndEllips, etPathEllips };
// The label's own vertical placement (the HTML label's TVAlignment has other names).
enum class TGradientVAlignment { vaTop, vaCenter, vaBottom };

// The identifiers form files write (GradientLabel.cpp).
template <>
const std::vector<String>& EnumIdents<TGradientType>();
template <>
const std::vector<String>& EnumIdents<TGradientDirection>();
template <>
const std::vector<String>& EnumIdents<TGradientOrientation>();
template <>
const std::vector<String>& EnumIdents<TEllipsType>();
template <>
const std::vector<String>& EnumIdents<TGradientVAlignment>();

class TGradientLabel : public TLabel {
public:
    explicit TGradientLabel(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;

    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value);
    TGradientType GradientType() const { return FGradientType; }
    void SetGradientType(TGradientType Value);
    TGradientDirection GradientDirection() const { return FGradientDirection; }
    void SetGradientDirection(TGradientDirection Value);
    TGradientOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TGradientOrientation Value);
    Integer LineWidth() const { return FLineWidth; }
    void SetLineWidth(Integer Value);
    Integer Indent() const { return FIndent; }
    void SetIndent(Integer Value);
    TEllipsType EllipsType() const { return FEllipsType; }
    void SetEllipsType(TEllipsType Value);
    TGradientVAlignment VAlignment() const { return FVAlignment; }
    void SetVAlignment(TGradientVAlignment Value);
    bool TransparentText() const { return FTransparentText; }
    void SetTransparentText(bool Value);
    String Version() const { return "1.2.0.1"; }

protected:
    void Paint() override;

private:
    bool IsLine() const { return FGradientType >= TGradientType::gtBottomLine; }
    TRect LineStrip(const TRect& R) const;
    void PaintLine(const TRect& Strip, TColor From, TColor To, Integer CaptionWidth,
                   Integer Bands);
    TTextFormat CaptionFormat() const;
    void PaintCaption(TRect R, Integer CaptionWidth);

    TColor FColorTo = clWhite;
    TGradientType FGradientType = TGradientType::gtFullHorizontal;
    TGradientDirection FGradientDirection = TGradientDirection::gdLeftToRight;
    TGradientOrientation FOrientation = TGradientOrientation::goHorizontal;
    Integer FLineWidth = 2;
    Integer FIndent = 0;
    TEllipsType FEllipsType = TEllipsType::etNone;
    TGradientVAlignment FVAlignment = TGradientVAlignment::vaTop;
    bool FTransparentText = false;
};
