#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "platform/forms/Buttons.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"
#include "StdCtrlsFixture.h"

using ButtonTest = TStdCtrlsTest;

TEST_F(ButtonTest, ClickNeedsPressAndReleaseOverTheButton) {
    auto* B = Add<TButton>(10, 10, 75, 25);
    int Clicks = 0;
    B->OnClick = [&](TObject*) { ++Clicks; };
    TestClick(At(B, 10, 10));
    ProcessPendingMessages();
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(B->Focused());
    TestDrag(At(B, 10, 10), At(B, 200, 10));  // released away from it
    ProcessPendingMessages();
    EXPECT_EQ(Clicks, 1);
    TestKeys({VK_SPACE});
    ProcessPendingMessages();
    EXPECT_EQ(Clicks, 2);
    B->Perform(BM_CLICK);
    EXPECT_EQ(Clicks, 3);
}

// A handler may free its own control: what called it leaves the control alone from then on (the
// sanitizers see any touch), and the form goes on without it.
TEST_F(ButtonTest, AControlFreedInItsOwnHandlerIsLeftAlone) {
    int Freed = 0;
    const auto Free = [&](TObject* Sender) {
        ++Freed;
        delete static_cast<TControl*>(Sender);
    };
    const auto FreeOnKey = [&](TObject* Sender, Word&, TShiftState) { Free(Sender); };
    const auto Click = [](TControl* C) { TestClick(At(C, 5, 5)); };
    const auto Key = [](int K) {
        return [K](TControl* C) {
            Focus(static_cast<TWinControl*>(C));
            TestKeys({K});
        };
    };
    const struct {
        const char* Case;
        std::function<TControl*()> Make;
        std::function<void(TControl*)> Input;
    } Cases[] = {
        {"speed button, OnClick", [&] { auto* B = Add<TSpeedButton>(10, 10, 23, 22); B->OnClick = Free; return B; }, Click},
        {"grouped speed button, OnClick",
         [&] {
             auto* B = Add<TSpeedButton>(10, 10, 23, 22);
             B->SetGroupIndex(1);
             B->SetAllowAllUp(true);
             B->OnClick = Free;
             return B;
         },
         Click},
        {"label, OnClick",
         [&] {
             auto* L = Add<TLabel>(10, 10, 60, 20);
             L->SetCaption("Label");
             L->OnClick = Free;
             return L;
         },
         Click},
        {"panel, OnClick", [&] { auto* P = Add<TPanel>(10, 10, 60, 40); P->OnClick = Free; return P; }, Click},
        {"button, OnClick", [&] { auto* B = Add<TButton>(10, 10, 75, 25); B->OnClick = Free; return B; }, Click},
        {"button, OnClick by Space", [&] { auto* B = Add<TButton>(10, 10, 75, 25); B->OnClick = Free; return B; }, Key(VK_SPACE)},
        {"button, OnKeyDown", [&] { auto* B = Add<TButton>(10, 10, 75, 25); B->OnKeyDown = FreeOnKey; return B; }, Key('A')},
        {"button, OnKeyUp", [&] { auto* B = Add<TButton>(10, 10, 75, 25); B->OnKeyUp = FreeOnKey; return B; }, Key('A')},
        {"button, OnKeyPress",
         [&] {
             auto* B = Add<TButton>(10, 10, 75, 25);
             B->OnKeyPress = [&](TObject* Sender, char&) { Free(Sender); };
             return B;
         },
         Key('A')},
        {"edit, OnKeyDown", [&] { auto* E = Add<TEdit>(10, 10, 75, 21); E->OnKeyDown = FreeOnKey; return E; }, Key(VK_BACK)},
    };
    for (const auto& C : Cases) {
        Freed = 0;
        const Integer Before = Form->ControlCount();
        C.Input(C.Make());
        ProcessPendingMessages();
        EXPECT_EQ(Freed, 1) << C.Case;
        EXPECT_EQ(Form->ControlCount(), Before) << C.Case;
    }
}

