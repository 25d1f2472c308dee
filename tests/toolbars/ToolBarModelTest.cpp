#include <tuple>

#include "platform/forms/ExtCtrls.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"
#include "tests/toolbars/DockFixture.h"
#include "tests/toolbars/RibbonFixture.h"
#include "tests/toolbars/FakeRibbonPager.h"
#include "toolbars/ToolBarsTesting.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

using ToolBarModelTest = DockTest;

TEST_F(ToolBarModelTest, NewToolBarIsDockedStateHorizontalAndSixtyWide) {
    TVazToolBar T(nullptr);
    EXPECT_EQ(T.GetToolBarState(), TToolBarState::tsDocked);
    EXPECT_FALSE(T.IsVertical());
    EXPECT_EQ(T.Height(), 26);
    EXPECT_EQ(T.Width(), 60);
    EXPECT_EQ(T.Constraints()->MinWidth(), 60);
    EXPECT_EQ(T.Constraints()->MaxWidth(), 60);
    EXPECT_EQ(T.Row(), -1);
    EXPECT_EQ(T.VazDockPanel(), nullptr);
    EXPECT_EQ(T.DockableTo(), (TDockableTo{TDockAlign::daLeft, TDockAlign::daTop, TDockAlign::daRight, TDockAlign::daBottom}));
    EXPECT_EQ(T.DockMode(), TDockMode::dmAll);
    EXPECT_TRUE(T.AllowFloating());
    EXPECT_EQ(T.TextAutoOptionMenu(), "Add or Remove Buttons");
    EXPECT_EQ(T.TextOptionMenu(), "Options");
    EXPECT_EQ(T.GetVersionNr(), 100991748);
    EXPECT_EQ(T.Version(), "6.5.3.4");
}

TEST_F(ToolBarModelTest, CaptionBandTakesItsSideOfTheClientArea) {
    struct TCase {
        bool Vertical, ShowCaption;
        TCaptionPosition Position;
        TRect Band, Controls;
    };
    using enum TCaptionPosition;
    const TCase Cases[] = {
        {false, false, cpTop, TRect(), Rect(0, 0, 200, 40)},
        {false, true, cpTop, Rect(0, 0, 200, 16), Rect(0, 16, 200, 40)},
        {false, true, cpBottom, Rect(0, 24, 200, 40), Rect(0, 0, 200, 24)},
        {true, true, cpTop, Rect(0, 0, 16, 200), Rect(16, 0, 40, 200)},
        {true, true, cpBottom, Rect(24, 0, 40, 200), Rect(0, 0, 24, 200)},
    };
    for (const TCase& Case : Cases) {
        auto* T = new TVazToolBar(Form);
        T->SetParent(Form);
        if (Case.Vertical) T->SetPosition(TDockAlign::daLeft);
        T->SetAutoSize(false);  // free of its items' size
        T->SetBounds(0, 0, Case.Vertical ? 40 : 200, Case.Vertical ? 200 : 40);
        T->SetShowCaption(Case.ShowCaption);
        T->SetCaptionPosition(Case.Position);
        TRect Band, Controls, Close, Option, CaptionOption;
        T->GetCaptionRect(Band);
        T->GetControlsRect(Controls);
        T->GetCloseButtonRect(Close);
        T->GetOptionButtonRect(Option);
        T->GetCaptionOptionRect(CaptionOption);
        EXPECT_EQ(T->GetToolBarState(), TToolBarState::tsFixed);
        EXPECT_EQ(Band, Case.Band);
        EXPECT_EQ(Controls, Case.Controls);
        // The close and option buttons belong to the floating caption only.
        EXPECT_EQ(Close, TRect());
        EXPECT_EQ(Option, TRect());
        EXPECT_EQ(CaptionOption, Rect(-1, -1, -1, -1));
        delete T;
    }
}

