// The form and application stylers.
#include "ribbon/VazAppStyler.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "ribbon/VazQuickAccessToolBar.h"

namespace {

const std::vector<String>& VexonStyleNames() {
    static const std::vector<String> Names{
        "tsOffice2003Blue", "tsOffice2003Silver", "tsOffice2003Olive", "tsOffice2003Classic", "tsOffice2007Luna",
        "tsOffice2007Obsidian", "tsWindowsXP", "tsWhidbey", "tsCustom", "tsOffice2007Silver", "tsWindowsVista",
        "tsWindows7", "tsTerminal", "tsOffice2010Blue", "tsOffice2010Silver", "tsOffice2010Black", "tsWindows8",
        "tsOffice2013White", "tsOffice2013LightGray", "tsOffice2013Gray", "tsWindows10", "tsOffice2016White",
        "tsOffice2016Gray", "tsOffice2016Black"};
    return Names;
}

const std::vector<String> MetroStyleNames{"msLight", "msDark"};

struct TStyleName {
    const char* Text;
    TVexonStyle Style;
};

constexpr TStyleName StyleNames[] = {
    {"Office 2003 Blue", TVexonStyle::tsOffice2003Blue},     {"Office 2003 Silver", TVexonStyle::tsOffice2003Silver},
    {"Office 2003 Olive", TVexonStyle::tsOffice2003Olive},   {"Office 2003 Classic", TVexonStyle::tsOffice2003Classic},
    {"Office 2007 Blue", TVexonStyle::tsOffice2007Luna},     {"Office 2007 Silver", TVexonStyle::tsOffice2007Silver},
    {"Office 2007 Black", TVexonStyle::tsOffice2007Obsidian}, {"Windows XP", TVexonStyle::tsWindowsXP},
    {"Windows Vista", TVexonStyle::tsWindowsVista},          {"Windows 7", TVexonStyle::tsWindows7},
    {"Windows 8", TVexonStyle::tsWindows8},                  {"Windows 10", TVexonStyle::tsWindows10},
    {"Terminal", TVexonStyle::tsTerminal},                   {"Office 2010 Blue", TVexonStyle::tsOffice2010Blue},
    {"Office 2010 Silver", TVexonStyle::tsOffice2010Silver}, {"Office 2010 Black", TVexonStyle::tsOffice2010Black},
    {"Office 2013 White", TVexonStyle::tsOffice2013White},   {"Office 2013 Light gray", TVexonStyle::tsOffice2013LightGray},
    {"Office 2013 Gray", TVexonStyle::tsOffice2013Gray},     {"Office 2016 White", TVexonStyle::tsOffice2016White},
    {"Office 2016 Gray", TVexonStyle::tsOffice2016Gray},     {"Office 2016 Black", TVexonStyle::tsOffice2016Black},
    {"Custom", TVexonStyle::tsCustom},
};

// Stores a differing value; whether it did.
template <class T>
bool Store(T& Field, const T& Value) {
    if (Field == Value) return false;
    Field = Value;
    return true;
}

TObject* StyleObject(TVexonStyle Style) { return reinterpret_cast<TObject*>(static_cast<intptr_t>(Style)); }
TVexonStyle ObjectStyle(TObject* Object) { return TVexonStyle(reinterpret_cast<intptr_t>(Object)); }

String VersionOf(Integer Nr) {
    return IntToStr((Nr >> 24) & 0xFF) + "." + IntToStr((Nr >> 16) & 0xFF) + "." + IntToStr((Nr >> 8) & 0xFF) + "." +
           IntToStr(Nr & 0xFF);
}

// The first windowed control going up the owner chain from Owner.
TWinControl* WindowedOwner(TComponent* Owner) {
    for (TComponent* C = Owner; C; C = C->Owner())
        if (auto* W = dynamic_cast<TWinControl*>(C)) return W;
    return nullptr;
}

VazAppStyler::TThemeNotifierWindow* MakeNotifier(TComponent* Owner, TWinControl* Parent, TNotifyEvent OnThemeChange) {
    auto* Window = new VazAppStyler::TThemeNotifierWindow(Owner);
    Window->SetVisible(false);
    if (Parent) Window->SetParent(Parent);
    if (Parent && Parent->HandleAllocated()) Window->Handle();  // theme changes go to windows only
    Window->FOnThemeChange = std::move(OnThemeChange);
    return Window;
}

}  // namespace

