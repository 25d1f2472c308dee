// Both labels on a shown form, checked at a few pixels and written to a PNG to look at.
#include <gtest/gtest.h>

#include <memory>

#include "markup/GradientLabel.h"
#include "markup/HTMLabel.h"
#include "platform/forms/Forms.h"
#include "platform/user/UserTesting.h"

namespace {

class LabelPaint : public ::testing::Test {
protected:
    void SetUp() override {
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(100, 100, 420, 220);
        Form->Show();
        ProcessPendingMessages();
    }
    void TearDown() override {
        Form.reset();
        ProcessPendingMessages();
    }
    template <class T>
    T* Add(Integer Left, Integer Top, Integer Width, Integer Height) {
        auto* C = new T(Form.get());
        C->SetParent(Form.get());
        C->SetAutoSize(false);
        C->SetBounds(Left, Top, Width, Height);
        C->Font()->SetName("Liberation Sans");
        C->Font()->SetHeight(-13);
        return C;
    }
    COLORREF Pixel(TControl* C, Integer X, Integer Y) {
        const TPoint S = C->ClientToScreen({X, Y});
        RECT W;
        GetWindowRect(Form->Handle(), &W);
        return WindowPixel(Form->Handle(), S.X - W.Left, S.Y - W.Top);
    }
    std::unique_ptr<TForm> Form;
};

}  // namespace

TEST_F(LabelPaint, GradientLineAndAutoSizedMarkup) {
    auto* Heading = Add<TGradientLabel>(10, 10, 382, 17);
    Heading->SetCaption("File info");
    Heading->SetColor(clNavy);
    Heading->SetColorTo(clWhite);
    Heading->SetGradientType(TGradientType::gtBottomLine);
    Heading->SetGradientDirection(TGradientDirection::gdRightToLeft);
    Heading->SetTransparent(true);

    auto* Full = Add<TGradientLabel>(10, 40, 100, 20);
    Full->SetColor(clRed);
    Full->SetColorTo(clNone);

    auto* Html = Add<THTMLabel>(10, 70, 300, 20);
    Html->SetAlign(TAlign::alNone);
    Html->HTMLText()->Add("<b>What's new</b><br>Line two with a <a href=\"http://x\">link</a>");
    Integer Resizes = 0;
    Html->OnNewSize = [&](TObject*, Integer, Integer) { ++Resizes; };
    Html->SetAutoSizing(true);
    ProcessPendingMessages();
    ProcessPendingMessages();

    EXPECT_EQ(Pixel(Heading, 0, 16), ColorToRGB(clWhite)) << "line starts in ColorTo";
    // 382 / 4 = 95 bands: the last is 94/95 of the way from white to navy.
    EXPECT_EQ(Pixel(Heading, 381, 16), COLORREF(3 | (3 << 8) | (129 << 16)));
    EXPECT_EQ(Pixel(Heading, 381, 14), Pixel(Form.get(), 5, 5)) << "only a 2-pixel line";
    EXPECT_EQ(Pixel(Full, 50, 10) & 0xFFFFFF, ColorToRGB(clRed) & 0xFFFFFF);

    TBitmap Probe(1, 1);
    Probe.Canvas()->Font()->Assign(Html->Font());
    EXPECT_EQ(Html->Height(), 2 * Probe.Canvas()->TextHeight("gh") + 6);
    EXPECT_EQ(Resizes, 1);
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), String(SHIPWRIGHT_BINARY_DIR "/markup-labels.png")));
}

TEST_F(LabelPaint, BevelsAndBorderLineFrameTheText) {
    auto* Html = Add<THTMLabel>(10, 10, 200, 60);
    Html->SetTransparent(false);
    Html->SetColor(clWhite);
    Html->SetBevelOuter(TBevelCut::bvLowered);
    Html->SetBevelWidth(2);
    Html->SetBorderWidth(3);
    Html->SetBorderStyle(TBorderStyle::bsSingle);
    Html->SetBorderColor(clRed);
    Html->HTMLText()->Add("<font bgcolor=\"clBlue\">W</font>");
    ProcessPendingMessages();

    EXPECT_EQ(Pixel(Html, 0, 0), ColorToRGB(clBtnShadow)) << "lowered: shadow top-left";
    EXPECT_EQ(Pixel(Html, 199, 59), ColorToRGB(clBtnHighlight));
    // Outer bevel 2, border frame 3, then the 3-pixel red line centred 2 pixels outside the frame.
    EXPECT_EQ(Pixel(Html, 2, 30), ColorToRGB(clRed));
    EXPECT_EQ(Pixel(Html, 4, 30), ColorToRGB(clRed));
    EXPECT_EQ(Pixel(Html, 5, 30), ColorToRGB(clWhite));
    // The text starts one more bevel width and the line's outer half further in.
    EXPECT_EQ(Pixel(Html, 8, 8), ColorToRGB(clWhite));
    EXPECT_EQ(Pixel(Html, 9, 9), ColorToRGB(clBlue));
}

TEST_F(LabelPaint, GradientTypesFillOrDrawALine) {
    auto* Vertical = Add<THTMLabel>(10, 10, 200, 40);
    auto* Centre = Add<THTMLabel>(10, 60, 200, 20);
    for (auto* L : {Vertical, Centre}) {
        L->SetTransparent(false);
        L->SetColor(clWhite);
        L->SetColorTo(clBlue);
    }
    Vertical->SetGradientType(TGradientType::gtFullVertical);
    Centre->SetGradientType(TGradientType::gtCenterLine);
    Centre->SetLineWidth(4);
    ProcessPendingMessages();

    EXPECT_EQ(Pixel(Vertical, 0, 0), ColorToRGB(clWhite));
    EXPECT_EQ(Pixel(Vertical, 199, 0), ColorToRGB(clWhite)) << "bands run top to bottom";
    EXPECT_EQ(Pixel(Vertical, 0, 39), Pixel(Vertical, 199, 39));
    EXPECT_NE(Pixel(Vertical, 0, 39), ColorToRGB(clWhite));
    EXPECT_EQ(Pixel(Centre, 199, 7), ColorToRGB(clWhite)) << "outside the line: plain Color";
    EXPECT_EQ(Pixel(Centre, 199, 12), ColorToRGB(clWhite));
    EXPECT_EQ(Pixel(Centre, 0, 8), ColorToRGB(clWhite));
    for (Integer Y : {8, 11}) EXPECT_NE(Pixel(Centre, 199, Y), ColorToRGB(clWhite)) << Y;
}
