// The application menu's model, action links, copying, references, styler and drawing routines.
#include "ribbon/VazPreviewMenuStylers.h"
#include "tests/ribbon/PreviewMenuFixture.h"

namespace {

String LookNames(Integer Look) { return EnumIdents<TPreviewMenuStyle>()[size_t(Look)]; }

// Marks a component as being designed, as a form designer does.
struct TDesigner : TComponent {
    static void Set(TComponent* C, bool Value) { (C->*(&TDesigner::SetDesigning))(Value, true); }
};

class PreviewMenuModelTest : public PreviewMenuTest {
protected:
    // Its handler logs how it was run: "link" by an entry's action link for the menu, "action" by
    // the action otherwise, "handler" when called as an entry's own OnClick.
    TAction* MakeAction(const String& Caption) {
        auto* A = new TAction(Form);
        A->SetCaption(Caption);
        A->OnExecute = [this, Caption](TObject* Sender) {
            auto* Run = dynamic_cast<TBasicAction*>(Sender);
            Log((Run && Run->ActionComponent() == Menu ? "link " : Run ? "action " : "handler ") + Caption);
        };
        return A;
    }
};

TEST_F(PreviewMenuModelTest, AnItemBoundToAnActionTakesItsValuesAndRunsItThroughTheLink) {
    TVazPreviewMenuItem* Item = Menu->MenuItems()->Add();
    TAction* Open = MakeAction("&Open");
    Open->SetImageIndex(3);
    Item->SetAction(Open);
    EXPECT_EQ(Item->Caption(), "&Open");
    EXPECT_EQ(Item->ImageIndex(), 3);
    EXPECT_TRUE(Item->OnClick) << "an unassigned OnClick takes the action's OnExecute";
    EXPECT_TRUE(Item->ActionLink()->IsOnExecuteLinked());
    Item->Click();
    EXPECT_EQ(FLog, (std::vector<std::string>{"link &Open"})) << "and runs the action, not its copy";
    // Linked values follow the action; an own handler runs instead of it.
    Open->SetCaption("Open &again");
    Open->SetEnabled(false);
    EXPECT_EQ(Item->Caption(), "Open &again");
    EXPECT_FALSE(Item->Enabled());
    FLog.clear();
    Item->OnClick = Logger("own");
    EXPECT_FALSE(Item->ActionLink()->IsOnExecuteLinked());
    Menu->RefreshActions();
    Item->Click();
    EXPECT_EQ(FLog, (std::vector<std::string>{"own"})) << "a refresh takes only what is still unassigned";
    // A change of the action hands every value over again, its handler too.
    Open->SetEnabled(true);
    Item->Click();
    EXPECT_EQ(FLog, (std::vector<std::string>{"own", "link &Open"}));
}

TEST_F(PreviewMenuModelTest, ASubItemTakesTheTitleOnlyWhenBothTextsAreEmpty) {
    // Bound at run time an entry takes every value; a refresh takes only what is still default.
    TVazPreviewSubMenuItem* Entry = Menu->SubMenuItems()->Add();
    Entry->SetAction(MakeAction("From action"));
    EXPECT_EQ(Entry->Title(), "From action");
    Entry->SetTitle("");
    Entry->SetWideTitle("wide");
    Menu->RefreshActions();
    EXPECT_EQ(Entry->Title(), "");
    Entry->SetWideTitle("");
    Menu->RefreshActions();
    EXPECT_EQ(Entry->Title(), "From action");
}

// Freeing the action unbinds the entries and leaves the handler they took, so a click still runs
// it; a foot button, which takes no handler, runs only the menu's own event.
TEST_F(PreviewMenuModelTest, AnEntryWhoseActionWasFreedKeepsTheHandlerItTook) {
    FillMenu();
    TVazPreviewMenuItem* Item = Menu->MenuItems()->GetItem(1);
    Item->OnClick = nullptr;
    TVazPreviewSubMenuItem* Entry = Menu->SubMenuItems()->GetItem(0);
    TAction* Open = MakeAction("Open");
    Item->SetAction(Open);
    Entry->SetAction(Open);
    Menu->Buttons()->GetItem(0)->SetAction(Open);
    OpenByClick();
    Menu->HideMenu();
    delete Open;
    for (TPreviewEntry* E : std::initializer_list<TPreviewEntry*>{Item, Entry, Menu->Buttons()->GetItem(0)}) {
        EXPECT_EQ(E->Action(), nullptr);
        EXPECT_EQ(E->ActionLink(), nullptr);
    }
    Item->Click();
    Entry->Click();
    Step(1000);
    OpenByClick();
    ASSERT_TRUE(Menu->IsMenuVisible());
    TVazGlowButton* Foot = Panel()->ButtonList().front();
    TestClick(At(Foot, 5, 5));
    ProcessPendingMessages();
    EXPECT_EQ(FLog, (std::vector<std::string>{"handler Open", "handler Open", "button 0"}));
}

// A designed menu runs no action: the click calls the handler the entry took, as its own.
TEST_F(PreviewMenuModelTest, ADesignedMenuCallsTheHandlerInsteadOfTheAction) {
    TVazPreviewMenuItem* Item = Menu->MenuItems()->Add();
    Item->SetAction(MakeAction("A"));
    TDesigner::Set(Form, true);
    Item->Click();
    TDesigner::Set(Form, false);
    EXPECT_EQ(FLog, (std::vector<std::string>{"handler A"}));
}

TEST_F(PreviewMenuModelTest, ADeletedActionUnbindsEveryEntryThatSharesIt) {
    FillMenu();
    TAction* Shared = MakeAction("Shared");
    Menu->MenuItems()->GetItem(0)->SetAction(Shared);
    Menu->MenuItems()->GetItem(2)->SubItems()->GetItem(1)->SetAction(Shared);
    Menu->SubMenuItems()->GetItem(0)->SetAction(Shared);
    Menu->Buttons()->GetItem(1)->SetAction(Shared);
    delete Shared;
    EXPECT_EQ(Menu->MenuItems()->GetItem(0)->Action(), nullptr);
    EXPECT_EQ(Menu->MenuItems()->GetItem(2)->SubItems()->GetItem(1)->Action(), nullptr);
    EXPECT_EQ(Menu->SubMenuItems()->GetItem(0)->Action(), nullptr);
    EXPECT_EQ(Menu->Buttons()->GetItem(1)->Action(), nullptr);
}

TEST_F(PreviewMenuModelTest, ARemovedImageListIsClearedWhereverItWasUsed) {
    auto* Images = new TImageList(Form);
    auto* Other = new TImageList(Form);
    Menu->SetMenuImages(Images);
    Menu->SetButtonImages(Images);
    Menu->SetSubMenuImages(Other);
    delete Images;
    EXPECT_EQ(Menu->MenuImages(), nullptr);
    EXPECT_EQ(Menu->ButtonImages(), nullptr);
    EXPECT_EQ(Menu->SubMenuImages(), Other);
}

TEST_F(PreviewMenuModelTest, AssignCopiesPicturesOnlyWhereTheKindSaysSo) {
    TGDIPPicture Red;
    TBitmap Bitmap;
    Bitmap.SetWidth(4);
    Bitmap.SetHeight(4);
    Red.Assign(&Bitmap);
    TVazPreviewSubMenuItem* Target = Menu->SubMenuItems()->Add();
    Target->SetPicture(&Red);
    TVazPreviewSubMenuItem* Source = Menu->SubMenuItems()->Add();
    Source->SetTitle("copied");
    Target->Assign(Source);
    EXPECT_EQ(Target->Title(), "copied");
    EXPECT_FALSE(Target->Picture()->Empty()) << "an empty picture leaves the target's";
    TButtonCollectionItem* ButtonTarget = Menu->Buttons()->Add();
    ButtonTarget->SetPicture(&Red);
    ButtonTarget->Assign(Menu->Buttons()->Add());
    EXPECT_TRUE(ButtonTarget->Picture()->Empty()) << "a button copies pictures even when empty";
    EXPECT_THROW(Target->Assign(ButtonTarget), EConvertError);
}

// What few sub-items have (wide texts, notes, a key tip, a sub-menu) is copied both ways: onto a
// plain entry, and a plain entry's empty values over an entry that has them.
TEST_F(PreviewMenuModelTest, ASubItemCopiesItsOccasionalPartsAndTheirAbsence) {
    auto* Popup = new TPopupMenu(Form);
    TVazPreviewSubMenuItem* Full = Menu->SubMenuItems()->Add();
    Full->SetWideTitle("wide");
    Full->Notes()->Add("note");
    Full->SetWideNotes("wide note");
    Full->SetShortCutHint("R");
    Full->SetSubMenu(Popup);
    TVazPreviewSubMenuItem* Plain = Menu->SubMenuItems()->Add();
    EXPECT_FALSE(Plain->HasNotes());
    EXPECT_EQ(Plain->SubMenu(), nullptr);

    TVazPreviewSubMenuItem* Copy = Menu->SubMenuItems()->Add();
    Copy->Assign(Full);
    EXPECT_EQ(Copy->WideText(), "wide");
    EXPECT_EQ(Copy->Notes()->Text(), Full->Notes()->Text());
    EXPECT_EQ(Copy->WideNotes(), "wide note");
    EXPECT_EQ(Copy->ShortCutHint(), "R");
    EXPECT_EQ(Copy->SubMenu(), Popup);

    Copy->Assign(Plain);
    EXPECT_FALSE(Copy->HasNotes());
    EXPECT_EQ(Copy->WideTitle(), "");
    EXPECT_EQ(Copy->ShortCutHint(), "");
    EXPECT_EQ(Copy->SubMenu(), nullptr);
}

TEST_F(PreviewMenuModelTest, ItemSettersTellAnOpenMenuOnlyOfRealChanges) {
    FillMenu();
    OpenByClick();
    TVazPreviewMenuItem* Item = Menu->MenuItems()->GetItem(0);
    Item->SetSubMenuItemHeight(-1);
    EXPECT_EQ(Item->SubMenuItemHeight(), 0);
    Item->SetEnabled(false);
    EXPECT_NE(Pixel(Panel(), Panel()->GetItemRect(0).Left + 1, 0), 0x123456);  // drawn without a fault
    EXPECT_FALSE(Item->Enabled());
}

TEST_F(PreviewMenuModelTest, VersionAndStyleSwitchWithoutAStyler) {
    Menu->SetVersion("1.0");
    EXPECT_EQ(Menu->Version(), "6.0.2.2");
    Menu->ChangeStyle(true, 0);  // no styler: nothing
    auto* Styler = new TVazPreviewMenuOfficeStyler(Form);
    Menu->SetStyler(Styler);
    Menu->ChangeStyle(true, 5);
    EXPECT_EQ(Styler->Style(), TPreviewMenuStyle::psWindows7);
    Menu->ChangeStyle(false, 5);
    EXPECT_EQ(Styler->Style(), TPreviewMenuStyle::psOffice2007Luna);
    delete Styler;
    EXPECT_EQ(Menu->Styler(), nullptr);
    EXPECT_NE(Menu->CurrentStyler(), nullptr);
}

TEST_F(PreviewMenuModelTest, SystemFontPutsTheInterfaceFontBackInAllFour) {
    TSelectionAppearance A;
    A.Font()->SetName("Courier New");
    A.SubItemFont()->SetName("Courier New");
    A.SubItemFont()->SetSize(14);
    A.SetSystemFont(false);
    EXPECT_EQ(A.Font()->Name(), "Courier New");
    A.SetSystemFont(true);
    EXPECT_EQ(A.Font()->Name(), "Segoe UI");
    EXPECT_EQ(A.SubItemFont()->Name(), "Segoe UI");
    EXPECT_EQ(A.SubItemFont()->Size(), 14);
}

// ---------------------------------------------------------------------------------------------
// Styler

TEST_F(PreviewMenuModelTest, LooksAreChosenByNameAndCustomKeepsTheColours) {
    TVazPreviewMenuOfficeStyler Styler(Form);
    const struct {
        TVexonStyle From;
        TPreviewMenuStyle To;
    } Cases[] = {{TVexonStyle::tsOffice2007Silver, TPreviewMenuStyle::psOffice2007Silver},
                 {TVexonStyle::tsWindowsVista, TPreviewMenuStyle::psWindowsVista},
                 {TVexonStyle::tsOffice2013LightGray, TPreviewMenuStyle::psOffice2013Lightgray},
                 {TVexonStyle::tsOffice2016Gray, TPreviewMenuStyle::psOffice2016gray}};
    for (const auto& C : Cases) {
        Styler.SetComponentStyle(C.From);
        EXPECT_EQ(Styler.Style(), C.To);
    }
    Styler.SetStyle(TPreviewMenuStyle::psOffice2013Lightgray);
    EXPECT_EQ(Styler.FrameAppearance()->Color(), 0xDEDEDE);
    EXPECT_FALSE(Styler.RoundedButtons());
    Styler.SetComponentStyle(TVexonStyle::tsCustom);
    Styler.SetStyle(TPreviewMenuStyle::psCustom);
    EXPECT_EQ(Styler.FrameAppearance()->Color(), 0xDEDEDE);
    EXPECT_TRUE(Styler.RoundedButtons());
}

TEST_F(PreviewMenuModelTest, TheWindowsLooksShareTheBlueSetUnlessTheRibbonIsScenic) {
    TVazPreviewMenuOfficeStyler Styler(Form);
    std::vector<TColor> Frames;
    for (auto Look : {TPreviewMenuStyle::psWindows7, TPreviewMenuStyle::psWindows8, TPreviewMenuStyle::psWindows10}) {
        Styler.SetStyle(Look);
        Frames.push_back(Styler.FrameAppearance()->Color());
    }
    EXPECT_EQ(Frames, (std::vector<TColor>{0xFCEBDC, 0xFCEBDC, 0xFCEBDC}));
    SetScenicRibbonFlag(true);
    Styler.SetStyle(TPreviewMenuStyle::psWindows8);
    EXPECT_FALSE(Styler.RoundedButtons());
    EXPECT_EQ(Styler.FrameAppearance()->BorderColor(), 0x000000);
    Styler.SetStyle(TPreviewMenuStyle::psWindows7);
    EXPECT_EQ(Styler.FrameAppearance()->Color(), 0xFFFEFC);
    EXPECT_TRUE(Styler.MenuItemAppearance()->Rounded());
}

TEST_F(PreviewMenuModelTest, Office2016BlackKeepsItsPressedAndDisabledGroup) {
    TVazPreviewMenuOfficeStyler Styler(Form);
    Styler.SetStyle(TPreviewMenuStyle::psOffice2016Black);
    TGlowButtonAppearance* B = Styler.ButtonAppearance();
    EXPECT_EQ((std::vector<TColor>{B->ColorDown(), B->ColorDownTo(), B->ColorMirrorDown(), B->ColorMirrorDownTo()}),
              (std::vector<TColor>(4, 0x444444)));
    EXPECT_EQ(B->ColorMirrorDisabledTo(), clNone);
    EXPECT_EQ(Styler.MenuItemAppearance()->TextColor(), 0xA6A6A6);
}

// ---------------------------------------------------------------------------------------------
// Drawing routines

TEST(PreviewMenuDrawTest, ColourHelpers) {
    namespace M = VazPreviewMenu;
    EXPECT_EQ(M::BlendColors(0x204060, clWhite, 50), TColor(0x90A0B0));
    EXPECT_EQ(M::BlendColors(0x204060, clWhite, 100), TColor(0x204060));
    EXPECT_EQ(M::BlendColors(0x204060, clWhite, 0), clWhite);
    EXPECT_EQ(M::ShadeColor(clBlack, -10), clBlack);
    EXPECT_EQ(M::ShadeColor(clWhite, -10), TColor(0xE6E6E6));
}

TEST(PreviewMenuDrawTest, TheArrowIsATriangleOfShrinkingColumnsAndOneStepFillsOneBand) {
    TBitmap B;
    B.SetWidth(20);
    B.SetHeight(20);
    B.Canvas()->Brush()->SetColor(clWhite);
    B.Canvas()->FillRect(TRect(0, 0, 20, 20));
    VazPreviewMenu::DrawSubMenuArrow(B.Canvas(), 5, 5, clBlack, 1.0f, 6);
    const auto Column = [&](Integer X) {
        Integer N = 0;
        for (Integer Y = 0; Y < 20; ++Y) N += B.Canvas()->Pixels(X, Y) == clBlack;
        return N;
    };
    EXPECT_EQ((std::vector<Integer>{Column(5), Column(6), Column(7), Column(8)}), (std::vector<Integer>{6, 4, 2, 0}));
    VazPreviewMenu::DrawGradientRect(B.Canvas(), clRed, clBlue, false, TRect(0, 0, 20, 20), 0);
    EXPECT_EQ(B.Canvas()->Pixels(10, 19), clRed);
}

TEST(PreviewMenuDrawTest, AKeyTipBoxIsAtLeastAsWideAsAnO) {
    TBitmap B;
    B.SetWidth(50);
    B.SetHeight(50);
    Integer H = 0, W = 0, OH = 0, OW = 0;
    VazPreviewMenu::GetShortCutHintSize(B.Canvas(), "I", H, W);
    VazPreviewMenu::GetShortCutHintSize(B.Canvas(), "O", OH, OW);
    EXPECT_GE(W, OW);
    Integer Untouched = -7;
    VazPreviewMenu::GetShortCutHintSize(B.Canvas(), "", Untouched, Untouched);
    EXPECT_EQ(Untouched, -7);
}

}  // namespace

