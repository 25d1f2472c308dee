#include <filesystem>

#include "platform/forms/Menus.h"
#include "platform/user/DisplayBackend.h"

#include "tests/platform/forms/FormsFixture.h"

namespace {

// The colour at a client point of a windowed control, as painted on its top-level surface.
COLORREF ClientPixel(TWinControl* Control, Integer X, Integer Y) {
    UpdateWindow(Control->Handle());
    RECT Window;
    GetWindowRect(Control->Handle(), &Window);
    const TPoint Origin = Control->ClientOrigin();
    return WindowPixel(Control->Handle(), X + Origin.X - Window.Left, Y + Origin.Y - Window.Top);
}

// Paints its left half red and its right half green.
class TSplitControl : public TCustomControl {
public:
    using TCustomControl::TCustomControl;

protected:
    void Paint() override {
        const TRect R = ClientRect();
        Canvas()->Brush()->SetColor(clRed);
        Canvas()->FillRect(Rect(0, 0, R.Width() / 2, R.Height()));
        Canvas()->Brush()->SetColor(clLime);
        Canvas()->FillRect(Rect(R.Width() / 2, 0, R.Width(), R.Height()));
    }
};

using ControlsTest = TFormsTest;

}  // namespace

TEST_F(ControlsTest, WindowIsMadeWhenFirstAskedForWithItsParentsAndMapsBack) {
    TForm* Form = MakeForm();
    auto* Child = new TSolidControl(Form);
    Child->SetParent(Form);
    Child->SetBounds(10, 10, 50, 40);
    Child->SetCaption("Kept");
    EXPECT_FALSE(Form->HandleAllocated());
    EXPECT_FALSE(Child->HandleAllocated());

    HWND Wnd = Child->Handle();
    EXPECT_TRUE(Form->HandleAllocated());
    EXPECT_EQ(GetParent(Wnd), Form->Handle());
    EXPECT_EQ(FindControl(Wnd), Child);
    EXPECT_EQ(GetWindowTextString(Wnd), "Kept");
    RECT R;
    GetClientRect(Wnd, &R);
    EXPECT_EQ(R, Rect(0, 0, 50, 40));

    Child->RecreateWnd();  // not showing: made again only when asked
    EXPECT_FALSE(Child->HandleAllocated());
    EXPECT_EQ(FindControl(Wnd), nullptr);
    EXPECT_EQ(Child->Caption(), "Kept");
    EXPECT_EQ(GetWindowTextString(Child->Handle()), "Kept");
}

// An event is set, tested, called, copied and cleared as the handler it holds; an empty handler
// leaves it unset.
TEST(ControlEventTest, BehavesAsItsHandler) {
    TControlEvent<TMouseMoveEvent> Event;
    EXPECT_FALSE(Event);
    std::vector<Integer> Calls;
    Event = [&](TObject*, TShiftState, Integer X, Integer Y) { Calls.push_back(X * 10 + Y); };
    ASSERT_TRUE(Event);
    Event(nullptr, {}, 1, 2);
    const TMouseMoveEvent& Handler = Event;
    Handler(nullptr, {}, 3, 4);
    TControlEvent<TMouseMoveEvent> Copy;
    Copy = Event;
    Event = nullptr;
    EXPECT_TRUE(Event == nullptr);
    Copy(nullptr, {}, 5, 6);
    EXPECT_EQ(Calls, (std::vector<Integer>{12, 34, 56}));
    Copy = Event;
    EXPECT_FALSE(Copy) << "a copy of an unset event is unset";
    Event = TMouseMoveEvent();
    EXPECT_FALSE(Event);
}

// A handler that clears or replaces its own event still has what it captured for the rest of its
// call; the new handler runs from the next call.
TEST(ControlEventTest, AHandlerOutlivesItsEventForItsCall) {
    struct TClickable : TSolidGraphic {
        using TSolidGraphic::TSolidGraphic;
        using TSolidGraphic::Click;
    } Control(nullptr);
    std::vector<String> Seen;
    for (const bool Replace : {false, true}) {
        const String Name = Replace ? "replaced while running" : "cleared while running";
        Control.OnClick = [&Control, &Seen, Name, Replace](TObject*) {
            if (Replace) Control.OnClick = [&Seen](TObject*) { Seen.push_back("next"); };
            else Control.OnClick = nullptr;
            Seen.push_back(Name);
        };
        Control.Click();
        Control.Click();
    }
    EXPECT_EQ(Seen, (std::vector<String>{"cleared while running", "replaced while running", "next"}));
}

