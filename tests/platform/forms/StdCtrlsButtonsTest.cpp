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

namespace {

// What a check box or radio button shows in its client area: the box at its left, its caption's
// first column of ink, and the mark (the pixels in which Checked, the same control checked, differs).
struct TBoxDrawn {
    TRect Box, Mark;
    Integer CaptionLeft = 0;
};

TBoxDrawn DrawnBox(TControl* Unchecked, TControl* Checked) {
    ProcessPendingMessages();
    const HWND Form = GetParentForm(Unchecked)->Handle();
    RECT W;
    GetWindowRect(Form, &W);
    const auto Pixel = [&](TControl* C, Integer X, Integer Y) {
        const TPoint S = C->ClientToScreen({X, Y});
        return WindowPixel(Form, S.X - W.Left, S.Y - W.Top);
    };
    const Integer Width = Unchecked->ClientWidth(), Height = Unchecked->ClientHeight();
    const COLORREF Face = Pixel(Unchecked, Width - 1, 0);
    const auto Inked = [&](Integer X) {
        for (Integer Y = 0; Y < Height; ++Y)
            if (Pixel(Unchecked, X, Y) != Face) return true;
        return false;
    };
    TBoxDrawn D;
    Integer X = 0;
    while (X < Width && !Inked(X)) ++X;
    D.Box = {X, Height, X, 0};
    for (; X < Width && Inked(X); ++X)
        for (Integer Y = 0; Y < Height; ++Y)
            if (Pixel(Unchecked, X, Y) != Face) D.Box = {D.Box.Left, std::min(D.Box.Top, Y), X + 1, std::max(D.Box.Bottom, Y + 1)};
    while (X < Width && !Inked(X)) ++X;
    D.CaptionLeft = X;
    D.Mark = {Width, Height, 0, 0};
    for (Integer Y = 0; Y < Height; ++Y)
        for (X = 0; X < Width; ++X)
            if (Pixel(Unchecked, X, Y) != Pixel(Checked, X, Y))
                D.Mark = {std::min(D.Mark.Left, X), std::min(D.Mark.Top, Y), std::max(D.Mark.Right, X + 1),
                          std::max(D.Mark.Bottom, Y + 1)};
    return D;
}

}  // namespace

// A check box and a radio button, as they are laid out at 96 dpi and scaled to the screen: at 144
// and 192 dpi the box, the mark checking it draws in it and the space before the caption are one
// and a half and two times their sizes at 96, as the caption's text is.
TEST_F(ButtonTest, BoxesAndTheirMarksGrowWithTheScreen) {
    const struct {
        const char* Case;
        std::function<TButtonControl*(TForm&, bool Checked)> Make;
    } Kinds[] = {
        {"check box", [](TForm& F, bool Checked) { auto* B = new TCheckBox(&F); B->SetChecked(Checked); return B; }},
        {"radio button", [](TForm& F, bool Checked) { auto* B = new TRadioButton(&F); B->SetChecked(Checked); return B; }},
    };
    TBoxDrawn At96[std::size(Kinds)];
    for (const int Dpi : {96, 144, 192}) {
        SCOPED_TRACE(Dpi);
        const TScreenAt Resolution(Dpi);
        TForm Owner(nullptr);
        const auto S = [Dpi](Integer Value) { return MulDiv(Value, Dpi, 96); };
        Owner.SetBounds(0, 0, S(300), S(160));
        auto* Edit = new TEdit(&Owner);  // holds the focus, whose rectangle would run around a caption
        Edit->SetParent(&Owner);
        Edit->SetBounds(S(150), S(10), S(100), S(21));
        std::vector<std::pair<TButtonControl*, TButtonControl*>> Shown;
        for (const auto& Kind : Kinds) {
            TButtonControl* Pair[2];
            for (const bool Checked : {false, true}) {
                TButtonControl* B = Pair[Checked] = Kind.Make(Owner, Checked);
                B->SetParent(&Owner);
                B->SetBounds(S(10), S(10 + 25 * Integer(2 * Shown.size() + Checked)), S(113), S(17));
                B->SetCaption("Accept");
            }
            Shown.emplace_back(Pair[0], Pair[1]);
        }
        Owner.Show();
        Edit->SetFocus();
        ProcessPendingMessages();
        EXPECT_TRUE(WriteWindowToPng(Owner.Handle(), SHIPWRIGHT_BINARY_DIR "/boxes-" + std::to_string(Dpi) + "dpi.png"));
        for (std::size_t K = 0; K < std::size(Kinds); ++K) {
            SCOPED_TRACE(Kinds[K].Case);
            const TBoxDrawn D = DrawnBox(Shown[K].first, Shown[K].second);
            ASSERT_GT(D.Box.Width(), 0);
            ASSERT_GT(D.Mark.Width(), 0);
            EXPECT_TRUE(D.Mark.Left >= D.Box.Left && D.Mark.Top >= D.Box.Top && D.Mark.Right <= D.Box.Right &&
                        D.Mark.Bottom <= D.Box.Bottom)
                << "the mark is drawn in the box";
            if (Dpi == 96) At96[K] = D;
            const TBoxDrawn& Base = At96[K];
            EXPECT_NEAR(D.Box.Width(), S(Base.Box.Width()), 1);
            EXPECT_NEAR(D.Box.Height(), S(Base.Box.Height()), 1);
            EXPECT_NEAR(D.Mark.Width(), S(Base.Mark.Width()), 1);
            EXPECT_NEAR(D.Mark.Height(), S(Base.Mark.Height()), 1);
            EXPECT_GE(D.CaptionLeft - D.Box.Right, S(Base.CaptionLeft - Base.Box.Right) - 1) << "the caption starts after the box";
        }
    }
}
