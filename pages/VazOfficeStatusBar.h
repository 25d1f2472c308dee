// The Office status bar: a row of panels of fourteen kinds (markup with links, text, clocks, key
// locks, a progress gauge, images, animations, shortened texts) or one simple markup text, coloured
// by a styler, kept current by a 100 ms timer.
#pragma once
#include <functional>
#include <memory>
#include <limits>
#include <optional>

#include "graphics/VazGDIP.h"
#include "graphics/VazHintInfo.h"
#include "graphics/VazStyleIF.h"
#include "markup/HTMLabel.h"
#include "markup/PictureContainer.h"
#include "pages/PageStylers.h"
#include "platform/core/Collection.h"
#include "platform/core/Streaming.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/StdCtrls.h"
#include "platform/rtl/List.h"
#include "platform/rtl/StringList.h"

class TVazOfficeStatusBar;
class TVazOfficeStatusPanel;

enum class TVazOfficeStatusPanelStyle {
    psHTML, psText, psOwnerDraw, psTime, psDate, psNumLock, psCapsLock, psScrollLock, psProgress,
    psImage, psImageList, psAnimation, psEllipsText, psFileEllipsText
};
enum class TVazOfficeStatusPanelBevel { pbNone, pbLowered, pbRaised };
enum class TPanelAppearanceStyle { psLight, psDark };
enum class TVerticalPanelAlignment { vpaTop, vpaCenter, vpaBottom };
enum class TURLStyle { usUnderline, usNone };
enum class TProgressIndication { piPercentage, piAbsolute, piNone };
enum class TGaugeOrientation { goHorizontal, goVertical };
// The looks of TVexonStyle under the status bar's names (the Office styler maps them by name).
enum class TOfficeStatusBarStyle {
    psOffice2003Blue, psOffice2003Silver, psOffice2003Olive, psOffice2003Classic, psOffice2007Luna,
    psOffice2007Obsidian, psWindowsXP, psWhidbey, psCustom, psOffice2007Silver, psWindowsVista,
    psWindows7, psTerminal, psOffice2010Blue, psOffice2010Silver, psOffice2010Black, psWindows8,
    psOffice2013White, psOffice2013LightGray, psOffice2013Gray, psWindows10, psOffice2016White,
    psOffice2016Gray, psOffice2016Black
};

using TPanelClick = std::function<void(TObject* Sender, Integer PanelIndex)>;

// The identifiers form files write (VazOfficeStatusBarPublished.cpp).
template <>
const std::vector<String>& EnumIdents<TVazOfficeStatusPanelStyle>();
template <>
const std::vector<String>& EnumIdents<TPanelAppearanceStyle>();
template <>
const std::vector<String>& EnumIdents<TVerticalPanelAlignment>();
template <>
const std::vector<String>& EnumIdents<TURLStyle>();
template <>
const std::vector<String>& EnumIdents<TProgressIndication>();
template <>
const std::vector<String>& EnumIdents<TOfficeStatusBarStyle>();

