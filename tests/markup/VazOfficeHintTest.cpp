#include <gtest/gtest.h>

#include "markup/VazOfficeHint.h"
#include "platform/core/Streaming.h"
#include "platform/forms/ActnList.h"
#include "platform/forms/StdCtrls.h"

namespace {

// A control that publishes its Office hint, as the system's controls do.
class THinted : public TCustomControl {
public:
    explicit THinted(TComponent* AOwner) : TCustomControl(AOwner) { SetShowHint(true); }
    TVazHintInfo* OfficeHint() { return &FOfficeHint; }
    const TPropTable* PublishedProperties() const override {
        static const TPropTable Table(TCustomControl::PublishedProperties(),
                                      {ObjectProp("OfficeHint", [](THinted& S) { return &S.FOfficeHint; })});
        return &Table;
    }

private:
    TVazHintInfo FOfficeHint;
};

// A control whose left half has its own hint, the right half none.
class THalves : public TCustomControl, public IVexonOfficeHint {
public:
    explicit THalves(TComponent* AOwner) : TCustomControl(AOwner) {
        SetBounds(0, 0, 100, 20);
        Left.SetTitle("Left half");
    }
    TVazHintInfo* GetOfficeHint(TPoint P) override { return P.X < 50 ? &Left : nullptr; }

private:
    TVazHintInfo Left;
};

class OfficeHint : public ::testing::Test {
protected:
    OfficeHint() {
        Application->CreateForm(Form);
        Hint = new TVazOfficeHint(Form);
        Hint->Font()->SetName("Liberation Sans");
        Hint->SetSystemFont(false);
        Control = new THinted(Form);
        Control->SetParent(Form);
    }
    ~OfficeHint() override { delete Form; }

    // The hook as the application calls it; returns the hint text it leaves.
    String Show(TControl* C, String HintStr, bool& CanShow, TPoint CursorPos = {}) {
        THintInfo Info;
        Info.HintControl = C;
        Info.CursorPos = CursorPos;
        CanShow = true;
        Hint->AppShowHint(HintStr, CanShow, Info);
        return HintStr;
    }

    TForm* Form = nullptr;
    TVazOfficeHint* Hint = nullptr;
    THinted* Control = nullptr;
};

}  // namespace

TEST_F(OfficeHint, OnePerFormAndOnlyOnForms) {
    EXPECT_EQ(Hint->HintWidth(), 200);
    EXPECT_EQ(Hint->HintHelpText(), "Press F1 for more help.");
    EXPECT_EQ(Hint->HintColorTo(), 0xEFD9CA);
    EXPECT_EQ(Hint->Version(), "1.7.0.4");
    try {
        new TVazOfficeHint(Form);
        FAIL();
    } catch (const Exception& E) {
        EXPECT_STREQ(E.what(), "Only one instance of TVazOfficeHint allowed on form");
    }
    TComponent Plain(nullptr);
    try {
        TVazOfficeHint Orphan(&Plain);
        FAIL();
    } catch (const Exception& E) {
        EXPECT_STREQ(E.what(), "Control parent must be a form!");
    }
}

TEST_F(OfficeHint, StylesAndTonesSetTheColours) {
    Hint->SetComponentStyle(TVexonStyle::tsOffice2016Black);
    EXPECT_EQ(Hint->HintColor(), 0x6A6A6A);
    EXPECT_EQ(Hint->HintHelpLineColor(), 0x363636);
    EXPECT_FALSE(Hint->Rounded());
    Hint->SetComponentStyle(TVexonStyle::tsCustom);
    EXPECT_EQ(Hint->HintColor(), 0x6A6A6A) << "a custom look keeps the colours";
    EXPECT_TRUE(Hint->Rounded());

    TColorTones Tones{};
    Tones.Background.BrushColor = 0x112233;
    Tones.Background.TextColor = 0x445566;
    Tones.Selected.BrushColor = 0x778899;
    Hint->SetColorTones(Tones);
    EXPECT_EQ(Hint->HintColor(), Hint->HintColorTo());
    EXPECT_EQ(Hint->HintHelpLineColor(), 0x778899);
    EXPECT_EQ(Hint->Font()->Color(), 0x445566);
}

