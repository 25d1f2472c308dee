// What the controls' tests share: the manual clock, a shown host form, synthesized input at a
// control's client points, and a way to act on a modal dialog while it runs.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

#include "platform/forms/Forms.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"

class TControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FOldClock = SetClock(&FClock);
        Application->SetUnattended(false);
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(100, 100, 520, 400);
        Form->Show();
        ProcessPendingMessages();
    }

    void TearDown() override {
        Events.OnIdle = nullptr;
        Form.reset();
        ProcessPendingMessages();
        Application->SetUnattended(true);
        SetClock(FOldClock);
    }

    template <class T>
    T* Add(Integer Left, Integer Top, Integer Width, Integer Height, TWinControl* Parent = nullptr) {
        auto* C = new T(Form.get());
        C->SetParent(Parent ? Parent : Form.get());
        C->SetBounds(Left, Top, Width, Height);
        ProcessPendingMessages();
        return C;
    }

    // A client point of a control on the screen.
    static POINT At(TControl* C, Integer X, Integer Y) { return C->ClientToScreen({X, Y}); }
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

    TManualClock FClock;
    TClock* FOldClock = nullptr;
    std::unique_ptr<TForm> Form;
    TApplicationEvents Events{nullptr};
};