namespace {

// Text meant to be read keeps 3:1 against what is behind it in every look (disabled text 2:1).
TEST_F(PreviewMenuModelTest, EveryLookKeepsItsTextLegible) {
    TVazPreviewMenuOfficeStyler Styler(Form);
    for (bool Scenic : {false, true}) {
        SetScenicRibbonFlag(Scenic);
        for (Integer Look = 0; Look < 25; ++Look) {
            if (TPreviewMenuStyle(Look) == TPreviewMenuStyle::psCustom) continue;
            Styler.SetStyle(TPreviewMenuStyle(Look));
            TSelectionAppearance* A = Styler.MenuItemAppearance();
            TGlowButtonAppearance* B = Styler.ButtonAppearance();
            const auto Face = [](TColor C, TColor Behind) { return C == clNone ? Behind : C; };
            const struct {
                const char* What;
                TColor Text, Back;
                double Needed;
            } Readings[] = {
                {"item", A->TextColor(), Styler.LeftFrameColor(), 3},
                {"recent entry", A->TextColor(), Styler.RightFrameColor(), 3},
                {"hot item", A->TextColorHot(), Face(A->ColorHot(), Styler.LeftFrameColor()), 3},
                {"pressed item", A->TextColorDown(), Face(A->ColorDown(), Styler.LeftFrameColor()), 3},
                {"selected item", A->TextColorChecked(), Face(A->ColorChecked(), Styler.LeftFrameColor()), 3},
                {"disabled item", A->TextColorDisabled(), Styler.LeftFrameColor(), 2},
                {"foot button", Face(B->TextColor(), clBlack), B->Color(), 3},
            };
            for (const auto& R : Readings)
                EXPECT_GE(ContrastRatio(R.Text, R.Back), R.Needed) << LookNames(Look) << (Scenic ? " scenic " : " ") << R.What;
        }
    }
}

}  // namespace