TEST_F(OfficeHint, HookChoosesOfficeOrPlainHints) {
    bool CanShow = false;
    Control->OfficeHint()->SetTitle("Add");
    Control->OfficeHint()->Notes()->SetText("Add file to file list");
    EXPECT_EQ(Show(Control, "add", CanShow), "*");
    EXPECT_TRUE(CanShow);
    EXPECT_TRUE(Hint->OfficeLayout());
    EXPECT_EQ(Hint->HintInfo()->Title(), "Add");

    Control->OfficeHint()->SetTitle("");
    Control->OfficeHint()->Notes()->Clear();
    EXPECT_EQ(Show(Control, "plain text", CanShow), "plain text");
    EXPECT_TRUE(CanShow);
    EXPECT_FALSE(Hint->OfficeLayout()) << "an empty office hint becomes the plain hint";
    EXPECT_EQ(Hint->HintInfo()->Notes()->Text(), "plain text\r\n");
    Show(Control, "", CanShow);
    EXPECT_FALSE(CanShow);

    auto* Button = new TButton(Form);
    EXPECT_EQ(Show(Button, "button", CanShow), "button");
    EXPECT_FALSE(Hint->OfficeLayout());
    EXPECT_EQ(Hint->HintControl(), Button);
}

TEST_F(OfficeHint, ControlMayAnswerByPoint) {
    auto* Halves = new THalves(Form);
    Halves->SetParent(Form);
    bool CanShow = false;
    EXPECT_EQ(Show(Halves, "whole", CanShow, {10, 5}), "*");
    EXPECT_TRUE(Hint->OfficeLayout());
    EXPECT_EQ(Hint->HintInfo()->Title(), "Left half");
    EXPECT_EQ(Show(Halves, "whole", CanShow, {60, 5}), "whole");
    EXPECT_FALSE(Hint->OfficeLayout());
    EXPECT_EQ(Hint->HintInfo()->Title(), "");
}

TEST_F(OfficeHint, HelpOfShownHintGoesToTheForm) {
    auto* Action = new TAction(Form);
    struct TCase {
        bool ShowHelp;
        THelpContext ControlContext;
        THelpContext ActionContext;  // -1: no action
        THelpContext FormContext;
        const char* FormKeyword;
    };
    const TCase Cases[] = {
        {true, 7, -1, 7, "control"},
        {true, 7, 9, 9, "action"},
        {true, 7, 0, 1, "before"},  // the action's 0 wins, and 0 changes nothing
        {true, 0, -1, 1, "before"},
        {false, 7, -1, 1, "before"},
    };
    for (const TCase& T : Cases) {
        Form->SetHelpContext(1);
        Form->SetHelpKeyword("before");
        Control->SetAction(nullptr);
        Control->SetHelpContext(T.ControlContext);
        Control->SetHelpKeyword("control");
        if (T.ActionContext >= 0) {
            Control->SetAction(Action);
            Control->SetHelpContext(T.ControlContext);
            Action->SetHelpContext(T.ActionContext);
            Action->SetHelpKeyword("action");
        }
        Control->OfficeHint()->SetTitle("Add");
        Control->OfficeHint()->SetShowHelp(T.ShowHelp);
        bool CanShow = false;
        Show(Control, "add", CanShow);
        EXPECT_EQ(Form->HelpContext(), T.FormContext) << T.ControlContext << " " << T.ActionContext;
        EXPECT_EQ(Form->HelpKeyword(), T.FormKeyword) << T.ControlContext << " " << T.ActionContext;
    }
}

TEST_F(OfficeHint, ApplicationMakesOfficeHintWindowsWhileTheComponentLives) {
    EXPECT_NE(dynamic_cast<TVazOfficeHintWindow*>(HintWindowClass(nullptr).get()), nullptr);
    delete Hint;
    EXPECT_EQ(dynamic_cast<TVazOfficeHintWindow*>(HintWindowClass(nullptr).get()), nullptr);
    EXPECT_NE(HintWindowClass(nullptr), nullptr);
}

TEST_F(OfficeHint, WindowSizesToItsContent) {
    TVazOfficeHintWindow Window(nullptr);
    bool CanShow = false;
    Control->OfficeHint()->Notes()->SetText("Notes");
    Show(Control, "x", CanShow);
    Hint->SetHintWidth(0);
    Window.ActivateHint(Bounds(10, 10, 50, 5), "*");
    TCanvas* C = Form->Canvas();
    Hint->SetUpFont(C);
    Integer NotesWidth = C->TextWidth("Notes");
    EXPECT_NEAR(Window.Width(), 2 + NotesWidth + 24, 3) << "one line of notes, 24 more, no picture";
    EXPECT_GE(Window.Height(), 22) << "no rounded window is lower than 22";

    Control->OfficeHint()->SetTitle("Title");
    Control->OfficeHint()->Notes()->SetText("A long text that has to wrap in a narrow hint window");
    Show(Control, "x", CanShow);
    Hint->SetHintWidth(120);
    Window.ActivateHint(Bounds(10, 10, 50, 5), "*");
    EXPECT_EQ(Window.Width(), 120);
    Integer Line = C->TextHeight("gh");
    EXPECT_GE(Window.Height(), 3 * Line) << "title and wrapped notes";
    Window.Repaint();
}
