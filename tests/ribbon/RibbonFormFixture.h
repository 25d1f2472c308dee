// What the ribbon form tests share: the framework tests' manual clock, a registry of their own,
// the family's tones cleared, and the monitors, the family's DPI values, composition and visual
// styles put back.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/win/DwmApi.h"
#include "platform/win/Registry.h"
#include "ribbon/RibbonForm.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazToolBarStylers.h"
#include "tests/platform/forms/FormsFixture.h"
#include "tests/support/Ink.h"
#include "tests/support/TempFolder.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "toolbarlook/VazToolBarMessages.h"

class RibbonFormTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        SetRegistryFolder(FRegistry.Path());
        FMonitors = GetMonitors();
        MetroTones = AppButtonTones = ClearTones();
    }
    void TearDown() override {
        FRibbonForms.clear();
        TFormsTest::TearDown();
        MetroTones = AppButtonTones = ClearTones();
        DesktopComposition() = false;
        VisualStyles().Active = false;
        SetMonitors(FMonitors);
        UpdateDPIScale(96);
        SetRegistryFolder("");
    }

    // A screen of Dpi, whose scale the toolbar family takes at the next ribbon, as in a new program.
    static void SetScreenDpi(Integer Dpi) {
        SetMonitors({{{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, Dpi}});
        ToolBarDPIScale = 1.0f, ToolBarFormPPI = 96, ScaledToolBarCaptionHeight = 16, ScaledPageCaptionHeight = 26;
        ToolBarDPIScaleReady = false;
    }

    // A ribbon form the fixture frees, at R, made as a form class with its controls is.
    TVazToolBarForm* MakeRibbonForm(const TRect& R = Bounds(100, 100, 400, 300)) {
        auto* Form = FRibbonForms.emplace_back(std::make_unique<TVazToolBarForm>(nullptr)).get();
        Form->SetBoundsRect(R);
        Form->AfterConstruction();
        return Form;
    }
    // Shown in the flat look of the light tones of Color.
    TVazToolBarForm* MakeFlatForm(const TRect& R = Bounds(100, 100, 400, 300), TColor Color = 0x9A572B) {
        TVazToolBarForm* Form = MakeRibbonForm(R);
        Form->SetColorTones(CreateMetroTones(true, Color, clBlack));
        Form->Show();
        ProcessPendingMessages();
        return Form;
    }
    // A pager of one page across the top of Form, brought up, and the form shown.
    static TVazToolBarPager* AddOnePageRibbon(TVazToolBarForm* Form) {
        auto* Pager = new TVazToolBarPager(Form);
        Pager->SetParent(Form);
        Pager->Update();
        Pager->AddVazPage("Home");
        Form->Show();
        ProcessPendingMessages();
        return Pager;
    }
    // A ribbon form made in code with its sizes for 96 dpi, Width x Height: its pager brought up,
    // Build puts the pages on it, a styler takes Look after them, and the form is scaled to the
    // screen's resolution and shown. Pager and styler are named, as a form's are.
    TVazToolBarPager* CodeMadeRibbon(TToolBarStyle Look, Integer Width, Integer Height,
                                     const std::function<void(TVazToolBarPager*)>& Build) {
        MetroTones = AppButtonTones = ClearTones();  // each form starts from no flat look
        TVazToolBarForm* Form = MakeRibbonForm();
        Form->SetPixelsPerInch(96);
        Form->SetBounds(0, 0, Width, Height);
        auto* Pager = new TVazToolBarPager(Form);
        Pager->SetName("VazToolBarPager1");
        Pager->SetParent(Form);
        Pager->Update();
        Build(Pager);
        auto* Styler = new TVazToolBarOfficeStyler(Form);
        Styler->SetName("VazToolBarOfficeStyler1");
        Pager->SetToolBarStyler(Styler);
        Styler->SetStyle(Look);
        Form->SetPixelsPerInch(Screen->PixelsPerInch());
        Form->Show();
        ProcessPendingMessages();
        return Pager;
    }
    // Glass is possible: composition and visual styles on.
    static void TurnGlassOn() {
        VisualStyles().Active = true;
        DesktopComposition() = true;
    }
    // The hit test of a point in window coordinates.
    static LRESULT HitAt(TForm* Form, Integer X, Integer Y) {
        RECT R;
        GetWindowRect(Form->Handle(), &R);
        return SendMessage(Form->Handle(), WM_NCHITTEST, 0, MAKELPARAM(R.Left + X, R.Top + Y));
    }
    static COLORREF FramePixel(TForm* Form, Integer X, Integer Y) {
        ProcessPendingMessages();
        return WindowPixel(Form->Handle(), X, Y) & 0xFFFFFF;
    }

    TTempFolder FRegistry;
    std::vector<TMonitorArea> FMonitors;
    std::vector<std::unique_ptr<TVazToolBarForm>> FRibbonForms;
};
