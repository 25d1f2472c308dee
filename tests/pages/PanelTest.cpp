// The panel's behaviour apart from painting and the mouse: collapsing and expanding on every
// caption side, children while collapsed, automatic sizing, alignment, tones, hints and copies.
#include "PanelFixture.h"

namespace {

using VazPanel::TCaptionPosition;

class PanelCollapse : public PanelTest {
protected:
    // The extent along the collapse axis after each change of size.
    std::vector<Integer> Steps;
    void Track(TVazPanel* P, bool Side) {
        P->OnResize = [this, P, Side](TObject*) { Steps.push_back(Side ? P->Width() : P->Height()); };
    }
};

}  // namespace

TEST_F(PanelTest, ANewPanelCollapsesAtOnceToItsCaptionBand) {
    auto* Loose = new TVazPanel(Form);
    EXPECT_EQ(Loose->CaptionHeight(), 0) << "no window yet";
    Loose->Caption()->SetHeight(30);
    EXPECT_EQ(Loose->CaptionHeight(), 30) << "a caption change scales by 1";

    auto* P = Add(10, 10, 300, 200);
    P->SetBounds(10, 10, 300, 200);
    EXPECT_EQ(P->Width(), 300);
    EXPECT_FALSE(P->Caption()->Visible());
    EXPECT_EQ(P->Caption()->Height(), 20);
    EXPECT_FALSE(P->StatusBar()->Visible());
    EXPECT_EQ(P->StatusBar()->Height(), 18);
    EXPECT_EQ(P->CollapsDelay(), 20);
    EXPECT_EQ(P->CollapsSteps(), 0);
    EXPECT_EQ(P->Version(), "2.5.7.8");
    P->HandleNeeded();
    EXPECT_EQ(P->CaptionHeight(), 20);
    const ULONGLONG Before = GetTickCount64();
    P->SetCollaps(true);
    EXPECT_EQ(P->Height(), 18);
    EXPECT_EQ(P->FullHeight(), 200);
    EXPECT_EQ(GetTickCount64(), Before) << "no animation, no delay";
    P->SetCollaps(false);
    EXPECT_EQ(P->Height(), 200);
}

// Steps of (extent - caption) / 4: 45 pixels for a 200-pixel top caption panel, 70 for a
// 300-pixel side caption one; a top caption ends 2 pixels inside its band.
TEST_F(PanelCollapse, StepsPerCaptionSideKeepTheFarEdgeAndFireTheirEvents) {
    const struct {
        TCaptionPosition Side;
        std::vector<Integer> Collapse, Expand;
        TRect Collapsed;
    } Cases[] = {
        {TCaptionPosition::cpTop, {155, 110, 65, 20, 18}, {63, 108, 153, 198, 200}, Bounds(20, 20, 300, 18)},
        {TCaptionPosition::cpLeft, {230, 160, 90, 20}, {90, 160, 230, 300}, Bounds(20, 20, 20, 200)},
        {TCaptionPosition::cpRight, {230, 160, 90, 20}, {90, 160, 230, 300}, Bounds(300, 20, 20, 200)},
    };
    for (const auto& C : Cases) {
        auto* P = Add(20, 20, 300, 200);
        P->Caption()->SetPosition(C.Side);
        P->SetCollapsSteps(4);
        P->SetCollapsColor(clYellow);
        P->SetColor(clWhite);
        std::vector<std::string> Events;
        P->OnMinimize = [&](TObject*) { Events.push_back("Minimize"); };
        P->OnMaximize = [&](TObject*) { Events.push_back("Maximize"); };
        P->OnEndCollapsExpand = [&](TObject*) { Events.push_back("End"); };
        const bool Side = C.Side != TCaptionPosition::cpTop;
        Steps.clear();
        Track(P, Side);
        const ULONGLONG Before = GetTickCount64();
        P->SetCollaps(true);
        EXPECT_EQ(Steps, C.Collapse) << int(C.Side);
        EXPECT_EQ(P->BoundsRect(), C.Collapsed) << int(C.Side);
        EXPECT_EQ(GetTickCount64() - Before, 4u * 20) << "four delays on the manual clock";
        EXPECT_EQ(P->Color(), clYellow);
        EXPECT_EQ(P->FullHeight(), Side ? 300 : 200);
        Steps.clear();
        P->SetCollaps(false);
        EXPECT_EQ(Steps, C.Expand) << int(C.Side);
        EXPECT_EQ(P->Color(), clWhite);
        EXPECT_EQ(P->BoundsRect(), Bounds(20, 20, 300, 200));
        EXPECT_EQ(Events, (std::vector<std::string>{"Minimize", "End", "Maximize", "End"}));
        Events.clear();
        P->SetCollaps(false);
        EXPECT_EQ(Events, (std::vector<std::string>{"End"})) << "the same state again";
        delete P;
    }
}

