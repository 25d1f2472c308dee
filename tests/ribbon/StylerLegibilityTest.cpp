#include <sstream>

#include "tests/ribbon/StylerFixture.h"

namespace {

using enum TToolBarStyle;

// Text in a colour over the colours of what is behind it (clNone: not painted), and the contrast
// it needs there.
struct TReading {
    String What;
    TColor Text;
    std::vector<TColor> Behind;
    Double Needed = 3;
};

// The text of a state of a four-colour face.
TReading OnFace(const String& What, TColor Text, std::vector<TColor> Face, Double Needed = 3) {
    return {What, Text, std::move(Face), Needed};
}

void AddGlowReadings(std::vector<TReading>& R, const TGlowButtonAppearance* G) {
    const TColor Normal = G->TextColor() == clNone ? clBlack : G->TextColor();
    R.push_back(OnFace("glow button", Normal, {G->Color(), G->ColorTo(), G->ColorMirror(), G->ColorMirrorTo()}));
    R.push_back(OnFace("hot glow button", G->TextColorHot(),
                       {G->ColorHot(), G->ColorHotTo(), G->ColorMirrorHot(), G->ColorMirrorHotTo()}));
    R.push_back(OnFace("pressed glow button", G->TextColorDown(),
                       {G->ColorDown(), G->ColorDownTo(), G->ColorMirrorDown(), G->ColorMirrorDownTo()}));
    R.push_back(OnFace("checked glow button", G->TextColorChecked(),
                       {G->ColorChecked(), G->ColorCheckedTo(), G->ColorMirrorChecked(), G->ColorMirrorCheckedTo()}));
}

void AddTabReadings(std::vector<TReading>& R, const TCustomTabAppearance* T) {
    const std::vector<TColor> Row{T->BackGround()->Color(), T->BackGround()->ColorTo()};
    R.push_back(OnFace("tab", T->TextColor(), Row));
    R.push_back(OnFace("disabled tab", T->TextColorDisabled(), Row, 2));
    R.push_back(OnFace("hot tab", T->TextColorHot(), {T->ColorHot(), T->ColorHotTo(), T->ColorMirrorHot(), T->ColorMirrorHotTo()}));
    R.push_back(OnFace("selected tab", T->TextColorSelected(),
                       {T->ColorSelected(), T->ColorSelectedTo(), T->ColorMirrorSelected(), T->ColorMirrorSelectedTo()}));
}

// What the ribbon and the styled toolbars write in a gradient look.
std::vector<TReading> GradientReadings(TVazToolBarOfficeStyler* S) {
    std::vector<TReading> R;
    AddTabReadings(R, S->TabAppearance());
    const TVistaTextBackground* P = S->PagerCaption();
    const std::vector<TColor> Band{P->Color(), P->ColorTo(), P->ColorMirror(), P->ColorMirrorTo()};
    R.push_back(OnFace("caption", P->TextColor(), Band));
    R.push_back(OnFace("caption's document part", P->TextColorExtended(), Band));
    const TCaptionAppearance* C = S->CaptionAppearance();
    R.push_back(OnFace("group caption", C->CaptionTextColor(), {C->CaptionColor(), C->CaptionColorTo()}));
    R.push_back(OnFace("hot group caption", C->CaptionTextColorHot(), {C->CaptionColorHot(), C->CaptionColorHotTo()}));
    const TGroupAppearance* G = S->GroupAppearance();
    R.push_back(OnFace("tab group", G->TextColor(), {G->Color(), G->ColorTo(), G->ColorMirror(), G->ColorMirrorTo()}));
    const VazToolBar::TButtonAppearance* B = S->ButtonAppearance();
    R.push_back(OnFace("toolbar button", B->CaptionTextColor(), {B->Color(), B->ColorTo()}));
    R.push_back(OnFace("hot toolbar button", B->CaptionTextColorHot(), {B->ColorHot(), B->ColorHotTo()}));
    R.push_back(OnFace("pressed toolbar button", B->CaptionTextColorDown(), {B->ColorDown(), B->ColorDownTo()}));
    R.push_back(OnFace("checked toolbar button", B->CaptionTextColorChecked(), {B->ColorChecked(), B->ColorCheckedTo()}));
    AddGlowReadings(R, S->GlowButtonAppearance());
    return R;
}

// What the ribbon writes in a flat look, from the pager's own sets and the tone records.
std::vector<TReading> FlatReadings(TVazToolBarOfficeStyler* S, TVazToolBarPager* P) {
    std::vector<TReading> R;
    AddTabReadings(R, P->FTabAppearance.get());
    R.push_back(OnFace("caption", P->FTabAppearance->TextColor(), {P->FCaptionAppearance->CaptionColor()}));
    R.push_back(OnFace("group caption", P->FToolBarCaptionTextColor, {P->FToolBarAppearance->Color()->Color()}));
    for (const auto& [What, Tone] : {std::pair{"toolbar glow button", MetroTones.Background},
                                     std::pair{"hot toolbar glow button", MetroTones.Hover},
                                     std::pair{"pressed toolbar glow button", MetroTones.Selected},
                                     std::pair{"application button", AppButtonTones.Background}})
        R.push_back(OnFace(What, Tone.TextColor, {Tone.BrushColor}));
    const TGroupAppearance* G = S->GroupAppearance();
    if (P->FGroupStyle == TGroupStyle::gsWindows8) {
        R.push_back(OnFace("tab group", clBlack, {G->Color(), G->ColorTo(), G->ColorMirror(), G->ColorMirrorTo()}));
    } else {
        R.push_back(OnFace("tab group", G->Color(), {G->Background()}));
        R.push_back(OnFace("selected tab of a tab group", G->Color(), {P->FTabAppearance->ColorSelected()}));
        R.push_back(OnFace("tab of a tab group", P->FTabAppearance->TextColor(), {G->Background()}));
        R.push_back(OnFace("disabled tab of a tab group", P->FTabAppearance->TextColorDisabled(), {G->Background()}, 2));
    }
    AddGlowReadings(R, S->GlowButtonAppearance());
    return R;
}

// Every look of the ribbon keeps its text readable: 3:1 for text meant to be read, 2:1 for
// disabled text.
TEST_F(StylerTest, EveryLookKeepsItsTextReadable) {
    AddPager();
    for (Integer Ordinal = 0; Ordinal <= Integer(bsOffice2016Black); ++Ordinal) {
        const auto Look = TToolBarStyle(Ordinal);
        if (Look == bsCustom) continue;
        Styler->SetStyle(Look);
        const std::vector<TReading> Readings = Pager->FItones ? FlatReadings(Styler, Pager) : GradientReadings(Styler);
        for (const TReading& Reading : Readings)
            for (TColor Back : Reading.Behind) {
                if (Back == clNone || Reading.Text == clNone) continue;
                EXPECT_GE(ContrastRatio(Reading.Text, Back), Reading.Needed)
                    << "look " << Ordinal << ": " << Reading.What << " " << std::hex << ColorToRGB(Reading.Text) << " on "
                    << ColorToRGB(Back);
            }
    }
}

}  // namespace
