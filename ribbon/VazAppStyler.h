// One look for a whole form or frame (TVazFormStyler) and for every form that registered with an
// application styler (TVazAppStyler). A form styler walks the components its form or frame owns
// and hands each the look through the style interfaces; both can follow the user's Office theme.
#pragma once
#include "graphics/VazStyleIF.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Frames.h"
#include "platform/forms/StdCtrls.h"

class TVazAppStyler;

namespace VazAppStyler {

// A hidden window that fires FOnThemeChange on WM_THEMECHANGED, then handles it as usual.
class TThemeNotifierWindow : public TWinControl {
public:
    using TWinControl::TWinControl;
    TNotifyEvent FOnThemeChange;

protected:
    void WndProc(TMessage& Message) override;
};

}  // namespace VazAppStyler

using TApplyStyleEvent = std::function<void(TObject* Sender, TComponent* AComponent, bool& Allow)>;
using TAppliedStyleEvent = std::function<void(TObject* Sender, TComponent* AComponent)>;

// The looks a styler offers, in the order of its list ("Custom" last); each with its look.
TStringList* GetStylerStyles();
// 0 for Windows XP and older or unknown, 1 for Windows 7, 2 for 8 and 8.1, 3 for 10.
Integer GetWindowsLevel();
// The look that follows an Office theme, by the Windows level for otUnknown; false for none.
bool ThemeStyle(TOfficeTheme Theme, TVexonStyle& Style);

class TVazFormStyler : public TComponent {
public:
    explicit TVazFormStyler(TComponent* AOwner);
    ~TVazFormStyler() override;
    // From another form styler only: AutoThemeAdapt, then Style.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    void ApplyStyleToForm(TCustomForm* Form, TVexonStyle AStyle);
    void ApplyStyleToFrame(TCustomFrame* Frame, TVexonStyle AStyle);
    void ApplyColorTonesToForm(TCustomForm* Form, const TColorTones& Tones);
    void ApplyColorTonesToFrame(TCustomFrame* Frame, const TColorTones& Tones);
    void ApplyStyle();
    void SetColorTones(const TColorTones& Tones);
    // A new list; the caller frees it.
    TStringList* GetStyles() { return GetStylerStyles(); }
    void HandleStyleSelect(TObject* Sender);
    static Integer GetVersionNr() { return 0x02030000; }
    void ThemeChanged(TObject* Sender);

    TColor AppColor() const { return FAppColor; }
    void SetAppColor(TColor Value);
    bool AutoThemeAdapt() const { return FAutoThemeAdapt; }
    void SetAutoThemeAdapt(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Metro() const { return FMetro; }
    void SetMetro(bool Value);
    TColor MetroColor() const { return FMetroColor; }
    void SetMetroColor(TColor Value);
    TColor MetroTextColor() const { return FMetroTextColor; }
    void SetMetroTextColor(TColor Value);
    TMetroStyle MetroStyle() const { return FMetroStyle; }
    void SetMetroStyle(TMetroStyle Value);
    TVexonStyle Style() const { return FStyle; }
    void SetStyle(TVexonStyle Value);
    TVazAppStyler* AppStyle() const { return FAppStyle; }
    void SetAppStyle(TVazAppStyler* Value);
    TCustomComboBox* ComboBox() const { return FComboBox; }
    void SetComboBox(TCustomComboBox* Value);
    String Version() const;
    void SetVersion(const String&) {}
    const TColorTones& Tones() const { return FTones; }
    VazAppStyler::TThemeNotifierWindow* Notifier() const { return FNotifier; }

    TApplyStyleEvent OnApplyStyle;
    TAppliedStyleEvent OnAppliedStyle;
    TApplyStyleEvent OnApplyColorTones;
    TAppliedStyleEvent OnAppliedColorTones;
    TNotifyEvent OnChange;

protected:
    virtual void UpdateMetroTones();
    virtual void DoChange();
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TVazAppStyler;
    bool Designing() const { return ComponentState().Contains(TComponentStateItem::csDesigning); }
    bool Loading() const { return ComponentState().Contains(TComponentStateItem::csLoading); }
    void StyleComponent(TComponent* C, TVexonStyle AStyle);
    void ToneComponent(TComponent* C, const TColorTones& Tones);

    TVexonStyle FStyle = TVexonStyle::tsCustom;
    TVazAppStyler* FAppStyle = nullptr;
    bool FAutoThemeAdapt = false;
    VazAppStyler::TThemeNotifierWindow* FNotifier = nullptr;  // owned
    TMetroStyle FMetroStyle = TMetroStyle::msLight;
    bool FMetro = false;
    TColor FMetroTextColor = 0;
    TColor FMetroColor;
    TColorTones FTones;
    bool FEnabled = true;
    TCustomComboBox* FComboBox = nullptr;
    TColor FAppColor = 0;
};

class TVazAppStyler : public TComponent {
public:
    explicit TVazAppStyler(TComponent* AOwner);
    ~TVazAppStyler() override;
    // From another application styler only: Style, then AutoThemeAdapt.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    void RegisterFormStyler(TVazFormStyler* Item);
    void UnRegisterFormStyler(TVazFormStyler* AFormStyler);
    const std::vector<TVazFormStyler*>& Forms() const { return FForms; }
    void ApplyStyle();
    void SetColorTones(const TColorTones& Tones);
    static Integer GetVersionNr() { return 0x02030000; }
    void ThemeChanged(TObject* Sender);

    TColor AppColor() const { return FAppColor; }
    void SetAppColor(TColor Value);
    bool AutoThemeAdapt() const { return FAutoThemeAdapt; }
    void SetAutoThemeAdapt(bool Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Metro() const { return FMetro; }
    void SetMetro(bool Value);
    TColor MetroColor() const { return FMetroColor; }
    void SetMetroColor(TColor Value);
    TColor MetroTextColor() const { return FMetroTextColor; }
    void SetMetroTextColor(TColor Value);
    TMetroStyle MetroStyle() const { return FMetroStyle; }
    void SetMetroStyle(TMetroStyle Value);
    TVexonStyle Style() const { return FStyle; }
    void SetStyle(TVexonStyle Value);
    String Version() const;
    void SetVersion(const String&) {}
    const TColorTones& Tones() const { return FTones; }

    TNotifyEvent OnChange;

protected:
    virtual void UpdateMetroTones();
    virtual void DoChange();
    void Loaded() override;

private:
    bool Quiet() const;

    TColorTones FTones{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
    std::vector<TVazFormStyler*> FForms;
    TVexonStyle FStyle = TVexonStyle::tsCustom;
    bool FAutoThemeAdapt = false;
    VazAppStyler::TThemeNotifierWindow* FNotifier = nullptr;  // owned
    TMetroStyle FMetroStyle = TMetroStyle::msLight;
    bool FMetro = false;
    TColor FMetroTextColor = 0;
    TColor FMetroColor;
    bool FEnabled = true;
    TColor FAppColor = clNone;
};
