// What the painters of the fill unit share: outlines, the soft shadow and text in a framework font.
#pragma once
#include <memory>

#include "graphics/GDIPFill.h"
#include "platform/forms/Graphics.h"

// The size of Text in Font within Layout, with a default string format.
inline TGPRectF MeasurePainterText(TGPGraphics* Graphics, const String& Text, TFont* Font, const TGPRectF& Layout) {
    std::unique_ptr<TGPFont> GPFont(Graphics->MakeFont(Font));
    TGPRectF Box{};
    Graphics->MeasureString(Text, INT(Text.size()), GPFont.get(), Layout, nullptr, Box);
    return Box;
}

// Text at a point in Font, opaque in the font's colour.
inline void DrawPainterText(TGPGraphics* Graphics, const String& Text, TFont* Font, const TGPPointF& At) {
    std::unique_ptr<TGPFont> GPFont(Graphics->MakeFont(Font));
    TGPSolidBrush Brush(MakeARGBFromColor(255, Font->Color()));
    Graphics->DrawString(Text, INT(Text.size()), GPFont.get(), At, nullptr, &Brush);
}

// Appends the rounded rectangle of CreateRoundRectPath to Path as one closed figure.
void AddRoundRectFigure(TGPGraphicsPath* Path, const TGPRectF& R, Integer Radius, TFillRoundingType RoundingType);

// A soft shadow: transparent at the outline, Color at 180 from a tenth of the way in.
void FillWithPathGradient(TGPGraphics* Graphics, TGPGraphicsPath* Path, TColor Color);
