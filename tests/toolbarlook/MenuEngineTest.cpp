#include "platform/forms/ImgList.h"
#include "platform/gdi/GdiSurface.h"
#include "tests/toolbarlook/MenuLoopFixture.h"
#include "toolbarlook/VazMenuUtil.h"

namespace {

using VazMenus::TGradientDirection;
using VazMenus::TGradientType;

TColor Rgb(int R, int G, int B) { return TColor(RGB(R, G, B)); }

TEST(MenuShortCutTextTest, FrameworkAndKeyboardLayoutTexts) {
    std::map<UINT, String>& Names = KeyNames();
    const std::map<UINT, String> Kept = Names;
    Names[MapVirtualKey('Q', 0)] = "KEY (QUIT)";
    const struct {
        TShortCut ShortCut;
        bool International;
        const char* Text;
    } Cases[] = {
        {TShortCut(scCtrl | scShift | VK_F5), true, "Ctrl+Shift+F5"},
        {TShortCut(scAlt | scCtrl | scShift | 'A'), true, "Alt+Ctrl+Shift+A"},
        {TShortCut(scCtrl | 'Q'), true, "Ctrl+Key (Quit)"},
        {TShortCut(0x87), true, "F24"},
        {TShortCut(scCtrl | 'O'), false, "Ctrl+O"},
        {TShortCut(0x0200 | scCtrl | 'O'), false, "Win+Ctrl+O"},
    };
    for (const auto& C : Cases) EXPECT_EQ(MenuShortCutText(C.ShortCut, C.International), C.Text) << C.Text;
    Names = Kept;
}

// A popup menu on the system fonts with a 16 x 16 image list, measured on a bitmap canvas.
class MenuMeasure : public TToolBarLookTest {
protected:
    void SetUp() override {
        TToolBarLookTest::SetUp();
        Images.SetSize(16, 16);
        Menu.SetImages(&Images);
        Menu.GetCurrentMenuStyler()->SetUseSystemFont(true);
        Menu.GetCurrentMenuStyler()->SelectedItem()->SetUseSystemFont(true);
    }
    TSize Measure(TMenuItem* Item) {
        Integer W = 0, H = 0;
        MeasureMenuItem(Item, Surface.Canvas(), W, H, false);
        return {W, H};
    }

