#include <gtest/gtest.h>

#include "platform/forms/RichEdit.h"
#include "StdCtrlsFixture.h"

namespace {

const char* const Sample =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}"
    "{\\colortbl ;\\red192\\green0\\blue0;\\red0\\green0\\blue160;}"
    "{\\*\\generator Some Writer;}{\\info{\\title Hidden title}}"
    "\\pard\\qc\\f0\\fs32\\b Release notes\\b0\\par"
    "\\pard\\fs20 Plain, {\\b bold}, {\\i italic}, {\\ul underlined} and {\\cf1 red} text in "
    "{\\f1 Times New Roman}.\\par"
    "\\pard\\qr\\cf2 Right aligned caf\\'e9 \\u8364? euro\\par"
    "{\\*\\unknowngroup skipped text}After the skipped group.}";

TRichRun Default() { return {"", "Tahoma", 8, {}, clWindowText}; }

}  // namespace

TEST(RtfTest, ReadsParagraphsFormattingAndSkipsUnknownGroups) {
    const auto P = ParseRtf(Sample, Default());
    ASSERT_EQ(P.size(), 4u);
    EXPECT_EQ(P[0].Alignment, TAlignment::taCenter);
    ASSERT_EQ(P[0].Runs.size(), 1u);
    EXPECT_EQ(P[0].Runs[0].Text, "Release notes");
    EXPECT_EQ(P[0].Runs[0].FontName, "Arial");
    EXPECT_EQ(P[0].Runs[0].Size, 16);
    EXPECT_TRUE(P[0].Runs[0].Style.Contains(TFontStyle::fsBold));

    struct { String Text; TFontStyles Style; TColor Color; String Font; } Runs[] = {
        {"Plain, ", {}, clWindowText, "Arial"},
        {"bold", {TFontStyle::fsBold}, clWindowText, "Arial"},
        {", ", {}, clWindowText, "Arial"},
        {"italic", {TFontStyle::fsItalic}, clWindowText, "Arial"},
        {", ", {}, clWindowText, "Arial"},
        {"underlined", {TFontStyle::fsUnderline}, clWindowText, "Arial"},
        {" and ", {}, clWindowText, "Arial"},
        {"red", {}, TColor(0x0000C0), "Arial"},
        {" text in ", {}, clWindowText, "Arial"},
        {"Times New Roman", {}, clWindowText, "Times New Roman"},
        {".", {}, clWindowText, "Arial"},
    };
    ASSERT_EQ(P[1].Runs.size(), std::size(Runs));
    for (size_t I = 0; I < std::size(Runs); ++I) {
        SCOPED_TRACE(Runs[I].Text);
        EXPECT_EQ(P[1].Runs[I].Text, Runs[I].Text);
        EXPECT_EQ(P[1].Runs[I].Style, Runs[I].Style);
        EXPECT_EQ(P[1].Runs[I].Color, Runs[I].Color);
        EXPECT_EQ(P[1].Runs[I].FontName, Runs[I].Font);
        EXPECT_EQ(P[1].Runs[I].Size, 10);
    }
    EXPECT_EQ(P[1].Alignment, TAlignment::taLeftJustify);
    EXPECT_EQ(P[2].Alignment, TAlignment::taRightJustify);
    EXPECT_EQ(P[2].Runs[0].Text, "Right aligned caf\xC3\xA9 \xE2\x82\xAC euro");
    EXPECT_EQ(P[2].Runs[0].Color, TColor(0xA00000));
    EXPECT_EQ(P[3].Runs[0].Text, "After the skipped group.");
}

using RichEditTest = TStdCtrlsTest;

TEST_F(RichEditTest, ShowsRtfAndPlainTextAndScrolls) {
    auto* R = Add<TRichEdit>(10, 10, 300, 120);
    R->LoadFromString(Sample);
    EXPECT_EQ(R->PlainText().find("Hidden"), String::npos);
    ProcessPendingMessages();
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), String(SHIPWRIGHT_BINARY_DIR "/richedit-sample.png")));
    R->LoadFromString("line 1\r\nline 2\nline 3");
    EXPECT_EQ(R->Paragraphs().size(), 3u);
    EXPECT_EQ(R->PlainText(), "line 1\r\nline 2\r\nline 3");
    String Long;
    for (int I = 0; I < 40; ++I) Long += "Line " + std::to_string(I) + "\n";
    R->LoadFromString(Long);
    Focus(R);
    TestKeys({VK_NEXT});
    ProcessPendingMessages();
    EXPECT_GT(R->TopOffset(), 0);
    TestKeys({VK_END});
    ProcessPendingMessages();
    EXPECT_EQ(R->TopOffset(), R->DocumentHeight() - R->ClientHeight());
    TestWheel(At(R, 20, 20), WHEEL_DELTA);
    ProcessPendingMessages();
    EXPECT_LT(R->TopOffset(), R->DocumentHeight() - R->ClientHeight());
    TestKeys({VK_HOME});
    ProcessPendingMessages();
    EXPECT_EQ(R->TopOffset(), 0);
}