TEST_F(PanelCollapse, AnAssignmentDuringTheAnimationOnlyFiresItsEvent) {
    auto* P = Add(0, 0, 300, 200);
    P->SetCollapsSteps(2);
    std::vector<std::string> Events;
    P->OnMaximize = [&](TObject*) { Events.push_back("Maximize"); };
    P->OnResize = [&](TObject*) {
        if (P->Height() < 200 && Events.empty()) P->SetCollaps(false);
    };
    P->SetCollaps(true);
    EXPECT_EQ(Events, (std::vector<std::string>{"Maximize"}));
    EXPECT_TRUE(P->Collaps());
    EXPECT_EQ(P->Height(), 18);
}

TEST_F(PanelTest, ExpandingRestoresTheFullSizeWhateverTheSizeWhileCollapsed) {
    auto* P = Add(0, 0, 300, 200);
    P->SetCollaps(true);
    P->SetHeight(40);
    EXPECT_EQ(P->FullHeight(), 200);
    P->SetCollaps(false);
    EXPECT_EQ(P->Height(), 200);
    P->SetHeight(150);
    EXPECT_EQ(P->FullHeight(), 150) << "the height is tracked while expanded";

    P->Caption()->SetPosition(TCaptionPosition::cpLeft);
    P->SetWidth(250);
    EXPECT_EQ(P->FullHeight(), 250) << "side captions track the width";

    auto* Bordered = Add(0, 220, 300, 200);
    Bordered->SetBorderWidth(2);
    Bordered->SetBorderShadow(true);
    Bordered->StatusBar()->SetVisible(true);
    Bordered->SetCollaps(true);
    EXPECT_EQ(Bordered->Height(), 20 + 18 - 2 + 2 * 4) << "caption, status band and the border's extra";
}

TEST_F(PanelTest, CollapsingHidesChildrenOutsideTheCaptionBandAndKeepsHiddenOnesHidden) {
    auto* P = Add(0, 0, 300, 200);
    P->Caption()->SetVisible(true);
    auto* InBand = new TPanel(Form);
    InBand->SetParent(P);
    InBand->SetBounds(200, 2, 20, 10);
    auto* Body = new TPanel(Form);
    Body->SetParent(P);
    Body->SetBounds(10, 50, 50, 50);
    auto* Hidden = new TPanel(Form);
    Hidden->SetParent(P);
    Hidden->SetBounds(10, 120, 50, 50);
    Hidden->SetVisible(false);
    P->SetCollaps(true);
    EXPECT_TRUE(InBand->Visible());
    EXPECT_FALSE(Body->Visible());
    P->SetCollaps(false);
    EXPECT_TRUE(Body->Visible());
    EXPECT_FALSE(Hidden->Visible());
    P->SetAutoHideChildren(false);
    P->SetCollaps(true);
    EXPECT_TRUE(Body->Visible());
}

