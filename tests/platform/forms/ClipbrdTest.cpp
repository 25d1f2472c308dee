#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "platform/forms/Clipbrd.h"
#include "platform/forms/Forms.h"

TEST(ClipboardTest, TextGoesOnAndComesBackAndOpeningNests) {
    TClipboard* Board = Clipboard();
    Board->SetAsText("first");
    EXPECT_TRUE(Board->HasFormat(CF_TEXT));
    EXPECT_EQ(Board->AsText(), "first");
    // One opening for a series: the second text replaces the first only once emptied.
    Board->Open();
    Board->SetAsText("second");
    Board->SetAsText("third");
    Board->Close();
    EXPECT_EQ(Board->AsText(), "third");
    Board->Clear();
    EXPECT_FALSE(Board->HasFormat(CF_TEXT));
    EXPECT_EQ(Board->AsText(), "");
}

TEST(ClipboardTest, AClipboardHeldElsewhereRaisesWithTheSystemsReason) {
    std::promise<void> Held, Release;
    std::thread Holder([&] {
        OpenClipboard(nullptr);
        Held.set_value();
        Release.get_future().wait();
        CloseClipboard();
    });
    Held.get_future().wait();
    try {
        Clipboard()->SetAsText("x");
        ADD_FAILURE() << "no exception";
    } catch (const EClipboardException& E) {
        EXPECT_EQ(E.Message().rfind("Cannot open clipboard: ", 0), 0u) << E.Message();
        EXPECT_GT(E.Message().size(), String("Cannot open clipboard: ").size());
    }
    Release.set_value();
    Holder.join();
    Clipboard()->SetAsText("free again");
    EXPECT_EQ(Clipboard()->AsText(), "free again");
}
