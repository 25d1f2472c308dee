#include <gtest/gtest.h>

#include "platform/forms/Buttons.h"
#include "StdCtrlsFixture.h"

using SpeedButtonTest = TStdCtrlsTest;

TEST_F(SpeedButtonTest, GroupKeepsOneButtonDownUnlessAllMayBeUp) {
    struct { bool AllowAllUp; std::vector<int> Clicks; std::vector<bool> Down; } Cases[] = {
        {false, {0, 1, 1}, {false, true, false}},  // clicking the down one leaves it down
        {true, {0, 1, 1}, {false, false, false}},
    };
    for (const auto& C : Cases) {
        std::vector<TSpeedButton*> Buttons;
        int Clicks = 0;
        for (int I = 0; I < 3; ++I) {
            auto* B = Add<TSpeedButton>(10 + I * 30, 10, 23, 22);
            B->SetGroupIndex(1);
            B->SetAllowAllUp(C.AllowAllUp);
            B->OnClick = [&](TObject*) { ++Clicks; };
            Buttons.push_back(B);
        }
        for (int Index : C.Clicks) {
            TestClick(At(Buttons[size_t(Index)], 5, 5));
            ProcessPendingMessages();
        }
        for (size_t I = 0; I < 3; ++I) EXPECT_EQ(Buttons[I]->Down(), C.Down[I]) << I;
        EXPECT_EQ(Clicks, 3);
        for (auto* B : Buttons) delete B;
    }
}

TEST_F(SpeedButtonTest, ReleasedOutsideItDoesNotClick) {
    auto* B = Add<TSpeedButton>(10, 10, 23, 22);
    int Clicks = 0;
    B->OnClick = [&](TObject*) { ++Clicks; };
    TestDrag(At(B, 5, 5), At(B, 100, 100));
    ProcessPendingMessages();
    EXPECT_EQ(Clicks, 0);
    EXPECT_FALSE(B->Down()) << "outside a group a button never stays down";
}

TEST_F(SpeedButtonTest, BitBtnKindsHaveStockGlyphsWithADisabledImage) {
    auto* B = Add<TBitBtn>(10, 10, 90, 28);
    using enum TBitBtnKind;
    for (TBitBtnKind Kind : {bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll}) {
        B->SetKind(Kind);
        TBitmap* G = B->Glyph();
        ASSERT_EQ(G->Width(), 36);
        EXPECT_EQ(B->NumGlyphs(), 2);
        // Both images draw something besides the transparent olive.
        for (Integer Image : {0, 1}) {
            Integer Ink = 0;
            for (Integer Y = 0; Y < 18; ++Y)
                for (Integer X = 0; X < 18; ++X)
                    if (GetPixel(G->Canvas()->Handle(), Image * 18 + X, Y) != COLORREF(clOlive)) ++Ink;
            EXPECT_GT(Ink, 5) << int(Kind) << " image " << Image;
        }
    }
    B->SetKind(bkOK);
    ProcessPendingMessages();
    RECT Frame;
    GetWindowRect(B->Handle(), &Frame);
    auto Greens = [&] {
        Integer Count = 0;
        for (Integer Y = 0; Y < Frame.Bottom - Frame.Top; ++Y)
            for (Integer X = 0; X < Frame.Right - Frame.Left; ++X)
                if (WindowPixel(B->Handle(), X, Y) == COLORREF(clGreen)) ++Count;
        return Count;
    };
    EXPECT_GT(Greens(), 5) << "the check mark shows";
    B->SetEnabled(false);
    ProcessPendingMessages();
    EXPECT_EQ(Greens(), 0) << "the disabled image has no colour";
}

TEST_F(SpeedButtonTest, BitBtnKindsGiveCaptionResultAndDefault) {
    auto* Ok = Add<TBitBtn>(10, 10, 75, 25);
    Ok->SetKind(TBitBtnKind::bkOK);
    EXPECT_EQ(Ok->Caption(), "OK");
    EXPECT_EQ(Ok->ModalResult(), mrOk);
    EXPECT_TRUE(Ok->Default());
    auto* Cancel = Add<TBitBtn>(100, 10, 75, 25);
    Cancel->SetKind(TBitBtnKind::bkCancel);
    EXPECT_TRUE(Cancel->Cancel());
    auto* Edit = Add<TEdit>(10, 50, 100, 21);
    Focus(Edit);
    TestKeys({VK_ESCAPE});
    ProcessPendingMessages();
    EXPECT_EQ(Form->ModalResult(), mrCancel);
}

TEST_F(SpeedButtonTest, ASingleImageGlyphIsEmbossedWhenDisabled) {
    auto* B = Add<TSpeedButton>(10, 10, 23, 22);
    TBitmap* G = B->Glyph();
    G->SetSize(8, 8);
    G->Canvas()->Brush()->SetColor(clOlive);
    G->Canvas()->FillRect(TRect(0, 0, 8, 8));
    G->Canvas()->Brush()->SetColor(clBlack);
    G->Canvas()->FillRect(TRect(2, 2, 6, 6));
    B->Invalidate();
    auto Count = [&](TColor Color) {
        ProcessPendingMessages();
        Integer N = 0;
        for (Integer Y = 0; Y < 22; ++Y)
            for (Integer X = 0; X < 23; ++X)
                if (WindowPixel(Form->Handle(), Form->ClientOrigin().X - Form->Left() + 10 + X,
                                Form->ClientOrigin().Y - Form->Top() + 10 + Y) == ColorToRGB(Color)) ++N;
        return N;
    };
    EXPECT_EQ(Count(clBlack), 16) << "enabled, the glyph shows as it is";
    const Integer FrameShadow = Count(clBtnShadow);
    B->SetEnabled(false);
    B->Invalidate();
    EXPECT_EQ(Count(clBlack), 0);
    EXPECT_EQ(Count(clBtnShadow), FrameShadow + 16) << "the shape in the shadow colour";
}
