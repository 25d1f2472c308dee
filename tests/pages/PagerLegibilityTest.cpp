// Every tab caption of the pager reads in every look and with tones: the active tab, a normal
// one, a disabled one (2:1), one showing its progress bar and one under the mouse (while its glow
// fades in and once it is in), with and without the bodies of tabs that are not selected.
#include "graphics/VazStyleIF.h"
#include "tests/pages/PagerFixture.h"
#include "tests/support/Legibility.h"

namespace {

using namespace legibility;

class PagerLegibility : public PagerTest {
protected:
    enum { ActiveTab, NormalTab, DisabledTab, ProgressTab, HotTab };

    TVazOfficePager* MakePager(const TOfficePagerStyle* Look, const TColorTones* Tones, bool Bodies) {
        TVazOfficePager* Pager = AddPager({"", "", "", "", ""}, Rect(10, 10, 560, 110));
        Pager->TabSettings()->SetWidth(100);  // a caption's change leaves the tabs where they are
        Pager->SetAntiAlias(TAntiAlias::aaNone);
        Pager->SetShowNonSelectedTabs(Bodies);
        if (Look) {
            auto* Styler = new TVazOfficePagerOfficeStyler(Form);
            Styler->SetStyle(*Look);
            Pager->SetVazOfficePagerStyler(Styler);
        } else {
            Pager->SetColorTones(*Tones);
        }
        Pager->SetActivePageIndex(ActiveTab);
        Pager->VazPages(DisabledTab)->SetTabEnabled(false);
        Pager->VazPages(ProgressTab)->Progress()->SetVisible(true);
        TestMouseMove(TabCentre(Pager, HotTab));
        Glow(2);  // 40 percent in
        return Pager;
    }

    // The hover glow steps 20 percent a tick.
    static void Glow(Integer Ticks) {
        for (Integer Tick = 0; Tick < Ticks; ++Tick) AdvanceClock(20);
        ProcessPendingMessages();
    }

    void ExpectReadable(const String& Look, TVazOfficePager* Pager) {
        ASSERT_EQ(Pager->HotPageIndex(), HotTab);
        const char* const Names[] = {"active", "normal", "disabled", "progress", "fading-in hot"};
        for (Integer I = ActiveTab; I <= HotTab; ++I) ExpectTabReads(Look + ", " + Names[I], Pager, I);
        Glow(6);
        ExpectTabReads(Look + ", hot", Pager, HotTab);
    }

    void ExpectTabReads(const String& What, TVazOfficePager* Pager, Integer Index) {
        TRect R = Pager->GetTabRect(Index);
        InflateRect(&R, -3, -3);
        Pager->VazPages(Index)->SetCaption("");
        const TPixelReader Without = Snapshot(Pager, R);
        Pager->VazPages(Index)->SetCaption("HEHE");
        const TTextContrast C = MeasureTextOver(Snapshot(Pager, R), Without, R);
        EXPECT_GE(C.Ratio, Index == DisabledTab ? DisabledContrast : ReadableContrast)
            << What << " tab" << (Pager->ShowNonSelectedTabs() ? " over bodies: " : ": ") << C;
    }
};

TEST_F(PagerLegibility, EveryTabCaptionReadsInEveryLookAndWithTones) {
    const std::vector<String> Names = EnumIdents<TOfficePagerStyle>();
    for (const bool Bodies : {false, true}) {
        for (Integer I = 0; I < Integer(Names.size()); ++I) {
            const TOfficePagerStyle Look = TOfficePagerStyle(I);
            TVazOfficePager* Pager = MakePager(&Look, nullptr, Bodies);
            ExpectReadable(Names[size_t(I)], Pager);
            delete Pager;
        }
        for (const bool Light : {true, false}) {
            const TColorTones Tones = CreateMetroTones(Light, 0xD77800, Light ? 0x000000 : 0xFFFFFF);
            TVazOfficePager* Pager = MakePager(nullptr, &Tones, Bodies);
            ExpectReadable(Light ? "light tones" : "dark tones", Pager);
            delete Pager;
        }
    }
}

}  // namespace
