// What form files store of fonts, pens, brushes and graphics.
#include "platform/forms/Graphics.h"

template <>
const std::vector<String>& EnumIdents<TFontStyle>() {
    static const std::vector<String> Idents{"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TFontPitch>() {
    static const std::vector<String> Idents{"fpDefault", "fpVariable", "fpFixed"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TFontQuality>() {
    static const std::vector<String> Idents{"fqDefault",      "fqDraft",     "fqProof",           "fqNonAntialiased",
                                            "fqAntialiased", "fqClearType", "fqClearTypeNatural"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TPenStyle>() {
    static const std::vector<String> Idents{"psSolid",      "psDash",        "psDot",       "psDashDot", "psDashDotDot",
                                            "psClear",      "psInsideFrame", "psUserStyle", "psAlternate"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TPenMode>() {
    static const std::vector<String> Idents{"pmBlack",  "pmWhite",        "pmNop",        "pmNot",
                                            "pmCopy",   "pmNotCopy",      "pmMergePenNot", "pmMaskPenNot",
                                            "pmMergeNotPen", "pmMaskNotPen", "pmMerge",     "pmNotMerge",
                                            "pmMask",   "pmNotMask",      "pmXor",        "pmNotXor"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TBrushStyle>() {
    static const std::vector<String> Idents{"bsSolid",     "bsClear",     "bsHorizontal", "bsVertical",
                                            "bsFDiagonal", "bsBDiagonal", "bsCross",      "bsDiagCross"};
    return Idents;
}

// Size follows from Height and is not written.
const TPropTable* TFont::PublishedProperties() const {
    using C = TFont;
    static const TPropTable Table(
        TGraphicsObject::PublishedProperties(),
        {IntegerProp("Charset", &C::Charset, &C::SetCharset), IntegerProp("Color", &C::Color, &C::SetColor),
         IntegerProp("Height", &C::Height, &C::SetHeight), StringProp("Name", &C::Name, &C::SetName),
         IntegerProp("Orientation", &C::Orientation, &C::SetOrientation, 0),
         EnumerationProp("Pitch", &C::Pitch, &C::SetPitch, TFontPitch::fpDefault),
         EnumerationProp("Quality", &C::Quality, &C::SetQuality, TFontQuality::fqDefault),
         NotStored(IntegerProp("Size", &C::Size, &C::SetSize)), SetProp("Style", &C::Style, &C::SetStyle)});
    return &Table;
}

const TPropTable* TPen::PublishedProperties() const {
    using C = TPen;
    static const TPropTable Table(TGraphicsObject::PublishedProperties(),
                                  {IntegerProp("Color", &C::Color, &C::SetColor, clBlack),
                                   EnumerationProp("Mode", &C::Mode, &C::SetMode, TPenMode::pmCopy),
                                   EnumerationProp("Style", &C::Style, &C::SetStyle, TPenStyle::psSolid),
                                   IntegerProp("Width", &C::Width, &C::SetWidth, 1)});
    return &Table;
}

const TPropTable* TBrush::PublishedProperties() const {
    using C = TBrush;
    static const TPropTable Table(TGraphicsObject::PublishedProperties(),
                                  {IntegerProp("Color", &C::Color, &C::SetColor, clWhite),
                                   EnumerationProp("Style", &C::Style, &C::SetStyle, TBrushStyle::bsSolid)});
    return &Table;
}

void TGraphic::DefineProperties(TFiler* Filer) {
    Filer->DefineBinaryProperty(
        "Data", [this](TStream* Stream) { ReadData(Stream); }, [this](TStream* Stream) { WriteData(Stream); },
        !Empty());
}

void TPicture::DefineProperties(TFiler* Filer) {
    Filer->DefineBinaryProperty(
        "Data", [this](TStream* Stream) { LoadFromStream(Stream); },
        [this](TStream* Stream) { FGraphic->SaveToStream(Stream); }, FGraphic && !FGraphic->Empty());
}
