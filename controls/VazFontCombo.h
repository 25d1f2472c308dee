// The Office combo box: the platform's edit with a flat drop-down button, a drop-down list in a
// pop-up window of its own, completion of typed text, recently chosen items above the list, and
// one of 24 looks.
#pragma once
#include <memory>

#include "graphics/VazStyleIF.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"
#include "platform/rtl/SysUtils.h"

enum class TVazComboStyle {
    esOffice2003Blue, esOffice2003Silver, esOffice2003Olive, esOffice2003Classic, esOffice2007Luna,
    esOffice2007Obsidian, esWindowsXP, esWhidbey, esCustom, esOffice2007Silver, esWindowsVista,
    esWindows7, esTerminal, esOffice2010Blue, esOffice2010Silver, esOffice2010Black, esWindows8,
    esOffice2013White, esOffice2013LightGray, esOffice2013Gray, esWindows10, esOffice2016White,
    esOffice2016Gray, esOffice2016Black
};
enum class TComboStyle { csDropDown, csDropDownList };
enum class TSelectionGradient { sgVertical, sgHorizontal, sgVerticalInOut, sgHorizontalInOut };

// The identifiers form files write (VazFontComboPublished.cpp).
template <>
const std::vector<String>& EnumIdents<TComboStyle>();
template <>
const std::vector<String>& EnumIdents<TSelectionGradient>();

namespace VazFontCombo {
// The look that follows the visual style's colour scheme; the classic Office 2003 look when no
// visual style is active.
TVazComboStyle GetXPColorScheme();
}  // namespace VazFontCombo

class TVazCustomComboBox;

