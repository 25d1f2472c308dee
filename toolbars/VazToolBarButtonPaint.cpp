// How toolbar buttons paint: the look of their state, the arrow part, the image and the caption.
#include <cmath>

#include "platform/forms/ImgList.h"
#include "toolbarlook/VazMenus.h"
#include "toolbarlook/VazToolBarDraw.h"
#include "toolbars/VazToolBarButtons.h"

using VazToolBar::TGradientDirection;

namespace {

// The engraved disabled caption's ink: clBtnShadow fades to 1.4:1 on the blue and olive faces,
// the grey of disabled text keeps 2:1 on every face of the looks.
constexpr TColor EngravedInk = clGrayText;

bool Set(TBitmap* B) { return B && !B->Empty(); }

// On glass a glow face, elsewhere a gradient of 40 steps or a solid fill.
void Fill(TCanvas* C, const TRect& R, TColor From, TColor To, bool Horizontal, bool Glass) {
    if (From == clNone) return;
    if (Glass) return DrawGlowGDIP(nullptr, C, From, To != clNone ? To : From, R);
    if (To != clNone) return VazToolBar::DrawGradientRect(C, From, To, 40, R, Horizontal);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
    C->Brush()->SetColor(From);
    C->Pen()->SetColor(From);
    C->Rectangle(R);
}

}  // namespace

void TVazCustomToolBarButton::SplitArrowPart(bool RotatedLayout, TRect& Arrow, TRect& Body) const {
    const TRect C{0, 0, Width(), Height()};
    Arrow = RotatedLayout ? TRect{C.Left, C.Bottom - FDropDownSectWidth, C.Right, C.Bottom}
                          : TRect{C.Right - FDropDownSectWidth, C.Top, C.Right, C.Bottom};
    Body = C;
    if (FDropDownButton) (RotatedLayout ? Body.Bottom : Body.Right) = RotatedLayout ? Arrow.Top : Arrow.Left;
}

// The small triangle of the arrow part: down on a horizontal button, right (PointLeft: left) on a
// rotated one.
void TVazCustomToolBarButton::DrawArrowMark(TCanvas* C, const TRect& A, TColor Color, bool RotatedLayout, bool PointLeft) const {
    C->Pen()->SetColor(Color);
    const Integer W = A.Right - A.Left, H = A.Bottom - A.Top;
    if (!RotatedLayout) {
        const Integer X = A.Left + (W - 5) / 2, Y = A.Top + (H - 3) / 2 + 1;
        if (OnGlass()) return DrawSmallArrowGDIP(nullptr, C, Color, TPoint{X, Y});
        C->MoveTo(X, Y), C->LineTo(X + 5, Y);
        C->MoveTo(X + 1, Y + 1), C->LineTo(X + 4, Y + 1);
        C->SetPixels(X + 2, Y + 2, Color);
        return;
    }
    const Integer X = A.Left + (W - 3) / 2 + (PointLeft ? 1 : 2), Y = A.Top + (H - 5) / 2;
    if (OnGlass()) return DrawSmallArrowGDIP(nullptr, C, Color, TPoint{X, Y});
    const Integer Base = PointLeft ? X : X - 2, Tip = PointLeft ? X - 2 : X;
    C->MoveTo(Base, Y), C->LineTo(Base, Y + 5);
    C->MoveTo(X - 1, Y + 1), C->LineTo(X - 1, Y + 4);
    C->SetPixels(Tip, Y + 2, Color);
}

