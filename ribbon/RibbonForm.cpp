// TVazToolBarForm: construction, properties, the flat look and the messages of the toolbar family.
#include "ribbon/RibbonForm.h"

#include "platform/rtl/ScopeGuard.h"
#include "platform/user/Menu.h"
#include "platform/win/RegistryClass.h"
#include "toolbars/VazToolBar.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazToolBarStylers.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "toolbarlook/VazToolBarMessages.h"

namespace {

// Windows XP, which needs the window made again to swap the ribbon and a dock panel.
bool IsWinXP() { return IsWinXPOrLater() && !IsVistaOrLater(); }

// A window the ribbon made frameless has no sizing style, so its system menu would grey Size:
// the border style the form was given says whether it sizes.
void OfferSizeInSystemMenu(TVazToolBarForm& Form, HMENU Menu) {
    if (!Form.SubclassAsRibbon() || Form.IsAeroVista() || Menu != GetSystemMenu(Form.Handle(), FALSE)) return;
    const bool Sizes = Form.GivenBorderStyleSizes() && Form.WindowState() == TWindowState::wsNormal;
    EnableMenuItem(Menu, SC_SIZE, MF_BYCOMMAND | (Sizes ? MF_ENABLED : MF_GRAYED));
}

}  // namespace

TVazToolBarForm::TVazToolBarForm(TComponent* AOwner) : TForm(AOwner) { Init(true); }

TVazToolBarForm::TVazToolBarForm(TComponent* AOwner, TCreateNew) : TForm(AOwner) { Init(false); }

void TVazToolBarForm::Init(bool ArrangesWindows) {
    FIsAeroVista = GlassPossible();
    if (ArrangesWindows) {
        FWinArrange = true;
        TRegistry Registry(KEY_READ);
        Registry.SetRootKey(HKEY_CURRENT_USER);
        if (Registry.OpenKeyReadOnly("Control Panel\\Desktop"))
            FWinArrange = Registry.ReadString("WindowArrangementActive") == "1";
        FBorderWidth = 2;
    }
    if (Designing()) FIsAeroVista = false;
    if (FIsAeroVista) SetDoubleBuffered(true);
    OSVERSIONINFO Version;
    GetVersionEx(&Version);
    FIsWin7 = Version.dwMajorVersion > 6 || (Version.dwMajorVersion == 6 && Version.dwMinorVersion >= 1);
}

bool TVazToolBarForm::GlassPossible() const {
    return ToolBarGlassAllowed && IsComCtl32V6() && IsVistaOrLater() && StyleServicesEnabled() &&
           IsCompositionActive() && !Designing();
}

TVazToolBarPager* TVazToolBarForm::FirstPager() const {
    for (Integer I = 0; I < ControlCount(); ++I)
        if (auto* Pager = dynamic_cast<TVazToolBarPager*>(Controls(I))) return Pager;
    return nullptr;
}

void TVazToolBarForm::NudgeWidth(Integer By) {
    SetWidth(Width() + By);
    SetWidth(Width() - By);
}

// ---------------------------------------------------------------------------------------------
// Properties

void TVazToolBarForm::SetSubclassAsRibbon(bool Value) {
    FSubClassAsRibbon = Value;
    GlassFrame()->SetEnabled(Value);
    if (Value) UpdateAeroState();
    else FIsAeroVista = false;
    NudgeWidth(1);
}

void TVazToolBarForm::SetSingleBorder(bool Value) {
    FSingleBorder = Value;
    ApplySingleBorder(Value);
}

void TVazToolBarForm::SetThickBorder(bool Value) {
    if (FThickBorder == Value) return;
    FThickBorder = Value;
    Invalidate();
}

void TVazToolBarForm::SetSizeGrip(bool Value) {
    if (FSizeGrip == Value) return;
    FSizeGrip = Value;
    Invalidate();
    NudgeWidth(-1);
}

void TVazToolBarForm::SetSizeGripColor(TColor Value) {
    if (FSizeGripColor == Value) return;
    FSizeGripColor = Value;
    Invalidate();
}

