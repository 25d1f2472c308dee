// What the ribbon-page tests share: a shown form with a pager and its active page, and toolbars of
// glow buttons standing on the page as ribbon groups.
#pragma once
#include "platform/forms/PngImage.h"
#include "platform/rtl/Classes.h"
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

    // A 32 x 32 disc in Fill on a white ground, as PNG bytes.
    static void LoadGlyph(TGDIPPicture* Picture, TColor Fill) {
        TBitmap B;
        B.SetSize(32, 32);
        B.Canvas()->Brush()->SetColor(clWhite);
        B.Canvas()->FillRect(TRect(0, 0, 32, 32));
        B.Canvas()->Brush()->SetColor(Fill);
        B.Canvas()->Pen()->SetColor(clNavy);
        B.Canvas()->Ellipse(2, 2, 30, 30);
        TPngImage Png;
        Png.Assign(&B);
        TMemoryStream Stream;
        Png.SaveToStream(&Stream);
        Stream.SetPosition(0);
        Picture->LoadFromStream(&Stream);
    }

    TForm* Form = nullptr;
    TFakePager* Pager = nullptr;
    TCustomRibbonPage* Page = nullptr;
};