TEST_F(ControlsTest, PerformGoesThroughTheReplaceableWindowProc) {
    TForm* Form = MakeForm();
    auto* Child = new TSolidControl(Form);
    Child->SetParent(Form);
    const TWndMethod Old = Child->WindowProc();
    std::vector<UINT> Seen;
    Child->SetWindowProc([&](TMessage& M) {
        Seen.push_back(M.Msg);
        if (M.Msg == WM_USER + 1) M.Result = 42;
        else Old(M);
    });
    EXPECT_EQ(Child->Perform(WM_USER + 1), 42);
    Child->SetEnabled(false);
    Child->SetVisible(false);
    Child->SetWindowProc(Old);
    EXPECT_EQ(Seen, (std::vector<UINT>{WM_USER + 1, CM_ENABLEDCHANGED, CM_VISIBLECHANGED}));
    EXPECT_FALSE(Child->Enabled());
}

TEST_F(ControlsTest, ShowingFollowsVisibleAndEveryParent) {
    TForm* Form = MakeForm();
    auto* Panel = new TSolidControl(Form);
    Panel->SetParent(Form);
    auto* Inner = new TSolidControl(Form);
    Inner->SetParent(Panel);
    EXPECT_FALSE(Inner->Showing());
    EXPECT_FALSE(Inner->HandleAllocated());

    Form->Show();
    EXPECT_TRUE(Inner->Showing());
    EXPECT_TRUE(IsWindowVisible(Inner->Handle()));

    Panel->Hide();
    EXPECT_FALSE(Panel->Showing());
    EXPECT_FALSE(Inner->Showing());
    EXPECT_TRUE(Inner->Visible());
    EXPECT_FALSE(IsWindowVisible(Inner->Handle()));

    Panel->Show();
    EXPECT_TRUE(Inner->Showing());
    Form->Hide();
    EXPECT_FALSE(Inner->Showing());
    EXPECT_FALSE(IsWindowVisible(Form->Handle()));
}

TEST_F(ControlsTest, EnabledReachesTheWindow) {
    TForm* Form = MakeForm();
    auto* Child = new TSolidControl(Form);
    Child->SetParent(Form);
    Child->SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(Child->Handle()));  // made disabled
    Child->SetEnabled(true);
    EXPECT_TRUE(IsWindowEnabled(Child->Handle()));
}

TEST_F(ControlsTest, ParentHearsOfChildrenComingAndGoingAndFreesThem) {
    TForm* Form = MakeForm();
    const TWndMethod Old = Form->WindowProc();
    Form->SetWindowProc([&](TMessage& M) {
        if (M.Msg == CM_CONTROLLISTCHANGE || M.Msg == CM_CONTROLCHANGE)
            Log(std::string(M.Msg == CM_CONTROLLISTCHANGE ? "list" : "change") + (M.LParam ? "+" : "-"));
        Old(M);
    });
    auto* Panel = new TSolidControl(Form);
    Panel->SetParent(Form);
    auto* Inner = new TSolidGraphic(Form);
    Inner->SetParent(Panel);
    EXPECT_EQ(Form->ComponentCount(), 2);
    EXPECT_EQ(Panel->ControlCount(), 1);

    delete Panel;  // takes its child along; both leave their owner
    Form->SetWindowProc(Old);
    EXPECT_EQ(Form->ComponentCount(), 0);
    EXPECT_EQ(Form->ControlCount(), 0);
    EXPECT_EQ(FLog, (std::vector<std::string>{"list+", "change+", "change-", "list-"}));
}