// The pager, panel and toolbar units, and the framework's status bar, have classes, routines and
// types of the same names that differ.
namespace VazOfficeStatusBar {

using TDrawPanelEvent = std::function<void(TVazOfficeStatusBar* StatusBar, TVazOfficeStatusPanel* Panel, const TRect& Rect)>;

// One appearance set of panels: normal, hot and pressed colours with their text colours.
class TVistaBackground : public TPersistent {
public:
    TVistaBackground() = default;
    // From another set: copies everything and fires OnChange once.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    Integer Steps() const { return FSteps; }
    void SetSteps(Integer Value) { Set(FSteps, Value); }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Set(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Set(FColorTo, Value); }
    TColor ColorMirror() const { return FColorMirror; }
    void SetColorMirror(TColor Value) { Set(FColorMirror, Value); }
    TColor ColorMirrorTo() const { return FColorMirrorTo; }
    void SetColorMirrorTo(TColor Value) { Set(FColorMirrorTo, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Set(FBorderColor, Value); }
    TColor TextColor() const { return FTextColor; }
    void SetTextColor(TColor Value) { Set(FTextColor, Value); }
    TFontStyles TextStyle() const { return FTextStyle; }
    void SetTextStyle(TFontStyles Value);  // fires OnChange even when unchanged
    TColor ColorDown() const { return FColorDown; }
    void SetColorDown(TColor Value) { Set(FColorDown, Value); }
    TColor ColorDownTo() const { return FColorDownTo; }
    void SetColorDownTo(TColor Value) { Set(FColorDownTo, Value); }
    TColor ColorMirrorDown() const { return FColorMirrorDown; }
    void SetColorMirrorDown(TColor Value) { Set(FColorMirrorDown, Value); }
    TColor ColorMirrorDownTo() const { return FColorMirrorDownTo; }
    void SetColorMirrorDownTo(TColor Value) { Set(FColorMirrorDownTo, Value); }
    TColor BorderColorDown() const { return FBorderColorDown; }
    void SetBorderColorDown(TColor Value) { Set(FBorderColorDown, Value); }
    TColor TextColorDown() const { return FTextColorDown; }
    void SetTextColorDown(TColor Value) { Set(FTextColorDown, Value); }
    // The hot colours change silently: they show only while the mouse is over a button panel.
    TColor ColorHot() const { return FColorHot; }
    void SetColorHot(TColor Value) { FColorHot = Value; }
    TColor ColorHotTo() const { return FColorHotTo; }
    void SetColorHotTo(TColor Value) { FColorHotTo = Value; }
    TColor ColorMirrorHot() const { return FColorMirrorHot; }
    void SetColorMirrorHot(TColor Value) { FColorMirrorHot = Value; }
    TColor ColorMirrorHotTo() const { return FColorMirrorHotTo; }
    void SetColorMirrorHotTo(TColor Value) { FColorMirrorHotTo = Value; }
    TColor BorderColorHot() const { return FBorderColorHot; }
    void SetBorderColorHot(TColor Value) { FBorderColorHot = Value; }
    TColor TextColorHot() const { return FTextColorHot; }
    void SetTextColorHot(TColor Value) { FTextColorHot = Value; }

    TNotifyEvent OnChange;

private:
    template <typename T>
    void Set(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    void Changed();

    Integer FSteps = 64;
    TColor FColor = 0xFFFFFF, FColorTo = 0xFFFFFF;
    TColor FColorMirror = 0xC0C0C0, FColorMirrorTo = 0xFFFFFF;
    TColor FBorderColor = clNone;
    TColor FTextColor = 0;
    TFontStyles FTextStyle;
    TColor FColorMirrorDownTo = 0xFFFFFF, FColorHot = 0xFFFFFF, FColorMirrorDown = 0xC0C0C0;
    TColor FColorDownTo = 0xFFFFFF, FTextColorDown = 0, FColorDown = 0xFFFFFF, FColorHotTo = 0xFFFFFF;
    TColor FBorderColorDown = 0x808080, FColorMirrorHot = 0xC0C0C0, FBorderColorHot = 0x808080;
    TColor FColorMirrorHotTo = 0xFFFFFF, FTextColorHot = 0;
};

using PageStylers::TDbgList;
using PageStylers::TNotifierWindow;

// The settings of a gauge as one panel paints it.
struct TGaugeSettings {
    TColor Level0Color = 0, Level0ColorTo = 0, Level1Color = 0, Level1ColorTo = 0;
    TColor Level2Color = 0, Level2ColorTo = 0, Level3Color = 0, Level3ColorTo = 0;
    Integer Level1Perc = 0, Level2Perc = 0;
    TColor BorderColor = 0;
    bool ShowBorder = false, Stacked = false, ShowPercentage = false;
    TFont* Font = nullptr;  // not owned
    bool CompletionSmooth = false, ShowGradient = false;
    Integer Steps = 0, Position = 0;
    TColor BackgroundColor = clNone;
    TGaugeOrientation Orientation = TGaugeOrientation::goHorizontal;
    bool IsPercent = false;
    String Suffix, Prefix, Text;
};

// A gauge in R at Value percent (not clamped here); a segment or bar shows at most 100 percent.
void DrawGauge(TCanvas* Canvas, TRect R, Integer Value, const TGaugeSettings& Settings);
// The separators that cut the filled rectangle F of gauge G into blocks; with no background colour
// they show what Snapshot holds of G.
void DrawGaugeBlocks(TCanvas* Canvas, const TRect& F, Integer Value, TBitmap* Snapshot, const TRect& G,
                     const TGaugeSettings& Settings);

// The colours of one panel in its state.
struct TStateColors {
    TColor Color, ColorTo, Mirror, MirrorTo, Border, Text;
};

// One line of text in R, drawn (Draw) or only measured into OutRect. Through GDI+ (anti-aliased,
// always centred vertically, path ellipsis from Flags) unless AntiAlias is aaNone or the font is no
// installed outline font; then through DrawText with Flags.
void DrawGDIPText(TCanvas* Canvas, TAlignment Alignment, TTextFormat Flags, const TRect& R, const String& Text, TFont* Font,
                  bool Enabled, bool Draw, TAntiAlias AntiAlias, bool Ellipsis, bool FitMeasure, TRect& OutRect);
// The start of Text that can show at all in R in the canvas's font (GdiShowableCharacters); of
// markup, the characters outside its tags count, and its tags are kept to as many bytes. A panel's
// text may be far longer than any panel, and drawing it whole would cost as much as the text.
String ShowableText(const String& Text, bool Markup, TCanvas* Canvas, const TRect& R);
// Text with folders in its middle replaced by "..." until it fits MaxWidth or only the name is left.
String FitPathText(const String& Text, TCanvas* Canvas, Integer MaxWidth);
// Drops the first folder of a folder part: \a\b\c\ becomes \...\b\c\, then \...\c\, then \...\.
// Paths with "/" shorten the same way.
void CropPathFront(String& Path);
// The canvas font is an outline font installed on the screen (a Windows face counts by the family
// that stands in for it).
bool IsScreenOutlineFont(TCanvas* Canvas);

// Steps bands from FromColor to ToColor across R (Horizontal) or down it, each channel stopping one
// step short of ToColor; 0 steps count as 1. A vertical gradient at most one pixel wide is drawn
// as lines.
void DrawGradientRect(TCanvas* Canvas, TColor FromColor, TColor ToColor, Integer Steps, const TRect& R,
                      bool Horizontal);
// Color to ColorTo over R, or with a ColorMirror the two halves (upper and lower, or left and
// right without SplitVertically) each with its own gradient; a frame unless BorderColor is clNone.
void DrawMirrorGradientRect(TCanvas* Canvas, const TRect& R, TColor Color, TColor ColorTo, TColor ColorMirror,
                            TColor ColorMirrorTo, bool SplitVertically, TColor BorderColor, bool Fill);
void FillColorRect(TCanvas* Canvas, const TRect& R, TColor Color);

// What the bar asks of a ribbon form it sits on: true when Parent is one, with CaptionTextColor set
// to the caption text colour of its ribbon pagers' styler (left at its value when it has none).
// Answers false until the ribbon installs its own.
using TRibbonFormQuery = std::function<bool(TWinControl* Parent, TColor& CaptionTextColor)>;
TRibbonFormQuery& RibbonFormQuery();

}  // namespace VazOfficeStatusBar

// ---------------------------------------------------------------------------------------------
// The progress gauge of a psProgress panel

class TProgressStyle : public TPersistent {
public:
    explicit TProgressStyle(TVazOfficeStatusPanel* aOwner) : FOwner(aOwner) {}
    // From another gauge, without repainting; "Invalid class typecast" from anything else.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    // Min, Max and Position repaint only when the percentage they give changes.
    Integer Min() const { return FMin; }
    void SetMin(Integer Value) { SetRange(FMin, Value); }
    Integer Max() const { return FMax; }
    void SetMax(Integer Value) { SetRange(FMax, Value); }
    Integer Position() const { return FPosition; }
    void SetPosition(Integer Value) { SetRange(FPosition, Value); }
    TProgressIndication Indication() const { return FIndication; }
    void SetIndication(TProgressIndication Value) { Set(FIndication, Value); }
    TColor BackGround() const { return FBackground; }
    void SetBackGround(TColor Value) { Set(FBackground, Value); }
    TColor Level0Color() const { return FLevel0Color; }
    void SetLevel0Color(TColor Value) { Set(FLevel0Color, Value); }
    TColor Level0ColorTo() const { return FLevel0ColorTo; }
    void SetLevel0ColorTo(TColor Value) { Set(FLevel0ColorTo, Value); }
    TColor Level1Color() const { return FLevel1Color; }
    void SetLevel1Color(TColor Value) { Set(FLevel1Color, Value); }
    TColor Level1ColorTo() const { return FLevel1ColorTo; }
    void SetLevel1ColorTo(TColor Value) { Set(FLevel1ColorTo, Value); }
    TColor Level2Color() const { return FLevel2Color; }
    void SetLevel2Color(TColor Value) { Set(FLevel2Color, Value); }
    TColor Level2ColorTo() const { return FLevel2ColorTo; }
    void SetLevel2ColorTo(TColor Value) { Set(FLevel2ColorTo, Value); }
    TColor Level3Color() const { return FLevel3Color; }
    void SetLevel3Color(TColor Value) { Set(FLevel3Color, Value); }
    TColor Level3ColorTo() const { return FLevel3ColorTo; }
    void SetLevel3ColorTo(TColor Value) { Set(FLevel3ColorTo, Value); }
    Integer Level1Perc() const { return FLevel1Perc; }
    void SetLevel1Perc(Integer Value) { Set(FLevel1Perc, Value); }
    Integer Level2Perc() const { return FLevel2Perc; }
    void SetLevel2Perc(Integer Value) { Set(FLevel2Perc, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Set(FBorderColor, Value); }
    bool ShowBorder() const { return FShowBorder; }
    void SetShowBorder(bool Value) { Set(FShowBorder, Value); }
    bool Stacked() const { return FStacked; }
    void SetStacked(bool Value) { Set(FStacked, Value); }
    bool ShowPercentage() const { return FShowPercentage; }
    void SetShowPercentage(bool Value) { Set(FShowPercentage, Value); }
    bool CompletionSmooth() const { return FCompletionSmooth; }
    void SetCompletionSmooth(bool Value) { Set(FCompletionSmooth, Value); }
    bool ShowGradient() const { return FShowGradient; }
    void SetShowGradient(bool Value) { Set(FShowGradient, Value); }
    const String& Suffix() const { return FSuffix; }
    void SetSuffix(const String& Value) { Set(FSuffix, Value); }
    const String& Prefix() const { return FPrefix; }
    void SetPrefix(const String& Value) { Set(FPrefix, Value); }

    // The percentage drawn: 0 for an empty range, else rounded (not clamped).
    Integer Percentage() const;
    // The panel's settings for DrawGauge, with the canvas font and the panel text.
    VazOfficeStatusBar::TGaugeSettings Settings(TFont* Font, const String& Text) const;

private:
    template <typename T>
    void Set(T& Field, const T& Value) {
        Field = Value;
        Changed();
    }
    void SetRange(Integer& Field, Integer Value);
    void Changed();  // repaints the owning panel

    Integer FMin = 0, FPosition = 0, FMax = 100;
    Integer FOldPerc = 0;
    TProgressIndication FIndication = TProgressIndication::piPercentage;
    TColor FBackground = clNone;
    TVazOfficeStatusPanel* FOwner;
    TColor FLevel0Color = 0x00FF00, FLevel0ColorTo = 0xE1FFE1;
    TColor FLevel1Color = 0x00FFFF, FLevel1ColorTo = 0xCAFFFF;
    TColor FLevel2Color = 0x53A9FF, FLevel2ColorTo = 0xA8D3FF;
    TColor FLevel3Color = 0x0000FF, FLevel3ColorTo = 0xCACAFF;
    Integer FLevel1Perc = 70, FLevel2Perc = 90;
    TColor FBorderColor = 0;
    bool FShowBorder = false, FStacked = false, FShowPercentage = true;
    bool FCompletionSmooth = false, FShowGradient = true;
    String FSuffix, FPrefix;
};

// ---------------------------------------------------------------------------------------------
// Panels

class TVazOfficeStatusPanel : public TCollectionItem {
public:
    explicit TVazOfficeStatusPanel(TCollection* Collection);
    ~TVazOfficeStatusPanel() override;
    // From another panel: text, width, alignments, bevel, kind, formats, gauge, Office hint,
    // appearance and auto-size settings.
    void Assign(TPersistent* Source) override;
    String DisplayName() const override;
    const TPropTable* PublishedProperties() const override;

