// Collapsible panels: a caption bar (plain, gradient, shaded, picture or themed) with close and
// collapse buttons, a markup body with links, a status band, moving and sizing by the mouse,
// stored positions, a styler that gives panels one look, and a group that stacks panels.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "graphics/VazHintInfo.h"
#include "graphics/VazImage.h"
#include "graphics/VazStyleIF.h"
#include "markup/PictureContainer.h"
#include "platform/core/Streaming.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/StdCtrls.h"
#include "platform/rtl/SysUtils.h"

class TCustomVazPanel;
class TVazPanelStyler;
class TVazPanelSettings;

enum class TShadeType {
    stNormal, stNoise, stDiagShade, stHShade, stVShade, stHBump, stVBump, stSoftBump, stHardBump,
    stLMetal, stRMetal, stIRadial, stORadial, stHShadeInv, stVShadeInv, stXPCaption, stBitmap,
    stBitmapRStretch, stBitmapLStretch
};
enum class TCaptionShape { csRectangle, csRounded, csSemiRounded };
enum class TCaptionButtonPosition { cbpRight, cbpLeft };
enum class TTextVAlignment { tvaTop, tvaCenter, tvaBottom };
enum class TPanelPositionLocation { clRegistry, clInifile };
enum class TVazPanelStyle {
    psXP, psFlat, psVexon, psClassic, psOffice2003Blue, psOffice2003Olive, psOffice2003Silver,
    psOffice2003Classic, psOffice2007Luna, psOffice2007Obsidian, psWhidbey, psWindowsXP, psCustom,
    psOffice2007Silver, psWindowsVista, psWindows7, psTerminal, psOffice2010Blue, psOffice2010Silver,
    psOffice2010Black, psWindows8, psOffice2013White, psOffice2013LightGray, psOffice2013Gray,
    psWindows10, psOffice2016White, psOffice2016Gray, psOffice2016Black
};
using TAnchorEvent = std::function<void(TObject* Sender, const String& Anchor)>;
using TPaintEvent = std::function<void(TObject* Sender, TCanvas* ACanvas, const TRect& ARect)>;

// Names other units of the family use with other meanings.
namespace VazPanel {

enum class TGradientDirection { gdVertical, gdHorizontal };
enum class TCaptionPosition { cpTop, cpLeft, cpRight };
enum class TBackGroundPosition { bpTopLeft, bpTopRight, bpBottomLeft, bpBottomRight, bpTiled, bpStretched, bpCenter };
enum class TGroupStyle { gsVertical, gsHorizontal };

}  // namespace VazPanel

// The identifiers form files write (VazPanelPublished.cpp).
template <>
const std::vector<String>& EnumIdents<TShadeType>();
template <>
const std::vector<String>& EnumIdents<TCaptionShape>();
template <>
const std::vector<String>& EnumIdents<TCaptionButtonPosition>();
template <>
const std::vector<String>& EnumIdents<TTextVAlignment>();
template <>
const std::vector<String>& EnumIdents<TPanelPositionLocation>();
template <>
const std::vector<String>& EnumIdents<TVazPanelStyle>();
template <>
const std::vector<String>& EnumIdents<VazPanel::TGradientDirection>();
template <>
const std::vector<String>& EnumIdents<VazPanel::TCaptionPosition>();
template <>
const std::vector<String>& EnumIdents<VazPanel::TBackGroundPosition>();
template <>
const std::vector<String>& EnumIdents<VazPanel::TGroupStyle>();

namespace VazPanel {

// Stores Value in Field; true when it differed.
template <typename T>
bool Changes(T& Field, const T& Value) {
    if (Field == Value) return false;
    Field = Value;
    return true;
}

// Color1 at 100; otherwise each channel mixed by Percent (beyond 0..100 it extrapolates), low 8 bits kept.
TColor BlendColors(TColor Color1, TColor Color2, Integer Percent);
// Steps bands (0 counts as 1) from ColorFrom to ColorTo, left to right or top to bottom.
void DrawGradientRect(TCanvas* Canvas, TColor ColorFrom, TColor ColorTo, bool Horizontal, const TRect& R,
                      Integer Steps);
// Two 32-band halves split at the middle along Direction: Color to ColorTo, then the mirror colours.
void DrawMirrorGradientRect(TCanvas* Canvas, const TRect& R, TColor Color, TGradientDirection Direction,
                            TColor ColorTo, TColor ColorMirror, TColor ColorMirrorTo);
// The rounded distance between two points.
Integer PointDistance(Integer X1, Integer Y1, Integer X2, Integer Y2);

// A hidden window that tells OnThemeChange when the visual style changes (WM_THEMECHANGED).
class TThemeNotifierWindow : public TWinControl {
public:
    using TWinControl::TWinControl;
    TNotifyEvent OnThemeChange;

protected:
    void WndProc(TMessage& Message) override;
};

}  // namespace VazPanel

// ---------------------------------------------------------------------------------------------
// Caption bar and status band settings

class TPanelCaption : public TPersistent {
public:
    TPanelCaption();
    ~TPanelCaption() override;
    // From another caption settings object only (EConvertError otherwise); Text, Visible,
    // Position, MinMaxCaption and OfficeHint stay.
    void Assign(TPersistent* Source) override;

