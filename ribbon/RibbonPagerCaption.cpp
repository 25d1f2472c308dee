// The ribbon pager's caption buttons, its caption areas and the glass caption layer.
#include <algorithm>

#include "platform/rtl/ScopeGuard.h"
#include "ribbon/RibbonForm.h"
#include "ribbon/RibbonPager.h"
#include "toolbarlook/VazToolBarDraw.h"
#include "toolbarlook/VazToolBarEnvironment.h"

namespace {

using enum TCaptionButton;

constexpr TRect NoRect{-1, -1, -1, -1};

// The side of a caption button: 16 at 96 DPI, 20 at 144, 24 at 192.
Integer CaptionButtonSize() { return std::max(16, 16 + Integer(Round((ToolBarDPIScale - 1) * 16)) / 2); }

// The glyph in its normal colour, the hot one and, as the system greys a caption button that does
// nothing, the disabled one.
void SetGlyphs(TVazGlowButton* Button, Integer S, TColor Color, TColor Hot, TColor Disabled,
               const std::function<void(TCanvas*, const TRect&, TColor)>& Draw) {
    DrawGlyphPicture(Button->Picture(), S, [&](TCanvas* C, const TRect& R) { Draw(C, R, Color); });
    DrawGlyphPicture(Button->HotPicture(), S, [&](TCanvas* C, const TRect& R) { Draw(C, R, Hot); });
    DrawGlyphPicture(Button->DisabledPicture(), S, [&](TCanvas* C, const TRect& R) { Draw(C, R, Disabled); });
}

// Ink on Back if it reads there at 2:1, as disabled text must; else Glyph faded toward Back as far
// as keeps that.
TColor ReadableDisabledInk(TColor Ink, TColor Glyph, TColor Back) {
    if (ContrastRatio(Ink, Back) >= 2) return Ink;
    Integer Percent = 50;
    while (Percent < 100 && ContrastRatio(BlendColors(Glyph, Back, Percent), Back) < 2) Percent += 10;
    return BlendColors(Glyph, Back, Percent);
}

void ShowButtonHint(TVazGlowButton* Button, const String& Hint) {
    if (!Button) return;
    Button->SetHint(Hint);
    Button->SetShowHint(!Hint.empty());
}

// FNoAutoMax held while the ribbon changes the window state of its ribbon form.
class THoldAutoMax {
public:
    explicit THoldAutoMax(TCustomForm* Form)
        : FForm(dynamic_cast<TVazToolBarForm*>(Form)), FWas(FForm && std::exchange(FForm->FNoAutoMax, true)) {}
    ~THoldAutoMax() {
        if (FForm) FForm->FNoAutoMax = FWas;
    }
    THoldAutoMax(const THoldAutoMax&) = delete;
    THoldAutoMax& operator=(const THoldAutoMax&) = delete;

private:
    TVazToolBarForm* FForm;
    bool FWas;
};

}  // namespace

void DrawGlyphPicture(TGDIPPicture* Picture, Integer S, const std::function<void(TCanvas*, const TRect&)>& Draw) {
    TBitmap Bitmap(S - 2, S - 2);
    Bitmap.SetPixelFormat(TPixelFormat::pf24bit);
    Bitmap.Canvas()->Brush()->SetColor(TColor(0xFF00FF));
    Bitmap.Canvas()->FillRect(Rect(0, 0, S - 2, S - 2));
    Draw(Bitmap.Canvas(), Rect(0, 0, S, S));
    TMemoryStream Stream;
    Bitmap.SaveToStream(&Stream);
    Stream.SetPosition(0);
    Picture->LoadFromStream(&Stream);
}

// ---------------------------------------------------------------------------------------------
// Caption buttons

void TVazToolBarPager::SetCaptionButtons(TCaptionButtons Value) {
    if (FCaptionButtons == Value) return;
    FCaptionButtons = Value;
    UpdateCaptionButtons(true);
    Invalidate();
}

