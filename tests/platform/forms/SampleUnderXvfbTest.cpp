// Forms under the SDL2 back end on an Xvfb server of their own: clicked through the X server, and
// the X screen compared with the same forms written by the window manager.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "platform/display/Display.h"
#include "platform/user/UserTesting.h"
#include "StandardSample.h"
#include "tests/support/TempFolder.h"
#include "tests/support/XvfbFixture.h"

namespace {

using namespace xvfb;

class SampleUnderXvfbTest : public TSdlOnXvfbTest {
protected:
    SampleUnderXvfbTest() : TSdlOnXvfbTest("1024x768x24") {}

    void Pump(int Rounds) { X->Pump(Rounds); }

    // Pixels of the form on the X screen that differ from the form as the window manager writes it.
    int DifferencesOnScreen(TForm& Form) {
        return X->DifferencesOnScreen(Form.Handle(), Folder.File("form.png"), Folder.File("screen.xwd"));
    }
};

template <class T>
T* Put(TForm& Form, TWinControl* Parent, TAlign Align, Integer Width, Integer Height) {
    auto* C = Place<T>(Form, 0, 0, Width, Height);
    C->SetParent(Parent);
    C->SetAlign(Align);
    return C;
}

// Fills itself through the canvas it keeps when told, outside any paint message, as a control
// shows the focus it takes or a progress bar its step.
template <class TBase>
class TMarker : public TBase {
public:
    using TBase::TBase;
    void Mark(TColor Color) {
        this->Canvas()->Brush()->SetColor(Color);
        this->Canvas()->FillRect(Rect(0, 0, this->Width(), this->Height()));
    }
};

// What a windowed and a windowless control draw outside a paint message reaches the X screen
// before the program waits for its next message, each time they draw.
TEST_F(SampleUnderXvfbTest, WhatControlsDrawOutsideAPaintMessageReachesTheScreen) {
    TForm Form(nullptr);
    Form.SetCaption("Drawn outside painting");
    Form.SetBounds(60, 40, 300, 200);
    auto* Windowed = Place<TMarker<TCustomControl>>(Form, 20, 20, 60, 40);
    auto* Windowless = Place<TMarker<TGraphicControl>>(Form, 120, 20, 60, 40);
    Form.Show();
    Pump(50);
    const auto ShownAt = [&](const TXwd& Screen, TControl* C) {
        const TPoint P = C->ClientToScreen({C->Width() / 2, C->Height() / 2});
        return Screen.Pixel(P.X, P.Y);
    };
    for (const auto& [Color, Other] : {std::pair{clRed, clBlue}, std::pair{clLime, clYellow}}) {
        Windowed->Mark(Color);
        Windowless->Mark(Other);
        Pump(5);
        const TXwd Screen = CaptureScreen(X->Display(), Folder.File("screen.xwd"));
        EXPECT_EQ(ShownAt(Screen, Windowed), uint32_t(ColorToRGB(Color)));
        EXPECT_EQ(ShownAt(Screen, Windowless), uint32_t(ColorToRGB(Other)));
    }
    EXPECT_EQ(DifferencesOnScreen(Form), 0);
}

TEST_F(SampleUnderXvfbTest, AlignedPanelsAreClickedAndLookAsTheHeadlessForm) {
    TForm Form(nullptr);
    Form.SetCaption("Sample");
    Form.SetBounds(60, 40, 460, 300);
    Put<TPanel>(Form, &Form, TAlign::alTop, 100, 32)->SetCaption("Aligned to the top");
    auto* Status = Put<TStatusBar>(Form, &Form, TAlign::alBottom, 100, 20);
    Status->SetSimplePanel(true);
    Status->SetSimpleText("Ready");
    auto* Left = Put<TPanel>(Form, &Form, TAlign::alLeft, 130, 100);
    auto* List = Put<TListBox>(Form, Left, TAlign::alClient, 100, 100);
    for (const char* S : {"First", "Second", "Third"}) List->Items()->Add(S);
    List->SetItemIndex(1);
    Put<TSplitter>(Form, &Form, TAlign::alLeft, 4, 100)->SetLeft(200);  // right of the left panel
    auto* Client = Put<TPanel>(Form, &Form, TAlign::alClient, 100, 100);
    auto* Button = Put<TButton>(Form, Client, TAlign::alNone, 75, 25);
    Button->SetLeft(10);
    Button->SetTop(10);
    Button->SetCaption("Click");
    bool Clicked = false;
    Button->OnClick = [&](TObject*) { Clicked = true; };
    Form.SetActiveControl(Button);
    Form.Show();
    Pump(50);  // the window is mapped and exposed
    EXPECT_EQ(List->Width(), 130 - 2 * Left->BorderWidth() - 2 * Left->BevelWidth());

    const TPoint Target = Button->ClientToScreen({20, 10});
    ASSERT_TRUE(ClickAt(Target.X, Target.Y));
    for (int I = 0; I < 500 && !Clicked; ++I) Pump(1);
    EXPECT_TRUE(Clicked);
    Pump(20);
    EXPECT_EQ(DifferencesOnScreen(Form), 0);
}

TEST_F(SampleUnderXvfbTest, ANewBorderStyleKeepsThePlaceOnScreenAndTheKeyboardOnTheFocusedControl) {
    TForm Form(nullptr);
    Form.SetCaption("Restyled");
    Form.SetBounds(60, 40, 400, 250);
    auto* Button = Place<TButton>(Form, 20, 20, 90, 25);
    Button->SetCaption("Press");
    bool Clicked = false;
    Button->OnClick = [&](TObject*) { Clicked = true; };
    Form.SetActiveControl(Button);
    Form.Show();
    Pump(50);
    const TRect Before = Form.BoundsRect();

    Form.SetBorderStyle(TFormBorderStyle::bsNone);
    Pump(50);
    EXPECT_EQ(Form.BoundsRect(), Before);
    EXPECT_EQ(DifferencesOnScreen(Form), 0);
    const TPoint Inside = Form.ClientToScreen({200, 200});
    ASSERT_EQ(RunTool({"xdotool", "mousemove", std::to_string(Inside.X), std::to_string(Inside.Y), "key", "space"}), 0);
    for (int I = 0; I < 500 && !Clicked; ++I) Pump(1);
    EXPECT_TRUE(Clicked);
}

TEST_F(SampleUnderXvfbTest, StandardControlsLookAsOnTheHeadlessForms) {
    // Focused edits would blink their carets between the two pictures.
    TForm Form(nullptr);
    Form.SetActiveControl(BuildStandardSample(Form).Ok);
    Form.SetBounds(10, 10, 720, 400);
    Form.Show();
    TForm More(nullptr);
    More.SetActiveControl(BuildMoreSample(More).List);
    More.SetBounds(10, 420, 640, 300);
    More.Show();
    Pump(50);
    EXPECT_EQ(DifferencesOnScreen(Form), 0);
    EXPECT_EQ(DifferencesOnScreen(More), 0);
}

// The list drops down without taking the keyboard from its combo box, as on Windows: a click
// opens it, a click on an item picks it, and F4 or Alt+Down open it for the arrow keys.
TEST_F(SampleUnderXvfbTest, ComboBoxListOpensAndPicksByClicksThroughTheServer) {
    for (const TComboBoxStyle Style : {TComboBoxStyle::csDropDownList, TComboBoxStyle::csDropDown}) {
        TForm Form(nullptr);
        Form.SetBounds(60, 40, 300, 200);
        auto* Combo = Place<TComboBox>(Form, 20, 20, 180, 21);
        Combo->SetStyle(Style);
        for (const char* S : {"{app}", "{tmp}", "{sys}", "{win}"}) Combo->Items()->Add(S);
        Combo->SetItemIndex(0);
        auto* Other = Place<TEdit>(Form, 20, 80, 180, 21);
        Form.SetActiveControl(Other);
        Form.Show();
        Pump(50);

        const TPoint Button = Combo->ClientToScreen({Combo->ClientWidth() - 6, 10});
        ASSERT_TRUE(ClickAt(Button.X, Button.Y));
        for (int I = 0; I < 200 && !Combo->DroppedDown(); ++I) Pump(1);
        Pump(30);  // any focus the server hands out on its own has arrived
        ASSERT_TRUE(Combo->DroppedDown()) << int(Style);
        RECT List;
        Combo->Perform(CB_GETDROPPEDCONTROLRECT, 0, LPARAM(&List));
        const HWND ListWnd = WindowFromPoint({List.Left + 5, List.Top + 5});
        EXPECT_TRUE(ListWnd && IsWindowVisible(ListWnd)) << int(Style);
        EXPECT_TRUE(Combo->Focused() || GetParent(GetFocus()) == Combo->Handle()) << int(Style);
        EXPECT_EQ(GetActiveWindow(), Form.Handle()) << int(Style);

        const Integer Row = Combo->ItemHeight();
        ASSERT_TRUE(ClickAt(List.Left + 20, List.Top + 1 + 2 * Row + Row / 2));
        for (int I = 0; I < 200 && Combo->DroppedDown(); ++I) Pump(1);
        EXPECT_FALSE(Combo->DroppedDown()) << int(Style);
        EXPECT_EQ(Combo->ItemIndex(), 2) << int(Style);
        EXPECT_EQ(Combo->Text(), "{sys}") << int(Style);

        // The keys that open it, typed through the server: an arrow then moves in the list.
        const struct {
            const char* Opens;
            const char* Moves;
            Integer Picked;
        } Keys[] = {{"F4", "Down", 3}, {"alt+Down", "Up", 2}};
        for (const auto& K : Keys) {
            ASSERT_EQ(RunTool({"xdotool", "key", K.Opens}), 0);
            for (int I = 0; I < 200 && !Combo->DroppedDown(); ++I) Pump(1);
            EXPECT_TRUE(Combo->DroppedDown()) << K.Opens << " " << int(Style);
            ASSERT_EQ(RunTool({"xdotool", "key", K.Moves, "Return"}), 0);
            for (int I = 0; I < 200 && (Combo->DroppedDown() || Combo->ItemIndex() != K.Picked); ++I) Pump(1);
            EXPECT_FALSE(Combo->DroppedDown()) << K.Opens << " " << int(Style);
            EXPECT_EQ(Combo->ItemIndex(), K.Picked) << K.Opens << " " << int(Style);
        }
    }
}

}  // namespace