    TImageList Images{nullptr};
    TVazPopupMenu Menu{nullptr};
    TDrawSurface Surface{10, 10};
};

TEST_F(MenuMeasure, SizesByKind) {
    auto* Hidden = AddItem(Menu.Items(), "Hidden");
    Hidden->SetVisible(false);
    EXPECT_EQ(Measure(Hidden), (TSize{0, 0}));

    Menu.GetCurrentMenuStyler()->Separator()->SetWidth(1);
    auto* Line = AddItem(Menu.Items(), "-");
    EXPECT_EQ(Measure(Line), (TSize{-2, 3}));
    {
        const TMenuScreenAt Resolution(144);
        EXPECT_EQ(MenuDPIScale(), 1.5f);
        EXPECT_EQ(Measure(Line), (TSize{-2, 3})) << "the line is drawn as wide at every resolution";
    }

    // An item without an image is still as tall as an image and its margins.
    auto* Plain = AddItem(Menu.Items(), "Plain");
    EXPECT_GE(Measure(Plain).cy, 20);

    // The Windows-key text counts once in the shortcut's text and once more on its own.
    auto* Ctrl = AddItem(Menu.Items(), "Open", ShortCut('O', {TShiftStateItem::ssCtrl}));
    auto* Win = AddItem(Menu.Items(), "Open", TShortCut(0x0200 | ShortCut('O', {TShiftStateItem::ssCtrl})));
    EXPECT_NEAR(Measure(Win).cx - Measure(Ctrl).cx, 2 * Surface.Canvas()->TextWidth("Win+"), 1);
}

namespace {

bool Inked(TColor C) { return GetRValue(C) + GetGValue(C) + GetBValue(C) < 3 * 128; }

// The first and last columns and the last row with dark pixels (text); -1 for none.
struct TInk {
    Integer Left = -1, Right = -1, Bottom = -1;
};
TInk InkOf(TDrawSurface& S) {
    TInk Ink;
    for (Integer Y = 0; Y < S.Bitmap.Height(); ++Y)
        for (Integer X = 0; X < S.Bitmap.Width(); ++X) {
            if (!Inked(S.Pixel(X, Y))) continue;
            if (Ink.Left < 0 || X < Ink.Left) Ink.Left = X;
            Ink.Right = std::max(Ink.Right, X);
            Ink.Bottom = Y;
        }
    return Ink;
}

}  // namespace

// Each item is drawn within the size it is measured at, at 96, 144 and 192 dpi and on the GDI and
// both GDI+ roads: a noted item's last note line above its bottom, the caption clear of the
// shortcut ("Open" and "Ctrl+O" apart).
TEST_F(MenuMeasure, ItemsAreDrawnWithinTheirMeasureAtEveryResolution) {
    TCustomVazMenuStyler* S = Menu.GetCurrentMenuStyler();
    S->NotesFont()->SetColor(clBlack);
    const TShortCut CtrlO = ShortCut('O', {TShiftStateItem::ssCtrl});
    auto* Noted = AddItem(Menu.Items(), "&Open...\\nReads a project file\\nand lists its files", CtrlO);
    auto* Open = AddItem(Menu.Items(), "&Open", CtrlO);
    auto* Caption = AddItem(Menu.Items(), "&Open");
    auto* Shortcut = AddItem(Menu.Items(), "", CtrlO);
    // As the framework measures and draws: on a canvas made at the screen's resolution, in the
    // screen's menu font.
    const auto Measured = [](TMenuItem* Item) {
        TDrawSurface Canvas(10, 10);
        Canvas.Canvas()->Font()->Assign(Screen->MenuFont());
        Integer W = 0, H = 0;
        MeasureMenuItem(Item, Canvas.Canvas(), W, H, false);
        return TSize{W, H};
    };
    const auto Draw = [](TMenuItem* Item, const TRect& R) {
        auto Surface = std::make_unique<TDrawSurface>(R.Right + 40, R.Bottom + 40);
        Surface->Canvas()->Font()->Assign(Screen->MenuFont());
        DrawMenuItem(Item, Surface->Canvas(), R, false, {});
        return Surface;
    };
    for (const int Dpi : {96, 144, 192}) {
        const TMenuScreenAt Resolution(Dpi);
        for (const TAntiAlias Road : {TAntiAlias::aaNone, TAntiAlias::aaAntiAlias, TAntiAlias::aaClearType}) {
            S->SetAntiAlias(Road);
            const String Case = std::to_string(Dpi) + " dpi, road " + std::to_string(int(Road));
            // Drawn in a rectangle far lower than measured, so that nothing is cut.
            const TSize Notes = Measured(Noted);
            const TInk NotesInk = InkOf(*Draw(Noted, {0, 0, Notes.cx - MenuArrowMargin(), Notes.cy + 100}));
            EXPECT_LT(NotesInk.Bottom, Notes.cy) << Case << ": the last note line ends inside the item";
            EXPECT_GT(NotesInk.Bottom, Notes.cy * 2 / 3) << Case;
            const TSize Both = Measured(Open);
            const TRect R{0, 0, Both.cx - MenuArrowMargin(), Both.cy};
            const TInk CaptionInk = InkOf(*Draw(Caption, R)), ShortcutInk = InkOf(*Draw(Shortcut, R));
            EXPECT_GT(ShortcutInk.Left, CaptionInk.Right + 1) << Case << ": caption and shortcut apart";
            EXPECT_LT(ShortcutInk.Right, R.Right) << Case;
        }
    }
}

TEST_F(MenuMeasure, NotesAddLinesOnlyWhenShown) {
    auto* Title = AddItem(Menu.Items(), "Save");
    auto* Noted = AddItem(Menu.Items(), "Save\\nWrites the project\\nTo disk");
    auto* OneNote = AddItem(Menu.Items(), "Save\\nWrites the project");
    const TSize One = Measure(Title), Two = Measure(OneNote), Three = Measure(Noted);
    EXPECT_GT(Two.cy, One.cy);
    EXPECT_GT(Three.cy, Two.cy) << "one note line per separator";
    EXPECT_GT(Three.cx, One.cx);

    Menu.SetShowNotes(false);
    const TSize Flat = Measure(Noted);
    EXPECT_EQ(Flat.cy, One.cy);
    EXPECT_GT(Flat.cx, Three.cx) << "the whole caption, separators included, is one line";
}

TEST_F(MenuMeasure, WideImageWidensIconBarAndRemeasuresOnceLater) {
    TImageList Wide(nullptr);
    Wide.SetSize(32, 16);
    Menu.SetImages(&Wide);
    Menu.GetCurrentMenuStyler()->IconBar()->SetSize(24);
    auto* A = AddItem(Menu.Items(), "A");
    auto* B = AddItem(Menu.Items(), "B");
    int Changes = 0;
    Menu.OnChange = [&](TObject*, TMenuItem*, bool) { ++Changes; };
    Measure(A);
    Measure(B);
    EXPECT_EQ(Menu.GetCurrentMenuStyler()->IconBar()->Size(), 36);
    EXPECT_EQ(Changes, 0) << "the menu being measured is not rebuilt";
    ProcessPendingMessages();
    EXPECT_EQ(Changes, 1);
    Menu.OnChange = nullptr;  // the menu outlives the count
}

TEST_F(MenuMeasure, KeptMeasuresFollowWhatTheyAreMadeOf) {
    auto* Item = AddItem(Menu.Items(), "Save\\nWrites the project", ShortCut('S', {TShiftStateItem::ssCtrl}));
    TCustomVazMenuStyler* S = Menu.GetCurrentMenuStyler();
    const auto Kept = [&] {
        Integer W = 0, H = 0;
        Menu.ExpandItemWidth(Item, Surface.Canvas(), W, H);
        return TSize{W, H};
    };
    const struct {
        const char* Change;
        std::function<void()> Make;
    } Cases[] = {
        {"caption", [&] { Item->SetCaption("Save everything\\nWrites the project"); }},
        {"shortcut", [&] { Item->SetShortCut(ShortCut(VK_F12, {TShiftStateItem::ssCtrl, TShiftStateItem::ssShift})); }},
        {"framework's font", [&] { Surface.Canvas()->Font()->SetHeight(-20); }},
        {"styler's font", [&] {
             S->SetUseSystemFont(false);
             S->Font()->SetHeight(-24);
         }},
        {"notes font", [&] { S->NotesFont()->SetHeight(-30); }},
        {"notes hidden", [&] { Menu.SetShowNotes(false); }},
        {"icon bar", [&] { S->IconBar()->SetSize(40); }},
        {"images", [&] { Images.SetSize(16, 40); }},
        {"resolution", [&] { GdiSetScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 144); }},
    };
    for (const auto& C : Cases) {
        const TSize Before = Kept();
        EXPECT_EQ(Kept(), Before) << C.Change;
        C.Make();
        EXPECT_NE(Measure(Item), Before) << C.Change << " changes the measure";
        EXPECT_EQ(Kept(), Measure(Item)) << C.Change;
    }
    GdiSetScreen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), 96);
}

