#include <gtest/gtest.h>

#include "graphics/GDIPButton.h"
#include "graphics/GDIPProgress.h"
#include "graphics/GDIPStatus.h"
#include "tests/graphics/GDIPFillTestSurface.h"
#include "tests/platform/gdiplus/GdiPlusTestCanvas.h"

namespace {

using enum TGDIPProgressDirection;
constexpr ARGB White = 0xFFFFFFFF, Red = 0xFFFF0000;

bool SameRect(const TGPRectF& A, const TGPRectF& B) {
    return A.X == B.X && A.Y == B.Y && A.Width == B.Width && A.Height == B.Height;
}

// ---------------------------------------------------------------------------------------------
// Progress

TEST(GDIPProgress, ProgressRectangleGrowsFromTheStartOfTheInnerRectangle) {
    struct TCase {
        TGDIPProgressDirection Direction;
        TRect Bar;
        double Min, Max, Pos;
        Integer ProgressBorder;
        TGPRectF Expected;
    };
    const TCase Cases[] = {
        {pbdHorizontal, Rect(0, 0, 200, 20), 0, 100, 50, 0, {0, 0, 99.5f, 19}},
        {pbdHorizontal, Rect(0, 0, 200, 20), 0, 100, 150, 0, {0, 0, 199, 19}},
        {pbdHorizontal, Rect(0, 0, 200, 20), 100, 100, 50, 0, {0, 0, 0, 19}},
        {pbdHorizontal, Rect(10, 0, 210, 20), 0, 100, 50, 2, {11, 1, 98.5f, 17}},
        {pbdVertical, Rect(0, 0, 20, 200), 0, 100, 50, 0, {0, 99.5f, 19, 99.5f}},
    };
    for (const TCase& C : Cases) {
        TGDIPProgress Look;
        if (C.ProgressBorder) {
            Look.ProgressFill()->SetBorderColor(0);
            Look.ProgressFill()->SetBorderWidth(C.ProgressBorder);
        }
        const TGPRectF R = Look.CalculateProgressRectangle(C.Bar, C.Min, C.Max, C.Pos, C.Direction);
        EXPECT_TRUE(SameRect(R, C.Expected)) << R.X << " " << R.Y << " " << R.Width << " " << R.Height;
    }
}

TEST(GDIPProgress, InnerRectangleLeavesRoomForTheBackgroundBorder) {
    TGDIPProgress Look;
    EXPECT_TRUE(SameRect(Look.GetInsideRectF(Rect(0, 0, 100, 20)), TGPRectF{0, 0, 99, 19}));
    Look.BackGroundFill()->SetBorderColor(0);
    Look.BackGroundFill()->SetBorderWidth(3);
    EXPECT_TRUE(SameRect(Look.GetInsideRectF(Rect(0, 0, 100, 20)), TGPRectF{2, 2, 95, 15}));
}

TEST(GDIPProgress, ValueTextFollowsTheFormatAndTheValueType) {
    struct TCase {
        TGDIPProgressValueType Type;
        String Format;
        double Min, Max, Pos;
        String Expected;
    };
    using enum TGDIPProgressValueType;
    const TCase Cases[] = {{vtAbsolute, "%.0f%%", 0, 100, 42, "42%"},
                           {vtAbsolute, "%.0f%%", 0, 100, 142, "100%"},
                           {vtPercentage, "%.0f%%", 0, 50, 25, "50%"},
                           {vtPercentage, "%.1f", 10, 10, 10, "10.0"},
                           {vtAbsolute, "Done %6.2f of 100", 0, 100, 7, "Done   7.00 of 100"},
                           {vtAbsolute, "Ready", 0, 100, 7, "Ready"},
                           {vtAbsolute, "%s", 0, 100, 42, "42%"},
                           {vtAbsolute, "%.0f %d", 0, 100, 42, "42%"},
                           {vtAbsolute, "%*f", 0, 100, 42, "42%"}};
    for (const TCase& C : Cases) {
        TFillSurface S(100, 20);
        TGDIPProgress Look;
        Look.SetValueVisible(true);
        Look.SetValueType(C.Type);
        Look.SetValueFormat(C.Format);
        String Seen;
        Look.OnDrawValue = [&](TObject*, const String& Format, String& Text) {
            EXPECT_EQ(Format, C.Format);
            Seen = Text;
        };
        Look.Draw(S.G(), Rect(0, 0, 100, 20), C.Min, C.Max, C.Pos, pbdHorizontal);
        EXPECT_EQ(Seen, C.Expected) << C.Format;
    }
}

TEST(GDIPProgress, TransparentBarPaintsOnlyTheProgressPart) {
    TFillSurface S(100, 20);
    TGDIPProgress Look;
    Look.SetTransparent(true);
    Look.SetShadows(false);
    Look.ProgressFill()->SetColor(0x0000FF);
    Look.ProgressFill()->SetColorTo(clNone);
    Look.Draw(S.G(), Rect(0, 0, 100, 20), 0, 100, 0, pbdHorizontal);
    EXPECT_EQ(S.At(10, 10), White);
    Look.Draw(S.G(), Rect(0, 0, 100, 20), 0, 100, 50, pbdHorizontal);
    EXPECT_EQ(S.At(10, 10), Red);
    EXPECT_EQ(S.At(80, 10), White);

    Look.SetTransparent(false);
    Look.Draw(S.G(), Rect(0, 0, 100, 20), 0, 100, 50, pbdHorizontal);
    EXPECT_NE(S.At(80, 10), White);
}

TEST(GDIPProgress, ChangesInsideOwnedObjectsAreTold) {
    TGDIPProgress Look;
    int Changes = 0;
    Look.OnChange = [&](TObject*) { ++Changes; };
    Look.ProgressFill()->SetRounding(2);
    Look.ProgressFont()->SetSize(20);
    Look.SetOverlays(true);
    EXPECT_EQ(Changes, 2);
    TGDIPProgress Other;
    Other.SetValueFormat("%.1f");
    Other.ProgressFont()->SetSize(30);
    Look.Assign(&Other);
    EXPECT_EQ(Look.ValueFormat(), "%.1f");
    EXPECT_EQ(Look.ProgressFont()->Size(), 20);  // not copied
}

// ---------------------------------------------------------------------------------------------
// Status

TEST(GDIPStatusBubble, SizeFollowsTheCaptionAndIsNeverNarrowerThanHigh) {
    TFillSurface S(10, 10);
    TGDIPStatus Look;
    Look.CalculateSize(S.G(), "i");
    const Integer Height = Look.GetHeight();
    EXPECT_GT(Height, 4);
    EXPECT_EQ(Look.GetWidth(), Height);
    Look.SetSpacing(5);
    Look.CalculateSize(S.G(), "i");
    EXPECT_EQ(Look.GetWidth(), Height + 10);
    Look.CalculateSize(S.G(), "");
    EXPECT_EQ(Look.GetWidth(), Height + 10);  // kept
    Look.CalculateSize(S.G(), "A much longer caption");
    EXPECT_GT(Look.GetWidth(), 3 * Height);
    EXPECT_EQ(Look.GetHeight(), Height);

    auto Picture = SolidPicture(10, 300, Red);
    Look.Fill()->SetPicture(Picture.get());
    Look.CalculateSize(S.G(), "i");
    EXPECT_EQ(Look.GetHeight(), 300);
}

TEST(GDIPStatusBubble, DrawRoundsTheEndsWithoutTellingTheOwner) {
    TFillSurface S(80, 30);
    TGDIPStatus Look;
    Look.Fill()->SetColor(0x0000FF);
    Look.Fill()->SetColorTo(clNone);
    int Changes = 0;
    Look.OnChange = [&](TObject*) { ++Changes; };
    Look.Draw(S.G(), 0, 0, 60, 20, false, "OK");
    EXPECT_EQ(Look.Fill()->Rounding(), 10);
    EXPECT_EQ(Changes, 0);
    EXPECT_EQ(S.At(1, 1), White);                            // round end
    EXPECT_TRUE(ColorNear(S.At(10, 17), 0xFFFF0000, 1));      // lower half: the fill
    EXPECT_GT(GetARGBGreen(S.At(10, 4)), 0x30);              // upper half: under the white gloss
}

// ---------------------------------------------------------------------------------------------
// Button

struct TButtonCall {
    String Caption;
    Integer Width = 60, Height = 60;
    TColor Color = 0x808080, ColorDown = clNone;
    bool Shadow = false, Down = false, VerticalText = false, RightToLeft = false, WW = true;
    TVazGDIPPicture* Picture = nullptr;

