#include "controls/VazOfficeButtons.h"
#include "tests/controls/ControlsFixture.h"

namespace {

class TProbe : public TVazGroupBox {
public:
    using TVazGroupBox::TVazGroupBox;
    using TVazGroupBox::CalcCaptionLayout;
    TRect ChildArea() {
        TRect R;
        AdjustClientRect(R);
        return R;
    }
};

class GroupBoxTest : public TControlsTest {
protected:
    TProbe* Box(const String& Caption = "Options") {
        auto* B = Add<TProbe>(20, 20, 200, 120);
        B->SetCaption(Caption);
        B->Font()->SetName("Liberation Sans");
        B->OnCheckBoxClick = [this](TObject*) { ++CheckClicks; };
        return B;
    }
    int CheckClicks = 0;
};

using enum TCheckBoxState;

}  // namespace

TEST_F(GroupBoxTest, CheckedOnlyChangesARealState) {
    TVazGroupBox B(nullptr);
    TGroupBoxCheck* C = B.CheckBox();
    C->SetState(cbGrayed);
    C->SetChecked(false);
    EXPECT_EQ(C->State(), cbGrayed);
    C->SetChecked(true);
    EXPECT_EQ(C->State(), cbChecked);
    EXPECT_EQ(B.Version(), "1.1.4.1");
}

TEST_F(GroupBoxTest, TheCaptionBandSitsWhereThePositionSays) {
    auto* B = Box();
    B->CheckBox()->SetVisible(true);
    using enum VazGroupBox::TCaptionPosition;
    const auto Layout = [&](VazGroupBox::TCaptionPosition P) {
        B->SetCaptionPosition(P);
        return B->CalcCaptionLayout();
    };
    const auto TopLeft = Layout(cpTopLeft);
    EXPECT_EQ(TopLeft.Caption.Left, 8);
    EXPECT_EQ(TopLeft.Caption.Top, 0);
    EXPECT_EQ(TopLeft.Check.Width(), 16);
    EXPECT_EQ(TopLeft.Check.Left, 8);
    EXPECT_EQ(TopLeft.Text.Left, 8 + 16 + 3);
    EXPECT_EQ(Layout(cpTopRight).Caption.Right, 200 - 8);
    const auto Centre = Layout(cpBottomCenter);
    EXPECT_EQ(Centre.Caption.Left, (200 - Centre.Caption.Width()) / 2);
    EXPECT_EQ(Centre.Caption.Bottom, 120);
    B->CheckBox()->SetPosition(TCheckBoxPos::cpRight);
    const auto Right = Layout(cpTopLeft);
    EXPECT_EQ(Right.Check.Right, Right.Caption.Right);
    EXPECT_EQ(Right.Text.Right, Right.Check.Left - 3);

    auto* Bare = Box("");
    EXPECT_EQ(Bare->ChildArea(), Rect(2, 3, 198, 118)) << "a band of 2 even without a caption";
}

TEST_F(GroupBoxTest, TheFrameNeverCrossesTheCaption) {
    auto* B = Box("Caption");
    B->SetBorderColor(clRed);
    auto* Bare = Box("");
    Bare->SetBounds(20, 160, 200, 100);
    Bare->SetBorderColor(clRed);
    Show();
    const Integer Middle = B->CalcCaptionLayout().Caption.Height() / 2;
    EXPECT_EQ(Pixel(B, 100, Middle), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(B, 7, Middle), RGB(255, 255, 255)) << "the caption band keeps the line out";
    EXPECT_EQ(Pixel(B, 0, 60), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(Bare, 100, 0), RGB(255, 0, 0)) << "without a caption the frame runs along the top";
}

