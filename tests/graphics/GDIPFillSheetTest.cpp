// Writes fills, progress bars, status bubbles and button faces to one PNG to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "graphics/GDIPButton.h"
#include "graphics/GDIPProgress.h"
#include "graphics/GDIPStatus.h"
#include "tests/graphics/GDIPFillTestSurface.h"

namespace {

using enum TVazGradientType;
constexpr int CellW = 100, CellH = 74, Columns = 12;

// A small picture with a red top, a blue bottom and a yellow corner, so placement shows.
std::unique_ptr<TVazGDIPPicture> MarkerPicture() {
    TGPBitmap Image(16, 16);
    {
        std::unique_ptr<TGPGraphics> G(TGPGraphics::FromImage(&Image));
        G->Clear(0xFF2050D0);
        TGPSolidBrush Top(0xFFD02020), Corner(0xFFFFD000);
        G->FillRectangle(&Top, TGPRectF{0, 0, 16, 8});
        G->FillRectangle(&Corner, TGPRectF{0, 0, 5, 5});
    }
    TMemoryStream Png;
    Image.Save(&Png, EncoderPNG);
    Png.SetPosition(0);
    auto Picture = std::make_unique<TVazGDIPPicture>();
    Picture->LoadFromStream(&Png);
    return Picture;
}

class TSheet {
public:
    TSheet() : FSurface(Columns * CellW, 7 * CellH + 20) {
        G()->SetSmoothingMode(SmoothingModeAntiAlias);
        FFont.reset(G()->MakeFont("Arial", 7, 0));
    }
    TGPGraphics* G() { return FSurface.G(); }

    // The cell's drawing rectangle below its label.
    TGPRectF Cell(int Row, int Column, const String& Label) {
        const REAL X = REAL(Column * CellW), Y = REAL(Row * CellH);
        TGPSolidBrush Ink(0xFF000000);
        G()->DrawString(Label, INT(Label.size()), FFont.get(), TGPPointF{X + 6, Y + 2}, &Ink);
        return TGPRectF{X + 8, Y + 16, CellW - 16, CellH - 22};
    }

    void Fill(int Row, int Column, const String& Label, const std::function<void(TGDIPFill&)>& Setup) {
        TGDIPFill F;
        F.SetColor(0xF0C080);
        F.SetColorTo(0x804010);
        Setup(F);
        F.Fill(G(), Cell(Row, Column, Label));
    }

