#include "ribbon/VazToolBarStylers.h"

#include <optional>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

using enum TToolBarStyle;
using enum TVexonStyle;
using enum TComponentStateItem;

// A look's names: the style-file header, the look handed to pagers and registered controls, and
// the form stylers' look that selects it (none for bsCustom and bsOfficeXP).
struct TLookName {
    TToolBarStyle Style;
    const char* Header;
    TVexonStyle Handed;
    std::optional<TVexonStyle> From;
};

const TLookName LookNames[] = {
    {bsOffice2003Blue, "bsOffice2003Blue", tsOffice2003Blue, tsOffice2003Blue},
    {bsOffice2003Silver, "bsOffice2003Silver", tsOffice2003Silver, tsOffice2003Silver},
    {bsOffice2003Olive, "bsOffice2003Olive", tsOffice2003Olive, tsOffice2003Olive},
    {bsOffice2003Classic, "bsOffice2003Classic", tsOffice2003Classic, tsOffice2003Classic},
    {bsOffice2007Luna, "bsOffice2007Luna", tsOffice2007Luna, tsOffice2007Luna},
    {bsOffice2007Obsidian, "bsOffice2007Obsidian", tsOffice2007Obsidian, tsOffice2007Obsidian},
    {bsWindowsXP, "bsWindowsXP", tsWindowsXP, tsWindowsXP},
    {bsWhidbeyStyle, "bsWhidbey", tsWhidbey, tsWhidbey},
    {bsCustom, "bsCustom", tsCustom, std::nullopt},
    // Older files named these three "bsOffice2003Blue"; such a file still loads, as that look.
    {bsOffice2007Silver, "bsOffice2007Silver", tsOffice2007Silver, tsOffice2007Silver},
    {bsOfficeXP, "bsOfficeXP", tsWindowsXP, std::nullopt},
    {bsWindowsVista, "bsWindowsVista", tsWindowsVista, tsWindowsVista},
    {bsWindows7, "bsWindows7", tsWindows7, tsWindows7},
    {bsTerminal, "bsTerminal", tsTerminal, tsTerminal},
    {bsOffice2010Blue, "bsOffice2010Blue", tsOffice2010Blue, tsOffice2010Blue},
    {bsOffice2010Silver, "bsOffice2010Silver", tsOffice2010Silver, tsOffice2010Silver},
    {bsOffice2010Black, "bsOffice2010Black", tsOffice2010Black, tsOffice2010Black},
    {bsWindows8, "bsWindows8", tsWindows8, tsWindows8},
    {bsOffice2013White, "bsOffice2013White", tsOffice2013White, tsOffice2013White},
    {bsOffice2013LightGray, "bsOffice2013LightGray", tsOffice2013LightGray, tsOffice2013LightGray},
    {bsOffice2013Gray, "bsOffice2013Gray", tsOffice2013Gray, tsOffice2013Gray},
    {bsWindows10, "bsWindows10", tsWindows10, tsWindows10},
    {bsOffice2016White, "bsOffice2016White", tsOffice2016White, tsOffice2016White},
    {bsOffice2016Gray, "bsOffice2016Gray", tsOffice2016Gray, tsOffice2016Gray},
    {bsOffice2016Black, "bsOffice2016Black", tsOffice2016Black, tsOffice2016Black},
};

const TLookName& NameOf(TToolBarStyle Style) {
    for (const TLookName& Name : LookNames)
        if (Name.Style == Style) return Name;
    throw Exception("Invalid look");
}

std::optional<TToolBarStyle> LookFrom(TVexonStyle Style) {
    for (const TLookName& Name : LookNames)
        if (Name.From == Style) return Name.Style;
    return std::nullopt;
}

std::optional<TToolBarStyle> LookOfHeader(const String& Header) {
    for (const TLookName& Name : LookNames)
        if (SameText(Header, Name.Header)) return Name.Style;
    return std::nullopt;
}

// Looks whose tones a pager registered while the form loaded gets only from Loaded.
bool ReappliedWhenLoaded(TToolBarStyle Style) {
    return Style == bsWindows8 || Style == bsOffice2013White || Style == bsOffice2013LightGray ||
           Style == bsOffice2013Gray;
}

// Ends the styler's update whichever way SetStyle leaves.
class TUpdateBracket {
public:
    explicit TUpdateBracket(TCustomVazToolBarStyler* S) : FStyler(S) { S->BeginUpdate(); }
    ~TUpdateBracket() {
        if (FStyler) FStyler->EndUpdate();
    }
    TUpdateBracket(const TUpdateBracket&) = delete;
    TUpdateBracket& operator=(const TUpdateBracket&) = delete;
    void End() { std::exchange(FStyler, nullptr)->EndUpdate(); }

private:
    TCustomVazToolBarStyler* FStyler;
};

}  // namespace

TColor ScaleColorChannels(TColor Color, Integer Percent) {
    const TColor Rgb = ColorToRGB(Color);
    const auto Scale = [Percent](Integer Channel) { return std::max<Int64>(0, Round(Channel + Channel * Percent / 100.0)); };
    return RGB(Scale(GetRValue(Rgb)), Scale(GetGValue(Rgb)), Scale(GetBValue(Rgb)));
}

