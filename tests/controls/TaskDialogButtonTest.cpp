#include "controls/TaskDialog.h"
#include "tests/controls/DialogsFixture.h"

namespace {

std::vector<String> Split(const String& Text) {
    TStringList Lines;
    SplitTextLines(Text, &Lines);
    std::vector<String> Result;
    for (Integer I = 0; I < Lines.Count(); ++I) Result.push_back(Lines.Strings(I));
    return Result;
}

TEST(TaskDialogTextTest, LinesBreakAtBackslashNThenAtCR) {
    struct {
        String Text;
        std::vector<String> Lines;
    } const Cases[] = {
        {"", {}},
        {"  one line  ", {"  one line  "}},
        {" Save \\n  keeps the file ", {"Save", "keeps the file"}},
        {"C:\\notes\\n.txt", {"C:\\notes\\n.txt"}},               // a path is no line break
        {"C:\\notes\\n.txt\r\nnext", {"C:", "otes", ".txt", "next"}},  // with a CR, pairs split first
        {"first\r\nsecond", {"first", "second"}},
        {"A\rB", {"A"}},                                           // a CR swallows the next character
        {"a\\n\\nb", {"a", "", "b"}},
    };
    for (const auto& Case : Cases) EXPECT_EQ(Split(Case.Text), Case.Lines) << Case.Text;
    EXPECT_EQ(TrimSpaces("   ab  "), "ab");
    EXPECT_EQ(TrimSpaces("    "), "");
    EXPECT_EQ(TrimSpaces("\tab\r\n"), "\tab\r\n");
}

class TaskDialogButtonTest : public TDialogsTest {};

TEST_F(TaskDialogButtonTest, MeasuringPadsHeadingAndLinesAndSkipsEmptyOnes) {
    TFont Heading, Text;
    Heading.SetSize(11);
    Heading.SetStyle({TFontStyle::fsBold});
    TCanvas* C = Form->Canvas();
    C->Font()->Assign(&Text);
    const TSize HeadingSize = [&] {
        C->Font()->Assign(&Heading);
        const TSize S = C->TextExtent("Save");
        C->Font()->Assign(&Text);
        return S;
    }();
    const TSize TextSize = C->TextExtent("keeps the file");
    Integer W = 0, H = 0;
    MeasureTextLines(C, "Save\\nkeeps the file", &Heading, &Text, 0, W, H, true, true);
    EXPECT_EQ(H, HeadingSize.cy + 10 + TextSize.cy + 2);
    EXPECT_EQ(W, std::max(HeadingSize.cx + 8, TextSize.cx + 8));
    MeasureTextLines(C, "Save\\nkeeps the file", &Heading, &Text, 0, W, H, false, true);
    EXPECT_EQ(H, HeadingSize.cy) << "one line in the heading font, nothing added";
    MeasureTextLines(C, "Save\\n\\nkeeps the file", &Heading, &Text, 0, W, H, true, false);
    EXPECT_EQ(H, HeadingSize.cy + TextSize.cy) << "an empty line takes no room when measured";
    MeasureTextLines(C, "\\nkeeps the file", &Heading, &Text, 0, W, H, true, true);
    EXPECT_EQ(H, TextSize.cy + 2) << "no heading without a first line";
    EXPECT_EQ(C->Font()->Size(), Text.Size()) << "the canvas font comes back";
}

TEST_F(TaskDialogButtonTest, ClickGivesTheFormItsModalResultAndStatesShowInTheBorder) {
    auto* B = Add<TTaskDialogButton>(20, 20, 200, 40);
    B->SetCaption("&Save\\nKeeps the changes");
    B->SetModalResult(101);
    B->SetBorderColorHot(TColor(0x0000FF));
    B->SetBorderColorDown(TColor(0x00FF00));
    Integer Clicks = 0, ResultSeen = 0;
    B->OnClick = [&](TObject*) { ResultSeen = Form->ModalResult(); ++Clicks; };
    const auto Border = [&] {
        RECT W;
        GetWindowRect(Form->Handle(), &W);
        const POINT P = At(B, 100, 0);
        return WindowPixel(Form->Handle(), P.X - W.Left, P.Y - W.Top);
    };
    EXPECT_NE(Border(), RGB(255, 0, 0)) << "no border at rest";
    TestMouseMove(At(B, 50, 20));
    ProcessPendingMessages();
    EXPECT_EQ(Border(), RGB(255, 0, 0)) << "hot";
    ClickOn(B, 50, 20);
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(ResultSeen, 101) << "the modal result is set before OnClick";
    B->SetFocus();
    TestMouseMove(At(Form.get(), 5, 5));
    ProcessPendingMessages();
    EXPECT_EQ(Border(), RGB(0, 255, 0)) << "the focused button keeps the pressed border";
    Keys({VK_SPACE});
    EXPECT_EQ(Clicks, 2);
    B->SetEnabled(false);
    ProcessPendingMessages();
    EXPECT_NE(Border(), RGB(0, 255, 0));
}

}  // namespace