void TVazToolBarPager::UpdateCaptionButtons(bool RebuildGlyphs) {
    TVazGlowButton** Buttons[] = {&FCaptionCloseBtn, &FCaptionMinBtn, &FCaptionMaxBtn};
    if (!FCaption->Visible() || FCaptionButtons.Empty()) {
        if (FCaptionCloseBtn || FCaptionMinBtn || FCaptionMaxBtn) FCaption->SetRightIndent(FOldCapRightIndent);
        for (TVazGlowButton** Button : Buttons) delete std::exchange(*Button, nullptr);
        return;
    }
    const Integer S = CaptionButtonSize();
    const auto Make = [&](TVazGlowButton*& Button, void (TVazToolBarPager::*Click)(TObject*), const String& Hint) {
        if (Button) return;
        Button = new TVazGlowButton(this);
        Button->SetParent(this);
        Button->SetCaption("");
        Button->SetTransparent(true);
        Button->SetBounds(0, 0, S, S);
        Button->SetShowHint(true);
        Button->SetHint(Hint);
        Button->OnClick = [this, Click](TObject* Sender) { (this->*Click)(Sender); };
    };
    if (!FCaptionCloseBtn) FOldCapRightIndent = FCaption->RightIndent();
    Make(FCaptionCloseBtn, &TVazToolBarPager::CaptionCloseClick, FHints->MDICloseBtnHint());
    Make(FCaptionMinBtn, &TVazToolBarPager::CaptionMinClick, FHints->MDIMinimizeBtnHint());
    Make(FCaptionMaxBtn, &TVazToolBarPager::CaptionMaxClick, FHints->MDIMaximizeBtnHint());

    for (TVazGlowButton** Button : Buttons) {
        if (FItones && FGlowButtonAppearance) ApplyFlatButtonAppearance(*Button);
        else if (CurrentToolBarStyler()) (*Button)->Appearance()->Assign(CurrentToolBarStyler()->GlowButtonAppearance());
    }
    if (!FIsAeroVista && FIsWin7) ApplyRedCloseLook(FCaptionCloseBtn);

    FCaptionCloseBtn->SetLeft(Width() - GetBorderIndent() - FCaptionCloseBtn->Width() - 2);
    FCaptionMaxBtn->SetLeft(FCaptionCloseBtn->Left() - FCaptionMaxBtn->Width() - 2);
    FCaptionMinBtn->SetLeft(FCaptionMaxBtn->Left() - FCaptionMinBtn->Width() - 2);
    FCaptionCloseBtn->SetTop(GetCaptionRect().Top + GetBorderIndent() + (FItones ? 4 : 0));
    FCaptionMaxBtn->SetTop(FCaptionCloseBtn->Top());
    FCaptionMinBtn->SetTop(FCaptionCloseBtn->Top());
    // Never below the indent the caption had before the buttons, and taken afresh each time: a
    // look that moves the buttons right (no border indent) or leaves glass gives room back.
    FCaption->SetRightIndent(FIsAeroVista ? GetCaptionButtonsRect().Width()
                                          : std::max(Width() - FCaptionMinBtn->Left(), FOldCapRightIndent));

    if (RebuildGlyphs && CurrentToolBarStyler()) {
        const TColor Glyph = FItones && FTabAppearance ? FTabAppearance->TextColor() : CaptionInk(CurrentToolBarStyler()->SysButtonColor());
        const TColor Hot = FCaptionCloseBtn->Appearance()->TextColorHot();
        // The flat looks' caption is the tab row's colour: their disabled tabs' ink, where it reads.
        const TColor Disabled = FItones && FTabAppearance && FCaptionAppearance
                                    ? ReadableDisabledInk(FTabAppearance->TextColorDisabled(), Glyph,
                                                          FCaptionAppearance->CaptionColor())
                                    : FCaptionCloseBtn->Appearance()->TextColorDisabled();
        SetGlyphs(FCaptionCloseBtn, S, Glyph, Hot, Disabled, [](TCanvas* C, const TRect& R, TColor Color) { DrawCloseGlyph(C, R, Color, 2); });
        if (TCustomForm* Form = GetParentForm(this)) {
            const bool Restore = Form->WindowState() != TWindowState::wsNormal;
            SetGlyphs(FCaptionMaxBtn, S, Glyph, Hot, Disabled, [Restore](TCanvas* C, const TRect& R, TColor Color) {
                Restore ? DrawRestoreGlyph(C, R, Color, true) : DrawMaximizeGlyph(C, R, Color, true);
            });
        }
        SetGlyphs(FCaptionMinBtn, S, Glyph, Hot, Disabled, [](TCanvas* C, const TRect& R, TColor Color) { DrawMinimizeGlyph(C, R, Color, true); });
    }

    // On glass the form's own buttons show; a maximize button shown only beside minimize is disabled.
    FCaptionCloseBtn->SetVisible(!FIsAeroVista && FCaptionButtons.Contains(cbClose));
    FCaptionMinBtn->SetVisible(!FIsAeroVista && FCaptionButtons.Contains(cbMinimize));
    FCaptionMaxBtn->SetVisible(!FIsAeroVista && (FCaptionButtons.Contains(cbMaximize) || FCaptionMinBtn->Visible()));
    FCaptionCloseBtn->SetEnabled(FCaptionButtons.Contains(cbClose));
    FCaptionMinBtn->SetEnabled(FCaptionButtons.Contains(cbMinimize));
    FCaptionMaxBtn->SetEnabled(FCaptionButtons.Contains(cbMaximize));
    if (!Designing())
        for (TVazGlowButton** Button : Buttons) (*Button)->BringToFront();
}