    TBitmap* Background() const { return FBackground.get(); }
    void SetBackground(TBitmap* Value);
    TCaptionButtonPosition ButtonPosition() const { return FButtonPosition; }
    void SetButtonPosition(TCaptionButtonPosition Value);
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value);
    // The caption's colour while the panel is collapsed.
    TColor CloseColor() const { return FCloseColor; }
    void SetCloseColor(TColor Value);
    bool CloseButton() const { return FCloseButton; }
    void SetCloseButton(bool Value);
    TColor CloseButtonColor() const { return FCloseButtonColor; }
    void SetCloseButtonColor(TColor Value);
    TColor CloseButtonHoverColor() const { return FCloseButtonHoverColor; }
    void SetCloseButtonHoverColor(TColor Value) { FCloseButtonHoverColor = Value; }
    TBitmap* CloseMinGlyph() const { return FCloseMinGlyph.get(); }
    void SetCloseMinGlyph(TBitmap* Value);
    TBitmap* CloseMaxGlyph() const { return FCloseMaxGlyph.get(); }
    void SetCloseMaxGlyph(TBitmap* Value);
    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value);
    VazPanel::TGradientDirection GradientDirection() const { return FGradientDirection; }
    void SetGradientDirection(VazPanel::TGradientDirection Value);
    // Unscaled; the panel scales it by its resolution.
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value);
    Integer Indent() const { return FIndent; }
    void SetIndent(Integer Value);
    TBitmap* MaxGlyph() const { return FMaxGlyph.get(); }
    void SetMaxGlyph(TBitmap* Value) { FMaxGlyph->Assign(Value); }
    TBitmap* MinGlyph() const { return FMinGlyph.get(); }
    void SetMinGlyph(TBitmap* Value) { FMinGlyph->Assign(Value); }
    bool MinMaxButton() const { return FMinMaxButton; }
    void SetMinMaxButton(bool Value);
    TColor MinMaxButtonColor() const { return FMinMaxButtonColor; }
    void SetMinMaxButtonColor(TColor Value);
    TColor MinMaxButtonHoverColor() const { return FMinMaxButtonHoverColor; }
    void SetMinMaxButtonHoverColor(TColor Value) { FMinMaxButtonHoverColor = Value; }
    // A click anywhere on the caption bar collapses or expands the panel.
    bool MinMaxCaption() const { return FMinMaxCaption; }
    void SetMinMaxCaption(bool Value) { FMinMaxCaption = Value; }
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }
    VazPanel::TCaptionPosition Position() const { return FPosition; }
    void SetPosition(VazPanel::TCaptionPosition Value);
    // Kept at 200 or more; every write notifies, an unchanged one too.
    Integer ShadeLight() const { return FShadeLight; }
    void SetShadeLight(Integer Value);
    Byte ShadeGrain() const { return FShadeGrain; }
    void SetShadeGrain(Byte Value);
    TShadeType ShadeType() const { return FShadeType; }
    void SetShadeType(TShadeType Value);
    TCaptionShape Shape() const { return FShape; }
    void SetShape(TCaptionShape Value);
    const String& Text() const { return FText; }  // markup
    void SetText(const String& Value);
    Integer TopIndent() const { return FTop; }
    void SetTopIndent(Integer Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);

    const TPropTable* PublishedProperties() const override;

    TNotifyEvent OnChange;
    TNotifyEvent OnStateChange;
    TNotifyEvent OnShadeChange;
    TNotifyEvent OnPositionChange;
    TNotifyEvent OnFontChange;

private:
    template <typename T>
    void Set(T& Field, const T& Value);  // OnChange when it differs
    template <typename T>
    void SetShade(T& Field, const T& Value);  // OnShadeChange and OnChange when it differs
    void Changed();
    void ShadeChanged();

    Integer FHeight = 20;
    String FText;
    TColor FColor = clHighlight;
    std::unique_ptr<TFont> FFont;
    bool FVisible = false;
    bool FCloseButton = false;
    bool FMinMaxButton = false;
    TColor FMinMaxButtonColor = clWhite;
    TColor FCloseButtonColor = clWhite;
    std::unique_ptr<TBitmap> FMinGlyph, FCloseMinGlyph, FCloseMaxGlyph, FMaxGlyph;
    TColor FCloseColor = clBtnFace;
    Integer FShadeLight = 200;
    Byte FShadeGrain = 32;
    TShadeType FShadeType = TShadeType::stNormal;
    TCaptionShape FShape = TCaptionShape::csRectangle;
    bool FFlat = false;
    std::unique_ptr<TBitmap> FBackground;
    Integer FIndent = 0;
    Integer FTop = 0;
    TCaptionButtonPosition FButtonPosition = TCaptionButtonPosition::cbpRight;
    TColor FColorTo = clNone;
    VazPanel::TCaptionPosition FPosition = VazPanel::TCaptionPosition::cpTop;
    bool FMinMaxCaption = false;
    TColor FCloseButtonHoverColor = clNone;
    TColor FMinMaxButtonHoverColor = clNone;
    VazPanel::TGradientDirection FGradientDirection = VazPanel::TGradientDirection::gdHorizontal;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
};

class TPanelStatusBar : public TPersistent {
public:
    TPanelStatusBar();
    ~TPanelStatusBar() override;
    // From another status band only (others are ignored): colours, gradient, border, font and
    // top indent, without OnChange.
    void Assign(TPersistent* Source) override;

