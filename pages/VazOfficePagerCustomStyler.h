// The base of the pager stylers: the look several pagers share.
#pragma once

#include "pages/VazOfficePagerButtons.h"

// The look several pagers share: tab and page colour sets, the colours of the pagers' own buttons
// and a few switches; every change goes to each registered pager as a change code.
class TCustomVazOfficePagerStyler : public TComponent {
public:
    using TTabAppearance = VazOfficePager::TTabAppearance;
    using TVistaBackground = VazOfficePager::TVistaBackground;

    explicit TCustomVazOfficePagerStyler(TComponent* AOwner);
    ~TCustomVazOfficePagerStyler() override;
    // From another styler: tab and page sets, round edges, blend factor, shadow and 3D.
    void Assign(TPersistent* Source) override;

    void AddControl(TVazOfficePager* Pager);     // no duplicate test
    void RemoveControl(TVazOfficePager* Pager);  // the first occurrence
    Integer ControlCount() const { return FControlList->Count(); }
    // Change codes: 1 tabs, 2 pages or look, 3 round edges, 4 buttons, 5 tab font.
    void NotifyControls(Integer Code);
    void NotifyTones(const TColorTones& Tones);
    virtual void ReapplyTones() {}

    TTabAppearance* TabAppearance() const { return FTabAppearance.get(); }
    void SetTabAppearance(TTabAppearance* Value) { FTabAppearance->Assign(Value); }
    TVistaBackground* PageAppearance() const { return FPageAppearance.get(); }
    void SetPageAppearance(TVistaBackground* Value) { FPageAppearance->Assign(Value); }
    TGlowButtonAppearance* GlowButtonAppearance() const { return FGlowButtonAppearance.get(); }
    void SetGlowButtonAppearance(TGlowButtonAppearance* Value) { FGlowButtonAppearance->Assign(Value); }
    bool RoundEdges() const { return FRoundEdges; }
    void SetRoundEdges(bool Value);  // always notifies
    Integer BlendFactor() const { return FBlendFactor; }
    void SetBlendFactor(Integer Value) { FBlendFactor = Value; }
    bool ShowShadow() const { return FShowShadow; }
    void SetShowShadow(bool Value);
    bool Show3D() const { return FShow3D; }
    void SetShow3D(bool Value);
    TTabRounding TabRounding() const { return FTabRounding; }
    void SetTabRounding(TTabRounding Value);
    bool AutoThemeAdapt() const { return FAutoThemeAdapt; }
    virtual void SetAutoThemeAdapt(bool Value) { FAutoThemeAdapt = Value; }

protected:
    // The sets and look switches, for a styler that publishes them (TVazOfficePagerOfficeStyler).
    static std::vector<TPropInfo> SetRows();
    void Notification(TComponent* AComponent, TOperation Operation) override;

    std::unique_ptr<VazOfficePager::TDbgList> FControlList;
    std::unique_ptr<TTabAppearance> FTabAppearance;
    std::unique_ptr<TVistaBackground> FPageAppearance;
    bool FRoundEdges = true;
    bool FAutoThemeAdapt = false;
    std::unique_ptr<TGlowButtonAppearance> FGlowButtonAppearance;
    Integer FBlendFactor = 50;
    bool FShowShadow = true;
    bool FShow3D = true;
    TTabRounding FTabRounding = 1;
};

// Fills Appearance with the colours of a new styler's buttons.
void SetDefaultPagerButtonColors(TGlowButtonAppearance* Appearance);
