// TVazToolBarForm: the form of a window whose ribbon owns the caption. On glass the frame is
// extended over the ribbon's caption and tabs; otherwise, and in the flat looks, the system caption
// goes and the form draws a border of its own, keeps the maximized size per monitor and offers
// resizing edges and a size grip.
#pragma once
#include <optional>

#include "graphics/VazStyleIF.h"
#include "platform/forms/Forms.h"

class TVazToolBarPager;
class TVazDockPanel;

class TVazToolBarForm : public TForm, public IVexonTones {
public:
    // A form of a class that builds its controls (or reads them): it follows the user's
    // window-arrangement setting and draws the flat look's side lines 2 pixels wide.
    explicit TVazToolBarForm(TComponent* AOwner);
    // A form made empty: no window arrangement, no side lines until tones set them.
    struct TCreateNew {};
    TVazToolBarForm(TComponent* AOwner, TCreateNew);

    // The ribbon owns the caption (true); off, the form is a plain form.
    bool SubclassAsRibbon() const { return FSubClassAsRibbon; }
    void SetSubclassAsRibbon(bool Value);
    bool NoDropShadow() const { return FNoDropShadow; }
    void SetNoDropShadow(bool Value) { FNoDropShadow = Value; }
    // Without glass, a thin border of the form's own instead of the system frame.
    bool SingleBorder() const { return FSingleBorder; }
    void SetSingleBorder(bool Value);
    bool ThickBorder() const { return FThickBorder; }
    void SetThickBorder(bool Value);
    // The grip of dots in the bottom-right corner of a flat-look form.
    bool SizeGrip() const { return FSizeGrip; }
    void SetSizeGrip(bool Value);
    TColor SizeGripColor() const { return FSizeGripColor; }
    void SetSizeGripColor(TColor Value);
    // Scales the form to the screen's resolution when turned on, rather than by Scaled.
    bool AutoScale() const { return FAutoScale; }
    void SetAutoScale(bool Value);
    // The border style the form was given, which a form file keeps: the ribbon's own switches
    // (window creation, single border, flat look) change the window's, not this one.
    TFormBorderStyle GivenBorderStyle() const;
    // Whether the given border style lets the user resize the form.
    bool GivenBorderStyleSizes() const;
    const TPropTable* PublishedProperties() const override;

    // Swapping the ribbon and a dock panel in the top of the form.
    void SwitchFromDockPanelToRibbon(TVazDockPanel* ADockPanel, TVazToolBarPager* ARibbon);
    void SwitchFromRibbonToDockPanel(TVazToolBarPager* ARibbon, TVazDockPanel* ADockPanel);
    void InitDockPanelAndRibbon(TVazDockPanel* ADockPanel, TVazToolBarPager* ARibbon);
    void InitRibbonAndDockPanel(TVazToolBarPager* ARibbon, TVazDockPanel* ADockPanel);

    // The flat look with these tones (kept as the family's tones A); tones given while the form
    // loads wait for Loaded.
    void SetColorTones(TColorTones ATones) override;
    // Back from the flat look to the border, glass and frame the form had; the pager calls it.
    void LeaveFlatLook();

    bool IsAeroVista() const { return FIsAeroVista; }
    // Tones arrived while loading and wait for Loaded.
    bool TonesPending() const { return FDoSetMetro; }
    bool InFlatLook() const { return FItones; }
    // Maximized on glass with the scenic ribbon, from Windows 7 on.
    bool IsScenicMaximized();
    // Maximized against a MaxWidth or MaxHeight constraint and about as large as the work area.
    bool IsConstrainedMaximized();
    // The glass tab row's offset below the caption, -1 when the tabs are not on glass.
    Integer GetGlassTabOffset();
    // The glass frame extended Top pixels down over the ribbon, 1 pixel on the other sides.
    void ExtendGlassFrame(Integer Top);