void TVazToolBarPager::SetCaptionActive(bool Value) {
    if (FCaptionActive == Value) return;
    FCaptionActive = Value;
    if (FItones || !HandleAllocated()) return;
    UpdateCaptionButtons(true);
    const TRect C = GetCaptionRect();
    InvalidateRect(Handle(), &C, FALSE);
}

void TVazToolBarPager::CaptionCloseClick(TObject*) {
    if (OnCloseButtonClick) OnCloseButtonClick(FCaptionCloseBtn);
    else if (TCustomForm* Form = GetParentForm(this)) Form->Close();
}

void TVazToolBarPager::CaptionMaxClick(TObject*) {
    if (OnMaxButtonClick) return OnMaxButtonClick(FCaptionMaxBtn);
    TCustomForm* Form = GetParentForm(this);
    if (!Form) return;
    {
        THoldAutoMax Hold(Form);
        if (Form->WindowState() != TWindowState::wsNormal) {
            Form->SetWindowState(TWindowState::wsNormal);
        } else {
            FCaptionClickXY = {-1, -1};
            Form->SetWindowState(TWindowState::wsMaximized);
        }
    }
    UpdateCaptionButtons(true);
}

void TVazToolBarPager::CaptionMinClick(TObject*) {
    if (OnMinButtonClick) return OnMinButtonClick(FCaptionMinBtn);
    if (FMinimizeApp) return Application->Minimize();
    if (TCustomForm* Form = GetParentForm(this)) {
        THoldAutoMax Hold(Form);
        Form->SetWindowState(TWindowState::wsMinimized);
    }
}

void TVazToolBarPager::UpdateButtonHints(TObject*) {
    const TPagerHints* H = FHints.get();
    for (TVazGlowButton* Button : {FMDICloseBtn, FCaptionCloseBtn}) ShowButtonHint(Button, H->MDICloseBtnHint());
    for (TVazGlowButton* Button : {FMDIMinBtn, FCaptionMinBtn}) ShowButtonHint(Button, H->MDIMinimizeBtnHint());
    for (TVazGlowButton* Button : {FMDIMaxBtn, FCaptionMaxBtn}) ShowButtonHint(Button, H->MDIMaximizeBtnHint());
    ShowButtonHint(FHelpBtn, H->HelpBtnHint());
}

// ---------------------------------------------------------------------------------------------
// Caption areas

// The form's own buttons, which the system draws on the glass frame: 100 px without the Windows 7
// mode, Win10Width on Windows 10, else 110, scaled to the screen on a ribbon form; as high as they
// are, within the caption.
TRect TVazToolBarPager::GlassButtonsBlock(Integer Win10Width) {
    Integer Block = !FIsWin7 || Designing() ? 100 : FIsWin10 ? Win10Width : 110;
    Integer Dpi = 96;
    if (dynamic_cast<TVazToolBarForm*>(Parent()) && HandleAllocated()) {
        Dpi = ToolBarScreenPPI;
        Block = Integer(Round(Block * Dpi / 96.0));
    }
    const Integer H = Integer(Round(Dpi * (UseShadedGlassCaption() ? 25 : 22) / 96.0));
    return Rect(Width() - Block, 0, Width(), std::min(H, ScaledPageCaptionHeight - 5));
}

