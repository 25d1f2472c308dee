// What the framework tests share: a manual clock, unattended dialogs, an event journal, and
// small control classes that record or paint something known.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Forms.h"
#include "platform/user/UserTesting.h"
#include "platform/win/Clock.h"

class TFormsTest : public ::testing::Test {
protected:
    void SetUp() override {
        FOldClock = SetClock(&FClock);
        Application->SetUnattended(true);
    }
    void TearDown() override {
        FForms.clear();
        Application->CancelHint();
        ReleaseCapture();
        ProcessPendingMessages();
        BYTE Keys[256] = {};
        SetKeyboardState(Keys);
        SetClock(FOldClock);
    }

    // A form the fixture frees, at (X, Y) with the given client size.
    TForm* MakeForm(Integer X = 100, Integer Y = 100, Integer ClientWidth = 300, Integer ClientHeight = 200) {
        auto* Form = FForms.emplace_back(std::make_unique<TForm>(nullptr)).get();
        Form->SetBounds(X, Y, Form->Width(), Form->Height());
        Form->SetClientWidth(ClientWidth);
        Form->SetClientHeight(ClientHeight);
        return Form;
    }

    // A new control owned by Parent's form, on Parent at R.
    template <class T>
    static T* Place(TWinControl* Parent, const TRect& R) {
        auto* Control = new T(GetParentForm(Parent) ? static_cast<TComponent*>(GetParentForm(Parent)) : Parent);
        Control->SetParent(Parent);
        Control->SetBoundsRect(R);
        return Control;
    }

    // The screen point of a client point of Control.
    static POINT At(TControl* Control, Integer X, Integer Y) { return Control->ClientToScreen({X, Y}); }
    // A client pixel of Control as its form's surface shows it once painting is done.
    static COLORREF Pixel(TControl* Control, Integer X, Integer Y) {
        ProcessPendingMessages();
        const HWND Form = GetParentForm(Control)->Handle();
        const TPoint S = Control->ClientToScreen({X, Y});
        RECT W;
        GetWindowRect(Form, &W);
        return WindowPixel(Form, S.X - W.Left, S.Y - W.Top) & 0xFFFFFF;
    }

    void Log(const std::string& Entry) { FLog.push_back(Entry); }
    TNotifyEvent Logger(const std::string& Entry) {
        return [this, Entry](TObject*) { Log(Entry); };
    }

    TManualClock FClock;
    TClock* FOldClock = nullptr;
    std::vector<std::unique_ptr<TForm>> FForms;
    std::vector<std::string> FLog;
};

// A windowed control that fills itself with one colour.
class TSolidControl : public TCustomControl {
public:
    explicit TSolidControl(TComponent* AOwner, TColor AFill = clRed) : TCustomControl(AOwner), Fill(AFill) {}
    TColor Fill;
    int Paints = 0;

protected:
    void Paint() override {
        ++Paints;
        Canvas()->Brush()->SetColor(Fill);
        Canvas()->FillRect(ClientRect());
    }
};

// A graphic control that fills itself with one colour.
class TSolidGraphic : public TGraphicControl {
public:
    explicit TSolidGraphic(TComponent* AOwner, TColor AFill = clBlue) : TGraphicControl(AOwner), Fill(AFill) {}
    TColor Fill;

protected:
    void Paint() override {
        Canvas()->Brush()->SetColor(Fill);
        Canvas()->FillRect(ClientRect());
    }
};