    bool BevelInner() const { return FBevelInner; }
    void SetBevelInner(bool Value) { Set(FBevelInner, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Set(FBorderColor, Value); }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value) { Set(FBorderStyle, Value); }
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer Value) { Set(FImageIndex, Value); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    const String& Text() const { return FText; }  // markup
    void SetText(const String& Value) { Set(FText, Value); }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Set(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Set(FColorTo, Value); }
    VazPanel::TGradientDirection GradientDirection() const { return FGradientDirection; }
    void SetGradientDirection(VazPanel::TGradientDirection Value) { Set(FGradientDirection, Value); }
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value) { Set(FHeight, Value); }
    Integer TopIndent() const { return FTopIndent; }
    void SetTopIndent(Integer Value) { Set(FTopIndent, Value); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { Set(FVisible, Value); }

    const TPropTable* PublishedProperties() const override;

    TNotifyEvent OnChange;

private:
    template <typename T>
    void Set(T& Field, const T& Value) {
        if (VazPanel::Changes(Field, Value)) Changed();
    }
    void Changed();

    Integer FImageIndex = -1;
    String FText;
    TColor FColor = clBtnFace;
    TColor FColorTo = clNone;
    VazPanel::TGradientDirection FGradientDirection = VazPanel::TGradientDirection::gdHorizontal;
    bool FVisible = false;
    Integer FHeight = 18;
    bool FBevelInner = false;
    std::unique_ptr<TFont> FFont;
    TBorderStyle FBorderStyle = TBorderStyle::bsNone;
    TColor FBorderColor = clBlack;
    Integer FTopIndent = 0;
};

// ---------------------------------------------------------------------------------------------
// Stored positions and automatic sizing

// Where a panel keeps its place, size and collapsed state: a section of an INI file (Key is the
// file name) or of a registry key under HKEY_CURRENT_USER (Key is the key path).
class TPanelPosition : public TPersistent {
public:
    explicit TPanelPosition(TComponent* AOwner) : FOwner(AOwner) {}
    // From another position settings object only (EConvertError otherwise).
    void Assign(TPersistent* Source) override;

    bool Save() const { return FSave; }
    void SetSave(bool Value) { FSave = Value; }
    const String& Key() const { return FKey; }
    void SetKey(const String& Value) { FKey = Value; }
    const String& Section() const { return FSection; }
    void SetSection(const String& Value) { FSection = Value; }
    TPanelPositionLocation Location() const { return FLocation; }
    void SetLocation(TPanelPositionLocation Value) { FLocation = Value; }
    TComponent* Owner() const { return FOwner; }

    const TPropTable* PublishedProperties() const override;

private:
    bool FSave = false;
    String FKey;
    String FSection;
    TPanelPositionLocation FLocation = TPanelPositionLocation::clRegistry;
    TComponent* FOwner;
};

class TAutoSize : public TPersistent {
public:
    explicit TAutoSize(TCustomVazPanel* AOwner) : FOwner(AOwner) {}
    void Assign(TPersistent* Source) override;

    // Switching it on sizes the panel to its text at once.
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Height() const { return FHeight; }
    void SetHeight(bool Value) { FHeight = Value; }
    bool Width() const { return FWidth; }
    void SetWidth(bool Value) { FWidth = Value; }

    const TPropTable* PublishedProperties() const override;

private:
    TCustomVazPanel* FOwner;
    bool FHeight = true;
    bool FWidth = true;
    bool FEnabled = false;
};

// ---------------------------------------------------------------------------------------------
// The panel

class TCustomVazPanel : public TCustomPanel, public IVexonTones, public IVexonOfficeHint {
public:
    explicit TCustomVazPanel(TComponent* AOwner);
    ~TCustomVazPanel() override;

    // From another panel only (EConvertError otherwise); size, state, indents and styler stay.
    void Assign(TPersistent* Source) override;
    // The settings' look, then their size and hint.
    void AssignSettings(TVazPanelSettings* Settings);
    virtual void ApplySettings(TVazPanelSettings* Settings);
    void SetColorTones(TColorTones ATones) override;
    // The caption's hint inside the caption band when it has content, else the panel's.
    TVazHintInfo* GetOfficeHint(TPoint P) override;
    // The body text's size when wrapped in the client width.
    TSize GetHTMLSize();
    // Bracket bulk changes: drawing stops until EndUpdate lays out and repaints.
    void BeginUpdate();
    void EndUpdate();
    // The normal cursor, which a link's hand cursor gives way to.
    void SetCursor(TCursor ACursor);
    // Tells a panel group parent that this panel changed.
    void Synchronize();
    // Place, size and collapsed state in the store named by Position; nothing without a key
    // and a section.
    void SavePosition();
    void LoadPosition();