void VazAppStyler::TThemeNotifierWindow::WndProc(TMessage& Message) {
    if (Message.Msg == WM_THEMECHANGED && FOnThemeChange) FOnThemeChange(this);
    TWinControl::WndProc(Message);
}

TStringList* GetStylerStyles() {
    auto* List = new TStringList();
    for (const TStyleName& N : StyleNames) List->AddObject(N.Text, StyleObject(N.Style));
    return List;
}

Integer GetWindowsLevel() {
    OSVERSIONINFO Info;
    if (!GetVersionEx(&Info)) return 0;
    DWORD Major = Info.dwMajorVersion, Minor = Info.dwMinorVersion;
    if (Major == 6 && Minor == 2) {
        OSVERSIONINFO True;
        if (RtlGetVersion(&True) == 0) Major = True.dwMajorVersion, Minor = True.dwMinorVersion;
    }
    if (Major == 6 && Minor == 1) return 1;
    if (Major == 6 && (Minor == 2 || Minor == 3)) return 2;
    if ((Major == 6 && Minor == 4) || Major == 10) return 3;
    return 0;
}

bool ThemeStyle(TOfficeTheme Theme, TVexonStyle& Style) {
    using enum TOfficeTheme;
    using S = TVexonStyle;
    switch (Theme) {
        case ot2003Blue: Style = S::tsOffice2003Blue; return true;
        case ot2003Silver: Style = S::tsOffice2003Silver; return true;
        case ot2003Olive: Style = S::tsOffice2003Olive; return true;
        case ot2003Classic: Style = S::tsOffice2003Classic; return true;
        case ot2007Blue: Style = S::tsOffice2007Luna; return true;
        case ot2007Silver: Style = S::tsOffice2007Silver; return true;
        case ot2007Black: Style = S::tsOffice2007Obsidian; return true;
        case ot2010Blue: Style = S::tsOffice2010Blue; return true;
        case ot2010Silver: Style = S::tsOffice2010Silver; return true;
        case ot2010Black: Style = S::tsOffice2010Black; return true;
        case ot2013White: Style = S::tsOffice2013White; return true;
        case ot2013Silver: Style = S::tsOffice2013LightGray; return true;
        case ot2013Gray: Style = S::tsOffice2013Gray; return true;
        case ot2016White: Style = S::tsOffice2016White; return true;
        case ot2016Gray: Style = S::tsOffice2016Gray; return true;
        case ot2016Black: Style = S::tsOffice2016Black; return true;
        case otUnknown: {
            constexpr S ByLevel[] = {S::tsWindowsXP, S::tsWindows7, S::tsWindows8, S::tsWindows10};
            Style = ByLevel[GetWindowsLevel()];
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// TVazFormStyler

TVazFormStyler::TVazFormStyler(TComponent* AOwner)
    : TComponent(AOwner), FMetroColor(CreateDefaultTones().Selected.BrushColor), FTones(CreateDefaultTones()) {
    if (!Designing()) FNotifier = MakeNotifier(this, WindowedOwner(AOwner), [this](TObject* Sender) { ThemeChanged(Sender); });
}

TVazFormStyler::~TVazFormStyler() {
    if (FAppStyle && !Designing()) FAppStyle->UnRegisterFormStyler(this);
}

String TVazFormStyler::Version() const { return VersionOf(GetVersionNr()); }

// The component's own look, asked first and told after; the Ex interface wins.
void TVazFormStyler::StyleComponent(TComponent* C, TVexonStyle AStyle) {
    if (StyledByQuickAccessToolBar(C)) return;
    auto* Ex = dynamic_cast<IVexonStyleEx*>(C);
    auto* Plain = Ex ? static_cast<IVexonStyle*>(Ex) : dynamic_cast<IVexonStyle*>(C);
    if (!Plain) return;
    bool Allow = true;
    if (OnApplyStyle) OnApplyStyle(this, C, Allow);
    if (!Allow) return;
    if (Ex) Ex->SetComponentStyleAndAppColor(AStyle, FAppColor);
    else Plain->SetComponentStyle(AStyle);
    if (OnAppliedStyle) OnAppliedStyle(this, C);
}

void TVazFormStyler::ApplyStyleToForm(TCustomForm* Form, TVexonStyle AStyle) {
    if (!Form) return;
    StyleComponent(Form, AStyle);
    for (Integer I = 0; I < Form->ComponentCount(); ++I) {
        TComponent* C = Form->Components(I);
        if (auto* Frame = dynamic_cast<TCustomFrame*>(C)) ApplyStyleToFrame(Frame, AStyle);
        StyleComponent(C, AStyle);
    }
}

void TVazFormStyler::ApplyStyleToFrame(TCustomFrame* Frame, TVexonStyle AStyle) {
    if (!Frame) return;
    for (Integer I = 0; I < Frame->ComponentCount(); ++I) {
        TComponent* C = Frame->Components(I);
        StyleComponent(C, AStyle);
        if (auto* Inner = dynamic_cast<TCustomFrame*>(C)) ApplyStyleToFrame(Inner, AStyle);
    }
}

void TVazFormStyler::ToneComponent(TComponent* C, const TColorTones& Tones) {
    if (StyledByQuickAccessToolBar(C)) return;
    auto* Toned = dynamic_cast<IVexonTones*>(C);
    if (!Toned) return;
    bool Allow = true;
    if (OnApplyColorTones) OnApplyColorTones(this, C, Allow);
    if (!Allow) return;
    Toned->SetColorTones(Tones);
    if (OnAppliedColorTones) OnAppliedColorTones(this, C);
}

void TVazFormStyler::ApplyColorTonesToForm(TCustomForm* Form, const TColorTones& Tones) {
    if (!Form) return;
    ToneComponent(Form, Tones);
    for (Integer I = 0; I < Form->ComponentCount(); ++I) {
        TComponent* C = Form->Components(I);
        if (auto* Frame = dynamic_cast<TCustomFrame*>(C)) ApplyColorTonesToFrame(Frame, Tones);
        ToneComponent(C, Tones);
    }
}

void TVazFormStyler::ApplyColorTonesToFrame(TCustomFrame* Frame, const TColorTones& Tones) {
    if (!Frame) return;
    for (Integer I = 0; I < Frame->ComponentCount(); ++I) {
        TComponent* C = Frame->Components(I);
        ToneComponent(C, Tones);
        if (auto* Inner = dynamic_cast<TCustomFrame*>(C)) ApplyColorTonesToFrame(Inner, Tones);
    }
}

void TVazFormStyler::ApplyStyle() {
    if (!FEnabled) return;
    if (auto* Form = dynamic_cast<TCustomForm*>(Owner())) ApplyStyleToForm(Form, FStyle);
    else if (auto* Frame = dynamic_cast<TCustomFrame*>(Owner())) ApplyStyleToFrame(Frame, FStyle);
    DoChange();
}

void TVazFormStyler::DoChange() {
    if (OnChange) OnChange(this);
}

void TVazFormStyler::SetColorTones(const TColorTones& Tones) {
    FMetro = true;
    FStyle = TVexonStyle::tsCustom;
    if (auto* Form = dynamic_cast<TForm*>(Owner())) ApplyColorTonesToForm(Form, Tones);
    else if (auto* Frame = dynamic_cast<TFrame*>(Owner())) ApplyColorTonesToFrame(Frame, Tones);
}

void TVazFormStyler::SetStyle(TVexonStyle Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    if (Value != TVexonStyle::tsCustom && !Loading()) ApplyStyle();
}

void TVazFormStyler::SetAppColor(TColor Value) {
    if (Value == FAppColor) return;
    FAppColor = Value;
    if (FStyle != TVexonStyle::tsCustom && !Loading()) ApplyStyle();
}

void TVazFormStyler::SetAppStyle(TVazAppStyler* Value) {
    if (FAppStyle && FAppStyle != Value) FAppStyle->UnRegisterFormStyler(this);
    FAppStyle = Value;
    if (!Value) return;
    Value->FreeNotification(this);
    if (!Loading()) SetStyle(Value->Style());
    if (!Designing()) Value->RegisterFormStyler(this);
}

void TVazFormStyler::SetAutoThemeAdapt(bool Value) {
    FAutoThemeAdapt = Value;
    ThemeChanged(this);
}

void TVazFormStyler::SetEnabled(bool Value) {
    if (Store(FEnabled, Value) && Value) ApplyStyle();
}

void TVazFormStyler::SetMetro(bool Value) {
    if (Store(FMetro, Value) && Value) UpdateMetroTones();
}

void TVazFormStyler::SetMetroColor(TColor Value) {
    if (Store(FMetroColor, Value)) UpdateMetroTones();
}

void TVazFormStyler::SetMetroTextColor(TColor Value) {
    if (Store(FMetroTextColor, Value)) UpdateMetroTones();
}

void TVazFormStyler::SetMetroStyle(TMetroStyle Value) {
    if (Store(FMetroStyle, Value)) UpdateMetroTones();
}

void TVazFormStyler::UpdateMetroTones() {
    if (!FEnabled) return;
    FTones = CreateMetroTones(FMetroStyle == TMetroStyle::msLight, FMetroColor, FMetroTextColor);
    if (FStyle == TVexonStyle::tsCustom && FMetro) SetColorTones(FTones);
}

void TVazFormStyler::SetComboBox(TCustomComboBox* Value) {
    FComboBox = Value;
    if (!Value) return;
    Value->FreeNotification(this);
    std::unique_ptr<TStringList> Styles(GetStyles());
    Value->Items()->Assign(Styles.get());
    Value->OnSelect = [this](TObject* Sender) { HandleStyleSelect(Sender); };
    Value->SetStyle(TComboBoxStyle::csDropDownList);
    for (Integer I = 0; I < Value->Items()->Count(); ++I)
        if (ObjectStyle(Value->Items()->Objects(I)) == FStyle) {
            Value->SetItemIndex(I);
            break;
        }
}

void TVazFormStyler::HandleStyleSelect(TObject* Sender) {
    auto* Box = dynamic_cast<TCustomComboBox*>(Sender);
    if (Box && Box->ItemIndex() >= 0) SetStyle(ObjectStyle(Box->Items()->Objects(Box->ItemIndex())));
}

void TVazFormStyler::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TVazFormStyler*>(Source);
    if (!Other) return;
    SetAutoThemeAdapt(Other->AutoThemeAdapt());
    SetStyle(Other->Style());
}

void TVazFormStyler::ThemeChanged(TObject*) {
    if (!FAutoThemeAdapt) return;
    TVexonStyle Mapped;
    const TOfficeTheme Theme = GetOfficeTheme();
    FStyle = TVexonStyle::tsCustom;
    if (ThemeStyle(Theme, Mapped)) SetStyle(Mapped);
}

void TVazFormStyler::Loaded() {
    TComponent::Loaded();
    if (Designing()) return;
    if (FAppStyle) {
        SetStyle(FAppStyle->Style());
        FTones = FAppStyle->Tones();
        SetMetro(FAppStyle->Metro());
        SetMetroStyle(FAppStyle->MetroStyle());
        SetMetroTextColor(FAppStyle->MetroTextColor());
        SetMetroColor(FAppStyle->MetroColor());
    } else {
        const TVexonStyle Stored = FStyle;
        SetStyle(TVexonStyle::tsCustom);
        SetStyle(Stored);
    }
    if (FMetro) SetColorTones(FTones);
    ThemeChanged(this);
}

void TVazFormStyler::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FAppStyle) FAppStyle = nullptr;
    if (AComponent == FComboBox) FComboBox = nullptr;
    if (AComponent == FNotifier) FNotifier = nullptr;
}

