// What the tests of the dialogs, combo boxes and spin edits add to the controls' fixture: a shown
// host form, clicks and keys at a control's client points, and a way to act on a modal dialog
// while it runs.
#pragma once
#include <deque>
#include <functional>

#include "tests/controls/ControlsFixture.h"

class TDialogsTest : public TControlsTest {
protected:
    void SetUp() override {
        TControlsTest::SetUp();
        Application->SetUnattended(false);
        Form->SetBounds(100, 100, 520, 400);
        Show();
    }

    void TearDown() override {
        Events.OnIdle = nullptr;
        TControlsTest::TearDown();
        Application->SetUnattended(true);
    }

    static void ClickOn(TControl* C, Integer X, Integer Y) {
        TestClick(At(C, X, Y));
        ProcessPendingMessages();
    }
    static void Keys(std::initializer_list<int> K) {
        TestKeys(K);
        ProcessPendingMessages();
    }

    using TStep = std::function<void(TCustomForm* Dialog)>;

    // Runs Show (which shows a modal form and returns its answer) and, each time the modal form
    // is active and idle, takes the next step on it. A form still open after the last step is a
    // failure: it is closed with mrNone.
    template <class TShow>
    auto WhileModal(TShow Show, std::initializer_list<TStep> Steps) {
        std::deque<TStep> Pending(Steps);
        TCustomForm* Host = Form.get();
        Events.OnIdle = [&Pending, Host](TObject*, bool& Done) {
            TCustomForm* Active = Screen->ActiveForm();
            if (!Active || Active == Host || !Active->FormState().Contains(TFormStateItem::fsModal)) return;
            Done = false;
            if (Pending.empty()) {
                ADD_FAILURE() << "the dialog \"" << Active->Caption() << "\" is still open";
                Active->SetModalResult(-99);
                return;
            }
            const TStep Step = Pending.front();
            Pending.pop_front();
            Step(Active);
        };
        auto Result = Show();
        Events.OnIdle = nullptr;
        EXPECT_TRUE(Pending.empty()) << Pending.size() << " steps not taken";
        return Result;
    }

    TApplicationEvents Events{nullptr};
};