TEST_F(ButtonTest, EnterPressesTheDefaultButtonAndEscapeTheCancelButton) {
    auto* Ok = Add<TButton>(10, 10, 75, 25);
    auto* Cancel = Add<TButton>(100, 10, 75, 25);
    auto* Edit = Add<TEdit>(10, 50, 100, 21);
    Ok->SetDefault(true);
    Ok->SetModalResult(mrOk);
    Cancel->SetCancel(true);
    Cancel->SetModalResult(mrCancel);
    int OkClicks = 0, CancelClicks = 0;
    Ok->OnClick = [&](TObject*) { ++OkClicks; };
    Cancel->OnClick = [&](TObject*) { ++CancelClicks; };
    Focus(Edit);
    TestKeys({VK_RETURN});
    ProcessPendingMessages();
    EXPECT_EQ(OkClicks, 1);
    EXPECT_EQ(Form->ModalResult(), mrOk);
    TestKeys({VK_ESCAPE});
    ProcessPendingMessages();
    EXPECT_EQ(CancelClicks, 1);
    EXPECT_EQ(Form->ModalResult(), mrCancel);
    Focus(Cancel);  // a focused button takes Enter from the default one
    TestKeys({VK_RETURN});
    ProcessPendingMessages();
    EXPECT_EQ(OkClicks, 1);
    EXPECT_EQ(CancelClicks, 2);
}

TEST_F(ButtonTest, AcceleratorLettersClickButtonsAndToggleBoxes) {
    auto* Yes = Add<TButton>(10, 10, 75, 25);
    auto* No = Add<TButton>(100, 10, 75, 25);
    auto* Box = Add<TCheckBox>(10, 50, 120, 17);
    auto* Radio = Add<TRadioButton>(10, 80, 120, 17);
    auto* Off = Add<TButton>(200, 10, 75, 25);
    Yes->SetCaption("&Yes");
    No->SetCaption("&No");
    No->SetModalResult(mrNo);
    Box->SetCaption("&Remember");
    Radio->SetCaption("&Keep");
    Off->SetCaption("&Off");
    Off->SetEnabled(false);
    int YesClicks = 0, NoClicks = 0, OffClicks = 0;
    Yes->OnClick = [&](TObject*) { ++YesClicks; };
    No->OnClick = [&](TObject*) { ++NoClicks; };
    Off->OnClick = [&](TObject*) { ++OffClicks; };
    Focus(Yes);
    TestText("ю");  // U+044E: its low byte is N's, but it is no N
    ProcessPendingMessages();
    EXPECT_EQ(NoClicks, 0);
    TestKeys({'N'});
    ProcessPendingMessages();
    EXPECT_EQ(NoClicks, 1);
    EXPECT_EQ(YesClicks, 0);
    EXPECT_EQ(Form->ModalResult(), mrNo);
    TestKeys({'R'});
    ProcessPendingMessages();
    EXPECT_TRUE(Box->Checked());
    EXPECT_TRUE(Box->Focused());
    TestKeys({'K'});
    ProcessPendingMessages();
    EXPECT_TRUE(Radio->Checked());
    TestKeys({'O'});
    TestKeys({'Z'});
    ProcessPendingMessages();
    EXPECT_EQ(OffClicks, 0) << "a disabled button takes no accelerator";
    EXPECT_EQ(YesClicks + NoClicks, 1);
}

TEST_F(ButtonTest, CheckBoxCyclesThroughItsStates) {
    using enum TCheckBoxState;
    struct { bool AllowGrayed; std::vector<TCheckBoxState> States; } Cases[] = {
        {false, {cbChecked, cbUnchecked, cbChecked}},
        {true, {cbChecked, cbGrayed, cbUnchecked}},
    };
    for (const auto& C : Cases) {
        auto* Box = Add<TCheckBox>(10, 10, 120, 17);
        Box->SetAllowGrayed(C.AllowGrayed);
        int Clicks = 0;
        Box->OnClick = [&](TObject*) { ++Clicks; };
        for (TCheckBoxState Expected : C.States) {
            TestClick(At(Box, 5, 8));
            ProcessPendingMessages();
            EXPECT_EQ(Box->State(), Expected);
        }
        EXPECT_EQ(Clicks, 3);
        EXPECT_EQ(Box->Perform(BM_GETCHECK), LRESULT(C.States.back()));
        delete Box;
    }
}