TEST_F(ToolBarModelTest, CaptionOptionIndicatorShowsWithoutTheRightHandle) {
    auto* T = new TVazToolBar(Form);
    T->SetParent(Form);
    T->SetAutoSize(false);
    T->SetBounds(0, 0, 200, 40);
    T->SetShowCaption(true);
    T->SetShowRightHandle(false);
    TRect R;
    T->GetCaptionOptionRect(R);
    EXPECT_EQ(R, Rect(200 - 16 + 1, 2, 199, 15));
    T->SetShowOptionIndicator(false);
    T->GetCaptionOptionRect(R);
    EXPECT_EQ(R, Rect(-1, -1, -1, -1));
}

TEST_F(ToolBarModelTest, ControlListFollowsPositionsAndForgetsFreedControls) {
    auto* T = new TVazToolBar(Form);
    T->SetParent(Form);
    T->SetAutoPositionControls(false);  // the items stay where they are put
    T->BeginLoading();
    const auto Item = [&](Integer Left, Integer Top, bool Visible = true) {
        auto* C = new TSolidControl(Form);
        C->SetParent(T);
        C->SetBounds(Left, Top, 10, 10);
        C->SetVisible(Visible);
        return C;
    };
    TControl* C = Item(50, 0);
    TControl* A = Item(10, 5);
    TControl* B = Item(10, 0);
    TControl* Hidden = Item(30, 0, false);
    T->EndLoading();
    const auto List = [&] {
        std::vector<TControl*> Result;
        for (Integer I = 0; I < T->ToolBarControlCount(); ++I) Result.push_back(T->GetToolBarControls(I));
        return Result;
    };
    // By Left, equal Left in child order.
    EXPECT_EQ(List(), (std::vector<TControl*>{A, B, Hidden, C}));
    EXPECT_EQ(T->GetToolBarControls(4), nullptr);
    EXPECT_EQ(T->GetToolBarControls(-1), nullptr);
    TControlList Sequence;
    T->BuildSequenceList(&Sequence, true);
    EXPECT_EQ(Sequence, (TControlList{B, A, C}));
    T->BuildSequenceList(&Sequence, false);
    EXPECT_EQ(Sequence, (TControlList{B, A, Hidden, C}));

    delete Hidden;
    EXPECT_EQ(List(), (std::vector<TControl*>{A, B, C}));
    EXPECT_EQ(T->IndexOfToolBarControl(C), 2);

    T->SetPosition(TDockAlign::daLeft);
    T->RebuildControlList();
    EXPECT_EQ(List(), (std::vector<TControl*>{C, B, A}));
    T->BuildSequenceList(&Sequence, true);
    EXPECT_EQ(Sequence, (TControlList{B, C, A}));
}

TEST_F(ToolBarModelTest, ItemsAreLaidOutInOrderAndTheToolBarSizesItselfToThem) {
    auto* T = new TVazToolBar(Form);
    T->SetParent(Form);
    std::vector<TControl*> Items;
    for (const auto& [Width, Height, Visible] : {std::tuple(30, 20, true), std::tuple(40, 30, true),
                                                 std::tuple(20, 20, false), std::tuple(50, 20, true)}) {
        auto* C = new TSolidControl(Form);
        C->SetVisible(Visible);
        C->SetParent(T);  // at Left 0: listed last
        C->SetBounds(0, 0, Width, Height);
        Items.push_back(C);
    }
    EXPECT_EQ(Items[0]->BoundsRect(), Bounds(9, 2, 30, 20));
    EXPECT_EQ(Items[1]->BoundsRect(), Bounds(39, 2, 40, 30));
    EXPECT_EQ(Items[3]->BoundsRect(), Bounds(79, 2, 50, 20));
    EXPECT_EQ(Items[2]->Top(), T->Height() + 2);  // out of sight
    // Grip, items and right handle; as thick as the thickest item and 4.
    EXPECT_EQ(T->Width(), 9 + 120 + 14);
    EXPECT_EQ(T->Height(), 34);
    EXPECT_EQ(T->Constraints()->MaxWidth(), 143);
    T->SetShowCaption(true);
    EXPECT_EQ(Items[0]->Top(), 2 + 16);
    EXPECT_EQ(T->Height(), 34 + 16);
    delete Items[1];
    EXPECT_EQ(Items[3]->Left(), 39);
    EXPECT_EQ(T->Width(), 9 + 80 + 14);
}

