// Panel settings, the automatic-size switch and the panel styler with a preset per look.
#include <optional>

#include "pages/VazPanel.h"

using namespace VazPanel;

// ---------------------------------------------------------------------------------------------
// TAutoSize

void TAutoSize::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TAutoSize*>(Source);
    if (!Other) return TPersistent::Assign(Source);
    SetEnabled(Other->Enabled());
    FHeight = Other->FHeight;
    FWidth = Other->FWidth;
}

void TAutoSize::SetEnabled(bool Value) {
    FEnabled = Value;
    if (Value && FOwner) FOwner->DoAutoSize();
}

// ---------------------------------------------------------------------------------------------
// TVazPanelSettings

TVazPanelSettings::TVazPanelSettings()
    : FFont(std::make_unique<TFont>()),
      FCaption(std::make_unique<TPanelCaption>()),
      FStatusBar(std::make_unique<TPanelStatusBar>()) {
    FCaption->OnChange = [this](TObject*) { Changed(); };
}

TVazPanelSettings::~TVazPanelSettings() = default;

void TVazPanelSettings::Changed() {
    if (FUpdateCount == 0 && OnChange) OnChange(this);
}

void TVazPanelSettings::EndUpdate() {
    if (FUpdateCount <= 0) return;
    if (--FUpdateCount == 0) Changed();
}

void TVazPanelSettings::SetFont(TFont* Value) { FFont->Assign(Value); }

void TVazPanelSettings::SetStatusBar(TPanelStatusBar* Value) { FStatusBar->Assign(Value); }

void TVazPanelSettings::Assign(TPersistent* Source) {
    auto* O = dynamic_cast<TVazPanelSettings*>(Source);
    if (!O) return;
    BeginUpdate();
    FAnchorHint = O->FAnchorHint;
    FAutoHideChildren = O->FAutoHideChildren;
    FBevelInner = O->FBevelInner;
    FBevelOuter = O->FBevelOuter;
    FBevelWidth = O->FBevelWidth;
    FBorderColor = O->FBorderColor;
    FBorderShadow = O->FBorderShadow;
    FBorderStyle = O->FBorderStyle;
    FBorderWidth = O->FBorderWidth;
    FBottomIndent = O->FBottomIndent;
    FCanMove = O->FCanMove;
    FCanSize = O->FCanSize;
    FCaption->Assign(O->Caption());
    FCollaps = O->FCollaps;
    FCollapsColor = O->FCollapsColor;
    FCollapsDelay = O->FCollapsDelay;
    FCollapsSteps = O->FCollapsSteps;
    FColor = O->FColor;
    FColorTo = O->FColorTo;
    FColorMirror = O->FColorMirror;
    FColorMirrorTo = O->FColorMirrorTo;
    FCursor = O->FCursor;
    FFont->Assign(O->Font());
    FFixedTop = O->FFixedTop;
    FFixedLeft = O->FFixedLeft;
    FFixedHeight = O->FFixedHeight;
    FFixedWidth = O->FFixedWidth;
    FHeight = O->FHeight;
    FHint = O->FHint;
    FHover = O->FHover;
    FHoverColor = O->FHoverColor;
    FHoverFontColor = O->FHoverFontColor;
    FIndent = O->FIndent;
    FPosition = O->FPosition;
    FShadowColor = O->FShadowColor;
    FShadowOffset = O->FShadowOffset;
    FShowHint = O->FShowHint;
    FShowMoveCursor = O->FShowMoveCursor;
    FStatusBar->Assign(O->StatusBar());
    FText = O->FText;
    FTextVAlign = O->FTextVAlign;
    FTopIndent = O->FTopIndent;
    FURLColor = O->FURLColor;
    FWidth = O->FWidth;
    EndUpdate();
}

// ---------------------------------------------------------------------------------------------
// Presets

