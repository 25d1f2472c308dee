// The sample forms of the standard controls, shared by the headless picture tests and the test
// that shows them on an X server.
#pragma once
#include "platform/forms/Buttons.h"
#include "platform/forms/ComCtrls.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Mask.h"
#include "platform/forms/RichEdit.h"
#include "platform/forms/ScrollBox.h"
#include "platform/forms/StdCtrls.h"

template <class T>
T* Place(TForm& Form, Integer Left, Integer Top, Integer Width, Integer Height) {
    auto* C = new T(&Form);
    C->SetParent(&Form);
    C->SetBounds(Left, Top, Width, Height);
    return C;
}

// The controls the picture tests look at.
struct TStandardSample {
    TPanel* Panel;
    TEdit* Edit;
    TListBox* List;
    TButton* Ok;
};

inline TStandardSample BuildStandardSample(TForm& Form) {
    Form.SetCaption("Standard controls");
    Form.SetBounds(100, 100, 720, 400);
    auto* Panel = Place<TPanel>(Form, 0, 0, 480, 34);
    Panel->SetAlign(TAlign::alTop);
    Panel->SetCaption("Panel caption");
    auto* Label = Place<TLabel>(Form, 10, 48, 60, 17);
    Label->SetCaption("&Name:");
    auto* Edit = Place<TEdit>(Form, 70, 44, 150, 21);
    Edit->SetText("Edit text selected");
    Edit->Perform(EM_SETSEL, 5, 9);
    auto* Hint = Place<TEdit>(Form, 230, 44, 150, 21);
    Hint->SetTextHint("Search");
    auto* Password = Place<TEdit>(Form, 390, 44, 80, 21);
    Password->SetPasswordChar('*');
    Password->SetText("secret");
    auto* Memo = Place<TMemo>(Form, 10, 74, 210, 70);
    Memo->SetText("A memo wraps its long lines at the blanks between words.\r\nSecond paragraph.");
    auto* List = Place<TListBox>(Form, 230, 74, 120, 70);
    for (const char* S : {"First", "Second", "Third", "Fourth", "Fifth"}) List->Items()->Add(S);
    List->SetItemIndex(1);
    auto* Group = Place<TGroupBox>(Form, 360, 74, 110, 110);
    Group->SetCaption("Group");
    auto* Radio1 = new TRadioButton(&Form);
    Radio1->SetParent(Group);
    Radio1->SetBounds(8, 20, 90, 17);
    Radio1->SetCaption("One");
    Radio1->SetChecked(true);
    auto* Radio2 = new TRadioButton(&Form);
    Radio2->SetParent(Group);
    Radio2->SetBounds(8, 40, 90, 17);
    Radio2->SetCaption("Two");
    auto* Check = Place<TCheckBox>(Form, 10, 154, 100, 17);
    Check->SetCaption("Checked");
    Check->SetChecked(true);
    auto* Grayed = Place<TCheckBox>(Form, 120, 154, 100, 17);
    Grayed->SetCaption("Grayed");
    Grayed->SetAllowGrayed(true);
    Grayed->SetState(TCheckBoxState::cbGrayed);
    auto* Ok = Place<TButton>(Form, 230, 190, 75, 25);
    Ok->SetCaption("OK");
    Ok->SetDefault(true);
    auto* Cancel = Place<TButton>(Form, 310, 190, 75, 25);
    Cancel->SetCaption("Cancel");
    auto* Disabled = Place<TButton>(Form, 390, 190, 75, 25);
    Disabled->SetCaption("Disabled");
    Disabled->SetEnabled(false);
    auto* Bevel = Place<TBevel>(Form, 10, 190, 210, 2);
    Bevel->SetShape(TBevelShape::bsTopLine);
    auto* Shape = Place<TShape>(Form, 10, 200, 60, 40);
    Shape->SetShape(TShapeType::stRoundRect);
    Shape->Brush()->SetColor(clYellow);
    auto* Circle = Place<TShape>(Form, 80, 200, 40, 40);
    Circle->SetShape(TShapeType::stCircle);
    auto* Bar = Place<TScrollBar>(Form, 10, 250, 210, 17);
    Bar->SetParams(30, 0, 100);
    Bar->SetPageSize(20);
    auto* Combo = Place<TComboBox>(Form, 230, 222, 150, 23);
    for (const char* S : {"Drop-down", "Second"}) Combo->Items()->Add(S);
    Combo->SetItemIndex(0);
    auto* ComboList = Place<TComboBox>(Form, 390, 222, 80, 23);
    ComboList->SetStyle(TComboBoxStyle::csDropDownList);
    ComboList->Items()->Add("List");
    ComboList->SetItemIndex(0);
    auto* Progress = Place<TProgressBar>(Form, 10, 275, 210, 17);
    Progress->SetPosition(60);
    auto* Up = Place<TEdit>(Form, 230, 275, 60, 21);
    auto* UpDown = Place<TUpDown>(Form, 0, 0, 17, 21);
    UpDown->SetAssociate(Up);
    UpDown->SetPosition(42);
    auto* Pages = Place<TPageControl>(Form, 480, 44, 225, 200);
    for (const char* Caption : {"General", "Files", "More"}) {
        auto* Sheet = new TTabSheet(&Form);
        Sheet->SetPageControl(Pages);
        Sheet->SetCaption(Caption);
    }
    auto* OnPage = new TCheckBox(&Form);
    OnPage->SetParent(Pages->Pages(0));
    OnPage->SetBounds(8, 8, 150, 17);
    OnPage->SetCaption("On the first page");
    auto* Status = Place<TStatusBar>(Form, 0, 0, 100, 20);
    Status->Panels()->Add()->SetText("Ready");
    Status->Panels()->Items(0)->SetWidth(120);
    Status->Panels()->Add()->SetText("Second panel");
    return {Panel, Edit, List, Ok};
}

