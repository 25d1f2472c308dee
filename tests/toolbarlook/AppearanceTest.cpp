#include <functional>

#include "tests/toolbarlook/ToolBarLookFixture.h"
#include "toolbarlook/VazToolBarAppearance.h"

namespace {

using VazToolBar::TButtonAppearance;
using VazToolBar::TGradientDirection;

// How many change events a write fires.
int Fired(TAppearanceSet& Set, const std::function<void()>& Write) {
    int Count = 0;
    Set.OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &Set);
        ++Count;
    };
    Write();
    Set.OnChange = nullptr;
    return Count;
}

TEST(AppearanceSetTest, EachSetterAnnouncesByItsKind) {
    TButtonAppearance Button;
    TGradientBackground Gradient;
    TMirrorGradient Mirror;
    TContainerAppearance Container;
    TQATAppearance QAT;
    TAppColor App;
    TTabAppearance Tab;
    TVistaPageBackground Page;
    TVistaTextBackground Text;
    TCaptionAppearance Caption;
    TToolBarAppearance ToolBar;
    TFont Font;
    Font.Assign(Button.CaptionFont());
    const struct {
        const char* Property;
        TAppearanceSet& Set;
        std::function<void()> WriteSame, WriteNew;
        int OnSame, OnNew;
    } Cases[] = {
        {"Button.Color (changed)", Button, [&] { Button.SetColor(clNone); }, [&] { Button.SetColor(clRed); }, 0, 1},
        {"Button.GradientDirectionHot (silent)", Button,
         [&] { Button.SetGradientDirectionHot(TGradientDirection::gdVertical); },
         [&] { Button.SetGradientDirectionHot(TGradientDirection::gdHorizontal); }, 0, 0},
        {"Button.BorderHotColor (field)", Button, [&] { Button.SetBorderHotColor(0x6A240A); },
         [&] { Button.SetBorderHotColor(clRed); }, 0, 0},
        {"Button.BorderCheckedColor (changed)", Button, [&] { Button.SetBorderCheckedColor(0x6A240A); },
         [&] { Button.SetBorderCheckedColor(clRed); }, 0, 1},
        {"Button.CaptionFont (font, announced)", Button, [&] { Button.SetCaptionFont(&Font); },
         [&] { Button.SetCaptionFont(&Font); }, 1, 1},
        {"Button.SystemFont (system font)", Button, [&] { Button.SetSystemFont(true); },
         [&] { Button.SetSystemFont(false); }, 0, 0},
        {"Gradient.Color (always)", Gradient, [&] { Gradient.SetColor(clWhite); }, [&] { Gradient.SetColor(clRed); }, 1, 1},
        {"Gradient.Steps (always)", Gradient, [&] { Gradient.SetSteps(64); }, [&] { Gradient.SetSteps(8); }, 1, 1},
        {"Mirror.ColorMirror", Mirror, [&] { Mirror.SetColorMirror(0xEDD9C8); }, [&] { Mirror.SetColorMirror(1); }, 0, 1},
        {"Container.Line3D", Container, [&] { Container.SetLine3D(true); }, [&] { Container.SetLine3D(false); }, 0, 1},
        {"QAT.Steps", QAT, [&] { QAT.SetSteps(64); }, [&] { QAT.SetSteps(32); }, 0, 1},
        {"App.HoverBorderColor", App, [&] { App.SetHoverBorderColor(0xE7BE7A); }, [&] { App.SetHoverBorderColor(1); }, 0, 1},
        {"Tab.TextColorHot", Tab, [&] { Tab.SetTextColorHot(clBlue); }, [&] { Tab.SetTextColorHot(clRed); }, 0, 1},
        {"Tab.ShadowColor (field)", Tab, [&] { Tab.SetShadowColor(0xE8C7AE); }, [&] { Tab.SetShadowColor(1); }, 0, 0},
        {"Tab.HighLightColorDown (field)", Tab, [&] { Tab.SetHighLightColorDown(0xFFFBD0); },
         [&] { Tab.SetHighLightColorDown(1); }, 0, 0},
        {"Tab.BorderColorHot (field)", Tab, [&] { Tab.SetBorderColorHot(clBlue); }, [&] { Tab.SetBorderColorHot(1); }, 0, 0},
        {"Tab.BackGround.Color (the tab's change)", Tab, [&] { Tab.BackGround()->SetColor(clWhite); },
         [&] { Tab.BackGround()->SetColor(1); }, 1, 1},
        {"Tab.Font (the tab's change: its tabs are measured again)", Tab, [&] { Tab.SetFont(Tab.Font()); },
         [&] { Tab.Font()->SetSize(12); }, 1, 1},
        {"Page.Steps", Page, [&] { Page.SetSteps(64); }, [&] { Page.SetSteps(2); }, 0, 1},
        {"Page.HighLightColor (field)", Page, [&] { Page.SetHighLightColor(0xFDF9CE); },
         [&] { Page.SetHighLightColor(1); }, 0, 0},
        {"Text.TextColorExtended", Text, [&] { Text.SetTextColorExtended(clGray); },
         [&] { Text.SetTextColorExtended(1); }, 0, 1},
        {"Caption.CaptionColorHotTo", Caption, [&] { Caption.SetCaptionColorHotTo(clNone); },
         [&] { Caption.SetCaptionColorHotTo(1); }, 0, 1},
        {"ToolBar.BorderColorHot", ToolBar, [&] { ToolBar.SetBorderColorHot(clNone); },
         [&] { ToolBar.SetBorderColorHot(1); }, 0, 1},
        {"ToolBar.Color.Color (not passed on)", ToolBar, [&] { ToolBar.Color()->SetColor(clWhite); },
         [&] { ToolBar.Color()->SetColor(1); }, 0, 0},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(Fired(C.Set, C.WriteSame), C.OnSame) << C.Property << " written with its value";
        EXPECT_EQ(Fired(C.Set, C.WriteNew), C.OnNew) << C.Property << " written with a new value";
    }
}