TEST_F(ToolBarModelTest, AddedItemsGoLastInsertedOnesWhereAsked) {
    auto* T = new TVazToolBar(Form);
    T->SetParent(Form);
    const auto Item = [&](Integer Left) {
        auto* C = new TSolidControl(Form);
        C->SetBounds(Left, 0, 20, 20);
        return C;
    };
    TControl* A = Item(0);
    TControl* B = Item(5);  // would sort before A by its position
    EXPECT_EQ(T->AddToolBarControl(A), 0);
    EXPECT_EQ(T->AddToolBarControl(B), 1);
    EXPECT_EQ(T->AddToolBarControl(B), -1);
    EXPECT_EQ(T->AddToolBarControl(nullptr), -1);
    TControl* C = Item(0);
    T->InsertToolBarControl(0, C);
    EXPECT_EQ(T->GetToolBarControls(0), C);
    EXPECT_EQ(T->GetToolBarControls(2), B);
    EXPECT_EQ(C->Left(), 9);
    EXPECT_EQ(B->Left(), 49);
    for (const auto& [From, To] : {std::pair(1, 1), std::pair(0, 3), std::pair(-1, 0)}) {
        T->MoveToolBarControl(From, To);
        EXPECT_EQ(T->GetToolBarControls(0), C);
    }
    T->MoveToolBarControl(0, 2);
    EXPECT_EQ(T->IndexOfToolBarControl(C), 2);
    EXPECT_EQ(C->Left(), 49);

    B->SetVisible(false);
    T->EnableAllControls(false);
    EXPECT_FALSE(A->Enabled());
    EXPECT_FALSE(C->Enabled());
    EXPECT_TRUE(B->Enabled());  // a hidden item is left alone
}

TEST_F(ToolBarModelTest, FloatingRowsWrapTheItems) {
    TVazToolBar* T = DockTenButtons(AddPanel());
    EXPECT_EQ(T->GetMaxFloatingRows(), 5);
    Integer Height = 0, Width = 0;
    EXPECT_TRUE(T->GetFloatingSizeForRows(2, Height, Width));
    EXPECT_EQ(Width, 119);  // five to a row
    EXPECT_EQ(Height, 2 * 26 + 16);
    EXPECT_FALSE(T->GetFloatingSizeForRows(6, Height, Width));

    T->SetToolBarFloating({300, 200});
    ASSERT_EQ(T->GetToolBarState(), TToolBarState::tsFloating);
    EXPECT_EQ(T->BoundsRect(), Bounds(3, 3, 2 + 230 + 2, 26 + 16));
    T->SetFloatingRows(2);
    EXPECT_EQ(T->FloatingRows(), 2);
    EXPECT_EQ(T->BoundsRect(), Bounds(3, 3, 119, 2 * 26 + 16));
    EXPECT_EQ(T->FloatingWindow()->BoundsRect(), Bounds(300, 200, 125, 2 * 26 + 16 + 6));
    EXPECT_EQ(T->GetToolBarControls(5)->BoundsRect(), Bounds(2, 16 + 2 + 26, 23, 22));
    for (Integer Rows : {0, 6}) {
        T->SetFloatingRows(Rows);
        EXPECT_EQ(T->FloatingRows(), 2);
    }
}

