// What the smooth edit tests share: a shown form, edits placed on it, typing and keys through
// the window manager, and the locale's separators put back after each test.
#pragma once
#include <gtest/gtest.h>

#include "platform/rtl/SysUtils.h"
#include "smooth/VazSmoothEditButton.h"
#include "tests/platform/forms/FormsFixture.h"

class SmoothEditTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        FormatSettings.DecimalSeparator = '.';
        FormatSettings.ThousandSeparator = ',';
        Form = MakeForm(100, 100, 420, 300);
        Form->Show();
        Edit = Add<TVazSmoothEdit>(20, 20);
        ProcessPendingMessages();
    }
    void TearDown() override {
        FormatSettings = TFormatSettings();
        TFormsTest::TearDown();
    }

    template <class T = TVazSmoothEdit>
    T* Add(Integer X, Integer Y, Integer W = 150, Integer H = 21) {
        auto* E = new T(Form);
        E->SetParent(Form);
        E->SetBounds(X, Y, W, H);
        return E;
    }
    // Focuses E and leaves the caret (and a selection) where a user would have put it.
    static void Caret(TVazSmoothEdit* E, Integer Start, Integer Length = 0) {
        if (!E->Focused()) E->SetFocus();
        ProcessPendingMessages();
        E->SetSelStart(Start);
        E->SetSelLength(Length);
    }
    static void Type(const String& Text) {
        TestText(Text);
        ProcessPendingMessages();
    }
    static void Keys(std::initializer_list<int> K) {
        TestKeys(K);
        ProcessPendingMessages();
    }
    static String Window(TVazSmoothEdit* E) { return E->EditText(); }

    TForm* Form = nullptr;
    TVazSmoothEdit* Edit = nullptr;
};