TEST_F(PanelTest, AlignedChildrenKeepClearOfCaptionAndStatusBand) {
    const struct {
        TCaptionPosition Side;
        TRect Expected;
    } Cases[] = {
        {TCaptionPosition::cpTop, Rect(0, 18, 300, 182)},
        {TCaptionPosition::cpLeft, Rect(18, 0, 282, 200)},
        {TCaptionPosition::cpRight, Rect(18, 0, 280, 200)},
    };
    for (const auto& C : Cases) {
        auto* P = Add(0, 0, 300, 200);
        P->SetBevelOuter(TBevelCut::bvNone);
        P->Caption()->SetVisible(true);
        P->Caption()->SetPosition(C.Side);
        P->StatusBar()->SetVisible(true);
        auto* Child = new TPanel(Form);
        Child->SetParent(P);
        Child->SetAlign(TAlign::alClient);
        P->Realign();
        EXPECT_EQ(Child->BoundsRect(), C.Expected) << int(C.Side);
        delete P;
    }
}

TEST_F(PanelTest, AutoSizeFitsTheTextWhenSwitchedOn) {
    auto* P = Add(0, 0, 300, 200);
    P->SetBevelOuter(TBevelCut::bvNone);
    P->Font()->SetName("Liberation Sans");
    P->Font()->SetHeight(-13);
    P->SetText("one<br>two");
    EXPECT_EQ(P->Height(), 200) << "off by default";
    TBitmap Probe(1, 1);
    Probe.Canvas()->Font()->Assign(P->Font());
    const TSize Text = P->GetHTMLSize();
    P->AutoSize()->SetEnabled(true);
    EXPECT_EQ(P->Height(), 2 + Text.cy);
    EXPECT_EQ(P->Width(), 2 + Text.cx);
    P->AutoSize()->SetEnabled(false);
    P->SetText("a longer first line<br>two<br>three");
    EXPECT_EQ(P->Height(), 2 + Text.cy) << "switched off, the size stays";
    P->AutoSize()->SetWidth(false);
    P->SetWidth(300);
    P->AutoSize()->SetEnabled(true);
    EXPECT_EQ(P->Height(), 2 + 3 * Probe.Canvas()->TextHeight("gh"));
    EXPECT_EQ(P->Width(), 300) << "only the height follows";
}

TEST_F(PanelTest, ColourTonesGiveAFlatUnbevelledLook) {
    auto* P = Add(0, 0, 300, 200);
    P->SetBorderStyle(TBorderStyle::bsSingle);
    P->SetBevelInner(TBevelCut::bvLowered);
    P->Caption()->SetShadeType(TShadeType::stHBump);
    TColorTones Tones = CreateMetroTones(true, clBlue, clWhite);
    P->SetColorTones(Tones);
    EXPECT_EQ(P->BevelInner(), TBevelCut::bvNone);
    EXPECT_EQ(P->BevelOuter(), TBevelCut::bvNone);
    EXPECT_EQ(P->BorderStyle(), TBorderStyle::bsNone);
    EXPECT_TRUE(P->Caption()->Flat());
    EXPECT_EQ(P->Caption()->ShadeType(), TShadeType::stNormal);
    EXPECT_EQ(P->Caption()->Color(), Tones.Selected.BrushColor);
    EXPECT_EQ(P->Caption()->CloseColor(), Tones.Selected.BrushColor);
    EXPECT_EQ(P->Color(), Tones.Background.BrushColor);
    EXPECT_EQ(P->StatusBar()->Color(), Tones.Foreground.BrushColor);
    EXPECT_EQ(P->Font()->Name(), GetDefaultFontName());
    EXPECT_TRUE(P->OptimizePaint());
}