TEST_F(ButtonTest, RadioButtonsOfOneParentExcludeEachOther) {
    auto* A = Add<TRadioButton>(10, 10, 100, 17);
    auto* B = Add<TRadioButton>(10, 30, 100, 17);
    auto* Group = Add<TGroupBox>(150, 10, 150, 100);
    auto* Other = new TRadioButton(Form.get());
    Other->SetParent(Group);
    Other->SetBounds(10, 20, 100, 17);
    Other->SetChecked(true);
    A->SetChecked(true);
    TestClick(At(B, 5, 8));
    ProcessPendingMessages();
    EXPECT_FALSE(A->Checked());
    EXPECT_TRUE(B->Checked());
    EXPECT_TRUE(Other->Checked()) << "another parent is another group";
}

TEST_F(ButtonTest, LabelAutoSizesAndItsAcceleratorFocusesItsControl) {
    auto* L = Add<TLabel>(10, 10, 10, 10);
    L->SetCaption("&Name:");
    const Integer Short = L->Width();
    EXPECT_GT(Short, 10);
    EXPECT_GT(L->Height(), 10);
    L->SetCaption("&Name of the thing:");
    EXPECT_GT(L->Width(), Short);
    auto* E = Add<TEdit>(10, 40, 100, 21);
    auto* B = Add<TButton>(10, 80, 75, 25);
    L->SetFocusControl(E);
    Focus(B);
    EXPECT_EQ(Form->Perform(CM_DIALOGCHAR, 0x44E), 0);  // ю, whose low byte is N's
    EXPECT_EQ(Form->Perform(CM_DIALOGCHAR, 'n'), 1);
    EXPECT_TRUE(E->Focused());
    delete E;
    EXPECT_EQ(L->FocusControl(), nullptr);
}

// A caption wider than a label that does not size itself is shortened as its ellipsis says, as
// DrawText would in the label's width; one that sizes itself grows instead.
TEST_F(ButtonTest, ALabelShortensALongCaptionWhereItsEllipsisSays) {
    const String Path = "/home/publisher/" + String(60, 'x') + "/notes.txt";
    auto* Shortened = Add<TLabel>(10, 10, 10, 10);
    auto* Expected = Add<TLabel>(10, 40, 10, 10);
    for (TLabel* L : {Shortened, Expected}) {
        L->SetAutoSize(false);
        L->SetBounds(L->Left(), L->Top(), 120, 20);
    }
    Shortened->SetEllipsisPosition(TEllipsisPosition::epPathEllipsis);
    Shortened->SetCaption(Path);
    TBitmap Measure(1, 1);
    Measure.Canvas()->Font()->Assign(Shortened->Font());
    std::vector<char> Fitted(Path.begin(), Path.end());
    Fitted.resize(Path.size() + 8, '\0');
    RECT R{0, 0, 120, 20};
    DrawText(Measure.Canvas()->Handle(), Fitted.data(), -1, &R, DT_EXPANDTABS | DT_PATH_ELLIPSIS | DT_MODIFYSTRING);
    Expected->SetCaption(Fitted.data());
    EXPECT_TRUE(EndsStr("/notes.txt", Expected->Caption()));
    EXPECT_LT(Expected->Caption().size(), Path.size());
    ProcessPendingMessages();
    RECT Window;
    GetWindowRect(Form->Handle(), &Window);
    const auto Pixel = [&](TControl* C, Integer X, Integer Y) {
        const POINT S = At(C, X, Y);
        return WindowPixel(Form->Handle(), S.X - Window.Left, S.Y - Window.Top) & 0xFFFFFF;
    };
    for (Integer Y = 0; Y < 20; ++Y)
        for (Integer X = 0; X < 120; ++X)
            ASSERT_EQ(Pixel(Shortened, X, Y), Pixel(Expected, X, Y)) << X << "," << Y;
    Shortened->SetAutoSize(true);
    EXPECT_GT(Shortened->Width(), 120);
}

