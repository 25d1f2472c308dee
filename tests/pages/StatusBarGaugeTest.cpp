// The progress gauge of psProgress panels, drawn on a bitmap and on a bar.
#include "platform/rtl/SysUtils.h"
#include "tests/pages/StatusBarFixture.h"

using VazOfficeStatusBar::DrawGauge;
using VazOfficeStatusBar::TGaugeSettings;

namespace {

constexpr Integer GaugeWidth = 110, GaugeHeight = 20;  // W = 108 without a border

class GaugeTest : public ::testing::Test {
protected:
    GaugeTest() : Style(nullptr), Bitmap(GaugeWidth, GaugeHeight) {
        Style.SetShowGradient(false);
        Style.SetCompletionSmooth(true);
        Style.SetShowPercentage(false);
        Bitmap.Canvas()->Font()->SetName("Liberation Sans");
    }

    void Clear(TColor Color) {
        Bitmap.Canvas()->Brush()->SetColor(Color);
        Bitmap.Canvas()->FillRect(Rect(0, 0, GaugeWidth, GaugeHeight));
    }

    // The gauge at Value percent on a white bitmap.
    void Draw(Integer Value, const String& Text = "") {
        Clear(clWhite);
        DrawGauge(Bitmap.Canvas(), Rect(0, 0, GaugeWidth, GaugeHeight), Value, Style.Settings(Bitmap.Canvas()->Font(), Text));
    }

    COLORREF At(Integer X, Integer Y = 5) { return ColorToRGB(Bitmap.Canvas()->Pixels(X, Y)); }

    // What Draw leaves when the bar is empty and Text stands centred.
    std::vector<uint32_t> TrackWithText(const String& Text) {
        TBitmap Expected(GaugeWidth, GaugeHeight);
        TCanvas* C = Expected.Canvas();
        C->Brush()->SetColor(clWhite);
        C->FillRect(Rect(0, 0, GaugeWidth, GaugeHeight));
        C->Font()->Assign(Bitmap.Canvas()->Font());
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        const TSize S = C->TextExtent(Text);
        C->TextOut(GaugeWidth / 2 - S.cx / 2, GaugeHeight / 2 - S.cy / 2, Text);
        return Expected.Pixels32();
    }

    TProgressStyle Style;
    TBitmap Bitmap;
};

}  // namespace

TEST_F(GaugeTest, LevelColoursFollowThePercentage) {
    const std::pair<Integer, TColor> Cases[] = {{69, 0x00FF00}, {70, 0x00FFFF}, {89, 0x00FFFF}, {90, 0x53A9FF}, {100, 0x0000FF}};
    for (auto [Value, Color] : Cases) {
        Draw(Value);
        EXPECT_EQ(At(3), COLORREF(Color)) << Value;
        const Integer End = 1 + Integer(Round(Value / 100.0 * 108));
        EXPECT_EQ(At(End - 1), COLORREF(Color)) << Value;
        EXPECT_EQ(At(End), COLORREF(0xFFFFFF)) << Value;
    }
}

TEST_F(GaugeTest, StackedSegmentsShareTheWidthByLevel) {
    Style.SetStacked(true);
    Draw(95);  // 70 % = 76, 20 % = 22, 5 % = 5 of 108
    const std::pair<Integer, TColor> At95[] = {{76, 0x00FF00}, {77, 0x00FFFF}, {98, 0x00FFFF}, {99, 0x53A9FF}, {103, 0x53A9FF}, {104, 0xFFFFFF}};
    for (auto [X, Color] : At95) EXPECT_EQ(At(X), COLORREF(Color)) << X;
    Draw(100);
    EXPECT_EQ(At(108), COLORREF(0x53A9FF)) << "the last segment takes what rounding left";
    Draw(150);
    EXPECT_EQ(At(108), COLORREF(0x53A9FF));
    EXPECT_EQ(At(109), COLORREF(0xFFFFFF)) << "more than 100 % stays inside the gauge";
}

TEST_F(GaugeTest, OutOfRangeValuesDrawClampedButShowTheRealNumber) {
    Style.SetShowPercentage(true);
    Draw(-20);
    EXPECT_EQ(Bitmap.Pixels32(), TrackWithText("-20%")) << "no negative bar";
    Style.SetPrefix("at ");
    Style.SetSuffix(" now");
    Draw(0);
    EXPECT_EQ(Bitmap.Pixels32(), TrackWithText("at 0% now"));
}

