// The glyphs of the customizer dialog's tool buttons, drawn here: the normal image and, beside it,
// the disabled one, on olive, which shows transparent.
#include "toolbars/CustomizerUGlyphs.h"

namespace {

constexpr Integer Size = 16;

void DrawShape(TCanvas* C, TCustomizerGlyph Kind, Integer X, TColor Color) {
    using enum TCustomizerGlyph;
    C->Pen()->SetColor(Color);
    C->Brush()->SetColor(Color);
    const auto Bar = [&](Integer Top) { C->FillRect(Rect(X + 3, Top, X + 13, Top + 2)); };
    const auto Up = [&](Integer Top) { C->Polygon({{X + 8, Top}, {X + 3, Top + 5}, {X + 12, Top + 5}}); };
    const auto Down = [&](Integer Top) { C->Polygon({{X + 3, Top}, {X + 12, Top}, {X + 8, Top + 5}}); };
    const auto Plus = [&](Integer CX, Integer CY) {
        C->FillRect(Rect(X + CX - 4, CY - 1, X + CX + 5, CY + 1));
        C->FillRect(Rect(X + CX - 1, CY - 4, X + CX + 1, CY + 5));
    };
    const auto Cross = [&](Integer L, Integer T, Integer R, Integer B) {
        for (Integer D = 0; D < 2; ++D) {
            C->MoveTo(X + L + D, T);
            C->LineTo(X + R + D, B);
            C->MoveTo(X + R - 1 + D, T);
            C->LineTo(X + L - 1 + D, B);
        }
    };
    switch (Kind) {
    case ggTop: Bar(3); Up(6); C->FillRect(Rect(X + 7, 11, X + 9, 14)); break;
    case ggUp: Up(4); C->FillRect(Rect(X + 7, 9, X + 9, 13)); break;
    case ggDown: C->FillRect(Rect(X + 7, 3, X + 9, 7)); Down(7); break;
    case ggBottom: C->FillRect(Rect(X + 7, 2, X + 9, 5)); Down(5); Bar(11); break;
    case ggAdd: Plus(8, 8); break;
    case ggAddGlow:
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        C->RoundRect(X + 1, 2, X + 15, 14, 5, 5);
        C->Brush()->SetStyle(TBrushStyle::bsSolid);
        Plus(8, 8);
        break;
    case ggSeparator:
        C->FillRect(Rect(X + 2, 5, X + 6, 11));
        C->FillRect(Rect(X + 10, 5, X + 14, 11));
        C->FillRect(Rect(X + 7, 1, X + 9, 15));
        break;
    case ggDelete: Cross(4, 4, 12, 12); break;
    case ggClear:
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        C->Rectangle(X + 1, 1, X + 15, 15);
        C->Brush()->SetStyle(TBrushStyle::bsSolid);
        Cross(4, 4, 12, 12);
        break;
    case ggEdit:
        C->Polygon({{X + 11, 2}, {X + 14, 5}, {X + 6, 13}, {X + 3, 10}});
        C->Polygon({{X + 2, 11}, {X + 5, 14}, {X + 1, 15}});
        break;
    }
}

}  // namespace

void DrawCustomizerGlyph(TBitmap* Glyph, TCustomizerGlyph Kind) {
    const bool WithDisabled = Kind != TCustomizerGlyph::ggSeparator;
    Glyph->SetSize(WithDisabled ? 2 * Size : Size, Size);
    TCanvas* C = Glyph->Canvas();
    C->Brush()->SetColor(clOlive);
    C->FillRect(Rect(0, 0, Glyph->Width(), Size));
    DrawShape(C, Kind, 0, TColor(0x7F3F00));
    if (WithDisabled) DrawShape(C, Kind, Size, clGray);
    Glyph->SetTransparentColor(clOlive);
}