void TVazToolBarForm::SetAutoScale(bool Value) {
    if (FAutoScale == Value) return;
    FAutoScale = Value;
    if (!Value || Designing() || Loading() || ComponentState().Contains(TComponentStateItem::csReading)) return;
    SetScaled(false);
    if (PixelsPerInch() != Screen->PixelsPerInch()) ScaleBy(Screen->PixelsPerInch(), PixelsPerInch());
}

void TVazToolBarForm::SetFlatBorderColor(TColor Value) {
    FBorderClr = Value;
    Invalidate();
}

void TVazToolBarForm::SetFlatSideLineWidth(Integer Value) {
    FBorderWidth = Value;
    Invalidate();
}

bool TVazToolBarForm::HasSingleBorder() const { return FSingleBorder && !FIsAeroVista && !IsWinXP(); }

void TVazToolBarForm::ApplySingleBorder(bool Flag) {
    if (Designing()) return;
    if (FIsAeroVista) SwitchBorderStyle(TFormBorderStyle::bsSizeable);
    else if (Flag && !IsWinXP()) SwitchBorderStyle(TFormBorderStyle::bsNone);
}

// A style set since the last switch is the user's own and becomes the given one.
void TVazToolBarForm::SwitchBorderStyle(TFormBorderStyle Value) {
    if (!FSwitchedBorderStyle || BorderStyle() != *FSwitchedBorderStyle) FGivenBorderStyle = BorderStyle();
    FSwitchedBorderStyle = Value;
    SetBorderStyle(Value);
}

TFormBorderStyle TVazToolBarForm::GivenBorderStyle() const {
    return FSwitchedBorderStyle && BorderStyle() == *FSwitchedBorderStyle ? FGivenBorderStyle : BorderStyle();
}

bool TVazToolBarForm::GivenBorderStyleSizes() const {
    const TFormBorderStyle Given = GivenBorderStyle();
    return Given == TFormBorderStyle::bsSizeable || Given == TFormBorderStyle::bsSizeToolWin;
}

const TPropTable* TVazToolBarForm::PublishedProperties() const {
    using C = TVazToolBarForm;
    static const TPropTable Table(
        TForm::PublishedProperties(),
        {EnumerationProp("BorderStyle", &C::GivenBorderStyle, &C::SetBorderStyle, TFormBorderStyle::bsSizeable)});
    return &Table;
}

// ---------------------------------------------------------------------------------------------
// Ribbon and dock panel

void TVazToolBarForm::SwitchFromDockPanelToRibbon(TVazDockPanel* ADockPanel, TVazToolBarPager* ARibbon) {
    ADockPanel->SetParent(dynamic_cast<TWinControl*>(ADockPanel->Owner()));
    FDoNotSizeWindow = false;
    ARibbon->SetParent(this);
    SetSubclassAsRibbon(true);
    if (FSwitchingOnXP) RecreateWnd();
    ARibbon->Update();
}

void TVazToolBarForm::SwitchFromRibbonToDockPanel(TVazToolBarPager* ARibbon, TVazDockPanel* ADockPanel) {
    ARibbon->SetParent(dynamic_cast<TWinControl*>(ARibbon->Owner()));
    FDoNotSizeWindow = true;
    SetSubclassAsRibbon(false);
    if (FSwitchingOnXP) RecreateWnd();
    ADockPanel->SetParent(this);
}

void TVazToolBarForm::InitDockPanelAndRibbon(TVazDockPanel* ADockPanel, TVazToolBarPager* ARibbon) {
    InitRibbonAndDockPanel(ARibbon, ADockPanel);
    SwitchFromRibbonToDockPanel(ARibbon, ADockPanel);
}

void TVazToolBarForm::InitRibbonAndDockPanel(TVazToolBarPager* ARibbon, TVazDockPanel* ADockPanel) {
    FSwitchingOnXP = IsWinXP() || !FIsAeroVista;
    SwitchFromDockPanelToRibbon(ADockPanel, ARibbon);
    Application->ProcessMessages();
}

// ---------------------------------------------------------------------------------------------
// Life

// Built (its controls made or read): a form made after a flat look was chosen starts in it,
// unless its ribbon gave it the Office tones meanwhile or its styler keeps it in a classic look.
void TVazToolBarForm::DoCreate() {
    TVazToolBarPager* Pager = FirstPager();
    auto* Styler = Pager ? dynamic_cast<TVazToolBarOfficeStyler*>(Pager->ToolBarStyler()) : nullptr;
    const bool Classic = Styler && Styler->Style() != TToolBarStyle::bsCustom && !Pager->FItones;
    if (!IsEmptyTones(MetroTones) && !FOffice2013 && !Classic) SetColorTones(MetroTones);
    TForm::DoCreate();
}

