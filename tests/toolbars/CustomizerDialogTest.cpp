#include <functional>
#include <memory>
#include <utility>

#include "platform/forms/Forms.h"
#include "platform/user/User.h"
#include "platform/user/UserTesting.h"
#include "tests/toolbars/CustomizerFixture.h"
#include "toolbars/CustomizerBtnU.h"
#include "toolbars/VazToolBarContainer.h"

namespace {

// The customizer dialog filled as ShowDialog fills it, worked without its modal run.
class CustomizerDialogTest : public CustomizerFixture {
protected:
    void SetUp() override {
        CustomizerFixture::SetUp();
        for (const char* Caption : {"Bold", "Go Home"}) Cust->Commands()->Add()->SetCaption(Caption);
        Cust->Commands()->Items(0)->SetItemIndex(1);
    }

    TCustomizerForm* OpenDialog() {
        Dialog = std::make_unique<TCustomizerForm>(nullptr);
        Cust->PrepareDialog(Dialog.get());
        return Dialog.get();
    }

    std::vector<String> Entries() const {
        std::vector<String> Result;
        TStrings* Items = Dialog->LstBxToolBarItems->Items();
        for (Integer I = 0; I < Items->Count(); ++I) Result.push_back(Items->Strings(I));
        return Result;
    }

    void SelectEntry(Integer I) { Dialog->LstBxToolBarItems->SetItemIndex(I); }

    // OK as the modal run ends it, and the customizer acting on the result.
    void Ok() {
        Dialog->OkBitBtnClick(Dialog->BtnOk);
        Cust->ApplyDialogResult(Dialog->ModalResult(), Dialog->Modified());
    }