TEST_F(ToolBarModelTest, UpdateBracketNestsAndStopsDrawingOnlyForAShownWindow) {
    auto* T = new TVazToolBar(Form);
    T->SetParent(Form);
    const HWND Wnd = T->Handle();
    ProcessPendingMessages();
    T->BeginUpdate();
    T->BeginUpdate();
    EXPECT_EQ(T->UpdateCount(), 2);
    EXPECT_FALSE(IsWindowVisible(Wnd));  // redraw is off
    T->EndUpdate();
    EXPECT_FALSE(IsWindowVisible(Wnd));
    T->EndUpdate();
    EXPECT_EQ(T->UpdateCount(), 0);
    EXPECT_TRUE(IsWindowVisible(Wnd));
    RECT Update;
    EXPECT_TRUE(GetUpdateRect(Wnd, &Update, FALSE));
    T->EndUpdate();  // unmatched: stays at 0
    EXPECT_EQ(T->UpdateCount(), 0);

    // Hidden, the bracket still counts but never shows the window.
    T->SetVisible(false);
    T->BeginUpdate();
    EXPECT_EQ(T->UpdateCount(), 1);
    T->EndUpdate();
    EXPECT_FALSE(IsWindowVisible(Wnd));
    // Without a window it counts too.
    TVazToolBar Windowless(nullptr);
    Windowless.BeginUpdate();
    EXPECT_EQ(Windowless.UpdateCount(), 1);
    Windowless.EndUpdate();
    EXPECT_FALSE(Windowless.HandleAllocated());
}

// Every move of an item of a drawing toolbar repaints what it leaves and what it covers, across
// all the items: closing the bracket places them first and draws once.
TEST_F(ToolBarModelTest, ClosingTheUpdateBracketPlacesTheItemsBeforeDrawing) {
    struct TMoveWatcher : TSolidControl {
        using TSolidControl::TSolidControl;
        int MovesWhileDrawing = 0;
        void SetBounds(Integer L, Integer T, Integer W, Integer H) override {
            if (Parent() && IsWindowVisible(Parent()->Handle())) ++MovesWhileDrawing;
            TSolidControl::SetBounds(L, T, W, H);
        }
    };
    auto* T = new TVazToolBar(Form);
    T->SetParent(Form);
    ProcessPendingMessages();
    T->BeginUpdate();
    auto* Item = new TMoveWatcher(Form);
    Item->SetBounds(0, 0, 23, 22);
    Item->SetParent(T);
    T->EndUpdate();
    EXPECT_EQ(Item->MovesWhileDrawing, 0);
    EXPECT_TRUE(IsWindowVisible(T->Handle()));
    ProcessPendingMessages();
    EXPECT_GT(Item->Paints, 0);
}

// Items come and go on a shown docked toolbar one at a time: what is read after each is laid out,
// and adds that nothing reads in between lay the toolbar out once.
TEST_F(ToolBarModelTest, ItemsComingAndGoingOnAShownToolBarReadRightAndLayItOutOnce) {
    TVazDockPanel* P = AddPanel();
    auto* T = new TVazToolBar(Form);
    T->SetParent(P);
    ProcessPendingMessages();
    Integer Resizes = 0;
    T->OnResize = [&Resizes](TObject*) { ++Resizes; };
    std::vector<TControl*> Items;
    const auto Add = [&] {
        auto* C = new TSolidControl(Form);
        C->SetBounds(0, 0, 23, 22);
        C->SetParent(T);  // at Left 0: listed last
        Items.push_back(C);
    };
    // Grip, items and right handle.
    const auto Length = [&Items] { return 9 + 23 * Integer(Items.size()) + 14; };
    for (Integer I = 0; I < 4; ++I) {
        Add();
        EXPECT_EQ(Items[size_t(I)]->BoundsRect(), Bounds(9 + 23 * I, 2, 23, 22)) << I;
        EXPECT_EQ(T->Width(), Length()) << I;
    }
    delete Items[1];
    Items.erase(Items.begin() + 1);
    EXPECT_EQ(Items[1]->Left(), 9 + 23);
    EXPECT_EQ(T->Width(), Length());
    EXPECT_EQ(T->ToolBarControlCount(), 3);

    Resizes = 0;
    for (Integer I = 0; I < 10; ++I) Add();
    ProcessPendingMessages();
    EXPECT_EQ(Resizes, 1);
    EXPECT_EQ(Items.back()->BoundsRect(), Bounds(9 + 23 * 12, 2, 23, 22));
    EXPECT_EQ(T->Width(), Length());
    // Freed with a layout due, it is forgotten by what others read.
    Add();
    delete T;
    EXPECT_EQ(P->ControlCount(), 0);
    EXPECT_EQ(P->Height(), 3);
    ProcessPendingMessages();
}