const TPropTable* TVazFormStyler::PublishedProperties() const {
    using C = TVazFormStyler;
    static const TPropTable Table(
        TComponent::PublishedProperties(),
        {
            IntegerProp("AppColor", &C::AppColor, &C::SetAppColor, TColor(0)),
            BooleanProp("AutoThemeAdapt", &C::AutoThemeAdapt, &C::SetAutoThemeAdapt, false),
            BooleanProp("Enabled", &C::Enabled, &C::SetEnabled, true),
            BooleanProp("Metro", &C::Metro, &C::SetMetro, false),
            IntegerProp("MetroColor", &C::MetroColor, &C::SetMetroColor, TColor(clHighlight)),
            IntegerProp("MetroTextColor", &C::MetroTextColor, &C::SetMetroTextColor, TColor(0)),
            EnumerationProp("MetroStyle", MetroStyleNames, &C::MetroStyle, &C::SetMetroStyle, TMetroStyle::msLight),
            EnumerationProp("Style", VexonStyleNames(), &C::Style, &C::SetStyle, TVexonStyle::tsCustom),
            ComponentProp("AppStyle", &C::AppStyle, &C::SetAppStyle),
            ComponentProp("ComboBox", &C::ComboBox, &C::SetComboBox),
            NotStored(StringProp("Version", &C::Version, &C::SetVersion)),
        });
    return &Table;
}

