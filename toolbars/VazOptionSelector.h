// The option drop-down of a toolbar: a borderless stay-on-top window that shows the items the
// toolbar hid for lack of room, and below them the entries that open the check list of all its
// items ("Add or Remove Buttons") and the toolbar's option menu or its "Customize" entry.
#pragma once
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Timer.h"
#include "toolbars/VazATBPopup.h"
#include "toolbars/VazToolBarButtons.h"

class TVazToolBarCustomizer;
class TCustomRibbonQuickAccessBar;
class TOptionSelectorWindow;
class TCustomizeOption;

class TOptionSelectorPanel : public TToolBarPopupPanel {
public:
    explicit TOptionSelectorPanel(TComponent* AOwner) : TToolBarPopupPanel(AOwner, 3) {}
    // The window hides.
    virtual void HidePanel() {}
    TVazCustomToolBar* VazToolBar() const { return FVazToolBar; }
    void SetVazToolBar(TVazCustomToolBar* Value) { FVazToolBar = Value; }
    // The quick access toolbar whose overflow the panel shows; nullptr for a toolbar's drop-down.
    TCustomRibbonQuickAccessBar* VazQuickAccessToolBar() const { return FVazQuickAccessToolBar; }
    void SetVazQuickAccessToolBar(TCustomRibbonQuickAccessBar* Value) { FVazQuickAccessToolBar = Value; }

protected:
    TOptionSelectorWindow* Window() const;
    // Fills R with From to To (a vertical gradient when both are set) framed in black.
    void FillEntry(const TRect& R, TColor From, TColor To);

private:
    TVazCustomToolBar* FVazToolBar = nullptr;
    TCustomRibbonQuickAccessBar* FVazQuickAccessToolBar = nullptr;
};

// An entry of the control selector and where it lies; an empty rectangle when it is not shown.
struct TSelectorItem {
    String Caption;
    Integer Width = 30;
    Integer Height = 20;
    TRect FBRect;
    bool Hot = false;
    bool Down = false;
};

class TControlSelectorPanel : public TOptionSelectorPanel {
public:
    explicit TControlSelectorPanel(TComponent* AOwner);
    ~TControlSelectorPanel() override;

    // Moves AControl onto the panel: its place in the list, -1 for nullptr. A control leaving the
    // panel, however it goes, leaves the list and the rest close up.
    Integer AddControl(TControl* AControl);
    // A copy of Separator's look, owned by the panel and freed when the window hides.
    TVazToolBarSeparator* AddSeparatorCopy(TVazToolBarSeparator* Separator);
    const TControlList& HostedControls() const { return FControlList; }
    void ClearControls() { FControlList.clear(); }
    // Flows the controls in rows, the entries below them, and sizes the panel.
    void ArrangeControls();
    // The entries are as wide as the longer caption plus a margin, at least 130.
    void MeasureEntries();
    bool IsEmpty() const { return FControlList.empty() && !ShowAddAndRemoveBtn() && !ShowOptionsBtn(); }
    void HidePanel() override;