TEST_F(ToolBarModelTest, FreedImageListsAndOptionMenuAreForgotten) {
    auto* T = new TVazToolBar(nullptr);
    auto* Images = new TImageList(nullptr);
    auto* Menu = new TPopupMenu(nullptr);
    T->SetImages(Images);
    T->SetDisabledImages(Images);
    T->SetOptionMenu(Menu);
    delete Images;
    delete Menu;
    EXPECT_EQ(T->Images(), nullptr);
    EXPECT_EQ(T->DisabledImages(), nullptr);
    EXPECT_EQ(T->OptionMenu(), nullptr);
    delete T;
}

TEST_F(ToolBarModelTest, FullLengthComesFromTheVisibleControlsGripAndHandle) {
    auto* T = new TVazToolBar(Form);
    for (Integer Width : {40, 70}) {
        auto* C = new TSolidControl(Form);
        C->SetParent(T);
        C->SetBounds(0, 0, Width, 20);
    }
    EXPECT_EQ(T->GetMinimumLength(), 9 + 40 + 70 + 14);
    T->SetShowRightHandle(false);
    EXPECT_EQ(T->GetMinimumLength(), 9 + 40 + 70 + 4);
    T->Controls(1)->SetVisible(false);
    EXPECT_EQ(T->GetMinimumLength(), 60);
}

// The items measure themselves with the new images; the toolbar grows across by what the new
// list adds (with AutoSize the items' thickness decides).
TEST_F(ToolBarModelTest, ImagesResizeTheButtonsAndTheToolBar) {
    auto* T = new TVazToolBar(Form);
    T->SetParent(AddPanel());
    auto* B = new TVazToolBarButton(Form);
    B->SetImageIndex(0);
    B->SetParent(T);
    const Integer Small = B->Height();
    TImageList Large(nullptr, 32, 32);
    T->SetImages(&Large);
    EXPECT_GE(B->Height(), 32);
    EXPECT_EQ(T->Height(), B->Height() + 4);
    T->SetImages(nullptr);
    EXPECT_EQ(B->Height(), Small);
    EXPECT_EQ(T->Height(), 26);
    T->SetToolBarFloating({300, 200});
    T->SetImages(&Large);
    EXPECT_EQ(T->Height(), B->Height() + 4 + 16) << "floating: a row as high as the items need";
    EXPECT_EQ(T->FloatingWindow()->Height(), T->Height() + 6);
    T->SetImages(nullptr);

    auto* Fixed = new TVazToolBar(Form);
    Fixed->SetParent(Form);
    Fixed->SetAutoSize(false);
    const Integer Height = Fixed->Height();
    TImageList List16(nullptr, 16, 16);
    Fixed->SetImages(&List16);
    EXPECT_EQ(Fixed->Height(), Height + 16);
    auto* List24 = new TImageList(nullptr, 24, 24);
    Fixed->SetImages(List24);
    EXPECT_EQ(Fixed->Height(), Height + 24);
    delete List24;
    EXPECT_EQ(Fixed->Images(), nullptr);
    EXPECT_EQ(Fixed->Height(), Height) << "a freed list takes its height with it";
}