    void Save(const std::string& Name) { ASSERT_EQ(FSurface.Bitmap->Save(Name, EncoderPNG), Status::Ok) << Name; }

private:
    TFillSurface FSurface;
    std::unique_ptr<TGPFont> FFont;
};

TEST(GDIPFillSheet, FillsAndPaintersWrittenToPng) {
    TSheet Sheet;
    auto Marker = MarkerPicture();

    const char* KindNames[] = {"Solid", "Radial", "Vertical", "Horizontal", "FwdDiagonal", "BackDiagonal",
                               "Angle 30", "Hatch", "Path", "Texture tiled", "None"};
    for (int K = 0; K <= int(gtNone); ++K)
        Sheet.Fill(0, K, KindNames[K], [&](TGDIPFill& F) {
            F.SetGradientType(TVazGradientType(K));
            F.SetAngle(30);
            F.SetHatchStyle(HatchStyle::HatchStyleDiagonalBrick);
            F.SetBackGroundPicturePosition(TFillPicturePosition::ppTiled);
            F.SetBackGroundPicture(Marker.get());
            F.SetBorderColor(0x404040);
        });

    const char* RoundingNames[] = {"rtNone", "rtTop", "rtBottom", "rtBoth", "rtLeft", "rtRight"};
    for (int T = 0; T <= int(TFillRoundingType::rtRight); ++T) {
        auto Rounded = [&](TGDIPFill& F) {
            F.SetRounding(12);
            F.SetRoundingType(TFillRoundingType(T));
            F.SetBorderColor(0x303030);
            F.SetBorderWidth(2);
        };
        Sheet.Fill(1, T, RoundingNames[T], Rounded);
        Sheet.Fill(1, 6 + T, String("mirror ") + RoundingNames[T], [&](TGDIPFill& F) {
            Rounded(F);
            F.SetColorMirror(0x602000);
            F.SetColorMirrorTo(0xE0B070);
            F.SetGradientMirrorType(T % 2 ? gtRadial : gtVertical);
        });
    }

    const char* ShadowNames[] = {"shadow RightBottom", "shadow Bottom", "shadow Surround"};
    for (int T = 0; T < 3; ++T)
        Sheet.Fill(2, T, ShadowNames[T], [&](TGDIPFill& F) {
            F.SetShadowOffset(6);
            F.SetShadowType(TShadowType(T));
            F.SetRounding(8);
            F.SetShadowColor(0x000000);
        });
    const char* GlowNames[] = {"glow gradient", "glow radial", "glow both"};
    for (int T = 1; T <= 3; ++T)
        Sheet.Fill(2, 2 + T, GlowNames[T - 1], [&](TGDIPFill& F) {
            F.SetGlow(TGlowMode(T));
            F.SetColor(0x703010);
            F.SetColorTo(0xA05020);
            F.SetRounding(6);
        });
    Sheet.Fill(2, 6, "focus, border 3", [](TGDIPFill& F) {
        F.SetFocus(true);
        F.SetBorderColor(0x2020C0);
        F.SetBorderWidth(3);
        F.SetRounding(10);
    });
    Sheet.Fill(2, 7, "opacity 120/40", [](TGDIPFill& F) {
        F.SetOpacity(120);
        F.SetOpacityTo(40);
    });
    Sheet.Fill(2, 8, "radial + radial", [](TGDIPFill& F) {
        F.SetGradientType(gtRadial);
        F.SetColorMirror(0x204080);
        F.SetColorMirrorTo(0x80C0F0);
        F.SetGradientMirrorType(gtRadial);
        F.SetRounding(8);
    });
    Sheet.Fill(2, 9, "inside, stretched", [&](TGDIPFill& F) {
        F.SetGradientType(gtTexture);
        F.SetRounding(14);
        F.SetBackGroundPictureMode(TFillPictureMode::pmInsideFill);
        F.SetBackGroundPicturePosition(TFillPicturePosition::ppStretched);
        F.SetBackGroundPicture(Marker.get());
    });

    const char* PositionNames[] = {"TopLeft", "TopCenter", "TopRight", "BottomLeft", "BottomCenter", "BottomRight",
                                   "Tiled", "Stretched", "CenterLeft", "CenterCenter", "CenterRight", "Custom 30,40"};
    for (int P = 0; P <= int(TFillPicturePosition::ppCustom); ++P)
        Sheet.Fill(3, P, PositionNames[P], [&](TGDIPFill& F) {
            F.SetColor(0xE0E0E0);
            F.SetColorTo(0xB0B0B0);
            F.SetPicture(Marker.get());
            F.SetPicturePosition(TFillPicturePosition(P));
            if (P == int(TFillPicturePosition::ppCustom)) {  // in graphics coordinates
                F.SetPictureLeft(P * CellW + 30);
                F.SetPictureTop(3 * CellH + 40);
            }
        });

    TGDIPProgress Progress;
    Progress.BackGroundFill()->SetBorderColor(0x808080);
    Progress.ProgressFill()->SetColor(0x40C040);
    Progress.ProgressFill()->SetColorTo(0x108010);
    Progress.SetValueVisible(true);
    Progress.ProgressFont()->SetColor(0xFFFFFF);
    const double Positions[] = {0, 35, 80, 100};
    for (int I = 0; I < 4; ++I) {
        const TGPRectF C = Sheet.Cell(4, I * 2, "progress " + std::to_string(int(Positions[I])));
        Progress.Draw(Sheet.G(), Bounds(Integer(C.X), Integer(C.Y + 10), 2 * CellW - 20, 22), 0, 100, Positions[I],
                      TGDIPProgressDirection::pbdHorizontal);
    }
    const TGPRectF V = Sheet.Cell(4, 8, "vertical 60");
    Progress.Draw(Sheet.G(), Bounds(Integer(V.X), Integer(V.Y), 24, Integer(V.Height)), 0, 100, 60,
                  TGDIPProgressDirection::pbdVertical);

    TGDIPStatus Status;
    Status.Fill()->SetColor(0x2020D0);
    Status.Fill()->SetColorTo(0x101080);
    Status.Fill()->SetBorderColor(0x101060);
    Status.Font()->SetColor(0xFFFFFF);
    const char* Captions[] = {"3", "42", "New", "Updates"};
    for (int I = 0; I < 4; ++I) {
        const TGPRectF C = Sheet.Cell(5, I, String("status ") + Captions[I]);
        Status.CalculateSize(Sheet.G(), Captions[I]);
        Status.Draw(Sheet.G(), Integer(C.X), Integer(C.Y + 8), 0, 0, true, Captions[I]);
    }

    TGDIPButton Button;
    struct TFace {
        const char* Label;
        TColor Color;
        bool Down, Shadow, Bevel, Simple;
        TGDIPButtonLayout Layout;
    };
    using enum TGDIPButtonLayout;
    const TFace Faces[] = {{"glossy", 0xC08040, false, false, false, false, blPictureLeft},
                           {"pressed", 0xC08040, true, false, false, false, blPictureLeft},
                           {"shadow, bevel", 0x40A040, false, true, true, false, blPictureRight},
                           {"simple", 0xE0E0E0, false, false, false, true, blPictureTop},
                           {"picture below", 0x4040C0, false, false, true, false, blPictureBottom}};
    for (int I = 0; I < 5; ++I) {
        const TFace& F = Faces[I];
        const TGPRectF C = Sheet.Cell(6, I * 2, F.Label);
        Button.SetSimpleLayout(F.Simple);
        Button.SetSimpleLayoutBorder(F.Simple);
        Button.SetLayout(F.Layout);
        Button.SetPictureAlignment(TAlignment::taCenter);
        Button.Draw(Sheet.G(), "Check now", Integer(C.X), Integer(C.Y), 2 * CellW - 20, CellH - 14, 0, 0, F.Color,
                    clNone, 0x202020, 0x000000, F.Shadow, F.Down, F.Bevel, false, false, TFillRoundingType::rtBoth,
                    Marker.get(), 0, 0, true, -1, "", TextRenderingHint::TextRenderingHintAntiAlias);
    }

    const std::string File = SHIPWRIGHT_BINARY_DIR "/graphics-fills.png";
    Sheet.Save(File);
    EXPECT_GT(std::filesystem::file_size(File), 10000u);
}

}  // namespace
