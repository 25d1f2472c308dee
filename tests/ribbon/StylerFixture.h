// What the Office styler's tests share: a form holding a styler, a ribbon pager that may be
// registered with it, and a toolbar stand-in logging the change codes it hears; the look flags
// and tone records the styler writes are put back after each test.
#pragma once
#include "graphics/VazGDIP.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazToolBarStylers.h"
#include "tests/platform/forms/FormsFixture.h"
#include "tests/toolbarlook/ToolBarStylerFakes.h"
#include "toolbarlook/VazToolBarMessages.h"

class StylerTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        FOldFlags = {GetGlassFlag(), GetScenicRibbonFlag(), GetWin8Flag(), GetWin10Flag()};
        Form = MakeForm(50, 50, 640, 240);
        Styler = new TVazToolBarOfficeStyler(Form);
        Client->SetName("ToolBar1");
        Styler->AddControl(Client.get());
    }
    void TearDown() override {
        TFormsTest::TearDown();
        SetGlassFlag(FOldFlags[0]);
        SetScenicRibbonFlag(FOldFlags[1]);
        SetWin8Flag(FOldFlags[2]);
        SetWin10Flag(FOldFlags[3]);
        MetroTones = AppButtonTones = ClearTones();
    }

    // A pager on the form, aligned to its top, looking through the styler.
    TVazToolBarPager* AddPager() {
        Pager = new TVazToolBarPager(Form);
        Pager->SetName("Pager1");
        Pager->SetParent(Form);
        Pager->SetToolBarStyler(Styler);
        return Pager;
    }

    TForm* Form = nullptr;
    TVazToolBarOfficeStyler* Styler = nullptr;
    TVazToolBarPager* Pager = nullptr;
    TStylerLog Log;
    // Outlives the form, as the toolbars that take themselves off the styler's list do.
    std::unique_ptr<TFakeClient> Client = std::make_unique<TFakeClient>(nullptr, Log);

private:
    std::array<bool, 4> FOldFlags{};
};
