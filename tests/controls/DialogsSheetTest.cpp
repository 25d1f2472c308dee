// The sheet of the task dialogs, combo boxes and spin edits, written to the build folder as
// controls-dialogs.png for people to look at.
#include "controls/TaskDialog.h"
#include "controls/VazFontCombo.h"
#include "controls/VazSpin.h"
#include "platform/forms/PngImage.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "tests/controls/DialogsFixture.h"

namespace {

using enum TCommonButton;
using enum TTaskDialogOption;

class TSheet {
public:
    TSheet(Integer Width, Integer Height) : FBitmap(Width, Height) {
        FBitmap.Canvas()->Brush()->SetColor(TColor(0xE8E8E8));
        FBitmap.Canvas()->FillRect(Rect(0, 0, Width, Height));
    }
    // A window as it shows, with a title above it.
    void Add(HWND Wnd, Integer X, Integer Y, const String& Title) {
        ProcessPendingMessages();
        RECT R;
        GetWindowRect(Wnd, &R);
        TBitmap Shot(R.Width(), R.Height());
        PrintWindow(Wnd, Shot.Canvas()->Handle(), 0);
        FBitmap.Canvas()->Draw(X, Y + 16, &Shot);
        FBitmap.Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
        FBitmap.Canvas()->Font()->SetStyle({TFontStyle::fsBold});
        FBitmap.Canvas()->TextOut(X, Y, Title);
    }
    void Save(const String& FileName) {
        TPngImage Png;
        Png.Assign(&FBitmap);
        Png.SaveToFile(FileName);
    }

private:
    TBitmap FBitmap;
};

class DialogsSheetTest : public TDialogsTest {
protected:
    // A dialog built and shown without its modal loop, for the picture: in the window colour its
    // execution gives it, a running marquee a moment after it opened.
    std::unique_ptr<TVazMessageForm> Dialog(TCustomVazTaskDialog& D) {
        auto F = std::make_unique<TVazMessageForm>(nullptr);
        F->BuildTaskDialog(&D);
        F->SetColor(clWindow);
        F->Show();
        ProcessPendingMessages();
        for (Integer Tick = 0; Tick < 30; ++Tick) {
            AdvanceClock(10);
            ProcessPendingMessages();
        }
        return F;
    }
};

TEST_F(DialogsSheetTest, SheetShowsTaskDialogsComboBoxesAndSpinEdits) {
    TSheet Sheet(1500, 1420);

    // Task dialogs.
    TVazTaskDialog Question(nullptr);
    Question.SetTitle("Save Project?");
    Question.SetInstruction("Do you want to save the project?");
    Question.SetContent("The project has changed since it was last saved.");
    Question.SetIcon(TTaskDialogIcon::tiQuestion);
    Question.SetCommonButtons({cbYes, cbNo, cbCancel});
    Question.RadioButtons()->Add("Save everything");
    Question.RadioButtons()->Add("Save the project file only");
    Question.SetVerificationText("Do not ask again");
    Question.SetExpandedText("Unsaved: the file list and the upload settings.");
    Question.SetCollapsControlText("Show details");
    Question.SetExpandControlText("Hide details");
    Question.SetFooter("Saving keeps a backup of the old file.");
    Question.SetFooterIcon(TTaskDialogFooterIcon::tfiInformation);
    Sheet.Add(Dialog(Question)->Handle(), 10, 10, "Radio buttons, verification, collapsed text, footer");

    TVazTaskDialog Links(nullptr);
    Links.SetTitle("Build");
    Links.SetInstruction("How should the project be built?");
    Links.SetIcon(TTaskDialogIcon::tiShield);
    Links.SetOptions({doCommandLinks, doProgressBar});
    Links.CustomButtons()->Add("&Build and upload\\nPacks every entry and copies it to the server");
    Links.CustomButtons()->Add("Build &only\\nWrites the control file and the archives");
    Links.SetCommonButtons({cbCancel});
    Links.SetFooter("Uploads need the FTP password.");
    Links.SetFooterIcon(TTaskDialogFooterIcon::tfiShield);
    auto LinksForm = Dialog(Links);
    LinksForm->ProgressBar()->SetPosition(40);
    LinksForm->CustomButtonList()[0]->SetFocus();
    Sheet.Add(LinksForm->Handle(), 500, 10, "Command links, shield, progress");
    LinksForm.reset();

    TVazTaskDialog Error(nullptr);
    Error.SetTitle("Project Build Errors");
    Error.SetInstruction("The build stopped");
    Error.SetContent("3 files are missing. <b>Open the log</b> for the list, or see "
                     "<a href=\"https://example.com/help\">the help</a>.");
    Error.SetIcon(TTaskDialogIcon::tiError);
    Error.SetOptions({doHyperlinks, doExpandedDefault, doProgressBar, doProgressBarMarquee});
    Error.SetExpandedText("app.exe\\nlib.dll\\nreadme.txt");
    Error.SetExpandControlText("Hide missing files");
    Error.SetCommonButtons({cbRetry, cbClose});
    Error.SetFooter("<i>Build 42</i>");
    Error.SetFooterIcon(TTaskDialogFooterIcon::tfiWarning);
    Sheet.Add(Dialog(Error)->Handle(), 1000, 10, "Markup, expanded text, marquee");

    const struct {
        TInputType Type;
        const char* Title;
    } Inputs[] = {
        {TInputType::itEdit, "Input: edit"},
        {TInputType::itPassword, "Input: password"},
        {TInputType::itMemo, "Input: memo"},
        {TInputType::itComboList, "Input: list"},
        {TInputType::itDate, "Input: date"},
    };
    Integer Index = 0;
    for (const auto& In : Inputs) {
        TVazInputTaskDialog D(nullptr);
        D.SetTitle(In.Title);
        D.SetInstruction("FTP user");
        D.SetContent("The name the server knows you by:");
        D.SetInputType(In.Type);
        D.SetInputText(In.Type == TInputType::itMemo ? "first line\r\nsecond line" : "publisher");
        D.InputItems()->Add("publisher");
        D.InputItems()->Add("guest");
        D.SetInputDateTime(EncodeDate(2024, 5, 17));
        D.SetCommonButtons({cbOK, cbCancel});
        Sheet.Add(Dialog(D)->Handle(), 10 + (Index % 4) * 370, 300 + (Index / 4) * 230, In.Title);
        ++Index;
    }

    // Combo boxes.
    auto* Host = new TForm(nullptr);
    std::unique_ptr<TForm> HostOwner(Host);
    Host->SetBounds(0, 0, 700, 300);
    Host->SetColor(clWhite);
    Host->Show();
    const auto Combo = [&](Integer Left, Integer Top, TVazComboStyle Style, const String& Text) {
        auto* C = new TVazOfficeComboBox(Host);
        C->SetParent(Host);
        C->SetBounds(Left, Top, 150, 21);
        for (const char* Item : {"Alpha", "Beta", "Gamma", "Delta", "Epsilon"}) C->Items()->Add(Item);
        C->SetAppearanceStyle(Style);
        C->SetText(Text);
        return C;
    };
    Combo(20, 20, TVazComboStyle::esOffice2003Blue, "Closed");
    auto* Hot = Combo(20, 60, TVazComboStyle::esOffice2003Blue, "Hot");
    auto* Dropped = Combo(20, 100, TVazComboStyle::esOffice2003Blue, "Beta");
    Dropped->SetDisplayRecentSelection(true);
    Dropped->SetItemIndex(3);
    Dropped->SetItemIndex(1);
    const TVazComboStyle Styles[] = {TVazComboStyle::esOffice2007Luna, TVazComboStyle::esWindowsXP,
                                     TVazComboStyle::esOffice2010Silver, TVazComboStyle::esWindows10,
                                     TVazComboStyle::esOffice2013Gray, TVazComboStyle::esOffice2016Black,
                                     TVazComboStyle::esTerminal, TVazComboStyle::esOffice2003Olive};
    Integer Row = 0;
    for (TVazComboStyle Style : Styles) {
        auto* C = Combo(260 + (Row % 2) * 200, 20 + (Row / 2) * 40, Style, "Style " + IntToStr(int(Style)));
        C->SetFocus();
        ++Row;
    }
    TestMouseMove(Hot->ClientToScreen({20, 10}));
    ProcessPendingMessages();
    Dropped->SetFocus();
    Dropped->ShowDropDown();
    ProcessPendingMessages();
    Sheet.Add(Host->Handle(), 10, 790, "Combo boxes: closed, hot, looks");
    Sheet.Add(Dropped->DropDownWindow()->Handle(), 60, 1110, "Dropped, recent entries first");
    Dropped->HideDropDown();

    // Spin edits.
    auto* Spins = new TForm(nullptr);
    std::unique_ptr<TForm> SpinsOwner(Spins);
    Spins->SetBounds(0, 0, 740, 300);
    Spins->Show();
    const auto Spin = [&](Integer Left, Integer Top, TVazSpinType Kind, const String& Caption,
                          VazSpin::TLabelPosition Position) {
        auto* S = new TVazSpinEdit(Spins);
        S->SetParent(Spins);
        S->SetBounds(Left, Top, 110, 21);
        S->SetSpinType(Kind);
        S->SetLabelCaption(Caption);
        S->SetLabelPosition(Position);
        return S;
    };
    using enum VazSpin::TLabelPosition;
    Spin(90, 30, TVazSpinType::sptNormal, "Port:", lpLeftCenter)->SetValue(21);
    auto* Float = Spin(90, 80, TVazSpinType::sptFloat, "Ratio:", lpLeftTop);
    Float->SetPrecision(2);
    Float->SetFloatValue(1.25);
    Spin(90, 130, TVazSpinType::sptDate, "Date:", lpLeftBottom)->SetDateValue(EncodeDate(2024, 5, 17));
    Spin(90, 180, TVazSpinType::sptTime, "Time:", lpLeftCenter)->SetTimeValue(EncodeTime(13, 45, 30, 0));
    auto* Hex = Spin(90, 230, TVazSpinType::sptHex, "Hex:", lpLeftCenter);
    Hex->SetHexDigits(4);
    Hex->SetHexValue(255);
    Spin(300, 40, TVazSpinType::sptNormal, "Above", lpTopLeft);
    Spin(300, 100, TVazSpinType::sptNormal, "Below, centred", lpBottomCenter);
    Spin(300, 170, TVazSpinType::sptNormal, "Right", lpRightCenter);
    auto* Flat = Spin(520, 30, TVazSpinType::sptNormal, "Flat", lpTopLeft);
    Flat->SetFlat(true);
    Flat->SetFlatLineColor(clNavy);
    Flat->SetColor(clWhite);
    auto* Raised = Spin(520, 90, TVazSpinType::sptNormal, "3D", lpTopLeft);
    Raised->SetBorder3D(true);
    auto* Coloured = Spin(520, 150, TVazSpinType::sptNormal, "Border colour", lpTopLeft);
    Coloured->SetBorderColor(clRed);
    auto* Off = Spin(520, 210, TVazSpinType::sptNormal, "Disabled", lpTopLeft);
    Off->SetEnabled(false);
    Coloured->Button()->SetButtonColor(TColor(0xF0D8C0));
    Coloured->Button()->SetButtonColorHot(TColor(0xF8E8D8));
    Spins->Invalidate();
    Sheet.Add(Spins->Handle(), 740, 790, "Spin edits: kinds, label places, flat, 3D, colours, disabled");

    const String File = String(SHIPWRIGHT_BINARY_DIR) + "/controls-dialogs.png";
    Sheet.Save(File);
    EXPECT_TRUE(FileExists(File));
}

}  // namespace
