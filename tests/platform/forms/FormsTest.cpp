#include "platform/forms/Menus.h"
#include "platform/forms/StdCtrls.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/User.h"
#include "platform/win/DwmApi.h"
#include "tests/platform/forms/FormsFixture.h"

namespace {

using FormsTest = TFormsTest;

// A control that records Loaded, as a control read from a form resource would see it.
class TLoadingControl : public TSolidControl {
public:
    TLoadingControl(TComponent* AOwner, std::vector<std::string>& ALog) : TSolidControl(AOwner), FLog(ALog) {}

protected:
    void Loaded() override {
        TSolidControl::Loaded();
        FLog.push_back("loaded " + Name());
    }

private:
    std::vector<std::string>& FLog;
};

// A form class that builds itself in its constructor, as the system's forms do.
class TSampleForm : public TForm {
public:
    TSampleForm(TComponent* AOwner, std::vector<std::string>& Log) : TForm(AOwner) {
        BeginLoading();
        SetName("SampleForm");
        SetCaption("Sample");
        SetBounds(100, 100, 320, 240);
        Top = new TLoadingControl(this, Log);
        Top->SetName("Top");
        Top->SetParent(this);
        Top->SetAlign(TAlign::alTop);
        Top->SetHeight(40);
        Body = new TLoadingControl(this, Log);
        Body->SetName("Body");
        Body->SetParent(this);
        Body->SetAlign(TAlign::alClient);
        OnCreate = [&Log](TObject*) { Log.push_back("create"); };
        OnShow = [&Log](TObject*) { Log.push_back("show"); };
        OnActivate = [&Log](TObject*) { Log.push_back("activate"); };
        EndLoading();
    }
    TLoadingControl* Top;
    TLoadingControl* Body;
};

// A windowed control that takes the focus when clicked.
TSolidControl* Focusable(TWinControl* Parent, const TRect& R, std::vector<std::string>& Log, const std::string& Name) {
    auto* C = new TSolidControl(Parent);
    C->SetParent(Parent);
    C->SetBoundsRect(R);
    C->SetTabStop(true);
    C->OnEnter = [&Log, Name](TObject*) { Log.push_back("enter " + Name); };
    C->OnExit = [&Log, Name](TObject*) { Log.push_back("exit " + Name); };
    C->OnMouseDown = [C](TObject*, TMouseButton, TShiftState, Integer, Integer) { C->SetFocus(); };
    return C;
}

TEST_F(FormsTest, ScaledFormDesignedAtAnotherResolutionTakesTheScreensWhenLoaded) {
    // The font's height goes to the nearest pixel: 8 points at 144 dpi are 8 points at 96.
    struct TCase {
        bool Scaled;
        Integer Design, DesignFontHeight;
        Integer ClientWidth, PanelLeft, PanelWidth, FontHeight, PixelsPerInch;
    } Cases[] = {
        {true, 120, -15, 320, 16, 160, -12, 96},
        {false, 120, -15, 400, 20, 200, -15, 120},
        {true, 144, -16, 266, 13, 133, -11, 96},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Design);
        TForm* Form = MakeForm();
        Form->BeginLoading();
        Form->SetScaled(C.Scaled);
        Form->SetPixelsPerInch(C.Design);
        Form->SetClientWidth(400);
        Form->SetClientHeight(300);
        Form->Font()->SetHeight(C.DesignFontHeight);
        auto* Panel = new TSolidControl(Form);
        Panel->SetParent(Form);
        Panel->SetBounds(20, 20, 200, 100);
        Form->EndLoading();
        EXPECT_EQ(Form->ClientWidth(), C.ClientWidth);
        EXPECT_EQ(Panel->Left(), C.PanelLeft);
        EXPECT_EQ(Panel->Width(), C.PanelWidth);
        EXPECT_EQ(Form->Font()->Height(), C.FontHeight);
        EXPECT_EQ(Form->PixelsPerInch(), C.PixelsPerInch);
        EXPECT_EQ(Form->Left(), 100) << "the form keeps its place";
    }
}

// A form laid out in code for 96 dpi on a screen of 192: the fonts made and sized while it loads
// are 96 dpi's, so its scaling doubles each once; one a component keeps (unscaled by the form) stays
// at 96 dpi's height, for the component's own scale; a font given a resolution of its own keeps it.
TEST_F(FormsTest, FormDesignedAt96TakesTheScreensScaleOnceForEveryFontMadeWhileLoading) {
    const std::vector<TMonitorArea> Before = GetMonitors();
    std::vector<TMonitorArea> Monitors = Before;
    for (TMonitorArea& M : Monitors) M.PixelsPerInch = 192;
    SetMonitors(Monitors);
    TForm* Form = MakeForm();
    Form->BeginLoading();
    DesignedAt96(Form);
    auto* Sized = new TSolidControl(Form);
    Sized->SetParent(Form);
    Sized->SetParentFont(false);
    Sized->Font()->SetSize(10);
    auto* Inherits = new TSolidControl(Form);
    Inherits->SetParent(Form);
    TFont Kept, OwnResolution;
    OwnResolution.SetPixelsPerInch(192);
    OwnResolution.SetSize(9);
    Form->EndLoading();
    SetMonitors(Before);
    EXPECT_EQ(Form->PixelsPerInch(), 192);
    EXPECT_EQ(Form->Font()->Height(), -22);
    EXPECT_EQ(Inherits->Font()->Height(), -22);
    EXPECT_EQ(Sized->Font()->Height(), -26);
    EXPECT_EQ(Kept.Height(), -11);
    EXPECT_EQ(OwnResolution.Height(), -24);
    const Integer ScreenDefault = -MulDiv(8, GetDeviceCaps(ScreenMeasureDC(), LOGPIXELSY), 72);
    EXPECT_EQ(TFont().Height(), ScreenDefault) << "after loading, the screen's";
    auto* GivenUp = new TForm(nullptr);
    GivenUp->BeginLoading();
    GivenUp->SetPixelsPerInch(GetDeviceCaps(ScreenMeasureDC(), LOGPIXELSY) * 2);
    delete GivenUp;
    EXPECT_EQ(TFont().Height(), ScreenDefault) << "a form freed while it loads";
}