TVazToolBarOfficeStyler::TVazToolBarOfficeStyler(TComponent* AOwner) : TCustomVazToolBarStyler(AOwner) {
    FNotifierWnd = VazStyleIF::MakeNotifierWindow(this, [this](TObject* Sender) { ThemeChanged(Sender); });
    const bool OwnerStreaming = AOwner && (AOwner->ComponentState().Contains(csReading) ||
                                           AOwner->ComponentState().Contains(csLoading));
    FDesignTime = ComponentState().Contains(csDesigning) && !OwnerStreaming;
    if (!FDesignTime) return;
    SetStyle(bsWindowsXP);
    SetStyle(bsOffice2003Blue);
}

void TVazToolBarOfficeStyler::Loaded() {
    TCustomVazToolBarStyler::Loaded();
    if (!ComponentState().Contains(csDesigning)) {
        ThemeChanged();
        if (AutoThemeAdapt()) RegisterWithThemeNotifier(true);
    }
    // A pager registered while the form loaded gets its colour tones now.
    if (ReappliedWhenLoaded(FToolBarStyle)) ReapplyKeepingValues();
}

// The look applied again for the controls registered since; the values a form stored over the
// preset stay: the published values are kept and set again, the look (read first) with them.
void TVazToolBarOfficeStyler::ReapplyKeepingValues() {
    const auto Kept = std::make_unique<TVazToolBarOfficeStyler>(nullptr);
    AssignPublished(Kept.get(), this);
    AssignPublished(this, Kept.get());
}

void TVazToolBarOfficeStyler::RegisterWithThemeNotifier(bool Register) {
    VazStyleIF::RegisterNotifierWindow(FNotifierWnd, Register);
}

void TVazToolBarOfficeStyler::ThemeChanged(TObject*) {
    const TComponentState State = ComponentState();
    if (!AutoThemeAdapt() || State.Contains(csDesigning) || State.Contains(csLoading)) return;
    const TOfficeTheme Theme = GetOfficeTheme();
    if (Theme == FOldOfficeTheme) return;
    FToolBarStyle = bsCustom;
    if (const std::optional<TToolBarStyle> Look = LookFrom(OfficeThemeStyle(Theme))) SetStyle(*Look);
    FOldOfficeTheme = Theme;
}

void TVazToolBarOfficeStyler::SetAutoThemeAdapt(bool Value) {
    if (Value == AutoThemeAdapt()) return;
    TCustomVazToolBarStyler::SetAutoThemeAdapt(Value);
    if (Value) {
        FOldOfficeTheme = TOfficeTheme::otUnknown;
        ThemeChanged();
    }
    const TComponentState State = ComponentState();
    if (State.Contains(csDesigning) || State.Contains(csLoading) || !FNotifierWnd->HandleAllocated()) return;
    RegisterWithThemeNotifier(Value);
}

void TVazToolBarOfficeStyler::ReapplyStyle() {
    TCustomVazToolBarStyler::ReapplyStyle();
    ReapplyKeepingValues();
}

void TVazToolBarOfficeStyler::UpdateAppColors() {
    const TToolBarStyle Current = std::exchange(FToolBarStyle, bsCustom);
    SetStyle(Current);
}

void TVazToolBarOfficeStyler::SetComponentStyle(TVexonStyle AStyle) { SetComponentStyleAndAppColor(AStyle, clNone); }

void TVazToolBarOfficeStyler::SetComponentStyleAndAppColor(TVexonStyle AStyle, TColor AAppColor) {
    if (AAppColor != clNone) {
        const TColor Rgb = ColorToRGB(AAppColor);
        const bool Light = GetRValue(Rgb) >= 128 || GetGValue(Rgb) >= 128 || GetBValue(Rgb) >= 128;
        AppColor()->SetAppButtonColor(AAppColor);
        AppColor()->SetAppButtonHoverColor(ScaleColorChannels(AAppColor, Light ? -30 : 30));
    }
    if (const std::optional<TToolBarStyle> Look = LookFrom(AStyle)) SetStyle(*Look);
}

void TVazToolBarOfficeStyler::SetStyle(TToolBarStyle Value) {
    TUpdateBracket Update(this);
    FToolBarStyle = Value;
    const TVexonStyle Handed = NameOf(Value).Handed;
    ApplyStyleToPager(Handed);
    FVexonStyle = Handed;
    if (Value == bsCustom) return;
    const bool Broadcast = ApplyPreset(Value);
    Update.End();
    if (Broadcast) NotifyControls(2);
}

// ---------------------------------------------------------------------------------------------
// Style file

void TVazToolBarOfficeStyler::SaveToFile(const String& FileName) {
    const String Header = String(NameOf(FToolBarStyle).Header) + "\r\n";
    try {
        SaveFileAtomically(FileName, [&](TStream& S) {
            S.WriteBuffer(Header.data(), Int64(Header.size()));
            SaveToTextFile(&S);
        });
    } catch (const Exception&) {
        throw EFCreateError("Cannot Create " + FileName);
    }
}

void TVazToolBarOfficeStyler::LoadFromFile(const String& FileName) {
    TMemoryStream File;
    try {
        File.LoadFromFile(FileName);
    } catch (const Exception&) {
        throw EFOpenError("Cannot open file " + FileName);
    }
    const String Text(static_cast<const char*>(File.Memory()), size_t(File.Size()));
    const size_t HeaderEnd = std::min(Text.find('\n'), Text.size());
    String Header = Text.substr(0, HeaderEnd);
    if (!Header.empty() && Header.back() == '\r') Header.pop_back();
    if (const std::optional<TToolBarStyle> Look = LookOfHeader(Header)) SetStyle(*Look);
    File.SetPosition(Int64(std::min(HeaderEnd + 1, Text.size())));
    LoadFromTextFile(&File);
}
