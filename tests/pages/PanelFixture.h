// What the panel tests share: a manual clock, a shown form to put panels on, pixels as the window
// manager has them, and a recorder in place of the link opener.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "pages/VazPanel.h"
#include "platform/forms/Forms.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"
#include "platform/win/Shell.h"
#include "tests/support/TempFolder.h"

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FOldClock = SetClock(&Clock);
        Application->SetUnattended(true);
        Form = std::make_unique<TForm>(nullptr);
        Form->SetBounds(50, 50, 700, 500);
        Form->Font()->SetName("Liberation Sans");
        Form->Font()->SetHeight(-12);
        Form->Show();
        ProcessPendingMessages();
    }
    void TearDown() override {
        Form.reset();
        Application->CancelHint();
        ReleaseCapture();
        ProcessPendingMessages();
        SetClock(FOldClock);
    }

    // A panel of class T on the form (or on Parent), at the given bounds.
    template <class T = TVazPanel>
    T* Add(Integer Left, Integer Top, Integer Width, Integer Height, TWinControl* Parent = nullptr) {
        auto* P = new T(Form.get());
        P->SetParent(Parent ? Parent : Form.get());
        P->SetBounds(Left, Top, Width, Height);
        return P;
    }

    // The pixel of a client point of Control as the window manager shows it.
    COLORREF Pixel(TControl* Control, Integer X, Integer Y) {
        ProcessPendingMessages();
        const TPoint S = Control->ClientToScreen({X, Y});
        RECT W;
        GetWindowRect(Form->Handle(), &W);
        return WindowPixel(Form->Handle(), S.X - W.Left, S.Y - W.Top);
    }
    static COLORREF RGBOf(TColor Color) { return ColorToRGB(Color) & 0xFFFFFF; }
    static POINT At(TControl* Control, Integer X, Integer Y) { return Control->ClientToScreen({X, Y}); }

    TManualClock Clock;
    std::unique_ptr<TForm> Form;

private:
    TClock* FOldClock = nullptr;
};

// Replaces the link opener while it lives and tells what reached it.
class TOpenerRecorder {
public:
    TOpenerRecorder() : FLog(FFolder.File("opened")) {
        SetLinkOpener({"/bin/sh", "-c", "printf '%s\\n' \"$0\" >> '" + FLog + "'"});
    }
    ~TOpenerRecorder() { SetLinkOpener({}); }
    std::vector<std::string> Opened() const {
        std::ifstream In(FLog);
        std::vector<std::string> Lines;
        for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
        return Lines;
    }

private:
    TTempFolder FFolder;
    std::string FLog;
};
