#include <gtest/gtest.h>

#include "platform/forms/ComCtrls.h"
#include "platform/rtl/DateUtils.h"
#include "platform/win/Clock.h"
#include "StdCtrlsFixture.h"

using ComCtrlsTest = TStdCtrlsTest;

namespace {

// Three sheets on a page control, the second without a visible tab unless asked for.
std::vector<TTabSheet*> AddSheets(TPageControl* PC, TComponent* Owner) {
    std::vector<TTabSheet*> Sheets;
    for (const char* Caption : {"General", "Files", "Advanced"}) {
        auto* S = new TTabSheet(Owner);
        S->SetPageControl(PC);
        S->SetCaption(Caption);
        Sheets.push_back(S);
    }
    return Sheets;
}

}  // namespace

TEST_F(ComCtrlsTest, TabClicksAndCtrlTabSwitchPagesAskingOnChangingFirst) {
    auto* PC = Add<TPageControl>(10, 10, 300, 200);
    const auto Sheets = AddSheets(PC, Form.get());
    auto* Edit = new TEdit(Form.get());
    Edit->SetParent(Sheets[0]);
    EXPECT_EQ(PC->ActivePage(), Sheets[0]);
    EXPECT_TRUE(Sheets[0]->Visible());
    EXPECT_FALSE(Sheets[1]->Visible());
    std::vector<String> Events;
    bool Allow = true;
    PC->OnChanging = [&](TObject*, bool& A) { Events.push_back("changing " + PC->ActivePage()->Caption()); A = Allow; };
    PC->OnChange = [&](TObject*) { Events.push_back("change " + PC->ActivePage()->Caption()); };
    const TRect Tab2 = PC->TabRect(2);
    TestClick(At(PC, Tab2.Left + 5, Tab2.Top + 5));
    ProcessPendingMessages();
    EXPECT_EQ(PC->ActivePageIndex(), 2);
    EXPECT_EQ(Events, (std::vector<String>{"changing General", "change Advanced"}));
    Allow = false;
    const TRect Tab0 = PC->TabRect(0);
    TestClick(At(PC, Tab0.Left + 5, Tab0.Top + 5));
    ProcessPendingMessages();
    EXPECT_EQ(PC->ActivePageIndex(), 2) << "OnChanging refused";
    Allow = true;
    Sheets[1]->SetTabVisible(false);
    TestKeys({VK_CONTROL, VK_TAB});
    ProcessPendingMessages();
    EXPECT_EQ(PC->ActivePage(), Sheets[0]) << "Ctrl+Tab wraps round and skips the hidden tab";
    EXPECT_EQ(PC->Perform(TCM_GETITEMCOUNT), 2);
    // The sheet fills the frame inside the tabs.
    EXPECT_GT(Sheets[0]->Top(), PC->TabHeight() - 1);
    EXPECT_LT(Sheets[0]->Width(), PC->Width());
    delete Sheets[0];
    EXPECT_EQ(PC->PageCount(), 2);
    EXPECT_NE(PC->ActivePage(), nullptr);
}