TEST(MenuPrimitivesTest, GradientFillsRowsOnCanvasAndBitmapAlike) {
    const TColor From = Rgb(0, 0, 0), To = Rgb(100, 200, 250);
    TDrawSurface Lines(10, 10), Bits(10, 10);
    MenuGradientFill(nullptr, Lines.Canvas(), {0, 0, 10, 10}, TGradientDirection::gdVertical, From, To);
    MenuGradientFill(&Bits.Bitmap, nullptr, {0, 0, 10, 10}, TGradientDirection::gdVertical, From, To);
    for (int Y : {0, 5, 9}) {
        EXPECT_EQ(Lines.Pixel(3, Y), Rgb(10 * Y, 20 * Y, 25 * Y)) << Y;
        EXPECT_EQ(Bits.Pixel(7, Y), Lines.Pixel(7, Y)) << Y;
    }
    MenuGradientFill(nullptr, Lines.Canvas(), {0, 0, 10, 10}, TGradientDirection::gdHorizontal, To, clNone);
    EXPECT_EQ(Lines.Pixel(9, 9), To) << "clNone continues the first colour";
}

TEST(MenuPrimitivesTest, SlicesOfOneGradientJoin) {
    const TColor From = Rgb(0, 0, 0), To = Rgb(0, 0, 200);
    const TRect Full{0, 0, 4, 40};
    TDrawSurface S(4, 40);
    MenuGradientSlice(S.Canvas(), Full, {0, 0, 4, 13}, TGradientDirection::gdVertical, From, To);
    MenuGradientSlice(S.Canvas(), Full, {0, 13, 4, 60}, TGradientDirection::gdVertical, From, To);
    EXPECT_EQ(S.Pixel(0, 13), Rgb(0, 0, 200 * 13 / 40)) << "the second slice starts where the whole is";
    for (int Y = 1; Y < 40; ++Y) {
        const int Step = GetBValue(S.Pixel(1, Y)) - GetBValue(S.Pixel(1, Y - 1));
        EXPECT_TRUE(Step >= 0 && Step <= 6) << Y << ": " << Step;
    }
    TDrawSurface Untouched(4, 4);
    MenuGradientSlice(Untouched.Canvas(), Full, {10, 0, 14, 4}, TGradientDirection::gdVertical, From, To);
    EXPECT_EQ(Untouched.Pixel(0, 0), clWhite) << "a clip outside the whole paints nothing";
}

