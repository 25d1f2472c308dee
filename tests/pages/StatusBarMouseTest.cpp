// Panel events, links, hints, the size grip and panel sizing on a design surface.
#include <fstream>

#include "markup/VazOfficeHint.h"
#include "platform/win/Shell.h"
#include "tests/pages/StatusBarFixture.h"
#include "tests/support/TempFolder.h"

using enum TVazOfficeStatusPanelStyle;

namespace {

constexpr Integer LinkY = 9;

// The first x of each link target along a line of the bar, in order.
std::vector<std::pair<String, Integer>> LinksAlong(TVazOfficeStatusBar* Bar, Integer Y) {
    std::vector<std::pair<String, Integer>> Found;
    for (Integer X = 0; X < Bar->Width(); ++X) {
        String Title, Anchor;
        Bar->GetAnchorAt(X, Y, Title, Anchor);
        if (!Anchor.empty() && (Found.empty() || Found.back().first != Anchor)) Found.push_back({Anchor, X + 1});
    }
    return Found;
}

LRESULT HitTest(TControl* C, Integer X, Integer Y) {
    const TPoint S = C->ClientToScreen({X, Y});
    return SendMessage(static_cast<TWinControl*>(C)->Handle(), WM_NCHITTEST, 0, MAKELPARAM(S.X, S.Y));
}

// Stands for the ribbon pager, which the grip knows by its class name.
class TVazToolBarPager : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
};

// A bar on a design surface.
class TDesignedBar : public TVazOfficeStatusBar {
public:
    explicit TDesignedBar(TComponent* AOwner) : TVazOfficeStatusBar(AOwner) { SetDesigning(true); }
};

}  // namespace

TEST_F(StatusBarTest, ClicksNameThePanelOrMinusOne) {
    TVazOfficeStatusBar* Empty = AddBar();
    Empty->SetAlign(TAlign::alTop);
    TVazOfficeStatusBar* Bar = AddBar({100, 100});
    std::vector<std::pair<char, Integer>> Events;
    for (TVazOfficeStatusBar* B : {Empty, Bar}) {
        B->OnPanelClick = [&](TObject*, Integer I) { Events.push_back({'L', I}); };
        B->OnPanelRightClick = [&](TObject*, Integer I) { Events.push_back({'R', I}); };
        B->OnPanelDblClick = [&](TObject*, Integer I) { Events.push_back({'D', I}); };
    }
    TestClick(At(Empty, 50, 9));
    TestClick(At(Empty, 50, 9), VK_RBUTTON);
    TestClick(At(Bar, 150, 9));
    TestDoubleClick(At(Bar, 50, 9));
    const std::vector<std::pair<char, Integer>> Expected{{'L', -1}, {'R', -1}, {'L', 1}, {'L', 0}, {'L', 0}, {'D', 0}};
    EXPECT_EQ(Events, Expected);
}

TEST_F(StatusBarTest, WebLinksOpenAndOtherTargetsReachOnAnchorClick) {
    TTempFolder Temp;
    const String Log = Temp.File("opened");
    SetLinkOpener({"/bin/sh", "-c", "printf '%s\\n' \"$0\" >> '" + Log + "'"});
    TVazOfficeStatusBar* Bar = AddBar({560}, psHTML);
    Bar->Panels()->Items(0)->SetText(
        "<a href=\"https://example.org\">web</a> <a href=\"page2\">page</a> <a href=\"MAILTO:a@b.org\">mail</a> "
        "<a href=\"file:///etc/passwd\">file</a> <a href=\"x://y\">other</a>");
    std::vector<String> Clicked;
    Bar->OnAnchorClick = [&](TObject*, const String& A) { Clicked.push_back(A); };
    const auto Links = LinksAlong(Bar, LinkY);
    ASSERT_EQ(Links.size(), 5u);
    for (const auto& [Anchor, X] : Links) TestClick(At(Bar, X, LinkY));
    SetLinkOpener({});

    EXPECT_EQ(Clicked, (std::vector<String>{"page2", "file:///etc/passwd", "x://y"}));
    std::ifstream Opened(Log);
    std::vector<String> Lines;
    for (std::string Line; std::getline(Opened, Line);) Lines.push_back(Line);
    EXPECT_EQ(Lines, (std::vector<String>{"https://example.org", "MAILTO:a@b.org"}));
}