TEST_F(GroupBoxTest, ClicksOnTheCaptionBandToggle) {
    auto* B = Box();
    B->CheckBox()->SetVisible(true);
    B->CheckBox()->SetAction(TCheckBoxAction::caNone);
    Show();
    const TRect Band = B->CalcCaptionLayout().Caption;
    TestClick(At(B, Band.Right - 2, Band.Top + 5));
    EXPECT_TRUE(B->CheckBox()->Checked()) << "anywhere on the band";
    FClock.Advance(1000);
    TestClick(At(B, Band.Left + 3, Band.Top + 5), VK_RBUTTON);
    EXPECT_FALSE(B->CheckBox()->Checked()) << "with any button";
    FClock.Advance(1000);
    TestMouseDown(At(B, Band.Left + 3, Band.Top + 5));
    TestMouseMove(At(B, 100, 80));
    TestMouseUp(At(B, 100, 80));
    EXPECT_FALSE(B->CheckBox()->Checked()) << "released off the band";
    EXPECT_EQ(CheckClicks, 2);

    B->CheckBox()->SetAllowGrayed(true);
    std::vector<TCheckBoxState> Cycle;
    for (int I = 0; I < 3; ++I) {
        FClock.Advance(1000);
        TestClick(At(B, Band.Left + 3, Band.Top + 5));
        Cycle.push_back(B->CheckBox()->State());
    }
    EXPECT_EQ(Cycle, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
}

TEST_F(GroupBoxTest, AnInvisibleCheckBoxTakesNoMouseAndAppliesNothing) {
    auto* B = Box();
    auto* Child = new TButton(Form.get());
    Child->SetParent(B);
    Show();
    const TRect Band = B->CalcCaptionLayout().Caption;
    TestClick(At(B, Band.Left + 3, Band.Top + 5));
    EXPECT_FALSE(B->CheckBox()->Checked());
    B->CheckBox()->SetChecked(true);
    B->CheckBox()->SetChecked(false);
    EXPECT_TRUE(Child->Enabled());
    EXPECT_EQ(CheckClicks, 2) << "a state set by code still raises OnCheckBoxClick";
}

TEST_F(GroupBoxTest, HintsOverTheSquareOnly) {
    auto* B = Box();
    B->CheckBox()->SetVisible(true);
    B->CheckBox()->SetHint("Turn the options on");
    const auto L = B->CalcCaptionLayout();
    const auto HintAt = [&](TPoint P) {
        THintInfo Info;
        Info.HintControl = B;
        Info.CursorPos = P;
        Info.HintStr = "group";
        B->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info));
        return Info.HintStr;
    };
    EXPECT_EQ(HintAt({L.Check.Left + 2, L.Check.Top + 2}), "Turn the options on");
    EXPECT_EQ(HintAt({L.Text.Left + 2, L.Check.Top + 2}), "group");
}

TEST_F(GroupBoxTest, ActionsCarryTheStateToTheChildren) {
    auto* B = Box();
    B->CheckBox()->SetVisible(true);
    auto* Plain = new TCheckBox(Form.get());
    auto* Office = new TVazOfficeCheckBox(Form.get());
    auto* Push = new TButton(Form.get());
    for (TControl* C : std::initializer_list<TControl*>{Plain, Office, Push}) C->SetParent(B);
    int OfficeClicks = 0;
    Office->OnClick = [&](TObject*) { ++OfficeClicks; };
    B->CheckBox()->SetAction(TCheckBoxAction::caNone);
    Show();
    B->CheckBox()->SetAction(TCheckBoxAction::caCheckAll);
    EXPECT_FALSE(Plain->Checked()) << "a new action waits for the next change";
    B->CheckBox()->SetChecked(true);
    EXPECT_TRUE(Plain->Checked());
    EXPECT_TRUE(Office->Checked());
    EXPECT_EQ(OfficeClicks, 1) << "the set-check message clicks";
    EXPECT_TRUE(Push->Enabled());
    B->CheckBox()->SetState(cbGrayed);
    EXPECT_TRUE(Plain->Checked()) << "grayed changes nothing";
    B->CheckBox()->SetState(cbUnchecked);
    EXPECT_FALSE(Office->Checked());

    B->CheckBox()->SetAction(TCheckBoxAction::caDisable);
    B->SetEnabled(false);
    EXPECT_FALSE(B->CheckBox()->Checked());
    EXPECT_FALSE(Plain->Enabled() || Office->Enabled() || Push->Enabled());
    B->SetEnabled(true);
    EXPECT_TRUE(B->CheckBox()->Checked());
    EXPECT_TRUE(Plain->Enabled() && Office->Enabled() && Push->Enabled());

    B->CheckBox()->SetVisible(false);
    Push->SetEnabled(false);
    B->SetEnabled(false);
    B->SetEnabled(true);
    EXPECT_TRUE(Push->Enabled()) << "enabling the box enables every child";
}