    std::unique_ptr<TCustomizerForm> Dialog;
};

TEST_F(CustomizerDialogTest, FillsFromTheToolBarAndTheCommands) {
    auto* Box = new TVazToolBarContainer(Form);
    Box->SetName("Box");
    Box->SetParent(Bar);
    Box->SetVazToolBar(Bar);
    auto* Images = new TImageList(Form);
    Images->SetSize(16, 16);
    TBitmap Image;
    Image.SetSize(16, 16);
    for (Integer I = 0; I < 3; ++I) Images->Add(&Image, nullptr);
    Bar->SetImages(Images);
    OpenDialog();
    EXPECT_EQ(Entries(), (std::vector<String>{"Open", "Save", "Separator", "Print", "Box"}));
    EXPECT_EQ(Dialog->Entry(4)->ATBItem, Box) << "a container without caption shows its name";
    EXPECT_EQ(Dialog->Entry(0)->ATBItem, CustomizerFixture::Open);
    EXPECT_EQ(Dialog->LstBxToolBarItems->ItemHeight(), 19);
    EXPECT_EQ(Dialog->LstBxCommand->Items()->Strings(1), "Go_Home");
    EXPECT_EQ(Dialog->CmBxIcon->Items()->Count(), 4);
    EXPECT_EQ(Dialog->CmBxIcon->ItemIndex(), 1) << "the first command's icon";
    EXPECT_TRUE(Dialog->CmBxIcon->Visible());
    EXPECT_EQ(Dialog->EdtCaption->Text(), "Standard");
    EXPECT_FALSE(Dialog->Modified());
    EXPECT_TRUE(Dialog->BtnEdit->Enabled());
    EXPECT_FALSE(Dialog->UpButton->Enabled());
    EXPECT_TRUE(Dialog->DownButton->Enabled());
    EXPECT_FALSE(Dialog->ClearButton->Visible()) << "clearing is not offered by default";

    Dialog->LstBxCommand->SetItemIndex(1);
    Dialog->LstBxCommandClick(Dialog->LstBxCommand);
    EXPECT_EQ(Dialog->CmBxIcon->ItemIndex(), 3) << "a command without icon selects the none entry";
    Dialog->AddButtonClick(nullptr);
    EXPECT_EQ(Dialog->Entry(1)->ImageIndex, -1);
}

TEST_F(CustomizerDialogTest, UpAndDownGoRoundAtTheEnds) {
    struct TCase {
        Integer Selected;
        bool Up;
        std::vector<String> Entries;
        Integer Then;
    };
    const TCase Cases[] = {
        {0, true, {"Print", "Save", "Separator", "Open"}, 3},
        {3, false, {"Print", "Save", "Separator", "Open"}, 0},
        {2, true, {"Open", "Separator", "Save", "Print"}, 1},
        {1, false, {"Open", "Separator", "Save", "Print"}, 2},
        {-1, true, {"Open", "Save", "Separator", "Print"}, 3},
        {-1, false, {"Open", "Save", "Separator", "Print"}, 0},
    };
    for (const TCase& Case : Cases) {
        OpenDialog();
        SelectEntry(Case.Selected);
        Case.Up ? Dialog->UpButtonClick(nullptr) : Dialog->DownButtonClick(nullptr);
        EXPECT_EQ(Entries(), Case.Entries) << Case.Selected;
        EXPECT_EQ(Dialog->LstBxToolBarItems->ItemIndex(), Case.Then) << Case.Selected;
        EXPECT_EQ(Dialog->Modified(), Case.Selected >= 0);
    }
    OpenDialog();
    SelectEntry(2);
    Dialog->TopButtonClick(nullptr);
    EXPECT_EQ(Entries(), (std::vector<String>{"Separator", "Open", "Save", "Print"}));
    EXPECT_FALSE(Dialog->TopButton->Enabled());
    Dialog->BottomButtonClick(nullptr);
    EXPECT_EQ(Entries(), (std::vector<String>{"Open", "Save", "Print", "Separator"}));
    EXPECT_FALSE(Dialog->DownButton->Enabled());
}

// Dragged with the mouse: an entry moves to the entry under the drop point; a command is added
// after the selected entry, wherever it is dropped; without reordering nothing moves.
TEST_F(CustomizerDialogTest, EntriesAndCommandsDragOntoTheItemList) {
    const auto Row = [&](TListBox* List, Integer I) { return At(List, 20, I * List->ItemHeight() + List->ItemHeight() / 2); };
    OpenDialog()->Show();
    ProcessPendingMessages();
    TListBox* Items = Dialog->LstBxToolBarItems;
    TestDrag(Row(Items, 3), Row(Items, 0));
    EXPECT_EQ(Entries(), (std::vector<String>{"Print", "Open", "Save", "Separator"}));
    EXPECT_EQ(Items->ItemIndex(), 0);
    EXPECT_TRUE(Dialog->Modified());

    SelectEntry(1);
    TestDrag(Row(Dialog->LstBxCommand, 0), Row(Items, 3));
    EXPECT_EQ(Entries(), (std::vector<String>{"Print", "Open", "Bold", "Save", "Separator"}));

    Cust->Options()->SetReOrder(false);
    OpenDialog()->Show();
    ProcessPendingMessages();
    TestDrag(Row(Dialog->LstBxToolBarItems, 3), Row(Dialog->LstBxToolBarItems, 0));
    EXPECT_EQ(Entries(), (std::vector<String>{"Open", "Save", "Separator", "Print"}));
    EXPECT_FALSE(Dialog->Modified());
}

TEST_F(CustomizerDialogTest, AddsAfterTheSelectionAndNamesSeparatorsApart) {
    OpenDialog();
    SelectEntry(3);
    Dialog->AddButtonClick(nullptr);
    SelectEntry(0);
    Dialog->AddGlowButtonClick(nullptr);
    Dialog->SeparatorButtonClick(nullptr);
    Dialog->SeparatorButtonClick(nullptr);
    EXPECT_EQ(Entries(), (std::vector<String>{"Open", "Bold", "Separator", "Separator", "Save", "Separator", "Print", "Bold"}));
    EXPECT_TRUE(Dialog->Entry(1)->IsGlowButton);
    EXPECT_EQ(Dialog->Entry(1)->ImageIndex, -1) << "the toolbar has no images";
    EXPECT_EQ(Dialog->Entry(2)->Caption, "VazToolBarSeparator1");
    EXPECT_EQ(Dialog->Entry(3)->Caption, "VazToolBarSeparator2");
    EXPECT_TRUE(Dialog->Entry(7)->IsATBButton);
    EXPECT_EQ(Dialog->Entry(7)->CommandID, 0);

    SelectEntry(7);
    Dialog->DeleteButtonClick(nullptr);
    EXPECT_EQ(Dialog->LstBxToolBarItems->ItemIndex(), 6) << "the last entry, when the index fell off the end";
    const std::vector<String> Before = Entries();
    testing::internal::CaptureStderr();
    Dialog->ClearButtonClick(nullptr);  // unattended: No
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(Entries(), Before);
}

TEST_F(CustomizerDialogTest, ClearingOnNoChangesNothing) {
    OpenDialog();
    testing::internal::CaptureStderr();
    Dialog->ClearButtonClick(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Confirm: Are you sure that you want to clear ToolBar?\n");
    EXPECT_EQ(Entries().size(), 4u);
    EXPECT_FALSE(Dialog->Modified());
}

TEST_F(CustomizerDialogTest, EditingNeedsAnEditableProperty) {
    TButtonProperties None;
    for (auto Set : {&TButtonProperties::SetCaption, &TButtonProperties::SetShowCaption, &TButtonProperties::SetHint,
                     &TButtonProperties::SetGlyph})
        (None.*Set)(false);
    Cust->SetButtonProperties(&None);
    OpenDialog();
    EXPECT_FALSE(Dialog->BtnEdit->Enabled());
    Dialog->LstBxToolBarItemsDblClick(nullptr);  // would run a modal dialog if it acted
    EXPECT_FALSE(Dialog->Modified());
}

TEST_F(CustomizerDialogTest, LowerGroupGoesWhenItShowsNothing) {
    const Integer Full = OpenDialog()->ClientHeight();
    EXPECT_TRUE(Dialog->GroupBox2->Visible());
    Cust->DialogSettings()->SetEditCaption(false);
    Cust->DialogSettings()->SetEditGlyphPosition(false);
    OpenDialog();
    EXPECT_FALSE(Dialog->GroupBox2->Visible());
    EXPECT_EQ(Dialog->ClientHeight(), Full - 65);
    EXPECT_EQ(Dialog->BtnOk->Top(), 333 - 65);
    EXPECT_EQ(Dialog->BtnReset->Top(), Dialog->BtnOk->Top());
}

TEST_F(CustomizerDialogTest, OkWritesTheLayoutThatTheToolBarThenTakes) {
    bool Posted = false;
    Cust->OnAfterPost = [&](TObject*) { Posted = true; };
    OpenDialog();
    SelectEntry(1);
    Dialog->DeleteButtonClick(nullptr);           // Save goes
    Dialog->AddButtonClick(nullptr);              // Bold after Separator
    Dialog->AddGlowButtonClick(nullptr);          // a glow Bold after it
    Dialog->EdtCaption->SetText("Mine");
    Ok();
    EXPECT_TRUE(Posted);
    EXPECT_EQ(Items(), (std::vector<String>{"Open", "Sep", "VAZTOOLBARBUTTON1", "Bold", "Print"}));
    EXPECT_EQ(Bar->Caption(), "Mine");
    EXPECT_EQ(Save->Parent(), nullptr);
    auto* Glow = dynamic_cast<TVazGlowButton*>(Bar->GetToolBarControls(3));
    ASSERT_NE(Glow, nullptr);
    EXPECT_EQ(Glow->Caption(), "Bold");

    // The same again: the list shows what the toolbar now holds, and OK without a change does nothing.
    const std::vector<String> Written = Section("Cust");
    Posted = false;
    OpenDialog();
    EXPECT_EQ(Entries(), (std::vector<String>{"Open", "Separator", "Bold", "Bold", "Print"}));
    Ok();
    EXPECT_FALSE(Posted);
    OpenDialog();
    Dialog->SetModalResult(mrNoToAll);
    Cust->ApplyDialogResult(Dialog->ModalResult(), false);
    EXPECT_EQ(Items(), (std::vector<String>{"Open", "Save", "Sep", "Print"}));
    EXPECT_NE(Written, Section("Cust"));
    EXPECT_TRUE(Section("Cust").empty());
}

TEST_F(CustomizerDialogTest, WithoutPersistenceOkAppliesAndAnnouncesNothing) {
    bool Posted = false;
    Cust->OnAfterPost = [&](TObject*) { Posted = true; };
    Cust->SetEnablePersistence(false);
    OpenDialog();
    SelectEntry(0);
    Dialog->DeleteButtonClick(nullptr);
    Ok();
    EXPECT_TRUE(Dialog->Modified());
    EXPECT_FALSE(Posted);
    EXPECT_EQ(Items(), (std::vector<String>{"Open", "Save", "Sep", "Print"}));
    EXPECT_TRUE(Section("Cust").empty());
}

// A glow button added under the text of an item the user deleted is stored under a name of its
// own; the deleted item does not come back in its place.
TEST_F(CustomizerDialogTest, GlowButtonNamedLikeADeletedItemGetsItsOwnName) {
    Cust->Commands()->Add()->SetCaption("Open");
    OpenDialog();
    SelectEntry(0);
    Dialog->DeleteButtonClick(nullptr);
    Dialog->LstBxCommand->SetItemIndex(2);
    Dialog->AddGlowButtonClick(nullptr);
    Ok();
    EXPECT_EQ(Items(), (std::vector<String>{"Save", "Open1", "Sep", "Print"}));
    EXPECT_EQ(CustomizerFixture::Open->Parent(), nullptr);
    EXPECT_NE(dynamic_cast<TVazGlowButton*>(Bar->GetToolBarControls(1)), nullptr);
}

TEST_F(CustomizerDialogTest, ButtonDialogEditsTheEntryRecord) {
    OpenDialog();
    TATBItemProp* P = Dialog->Entry(0);
    TCusBtnForm Edit(nullptr);
    Edit.SetToolBarCustomizer(Cust);
    Edit.Prepare(P);
    EXPECT_EQ(Edit.EdtBtnCaption->Text(), "Open");
    EXPECT_EQ(Edit.EdtBtnHint->Text(), "Open hint");
    EXPECT_FALSE(Edit.ChkBtnVis->Visible()) << "visibility is not editable by default";
    EXPECT_FALSE(Edit.CmBxGlyph->Visible()) << "the toolbar has no images";
    EXPECT_EQ(Edit.Text(), "Customize Button");
    Edit.EdtBtnCaption->SetText("Open file");
    Edit.ChkBtnShowCap->SetChecked(true);
    Edit.Apply(P);
    EXPECT_EQ(P->Caption, "Open file");
    EXPECT_TRUE(P->ShowCaption);
    EXPECT_EQ(P->ImageIndex, -1);
    EXPECT_FALSE(P->ForceImageIndex);
}

// The icon of an entry changes only by a choice in the icon box: not when the box is hidden or
// the entry's icon lies outside it.
TEST_F(CustomizerDialogTest, ButtonDialogChangesTheIconOnlyByAChoice) {
    struct TCase {
        bool Images;
        Integer Before, Choice;  // Choice: the box's entry, -1 none chosen
        Integer After;
        bool Forced;
    };
    const TCase Cases[] = {
        {false, 2, -1, 2, false},  // no images: the box is hidden
        {true, 5, -1, 5, false},   // beyond the images: nothing selected
        {true, 0, 1, 1, true},
        {true, 0, 3, -1, true},  // the none entry
        {true, 2, 2, 2, false},
    };
    auto* Images = new TImageList(Form);
    Images->SetSize(16, 16);
    TBitmap Image;
    Image.SetSize(16, 16);
    for (Integer I = 0; I < 3; ++I) Images->Add(&Image, nullptr);
    for (const TCase& Case : Cases) {
        Bar->SetImages(Case.Images ? Images : nullptr);
        OpenDialog();
        TATBItemProp* P = Dialog->Entry(0);
        P->ImageIndex = Case.Before;
        TCusBtnForm Edit(nullptr);
        Edit.SetToolBarCustomizer(Cust);
        Edit.Prepare(P);
        if (Case.Choice >= 0) Edit.CmBxGlyph->SetItemIndex(Case.Choice);
        Edit.Apply(P);
        EXPECT_EQ(P->ImageIndex, Case.After) << Case.Before << " " << Case.Choice;
        EXPECT_EQ(P->ForceImageIndex, Case.Forced) << Case.Before << " " << Case.Choice;
    }
}

TEST_F(CustomizerDialogTest, PlacedBelowTheToolBarsRightEndInsideTheWorkArea) {
    TRect Work;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &Work, 0);
    OpenDialog();
    const TPoint Below = Bar->Parent()->ClientToScreen(TPoint(Bar->Left() + Bar->Width() - 12, Bar->Top() + Bar->Height() + 1));
    EXPECT_EQ(Cust->DialogPosition(Dialog.get()), Below);

    Form->SetBounds(Work.Right - 300, Work.Bottom - 200, 300, 200);
    TVazDockPanel* Right = AddPanel(TDockAlign::daRight);
    Bar->SetParent(Right);
    const TPoint P = Cust->DialogPosition(Dialog.get());
    EXPECT_EQ(P.X, Bar->ClientToScreen(TPoint(0, 0)).X - Dialog->Width()) << "left of a toolbar docked at the right";
    EXPECT_EQ(P.Y, Work.Bottom - Dialog->Height() - 2);
    Bar->SetParent(AddPanel());
    EXPECT_EQ(Cust->DialogPosition(Dialog.get()).X, Work.Right - Dialog->Width());
}

// The modal run, driven from the first idle moment of its loop: a deletion and Enter for OK, then
// a click on Reset.
TEST_F(CustomizerDialogTest, ShownFromTheToolBarItsResultReachesTheToolBar) {
    Application->SetUnattended(false);
    TApplicationEvents Events(nullptr);
    std::function<void(TCustomizerForm*)> Act;
    Events.OnIdle = [&](TObject*, bool& Done) {
        auto* Shown = dynamic_cast<TCustomizerForm*>(Screen->ActiveForm());
        if (!Shown || !Act) return;
        Done = false;
        std::exchange(Act, nullptr)(Shown);
    };
    const TPoint Expected = Cust->DialogPosition(OpenDialog());
    TPoint Shown;
    bool Announced = false;
    Cust->OnBeforeDisplay = [&](TObject*) { Announced = true; };
    Act = [&](TCustomizerForm* D) {
        Shown = D->BoundsRect().TopLeft();
        D->LstBxToolBarItems->SetItemIndex(0);
        D->DeleteButtonClick(nullptr);
        TestKeys({VK_RETURN});
    };
    Bar->ShowCustomizer();
    EXPECT_TRUE(Announced);
    EXPECT_EQ(Shown, Expected);
    EXPECT_EQ(Items(), (std::vector<String>{"Save", "Sep", "Print"}));

    Act = [&](TCustomizerForm* D) { TestClick(At(D->BtnReset, 10, 10)); };
    Bar->ShowCustomizer();
    EXPECT_EQ(Items(), (std::vector<String>{"Open", "Save", "Sep", "Print"}));
    Application->SetUnattended(true);
}

TEST_F(CustomizerDialogTest, RefusedByOnCanShowNothingShowsOrChanges) {
    bool Before = false;
    Cust->OnCanShow = [](TObject*, Integer&, Integer&, bool& CanShow) { CanShow = false; };
    Cust->OnBeforeDisplay = [&](TObject*) { Before = true; };
    Bar->ShowCustomizer();
    EXPECT_FALSE(Before);
    EXPECT_EQ(Items(), (std::vector<String>{"Open", "Save", "Sep", "Print"}));
}

}  // namespace