// ---------------------------------------------------------------------------------------------
// TVazAppStyler

TVazAppStyler::TVazAppStyler(TComponent* AOwner)
    : TComponent(AOwner), FMetroColor(CreateDefaultTones().Selected.BrushColor) {
    if (ComponentState().Contains(TComponentStateItem::csDesigning)) return;
    FNotifier = MakeNotifier(this, Application->MainForm(), [this](TObject* Sender) { ThemeChanged(Sender); });
}

TVazAppStyler::~TVazAppStyler() {
    for (TVazFormStyler* F : std::vector<TVazFormStyler*>(FForms)) F->SetAppStyle(nullptr);
    FForms.clear();
}

String TVazAppStyler::Version() const { return VersionOf(GetVersionNr()); }

bool TVazAppStyler::Quiet() const {
    return ComponentState().Contains(TComponentStateItem::csLoading) ||
           ComponentState().Contains(TComponentStateItem::csDesigning);
}

void TVazAppStyler::RegisterFormStyler(TVazFormStyler* Item) {
    if (Item && std::find(FForms.begin(), FForms.end(), Item) == FForms.end()) FForms.push_back(Item);
}

void TVazAppStyler::UnRegisterFormStyler(TVazFormStyler* AFormStyler) { std::erase(FForms, AFormStyler); }