TEST_F(ControlsTest, FontColourAndHintFlowFromParentUntilSetOnTheChild) {
    TForm* Form = MakeForm();
    auto* Own = new TSolidControl(Form);
    Own->SetParent(Form);
    auto* Inherits = new TSolidGraphic(Form);
    Inherits->SetParent(Form);
    Own->SetColor(clYellow);
    Own->Font()->SetName("Courier New");

    Form->SetColor(clTeal);
    Form->Font()->SetSize(14);
    Form->SetShowHint(true);
    EXPECT_EQ(Inherits->Color(), clTeal);
    EXPECT_TRUE(Inherits->ParentColor());
    EXPECT_EQ(Inherits->Font()->Size(), 14);
    EXPECT_TRUE(Inherits->ParentFont());
    EXPECT_TRUE(Inherits->ShowHint());
    EXPECT_EQ(Own->Color(), clYellow);
    EXPECT_FALSE(Own->ParentFont());
    EXPECT_EQ(Own->Font()->Name(), "Courier New");

    Own->SetParentColor(true);
    EXPECT_EQ(Own->Color(), clTeal);
}

namespace {

// Counts the font changes it hears of.
class TFontWatcher : public TSolidGraphic {
public:
    using TSolidGraphic::TSolidGraphic;
    int FontChanges = 0;

protected:
    void WndProc(TMessage& Message) override {
        if (Message.Msg == CM_FONTCHANGED) ++FontChanges;
        TSolidGraphic::WndProc(Message);
    }
};

}  // namespace

// A parent's font that changes reaches the controls following it once; the same font given again
// passes on nothing, so each assignment does not measure and notify the whole tree below.
TEST_F(ControlsTest, ParentFontReachesChildrenOnlyWhenItChanges) {
    TForm* Form = MakeForm();
    auto* Panel = Place<TSolidControl>(Form, Bounds(0, 0, 50, 50));
    auto* Watcher = Place<TFontWatcher>(Panel, Bounds(0, 0, 10, 10));
    Watcher->FontChanges = 0;
    Form->Font()->SetSize(14);
    EXPECT_EQ(Watcher->Font()->Size(), 14);
    EXPECT_EQ(Watcher->FontChanges, 1);
    Form->Font()->Assign(Form->Font());
    Panel->Perform(CM_PARENTFONTCHANGED);
    EXPECT_EQ(Watcher->FontChanges, 1);
    Form->Font()->SetColor(clRed);
    EXPECT_EQ(Watcher->Font()->Color(), clRed);
    EXPECT_EQ(Watcher->FontChanges, 2);
}

TEST_F(ControlsTest, ControlAtPosFindsTheInnermostControlWithAllLevels) {
    TForm* Form = MakeForm();
    auto* Panel = Place<TSolidControl>(Form, Bounds(20, 20, 100, 100));
    auto* Inner = Place<TSolidControl>(Panel, Bounds(10, 10, 50, 50));
    auto* Graphic = Place<TSolidGraphic>(Inner, Bounds(5, 5, 10, 10));
    struct TCase {
        TPoint Pos;
        bool AllowWinControls, AllLevels;
        TControl* Expected;
    };
    const TCase Cases[] = {
        {{36, 36}, true, false, Panel},
        {{36, 36}, true, true, Graphic},
        {{32, 32}, true, true, Inner},
        {{25, 25}, true, true, Panel},
        {{36, 36}, false, true, nullptr},  // windowed children are not searched without leave
        {{5, 5}, true, true, nullptr},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(Form->ControlAtPos(C.Pos, false, C.AllowWinControls, C.AllLevels), C.Expected)
            << C.Pos.X << "," << C.Pos.Y << " " << C.AllLevels;
}

TEST_F(ControlsTest, ClickGivesMouseDownClickMouseUp) {
    TForm* Form = MakeForm();
    auto* Child = new TSolidControl(Form);
    Child->SetParent(Form);
    Child->SetBounds(10, 10, 50, 40);
    Child->OnMouseDown = [&](TObject*, TMouseButton B, TShiftState S, Integer X, Integer Y) {
        Log("down " + std::to_string(int(B)) + " " + std::to_string(X) + "," + std::to_string(Y) +
            (S.Contains(TShiftStateItem::ssLeft) ? " left" : ""));
    };
    Child->OnClick = Logger("click");
    Child->OnDblClick = Logger("dblclick");
    Child->OnMouseUp = [&](TObject*, TMouseButton, TShiftState, Integer X, Integer Y) {
        Log("up " + std::to_string(X) + "," + std::to_string(Y));
    };
    Form->Show();
    TestClick(At(Child, 5, 6));
    TestMouseDown(At(Child, 5, 6), VK_RBUTTON);
    TestMouseUp(At(Child, 5, 6), VK_RBUTTON);
    EXPECT_EQ(FLog, (std::vector<std::string>{"down 0 5,6 left", "click", "up 5,6", "down 1 5,6", "up 5,6"}));
}

TEST_F(ControlsTest, GraphicControlGetsMouseThroughParentAndKeepsItWhileCaptured) {
    TForm* Form = MakeForm();
    auto* Graphic = new TSolidGraphic(Form);
    Graphic->SetParent(Form);
    Graphic->SetBounds(20, 20, 40, 40);
    Graphic->OnMouseMove = [&](TObject*, TShiftState, Integer X, Integer Y) {
        Log("move " + std::to_string(X) + "," + std::to_string(Y));
    };
    Graphic->OnClick = Logger("click");
    Graphic->OnMouseUp = Graphic->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, Integer X, Integer Y) {
        Log("button " + std::to_string(X) + "," + std::to_string(Y));
    };
    Form->Show();
    TestMouseDown(At(Graphic, 5, 5));
    EXPECT_EQ(GetCaptureControl(), Graphic);
    TestMouseMove(At(Graphic, 100, 70));  // outside, still captured
    TestMouseUp(At(Graphic, 100, 70));    // released outside: no click
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_EQ(FLog, (std::vector<std::string>{"button 5,5", "move 100,70", "button 100,70"}));
}