    // The hit rectangle in the bar.
    TRect Rect() const;
    // One more gauge position while below Max.
    void StepIt();
    // The image index on line Index of ImageIndexes, -1 beyond the list.
    Integer GetImageIndexes(Integer Index) const;
    // Pads the list with -1 up to Index; no repaint.
    void SetImageIndexes(Integer Index, Integer Value);
    void ClearImageIndexes() { FImageIndexes->Clear(); }
    Integer ImageCount() const { return FImageIndexes->Count(); }
    void ParentBiDiModeChanged();
    bool UseRightToLeftReading() const { return FBiDiMode != TBiDiMode::bdLeftToRight; }
    bool UseRightToLeftAlignment() const { return FBiDiMode == TBiDiMode::bdRightToLeft; }

    const String& Text() const { return FText; }
    void SetText(const String& Value);
    Integer Width() const { return FWidth; }
    void SetWidth(Integer Value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { SetAndRepaint(FAlignment, Value); }
    TVazOfficeStatusPanelBevel Bevel() const { return FBevel; }
    void SetBevel(TVazOfficeStatusPanelBevel Value) { SetAndRepaint(FBevel, Value); }
    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode Value);
    bool ParentBiDiMode() const { return FParentBiDiMode; }
    void SetParentBiDiMode(bool Value);
    TVazOfficeStatusPanelStyle Style() const { return FStyle; }
    void SetStyle(TVazOfficeStatusPanelStyle Value) { SetAndRepaint(FStyle, Value); }
    const String& TimeFormat() const { return FTimeFormat; }
    void SetTimeFormat(const String& Value) { StoreAndRepaint(FTimeFormat, Value); }
    const String& DateFormat() const { return FDateFormat; }
    void SetDateFormat(const String& Value) { StoreAndRepaint(FDateFormat, Value); }
    TProgressStyle* Progress() const { return FProgressStyle.get(); }
    void SetProgress(TProgressStyle* Value);
    Integer HTMLOffsetX() const { return FHTMLOffsetX; }
    void SetHTMLOffsetX(Integer Value) { StoreAndRepaint(FHTMLOffsetX, Value); }
    Integer HTMLOffsetY() const { return FHTMLOffsetY; }
    void SetHTMLOffsetY(Integer Value) { StoreAndRepaint(FHTMLOffsetY, Value); }
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer Value) { StoreAndRepaint(FImageIndex, Value); }
    TCustomImageList* AnimationImages() const { return FAnimationImages; }
    void SetAnimationImages(TCustomImageList* Value);
    Integer AnimationDelay() const { return FAnimationDelay; }
    void SetAnimationDelay(Integer Value);  // negative values are ignored
    bool Animated() const { return FAnimated; }
    void SetAnimated(bool Value) { StoreAndRepaint(FAnimated, Value); }
    Integer AnimIndex() const { return FAnimIndex; }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { SetAndRepaint(FEnabled, Value); }
    TPanelAppearanceStyle AppearanceStyle() const { return FAppearanceStyle; }
    void SetAppearanceStyle(TPanelAppearanceStyle Value) { SetAndRepaint(FAppearanceStyle, Value); }
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }
    bool Button() const { return FButton; }
    void SetButton(bool Value) { SetAndRepaint(FButton, Value); }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    Integer MinWidth() const { return FMinWidth; }
    void SetMinWidth(Integer Value) { FMinWidth = Value; }
    TVerticalPanelAlignment VAlignment() const { return FVAlignment; }
    void SetVAlignment(TVerticalPanelAlignment Value) { SetAndRepaint(FVAlignment, Value); }