TRect TVazToolBarPager::GetCaptionButtonsRect() {
    if (FIsAeroVista) return GlassButtonsBlock(135);
    if (!FCaption->Visible() || FCaptionButtons.Empty()) return NoRect;
    if (!FCaptionCloseBtn || !FCaptionMinBtn || !FCaptionMaxBtn) UpdateCaptionButtons(false);
    return Rect(FCaptionMinBtn->Left(), FCaptionMaxBtn->Top(), FCaptionCloseBtn->Left() + FCaptionCloseBtn->Width(),
                 FCaptionMaxBtn->Top() + FCaptionMaxBtn->Height());
}

TRect TVazToolBarPager::GetQATRect() {
    if (!FQuickAccessToolBar) return NoRect;
    if (ShowQATBelow()) {
        TRect R = ClientRect();
        R.Top = R.Bottom - GetQATBelowHeight();
        if (!(IsGlassActive(false) && GetScenicRibbonFlag())) InflateRect(&R, -2, 0);
        return R;
    }
    if (!FCaption->Visible()) return NoRect;
    Integer Reserved = FCaption->MinWidth();
    if (!FCaptionButtons.Empty()) Reserved += Width() - GetCaptionButtonsRect().Left + 2;
    Reserved = std::min(Reserved, Width());
    const Integer Bottom = GetCaptionRect().Bottom, Q = GetQATBelowHeight();
    TRect R;
    if (!GetScenicRibbonFlag() && !FItones) R = Rect(FDefTabMargin - 6, Bottom - Q, Width() - Reserved, Bottom);
    else if (UseShadedGlassCaption()) R = Rect(7, Bottom - Q + 5, Width() - Reserved, Bottom);
    else R = Rect(5, Bottom - Q, Width() - Reserved, Bottom);
    if (Designing() || FHideState || FTabScroller->Visible()) return R;
    // Tab-group headers from the third page on take the caption's room; the toolbar keeps 60 px.
    TRect Headers = NoRect;
    for (const Integer I : FTabGroups->GroupsInRow(VazPageCount())) {
        if (FTabGroups->Items(I)->TabIndexStart() <= 1) continue;
        bool Visible1 = true, Visible2 = true;
        const TRect H = GetTabGroupRect(I, Visible1, Visible2);
        if (H == NoRect) continue;
        if (Headers == NoRect) Headers = H;
        else UnionRect(&Headers, &Headers, &H);
    }
    if (Headers != NoRect && Headers.Left > 0 && Headers.Left < R.Right) R.Right = std::max(Headers.Left, R.Left + 60);
    return R;
}

// ---------------------------------------------------------------------------------------------
// The glass caption layer and the form

void TVazToolBarPager::CreateCaptionLayer() {
    if (!FIsAeroVista || Designing()) return;
    if (!FCaptionLayer) {
        FCaptionLayer = new TCaptionLayer(this);
        FCaptionLayer->SetParent(this);
        FCaptionLayer->SetAlign(TAlign::alNone);
        FCaptionLayer->SendToBack();
        FCaptionLayer->OnTextPaint = [this](TObject* Sender, String& Text, TRect& R, TAlignment& Align) {
            CaptionLayerTextPaint(Sender, Text, R, Align);
        };
        FCaptionLayer->OnMouseDown = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
            CaptionLayerMouseDown(Sender, Button, Shift, X, Y);
        };
        FCaptionLayer->OnMouseUp = [this](TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
            CaptionLayerMouseUp(Sender, Button, Shift, X, Y);
        };
        FCaptionLayer->OnDoubleClick = [this](TObject* Sender, Integer X, Integer Y) { CaptionLayerDblClick(Sender, X, Y); };
    }
    UpdateCaptionLayer();
}

void TVazToolBarPager::UpdateCaptionLayer() {
    if (!FIsAeroVista || Designing() || Loading() || !FPropertiesLoaded || !FCaptionLayer) return;
    FCaptionLayer->SetText(FCaption->Caption());
    FCaptionLayer->SetBoundsRect(GetCaptionRect());
    FCaptionLayer->SetVisible(FUseCaptionLayer);
}

void TVazToolBarPager::UnsubclassForm() {
    if (Designing() || !FSubclassed) return;
    for (TWinControl* P = Parent(); P; P = P->Parent())
        if (auto* Form = dynamic_cast<TCustomForm*>(P)) {
            Form->SetWindowProc(FFormWndProc);
            FSubclassed = false;
            return;
        }
}

void TVazToolBarPager::HideAppMenus() {
    for (Integer I = 0; I < ControlCount(); ++I)
        if (auto* Style = dynamic_cast<IWinStyle*>(Controls(I))) Style->HideMenu();
}