TEST_F(ControlsTest, DoubleClickGivesDblClickWithDoubleInShift) {
    TForm* Form = MakeForm();
    auto* Child = new TSolidControl(Form);
    Child->SetParent(Form);
    Child->SetBounds(10, 10, 50, 40);
    Child->OnDblClick = Logger("dblclick");
    Child->OnMouseDown = [&](TObject*, TMouseButton, TShiftState S, Integer, Integer) {
        Log(S.Contains(TShiftStateItem::ssDouble) ? "down double" : "down");
    };
    Form->Show();
    TestDoubleClick(At(Child, 5, 5));
    EXPECT_EQ(FLog, (std::vector<std::string>{"down", "dblclick", "down double"}));
}

TEST_F(ControlsTest, TouchAndPenShowInTheShiftState) {
    TForm* Form = MakeForm();
    auto* Child = new TSolidControl(Form);
    Child->SetParent(Form);
    Child->SetBounds(10, 10, 50, 40);
    Child->OnMouseDown = [&](TObject*, TMouseButton, TShiftState S, Integer, Integer) {
        Log(S.Contains(TShiftStateItem::ssTouch) ? "touch" : S.Contains(TShiftStateItem::ssPen) ? "pen" : "mouse");
    };
    Form->Show();
    for (LPARAM Info : {LPARAM(0), MI_WP_SIGNATURE | MI_WP_TOUCH, MI_WP_SIGNATURE}) {
        TestClick(At(Child, 5, 5), VK_LBUTTON, Info);
        FClock.Advance(1000);  // no double clicks
    }
    EXPECT_EQ(FLog, (std::vector<std::string>{"mouse", "touch", "pen"}));
}

TEST_F(ControlsTest, MouseEnterAndLeaveFollowTheMouseAcrossControls) {
    TForm* Form = MakeForm();
    auto* A = new TSolidGraphic(Form);
    A->SetParent(Form);
    A->SetBounds(10, 10, 30, 30);
    auto* B = new TSolidControl(Form);
    B->SetParent(Form);
    B->SetBounds(60, 10, 30, 30);
    for (auto [Control, Name] : {std::pair<TControl*, std::string>{A, "A"}, {B, "B"}}) {
        Control->OnMouseEnter = Logger("enter " + Name);
        Control->OnMouseLeave = Logger("leave " + Name);
    }
    Form->Show();
    TestMouseMove(At(A, 5, 5));
    TestMouseMove(At(A, 6, 5));
    TestMouseMove(At(B, 5, 5));
    TestMouseMove(At(Form, 150, 150));
    EXPECT_EQ(FLog, (std::vector<std::string>{"enter A", "leave A", "enter B", "leave B"}));
}

