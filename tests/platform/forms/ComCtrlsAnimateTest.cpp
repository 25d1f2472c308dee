#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/ComCtrls.h"
#include "platform/rtl/Streams.h"
#include "platform/win/Resources.h"
#include "StdCtrlsFixture.h"

namespace {

// A clip of three 8 x 8 frames, red, green and blue, as a resource of the program.
void RegisterClip() {
    static std::vector<unsigned char> Data;
    if (!Data.empty()) return;
    TBitmap Strip(24, 8);
    const TColor Colours[] = {clRed, clLime, clBlue};
    for (Integer I = 0; I < 3; ++I) {
        Strip.Canvas()->Brush()->SetColor(Colours[I]);
        Strip.Canvas()->FillRect(Rect(I * 8, 0, I * 8 + 8, 8));
    }
    TMemoryStream Stream;
    Strip.SaveToStream(&Stream);
    const auto* Bytes = static_cast<const unsigned char*>(Stream.Memory());
    Data.assign(Bytes, Bytes + Stream.Size());
    static const TEmbeddedResource Table[] = {{"", "BITMAP", "TESTCLIP", Data.data(), Data.size()}};
    RegisterEmbeddedResources(Table, 1);
}

using AnimateTest = TStdCtrlsTest;

TEST_F(AnimateTest, PlaysTheClipsFramesOnTheClockAndStopsAfterItsRepetitions) {
    RegisterClip();
    auto* A = Add<TAnimate>(10, 10, 40, 40);
    std::vector<std::string> Events;
    A->OnOpen = [&](TObject*) { Events.push_back("open"); };
    A->OnStart = [&](TObject*) { Events.push_back("start"); };
    A->OnStop = [&](TObject*) { Events.push_back("stop"); };
    A->SetResName("testclip");
    ASSERT_EQ(A->FrameCount(), 3);
    EXPECT_EQ(A->FrameWidth(), 8);
    A->SetTransparent(false);  // the strip's corner colour would be the see-through one
    A->SetRepetitions(2);
    A->SetActive(true);
    ProcessPendingMessages();
    auto Centre = [&] { return WindowPixel(A->Handle(), 20, 20); };
    std::vector<Integer> Shown{A->Frame()};
    EXPECT_EQ(Centre(), COLORREF(clRed));
    for (int I = 0; I < 6; ++I) {
        AdvanceClock(67);
        Shown.push_back(A->Frame());
    }
    EXPECT_EQ(Shown, (std::vector<Integer>{1, 2, 3, 1, 2, 3, 3}));
    EXPECT_FALSE(A->Active());
    EXPECT_EQ(Centre(), COLORREF(clBlue)) << "the last frame stays";
    EXPECT_EQ(Events, (std::vector<std::string>{"open", "start", "stop"}));
    A->Seek(2);
    ProcessPendingMessages();
    EXPECT_EQ(Centre(), COLORREF(clLime));
    EXPECT_THROW(A->SetResName("MISSING"), EResNotFound);
    EXPECT_FALSE(A->Open());
}

TEST_F(AnimateTest, WideFramesAndTheirRateAreTheControls) {
    RegisterClip();
    auto* A = Add<TAnimate>(10, 10, 40, 40);
    A->SetFrameWidth(12);
    A->SetFramesPerSecond(10);
    A->SetResName("TESTCLIP");
    EXPECT_EQ(A->FrameCount(), 2);
    EXPECT_EQ(A->FrameWidth(), 12);
    A->SetActive(true);
    AdvanceClock(67);
    EXPECT_EQ(A->Frame(), 1) << "a tenth of a second per frame";
    AdvanceClock(33);
    EXPECT_EQ(A->Frame(), 2);
}

}  // namespace