    // Written by the pager: the flat border's colour, the width of its side lines along the
    // caption, and the mark that the pager gave the Office tones.
    void SetFlatBorderColor(TColor Value);
    void SetFlatSideLineWidth(Integer Value);
    void MarkOfficeTones() { FOffice2013 = true; }
    // Held by the pager while it changes the window state itself: no maximizing at the top edge.
    bool FNoAutoMax = false;

protected:
    void Loaded() override;
    void CreateParams(TCreateParams& Params) override;
    void WndProc(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void AdjustClientRect(TRect& Rect) override;
    void Activate() override;
    void DoCreate() override;
    void Paint() override;

private:
    void Init(bool ArrangesWindows);
    bool Designing() const { return ComponentState().Contains(TComponentStateItem::csDesigning); }
    bool Loading() const { return ComponentState().Contains(TComponentStateItem::csLoading); }
    TVazToolBarPager* FirstPager() const;
    // Glass is possible: allowed, composition and visual styles on, not designing.
    bool GlassPossible() const;
    bool HasSingleBorder() const;
    void ApplySingleBorder(bool Flag);
    // The ribbon's own change of the window's border style; GivenBorderStyle keeps the user's.
    void SwitchBorderStyle(TFormBorderStyle Value);
    void UpdateAeroState();
    void Reframe();
    void EnterFlatLook();
    void SetClassDropShadow(bool On);
    // One pixel more and back: the frame and the ribbon lay themselves out again.
    void NudgeWidth(Integer By);

    // Frame handling (RibbonFormFrame.cpp).
    void WMNCHitTest(TMessage& Message);
    void WMNCLButtonDown(TMessage& Message);
    void WMGetMinMaxInfo(TMessage& Message);
    void WMWindowPosChanging(TMessage& Message);
    void WMSize(TMessage& Message);
    void MaximizeWhenDraggedToTop();
    void FollowNarrowWidth();
    void DrawBorder(TCanvas* C);
    void DrawSizeGrip(TCanvas* C);

    // Glass (RibbonFormGlass.cpp).
    void WndProcOnGlass(TMessage& Message);
    // The frame procedure run before the form's own on glass; false asks for the default handling.
    bool RibbonFrameProc(TMessage& Message);
    Integer GlassTopMargin();
    void CheckWindowStateChange();
    Integer GlassBand();  // the caption band's height on glass
    void PaintOnGlass(TCanvas* C);
    void PaintGlassClient(TCanvas* C);
    void WMActivate(TMessage& Message);
    void WMEraseBkgnd(TMessage& Message);
    void UpdateContextMenuClick();

    bool FIsAeroVista = false;
    bool FDestroying = false;
    TWindowState FOldWndState = TWindowState::wsNormal;
    bool FActivated = false;
    bool FIsWin7 = false;
    bool FInternalActivate = false;
    bool FSubClassAsRibbon = true;
    bool FNoDropShadow = false;
    Integer FMaxX = 0, FMaxY = 0;
    bool FUpdatingSize = false;
    bool FDoNotSizeWindow = false;
    bool FSwitchingOnXP = false;
    bool FSingleBorder = false;
    bool FThickBorder = false;
    TFormBorderStyle FInitBorderStyle = TFormBorderStyle::bsSizeable;
    bool FItones = false;
    bool FOffice2013 = false;
    bool FItonesBeingSet = false;
    bool FOldGlassFrameEnble = false;
    Integer FOldBorderWidth = 0;
    TFormBorderStyle FOldBorderStyle = TFormBorderStyle::bsSizeable;
    // What SwitchBorderStyle last set, and the style given before the switches began.
    std::optional<TFormBorderStyle> FSwitchedBorderStyle;
    TFormBorderStyle FGivenBorderStyle = TFormBorderStyle::bsSizeable;
    bool FOldAeroVista = false;
    bool FOldCtl3D = true;
    TColor FBorderClr = clNone;
    TColor FSizeGripColor = 0xF2BA00;
    bool FSizeGrip = false;
    bool FDoSetMetro = false;
    Integer FBorderWidth = 0;
    bool FAutoScale = false;
    bool FWinArrange = false;
    bool FInMoveLoop = false;
};
