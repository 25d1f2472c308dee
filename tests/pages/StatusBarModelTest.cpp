// The bar's panel model: panels and their settings, hit rectangles, auto-sizing, loading, flipping
// and the hint action.
#include "platform/forms/ActnList.h"
#include "platform/rtl/SysUtils.h"
#include "tests/pages/StatusBarFixture.h"
#include "tests/support/ScreenAt.h"

using enum TVazOfficeStatusPanelStyle;

TEST_F(StatusBarTest, NewBarAndPanelTakeTheirDefaults) {
    TVazOfficeStatusBar* Bar = AddBar();
    EXPECT_EQ(Bar->Height(), 19);
    EXPECT_EQ(Bar->Align(), TAlign::alBottom);
    EXPECT_EQ(Bar->Color(), clBtnFace);
    EXPECT_TRUE(Bar->SizeGrip());
    EXPECT_FALSE(Bar->UseSystemFont());
    EXPECT_EQ(Bar->URLColor(), clBlue);
    EXPECT_EQ(Bar->StretchPanel(), -1);
    EXPECT_EQ(Bar->Version(), "1.6.2.3");
    EXPECT_EQ(Bar->Styler(), nullptr);
    EXPECT_NE(Bar->FindComponent("InternalStyler"), nullptr);

    TVazOfficeStatusPanel* P = Bar->Panels()->Add();
    EXPECT_EQ(P->Width(), 50);
    EXPECT_EQ(P->Style(), psHTML);
    EXPECT_EQ(P->MinWidth(), 20);
    EXPECT_EQ(P->ImageIndex(), -1);
    EXPECT_EQ(P->HTMLOffsetX(), 1);
    EXPECT_EQ(P->VAlignment(), TVerticalPanelAlignment::vpaCenter);
    EXPECT_EQ(P->TimeFormat(), FormatSettings.LongTimeFormat);
    EXPECT_EQ(P->DateFormat(), FormatSettings.ShortDateFormat);
    EXPECT_EQ(P->DisplayName(), "TVazOfficeStatusPanel");
    P->SetText("Ready");
    EXPECT_EQ(P->DisplayName(), "Ready");
    P->SetAnimationDelay(3);
    P->SetAnimationDelay(-1);
    EXPECT_EQ(P->AnimationDelay(), 3) << "negative delays are ignored";
}

TEST_F(StatusBarTest, ImageIndexesPadWithMinusOne) {
    TVazOfficeStatusPanel* P = AddBar({100})->Panels()->Items(0);
    P->SetImageIndexes(2, 7);
    EXPECT_EQ(P->ImageCount(), 3);
    EXPECT_EQ(P->GetImageIndexes(0), -1);
    EXPECT_EQ(P->GetImageIndexes(2), 7);
    EXPECT_EQ(P->GetImageIndexes(5), -1);
    P->ClearImageIndexes();
    EXPECT_EQ(P->ImageCount(), 0);
}

TEST_F(StatusBarTest, PanelAssignCopiesItsDescriptionOnly) {
    TVazOfficeStatusBar* Bar = AddBar({100, 60});
    TVazOfficeStatusPanel* From = Bar->Panels()->Items(0);
    TVazOfficeStatusPanel* To = Bar->Panels()->Items(1);
    From->SetText("<b>x</b>");
    From->SetStyle(psEllipsText);
    From->SetAlignment(TAlignment::taCenter);
    From->SetMinWidth(33);
    From->SetButton(true);
    From->SetImageIndex(4);
    From->Progress()->SetSuffix(" done");
    From->OfficeHint()->SetTitle("Title");
    To->Assign(From);
    EXPECT_EQ(To->Text(), "<b>x</b>");
    EXPECT_EQ(To->Width(), 100);
    EXPECT_EQ(To->Style(), psEllipsText);
    EXPECT_EQ(To->Alignment(), TAlignment::taCenter);
    EXPECT_EQ(To->MinWidth(), 33);
    EXPECT_EQ(To->Progress()->Suffix(), " done");
    EXPECT_EQ(To->OfficeHint()->Title(), "Title");
    EXPECT_FALSE(To->Button()) << "not part of what a panel copies";
    EXPECT_EQ(To->ImageIndex(), -1);
    TFont NotAPanel;
    EXPECT_THROW(To->Assign(&NotAPanel), EConvertError);
}

