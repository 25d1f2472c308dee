#include "controls/VazGlowButton.h"
#include "platform/forms/Buttons.h"
#include "tests/controls/ControlsFixture.h"

namespace {

// Shows the state fields the painter and the containers read.
class TProbe : public TVazGlowButton {
public:
    using TVazGlowButton::TVazGlowButton;
    TVazButtonState VisualState() const { return FState; }
    TButtonLayout SavedLayout() const { return FOldLayout; }
};

using GlowButtonTest = TControlsTest;
using enum TVazButtonState;

}  // namespace

TEST_F(GlowButtonTest, GroupedButtonsLatchOneAtATimePerGroupAndParent) {
    auto* A = Add<TProbe>(0, 0, 80, 30);
    auto* B = Add<TProbe>(0, 40, 80, 30);
    auto* OtherGroup = Add<TProbe>(0, 80, 80, 30);
    auto* Box = Add<TVazGlowButton>(200, 0, 100, 100);  // another parent
    auto* Elsewhere = new TProbe(Form.get());
    Elsewhere->SetParent(Box);
    for (TProbe* P : {A, B, Elsewhere}) P->SetGroupIndex(1);
    OtherGroup->SetGroupIndex(2);
    Show();
    auto* Plain = Add<TProbe>(100, 0, 80, 30);
    Plain->SetDown(true);
    EXPECT_FALSE(Plain->Down()) << "an ungrouped push button is never down";

    for (TProbe* P : {A, OtherGroup, Elsewhere}) P->SetDown(true);
    EXPECT_EQ(A->VisualState(), absExclusive);
    B->SetDown(true);
    EXPECT_FALSE(A->Down());
    EXPECT_EQ(A->VisualState(), absUp);
    EXPECT_TRUE(B->Down() && OtherGroup->Down() && Elsewhere->Down());
    B->SetDown(false);
    EXPECT_TRUE(B->Down()) << "a group without AllowAllUp keeps one button down";
    B->SetAllowAllUp(true);
    B->SetDown(false);
    EXPECT_FALSE(B->Down());
}

TEST_F(GlowButtonTest, AnnouncementsOfOtherControlsAreIgnored) {
    auto* A = Add<TVazGlowButton>(0, 0, 80, 30);
    A->SetGroupIndex(1);
    Show();
    A->SetDown(true);
    auto* Speed = Add<TSpeedButton>(0, 40, 80, 30);
    TMessage Message{CM_BUTTONPRESSED, 1, reinterpret_cast<LPARAM>(static_cast<TObject*>(Speed)), 0};
    Form->Broadcast(Message);
    EXPECT_TRUE(A->Down());
}

TEST_F(GlowButtonTest, CheckButtonsFollowDownAtOnce) {
    auto* C = Add<TProbe>(0, 0, 80, 30);
    C->SetStyle(TVazButtonStyle::bsCheck);
    C->SetDown(true);
    EXPECT_TRUE(C->Down());
    EXPECT_EQ(C->VisualState(), absDown);
    C->SetDown(false);
    EXPECT_EQ(C->VisualState(), absUp);
}

TEST_F(GlowButtonTest, VersionReadsItsNumberAndIgnoresAssignments) {
    TVazGlowButton B(nullptr);
    B.SetVersion("9.9.9.9");
    EXPECT_EQ(B.Version(), "2.4.7.12");
    EXPECT_EQ(B.Width(), 100);
    EXPECT_EQ(B.Height(), 41);
}