    void Draw(TGDIPButton& Look, TFillSurface& S) const {
        Look.Draw(S.G(), Caption, 0, 0, Width, Height, 0, 0, Color, ColorDown, 0, 0, Shadow, Down, false, VerticalText,
                  RightToLeft, TFillRoundingType::rtBoth, Picture, 10, 10, WW, -1, "",
                  TextRenderingHint::TextRenderingHintAntiAlias);
    }
};

TEST(GDIPButton, GlossyFaceRunsLightDarkLight) {
    TFillSurface S(60, 60);
    TGDIPButton Look;
    TButtonCall().Draw(Look, S);
    auto Red_ = [&](int X, int Y) { return int(GetARGBRed(S.At(X, Y))); };
    EXPECT_GT(Red_(30, 2), 0xE0);                  // the upper part starts near white
    EXPECT_LT(Red_(30, 29), Red_(30, 2) - 0x40);   // and darkens toward the colour
    EXPECT_LT(Red_(3, 25), Red_(3, 22) - 0x20);    // the lower part starts dark under the arc
    EXPECT_GT(Red_(30, 55), Red_(30, 33) + 0x20);  // and lightens toward the bottom
    EXPECT_EQ(S.At(0, 0), White);      // round corners
}

TEST(GDIPButton, PressedFaceIsDarkenedInValue) {
    TFillSurface S(60, 60);
    TGDIPButton Look;
    Look.SetSimpleLayout(true);
    TButtonCall Call;
    Call.Color = 0x0000FF;
    Call.Down = true;
    Call.Draw(Look, S);
    EXPECT_EQ(S.At(30, 30), 0xFFB20000u);
}

TEST(GDIPButton, ShadowMakesTheFaceSmaller) {
    for (bool Shadow : {false, true}) {
        TFillSurface S(60, 60);
        TGDIPButton Look;
        Look.SetSimpleLayout(true);
        Look.SetRounding(0);
        TButtonCall Call;
        Call.Shadow = Shadow;
        Call.Draw(Look, S);
        EXPECT_EQ(S.At(30, 30), 0xFF808080u);
        EXPECT_EQ(S.At(54, 20) == 0xFF808080u, !Shadow) << Shadow;  // 6 pixels narrower
        EXPECT_EQ(S.At(20, 56) == 0xFF808080u, !Shadow) << Shadow;  // 4 pixels less high
    }
}

// The rows the red picture covers, on a grey face.
std::pair<int, int> RedRows(const TFillSurface& S, int Height) {
    int First = -1, Last = -1;
    for (int Y = 0; Y < Height; ++Y)
        for (int X = 0; X < 60; ++X)
            if (S.At(X, Y) == Red) {
                if (First < 0) First = Y;
                Last = Y;
            }
    return {First, Last};
}

TEST(GDIPButton, VerticalTextTurnsTheLayoutByAQuarter) {
    auto Picture = SolidPicture(10, 10, Red);
    for (bool RightToLeft : {false, true}) {
        TFillSurface S(60, 80);
        TGDIPButton Look;
        Look.SetSimpleLayout(true);
        TButtonCall Call;
        Call.Caption = "Go";
        Call.Height = 80;
        Call.VerticalText = true;
        Call.RightToLeft = RightToLeft;
        Call.Picture = Picture.get();
        Call.Draw(Look, S);
        auto [First, Last] = RedRows(S, 80);
        ASSERT_GE(First, 0);
        if (RightToLeft)
            EXPECT_GT(First, 40);  // below the text
        else
            EXPECT_LT(Last, 40);   // above it
    }
}

// The leftmost column with ink darker than the white face.
int FirstInkColumn(const TFillSurface& S) {
    for (int X = 0; X < 120; ++X)
        for (int Y = 0; Y < 40; ++Y)
            if (GetARGBRed(S.At(X, Y)) < 128) return X;
    return -1;
}

TEST(GDIPButton, CaptionWithoutWrappingStartsFourPixelsInWhateverTheAlignment) {
    for (bool WW : {false, true}) {
        TFillSurface S(120, 40);
        TGDIPButton Look;
        Look.SetSimpleLayout(true);
        Look.SetRounding(0);
        Look.SetAlignment(TAlignment::taRightJustify);
        Look.SetWordWrapping(false);
        TButtonCall Call;
        Call.Caption = "Go";
        Call.Width = 120;
        Call.Height = 40;
        Call.Color = 0xFFFFFF;
        Call.WW = WW;
        Call.Draw(Look, S);
        const int Ink = FirstInkColumn(S);
        if (WW)
            EXPECT_GT(Ink, 80);
        else
            EXPECT_TRUE(Ink >= 4 && Ink <= 7) << Ink;
    }
}

TEST(GDIPButton, PaintsAlikeWhereverItStands) {
    auto Picture = SolidPicture(10, 10, Red);
    for (TGDIPButtonLayout Layout : {TGDIPButtonLayout::blPictureLeft, TGDIPButtonLayout::blPictureRight})
        for (TAlignment Align : {TAlignment::taLeftJustify, TAlignment::taCenter, TAlignment::taRightJustify}) {
            TGDIPButton Look;
            Look.SetLayout(Layout);
            Look.SetPictureAlignment(Align);
            TFillSurface AtZero(220, 30), Moved(220, 30);
            for (auto [Surface, X] : {std::pair{&AtZero, 0}, std::pair{&Moved, 100}})
                Look.Draw(Surface->G(), "Check", X, 0, 120, 30, 0, 0, 0x808080, clNone, 0, 0, false, false, false,
                          false, false, TFillRoundingType::rtBoth, Picture.get(), 0, 0, true, -1, "",
                          TextRenderingHint::TextRenderingHintAntiAlias);
            for (int Y = 0; Y < 30; ++Y)
                for (int X = 0; X < 120; ++X)
                    ASSERT_EQ(AtZero.At(X, Y), Moved.At(X + 100, Y)) << int(Layout) << " " << int(Align) << " " << X << "," << Y;
        }
}

TEST(GDIPButton, LaterPictureSourcesWin) {
    auto Given = SolidPicture(10, 10, 0xFF0000FF);
    TGDIPPictureContainer Container(nullptr);
    auto* Item = Container.Items()->Add();
    Item->SetName("Stop");
    Item->SetPicture(SolidPicture(10, 10, Red).get());
    TFillSurface S(60, 60);
    TGDIPButton Look;
    Look.SetSimpleLayout(true);
    Look.SetPictureContainer(&Container);
    Look.Draw(S.G(), "", 0, 0, 60, 60, 0, 0, 0x808080, clNone, 0, 0, false, false, false, false, false,
              TFillRoundingType::rtBoth, Given.get(), 0, 0, true, -1, "STOP",
              TextRenderingHint::TextRenderingHintAntiAlias);
    EXPECT_EQ(RedRows(S, 60).first, 25);  // centred down, the container's picture
}

TEST(GDIPButton, AssignKeepsRoundingAndPictureSources) {
    TGDIPPictureContainer Container(nullptr);
    TGDIPButton Source, Target;
    Source.SetSpacing(9);
    Source.SetRounding(2);
    Source.SetGlowPercentage(50);
    Source.Font()->SetSize(20);
    Target.SetPictureContainer(&Container);
    int Changes = 0;
    Target.OnChange = [&](TObject*) { ++Changes; };
    Target.Assign(&Source);
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Target.Spacing(), 9);
    EXPECT_EQ(Target.GlowPercentage(), 50);
    EXPECT_EQ(Target.Font()->Size(), 20);
    EXPECT_EQ(Target.Rounding(), 8);
    EXPECT_EQ(Target.PictureContainer(), &Container);
}

TEST(GDIPButton, RemovedSourcesAreForgottenUnlessTheOwnerIsGoing) {
    TComponent Owner(nullptr);
    TGDIPPictureContainer Container(nullptr);
    TGDIPButton Look;
    Look.SetPictureContainer(&Container);
    Look.DoNotification(&Owner, &Container, TOperation::opInsert);
    Look.DoNotification(nullptr, &Container, TOperation::opRemove);
    EXPECT_EQ(Look.PictureContainer(), &Container);
    Look.DoNotification(&Owner, &Container, TOperation::opRemove);
    EXPECT_EQ(Look.PictureContainer(), nullptr);

    Look.SetPictureContainer(&Container);
    Owner.Destroying();
    Look.DoNotification(&Owner, &Container, TOperation::opRemove);
    EXPECT_EQ(Look.PictureContainer(), &Container);
}

}  // namespace