    // The bar the panel belongs to, if any.
    TVazOfficeStatusBar* StatusBar() const;

private:
    friend class TVazOfficeStatusBar;
    template <typename T>
    void SetAndRepaint(T& Field, const T& Value) {
        if (Field == Value) return;
        StoreAndRepaint(Field, Value);
    }
    template <typename T>
    void StoreAndRepaint(T& Field, const T& Value) {
        Field = Value;
        Changed(false);
    }
    // The timer's next frame of an animation panel.
    void NextFrame(Integer TimerCount);
    // The text holds a blink tag, in any case; worked out once per change of the text.
    bool Blinks() const;
    // The text set to Away and back, as a change of text repaints and auto-sizes.
    void SetTextAwayAndBack(const String& Away);

    String FText;
    mutable std::optional<bool> FBlinks;
    Integer FWidth = 50;
    TAlignment FAlignment = TAlignment::taLeftJustify;
    TVazOfficeStatusPanelBevel FBevel = TVazOfficeStatusPanelBevel::pbNone;
    TBiDiMode FBiDiMode = TBiDiMode::bdLeftToRight;
    bool FParentBiDiMode = true;
    TVazOfficeStatusPanelStyle FStyle = TVazOfficeStatusPanelStyle::psHTML;
    String FTimeFormat;
    String FDateFormat;
    Integer FAnimIndex = 0;
    std::unique_ptr<TProgressStyle> FProgressStyle;
    Integer FHTMLOffsetY = 1;
    Integer FHTMLOffsetX = 1;
    Integer FImageIndex = -1;
    std::unique_ptr<TStringList> FImageIndexes;
    TCustomImageList* FAnimationImages = nullptr;
    Integer FAnimationDelay = 0;
    bool FAnimated = false;
    bool FEnabled = true;
    TPanelAppearanceStyle FAppearanceStyle = TPanelAppearanceStyle::psLight;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
    bool FButton = false;
    bool FAutoSize = false;
    Integer FMinWidth = 20;
    TVerticalPanelAlignment FVAlignment = TVerticalPanelAlignment::vpaCenter;
};

class TVazOfficeStatusPanels : public TCollection {
public:
    // A copy that belongs to no bar has a null StatusBar.
    explicit TVazOfficeStatusPanels(TVazOfficeStatusBar* StatusBar);
    TVazOfficeStatusPanel* Add() { return static_cast<TVazOfficeStatusPanel*>(TCollection::Add()); }
    TVazOfficeStatusPanel* Items(Integer Index) const { return static_cast<TVazOfficeStatusPanel*>(TCollection::Items(Index)); }
    TVazOfficeStatusPanel* GetItem(Integer Index) const { return Items(Index); }
    void SetItem(Integer Index, TVazOfficeStatusPanel* Value) { SetItems(Index, Value); }
    TVazOfficeStatusBar* StatusBar() const { return FStatusBar; }
    // No panel is narrower than nothing, so each starts where the one before it ends or further right.
    bool LaidLeftToRight() const { return FBackwardPanels == 0; }