TEST_F(ControlsTest, ACapturingControlHearsThePointerLeaveAndComeBack) {
    for (bool Windowed : {false, true}) {
        FLog.clear();
        TForm* Form = MakeForm(100, Windowed ? 400 : 100);
        TControl* Held = Windowed ? static_cast<TControl*>(new TSolidControl(Form)) : new TSolidGraphic(Form);
        Held->SetParent(Form);
        Held->SetBounds(10, 10, 30, 30);
        Held->OnMouseEnter = Logger("enter");
        Held->OnMouseLeave = Logger("leave");
        Form->Show();
        TestMouseMove(At(Held, 5, 5));
        TestMouseDown(At(Held, 5, 5));
        TestMouseMove(At(Held, 50, 5));
        TestMouseMove(At(Held, 60, 5));
        TestMouseMove(At(Held, 29, 29));
        TestMouseMove(At(Held, 5, 30));
        TestMouseUp(At(Held, 5, 30));
        EXPECT_EQ(FLog, (std::vector<std::string>{"enter", "leave", "enter", "leave"})) << Windowed;
    }
}

TEST_F(ControlsTest, WheelGoesToTheParentWhenTheControlLeavesIt) {
    TForm* Form = MakeForm();
    auto* Child = new TSolidControl(Form);
    Child->SetParent(Form);
    Child->SetBounds(10, 10, 50, 40);
    Form->OnMouseWheel = [&](TObject*, TShiftState, Integer Delta, TPoint, bool& Handled) {
        Log("form " + std::to_string(Delta));
        Handled = true;
    };
    EXPECT_EQ(Child->Perform(CM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0), 1);
    EXPECT_EQ(FLog, (std::vector<std::string>{"form -120"}));
}

TEST_F(ControlsTest, CustomAndGraphicControlsPaintWhereTheyAre) {
    TForm* Form = MakeForm();
    Form->SetColor(clWhite);
    auto* Custom = new TSolidControl(Form, clRed);
    Custom->SetParent(Form);
    Custom->SetBounds(10, 10, 40, 40);
    auto* Graphic = new TSolidGraphic(Form, clBlue);
    Graphic->SetParent(Form);
    Graphic->SetBounds(70, 10, 40, 40);
    Form->Show();
    EXPECT_EQ(ClientPixel(Form, 5, 5), RGB(255, 255, 255));
    EXPECT_EQ(ClientPixel(Form, 20, 20), RGB(255, 0, 0));
    EXPECT_EQ(ClientPixel(Form, 70, 10), RGB(0, 0, 255));
    EXPECT_EQ(ClientPixel(Form, 109, 49), RGB(0, 0, 255));
    EXPECT_EQ(ClientPixel(Form, 110, 50), RGB(255, 255, 255));

    Graphic->Fill = clLime;
    Graphic->Invalidate();
    EXPECT_EQ(ClientPixel(Form, 80, 20), RGB(0, 255, 0));
}

TEST_F(ControlsTest, ParentBackgroundIsPaintedAtTheChildsOffset) {
    TForm* Form = MakeForm();
    auto* Parent = new TSplitControl(Form);
    Parent->SetParent(Form);
    Parent->SetBounds(0, 0, 200, 100);  // red up to x = 100, green from there
    auto* Child = new TCustomControl(Form);
    Child->SetParent(Parent);
    Child->SetBounds(80, 20, 40, 40);
    Child->SetParentBackground(true);
    Form->Show();
    EXPECT_EQ(ClientPixel(Child, 19, 5), RGB(255, 0, 0));
    EXPECT_EQ(ClientPixel(Child, 20, 5), RGB(0, 255, 0));

    Child->SetParentBackground(false);
    Child->SetColor(clYellow);
    EXPECT_EQ(ClientPixel(Child, 5, 5), RGB(255, 255, 0));
}