void TVazToolBarForm::Loaded() {
    TForm::Loaded();
    FInitBorderStyle = BorderStyle();
    if (FIsAeroVista && (BorderStyle() == TFormBorderStyle::bsNone || FormStyle() == TFormStyle::fsMDIChild))
        UpdateAeroState();
    if (FIsAeroVista) {
        SetHeight(Height() - ScaledPageCaptionHeight);
        NudgeWidth(-1);
        if (BorderStyle() == TFormBorderStyle::bsSizeToolWin || Position() == TPosition::poDefault ||
            Position() == TPosition::poDefaultSizeOnly)
            if (TVazToolBarPager* Pager = FirstPager()) Pager->Resize();
    }
    if (FActivated && OnActivate) OnActivate(this);
    FActivated = false;
    if (FDoSetMetro) PostMessage(Handle(), ToolBarMessages().TBSetMetro, 1, 0);
}

void TVazToolBarForm::Activate() {
    if (FormStyle() == TFormStyle::fsMDIForm) return;
    FActivated = true;
    if (FIsAeroVista && FSubClassAsRibbon && IsCompositionActive()) ExtendGlassFrame(GlassTopMargin());
    if (!Loading() && !FInternalActivate && OnActivate) OnActivate(this);
}

void TVazToolBarForm::UpdateAeroState() {
    if (Designing() || !FSubClassAsRibbon) return;
    const bool Was = FIsAeroVista;
    FIsAeroVista = GlassPossible() && FormStyle() != TFormStyle::fsMDIChild;
    ApplySingleBorder(FIsAeroVista ? false : FSingleBorder);
    if (BorderStyle() == TFormBorderStyle::bsNone) FIsAeroVista = false;
    if (FIsAeroVista != Was) {
        SetDoubleBuffered(FIsAeroVista);
        GlassFrame()->SetEnabled(FIsAeroVista);
    }
    if (TVazToolBarPager* Pager = FirstPager()) Pager->SetIsAeroVista(FIsAeroVista);
    if (FIsAeroVista && !Was && GlassFrame()->Enabled()) Reframe();
    if (!ToolBarGlassAllowed && HandleAllocated())
        SetWindowLong(FHandle, GWL_STYLE, GetWindowLong(FHandle, GWL_STYLE) | WS_MINIMIZEBOX);
}

// The window is minimized and put back, so that its frame is computed again on glass.
void TVazToolBarForm::Reframe() {
    const TWindowState State = WindowState();
    SetWindowState(TWindowState::wsMinimized);
    Application->ProcessMessages();
    SetWindowState(State);
}

// ---------------------------------------------------------------------------------------------
// The flat look

void TVazToolBarForm::SetColorTones(TColorTones ATones) {
    if (FItonesBeingSet) return;
    FOffice2013 = false;
    FItonesBeingSet = true;
    TScopeGuard Done([this] { FItonesBeingSet = false; });
    MetroTones = ATones;
    FBorderClr = ATones.Selected.BrushColor;
    SetSizeGripColor(ATones.Selected.BrushColor);
    if (Loading() || FDoSetMetro) {
        FDoSetMetro = true;
        return;
    }
    EnterFlatLook();
    if (TVazToolBarPager* Pager = FirstPager()) Pager->SetColorTones(ATones);
    Invalidate();
    if (FActivated) BringToFront();
}

void TVazToolBarForm::EnterFlatLook() {
    if (FItones) return;
    FOldAeroVista = FIsAeroVista;
    FIsAeroVista = false;
    FItones = true;
    FOldGlassFrameEnble = GlassFrame()->Enabled();
    GlassFrame()->SetEnabled(false);
    FOldBorderWidth = BorderWidth();
    SetBorderWidth(0);
    FOldBorderStyle = GivenBorderStyle();
    SwitchBorderStyle(TFormBorderStyle::bsNone);
    FOldCtl3D = Ctl3D();
    SetCtl3D(false);
    SetClassDropShadow(true);
    if (HandleAllocated()) SetWindowLong(FHandle, GWL_STYLE, GetWindowLong(FHandle, GWL_STYLE) | WS_MINIMIZEBOX);
}