    // Properties
    bool AnchorHint() const { return FAnchorHint; }
    void SetAnchorHint(bool Value) { FAnchorHint = Value; }
    bool AutoHideChildren() const { return FAutoHideChildren; }
    void SetAutoHideChildren(bool Value) { FAutoHideChildren = Value; }
    TAutoSize* AutoSize() const { return FAutoSize.get(); }
    void SetAutoSize(TAutoSize* Value);
    TVazImage* Background() const { return FImage.get(); }
    void SetBackground(TVazImage* Value);
    VazPanel::TBackGroundPosition BackgroundPosition() const { return FBackgroundPosition; }
    void SetBackgroundPosition(VazPanel::TBackGroundPosition Value) { Repainted(FBackgroundPosition, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Repainted(FBorderColor, Value); }
    bool BorderShadow() const { return FBorderShadow; }
    void SetBorderShadow(bool Value) { Repainted(FBorderShadow, Value); }
    TBorderStyle BorderStyle() const { return BorderSingle() ? TBorderStyle::bsSingle : TBorderStyle::bsNone; }
    void SetBorderStyle(TBorderStyle Value) { SetBorderSingle(Value == TBorderStyle::bsSingle); }
    Integer BottomIndent() const { return FBottomIndent; }
    void SetBottomIndent(Integer Value) { Indented(FBottomIndent, Value); }
    bool Buffered() const { return FBuffered; }
    void SetBuffered(bool Value) { FBuffered = Value; }
    bool CanMove() const { return FCanMove; }
    void SetCanMove(bool Value) { FCanMove = Value; }
    bool CanSize() const { return FCanSize; }
    void SetCanSize(bool Value) { Repainted(FCanSize, Value); }
    TPanelCaption* Caption() const { return FCaption.get(); }
    void SetCaption(TPanelCaption* Value) { if (Value != FCaption.get()) FCaption->Assign(Value); }
    bool Collaps() const { return FCollaps; }
    void SetCollaps(bool Value);
    TColor CollapsColor() const { return FCollapsColor; }
    void SetCollapsColor(TColor Value) { FCollapsColor = Value; }
    Integer CollapsDelay() const { return FCollapsDelay; }
    void SetCollapsDelay(Integer Value) { FCollapsDelay = Value; }
    Integer CollapsSteps() const { return FCollapsSteps; }
    void SetCollapsSteps(Integer Value) { FCollapsSteps = Value; }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Repainted(FColorTo, Value); }
    TColor ColorMirror() const { return FColorMirror; }
    void SetColorMirror(TColor Value) { Repainted(FColorMirror, Value); }
    TColor ColorMirrorTo() const { return FColorMirrorTo; }
    void SetColorMirrorTo(TColor Value) { Repainted(FColorMirrorTo, Value); }
    bool Ellipsis() const { return FEllipsis; }
    void SetEllipsis(bool Value) { Repainted(FEllipsis, Value); }
    bool FixedTop() const { return FFixedTop; }
    void SetFixedTop(bool Value) { FFixedTop = Value; }
    bool FixedLeft() const { return FFixedLeft; }
    void SetFixedLeft(bool Value) { FFixedLeft = Value; }
    bool FixedHeight() const { return FFixedHeight; }
    void SetFixedHeight(bool Value) { FFixedHeight = Value; }
    bool FixedWidth() const { return FFixedWidth; }
    void SetFixedWidth(bool Value) { FFixedWidth = Value; }
    bool FreeOnClose() const { return FFreeOnClose; }
    void SetFreeOnClose(bool Value) { FFreeOnClose = Value; }
    // The expanded extent along the collapse axis: the height with a top caption, else the width.
    Integer FullHeight() const { return FFullHeight; }
    void SetFullHeight(Integer Value) { FFullHeight = Value; }
    VazPanel::TGradientDirection GradientDirection() const { return FGradientDirection; }
    void SetGradientDirection(VazPanel::TGradientDirection Value) { Repainted(FGradientDirection, Value); }
    // With the caption at the top (not while collapsing) the height is the expanded one too.
    void SetHeight(Integer Value);
    void SetWidth(Integer Value);
    // A new size repaints the children and the panel.
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    bool Hover() const { return FHover; }
    void SetHover(bool Value) { FHover = Value; }
    TColor HoverColor() const { return FHoverColor; }
    void SetHoverColor(TColor Value) { FHoverColor = Value; }
    TColor HoverFontColor() const { return FHoverFontColor; }
    void SetHoverFontColor(TColor Value) { FHoverFontColor = Value; }
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer Value) { FImageIndex = Value; }
    Integer Indent() const { return FIndent; }
    void SetIndent(Integer Value) { Repainted(FIndent, Value); }
    // The order key of a panel group.
    Integer Index() const { return FIndex; }
    void SetIndex(Integer Value) { FIndex = Value; }
    Integer LineSpacing() const { return FLineSpacing; }
    void SetLineSpacing(Integer Value) { Repainted(FLineSpacing, Value); }
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value) { if (Value != FOfficeHint.get()) FOfficeHint->Assign(Value); }
    // No background erasing and no painting on every resize.
    bool OptimizePaint() const { return FOptimizePaint; }
    void SetOptimizePaint(bool Value) { FOptimizePaint = Value; }
    TPictureContainer* PictureContainer() const { return FContainer; }
    void SetPictureContainer(TPictureContainer* Value);
    TPanelPosition* Position() const { return FPosition.get(); }
    // The body text without markup.
    String RawText();
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor Value) { Repainted(FShadowColor, Value); }
    Integer ShadowOffset() const { return FShadowOffset; }
    void SetShadowOffset(Integer Value) { Repainted(FShadowOffset, Value); }
    bool ShowMoveCursor() const { return FShowMoveCursor; }
    void SetShowMoveCursor(bool Value) { FShowMoveCursor = Value; }
    bool ShowSizeMoveGrip() const { return FShowSizeMoveGrip; }
    void SetShowSizeMoveGrip(bool Value) { FShowSizeMoveGrip = Value; }
    TPanelStatusBar* StatusBar() const { return FStatusBar.get(); }
    void SetStatusBar(TPanelStatusBar* Value) { if (Value != FStatusBar.get()) FStatusBar->Assign(Value); }
    TVazPanelStyler* Styler() const { return FStyler; }
    virtual void SetStyler(TVazPanelStyler* Value);
    // The body's markup is the control's text (Text, SetText); a change repaints and auto-sizes.
    TTextVAlignment TextVAlign() const { return FTextVAlign; }
    void SetTextVAlign(TTextVAlignment Value) { Repainted(FTextVAlign, Value); }
    Integer TopIndent() const { return FTopIndent; }
    void SetTopIndent(Integer Value) { Indented(FTopIndent, Value); }
    TColor URLColor() const { return FURLColor; }
    void SetURLColor(TColor Value) { Repainted(FURLColor, Value); }
    // 2.5.7.8; assignments are ignored.
    String Version() const { return "2.5.7.8"; }
    void SetVersion(const String&) {}

    // The scaled caption height.
    Integer CaptionHeight() const { return FCapHeight; }
    const TPropTable* PublishedProperties() const override;
    // FullHeight, which is not published.
    void DefineProperties(TFiler* Filer) override;

    TAnchorEvent OnAnchorClick;
    TAnchorEvent OnAnchorEnter;
    TAnchorEvent OnAnchorExit;
    std::function<void(TObject* Sender, String& Anchor)> OnAnchorHint;
    TNotifyEvent OnCaptionClick;
    TNotifyEvent OnCaptionDBlClick;
    TNotifyEvent OnClose;
    TNotifyEvent OnEndCollapsExpand;
    TNotifyEvent OnEndMoveSize;
    TNotifyEvent OnMaximize;
    TNotifyEvent OnMinimize;
    TPaintEvent OnPaint;