    // Fired when the collection as a whole changed (panels added, removed, reordered).
    TNotifyEvent OnChange;

protected:
    // One panel repaints its rectangle; a change of the whole collection fires OnChange.
    void Update(TCollectionItem* Item) override;
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override;
    TPersistent* GetOwner() const override;

private:
    friend class TVazOfficeStatusPanel;
    TVazOfficeStatusBar* FStatusBar;
    // Panels of a width below zero: each lays the panels after it back to the left.
    Integer FBackwardPanels = 0;
};

// Stands for the hovered panel when the Office hint window asks a control for its OfficeHint.
class TDummyHintControl : public TControl {
public:
    explicit TDummyHintControl(TComponent* AOwner);
    ~TDummyHintControl() override;
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }
    const TPropTable* PublishedProperties() const override;

private:
    std::unique_ptr<TVazHintInfo> FOfficeHint;
};

// ---------------------------------------------------------------------------------------------
// Stylers

class TCustomVazOfficeStatusBarStyler : public TComponent {
public:
    explicit TCustomVazOfficeStatusBarStyler(TComponent* AOwner);
    ~TCustomVazOfficeStatusBarStyler() override;
    // From another status-bar styler: AutoThemeAdapt, both appearance sets and BorderColor.
    void Assign(TPersistent* Source) override;

