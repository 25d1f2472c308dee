#include "tests/platform/forms/FormsFixture.h"

namespace {

using enum TAlign;
using enum TAnchorKind;

struct TChildSpec {
    TAlign Align;
    TRect Start;
};

struct TAlignCase {
    const char* Name;
    std::vector<TChildSpec> Children;
    std::vector<TRect> Expected;
    Integer Padding = 0;
    bool WithMargins = false;
};

// A parent with no window: 200 x 100 of client area.
struct TLayout {
    std::unique_ptr<TSolidControl> Parent = std::make_unique<TSolidControl>(nullptr);
    TLayout() { Parent->SetBounds(0, 0, 200, 100); }
    TControl* Add(TAlign Align, const TRect& R) {
        auto* C = new TSolidGraphic(nullptr);
        C->SetBoundsRect(R);
        C->SetAlign(Align);
        C->SetParent(Parent.get());
        return C;
    }
};

}  // namespace

TEST(ControlsAlignTest, AlignedChildrenTakeTheirEdgesInOrder) {
    const TAlignCase Cases[] = {
        {"top", {{alTop, Bounds(5, 30, 10, 20)}}, {Bounds(0, 0, 200, 20)}},
        {"bottom", {{alBottom, Bounds(5, 5, 10, 30)}}, {Bounds(0, 70, 200, 30)}},
        {"left", {{alLeft, Bounds(50, 5, 40, 10)}}, {Bounds(0, 0, 40, 100)}},
        {"right", {{alRight, Bounds(5, 5, 50, 10)}}, {Bounds(150, 0, 50, 100)}},
        {"client", {{alClient, Bounds(5, 5, 5, 5)}}, {Bounds(0, 0, 200, 100)}},
        {"top and bottom before left and right, client last",
         {{alClient, {}}, {alRight, Bounds(0, 0, 30, 0)}, {alLeft, Bounds(0, 0, 40, 0)},
          {alBottom, Bounds(0, 0, 0, 10)}, {alTop, Bounds(0, 0, 0, 20)}},
         {Bounds(40, 20, 130, 70), Bounds(170, 20, 30, 70), Bounds(0, 20, 40, 70), Bounds(0, 90, 200, 10),
          Bounds(0, 0, 200, 20)}},
        {"two at the top stack by their position",
         {{alTop, Bounds(0, 50, 0, 10)}, {alTop, Bounds(0, 5, 0, 15)}},
         {Bounds(0, 15, 200, 10), Bounds(0, 0, 200, 15)}},
        {"three at the top on one place keep their order",
         {{alTop, Bounds(0, 5, 0, 10)}, {alTop, Bounds(0, 5, 0, 20)}, {alTop, Bounds(0, 5, 0, 30)}},
         {Bounds(0, 0, 200, 10), Bounds(0, 10, 200, 20), Bounds(0, 30, 200, 30)}},
        {"three at the bottom on one place: the last is outermost",
         {{alBottom, Bounds(0, 60, 0, 10)}, {alBottom, Bounds(0, 60, 0, 10)}, {alBottom, Bounds(0, 60, 0, 10)}},
         {Bounds(0, 70, 200, 10), Bounds(0, 80, 200, 10), Bounds(0, 90, 200, 10)}},
        {"two at the right: the one further right is outermost",
         {{alRight, Bounds(100, 0, 20, 0)}, {alRight, Bounds(170, 0, 30, 0)}},
         {Bounds(150, 0, 20, 100), Bounds(170, 0, 30, 100)}},
        {"padding of the parent", {{alClient, {}}}, {Bounds(5, 5, 190, 90)}, 5},
        {"margins of the child", {{alTop, Bounds(0, 0, 0, 20)}, {alClient, {}}},
         {Bounds(3, 3, 194, 20), Bounds(3, 29, 194, 68)}, 0, true},
    };
    for (const TAlignCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TLayout L;
        L.Parent->Padding()->SetBounds(Case.Padding, Case.Padding, Case.Padding, Case.Padding);
        std::vector<TControl*> Added;
        L.Parent->DisableAlign();  // as when a form is read: all there, then one alignment
        for (const TChildSpec& Spec : Case.Children) {
            Added.push_back(L.Add(Spec.Align, Spec.Start));
            Added.back()->SetAlignWithMargins(Case.WithMargins);
        }
        L.Parent->EnableAlign();
        for (size_t I = 0; I < Added.size(); ++I) EXPECT_EQ(Added[I]->BoundsRect(), Case.Expected[I]) << I;
    }
}

