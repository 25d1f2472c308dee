// The caption shade: each type's pixels under a fixed clock, the random types' reseeding, the
// light level, mirrored types, bitmap sizes, degenerate sizes and the three caption shapes.
#include "PanelFixture.h"

namespace {

using VazPanel::TCaptionPosition;

class TShadedPanel : public TVazPanel {
public:
    using TVazPanel::BuildShadedHeader;
    using TVazPanel::ShadedHeader;
    using TVazPanel::TVazPanel;
};

class PanelShade : public PanelTest {
protected:
    TShadedPanel* Shaded(TShadeType Type, Integer Width = 120, Integer Height = 60) {
        auto* P = Add<TShadedPanel>(10, 10, Width, Height);
        P->Caption()->SetColor(TColor(0x40A0E0));
        P->Caption()->SetShadeType(Type);
        return P;
    }
    // FNV-1a over the pixels' colour bytes.
    static uint32_t Checksum(TBitmap* Bitmap) {
        uint32_t Hash = 2166136261u;
        for (uint32_t Pixel : Bitmap->Pixels32())
            for (int Shift : {0, 8, 16}) Hash = (Hash ^ ((Pixel >> Shift) & 0xFF)) * 16777619u;
        return Hash;
    }
    static uint32_t At(TBitmap* Bitmap, Integer X, Integer Y) {
        return Bitmap->Pixels32()[size_t(Y) * Bitmap->Width() + X] & 0xFFFFFF;
    }
};

}  // namespace

TEST_F(PanelShade, EachTypeGivesItsPixelsUnderAFixedClock) {
    const std::pair<TShadeType, uint32_t> Expected[] = {
        {TShadeType::stNormal, 3719175493u},     {TShadeType::stNoise, 2867794887u},       {TShadeType::stDiagShade, 2618366333u},
        {TShadeType::stHShade, 2521697701u},     {TShadeType::stVShade, 1253010965u},      {TShadeType::stHBump, 2681517165u},
        {TShadeType::stVBump, 4166971429u},      {TShadeType::stSoftBump, 4163766305u},    {TShadeType::stHardBump, 3601382908u},
        {TShadeType::stLMetal, 4052841370u},     {TShadeType::stRMetal, 3764388029u},      {TShadeType::stIRadial, 3519161643u},
        {TShadeType::stORadial, 718430930u},    {TShadeType::stHShadeInv, 4101736389u},   {TShadeType::stVShadeInv, 632290333u},
    };
    for (const auto& [Type, Sum] : Expected) {
        auto* P = Shaded(Type);
        EXPECT_EQ(Checksum(P->ShadedHeader()), Sum) << int(Type);
        delete P;
    }
}

// Level v of the caption colour 0x40A0E0: each channel times v / 255.
TEST_F(PanelShade, ColumnsAndRowsFollowTheirLevelsAndMirror) {
    auto Level = [](Integer V) {
        return uint32_t((0xE0 * V / 255) & 0xFF) << 16 | uint32_t((0xA0 * V / 255) & 0xFF) << 8 | uint32_t((0x40 * V / 255) & 0xFF);
    };
    auto* H = Shaded(TShadeType::stHShade);
    const Integer W = 120;
    for (Integer X : {0, 30, 119}) {
        EXPECT_EQ(At(H->ShadedHeader(), X, 0), Level(200 - ((W - X) * 239 / W + 8) / 2)) << X;
        EXPECT_EQ(At(H->ShadedHeader(), X, 19), At(H->ShadedHeader(), X, 0));
    }
    auto* HInv = Shaded(TShadeType::stHShadeInv);
    auto* V = Shaded(TShadeType::stVShade);
    auto* VInv = Shaded(TShadeType::stVShadeInv);
    for (Integer X = 1; X < 120; ++X) EXPECT_EQ(At(HInv->ShadedHeader(), 120 - X, 3), At(H->ShadedHeader(), X, 3)) << X;
    for (Integer Y = 1; Y < 20; ++Y) EXPECT_EQ(At(VInv->ShadedHeader(), 5, 20 - Y), At(V->ShadedHeader(), 5, Y)) << Y;

    // ShadeLight 300 keeps its low 8 bits: level 44 darkens every shade.
    H->Caption()->SetShadeLight(300);
    EXPECT_EQ(At(H->ShadedHeader(), 0, 0), Level(44 - ((W - 0) * 239 / W + 8) / 2));
}

