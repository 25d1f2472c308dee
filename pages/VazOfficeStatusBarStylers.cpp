// The status bar stylers: the appearance sets, the base styler every bar owns one of, and the
// Office styler with the colours of every look.
#include "pages/VazOfficeStatusBar.h"
#include "platform/forms/Forms.h"

namespace VazOfficeStatusBar {

// ---------------------------------------------------------------------------------------------
// TVistaBackground

void TVistaBackground::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVistaBackground*>(Source);
    if (!S) {
        TPersistent::Assign(Source);
        return;
    }
    FSteps = S->FSteps;
    FColor = S->FColor, FColorTo = S->FColorTo;
    FColorMirror = S->FColorMirror, FColorMirrorTo = S->FColorMirrorTo;
    FBorderColor = S->FBorderColor;
    FTextColor = S->FTextColor;
    FColorMirrorDownTo = S->FColorMirrorDownTo, FColorHot = S->FColorHot, FColorMirrorDown = S->FColorMirrorDown;
    FColorDownTo = S->FColorDownTo, FTextColorDown = S->FTextColorDown, FColorDown = S->FColorDown;
    FColorHotTo = S->FColorHotTo, FBorderColorDown = S->FBorderColorDown, FColorMirrorHot = S->FColorMirrorHot;
    FBorderColorHot = S->FBorderColorHot, FColorMirrorHotTo = S->FColorMirrorHotTo, FTextColorHot = S->FTextColorHot;
    SetTextStyle(S->FTextStyle);
}

void TVistaBackground::SetTextStyle(TFontStyles Value) {
    FTextStyle = Value;
    Changed();
}

void TVistaBackground::Changed() {
    if (OnChange) OnChange(this);
}

}  // namespace VazOfficeStatusBar

using namespace VazOfficeStatusBar;

// ---------------------------------------------------------------------------------------------
// TCustomVazOfficeStatusBarStyler

TCustomVazOfficeStatusBarStyler::TCustomVazOfficeStatusBarStyler(TComponent* AOwner)
    : TComponent(AOwner),
      FControlList(std::make_unique<TDbgList>()),
      FPanelAppearanceLight(std::make_unique<TVistaBackground>()),
      FPanelAppearanceDark(std::make_unique<TVistaBackground>()) {
    FPanelAppearanceLight->OnChange = FPanelAppearanceDark->OnChange = [this](TObject*) { NotifyControls(1); };
}

TCustomVazOfficeStatusBarStyler::~TCustomVazOfficeStatusBarStyler() = default;

void TCustomVazOfficeStatusBarStyler::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TCustomVazOfficeStatusBarStyler*>(Source);
    if (!S) {
        TComponent::Assign(Source);
        return;
    }
    SetAutoThemeAdapt(S->AutoThemeAdapt());
    FPanelAppearanceLight->Assign(S->PanelAppearanceLight());
    FPanelAppearanceDark->Assign(S->PanelAppearanceDark());
    SetBorderColor(S->BorderColor());
}

void TCustomVazOfficeStatusBarStyler::AddControl(TComponent* Bar) {
    FControlList->Add(Bar);
    Bar->FreeNotification(this);
}

void TCustomVazOfficeStatusBarStyler::RemoveControl(TComponent* Bar) { FControlList->Remove(Bar); }

void TCustomVazOfficeStatusBarStyler::NotifyControls(Integer Code) {
    for (Integer I = 0; I < FControlList->Count(); ++I)
        if (auto* Bar = dynamic_cast<TVazOfficeStatusBar*>(static_cast<TComponent*>(FControlList->GetItemsEx(I))))
            Bar->StylerChanged(Code);
}

void TCustomVazOfficeStatusBarStyler::SetAutoThemeAdapt(bool Value) {
    if (FAutoThemeAdapt == Value) return;
    FAutoThemeAdapt = Value;
    ThemeChanged();
}

void TCustomVazOfficeStatusBarStyler::SetBorderColor(TColor Value) {
    if (FBorderColor == Value) return;
    FBorderColor = Value;
    NotifyControls(1);
}