TEST(AppearanceSetTest, ChangesInsideAGroupAreTheGroupsOnce) {
    TGroupAppearance Group;
    for (const std::function<void()>& Write : std::initializer_list<std::function<void()>>{
             [&] { Group.CaptionAppearance()->SetCaptionColor(clRed); },
             [&] { Group.PageAppearance()->SetBorderColor(clRed); },
             [&] { Group.ToolBarAppearance()->SetBorderColor(clRed); },
             [&] { Group.TabAppearance()->SetColor(clRed); },
         })
        EXPECT_EQ(Fired(Group, Write), 1);
}

TEST(AppearanceSetTest, SystemFontRestoresTheFamilysFontOnlyWhenSwitchedOn) {
    TButtonAppearance Button;
    TFont Small;
    Small.SetName("Liberation Mono");
    Small.SetSize(6);
    Button.SetCaptionFont(&Small);
    Button.SetSystemFont(false);
    EXPECT_EQ(Button.CaptionFont()->Name(), "Liberation Mono");
    Button.SetSystemFont(true);
    EXPECT_EQ(Button.CaptionFont()->Name(), IsVistaOrLater() ? "Segoe UI" : "Tahoma");
    EXPECT_EQ(Button.CaptionFont()->Size(), IsVistaOrLater() ? 9 : 8);
}

TEST(AppearanceSetTest, DefaultsThatDependOnTheResolution) {
    TQATAppearance QAT;
    EXPECT_EQ(QAT.FullSizeColor(), TColor(0xC59F81));
    EXPECT_EQ(QAT.FullSizeBorderColor(), TColor(0));
    TToolBarAppearance ToolBar;
    EXPECT_EQ(ToolBar.ColorHot()->Color(), clNone);
    EXPECT_EQ(ToolBar.ColorHot()->Steps(), 64);
    // 8 pt however fine the screen: its painters scale it with the family's other text.
    EXPECT_EQ(TCustomTabAppearance().Font()->Size(), 8) << "at 96 dpi even where the family's font is 9 pt";
    ToolBarFormPPI = 120;
    EXPECT_EQ(TCustomTabAppearance().Font()->Size(), 8);
    ToolBarFormPPI = 96;
    EXPECT_EQ(TVistaTextBackground().Font()->Size(), 8);
    EXPECT_EQ(TGroupAppearance().Font()->Size(), IsVistaOrLater() ? 9 : 8);
}

