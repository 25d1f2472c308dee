// Every tab caption of the pager reads in every look and with tones: the active tab, a normal
// one, a disabled one (2:1) and one showing its progress bar, with and without the bodies of
// tabs that are not selected.
#include "graphics/VazStyleIF.h"
#include "tests/pages/PagerFixture.h"
#include "tests/support/Legibility.h"

namespace {

using namespace legibility;

class PagerLegibility : public PagerTest {
protected:
    enum { ActiveTab, NormalTab, DisabledTab, ProgressTab };

    TVazOfficePager* MakePager(const TOfficePagerStyle* Look, const TColorTones* Tones, bool Bodies) {
        TVazOfficePager* Pager = AddPager({"", "", "", ""}, Rect(10, 10, 450, 110));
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
        ProcessPendingMessages();
        return Pager;
    }

    void ExpectReadable(const String& Look, TVazOfficePager* Pager) {
        const char* const Names[] = {"active", "normal", "disabled", "progress"};
        for (Integer I = ActiveTab; I <= ProgressTab; ++I) {
            TRect R = Pager->GetTabRect(I);
            InflateRect(&R, -3, -3);
            const TPixelReader Without = Snapshot(Pager, R);
            Pager->VazPages(I)->SetCaption("HEHE");
            const TTextContrast C = MeasureTextOver(Snapshot(Pager, R), Without, R);
            EXPECT_GE(C.Ratio, I == DisabledTab ? DisabledContrast : ReadableContrast)
                << Look << (Pager->ShowNonSelectedTabs() ? ", bodies" : "") << ", " << Names[I] << " tab: " << C;
        }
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