// The drop-down button's colours, glyphs and width (at 96 dots per inch).
class TVazComboBtn : public TPersistent {
public:
    explicit TVazComboBtn(TVazCustomComboBox* AOwner);
    ~TVazComboBtn() override;
    // From another button: its published properties.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    Integer Width() const { return FWidth; }
    void SetWidth(Integer Value);
    TBitmap* Glyph() const { return FGlyph.get(); }
    void SetGlyph(TBitmap* Value);
    TBitmap* GlyphDown() const { return FGlyphDown.get(); }
    void SetGlyphDown(TBitmap* Value);
    TBitmap* GlyphHot() const { return FGlyphHot.get(); }
    void SetGlyphHot(TBitmap* Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { SetColour(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { SetColour(FColorTo, Value); }
    TColor ColorHot() const { return FColorHot; }
    void SetColorHot(TColor Value) { SetColour(FColorHot, Value); }
    TColor ColorHotTo() const { return FColorHotTo; }
    void SetColorHotTo(TColor Value) { SetColour(FColorHotTo, Value); }
    TColor ColorDown() const { return FColorDown; }
    void SetColorDown(TColor Value) { SetColour(FColorDown, Value); }
    TColor ColorDownTo() const { return FColorDownTo; }
    void SetColorDownTo(TColor Value) { SetColour(FColorDownTo, Value); }
    TColor DroppedArrowColor() const { return FDroppedArrowColor; }
    TColor HotArrowColor() const { return FHotArrowColor; }
    TColor ArrowColor() const { return FArrowColor; }

    // Set by the combo box: repaints it.
    TNotifyEvent OnChange;

private:
    void SetColour(TColor& Field, TColor Value);
    void Changed();

    Integer FWidth = 12;
    std::unique_ptr<TBitmap> FGlyph, FGlyphDown, FGlyphHot;
    TColor FColorHot = clBtnFace, FColorTo = clBtnFace, FColorDownTo = clBtnFace, FColorDown = clBtnFace,
           FColorHotTo = clBtnFace, FColor = clBtnFace;
    TColor FDroppedArrowColor = clWhite, FHotArrowColor = clBlack, FArrowColor = clBlack;
    TVazCustomComboBox* FOwner;
};

// The pop-up that holds the drop-down list; it hides when it loses activation.
class TDropDownWindow : public THintWindow {
public:
    explicit TDropDownWindow(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    TListBox* ListControl() const { return FListControl; }
    void SetListControl(TListBox* Value) { FListControl = Value; }
    bool HideOnDeactivate() const { return FHideOnDeactivate; }
    void SetHideOnDeactivate(bool Value) { FHideOnDeactivate = Value; }

protected:
    void CreateParams(TCreateParams& Params) override;
    void Dispatch(TMessage& Message) override;

private:
    TListBox* FListControl = nullptr;
    bool FHideOnDeactivate = true;
};

class TVazCustomComboBox : public TCustomEdit, public IVexonStyle {
public:
    explicit TVazCustomComboBox(TComponent* AOwner);
    ~TVazCustomComboBox() override;
    const TPropTable* PublishedProperties() const override;

    void SetComponentStyle(TVexonStyle AStyle) override;

    // Opens the list, or closes it when it is open.
    void ShowDropDown();
    void HideDropDown();
    bool DroppedDown() const;
    void SetDroppedDown(bool Value);
    // The character index under a client point.
    Integer CharFromPos(TPoint P);
    void Change() override;

    TVazComboBtn* Button() const { return FButton.get(); }
    void SetButton(TVazComboBtn* Value) { FButton->Assign(Value); }
    TStringList* Items() const { return FItems.get(); }
    void SetItems(TStrings* Value) { FItems->Assign(Value); }
    Integer ItemIndex() const { return FItemIndex; }
    void SetItemIndex(Integer Value);
    // Sets the edit text and the text remembered as committed.
    void SetText(const String& Value);
    TComboStyle Style() const { return FStyle; }
    void SetStyle(TComboStyle Value);
    TVazComboStyle AppearanceStyle() const { return FAppearanceStyle; }
    void SetAppearanceStyle(TVazComboStyle Value);
    bool AutoThemeAdapt() const { return FAutoThemeAdapt; }
    void SetAutoThemeAdapt(bool Value) { FAutoThemeAdapt = Value; }
    bool AutoFocus() const { return FAutoFocus; }
    void SetAutoFocus(bool Value) { FAutoFocus = Value; }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    TColor BorderHotColor() const { return FBorderHotColor; }
    void SetBorderHotColor(TColor Value);
    Integer DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(Integer Value) { FDropDownCount = Value; }
    Integer DropDownWidth() const { return FDropDownWidth; }
    void SetDropDownWidth(Integer Value) { FDropDownWidth = Value; }
    TColor SelectionColor() const { return FSelectionColor; }
    void SetSelectionColor(TColor Value) { FSelectionColor = Value; }
    TColor SelectionColorTo() const { return FSelectionColorTo; }
    void SetSelectionColorTo(TColor Value) { FSelectionColorTo = Value; }
    TColor SelectionTextColor() const { return FSelectionTextColor; }
    void SetSelectionTextColor(TColor Value) { FSelectionTextColor = Value; }
    TSelectionGradient SelectionGradient() const { return FSelectionGradient; }
    void SetSelectionGradient(TSelectionGradient Value) { FSelectionGradient = Value; }
    Integer ItemHeight() const { return FItemHeight; }
    void SetItemHeight(Integer Value) { FItemHeight = Value; }
    bool LookUp() const { return FLookUp; }
    void SetLookUp(bool Value) { FLookUp = Value; }
    bool DisplayRecentSelection() const { return FDisplayRecentSelection; }
    void SetDisplayRecentSelection(bool Value) { FDisplayRecentSelection = Value; }
    TStringList* RecentSelection() const { return FRecentSelection.get(); }
    bool AutoItemSize() const { return FAutoItemSize; }
    void SetAutoItemSize(bool Value) { FAutoItemSize = Value; }
    TDropDownWindow* DropDownWindow() const { return FDropDownWindow; }
    TListBox* List() const { return FList; }
    String Version() const;
    void SetVersion(const String&) {}

    TNotifyEvent OnBeforeDropDown;
    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    TNotifyEvent OnSelect;

protected:
    virtual Cardinal GetVersionNr() const { return 0x01050502; }
    virtual void DoBeforeDropDown();
    virtual void DoDropDown();
    virtual void DoCloseUp();
    virtual void DoSelect();
    virtual void RaiseChangeEvent();
    virtual void DrawItem(TWinControl* Control, Integer Index, const TRect& Rect, TOwnerDrawState State);
    virtual void CommitText();
    virtual void SyncItemIndex();
    virtual void FillDropDownList();

    void CreateParams(TCreateParams& Params) override;
    void CreateWnd() override;
    void Dispatch(TMessage& Message) override;
    void KeyDown(Word& Key, TShiftState Shift) override;
    void KeyUp(Word& Key, TShiftState Shift) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void Resize() override;
    void Loaded() override;

private:
    friend class TVazComboBtn;
    // Layout (VazFontCombo.cpp)
    Double Scale();
    Integer ButtonWidthPixels() { return Integer(Round(FButton->Width() * Scale())); }
    TRect ButtonRect();
    void SetEditRect();
    Integer MinHeight();
    Integer RowHeight();
    Integer RecentRows() const;
    Integer ItemOfRow(Integer Row);
    // Input
    void CharMessage(TMessage& Message);
    void MouseDownMessage(TMessage& Message);
    bool MoveTo(Integer Row);
    void MoveBy(Word Key);
    void DoLookUp();
    void ChooseRow(Integer Row);
    void ListMouseUp(Integer X, Integer Y);
    void ListMouseMove(Integer X, Integer Y);
    void ItemsChanged();
    void UpdateRecent();
    void EnabledChanged();
    void ApplyXPColorScheme();
    void SetEditText(const String& Value);
    Integer FindText(const String& Value) const;
    Integer RowOfItem(Integer Item) const;
    // Painting (VazFontComboPaint.cpp)
    bool Hot();
    void DrawBorders();
    void DrawButton();

    bool FAutoFocus = false;
    bool FMouseInControl = false;
    bool FDroppedDown = false;
    TColor FOldColor = clNone, FOldColorTo = clNone;
    std::unique_ptr<TVazComboBtn> FButton;
    TColor FBorderHotColor = clNone;
    TColor FBorderColor = clNone;
    bool FAutoThemeAdapt = false;
    TVazComboStyle FAppearanceStyle = TVazComboStyle::esOffice2003Blue;
    TCursor FOldCursor = crIBeam;
    TDropDownWindow* FDropDownWindow = nullptr;
    TListBox* FList = nullptr;
    std::unique_ptr<TStringList> FItems;
    Integer FDropDownCount = 8;
    Integer FDropDownWidth = 0;
    Integer FItemIndex = -1;
    TColor FSelectionColor = clHighlight;
    Integer FListFontSize = 8;
    Integer FItemHeight = 14;
    bool FLookUp = true;
    bool FChanged = false;
    bool FWorkMode = true;
    String FOldText;
    TColor FSelectionColorTo = clNone;
    TSelectionGradient FSelectionGradient = TSelectionGradient::sgVerticalInOut;
    bool FDisplayRecentSelection = true;
    std::unique_ptr<TStringList> FRecentSelection;
    TComboStyle FStyle = TComboStyle::csDropDown;
    bool FAutoItemSize = true;
    bool FInternalChange = false;
    bool FInternalSelect = false;
    TColor FSelectionTextColor = clHighlightText;
};

class TVazOfficeComboBox : public TVazCustomComboBox {
public:
    explicit TVazOfficeComboBox(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
};