void TVazCustomToolBarButton::DrawButton(TCanvas* C) {
    TRect A, B;
    SplitArrowPart(Rotated(), A, B);
    VazToolBar::TButtonAppearance* Own = FAppearance.get();
    TCustomVazToolBarStyler* S = OwnerStyler();
    VazToolBar::TButtonAppearance* Set_ = FParentStyler && S ? S->ButtonAppearance() : Own;
    TLook L;
    L.Glyph = Set(FGlyph.get()) ? FGlyph.get() : nullptr;
    const bool CheckDown = FStyle == TVazToolButtonStyle::tasCheck && FState == TVazButtonState::absDown;
    auto OwnFace = [&] {
        if (!FTransparent) L.From = Own->Color(), L.To = Own->ColorTo(), L.Border = Own->BorderColor();
        L.Horizontal = Own->GradientDirection() == TGradientDirection::gdHorizontal;
    };
    if (FState == TVazButtonState::absDisabled || !Enabled()) {
        OwnFace();
        L.Text = Own->CaptionTextColor();
        if (Set(FGlyphDisabled.get())) L.Glyph = FGlyphDisabled.get();
    } else if ((FState == TVazButtonState::absDown || (FHot && FState == TVazButtonState::absExclusive) || FMouseDownInControl) && !CheckDown) {
        L.From = Set_->ColorDown(), L.To = Set_->ColorDownTo(), L.Border = Set_->BorderDownColor();
        L.Text = Set_->CaptionTextColorDown();
        L.ArrowFrom = Set_->ColorHot(), L.ArrowTo = Set_->ColorHotTo();
        L.Horizontal = Set_->GradientDirectionDown() == TGradientDirection::gdHorizontal;
        if (Set(FGlyphDown.get())) L.Glyph = FGlyphDown.get();
    } else if (FState == TVazButtonState::absExclusive || CheckDown) {
        L.From = Set_->ColorChecked(), L.To = Set_->ColorCheckedTo(), L.Border = Set_->BorderCheckedColor();
        L.Text = Set_->CaptionTextColorChecked();
        L.Horizontal = Set_->GradientDirectionChecked() == TGradientDirection::gdHorizontal;
        if (Set(FGlyphChecked.get())) L.Glyph = FGlyphChecked.get();
    } else if (FHot) {
        L.From = Set_->ColorHot(), L.To = Set_->ColorHotTo(), L.Border = Set_->BorderHotColor();
        L.Text = Set_->CaptionTextColorHot();
        L.Horizontal = Set_->GradientDirectionHot() == TGradientDirection::gdHorizontal;
        if (Set(FGlyphHot.get())) L.Glyph = FGlyphHot.get();
    } else {
        OwnFace();
        L.Text = Set_->CaptionTextColor();
    }
    PaintLook(C, L, A, B, Rotated(), FPosition == TDockAlign::daRight);
}

// Fill, border, open-menu frame, arrow, then image and caption.
void TVazCustomToolBarButton::PaintLook(TCanvas* C, TLook L, const TRect& A, const TRect& B, bool RotatedLayout, bool PointLeft) {
    const bool Glass = OnGlass();
    if (L.ArrowFrom == clNone) L.ArrowFrom = L.From, L.ArrowTo = L.To;
    if (FDropDownButton) Fill(C, ClientRect(), L.ArrowFrom, L.ArrowTo, L.Horizontal, Glass);
    Fill(C, B, L.From, L.To, L.Horizontal, Glass);
    if (L.Border != clNone) {
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        C->Pen()->SetColor(L.Border);
        if (FDropDownButton && FDropDownSplit) C->Rectangle(ClientRect());
        const bool Whole = FDropDownButton && !FDropDownSplit;
        if (Glass)
            DrawRectOutlineGDIP(nullptr, C, L.Border, Whole ? TRect{B.Left, B.Top, Width(), B.Bottom} : TRect{B.Left, B.Top, B.Right - 1, B.Bottom - 1});
        else C->Rectangle(Whole ? TRect{B.Left, B.Top, Width(), B.Bottom} : B);
        C->Brush()->SetStyle(TBrushStyle::bsSolid);
    }
    if (FMenuSel) {
        C->Pen()->SetColor(TColor(0x800000));
        C->MoveTo(B.Left, A.Bottom);
        if (RotatedLayout) C->LineTo(B.Left, B.Top), C->LineTo(A.Right - 1, B.Top);
        else C->LineTo(B.Left, A.Top), C->LineTo(A.Right - 1, A.Top);
        C->LineTo(A.Right - 1, A.Bottom);
    }
    TColor Arrow = clBlack;
    // White on the glass caption of a maximised form, unless lit up.
    const TCustomForm* Form = GetParentForm(this);
    if (!ComponentState().Contains(TComponentStateItem::csDesigning) && Parent() && OnGlassCaption() && Enabled() &&
        FState == TVazButtonState::absUp && !FHot && Form && Form->WindowState() == TWindowState::wsMaximized)
        L.Text = Arrow = clWhite;
    if (FDropDownButton) DrawArrowMark(C, A, Arrow, RotatedLayout, PointLeft);
    DrawImageAndCaption(C, B, L.Glyph, L.Text);
}