void TVazAppStyler::ApplyStyle() {
    if (!FEnabled) return;
    for (TVazFormStyler* F : std::vector<TVazFormStyler*>(FForms)) {
        F->SetMetro(FMetro);
        F->SetMetroStyle(FMetroStyle);
        F->SetMetroColor(FMetroColor);
        F->SetMetroTextColor(FMetroTextColor);
        F->SetAppColor(FAppColor);
        F->SetStyle(FStyle);
        F->SetAppColor(FAppColor);
    }
    DoChange();
}

void TVazAppStyler::DoChange() {
    if (OnChange) OnChange(this);
}

void TVazAppStyler::SetStyle(TVexonStyle Value) {
    if (Value == FStyle) return;
    FStyle = Value;
    if (!Quiet()) ApplyStyle();
}

void TVazAppStyler::SetEnabled(bool Value) {
    if (Store(FEnabled, Value) && Value) ApplyStyle();
}

void TVazAppStyler::SetAppColor(TColor Value) {
    FAppColor = Value;
    if (!Quiet())
        for (TVazFormStyler* F : std::vector<TVazFormStyler*>(FForms)) {
            F->SetStyle(FStyle);
            F->SetAppColor(Value);
        }
    DoChange();
}

void TVazAppStyler::SetMetro(bool Value) {
    if (Store(FMetro, Value)) UpdateMetroTones();
}

