#include <gtest/gtest.h>

#include "controls/VazGlowButton.h"
#include "platform/core/Streaming.h"
#include "platform/forms/Forms.h"

namespace {

// A component that publishes an appearance, as the button's form stream holds it.
class TAppearanceHolder : public TComponent {
public:
    TAppearanceHolder() : TComponent(nullptr) {}
    TGlowButtonAppearance Appearance;
    const TPropTable* PublishedProperties() const override {
        static const TPropTable Table(TComponent::PublishedProperties(),
                                      {ObjectProp("Appearance", [](TAppearanceHolder& S) { return &S.Appearance; })});
        return &Table;
    }
};

}  // namespace

TEST(GlowButtonAppearanceTest, ShadeColorRoundsHalvesToEvenAndNeverLightensAChannel) {
    using VazGlowButton::ShadeColor;
    using VazGlowButton::ShadeColorRGB;
    const struct {
        TColor Color;
        Integer R, G, B;
        TColor Expected;
    } Cases[] = {
        {0xFFFFFF, -10, -10, -10, 0xE6E6E6},  // 229.5 rounds to 230
        {0xF5F0E1, -10, -10, 0, 0xF5D8CA},    // 202.5 rounds to 202
        {0x000000, 10, 10, 10, 0x0A0A0A},     // a zero channel takes the percentage
        {0x808080, 20, 20, 20, 0x808080},     // positive percentages do not lighten
        {0x000080, -30, 5, -5, 0x00055A},
    };
    for (const auto& C : Cases) EXPECT_EQ(ShadeColorRGB(C.Color, C.R, C.G, C.B), C.Expected) << std::hex << C.Color;
    EXPECT_EQ(ShadeColor(clBlack, 10), 0x0A0A0A);
    EXPECT_EQ(ShadeColor(clBtnFace, 0), TColor(ColorToRGB(clBtnFace))) << "system colours are resolved";
}

TEST(GlowButtonAppearanceTest, DerivedStateColoursAreThoseOfTheTable) {
    TGlowButtonAppearance A;
    EXPECT_EQ(A.ColorDown(), 0xF5D8CA);
    EXPECT_EQ(A.ColorDownTo(), 0xF9BDA0);
    EXPECT_EQ(A.ColorChecked(), 0xF5D8CA);
    EXPECT_EQ(A.ColorMirrorDown(), 0xF5B49C);
    EXPECT_EQ(A.ColorMirrorCheckedTo(), 0xFFDFDC);
    EXPECT_EQ(A.ColorDisabled(), 0xF2F2F2);
    EXPECT_EQ(A.ColorMirrorDisabled(), 0xB6B6B6);
    EXPECT_EQ(A.TextColor(), clNone);
    EXPECT_EQ(A.GradientMirrorChecked(), TGDIPGradient::ggVertical);
    EXPECT_EQ(A.GradientChecked(), TGDIPGradient::ggRadial);
}

TEST(GlowButtonAppearanceTest, OnlyRealChangesAreAnnounced) {
    TGlowButtonAppearance A;
    int Changes = 0;
    A.OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &A);
        ++Changes;
    };
    A.SetColor(A.Color());
    A.SetGradientHot(A.GradientHot());
    EXPECT_EQ(Changes, 0);
    A.SetBorderColorCheckedHot(clRed);
    A.SetTextColorDisabled(clRed);
    A.SetTranspHover(true);
    A.SetNoBorderDefault(true);
    EXPECT_EQ(Changes, 0) << "these four are written quietly";
    A.SetColor(clRed);
    A.SetSystemFont(false);
    A.SetTextColor(clBlue);
    EXPECT_EQ(Changes, 3);
}

TEST(GlowButtonAppearanceTest, AssignCopiesAllButTheFocusColourAndAnnouncesEachChange) {
    TGlowButtonAppearance Source, Target;
    Source.SetColor(clRed);
    Source.SetBorderColorDown(clGreen);
    Source.SetGradientMirrorDisabled(TGDIPGradient::ggDiagonalForward);
    Source.SetBorderColorFocused(clYellow);
    Source.SetBorderColorCheckedHot(clAqua);
    Source.SetTranspHover(true);
    int Changes = 0;
    Target.OnChange = [&](TObject*) { ++Changes; };
    Target.Assign(&Source);
    EXPECT_EQ(Changes, 3);
    EXPECT_EQ(Target.Color(), clRed);
    EXPECT_EQ(Target.GradientMirrorDisabled(), TGDIPGradient::ggDiagonalForward);
    EXPECT_EQ(Target.BorderColorCheckedHot(), clAqua);
    EXPECT_TRUE(Target.TranspHover());
    EXPECT_EQ(Target.BorderColorFocused(), 0xE4AD89);
    TFont Other;
    EXPECT_THROW(Target.Assign(&Other), EConvertError);
}

TEST(GlowButtonAppearanceTest, ClearingAGlowAppearanceClearsItsSeventeenFaceAndBorderColours) {
    TGlowButtonAppearance A;
    int Changes = 0;
    A.OnChange = [&](TObject*) { ++Changes; };
    const TColor Checked = A.ColorChecked(), DisabledBorder = A.BorderColorDisabled();
    ClearGlowButtonAppearance(&A);
    for (TColor C : {A.BorderColor(), A.BorderColorHot(), A.BorderColorDown(), A.Color(), A.ColorTo(), A.ColorDown(),
                     A.ColorDownTo(), A.ColorHot(), A.ColorHotTo(), A.ColorMirror(), A.ColorMirrorTo(), A.ColorMirrorHot(),
                     A.ColorMirrorHotTo(), A.ColorMirrorDown(), A.ColorMirrorDownTo(), A.ColorDisabled(),
                     A.ColorDisabledTo()})
        EXPECT_EQ(C, clNone);
    EXPECT_EQ(A.ColorChecked(), Checked);
    EXPECT_EQ(A.BorderColorDisabled(), DisabledBorder);
    EXPECT_EQ(Changes, 17) << "each setter announced its change";
    ClearGlowButtonAppearance(nullptr);
}

TEST(GlowButtonAppearanceTest, StreamsWhatDiffersFromItsDefaults) {
    TAppearanceHolder Saved, Loaded;
    Saved.Appearance.SetColor(clRed);
    Saved.Appearance.SetGradientChecked(TGDIPGradient::ggVertical);
    Saved.Appearance.SetColorHot(clLime);
    Loaded.Appearance.SetColorHot(clBlue);
    Loaded.Appearance.SetBorderColor(clBlue);
    TMemoryStream Stream;
    TWriter(&Stream).WriteRootComponent(&Saved);
    Stream.SetPosition(0);
    TReader(&Stream).ReadRootComponent(&Loaded);
    EXPECT_EQ(Loaded.Appearance.Color(), clRed);
    EXPECT_EQ(Loaded.Appearance.GradientChecked(), TGDIPGradient::ggVertical);
    EXPECT_EQ(Loaded.Appearance.ColorHot(), clLime) << "a property without a default is always written";
    EXPECT_EQ(Loaded.Appearance.BorderColor(), clBlue) << "a default value is not written";
}