TEST_F(FormsTest, DpiChangeScalesTheFormIntoTheSuggestedPlaceAndItsMenuFont) {
    TForm* Form = MakeForm(100, 100, 200, 100);
    auto* Panel = new TSolidControl(Form);
    Panel->SetParent(Form);
    Panel->SetBounds(10, 10, 100, 50);
    auto* Menu = new TMainMenu(Form);
    Menu->SetOwnerDraw(true);
    auto* File = new TMenuItem(Menu);
    File->SetCaption("&File");
    Menu->Items()->Add(File);
    Integer FontHeight = 0;
    File->OnMeasureItem = [&](TObject*, TCanvas* Canvas, Integer&, Integer&) { FontHeight = Canvas->Font()->Height(); };
    Form->SetMenu(Menu);
    Form->Show();
    MEASUREITEMSTRUCT Measure{};
    Measure.CtlType = ODT_MENU;
    Measure.itemData = reinterpret_cast<ULONG_PTR>(File);
    SendMessage(Form->Handle(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&Measure));
    EXPECT_EQ(FontHeight, Screen->MenuFont()->Height());

    RECT Suggested{50, 60, 500, 400};
    SendMessage(Form->Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&Suggested));
    EXPECT_EQ(Form->PixelsPerInch(), 144);
    EXPECT_EQ(Panel->BoundsRect(), Rect(15, 15, 165, 90));
    EXPECT_EQ(Form->BoundsRect(), Suggested);
    SendMessage(Form->Handle(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&Measure));
    EXPECT_EQ(FontHeight, Screen->MenuFont()->Height() * 3 / 2);
}

// A control held at its size by its limits grows with them; a limit not set stays unset.
TEST_F(FormsTest, DpiChangeScalesTheLimitsOfAControlWithItsBounds) {
    TForm* Form = MakeForm(100, 100, 300, 200);
    auto* Panel = new TSolidControl(Form);
    Panel->SetParent(Form);
    Panel->SetBounds(10, 10, 100, 50);
    Panel->Constraints()->SetMaxWidth(100);
    Panel->Constraints()->SetMinHeight(50);
    Form->Show();
    RECT Suggested{100, 100, 550, 400};
    SendMessage(Form->Handle(), WM_DPICHANGED, MAKEWPARAM(144, 144), reinterpret_cast<LPARAM>(&Suggested));
    EXPECT_EQ(Panel->BoundsRect(), Rect(15, 15, 165, 90));
    EXPECT_EQ(Panel->Constraints()->MaxWidth(), 150);
    EXPECT_EQ(Panel->Constraints()->MinHeight(), 75);
    EXPECT_EQ(Panel->Constraints()->MinWidth(), 0);
    EXPECT_EQ(Panel->Constraints()->MaxHeight(), 0);
}

TEST_F(FormsTest, WindowAnswersWithTheFormsIconOnceSet) {
    TForm* Form = MakeForm();
    Form->Show();
    const LRESULT ClassIcon = SendMessage(Form->Handle(), WM_GETICON, 1, 0);
    Form->Icon()->SetHandle(CopyIcon(LoadIcon(nullptr, IDI_APPLICATION)));
    EXPECT_EQ(SendMessage(Form->Handle(), WM_GETICON, 1, 0), reinterpret_cast<LRESULT>(Form->Icon()->Handle()));
    Form->RecreateWnd();
    EXPECT_EQ(SendMessage(Form->Handle(), WM_GETICON, 0, 0), reinterpret_cast<LRESULT>(Form->Icon()->Handle()));
    Form->Icon()->SetHandle(nullptr);
    EXPECT_EQ(SendMessage(Form->Handle(), WM_GETICON, 1, 0), ClassIcon);
}

}  // namespace

