// What the panel tests share: the framework tests' manual clock and forms, a shown form to put
// panels on, and a recorder in place of the link opener.
#pragma once
#include <fstream>
#include <string>
#include <vector>

#include "pages/VazPanel.h"
#include "platform/win/Shell.h"
#include "tests/platform/forms/FormsFixture.h"
#include "tests/support/TempFolder.h"

class PanelTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        Form = MakeForm(50, 50, 690, 470);
        Form->Font()->SetName("Liberation Sans");
        Form->Font()->SetHeight(-12);
        Form->Show();
        ProcessPendingMessages();
    }

    // A panel of class T on the form (or on Parent), at the given bounds.
    template <class T = TVazPanel>
    T* Add(Integer Left, Integer Top, Integer Width, Integer Height, TWinControl* Parent = nullptr) {
        auto* P = new T(Form);
        P->SetParent(Parent ? Parent : Form);
        P->SetBounds(Left, Top, Width, Height);
        return P;
    }
    static COLORREF RGBOf(TColor Color) { return ColorToRGB(Color) & 0xFFFFFF; }

    TForm* Form = nullptr;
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