namespace {

// One look's preset. Empty optionals leave the setting as it is.
struct TPanelPreset {
    TColor Color, ColorTo, ColorMirror = clNone, ColorMirrorTo = clNone;
    bool ShadeLevels = true;  // caption grain 32 and light 255
    TShadeType ShadeType = TShadeType::stNormal;
    std::optional<TColor> FontColor = {};
    TColor CaptionFontColor;
    TBevelCut BevelOuter = TBevelCut::bvNone;
    TColor BorderColor;
    bool BorderShadow = false;
    TColor CollapsColor;
    TColor CaptionColor, CaptionColorTo;
    std::optional<bool> CaptionVisible = {};
    std::optional<Integer> CaptionHeight = {}, CaptionIndent = {};
    TGradientDirection CaptionGradient = TGradientDirection::gdVertical;
    TColor StatusBorderColor;
    TBorderStyle StatusBorderStyle = TBorderStyle::bsSingle;
    bool StatusBevelInner = false;
    TColor StatusColor, StatusColorTo;
    bool StatusVertical = true;  // the status band's gradient turns vertical
    TColor StatusFontColor = 0x000000;
};

constexpr TColor AppColorMark = TColor(0x2FFFFFFF);  // the application colour goes here

const TPanelPreset* PresetOf(TVazPanelStyle Style) {
    using enum TVazPanelStyle;
    using enum TGradientDirection;
    static const std::map<TVazPanelStyle, TPanelPreset> Presets = {
        {psXP, {.Color = 0xFFFFFF, .ColorTo = 0xE3F0F2, .ShadeLevels = false, .CaptionFontColor = clHighlightText,
                .BorderColor = 0x808080, .BorderShadow = true, .CollapsColor = clBtnFace, .CaptionColor = clHighlight,
                .CaptionColorTo = 0xFF0000, .CaptionHeight = 20, .CaptionIndent = 2, .CaptionGradient = gdHorizontal,
                .StatusBorderColor = 0xC0C0C0, .StatusColor = 0xE3F0F2, .StatusColorTo = 0xFFFFFF,
                .StatusVertical = false}},
        {psFlat, {.Color = 0xFFFFFF, .ColorTo = clNone, .ShadeLevels = false, .FontColor = 0x000000,
                  .CaptionFontColor = 0xFFFFFF, .BorderColor = 0x808080, .CollapsColor = clBtnFace,
                  .CaptionColor = 0x808080, .CaptionColorTo = clNone, .CaptionHeight = 20, .CaptionIndent = 0,
                  .CaptionGradient = gdHorizontal, .StatusBorderColor = 0xC0C0C0, .StatusColor = clBtnFace,
                  .StatusColorTo = clNone, .StatusVertical = false}},
        {psVexon, {.Color = 0xF5F5F5, .ColorTo = 0xFFFFFF, .ShadeType = TShadeType::stRMetal, .FontColor = 0x000000,
                   .CaptionFontColor = 0xFFFFFF, .BorderColor = 0x808080, .BorderShadow = true,
                   .CollapsColor = clBtnFace, .CaptionColor = 0x8B4513, .CaptionColorTo = clNone,
                   .CaptionVisible = true, .CaptionHeight = 20, .CaptionIndent = 4, .CaptionGradient = gdHorizontal,
                   .StatusBorderColor = 0x808080, .StatusColor = 0xF5F5F5, .StatusColorTo = 0xDCDCDC,
                   .StatusVertical = false}},
        {psClassic, {.Color = clBtnFace, .ColorTo = clNone, .FontColor = 0x000000, .CaptionFontColor = 0xFFFFFF,
                     .BevelOuter = TBevelCut::bvRaised, .BorderColor = clNone, .CollapsColor = clBtnFace,
                     .CaptionColor = 0x800000, .CaptionColorTo = clNone, .CaptionVisible = false,
                     .CaptionGradient = gdHorizontal, .StatusBorderColor = clNone,
                     .StatusBorderStyle = TBorderStyle::bsNone, .StatusBevelInner = true, .StatusColor = clBtnFace,
                     .StatusColorTo = clNone, .StatusVertical = false}},
        {psOffice2003Blue, {.Color = 0xFCE1CB, .ColorTo = 0xF5C8A5, .FontColor = 0x000000, .CaptionFontColor = 0xFFFFFF,
                            .BorderColor = 0x962D00, .CollapsColor = 0xF5C8A5, .CaptionColor = 0xD68759,
                            .CaptionColorTo = 0x933803, .StatusBorderColor = 0x962D00, .StatusColor = 0xFCE1CB,
                            .StatusColorTo = 0xE0A57D, .StatusVertical = false}},
        {psOffice2003Olive, {.Color = 0xCFF0EA, .ColorTo = 0x8CC0B1, .FontColor = 0x000000, .CaptionFontColor = 0xFFFFFF,
                             .BorderColor = 0x588060, .CollapsColor = 0x8CC0B1, .CaptionColor = 0x82C0AF,
                             .CaptionColorTo = 0x447A63, .StatusBorderColor = 0x588060, .StatusColor = 0xCFF0EA,
                             .StatusColorTo = 0x8CC0B1, .StatusVertical = false}},
        {psOffice2003Silver, {.Color = 0xECE2E1, .ColorTo = 0xB8A6A6, .FontColor = 0x000000, .CaptionFontColor = 0xFFFFFF,
                              .BorderColor = 0x947C7C, .CollapsColor = 0xB8A6A6, .CaptionColor = 0xBDA4A5,
                              .CaptionColorTo = 0x957475, .StatusBorderColor = 0x947C7C, .StatusColor = 0xECE2E1,
                              .StatusColorTo = 0xB8A6A6, .StatusVertical = false}},
        {psOffice2003Classic, {.Color = 0xFFFFFF, .ColorTo = 0xC9D1D5, .ShadeLevels = false, .FontColor = 0x000000,
                               .CaptionFontColor = 0xFFFFFF, .BorderColor = 0x808080, .BorderShadow = true,
                               .CollapsColor = 0xC9D1D5, .CaptionColor = 0x808080, .CaptionColorTo = 0x6F6F6F,
                               .CaptionHeight = 20, .CaptionIndent = 2, .CaptionGradient = gdHorizontal,
                               .StatusBorderColor = 0x808080, .StatusColor = 0xF2F4F5, .StatusColorTo = 0xC9D1D5,
                               .StatusVertical = false}},
        {psOffice2007Luna, {.Color = 0xFFEFE3, .ColorTo = 0xFFDDC4, .ColorMirror = 0xFFD1AD, .ColorMirrorTo = 0xFFDBC0,
                            .FontColor = 0x000000, .CaptionFontColor = 0x8B4215, .BorderColor = 0xE0B99B,
                            .CollapsColor = clNone, .CaptionColor = 0xFFEFE3, .CaptionColorTo = 0xFFD2AF,
                            .StatusBorderColor = 0xE0B99B, .StatusColor = 0xFFEFE3, .StatusColorTo = 0xFFD2AF,
                            .StatusFontColor = 0x8B4215}},
        {psOffice2007Obsidian, {.Color = 0xF2F1F0, .ColorTo = 0xC9C2BD, .ColorMirror = 0xC9C2BD,
                                .ColorMirrorTo = 0xE3E0DD, .FontColor = 0x000000, .CaptionFontColor = 0xFFFFFF,
                                .BorderColor = 0x5C534C, .CollapsColor = clNone, .CaptionColor = 0x5C534C,
                                .CaptionColorTo = 0x3C3835, .StatusBorderColor = 0x5C534C, .StatusColor = 0xF2F1F0,
                                .StatusColorTo = 0xC9C2BD}},
        {psWhidbey, {.Color = 0xF5F9FA, .ColorTo = 0xDBE4E6, .ShadeLevels = false, .FontColor = 0x000000,
                     .CaptionFontColor = 0x000000, .BorderColor = 0x7E9898, .BorderShadow = true,
                     .CollapsColor = 0xDBE4E6, .CaptionColor = 0xEBEEEF, .CaptionColorTo = 0x7E9898,
                     .CaptionHeight = 20, .CaptionIndent = 2, .StatusBorderColor = 0x7E9898, .StatusColor = 0xF5F9FA,
                     .StatusColorTo = 0xDBE4E6, .StatusVertical = false}},
        {psWindowsXP, {.Color = 0xF7F7F7, .ColorTo = clNone, .FontColor = 0x000000, .CaptionFontColor = 0xFFFFFF,
                       .BevelOuter = TBevelCut::bvRaised, .BorderColor = clNone, .CollapsColor = clBtnFace,
                       .CaptionColor = 0xD77800, .CaptionColorTo = clNone, .CaptionVisible = false,
                       .CaptionGradient = gdHorizontal, .StatusBorderColor = clNone,
                       .StatusBorderStyle = TBorderStyle::bsNone, .StatusBevelInner = true, .StatusColor = 0xF7F7F7,
                       .StatusColorTo = clNone, .StatusVertical = false}},
        {psOffice2007Silver, {.Color = 0xF8F7F6, .ColorTo = 0xE8E0DB, .ColorMirror = 0xDDD4CF, .ColorMirrorTo = 0xF2EEED,
                              .FontColor = 0x000000, .CaptionFontColor = 0x5C534C, .BorderColor = 0xCCCAC9,
                              .CollapsColor = clNone, .CaptionColor = 0xF8F7F6, .CaptionColorTo = 0xE8E0DB,
                              .StatusBorderColor = 0xCCCAC9, .StatusColor = 0xF8F7F6, .StatusColorTo = 0xE8E0DB,
                              .StatusFontColor = 0x5C534C}},
        {psWindowsVista, {.Color = 0xFFFFFF, .ColorTo = 0xFFFDF9, .FontColor = 0x000000, .CaptionFontColor = 0x000000,
                          .BorderColor = 0xFDDE99, .CollapsColor = clNone, .CaptionColor = 0xFEF9F0,
                          .CaptionColorTo = 0xFDF0D7, .StatusBorderColor = 0xFDDE99, .StatusColor = 0xFEF9F0,
                          .StatusColorTo = 0xFDF0D7}},
        {psWindows7, {.Color = 0xFFFFFF, .ColorTo = 0xFBF4EC, .FontColor = 0x000000, .CaptionFontColor = 0x000000,
                      .BorderColor = 0xFBD6B8, .CollapsColor = clNone, .CaptionColor = 0xFDFBFA,
                      .CaptionColorTo = 0xFDF3EB, .StatusBorderColor = 0xFBD6B8, .StatusColor = 0xFDFBFA,
                      .StatusColorTo = 0xFDF3EB}},
        {psTerminal, {.Color = 0xFFFFFF, .ColorTo = clNone, .FontColor = 0x000000, .CaptionFontColor = 0x000000,
                      .BorderColor = 0x808080, .CollapsColor = clNone, .CaptionColor = 0xC0C0C0,
                      .CaptionColorTo = clNone, .StatusBorderColor = 0x808080, .StatusColor = 0xC0C0C0,
                      .StatusColorTo = clNone}},
        {psOffice2010Blue, {.Color = 0xFDF6EF, .ColorTo = 0xF0DAC7, .FontColor = 0x000000, .CaptionFontColor = 0x5B391E,
                            .BorderColor = 0xC7B29F, .CollapsColor = clNone, .CaptionColor = 0xEDDBCD,
                            .CaptionColorTo = 0xE3C3A9, .StatusBorderColor = 0xC7B29F, .StatusColor = 0xEDDBCD,
                            .StatusColorTo = 0xE3C3A9, .StatusFontColor = 0x5B391E}},
        {psOffice2010Silver, {.Color = 0xFFFFFF, .ColorTo = 0xEDE5E0, .FontColor = 0x000000, .CaptionFontColor = 0x5C534C,
                              .BorderColor = 0xD2CDC8, .CollapsColor = clNone, .CaptionColor = 0xF2EEEE,
                              .CaptionColorTo = 0xE2DADA, .StatusBorderColor = 0xD2CDC8, .StatusColor = 0xF2EEEE,
                              .StatusColorTo = 0xE2DADA, .StatusFontColor = 0x5C534C}},
        {psOffice2010Black, {.Color = 0xBFBFBF, .ColorTo = 0x919191, .FontColor = 0x000000, .CaptionFontColor = 0xFFFFFF,
                             .BorderColor = 0x6D6D6D, .CollapsColor = clNone, .CaptionColor = 0x6D6D6D,
                             .CaptionColorTo = 0x474747, .StatusBorderColor = 0x6D6D6D, .StatusColor = 0x919191,
                             .StatusColorTo = 0x6D6D6D, .StatusFontColor = 0xFFFFFF}},
        {psWindows8, {.Color = 0xFFFFFF, .ColorTo = clNone, .FontColor = 0x000000, .CaptionFontColor = 0x000000,
                      .BorderColor = clNone, .CollapsColor = clNone, .CaptionColor = 0xEEEEEE,
                      .CaptionColorTo = clNone, .StatusBorderColor = clNone, .StatusColor = 0xEEEEEE,
                      .StatusColorTo = clNone}},
        {psOffice2013White, {.Color = 0xFFFFFF, .ColorTo = clNone, .FontColor = 0x262626, .CaptionFontColor = 0x262626,
                             .BorderColor = 0xD4D4D4, .CollapsColor = clNone, .CaptionColor = 0xF1F1F1,
                             .CaptionColorTo = clNone, .StatusBorderColor = 0xD4D4D4, .StatusColor = 0xF1F1F1,
                             .StatusColorTo = clNone, .StatusFontColor = 0x262626}},
        {psOffice2013LightGray, {.Color = 0xFAFAFA, .ColorTo = clNone, .FontColor = 0x262626,
                                 .CaptionFontColor = 0x262626, .BorderColor = 0xC6C6C6, .CollapsColor = clNone,
                                 .CaptionColor = 0xE6E6E6, .CaptionColorTo = clNone, .StatusBorderColor = 0xC6C6C6,
                                 .StatusColor = 0xE6E6E6, .StatusColorTo = clNone, .StatusFontColor = 0x262626}},
        {psOffice2013Gray, {.Color = 0xF3F3F3, .ColorTo = clNone, .FontColor = 0x262626, .CaptionFontColor = 0x262626,
                            .BorderColor = 0xABABAB, .CollapsColor = clNone, .CaptionColor = 0xDEDEDE,
                            .CaptionColorTo = clNone, .StatusBorderColor = 0xABABAB, .StatusColor = 0xDEDEDE,
                            .StatusColorTo = clNone, .StatusFontColor = 0x262626}},
        {psOffice2016White, {.Color = 0xFFFFFF, .ColorTo = clNone, .FontColor = 0x444444, .CaptionFontColor = 0x444444,
                             .BorderColor = clNone, .CollapsColor = clNone, .CaptionColor = 0xD4D4D4,
                             .CaptionColorTo = clNone, .StatusBorderColor = clNone, .StatusColor = AppColorMark,
                             .StatusColorTo = clNone, .StatusFontColor = 0x444444}},
        {psOffice2016Gray, {.Color = 0xE6E6E6, .ColorTo = clNone, .FontColor = 0x262626, .CaptionFontColor = 0xFFFFFF,
                            .BorderColor = clNone, .CollapsColor = clNone, .CaptionColor = 0x444444,
                            .CaptionColorTo = clNone, .StatusBorderColor = clNone, .StatusColor = 0xB2B2B2,
                            .StatusColorTo = clNone, .StatusFontColor = 0x262626}},
        {psOffice2016Black, {.Color = 0x363636, .ColorTo = clNone, .FontColor = 0xFFFFFF, .CaptionFontColor = 0xFFFFFF,
                             .BorderColor = clNone, .CollapsColor = clNone, .CaptionColor = 0x262626,
                             .CaptionColorTo = clNone, .StatusBorderColor = clNone, .StatusColor = 0x444444,
                             .StatusColorTo = clNone, .StatusFontColor = 0xFFFFFF}},
    };
    if (Style == psWindows10) Style = psWindows8;
    const auto It = Presets.find(Style);
    return It == Presets.end() ? nullptr : &It->second;
}

void ApplyPreset(TVazPanelSettings* S, const TPanelPreset& P, TColor AppColor) {
    TPanelCaption* Caption = S->Caption();
    TPanelStatusBar* Status = S->StatusBar();
    S->SetColor(P.Color);
    S->SetColorTo(P.ColorTo);
    S->SetColorMirror(P.ColorMirror);
    S->SetColorMirrorTo(P.ColorMirrorTo);
    if (P.ShadeLevels) {
        Caption->SetShadeGrain(32);
        Caption->SetShadeLight(255);
    }
    Caption->SetShadeType(P.ShadeType);
    if (P.FontColor) S->Font()->SetColor(*P.FontColor);
    Caption->Font()->SetColor(P.CaptionFontColor);
    S->SetBevelInner(TBevelCut::bvNone);
    S->SetBevelOuter(P.BevelOuter);
    S->SetBorderColor(P.BorderColor);
    S->SetBorderShadow(P.BorderShadow);
    S->SetBorderStyle(TBorderStyle::bsNone);
    S->SetCollapsColor(P.CollapsColor);
    Caption->SetColor(P.CaptionColor);
    Caption->SetColorTo(P.CaptionColorTo);
    if (P.CaptionVisible) Caption->SetVisible(*P.CaptionVisible);
    if (P.CaptionHeight) Caption->SetHeight(*P.CaptionHeight);
    if (P.CaptionIndent) Caption->SetIndent(*P.CaptionIndent);
    Caption->SetGradientDirection(P.CaptionGradient);
    Status->SetBorderColor(P.StatusBorderColor);
    Status->SetBorderStyle(P.StatusBorderStyle);
    Status->SetBevelInner(P.StatusBevelInner);
    Status->SetColor(P.StatusColor == AppColorMark ? AppColor : P.StatusColor);
    Status->SetColorTo(P.StatusColorTo);
    if (P.StatusVertical) Status->SetGradientDirection(TGradientDirection::gdVertical);
    Status->Font()->SetColor(P.StatusFontColor);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TVazPanelStyler

TVazPanelStyler::TVazPanelStyler(TComponent* AOwner)
    : TComponent(AOwner), FSettings(std::make_unique<TVazPanelSettings>()) {
    FNotifierWnd = new VazPanel::TThemeNotifierWindow(this);
    FNotifierWnd->SetVisible(false);
    for (TComponent* Up = AOwner; Up; Up = Up->Owner())
        if (auto* Window = dynamic_cast<TWinControl*>(Up)) {
            FNotifierWnd->SetParent(Window);
            break;
        }
    FNotifierWnd->OnThemeChange = [this](TObject*) { ThemeAdapt(); };
    FSettings->OnChange = [this](TObject*) { ApplyToPanels(); };
    ApplyStyle(TVazPanelStyle::psXP, clNone);
}

TVazPanelStyler::~TVazPanelStyler() = default;

void TVazPanelStyler::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TVazPanelStyler*>(Source);
    if (!Other) return;
    SetAutoThemeAdapt(Other->AutoThemeAdapt());
    SetSettings(Other->Settings());
    FComments = Other->Comments();
    SetStyle(Other->Style());
}

void TVazPanelStyler::Loaded() {
    TComponent::Loaded();
    if (!ComponentState().Contains(TComponentStateItem::csDesigning)) ThemeAdapt();
    ApplyToPanels();
}

void TVazPanelStyler::ApplyToPanels() {
    if (ComponentState().Contains(TComponentStateItem::csLoading) || !Owner()) return;
    for (Integer I = 0; I < Owner()->ComponentCount(); ++I)
        if (auto* Panel = dynamic_cast<TCustomVazPanel*>(Owner()->Components(I)); Panel && Panel->Styler() == this)
            Panel->ApplySettings(FSettings.get());
}

void TVazPanelStyler::ApplyStyle(TVazPanelStyle AStyle, TColor AAppColor) {
    FStyle = AStyle;
    FSettings->BeginUpdate();
    if (const TPanelPreset* Preset = PresetOf(AStyle))
        ApplyPreset(FSettings.get(), *Preset, AAppColor == clNone ? TColor(0xFFFFFF) : AAppColor);
    FSettings->EndUpdate();
}

void TVazPanelStyler::SetComponentStyle(TVexonStyle AStyle) { SetComponentStyleAndAppColor(AStyle, clNone); }

// Looks of the same name; any other (tsCustom among them) gives the Office 2003 blue preset.
void TVazPanelStyler::SetComponentStyleAndAppColor(TVexonStyle AStyle, TColor AAppColor) {
    using enum TVexonStyle;
    using P = TVazPanelStyle;
    static const std::map<TVexonStyle, TVazPanelStyle> ByName = {
        {tsOffice2003Blue, P::psOffice2003Blue},     {tsOffice2003Silver, P::psOffice2003Silver},
        {tsOffice2003Olive, P::psOffice2003Olive},   {tsOffice2003Classic, P::psOffice2003Classic},
        {tsOffice2007Luna, P::psOffice2007Luna},     {tsOffice2007Obsidian, P::psOffice2007Obsidian},
        {tsWindowsXP, P::psWindowsXP},               {tsWhidbey, P::psWhidbey},
        {tsOffice2007Silver, P::psOffice2007Silver}, {tsWindowsVista, P::psWindowsVista},
        {tsWindows7, P::psWindows7},                 {tsTerminal, P::psTerminal},
        {tsOffice2010Blue, P::psOffice2010Blue},     {tsOffice2010Silver, P::psOffice2010Silver},
        {tsOffice2010Black, P::psOffice2010Black},   {tsWindows8, P::psWindows8},
        {tsOffice2013White, P::psOffice2013White},   {tsOffice2013LightGray, P::psOffice2013LightGray},
        {tsOffice2013Gray, P::psOffice2013Gray},     {tsWindows10, P::psWindows10},
        {tsOffice2016White, P::psOffice2016White},   {tsOffice2016Gray, P::psOffice2016Gray},
        {tsOffice2016Black, P::psOffice2016Black},
    };
    const auto It = ByName.find(AStyle);
    ApplyStyle(It == ByName.end() ? P::psOffice2003Blue : It->second, AAppColor);
}

void TVazPanelStyler::SetAutoThemeAdapt(bool Value) {
    FAutoThemeAdapt = Value;
    ThemeAdapt();
}

void TVazPanelStyler::ThemeAdapt() {
    if (!FAutoThemeAdapt) return;
    SetStyle(TVazPanelStyle::psCustom);
    using enum TOfficeTheme;
    using P = TVazPanelStyle;
    static const std::map<TOfficeTheme, TVazPanelStyle> ByTheme = {
        {ot2003Blue, P::psOffice2003Blue},   {ot2003Silver, P::psOffice2003Silver},
        {ot2003Olive, P::psOffice2003Olive}, {ot2003Classic, P::psOffice2003Classic},
        {ot2007Blue, P::psOffice2007Luna},   {ot2007Silver, P::psOffice2007Silver},
        {ot2007Black, P::psOffice2007Obsidian}, {ot2010Blue, P::psOffice2010Blue},
        {ot2010Silver, P::psOffice2010Silver}, {ot2010Black, P::psOffice2010Black},
        {ot2013White, P::psOffice2013White}, {ot2013Silver, P::psOffice2013LightGray},
        {ot2013Gray, P::psOffice2013Gray},   {ot2016White, P::psOffice2016White},
        {ot2016Gray, P::psOffice2016Gray},   {ot2016Black, P::psOffice2016Black},
    };
    if (const auto It = ByTheme.find(GetOfficeTheme()); It != ByTheme.end()) SetStyle(It->second);
}

// One push at the end, so the status band's and the fonts' changes reach the panels too.
void TVazPanelStyler::SetColorTones(TColorTones ATones) {
    FSettings->BeginUpdate();
    SetStyle(TVazPanelStyle::psCustom);
    const String FontName = GetDefaultFontName();
    TPanelCaption* Caption = FSettings->Caption();
    Caption->SetColor(ATones.Selected.BrushColor);
    Caption->SetColorTo(clNone);
    Caption->Font()->SetName(FontName);
    Caption->Font()->SetColor(ATones.Selected.TextColor);
    Caption->SetFlat(true);
    Caption->SetShadeType(TShadeType::stNormal);
    Caption->SetCloseColor(ATones.Selected.BrushColor);
    FSettings->SetColor(ATones.Background.BrushColor);
    FSettings->SetColorTo(clNone);
    FSettings->Font()->SetName(FontName);
    FSettings->Font()->SetColor(ATones.Background.TextColor);
    FSettings->SetBevelInner(TBevelCut::bvNone);
    FSettings->SetBevelOuter(TBevelCut::bvNone);
    FSettings->SetBorderStyle(TBorderStyle::bsNone);
    TPanelStatusBar* Status = FSettings->StatusBar();
    Status->Font()->SetName(FontName);
    Status->Font()->SetColor(ATones.Foreground.TextColor);
    Status->SetColor(ATones.Foreground.BrushColor);
    Status->SetColorTo(clNone);
    FSettings->EndUpdate();
}
