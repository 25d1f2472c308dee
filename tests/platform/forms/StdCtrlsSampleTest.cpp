// A form holding the standard controls, written to a PNG to look at, and checked at a few pixels.
#include <gtest/gtest.h>

#include "platform/forms/Buttons.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Mask.h"
#include "platform/forms/ScrollBox.h"
#include "platform/forms/StdCtrls.h"
#include "StdCtrlsFixture.h"

using SampleFormTest = TStdCtrlsTest;

TEST_F(SampleFormTest, StandardControlsPaintInTheClassicLook) {
    Form->SetCaption("Standard controls");
    Form->SetBounds(100, 100, 720, 400);
    auto* Panel = Add<TPanel>(0, 0, 480, 34);
    Panel->SetAlign(TAlign::alTop);
    Panel->SetCaption("Panel caption");
    auto* Label = Add<TLabel>(10, 48, 60, 17);
    Label->SetCaption("&Name:");
    auto* Edit = Add<TEdit>(70, 44, 150, 21);
    Edit->SetText("Edit text selected");
    Edit->Perform(EM_SETSEL, 5, 9);
    auto* Hint = Add<TEdit>(230, 44, 150, 21);
    Hint->SetTextHint("Search");
    auto* Password = Add<TEdit>(390, 44, 80, 21);
    Password->SetPasswordChar('*');
    Password->SetText("secret");
    auto* Memo = Add<TMemo>(10, 74, 210, 70);
    Memo->SetText("A memo wraps its long lines at the blanks between words.\r\nSecond paragraph.");
    auto* List = Add<TListBox>(230, 74, 120, 70);
    for (const char* S : {"First", "Second", "Third", "Fourth", "Fifth"}) List->Items()->Add(S);
    List->SetItemIndex(1);
    auto* Group = Add<TGroupBox>(360, 74, 110, 110);
    Group->SetCaption("Group");
    auto* Radio1 = new TRadioButton(Form.get());
    Radio1->SetParent(Group);
    Radio1->SetBounds(8, 20, 90, 17);
    Radio1->SetCaption("One");
    Radio1->SetChecked(true);
    auto* Radio2 = new TRadioButton(Form.get());
    Radio2->SetParent(Group);
    Radio2->SetBounds(8, 40, 90, 17);
    Radio2->SetCaption("Two");
    auto* Check = Add<TCheckBox>(10, 154, 100, 17);
    Check->SetCaption("Checked");
    Check->SetChecked(true);
    auto* Grayed = Add<TCheckBox>(120, 154, 100, 17);
    Grayed->SetCaption("Grayed");
    Grayed->SetAllowGrayed(true);
    Grayed->SetState(TCheckBoxState::cbGrayed);
    auto* Ok = Add<TButton>(230, 190, 75, 25);
    Ok->SetCaption("OK");
    Ok->SetDefault(true);
    auto* Cancel = Add<TButton>(310, 190, 75, 25);
    Cancel->SetCaption("Cancel");
    auto* Disabled = Add<TButton>(390, 190, 75, 25);
    Disabled->SetCaption("Disabled");
    Disabled->SetEnabled(false);
    auto* Bevel = Add<TBevel>(10, 190, 210, 2);
    Bevel->SetShape(TBevelShape::bsTopLine);
    auto* Shape = Add<TShape>(10, 200, 60, 40);
    Shape->SetShape(TShapeType::stRoundRect);
    Shape->Brush()->SetColor(clYellow);
    auto* Circle = Add<TShape>(80, 200, 40, 40);
    Circle->SetShape(TShapeType::stCircle);
    auto* Bar = Add<TScrollBar>(10, 250, 210, 17);
    Bar->SetParams(30, 0, 100);
    Bar->SetPageSize(20);
    auto* Combo = Add<TComboBox>(230, 222, 150, 23);
    for (const char* S : {"Drop-down", "Second"}) Combo->Items()->Add(S);
    Combo->SetItemIndex(0);
    auto* ComboList = Add<TComboBox>(390, 222, 80, 23);
    ComboList->SetStyle(TComboBoxStyle::csDropDownList);
    ComboList->Items()->Add("List");
    ComboList->SetItemIndex(0);
    auto* Progress = Add<TProgressBar>(10, 275, 210, 17);
    Progress->SetPosition(60);
    auto* Up = Add<TEdit>(230, 275, 60, 21);
    auto* UpDown = Add<TUpDown>(0, 0, 17, 21);
    UpDown->SetAssociate(Up);
    UpDown->SetPosition(42);
    auto* Pages = Add<TPageControl>(480, 44, 225, 200);
    for (const char* Caption : {"General", "Files", "More"}) {
        auto* Sheet = new TTabSheet(Form.get());
        Sheet->SetPageControl(Pages);
        Sheet->SetCaption(Caption);
    }
    auto* OnPage = new TCheckBox(Form.get());
    OnPage->SetParent(Pages->Pages(0));
    OnPage->SetBounds(8, 8, 150, 17);
    OnPage->SetCaption("On the first page");
    auto* Status = Add<TStatusBar>(0, 0, 100, 20);
    Status->Panels()->Add()->SetText("Ready");
    Status->Panels()->Items(0)->SetWidth(120);
    Status->Panels()->Add()->SetText("Second panel");
    Focus(Edit);
    Edit->Perform(EM_SETSEL, 5, 9);

    const String File = String(SHIPWRIGHT_BINARY_DIR) + "/stdctrls-sample.png";
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), File));
    const auto Pixel = [&](TControl* C, Integer X, Integer Y) {
        const TPoint S = C->ClientToScreen({X, Y});
        RECT W;
        GetWindowRect(Form->Handle(), &W);
        return WindowPixel(Form->Handle(), S.X - W.Left, S.Y - W.Top);
    };
    EXPECT_EQ(Pixel(Panel, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT)) << "raised bevel";
    EXPECT_EQ(Pixel(Panel, Panel->Width() - 1, Panel->Height() - 1), GetSysColor(COLOR_BTNSHADOW));
    const TPoint SelStart = {LOWORD(Edit->Perform(EM_POSFROMCHAR, 6)), 2};
    EXPECT_EQ(Pixel(Edit, SelStart.X, SelStart.Y), GetSysColor(COLOR_HIGHLIGHT)) << "selection of a focused edit";
    EXPECT_EQ(Pixel(List, 60, List->ItemRect(1).Top + 1), GetSysColor(COLOR_HIGHLIGHT)) << "selected item";
    EXPECT_EQ(Pixel(Ok, 0, 0), GetSysColor(COLOR_WINDOWFRAME)) << "default button frame";
}