    void AddControl(TComponent* Bar);
    void RemoveControl(TComponent* Bar);
    // Every registered bar repaints.
    void NotifyControls(Integer Code);

    bool AutoThemeAdapt() const { return FAutoThemeAdapt; }
    virtual void SetAutoThemeAdapt(bool Value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    VazOfficeStatusBar::TVistaBackground* PanelAppearanceLight() const { return FPanelAppearanceLight.get(); }
    void SetPanelAppearanceLight(VazOfficeStatusBar::TVistaBackground* Value) { FPanelAppearanceLight->Assign(Value); }
    VazOfficeStatusBar::TVistaBackground* PanelAppearanceDark() const { return FPanelAppearanceDark.get(); }
    void SetPanelAppearanceDark(VazOfficeStatusBar::TVistaBackground* Value) { FPanelAppearanceDark->Assign(Value); }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    virtual void ThemeChanged() {}
    // What a styler that publishes its settings publishes (TVazOfficeStatusBarOfficeStyler).
    static std::vector<TPropInfo> Rows();

    std::unique_ptr<VazOfficeStatusBar::TDbgList> FControlList;
    bool FAutoThemeAdapt = false;
    std::unique_ptr<VazOfficeStatusBar::TVistaBackground> FPanelAppearanceLight;
    std::unique_ptr<VazOfficeStatusBar::TVistaBackground> FPanelAppearanceDark;
    TColor FBorderColor = 0x825A3B;
};

class TVazOfficeStatusBarOfficeStyler : public TCustomVazOfficeStatusBarStyler, public IVexonStyleEx {
public:
    // In the Office 2003 Blue look.
    explicit TVazOfficeStatusBarOfficeStyler(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;

    TOfficeStatusBarStyle Style() const { return FOfficeStatusBarStyle; }
    void SetStyle(TOfficeStatusBarStyle Value) { ApplyStyle(Value, clNone); }
    // Follows the user's Office theme; switched on, the current theme applies at once.
    void SetAutoThemeAdapt(bool Value) override;

    void SetComponentStyle(TVexonStyle AStyle) override;
    // The look with AppColor as the hot colour's base (Office 2016 White and Gray).
    void SetComponentStyleAndAppColor(TVexonStyle AStyle, TColor AppColor) override;

protected:
    void Loaded() override;
    void ThemeChanged() override;

private:
    // Writes the colours of Style; the same style again changes and broadcasts nothing, except
    // that the Office 2016 looks take a new application colour.
    void ApplyStyle(TOfficeStatusBarStyle Value, TColor AppColor);
    bool Designing() const;
    void RegisterNotifier(bool Register);

    TOfficeTheme FOldOfficeTheme = TOfficeTheme::otUnknown;
    VazOfficeStatusBar::TNotifierWindow* FNotifierWnd = nullptr;
    TOfficeStatusBarStyle FOfficeStatusBarStyle = TOfficeStatusBarStyle::psOffice2003Blue;
    TColor FAppColor = clNone;
};

// ---------------------------------------------------------------------------------------------
// The bar

class TVazOfficeStatusBar : public TCustomControl, public IVexonTones {
public:
    explicit TVazOfficeStatusBar(TComponent* AOwner);
    ~TVazOfficeStatusBar() override;
    const TPropTable* PublishedProperties() const override;