protected:
    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Dispatch(TMessage& Message) override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    void CreateWnd() override;
    void Paint() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseLeave() override;
    void Resize() override;
    void ChangeScale(Integer M, Integer D) override;

    virtual void BuildShadedHeader();
    // The caption shade as last built.
    TBitmap* ShadedHeader() const { return FShadedHeader.get(); }
    // After a collapse or an expand; the panel group arranges its panels here.
    virtual void DoStateChange() {}
    void DoAutoSize();
    bool IsThemed() const;
    bool IsDesigning() const { return ComponentState().Contains(TComponentStateItem::csDesigning); }
    bool IsLoading() const { return ComponentState().Contains(TComponentStateItem::csLoading); }

private:
    friend class TAutoSize;
    struct TLinkHit {
        String Anchor;
        TRect Rect{};
        Integer Link = -1;
    };
    template <typename T>
    void Repainted(T& Field, const T& Value) {
        if (VazPanel::Changes(Field, Value)) Invalidate();
    }
    void Indented(Integer& Field, Integer Value);
    bool HasPositionStore() const;
    bool CaptionAt(VazPanel::TCaptionPosition Side) const { return FCaption->Position() == Side; }
    bool SideCaption() const { return !CaptionAt(VazPanel::TCaptionPosition::cpTop); }
    void CaptionChanged();
    void CaptionFontChanged();
    void CaptionPositionChanged();
    void UpdateCaptionHeight() { FCapHeight = Integer(Round(FCaption->Height() * FDPIScale)); }
    Integer StatusBandHeight() const;
    void ShowHideChildren(bool Show);
    // Each runs the animation and answers false when the panel was freed while messages ran.
    bool Collapse(const std::shared_ptr<bool>& Alive);
    bool Expand(const std::shared_ptr<bool>& Alive);
    // One step along the caption's axis (negative shrinks); a right caption keeps its right edge.
    void CollapseStep(Integer Step);
    bool AnimationPause(const std::shared_ptr<bool>& Alive);
    bool InCaptionBand(Integer X, Integer Y) const;
    // DrawHTMLText over the body or caption text.
    TLinkHit HTMLHit(TCanvas* ACanvas, const String& Text, const TRect& R, Integer X, Integer Y, bool WordWrap);
    TSize HTMLMeasure(TCanvas* ACanvas, const TRect& R, bool WordWrap);
    // Links take a colour that reads on Back (the fill behind them; clNone: unknown).
    void HTMLPaint(TCanvas* ACanvas, const String& Text, const TRect& R, bool WordWrap, Integer HoverLink, TColor Back);
    TLinkHit GetAnchorAt(Integer X, Integer Y);
    Single CanvasDPIScale();
    // Caption buttons: the side of a button's square for mouse tests, and of a drawn one (Lo).
    Integer ButtonSize(bool ClickTest);
    Integer ButtonLo(TCanvas* C);
    Integer CaptionButtonCount() const;
    bool ThemedButtons() const;
    bool CloseGlyphs() const;  // both close pictures are there
    // Moves the rectangle's edge on the caption buttons' side inwards by Amount.
    void MoveButtonEdge(TRect& R, Integer Amount) const;
    // How far the drawn close button moves that edge.
    Integer CloseButtonExtent(Integer Lo) const;
    TRect CaptionTextRect(TCanvas* C);
    TRect CloseButtonZone(Integer S, const TRect& R) const;
    TRect MinMaxButtonZone(Integer S, const TRect& R, bool Hover) const;
    // The caption's click zone (Extent: the unscaled caption height) or double-click zone (scaled).
    TRect CaptionZone(const TRect& R, Integer Extent) const;
    void EnterAnchor(const String& Anchor, const TRect& LinkRect);
    void LeaveAnchor(TRect& HoverRect, bool Grow);
    void RepaintRect(const TRect& R);
    void BringToTop();
    void Close();

    // Painting, in VazPanelPaint.cpp.
    void PaintBody(TCanvas* C);
    // The rectangle the caption band and its buttons are laid out in.
    TRect CaptionFrame();
    void PaintBackground(TCanvas* C, const TRect& R);
    void PaintBodyText(TCanvas* C, TRect R);
    void PaintCaption(TCanvas* C, Integer Shadow);
    void PaintCaptionButtons(TCanvas* C, TRect R);
    void PaintCaptionText(TCanvas* C, TRect R);
    // The colours the caption's fill runs through (none known for a picture).
    std::vector<TColor> CaptionFills();
    // Preferred for text or a button on the caption when it reads there, else a colour that does.
    TColor CaptionInk(TColor Preferred);
    void PaintStatusBar(TCanvas* C);
    void PaintSizeGrip(TCanvas* C);
    void DrawThemePart(TCanvas* C, Integer Part, const TRect& R);
    // Caption shade, in VazPanelShade.cpp.
    void DrawShadedCaption(TCanvas* C, TRect R);

    // Messages.
    void WMNCHitTest(TMessage& Message);
    void WMSizing(TMessage& Message);
    void WMMoving(TMessage& Message);
    void WMEnterSizeMove(TMessage& Message);
    void WMExitSizeMove(TMessage& Message);
    void WMLButtonDblClk(TMessage& Message);
    void WMEraseBkgnd(TMessage& Message);
    void CMHintShow(TMessage& Message);
    void CMParentFontChanged(TMessage& Message);
    // With ParentFont the caption takes the panel's face and size but keeps its own colour.
    void CaptionFollowsPanelFont();

    std::unique_ptr<TVazImage> FImage;
    VazPanel::TBackGroundPosition FBackgroundPosition = VazPanel::TBackGroundPosition::bpTopLeft;
    std::unique_ptr<TPanelCaption> FCaption;
    TCustomImageList* FImages = nullptr;
    TColor FURLColor = clBlue;
    TColor FOldColor;
    bool FCollaps = false;
    Integer FFullHeight = 0;
    String FAnchor;
    Integer FHoverHyperLink = 0, FOldHoverHyperLink = 0, FCaptionHoverHyperLink = 0;
    TRect FCurrHoverRect{}, FCaptionCurrHoverRect{};
    bool FAnchorHint = false;
    bool FHover = false;
    TColor FHoverColor = clNone, FHoverFontColor = clNone;
    Integer FShadowOffset = 2;
    TColor FShadowColor = clGray;
    bool FCanSize = false, FCanMove = false;
    bool FShowSizeMoveGrip = true;
    TTextVAlignment FTextVAlign = TTextVAlignment::tvaTop;
    std::unique_ptr<TPanelPosition> FPosition;
    bool FFixedHeight = false, FFixedLeft = false, FFixedWidth = false, FFixedTop = false;
    TPoint FTopLeft{}, FWidthHeight{};
    TCursor FOldCursor = crDefault;
    bool FInMove = false;
    TPictureContainer* FContainer = nullptr;
    std::unique_ptr<THTMLPictureCache> FImageCache;
    bool FShowMoveCursor = false;
    std::unique_ptr<TBitmap> FShadedHeader;
    bool FFreeOnClose = false;
    bool FIsCollapsing = false;
    Integer FCollapsDelay = 20;
    Integer FCollapsSteps = 0;
    TColor FCollapsColor = clGray;
    std::unique_ptr<TAutoSize> FAutoSize;
    bool FAutoHideChildren = true;
    TColor FColorTo = clNone;
    TColor FBorderColor = clBlack;
    Integer FIndex = 0;
    bool FBuffered = true;
    bool FBorderShadow = false;
    Integer FIndent = 0, FTopIndent = 0, FBottomIndent = 0;
    Integer FLineSpacing = 0;
    bool FEllipsis = false;
    TVazPanelStyler* FStyler = nullptr;
    Integer FOldWidth = -1, FOldHeight = -1;
    VazPanel::TGradientDirection FGradientDirection = VazPanel::TGradientDirection::gdVertical;
    bool FHoverCloseBtn = false, FHoverMinMaxBtn = false;
    std::unique_ptr<TPanelStatusBar> FStatusBar;
    TColor FColorMirror = clNone, FColorMirrorTo = clNone;
    bool FOptimizePaint = false;
    std::vector<TControl*> FHideList;
    Integer FOldLeft = -1;
    Integer FImageIndex = 0;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
    Integer FPrevY = 0;
    bool FDesignTime = false;
    Single FDPIScale = 1.0f;
    Integer FCapHeight = 0;
    bool FWasLoaded = false;
    bool FFormScaled = true;
    bool FReleasing = false;
    // Cleared by the destructor, so code that let messages run can tell the panel is gone.
    std::shared_ptr<bool> FAlive = std::make_shared<bool>(true);
};

