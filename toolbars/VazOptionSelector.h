// The option drop-down of a toolbar: a borderless stay-on-top window that shows the items the
// toolbar hid for lack of room, and below them the entry that opens the toolbar's option menu.
#pragma once
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/Timer.h"
#include "toolbars/VazToolBarButtons.h"

class TOptionSelectorPanel : public TCustomPanel {
public:
    explicit TOptionSelectorPanel(TComponent* AOwner);
    // The height the window takes.
    virtual Integer GetVisibleHeight() { return Height(); }
    // The window hides.
    virtual void HidePanel() {}

    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { FColorTo = Value; }
    TColor WindowBorderColor() const { return FWindowBorderColor; }
    void SetWindowBorderColor(TColor Value) { FWindowBorderColor = Value; }
    VazToolBar::TGradientDirection GradientDirection() const { return FGradientDirection; }
    void SetGradientDirection(VazToolBar::TGradientDirection Value) { FGradientDirection = Value; }
    TVazCustomToolBar* VazToolBar() const { return FVazToolBar; }
    void SetVazToolBar(TVazCustomToolBar* Value) { FVazToolBar = Value; }

protected:
    void Paint() override;
    Integer FMarginX = 3, FMarginY = 3;

private:
    TColor FColorTo = clNone;
    TColor FWindowBorderColor = TColor(0x808080);
    VazToolBar::TGradientDirection FGradientDirection = VazToolBar::TGradientDirection::gdHorizontal;
    TVazCustomToolBar* FVazToolBar = nullptr;
};

// An entry of the control selector and where it lies; an empty rectangle when it is not shown.
struct TSelectorItem {
    String Caption;
    Integer Width = 30;
    Integer Height = 20;
    TRect FBRect;
    bool Hot = false;
};

class TControlSelectorPanel : public TOptionSelectorPanel {
public:
    explicit TControlSelectorPanel(TComponent* AOwner);

    // Moves AControl onto the panel: its place in the list, -1 for nullptr.
    Integer AddControl(TControl* AControl);
    void RemoveControl(TControl* AControl);
    // A copy of Separator's look, owned by the panel and freed when the window hides.
    TVazToolBarSeparator* AddSeparatorCopy(TVazToolBarSeparator* Separator);
    const TControlList& HostedControls() const { return FControlList; }
    void ClearControls() { FControlList.clear(); }
    // Flows the controls in rows, the entries below them, and sizes the panel.
    void ArrangeControls();
    // The entries are as wide as the longer caption plus a margin, at least 130.
    void MeasureEntries();
    bool IsEmpty() const { return FControlList.empty() && !ShowOptionsBtn(); }
    void HidePanel() override;

    bool ShowOptionsBtn() const { return FOptionsMenu != nullptr; }
    TPopupMenu* OptionsMenu() const { return FOptionsMenu; }
    void SetOptionsMenu(TPopupMenu* Value) { FOptionsMenu = Value; }
    const String& TextOptionMenu() const { return FOptionsBtn.Caption; }
    void SetTextOptionMenu(const String& Value) { FOptionsBtn.Caption = Value; }
    const TSelectorItem& OptionsEntry() const { return FOptionsBtn; }
    void SetItemColors(TColor Hot, TColor HotTo, TColor Text, TColor TextHot, Integer FontSize);

protected:
    void Paint() override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseLeave() override;

private:
    Single Scale();
    void OpenOptions();

    TControlList FControlList;
    std::vector<TVazToolBarSeparator*> FSeparatorList;
    TSelectorItem FOptionsBtn;
    Integer FSeparatorSize = 8;
    TPopupMenu* FOptionsMenu = nullptr;
    TColor FItemColorHot = TColor(0xD2BDB6), FItemColorHotTo = clNone;
    TColor FItemTextColor = clBlack, FItemTextColorHot = clWhite;
    Integer FItemTextFontSize = 8;
};

class TOptionSelectorWindow : public TCustomForm {
public:
    explicit TOptionSelectorWindow(TComponent* AOwner);
    TVazCustomToolBar* VazToolBar() const { return FVazToolBar; }
    void SetVazToolBar(TVazCustomToolBar* Value) { FVazToolBar = Value; }
    TOptionSelectorPanel* OptionsPanel() const { return FOptionsPanel; }
    void SetOptionsPanel(TOptionSelectorPanel* Value) { FOptionsPanel = Value; }
    // The panel's size.
    void SetWindowSize();

protected:
    void Dispatch(TMessage& Message) override;
    void DoHide() override;

private:
    TVazCustomToolBar* FVazToolBar = nullptr;
    TOptionSelectorPanel* FOptionsPanel = nullptr;
    TTimer* FHideTimer = nullptr;
};
