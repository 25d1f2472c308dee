// The rows of list and combo boxes at every screen resolution: a standard row is a line of the
// control's font, an owner-drawn row the height it was given, scaled with the form; a combo box's
// open list holds its rows in the combo box's font.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/forms/StdCtrls.h"
#include "StdCtrlsFixture.h"
#include "tests/support/FormFiles.h"

namespace {

const char* const Looks[] = {"Office 2003 Blue", "Office 2007 Luna", "Windows 7", "Terminal",
                             "Whidbey", "Windows XP", "Windows Vista", "Office 2010 Blue", "Office 2016 White"};

// A line of Font as a canvas measures it.
Integer TextHeight(TFont* Font) {
    TBitmap Measure;
    Measure.Canvas()->Font()->Assign(Font);
    return Measure.Canvas()->TextHeight("Ag");
}

// Owner-drawn rows: a coloured square and the text, both as high as the row allows.
void DrawRow(TCanvas* C, Integer Index, const TRect& R, const String& Text) {
    C->FillRect(R);
    TRect Swatch{R.Left + 2, R.Top + 2, R.Left + R.Height() - 2, R.Bottom - 2};
    C->Brush()->SetColor(Index % 2 ? clTeal : clMaroon);
    C->FillRect(Swatch);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    C->TextOut(Swatch.Right + 4, R.Top + (R.Height() - C->TextHeight(Text)) / 2, Text);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

// A form laid out for 96 dpi with a standard and an owner-drawn list and combo box.
struct TRowsForm {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TListBox* List = nullptr;
    TListBox* DrawnList = nullptr;
    TComboBox* Combo = nullptr;
    TComboBox* DrawnCombo = nullptr;

    void Find() {
        List = static_cast<TListBox*>(Form->FindComponent("List"));
        DrawnList = static_cast<TListBox*>(Form->FindComponent("DrawnList"));
        Combo = static_cast<TComboBox*>(Form->FindComponent("Combo"));
        DrawnCombo = static_cast<TComboBox*>(Form->FindComponent("DrawnCombo"));
        DrawnList->OnDrawItem = [this](TWinControl*, Integer I, const TRect& R, TOwnerDrawState) {
            DrawRow(DrawnList->Canvas(), I, R, DrawnList->Items()->Strings(I));
        };
        // The face and the open list's rows alike, on the combo box's canvas.
        DrawnCombo->OnDrawItem = [this](TWinControl*, Integer I, const TRect& R, TOwnerDrawState) {
            DrawRow(DrawnCombo->Canvas(), I, R, DrawnCombo->Items()->Strings(I));
        };
    }
};

template <class T>
T* Put(TForm* Form, const char* Name, Integer Top, Integer Height) {
    auto* C = new T(Form);
    C->SetName(Name);
    C->SetParent(Form);
    C->SetBounds(Top < 150 ? 10 : 200, Top % 150, 170, Height);
    for (const char* Look : Looks) C->Items()->Add(Look);
    return C;
}

// Made in code, as the builder makes its windows.
void MakeInCode(TRowsForm& R) {
    TForm* F = R.Form.get();
    F->BeginLoading();
    DesignedAt96(F);
    F->SetBounds(50, 50, 400, 260);
    Put<TListBox>(F, "List", 10, 120);
    Put<TListBox>(F, "DrawnList", 160, 120)->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    Put<TComboBox>(F, "Combo", 140, 21)->SetStyle(TComboBoxStyle::csDropDownList);
    auto* Drawn = Put<TComboBox>(F, "DrawnCombo", 290, 21);
    Drawn->SetStyle(TComboBoxStyle::csOwnerDrawFixed);
    Drawn->SetItemHeight(20);
    static_cast<TListBox*>(F->FindComponent("DrawnList"))->SetItemHeight(20);
    F->EndLoading();
    R.Find();
}

// What the form file of the same form makes, written on a screen of 96 dpi.
String FormFile() {
    TScreenAt Screen(96);
    TRowsForm Source;
    MakeInCode(Source);
    Source.Form->SetName("RowsForm");
    return Save(Source.Form.get());
}

void ExpectRowsFollowTheText(const TRowsForm& R, int Dpi) {
    for (TListBox* List : {R.List, R.DrawnList}) {
        const bool Drawn = List == R.DrawnList;
        SCOPED_TRACE(Drawn ? "owner-drawn list" : "list");
        if (Drawn) EXPECT_EQ(List->ItemHeight(), MulDiv(20, Dpi, 96));
        else EXPECT_LE(TextHeight(List->Font()), List->ItemHeight());
        EXPECT_EQ(List->ItemRect(1).Top, List->ItemHeight());
    }
    for (TComboBox* Combo : {R.Combo, R.DrawnCombo}) {
        const bool Drawn = Combo == R.DrawnCombo;
        SCOPED_TRACE(Drawn ? "owner-drawn combo box" : "combo box");
        if (Drawn) EXPECT_EQ(Combo->ItemHeight(), MulDiv(20, Dpi, 96));
        else EXPECT_LE(TextHeight(Combo->Font()), Combo->ItemHeight());
        Combo->SetDroppedDown(true);
        RECT Open;
        ASSERT_TRUE(Combo->Perform(CB_GETDROPPEDCONTROLRECT, 0, LPARAM(&Open)));
        EXPECT_EQ(Open.Bottom - Open.Top, Combo->DropDownCount() * Combo->ItemHeight() + 2);
        Combo->SetDroppedDown(false);
    }
    EXPECT_EQ(R.List->ItemHeight(), R.Combo->ItemHeight()) << "one line of one font";
}

class RowsTest : public TStdCtrlsTest {};

TEST_F(RowsTest, RowsFollowTheTextAtEveryResolutionOnEveryRoad) {
    const String File = FormFile();
    Integer Line96 = 0;
    for (const int Dpi : {96, 144, 192}) {
        SCOPED_TRACE(Dpi);
        TScreenAt Screen(Dpi);
        TRowsForm InCode;
        MakeInCode(InCode);
        TRowsForm Read;
        Read.Form->BeginLoading();  // as the application makes a form from its file
        LoadForm(File, Read.Form.get());
        Read.Form->EndLoading();
        Read.Find();
        for (TRowsForm* R : {&InCode, &Read}) {
            SCOPED_TRACE(R == &Read ? "read from its file" : "made in code");
            R->Form->Show();
            ProcessPendingMessages();
            ExpectRowsFollowTheText(*R, Dpi);
        }
        if (Dpi == 96) Line96 = InCode.Combo->ItemHeight();
        EXPECT_NEAR(InCode.Combo->ItemHeight(), MulDiv(Line96, Dpi, 96), 2) << "the line grows as the text";

        // The open lists as a user sees them.
        const std::string Name = SHIPWRIGHT_BINARY_DIR "/stdctrls-rows-" + std::to_string(Dpi) + "dpi";
        InCode.DrawnList->SetItemIndex(1);
        InCode.DrawnCombo->SetItemIndex(2);
        EXPECT_TRUE(WriteWindowToPng(InCode.Form->Handle(), Name + ".png"));
        InCode.DrawnCombo->SetDroppedDown(true);
        ProcessPendingMessages();
        RECT Open;
        InCode.DrawnCombo->Perform(CB_GETDROPPEDCONTROLRECT, 0, LPARAM(&Open));
        EXPECT_TRUE(WriteWindowToPng(WindowFromPoint({Open.Left + 5, Open.Top + 5}), Name + "-open.png"));
        InCode.DrawnCombo->SetDroppedDown(false);
    }
}

// A font made larger at run time takes the standard rows with it; owner-drawn rows stay.
TEST_F(RowsTest, StandardRowsFollowAChangedFont) {
    auto* List = Add<TListBox>(10, 10, 150, 100);
    auto* Combo = Add<TComboBox>(10, 120, 150, 21);
    auto* Drawn = Add<TComboBox>(10, 150, 150, 21);
    Drawn->SetStyle(TComboBoxStyle::csOwnerDrawFixed);
    Drawn->SetItemHeight(18);
    const Integer Before = List->ItemHeight();
    EXPECT_EQ(Combo->ItemHeight(), Before);
    Form->Font()->SetSize(Form->Font()->Size() * 2);
    EXPECT_GE(List->ItemHeight(), Before * 2 - 2);
    EXPECT_EQ(Combo->ItemHeight(), List->ItemHeight());
    EXPECT_LE(TextHeight(Combo->Font()), Combo->ItemHeight());
    EXPECT_EQ(Drawn->ItemHeight(), 18);
    Combo->SetStyle(TComboBoxStyle::csOwnerDrawFixed);
    Combo->SetItemHeight(30);
    Combo->SetStyle(TComboBoxStyle::csDropDown);
    EXPECT_EQ(Combo->ItemHeight(), List->ItemHeight()) << "a standard style again takes the font's line";
}

}  // namespace