TEST(MenuPrimitivesTest, LinesFadeAtTheirEnds) {
    const TColor Red = Rgb(255, 0, 0), White = Rgb(255, 255, 255);
    TDrawSurface S(20, 3);
    MenuGradientLine(S.Canvas(), {0, 0, 20, 1}, Red, White, TGradientDirection::gdHorizontal, TGradientType::gtBoth, 8, 0);
    EXPECT_EQ(S.Pixel(0, 0), White);
    EXPECT_EQ(S.Pixel(10, 0), Red);
    EXPECT_EQ(S.Pixel(19, 0), Rgb(255, 191, 191));
    // gtLeft fades over the left end into a solid ColorTo; the margin stays clear.
    MenuGradientLine(S.Canvas(), {0, 2, 20, 3}, Red, Rgb(0, 0, 255), TGradientDirection::gdHorizontal,
                     TGradientType::gtLeft, 4, 2);
    EXPECT_EQ(S.Pixel(1, 2), clWhite);
    EXPECT_EQ(S.Pixel(2, 2), Red);
    EXPECT_EQ(S.Pixel(10, 2), Rgb(0, 0, 255));
    EXPECT_EQ(S.Pixel(18, 2), clWhite);
}

TEST(MenuPrimitivesTest, MirrorBoxSplitsAtTheMiddleAndFramesWithoutFill) {
    TDrawSurface S(10, 10);
    MenuMirrorBox(S.Canvas(), {0, 0, 10, 10}, true, clRed, clNone, clBlue, clNone, TGradientDirection::gdVertical, clBlack);
    EXPECT_EQ(S.Pixel(5, 4), clRed);
    EXPECT_EQ(S.Pixel(5, 5), clBlue);
    EXPECT_EQ(S.Pixel(0, 5), clBlack);
    TDrawSurface Empty(10, 10);
    MenuGradientBox(Empty.Canvas(), {0, 0, 10, 10}, false, clRed, clNone, TGradientDirection::gdVertical, clBlack);
    EXPECT_EQ(Empty.Pixel(5, 5), clWhite);
    EXPECT_EQ(Empty.Pixel(9, 5), clBlack);
}

// ---------------------------------------------------------------------------------------------
// Menus painted in the real menu loop

class MenuPaint : public TMenuLoopTest {
protected:
    void SetUp() override {
        TMenuLoopTest::SetUp();
        TCustomVazMenuStyler* S = Menu.GetCurrentMenuStyler();
        S->IconBar()->SetColor(Rgb(0, 0, 0));
        S->IconBar()->SetColorTo(Rgb(0, 200, 0));
        S->IconBar()->SetGradientDirection(TGradientDirection::gdVertical);
        S->IconBar()->SetCheckBorder(Rgb(10, 20, 30));
        S->SelectedItem()->SetBorderColor(Rgb(200, 0, 0));
        Open = AddItem(Menu.Items(), "&Open", ShortCut('O', {TShiftStateItem::ssCtrl}));
        Noted = AddItem(Menu.Items(), "&Save\\nWrites the project", ShortCut('S', {TShiftStateItem::ssCtrl}));
        AddItem(Menu.Items(), "-");
        Checked = AddItem(Menu.Items(), "&Word wrap");
        Checked->SetChecked(true);
        Off = AddItem(Menu.Items(), "&Disabled");
        Off->SetChecked(true);
        Off->SetEnabled(false);
        More = AddItem(Menu.Items(), "&More");
        AddItem(More, "&First");
        AddItem(More, "&Second");
        // A hidden last item: the frame still follows the last item shown.
        AddItem(Menu.Items(), "&Hidden")->SetVisible(false);
    }