TEST_F(GlowButtonTest, SizeStatesRestoreTheLargeLayoutOnlyWithAutoSize) {
    using TButtonLayout = VazGlowButton::TButtonLayout;
    auto* Sized = Add<TProbe>(0, 0, 80, 60);
    auto* Fixed = Add<TProbe>(100, 0, 80, 60);
    for (TProbe* P : {Sized, Fixed}) {
        P->SetLayout(TButtonLayout::blGlyphTop);
        P->SetDropDownPosition(TDropDownPosition::dpBottom);
    }
    Sized->SetAutoSize(true);
    Show();
    for (TProbe* P : {Sized, Fixed}) P->SetButtonSizeState(TButtonSizeState::bsLabel);
    EXPECT_EQ(Sized->Layout(), TButtonLayout::blGlyphLeft);
    EXPECT_EQ(Sized->DropDownPosition(), TDropDownPosition::dpRight);
    EXPECT_EQ(Fixed->Layout(), TButtonLayout::blGlyphTop);
    for (TProbe* P : {Sized, Fixed}) P->SetButtonSizeState(TButtonSizeState::bsLarge);
    EXPECT_EQ(Sized->Layout(), TButtonLayout::blGlyphTop);
    EXPECT_EQ(Sized->DropDownPosition(), TDropDownPosition::dpBottom);
    EXPECT_EQ(Fixed->Layout(), TButtonLayout::blGlyphTop);

    Fixed->SetMinButtonSizeState(TButtonSizeState::bsLabel);
    EXPECT_EQ(Fixed->ButtonSizeState(), TButtonSizeState::bsLarge) << "the state is above the minimum already";
    Fixed->SetButtonSizeState(TButtonSizeState::bsGlyph);
    Fixed->SetMinButtonSizeState(TButtonSizeState::bsLarge);
    EXPECT_EQ(Fixed->ButtonSizeState(), TButtonSizeState::bsLarge);
    Fixed->SetMaxButtonSizeState(TButtonSizeState::bsGlyph);
    EXPECT_EQ(Fixed->ButtonSizeState(), TButtonSizeState::bsGlyph);
}

TEST_F(GlowButtonTest, SplitLineSettingIsSharedByAllButtons) {
    TVazGlowButton A(nullptr), B(nullptr);
    A.SetDrawSplitLineAlways(true);
    EXPECT_TRUE(GlobalDrawSplitLine);
    B.SetDrawSplitLineAlways(false);
    EXPECT_FALSE(GlobalDrawSplitLine);
    EXPECT_TRUE(A.DrawSplitLineAlways());
}

TEST_F(GlowButtonTest, AssignCopiesTheButtonButItsGroupAndLooksAndSetsDownLast) {
    auto* Source = Add<TVazGlowButton>(0, 0, 80, 30);
    auto* Target = Add<TVazGlowButton>(0, 40, 80, 30);
    Source->SetStyle(TVazButtonStyle::bsCheck);
    Target->SetStyle(TVazButtonStyle::bsCheck);
    Source->SetCaption("&Open");
    Source->SetDown(true);
    Source->SetGroupIndex(3);
    Source->SetSpacing(7);
    Source->Notes()->Add("note");
    Source->Appearance()->SetColor(clRed);
    Source->SetLayout(VazGlowButton::TButtonLayout::blGlyphRight);
    Source->SetDragKind(TDragKind::dkDock);
    Target->Assign(Source);
    EXPECT_EQ(Target->DragKind(), TDragKind::dkDock);
    EXPECT_EQ(Target->Caption(), "&Open");
    EXPECT_TRUE(Target->Down());
    EXPECT_EQ(Target->GroupIndex(), 0);
    EXPECT_EQ(Target->Spacing(), 7);
    EXPECT_EQ(Target->Notes()->Text(), Source->Notes()->Text());
    EXPECT_NE(Target->Appearance()->Color(), clRed);
    EXPECT_EQ(Target->Layout(), VazGlowButton::TButtonLayout::blGlyphLeft);
    TFont Font;
    Target->Assign(&Font);  // ignored, no error
    EXPECT_EQ(Target->Caption(), "&Open");
}

TEST_F(GlowButtonTest, ActionsGiveTheirGroupImageAndCheckMark) {
    auto* Button = Add<TVazGlowButton>(0, 0, 80, 30);
    auto* List = new TActionList(Form.get());
    auto* Bold = new TAction(Form.get());
    Bold->SetActionList(List);
    Bold->SetCaption("&Bold");
    Bold->SetGroupIndex(4);
    Bold->SetImageIndex(2);
    Bold->SetChecked(true);
    Button->SetAction(Bold);
    EXPECT_EQ(Button->Caption(), "&Bold");
    EXPECT_EQ(Button->GroupIndex(), 4);
    EXPECT_EQ(Button->ImageIndex(), 2);
    EXPECT_TRUE(Button->Down());
    Bold->SetChecked(false);
    EXPECT_TRUE(Button->Down()) << "a grouped button is not raised by assignment";

    auto* Check = Add<TVazGlowButton>(0, 40, 80, 30);
    Check->SetStyle(TVazButtonStyle::bsCheck);
    auto* Wrap = new TAction(Form.get());
    Wrap->SetChecked(true);
    Check->SetAction(Wrap);
    EXPECT_TRUE(Check->Down());
    Wrap->SetChecked(false);
    EXPECT_FALSE(Check->Down()) << "a linked check mark follows the action";
}