TEST(ControlsAlignTest, TheBorderWidthFramesTheChildrenAndRealignsThemWhenItChanges) {
    TLayout L;
    L.Parent->Padding()->SetBounds(2, 2, 2, 2);
    TControl* C = L.Add(alClient, {});
    L.Parent->SetBorderWidth(5);
    EXPECT_EQ(C->BoundsRect(), Bounds(7, 7, 186, 86));
    L.Parent->SetBorderWidth(0);
    EXPECT_EQ(C->BoundsRect(), Bounds(2, 2, 196, 96));
}

TEST(ControlsAlignTest, AnchorsKeepDistancesWhenTheParentResizes) {
    struct TCase {
        TAnchors Anchors;
        TRect Expected;
    };
    const TCase Cases[] = {
        {{akLeft, akTop}, Bounds(10, 10, 50, 20)},
        {{akRight, akTop}, Bounds(110, 10, 50, 20)},
        {{akLeft, akRight, akTop}, Bounds(10, 10, 150, 20)},
        {{akLeft, akTop, akBottom}, Bounds(10, 10, 50, 70)},
        {{akRight, akBottom}, Bounds(110, 60, 50, 20)},
        {{akLeft, akTop, akRight, akBottom}, Bounds(10, 10, 150, 70)},
        {{}, Bounds(27, 20, 50, 20)},  // the centre keeps its proportion
    };
    for (const TCase& Case : Cases) {
        TLayout L;
        TControl* C = L.Add(alNone, Bounds(10, 10, 50, 20));
        C->SetAnchors(Case.Anchors);
        L.Parent->SetBounds(0, 0, 300, 150);
        EXPECT_EQ(C->BoundsRect(), Case.Expected) << Case.Anchors.ToBits();
        L.Parent->SetBounds(0, 0, 200, 100);
        EXPECT_EQ(C->BoundsRect(), Bounds(10, 10, 50, 20)) << "back " << Case.Anchors.ToBits();
    }
}

TEST(ControlsAlignTest, AnchorsMadeBeforeTheParentHadASizeStartFromItsFirstSize) {
    auto Parent = std::make_unique<TSolidControl>(nullptr);
    auto* C = new TSolidGraphic(nullptr);
    C->SetBounds(10, 10, 50, 20);
    C->SetParent(Parent.get());
    C->SetAnchors({akRight, akTop});
    Parent->SetBounds(0, 0, 200, 100);
    EXPECT_EQ(C->BoundsRect(), Bounds(10, 10, 50, 20));
    Parent->SetBounds(0, 0, 250, 100);
    EXPECT_EQ(C->BoundsRect(), Bounds(60, 10, 50, 20));
}

TEST(ControlsAlignTest, ConstraintsLimitSizesAlsoWhenAligned) {
    TLayout L;
    TControl* C = L.Add(alNone, Bounds(0, 0, 50, 50));
    C->Constraints()->SetMinWidth(30);
    C->Constraints()->SetMaxHeight(40);
    EXPECT_EQ(C->BoundsRect(), Bounds(0, 0, 50, 40));  // applied at once
    C->SetWidth(10);
    EXPECT_EQ(C->Width(), 30);

    TControl* Client = L.Add(alLeft, Bounds(0, 0, 100, 0));
    Client->Constraints()->SetMaxHeight(60);
    EXPECT_EQ(Client->BoundsRect(), Bounds(0, 0, 100, 60));
}

// Constraints and places as large as a form file may store: kept as the window manager keeps a
// window's place, so that no edge overflows, with a window or without.
TEST(ControlsAlignTest, PlacesAndConstraintsOfAnySizeAreKeptWithinTheWindowManagersRange) {
    constexpr Integer Max = 0x7FFFFFFF;
    TLayout L;
    auto* Windowed = new TSolidControl(nullptr);
    Windowed->SetParent(L.Parent.get());
    for (TControl* C : {L.Add(alNone, Bounds(0, 0, 50, 50)), static_cast<TControl*>(Windowed)}) {
        C->Constraints()->SetMinWidth(Max);
        C->Constraints()->SetMinHeight(Max);
        C->SetBounds(Max, -Max - 1, 10, 10);
        EXPECT_EQ(C->BoundsRect(), (TRect{32767, -32768, 32767 + 32767, -32768 + 32767}));
    }
}