    // An item's rectangle in its menu window's coordinates.
    static TRect ItemRect(HWND Wnd, TMenuItem* Item) {
        TRect R;
        GetMenuItemRect(nullptr, Item->Parent()->Handle(), UINT(Item->MenuIndex()), &R);
        const RECT W = WindowRect(Wnd);
        OffsetRect(&R, -W.Left, -W.Top);
        return R;
    }
    static TRect Region(HWND Wnd) {
        HRGN Rgn = CreateRectRgn(0, 0, 0, 0);
        TRect Box{};
        if (GetWindowRgn(Wnd, Rgn) != ERROR) GetRgnBox(Rgn, &Box);
        DeleteObject(Rgn);
        return Box;
    }
    // The right end of the dark pixels (text) in a band of an item's rows, -1 for none.
    static Integer RightmostDark(HWND Wnd, const TRect& Item, Integer Top, Integer Bottom) {
        for (Integer X = Item.Right - 1; X > Item.Left; --X)
            for (Integer Y = Top; Y < Bottom; ++Y) {
                const COLORREF C = WindowPixel(Wnd, X, Y);
                if (GetRValue(C) + GetGValue(C) + GetBValue(C) < 3 * 100) return X;
            }
        return -1;
    }
    // The window's region cuts the arrow margin and a pixel all round; the frame is drawn inside it,
    // its right edge over the items' ends on every row.
    void ExpectFramed(HWND Wnd) {
        const RECT W = WindowRect(Wnd);
        const Integer Right = W.Width() - 1 - MenuArrowMargin();
        EXPECT_EQ(Region(Wnd), (TRect{1, 1, Right, W.Height() - 1}));
        TCustomVazMenuStyler* S = Menu.GetCurrentMenuStyler();
        EXPECT_EQ(WindowPixel(Wnd, 1, W.Height() / 2), ColorToRGB(S->MenuBorderColor()));
        for (Integer Y = 1; Y < W.Height() - 1; ++Y)
            ASSERT_EQ(WindowPixel(Wnd, Right - 1, Y), ColorToRGB(S->MenuBorderColor())) << "row " << Y;
        EXPECT_EQ(WindowPixel(Wnd, 2, W.Height() / 2), ColorToRGB(S->Background()->Color()));
    }

    TVazPopupMenu Menu{nullptr};
    TMenuItem *Open, *Noted, *Checked, *Off, *More;
};