TEST_F(ComCtrlsTest, ProgressBarKeepsToItsRangeAndStepsRoundToTheStart) {
    auto* P = Add<TProgressBar>(10, 10, 200, 17);
    struct { std::function<void()> Do; Integer Expected; } Cases[] = {
        {[&] { P->SetPosition(50); }, 50},
        {[&] { P->SetPosition(150); }, 100},
        {[&] { P->SetPosition(-5); }, 0},
        {[&] { P->SetPosition(95); P->StepIt(); }, 5},
        {[&] { P->StepBy(20); }, 25},
        {[&] { P->SetMax(20); }, 20},
    };
    for (const auto& C : Cases) {
        C.Do();
        EXPECT_EQ(P->Position(), C.Expected);
        EXPECT_EQ(P->Perform(PBM_GETPOS), C.Expected);
    }
    P->SetMax(100);
    P->SetPosition(50);
    P->SetSmooth(true);
    ProcessPendingMessages();
    RECT W;
    GetWindowRect(Form->Handle(), &W);
    const TPoint Filled = P->ClientToScreen({40, 8}), Empty = P->ClientToScreen({150, 8});
    EXPECT_EQ(WindowPixel(Form->Handle(), Filled.X - W.Left, Filled.Y - W.Top), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(WindowPixel(Form->Handle(), Empty.X - W.Left, Empty.Y - W.Top), GetSysColor(COLOR_BTNFACE));
}

TEST_F(ComCtrlsTest, StatusBarPanelsAndSimpleText) {
    auto* S = Add<TStatusBar>(0, 0, 100, 20);
    EXPECT_EQ(S->Align(), TAlign::alBottom);
    EXPECT_EQ(S->Top() + S->Height(), Form->ClientHeight());
    S->Panels()->Add()->SetWidth(100);
    S->Panels()->Add()->SetWidth(60);
    S->Panels()->Add();
    S->Perform(SB_SETTEXT, 1, LPARAM("Ready"));
    EXPECT_EQ(S->Panels()->Items(1)->Text(), "Ready");
    EXPECT_EQ(S->PanelRect(1).Left, 102);
    EXPECT_EQ(S->PanelRect(2).Right, S->ClientWidth()) << "the last panel reaches the edge";
    std::vector<Integer> Drawn;
    S->Panels()->Items(2)->SetStyle(TStatusPanelStyle::psOwnerDraw);
    S->OnDrawPanel = [&](TStatusBar*, TStatusPanel* P, const TRect&) { Drawn.push_back(P->Index()); };
    S->Invalidate();
    ProcessPendingMessages();
    EXPECT_EQ(Drawn, std::vector<Integer>{2});
    S->SetSimplePanel(true);
    S->Perform(SB_SETTEXT, 255, LPARAM("Simple"));
    EXPECT_EQ(S->SimpleText(), "Simple");
}

TEST_F(ComCtrlsTest, UpDownStepsItsAssociateWrapsAndRepeatsWhileHeld) {
    TManualClock Manual;
    struct TRestore { TClock* Old; ~TRestore() { SetClock(Old); } } Restore{SetClock(&Manual)};
    auto* E = Add<TEdit>(10, 10, 80, 21);
    auto* U = Add<TUpDown>(0, 0, 17, 21);
    U->SetAssociate(E);
    EXPECT_EQ(U->Left(), E->Left() + E->Width());
    U->SetMax(1500);
    U->SetPosition(999);
    U->SetIncrement(1);
    EXPECT_EQ(E->Text(), "999");
    TestClick(At(U, 8, 3));
    ProcessPendingMessages();
    EXPECT_EQ(E->Text(), "1,000");
    U->SetPosition(0);
    TestClick(At(U, 8, 18));
    ProcessPendingMessages();
    EXPECT_EQ(U->Position(), 0) << "stops at Min";
    U->SetWrap(true);
    TestClick(At(U, 8, 18));
    ProcessPendingMessages();
    EXPECT_EQ(U->Position(), 1500) << "wraps to Max";
    U->SetPosition(10);
    TestMouseDown(At(U, 8, 3));
    ProcessPendingMessages();
    EXPECT_EQ(U->Position(), 11);
    AdvanceClock(400);
    EXPECT_EQ(U->Position(), 12);
    for (int I = 0; I < 3; ++I) AdvanceClock(100);
    EXPECT_EQ(U->Position(), 15);
    TestMouseUp(At(U, 8, 3));
    ProcessPendingMessages();
    AdvanceClock(1000);
    EXPECT_EQ(U->Position(), 15);
}

TEST_F(ComCtrlsTest, UpDownAsksBothChangingEventsWithTheNewValueAndDirection) {
    auto* U = Add<TUpDown>(0, 0, 17, 21);
    U->SetMax(10);
    U->SetPosition(5);
    std::vector<std::tuple<bool, Integer, TUpDownDirection>> Asked;
    bool Veto = false;
    U->OnChanging = [&](TObject*, bool& Allow) { Allow = !Veto; };
    U->OnChangingEx = [&](TObject*, bool& Allow, Integer NewValue, TUpDownDirection Direction) {
        Asked.emplace_back(Allow, NewValue, Direction);
        if (NewValue == 7) Allow = false;
    };
    TestClick(At(U, 8, 3));
    TestClick(At(U, 8, 3));
    Veto = true;
    TestClick(At(U, 8, 18));
    ProcessPendingMessages();
    EXPECT_EQ(U->Position(), 6);
    using enum TUpDownDirection;
    EXPECT_EQ(Asked, (std::vector<std::tuple<bool, Integer, TUpDownDirection>>{
                         {true, 6, updUp}, {true, 7, updUp}, {false, 5, updDown}}));
}

TEST_F(ComCtrlsTest, DateTimePickerFieldsAnswerArrowsAndDigits) {
    struct TCase {
        const char* Name;
        TDateTimeKind Kind;
        const char* Format;
        std::initializer_list<int> Keys;
        const char* Typed;
        const char* Expected;
    };
    const TCase Cases[] = {
        {"DayWrapsInItsMonth", TDateTimeKind::dtkDate, "dd/MM/yyyy", {VK_UP}, "", "01/01/2024"},
        {"MonthKeepsTheDayInTheMonth", TDateTimeKind::dtkDate, "dd/MM/yyyy", {VK_RIGHT, VK_UP}, "", "29/02/2024"},
        {"YearGoesDown", TDateTimeKind::dtkDate, "dd/MM/yyyy", {VK_END, VK_DOWN}, "", "31/01/2023"},
        {"DigitsFillAFieldAndMoveOn", TDateTimeKind::dtkDate, "dd/MM/yyyy", {}, "1503", "15/03/2024"},
        {"MinutesWrap", TDateTimeKind::dtkTime, "HH:mm:ss", {VK_RIGHT, VK_DOWN}, "", "13:59:30"},
        {"HourDigits", TDateTimeKind::dtkTime, "HH:mm:ss", {}, "08", "08:00:30"},
        // An hour before an am/pm counts from 1 to 12; typed, it keeps its half of the day.
        {"TwelveHours", TDateTimeKind::dtkTime, "hh:mm:ss am/pm", {VK_UP}, "", "02:00:30 pm"},
        {"TwelveHoursAtNoon", TDateTimeKind::dtkTime, "h:mm AM/PM", {VK_DOWN}, "", "12:00 PM"},
        {"TwelveHourDigits", TDateTimeKind::dtkTime, "h:mm a/p", {}, "11", "11:00 p"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto* P = Add<TDateTimePicker>(10, 10, 150, 21);
        P->SetKind(C.Kind);
        P->SetFormat(C.Format);
        P->SetDateTime(EncodeDateTime(2024, 1, 31, 13, 0, 30, 0));
        int Changes = 0;
        P->OnChange = [&](TObject*) { ++Changes; };
        Focus(P);
        for (int Key : C.Keys) TestKeys({Key});
        TestText(C.Typed);
        ProcessPendingMessages();
        EXPECT_EQ(P->DisplayText(), C.Expected);
        EXPECT_GT(Changes, 0);
        delete P;
    }
}