// Margins and padding at the ends of an int (a form file may store them) lay out as the widest
// window's: no edge overflows.
TEST(ControlsAlignTest, MarginsAndPaddingOfAnySizeCoverTheWidestWindowAtMost) {
    constexpr Integer Max = 0x7FFFFFFF;
    struct TCase {
        Integer Margin, Widest;
    };
    for (const TCase Case : {TCase{Max, 32767}, TCase{-Max - 1, -32767}}) {
        const auto Layout = [](Integer Margin) {
            TLayout L;
            L.Parent->Padding()->SetBounds(Margin, Margin, Margin, Margin);
            L.Parent->DisableAlign();
            for (TAlign Align : {alTop, alBottom, alLeft, alRight, alClient}) {
                TControl* C = L.Add(Align, Bounds(0, 0, 10, 10));
                C->SetAlignWithMargins(true);
                C->Margins()->SetBounds(Margin, Margin, Margin, Margin);
            }
            L.Parent->EnableAlign();
            L.Parent->SetAutoSize(true);
            std::vector<TRect> Result{L.Parent->BoundsRect()};
            for (Integer I = 0; I < L.Parent->ControlCount(); ++I) Result.push_back(L.Parent->Controls(I)->BoundsRect());
            return Result;
        };
        EXPECT_EQ(Layout(Case.Margin), Layout(Case.Widest)) << Case.Margin;
    }
}

TEST(ControlsAlignTest, CanResizeMayRefuseANewSize) {
    TLayout L;
    TControl* C = L.Add(alNone, Bounds(0, 0, 50, 50));
    C->OnCanResize = [](TObject*, Integer& W, Integer&, bool& Resize) { Resize = W <= 80; };
    C->SetBounds(5, 5, 90, 90);
    EXPECT_EQ(C->BoundsRect(), Bounds(5, 5, 50, 50));
    C->SetWidth(70);
    EXPECT_EQ(C->Width(), 70);
}

TEST(ControlsAlignTest, DisabledAlignmentWaitsForTheLastEnable) {
    TLayout L;
    L.Parent->DisableAlign();
    L.Parent->DisableAlign();
    TControl* C = L.Add(alTop, Bounds(5, 5, 10, 10));
    L.Parent->EnableAlign();
    EXPECT_EQ(C->BoundsRect(), Bounds(5, 5, 10, 10));
    L.Parent->EnableAlign();
    EXPECT_EQ(C->BoundsRect(), Bounds(0, 0, 200, 10));
}

TEST(ControlsAlignTest, AutoSizeFitsTheChildren) {
    TLayout L;
    L.Add(alNone, Bounds(10, 10, 50, 20));
    L.Add(alNone, Bounds(40, 30, 30, 30));
    L.Parent->Padding()->SetRight(5);
    L.Parent->SetAutoSize(true);
    EXPECT_EQ(L.Parent->BoundsRect(), Bounds(0, 0, 75, 60));
    L.Add(alNone, Bounds(0, 0, 100, 10));
    EXPECT_EQ(L.Parent->Width(), 105);
}

TEST(ControlsAlignTest, ResizeEventComesOnceWithTheNewSizeAndRealignedChildren) {
    TLayout L;
    TControl* C = L.Add(alClient, {});
    std::vector<TRect> Seen;
    L.Parent->OnResize = [&](TObject*) { Seen.push_back(C->BoundsRect()); };
    L.Parent->SetBounds(0, 0, 300, 50);
    L.Parent->SetLeft(10);  // a move is no resize
    EXPECT_EQ(Seen, (std::vector<TRect>{Bounds(0, 0, 300, 50)}));
}

TEST(ControlsAlignTest, ScalingMultipliesBoundsAndFont) {
    TLayout L;
    TControl* C = L.Add(alNone, Bounds(10, 20, 30, 40));
    C->Font()->SetHeight(-12);
    L.Parent->ScaleBy(3, 2);
    EXPECT_EQ(C->BoundsRect(), Bounds(15, 30, 45, 60));
    EXPECT_EQ(C->Font()->Height(), -18);
    EXPECT_EQ(L.Parent->BoundsRect(), Bounds(0, 0, 300, 150));
}