    TVazOfficeStatusPanels* Panels() const { return FPanels.get(); }
    void SetPanels(TVazOfficeStatusPanels* Value) { FPanels->Assign(Value); }
    const String& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const String& Value);
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool Value);
    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool Value);  // recreates the window
    bool UseSystemFont() const { return FUseSystemFont; }
    void SetUseSystemFont(bool Value);
    bool AutoHint() const { return FAutoHint; }
    void SetAutoHint(bool Value) { FAutoHint = Value; }
    TColor URLColor() const { return FURLColor; }
    void SetURLColor(TColor Value);
    TURLStyle URLStyle() const { return FURLStyle; }
    void SetURLStyle(TURLStyle Value);
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    TCustomImageList* DisabledImages() const { return FDisabledImages; }
    void SetDisabledImages(TCustomImageList* Value);
    TPictureContainer* PictureContainer() const { return FContainer; }
    void SetPictureContainer(TPictureContainer* Value);
    bool AnchorHint() const { return FAnchorHint; }
    void SetAnchorHint(bool Value) { FAnchorHint = Value; }
    TAntiAlias AntiAlias() const { return FAntiAlias; }
    void SetAntiAlias(TAntiAlias Value);
    // -1 for none; other values beyond the panels are ignored.
    Integer StretchPanel() const { return FStretchPanel; }
    void SetStretchPanel(Integer Value);
    bool ShowSplitter() const { return FShowSplitter; }
    void SetShowSplitter(bool Value);
    // An assigned styler; nullptr makes the bar use its internal one.
    TCustomVazOfficeStatusBarStyler* Styler() const { return FOfficeStatusBarStyler; }
    void SetStyler(TCustomVazOfficeStatusBarStyler* Value);
    String Version() const;
    void SetVersion(const String&) {}

    // The panel whose hit rectangle holds x, -1 when none.
    Integer GetPanel(Integer X);
    // The hit rectangle of a panel; (-1, -1, -1, -1) for an index out of range.
    TRect GetPanelRect(Integer Index);
    // The panel whose right edge lies within 2 pixels of x, -1 when none.
    Integer GetPanelBorderAt(Integer X);
    // The link under a client point: its title and target, left as they were when there is none.
    void GetAnchorAt(Integer X, Integer Y, String& Title, String& Anchor);
    void InvalidatePanel(Integer Index);
    Integer IndexOfPanel(TVazOfficeStatusPanel* Panel) const;
    bool IsFirstPanel(TVazOfficeStatusPanel* Panel) const { return IndexOfPanel(Panel) == 0; }
    bool IsLastPanel(TVazOfficeStatusPanel* Panel) const;
    bool IsSizeGripVisible();
    // The internal styler takes over; the Styler property keeps its value.
    void RemoveStyler();
    // The styler's broadcast.
    void StylerChanged(Integer Code);
    // Sizes the auto-sized panels to their content.
    void AutoSizePanels();
    // What an auto-sized panel's text is measured in: 1000 x 100 pixels at 96 dpi, scaled as the
    // bar's form scales. A longer text is cut there, a longer markup wraps.
    TRect AutoSizeRoom();
    // Tones that are not empty switch to a flat look and colour the current styler.
    void SetColorTones(TColorTones ATones) override;
    // Reverses the panels (what Assign copies moves with them).
    void FlipChildren(bool AllLevels);
    // With AutoHint, a hint action's text goes to the simple text or panel 0.
    bool ExecuteAction(TBasicAction* Action) override;

    VazOfficeStatusBar::TDrawPanelEvent OnDrawPanel;
    TNotifyEvent OnHint;  // replaces AutoHint
    TPanelClick OnPanelClick;
    TPanelClick OnPanelDblClick;
    TPanelClick OnPanelRightClick;
    TAnchorClick OnAnchorClick;
    TAnchorClick OnAnchorEnter;
    TAnchorClick OnAnchorExit;

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void WndProc(TMessage& Message) override;
    void CreateWnd() override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseLeave() override;
    void ChangeScale(Integer M, Integer D) override;

    // The timer's work: clocks, dates, key locks, blinking markup and animations.
    virtual void UpdateTimedPanels();
    // Fires OnHint; true when it was assigned.
    virtual bool DoHint();
    // The parent is a form that a grip may size: a ribbon form's or a sizeable one.
    virtual bool IsSizeGripAllowed();
    // One panel with its background and content.
    virtual void DrawPanel(TVazOfficeStatusPanel* Panel, const TRect& Rect);

    void PaintPanels();
    void PaintSimplePanel();
    void DrawPanelBackground(TVazOfficeStatusPanel* Panel, const TRect& R);
    void DrawSizeGrip(const TRect& R);