TEST_F(StatusBarTest, EnteringAndLeavingLinks) {
    TVazOfficeStatusBar* Bar = AddBar({400}, psHTML);
    Bar->Panels()->Items(0)->SetText("<a href=\"one\">first</a> <a href=\"two\">second</a> plain text");
    std::vector<String> Log;
    Bar->OnAnchorEnter = [&](TObject*, const String& A) { Log.push_back("enter " + A); };
    Bar->OnAnchorExit = [&](TObject*, const String& A) { Log.push_back("exit " + A); };
    const auto Links = LinksAlong(Bar, LinkY);
    ASSERT_EQ(Links.size(), 2u);
    TestMouseMove(At(Bar, Links[0].second, LinkY));
    EXPECT_EQ(Bar->Cursor(), crHandPoint);
    TestMouseMove(At(Bar, Links[1].second, LinkY));
    TestMouseMove(At(Bar, 300, LinkY));
    EXPECT_EQ(Bar->Cursor(), crDefault);
    EXPECT_EQ(Log, (std::vector<String>{"enter one", "enter two", "exit "}));

    Bar->Panels()->Items(0)->SetAlignment(TAlignment::taRightJustify);
    EXPECT_GT(LinksAlong(Bar, LinkY).at(0).second, 200) << "the hit area follows the alignment";
    Bar->SetSimplePanel(true);
    Bar->SetSimpleText("<a href=\"simple\">simple</a>");
    EXPECT_EQ(LinksAlong(Bar, LinkY).at(0).first, "simple");
}

TEST_F(StatusBarTest, HintsComeFromThePanelOrItsLink) {
    TVazOfficeStatusBar* Bar = AddBar({200, 200}, psHTML);
    Bar->SetAnchorHint(true);
    TVazOfficeStatusPanel* Links = Bar->Panels()->Items(0);
    TVazOfficeStatusPanel* Plain = Bar->Panels()->Items(1);
    Links->SetText("<a href=\"target\" title=\"Opens the target\">titled</a> <a href=\"bare\">untitled</a>");
    Links->OfficeHint()->SetTitle("Links panel");
    Plain->SetText("No links");
    Plain->OfficeHint()->SetTitle("Build state");
    Plain->OfficeHint()->Notes()->SetText("Shows how the build goes");
    const auto Found = LinksAlong(Bar, LinkY);
    ASSERT_EQ(Found.size(), 2u);

    const auto Show = [&](Integer X, Integer Y) {
        THintInfo Info;
        Info.HintControl = Bar;
        Info.CursorPos = {X, Y};
        Info.HintStr = "bar hint";
        EXPECT_EQ(Bar->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&Info)), 0);
        return Info;
    };
    THintInfo Info = Show(Found[0].second, LinkY);
    EXPECT_EQ(Info.HintStr, "Opens the target");
    EXPECT_EQ(Info.HintPos, TPoint(Bar->ClientToScreen({Found[0].second + 10, LinkY - 10})));
    auto* Proxy = dynamic_cast<TDummyHintControl*>(Info.HintControl);
    ASSERT_NE(Proxy, nullptr);
    EXPECT_EQ(Proxy->OfficeHint()->Title(), "");
    EXPECT_EQ(Proxy->OfficeHint()->Notes()->Text(), "Opens the target\r\n");
    EXPECT_EQ(Show(Found[1].second, LinkY).HintStr, "bare") << "no title: the target";

    Info = Show(300, LinkY);
    EXPECT_EQ(Info.HintStr, "bar hint");
    EXPECT_EQ(Proxy->OfficeHint()->Title(), "Build state");
    EXPECT_TRUE(Proxy->ShowHint());

    // The Office hint window reads the proxy's published hint.
    TVazOfficeHint OfficeHint(Form);
    bool CanShow = true;
    OfficeHint.AppShowHint(Info.HintStr, CanShow, Info);
    EXPECT_TRUE(OfficeHint.OfficeLayout());
    EXPECT_EQ(OfficeHint.HintInfo()->Title(), "Build state");
}