TEST_F(FormsTest, FormBuiltInCodeLoadsThenCreatesShowsAndActivates) {
    TSampleForm* Form = nullptr;
    Application->CreateForm(Form, FLog);
    EXPECT_EQ(FLog, (std::vector<std::string>{"loaded Top", "loaded Body", "create"}));
    EXPECT_EQ(Form->Body->BoundsRect(), Bounds(0, 40, Form->ClientWidth(), Form->ClientHeight() - 40));
    EXPECT_EQ(Application->MainForm(), Form);
    FLog.clear();

    TMessageLog Messages;
    Form->Show();
    EXPECT_EQ(FLog, (std::vector<std::string>{"show", "activate"}));
    const std::vector<UINT> Order = Messages.Messages(Form->Handle(), {WM_CREATE, WM_SHOWWINDOW, WM_ACTIVATE});
    EXPECT_EQ(Order, (std::vector<UINT>{WM_CREATE, WM_SHOWWINDOW, WM_ACTIVATE}));
    EXPECT_EQ(Screen->ActiveForm(), Form);
    EXPECT_EQ(Form->ActiveControl(), nullptr);  // nothing there stops at Tab
    delete Form;
    EXPECT_EQ(Application->MainForm(), nullptr);
}

TEST_F(FormsTest, FocusMovesByTabSkippingWhatCannotTakeIt) {
    TForm* Form = MakeForm();
    auto* A = Focusable(Form, Bounds(10, 10, 20, 20), FLog, "A");
    auto* B = Focusable(Form, Bounds(40, 10, 20, 20), FLog, "B");
    auto* C = Focusable(Form, Bounds(70, 10, 20, 20), FLog, "C");
    auto* D = Focusable(Form, Bounds(100, 10, 20, 20), FLog, "D");
    B->SetTabStop(false);
    D->SetEnabled(false);
    Form->Show();
    EXPECT_EQ(Form->ActiveControl(), A);
    EXPECT_TRUE(A->Focused());
    TestKeys({VK_TAB});
    EXPECT_TRUE(C->Focused());
    TestKeys({VK_TAB});  // around to the first
    TestKeys({VK_SHIFT, VK_TAB});
    EXPECT_EQ(Screen->ActiveControl(), C);
    C->SetTabOrder(0);
    TestKeys({VK_TAB});
    EXPECT_TRUE(A->Focused());
    EXPECT_EQ(FLog, (std::vector<std::string>{"enter A", "exit A", "enter C", "exit C", "enter A", "exit A", "enter C",
                                              "exit C", "enter A"}));
}

// The named control that holds the focus: a combo box's edit stands for its combo box.
std::string FocusedName() {
    for (TControl* C = FindControl(GetFocus()); C; C = C->Parent())
        if (!C->Name().empty()) return C->Name();
    return "";
}

template <class T>
T* Named(TWinControl* Parent, const char* Name, Integer Top) {
    auto* C = new T(GetParentForm(Parent));
    C->SetName(Name);
    C->SetParent(Parent);
    C->SetBounds(10, Top, 120, 20);
    return C;
}

// As in a dialog of the platform: a group of radio buttons (those of one parent) is one stop, its
// checked button or else its first; a combo box is one stop with its edit; the arrow keys move
// within a radio group, clicking the button they reach; nothing hidden or disabled is a stop.
TEST_F(FormsTest, TabStopsOnceAtEachControlAndAtARadioGroupsCheckedButton) {
    TForm* Form = MakeForm(100, 100, 300, 400);
    Named<TEdit>(Form, "Edit", 10);
    auto* Up = Named<TRadioButton>(Form, "Up", 40);
    auto* Middle = Named<TRadioButton>(Form, "Middle", 60);
    Named<TRadioButton>(Form, "Down", 80)->SetEnabled(false);
    Middle->SetChecked(true);
    Named<TCheckBox>(Form, "Check", 110);
    Named<TComboBox>(Form, "Combo", 140);
    Named<TEdit>(Form, "Hidden", 170)->SetVisible(false);
    auto* Box = Named<TGroupBox>(Form, "Box", 200);
    Box->SetHeight(80);
    Named<TRadioButton>(Box, "First", 20);
    Named<TRadioButton>(Box, "Second", 45);
    Named<TButton>(Form, "Button", 300);
    Form->Show();
    std::vector<std::string> Stops{FocusedName()};
    for (int I = 0; I < 7; ++I) {
        TestKeys({VK_TAB});
        Stops.push_back(FocusedName());
    }
    EXPECT_EQ(Stops, (std::vector<std::string>{"Edit", "Middle", "Check", "Combo", "First", "Button", "Edit", "Middle"}));

    Integer Clicks = 0;
    Up->OnClick = [&](TObject*) { ++Clicks; };
    TestKeys({VK_DOWN});  // past the disabled button, round to the first
    EXPECT_EQ(FocusedName(), "Up");
    EXPECT_TRUE(Up->Checked());
    EXPECT_FALSE(Middle->Checked());
    EXPECT_EQ(Clicks, 1);
    TestKeys({VK_UP});
    EXPECT_EQ(FocusedName(), "Middle");
    EXPECT_TRUE(Middle->Checked());
    TestKeys({VK_SHIFT, VK_TAB});
    EXPECT_EQ(FocusedName(), "Edit");
}