void TCustomVazOfficeStatusBarStyler::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove || ComponentState().Contains(TComponentStateItem::csDestroying)) return;
    while (FControlList->Remove(AComponent) >= 0) {}
}

// ---------------------------------------------------------------------------------------------
// The looks

namespace {

// Stand-ins in the table for colours worked out when a look is applied.
constexpr TColor Keep = 0x20000001;      // the colour stays as it was
constexpr TColor AppHot = 0x20000002;    // the application colour 10 % darker
constexpr TColor AppDown = 0x20000003;   // the application colour 20 % brighter
constexpr TColor Main = 0x20000004;      // the main colour of an Office 2016 look
constexpr TColor MainDown = 0x20000005;  // the main colour 20 % brighter

struct THotDown {
    TColor Hot, HotTo, MirrorHot, MirrorHotTo, BorderHot, Down, DownTo, MirrorDown, MirrorDownTo, BorderDown;
};

struct TSetColors {
    TColor Border, Color, ColorTo, Mirror, MirrorTo, Text, TextHot, TextDown;
    THotDown HotDown;
};

struct TLook {
    TOfficeStatusBarStyle Style;
    TColor Border;
    TSetColors Light, Dark;
};

using enum TOfficeStatusBarStyle;

// Hot and pressed colours shared by several looks: amber for Office 2003 to 2010 and Whidbey.
constexpr THotDown Amber{0xEBFDFF, 0xACECFF, 0x59DAFF, 0xA4E9FF, 0x99CEDB, 0x76AFF1, 0x4190F3, 0x0E77F7, 0x6BA2F5, 0x45667B};
constexpr THotDown Amber2010{0xD9F9FD, 0x8AE3FD, 0x8AE3FD, 0xD9F9FD, 0x58CAF1, 0x7BEEFF, 0x6CD0FF, 0x6CD0FF, 0x7BEEFF, 0x308AC2};
constexpr THotDown Aero{0xFDF8F1, 0xFCEFD5, 0xFDDE99, 0xFDEBB8, 0xFDDE99, 0xF9E6C7, 0xF6D6A7, 0xF1C278, 0xF6D6A7, 0xC48E45};
constexpr THotDown Metro{0xF7EFE8, 0xF7EFE8, 0xF7EFE8, 0xF7EFE8, 0xF9CEA4, 0xF7E0C9, 0xF7E0C9, 0xF7E0C9, 0xF7E0C9, 0xE4A262};

const TLook Looks[] = {
    {psOffice2003Blue, 0x962D00,
     {clNone, 0xFCE1CB, 0xE0A57D, clNone, clNone, 0x000000, 0x000000, 0x000000, Amber},
     {clNone, 0xD68759, 0x933803, clNone, clNone, 0xFFFFFF, 0x000000, 0x000000, Amber}},
    {psOffice2003Silver, 0x947C7C,
     {clNone, 0xF7F3F3, 0xD7C6C6, clNone, clNone, 0x000000, Keep, Keep, Amber},
     {clNone, 0xD1C0C0, 0xA99090, clNone, clNone, 0x000000, 0x000000, 0x000000, Amber}},
    {psOffice2003Olive, 0x588060,
     {clNone, 0xDEF7F4, 0x91C6B7, clNone, clNone, 0x000000, 0x000000, 0x000000, Amber},
     {clNone, 0x91C6B7, 0x588060, clNone, clNone, 0xFFFFFF, Keep, Keep, Amber}},
    {psOffice2003Classic, 0x808080,
     {clNone, 0xFFFFFF, 0xC9D1D5, clNone, clNone, 0x000000, 0x000000, 0x000000,
      {0xD2BDB6, 0xD2BDB6, 0xD2BDB6, 0xD2BDB6, 0x808080, 0xB59285, 0xB59285, 0xB59285, 0xB59285, 0x6A240A}},
     {clNone, 0xC9D1D5, 0x9EA8AD, clNone, clNone, 0x000000, 0x000000, 0x000000,
      {0xD2BDB6, 0xD2BDB6, 0xD2BDB6, 0xD2BDB6, 0x808080, 0xB59285, 0xB59285, 0xB59285, 0xB59285, 0x6A240A}}},
    {psOffice2007Luna, 0xE0B99B,
     {clNone, 0xFFEFE3, 0xFFDDC5, 0xFFD1AD, 0xFFDBC0, 0x8B4215, 0x8B4215, 0x8B4215, Amber},
     {clNone, 0xF5DFCB, 0xE9C7A7, 0xDDB48F, 0xE7C4A4, 0x8B4215, 0x8B4215, 0x8B4215, Amber}},
    {psOffice2007Obsidian, 0x5C534C,
     {clNone, 0x6E6E6D, 0x4F4B48, 0x3B3835, 0x45423F, 0xFFFFFF, 0x000000, 0x000000, Amber},
     {clNone, 0x8E8E8D, 0x5C5C5C, 0x494949, 0x555555, 0xFFFFFF, 0x000000, 0x000000, Amber}},
    {psWindowsXP, 0xB99D7F,
     {clNone, 0xF7F7F7, 0xE0E0E0, clNone, clNone, 0x000000, 0x000000, 0x000000,
      {0xEFD3C6, 0xEFD3C6, 0xEFD3C6, 0xEFD3C6, 0xC66931, 0xB59284, 0xB59284, 0xB59284, 0xB59284, 0x6B2408}},
     {clNone, 0xE0E0E0, 0xC0C0C0, clNone, clNone, 0x000000, 0x000000, 0x000000,
      {0xEFD3C6, 0xEFD3C6, 0xEFD3C6, 0xEFD3C6, 0xC66931, 0xB59284, 0xB59284, 0xB59284, 0xB59284, 0x6B2408}}},
    {psWhidbey, 0x99A8AC,
     {clNone, 0xF5F9FA, 0xA8C0C0, clNone, clNone, 0x000000, 0x000000, 0x000000, Amber},
     {clNone, 0xDFEDF0, 0x99A8AC, clNone, clNone, 0x000000, Keep, Keep, Amber}},
    {psOffice2007Silver, 0xB0A49F,
     {clNone, 0xF8F7F6, 0xE8E5E2, 0xD8D3CF, 0xE3DFDC, 0x5C534C, 0x5C534C, 0x5C534C, Amber},
     {clNone, 0xE2DEDB, 0xD1CBC7, 0xC4BCB6, 0xD1CBC7, 0x5C534C, 0x5C534C, 0x5C534C, Amber}},
    {psWindowsVista, 0xE5D2B8,
     {clNone, 0xFFFFFF, 0xFFFDF9, 0xFFFAF0, 0xFEF9F0, 0x000000, 0x000000, 0x000000, Aero},
     {clNone, 0xFDF8F1, 0xFCEFD5, 0xFCE9C8, 0xFDF1DD, 0x000000, 0x000000, 0x000000, Aero}},
    {psWindows7, 0xE2CDB5,
     {clNone, 0xFDFBFA, 0xFDF3EB, 0xFBEEE3, 0xFBEFE5, 0x000000, 0x000000, 0x000000, Aero},
     {clNone, 0xFCEBDC, 0xFCDBC1, 0xFCD4B6, 0xFCE2CC, 0x000000, 0x000000, 0x000000, Aero}},
    {psTerminal, 0x808080,
     {clNone, 0xC0C0C0, 0xC0C0C0, clNone, clNone, 0x000000, 0x000000, 0xFFFFFF,
      {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x808080, 0x808080, 0x808080, 0x808080, 0x000000}},
     {clNone, 0x808080, 0x808080, clNone, clNone, 0xFFFFFF, 0x000000, 0xFFFFFF,
      {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x404040, 0x404040, 0x404040, 0x404040, 0x000000}}},
    {psOffice2010Blue, 0xDEC1A9,
     {clNone, 0xFDF6EF, 0xF0DAC7, clNone, clNone, 0x5B391E, 0x5B391E, 0x5B391E, Amber2010},
     {clNone, 0xEDD5C2, 0xDAB79E, clNone, clNone, 0x5B391E, 0x5B391E, 0x5B391E, Amber2010}},
    {psOffice2010Silver, 0xD4CFCB,
     {clNone, 0xFFFFFF, 0xEDE5E0, clNone, clNone, 0x3B3B3B, 0x3B3B3B, 0x3B3B3B, Amber2010},
     {clNone, 0xEDE5E0, 0xD8D0CB, clNone, clNone, 0x3B3B3B, 0x3B3B3B, 0x3B3B3B, Amber2010}},
    {psOffice2010Black, 0x6D6D6D,
     {clNone, 0xBFBFBF, 0x919191, clNone, clNone, 0x000000, 0x000000, 0x000000, Amber2010},
     {clNone, 0x919191, 0x6D6D6D, clNone, clNone, 0xFFFFFF, 0x000000, 0x000000, Amber2010}},
    {psWindows8, 0xDCDBDA,
     {clNone, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000, 0x000000, Metro},
     {0xDCDBDA, 0xF7F6F5, 0xF7F6F5, 0xF7F6F5, 0xF7F6F5, 0x000000, 0x000000, 0x000000, Metro}},
    {psOffice2013White, 0xD4D4D4,
     {clNone, 0xFFFFFF, 0xFFFFFF, clNone, clNone, 0x444444, 0x444444, 0x444444, Metro},
     {clNone, 0xF1F1F1, 0xF1F1F1, clNone, clNone, 0x444444, 0x444444, 0x444444, Metro}},
    {psOffice2013LightGray, 0xC6C6C6,
     {clNone, 0xFAFAFA, 0xFAFAFA, clNone, clNone, 0x444444, 0x444444, 0x444444, Metro},
     {clNone, 0xE5E5E5, 0xE5E5E5, clNone, clNone, 0x444444, 0x444444, 0x444444, Metro}},
    {psOffice2013Gray, 0xABABAB,
     {clNone, 0xF3F3F3, 0xF3F3F3, clNone, clNone, 0x262626, 0x262626, 0x262626, Metro},
     {clNone, 0xDEDEDE, 0xDEDEDE, clNone, clNone, 0x262626, 0x262626, 0x262626, Metro}},
    {psWindows10, 0xDCDBDA,
     {clNone, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x000000, 0x000000, 0x000000, Metro},
     {0xDCDBDA, 0xF7F6F5, 0xF7F6F5, 0xF7F6F5, 0xF7F6F5, 0x000000, 0x000000, 0x000000, Metro}},
    {psOffice2016White, 0xFFFFFF,
     {clNone, 0xFFFFFF, 0xFFFFFF, clNone, clNone, 0x000000, 0x000000, 0x000000,
      {AppHot, AppHot, AppHot, AppHot, AppHot, AppDown, AppDown, AppDown, AppDown, AppDown}},
     {clNone, 0xFFFFFF, 0xFFFFFF, clNone, clNone, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
      {AppHot, AppHot, AppHot, AppHot, AppHot, MainDown, MainDown, MainDown, MainDown, MainDown}}},
    {psOffice2016Gray, 0xB2B2B2,
     {clNone, 0xD4D4D4, 0xD4D4D4, clNone, clNone, 0x262626, 0x262626, 0x262626,
      {Main, Main, Main, Main, Main, 0x999999, 0x999999, 0x999999, 0x999999, 0x999999}},
     {clNone, 0xC6C6C6, 0xC6C6C6, clNone, clNone, 0x262626, 0x262626, 0x262626,
      {Main, Main, Main, Main, Main, 0x999999, 0x999999, 0x999999, 0x999999, 0x999999}}},
    {psOffice2016Black, 0x444444,
     {0x444444, 0x2D2D2D, 0x2D2D2D, clNone, clNone, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
      {0x5E5E5E, 0x5E5E5E, 0x5E5E5E, 0x5E5E5E, 0x5E5E5E, 0x444444, 0x444444, 0x444444, 0x444444, 0x444444}},
     {0x463F3F, 0x252525, 0x252525, clNone, clNone, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
      {0x5E5E5E, 0x5E5E5E, 0x5E5E5E, 0x5E5E5E, 0x5E5E5E, 0x444444, 0x444444, 0x444444, 0x444444, 0x444444}}},
};

// The colours behind the stand-ins for one application colour.
struct TLookColors {
    TColor Hot, Down, MainRow, MainRowDown;
    TColor Resolve(TColor C) const {
        switch (C) {
            case AppHot: return Hot;
            case AppDown: return Down;
            case Main: return MainRow;
            case MainDown: return MainRowDown;
            default: return C;
        }
    }
};

// Some rows give text the colour of its fill (Office 2016 White's dark set is white on white):
// such text takes black or white, whichever reads. (Office 2003 Classic's and Windows XP's pressed
// white, barely 3:1 on their pressed fill, is black in their rows.)
void KeepTextReadable(TVistaBackground* S) {
    const auto Readable = [](TColor Text, std::initializer_list<TColor> Fills) {
        const TColor Back = FaintestBack(Text, Fills);
        return Back == clNone ? Text : ReadableTextColor(Text, Back);
    };
    S->SetTextColor(Readable(S->TextColor(), {S->Color(), S->ColorTo(), S->ColorMirror(), S->ColorMirrorTo()}));
    S->SetTextColorHot(Readable(S->TextColorHot(), {S->ColorHot(), S->ColorHotTo(), S->ColorMirrorHot(), S->ColorMirrorHotTo()}));
    S->SetTextColorDown(
        Readable(S->TextColorDown(), {S->ColorDown(), S->ColorDownTo(), S->ColorMirrorDown(), S->ColorMirrorDownTo()}));
}

void ApplySet(TVistaBackground* Set, const TSetColors& C, const TLookColors& L) {
    using TSetter = void (TVistaBackground::*)(TColor);
    const THotDown& H = C.HotDown;
    const std::pair<TSetter, TColor> Writes[] = {
        {&TVistaBackground::SetBorderColor, C.Border},         {&TVistaBackground::SetColor, C.Color},
        {&TVistaBackground::SetColorTo, C.ColorTo},            {&TVistaBackground::SetColorMirror, C.Mirror},
        {&TVistaBackground::SetColorMirrorTo, C.MirrorTo},     {&TVistaBackground::SetTextColor, C.Text},
        {&TVistaBackground::SetTextColorHot, C.TextHot},       {&TVistaBackground::SetTextColorDown, C.TextDown},
        {&TVistaBackground::SetColorHot, H.Hot},               {&TVistaBackground::SetColorHotTo, H.HotTo},
        {&TVistaBackground::SetColorMirrorHot, H.MirrorHot},   {&TVistaBackground::SetColorMirrorHotTo, H.MirrorHotTo},
        {&TVistaBackground::SetBorderColorHot, H.BorderHot},   {&TVistaBackground::SetColorDown, H.Down},
        {&TVistaBackground::SetColorDownTo, H.DownTo},         {&TVistaBackground::SetColorMirrorDown, H.MirrorDown},
        {&TVistaBackground::SetColorMirrorDownTo, H.MirrorDownTo}, {&TVistaBackground::SetBorderColorDown, H.BorderDown},
    };
    for (const auto& [Setter, Value] : Writes)
        if (Value != Keep) (Set->*Setter)(L.Resolve(Value));
    KeepTextReadable(Set);
}

TColor MainColor(TOfficeStatusBarStyle Style) {
    switch (Style) {
        case psOffice2016Gray: return 0xB2B2B2;
        case psOffice2016Black: return 0x363636;
        default: return 0xFFFFFF;
    }
}

// The status bar's look of each form-wide look, by name.
TOfficeStatusBarStyle LookOf(TVexonStyle Style) {
    using enum TVexonStyle;
    static const std::pair<TVexonStyle, TOfficeStatusBarStyle> Names[] = {
        {tsOffice2003Blue, psOffice2003Blue},       {tsOffice2003Silver, psOffice2003Silver},
        {tsOffice2003Olive, psOffice2003Olive},     {tsOffice2003Classic, psOffice2003Classic},
        {tsOffice2007Luna, psOffice2007Luna},       {tsOffice2007Obsidian, psOffice2007Obsidian},
        {tsWindowsXP, psWindowsXP},                 {tsWhidbey, psWhidbey},
        {tsCustom, psCustom},                       {tsOffice2007Silver, psOffice2007Silver},
        {tsWindowsVista, psWindowsVista},           {tsWindows7, psWindows7},
        {tsTerminal, psTerminal},                   {tsOffice2010Blue, psOffice2010Blue},
        {tsOffice2010Silver, psOffice2010Silver},   {tsOffice2010Black, psOffice2010Black},
        {tsWindows8, psWindows8},                   {tsOffice2013White, psOffice2013White},
        {tsOffice2013LightGray, psOffice2013LightGray}, {tsOffice2013Gray, psOffice2013Gray},
        {tsWindows10, psWindows10},                 {tsOffice2016White, psOffice2016White},
        {tsOffice2016Gray, psOffice2016Gray},       {tsOffice2016Black, psOffice2016Black}};
    for (const auto& [Vexon, Look] : Names)
        if (Vexon == Style) return Look;
    return psCustom;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TVazOfficeStatusBarOfficeStyler

TVazOfficeStatusBarOfficeStyler::TVazOfficeStatusBarOfficeStyler(TComponent* AOwner)
    : TCustomVazOfficeStatusBarStyler(AOwner) {
    FNotifierWnd = PageStylers::MakeNotifierWindow(this, [this](TObject*) { ThemeChanged(); });
    SetStyle(psWindowsXP);
    SetStyle(psOffice2003Blue);
}

bool TVazOfficeStatusBarOfficeStyler::Designing() const {
    return ComponentState().Contains(TComponentStateItem::csDesigning);
}

void TVazOfficeStatusBarOfficeStyler::ApplyStyle(TOfficeStatusBarStyle Value, TColor AppColor) {
    const bool NewAppColor = AppColor != clNone && AppColor != FAppColor;
    if (Value == FOfficeStatusBarStyle && !NewAppColor) return;
    FOfficeStatusBarStyle = Value;
    FAppColor = AppColor;
    for (const TLook& Look : Looks) {
        if (Look.Style != Value) continue;
        const TColor M = MainColor(Value);
        const TLookColors L{AdjustColorBrightness(AppColor, -10), AdjustColorBrightness(AppColor, 20), M,
                            AdjustColorBrightness(M, 20)};
        FBorderColor = Look.Border;
        ApplySet(FPanelAppearanceLight.get(), Look.Light, L);
        ApplySet(FPanelAppearanceDark.get(), Look.Dark, L);
    }
    NotifyControls(1);
}

void TVazOfficeStatusBarOfficeStyler::SetComponentStyle(TVexonStyle AStyle) { SetStyle(LookOf(AStyle)); }

void TVazOfficeStatusBarOfficeStyler::SetComponentStyleAndAppColor(TVexonStyle AStyle, TColor AppColor) {
    ApplyStyle(LookOf(AStyle), AppColor);
}

void TVazOfficeStatusBarOfficeStyler::ThemeChanged() {
    if (!FAutoThemeAdapt || Designing() || ComponentState().Contains(TComponentStateItem::csLoading)) return;
    const TOfficeTheme Theme = GetOfficeTheme();
    if (Theme == FOldOfficeTheme) return;
    FOfficeStatusBarStyle = psCustom;  // so that the theme's look is not skipped
    const TOfficeStatusBarStyle Style = LookOf(OfficeThemeStyle(Theme));
    if (Style != psCustom) SetStyle(Style);
    FOldOfficeTheme = Theme;
}

void TVazOfficeStatusBarOfficeStyler::SetAutoThemeAdapt(bool Value) {
    if (Value == FAutoThemeAdapt) return;
    TCustomVazOfficeStatusBarStyler::SetAutoThemeAdapt(Value);
    if (Value) {
        FOldOfficeTheme = TOfficeTheme::otUnknown;
        ThemeChanged();
    }
    if (Designing() || ComponentState().Contains(TComponentStateItem::csLoading) || !FNotifierWnd->HandleAllocated()) return;
    RegisterNotifier(Value);
}

void TVazOfficeStatusBarOfficeStyler::Loaded() {
    TCustomVazOfficeStatusBarStyler::Loaded();
    if (Designing()) return;
    ThemeChanged();
    if (FAutoThemeAdapt) RegisterNotifier(true);
}

void TVazOfficeStatusBarOfficeStyler::RegisterNotifier(bool Register) {
    PageStylers::RegisterNotifierWindow(FNotifierWnd, Register);
}
