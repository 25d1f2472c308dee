// The looks of the Office toolbar styler: one row of colours for each gradient look, one for each
// flat look, and the steps that pour a row into the appearance sets.
#include <optional>

#include "graphics/VazGDIP.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazToolBarStylers.h"

namespace {

using enum TToolBarStyle;
using enum TGDIPGradient;
using VazToolBar::TGradientDirection;

// The upper half and the mirror (lower) half of a face.
struct TFace {
    TColor Color, ColorTo, Mirror, MirrorTo;
};
constexpr TFace Even(TColor C) { return {C, C, C, C}; }

// A face with its border.
struct TState {
    TFace Face;
    TColor Border;
};

struct TGlowStates {
    TState Hot, Down, Checked;
};

// The toolbar buttons' faces beyond the normal one (two-colour gradients) and their borders.
struct TButtonStates {
    TColor Hot, HotTo, Down, DownTo, Checked, CheckedTo;
    TColor BorderHot, BorderDown, BorderChecked;
};

// A toolbar's caption on a ribbon page, normal and hot.
struct TCaptionLook {
    TColor Color, ColorTo, Text, Hot, HotTo, TextHot;
};

struct TQATLook {
    TColor Color, ColorTo, Border, FullSize, FullSizeTo, FullSizeBorder;
};

// The tab row: its background, the hot and selected tabs (the others show the row through them),
// and the texts.
struct TTabLook {
    TColor Back, BackTo;
    TState Hot, Selected;
    TColor Text, TextHot, TextSelected, TextDisabled;
};

// The highlights of tabs; the shadows are the row's and the page border's, darkened.
struct TLights {
    TColor HighLight, HighLightHot, HighLightSelected, HighLightSelectedHot, HighLightDown;
};

// A gradient look, row by row of the appearance sets it fills.
struct TClassicLook {
    TToolBarStyle Style;
    TColor Back, BackTo, Dock, DockTo, Hot, HotTo;  // Color, DockColor, ColorHot
    TColor Handle, HandleTo, HandleHot, HandleHotTo, HandleDown, HandleDownTo;
    TColor Border, BorderHot, FloatingBorder;
    TColor Button, ButtonTo, ButtonText;
    TButtonStates ButtonStates;
    TState Glow;
    std::optional<TGlowStates> GlowStates;     // none: the common part's orange stays
    std::optional<TGlowStates> CompactStates;  // the compact buttons' own, if any
    TTabLook Tab;
    TLights Lights;
    TState Page, PagerCaption;
    TColor CaptionText, CaptionTextExtended;  // of the pager caption; clNone: the common grey and blue
    TQATLook QAT;
    TCaptionLook Caption;
    TState Group;  // the tab groups' fill, and their text
    TColor GroupText;
};

// The orange of the Office 2003 looks' glow buttons, also Office 2007's.
constexpr TGlowStates Orange{{{0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF}, 0x99CEDB},
                             {{0x76AFF1, 0x4190F3, 0x0E72F1, 0x4C9FFD}, 0x45667B},
                             {{0xB5DBFB, 0x78C7FE, 0x9FEBFD, 0x56B4FE}, 0x45667B}};
constexpr TGlowStates Luna2007Compact{{{0xDCFCFF, 0x9AE8FF, 0x6EE1FF, 0xB5F0FF}, 0x7BC3DB},
                                      {{0x7BB6F5, 0x4A9AF5, 0x1B7FF5, 0x5BA8FD}, 0x3B6383},
                                      {{0xBDDFFB, 0x7FCBFE, 0xA7EEFD, 0x5EB9FE}, 0x3B6383}};
constexpr TGlowStates Office2010Glow{{{0x8AE3FD, 0xC5F0FE, 0x6ADBFF, 0xB5EFFF}, 0x6CC7F1},
                                     {{0x6CD0FF, 0x5AB0F9, 0x4AA1F6, 0x89CDFB}, 0x2C8BE1},
                                     {{0xBBE6FE, 0x7DCBFD, 0x7BC8FC, 0xB9E4FE}, 0x30A0F5}};
constexpr TGlowStates Windows7Glow{{{0xE1F0FD, 0xC9E5FC, 0xB8DCFA, 0xE1F0FD}, 0x7DB9EC},
                                   {{0x8BC9EE, 0x7ABDEB, 0x6DB4E8, 0x8BC9EE}, 0x4A8FC2},
                                   {{0xB5DEF8, 0xA3D3F5, 0x93CAF2, 0xB5DEF8}, 0x5E9FD3}};
constexpr TGlowStates VistaGlow{{{0xFDF6EA, 0xFBEDD6, 0xF7DDB2, 0xF4D19A}, 0xB17F3C},
                                {{0xF8ECDB, 0xF2DCC1, 0xE9C79F, 0xDFB580}, 0x8B622C},
                                {{0xF5E6CE, 0xEFD6B2, 0xE5C18F, 0xDAAE70}, 0x8B622C}};
constexpr TGlowStates ClassicGlow{{Even(0xD2BDB6), 0x6A240A}, {Even(0xB59285), 0x6A240A}, {Even(0xD8D5D4), 0x6A240A}};
constexpr TGlowStates TerminalGlow{{Even(0xC0C0C0), 0x808080}, {Even(clHighlight), 0x808080}, {Even(0x808080), 0x808080}};

constexpr TButtonStates OrangeButtons{0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x8ED3FF, 0x8ED3FF, 0x55ADFF, 0x99CEDB, 0x45667B, 0x45667B};
constexpr TButtonStates Office2010Buttons{0x8AE3FD, 0xD7F6FF, 0x6CD0FF, 0x89CDFB, 0xBBE6FE, 0x7DCBFD, 0x6CC7F1, 0x2C8BE1, 0x30A0F5};
constexpr TButtonStates Windows7Buttons{0xFDFBFA, 0xFCF0E3, 0xFCEBDC, 0xFCDBC1, 0xFCE6D3, 0xFAD9BC, 0xE3C3A7, 0xC89E7B, 0xC89E7B};
constexpr TButtonStates VistaButtons{0xFDF6EA, 0xF4D19A, 0xF2DCC1, 0xDFB580, 0xEFD6B2, 0xDAAE70, 0xB17F3C, 0x8B622C, 0x8B622C};
constexpr TButtonStates ClassicButtons{0xD2BDB6, 0xD2BDB6, 0xB59285, 0xB59285, 0xD8D5D4, 0xD8D5D4, 0x6A240A, 0x6A240A, 0x6A240A};
constexpr TButtonStates TerminalButtons{0xC0C0C0, 0xC0C0C0, clHighlight, clHighlight, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080};

constexpr TLights Office2003Lights{0xFFFFFF, 0xFFFFFF, 0x63CCF8, 0xBDFFFF, 0xFFFBD0};
constexpr TLights Office2007Lights{0xFFFABF, 0xFDF4ED, 0x63CCF8, 0xBDFFFF, 0xFFFBD0};
constexpr TLights PlainLights{0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

// The contextual tab groups of the Office 2003 and 2007 looks.
constexpr TState AmberGroup{{0xA4E9FF, 0x59DAFF, 0x59DAFF, 0xA4E9FF}, 0x2E8AD3};

constexpr TClassicLook ClassicLooks[] = {
    {bsOffice2003Blue, 0xFDEADA, 0xE4AE88, 0xF5BFA0, 0xFADAC4, clNone, clNone,
     0xF1A675, 0x913500, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x8ED3FF, clNone, clNone, 0x913500,
     0xFDEADA, 0xE4AE88, 0x000000, OrangeButtons,
     {{0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0}, 0xE0B99B}, std::nullopt, std::nullopt,
     {0xE4AE88, 0xFADAC4, {{0xCCF4FF, 0x91D0FF, 0x91D0FF, 0xCCF4FF}, 0x99CEDB},
      {{0xFCDCC4, 0xFCE1CB, 0xFCE1CB, 0xFADAC4}, 0xE3B28D}, 0x000000, 0x000000, 0x000000, 0x6D6D6D},
     Office2003Lights,
     {{0xFADAC4, 0xFCE1CB, 0xFCE1CB, 0xFDE8D7}, 0xE3B28D}, {{0xE4AE88, 0xEDBF9C, 0xEDBF9C, 0xF5D0B4}, 0xC08552},
     0x5D2900, clNone,
     {0xFDEADA, 0xE4AE88, 0x913500, 0xFDEADA, 0xF5D3B9, 0xE3B28D},
     {clHighlight, clNone, 0xFFFFFF, clHighlight, clNone, 0xFFFFFF},
     AmberGroup, 0x000000},
    {bsOffice2003Silver, 0xF7F3F3, 0xC8B2B1, 0xE2D2D0, 0xF5EEEC, clNone, clNone,
     0xB5A5A4, 0x6F4B4B, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x8ED3FF, clNone, clNone, 0x6F4B4B,
     0xF7F3F3, 0xC8B2B1, 0x000000, OrangeButtons,
     {{0xF5EEEC, 0xE2D2D0, 0xD8C6C4, 0xC8B2B1}, 0x947C7C}, std::nullopt, std::nullopt,
     {0xC8B2B1, 0xE2D2D0, {{0xCCF4FF, 0x91D0FF, 0x91D0FF, 0xCCF4FF}, 0x99CEDB},
      {{0xF7F3F3, 0xF5EEEC, 0xF5EEEC, 0xE2D2D0}, 0x947C7C}, 0x000000, 0x000000, 0x000000, 0x5E5E5E},
     Office2003Lights,
     {{0xF5EEEC, 0xEFE6E4, 0xEFE6E4, 0xF7F3F3}, 0x947C7C}, {{0xF7F3F3, 0xF5EEEC, 0xF5EEEC, 0xEFE6E4}, 0x947C7C},
     clNone, clNone,
     {0xF7F3F3, 0xC8B2B1, 0x6F4B4B, 0xF5EEEC, 0xE2D2D0, 0x947C7C},
     {0x7A5F5F, clNone, 0xFFFFFF, 0x6F4B4B, clNone, 0xFFFFFF},
     AmberGroup, 0x000000},
    {bsOffice2003Olive, 0xDEF7F4, 0x8CC0B1, 0xA7D9CC, 0xDEF7F4, clNone, clNone,
     0x8CC0B1, 0x385D3F, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x8ED3FF, clNone, clNone, 0x385D3F,
     0xDEF7F4, 0x8CC0B1, 0x000000, OrangeButtons,
     {{0xDCFAF5, 0xB9E6DC, 0xA7D9CC, 0x8CC0B1}, 0x588060}, std::nullopt, std::nullopt,
     {0x8CC0B1, 0xB9E6DC, {{0xCCF4FF, 0x91D0FF, 0x91D0FF, 0xCCF4FF}, 0x99CEDB},
      {{0xDEF7F4, 0xDCFAF5, 0xDCFAF5, 0xB9E6DC}, 0x588060}, 0x000000, 0x000000, 0x000000, 0x4F4F4F},
     Office2003Lights,
     {{0xDCFAF5, 0xCFF0EA, 0xCFF0EA, 0xDEF7F4}, 0x588060}, {{0xDEF7F4, 0xDCFAF5, 0xDCFAF5, 0xCFF0EA}, 0x588060},
     clNone, clNone,
     {0xDEF7F4, 0x8CC0B1, 0x385D3F, 0xDCFAF5, 0xB9E6DC, 0x588060},
     {0x588060, clNone, 0xFFFFFF, 0x385D3F, clNone, 0xFFFFFF},
     AmberGroup, 0x000000},
    {bsOffice2003Classic, 0xF3F5F6, 0xC9D1D5, 0xD8E1E4, 0xF3F5F6, clNone, clNone,
     0x808080, 0x808080, 0xD2BDB6, 0xD2BDB6, 0xB59285, 0xB59285, clNone, clNone, 0x808080,
     0xF3F5F6, 0xC9D1D5, 0x000000, ClassicButtons,
     {{0xFFFFFF, 0xF3F5F6, 0xE3E8EA, 0xF3F5F6}, 0x9CA3A6}, ClassicGlow, std::nullopt,
     {0xC9D1D5, 0xE3E8EA, {Even(0xD2BDB6), 0x6A240A}, {{0xFFFFFF, 0xF3F5F6, 0xF3F5F6, 0xF3F5F6}, 0x808080},
      0x000000, 0x000000, 0x000000, 0x5E5E5E},
     PlainLights,
     {{0xF3F5F6, 0xF3F5F6, 0xEBEEF0, 0xFFFFFF}, 0x808080}, {{0xF3F5F6, 0xEBEEF0, 0xEBEEF0, 0xE3E8EA}, 0x808080},
     clNone, clNone,
     {0xF3F5F6, 0xC9D1D5, 0x808080, 0xF3F5F6, 0xE3E8EA, 0x808080},
     {0x808080, clNone, 0xFFFFFF, 0x6A240A, clNone, 0xFFFFFF},
     {Even(0xD2BDB6), 0x6A240A}, 0x000000},
    {bsOffice2007Luna, 0xEDD8C7, 0xF6E9D9, 0xEDD8C7, 0xFAF1E9, 0xFAF1E9, 0xF3E3D3,
     0xDFD2C5, 0xE0C7AD, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x8ED3FF, 0xDEC1A9, 0xC5A68A, 0xC09F82,
     0xCFF0EA, 0x8CC0B1, 0x8B4215, OrangeButtons,
     {{0xEEDBC8, 0xF6DDC9, 0xEDD4C0, 0xF7E1D0}, 0xE0B99B}, Orange, Luna2007Compact,
     {0xFFDBBF, clNone, {{0xDDE5E4, 0xFFDEC5, 0xD5DFDD, 0xA3D3E1}, 0xEABC99},
      {{0xFEF6F0, 0xFAF1E9, 0xFAF1E9, 0xF6EAE0}, 0xE3B28D}, 0x8B4215, 0x8B4215, 0x8B4215, 0x808080},
     Office2007Lights,
     {{0xF3E5DA, 0xF0DECE, 0xF0DECE, 0xFFF4E3}, 0xE3B28D}, {{0xECE7E2, 0xF1E4D8, 0xF1E4D8, 0xF9EEE3}, 0xDEC1A9},
     clNone, clNone,
     {0xF4E7DE, 0xEED8C9, 0xD5B39A, 0xF3E5DA, 0xEDD8C7, 0xDEC1A9},
     {0xF2DAC2, 0xF0D9C1, 0xAA6A3E, 0xF7E3CE, 0xF2DAC2, 0xAA6A3E},
     {{0xC4F0FD, 0x91E1FB, 0x91E1FB, 0xC4F0FD}, 0x3FA9E8}, 0x8B4215},
    {bsOffice2007Obsidian, 0xF2F1F0, 0xD7D4CF, 0x535353, 0x4B4B4B, 0xF8F7F6, 0xE4E2DF,
     0x8A8A8A, 0x535353, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x8ED3FF, 0xB7AFA9, 0x99CEDB, 0x535353,
     0xF2F1F0, 0xD7D4CF, 0x000000, OrangeButtons,
     {{0xF2F1F0, 0xE4E2DF, 0xD7D4CF, 0xE8E6E2}, 0xB7AFA9}, Orange, std::nullopt,
     {0x535353, clNone, {{0x7A7A7A, 0x6A6A6A, 0x5E5E5E, 0x7A7A7A}, 0x9A9A9A},
      {{0xF2F1F0, 0xE4E2DF, 0xD7D4CF, 0xE8E6E2}, 0x8A8A8A}, 0xFFFFFF, 0xFFFFFF, 0x000000, 0xA0A0A0},
     Office2007Lights,
     {{0xF2F1F0, 0xE4E2DF, 0xD7D4CF, 0xE8E6E2}, 0x8A8A8A}, {{0x535353, 0x4B4B4B, 0x4B4B4B, 0x535353}, 0x3C3C3C},
     0xFFFFFF, 0xFFD8A8,
     {0x535353, 0x474747, 0x383838, 0xF2F1F0, 0xD7D4CF, 0x8A8A8A},
     {0xD7D4CF, 0xCBC7C2, 0x464646, 0xE4E2DF, 0xD7D4CF, 0x464646},
     AmberGroup, 0x000000},
    {bsWhidbeyStyle, 0xF5F9FA, 0xC2D0D1, 0xDFEDF0, 0xF5F9FA, clNone, clNone,
     0xA8C0C0, 0x8A9A9B, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x8ED3FF, clNone, clNone, 0x8A9A9B,
     0xF5F9FA, 0xC2D0D1, 0x000000, OrangeButtons,
     {{0xF5F9FA, 0xE2EBEC, 0xD6E0E1, 0xC2D0D1}, 0x8A9A9B}, std::nullopt, std::nullopt,
     {0xC2D0D1, 0xDFEDF0, {{0xCCF4FF, 0x91D0FF, 0x91D0FF, 0xCCF4FF}, 0x99CEDB},
      {{0xFFFFFF, 0xF5F9FA, 0xF5F9FA, 0xE2EBEC}, 0x99A8AC}, 0x000000, 0x000000, 0x000000, 0x5E5E5E},
     Office2003Lights,
     {{0xF5F9FA, 0xEEF3F4, 0xEEF3F4, 0xFAFCFC}, 0x99A8AC}, {{0xF5F9FA, 0xEEF3F4, 0xEEF3F4, 0xE2EBEC}, 0x99A8AC},
     clNone, clNone,
     {0xF5F9FA, 0xC2D0D1, 0x8A9A9B, 0xF5F9FA, 0xE2EBEC, 0x99A8AC},
     {0x6A7A7B, clNone, 0xFFFFFF, 0x5A6A6B, clNone, 0xFFFFFF},
     AmberGroup, 0x000000},
    {bsOffice2007Silver, 0xF7F7F7, 0xEBE9E7, 0xF2F1F0, 0xFAF9F8, 0xFBFBFB, 0xF0EFEE,
     0xDDDBD9, 0xC7C4C1, 0xCCF4FF, 0x91D0FF, 0x4E91FE, 0x8ED3FF, 0xD0CCC9, 0xB0A49F, 0xB0A49F,
     0xF7F7F7, 0xEBE9E7, 0x5C534C, OrangeButtons,
     {{0xF9F9F9, 0xEEEEEE, 0xE5E5E4, 0xF5F5F5}, 0xCCCAC9}, Orange, Luna2007Compact,
     {0xF2F1F0, clNone, {{0xF5F5F5, 0xEBEBEB, 0xE5E5E5, 0xDDDDDD}, 0xC9C2BD},
      {{0xFFFFFF, 0xF9F9F9, 0xF5F5F5, 0xF0F0F0}, 0xB0A49F}, 0x5C534C, 0x5C534C, 0x5C534C, 0x808080},
     Office2007Lights,
     {{0xF9F9F9, 0xF2F1F0, 0xF0EEEC, 0xF9F9F9}, 0xB0A49F}, {{0xF5F5F5, 0xEEEEEE, 0xEEEEEE, 0xF2F1F0}, 0xD0CCC9},
     clNone, clNone,
     {0xF5F4F3, 0xE6E4E2, 0xC0B8B2, 0xF7F7F7, 0xEBE9E7, 0xB0A49F},
     {0xE5E3E1, 0xDCD9D6, 0x5C534C, 0xF0EFEE, 0xE5E3E1, 0x5C534C},
     {{0xC4F0FD, 0x91E1FB, 0x91E1FB, 0xC4F0FD}, 0x3FA9E8}, 0x5C534C},
    {bsWindowsVista, 0xFFFFFF, 0xF1EDEB, 0xF5F5F5, 0xFFFFFF, clNone, clNone,
     0xC0C0C0, 0xA0A0A0, 0xFBEDD6, 0xF4D19A, 0xF2DCC1, 0xDFB580, 0xC7C7C7, 0xB17F3C, 0x808080,
     0xFFFFFF, 0xF1EDEB, 0x000000, VistaButtons,
     {{0xF2F2F2, 0xEBEBEB, 0xDDDDDD, 0xCFCFCF}, 0x707070}, VistaGlow, std::nullopt,
     {0xF5F5F5, clNone, {{0xFDF6EA, 0xFBEDD6, 0xF7DDB2, 0xF4D19A}, 0xB17F3C}, {Even(0xFFFFFF), 0x958C89},
      0x000000, 0x000000, 0x000000, 0x808080},
     PlainLights,
     {{0xFFFFFF, 0xFFFFFF, 0xF7F5F4, 0xFFFFFF}, 0x958C89}, {{0xF5F5F5, 0xF0F0F0, 0xF0F0F0, 0xF5F5F5}, 0xDDDDDD},
     clNone, clNone,
     {0xFFFFFF, 0xF1EDEB, 0xA0A0A0, 0xFFFFFF, 0xF1EDEB, 0x958C89},
     {0xEBE5E1, 0xE2DAD5, 0x404040, 0xF4EFEC, 0xEBE5E1, 0x404040},
     {{0xF7DDB2, 0xF4D19A, 0xF4D19A, 0xF7DDB2}, 0xB17F3C}, 0x000000},
    {bsWindows7, 0xDBC9BA, 0xDBC9BA, 0xDBC9BA, 0xDBC9BA, clNone, clNone,
     0xECB58C, 0xECB58C, 0xF9F0EA, 0xF3E1D3, 0xFCEBDC, 0xFCDBC1, 0xD2BFB2, 0xC89E7B, 0xB5A28E,
     0xFCEBDC, 0xFCDBC1, 0x000000, Windows7Buttons,
     {{0xFBF8F6, 0xF6F1ED, 0xF0E8E2, 0xFBF8F6}, 0xD2BEB0}, Windows7Glow, std::nullopt,
     {0xF5E9DF, 0xF5E9DF, {{0xF9F0EA, 0xF9F0EA, 0xF6E9DF, 0xF9F0EA}, 0xDCC4B2},
      {{0xFFFDFB, 0xFFFDFB, 0xFFFDFB, 0xFFFDFB}, 0xDBC9BA}, 0x5B391E, 0x5B391E, 0x5B391E, 0x808080},
     PlainLights,
     {{0xFFFDFB, 0xFCF7F2, 0xFCF7F2, 0xF5E7DC}, 0xDBC9BA}, {{0xF5E9DF, 0xF5E9DF, 0xF5E9DF, 0xF5E9DF}, 0xDBC9BA},
     clNone, clNone,
     {0xF5E9DF, 0xF5E9DF, 0xD2BFB2, 0xFFFDFB, 0xF5E7DC, 0xDBC9BA},
     {0xF5E7DC, 0xF8EDE4, 0x998373, 0xFAF1EA, 0xF5E7DC, 0x998373},
     {{0xC4F0FD, 0x91E1FB, 0x91E1FB, 0xC4F0FD}, 0x3FA9E8}, 0x5B391E},
    {bsTerminal, clBtnFace, clBtnFace, clBtnFace, clBtnFace, clNone, clNone,
     0x808080, 0x808080, 0xC0C0C0, 0xC0C0C0, clHighlight, clHighlight, 0x808080, 0x808080, 0x808080,
     clBtnFace, clBtnFace, 0x000000, TerminalButtons,
     {Even(clBtnFace), 0x808080}, TerminalGlow, std::nullopt,
     {clBtnFace, clBtnFace, {Even(0xC0C0C0), 0x808080}, {Even(0xFFFFFF), 0x808080}, 0x000000, 0x000000, 0x000000, 0x767676},
     PlainLights,
     {Even(0xFFFFFF), 0x808080}, {Even(clBtnFace), 0x808080},
     clNone, clNone,
     {clBtnFace, clBtnFace, 0x808080, clBtnFace, clBtnFace, 0x808080},
     {0x808080, clNone, 0xFFFFFF, clHighlight, clNone, 0xFFFFFF},
     {Even(0xC0C0C0), 0x808080}, 0x000000},
    {bsOffice2010Blue, 0xFDF6EF, 0xF0DAC7, 0xF0DAC7, 0xFDF6EF, 0xFFFBF7, 0xF5E4D6,
     0xFDF6EF, 0xF0DAC7, 0xD7F6FF, 0x8AE3FD, 0x89CDFB, 0x6CD0FF, 0xDAB79E, 0x6CC7F1, 0xC7B29F,
     0xFDF6EF, 0xF0DAC7, 0x5B391E, Office2010Buttons,
     {{0xFDF6EF, 0xF0DAC7, 0xEBD1BB, 0xF5E4D6}, 0xC7B29F}, Office2010Glow, std::nullopt,
     {0xFAF4ED, 0xFEFCFA, {{0xFAF4ED, 0xFAF4ED, 0xF5E8DC, 0xFAF4ED}, 0xDAB79E},
      {{0xFFFAF5, 0xFFFAF5, 0xFFFAF5, 0xFFFAF5}, 0xC7B29F}, 0x5B391E, 0x5B391E, 0x5B391E, 0x808080},
     PlainLights,
     {{0xFFFAF5, 0xFDF3EB, 0xFDF3EB, 0xF6E9DC}, 0xC7B29F}, {{0xFFFAF5, 0xFDF3EB, 0xFDF3EB, 0xFAF4ED}, 0xDAB79E},
     clNone, clNone,
     {0xFDF6EF, 0xF0DAC7, 0xC7B29F, 0xFFFAF5, 0xF6E9DC, 0xC7B29F},
     {0xF6E9DC, 0xF2E1D2, 0x5B391E, 0xFBF1E8, 0xF6E9DC, 0x5B391E},
     {}, clNone},
    {bsOffice2010Silver, 0xFFFFFF, 0xEDE5E0, 0xEDE5E0, 0xFFFFFF, 0xFFFFFF, 0xF4F0ED,
     0xFFFFFF, 0xEDE5E0, 0xD7F6FF, 0x8AE3FD, 0x89CDFB, 0x6CD0FF, 0xD8D0CB, 0x6CC7F1, 0xD2CDC8,
     0xFFFFFF, 0xEDE5E0, 0x3B3B3B, Office2010Buttons,
     {{0xFFFFFF, 0xEDE5E0, 0xE4DCD6, 0xF4F0ED}, 0xD2CDC8}, Office2010Glow, std::nullopt,
     {0xF4F0ED, 0xFFFFFF, {{0xFBF9F8, 0xFBF9F8, 0xF4F0ED, 0xFBF9F8}, 0xD8D0CB},
      {Even(0xFFFFFF), 0xD2CDC8}, 0x3B3B3B, 0x3B3B3B, 0x3B3B3B, 0x808080},
     PlainLights,
     {{0xFFFFFF, 0xFFFFFF, 0xF8F6F4, 0xF4F0ED}, 0xD2CDC8}, {{0xFFFFFF, 0xFBF9F8, 0xFBF9F8, 0xF4F0ED}, 0xD8D0CB},
     clNone, clNone,
     {0xFFFFFF, 0xEDE5E0, 0xD2CDC8, 0xFFFFFF, 0xF4F0ED, 0xD2CDC8},
     {0xF4F0ED, 0xEDE8E4, 0x3B3B3B, 0xFBF9F8, 0xF4F0ED, 0x3B3B3B},
     {}, clNone},
    {bsOffice2010Black, 0xCFCFCF, 0xA5A5A5, 0x6D6D6D, 0x5A5A5A, 0xDEDEDE, 0xBFBFBF,
     0xBFBFBF, 0x919191, 0xD7F6FF, 0x8AE3FD, 0x89CDFB, 0x6CD0FF, 0x6D6D6D, 0x6CC7F1, 0x4B4B4B,
     0xCFCFCF, 0xA5A5A5, 0x000000, Office2010Buttons,
     {{0xBFBFBF, 0x919191, 0x7D7D7D, 0xA5A5A5}, 0x6D6D6D}, Office2010Glow, std::nullopt,
     {0x4B4B4B, 0x3A3A3A, {{0x6D6D6D, 0x636363, 0x585858, 0x6D6D6D}, 0x8A8A8A},
      {{0xDEDEDE, 0xD5D5D5, 0xC8C8C8, 0xD0D0D0}, 0x4B4B4B}, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x808080},
     PlainLights,
     {{0xDEDEDE, 0xD5D5D5, 0xC8C8C8, 0xE4E4E4}, 0x4B4B4B}, {{0x4B4B4B, 0x444444, 0x444444, 0x3A3A3A}, 0x2F2F2F},
     0xFFFFFF, 0xFFD8A8,
     {0x5A5A5A, 0x4B4B4B, 0x3A3A3A, 0xCFCFCF, 0xA5A5A5, 0x6D6D6D},
     {0xC8C8C8, 0xBDBDBD, 0x262626, 0xD5D5D5, 0xC8C8C8, 0x262626},
     {}, clNone},
};

bool IsOffice2010(TToolBarStyle S) { return S == bsOffice2010Blue || S == bsOffice2010Silver || S == bsOffice2010Black; }
bool IsOffice2013(TToolBarStyle S) { return S == bsOffice2013White || S == bsOffice2013LightGray || S == bsOffice2013Gray; }
bool IsOffice2016(TToolBarStyle S) { return S == bsOffice2016White || S == bsOffice2016Gray || S == bsOffice2016Black; }
bool IsFlatWindows(TToolBarStyle S) { return S == bsWindows8 || S == bsWindows10; }
bool IsFlat(TToolBarStyle S) { return IsFlatWindows(S) || IsOffice2013(S) || IsOffice2016(S); }
bool IsXP(TToolBarStyle S) { return S == bsWindowsXP || S == bsOfficeXP; }
bool IsOffice2007(TToolBarStyle S) {
    return S == bsOffice2007Luna || S == bsOffice2007Obsidian || S == bsOffice2007Silver;
}

// The XP looks follow the system's colours.
TClassicLook XPLook() {
    const TColor Hot = BlendColors(clHighlight, clWindow, 30), Down = BlendColors(clHighlight, clWindow, 50);
    const TColor Checked = BlendColors(clHighlight, clBtnFace, 20);
    return {bsWindowsXP, clBtnFace, clBtnFace, clBtnFace, clBtnFace, clNone, clNone,
            clBtnShadow, clBtnShadow, clHighlight, clHighlight, clHighlight, clHighlight, clBtnShadow, clHighlight,
            clBtnShadow, clBtnFace, clBtnFace, clBtnText,
            {Hot, Hot, Down, Down, Checked, Checked, clHighlight, clHighlight, clHighlight},
            {Even(clBtnFace), clBtnShadow},
            TGlowStates{{Even(Hot), clHighlight}, {Even(Down), clHighlight}, {Even(Checked), clHighlight}}, std::nullopt,
            {clBtnFace, clBtnFace, {Even(Hot), clHighlight}, {Even(clWindow), clBtnShadow},
             clBtnText, clBtnText, clBtnText, clGrayText},
            PlainLights,
            {{clWindow, clWindow, clBtnFace, clBtnFace}, clBtnShadow}, {Even(clBtnFace), clBtnShadow},
            clNone, clNone,
            {clBtnFace, clBtnFace, clBtnShadow, clBtnFace, clBtnFace, clBtnShadow},
            {clHighlight, clNone, clHighlightText, clHighlight, clNone, clHighlightText},
            {Even(Hot), clHighlight}, clBtnText};
}

TClassicLook ClassicLookOf(TToolBarStyle Style) {
    if (IsXP(Style)) return XPLook();
    for (const TClassicLook& Look : ClassicLooks)
        if (Look.Style == Style) return Look;
    throw Exception("Invalid look");
}

// Windows 7 under a pager that does not show the scenic ribbon.
void ApplyWindows7VariantB(TCustomVazToolBarStyler* S) {
    S->Color()->SetColor(0xFCEBDC);
    S->Color()->SetColorTo(0xFCDBC1);
    S->DockColor()->SetColor(0xFCDBC1);
    S->DockColor()->SetColorTo(0xFCDBC1);
    S->PageAppearance()->SetColor(0xFCEBDC);
    S->QATAppearance()->SetColor(0xFCEBDC);
    S->QATAppearance()->SetColorTo(0xFCDBC1);
    S->QATAppearance()->SetBorderColor(0xCEA27D);
}

// ---------------------------------------------------------------------------------------------
// Pouring a row into the sets

void SetGlowFace(TGlowButtonAppearance* A, const TState& S) {
    A->SetColor(S.Face.Color);
    A->SetColorTo(S.Face.ColorTo);
    A->SetColorMirror(S.Face.Mirror);
    A->SetColorMirrorTo(S.Face.MirrorTo);
    A->SetBorderColor(S.Border);
}

void SetGlowStates(TGlowButtonAppearance* A, const TGlowStates& S) {
    A->SetColorHot(S.Hot.Face.Color);
    A->SetColorHotTo(S.Hot.Face.ColorTo);
    A->SetColorMirrorHot(S.Hot.Face.Mirror);
    A->SetColorMirrorHotTo(S.Hot.Face.MirrorTo);
    A->SetBorderColorHot(S.Hot.Border);
    A->SetColorDown(S.Down.Face.Color);
    A->SetColorDownTo(S.Down.Face.ColorTo);
    A->SetColorMirrorDown(S.Down.Face.Mirror);
    A->SetColorMirrorDownTo(S.Down.Face.MirrorTo);
    A->SetBorderColorDown(S.Down.Border);
    A->SetColorChecked(S.Checked.Face.Color);
    A->SetColorCheckedTo(S.Checked.Face.ColorTo);
    A->SetColorMirrorChecked(S.Checked.Face.Mirror);
    A->SetColorMirrorCheckedTo(S.Checked.Face.MirrorTo);
    A->SetBorderColorChecked(S.Checked.Border);
}

void AllVertical(TGlowButtonAppearance* A) {
    for (auto Set : {&TGlowButtonAppearance::SetGradient, &TGlowButtonAppearance::SetGradientMirror,
                     &TGlowButtonAppearance::SetGradientHot, &TGlowButtonAppearance::SetGradientMirrorHot,
                     &TGlowButtonAppearance::SetGradientDown, &TGlowButtonAppearance::SetGradientMirrorDown,
                     &TGlowButtonAppearance::SetGradientChecked, &TGlowButtonAppearance::SetGradientMirrorChecked,
                     &TGlowButtonAppearance::SetGradientDisabled, &TGlowButtonAppearance::SetGradientMirrorDisabled})
        (A->*Set)(ggVertical);
}

// The disabled face: the normal one, its border grey.
void SetGlowDisabled(TGlowButtonAppearance* A, TColor Border) {
    A->SetColorDisabled(A->Color());
    A->SetColorDisabledTo(A->ColorTo());
    A->SetColorMirrorDisabled(A->ColorMirror());
    A->SetColorMirrorDisabledTo(A->ColorMirrorTo());
    A->SetBorderColorDisabled(Border);
}

template <typename A>
void SetFace(A* Set, const TState& S) {
    Set->SetColor(S.Face.Color);
    Set->SetColorTo(S.Face.ColorTo);
    Set->SetColorMirror(S.Face.Mirror);
    Set->SetColorMirrorTo(S.Face.MirrorTo);
    Set->SetBorderColor(S.Border);
    Set->SetGradient(ggVertical);
    Set->SetGradientMirror(ggVertical);
}

void SetBackground(TVistaGradientBackground* B, TColor Color, TColor ColorTo) {
    B->SetColor(Color);
    B->SetColorTo(ColorTo);
    B->SetDirection(TGradientDirection::gdVertical);
    B->Mirror()->SetColor(Color);
    B->Mirror()->SetColorTo(ColorTo);
    B->Mirror()->SetColorMirror(ColorTo);
    B->Mirror()->SetColorMirrorTo(Color);
}

void SetDock(TGradientBackground* B, TColor Color, TColor ColorTo) {
    B->SetColor(Color);
    B->SetColorTo(ColorTo);
    B->SetDirection(TGradientDirection::gdHorizontal);
    B->SetSteps(128);
}

void SetTabs(TCustomTabAppearance* T, const TTabLook& L, const TLights& Lights) {
    T->BackGround()->SetColor(L.Back);
    T->BackGround()->SetColorTo(L.BackTo);
    T->BackGround()->SetDirection(TGradientDirection::gdVertical);
    T->SetColor(clNone);
    T->SetColorTo(clNone);
    T->SetColorMirror(clNone);
    T->SetColorMirrorTo(clNone);
    T->SetBorderColor(clNone);
    T->SetColorHot(L.Hot.Face.Color);
    T->SetColorHotTo(L.Hot.Face.ColorTo);
    T->SetColorMirrorHot(L.Hot.Face.Mirror);
    T->SetColorMirrorHotTo(L.Hot.Face.MirrorTo);
    T->SetBorderColorHot(L.Hot.Border);
    T->SetColorSelected(L.Selected.Face.Color);
    T->SetColorSelectedTo(L.Selected.Face.ColorTo);
    T->SetColorMirrorSelected(L.Selected.Face.Mirror);
    T->SetColorMirrorSelectedTo(L.Selected.Face.MirrorTo);
    T->SetBorderColorSelected(L.Selected.Border);
    T->SetBorderColorSelectedHot(L.Selected.Border);
    T->SetBorderColorDown(L.Hot.Border);
    T->SetColorDisabled(clNone);
    T->SetColorDisabledTo(clNone);
    T->SetColorMirrorDisabled(clNone);
    T->SetColorMirrorDisabledTo(clNone);
    T->SetBorderColorDisabled(clNone);
    T->SetTextColor(L.Text);
    T->SetTextColorHot(L.TextHot);
    T->SetTextColorSelected(L.TextSelected);
    T->SetTextColorDisabled(L.TextDisabled);
    for (auto Set : {&TCustomTabAppearance::SetGradient, &TCustomTabAppearance::SetGradientHot,
                     &TCustomTabAppearance::SetGradientSelected, &TCustomTabAppearance::SetGradientDisabled,
                     &TCustomTabAppearance::SetGradientMirror, &TCustomTabAppearance::SetGradientMirrorHot,
                     &TCustomTabAppearance::SetGradientMirrorSelected, &TCustomTabAppearance::SetGradientMirrorDisabled})
        (T->*Set)(ggVertical);
    T->SetShadowColor(DarkenColor(ColorToRGB(L.Back), 10));
    T->SetHighLightColor(Lights.HighLight);
    T->SetHighLightColorHot(Lights.HighLightHot);
    T->SetHighLightColorSelected(Lights.HighLightSelected);
    T->SetHighLightColorSelectedHot(Lights.HighLightSelectedHot);
    T->SetHighLightColorDown(Lights.HighLightDown);
}

void SetButtons(VazToolBar::TButtonAppearance* B, const TClassicLook& L) {
    const TButtonStates& S = L.ButtonStates;
    B->SetColor(L.Button);
    B->SetColorTo(L.ButtonTo);
    B->SetColorHot(S.Hot);
    B->SetColorHotTo(S.HotTo);
    B->SetColorDown(S.Down);
    B->SetColorDownTo(S.DownTo);
    B->SetColorChecked(S.Checked);
    B->SetColorCheckedTo(S.CheckedTo);
    B->SetBorderColor(clNone);
    B->SetBorderHotColor(S.BorderHot);
    B->SetBorderDownColor(S.BorderDown);
    B->SetBorderCheckedColor(S.BorderChecked);
    B->SetCaptionTextColor(L.ButtonText);
    B->SetCaptionTextColorHot(L.ButtonText);
    B->SetCaptionTextColorDown(L.ButtonText);
    B->SetCaptionTextColorChecked(L.ButtonText);
    B->SetGradientDirection(TGradientDirection::gdVertical);
}

void SetCaption(TCaptionAppearance* C, const TCaptionLook& L) {
    C->SetCaptionColor(L.Color);
    C->SetCaptionColorTo(L.ColorTo);
    C->SetCaptionTextColor(L.Text);
    C->SetCaptionColorHot(L.Hot);
    C->SetCaptionColorHotTo(L.HotTo);
    C->SetCaptionTextColorHot(L.TextHot);
    C->SetCaptionBorderColor(clNone);
    C->SetCaptionBorderColorHot(clNone);
}

void SetQAT(TQATAppearance* Q, const TQATLook& L) {
    Q->SetColor(L.Color);
    Q->SetColorTo(L.ColorTo);
    Q->SetBorderColor(L.Border);
    Q->SetFullSizeColor(L.FullSize);
    Q->SetFullSizeColorTo(L.FullSizeTo);
    Q->SetFullSizeBorderColor(L.FullSizeBorder);
}

// The tab groups: their fill and text, and copies of the tab, page and caption sets, the tabs
// bordered in the group's colour.
void SetGroups(TCustomVazToolBarStyler* S, const TState& Fill, TColor Text) {
    TGroupAppearance* G = S->GroupAppearance();
    G->SetTextColor(Text);
    SetFace(G, Fill);
    G->TabAppearance()->Assign(S->TabAppearance());
    G->PageAppearance()->Assign(S->PageAppearance());
    G->CaptionAppearance()->Assign(S->CaptionAppearance());
    TVistaPageBackground* Page = S->PageAppearance();
    TToolBarAppearance* ToolBar = G->ToolBarAppearance();
    ToolBar->Color()->SetColor(Page->Color());
    ToolBar->Color()->SetColorTo(Page->ColorMirrorTo());
    ToolBar->SetBorderColor(Page->BorderColor());
    ToolBar->ColorHot()->SetColor(Page->Color());
    ToolBar->ColorHot()->SetColorTo(S->ColorHot()->Mirror()->ColorMirrorTo());
    G->TabAppearance()->SetBorderColorHot(Fill.Border);
    G->TabAppearance()->SetBorderColorSelected(Fill.Border);
    G->TabAppearance()->SetBorderColorSelectedHot(Fill.Border);
}

// Drag grip, bevel, round edges, floating border and caption glyphs, per look.
void SetFrame(TCustomVazToolBarStyler* S, TToolBarStyle Style) {
    S->SetRoundEdges(!IsXP(Style));
    S->SetDragGripStyle(IsXP(Style)              ? TDragGripStyle::dsSingleLine
                        : IsOffice2007(Style)    ? TDragGripStyle::dsNone
                                                 : TDragGripStyle::dsDots);
    S->SetBevel(IsXP(Style) ? TBevelCut::bvRaised : TBevelCut::bvNone);
    S->SetUseBevel(IsXP(Style));
    S->SetFloatingWindowBorderWidth(IsOffice2007(Style) ? 1 : 2);
    if (Style == bsOffice2007Luna) S->SetSysButtonColor(0xB99A82);
    if (Style == bsOffice2007Obsidian) S->SetSysButtonColor(0xB3A69C);
    if (Style == bsOffice2007Silver) S->SetSysButtonColor(0xA59180);
}

// ---------------------------------------------------------------------------------------------
// Flat looks

// A flat face in the look's manner: Windows 8/10 and Office 2013 fill the upper half only, Office
// 2016 both halves flat, Office 2016 Black all four colours.
TFace FlatFace(TToolBarStyle Style, TColor C) {
    if (Style == bsOffice2016Black) return Even(C);
    if (IsOffice2016(Style)) return {C, clNone, C, clNone};
    return {C, clNone, clNone, clNone};
}

// A flat state's one colour and its border.
struct TFlatState {
    TColor Color, Border;
};

struct TFlatLook {
    TToolBarStyle Style;
    TColor Back;                              // DockColor and Color
    TColor Handle, HandleHot, HandleDown;     // the right-handle colours
    TFlatState Glow, GlowHot, GlowDown, GlowChecked;  // Office 2013 takes AppColor's states
    TColor GlowText;                          // hot, down and checked text; clNone keeps black
    TColor PagerBack;                         // clNone: AppColor.AppButtonColor
    TColorTone TabHover, TabSelected, TabBackground;  // clNone text: AppColor.AppButtonColor
    TColor LoneHandleHot, LoneHandleDown, LoneBorder;  // applied without a pager
    // The tab groups' colour (their header text and selected tab text too) and their fill, which
    // the unselected tabs of a group stand on.
    TColor GroupAccent, GroupTint;
};

constexpr TColor Office2016Text = clNone;  // marks the application colour in the tone table

const TFlatLook FlatLooks[] = {
    {bsWindows8, 0xF7F6F5, 0xDCDBDA, 0xC0C0C0, 0xA0A0A0,
     {0xF7F6F5, 0xE4E3E2}, {0xF7EFE8, 0xF9CEA4}, {0xF7E0C9, 0xE4A262}, {0xF5DCC3, 0xE4A262},
     clNone, 0xFFFFFF,
     {0xFFFDFD, 0xECECEB, 0x000000}, {0xC0C0C0, 0xC0C0C0, 0x000000}, {0xF7F6F5, 0xDCDBDA, 0x000000},
     clNone, clNone, clNone, 0xE4A262, 0xF5E1C8},
    {bsOffice2013White, 0xFFFFFF, 0xC0C0C0, 0xC0C0C0, 0xA0A0A0,
     {0xFFFFFF, 0xFFFFFF}, {}, {}, {}, clNone, 0xFFFFFF,
     {0xFFFFFF, 0xFFFFFF, 0x000000}, {0xC0C0C0, 0xC0C0C0, 0xFF0000}, {0xFFFFFF, 0xC0C0C0, 0x666666},
     0x808080, 0x808080, 0xC0C0C0, 0x1060C0, 0xE5F1FD},
    {bsOffice2013LightGray, 0xFAFAFA, 0xC0C0C0, 0xC0C0C0, 0xA0A0A0,
     {0xFAFAFA, 0xFAFAFA}, {}, {}, {}, clNone, 0xF1F1F1,
     {0xFAFAFA, 0xFAFAFA, 0xFF0000}, {0xC0C0C0, 0xC0C0C0, 0xFF0000}, {0xFAFAFA, 0xC0C0C0, 0x000000},
     0x707070, 0x808080, 0x808080, 0x1060C0, 0xE5F1FD},
    {bsOffice2013Gray, 0xF3F3F3, 0xC0C0C0, 0xC0C0C0, 0xA0A0A0,
     {0xF3F3F3, 0xF3F3F3}, {}, {}, {}, clNone, 0xDEDEDE,
     {0xF3F3F3, 0xF3F3F3, 0xFF0000}, {0xC0C0C0, 0xC0C0C0, 0xFF0000}, {0xF3F3F3, 0xC0C0C0, 0x000000},
     0x707070, 0x808080, 0x808080, 0x1060C0, 0xE5F1FD},
    {bsOffice2016White, 0xFFFFFF, 0xD4D4D4, 0xC0C0C0, 0xA0A0A0,
     {0xFFFFFF, 0xD4D4D4}, {0xF2E1D5, 0xF2E1D5}, {0xE3BDA3, 0xE3BDA3}, {0xF2D5C2, 0xF2D5C2},
     0x505050, clNone,
     {0xFFFFFF, clNone, 0x000000}, {0xFFFFFF, 0xD4D4D4, Office2016Text}, {0xFFFFFF, 0xD4D4D4, 0xFFFFFF},
     0x808080, 0x808080, 0xD4D4D4, 0x102040, 0x1050C0},
    {bsOffice2016Gray, 0xB2B2B2, 0x9A9A9A, 0x808080, 0x707070,
     {0xB2B2B2, 0x444444}, {0xC6C6C6, 0x6A6A6A}, {0x9E9E9E, 0x444444}, {0xA8A8A8, 0x444444},
     0x424242, 0x444444,
     {0xB2B2B2, 0xB2B2B2, 0xF0F0F0}, {0xB2B2B2, 0xB2B2B2, 0x262626}, {0xB2B2B2, 0x444444, 0xF0F0F0},
     0x707070, 0x808080, 0x444444, 0x102040, 0x1050C0},
    {bsOffice2016Black, 0x363636, 0x363636, 0x6A6A6A, 0x808080,
     {0x363636, 0x444444}, {0x6A6A6A, 0x6A6A6A}, {0x444444, 0x444444}, {0x575757, 0x575757},
     0xA6A6A6, 0x252525,
     {0x262626, 0x262626, 0xFFFFFF}, {0x363636, 0x4D4D4D, 0xFFFFFF}, {0x363636, 0x4E4E4E, 0xDADADA},
     0x6A6A6A, 0x808080, 0x4E4E4E, 0x5CB4F8, 0x2A3A4A},
};

const TFlatLook& FlatLookOf(TToolBarStyle Style) {
    if (Style == bsWindows10) Style = bsWindows8;
    for (const TFlatLook& Look : FlatLooks)
        if (Look.Style == Style) return Look;
    throw Exception("Invalid look");
}

TState FlatState(TToolBarStyle Style, const TFlatState& S) { return {FlatFace(Style, S.Color), S.Border}; }

// The tab groups of a flat look: the accent for the header strip and for the groups' tab texts,
// on the tint.
void SetFlatGroups(TGroupAppearance* G, const TFlatLook& L) {
    SetFace(G, {{L.GroupAccent, L.GroupTint, L.GroupTint, L.GroupTint}, L.GroupAccent});
    G->SetBackground(L.GroupTint);
    G->SetTextColor(L.GroupAccent);
}

void SetHandles(TCustomVazToolBarStyler* S, TColor Handle, TColor Hot, TColor Down) {
    S->SetRightHandleColor(Handle);
    S->SetRightHandleColorTo(Handle);
    S->SetRightHandleColorHot(Hot);
    S->SetRightHandleColorHotTo(Hot);
    S->SetRightHandleColorDown(Down);
    S->SetRightHandleColorDownTo(Down);
}

void SetFlatBackground(TCustomVazToolBarStyler* S, TColor Back) {
    SetBackground(S->Color(), Back, Back);
    S->Color()->SetSteps(64);
    SetDock(S->DockColor(), Back, Back);
}

}  // namespace

// ---------------------------------------------------------------------------------------------

bool TVazToolBarOfficeStyler::ApplyPreset(TToolBarStyle Value) {
    ApplyCommonPart(Value);
    if (IsFlat(Value)) {
        ApplyFlatLook(Value);
        return false;
    }
    ApplyClassicLook(Value);
    return true;
}

void TVazToolBarOfficeStyler::ApplyCommonPart(TToolBarStyle Value) {
    SetSysButtonColor(0x000000);
    PagerCaption()->SetTextColor(0x808080);
    PagerCaption()->SetTextColorExtended(0xFF0000);
    PagerCaption()->Font()->SetSize(10);
    FQatSharpCurve = false;
    const String FontName = GetDefaultFontName();
    for (auto [Face, System] : {std::pair{TabAppearance()->Font(), TabAppearance()->SystemFont()},
                                std::pair{PagerCaption()->Font(), PagerCaption()->SystemFont()},
                                std::pair{GroupAppearance()->Font(), GroupAppearance()->SystemFont()},
                                std::pair{ButtonAppearance()->CaptionFont(), ButtonAppearance()->SystemFont()},
                                std::pair{Font(), SystemFont()}, std::pair{CaptionFont(), SystemFont()}})
        if (System) Face->SetName(FontName);
    TGlowButtonAppearance* Glow = GlowButtonAppearance();
    Glow->SetTranspHover(IsOffice2010(Value) || IsOffice2013(Value) || IsOffice2016(Value));
    Glow->SetNoBorderDefault(IsOffice2013(Value) || IsOffice2016(Value));
    Glow->SetTextColor(clNone);
    Glow->SetSystemFont(true);
    CompactGlowButtonAppearance()->SetSystemFont(true);
    if (auto* Pager = dynamic_cast<TVazToolBarPager*>(FindPager())) Pager->ClearOfficeTones();
    Glow->SetTextColorChecked(0x000000);
    Glow->SetTextColorHot(0x000000);
    Glow->SetTextColorDown(0x000000);
    if (Value != bsOffice2003Blue && Value != bsOffice2003Silver && Value != bsOffice2003Olive && Value != bsWhidbeyStyle)
        return;
    SetGlowStates(Glow, Orange);
    AllVertical(Glow);
    CompactGlowButtonAppearance()->Assign(Glow);
}

void TVazToolBarOfficeStyler::ApplyClassicLook(TToolBarStyle Value) {
    TClassicLook L = ClassicLookOf(Value);
    SetFrame(this, Value);
    SetBackground(Color(), L.Back, L.BackTo);
    if (!IsOffice2007(Value)) Color()->SetSteps(64);
    SetDock(DockColor(), L.Dock, L.DockTo);
    SetBackground(ColorHot(), L.Hot, L.HotTo);
    SetRightHandleColor(L.Handle);
    SetRightHandleColorTo(L.HandleTo);
    SetRightHandleColorHot(L.HandleHot);
    SetRightHandleColorHotTo(L.HandleHotTo);
    SetRightHandleColorDown(L.HandleDown);
    SetRightHandleColorDownTo(L.HandleDownTo);
    SetBorderColor(L.Border);
    SetBorderColorHot(L.BorderHot);
    SetFloatingWindowBorderColor(L.FloatingBorder);
    SetButtons(ButtonAppearance(), L);
    TGlowButtonAppearance* Glow = GlowButtonAppearance();
    SetGlowFace(Glow, L.Glow);
    if (L.GlowStates) SetGlowStates(Glow, *L.GlowStates);
    SetGlowDisabled(Glow, 0x808080);
    AllVertical(Glow);
    CompactGlowButtonAppearance()->Assign(Glow);
    if (L.CompactStates) SetGlowStates(CompactGlowButtonAppearance(), *L.CompactStates);
    SetTabs(TabAppearance(), L.Tab, L.Lights);
    SetFace(PageAppearance(), L.Page);
    PageAppearance()->SetShadowColor(DarkenColor(ColorToRGB(L.Page.Border), 10));
    PageAppearance()->SetHighLightColor(L.Lights.HighLight);
    SetFace(PagerCaption(), L.PagerCaption);
    // The title of a form that has the keyboard reads in the tabs' ink, not in the grey of an
    // inactive caption (the caption fades its ink itself while another window is active).
    PagerCaption()->SetTextColor(L.CaptionText != clNone ? L.CaptionText : TabAppearance()->TextColor());
    if (L.CaptionTextExtended != clNone) PagerCaption()->SetTextColorExtended(L.CaptionTextExtended);
    SetQAT(QATAppearance(), L.QAT);
    SetCaption(CaptionAppearance(), L.Caption);
    auto* Pager = dynamic_cast<TVazToolBarPager*>(FindPager());
    if (Value == bsWindows7 && Pager && !GetScenicRibbonFlag()) ApplyWindows7VariantB(this);
    if (IsOffice2010(Value)) {
        TabAppearance()->SetTextColorDisabled(GetWin8Flag() ? 0xA0A0A0 : 0x808080);
        // The contextual groups' orange; dark text, as white does not read on it.
        SetGroups(this, {Even(0x46C0FF), 0x1475FF}, 0x000000);
    } else {
        SetGroups(this, L.Group, L.GroupText);
    }
    if (Pager && Value != bsOffice2003Classic && Value != bsTerminal && Value != bsWindows7 && !IsOffice2010(Value))
        Pager->UpdateQAT();
}

void TVazToolBarOfficeStyler::ApplyFlatLook(TToolBarStyle Value) {
    const TFlatLook& L = FlatLookOf(Value);
    auto* Pager = dynamic_cast<TVazToolBarPager*>(FindPager());
    SetFlatBackground(this, L.Back);
    SetHandles(this, L.Handle, L.HandleHot, L.HandleDown);
    SetRoundEdges(false);
    if (!IsFlatWindows(Value)) {
        ButtonAppearance()->SetBorderColor(clNone);
        ButtonAppearance()->SetBorderHotColor(clNone);
        ButtonAppearance()->SetBorderDownColor(clNone);
        ButtonAppearance()->SetBorderCheckedColor(clNone);
    }
    TGlowButtonAppearance* Glow = GlowButtonAppearance();
    SetGlowFace(Glow, FlatState(Value, L.Glow));
    TAppColor* App = AppColor();
    const TFlatState Selected{App->SelectedColor(), App->SelectedBorderColor()};
    if (IsOffice2013(Value))
        SetGlowStates(Glow, {FlatState(Value, {App->HoverColor(), App->HoverBorderColor()}), FlatState(Value, Selected),
                             FlatState(Value, Selected)});
    else
        SetGlowStates(Glow, {FlatState(Value, L.GlowHot), FlatState(Value, L.GlowDown), FlatState(Value, L.GlowChecked)});
    if (IsFlatWindows(Value)) SetGlowDisabled(Glow, L.Glow.Border);
    if (L.GlowText != clNone) {
        Glow->SetTextColorHot(L.GlowText);
        Glow->SetTextColorDown(L.GlowText);
        Glow->SetTextColorChecked(L.GlowText);
    }
    AllVertical(Glow);
    SetFlatGroups(GroupAppearance(), L);
    if (Value == bsOffice2016Black) {
        Glow->SetTextColor(0xA6A6A6);
        // Toolbar buttons show the dark bar through their normal face: black does not read on it.
        ButtonAppearance()->SetCaptionTextColor(0xA6A6A6);
        // A6 grey does not read on the hot face.
        Glow->SetTextColorHot(0xFFFFFF);
        Glow->SetTextColorChecked(0xC8C8C8);
        Glow->SetSystemFont(false);
        CompactGlowButtonAppearance()->SetTextColor(0xA6A6A6);
        CompactGlowButtonAppearance()->SetSystemFont(false);
        TabAppearance()->SetTextColorHot(0x0000FF);
        TabAppearance()->SetTextColorSelected(0x00FFFF);
    }
    if (Pager) {
        TOfficeTones Tones;
        Tones.Buttons = CreateMetroTones(true, 0xFFFFFF, 0x000000);
        Tones.Pager = Tones.Tab = Tones.Buttons;
        const auto AppText = [App](TColorTone T) {
            if (T.TextColor == Office2016Text) T.TextColor = App->AppButtonColor();
            return T;
        };
        Tones.Pager.Background.BrushColor = L.PagerBack == clNone ? App->AppButtonColor() : L.PagerBack;
        Tones.Tab.Hover = L.TabHover;
        Tones.Tab.Selected = AppText(L.TabSelected);
        Tones.Tab.Background = L.TabBackground;
        // Where the grey of disabled tabs does not read on the tab row or on the tab groups, they
        // take the tab text dimmed toward the row.
        const TColor Grey = Tones.Tab.Disabled.TextColor, Row = Tones.Pager.Background.BrushColor;
        if (ContrastRatio(Grey, Row) < 2 || ContrastRatio(Grey, L.GroupTint) < 2)
            Tones.Tab.Disabled.TextColor = BlendColors(L.TabBackground.TextColor, Row, 60);
        Tones.App = App;
        if (IsFlatWindows(Value)) {
            App->SetHoverColor(0xF7EFE8);
            App->SetHoverBorderColor(0xF9CEA4);
            App->SetSelectedColor(0xF7E0C9);
            App->SetSelectedBorderColor(0xE4A262);
        } else {
            App->SetHoverBorderColor(App->HoverColor());
            App->SetSelectedBorderColor(App->SelectedColor());
        }
        Pager->SetOfficeTones(Tones, IsFlatWindows(Value) ? TGroupStyle::gsWindows8 : TGroupStyle::gsOffice2013);
    } else if (!IsFlatWindows(Value)) {
        SetFlatBackground(this, L.Back);
        SetHandles(this, L.Handle, L.LoneHandleHot, L.LoneHandleDown);
        SetBorderColor(L.LoneBorder);
    }
    // Controls see Windows 10 as Windows 8.
    if (Value == bsWindows10) FVexonStyle = TVexonStyle::tsWindows8;
}