TEST_F(PanelShade, RandomTypesRepeatUnderTheSameClockAndChangeAsItMoves) {
    for (TShadeType Type : {TShadeType::stNoise, TShadeType::stLMetal, TShadeType::stRMetal}) {
        auto* P = Shaded(Type);
        const uint32_t First = Checksum(P->ShadedHeader());
        P->BuildShadedHeader();
        EXPECT_EQ(Checksum(P->ShadedHeader()), First) << int(Type);
        FClock.Advance(1);
        P->BuildShadedHeader();
        EXPECT_NE(Checksum(P->ShadedHeader()), First) << int(Type);
        delete P;
    }
}

TEST_F(PanelShade, TheBitmapSpansTheCaptionBandOnEverySide) {
    auto* P = Shaded(TShadeType::stVBump, 150, 90);
    P->Caption()->SetHeight(24);
    EXPECT_EQ(P->ShadedHeader()->Width(), 150);
    EXPECT_EQ(P->ShadedHeader()->Height(), 24) << "unscaled";
    P->Caption()->SetPosition(TCaptionPosition::cpLeft);
    EXPECT_EQ(P->ShadedHeader()->Width(), 24);
    EXPECT_EQ(P->ShadedHeader()->Height(), 90);
    P->SetHeight(120);
    EXPECT_EQ(P->ShadedHeader()->Height(), 120) << "rebuilt as the panel is sized";
}

// Square bitmaps for the radial types, tiny ones for the bumps, an empty panel: nothing divides
// by zero and nothing is written outside the bitmap.
TEST_F(PanelShade, DegenerateSizesShadeWithoutFaults) {
    for (Integer Type = 0; Type < 19; ++Type)
        for (auto [Width, Height] : {std::pair{0, 0}, {1, 1}, {5, 1}, {2, 40}, {20, 20}, {7, 1}}) {
            auto* P = Shaded(TShadeType(Type), Width, 60);
            P->Caption()->SetHeight(Height);
            EXPECT_EQ(P->ShadedHeader()->Width(), Width);
            delete P;
        }
    // A square radial shade still runs from its centre outward.
    auto* Inner = Shaded(TShadeType::stIRadial, 20, 60);
    auto Brightness = [](uint32_t Pixel) { return (Pixel & 0xFF) + (Pixel >> 8 & 0xFF) + (Pixel >> 16 & 0xFF); };
    EXPECT_GT(Brightness(At(Inner->ShadedHeader(), 10, 10)), Brightness(At(Inner->ShadedHeader(), 0, 0)));
}

TEST_F(PanelShade, ShapesCutTheBandsCorners) {
    Form->SetColor(clWhite);
    auto Band = [&](TCaptionShape Shape, bool Flat) {
        auto* P = Shaded(TShadeType::stVShade, 200, 60);
        P->SetBevelOuter(TBevelCut::bvNone);
        P->SetColor(clLime);
        P->Caption()->SetVisible(true);
        P->Caption()->SetShape(Shape);
        P->Caption()->SetFlat(Flat);
        return P;
    };
    auto* Rectangle = Band(TCaptionShape::csRectangle, false);
    EXPECT_EQ(Pixel(Rectangle, 0, 0), RGBOf(clWhite)) << "raised frame: light top-left";
    EXPECT_EQ(Pixel(Rectangle, 199, 17), RGBOf(clGray)) << "dark bottom-right";
    auto* Flat = Band(TCaptionShape::csRectangle, true);
    EXPECT_NE(Pixel(Flat, 0, 0), RGBOf(clWhite));
    EXPECT_NE(Pixel(Flat, 0, 0), RGBOf(clLime));
    auto* Rounded = Band(TCaptionShape::csRounded, false);
    EXPECT_EQ(Pixel(Rounded, 0, 0), RGBOf(clLime)) << "rounded left";
    EXPECT_EQ(Pixel(Rounded, 199, 0), RGBOf(clLime)) << "rounded right";
    auto* Semi = Band(TCaptionShape::csSemiRounded, false);
    EXPECT_EQ(Pixel(Semi, 0, 0), RGBOf(clWhite)) << "square left";
    EXPECT_NE(Pixel(Semi, 2, 2), RGBOf(clLime));
    EXPECT_EQ(Pixel(Semi, 199, 0), RGBOf(clLime)) << "rounded right";
}