class TVazPanel : public TCustomVazPanel {
public:
    using TCustomVazPanel::TCustomVazPanel;
    const TPropTable* PublishedProperties() const override;
};

// ---------------------------------------------------------------------------------------------
// Settings and styler

// A panel's look and behaviour, given to panels by a styler or by a panel group.
class TVazPanelSettings : public TPersistent {
public:
    TVazPanelSettings();
    ~TVazPanelSettings() override;
    // From other settings only; Position is copied as a reference.
    void Assign(TPersistent* Source) override;
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    bool AnchorHint() const { return FAnchorHint; }
    void SetAnchorHint(bool Value) { Set(FAnchorHint, Value); }
    bool AutoHideChildren() const { return FAutoHideChildren; }
    void SetAutoHideChildren(bool Value) { Set(FAutoHideChildren, Value); }
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value) { Set(FBevelInner, Value); }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value) { Set(FBevelOuter, Value); }
    Integer BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(Integer Value) { Set(FBevelWidth, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Set(FBorderColor, Value); }
    bool BorderShadow() const { return FBorderShadow; }
    void SetBorderShadow(bool Value) { Set(FBorderShadow, Value); }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value) { Set(FBorderStyle, Value); }
    Integer BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(Integer Value) { Set(FBorderWidth, Value); }
    Integer BottomIndent() const { return FBottomIndent; }
    void SetBottomIndent(Integer Value) { Set(FBottomIndent, Value); }
    bool CanMove() const { return FCanMove; }
    void SetCanMove(bool Value) { Set(FCanMove, Value); }
    bool CanSize() const { return FCanSize; }
    void SetCanSize(bool Value) { Set(FCanSize, Value); }
    TPanelCaption* Caption() const { return FCaption.get(); }
    void SetCaption(TPanelCaption* Value) { FCaption->Assign(Value); }
    bool Collaps() const { return FCollaps; }
    void SetCollaps(bool Value) { Set(FCollaps, Value); }
    TColor CollapsColor() const { return FCollapsColor; }
    void SetCollapsColor(TColor Value) { Set(FCollapsColor, Value); }
    Integer CollapsDelay() const { return FCollapsDelay; }
    void SetCollapsDelay(Integer Value) { Set(FCollapsDelay, Value); }
    Integer CollapsSteps() const { return FCollapsSteps; }
    void SetCollapsSteps(Integer Value) { Set(FCollapsSteps, Value); }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Set(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Set(FColorTo, Value); }
    TColor ColorMirror() const { return FColorMirror; }
    void SetColorMirror(TColor Value) { Set(FColorMirror, Value); }
    TColor ColorMirrorTo() const { return FColorMirrorTo; }
    void SetColorMirrorTo(TColor Value) { Set(FColorMirrorTo, Value); }
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor Value) { Set(FCursor, Value); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value);
    bool FixedTop() const { return FFixedTop; }
    void SetFixedTop(bool Value) { FFixedTop = Value; }
    bool FixedLeft() const { return FFixedLeft; }
    void SetFixedLeft(bool Value) { FFixedLeft = Value; }
    bool FixedHeight() const { return FFixedHeight; }
    void SetFixedHeight(bool Value) { FFixedHeight = Value; }
    bool FixedWidth() const { return FFixedWidth; }
    void SetFixedWidth(bool Value) { FFixedWidth = Value; }
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value) { FHeight = Value; }
    const String& Hint() const { return FHint; }
    void SetHint(const String& Value) { FHint = Value; }
    bool Hover() const { return FHover; }
    void SetHover(bool Value) { Set(FHover, Value); }
    TColor HoverColor() const { return FHoverColor; }
    void SetHoverColor(TColor Value) { Set(FHoverColor, Value); }
    TColor HoverFontColor() const { return FHoverFontColor; }
    void SetHoverFontColor(TColor Value) { Set(FHoverFontColor, Value); }
    Integer Indent() const { return FIndent; }
    void SetIndent(Integer Value) { Set(FIndent, Value); }
    TPanelPosition* Position() const { return FPosition; }
    void SetPosition(TPanelPosition* Value) { FPosition = Value; }
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor Value) { FShadowColor = Value; }
    Integer ShadowOffset() const { return FShadowOffset; }
    void SetShadowOffset(Integer Value) { FShadowOffset = Value; }
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool Value) { FShowHint = Value; }
    bool ShowMoveCursor() const { return FShowMoveCursor; }
    void SetShowMoveCursor(bool Value) { FShowMoveCursor = Value; }
    TPanelStatusBar* StatusBar() const { return FStatusBar.get(); }
    void SetStatusBar(TPanelStatusBar* Value);
    const String& Text() const { return FText; }
    void SetText(const String& Value) { Set(FText, Value); }
    TTextVAlignment TextVAlign() const { return FTextVAlign; }
    void SetTextVAlign(TTextVAlignment Value) { Set(FTextVAlign, Value); }
    Integer TopIndent() const { return FTopIndent; }
    void SetTopIndent(Integer Value) { Set(FTopIndent, Value); }
    TColor URLColor() const { return FURLColor; }
    void SetURLColor(TColor Value) { Set(FURLColor, Value); }
    Integer Width() const { return FWidth; }
    void SetWidth(Integer Value) { FWidth = Value; }

    const TPropTable* PublishedProperties() const override;

    TNotifyEvent OnChange;

