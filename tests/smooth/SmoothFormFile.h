// The smooth controls' part of the form file tests: every smooth control, with collections,
// sub-objects and references between its components, made in code.
#pragma once
#include "graphics/GDIPPictureContainer.h"
#include "graphics/GDIPPicture.h"
#include "graphics/GraphicsClasses.h"
#include "markup/MarkupClasses.h"
#include "platform/forms/FormsClasses.h"
#include "platform/forms/Menus.h"
#include "platform/rtl/DateUtils.h"
#include "smooth/SmoothClasses.h"
#include "smooth/VazSmoothDatePicker.h"
#include "smooth/VazSmoothListBox.h"
#include "tests/support/FormFileTesting.h"

inline void RegisterSmoothFormClasses() {
    RegisterFormsClasses();
    RegisterGraphicsClasses();
    RegisterMarkupClasses();
    RegisterSmoothClasses();
}

// The components owned by F, the controls on Host.
inline void BuildSmoothPart(TForm* F, TWinControl* Host) {
    auto* Menu = new TPopupMenu(F);
    Menu->SetName("ListMenu");
    auto* Pictures = new TGDIPPictureContainer(F);
    Pictures->SetName("ListPictures");
    GDIPPictureContainer::TPictureItem* Tick = Pictures->Items()->Add();
    Tick->SetName("tick");
    LoadSquare(Tick->Picture(), 12, 0xFFC02020);

    auto* Name = Make<TVazSmoothEdit>(F, "Name", Host, Bounds(80, 10, 150, 22));
    // A loaded edit with ParentFont shows its label in its own font, one made in code in LabelFont.
    Name->SetParentFont(false);
    Name->SetLabelCaption("Name");
    Name->SetLabelPosition(VazSmoothEdit::TLabelPosition::lpLeftCenter);
    Name->LabelFont()->SetColor(clNavy);
    Name->SetPrefix("v");
    Name->SetText("1.2");
    Name->Lookup()->DisplayList()->Add("1.2");
    Name->Lookup()->DisplayList()->Add("2.0");
    Name->Lookup()->SetEnabled(true);
    Name->Persistence()->SetKey("release");
    Name->Persistence()->SetSection("names");

    auto* Count = Make<TVazSmoothEditBtn>(F, "Count", Host, Bounds(80, 40, 150, 22));
    Count->SetEditType(TVazSmoothEditType::etFloat);
    Count->SetPrecision(2);
    Count->SetText("3.25");
    Count->SetButtonCaption("...");
    Count->SetButtonWidth(24);

    auto* When = Make<TVazSmoothDatePicker>(F, "When", Host, Bounds(80, 70, 150, 22));
    When->SetDate(EncodeDate(2026, 3, 14));
    When->Calendar()->SetWidth(220);
    When->Calendar()->Fill()->SetColor(0xE0F0FF);
    When->Calendar()->Footer()->SetCaption("Today:");

    auto* Calendar = Make<TVazSmoothCalendar>(F, "Calendar", Host, Bounds(10, 110, 230, 220));
    Calendar->SetAnimation(false);
    Calendar->SetYear(2026);
    Calendar->SetMonth(3);
    Calendar->SetShowCurrentDate(false);
    Calendar->Fill()->SetColor(0xF8F0E8);
    Calendar->Header()->Fill()->SetColor(clNavy);
    Calendar->Header()->Font()->SetColor(clWhite);
    Calendar->Footer()->SetCaption("Release day");
    Calendar->DateAppearance()->SetStartDay(TVazSmoothCalendarStartDay::Monday);
    Calendar->DateAppearance()->WeekendFill()->SetColor(0xD0D0FF);
    Calendar->DateAppearance()->WeekNumbers()->SetVisible(true);

    auto* Notes = Make<TVazSmoothEdit>(F, "Detail", Host, Bounds(260, 340, 150, 22));
    Notes->SetText("detail");

    auto* Files = Make<TVazSmoothListBox>(F, "FileList", Host, Bounds(260, 10, 340, 320));
    Files->SetPictureContainer(Pictures);
    Files->SetDetailControl(Notes);
    Files->SetPopupMenu(Menu);
    Files->Header()->SetCaption("Files");
    Files->Header()->Fill()->SetColor(0xC0E0C0);
    Files->Footer()->SetVisible(false);
    Files->ItemAppearance()->SetHeight(48);
    Files->ItemAppearance()->Fill()->SetColor(0xF0F0F0);
    Files->DefaultItem()->SetCaptionAlignment(TAlignment::taCenter);
    Files->SetCategoryType(TVazSmoothListBoxCategoryType::custom);
    TVazSmoothListBoxCategoryItem* Archives = Files->Categories()->Add();
    Archives->SetText("Archives");
    Archives->SetId(7);
    TVazSmoothListBoxCategoryItem* Control = Files->Categories()->Add();
    Control->SetText("Control");
    Control->SetId(9);
    TVazSmoothListBoxItem* Cab = Files->Items()->Add();
    Cab->SetCaption("update.cab");
    Cab->SetInfo("2 MB");
    Cab->SetCategoryID(7);
    Cab->SetGraphicLeftType(TVazSmoothListBoxGraphicType::gtImage);
    Cab->SetGraphicLeftName("tick");
    Cab->SetDetailControl(Notes);
    TVazSmoothListBoxItem* Inf = Files->Items()->Add();
    Inf->SetCaption("setup.inf");
    Inf->SetNotes("<b>control</b> file");
    Inf->SetCategoryID(9);
    Inf->SetGraphicLeftType(TVazSmoothListBoxGraphicType::gtCheckBox);
    Inf->SetChecked(true);
    Inf->SetPopupMenu(Menu);
    TVazSmoothListBoxItem* Readme = Files->Items()->Add();
    Readme->SetCaption("readme.txt");
    Readme->SetCategoryID(9);
    Readme->SetProgressVisible(true);
    Readme->SetProgressValue(40);
    LoadSquare(Readme->GraphicLeft(), 16, 0xFF20A040);
    Readme->SetGraphicLeftType(TVazSmoothListBoxGraphicType::gtImage);
}
