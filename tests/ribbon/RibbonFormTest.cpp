#include "graphics/VazDWM.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/win/Library.h"
#include "tests/ribbon/RibbonFormFixture.h"

namespace {

using enum TWindowState;

constexpr TColor Blue = 0x9A572B;  // the flat look's selected tone in these tests

TEST_F(RibbonFormTest, TheFlatLookTakesTheFramesPlaceAndKeepsTheWindowWhereItWas) {
    TVazToolBarForm* Form = MakeRibbonForm(Bounds(100, 100, 400, 300));
    Form->SetBorderWidth(5);
    auto* Body = Place<TPanel>(Form, {});
    Body->SetAlign(TAlign::alClient);
    Form->Show();
    Form->SetColorTones(CreateMetroTones(true, Blue, clBlack));
    ProcessPendingMessages();

    EXPECT_TRUE(Form->InFlatLook());
    const DWORD Style = DWORD(GetWindowLongPtr(Form->Handle(), GWL_STYLE));
    EXPECT_EQ(Style & (WS_CAPTION | WS_THICKFRAME), 0u);
    EXPECT_NE(Style & WS_MINIMIZEBOX, 0u);
    EXPECT_EQ(Form->BoundsRect(), Bounds(100, 100, 400, 300));
    EXPECT_TRUE(IsWindowVisible(Form->Handle()));
    EXPECT_EQ(Form->BorderWidth(), 0);
    EXPECT_FALSE(Form->Ctl3D());
    EXPECT_EQ(MetroTones, CreateMetroTones(true, Blue, clBlack));
    // Its own border of 2 px at the sides and bottom; 16 at the bottom with the size grip.
    EXPECT_EQ(Body->BoundsRect(), Rect(2, 0, 398, 298));
    Form->SetSizeGrip(true);
    EXPECT_EQ(Body->BoundsRect(), Rect(2, 0, 398, 284));

    Form->LeaveFlatLook();
    ProcessPendingMessages();
    EXPECT_FALSE(Form->InFlatLook());
    EXPECT_EQ(Form->BorderWidth(), 5);
    EXPECT_TRUE(Form->Ctl3D());
    EXPECT_EQ(Form->BoundsRect(), Bounds(100, 100, 400, 300));
    EXPECT_TRUE(IsWindowVisible(Form->Handle()));
}

TEST_F(RibbonFormTest, ChildrenAlignInsideTheBorderEachLookDraws) {
    enum class TLook { Classic, SingleBorder, ThickBorder, Glass, NoRibbon };
    const struct {
        const char* Name;
        TLook Look;
        TWindowState State;
        TRect Insets;  // left, top, right and bottom from the client's edges
    } Cases[] = {
        {"classic", TLook::Classic, wsNormal, {0, 0, 0, 0}},
        {"single border", TLook::SingleBorder, wsNormal, {1, 1, 1, 1}},
        {"thick border", TLook::ThickBorder, wsNormal, {3, 3, 3, 3}},
        {"thick border, maximized", TLook::ThickBorder, wsMaximized, {1, 1, 1, 1}},
        {"glass", TLook::Glass, wsNormal, {1, 0, 1, 0}},
        {"glass, maximized", TLook::Glass, wsMaximized, {1, 6, 1, 0}},
        {"no ribbon", TLook::NoRibbon, wsNormal, {0, 0, 0, 0}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        if (C.Look == TLook::Glass) TurnGlassOn();
        TVazToolBarForm* Form = MakeRibbonForm();
        if (C.Look == TLook::SingleBorder || C.Look == TLook::ThickBorder) Form->SetSingleBorder(true);
        Form->SetThickBorder(C.Look == TLook::ThickBorder);
        if (C.Look == TLook::NoRibbon) Form->SetSubclassAsRibbon(false);
        auto* Body = Place<TPanel>(Form, {});
        Body->SetAlign(TAlign::alClient);
        Form->Show();
        Form->SetWindowState(C.State);
        EXPECT_EQ(Form->IsAeroVista(), C.Look == TLook::Glass);
        const TRect& I = C.Insets;
        EXPECT_EQ(Body->BoundsRect(), Rect(I.Left, I.Top, Form->ClientWidth() - I.Right, Form->ClientHeight() - I.Bottom));
        DesktopComposition() = false;
        VisualStyles().Active = false;
    }
}

TEST_F(RibbonFormTest, TheEdgesOfAFormWithoutTheSystemFrameResizeIt) {
    TVazToolBarForm* Form = MakeFlatForm(Bounds(100, 100, 400, 300));
    const struct {
        Integer X, Y;
        LRESULT Hit;
    } Cases[] = {
        {200, 0, HTTOP},         {200, 2, HTTOP},         {200, 3, HTCLIENT},     {0, 150, HTLEFT},
        {3, 150, HTCLIENT},      {388, 150, HTCLIENT},    {389, 150, HTRIGHT},    {200, 288, HTCLIENT},
        {200, 289, HTBOTTOM},    {381, 281, HTBOTTOMRIGHT}, {380, 280, HTCLIENT}, {19, 2, HTTOPLEFT},
        {20, 2, HTTOP},          {2, 19, HTTOPLEFT},      {390, 1, HTTOPRIGHT},   {1, 290, HTBOTTOMLEFT},
        {200, 150, HTCLIENT},
    };
    for (const auto& C : Cases) EXPECT_EQ(HitAt(Form, C.X, C.Y), C.Hit) << C.X << "," << C.Y;

    Form->SetWindowState(wsMaximized);
    EXPECT_EQ(HitAt(Form, 200, 0), HTCLIENT);  // a maximized form is not resized by its edges

    // Nor is a form given a fixed border.
    TVazToolBarForm* Fixed = MakeRibbonForm(Bounds(100, 100, 400, 300));
    Fixed->SetBorderStyle(TFormBorderStyle::bsSingle);
    Fixed->SetColorTones(CreateMetroTones(true, 0x9A572B, clBlack));
    Fixed->Show();
    ASSERT_TRUE(Fixed->InFlatLook());
    for (const TPoint P : {TPoint{200, 0}, TPoint{0, 150}, TPoint{389, 150}, TPoint{381, 281}})
        EXPECT_EQ(HitAt(Fixed, P.X, P.Y), HTCLIENT) << P.X << "," << P.Y;
}

TEST_F(RibbonFormTest, AFormThatIsNoRibbonFormKeepsTheSystemsFrame) {
    TVazToolBarForm* Form = MakeRibbonForm(Bounds(100, 100, 400, 300));
    Form->SetSubclassAsRibbon(false);
    Form->Show();
    EXPECT_NE(GetWindowLongPtr(Form->Handle(), GWL_STYLE) & WS_CAPTION, 0);
    EXPECT_EQ(HitAt(Form, 200, 12), HTCAPTION);
    EXPECT_EQ(HitAt(Form, 0, 150), HTLEFT);
}

TEST_F(RibbonFormTest, MaximizedItFillsTheWorkAreaOfItsOwnMonitor) {
    const TMonitorArea Primary{Bounds(0, 0, 1920, 1080), Bounds(0, 0, 1920, 1040)};
    const TMonitorArea Second{Bounds(1920, 200, 1280, 1024), Bounds(1920, 200, 1280, 984)};
    const TMonitorArea NoTaskBar{Bounds(0, 0, 1920, 1080), Bounds(0, 0, 1920, 1080)};
    const struct {
        std::vector<TMonitorArea> Monitors;
        bool SingleBorder;
        TRect Normal, Maximized;
    } Cases[] = {
        {{Primary, Second}, false, Bounds(100, 100, 400, 300), Bounds(0, 0, 1920, 1040)},
        {{Primary, Second}, false, Bounds(2000, 300, 400, 300), Bounds(1920, 200, 1280, 984)},
        {{NoTaskBar}, false, Bounds(100, 100, 400, 300), Bounds(0, 0, 1920, 1076)},  // clear of a hiding task bar
        // A frameless window as large as the work area would be taken for a full screen.
        {{Primary, Second}, true, Bounds(2000, 300, 400, 300), Bounds(1920, 200, 1280, 983)},
    };
    for (const auto& C : Cases) {
        SetMonitors(C.Monitors);
        TVazToolBarForm* Form = C.SingleBorder ? MakeRibbonForm(C.Normal) : MakeFlatForm(C.Normal);
        if (C.SingleBorder) {
            Form->SetSingleBorder(true);
            Form->Show();
        }
        Form->SetWindowState(wsMaximized);
        EXPECT_EQ(Form->BoundsRect(), C.Maximized);
        Form->SetWindowState(wsNormal);
        EXPECT_EQ(Form->BoundsRect(), C.Normal);
    }
}

TEST_F(RibbonFormTest, TheFlatBorderAndTheSizeGripAreDrawnInTheSelectedTone) {
    TVazToolBarForm* Form = MakeFlatForm(Bounds(100, 100, 300, 200), Blue);
    Form->SetSizeGrip(true);
    const COLORREF Face = ColorToRGB(Form->Color());
    EXPECT_EQ(FramePixel(Form, 0, 100), Blue);
    EXPECT_EQ(FramePixel(Form, 299, 100), Blue);
    EXPECT_EQ(FramePixel(Form, 150, 199), Blue);
    EXPECT_EQ(FramePixel(Form, 150, 0), Blue);
    // Rows of 4, 3, 2 and 1 dots from the bottom, right-aligned 3 px inside the corner.
    for (const TPoint Dot : {TPoint(295, 195), TPoint(296, 196), TPoint(286, 195), TPoint(289, 192), TPoint(292, 189),
                             TPoint(295, 186)})
        EXPECT_EQ(FramePixel(Form, Dot.X, Dot.Y), Blue) << Dot.X << "," << Dot.Y;
    for (const TPoint Gap : {TPoint(294, 195), TPoint(297, 195), TPoint(283, 195), TPoint(286, 192), TPoint(292, 186),
                             TPoint(295, 183)})
        EXPECT_EQ(FramePixel(Form, Gap.X, Gap.Y), Face) << Gap.X << "," << Gap.Y;
    Form->SetWindowState(wsMaximized);
    RECT R;
    GetWindowRect(Form->Handle(), &R);
    EXPECT_EQ(FramePixel(Form, R.Width() - 5, R.Height() - 5), Face);  // no grip while maximized
}

TEST_F(RibbonFormTest, TonesGivenWhileItLoadsComeInOnceAfterLoaded) {
    auto Form = std::make_unique<TVazToolBarForm>(nullptr);
    Form->BeginLoading();
    Form->SetColorTones(CreateMetroTones(true, 0x0000FF, clBlack));
    Form->SetColorTones(CreateMetroTones(true, Blue, clBlack));
    EXPECT_TRUE(Form->TonesPending());
    TMessageLog Log;
    Form->EndLoading();
    EXPECT_FALSE(Form->InFlatLook());
    ProcessPendingMessages();
    EXPECT_TRUE(Form->InFlatLook());
    EXPECT_FALSE(Form->TonesPending());
    EXPECT_EQ(MetroTones, CreateMetroTones(true, Blue, clBlack));
    EXPECT_EQ(Log.Messages(nullptr, {ToolBarMessages().TBSetMetro}).size(), 1u);

    // A form made afterwards starts in the look once it is built.
    TVazToolBarForm* Later = MakeRibbonForm();
    EXPECT_TRUE(Later->InFlatLook());
}

TEST_F(RibbonFormTest, DroppedNearTheTopOfTheWorkAreaAFlatFormMaximizes) {
    const struct {
        const char* Name;
        Integer PressX, DropTop;
        bool NoAutoMax, Arrangement, Maximized;
    } Cases[] = {
        {"within 20 px of the top", 250, 19, false, true, true},
        {"20 px below the top", 250, 20, false, true, false},
        {"held at the right end of the form", 300, 10, false, true, false},
        {"held by the ribbon", 250, 10, true, true, false},
        {"window arrangement off", 250, 10, false, false, false},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        SetRegistryFolder(FRegistry.Path() + "/" + C.Name);
        if (!C.Arrangement) {
            TRegistry Registry;
            Registry.OpenKey("Control Panel\\Desktop", true);
            Registry.WriteString("WindowArrangementActive", "0");
        }
        TVazToolBarForm* Form = MakeFlatForm(Bounds(100, 200, 400, 300));
        Form->FNoAutoMax = C.NoAutoMax;
        // A press on the client hands the drag to the window manager, as the ribbon's caption does.
        Form->OnMouseDown = [Form](TObject*, TMouseButton, TShiftState, Integer, Integer) {
            ReleaseCapture();
            Form->Perform(WM_SYSCOMMAND, SC_MOVE + HTCLIENT, 0);
        };
        const POINT Press = At(Form, C.PressX, 250);
        TestDrag(Press, {Press.X + 30, Press.Y + C.DropTop - 200});
        EXPECT_EQ(Form->WindowState(), C.Maximized ? wsMaximized : wsNormal);
        if (!C.Maximized) {
            EXPECT_EQ(Form->BoundsRect(), Bounds(130, C.DropTop, 400, 300));
        }
    }
}

// Without the system frame the window has no sizing style: the system menu offers Size as the
// form's own border style allows, whether opened on the ribbon's caption or by Alt+Space.
TEST_F(RibbonFormTest, TheSystemMenuOffersSizeAsTheFormsBorderStyleAllows) {
    using enum TFormBorderStyle;
    const struct {
        const char* Name;
        bool Flat;
        TFormBorderStyle Border;
        TWindowState State;
        std::vector<UINT> Enabled;
    } Cases[] = {
        {"flat, sizeable", true, bsSizeable, wsNormal, {SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}},
        {"flat, single", true, bsSingle, wsNormal, {SC_MOVE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}},
        {"flat, sizeable, maximized", true, bsSizeable, wsMaximized, {SC_RESTORE, SC_MINIMIZE, SC_CLOSE}},
        {"classic, sizeable", false, bsSizeable, wsNormal, {SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}},
        {"classic, single", false, bsSingle, wsNormal, {SC_MOVE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        TVazToolBarForm* Form = MakeRibbonForm();
        Form->SetBorderStyle(C.Border);
        TVazToolBarPager* Pager = AddOnePageRibbon(Form);
        if (C.Flat) Form->SetColorTones(CreateMetroTones(true, Blue, clBlack));
        Form->SetWindowState(C.State);
        Form->SetFocus();
        ProcessPendingMessages();
        std::vector<std::vector<UINT>> Seen;
        Form->SetWindowProc([&, Old = Form->WindowProc()](TMessage& M) {
            if (M.Msg == WM_ENTERIDLE && M.WParam == MSGF_MENU) {
                std::vector<UINT> Enabled;
                for (UINT Id : {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE})
                    if (!(GetMenuState(GetSystemMenu(Form->Handle(), FALSE), Id, MF_BYCOMMAND) & MF_GRAYED))
                        Enabled.push_back(Id);
                Seen.push_back(Enabled);
                EndMenu();
            }
            Old(M);
        });
        const TRect Caption = Pager->GetCaptionRect();
        TestClick(At(Pager, Caption.Left + Caption.Width() / 2, Caption.Top + Caption.Height() / 2), VK_RBUTTON);
        TestKeys({VK_MENU, VK_SPACE});
        EXPECT_EQ(Seen, (std::vector<std::vector<UINT>>(2, C.Enabled)));
        FRibbonForms.clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Glass, with composition switched on

TEST_F(RibbonFormTest, OnGlassTheFrameProcedureSizesTheClientByBorderStyle) {
    TurnGlassOn();
    using enum TFormBorderStyle;
    const Integer Frame = GetSystemMetrics(SM_CXFRAME);
    const struct {
        TFormBorderStyle Border;
        TWindowState State;
        RECT Client;
    } Cases[] = {
        {bsSizeable, wsNormal, {100 + Frame - 1, 100, 500 - Frame + 1, 400 + 1 - Frame}},
        {bsSizeable, wsMaximized, {100 + Frame - 1, 100, 500 - Frame + 1, 400 - 1 - Frame}},
        {bsNone, wsNormal, {100, 100, 500, 400}},
        {bsSingle, wsNormal, {103, 100, 497, 397}},
        {bsSingle, wsMaximized, {103, 100, 497, 392}},
        {bsSizeToolWin, wsMaximized, {103, 100, 497, 391}},
        {bsDialog, wsMaximized, {103, 100, 497, 397}},
    };
    for (const auto& C : Cases) {
        TVazToolBarForm* Form = MakeRibbonForm();
        ASSERT_TRUE(Form->IsAeroVista());
        Form->SetBorderStyle(C.Border);
        Form->SetWindowState(C.State);
        NCCALCSIZE_PARAMS Params;
        Params.rgrc[0] = Bounds(100, 100, 400, 300);
        EXPECT_EQ(SendMessage(Form->Handle(), WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&Params)), 0);
        EXPECT_EQ(Params.rgrc[0], C.Client) << int(C.Border) << " " << int(C.State);
    }
}

TEST_F(RibbonFormTest, OnGlassAFrameThatCannotBeExtendedAnswersTheActivation) {
    TurnGlassOn();
    TVazToolBarForm* Form = MakeRibbonForm();
    EXPECT_EQ(SendMessage(Form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0), 0);
    UnloadVazDWM();
    SetLibraryExportHidden("DWMAPI.DLL", "DwmExtendFrameIntoClientArea", true);
    EXPECT_EQ(SendMessage(Form->Handle(), WM_ACTIVATE, WA_ACTIVE, 0), 1);
    SetLibraryExportHidden("DWMAPI.DLL", "DwmExtendFrameIntoClientArea", false);
    UnloadVazDWM();
}

TEST_F(RibbonFormTest, TheCaptionClickOfAMaximizedGlassFormGoesToItsOwnWindowAndLeavesTheCursor) {
    TurnGlassOn();
    TVazToolBarForm* Form = MakeRibbonForm();
    Form->Show();
    Form->SetWindowState(wsMaximized);
    ProcessPendingMessages();
    const POINT Cursor{700, 500};
    SetCursorPos(Cursor.X, Cursor.Y);
    TMessageLog Log;
    PostMessage(Form->Handle(), ToolBarMessages().TBFUpdateContextMenu, 0, 0);
    ProcessPendingMessages();
    std::vector<TLoggedMessage> Clicks;
    for (const TLoggedMessage& E : Log.Entries())
        if (E.Msg == WM_LBUTTONDOWN || E.Msg == WM_LBUTTONUP) Clicks.push_back(E);
    const TPoint At = Form->ScreenToClient({Form->Width() - 150, Screen->WorkAreaRect().Top + 2});
    ASSERT_EQ(Clicks.size(), 2u);
    for (const TLoggedMessage& E : Clicks) {
        EXPECT_EQ(E.Wnd, Form->Handle());
        EXPECT_TRUE(E.Posted);
        EXPECT_EQ(E.LParam, PointToLParam(At));
    }
    EXPECT_EQ(Clicks[0].Msg, UINT(WM_LBUTTONDOWN));
    POINT Now;
    GetCursorPos(&Now);
    EXPECT_EQ(Now, Cursor);
}

}  // namespace