TEST_F(PanelTest, TheOfficeHintOfTheCaptionBandNeedsContent) {
    auto* P = Add(0, 0, 300, 200);
    P->OfficeHint()->SetTitle("panel");
    P->Caption()->SetVisible(true);
    EXPECT_EQ(P->GetOfficeHint({10, 5}), P->OfficeHint()) << "an empty caption hint";
    P->Caption()->OfficeHint()->SetTitle("caption");
    EXPECT_EQ(P->GetOfficeHint({10, 5}), P->Caption()->OfficeHint());
    EXPECT_EQ(P->GetOfficeHint({10, 25}), P->OfficeHint());
    P->Caption()->SetPosition(TCaptionPosition::cpLeft);
    EXPECT_EQ(P->GetOfficeHint({200, 5}), P->Caption()->OfficeHint()) << "above the caption height, any side";
    P->Caption()->SetVisible(false);
    EXPECT_EQ(P->GetOfficeHint({10, 5}), P->OfficeHint());
}

TEST_F(PanelTest, AssignCopiesTheLookButNotSizeStateOrIndents) {
    auto* Source = Add(0, 0, 250, 150);
    Source->SetColorTo(clRed);
    Source->SetBorderShadow(true);
    Source->Caption()->SetColor(clGreen);
    Source->Caption()->SetVisible(true);
    Source->Position()->SetKey("Key");
    Source->StatusBar()->SetColor(clYellow);
    Source->SetText("body");
    Source->SetIndent(7);
    auto* Target = Add(0, 200, 300, 200);
    Target->Assign(Source);
    EXPECT_EQ(Target->ColorTo(), clRed);
    EXPECT_TRUE(Target->BorderShadow());
    EXPECT_EQ(Target->Caption()->Color(), clGreen);
    EXPECT_FALSE(Target->Caption()->Visible()) << "the caption's own Assign";
    EXPECT_EQ(Target->Position()->Key(), "Key");
    EXPECT_EQ(Target->StatusBar()->Color(), clYellow);
    EXPECT_EQ(Target->Text(), "body");
    EXPECT_EQ(Target->Height(), 150);
    EXPECT_EQ(Target->Width(), 300);
    EXPECT_EQ(Target->Indent(), 0);
    TPanelCaption Other;
    EXPECT_THROW(Target->Assign(&Other), EConvertError);
}

TEST_F(PanelTest, ClosingWithFreeOnCloseFreesThePanelAfterTheClick) {
    auto* P = Add(10, 10, 300, 200);
    P->Caption()->SetVisible(true);
    P->Caption()->SetCloseButton(true);
    P->SetFreeOnClose(true);
    bool Closed = false, VisibleInHandler = true;
    P->OnClose = [&](TObject*) {
        Closed = true;
        VisibleInHandler = P->Visible();
    };
    const String Name = "Closing";
    P->SetName(Name);
    TestClick(At(P, 300 - 2 - 6, 2 + 6));
    EXPECT_TRUE(Closed);
    EXPECT_FALSE(VisibleInHandler);
    EXPECT_EQ(Form->FindComponent(Name), nullptr) << "freed once the click was handled";
}

// A close click that arrives while a collapse animation lets messages run.
TEST_F(PanelTest, AFreeDuringTheCollapseAnimationStopsIt) {
    auto* P = Add(10, 10, 300, 200);
    P->SetName("Animated");
    P->Caption()->SetVisible(true);
    P->Caption()->SetCloseButton(true);
    P->Caption()->SetMinMaxButton(true);
    P->SetFreeOnClose(true);
    P->SetCollapsSteps(5);
    bool Ended = false, Posted = false;
    P->OnEndCollapsExpand = [&](TObject*) { Ended = true; };
    P->OnResize = [&, P](TObject*) {
        if (Posted || P->Height() == 200) return;
        Posted = true;
        PostMessage(P->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(300 - 8, 8));
    };
    TestClick(At(P, 300 - 2 - 12 - 6, 8));  // the collapse button, left of the close button
    EXPECT_TRUE(Posted);
    EXPECT_FALSE(Ended);
    EXPECT_EQ(Form->FindComponent("Animated"), nullptr);
}

TEST_F(PanelTest, TheCaptionFollowsTheParentFont) {
    Form->Font()->SetName("Liberation Serif");
    auto* P = Add(0, 0, 300, 200);
    EXPECT_EQ(P->Caption()->Font()->Name(), "Liberation Serif");
}