TEST_F(ControlsTest, DoubleBufferedControlPaintsTheSame) {
    TForm* Form = MakeForm();
    auto* Custom = new TSolidControl(Form, clRed);
    Custom->SetParent(Form);
    Custom->SetBounds(10, 10, 40, 40);
    auto* Graphic = new TSolidGraphic(Form, clBlue);
    Graphic->SetParent(Custom);
    Graphic->SetBounds(10, 10, 10, 10);
    Custom->SetDoubleBuffered(true);
    Form->Show();
    EXPECT_EQ(ClientPixel(Custom, 2, 2), RGB(255, 0, 0));
    EXPECT_EQ(ClientPixel(Custom, 12, 12), RGB(0, 0, 255));

    // A partial repaint buffers only its rectangle, drawn at its own place.
    Graphic->Fill = clLime;
    const RECT Part{15, 15, 30, 30};
    InvalidateRect(Custom->Handle(), &Part, TRUE);
    EXPECT_EQ(ClientPixel(Custom, 16, 16), RGB(0, 255, 0));
    EXPECT_EQ(ClientPixel(Custom, 12, 12), RGB(0, 0, 255)) << "outside the repainted part";
    EXPECT_EQ(ClientPixel(Custom, 25, 25), RGB(255, 0, 0));
}

TEST_F(ControlsTest, DoubleBufferedControlStartsOnBlackWhateverWasBufferedBefore) {
    // Paints its left half only and erases nothing.
    struct THalfControl : TSolidControl {
        using TSolidControl::TSolidControl;
        void Dispatch(TMessage& Message) override {
            if (Message.Msg == WM_ERASEBKGND) Message.Result = 1;
            else TSolidControl::Dispatch(Message);
        }
        void Paint() override {
            Canvas()->Brush()->SetColor(Fill);
            Canvas()->FillRect(TRect(0, 0, Width() / 2, Height()));
        }
    };
    // Small buffers are kept by size; a large one (here 600 x 500) is kept alone.
    for (const TSize Size : {TSize{40, 40}, TSize{600, 500}}) {
        SCOPED_TRACE(Size.cx);
        TForm* Form = MakeForm(0, 0, 2 * Size.cx + 30, Size.cy + 20);
        auto* Full = new TSolidControl(Form, clRed);
        auto* Half = new THalfControl(Form, clBlue);
        for (TWinControl* C : {static_cast<TWinControl*>(Full), static_cast<TWinControl*>(Half)}) {
            C->SetParent(Form);
            C->SetDoubleBuffered(true);
        }
        Full->SetBounds(10, 10, Size.cx, Size.cy);
        Half->SetBounds(Size.cx + 20, 10, Size.cx, Size.cy);
        Form->Show();
        ProcessPendingMessages();
        Full->Invalidate();
        Full->Update();
        Half->Invalidate();
        Half->Update();
        EXPECT_EQ(ClientPixel(Half, 5, 5), RGB(0, 0, 255));
        EXPECT_EQ(ClientPixel(Half, Size.cx - 10, 5), RGB(0, 0, 0)) << "not the red of the other control's buffer";
    }
}

TEST_F(ControlsTest, FormImageAndPngShowWhatIsPainted) {
    TForm* Form = MakeForm(50, 50, 120, 80);
    Form->SetColor(clWhite);
    auto* Custom = new TSolidControl(Form, clRed);
    Custom->SetParent(Form);
    Custom->SetBounds(10, 10, 20, 20);
    auto* Graphic = new TSolidGraphic(Form, clBlue);
    Graphic->SetParent(Form);
    Graphic->SetBounds(40, 10, 20, 20);
    Form->Show();

    const std::unique_ptr<TBitmap> Image = Form->GetFormImage();
    ASSERT_EQ(Image->Width(), 120);
    ASSERT_EQ(Image->Height(), 80);
    EXPECT_EQ(Image->Canvas()->Pixels(0, 0), clWhite);
    EXPECT_EQ(Image->Canvas()->Pixels(15, 15), clRed);
    EXPECT_EQ(Image->Canvas()->Pixels(45, 15), clBlue);

    const auto File = std::filesystem::temp_directory_path() / ("form-" + std::to_string(getpid()) + ".png");
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), File.string()));
    EXPECT_GT(std::filesystem::file_size(File), 100u);
    std::filesystem::remove(File);
}