TEST_F(MenuPaint, ItemStatesIconBarAndFrame) {
    Script({[&] { Keys({VK_DOWN}); },
            [&] {
                const HWND Wnd = MenuWindows().front();
                WriteWindowToPng(Wnd, BuildFile("toolbarlook-menu-states.png"));
                ExpectFramed(Wnd);
                TCustomVazMenuStyler* S = Menu.GetCurrentMenuStyler();
                // The hot item is framed; the check boxes are framed, filled only when enabled.
                const TRect Hot = ItemRect(Wnd, Open);
                EXPECT_EQ(WindowPixel(Wnd, Hot.Left, (Hot.Top + Hot.Bottom) / 2), RGB(200, 0, 0));
                const TRect On = ItemRect(Wnd, Checked), Grey = ItemRect(Wnd, Off);
                // The glyph box: a square centred in the icon bar's part of the item.
                const Integer Side = std::min(S->IconBar()->Size() - 1, On.Height() - 2);
                const Integer Left = (On.Left + On.Left + S->IconBar()->Size() - 1 + Side) / 2 - Side;
                EXPECT_EQ(WindowPixel(Wnd, Left, On.Top + On.Height() / 2), RGB(10, 20, 30));
                EXPECT_EQ(WindowPixel(Wnd, Left, Grey.Top + Grey.Height() / 2), RGB(10, 20, 30));
                EXPECT_EQ(WindowPixel(Wnd, Left + 2, On.Top + 3), ColorToRGB(S->IconBar()->CheckColor()));
                EXPECT_NE(WindowPixel(Wnd, Left + 2, Grey.Top + 3), ColorToRGB(S->IconBar()->CheckColor()));
                // Shortcuts end at one right edge, also beside a caption with note lines.
                const TRect Save = ItemRect(Wnd, Noted), Second = ItemRect(Wnd, Checked);
                const Integer Edge = RightmostDark(Wnd, Second, Second.Top, Second.Bottom);
                EXPECT_LT(Edge, Save.Right - MenuArrowMargin() - 20) << "no shortcut on the plain item";
                EXPECT_NEAR(RightmostDark(Wnd, Save, Save.Top, Save.Bottom), Save.Right - MenuArrowMargin() - 10, 3);
                // The sub-menu arrow stands left of the cut margin.
                const TRect Sub = ItemRect(Wnd, More);
                int Dark = 0;
                for (Integer X = Sub.Right - MenuArrowMargin() - 10; X < Sub.Right - MenuArrowMargin(); ++X)
                    Dark += WindowPixel(Wnd, X, (Sub.Top + Sub.Bottom) / 2) == 0;
                EXPECT_GT(Dark, 0);
                // The icon bar's gradient runs over the whole window across the items' strips.
                // (the hot item's box covers its strip)
                const TRect First = ItemRect(Wnd, Open->Parent()->Items(1)), Last = ItemRect(Wnd, More);
                int Previous = -1;
                for (Integer Y = First.Top; Y < Last.Bottom; ++Y) {
                    const int Green = GetGValue(WindowPixel(Wnd, First.Left + 2, Y));
                    EXPECT_TRUE(Previous < 0 || (Green >= Previous && Green <= Previous + 8)) << Y << ": " << Previous << " to " << Green;
                    Previous = Green;
                }
                EXPECT_GT(Previous, 150);
            }});
    Menu.Popup(300, 200);
    EXPECT_TRUE(ScriptDone());
}

TEST_F(MenuPaint, SubMenusFramedOpeningRightAndLeft) {
    RECT Parent{}, Sub{};
    const auto Look = [&](const char* Name) {
        const std::vector<HWND> Open = MenuWindows();
        ASSERT_EQ(Open.size(), 2u);
        Sub = WindowRect(Open[0]);
        Parent = WindowRect(Open[1]);
        ExpectFramed(Open[0]);
        ExpectFramed(Open[1]);
        WriteWindowToPng(Open[0], BuildFile(Name));
    };
    // By keyboard, with room on the right: the sub-menu moves left over the cut margin.
    Script({[&] { Keys({VK_UP, VK_RIGHT}); }, [&] { Look("toolbarlook-submenu-right.png"); }});
    Menu.Popup(300, 200);
    // The visible edges (inside the regions) meet, give or take where the platform puts sub-menus.
    EXPECT_GT(Sub.Left, Parent.Left);
    EXPECT_NEAR(Sub.Left + 1, Parent.Right - 1 - MenuArrowMargin(), 4);

    // By mouse, at the screen's right edge: it opens to the left and moves right.
    Script({[&] { MoveTo(ItemPoint(Menu.Items()->Handle(), UINT(More->MenuIndex()))); },
            [&] {},
            [&] { Look("toolbarlook-submenu-left.png"); }});
    Menu.Popup(1920 - 200, 200);
    EXPECT_LT(Sub.Left, Parent.Left);
    EXPECT_NEAR(Sub.Right - 1 - MenuArrowMargin(), Parent.Left + 1, 4);
}

}  // namespace

