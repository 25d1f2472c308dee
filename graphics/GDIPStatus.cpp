#include "graphics/GDIPStatus.h"

#include <algorithm>
#include <cmath>

#include "graphics/GDIPFillPrivate.h"
#include "platform/rtl/SysUtils.h"

namespace {

TGPRectF MeasureCaption(TGPGraphics* g, const String& Caption, TFont* Font) {
    return MeasurePainterText(g, Caption, Font, TGPRectF{0, 0, 10000, 10000});
}

Integer RoundedOr(double Value, Integer Fallback) {
    return std::isnan(Value) ? Fallback : Integer(Round(Value));
}

}  // namespace

TGDIPStatus::TGDIPStatus() : FFill(new TGDIPFill), FFont(new TFont) {
    auto Handler = [this](TObject*) { Changed(); };
    FFill->OnChange = Handler;
    FFont->OnChange = Handler;
}

TGDIPStatus::~TGDIPStatus() = default;

// No stored defaults: every property is written.
const TPropTable* TGDIPStatus::PublishedProperties() const {
    using C = TGDIPStatus;
    static const TPropTable Table(TPersistent::PublishedProperties(),
                                  {ObjectProp("Fill", &C::Fill), ObjectProp("Font", &C::Font),
                                   IntegerProp("Spacing", &C::Spacing, &C::SetSpacing),
                                   BooleanProp("Glow", &C::Glow, &C::SetGlow)});
    return &Table;
}

void TGDIPStatus::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TGDIPStatus*>(Source);
    if (!S) return;
    AssignPublishedQuietly(this, S, OnChange);
    Changed();
}

void TGDIPStatus::Changed() {
    if (OnChange) OnChange(this);
}

void TGDIPStatus::SetFill(TGDIPFill* Value) {
    if (Value != FFill.get()) FFill->Assign(Value);
}

void TGDIPStatus::SetFont(TFont* Value) {
    if (Value != FFont.get()) FFont->Assign(Value);
}

void TGDIPStatus::SetSpacing(Integer Value) {
    if (FSpacing == Value) return;
    FSpacing = Value;
    Changed();
}

void TGDIPStatus::SetGlow(bool Value) {
    if (FGlow == Value) return;
    FGlow = Value;
    Changed();
}

void TGDIPStatus::CalculateSize(TGPGraphics* g, const String& Caption) {
    if (!Caption.empty()) {
        const TGPRectF Size = MeasureCaption(g, Caption, FFont.get());
        FHeight = RoundedOr(Size.Height + 4.0, 4);
        FWidth = std::max(FHeight, RoundedOr(Size.Width + 4.0, 4)) + 2 * FSpacing;
    }
    TVazGDIPPicture* Picture = FFill->Picture();
    if (Picture->Empty()) return;
    const bool Custom = FFill->PictureSize() == TFillPictureSize::psCustom;
    FWidth = std::max(FWidth, Custom ? FFill->PictureWidth() : Picture->Width());
    FHeight = std::max(FHeight, Custom ? FFill->PictureHeight() : Picture->Height());
}

void TGDIPStatus::Draw(TGPGraphics* g, Integer x, Integer y, Integer Width, Integer Height, bool AutoSize,
                       const String& Caption) {
    const Integer w = AutoSize ? FWidth : Width, h = AutoSize ? FHeight : Height;
    const TGPRectF Size = MeasureCaption(g, Caption, FFont.get());
    const REAL b = FFill->BorderColor() != clNone ? REAL(FFill->BorderWidth()) / 2 : 0;
    const TGPRectF Bubble{REAL(x), REAL(y), w - 2 * b, h - 2 * b};
    // The ends are half circles; the rounding stays in the fill without telling the owner.
    FFill->BeginUpdate();
    FFill->SetRounding(Integer(Round(Bubble.Height / 2)));
    FFill->Fill(g, Bubble);
    FFill->EndUpdate();
    DrawPainterText(g, Caption, FFont.get(),
                    TGPPointF{REAL(x + FSpacing + (w - 2 * FSpacing - Size.Width) / 2), REAL(y + (h - Size.Height) / 2)});
    if (!FGlow) return;
    TGDIPFill Gloss;
    Gloss.SetColor(0xFFFFFF);
    Gloss.SetColorTo(0xFFFFFF);
    Gloss.SetGradientType(TVazGradientType::gtVertical);
    Gloss.SetOpacity(170);
    Gloss.SetOpacityTo(30);
    Gloss.SetRoundingType(TFillRoundingType::rtTop);
    Gloss.SetRounding(FFill->Rounding());
    Gloss.Fill(g, TGPRectF{Bubble.X, Bubble.Y, Bubble.Width, Bubble.Height / 2});
}