TEST_F(ControlsTest, AutomaticDragEndsInADropWhereTheTargetAccepts) {
    TForm* Form = MakeForm();
    auto* Source = new TSolidGraphic(Form);
    Source->SetParent(Form);
    Source->SetBounds(10, 10, 30, 30);
    Source->SetDragMode(TDragMode::dmAutomatic);
    auto* Target = new TSolidControl(Form);
    Target->SetParent(Form);
    Target->SetBounds(100, 10, 50, 50);
    auto* Refuser = new TSolidControl(Form);
    Refuser->SetParent(Form);
    Refuser->SetBounds(200, 10, 50, 50);
    Target->OnDragOver = [&](TObject*, TObject* From, Integer X, Integer Y, TDragState State, bool& Accept) {
        if (State != TDragState::dsDragMove) Log(State == TDragState::dsDragEnter ? "enter" : "leave");
        Accept = From == Source && X >= 0 && Y >= 0;
    };
    Target->OnDragDrop = [&](TObject*, TObject* From, Integer X, Integer Y) {
        Log("drop " + std::to_string(X) + "," + std::to_string(Y) + (From == Source ? " from source" : ""));
    };
    Refuser->OnDragOver = [](TObject*, TObject*, Integer, Integer, TDragState, bool& Accept) { Accept = false; };
    Refuser->OnDragDrop = Target->OnDragDrop;
    Source->OnEndDrag = [&](TObject*, TObject* To, Integer, Integer) { Log(To == Target ? "end on target" : "end nowhere"); };
    Form->Show();

    TestDrag(At(Source, 5, 5), At(Target, 20, 25));
    AdvanceClock(GetDoubleClickTime() + 1);  // the next press is no double click
    TestDrag(At(Source, 5, 5), At(Refuser, 20, 25));
    EXPECT_FALSE(Source->Dragging());
    // The second drag crosses the target on its way to the one that refuses.
    EXPECT_EQ(FLog, (std::vector<std::string>{"enter", "drop 20,25 from source", "end on target", "enter", "leave",
                                              "end nowhere"}));
}

TEST_F(ControlsTest, CursorOfTheControlUnderTheMouseShows) {
    TForm* Form = MakeForm();
    auto* Graphic = new TSolidGraphic(Form);
    Graphic->SetParent(Form);
    Graphic->SetBounds(10, 10, 30, 30);
    Graphic->SetCursor(crHandPoint);
    auto* Custom = new TSolidControl(Form);
    Custom->SetParent(Form);
    Custom->SetBounds(60, 10, 30, 30);
    Custom->SetCursor(crIBeam);
    Form->Show();
    TestMouseMove(At(Graphic, 5, 5));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_HAND));
    TestMouseMove(At(Custom, 5, 5));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_IBEAM));
    Screen->SetCursor(crHourGlass);
    TestMouseMove(At(Custom, 6, 5));
    EXPECT_EQ(GetCursor(), LoadCursor(nullptr, IDC_WAIT));
    Screen->SetCursor(crDefault);
}

TEST_F(ControlsTest, RightClickPopsUpTheMenuOfTheControlUnderTheMouse) {
    TForm* Form = MakeForm();
    auto* Graphic = new TSolidGraphic(Form);
    Graphic->SetParent(Form);
    Graphic->SetBounds(10, 10, 30, 30);
    auto* Menu = new TPopupMenu(Form);
    Menu->OnPopup = [&](TObject*) { Log("popup at " + std::to_string(Menu->PopupPoint().X)); };
    Graphic->SetPopupMenu(Menu);
    Form->Show();
    const POINT P = At(Graphic, 5, 5);
    InjectMouseMove(P);
    InjectMouseButton(VK_RBUTTON, true, P);
    InjectMouseButton(VK_RBUTTON, false, P);
    InjectKey(VK_ESCAPE, true);  // closes the menu again
    InjectKey(VK_ESCAPE, false);
    ProcessPendingMessages();
    EXPECT_EQ(FLog, (std::vector<std::string>{"popup at " + std::to_string(P.X)}));
    delete Menu;
    EXPECT_EQ(Graphic->PopupMenu(), nullptr);
}