TEST_F(FormsTest, FocusByMouseExitsAndEntersTheContainersBetween) {
    TForm* Form = MakeForm();
    auto* Left = Focusable(Form, Bounds(0, 0, 100, 100), FLog, "Left");
    auto* Right = Focusable(Form, Bounds(150, 0, 100, 100), FLog, "Right");
    auto* A = Focusable(Left, Bounds(10, 10, 30, 30), FLog, "A");
    auto* B = Focusable(Right, Bounds(10, 10, 30, 30), FLog, "B");
    auto* B2 = Focusable(Right, Bounds(50, 10, 30, 30), FLog, "B2");
    Form->Show();
    A->SetFocus();
    FLog.clear();
    TestClick(At(B, 5, 5));
    EXPECT_TRUE(B->Focused());
    TestClick(At(B2, 5, 5));
    EXPECT_EQ(FLog, (std::vector<std::string>{"exit A", "exit Left", "enter Right", "enter B", "exit B", "enter B2"}));
    EXPECT_EQ(Form->ActiveControl(), B2);

    delete Right;  // the focus leaves with it
    EXPECT_EQ(Form->ActiveControl(), nullptr);
}

TEST_F(FormsTest, KeyPreviewShowsKeysToTheFormFirst) {
    TForm* Form = MakeForm();
    auto* A = Focusable(Form, Bounds(10, 10, 20, 20), FLog, "A");
    A->OnKeyDown = [&](TObject*, Word& Key, TShiftState) { Log("control " + std::to_string(Key)); };
    Form->OnKeyDown = [&](TObject*, Word& Key, TShiftState) {
        Log("form " + std::to_string(Key));
        if (Key == 'X') Key = 0;
    };
    Form->Show();
    TestKeys({'Y'});
    Form->SetKeyPreview(true);
    TestKeys({'Y'});
    TestKeys({'X'});
    EXPECT_EQ(FLog, (std::vector<std::string>{"enter A", "control 89", "form 89", "control 89", "form 88"}));
}

TEST_F(FormsTest, ShowModalRunsUntilModalResultAndDisablesOtherForms) {
    TForm* Other = MakeForm();
    Other->Show();
    TForm* Dialog = MakeForm(200, 200);
    Dialog->OnActivate = [&](TObject*) {
        Log(IsWindowEnabled(Other->Handle()) ? "other enabled" : "other disabled");
        Dialog->SetModalResult(mrOk);
    };
    Dialog->OnClose = [&](TObject*, TCloseAction& Action) { Log(Action == TCloseAction::caHide ? "close hide" : "close"); };
    EXPECT_EQ(Dialog->ShowModal(), mrOk);
    EXPECT_FALSE(Dialog->Visible());
    EXPECT_TRUE(IsWindowEnabled(Other->Handle()));
    EXPECT_FALSE(Dialog->FormState().Contains(TFormStateItem::fsModal));
    EXPECT_EQ(FLog, (std::vector<std::string>{"other disabled", "close hide"}));

    Dialog->Show();
    EXPECT_THROW(Dialog->ShowModal(), EInvalidOperation);
}

TEST_F(FormsTest, ModalCloseWaitsForCloseQuery) {
    TForm* Dialog = MakeForm();
    int Asked = 0;
    Dialog->OnShow = [&](TObject*) { PostMessage(Dialog->Handle(), WM_CLOSE, 0, 0); };
    Dialog->OnCloseQuery = [&](TObject*, bool& CanClose) {
        CanClose = ++Asked > 1;
        if (!CanClose) PostMessage(Dialog->Handle(), WM_CLOSE, 0, 0);
    };
    EXPECT_EQ(Dialog->ShowModal(), mrCancel);
    EXPECT_EQ(Asked, 2);
}

TEST_F(FormsTest, CloseDoesWhatOnCloseAsks) {
    struct TCase {
        TCloseAction Action;
        bool Visible;
        TWindowState State;
    };
    for (TCase Case : {TCase{TCloseAction::caNone, true, TWindowState::wsNormal},
                       TCase{TCloseAction::caHide, false, TWindowState::wsNormal},
                       TCase{TCloseAction::caMinimize, true, TWindowState::wsMinimized}}) {
        TForm* Form = MakeForm();
        Form->OnClose = [&](TObject*, TCloseAction& Action) { Action = Case.Action; };
        Form->Show();
        Form->Close();
        EXPECT_EQ(Form->Visible(), Case.Visible) << int(Case.Action);
        EXPECT_EQ(Form->WindowState(), Case.State) << int(Case.Action);
    }
    bool Destroyed = false;
    auto* Freed = new TForm(nullptr);
    Freed->OnClose = [](TObject*, TCloseAction& Action) { Action = TCloseAction::caFree; };
    Freed->OnDestroy = [&](TObject*) { Destroyed = true; };
    Freed->AfterConstruction();
    Freed->Show();
    Freed->Close();
    EXPECT_FALSE(Destroyed);  // freed once the messages waiting now are handled
    ProcessPendingMessages();
    EXPECT_TRUE(Destroyed);
}

