#include "tests/controls/ControlsFormFile.h"

#include "controls/ControlsClasses.h"
#include "controls/DBVazGlowButton.h"
#include "controls/FolderDialog.h"
#include "controls/TaskDialog.h"
#include "controls/VazFontCombo.h"
#include "controls/VazGlowButton.h"
#include "controls/VazGroupBox.h"
#include "controls/VazOfficeButtons.h"
#include "controls/VazProgressBar.h"
#include "controls/VazSpin.h"
#include "graphics/GraphicsClasses.h"
#include "markup/MarkupClasses.h"
#include "platform/core/DB.h"
#include "platform/forms/FormsClasses.h"
#include "tests/support/FormFileTesting.h"

void RegisterControlsFormClasses() {
    RegisterFormsClasses();
    RegisterGraphicsClasses();
    RegisterMarkupClasses();
    RegisterControlsClasses();
    RegisterClass<TDataSource>();
}

void BuildControlsPart(TForm* F, TWinControl* Host) {
    auto* Glyphs = Make<TImageList>(F, "Glyphs");
    auto* Menu = Make<TPopupMenu>(F, "Menu");
    auto* Source = Make<TDataSource>(F, "Source");
    auto* Pictures = Make<TPictureContainer>(F, "Pictures");
    TPictureItem* Tick = Pictures->Items()->Add();
    Tick->SetName("tick");
    LoadSquare(Tick->Picture(), 10, 0xFFC02020);

    auto* Build = Make<TVazGlowButton>(F, "Build", Host, Bounds(10, 10, 150, 44));
    Build->SetCaption("&Build");
    LoadSquare(Build->Picture(), 12, 0xFF20A040);
    Build->SetLayout(VazGlowButton::TButtonLayout::blGlyphLeftAdjusted);
    Build->Appearance()->SetColor(0xF0E0D0);
    Build->Appearance()->SetColorMirror(0xE0C0A0);
    Build->Appearance()->SetGradientMirror(TGDIPGradient::ggRadial);
    Build->Notes()->Add("and upload");
    Build->NotesFont()->SetColor(clNavy);
    Build->OfficeHint()->SetTitle("Build the release");
    Build->SetDropDownButton(true);
    Build->SetDropDownMenu(Menu);
    Build->SetRounded(false);
    Build->SetMaxButtonSizeState(TButtonSizeState::bsLabel);

    auto* Delete = Make<TDBVazGlowButton>(F, "Delete", Host, Bounds(170, 10, 50, 44));
    Delete->SetDBButtonType(TDBGlowButtonType::dbDelete);
    Delete->SetConfirmActionString("");
    Delete->SetDisableControl({TDBBDisableControl::drReadonly});
    Delete->SetAutoDisable(false);
    Delete->SetDataSource(Source);
    Delete->SetLayout(VazGlowButton::TButtonLayout::blGlyphTop);

    auto* Upload = Make<TVazProgressBar>(F, "Upload", Host, Bounds(10, 64, 210, 20));
    Upload->SetMax(200);
    Upload->SetPosition(150);
    Upload->SetLevel0Color(0x40C040);
    Upload->SetCompletionSmooth(true);
    Upload->Font()->SetName("Liberation Sans");

    auto* Options = Make<TVazGroupBox>(F, "Options", Host, Bounds(230, 10, 210, 110));
    Options->SetCaption("Options");
    Options->SetRoundEdges(true);
    Options->SetBorderColor(clNavy);
    Options->SetImages(Glyphs);
    Options->CheckBox()->SetVisible(true);
    Options->CheckBox()->SetState(TCheckBoxState::cbChecked);
    auto* Passive = Make<TVazOfficeCheckBox>(F, "Passive", Options, Bounds(10, 24, 180, 20));
    Passive->SetCaption("<b>Passive</b> <font color=\"clRed\">mode</font>");
    Passive->SetState(TCheckBoxState::cbGrayed);
    Passive->SetImages(Glyphs);
    auto* Zip = Make<TVazOfficeRadioButton>(F, "Zip", Options, Bounds(10, 50, 180, 20));
    Zip->SetCaption("Zip <i>archives</i> <img src=\"tick\">");
    Zip->SetPictureContainer(Pictures);
    Zip->SetChecked(true);
    Zip->SetGroupIndex(3);

    auto* Format = Make<TVazOfficeRadioGroup>(F, "Format", Host, Bounds(10, 94, 210, 80));
    Format->SetCaption("Compression");
    Format->Items()->Add("Not compressed");
    Format->Items()->Add("CAB compression");
    Format->SetItemIndex(1);
    Format->SetShadowColor(clGray);

    auto* Files = Make<TVazOfficeComboBox>(F, "Files", Host, Bounds(230, 130, 210, 22));
    Files->Items()->Add("setup.inf");
    Files->Items()->Add("update.cab");
    Files->SetStyle(TComboStyle::csDropDownList);
    Files->SetItemIndex(1);
    Files->Button()->SetColor(0xC0FFC0);
    Files->Button()->SetWidth(16);
    Files->SetDisplayRecentSelection(false);

    auto* Port = Make<TVazSpinEdit>(F, "Port", Host, Bounds(300, 166, 100, 22));
    Port->SetSpinType(TVazSpinType::sptFloat);
    Port->SetPrecision(2);
    Port->SetMinFloatValue(1);
    Port->SetMaxFloatValue(99.5);
    Port->SetCheckMinValue(true);
    Port->SetFloatValue(21.25);
    Port->SetLabelCaption("Port");
    Port->SetLabelPosition(VazSpin::TLabelPosition::lpLeftCenter);

    auto* Spin = Make<TVazSpinButton>(F, "Spin", Host, Bounds(410, 164, 20, 26));
    Spin->SetButtonColor(0xFFE0C0);
    Spin->SetFocusControl(Port);

    auto* Link = Make<TTaskDialogButton>(F, "Link", Host, Bounds(10, 184, 210, 40));
    Link->SetBackColor(0xF8F0E8);
    Link->HeadingFont()->SetStyle({TFontStyle::fsBold});
    TBitmap Arrow(16, 16);  // drawn transparent: its lower-left colour is the background's
    Arrow.Canvas()->Brush()->SetColor(clWhite);
    Arrow.Canvas()->FillRect(Rect(0, 0, 16, 16));
    Arrow.Canvas()->Brush()->SetColor(clGreen);
    Arrow.Canvas()->FillRect(Rect(3, 3, 13, 13));
    Link->SetPicture(&Arrow);

    auto* Ask = Make<TVazTaskDialog>(F, "Ask");
    Ask->SetTitle("Save Project?");
    Ask->SetContent("The project has changed.\r\nSave it?");
    Ask->SetCommonButtons({TCommonButton::cbYes, TCommonButton::cbNo});
    Ask->CustomButtons()->Add("Save as...");
    Ask->RadioButtons()->Add("Keep a copy");
    Ask->SetOptions({TTaskDialogOption::doCommandLinks});
    Ask->SetIcon(TTaskDialogIcon::tiQuestion);

    auto* AskName = Make<TVazInputTaskDialog>(F, "AskName");
    AskName->SetInputType(TInputType::itComboList);
    AskName->InputItems()->Add("Release");
    AskName->InputItems()->Add("Beta");
    AskName->SetFocusControl(Files);
    AskName->InputMemoSettings()->SetHeight(90);
    AskName->SetFooter("Names are <b>case-sensitive</b>");

    auto* Folder = Make<TFolderDialog>(F, "Folder");
    Folder->SetOptions({TOptions::fdoNewDialogStyle, TOptions::fdoShareable});
    Folder->SetDirectory("/tmp");
    Folder->SetTitle("Output folder");
}