private:
    template <typename T>
    void Set(T& Field, const T& Value) {
        if (VazPanel::Changes(Field, Value)) Changed();
    }
    void Changed();

    bool FFixedHeight = false, FCanMove = false, FFixedWidth = false, FHover = false;
    bool FAutoHideChildren = true, FAnchorHint = false, FFixedLeft = false, FCanSize = false;
    bool FShowHint = false, FFixedTop = false, FCollaps = false, FShowMoveCursor = false;
    Integer FCollapsDelay = 0, FBevelWidth = 1, FCollapsSteps = 0, FHeight = 120, FShadowOffset = 0;
    String FText, FHint;
    TBevelCut FBevelOuter = TBevelCut::bvNone, FBevelInner = TBevelCut::bvNone;
    TColor FHoverColor = clNone, FCollapsColor = clBtnFace, FBorderColor = clBlack, FHoverFontColor = clNone;
    TColor FShadowColor = clBlack, FColor = clBtnFace, FColorTo = clNone, FColorMirror = clNone;
    TColor FColorMirrorTo = clNone, FURLColor = clBlue;
    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TPanelCaption> FCaption;
    TPanelPosition* FPosition = nullptr;
    TTextVAlignment FTextVAlign = TTextVAlignment::tvaTop;
    TBorderStyle FBorderStyle = TBorderStyle::bsSingle;
    TCursor FCursor = crDefault;
    bool FBorderShadow = false;
    Integer FIndent = 0, FTopIndent = 0, FBottomIndent = 0;
    Integer FWidth = 0;
    Integer FUpdateCount = 0;
    Integer FBorderWidth = 0;
    std::unique_ptr<TPanelStatusBar> FStatusBar;
};

// Holds one look for the panels on its form that name it, from a preset per style or from tones.
class TVazPanelStyler : public TComponent, public IVexonStyleEx, public IVexonTones {
public:
    explicit TVazPanelStyler(TComponent* AOwner);
    ~TVazPanelStyler() override;
    void Assign(TPersistent* Source) override;

    void SetComponentStyle(TVexonStyle AStyle) override;
    void SetComponentStyleAndAppColor(TVexonStyle AStyle, TColor AAppColor) override;
    void SetColorTones(TColorTones ATones) override;

    bool AutoThemeAdapt() const { return FAutoThemeAdapt; }
    void SetAutoThemeAdapt(bool Value);
    const String& Comments() const { return FComments; }
    void SetComments(const String& Value) { FComments = Value; }
    TVazPanelSettings* Settings() const { return FSettings.get(); }
    void SetSettings(TVazPanelSettings* Value) { FSettings->Assign(Value); }
    TVazPanelStyle Style() const { return FStyle; }
    void SetStyle(TVazPanelStyle Value) { ApplyStyle(Value, clNone); }
    VazPanel::TThemeNotifierWindow* NotifierWindow() const { return FNotifierWnd; }