    bool ShowAddAndRemoveBtn() const { return FShowAddAndRemoveBtn; }
    void SetShowAddAndRemoveBtn(bool Value) { FShowAddAndRemoveBtn = Value; }
    bool ShowOptionsBtn() const { return FOptionsMenu || FCustomizer; }
    TPopupMenu* OptionsMenu() const { return FOptionsMenu; }
    void SetOptionsMenu(TPopupMenu* Value) { FOptionsMenu = Value; }
    TVazToolBarCustomizer* Customizer() const { return FCustomizer; }
    void SetCustomizer(TVazToolBarCustomizer* Value) { FCustomizer = Value; }
    const String& TextAutoOptionMenu() const { return FAddAndRemoveBtn.Caption; }
    void SetTextAutoOptionMenu(const String& Value);
    const String& TextOptionMenu() const { return FOptionsBtn.Caption; }
    void SetTextOptionMenu(const String& Value);
    const TSelectorItem& AddAndRemoveEntry() const { return FAddAndRemoveBtn; }
    const TSelectorItem& OptionsEntry() const { return FOptionsBtn; }
    // The entries' fills (a gradient when the second colour is set) and captions: hot, pressed, plain.
    TColor ItemColorHot() const { return FItemColorHot; }
    void SetItemColorHot(TColor Value) { FItemColorHot = Value; }
    TColor ItemColorHotTo() const { return FItemColorHotTo; }
    void SetItemColorHotTo(TColor Value) { FItemColorHotTo = Value; }
    TColor ItemColorDown() const { return FItemColorDown; }
    void SetItemColorDown(TColor Value) { FItemColorDown = Value; }
    TColor ItemColorDownTo() const { return FItemColorDownTo; }
    void SetItemColorDownTo(TColor Value) { FItemColorDownTo = Value; }
    TColor ItemTextColor() const { return FItemTextColor; }
    void SetItemTextColor(TColor Value) { FItemTextColor = Value; }
    TColor ItemTextColorHot() const { return FItemTextColorHot; }
    void SetItemTextColorHot(TColor Value) { FItemTextColorHot = Value; }
    TColor ItemTextColorDown() const { return FItemTextColorDown; }
    void SetItemTextColorDown(TColor Value) { FItemTextColorDown = Value; }
    // The seven item colours from a toolbar's button look.
    void SetItemColors(const VazToolBar::TButtonAppearance* Look);
    Integer ItemTextFontSize() const { return FItemTextFontSize; }
    void SetItemTextFontSize(Integer Value) { FItemTextFontSize = Value; }
    // The check list of the toolbar's items, nullptr before it first opened.
    TATBPopupWindow* AddAndRemovePopup() const { return FAddAndRemovePopup; }
    TOptionSelectorWindow* CustomizeOptionWindow() const { return FCustomizeOptionWindow; }
    TCustomizeOption* CustomizeOptionPanel() const { return FCustomizeOptionPanel; }
    void CloseAddRemoveList();

protected:
    void Dispatch(TMessage& Message) override;
    void Paint() override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseLeave() override;

private:
    Single Scale();
    void SetEntryFont(TCanvas* C);
    // The caption is centred left of a marker MarkerWidth wide at the entry's right.
    void PaintEntry(const TSelectorItem& Entry, Integer MarkerWidth);
    void HideCustomizeWindow();
    void OpenAddRemoveList();
    void AddRemoveListHidden();
    void AddRemoveListDeactivated();
    void OpenOptions();
    Integer OptionsMenuWidth();
    Integer OpenCustomizeWindow();
    void ForwardClick();

    TControlList FControlList;
    std::vector<TVazToolBarSeparator*> FSeparatorList;
    TSelectorItem FAddAndRemoveBtn;
    TSelectorItem FOptionsBtn;
    Integer FSeparatorSize = 8;
    bool FShowAddAndRemoveBtn = true;
    TPopupMenu* FOptionsMenu = nullptr;
    TVazToolBarCustomizer* FCustomizer = nullptr;
    TColor FItemColorHot = TColor(0xD2BDB6), FItemColorHotTo = clNone;
    TColor FItemColorDown = TColor(0x808080), FItemColorDownTo = clNone;
    TColor FItemTextColor = clBlack, FItemTextColorHot = clWhite, FItemTextColorDown = clBlack;
    Integer FItemTextFontSize = 8;
    TATBPopupWindow* FAddAndRemovePopup = nullptr;
    TOptionSelectorWindow* FCustomizeOptionWindow = nullptr;
    TCustomizeOption* FCustomizeOptionPanel = nullptr;
    // While the option menu is open: a pointer on the add-or-remove entry closes it.
    TTimer* FTimer;
    bool FInternalHiding = false;
};

// The one entry the options entry opens when the toolbar has a customizer: it opens the customizer.
class TCustomizeOption : public TOptionSelectorPanel {
public:
    explicit TCustomizeOption(TComponent* AOwner) : TOptionSelectorPanel(AOwner) {}
    const String& CustomizeText() const { return FCustomizeText; }
    void SetCustomizeText(const String& Value) { FCustomizeText = Value; }
    // 25 high, as wide as the text and the margins.
    void MeasureEntry();

protected:
    void Paint() override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseLeave() override;

private:
    TRect InnerBox() const { return TRect{FMarginX, FMarginY, Width() - FMarginX, Height() - FMarginY}; }
    void SetState(bool Hot);
    String FCustomizeText = "Customize";
    bool FHot = false;
    bool FDown = false;
};

class TOptionSelectorWindow : public TToolBarPopupForm {
public:
    explicit TOptionSelectorWindow(TComponent* AOwner) : TToolBarPopupForm(AOwner) {}
    TOptionSelectorPanel* OptionsPanel() const { return FOptionsPanel; }
    void SetOptionsPanel(TOptionSelectorPanel* Value) { FOptionsPanel = Value; }
    // The panel's size.
    void SetWindowSize();

protected:
    TWinControl* FocusPanel() const override { return FOptionsPanel; }
    void Dispatch(TMessage& Message) override;
    void DoHide() override;

private:
    TOptionSelectorPanel* FOptionsPanel = nullptr;
};
