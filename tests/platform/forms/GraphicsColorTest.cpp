#include <gtest/gtest.h>

#include "platform/forms/Graphics.h"
#include "platform/rtl/Exceptions.h"

namespace {

TEST(Colors, SystemColoursMapThroughGetSysColor) {
    const std::pair<TColor, int> Table[] = {
        {clScrollBar, COLOR_SCROLLBAR}, {clBackground, COLOR_BACKGROUND},
        {clActiveCaption, COLOR_ACTIVECAPTION}, {clMenu, COLOR_MENU}, {clWindow, COLOR_WINDOW},
        {clWindowText, COLOR_WINDOWTEXT}, {clHighlight, COLOR_HIGHLIGHT},
        {clHighlightText, COLOR_HIGHLIGHTTEXT}, {clBtnFace, COLOR_BTNFACE},
        {clBtnShadow, COLOR_BTNSHADOW}, {clGrayText, COLOR_GRAYTEXT}, {clBtnText, COLOR_BTNTEXT},
        {clBtnHighlight, COLOR_BTNHIGHLIGHT}, {cl3DDkShadow, COLOR_3DDKSHADOW},
        {cl3DLight, COLOR_3DLIGHT}, {clInfoText, COLOR_INFOTEXT}, {clInfoBk, COLOR_INFOBK},
        {clHotLight, COLOR_HOTLIGHT}, {clMenuHighlight, COLOR_MENUHILIGHT}, {clMenuBar, COLOR_MENUBAR}};
    for (auto [Color, Index] : Table) {
        EXPECT_EQ(Cardinal(Color), 0xFF000000u | Cardinal(Index));
        EXPECT_EQ(ColorToRGB(Color), GetSysColor(Index)) << ColorToString(Color);
    }
    EXPECT_EQ(Cardinal(clBtnFace), 0xFF00000Fu);
}

TEST(Colors, ChangedSystemColourIsSeen) {
    COLORREF Old = GetSysColor(COLOR_BTNFACE);
    INT Element = COLOR_BTNFACE;
    COLORREF New = RGB(1, 2, 3);
    SetSysColors(1, &Element, &New);
    EXPECT_EQ(ColorToRGB(clBtnFace), New);
    SetSysColors(1, &Element, &Old);
}

TEST(Colors, PlainAndSpecialValues) {
    EXPECT_EQ(ColorToRGB(clRed), RGB(255, 0, 0));
    EXPECT_EQ(ColorToRGB(clNone), 0x1FFFFFFFu);
    EXPECT_EQ(ColorToRGB(TColor(0x80000005)), GetSysColor(COLOR_WINDOW)) << "the older system colour form";
}

TEST(Colors, NamesRoundTrip) {
    for (TColor Color : {clBlack, clMoneyGreen, clBtnFace, clNone, clDefault, clWindowText, cl3DLight}) {
        String Name = ColorToString(Color);
        EXPECT_EQ(Name.substr(0, 2), "cl");
        EXPECT_EQ(StringToColor(Name), Color) << Name;
    }
    EXPECT_EQ(ColorToString(0x123456), "$00123456");
    EXPECT_EQ(StringToColor("$00123456"), 0x123456);
    EXPECT_EQ(StringToColor("CLBTNFACE"), clBtnFace);
    EXPECT_THROW(StringToColor("clNoSuchColour"), EConvertError);
}

TEST(Colors, TextFormatFlags) {
    EXPECT_EQ(TextFormatFlags({TTextFormats::tfCenter, TTextFormats::tfVerticalCenter, TTextFormats::tfSingleLine}),
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EXPECT_EQ(TextFormatFlags({TTextFormats::tfWordBreak, TTextFormats::tfEndEllipsis, TTextFormats::tfNoPrefix}),
              DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX);
}

}  // namespace
