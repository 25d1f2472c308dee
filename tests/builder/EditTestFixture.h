// A new project in the main window, shown, driven by synthesized mouse and keys and a manual
// clock; dialogs get their answers from a script, in order.
#pragma once
#include <deque>
#include <functional>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"
#include "tests/builder/ProjectTestFixture.h"

class EditTest : public ProjectTest {
protected:
    using TStep = std::function<void()>;

    void SetUp() override {
        FormerClock = SetClock(&Clock);
        ProjectTest::SetUp();
        Form->OnShow = nullptr;
        Form->Show();
        Events.OnIdle = [this](TObject*, bool& Done) {
            TCustomForm* Active = Screen->ActiveForm();
            if (!Active || Active == Form) return;
            Done = false;
            Dialogs.push_back(Active->Caption());
            if (Steps.empty()) {
                ADD_FAILURE() << "unexpected dialog " << Active->Caption();
                TestKeys({VK_ESCAPE});
                return;
            }
            const TStep Step = Steps.front();
            Steps.pop_front();
            Step();
        };
    }
    void TearDown() override {
        Events.OnIdle = nullptr;
        Application->SetUnattended(true);
        ProjectTest::TearDown();
        SetClock(FormerClock);
    }
    // A new window, as after restarting the program.
    void ReopenForm() {
        CloseForm();
        OpenForm();
    }

    // The dialogs that come next take these answers.
    void Answer(std::initializer_list<TStep> Script) {
        Application->SetUnattended(false);
        Steps.assign(Script);
    }
    static TStep Choose(const std::vector<std::string>& Paths) {
        return [Paths] {
            // Several names are quoted, as a multiple selection takes them.
            std::string Typed;
            if (Paths.size() == 1)
                Typed = Paths.front();
            else
                for (const std::string& Path : Paths) Typed += "\"" + Path + "\" ";
            TestText(Typed);
            TestKeys({VK_RETURN});
        };
    }
    static TStep Yes() { return [] { TestKeys({VK_RETURN}); }; }
    // The question's No button by its accelerator: Escape closes only a dialog that may be cancelled.
    static TStep No() { return [] { TestKeys({'N'}); }; }

    // Brings the page that holds Control to the front.
    void Show(TControl* Control) {
        for (TControl* P = Control; P; P = P->Parent()) {
            if (auto* Page = dynamic_cast<TVazOfficePage*>(P)) {
                Form->VazToolBarPager1->SetActivePage(Form->VazPage1);
                Form->VazOfficePager1->SetActivePage(Page);
            } else if (auto* Page = dynamic_cast<TVazPage*>(P); Page && Page != Form->VazPage1) {
                Form->VazToolBarPager1->SetActivePage(Page);
            }
        }
        ProcessPendingMessages();
    }
    // Types the text, then pauses as a user does.
    void TypeInto(TWinControl* Edit, const std::string& Text) {
        TypeWithoutPause(Edit, Text);
        PauseTyping();
    }
    void TypeWithoutPause(TWinControl* Edit, const std::string& Text) {
        Show(Edit);
        Edit->SetFocus();
        TestKeys({VK_CONTROL, VK_END});
        TestText(Text);
    }
    void PauseTyping() { AdvanceClock(Form->PreviewTimer->Interval()); }
    void ClickOn(TControl* Control, Integer X = 8) {
        Show(Control);
        TestClick(Control->ClientToScreen({X, Control->Height() / 2}));
    }
    // Picks an entry of a drop-down list with the keys.
    void ChooseIn(TVazOfficeComboBox* List, Integer Index) {
        Show(List);
        List->SetFocus();
        TestKeys({VK_HOME});
        for (Integer I = 0; I < Index; ++I) TestKeys({VK_DOWN});
    }
    // A click on a row of the file list, as the user selects an item.
    void ClickRow(Integer Row) {
        Show(Form->filelist);
        TestClick(Form->filelist->ClientToScreen({150, Row * 40 + 20}));
    }
    TControl* CompressChoice(Integer Index) { return static_cast<TControl*>(Form->compress->Controls(Index)); }

    // The preview and the control file once the edits so far are written.
    std::string PreviewText() {
        Form->WaitForPreview();
        return Form->Memo1->Lines()->Text();
    }
    std::string InfPath() {
        Form->WaitForPreview();
        return SettingsFolder() + "/" + ChangeFileExt(CurrentProjectName, ".INF");
    }
    // The control file as the last edit left it on disk.
    TUpdateControlFile OnDisk() { return TUpdateControlFile::FromFile(InfPath()); }

    TManualClock Clock;
    TClock* FormerClock = nullptr;
    std::deque<TStep> Steps;
    std::vector<std::string> Dialogs;  // captions of the dialogs answered
    TApplicationEvents Events{nullptr};
};