TEST_F(ToolBarModelTest, EnablingAllControlsLeavesSeparatorsAndInvisibleItems) {
    auto* T = new TVazToolBar(Form);
    T->SetParent(AddPanel());
    auto* Button = new TSolidControl(Form);
    auto* Separator = new TVazToolBarSeparator(Form);
    auto* Invisible = new TSolidControl(Form);
    Invisible->SetVisible(false);
    for (TControl* C : std::initializer_list<TControl*>{Button, Separator, Invisible}) C->SetParent(T);
    T->EnableAllControls(false);
    EXPECT_FALSE(Button->Enabled());
    EXPECT_TRUE(Separator->Enabled());
    EXPECT_TRUE(Invisible->Enabled());
    T->EnableAllControls(true);
    EXPECT_TRUE(Button->Enabled());
}

// Docked it follows its panel's look; on a plain parent it keeps its own, on a ribbon page the
// pager's.
TEST_F(ToolBarModelTest, PlainParentSwitchesParentStylerOffARibbonPageKeepsIt) {
    auto* T = new TVazToolBar(Form);
    T->SetParent(AddPanel());
    ASSERT_TRUE(T->ParentStyler());
    auto* Plain = new TPanel(Form);
    Plain->SetParent(Form);
    T->SetParent(Plain);
    EXPECT_EQ(T->GetToolBarState(), TToolBarState::tsFixed);
    EXPECT_FALSE(T->ParentStyler());

    auto* Pager = new TFakePager(Form);
    Pager->SetParent(Form);
    auto* Page = new TCustomRibbonPage(Form);
    Page->SetParent(Pager);
    auto* OnPage = new TVazToolBar(Form);
    OnPage->SetParent(Page);
    EXPECT_TRUE(OnPage->ParentStyler());
}

// Off a dock panel a separator with no shown item since the start or the previous separator
// hides, and shows again once it has one; a dock panel keeps every separator.
TEST_F(ToolBarModelTest, SeparatorsWithNothingBeforeThemHideOffADockPanel) {
    TVazDockPanel* P = AddPanel();
    auto* T = new TVazToolBar(Form);
    T->SetParent(P);
    std::vector<TControl*> Items;
    for (const char* Name : {"S1", "A", "S2", "S3", "B"}) {
        TControl* C = Name[0] == 'S' ? static_cast<TControl*>(new TVazToolBarSeparator(Form)) : new TSolidControl(Form);
        C->SetBounds(T->Width() + 100, 0, 23, 22);
        C->SetParent(T);
        Items.push_back(C);
    }
    const auto Shown = [&] {
        std::string Result;
        for (TControl* C : Items) Result += C->Visible() ? "1" : "0";
        return Result;
    };
    EXPECT_EQ(Shown(), "11111");
    T->SetToolBarFloating({300, 200});
    EXPECT_EQ(Shown(), "01101");
    Items[1]->SetVisible(false);
    EXPECT_EQ(Shown(), "00001");
    Items[1]->SetVisible(true);
    EXPECT_EQ(Shown(), "01101");
    T->Dock(P);
    EXPECT_EQ(Shown(), "11111");
}

TEST_F(ToolBarModelTest, GlowButtonPutOnTheToolBarTakesTheStylersGlowLook) {
    auto* T = new TVazToolBar(Form);
    T->SetParent(AddPanel());
    T->CurrentToolBarStyler()->GlowButtonAppearance()->SetColor(clRed);
    auto* Glow = new TVazGlowButton(Form);
    Glow->SetParent(T);
    EXPECT_EQ(Glow->Appearance()->Color(), clRed);
}

// A glow button put on takes the look alone: the ones already there have it.
TEST_F(ToolBarModelTest, EachGlowButtonPutOnIsStyledOnce) {
    auto* T = new TVazToolBar(Form);
    T->SetParent(AddPanel());
    T->CurrentToolBarStyler()->GlowButtonAppearance()->SetColor(clRed);
    std::vector<TVazGlowButton*> Glows;
    const auto StyledPerButton = [&](size_t Count) {
        const size_t Before = ToolBarItemsStyled();
        for (size_t I = 0; I < Count; ++I) {
            Glows.push_back(new TVazGlowButton(Form));
            Glows.back()->SetParent(T);
        }
        return double(ToolBarItemsStyled() - Before) / double(Count);
    };
    EXPECT_EQ(StyledPerButton(20), 1.0);
    EXPECT_EQ(StyledPerButton(80), 1.0);
    for (TVazGlowButton* Glow : Glows) EXPECT_EQ(Glow->Appearance()->Color(), clRed);
}

