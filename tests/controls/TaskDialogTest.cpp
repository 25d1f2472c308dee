#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "controls/TaskDialog.h"
#include "platform/forms/Clipbrd.h"
#include "platform/forms/Consts.h"
#include "platform/gdi/GdiSurface.h"
#include "platform/win/Shell.h"
#include "tests/controls/DialogsFixture.h"
#include "tests/support/ScreenAt.h"
#include "tests/support/TempFolder.h"

namespace {

using enum TCommonButton;
using enum TTaskDialogOption;

TVazMessageForm* AsDialog(TCustomForm* F) { return static_cast<TVazMessageForm*>(F); }

// A timer fires once however long the clock stood still: the clock goes tick by tick.
void RunTicks(Integer Count) {
    for (Integer I = 0; I < Count; ++I) AdvanceClock(100);
}

TButton* ButtonNamed(TVazMessageForm* F, const String& Name) { return dynamic_cast<TButton*>(F->FindComponent(Name)); }

class TaskDialogTest : public TDialogsTest {
protected:
    TVazTaskDialog D{Form.get()};

    // The first client point of Area whose link is Link, or (-1, -1).
    static TPoint LinkPoint(TVazMessageForm* F, const TRect& Area) {
        for (Integer Y = Area.Top; Y < Area.Bottom; Y += 2)
            for (Integer X = Area.Left; X < Area.Right; X += 2)
                if (!F->GetLinkAtPoint(X, Y).empty()) return {X, Y};
        return {-1, -1};
    }
};

// ---------------------------------------------------------------------------------------------
// Results

TEST_F(TaskDialogTest, EveryWayOfAnsweringGivesItsResult) {
    struct {
        const char* Name;
        TCommonButtons Buttons;
        std::vector<String> Custom;
        TTaskDialogOptions Options;
        std::function<void(TVazMessageForm*)> Answer;
        Integer Expected;
    } const Cases[] = {
        {"the accelerator of No", {cbYes, cbNo}, {}, {}, [](auto) { Keys({'N'}); }, 7},
        {"Enter takes the default Yes", {cbYes, cbNo}, {}, {}, [](auto) { Keys({VK_RETURN}); }, 6},
        {"Escape takes Cancel", {cbOK, cbCancel}, {}, {}, [](auto) { Keys({VK_ESCAPE}); }, 2},
        {"Escape with cancelling allowed takes No", {cbYes, cbNo}, {}, {doAllowDialogCancel},
         [](auto) { Keys({VK_ESCAPE}); }, 7},
        {"Escape without cancelling does nothing", {cbYes, cbNo}, {}, {},
         [](auto) { Keys({VK_ESCAPE}); Keys({'Y'}); }, 6},
        {"the close box with cancelling allowed", {cbYes, cbNo}, {}, {doAllowDialogCancel},
         [](TVazMessageForm* F) { SendMessage(F->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, 2},
        {"Alt+F4 never closes", {cbOK}, {}, {doAllowDialogCancel},
         [](auto) { Keys({VK_MENU, VK_F4}); Keys({VK_RETURN}); }, 1},
        {"Close gives 3", {cbClose}, {}, {}, [](auto) { Keys({'C'}); }, 3},
        {"Retry gives 4", {cbRetry, cbCancel}, {}, {}, [](auto) { Keys({'R'}); }, 4},
        {"no buttons: an OK of its own", {}, {}, {}, [](auto) { Keys({VK_RETURN}); }, 1},
        {"a custom push button", {}, {"&Save", "&Discard"}, {}, [](auto) { Keys({'D'}); }, 101},
        {"a command link by its letter", {}, {"&Save\\nKeeps the changes", "&Discard"}, {doCommandLinks},
         [](auto) { Keys({'D'}); }, 101},
        {"a command link clicked", {cbCancel}, {"&Save\\nKeeps the changes", "&Discard"}, {doCommandLinks},
         [](TVazMessageForm* F) { ClickOn(F->CustomButtonList()[0], 20, 10); }, 100},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        D.Clear();
        D.SetTitle(Case.Name);
        D.SetCommonButtons(Case.Buttons);
        for (const String& Line : Case.Custom) D.CustomButtons()->Add(Line);
        D.SetOptions(Case.Options);
        EXPECT_EQ(WhileModal([&] { return D.Execute(); }, {[&](TCustomForm* F) { Case.Answer(AsDialog(F)); }}),
                  Case.Expected);
        EXPECT_EQ(D.DialogForm(), nullptr);
    }
}

TEST_F(TaskDialogTest, RadioButtonsAndVerificationReportTheirChoice) {
    D.SetCommonButtons({cbOK});
    for (const char* Line : {"One", "Two", "Three"}) D.RadioButtons()->Add(Line);
    D.SetDefaultRadioButton(201);
    D.SetVerificationText("Do not ask again");
    std::vector<Integer> Radios;
    std::vector<bool> Verified;
    D.OnDialogRadioClick = [&](TObject*, Integer ID) { Radios.push_back(ID); };
    D.OnDialogVerifyClick = [&](TObject*, bool Checked) { Verified.push_back(Checked); };
    WhileModal([&] { return D.Execute(); }, {[&](TCustomForm* Form) {
                   TVazMessageForm* F = AsDialog(Form);
                   EXPECT_EQ(D.RadioButtonResult(), 201) << "the default radio button starts checked";
                   ClickOn(F->RadioList()[2], 5, 8);
                   ClickOn(F->VerificationCheck(), 5, 8);
                   Keys({VK_RETURN});
               }});
    EXPECT_EQ(D.RadioButtonResult(), 202);
    EXPECT_EQ(Radios.back(), 202);
    EXPECT_TRUE(D.VerifyResult());
    EXPECT_EQ(Verified, (std::vector<bool>{true}));
}

// The verification box grows with the screen as its caption does, and its control with both: at
// every resolution nothing is drawn on the control's top, right and bottom edges, as nothing of
// the box or the caption runs past them.
TEST_F(TaskDialogTest, TheVerificationBoxAndItsCaptionShowWholeAtEveryResolution) {
    D.SetCommonButtons({cbYes, cbNo});
    D.SetInstruction("Do you want to save the project?");
    D.SetVerificationText("Do not ask again");
    for (const int Dpi : {96, 144, 192}) {
        SCOPED_TRACE(Dpi);
        const TScreenAt Resolution(Dpi);
        TVazMessageForm F(nullptr);
        F.BuildTaskDialog(&D);
        F.Show();
        ProcessPendingMessages();
        TCheckBox* Check = F.VerificationCheck();
        RECT Window;
        GetWindowRect(F.Handle(), &Window);
        const auto Drawn = [&](Integer X, Integer Y) {
            const TPoint S = Check->ClientToScreen({X, Y});
            return WindowPixel(F.Handle(), S.X - Window.Left, S.Y - Window.Top) != ColorToRGB(Check->Color());
        };
        const Integer Width = Check->ClientWidth(), Height = Check->ClientHeight();
        for (Integer X = 0; X < Width; ++X) {
            EXPECT_FALSE(Drawn(X, 0)) << "top, " << X;
            EXPECT_FALSE(Drawn(X, Height - 1)) << "bottom, " << X;
        }
        for (Integer Y = 0; Y < Height; ++Y) EXPECT_FALSE(Drawn(Width - 1, Y)) << "right, " << Y;
    }
}

TEST_F(TaskDialogTest, ACloseHandlerThatRefusesKeepsTheDialogOpenWhateverAsksToClose) {
    D.SetCommonButtons({cbYes, cbNo});
    D.SetOptions({doAllowDialogCancel});
    Integer Asked = 0, Created = 0;
    HWND Shown = nullptr;
    D.OnDialogCreated = [&](TObject*) {
        ++Created;
        Shown = D.hWnd();
    };
    D.OnDialogClose = [&](TObject*, bool& CanClose) { CanClose = ++Asked > 3; };
    const Integer Result = WhileModal([&] { return D.Execute(); },
                                      {[](auto) { Keys({'Y'}); }, [](auto) { Keys({VK_ESCAPE}); },
                                       [](TCustomForm* F) { SendMessage(F->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); },
                                       [&](TCustomForm* F) {
                                           EXPECT_EQ(Shown, F->Handle());
                                           Keys({'N'});
                                       }});
    EXPECT_EQ(Result, 7);
    EXPECT_EQ(Asked, 4);
    EXPECT_EQ(Created, 1);
}

TEST_F(TaskDialogTest, DefaultAndCancelButtonsFollowTheButtonsShown) {
    struct {
        TCommonButtons Buttons;
        Integer DefaultButton;
        TTaskDialogOptions Options;
        const char* Default;  // "" for none
        const char* Cancel;
    } const Cases[] = {
        {{cbYes, cbNo}, 0, {}, "Yes", ""},
        {{cbYes, cbNo}, 0, {doAllowDialogCancel}, "Yes", "No"},
        {{cbOK, cbCancel}, 0, {}, "OK", "Cancel"},
        {{cbYes, cbNo}, 7, {}, "No", ""},
        {{cbOK, cbRetry}, 4, {}, "Retry", ""},
        {{cbOK, cbCancel}, 2, {}, "Cancel", "Cancel"},
        {{cbClose}, 8, {}, "Abort", ""},
        {{cbYes, cbNo}, -1, {}, "", ""},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(::testing::Message() << "DefaultButton " << Case.DefaultButton << ", " << Case.Default);
        D.Clear();
        D.SetCommonButtons(Case.Buttons);
        D.SetDefaultButton(Case.DefaultButton);
        D.SetOptions(Case.Options);
        WhileModal([&] { return D.Execute(); }, {[&](TCustomForm* Form) {
                       String Default, Cancel;
                       for (TWinControl* C : AsDialog(Form)->CommonButtonList()) {
                           auto* B = static_cast<TButton*>(C);
                           if (B->Default()) Default = B->Name();
                           if (B->Cancel()) Cancel = B->Name();
                           EXPECT_EQ(B->TabStop(), Case.DefaultButton != -1) << B->Name();
                       }
                       EXPECT_EQ(Default, Case.Default);
                       EXPECT_EQ(Cancel, Case.Cancel);
                       Form->SetModalResult(mrOk);
                   }});
    }
    // Cancel among the buttons allows cancelling for good.
    D.Clear();
    D.SetCommonButtons({cbCancel});
    WhileModal([&] { return D.Execute(); }, {[](auto) { Keys({VK_ESCAPE}); }});
    EXPECT_TRUE(D.Options().Contains(doAllowDialogCancel));
}

TEST_F(TaskDialogTest, ClickAndEnableButtonFindButtonsByTheirResults) {
    D.SetCommonButtons({cbYes, cbNo, cbClose});
    D.CustomButtons()->Add("Later");
    std::vector<Integer> Clicked;
    D.OnDialogButtonClick = [&](TObject*, Integer ID) { Clicked.push_back(ID); };
    const Integer Result = WhileModal([&] { return D.Execute(); }, {[&](TCustomForm* Form) {
        TVazMessageForm* F = AsDialog(Form);
        D.ClickButton(2);    // no button answers 2
        D.ClickButton(150);  // nor 150
        EXPECT_EQ(Form->ModalResult(), mrNone);
        D.EnableButton(7, false);
        EXPECT_FALSE(ButtonNamed(F, "No")->Enabled());
        D.ClickButton(7);
        EXPECT_EQ(Form->ModalResult(), mrNone) << "a disabled button is not clicked";
        EXPECT_FALSE(ButtonNamed(F, "No")->Enabled());
        D.EnableButton(100, false);
        EXPECT_FALSE(F->CustomButtonList()[0]->Enabled());
        D.ClickButton(8);  // the system dialog's Close
    }});
    EXPECT_EQ(Result, 3);
    EXPECT_EQ(Clicked, (std::vector<Integer>{3}));
}

// ---------------------------------------------------------------------------------------------
// Time

TEST_F(TaskDialogTest, AutoCloseCountsTimerTicksAndATimeOutOfZeroNeverCloses) {
    D.SetCommonButtons({cbOK});
    D.SetOptions({doTimer});
    D.SetAutoClose(true);
    D.SetAutoCloseTimeOut(1000);
    Integer Ticks = 0, AutoClosed = 0;
    D.OnDialogTimer = [&](TObject*) { ++Ticks; };
    D.OnAutoClose = [&](TObject*) { ++AutoClosed; };
    const Integer Result = WhileModal([&] { return D.Execute(); }, {[&](TCustomForm* Form) {
        RunTicks(10);
        EXPECT_EQ(D.AutoCloseCounter(), 1000);
        EXPECT_EQ(Form->ModalResult(), mrNone) << "not before the time-out has passed";
        RunTicks(1);
    }});
    EXPECT_EQ(Result, 2);
    EXPECT_EQ(Ticks, 11);
    EXPECT_EQ(AutoClosed, 1);

    D.SetAutoCloseTimeOut(0);
    D.SetOptions({});
    EXPECT_EQ(WhileModal([&] { return D.Execute(); }, {[&](TCustomForm* Form) {
                  RunTicks(50);
                  EXPECT_EQ(D.AutoCloseCounter(), 5000) << "counted from zero again, without doTimer";
                  EXPECT_EQ(Form->ModalResult(), mrNone);
                  Keys({VK_RETURN});
              }}),
              1);
    EXPECT_EQ(Ticks, 11) << "OnDialogTimer only with doTimer";
}

TEST_F(TaskDialogTest, ProgressHandlerMovesTheBarOnEachTick) {
    D.SetCommonButtons({cbCancel});
    D.SetOptions({doProgressBar});
    D.SetProgressBarMax(200);
    D.OnDialogProgress = [](TObject*, Integer& Pos, TTaskDialogProgressState&) { Pos += 10; };
    WhileModal([&] { return D.Execute(); }, {[&](TCustomForm* Form) {
                   TProgressBar* Bar = AsDialog(Form)->ProgressBar();
                   ASSERT_NE(Bar, nullptr);
                   EXPECT_EQ(Bar->Max(), 200);
                   RunTicks(3);
                   EXPECT_EQ(Bar->Position(), 30);
                   EXPECT_EQ(Bar->Style(), TProgressBarStyle::pbstNormal);
                   Keys({VK_ESCAPE});
               }});
    D.SetOptions({doProgressBar, doProgressBarMarquee});
    WhileModal([&] { return D.Execute(); }, {[&](TCustomForm* Form) {
                   EXPECT_EQ(AsDialog(Form)->ProgressBar()->Style(), TProgressBarStyle::pbstMarquee);
                   Keys({VK_ESCAPE});
               }});
}

// ---------------------------------------------------------------------------------------------
// Expanded text, links, keys

TEST_F(TaskDialogTest, ExpandButtonAndItsAcceleratorsShowAndHideTheExpandedText) {
    D.SetCommonButtons({cbOK});
    D.SetContent("Content");
    D.SetExpandedText("Line one\\nLine two\\nLine three");
    D.SetExpandControlText("&Hide details");
    D.SetCollapsControlText("&Show details");
    WhileModal([&] { return D.Execute(); }, {[&](TCustomForm* Form) {
                   TVazMessageForm* F = AsDialog(Form);
                   EXPECT_FALSE(F->Expanded());
                   const Integer Collapsed = F->ClientHeight();
                   ClickOn(F->ExpandButton(), 9, 9);
                   EXPECT_TRUE(F->Expanded());
                   EXPECT_GT(F->ClientHeight(), Collapsed + 30) << "three more lines";
                   EXPECT_GE(F->GetExpandedTextRect().Top, F->GetContentRect().Bottom);
                   Keys({'H'});
                   EXPECT_FALSE(F->Expanded());
                   EXPECT_EQ(F->ClientHeight(), Collapsed);
                   Keys({'S'});
                   EXPECT_TRUE(F->Expanded());
                   Keys({VK_RETURN});
               }});
    D.SetOptions({doExpandedDefault, doExpandedFooter});
    WhileModal([&] { return D.Execute(); }, {[&](TCustomForm* Form) {
                   TVazMessageForm* F = AsDialog(Form);
                   EXPECT_TRUE(F->Expanded());
                   EXPECT_EQ(F->WhiteWindowHeight(), F->GetExpandedTextRect().Top) << "the band begins at the text";
                   Keys({VK_RETURN});
               }});
}

TEST_F(TaskDialogTest, LinksGoToTheHandlerOrOnlyWebAndMailAddressesToTheShell) {
    TTempFolder Temp;
    const String Log = Temp.File("opened");
    SetLinkOpener({"/bin/sh", "-c", "printf '%s\\n' \"$0\" >> '" + Log + "'"});
    D.SetCommonButtons({cbOK});
    D.SetOptions({doHyperlinks});
    // A local program whose path holds "://" is no web address.
    Temp.Write("run:/me", "#!/bin/sh\ntouch '" + Temp.File("started") + "'\n");
    std::filesystem::permissions(Temp.File("run:/me"), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    D.SetContent("See <a href=\"https://example.com/a\">the site</a> or <a href=\"notes.txt\">the notes</a> or <a href=\"" +
                 Temp.File("run://me") + "\">the tool</a>.");
    D.SetFooter("<a href=\"mailto:help@example.com\">Write to us</a>");
    std::vector<String> Handled;
    const auto ClickLinks = [&](TCustomForm* Form) {
        TVazMessageForm* F = AsDialog(Form);
        for (const TRect& Area : {F->GetContentRect(), F->GetFooterRect()}) {
            TRect Rest = Area;
            for (TPoint P = LinkPoint(F, Rest); P.X >= 0; P = LinkPoint(F, Rest)) {
                const String Link = F->GetLinkAtPoint(P.X, P.Y);
                ClickOn(F, P.X, P.Y);
                // On past the link just clicked.
                while (Rest.Top < Rest.Bottom && F->GetLinkAtPoint(P.X, Rest.Top) != Link) Rest.Top++;
                Rest.Left = P.X;
                while (Rest.Left < Rest.Right && F->GetLinkAtPoint(Rest.Left, P.Y) == Link) Rest.Left++;
                Rest.Top = P.Y;
                Rest.Bottom = std::min(Rest.Bottom, P.Y + 1);
            }
        }
        Keys({VK_RETURN});
    };
    D.OnDialogHyperlinkClick = [&](TObject*, const String& Link) { Handled.push_back(Link); };
    WhileModal([&] { return D.Execute(); }, {ClickLinks});
    EXPECT_EQ(Handled, (std::vector<String>{"https://example.com/a", "notes.txt", Temp.File("run://me"),
                                            "mailto:help@example.com"}));
    EXPECT_FALSE(Temp.Exists("opened")) << "a handler opens nothing itself";

    D.OnDialogHyperlinkClick = nullptr;
    WhileModal([&] { return D.Execute(); }, {ClickLinks});
    SetLinkOpener({});
    EXPECT_EQ(Temp.Read("opened"), "https://example.com/a\nmailto:help@example.com\n") << "no file name is opened";
    // A program started by mistake would have run by now.
    for (int Wait = 0; Wait < 50 && !Temp.Exists("started"); ++Wait) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(Temp.Exists("started")) << "no program is started";
}

TEST_F(TaskDialogTest, CtrlCCopiesTheDialogAsText) {
    D.SetTitle("Save Project?");
    D.SetInstruction("Unsaved changes");
    D.SetContent("Save them now?");
    D.SetExpandedText("Details");
    D.SetCommonButtons({cbYes, cbNo});
    const UINT Beeps = MessageBeepCount();
    WhileModal([&] { return D.Execute(); }, {[&](TCustomForm* F) {
                   Keys({VK_CONTROL, 'C'});
                   EXPECT_EQ(Clipboard()->AsText(), "Save Project?\r\nUnsaved changes\r\nSave them now?");
                   EXPECT_EQ(MessageBeepCount(), Beeps + 1);
                   const String Line = "---------------------------\r\n";  // 27 dashes
                   EXPECT_EQ(AsDialog(F)->GetFormText(), Line + "Save Project?\r\n" + Line + "Unsaved changes\r\n" + Line +
                                                            "Yes   No   \r\n" + Line);
                   ClickOn(AsDialog(F)->ExpandButton(), 9, 9);
                   Clipboard()->SetAsText("");
                   Keys({VK_CONTROL, VK_SHIFT, 'C'});
                   EXPECT_EQ(Clipboard()->AsText(), "Save Project?\r\nUnsaved changes\r\nSave them now?\r\n\r\nDetails");
                   EXPECT_EQ(MessageBeepCount(), Beeps + 1) << "Ctrl+Shift+C does not beep";
                   Keys({'N'});
               }});
}

// ---------------------------------------------------------------------------------------------
// Layout

TEST_F(TaskDialogTest, LayoutFollowsTheResolutionTheTitleAndTheLiveTexts) {
    D.SetCommonButtons({cbOK});
    D.SetInstruction("Instruction");
    D.SetContent("Short");
    Integer At96 = 0;
    WhileModal([&] { return D.Execute(); }, {[&](TCustomForm* F) {
                   At96 = F->ClientWidth();
                   const Integer Height = F->ClientHeight();
                   D.SetContent("A content that is now much longer than it was: it wraps onto further lines of the "
                                "dialog, which grows to show all of them at once.");
                   EXPECT_GT(F->ClientHeight(), Height) << "the setter lays the shown dialog out again";
                   Keys({VK_RETURN});
               }});
    EXPECT_EQ(At96, 350);
    D.SetTitle(String(60, 'W'));
    WhileModal([&] { return D.Execute(); }, {[&](TCustomForm* F) {
                   EXPECT_GT(F->ClientWidth(), F->Canvas()->TextWidth(String(60, 'W'))) << "the title fits";
                   Keys({VK_RETURN});
               }});

    GdiSetScreen(1920, 1080, 144);
    D.SetTitle("");
    WhileModal([&] { return D.Execute(); }, {[&](TCustomForm* F) {
                   EXPECT_EQ(F->ClientWidth(), 525);
                   EXPECT_EQ(AsDialog(F)->CommonButtonList()[0]->Width(), 105) << "70 at 96 dots per inch";
                   Keys({VK_RETURN});
               }});
    GdiSetScreen(1920, 1080, 96);
}

TEST_F(TaskDialogTest, IconsReserveTheirPlaceAndCaptionsComeFromTheResourceStrings) {
    D.SetCommonButtons({cbYes, cbNo});
    D.SetInstruction("Instruction");
    Integer TextLeft[3] = {};
    const TTaskDialogIcon Icons[] = {TTaskDialogIcon::tiBlank, TTaskDialogIcon::tiNotUsed, TTaskDialogIcon::tiError};
    const String OldNo = SMsgDlgNo;
    SMsgDlgNo = "&Nein";
    for (Integer I = 0; I < 3; ++I) {
        D.SetIcon(Icons[I]);
        WhileModal([&] { return D.Execute(); }, {[&](TCustomForm* Form) {
                       TVazMessageForm* F = AsDialog(Form);
                       TextLeft[I] = F->InstructionLabel()->Left();
                       EXPECT_EQ(F->MainIcon() && F->MainIcon()->Visible(), I == 2);
                       EXPECT_EQ(ButtonNamed(F, "No")->Caption(), "&Nein");
                       Keys({'N'});
                   }});
    }
    SMsgDlgNo = OldNo;
    EXPECT_EQ(TextLeft[0], TextLeft[2]) << "a blank icon keeps its place";
    EXPECT_LT(TextLeft[1], TextLeft[0]) << "no icon, no place";
}

TEST_F(TaskDialogTest, UnattendedPrintsTitleAndContentAndTakesTheAnswerThatChangesNothing) {
    Application->SetUnattended(true);
    D.SetTitle("Save Project?");
    D.SetContent("Do you want to save the existing project?");
    struct {
        TCommonButtons Buttons;
        Integer Answer;
    } const Cases[] = {
        {{cbYes, cbNo}, 7}, {{cbOK}, 1}, {{cbYes, cbNo, cbCancel}, 2}, {{cbClose, cbRetry}, 3}, {{}, 1}, {{cbYes}, 2},
    };
    for (const auto& Case : Cases) {
        D.SetCommonButtons(Case.Buttons);
        testing::internal::CaptureStderr();
        EXPECT_EQ(D.Execute(), Case.Answer);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Save Project?: Do you want to save the existing project?\n");
    }
}

}  // namespace
