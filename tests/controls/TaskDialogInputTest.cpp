#include "controls/TaskDialog.h"
#include "platform/forms/Clipbrd.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/rtl/DateUtils.h"
#include "tests/controls/DialogsFixture.h"

namespace {

using enum TInputType;

TVazMessageForm* AsDialog(TCustomForm* F) { return static_cast<TVazMessageForm*>(F); }

class TaskDialogInputTest : public TDialogsTest {
protected:
    TVazInputTaskDialog D{Form.get()};

    Integer Run(std::initializer_list<TStep> Steps) { return WhileModal([&] { return D.Execute(); }, Steps); }
};

TEST_F(TaskDialogInputTest, EachInputTypeBringsItsValueBackEvenWhenCancelled) {
    EXPECT_TRUE(D.Options().Contains(TTaskDialogOption::doHyperlinks));
    EXPECT_EQ(D.InputType(), itEdit);
    D.SetCommonButtons({TCommonButton::cbOK, TCommonButton::cbCancel});
    D.SetContent("Value:");
    const TDateTime Day = EncodeDate(2024, 2, 29), Moment = EncodeTime(13, 45, 30, 0);
    struct {
        TInputType Type;
        String Before;
        std::function<void(TVazMessageForm*)> Enter;
        int Key;
        Integer Result;
        String After;
    } const Cases[] = {
        {itEdit, "old", [](auto) { Keys({VK_CONTROL, 'A'}); TestText("new"); }, VK_RETURN, 1, "new"},
        {itPassword, "", [](TVazMessageForm* F) {
             EXPECT_EQ(F->InputEdit()->PasswordChar(), '*');
             TestText("secret");
         }, VK_RETURN, 1, "secret"},
        {itEdit, "", [](auto) { TestText("typed"); }, VK_ESCAPE, 2, "typed"},
        {itMemo, "one\r\ntwo", [](TVazMessageForm* F) { EXPECT_EQ(F->InputMemo()->Lines()->Count(), 2); }, VK_RETURN,
         1, "one\r\ntwo\r\n"},
        {itComboEdit, "", [](auto) { TestText("Gamma"); }, VK_RETURN, 1, "Gamma"},
        {itDate, "", [&](TVazMessageForm* F) { F->InputDate()->SetDateTime(Day); }, VK_RETURN, 1, DateToStr(Day)},
        {itTime, "", [&](TVazMessageForm* F) { F->InputDate()->SetDateTime(Moment); }, VK_RETURN, 1,
         TimeToStr(Moment)},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(int(Case.Type));
        D.SetInputType(Case.Type);
        D.SetInputText(Case.Before);
        EXPECT_EQ(Run({[&](TCustomForm* F) {
                      ProcessPendingMessages();
                      Case.Enter(AsDialog(F));
                      Keys({Case.Key});
                  }}),
                  Case.Result);
        EXPECT_EQ(D.InputText(), Case.After);
    }
}

TEST_F(TaskDialogInputTest, ListOnlyComboStartsOnTheItemNamedOrIndexed) {
    D.SetInputType(itComboList);
    D.SetCommonButtons({TCommonButton::cbOK});
    for (const char* Item : {"Alpha", "Beta", "Gamma"}) D.InputItems()->Add(Item);
    D.SetInputText("Gamma");
    struct {
        Integer Index, Shown;
    } const Cases[] = {{-2, 2}, {-1, -1}, {0, 0}};
    for (const auto& Case : Cases) {
        D.SetInputItemIndex(Case.Index);
        Run({[&](TCustomForm* F) {
            EXPECT_EQ(AsDialog(F)->InputCombo()->ItemIndex(), Case.Shown) << Case.Index;
            Keys({VK_RETURN});
        }});
        EXPECT_EQ(D.InputItemIndex(), Case.Shown);
    }
}

// With its list open the combo input keeps Return and Escape: Return takes the item the list shows,
// Escape closes the list; once it is closed the dialog's buttons answer them.
TEST_F(TaskDialogInputTest, AnOpenComboListKeepsReturnAndEscapeFromTheButtons) {
    D.SetCommonButtons({TCommonButton::cbOK, TCommonButton::cbCancel});
    for (const char* Item : {"Alpha", "Beta", "Gamma"}) D.InputItems()->Add(Item);
    for (const TInputType Type : {itComboEdit, itComboList}) {
        SCOPED_TRACE(int(Type));
        D.SetInputType(Type);
        D.SetInputText("Alpha");
        D.SetInputItemIndex(0);
        TComboBox* Combo = nullptr;
        EXPECT_EQ(Run({[&](TCustomForm* F) {
                           Combo = AsDialog(F)->InputCombo();
                           Keys({VK_MENU, VK_DOWN});
                           EXPECT_TRUE(Combo->DroppedDown());
                           Keys({VK_DOWN});
                           Keys({VK_RETURN});
                       },
                       [&](TCustomForm*) {
                           EXPECT_FALSE(Combo->DroppedDown());
                           EXPECT_EQ(Combo->Text(), "Beta");
                           Keys({VK_F4});
                           Keys({VK_ESCAPE});
                       },
                       [&](TCustomForm*) {
                           EXPECT_FALSE(Combo->DroppedDown());
                           Keys({VK_RETURN});
                       }}),
                  1);
        EXPECT_EQ(D.InputText(), "Beta");
    }
}

TEST_F(TaskDialogInputTest, ARefusingValidationKeepsTheDialogOpenWithTheNewValue) {
    D.SetCommonButtons({TCommonButton::cbOK, TCommonButton::cbCancel});
    D.SetValidateData(42);
    std::vector<Integer> Results;
    D.OnValidateInputText = [&](TObject*, String& NewValue, Integer Data, Integer ModalResult, bool& IsValid) {
        EXPECT_EQ(Data, 42);
        Results.push_back(ModalResult);
        if (ModalResult == mrCancel) return;
        IsValid = NewValue.size() >= 3;
        if (!IsValid) NewValue = "";
    };
    EXPECT_EQ(Run({[](TCustomForm*) {
                       TestText("ab");
                       Keys({VK_RETURN});
                   },
                   [](TCustomForm* F) {
                       EXPECT_EQ(AsDialog(F)->InputEdit()->Text(), "") << "the handler's value shows";
                       EXPECT_TRUE(AsDialog(F)->InputEdit()->Focused());
                       TestText("abc");
                       Keys({VK_RETURN});
                   }}),
              1);
    EXPECT_EQ(D.InputText(), "abc");
    EXPECT_EQ(Run({[](TCustomForm*) { Keys({VK_ESCAPE}); }}), 2) << "a cancel the handler lets pass";
    EXPECT_EQ(Results, (std::vector<Integer>{1, 1, 2}));
}

TEST_F(TaskDialogInputTest, ALentControlComesBackHiddenToItsParentOnEveryWayOut) {
    auto* Lent = Add<TEdit>(10, 10, 150, 21);
    D.SetInputType(itCustom);
    EXPECT_THROW(D.Execute(), EInvalidOperation);
    D.SetInputControl(Lent);
    D.SetInputText("lent text");
    D.SetCommonButtons({TCommonButton::cbOK});
    std::vector<bool> AskedByForm;
    D.OnDialogInputGetText = [&](TObject* Sender, String& Text) {
        AskedByForm.push_back(dynamic_cast<TVazMessageForm*>(Sender) != nullptr);
        Text = "from the handler";
    };
    Run({[&](TCustomForm* F) {
        EXPECT_EQ(Lent->Parent(), F);
        EXPECT_TRUE(Lent->Visible());
        EXPECT_EQ(Lent->Text(), "lent text");
        EXPECT_TRUE(Lent->Focused());
        Keys({VK_RETURN});
    }});
    EXPECT_EQ(Lent->Parent(), Form.get());
    EXPECT_FALSE(Lent->Visible());
    EXPECT_EQ(D.InputText(), "from the handler");
    ASSERT_FALSE(AskedByForm.empty());
    EXPECT_TRUE(AskedByForm.back()) << "the form asks, not the component";

    // A form that goes without closing (freed on the way out) still gives the control back.
    {
        TVazMessageForm Dialog(nullptr);
        Dialog.BuildTaskDialog(&D);
        EXPECT_EQ(Lent->Parent(), &Dialog);
    }
    EXPECT_EQ(Lent->Parent(), Form.get());

    // Without a tab stop the lent control does not take the focus.
    Lent->SetTabStop(false);
    Run({[&](TCustomForm*) {
        EXPECT_FALSE(Lent->Focused());
        Keys({VK_RETURN});
    }});
}

TEST_F(TaskDialogInputTest, ShowingStartsFromTheOptionsAndCountsTimeFromZero) {
    // The focus control sits in a panel lent to the dialog.
    auto* Panel = Add<TPanel>(10, 10, 200, 40);
    auto* Other = Add<TEdit>(5, 5, 100, 21);
    Other->SetParent(Panel);
    D.SetInputType(itCustom);
    D.SetInputControl(Panel);
    D.SetCommonButtons({TCommonButton::cbOK});
    D.SetExpandedText("More");
    D.SetExpandedDefault(true);
    D.SetVerificationText("Remember");
    D.SetVerifyResult(true);
    D.SetAutoClose(true);
    D.SetAutoCloseTimeOut(100000);
    D.SetFocusControl(Other);
    for (Integer Time = 0; Time < 2; ++Time)
        Run({[&](TCustomForm* F) {
            TVazMessageForm* Dialog = AsDialog(F);
            EXPECT_EQ(D.AutoCloseCounter(), 0);
            EXPECT_TRUE(Dialog->Expanded());
            EXPECT_TRUE(Dialog->VerificationCheck()->Checked());
            EXPECT_TRUE(Other->Focused()) << "the focus control asked for goes first";
            AdvanceClock(100);
            Keys({VK_RETURN});
        }});
}

TEST_F(TaskDialogInputTest, CtrlCInAnEditWithASelectionCopiesTheSelection) {
    D.SetTitle("Title");
    D.SetContent("Content");
    D.SetInputText("copy me");
    D.SetCommonButtons({TCommonButton::cbOK});
    Run({[](TCustomForm* F) {
        AsDialog(F)->InputEdit()->SelectAll();
        Keys({VK_CONTROL, 'C'});
        EXPECT_EQ(Clipboard()->AsText(), "copy me");
        AsDialog(F)->InputEdit()->SetSelLength(0);
        Keys({VK_CONTROL, 'C'});
        EXPECT_EQ(Clipboard()->AsText(), "Title\r\n\r\nContent\r\n\r\n") << "without a selection the dialog is copied";
        Keys({VK_RETURN});
    }});
}

}  // namespace
