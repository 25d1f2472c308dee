// What the ribbon-page tests share: a shown form with a pager and its active page, and toolbars of
// glow buttons standing on the page as ribbon groups.
#pragma once
#include "tests/platform/forms/FormsFixture.h"
#include "tests/toolbars/FakeRibbonPager.h"

class RibbonTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        Form = MakeForm(50, 50, 600, 200);
        Pager = new TFakePager(Form);
        Pager->SetParent(Form);
        Pager->SetBounds(0, 0, 600, 120);
        Page = NewPage(Pager);
        Pager->SetActivePage(Page);
        Form->Show();
        ProcessPendingMessages();
    }

    TCustomRibbonPage* NewPage(TWinControl* Parent) {
        auto* P = new TCustomRibbonPage(Form);
        P->SetParent(Parent);
        P->SetBounds(0, 0, Parent->ClientWidth(), 100);
        return P;
    }

    // A toolbar on P at X, Width wide.
    TVazToolBar* Group(TCustomRibbonPage* P, Integer X, Integer Width, const String& Name = "") {
        auto* T = new TVazToolBar(Form);
        if (!Name.empty()) T->SetName(Name);
        T->SetParent(P);
        T->SetBounds(X, 3, Width, P->Height() - 6);
        return T;
    }

    // A glow button on T at (X, Y), W x H.
    static TVazGlowButton* Glow(TVazCustomToolBar* T, Integer X, Integer Y, Integer W = 40, Integer H = 22) {
        auto* B = new TVazGlowButton(T->Owner());
        B->SetParent(T);
        B->SetBounds(X, Y, W, H);
        return B;
    }

    TForm* Form = nullptr;
    TFakePager* Pager = nullptr;
    TCustomRibbonPage* Page = nullptr;
};
