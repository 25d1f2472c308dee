// The smooth list box's filter: the edit above the list and what it matches.
#pragma once

#include "platform/forms/Buttons.h"
#include "platform/forms/StdCtrls.h"
#include "smooth/VazSmoothListBoxTypes.h"

class TVazSmoothListBoxFilter : public TPersistent, public TVazSmoothListBoxPart {
public:
    explicit TVazSmoothListBoxFilter(TVazSmoothListBox* AOwner);
    ~TVazSmoothListBoxFilter() override;
    // Not Modes.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    // 0 unless visible and enabled; the height plus the fill's border when that has a colour.
    Integer GetHeight() const;
    // Shows the items whose texts (by Modes) contain Filter, case ignored; all for an empty one.
    void ProcessFilter(const String& Filter);
    // Places the edit and the buttons.
    void UpdateFilter();
    // A black triangle in R pointing up or down.
    static void DrawArrow(TGPGraphics* g, const TRect& R, bool Up);

    TCustomEdit* Edit() const { return FEdit; }
    TSpeedButton* FilterButton() const { return FFilterButton; }
    TSpeedButton* ShowButton() const { return FShowButton; }

    TGDIPFill* Fill() const { return FFill.get(); }
    void SetFill(TGDIPFill* Value) { if (Value != FFill.get()) FFill->Assign(Value); }
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value) { Store(FHeight, Value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { Store(FVisible, Value); }
    bool AutoFilter() const { return FAutoFilter; }
    void SetAutoFilter(bool Value) { Store(FAutoFilter, Value); }
    bool CollapseButton() const { return FCollapseButton; }
    void SetCollapseButton(bool Value) { Store(FCollapseButton, Value); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { Store(FEnabled, Value); }
    const String& TextHint() const { return FTextHint; }
    void SetTextHint(const String& Value) { Store(FTextHint, Value); }
    TVazSmoothListBoxFilterModes Modes() const { return FModes; }
    void SetModes(TVazSmoothListBoxFilterModes Value) { Store(FModes, Value); }

    TNotifyEvent OnChange;

private:
    void Changed() override;
    void EditChanged(TObject* Sender);
    void ButtonClicked(TObject* Sender);
    void ShowButtonClicked(TObject* Sender);
    void EditKeyUp(TObject* Sender, Word& Key, TShiftState Shift);

    TCustomEdit* FEdit = nullptr;
    TSpeedButton* FFilterButton = nullptr;
    TSpeedButton* FShowButton = nullptr;
    std::unique_ptr<TGDIPFill> FFill;
    Integer FHeight = 40;
    bool FVisible = false;
    bool FAutoFilter = true;
    bool FCollapseButton = false;
    bool FEnabled = true;
    String FTextHint;
    TVazSmoothListBoxFilterModes FModes{TVazSmoothListBoxFilterMode::fmCaption};
};