void TVazAppStyler::SetMetroColor(TColor Value) {
    if (Store(FMetroColor, Value)) UpdateMetroTones();
}

void TVazAppStyler::SetMetroTextColor(TColor Value) {
    if (Store(FMetroTextColor, Value)) UpdateMetroTones();
}

void TVazAppStyler::SetMetroStyle(TMetroStyle Value) {
    if (Store(FMetroStyle, Value)) UpdateMetroTones();
}

void TVazAppStyler::UpdateMetroTones() {
    const TColorTones T = CreateMetroTones(FMetroStyle == TMetroStyle::msLight, FMetroColor, FMetroTextColor);
    if (FStyle == TVexonStyle::tsCustom && FMetro && !Quiet())
        for (TVazFormStyler* F : std::vector<TVazFormStyler*>(FForms)) F->SetColorTones(T);
    DoChange();
}

void TVazAppStyler::SetColorTones(const TColorTones& Tones) {
    FTones = Tones;
    FMetro = true;
    FStyle = TVexonStyle::tsCustom;
    FMetroColor = FMetroTextColor = Tones.Selected.BrushColor;
    if (Tones.Background.BrushColor == TColor(0x00FFFFFF)) FMetroStyle = TMetroStyle::msLight;
    else if (Tones.Background.BrushColor == 0) FMetroStyle = TMetroStyle::msDark;
    if (!Quiet())
        for (TVazFormStyler* F : std::vector<TVazFormStyler*>(FForms)) F->SetColorTones(Tones);
    DoChange();
}

void TVazAppStyler::SetAutoThemeAdapt(bool Value) {
    FAutoThemeAdapt = Value;
    ThemeChanged(this);
}

void TVazAppStyler::ThemeChanged(TObject*) {
    if (!FAutoThemeAdapt) return;
    TVexonStyle Mapped;
    const auto Theme = TOfficeTheme(Integer(GetOfficeTheme()) % 128);
    if (ThemeStyle(Theme, Mapped)) SetStyle(Mapped);
}

void TVazAppStyler::Loaded() {
    TComponent::Loaded();
    if (FAutoThemeAdapt) ThemeChanged(this);
}

void TVazAppStyler::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TVazAppStyler*>(Source);
    if (!Other) return;
    SetStyle(Other->Style());
    SetAutoThemeAdapt(Other->AutoThemeAdapt());
}

const TPropTable* TVazAppStyler::PublishedProperties() const {
    using C = TVazAppStyler;
    static const TPropTable Table(
        TComponent::PublishedProperties(),
        {
            IntegerProp("AppColor", &C::AppColor, &C::SetAppColor, TColor(clNone)),
            BooleanProp("AutoThemeAdapt", &C::AutoThemeAdapt, &C::SetAutoThemeAdapt, false),
            BooleanProp("Enabled", &C::Enabled, &C::SetEnabled, true),
            BooleanProp("Metro", &C::Metro, &C::SetMetro, false),
            IntegerProp("MetroColor", &C::MetroColor, &C::SetMetroColor, TColor(clHighlight)),
            IntegerProp("MetroTextColor", &C::MetroTextColor, &C::SetMetroTextColor, TColor(0)),
            EnumerationProp("MetroStyle", MetroStyleNames, &C::MetroStyle, &C::SetMetroStyle, TMetroStyle::msLight),
            EnumerationProp("Style", VexonStyleNames(), &C::Style, &C::SetStyle, TVexonStyle::tsCustom),
            NotStored(StringProp("Version", &C::Version, &C::SetVersion)),
        });
    return &Table;
}