// Controls built in code before their panel is placed: the label takes its text, font and wrap, and
// once the panel is placed (taking the form's font) it has the size of a label made on a placed
// panel, and of one given the same in the other order (sized by its font as it is now).
TEST_F(ButtonTest, AutoSizedLabelOnAPanelNotYetPlacedSizesAsOnAPlacedOne) {
    const std::function<void(TLabel*)> Steps[] = {
        [](TLabel* L) { L->SetCaption("A caption of some words"); },
        [](TLabel* L) { L->SetWidth(60); L->SetWordWrap(true); },
        [](TLabel* L) { L->Font()->SetSize(14); },
    };
    for (const int Dpi : {96, 192}) {
        SCOPED_TRACE(Dpi);
        const TScreenAt Resolution(Dpi);
        TForm Owner(nullptr);
        Owner.Font()->SetSize(11);
        Owner.Show();
        for (std::size_t Done = 1; Done <= std::size(Steps); ++Done) {
            SCOPED_TRACE(Done);
            auto* Unplaced = new TPanel(&Owner);
            auto* Placed = new TPanel(&Owner);
            Placed->SetParent(&Owner);
            TLabel* Labels[] = {new TLabel(&Owner), new TLabel(&Owner), new TLabel(&Owner)};
            Labels[0]->SetParent(Unplaced);
            Labels[1]->SetParent(Placed);
            Labels[2]->SetParent(Placed);
            for (std::size_t I = 0; I < Done; ++I) {
                ASSERT_NO_THROW(Steps[I](Labels[0]));
                Steps[I](Labels[1]);
                Steps[Done - 1 - I](Labels[2]);
            }
            Unplaced->SetParent(&Owner);
            ProcessPendingMessages();
            for (TLabel* L : {Labels[1], Labels[2]}) {
                EXPECT_EQ(Labels[0]->Width(), L->Width());
                EXPECT_EQ(Labels[0]->Height(), L->Height());
            }
        }
    }
}

// On a button of a dialog's low height the focus rectangle runs around the caption, not through it.
TEST_F(ButtonTest, FocusRectangleOfALowButtonStaysOffItsCaption) {
    auto* B = Add<TButton>(10, 10, 75, 18);
    auto* Other = Add<TButton>(100, 10, 75, 18);
    B->SetCaption("Yes");
    const auto Picture = [&] {
        ProcessPendingMessages();
        RECT W;
        GetWindowRect(Form->Handle(), &W);
        const TPoint Origin = B->ClientToScreen({0, 0});
        std::vector<COLORREF> P;
        for (Integer Y = 0; Y < B->Height(); ++Y)
            for (Integer X = 0; X < B->Width(); ++X)
                P.push_back(WindowPixel(Form->Handle(), Origin.X + X - W.Left, Origin.Y + Y - W.Top));
        return P;
    };
    Focus(Other);
    const std::vector<COLORREF> Plain = Picture();
    Focus(B);
    const std::vector<COLORREF> Focused = Picture();
    // The caption's ink: dark pixels inside the frame.
    Integer Left = B->Width(), Top = B->Height(), Right = -1, Bottom = -1;
    for (Integer Y = 3; Y < B->Height() - 3; ++Y)
        for (Integer X = 4; X < B->Width() - 4; ++X)
            if (GetGValue(Plain[Y * B->Width() + X]) < 0x60)
                Left = std::min(Left, X), Top = std::min(Top, Y), Right = std::max(Right, X), Bottom = std::max(Bottom, Y);
    ASSERT_GE(Right, Left) << "the caption is drawn";
    Integer Changed = 0, ChangedOnCaption = 0;
    for (Integer Y = 0; Y < B->Height(); ++Y)
        for (Integer X = 0; X < B->Width(); ++X) {
            const bool Differs = Plain[Y * B->Width() + X] != Focused[Y * B->Width() + X];
            Changed += Differs;
            ChangedOnCaption += Differs && X >= Left && X <= Right && Y >= Top && Y <= Bottom;
        }
    EXPECT_GT(Changed, 20) << "a focus rectangle is drawn";
    EXPECT_EQ(ChangedOnCaption, 0);
}