// The shadow belongs to the window class: every window of the form's class has it, or none.
void TVazToolBarForm::SetClassDropShadow(bool On) {
    if (!HandleAllocated()) return;
    const ULONG_PTR Style = GetClassLongPtr(FHandle, GCL_STYLE);
    SetClassLongPtr(FHandle, GCL_STYLE, LONG_PTR(On ? Style | CS_DROPSHADOW : Style & ~ULONG_PTR(CS_DROPSHADOW)));
}

void TVazToolBarForm::LeaveFlatLook() {
    if (!FItones) return;
    FItones = false;
    // Without the Office tones the window is made again without the system caption.
    FOffice2013 = false;
    FIsAeroVista = FOldAeroVista;
    GlassFrame()->SetEnabled(FOldGlassFrameEnble);
    SetBorderWidth(FOldBorderWidth);
    SwitchBorderStyle(FOldBorderStyle);
    SetCtl3D(FOldCtl3D);
    UpdateAeroState();
    SetClassDropShadow(false);
    // The flat look's insets go also when the window's client area stays as it was.
    Realign();
    Resize();
    // The frame is drawn again as the active one's; a form in the background is left there.
    if (HandleAllocated() && GetActiveWindow() == FHandle) {
        PostMessage(FHandle, WM_ACTIVATE, WA_INACTIVE, 0);
        PostMessage(FHandle, WM_ACTIVATE, WA_ACTIVE, 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Messages

void TVazToolBarForm::WndProc(TMessage& Message) {
    if (!FSubClassAsRibbon || FItones) {
        TForm::WndProc(Message);
        if (Message.Msg == WM_ENTERSIZEMOVE) FInMoveLoop = true;
        else if (Message.Msg == WM_EXITSIZEMOVE) FInMoveLoop = false;
        else if (Message.Msg == WM_WINDOWPOSCHANGED) MaximizeWhenDraggedToTop();
        return;
    }
    const TToolBarMessages& M = ToolBarMessages();
    if (Message.Msg == WM_DWMCOMPOSITIONCHANGED) {
        TForm::WndProc(Message);
        UpdateAeroState();
        if (!FIsAeroVista) {
            RecreateWnd();
            if (FormStyle() == TFormStyle::fsMDIForm) {
                for (Integer I = MDIChildCount() - 1; I >= 0; --I) {
                    TForm* Child = MDIChildren(I);
                    Child->RecreateWnd();
                    ::SetParent(Child->Handle(), ClientHandle());
                }
                NudgeWidth(10);
            }
        }
        SetBorderStyle(FInitBorderStyle);
        return;
    }
    if (Message.Msg == M.TBSetMetro || Message.Msg == M.TBSetOffice2013) {
        FDoSetMetro = false;
        SetColorTones(Message.Msg == M.TBSetMetro ? MetroTones : AppButtonTones);
    } else if (Message.Msg == M.TBRevertMetro) {
        RecreateWnd();
    }
    if (FIsAeroVista) WndProcOnGlass(Message);
    else TForm::WndProc(Message);
}

void TVazToolBarForm::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_NCHITTEST: WMNCHitTest(Message); break;
        case WM_NCLBUTTONDOWN: WMNCLButtonDown(Message); break;
        case WM_GETMINMAXINFO: WMGetMinMaxInfo(Message); break;
        case WM_WINDOWPOSCHANGING: WMWindowPosChanging(Message); break;
        case WM_SIZE: WMSize(Message); break;
        case WM_ACTIVATE: WMActivate(Message); break;
        case WM_ERASEBKGND: WMEraseBkgnd(Message); break;
        case WM_INITMENUPOPUP:
            TForm::Dispatch(Message);
            if (HIWORD(Message.LParam)) OfferSizeInSystemMenu(*this, reinterpret_cast<HMENU>(Message.WParam));
            break;
        case WM_NCACTIVATE:
            TForm::Dispatch(Message);
            if (TVazToolBarPager* Pager = FirstPager()) Pager->SetCaptionActive(Message.WParam != 0);
            break;
        default: TForm::Dispatch(Message);
    }
}