TEST_F(FormsTest, ClosingTheMainFormEndsTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TForm* Main = nullptr;
            Application->CreateForm(Main);
            Main->OnShow = [&](TObject*) { PostMessage(Main->Handle(), WM_CLOSE, 0, 0); };
            Application->Run();
            std::exit(Application->Terminated() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(FormsTest, BorderStyleAndIconsGiveTheWindowStyles) {
    using enum TFormBorderStyle;
    struct TCase {
        TFormBorderStyle Border;
        DWORD Present, Absent, ExPresent;
    };
    const TCase Cases[] = {
        {bsNone, WS_POPUP, WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, 0},
        {bsSingle, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, WS_THICKFRAME, 0},
        {bsSizeable, WS_CAPTION | WS_THICKFRAME | WS_MAXIMIZEBOX, WS_POPUP, 0},
        {bsDialog, WS_CAPTION | WS_SYSMENU, WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME, WS_EX_DLGMODALFRAME},
        {bsToolWindow, WS_CAPTION, WS_THICKFRAME | WS_MAXIMIZEBOX, WS_EX_TOOLWINDOW},
        {bsSizeToolWin, WS_CAPTION | WS_THICKFRAME, WS_MAXIMIZEBOX, WS_EX_TOOLWINDOW},
    };
    for (const TCase& Case : Cases) {
        TForm* Form = MakeForm();
        Form->SetBorderStyle(Case.Border);
        const DWORD Style = DWORD(GetWindowLongPtr(Form->Handle(), GWL_STYLE));
        const DWORD Ex = DWORD(GetWindowLongPtr(Form->Handle(), GWL_EXSTYLE));
        EXPECT_EQ(Style & Case.Present, Case.Present) << int(Case.Border);
        EXPECT_EQ(Style & Case.Absent, 0u) << int(Case.Border);
        EXPECT_EQ(Ex & Case.ExPresent, Case.ExPresent) << int(Case.Border);
        EXPECT_EQ(Style & WS_CHILD, 0u);
    }
    TForm* Form = MakeForm();
    Form->SetBorderIcons({TBorderIcon::biSystemMenu});
    Form->SetFormStyle(TFormStyle::fsStayOnTop);
    EXPECT_EQ(GetWindowLongPtr(Form->Handle(), GWL_STYLE) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
    EXPECT_NE(GetWindowLongPtr(Form->Handle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
}

TEST_F(FormsTest, ANewBorderStyleRemakesAShownWindowKeepingPlaceStateActivationAndFocus) {
    using enum TWindowState;
    struct TCase {
        TWindowState State;
        bool Active;
    };
    for (const TCase& Case : {TCase{wsNormal, true}, TCase{wsMaximized, true}, TCase{wsNormal, false},
                              TCase{wsMaximized, false}}) {
        SCOPED_TRACE(std::to_string(int(Case.State)) + (Case.Active ? " active" : " inactive"));
        TForm* Form = MakeForm(120, 80, 300, 200);
        Form->SetPosition(TPosition::poScreenCenter);  // placed for its first show only
        Focusable(Form, Bounds(10, 10, 20, 20), FLog, "A");
        auto* B = Focusable(Form, Bounds(40, 10, 20, 20), FLog, "B");
        auto* Bottom = Place<TSolidControl>(Form, Bounds(0, 0, 10, 30));
        Bottom->SetAlign(TAlign::alBottom);
        Form->Show();
        const TRect Normal = Form->BoundsRect();
        B->SetFocus();
        Form->SetWindowState(Case.State);
        TForm* Other = MakeForm(600, 500, 100, 100);
        Other->Show();
        if (Case.Active) Form->SetFocus();
        const HWND Active = GetActiveWindow();
        Form->OnShow = Logger("show");
        Form->OnHide = Logger("hide");
        FLog.clear();

        const HWND Old = Form->Handle();
        Form->SetBorderStyle(TFormBorderStyle::bsNone);
        ASSERT_NE(Form->Handle(), Old);
        EXPECT_TRUE(IsWindowVisible(Form->Handle()));
        EXPECT_EQ(Form->WindowState(), Case.State);
        EXPECT_EQ(IsZoomed(Form->Handle()) != FALSE, Case.State == wsMaximized);
        EXPECT_EQ(GetActiveWindow(), Case.Active ? Form->Handle() : Active);
        EXPECT_EQ(Form->ActiveControl(), B);
        EXPECT_EQ(B->Focused(), Case.Active);
        EXPECT_EQ(std::count(FLog.begin(), FLog.end(), "show") + std::count(FLog.begin(), FLog.end(), "hide"), 0);
        EXPECT_EQ(Bottom->BoundsRect(), Rect(0, Form->ClientHeight() - 30, Form->ClientWidth(), Form->ClientHeight()));
        Form->SetWindowState(wsNormal);
        EXPECT_EQ(Form->BoundsRect(), Normal);
    }
}

TEST_F(FormsTest, ASizeMessageFindsTheFormAtTheSizeItTellsOf) {
    class TSizeWatcher : public TForm {
    public:
        using TForm::TForm;
        std::vector<Integer> Widths;

    protected:
        void Dispatch(TMessage& Message) override {
            if (Message.Msg == WM_SIZE) Widths.push_back(Width());
            TForm::Dispatch(Message);
        }
    } Form(nullptr);
    Form.SetBounds(100, 100, 400, 300);
    Form.Show();
    Form.Widths.clear();
    Form.SetWidth(299);
    ShowWindow(Form.Handle(), SW_MAXIMIZE);
    EXPECT_EQ(Form.Widths, (std::vector<Integer>{299, Form.Width()}));
    EXPECT_GT(Form.Width(), 299);
}

TEST_F(FormsTest, ClientSizeIsTheSameBeforeAndAfterTheWindowExists) {
    TForm* Form = MakeForm(0, 0, 250, 150);
    EXPECT_EQ(Form->ClientRect(), Rect(0, 0, 250, 150));
    Form->HandleNeeded();
    EXPECT_EQ(Form->ClientRect(), Rect(0, 0, 250, 150));
    EXPECT_GT(Form->Width(), 250);
}

TEST_F(FormsTest, PositionCentresOnScreenOrOwner) {
    TForm* Owner = MakeForm(100, 100, 400, 300);
    Owner->Show();
    TForm* Centred = MakeForm(0, 0, 200, 100);
    Centred->SetPosition(TPosition::poScreenCenter);
    Centred->Show();
    EXPECT_EQ(Centred->Left(), (1920 - Centred->Width()) / 2);
    EXPECT_EQ(Centred->Top(), (1080 - Centred->Height()) / 2);

    auto& Owned = FForms.emplace_back(std::make_unique<TForm>(Owner));
    Owned->SetBounds(0, 0, 100, 50);
    Owned->SetPosition(TPosition::poOwnerFormCenter);
    Owned->Show();
    // Centred as the window stands: no narrower than the system lets a sizeable window be.
    EXPECT_EQ(Owned->Width(), std::max(100, GetSystemMetrics(SM_CXMINTRACK)));
    EXPECT_EQ(Owned->Left(), Owner->Left() + (Owner->Width() - Owned->Width()) / 2);
    EXPECT_EQ(Owned->Top(), Owner->Top() + (Owner->Height() - Owned->Height()) / 2);
    Owned.release();  // its owner frees it
    FForms.pop_back();
}

// A centred window keeps its caption on the screen: one larger than the screen fills the work
// area, one centred on an owner at the screen's edge is moved within it.
TEST_F(FormsTest, ACentredWindowStaysWithinTheWorkArea) {
    const TRect Work = Screen->MonitorFromPoint({0, 0})->WorkareaRect();
    TForm* Large = MakeForm(0, 0, Work.Width() + 300, Work.Height() + 200);
    Large->SetPosition(TPosition::poScreenCenter);
    Large->Show();
    EXPECT_EQ(Large->BoundsRect(), Work);

    TForm* Owner = MakeForm(Work.Right - 150, Work.Bottom - 100, 300, 200);
    Owner->Show();
    auto& Owned = FForms.emplace_back(std::make_unique<TForm>(Owner));
    Owned->SetBounds(0, 0, 400, 300);
    Owned->SetPosition(TPosition::poOwnerFormCenter);
    Owned->Show();
    EXPECT_EQ(Owned->BoundsRect().BottomRight(), Work.BottomRight());
    Owned.release();  // its owner frees it
    FForms.pop_back();
}

// Wherever its Position puts it, a window larger than the work area of its monitor (laid out for
// a screen of higher resolution, say) shows on the work area and no larger; only the side that is
// too large shrinks. A window that fits shows where its Position puts it, partly off the screen too.
TEST_F(FormsTest, AWindowLargerThanTheWorkAreaShowsWithinIt) {
    using enum TPosition;
    const TRect Monitor = Screen->MonitorFromPoint({0, 0})->BoundsRect();
    const TRect Work = Screen->MonitorFromPoint({0, 0})->WorkareaRect();
    ASSERT_LT(Work.Height(), Monitor.Height()) << "a task bar takes part of the screen";
    const Integer Wide = Work.Width() + 300, High = Work.Height() + 200;
    struct TCase {
        TPosition Position;
        TRect Designed, Shown;
    };
    for (const TCase& Case : {
             TCase{poDesigned, Bounds(100, 50, Wide, High), Work},
             TCase{poDefault, Bounds(-40, -30, Wide, High), Work},
             TCase{poScreenCenter, Bounds(100, 50, Wide, High), Work},
             TCase{poDesktopCenter, Bounds(100, 50, Wide, High), Work},
             TCase{poDesigned, Bounds(100, 50, 400, High), Bounds(100, Work.Top, 400, Work.Height())},
             TCase{poDesigned, Bounds(Work.Right - 100, 50, Wide, 300), Bounds(Work.Left, 50, Work.Width(), 300)},
             TCase{poScreenCenter, Bounds(100, 50, 400, High), Bounds((Monitor.Width() - 400) / 2, Work.Top, 400, Work.Height())},
             TCase{poDesigned, Bounds(-50, Work.Bottom - 100, 400, 300), Bounds(-50, Work.Bottom - 100, 400, 300)},
         }) {
        SCOPED_TRACE(EnumIdents<TPosition>()[size_t(Case.Position)] + " " + std::to_string(Case.Designed.Width()) + "x" +
                     std::to_string(Case.Designed.Height()));
        TForm* Form = MakeForm();
        Form->SetBoundsRect(Case.Designed);
        Form->SetPosition(Case.Position);
        Form->Show();
        EXPECT_EQ(Form->BoundsRect(), Case.Shown);
        RECT Window;
        GetWindowRect(Form->Handle(), &Window);
        EXPECT_EQ(Window, Case.Shown);
        Form->Hide();
    }
}

TEST_F(FormsTest, ReleaseInAnEventHandlerFreesTheFormAfterwards) {
    bool Destroyed = false;
    auto* Form = new TForm(nullptr);
    Form->OnDestroy = [&](TObject*) { Destroyed = true; };
    Form->AfterConstruction();
    auto* Button = new TSolidControl(Form);
    Button->SetParent(Form);
    Button->SetBounds(0, 0, 40, 40);
    Button->OnClick = [&](TObject*) { Form->Release(); };
    Form->Show();
    TestClick(At(Button, 5, 5));
    EXPECT_TRUE(Destroyed);
}

TEST_F(FormsTest, ExceptionInAHandlerGoesToOnException) {
    TForm* Form = MakeForm();
    auto* Child = new TSolidControl(Form);
    Child->SetParent(Form);
    Child->SetBounds(0, 0, 40, 40);
    Child->OnClick = [](TObject*) { throw EInvalidOperation("Nothing to do"); };
    TApplicationEvents Events(nullptr);
    Events.OnException = [&](TObject* Sender, const Exception& E) { Log((Sender == Child ? "child: " : "?: ") + E.Message()); };
    Form->Show();
    TestClick(At(Child, 5, 5));
    TestClick(At(Child, 5, 5));
    EXPECT_EQ(FLog, (std::vector<std::string>{"child: Nothing to do", "child: Nothing to do"}));
}

TEST_F(FormsTest, UnattendedDialogsPrintAndTakeTheAnswerThatChangesNothing) {
    using enum TMsgDlgBtn;
    struct TCase {
        TMsgDlgButtons Buttons;
        TModalResult Expected;
    };
    const TCase Cases[] = {
        {{mbOK}, mrOk},
        {{mbYes, mbNo}, mrNo},
        {{mbYes, mbNo, mbCancel}, mrCancel},
        {{mbAbort, mbRetry, mbIgnore}, mrAbort},
        {{mbRetry, mbCancel}, mrCancel},
        {{mbYes, mbYesToAll, mbNo, mbNoToAll}, mrNo},
        {{mbYes}, mrYes},
    };
    for (const TCase& Case : Cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(MessageDlg("Replace the file?", TMsgDlgType::mtConfirmation, Case.Buttons), Case.Expected);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "Confirm: Replace the file?\n");
    }
    testing::internal::CaptureStderr();
    EXPECT_EQ(Application->MessageBox("Delete it?", "Builder", MB_YESNO), IDNO);
    EXPECT_EQ(Application->MessageBox("Try again?", "Builder", MB_RETRYCANCEL), IDCANCEL);
    ShowMessage("Done");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Builder: Delete it?\nBuilder: Try again?\n: Done\n");
}

TEST_F(FormsTest, AttendedDialogWaitsForItsButton) {
    Application->SetUnattended(false);
    // The dialog's first message after it shows presses Escape, which takes the cancel button.
    TApplicationEvents Events(nullptr);
    bool Pressed = false;
    Events.OnIdle = [&](TObject*, bool& Done) {
        if (Pressed || !Screen->ActiveForm()) return;
        Pressed = true;
        Done = false;
        TestKeys({VK_ESCAPE});
    };
    EXPECT_EQ(MessageDlg("Stop?", TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}), mrNo);
    Application->SetUnattended(true);
}

TEST_F(FormsTest, PositionedDialogShowsWhereAsked) {
    Application->SetUnattended(false);
    TApplicationEvents Events(nullptr);
    TRect Shown;
    Events.OnIdle = [&](TObject*, bool& Done) {
        if (Shown.Width() > 0 || !Screen->ActiveForm()) return;
        Shown = Screen->ActiveForm()->BoundsRect();
        Done = false;
        TestKeys({VK_RETURN});
    };
    EXPECT_EQ(MessageDlgPos("Go on?", TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel}, 0,
                            150, 120),
              mrOk);
    EXPECT_EQ(Shown.TopLeft(), TPoint(150, 120));
    Application->SetUnattended(true);
}

TEST_F(FormsTest, ScreenKnowsFormsMonitorsAndFonts) {
    TForm* Form = MakeForm();
    EXPECT_NE(std::find(FForms.begin(), FForms.end(), FForms.back()), FForms.end());
    bool Listed = false;
    for (Integer I = 0; I < Screen->FormCount(); ++I) Listed |= Screen->Forms(I) == Form;
    EXPECT_TRUE(Listed);
    ASSERT_EQ(Screen->MonitorCount(), 1);
    EXPECT_TRUE(Screen->Monitors(0)->Primary());
    EXPECT_EQ(Screen->Monitors(0)->BoundsRect(), Rect(0, 0, 1920, 1080));
    EXPECT_EQ(Screen->Monitors(0)->WorkareaRect(), Rect(0, 0, 1920, 1040));
    EXPECT_EQ(Screen->DesktopRect(), Rect(0, 0, 1920, 1080));
    EXPECT_EQ(Screen->PixelsPerInch(), 96);
    EXPECT_GE(Screen->Fonts()->IndexOf("Liberation Sans"), 0);
    for (const char* Face : {"Tahoma", "Segoe UI", "Times New Roman", "Courier New"})
        EXPECT_GE(Screen->Fonts()->IndexOf(Face), 0) << Face << " is listed under its stand-in";
    EXPECT_LT(Screen->Fonts()->IndexOf("Wingdings"), 0);
    EXPECT_FALSE(Screen->HintFont()->Name().empty());
}

namespace {

// A control that keeps a menu of its own, as a toolbar acting as a menu bar does.
class TMenuBarControl : public TSolidControl {
public:
    using TSolidControl::TSolidControl;
    std::vector<LPARAM> KeyMenus;

protected:
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == WM_SYSCOMMAND && (Message.WParam & 0xFFF0) == SC_KEYMENU) {
            KeyMenus.push_back(Message.LParam);
            Message.Result = 1;
            return;
        }
        TSolidControl::Dispatch(Message);
    }
};

TEST_F(FormsTest, KeyboardMenuGoesToMenuControlsOfAFormWithoutMenuBarAndCancelsOtherModes) {
    TForm* Form = MakeForm();
    auto* Panel = Place<TSolidControl>(Form, Bounds(0, 0, 300, 30));
    auto* Bar = Place<TMenuBarControl>(Panel, Bounds(0, 0, 200, 20));
    Bar->SetControlStyle(Bar->ControlStyle() + TControlStyle{TControlStyleItem::csMenuEvents});
    auto* Combo = Place<TComboBox>(Form, Bounds(10, 50, 120, 24));
    Combo->Items()->Add("one");
    Form->Show();
    Combo->SetFocus();
    Combo->SetDroppedDown(true);

    TestKeys({VK_MENU});
    EXPECT_EQ(Bar->KeyMenus, (std::vector<LPARAM>{0}));
    EXPECT_FALSE(Combo->DroppedDown());
    TestKeys({VK_MENU, 'X'});
    EXPECT_EQ(Bar->KeyMenus, (std::vector<LPARAM>{0, 'x'}));

    // A menu bar keeps the keyboard menu to itself.
    TMainMenu Menu(Form);
    auto* File = new TMenuItem(&Menu);
    File->SetCaption("&File");
    Menu.Items()->Add(File);
    Form->SetMenu(&Menu);
    InjectKey(VK_MENU, true);
    InjectKey(VK_MENU, false);
    InjectKey(VK_ESCAPE, true);
    InjectKey(VK_ESCAPE, false);
    ProcessPendingMessages();
    EXPECT_EQ(Bar->KeyMenus.size(), 2u);
    Form->SetMenu(nullptr);
}

TEST_F(FormsTest, SendCancelModeClosesTheFocusedControlsModeUnlessItIsTheSender) {
    TForm* Form = MakeForm();
    auto* Combo = Place<TComboBox>(Form, Bounds(10, 10, 120, 24));
    Combo->Items()->Add("one");
    auto* Other = Place<TSolidControl>(Form, Bounds(10, 50, 50, 50));
    Form->Show();
    Combo->SetFocus();
    Combo->SetDroppedDown(true);
    Combo->SendCancelMode(Combo);
    EXPECT_TRUE(Combo->DroppedDown());
    Other->SendCancelMode(Other);
    EXPECT_FALSE(Combo->DroppedDown());
}

TEST_F(FormsTest, AlphaBlendAndTransparentColorLayerTheWindow) {
    TForm* Form = MakeForm();
    Form->Show();
    const auto Layered = [&] { return (GetWindowLong(Form->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED) != 0; };
    EXPECT_FALSE(Layered());
    Form->SetAlphaBlendValue(128);
    EXPECT_FALSE(Layered());
    Form->SetAlphaBlend(true);
    Form->SetTransparentColorValue(clFuchsia);
    Form->SetTransparentColor(true);
    Form->RecreateWnd();
    Form->HandleNeeded();
    ASSERT_TRUE(Layered());
    COLORREF Key = 0;
    BYTE Alpha = 0;
    DWORD Flags = 0;
    ASSERT_TRUE(GetLayeredWindowAttributes(Form->Handle(), &Key, &Alpha, &Flags));
    EXPECT_EQ(Key, RGB(255, 0, 255));
    EXPECT_EQ(Alpha, 128);
    EXPECT_EQ(Flags, LWA_ALPHA | LWA_COLORKEY);
    Form->SetAlphaBlend(false);
    GetLayeredWindowAttributes(Form->Handle(), &Key, &Alpha, &Flags);
    EXPECT_EQ(Flags, LWA_COLORKEY);
    Form->SetTransparentColor(false);
    EXPECT_FALSE(Layered());
}

TEST_F(FormsTest, GlassFrameKeepsItsSettingsAndShowsOnlyWithComposition) {
    TForm* Form = MakeForm();
    TGlassFrame* Glass = Form->GlassFrame();
    int Changes = 0;
    Glass->OnChange = [&](TObject*) { ++Changes; };
    Glass->SetTop(40);
    Glass->SetTop(40);
    Glass->SetEnabled(true);
    EXPECT_EQ(Changes, 2);
    EXPECT_FALSE(Glass->FrameExtended());
    DesktopComposition() = true;
    EXPECT_TRUE(Glass->FrameExtended());
    Glass->SetTop(0);
    EXPECT_FALSE(Glass->FrameExtended());
    Glass->SetSheetOfGlass(true);
    EXPECT_TRUE(Glass->FrameExtended());
    DesktopComposition() = false;
}

}  // namespace
