#include <gtest/gtest.h>

#include <fstream>

#include "markup/HTMLabel.h"
#include "platform/forms/Forms.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Shell.h"
#include "tests/support/TempFolder.h"

namespace {

class TTestLabel : public THTMLabel {
public:
    using THTMLabel::GetHTMLString;
    using THTMLabel::MouseDown;
    using THTMLabel::MouseMove;
    using THTMLabel::THTMLabel;
};

class HTMLabel : public ::testing::Test {
protected:
    HTMLabel() : Label(nullptr) {
        Label.Font()->SetName("Liberation Sans");
        Label.Font()->SetHeight(-13);
        Label.SetBounds(0, 0, 300, 100);
    }
    TTestLabel Label;
};

}  // namespace

TEST_F(HTMLabel, JoinsLinesAndStripsTags) {
    const struct {
        std::vector<String> Lines;
        const char* Joined;
        const char* Plain;
    } Cases[] = {
        {{"one", "two"}, "one two", "one two"},
        {{"<b>bold</b>", "<i>it</i>"}, "<b>bold</b><i>it</i>", "boldit"},
        {{"first <b>second</b>"}, "first <b>second</b>", "first second"},
    };
    for (const auto& C : Cases) {
        Label.HTMLText()->Clear();
        for (const auto& L : C.Lines) Label.HTMLText()->Add(L);
        EXPECT_EQ(Label.GetHTMLString(), C.Joined);
        EXPECT_EQ(Label.Text(), C.Plain);
    }
    TStringList Two;
    Two.Add("run");
    Two.Add("together");
    Label.SetHTMLText(&Two);
    EXPECT_EQ(Label.HTMLText()->Count(), 1);
    EXPECT_EQ(Label.GetHTMLString(), "runtogether");
    EXPECT_EQ(Label.Version(), "2.1.0.0");
}

TEST_F(HTMLabel, MeasuresItsMarkup) {
    Label.HTMLText()->Add("a<br>b");
    TSize Size = Label.HTMLSize();
    TBitmap Probe(1, 1);
    Probe.Canvas()->Font()->Assign(Label.Font());
    EXPECT_EQ(Size.cy, 2 * Probe.Canvas()->TextHeight("gh"));
    Label.HTMLText()->Clear();
    Label.HTMLText()->Add("aaa bbb");
    EXPECT_EQ(Label.GetSizeWithMaxWidth(Probe.Canvas()->TextWidth("aaa ") + 2).cy,
              2 * Probe.Canvas()->TextHeight("gh"));
}

TEST_F(HTMLabel, PrintsAtTheBottomOfTheRectangle) {
    Label.HTMLText()->Add("<font bgcolor=\"clBlue\">W</font>");
    Label.SetVAlignment(TVAlignment::tvaBottom);
    TBitmap Page(100, 100);
    Page.Canvas()->Brush()->SetColor(clWhite);
    Page.Canvas()->FillRect(Rect(0, 0, 100, 100));
    Label.HTMLPrint(Page.Canvas(), Rect(0, 0, 100, 100));
    EXPECT_EQ(ColorToRGB(Page.Canvas()->Pixels(1, 98)), ColorToRGB(clBlue));
    EXPECT_EQ(ColorToRGB(Page.Canvas()->Pixels(1, 1)), ColorToRGB(clWhite));
}

TEST_F(HTMLabel, ClickFiresAnchorEventAndOpensOnlyWebTargets) {
    TTempFolder Temp;
    const String Log = Temp.Path() + "/opened";
    SetLinkOpener({"/bin/sh", "-c", "printf '%s\\n' \"$0\" >> '" + Log + "'"});
    std::vector<String> Clicked;
    Label.OnAnchorClick = [&](TObject*, const String& A) { Clicked.push_back(A); };
    std::vector<String> Entered, Exited;
    Label.OnAnchorEnter = [&](TObject*, const String& A) { Entered.push_back(A); };
    Label.OnAnchorExit = [&](TObject*, const String& A) { Exited.push_back(A); };

    for (const char* Target : {"mailto:someone@example.org", "page2", "FILE:///etc/passwd"}) {
        Label.HTMLText()->Clear();
        Label.HTMLText()->Add(String("<a href=\"") + Target + "\">link</a> text");
        Label.MouseMove({}, 5, 5);
        Label.MouseDown(TMouseButton::mbLeft, {}, 5, 5);
        Label.MouseMove({}, 250, 50);
    }
    Label.MouseDown(TMouseButton::mbLeft, {}, 250, 50);
    SetLinkOpener({});

    EXPECT_EQ(Clicked, (std::vector<String>{"mailto:someone@example.org", "page2",
                                            "FILE:///etc/passwd"}));
    EXPECT_EQ(Entered, Clicked);
    EXPECT_EQ(Exited, (std::vector<String>{"", "", ""}));
    std::ifstream Opened(Log);
    std::string Line;
    std::vector<String> Lines;
    while (std::getline(Opened, Line)) Lines.push_back(Line);
    EXPECT_EQ(Lines, (std::vector<String>{"mailto:someone@example.org"}));
}