void TVazCustomToolBarButton::DrawImageAndCaption(TCanvas* C, const TRect& Body, TBitmap* StateGlyph, TColor TextColor) {
    C->Font()->Assign(Font());
    TFont Caption;
    AssignCaptionFont(&Caption);
    const bool ShowText = FShowCaption && !this->Caption().empty();
    Integer TW = 0, TH = 0;
    if (ShowText) {
        C->Font()->Assign(&Caption);
        TW = C->TextWidth(this->Caption()), TH = C->TextHeight(this->Caption());
    }
    // Without a caption the image is centred, whatever side it is set to.
    const Integer W = Body.Right - Body.Left, H = Body.Bottom - Body.Top;
    const Integer Sp = TW >= 1 && TH >= 1 ? FSpacing : 0;
    TRect Box = Body;
    TTextFormat Format{TTextFormats::tfSingleLine, TTextFormats::tfVerticalCenter, TTextFormats::tfCenter};
    TPoint O{Body.Right + 1 - (W - TH) / 2, Body.Top + (H - TW) / 2};

    TCustomImageList* Images = OwnerImages();
    bool UseDisabledList = false;
    if (Images && !Enabled() && OwnerDisabledImages()) Images = OwnerDisabledImages(), UseDisabledList = true;
    const bool FromList = Images && FImageIndex >= 0 && FImageIndex < Images->Count();
    Integer IW = 0, IH = 0, X = 0, Y = 0;
    TGraphic* Picture = nullptr;
    if (FromList) IW = Images->Width(), IH = Images->Height();
    else if (Set(StateGlyph)) IW = StateGlyph->Width(), IH = StateGlyph->Height();
    else if ((Picture = ButtonPicture())) IW = Picture->Width(), IH = Picture->Height();
    const bool HasImage = IW > 0;
    if (HasImage && !Rotated()) {
        switch (FGlyphPosition) {
            case TGlyphPosition::gpLeft:
                X = (W - TW - IW - Sp) / 2, Y = (H - IH) / 2;
                Box = TRect{X + IW + Sp, 0, W, H}, Format = {TTextFormats::tfSingleLine, TTextFormats::tfVerticalCenter, TTextFormats::tfLeft};
                break;
            case TGlyphPosition::gpTop:
                X = (W - IW) / 2, Y = (H - TH - IH - Sp) / 2;
                Box = TRect{0, Y + IH + Sp, W, H}, Format = {TTextFormats::tfSingleLine, TTextFormats::tfCenter, TTextFormats::tfTop};
                break;
            case TGlyphPosition::gpRight:
                X = W - IW - (W - TW - IW - Sp) / 2, Y = (H - IH) / 2;
                Box = TRect{(W - TW - IW - Sp) / 2, 0, X - Sp, H}, Format = {TTextFormats::tfSingleLine, TTextFormats::tfVerticalCenter, TTextFormats::tfRight};
                break;
            case TGlyphPosition::gpBottom:
                X = (W - IW) / 2, Y = H - IH - (H - TH - IH - Sp) / 2;
                Box = TRect{0, Y - Sp - TH, W, Y};
                break;
        }
    } else if (HasImage) {
        switch (FGlyphPosition) {
            case TGlyphPosition::gpLeft:
                X = (W - IW) / 2, Y = (H - TW - IH - Sp) / 2;
                Box = TRect{W - (W - TH) / 2, Y + IH + Sp, W, H}, O = TPoint{Box.Left, Box.Top};
                break;
            case TGlyphPosition::gpTop:
                X = W - IW - (W - IW - Sp - TH) / 2, Y = (H - IH) / 2;
                Box.Right = X - Sp, Box.Left = Box.Right - (Box.Right - TH) / 2, Box.Top = (H - TW) / 2, Box.Bottom = H;
                O = TPoint{Box.Left, Box.Top};
                break;
            case TGlyphPosition::gpRight:
                X = (W - IW) / 2, Y = H - IH - (H - TW - IH - Sp) / 2;
                Box = TRect{W - (W - TH) / 2, (H - TW - IH - Sp) / 2, W, Y - Sp}, O = TPoint{Box.Left, Box.Top};
                break;
            case TGlyphPosition::gpBottom:
                X = (W - IW - Sp - TH) / 2, Y = (H - IH) / 2;
                Box = TRect{W - (W - (X + IW + Sp) - TH) / 2, 0, W, H}, O = TPoint{Box.Left, (H - TW) / 2};
                break;
        }
    }
    if (!AutoSize() && !Rotated() && X < 0) Box.Left += -X + 1, X = 1, Format.Include(TTextFormats::tfNoClip);
    if (!AutoSize() && Rotated() && Y < 0) Box.Top += -Y + 1, O.Y += -Y + 1, Y = 1, Format.Include(TTextFormats::tfNoClip);
    if (FDrawPosition->Enabled()) X = FDrawPosition->ImageX(), Y = FDrawPosition->ImageY();

    const bool Glass = OnGlass();
    if (HasImage && FMouseInControl && FHot && FShaded && Enabled() && FState == TVazButtonState::absUp && !FMouseDownInControl &&
        !FGlyphShade->Empty()) {
        if (FromList == FShadedForGlyph) GenerateShade();
        FGlyphShade->SetTransparent(true);
        if (!Glass) C->Draw(X + 2, Y + 2, FGlyphShade.get());
    }
    TGraphic* Graphic = Picture ? Picture : HasImage ? StateGlyph : nullptr;
    if (FromList && Glass) DrawImageListImageGDIP(nullptr, C, TPoint{X, Y}, Images, FImageIndex, UseDisabledList || Enabled());
    else if (FromList) Images->Draw(C, X, Y, FImageIndex, UseDisabledList || Enabled());
    else if (Graphic && Glass) DrawGraphicGDIP(nullptr, C, TPoint{X, Y}, Graphic, true);
    else if (Graphic) {
        Graphic->SetTransparent(true);
        C->Draw(X, Y, Graphic);
    }
    if (!ShowText) return;
    C->Font()->Assign(&Caption);
    C->Font()->SetColor(TextColor);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    if (FDrawPosition->Enabled()) {
        Format = {TTextFormats::tfNoClip, TTextFormats::tfSingleLine};
        Box = TRect{FDrawPosition->TextX(), FDrawPosition->TextY(), Width(), Height()};
    }
    const bool Disabled = FState == TVazButtonState::absDisabled || !Enabled();
    if (Rotated()) {
        if (FRotateDirection == TRotateDirection::rdReverse) O = TPoint{Box.Left, Box.Bottom - 2};
        C->Font()->SetOrientation(FRotateDirection == TRotateDirection::rdNormal ? 2700 : 900);
        if (Disabled) {
            C->Font()->SetColor(clBtnHighlight);
            DrawAcceleratorText(C, this->Caption(), O);
            O = TPoint{O.X - 1, O.Y - 1};
            C->Font()->SetColor(EngravedInk);
        }
        DrawAcceleratorText(C, this->Caption(), O);
        C->Font()->SetOrientation(0);
    } else if (!Disabled && OnGlassCaption()) {
        const TAlignment Alignment = Format.Contains(TTextFormats::tfCenter)  ? TAlignment::taCenter
                                     : Format.Contains(TTextFormats::tfRight) ? TAlignment::taRightJustify
                                                                              : TAlignment::taLeftJustify;
        UINT Flags = DT_SINGLELINE;
        if (Format.Contains(TTextFormats::tfVerticalCenter)) Flags |= DT_VCENTER;
        if (Format.Contains(TTextFormats::tfNoClip)) Flags |= DT_NOCLIP;
        TRect Drawn;
        DrawGDIPText(C, Alignment, Flags, Box, this->Caption(), "", C->Font(), true, true, TAntiAlias::aaClearType, false,
                     false, Drawn);
    } else if (!Disabled) {
        C->TextRect(Box, this->Caption(), Format);
    } else {
        // Engraved: the highlight one pixel right and down, the shadow over it.
        C->Font()->SetColor(clBtnHighlight);
        TRect Raised{Box.Left + 1, Box.Top + 1, Box.Right + 1, Box.Bottom + 1};
        C->TextRect(Raised, this->Caption(), Format);
        C->Font()->SetColor(EngravedInk);
        C->TextRect(Box, this->Caption(), Format);
    }
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

// The picture to draw, nullptr when it is empty: a disabled button takes PictureDisabled when set.
TGraphic* TVazCustomToolBarButton::ButtonPicture() const {
    auto Graphic = [](TPicture* P) { return P->Graphic() && !P->Graphic()->Empty() ? P->Graphic() : nullptr; };
    TGraphic* Disabled = Enabled() ? nullptr : Graphic(FPictureDisabled.get());
    return Disabled ? Disabled : Graphic(FPicture.get());
}

// ---------------------------------------------------------------------------------------------
// Menu button: on a toolbar with a menu its colours come from the menu styler's root item.

void TVazToolBarMenuButton::DrawButton(TCanvas* C) {
    const bool Vertical = IsVerticalAlign(FPosition);
    TRect A, B;
    SplitArrowPart(Vertical, A, B);
    VazToolBar::TButtonAppearance* Own = Appearance();
    TCustomVazToolBarStyler* S = OwnerStyler();
    const bool Styled = ParentStyler() && S;
    const bool MenuMode = Styled && VazToolBar() && VazToolBar()->Menu();
    TRootItem* Root = S ? S->CurrentVazMenuStyler()->RootItem() : nullptr;
    VazToolBar::TButtonAppearance* Set_ = Styled ? S->ButtonAppearance() : Own;
    TLook L;
    L.Glyph = Glyph();
    auto Pick = [&L](TBitmap* G) {
        if (Set(G)) L.Glyph = G;
    };
    if (FState == TVazButtonState::absDisabled || !Enabled()) {
        if (!Transparent()) L.From = Own->Color(), L.To = Own->ColorTo(), L.Border = Own->BorderColor();
        L.Text = Own->CaptionTextColor();
        L.Horizontal = Own->GradientDirection() == TGradientDirection::gdHorizontal;
        Pick(GlyphDisabled());
    } else if (FState == TVazButtonState::absDown || FState == TVazButtonState::absDropDown ||
               (Hot() && FState == TVazButtonState::absExclusive) || FMouseDownInControl) {
        if (MenuMode) {
            L.From = Root->SelectedColor(), L.To = Root->SelectedColorTo(), L.Border = Root->SelectedBorderColor();
            L.Text = Root->SelectedTextColor(), L.ArrowFrom = Root->HoverColor(), L.ArrowTo = Root->HoverColorTo();
            L.Horizontal = Root->SelectedGradientDirection() == VazMenus::TGradientDirection::gdHorizontal;
        } else {
            L.From = Set_->ColorDown(), L.To = Set_->ColorDownTo(), L.Border = Set_->BorderDownColor();
            L.Text = Set_->CaptionTextColorDown(), L.ArrowFrom = Set_->ColorHot(), L.ArrowTo = Set_->ColorHotTo();
            L.Horizontal = Set_->GradientDirectionDown() == TGradientDirection::gdHorizontal;
        }
        Pick(GlyphDown());
    } else if (FState == TVazButtonState::absExclusive) {
        L.From = Own->ColorChecked(), L.To = Own->ColorCheckedTo(), L.Border = Own->BorderCheckedColor();
        L.Text = Own->CaptionTextColorChecked();
        L.Horizontal = Own->GradientDirectionChecked() == TGradientDirection::gdHorizontal;
        Pick(GlyphChecked());
    } else if (Hot()) {
        if (MenuMode) {
            L.From = Root->HoverColor(), L.To = Root->HoverColorTo(), L.Border = Root->HoverBorderColor();
            L.Text = Root->HoverTextColor();
            L.Horizontal = Root->HoverGradientDirection() == VazMenus::TGradientDirection::gdHorizontal;
        } else {
            L.From = Set_->ColorHot(), L.To = Set_->ColorHotTo(), L.Border = Set_->BorderHotColor();
            L.Text = Set_->CaptionTextColorHot();
            L.Horizontal = Set_->GradientDirectionHot() == TGradientDirection::gdHorizontal;
        }
        Pick(GlyphHot());
    } else if (Transparent()) {
        L.Text = MenuMode ? Root->Font()->Color() : Own->CaptionTextColor();
    } else if (MenuMode) {
        L.From = Root->Color(), L.To = Root->ColorTo(), L.Border = Own->BorderColor(), L.Text = Root->Font()->Color();
        L.Horizontal = Root->GradientDirection() == VazMenus::TGradientDirection::gdHorizontal;
    } else {
        L.From = Own->Color(), L.To = Own->ColorTo(), L.Border = Own->BorderColor(), L.Text = Own->CaptionTextColor();
        L.Horizontal = Own->GradientDirection() == TGradientDirection::gdHorizontal;
    }
    PaintLook(C, L, A, B, Vertical, true);
}