namespace {

// The rows of a band of columns that hold dark pixels (text), as runs of touching rows.
std::vector<std::pair<Integer, Integer>> InkedRows(HWND Wnd, Integer Left, Integer Right, Integer Top, Integer Bottom) {
    std::vector<std::pair<Integer, Integer>> Runs;
    for (Integer Y = Top; Y < Bottom; ++Y) {
        bool Inked = false;
        for (Integer X = Left; X < Right && !Inked; ++X) {
            const COLORREF C = WindowPixel(Wnd, X, Y);
            Inked = GetRValue(C) + GetGValue(C) + GetBValue(C) < 3 * 128;
        }
        if (!Inked) continue;
        if (!Runs.empty() && Runs.back().second == Y) ++Runs.back().second;
        else Runs.push_back({Y, Y + 1});
    }
    return Runs;
}

// A noted item draws its shortcut on its caption's line and its note lines below the caption,
// inside the item, whichever road the text takes; both roads put them in the same rows.
TEST_F(MenuPaint, NotedItemShortcutOnTheCaptionLineNotesBelowOnBothTextRoads) {
    Noted->SetCaption("Save\\nTo disk\\nAnd list");
    Menu.GetCurrentMenuStyler()->NotesFont()->SetColor(clBlack);
    std::vector<std::vector<std::pair<Integer, Integer>>> Roads;
    for (TAntiAlias Road : {TAntiAlias::aaNone, TAntiAlias::aaClearType}) {
        Menu.GetCurrentMenuStyler()->SetAntiAlias(Road);
        Script({[&] {
            const HWND Wnd = MenuWindows().front();
            WriteWindowToPng(Wnd, BuildFile(Road == TAntiAlias::aaNone ? "toolbarlook-menu-notes-gdi.png"
                                                                       : "toolbarlook-menu-notes-gdiplus.png"));
            const TRect Save = ItemRect(Wnd, Noted);
            const Integer TextLeft = Save.Left + Menu.GetCurrentMenuStyler()->IconBar()->Size() + 8;
            const Integer ShortcutRight = Save.Right - MenuArrowMargin() - 4;
            const auto Lines = InkedRows(Wnd, TextLeft, TextLeft + 40, Save.Top, Save.Bottom);
            const auto Shortcut = InkedRows(Wnd, ShortcutRight - 30, ShortcutRight, Save.Top, Save.Bottom);
            ASSERT_EQ(Lines.size(), 3u) << "caption and two note lines";
            ASSERT_EQ(Shortcut.size(), 1u);
            EXPECT_NEAR(Shortcut[0].second, Lines[0].second, 1) << "the shortcut stands on the caption's line";
            EXPECT_LT(Lines[2].second, Save.Bottom) << "the last note line ends inside the item";
            Roads.push_back({Lines[0], Lines[1], Lines[2], Shortcut[0]});
            for (auto& [Top, Bottom] : Roads.back()) {
                Top -= Save.Top;
                Bottom -= Save.Top;
            }
        }});
        Menu.Popup(300, 200);
        ASSERT_TRUE(ScriptDone());
    }
    // The text's baselines (its lowest inked rows) match on both roads.
    for (size_t I = 0; I < Roads[0].size(); ++I) EXPECT_NEAR(Roads[0][I].second, Roads[1][I].second, 1) << I;
}

// With anti-aliasing the captions, notes and shortcuts are drawn through GDI+, and still where
// the plain drawing puts them.
TEST_F(MenuPaint, AntiAliasedTextsDrawInPlace) {
    Menu.GetCurrentMenuStyler()->SetAntiAlias(TAntiAlias::aaClearType);
    Script({[&] {
        const HWND Wnd = MenuWindows().front();
        const TRect Save = ItemRect(Wnd, Noted), Word = ItemRect(Wnd, Checked);
        WriteWindowToPng(Wnd, BuildFile("toolbarlook-menu-antialiased.png"));
        // GDI+ pads the far end of a right-aligned text by a few pixels.
        EXPECT_NEAR(RightmostDark(Wnd, Save, Save.Top, Save.Bottom), Save.Right - MenuArrowMargin() - 10, 6);
        const Integer TextLeft = Word.Left + Menu.GetCurrentMenuStyler()->IconBar()->Size() + 8;
        EXPECT_GT(RightmostDark(Wnd, {TextLeft, Word.Top, TextLeft + 60, Word.Bottom}, Word.Top, Word.Bottom), TextLeft);
        // The note line, in the notes' lighter colour, lies in the item's lower part.
        int Inked = 0;
        for (Integer Y = Save.Bottom - 9; Y < Save.Bottom; ++Y)
            for (Integer X = TextLeft; X < TextLeft + 60; ++X)
                Inked += WindowPixel(Wnd, X, Y) != WindowPixel(Wnd, Save.Right - MenuArrowMargin() - 3, Y);
        EXPECT_GT(Inked, 20);
    }});
    Menu.Popup(300, 200);
    EXPECT_TRUE(ScriptDone());
}

}  // namespace