TEST(AppearanceAssignTest, EachSetCopiesWhatItCopiesAndTreatsForeignSourcesItsWay) {
    TButtonAppearance Button, ButtonSource;
    ButtonSource.SetColor(1);
    ButtonSource.SetBorderHotColor(2);
    ButtonSource.SetGradientDirection(TGradientDirection::gdHorizontal);
    ButtonSource.SetGradientDirectionHot(TGradientDirection::gdHorizontal);
    ButtonSource.SetSystemFont(false);
    EXPECT_EQ(Fired(Button, [&] { Button.Assign(&ButtonSource); }), 0);
    EXPECT_EQ(Button.Color(), TColor(1));
    EXPECT_EQ(Button.BorderHotColor(), TColor(2));
    EXPECT_EQ(Button.GradientDirection(), TGradientDirection::gdHorizontal);
    EXPECT_EQ(Button.GradientDirectionHot(), TGradientDirection::gdVertical) << "state directions stay";
    EXPECT_TRUE(Button.SystemFont());

    TGradientBackground Gradient;
    Gradient.Assign(&Button);  // ignored
    EXPECT_EQ(Gradient.Color(), clWhite);
    TMirrorGradient Mirror;
    EXPECT_THROW(Mirror.Assign(&Button), EConvertError);

    TVistaGradientBackground Vista, VistaSource;
    VistaSource.SetSteps(3);
    VistaSource.Mirror()->SetColorMirror(4);
    Vista.Assign(&VistaSource);
    EXPECT_EQ(Vista.Steps(), 3);
    EXPECT_EQ(Vista.Mirror()->ColorMirror(), TColor(4));
    TGradientBackground Plain;
    EXPECT_EQ(Fired(Plain, [&] { Plain.Assign(&VistaSource); }), 0) << "a derived source, without notices";
    EXPECT_EQ(Plain.Steps(), 3);

    TQATAppearance QAT, QATSource;
    QATSource.SetSteps(5);
    QATSource.SetFullSizeColorTo(6);
    EXPECT_EQ(Fired(QAT, [&] { QAT.Assign(&QATSource); }), 1) << "FullSizeColorTo goes through its setter";
    EXPECT_EQ(QAT.FullSizeColorTo(), TColor(6));
    EXPECT_EQ(QAT.Steps(), 64) << "Steps is not copied";
    EXPECT_THROW(QAT.Assign(&Button), EConvertError);

    TAppColor App, AppSource;
    AppSource.SetHoverBorderColor(7);
    AppSource.SetSelectedColor(8);
    App.Assign(&AppSource);
    EXPECT_EQ(App.SelectedColor(), TColor(8));
    EXPECT_EQ(App.HoverBorderColor(), TColor(0xE7BE7A)) << "HoverBorderColor is not copied";
    App.Assign(&Button);  // ignored

    TContainerAppearance Container, ContainerSource;
    ContainerSource.SetLine3D(false);
    EXPECT_EQ(Fired(Container, [&] { Container.Assign(&ContainerSource); }), 1);
    EXPECT_THROW(Container.Assign(&Button), EConvertError);

    TCaptionAppearance Caption, CaptionSource;
    CaptionSource.SetCaptionColorHotTo(9);
    CaptionSource.SetCaptionBorderColor(10);
    EXPECT_EQ(Fired(Caption, [&] { Caption.Assign(&CaptionSource); }), 1);
    EXPECT_EQ(Caption.CaptionBorderColor(), TColor(10));
    EXPECT_THROW(Caption.Assign(&Button), EConvertError);

    TToolBarAppearance ToolBar, ToolBarSource;
    ToolBarSource.ColorHot()->SetSteps(11);
    ToolBarSource.SetBorderColor(12);
    ToolBar.Assign(&ToolBarSource);
    EXPECT_EQ(ToolBar.ColorHot()->Steps(), 11);
    EXPECT_EQ(ToolBar.BorderColor(), TColor(12));
    EXPECT_THROW(ToolBar.Assign(&Button), EConvertError);

    TVistaTextBackground Text, TextSource;
    TextSource.SetTextColorExtended(13);
    TextSource.SetShadowColor(14);
    TextSource.Font()->SetSize(20);
    Text.Assign(&TextSource);
    EXPECT_EQ(Text.TextColorExtended(), TColor(13));
    EXPECT_EQ(Text.ShadowColor(), TColor(14));
    EXPECT_EQ(Text.Font()->Size(), 20);
    EXPECT_THROW(Text.Assign(&Button), EConvertError);
}

TEST(AppearanceAssignTest, ClearedTabColoursComeBackFromAFreshTab) {
    TTabAppearance Tab, Fresh;
    Tab.SetGradientHot(TGDIPGradient::ggRadial);
    EXPECT_EQ(Fired(Tab, [&] { Tab.ClearColors(); }), 0);
    EXPECT_EQ(Tab.Color(), clNone);
    EXPECT_EQ(Tab.HighLightColorDown(), clNone);
    EXPECT_EQ(Tab.TextColor(), clNone);
    EXPECT_EQ(Tab.BackGround()->Color(), clWhite) << "the background is not a colour of the tab";
    Tab.Assign(&Fresh);
    for (const TPropInfo* Prop : Tab.PublishedProperties()->Rows()) {
        if (!Prop->GetOrd) continue;
        EXPECT_EQ(Prop->GetOrd(&Tab), Prop->GetOrd(&Fresh)) << Prop->Name;
    }
    TGradientBackground Foreign;
    Tab.Assign(&Foreign);  // ignored
}

TEST(AppearanceAssignTest, AGroupTakesTheOtherGroupsSetsAndFont) {
    TGroupAppearance Group, Source;
    Source.Font()->SetSize(14);
    Source.TabAppearance()->SetTextColor(1);
    Source.CaptionAppearance()->SetCaptionColor(2);
    Source.ToolBarAppearance()->Color()->SetSteps(3);
    Source.SetGradientMirror(TGDIPGradient::ggRadial);
    Source.SetBackground(4);
    Group.Assign(&Source);
    EXPECT_EQ(Group.Font()->Size(), 14);
    EXPECT_EQ(Group.TabAppearance()->TextColor(), TColor(1));
    EXPECT_EQ(Group.CaptionAppearance()->CaptionColor(), TColor(2));
    EXPECT_EQ(Group.ToolBarAppearance()->Color()->Steps(), 3);
    EXPECT_EQ(Group.GradientMirror(), TGDIPGradient::ggRadial);
    EXPECT_EQ(Group.Background(), TColor(4));
    TCaptionAppearance Foreign;
    EXPECT_THROW(Group.Assign(&Foreign), EConvertError);
}

}  // namespace