struct TMoreSample {
    TMemo* Memo;
    TListBox* List;
    TScrollBox* Box;
    TDateTimePicker* Picker;
    TSpeedButton* Speed;
    TImage* Image;
};

inline TMoreSample BuildMoreSample(TForm& Form) {
    Form.SetCaption("More controls");
    Form.SetBounds(100, 100, 640, 300);
    auto* Memo = Place<TMemo>(Form, 10, 10, 150, 70);
    Memo->SetScrollBars(TScrollStyle::ssBoth);
    Memo->SetWordWrap(false);
    for (int I = 0; I < 12; ++I) Memo->Lines()->Add("Memo line " + std::to_string(I) + " is rather long");
    auto* List = Place<TListBox>(Form, 170, 10, 120, 70);
    for (int I = 0; I < 12; ++I) List->Items()->Add("Item " + std::to_string(I));
    auto* Box = Place<TScrollBox>(Form, 300, 10, 120, 70);
    auto* Inside = new TButton(&Form);
    Inside->SetParent(Box);
    Inside->SetBounds(10, 10, 75, 25);
    Inside->SetCaption("Inside");
    auto* Beyond = new TButton(&Form);
    Beyond->SetParent(Box);
    Beyond->SetBounds(140, 100, 75, 25);
    auto* Simple = Place<TComboBox>(Form, 430, 10, 100, 90);
    Simple->SetStyle(TComboBoxStyle::csSimple);
    for (const char* S : {"Simple", "Combo", "Box"}) Simple->Items()->Add(S);
    Simple->SetItemIndex(1);
    auto* Masked = Place<TMaskEdit>(Form, 10, 90, 150, 21);
    Masked->SetEditMask("(999) 000-0000;1;_");
    Masked->SetText("(555) 12");
    Integer X = 10;
    for (TBitBtnKind Kind : {TBitBtnKind::bkOK, TBitBtnKind::bkCancel, TBitBtnKind::bkHelp, TBitBtnKind::bkNo,
                             TBitBtnKind::bkClose, TBitBtnKind::bkRetry}) {
        auto* B = Place<TBitBtn>(Form, X, 120, 85, 28);
        B->SetKind(Kind);
        X += 90;
    }
    auto* Calendar = Place<TMonthCalendar>(Form, 10, 155, 200, 140);
    Calendar->SetDate(46000);
    auto* Picker = Place<TDateTimePicker>(Form, 230, 155, 150, 21);
    Picker->SetDate(46000);
    auto* Radios = Place<TRadioGroup>(Form, 230, 185, 120, 70);
    Radios->SetCaption("Radio group");
    for (const char* S : {"Left", "Right"}) Radios->Items()->Add(S);
    Radios->SetItemIndex(1);
    auto* Speed = Place<TSpeedButton>(Form, 360, 190, 60, 25);
    Speed->SetCaption("Down");
    Speed->SetGroupIndex(1);
    Speed->SetDown(true);
    auto* Image = Place<TImage>(Form, 360, 222, 60, 40);
    TBitmap* Picture = Image->Picture()->Bitmap();
    Picture->SetWidth(30);
    Picture->SetHeight(20);
    Picture->Canvas()->Brush()->SetColor(clTeal);
    Picture->Canvas()->FillRect(Rect(0, 0, 30, 20));
    Image->SetStretch(true);
    auto* Rich = Place<TRichEdit>(Form, 430, 185, 200, 75);
    Rich->LoadFromString("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0 Plain, {\\b bold} and {\\i italic}\\par\\qc Centred\\par}");
    return {Memo, List, Box, Picker, Speed, Image};
}