private:
    friend class TVazOfficeStatusPanel;
    friend class TVazOfficeStatusPanels;
    VazOfficeStatusBar::TVistaBackground* Appearance(TVazOfficeStatusPanel* Panel) const;
    VazOfficeStatusBar::TStateColors PanelColors(TVazOfficeStatusPanel* Panel);
    void DrawMarkupPanel(TVazOfficeStatusPanel* Panel, const String& Text, const TRect& R, TAlignment Align);
    bool Loading() const { return ComponentState().Contains(TComponentStateItem::csLoading); }
    bool Destroying() const { return ComponentState().Contains(TComponentStateItem::csDestroying); }
    bool Designing() const { return ComponentState().Contains(TComponentStateItem::csDesigning); }
    bool BlinkOn() const { return FTimerCount > 5; }
    void PanelChanged(TVazOfficeStatusPanel* Panel);
    void PanelsChanged(TObject* Sender);
    void UseStyler(TCustomVazOfficeStatusBarStyler* Value);
    void UpdateFont();
    void PaintRibbonFormCorners();
    // Visit gets each panel in order with its span and returns false to stop. The walk also stops
    // before the first panel that starts at Until or past it when no later panel can start before it.
    using TPanelVisit = std::function<bool(Integer Index, const TRect& Span)>;
    void WalkPanelSpans(bool Painted, const TPanelVisit& Visit, Integer Until = std::numeric_limits<Integer>::max());
    TRect PanelSpan(Integer Index, bool Painted);
    TRect PanelPaintRect(TRect Span);
    // The markup routine on the bar's settings: draws, measures (Size) or hit-tests (X, Y) Text in R;
    // true when (X, Y) lies on a link. Drawn on LinkBack, links take a colour that reads there.
    bool Markup(TCanvas* C, const String& Text, const TRect& R, bool WordWrap, bool Measure, bool HitTest,
                Integer X, Integer Y, TSize& Size, String& Anchor, String& Title, TBiDiMode Mode,
                TColor LinkBack = clNone);
    TSize MeasureMarkup(TCanvas* C, const String& Text, const TRect& R);
    // The pixels per inch of the parent form's monitor when that form scales; else 96.
    Integer FormPixelsPerInch();
    void MoveStatePanel(Integer& Field, Integer Index);
    void HandleLinks(const String& Anchor);
    void CMHintShow(TMessage& Message);
    void WMNCHitTest(TMessage& Message);
    bool WMNCLButtonDown(TMessage& Message);
    bool WMSetCursor(TMessage& Message);

    TCustomVazOfficeStatusBarStyler* FInternalOfficeStatusBarStyler = nullptr;  // owned as a component
    TCustomVazOfficeStatusBarStyler* FOfficeStatusBarStyler = nullptr;
    TCustomVazOfficeStatusBarStyler* FCurrentOfficeStatusBarStyler = nullptr;
    std::unique_ptr<TVazOfficeStatusPanels> FPanels;
    String FSimpleText;
    TCursor FOldCursor = crDefault;
    bool FSimplePanel = false;
    bool FSizeGrip = true;
    bool FUseSystemFont = false;
    bool FAutoHint = false;
    TColor FURLColor = clBlue;
    TURLStyle FURLStyle = TURLStyle::usUnderline;
    Integer FTimerCount = 0;
    TCustomImageList* FImages = nullptr;
    Integer FMousePanel = -1;
    String FAnchor;
    bool FAnchorHint = false;
    TPictureContainer* FContainer = nullptr;
    Integer FHotPanelIndex = -1;
    Integer FDownPanelIndex = -1;
    std::unique_ptr<TDummyHintControl> FDummyHintControl;
    TCustomImageList* FDisabledImages = nullptr;
    TAntiAlias FAntiAlias = TAntiAlias::aaClearType;
    Integer FStretchPanel = -1;
    Integer FSizePanel = -1;
    Integer FSizeDownX = 0, FSizeWidth = 0;
    bool FShowSplitter = true;
    bool FMetro = false;
    bool FFormScaled = false;
    TBitmap FMeasure{1, 1};  // a canvas for measuring while no window paints
};