TEST_F(GroupBoxTest, AStreamedGroupBoxComesBackWithItsChildrenAndAppliesItsCheckBoxOnceLoaded) {
    RegisterClass<TVazGroupBox>();
    RegisterClass<TVazOfficeCheckBox>();
    RegisterClass<TImageList>();
    auto* Glyphs = new TImageList(Form.get());
    Glyphs->SetName("Glyphs");
    auto* B = Add<TVazGroupBox>(20, 20, 200, 120);
    B->SetName("Upload");
    B->SetBorderStyle(TVazGroupBox::TBorderStyle::bsDouble);
    B->SetCaptionPosition(VazGroupBox::TCaptionPosition::cpBottomCenter);
    B->SetBorderColor(clNavy);
    B->SetDisabledFontColor(clMaroon);
    B->SetTransparent(false);
    B->SetRoundEdges(true);
    B->SetCtl3D(true);
    B->SetImages(Glyphs);
    B->SetImageIndex(0);
    TGroupBoxCheck* Check = B->CheckBox();
    Check->SetAction(TCheckBoxAction::caCheckAll);
    Check->SetHint("All of them");
    Check->SetPosition(TCheckBoxPos::cpRight);
    Check->SetAllowGrayed(true);
    Check->SetThemed(false);
    Check->SetChecked(true);
    Check->SetVisible(true);  // after the state: nothing is applied yet
    for (const char* Name : {"Passive", "Resume"}) {
        auto* Child = new TVazOfficeCheckBox(Form.get());
        Child->SetName(Name);
        Child->SetParent(B);
    }
    TMemoryStream Stream;
    TWriter(&Stream).WriteRootComponent(Form.get());

    auto Target = std::make_unique<TForm>(nullptr);
    Stream.SetPosition(0);
    TReader(&Stream).ReadRootComponent(Target.get());
    auto* Read = dynamic_cast<TVazGroupBox*>(Target->FindComponent("Upload"));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->BorderStyle(), TVazGroupBox::TBorderStyle::bsDouble);
    EXPECT_EQ(Read->CaptionPosition(), VazGroupBox::TCaptionPosition::cpBottomCenter);
    EXPECT_EQ(Read->BorderColor(), clNavy);
    EXPECT_EQ(Read->DisabledFontColor(), clMaroon);
    EXPECT_FALSE(Read->Transparent());
    EXPECT_TRUE(Read->RoundEdges());
    EXPECT_TRUE(Read->Ctl3D());
    EXPECT_EQ(Read->Images(), Target->FindComponent("Glyphs"));
    EXPECT_EQ(Read->ImageIndex(), 0);
    const TGroupBoxCheck* ReadCheck = Read->CheckBox();
    EXPECT_EQ(ReadCheck->Action(), TCheckBoxAction::caCheckAll);
    EXPECT_EQ(ReadCheck->Hint(), "All of them");
    EXPECT_EQ(ReadCheck->Position(), TCheckBoxPos::cpRight);
    EXPECT_TRUE(ReadCheck->AllowGrayed());
    EXPECT_FALSE(ReadCheck->Themed());
    EXPECT_EQ(ReadCheck->State(), cbChecked);
    EXPECT_TRUE(ReadCheck->Visible());
    ASSERT_EQ(Read->ControlCount(), 2);
    for (const char* Name : {"Passive", "Resume"}) {
        auto* Child = dynamic_cast<TVazOfficeCheckBox*>(Target->FindComponent(Name));
        ASSERT_NE(Child, nullptr);
        EXPECT_EQ(Child->Parent(), Read);
        EXPECT_TRUE(Child->Checked()) << Name << " is checked by the box's action once all is read";
    }
    auto* Source = dynamic_cast<TVazOfficeCheckBox*>(Form->FindComponent("Passive"));
    EXPECT_FALSE(Source->Checked());
}