TEST_F(StatusBarTest, HitRectanglesRunFromTheLeftAndTheLastPanelToTheEnd) {
    TVazOfficeStatusBar* Bar = AddBar({100, 50, 80});
    Bar->SetAlign(TAlign::alNone);
    Bar->SetWidth(400);
    EXPECT_EQ(Bar->GetPanelRect(0), Rect(0, 1, 100, 18));
    EXPECT_EQ(Bar->GetPanelRect(1), Rect(100, 1, 150, 18));
    EXPECT_EQ(Bar->GetPanelRect(2), Rect(150, 1, 399, 18));
    EXPECT_EQ(Bar->GetPanelRect(3), Rect(-1, -1, -1, -1));
    EXPECT_EQ(Bar->Panels()->Items(1)->Rect(), Bar->GetPanelRect(1));
    const std::pair<Integer, Integer> Hits[] = {{0, 0}, {99, 0}, {100, 0}, {101, 1}, {150, 1}, {398, 2}, {400, -1}, {-5, -1}};
    for (auto [X, Panel] : Hits) EXPECT_EQ(Bar->GetPanel(X), Panel) << X;

    Bar->SetStretchPanel(1);
    EXPECT_EQ(Bar->GetPanelRect(1), Rect(100, 1, 320, 18)) << "the others leave 220";
    EXPECT_EQ(Bar->GetPanelRect(2), Rect(320, 1, 399, 18));
    Bar->SetStretchPanel(3);
    EXPECT_EQ(Bar->StretchPanel(), 1) << "beyond the panels: ignored";
    Bar->SetWidth(150);
    EXPECT_EQ(Bar->GetPanelRect(1), Rect(100, 1, 100, 18)) << "never less than nothing";
    Bar->SetStretchPanel(-1);
    EXPECT_EQ(Bar->StretchPanel(), -1);
}

TEST_F(StatusBarTest, AutoSizeFitsTextMarkupAndTheGrip) {
    TVazOfficeStatusBar* Bar = AddBar({10, 10, 10});
    Bar->SetSizeGrip(true);
    TVazOfficeStatusPanel* Html = Bar->Panels()->Items(0);
    TVazOfficeStatusPanel* Middle = Bar->Panels()->Items(1);
    TVazOfficeStatusPanel* Last = Bar->Panels()->Items(2);
    Html->SetStyle(psHTML);
    for (TVazOfficeStatusPanel* P : {Middle, Last}) {
        P->SetText("Some status text");
        P->SetAutoSize(true);
    }
    EXPECT_GT(Middle->Width(), 60);
    EXPECT_EQ(Last->Width(), Middle->Width() + 16) << "room for the grip";

    Html->SetText("<b>Bold</b> words");
    Html->SetAutoSize(true);
    const Integer Wide = Html->Width();
    Html->SetText("<b>Bold</b> words and more words");
    EXPECT_GT(Html->Width(), Wide) << "a new text re-sizes an auto-sized panel";
    Html->SetText("");
    EXPECT_EQ(Html->Width(), 20) << "MinWidth";

    Middle->SetStyle(psNumLock);
    Bar->AutoSizePanels();
    EXPECT_GT(Middle->Width(), 20) << "lock panels are sized for their text whatever the key";
}

// Markup is measured in 1000 pixels at 96 dpi, scaled with the form: a text that fits one line
// there at 96 dpi does so at 192.
TEST_F(StatusBarTest, AutoSizeRoomScalesWithTheForm) {
    TVazOfficeStatusBar* Bar = AddBar({10}, psHTML);
    TVazOfficeStatusPanel* Html = Bar->Panels()->Items(0);
    String Long;  // some 1,500 pixels on one line
    while (Long.size() < 240) Long += "status ";
    Html->SetText(Long);
    Html->SetAutoSize(true);
    EXPECT_LE(Html->Width(), 1010) << "wrapped at 1000 pixels at 96 dpi";
    const TScreenAt Resolution(192);
    EXPECT_EQ(Bar->AutoSizeRoom().Width(), 2000);
    EXPECT_EQ(Bar->AutoSizeRoom().Height(), 200);
    Bar->AutoSizePanels();
    EXPECT_GT(Html->Width(), 1010) << "one line in the scaled room";
}

TEST_F(StatusBarTest, LoadingMakesTheHeightOddAndFillsTimedPanels) {
    Form->BeginLoading();
    auto* Bar = new TVazOfficeStatusBar(Form);
    Bar->SetParent(Form);
    Bar->SetHeight(22);
    TVazOfficeStatusPanel* Clock = Bar->Panels()->Add();
    Clock->SetStyle(psTime);
    Clock->SetTimeFormat("hh:nn");
    Form->EndLoading();
    EXPECT_EQ(Bar->Height(), 23);
    EXPECT_EQ(Clock->Text(), "12:00");
}