    const TPropTable* PublishedProperties() const override;

protected:
    void Loaded() override;

private:
    void ApplyStyle(TVazPanelStyle AStyle, TColor AAppColor);
    void ApplyToPanels();
    void ThemeAdapt();

    std::unique_ptr<TVazPanelSettings> FSettings;
    String FComments;
    VazPanel::TThemeNotifierWindow* FNotifierWnd = nullptr;
    TVazPanelStyle FStyle = TVazPanelStyle::psXP;
    bool FAutoThemeAdapt = false;
};

// ---------------------------------------------------------------------------------------------
// The panel group

using TPanelClass = TCustomVazPanel* (*)(TComponent* AOwner);

// A panel that stacks its child panels in columns (or one row) and scrolls them.
class TVazPanelGroup : public TVazPanel {
public:
    explicit TVazPanelGroup(TComponent* AOwner);
    ~TVazPanelGroup() override;

    // New panels of PanelClass owned and parented by the group, with DefaultPanel's settings.
    virtual TCustomVazPanel* AddPanel();
    virtual TCustomVazPanel* AddPanel(TCustomVazPanel* APanel, bool UseDefaultSettings);
    // As AddPanel, then moved to the front of the list.
    virtual TCustomVazPanel* AppendPanel();
    virtual TCustomVazPanel* AppendPanel(TCustomVazPanel* APanel, bool UseDefaultSettings);
    virtual TCustomVazPanel* InsertPanel(Integer Index);
    virtual TCustomVazPanel* InsertPanel(Integer Index, TCustomVazPanel* APanel, bool UseDefaultSettings);
    // Frees the listed panel at Index; an index outside the list is ignored.
    void RemovePanel(Integer Index);
    void MovePanel(Integer FromIndex, Integer ToIndex);
    void MovePanelIndex(Integer CurIndex, Integer NewIndex);
    void Clear();
    void InitPanels();
    void ArrangePanels();
    void OpenAllPanels();
    void CloseAllPanels();
    void BeginUpdate();
    void EndUpdate();
    void UpdateGroup();
    // Every child panel's position under the group's key, one section per panel name.
    void SavePanelPositions();
    void LoadPanelPositions();
    void ChildPanelChanged(TCustomVazPanel* APanel);

    TCustomVazPanel* GetPanel(Integer Index) const { return FPanels.at(size_t(Index)); }
    void SetPanel(Integer Index, TCustomVazPanel* Value) { GetPanel(Index)->Assign(Value); }
    Integer PanelCount() const { return Integer(FPanels.size()); }
    Integer Columns() const { return FColumns; }
    void SetColumns(Integer Value);
    TVazPanelSettings* DefaultPanel() const { return FDefaultPanel.get(); }
    void SetDefaultPanel(TVazPanelSettings* Value) { FDefaultPanel->Assign(Value); }
    VazPanel::TGroupStyle GroupStyle() const { return FGroupStyle; }
    void SetGroupStyle(VazPanel::TGroupStyle Value);
    Integer HorzPadding() const { return FHorzPadding; }
    void SetHorzPadding(Integer Value);
    Integer VertPadding() const { return FVertPadding; }
    void SetVertPadding(Integer Value);
    bool IsArranging() const { return FIsArranging; }
    Integer MouseWheelDelta() const { return FMouseWheelDelta; }
    void SetMouseWheelDelta(Integer Value);
    TPanelClass PanelClass() const { return FPanelClass; }
    void SetPanelClass(TPanelClass Value) { FPanelClass = Value; }
    bool ScrollSmooth() const { return FScrollSmooth; }
    void SetScrollSmooth(bool Value) { FScrollSmooth = Value; }
    Integer ScrollPosition() const { return FScrollBar->Position(); }
    void SetScrollPosition(Integer Value);
    TScrollBar* ScrollBar() const { return FScrollBar; }

    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    const TPropTable* PublishedProperties() const override;

    TNotifyEvent OnArrangedControls;

protected:
    void Loaded() override;
    void Resize() override;
    void Dispatch(TMessage& Message) override;
    void AlignControls(TControl* AControl, TRect& Rect) override;
    bool DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) override;
    void DoStateChange() override;
    virtual void DoArrangedControls();

private:
    void Arrange();
    void ArrangeVertical();
    void ArrangeHorizontal();
    std::vector<TCustomVazPanel*> SortedPanels();
    void UpdateScrollBar();
    void ScrollBarScroll(TObject* Sender, TScrollCode ScrollCode, Integer& ScrollPos);
    void EndScroll(Integer& ScrollPos);
    void Adopt(TCustomVazPanel* APanel, bool UseDefaultSettings);
    void Placed();
    void NumberByPosition();
    void DropPanel(TControl* AControl);
    template <typename F>
    void ForEachChildPanel(F Action);
    void StorePanelPositions(bool Save);

    TPanelClass FPanelClass;
    Integer FUpdateCount = 0;
    Integer FHorzPadding = 8, FVertPadding = 8;
    VazPanel::TGroupStyle FGroupStyle = VazPanel::TGroupStyle::gsVertical;
    bool FIsArranging = false;
    TScrollBar* FScrollBar = nullptr;
    std::vector<TCustomVazPanel*> FPanels;
    std::unique_ptr<TVazPanelSettings> FDefaultPanel;
    Integer FColumns = 1;
    bool FCode = false;
    bool FScrollSmooth = false;
    Integer FOldWidth = -1, FOldHeight = -1;
    Integer FMouseWheelDelta = 0;
};
