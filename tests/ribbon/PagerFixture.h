// What the ribbon tests share: a shown form with a ribbon pager across its top and pages made
// with given captions, on the manual clock, at the toolbar family's default DPI.
#pragma once
#include <initializer_list>

#include "ribbon/RibbonPager.h"
#include "tests/platform/forms/FormsFixture.h"
#include "toolbarlook/VazToolBarEnvironment.h"

class PagerTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        ToolBarDPIScaleReady = true;  // the family's 96 dpi values stay as they are
        Form = MakeForm(50, 50, 640, 240);
        Pager = new TVazToolBarPager(Form);
        Pager->SetParent(Form);
        Pager->BeginLoading();
        Pager->EndLoading();
        Form->Show();
        ProcessPendingMessages();
    }
    void TearDown() override {
        SetScenicRibbonFlag(false);
        SetGlassFlag(false);
        TFormsTest::TearDown();
    }

    // Pages with these captions, the first one active.
    void AddPages(std::initializer_list<const char*> Captions) {
        for (const char* Caption : Captions) Pager->AddVazPage(Caption);
        if (Pager->ActivePageIndex() < 0) Pager->SetActivePageIndex(0);
        ProcessPendingMessages();
    }
    TVazPage* Page(Integer Index) const { return Pager->VazPages(Index); }
    // The tab's rectangle in pager coordinates.
    TRect Tab(Integer Index) const { return Pager->GetTabRect(Index); }
    TTabGroupItem* AddGroup(Integer Start, Integer End, const String& Caption = "") {
        TTabGroupItem* Item = Pager->TabGroups()->Add();
        Item->SetTabIndexStart(Start);
        Item->SetTabIndexEnd(End);
        Item->SetCaption(Caption);
        return Item;
    }

    TForm* Form = nullptr;
    TVazToolBarPager* Pager = nullptr;
};