TEST_F(StatusBarTest, GripAnswersHitTestsOnSizeableFormsOnly) {
    TVazOfficeStatusBar* Bar = AddBar({100});
    const Integer W = Bar->Width(), H = Bar->Height();
    EXPECT_EQ(HitTest(Bar, W - 3, H - 3), HTBOTTOMRIGHT);
    EXPECT_EQ(HitTest(Bar, 50, H - 2), HTTRANSPARENT) << "the form's border takes the edge";
    EXPECT_EQ(HitTest(Bar, 50, 8), HTCLIENT);

    Form->SetWindowState(TWindowState::wsMaximized);
    ProcessPendingMessages();
    EXPECT_FALSE(Bar->IsSizeGripVisible());
    EXPECT_NE(HitTest(Bar, Bar->Width() - 3, H - 3), HTBOTTOMRIGHT);
    Form->SetWindowState(TWindowState::wsNormal);

    Form->SetBorderStyle(TFormBorderStyle::bsSingle);
    ProcessPendingMessages();
    for (TPoint P : {TPoint{W - 3, H - 3}, TPoint{50, H - 2}}) EXPECT_EQ(HitTest(Bar, P.X, P.Y), HTCLIENT);
    EXPECT_FALSE(Bar->IsSizeGripVisible());
    auto* Ribbon = new TVazToolBarPager(Form);
    Ribbon->SetParent(Form);
    EXPECT_TRUE(Bar->IsSizeGripVisible()) << "a ribbon form shows the grip whatever its border";
}

TEST_F(StatusBarTest, DraggingTheGripSizesTheForm) {
    TVazOfficeStatusBar* Bar = AddBar({100});
    const TRect Before = Form->BoundsRect();
    const POINT Grip = At(Bar, Bar->Width() - 4, Bar->Height() - 4);
    TestDrag(Grip, {Grip.X + 40, Grip.Y + 30});
    EXPECT_EQ(Form->Width(), Before.Width() + 40);
    EXPECT_EQ(Form->Height(), Before.Height() + 30);
    EXPECT_EQ(Form->Left(), Before.Left);
    EXPECT_EQ(Bar->Top() + Bar->Height(), Form->ClientHeight()) << "the bar stays at the bottom";
}

TEST_F(StatusBarTest, PanelsAreSizedByTheirBordersOnADesignSurface) {
    auto* Bar = new TDesignedBar(Form);
    Bar->SetParent(Form);
    ProcessPendingMessages();
    ASSERT_EQ(Bar->Panels()->Count(), 4);
    EXPECT_EQ(Bar->Panels()->Items(2)->Width(), 130);
    EXPECT_EQ(Bar->GetPanelBorderAt(82), 0);
    EXPECT_EQ(Bar->GetPanelBorderAt(90), -1);
    EXPECT_EQ(Bar->Perform(CM_DESIGNHITTEST, 0, MAKELPARAM(81, 5)), 1);
    EXPECT_EQ(Bar->Perform(CM_DESIGNHITTEST, 0, MAKELPARAM(40, 5)), 0);
    TestDrag(At(Bar, 80, 9), At(Bar, 110, 9));
    EXPECT_EQ(Bar->Panels()->Items(0)->Width(), 110);
    TestDrag(At(Bar, 40, 9), At(Bar, 70, 9));
    EXPECT_EQ(Bar->Panels()->Items(0)->Width(), 110) << "a press inside a panel sizes nothing";
}