// A look with a text colour gives it to the glow buttons; the next look without one (a classic
// look) gives the button's own colour back (the default ink here), not the last look's.
TEST_F(ToolBarModelTest, GlowButtonTakesTheStylersInkOrTheDefaultOne) {
    auto* T = new TVazToolBar(Form);
    T->SetParent(AddPanel());
    auto* Glow = new TVazGlowButton(Form);
    Glow->SetParent(T);
    TGlowButtonAppearance* Look = T->CurrentToolBarStyler()->GlowButtonAppearance();
    Look->SetTextColor(clWhite);
    T->ApplyStylerChange(2);
    EXPECT_EQ(Glow->Font()->Color(), clWhite);
    Look->SetTextColor(clNone);
    T->ApplyStylerChange(2);
    EXPECT_EQ(Glow->Font()->Color(), clWindowText);
}

using RibbonGroupTest = RibbonTest;

TEST_F(RibbonGroupTest, EmptyGroupWithHideOnEmptyTakesNoLength) {
    TVazToolBar* T = Group(Page, 3, 100);
    Glow(T, 0, 0)->SetVisible(false);
    T->PositionControls(true);
    EXPECT_GT(T->Width(), 0);
    T->SetHideOnEmpty(true);
    T->PositionControls(true);
    EXPECT_EQ(T->Width(), 0);
    EXPECT_EQ(T->Constraints()->MaxWidth(), 0);
}

TEST_F(RibbonGroupTest, ToolBarIndexMovesTheGroupAlongItsPage) {
    TVazToolBar* A = Group(Page, 3, 100);
    TVazToolBar* B = Group(Page, 106, 100);
    TVazToolBar* C = Group(Page, 209, 100);
    EXPECT_EQ(B->ToolBarIndex(), 1);
    A->SetToolBarIndex(99);
    EXPECT_EQ(A->ToolBarIndex(), 2);
    EXPECT_EQ(A->TabOrder(), 2);
    EXPECT_EQ(B->Left(), 3);
    EXPECT_GT(A->Left(), C->Left());
    A->SetToolBarIndex(-5);
    EXPECT_EQ(A->ToolBarIndex(), 0);
    EXPECT_EQ(A->Left(), 3);
    A->SetParent(Form);
    A->SetToolBarIndex(1);
    EXPECT_EQ(A->ToolBarIndex(), -1);
}

// In the designer a toolbar docked with ParentStyler off is given its panel's look, and a panel's
// private styler stored that way is dropped when the form loads.
class TDesignedToolBar : public TVazToolBar {
public:
    using TVazToolBar::TVazToolBar;
    using TVazToolBar::SetDesigning;
};

TEST_F(ToolBarModelTest, DesignerHandsADockedToolBarItsPanelsStylerButNotAPrivateOne) {
    TVazDockPanel* P = AddPanel();
    auto* T = new TDesignedToolBar(Form);
    T->SetDesigning(true);
    T->SetParentStyler(false);
    T->SetParent(P);
    EXPECT_EQ(T->ToolBarStyler(), P->CurrentToolBarStyler());
    T->BeginLoading();
    T->EndLoading();
    EXPECT_EQ(T->ToolBarStyler(), nullptr);
    auto* Shared = new TCustomVazToolBarStyler(Form);
    T->SetToolBarStyler(Shared);
    T->BeginLoading();
    T->EndLoading();
    EXPECT_EQ(T->ToolBarStyler(), Shared);
}

}  // namespace