TEST_F(HTMLabel, HighlightsAndMarksVisibleText) {
    const struct {
        const char* Markup;
        const char* Word;
        bool DoCase;
        const char* Highlighted;
    } Cases[] = {
        {"a <b>word</b> c", "word", true, "a <hi><b>word</b></hi> c"},
        {"Word and word", "word", false, "<hi>Word</hi> and <hi>word</hi>"},
        {"Word and word", "word", true, "Word and <hi>word</hi>"},
        {"x<br>xx", "x", true, "<hi>x<br></hi>x<hi>x</hi>"},  // the search resumes one past a match
        {"none here", "zzz", true, "none here"},
    };
    for (const auto& C : Cases) {
        Label.HTMLText()->Clear();
        Label.HTMLText()->Add(C.Markup);
        Label.HilightText(C.Word, C.DoCase);
        EXPECT_EQ(Label.GetHTMLString(), C.Highlighted) << C.Markup;
        Label.UnHilightText();
        EXPECT_EQ(Label.GetHTMLString(), C.Markup) << C.Markup;
    }
    Label.HTMLText()->Clear();
    Label.HTMLText()->Add("a <E>b</e> <hI>c</Hi>");
    Label.UnMarkText();
    Label.UnHilightText();
    EXPECT_EQ(Label.GetHTMLString(), "a b c");
    Label.MarkText("b", true);
    EXPECT_EQ(Label.GetHTMLString(), "a <e>b</e> c");
}

TEST(HTMLabelPictures, TextFromOutsideReadsNoLocalFiles) {
    TTempFolder Folder;
    TBitmap Tall(10, 60);
    Tall.SaveToFile(Folder.File("tall.bmp"));
    for (bool Allow : {true, false}) {
        THTMLabel Label(nullptr);
        Label.ImageCache()->SetAllowFileSources(Allow);
        Label.HTMLText()->SetText("<img src=\"file://" + Folder.File("tall.bmp") + "\">x");
        EXPECT_EQ(Label.HTMLSize().cy >= 60, Allow);
    }
}

TEST(HTMLabelOnForm, AcceleratorOfTheMarkupFocusesItsControl) {
    TForm Form(nullptr);
    Form.SetBounds(100, 100, 300, 200);
    Form.Show();
    auto* Label = new THTMLabel(&Form);
    Label->SetParent(&Form);
    Label->HTMLText()->Add("<b>&Name</b> && more");
    auto* Edit = new TEdit(&Form);
    Edit->SetParent(&Form);
    Edit->SetBounds(10, 40, 100, 21);
    auto* Other = new TEdit(&Form);
    Other->SetParent(&Form);
    Other->SetBounds(10, 80, 100, 21);
    ProcessPendingMessages();
    Other->SetFocus();
    EXPECT_EQ(Form.Perform(CM_DIALOGCHAR, 'm'), 0);  // "&&" is a plain "&"
    EXPECT_EQ(Form.Perform(CM_DIALOGCHAR, 'n'), 0);  // no focus control yet
    Label->SetFocusControl(Edit);
    Label->SetEnabled(false);
    EXPECT_EQ(Form.Perform(CM_DIALOGCHAR, 'n'), 0);
    Label->SetEnabled(true);
    EXPECT_EQ(Form.Perform(CM_DIALOGCHAR, 'N'), 1);
    EXPECT_TRUE(Edit->Focused());
}

TEST(HTMLabelOnForm, HintShowsTheLinkOrTheWholeText) {
    TForm Form(nullptr);
    Form.SetBounds(100, 100, 400, 200);
    Form.Show();
    auto& Label = *new THTMLabel(&Form);
    Label.SetParent(&Form);
    Label.SetBounds(0, 0, 300, 100);
    Label.HTMLText()->Add("<a href=\"page2\" title=\"Second page\">link</a> <b>more</b>");
    Label.SetHint("plain");
    auto Hint = [&](Integer X, Integer Y) {
        THintInfo Info;
        Info.HintStr = Label.Hint();
        Info.CursorPos = {X, Y};
        EXPECT_EQ(Label.Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info)), 0);
        return Info;
    };
    EXPECT_EQ(Hint(5, 5).HintStr, "plain");
    Label.SetHintShowFull(true);
    EXPECT_EQ(Hint(5, 5).HintStr, "link more");
    Label.SetHTMLHint(true);
    EXPECT_EQ(Hint(5, 5).HintStr, Label.HTMLText()->Strings(0));
    Label.SetAnchorHint(true);
    Label.OnAnchorHint = [](TObject*, String& Anchor) { Anchor += "!"; };
    THintInfo OnLink = Hint(5, 5);
    EXPECT_EQ(OnLink.HintStr, "Second page!");
    TPoint Cursor = Label.ClientToScreen({5, 5});
    EXPECT_EQ(OnLink.HintPos, TPoint(Cursor.X + 10, Cursor.Y - 10));
    EXPECT_EQ(Hint(250, 50).HintStr, Label.HTMLText()->Strings(0));  // off the link
}
