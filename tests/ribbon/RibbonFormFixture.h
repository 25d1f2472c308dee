// What the ribbon form tests share: the framework tests' manual clock, a registry of their own,
// the family's tones cleared, and the monitors, composition and visual styles put back.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/win/DwmApi.h"
#include "platform/win/Registry.h"
#include "ribbon/RibbonForm.h"
#include "tests/platform/forms/FormsFixture.h"
#include "tests/support/TempFolder.h"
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
        SetRegistryFolder("");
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