TEST_F(StatusBarTest, FlipChildrenReversesThePanels) {
    TVazOfficeStatusBar* Bar = AddBar({100, 50, 80});
    Bar->SetWidth(400);
    for (Integer I = 0; I < 3; ++I) Bar->Panels()->Items(I)->SetText(IntToStr(I));
    Bar->FlipChildren(true);
    EXPECT_EQ(Bar->Panels()->Items(0)->Text(), "2");
    EXPECT_EQ(Bar->Panels()->Items(2)->Text(), "0");
    EXPECT_EQ(Bar->Panels()->Items(2)->Width(), 100) << "the old first width";
    EXPECT_EQ(Bar->Panels()->Items(0)->Width(), Bar->ClientWidth() - 150);
    EXPECT_EQ(Bar->Panels()->Items(1)->Width(), 50);
}

TEST_F(StatusBarTest, AutoHintShowsTheApplicationsHints) {
    TVazOfficeStatusBar* Bar = AddBar({200});
    auto* Button = new TButton(Form);
    THintAction Action(nullptr);
    Action.SetHint("Opens a project");
    EXPECT_FALSE(Bar->ExecuteAction(&Action)) << "without AutoHint";
    Bar->SetAutoHint(true);
    EXPECT_TRUE(Bar->ExecuteAction(&Action));
    EXPECT_EQ(Bar->Panels()->Items(0)->Text(), "Opens a project");
    Bar->SetSimplePanel(true);
    Action.SetHint("In the simple text");
    Bar->ExecuteAction(&Action);
    EXPECT_EQ(Bar->SimpleText(), "In the simple text");
    EXPECT_EQ(Bar->Perform(WM_GETTEXTLENGTH), 18);

    Integer Hints = 0;
    Bar->OnHint = [&](TObject*) { ++Hints; };
    Action.SetHint("Elsewhere");
    EXPECT_FALSE(Bar->ExecuteAction(&Action)) << "OnHint replaces AutoHint";
    EXPECT_EQ(Hints, 1);
    Bar->OnHint = nullptr;

    // The application's hint reaches the bar through the action.
    Button->SetParent(Form);
    Button->SetBounds(10, 10, 50, 20);
    Button->SetHint("Save|Saves the project");
    Button->SetShowHint(true);
    Application->SetHint("");
    TestMouseMove(At(Button, 5, 5));
    EXPECT_EQ(Bar->SimpleText(), "Saves the project");
}

TEST_F(StatusBarTest, SystemFontScalingAndReadingOrder) {
    TVazOfficeStatusBar* Bar = AddBar({100, 60});
    Bar->SetUseSystemFont(true);
    EXPECT_EQ(Bar->Font()->Name(), Screen->HintFont()->Name());
    EXPECT_EQ(Bar->Font()->Height(), Screen->HintFont()->Height());
    const Integer Height = Bar->Font()->Height();
    Bar->ScaleBy(2, 1);
    EXPECT_EQ(Bar->Panels()->Items(0)->Width(), 200);
    EXPECT_EQ(Bar->Panels()->Items(1)->Width(), 120);
    EXPECT_EQ(Bar->Font()->Height(), Height) << "the system font is not scaled";
    Bar->SetParentFont(true);
    Bar->Perform(CM_PARENTFONTCHANGED);
    EXPECT_FALSE(Bar->UseSystemFont());

    Bar->Panels()->Items(1)->SetParentBiDiMode(false);
    Bar->SetBiDiMode(TBiDiMode::bdRightToLeft);
    EXPECT_EQ(Bar->Panels()->Items(0)->BiDiMode(), TBiDiMode::bdRightToLeft);
    EXPECT_TRUE(Bar->Panels()->Items(0)->ParentBiDiMode());
    EXPECT_EQ(Bar->Panels()->Items(1)->BiDiMode(), TBiDiMode::bdLeftToRight) << "a panel with its own mode keeps it";
}

TEST_F(StatusBarTest, FreedImageListsAndContainersAreLetGo) {
    TVazOfficeStatusBar* Bar = AddBar({100}, psAnimation);
    TImageList* Images = MakeImages(2);
    TImageList* Frames = MakeImages(3);
    auto* Container = new TPictureContainer(Form);
    Bar->SetImages(Images);
    Bar->SetDisabledImages(Images);
    Bar->SetPictureContainer(Container);
    Bar->Panels()->Items(0)->SetAnimationImages(Frames);
    delete Images;
    delete Frames;
    delete Container;
    EXPECT_EQ(Bar->Images(), nullptr);
    EXPECT_EQ(Bar->DisabledImages(), nullptr);
    EXPECT_EQ(Bar->PictureContainer(), nullptr);
    EXPECT_EQ(Bar->Panels()->Items(0)->AnimationImages(), nullptr);
    AdvanceClock(100);
    ProcessPendingMessages();
}
