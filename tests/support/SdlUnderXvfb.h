// A fixture for a subsystem's end-to-end test: an Xvfb server of its own with the SDL2 back end on
// it (skipped where either is missing), pumping of both, and the X screen compared with a form as
// the window manager writes it.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/display/Display.h"
#include "platform/forms/Forms.h"
#include "platform/user/UserTesting.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Xvfb.h"

class SdlUnderXvfbTest : public ::testing::Test {
protected:
    explicit SdlUnderXvfbTest(std::string Screen = "1024x768x24") : FScreen(std::move(Screen)) {}

    void SetUp() override {
#ifndef SHIPWRIGHT_HAVE_SDL2
        GTEST_SKIP() << "SDL2 is not built";
#endif
        for (const char* Tool : {"Xvfb", "xdotool", "xwd"})
            if (!xvfb::OnPath(Tool)) GTEST_SKIP() << Tool << " is not installed";
        Server = std::make_unique<xvfb::TXvfb>(FScreen);
        ASSERT_FALSE(Server->Display().empty());
        Display = std::make_unique<xvfb::TDisplayVariable>(Server->Display());
        setenv("SHIPWRIGHT_DISPLAY", "sdl", 1);
        Backend = &InstallDisplayBackend(false);
        unsetenv("SHIPWRIGHT_DISPLAY");
    }

    void TearDown() override {
        if (!Backend) return;
        ProcessPendingMessages();
        CloseDisplayBackend();
    }

    void Pump(int Rounds) {
        for (int I = 0; I < Rounds; ++I) {
            Backend->PumpEvents(10);
            ProcessPendingMessages();
        }
    }

    // Pixels of the form on the X screen that differ from the form as the window manager writes it.
    int DifferencesOnScreen(TForm& Form) {
        if (!WriteWindowToPng(Form.Handle(), Folder.File("form.png"))) return -1;
        const xvfb::TXwd Screen = xvfb::CaptureScreen(Server->Display(), Folder.File("screen.xwd"));
        if (Screen.Data.size() < 100) return -1;
        RECT R;
        GetWindowRect(Form.Handle(), &R);
        return xvfb::ScreenDifferences(Screen, Folder.File("form.png"), R.Left, R.Top);
    }

    std::unique_ptr<xvfb::TXvfb> Server;
    std::unique_ptr<xvfb::TDisplayVariable> Display;
    TDisplayBackend* Backend = nullptr;
    TTempFolder Folder;

private:
    std::string FScreen;
};
