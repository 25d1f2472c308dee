#include <gtest/gtest.h>

#include "platform/forms/Themes.h"

namespace {

class StyleServicesTest : public testing::Test {
protected:
    void TearDown() override { VisualStyles() = {}; }
    TCustomStyleServices* Style = StyleServices();
};

TEST_F(StyleServicesTest, TheSystemStyleIsEnabledWithTheVisualStyles) {
    EXPECT_EQ(Style, TStyleManager::ActiveStyle());
    EXPECT_FALSE(TStyleManager::IsCustomStyleActive());
    EXPECT_EQ(Style->Name(), "Windows");
    EXPECT_TRUE(Style->IsSystemStyle());
    EXPECT_FALSE(Style->Enabled());
    EXPECT_EQ(Style->Theme(TThemedElement::teWindow), nullptr);
    TColor Color = clNone;
    EXPECT_FALSE(Style->GetElementColor(Style->GetElementDetails(TThemedMenu::tmPopupItemDisabled),
                                        TElementColor::ecTextColor, Color));
    VisualStyles().Active = true;
    EXPECT_TRUE(Style->Enabled());
}

TEST_F(StyleServicesTest, ElementsTakeTheirPartsColoursAndThemesFromTheStyles) {
    const TThemedElementDetails Edit = Style->GetElementDetails(TThemedEdit::teEditTextNormal);
    EXPECT_EQ(Edit.Part, 1);
    EXPECT_EQ(Edit.State, 1);
    EXPECT_EQ(Style->GetElementDetails(TThemedEdit::teEditTextDisabled).State, ETS_DISABLED);

    VisualStyles().Active = true;
    const struct {
        TThemedElementDetails Details;
        TElementColor Which;
        TColor Expected;
    } Cases[] = {{Style->GetElementDetails(TThemedMenu::tmPopupItemDisabled), TElementColor::ecTextColor, clGrayText},
                 {Style->GetElementDetails(TThemedMenu::tmPopupItemNormal), TElementColor::ecTextColor, clMenuText},
                 {Style->GetElementDetails(TThemedEdit::teEditTextDisabled), TElementColor::ecTextColor,
                  TColor(RGB(109, 109, 109))},
                 {Style->GetElementDetails(TThemedEdit::teEditTextFocused), TElementColor::ecBorderColor,
                  TColor(RGB(0, 120, 215))}};
    for (const auto& C : Cases) {
        TColor Color = clNone;
        EXPECT_TRUE(Style->GetElementColor(C.Details, C.Which, Color)) << C.Details.Part << "/" << C.Details.State;
        EXPECT_EQ(Color, C.Expected) << C.Details.Part << "/" << C.Details.State;
    }
    TColor Color = clNone;
    EXPECT_FALSE(Style->GetElementColor(Style->GetElementDetails(TThemedMenu::tmPopupItemNormal),
                                        TElementColor::ecFillColor, Color));

    HTHEME Window = Style->Theme(TThemedElement::teWindow);
    EXPECT_NE(Window, nullptr);
    EXPECT_EQ(Style->Theme(TThemedElement::teWindow), Window) << "kept";
    EXPECT_EQ(Style->Theme(TThemedElement::teMenu), nullptr) << "the styles draw no menus";
}

}  // namespace