TEST_F(SampleFormTest, ScrollingAndPickingControlsPaintInTheClassicLook) {
    Form->SetCaption("More controls");
    Form->SetBounds(100, 100, 640, 300);
    auto* Memo = Add<TMemo>(10, 10, 150, 70);
    Memo->SetScrollBars(TScrollStyle::ssBoth);
    Memo->SetWordWrap(false);
    for (int I = 0; I < 12; ++I) Memo->Lines()->Add("Memo line " + std::to_string(I) + " is rather long");
    auto* List = Add<TListBox>(170, 10, 120, 70);
    for (int I = 0; I < 12; ++I) List->Items()->Add("Item " + std::to_string(I));
    auto* Box = Add<TScrollBox>(300, 10, 120, 70);
    auto* Inside = new TButton(Form.get());
    Inside->SetParent(Box);
    Inside->SetBounds(10, 10, 75, 25);
    Inside->SetCaption("Inside");
    auto* Beyond = new TButton(Form.get());
    Beyond->SetParent(Box);
    Beyond->SetBounds(140, 100, 75, 25);
    auto* Simple = Add<TComboBox>(430, 10, 100, 90);
    Simple->SetStyle(TComboBoxStyle::csSimple);
    for (const char* S : {"Simple", "Combo", "Box"}) Simple->Items()->Add(S);
    Simple->SetItemIndex(1);
    auto* Masked = Add<TMaskEdit>(10, 90, 150, 21);
    Masked->SetEditMask("(999) 000-0000;1;_");
    Masked->SetText("(555) 12");
    Integer X = 10;
    for (TBitBtnKind Kind : {TBitBtnKind::bkOK, TBitBtnKind::bkCancel, TBitBtnKind::bkHelp, TBitBtnKind::bkNo,
                             TBitBtnKind::bkClose, TBitBtnKind::bkRetry}) {
        auto* B = Add<TBitBtn>(X, 120, 85, 28);
        B->SetKind(Kind);
        X += 90;
    }
    auto* Calendar = Add<TMonthCalendar>(10, 155, 200, 140);
    Calendar->SetDate(46000);
    auto* Picker = Add<TDateTimePicker>(230, 155, 150, 21);
    Picker->SetDate(46000);
    Focus(Picker);
    Picker->SetDroppedDown(true);

    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), String(SHIPWRIGHT_BINARY_DIR) + "/stdctrls-sample-more.png"));
    ASSERT_TRUE(WriteWindowToPng(Picker->Calendar()->Handle(), String(SHIPWRIGHT_BINARY_DIR) + "/stdctrls-sample-calendar.png"));
    for (TWinControl* Scrolled : {static_cast<TWinControl*>(Memo), static_cast<TWinControl*>(List), static_cast<TWinControl*>(Box)})
        EXPECT_TRUE(GetWindowLong(Scrolled->Handle(), GWL_STYLE) & WS_VSCROLL) << Scrolled->ClassName();
}