TEST_F(GaugeTest, IndicationAndTextChooseTheNumber) {
    Style.SetShowPercentage(true);
    Style.SetMax(200);
    Style.SetPosition(37);
    for (TProgressIndication I : {TProgressIndication::piAbsolute, TProgressIndication::piNone}) {
        Style.SetIndication(I);
        Draw(0);
        EXPECT_EQ(Bitmap.Pixels32(), TrackWithText("37")) << int(I);
    }
    Style.SetShowPercentage(false);
    Draw(0, "Copying");
    EXPECT_EQ(Bitmap.Pixels32(), TrackWithText("Copying"));
}

TEST_F(GaugeTest, BlocksShowTheBackgroundOrTheTrackColour) {
    Style.SetCompletionSmooth(false);
    Clear(0xFF0000);
    DrawGauge(Bitmap.Canvas(), Rect(0, 0, GaugeWidth, GaugeHeight), 50, Style.Settings(Bitmap.Canvas()->Font(), ""));
    EXPECT_EQ(At(9), COLORREF(0x00FF00));
    EXPECT_EQ(At(10), COLORREF(0xFF0000)) << "a separator lets the panel through";
    EXPECT_EQ(At(12), COLORREF(0x00FF00));

    Style.SetBackGround(0xEEEEEE);
    Draw(50);
    EXPECT_EQ(At(10), COLORREF(0xEEEEEE));
    EXPECT_EQ(At(100), COLORREF(0xEEEEEE)) << "the track";
}

TEST_F(GaugeTest, GradientRunsIntoTheMiddleAndBack) {
    Style.SetShowGradient(true);
    Draw(50);
    EXPECT_EQ(At(5, 1), COLORREF(0xE1FFE1)) << "ColorTo at the top";
    EXPECT_EQ(At(5, 9), COLORREF(0x00FF00)) << "Color from the middle";
    EXPECT_GT(GetRValue(At(5, 17)), 0xC0) << "nearly ColorTo again at the bottom";
}

TEST_F(GaugeTest, AssignCopiesEverySettingButRefusesOtherObjects) {
    TProgressStyle Copy(nullptr);
    Style.SetPrefix("<");
    Style.SetSuffix(">");
    Style.SetLevel2Perc(80);
    Style.SetPosition(12);
    Copy.Assign(&Style);
    EXPECT_EQ(Copy.Prefix(), "<");
    EXPECT_EQ(Copy.Suffix(), ">");
    EXPECT_EQ(Copy.Level2Perc(), 80);
    EXPECT_EQ(Copy.Position(), 12);
    EXPECT_FALSE(Copy.ShowGradient());
    TFont Other;
    EXPECT_THROW(Copy.Assign(&Other), EConvertError);
}

TEST_F(StatusBarTest, GaugeRepaintsItsPanelWhenThePercentageChanges) {
    auto* Bar = AddBar<TCountingBar>({100, 100}, TVazOfficeStatusPanelStyle::psProgress);
    TVazOfficeStatusPanel* Panel = Bar->Panels()->Items(1);
    Panel->Progress()->SetPosition(50);
    ProcessPendingMessages();
    Bar->Paints = 0;
    const auto PaintsAfter = [&](auto Change) {
        Change();
        ProcessPendingMessages();
        return std::exchange(Bar->Paints, 0);
    };
    EXPECT_EQ(PaintsAfter([&] { Panel->Progress()->SetPosition(50); }), 0);
    EXPECT_EQ(PaintsAfter([&] { Panel->Progress()->SetMax(200); }), 1) << "50 % became 25 %";
    EXPECT_EQ(PaintsAfter([&] { Panel->Progress()->SetPosition(51); }), 1) << "26 %";
    EXPECT_EQ(PaintsAfter([&] { Panel->Progress()->SetPosition(52); }), 0) << "still 26 %";
    EXPECT_EQ(PaintsAfter([&] { Panel->Progress()->SetLevel0Color(clRed); }), 1);
    EXPECT_EQ(Panel->Progress()->Percentage(), 26);
    Panel->Progress()->SetMin(5);
    Panel->Progress()->SetMax(5);
    EXPECT_EQ(Panel->Progress()->Percentage(), 0) << "an empty range";
    Panel->Progress()->SetMax(100);
    Panel->Progress()->SetPosition(99);
    Panel->StepIt();
    Panel->StepIt();
    EXPECT_EQ(Panel->Progress()->Position(), 100);
}
