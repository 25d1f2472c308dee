// How one item paints itself: background, info, caption, notes, separator, graphics, progress bar
// and delete button.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "graphics/VazXPVS.h"
#include "smooth/VazSmoothListBoxPrivate.h"

using namespace smooth_listbox;

namespace {

using enum TVazSmoothListBoxGraphicType;

// Draws a part of the visual styles' "button" class when the styles are on; false leaves the part
// to the classic drawing.
bool DrawThemedButton(HWND Wnd, HDC DC, int Part, int State, const TRect& R) {
    static const TUxThemeProcs& T = []() -> const TUxThemeProcs& {
        VazSmoothTheme().Load();
        return VazSmoothTheme().Procs();
    }();
    if (!T.IsThemeActive || !T.OpenThemeData || !T.DrawThemeBackground || !T.CloseThemeData || !T.IsThemeActive())
        return false;
    HTHEME Theme = T.OpenThemeData(Wnd, "button");
    if (!Theme) return false;
    RECT Box = R;
    const bool Drawn = T.DrawThemeBackground(Theme, DC, Part, State, &Box, nullptr) == S_OK;
    T.CloseThemeData(Theme);
    return Drawn;
}

TFillRoundingType Rounding(TVazSmoothListBoxItems* Items, Integer Index, Integer VerticalSpacing) {
    const Integer Last = Items->Count() - 1;
    TVazSmoothListBoxItem* Self = Items->Items(Index);
    const bool PrevSplitter = (Index > 0 ? Items->Items(Index - 1) : Self)->Splitter();
    const bool NextSplitter = (Index < Last ? Items->Items(Index + 1) : Self)->Splitter();
    using enum TFillRoundingType;
    if (Index > 0 && Index < Last) {
        if (VerticalSpacing > 0 || (PrevSplitter && NextSplitter)) return rtBoth;
        if (PrevSplitter) return rtTop;
        if (NextSplitter) return rtBottom;
        return rtNone;
    }
    if (VerticalSpacing != 0) return rtBoth;
    if (Index == 0 && !NextSplitter) return rtTop;
    if (Index == Last && !PrevSplitter) return rtBottom;
    return rtBoth;
}

bool Shown(TVazSmoothListBoxGraphicShow Show, bool IsSelectedIndex, bool Enabled) {
    switch (Show) {
        case TVazSmoothListBoxGraphicShow::gsAlways: return true;
        case TVazSmoothListBoxGraphicShow::gsSelected: return IsSelectedIndex;
        case TVazSmoothListBoxGraphicShow::gsEnabled: return Enabled;
        case TVazSmoothListBoxGraphicShow::gsNever: break;
    }
    return false;
}

// An item's own picture (and a node's) keeps its proportions: the largest rectangle of its shape
// in R, centred.
void DrawFitted(TGPGraphics* g, TVazGDIPPicture* Picture, const TGPRectF& R) {
    const REAL W = REAL(Picture->Width()), H = REAL(Picture->Height());
    if (W <= 0 || H <= 0) return Picture->GDIPDraw(g, R);
    const REAL Scale = std::min(R.Width / W, R.Height / H);
    Picture->GDIPDraw(g, MakeGPRectF(R.X + (R.Width - W * Scale) / 2, R.Y + (R.Height - H * Scale) / 2, W * Scale, H * Scale));
}

// Font becomes Copy, a copy of it in a colour dimmed against the fill Back.
void Dim(TFont& Copy, TFont*& Font, const TGDIPFill* Back) {
    Copy.Assign(Font);
    const TColor Ink = Font->Color();
    const TColor Faintest = FaintestBack(Ink, {Back->Color(), Back->ColorTo(), Back->ColorMirror(), Back->ColorMirrorTo()});
    if (Faintest != clNone) Copy.SetColor(DisabledInk(Ink, Faintest));
    Font = &Copy;
}

void DrawText(TGPGraphics* g, const String& Text, TFont* Font, TGPFont* GPFont, const TGPRectF& R, bool Trim) {
    TGPSolidBrush Brush(ColorToARGB(Font->Color()));
    TGPStringFormat Format;
    if (Trim) Format.SetTrimming(StringTrimming::StringTrimmingEllipsisWord);
    g->DrawString(Text, INT(Text.size()), GPFont, R, &Format, &Brush);
}

}  // namespace

void TVazSmoothListBoxItem::Draw(TCanvas* ACanvas, const TRect& R, Integer DisplayIndex, bool DragItem,
                                 bool Transparent, bool PaintFocus) {
    TVazSmoothListBox* LB = ListBox();
    if (!LB) return;
    const TExtras& E = Extras();
    const TRare& Settings = Rare();
    TVazSmoothListBoxItemAppearance* App = LB->ItemAppearance();
    TRect W = R;
    if (LB->FMetroStyle) --W.Left;

    const Integer Index = LB->ItemIndexOf(this);
    const bool AlternateItem = (FAlternate == TVazSmoothListBoxAlternate::lbaAuto && Index % 2 == 1) ||
                               FAlternate == TVazSmoothListBoxAlternate::lbaRight;
    const bool BubbleAlternate = AlternateItem && LB->Layout() == TVazSmoothListBoxLayout::lblBubble;
    const bool Customize = bool(LB->OnItemCustomizeFill);
    TGDIPFill* DisabledFill = LB->WorkingFill(0, App->FillDisabled(), Customize);
    TGDIPFill* NormalFill = LB->WorkingFill(1, BubbleAlternate ? App->FillAlternate() : App->Fill(), Customize);
    TGDIPFill* SelectedFill =
        LB->WorkingFill(2, BubbleAlternate ? App->FillSelectedAlternate() : App->FillSelected(), Customize);
    if (Customize) LB->OnItemCustomizeFill(this, this, NormalFill, DisabledFill, SelectedFill);

    if (DisplayIndex < 0 || DisplayIndex >= LB->DisplayList()->Count() || (W.Left < 0 && W.Right < 0)) return;
    if (Settings.FDeleteButton && Settings.FDeleteButtonVisible) W.Right += App->DeleteButtonWidth();

    const Integer P = LB->GetScrollPosition();
    const Integer Dy = DragItem ? R.Top : P;  // what moves the item's content rectangles onto the target
    const bool FillBorder = LB->Fill()->BorderColor() != clNone && LB->Fill()->BorderWidth() != 0;
    const TRect B = Bounds(W.Left, W.Top - P, W.Right - W.Left - (FillBorder ? 0 : 1), W.Bottom - W.Top);
    bool DefaultDraw = true;
    if (LB->OnItemBkgDraw) LB->OnItemBkgDraw(this, ACanvas, Index, B, DefaultDraw);

    std::unique_ptr<TGPGraphics> Own;
    TGPGraphics* g = LB->PaintGraphics(ACanvas, Own);
    g->SetSmoothingMode(SmoothingModeAntiAlias);
    g->SetTextRenderingHint(LB->RenderingHint());
    const smooth_listbox::TWorkingFonts Fonts(LB, this, this);
    TFont* CaptionFont = Fonts.Caption;
    TFont* NotesFont = Fonts.Notes;
    TFont* InfoFont = Fonts.Info;
    // A disabled item's texts are dimmed: in the flat looks its fill is the enabled one's.
    std::optional<std::array<TFont, 3>> Dimmed;
    if (!FEnabled) {
        Dimmed.emplace();
        Dim((*Dimmed)[0], CaptionFont, DisabledFill);
        Dim((*Dimmed)[1], NotesFont, DisabledFill);
        Dim((*Dimmed)[2], InfoFont, DisabledFill);
    }

    TGPRectF F = ToGPRect(B);
    if (DragItem) F.X = F.Y = 0;
    const bool DrawnSelected =
        FEnabled && !Transparent && (Index == LB->FSelectedItemIndex || (LB->MultiSelect() && FSelected));
    if (DefaultDraw) {
        const TFillRoundingType RoundingType = Rounding(LB->Items(), Index, App->VerticalSpacing());
        const bool Focus = LB->FFocused && LB->TabStop() && LB->ShowFocus() && PaintFocus &&
                           Index == LB->FFocusedItemIndex;
        TGDIPFill* Fill = DrawnSelected ? SelectedFill : FEnabled ? NormalFill : DisabledFill;
        Fill->SetRoundingType(RoundingType);
        Fill->SetFocus(FEnabled && Focus);
        Fill->SetFocusColor(LB->FocusColor());
        if (DrawnSelected) F.Height -= 1;
        Fill->Fill(g, F);
    }

    String Caption = FCaption, Info = E.FInfo, Notes = E.FNotes;
    LB->DoItemText(LB, Index, Caption, Info, Notes);

    if (!Info.empty()) {
        TGPRectF IR = Infor();
        IR.Y -= REAL(Dy);
        if (LB->OnItemInfoRect) LB->OnItemInfoRect(this, this, Info, IR);
        if (App->UseInfoFill()) {
            TGDIPFill* InfoFill = LB->WorkingFill(3, DrawnSelected ? App->InfoFillSelected()
                                                   : FEnabled      ? App->InfoFill()
                                                                   : App->InfoFillDisabled(), false);
            InfoFill->Fill(g, MakeGPRectF(IR.X - 2, IR.Y, IR.Width + 2, IR.Height));
        }
        DrawText(g, Info, InfoFont, LB->GPFont(InfoFont), IR, bool(LB->OnItemInfoRect));
    }

    if (!Caption.empty()) {
        TGPRectF CR = Captionr();
        CR.Y -= REAL(Dy);
        if (LB->OnItemCaptionRect) LB->OnItemCaptionRect(this, this, Caption, CR);
        if (IsMarkup(Caption)) {
            const TRect Box = Bounds(Integer(Round(CR.X)), Integer(Round(CR.Y)), Integer(Round(CR.Width)),
                                     Integer(Round(CR.Height)));
            Markup(LB, g, CaptionFont, Caption, Box, TMarkupMode::mmDraw, clBlue);
        } else {
            DrawText(g, Caption, CaptionFont, LB->GPFont(CaptionFont), CR, bool(LB->OnItemCaptionRect));
        }
    }

    if (!Notes.empty()) {
        const TRect Laid = NotesR();
        TRect NR{Laid.Left, Laid.Top - Dy, Laid.Right, Laid.Bottom - Dy};
        const String& Measured = Placement().Measure.NotesText;
        const String& ShownNotes = Measured.empty() ? Notes : Measured;
        if (LB->OnItemNotesRect) LB->OnItemNotesRect(this, this, ShownNotes, NR);
        TGPRegion Clip(MakeGPRectF(REAL(W.Left), REAL(W.Top - Dy), REAL(W.Right - W.Left), REAL(W.Bottom - W.Top)));
        g->SetClip(&Clip);
        if (IsMarkup(ShownNotes))
            Markup(LB, g, NotesFont, ShownNotes, NR, TMarkupMode::mmDraw, Settings.FNotesURLColor, Settings.FNotesShadowColor,
                   Settings.FNotesShadowOffset);
        else
            DrawText(g, ShownNotes, NotesFont, LB->GPFont(NotesFont), ToGPRect(NR), false);
        g->ResetClip();
    }

    if (Settings.FSeparatorLine) {
        const REAL Bottom = REAL(W.Bottom - Dy);
        TGPPen Line(MakeARGBFromColor(255, App->SeparatorLineColor()), 1);
        g->DrawLine(&Line, REAL(W.Left), Bottom - 2, REAL(W.Right), Bottom - 2);
        TGPPen Shadow(MakeARGBFromColor(50, App->SeparatorLineShadowColor()), 1);
        g->DrawLine(&Shadow, REAL(W.Left), Bottom - 1, REAL(W.Right), Bottom - 1);
    }

    DefaultDraw = true;
    if (LB->OnItemDraw)
        LB->OnItemDraw(this, ACanvas, Index, TRect{W.Left, W.Top - P, W.Right, W.Bottom - P}, DefaultDraw);
    const Integer ItemHeight = W.Bottom - W.Top;
    const bool IsSelectedIndex = Index == LB->FSelectedItemIndex;
    const bool PicturesSelected = DrawnSelected && DefaultDraw;
    // A graphic not drawn now has no place to be hit.
    TRect& GraphicLeftAt = Placement().GraphicLeft;
    TRect& GraphicRightAt = Placement().GraphicRight;
    GraphicLeftAt = GraphicRightAt = TRect();
    if (DefaultDraw) {
        if (Shown(Settings.FGraphicLeftShow, IsSelectedIndex, FEnabled)) {
            GraphicLeftAt = Bounds(W.Left + Settings.FGraphicLeftMargin, W.Top + (ItemHeight - E.FGraphicLeftHeight) / 2 - Dy,
                                      E.FGraphicLeftWidth, E.FGraphicLeftHeight);
            DrawGraphic(ACanvas, g, GraphicLeftAt,
                        {E.FGraphicLeftType, E.FButtonLeftDown, E.FGraphicLeft.get(), E.FGraphicLeftSelected.get(),
                         Settings.FGraphicLeftIndex, Settings.FGraphicLeftName, Settings.FGraphicLeftSelectedName},
                        PicturesSelected, true);
        }
        if (Shown(Settings.FGraphicRightShow, IsSelectedIndex, FEnabled)) {
            GraphicRightAt = Bounds(W.Right - Settings.FGraphicRightMargin - E.FGraphicRightWidth - LB->ScrollIndicator()->GetWidth(),
                                       W.Top + (ItemHeight - E.FGraphicRightHeight) / 2 - Dy, E.FGraphicRightWidth,
                                       E.FGraphicRightHeight);
            DrawGraphic(ACanvas, g, GraphicRightAt,
                        {E.FGraphicRightType, E.FButtonRightDown, E.FGraphicRight.get(), E.FGraphicRightSelected.get(),
                         Settings.FGraphicRightIndex, Settings.FGraphicRightName, Settings.FGraphicRightSelectedName},
                        PicturesSelected, false);
        }
    }

    if (Settings.FProgressVisible) {
        Integer dx = Settings.FProgressLeft, dy = Settings.FProgressTop;
        if (Settings.FProgressPosition != TVazSmoothListBoxLocation::plCustom)
            LocationOffset(Integer(Settings.FProgressPosition), W.Right - W.Left, ItemHeight, Settings.FProgressWidth + 2 * Settings.FProgressMargin,
                           Settings.FProgressHeight + 2 * Settings.FProgressMargin, dx, dy);
        const TRect Bar = Bounds(W.Left + dx + Settings.FProgressMargin, W.Top + dy + Settings.FProgressMargin - Dy, Settings.FProgressWidth,
                                 Settings.FProgressHeight);
        App->ProgressAppearance()->Draw(g, Bar, Settings.FProgressMinimum, Settings.FProgressMaximum, Settings.FProgressValue,
                                        TGDIPProgressDirection::pbdHorizontal);
    }

    if (Settings.FDeleteButton && Settings.FDeleteButtonVisible) DrawDeleteButton(g, W, Dy);
}

void TVazSmoothListBoxItem::DrawGraphic(TCanvas* ACanvas, TGPGraphics* g, const TRect& G, const TGraphicSide& Side,
                                        bool DrawnSelected, bool Left) {
    const TRare& Settings = Rare();
    TVazSmoothListBox* LB = ListBox();
    const TRect Box = Bounds(G.Left + (G.Width() - 17) / 2, G.Top + (G.Height() - 17) / 2, 17, 17);
    const bool On = FChecked || Side.Down;
    HDC DC = ACanvas->Handle();
    switch (Side.Type) {
        case gtCheckBox:
        case gtRadio:
        case gtButton: {
            const int Part = Side.Type == gtButton ? 1 : Side.Type == gtRadio ? 2 : 3;
            int State = Side.Type == gtButton ? (On ? 3 : 1) : (On ? (FEnabled ? 5 : 8) : (FEnabled ? 1 : 4));
            if (Side.Type == gtButton && !FEnabled) State = 4;
            if (!(LB->FIsWinXP && DrawThemedButton(LB->Handle(), DC, Part, State, G))) {
                RECT Frame = Box;
                const UINT Kind = Side.Type == gtButton  ? DFCS_BUTTONPUSH
                                  : Side.Type == gtRadio ? DFCS_BUTTONRADIO
                                                         : DFCS_BUTTONCHECK;
                DrawFrameControl(DC, &Frame, DFC_BUTTON,
                                 Kind | (On && Side.Type != gtButton ? DFCS_CHECKED : 0) |
                                     (LB->Enabled() ? 0 : DFCS_INACTIVE));
            }
            if (Side.Type == gtButton && !Settings.FButtonCaption.empty()) {
                ACanvas->Brush()->SetStyle(TBrushStyle::bsClear);
                RECT Text = G;
                ::DrawText(ACanvas->Handle(), Settings.FButtonCaption.c_str(), -1, &Text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
                ACanvas->Brush()->SetStyle(TBrushStyle::bsSolid);
            }
            break;
        }
        case gtImage:
        case gtDetailImage: {
            const TGPRectF Target = ToGPRect(G);
            if (DrawnSelected && Side.SelectedPicture && !Side.SelectedPicture->Empty())
                DrawFitted(g, Side.SelectedPicture, Target);
            else if (Side.Picture && !Side.Picture->Empty())
                DrawFitted(g, Side.Picture, Target);
            if (TGDIPPictureContainer* Container = LB->PictureContainer()) {
                const String& Name = DrawnSelected && !Side.SelectedName.empty() ? Side.SelectedName : Side.Name;
                if (TVazGDIPPicture* Named = Container->FindPicture(Name)) DrawFitted(g, Named, Target);
            }
            TCustomImageList* Images = LB->Images();
            if (Images && Side.ImageIndex >= 0 && Side.ImageIndex < Images->Count())
                Images->Draw(ACanvas, G.Left + (G.Width() - Images->Width()) / 2,
                             G.Top + (G.Height() - Images->Height()) / 2, Side.ImageIndex);
            break;
        }
        case gtCommonImage: LB->ItemImage()->GDIPDraw(g, ToGPRect(G)); break;
        case gtCommonDetailImage: LB->DetailItemImage()->GDIPDraw(g, ToGPRect(G)); break;
        case gtSmoothButton:
        case gtDropDownButton: {
            TGDIPButton* Look = LB->ItemAppearance()->ButtonAppearance();
            Look->Draw(g, Settings.FButtonCaption, G.Left, G.Top, G.Width(), G.Height(), 0, 0, FButtonColor, clNone,
                       Settings.FButtonBevelColor, Look->Font()->Color(), Settings.FButtonShadow, Side.Down && LB->FMouseDown,
                       Settings.FButtonBevel, false, false, TFillRoundingType::rtBoth,
                       Side.Picture, 0, 0, true, Side.ImageIndex, Side.Name,
                       LB->RenderingHint());
            break;
        }
        case gtNode: {
            if (!Left) break;
            TVazSmoothListBoxItemAppearance* App = LB->ItemAppearance();
            const String& Name = FExpanded ? App->NodeOpenName() : App->NodeClosedName();
            TGDIPPictureContainer* Container = LB->PictureContainer();
            if (Container && !Name.empty()) {
                if (TVazGDIPPicture* Named = Container->FindPicture(Name)) DrawFitted(g, Named, ToGPRect(G));
            } else {
                DrawFitted(g, FExpanded ? App->NodeOpen() : App->NodeClosed(), ToGPRect(G));
            }
            break;
        }
        case gtNone: break;
    }
}

void TVazSmoothListBoxItem::DrawDeleteButton(TGPGraphics* g, const TRect& W, Integer Dy) {
    TVazSmoothListBoxItemAppearance* App = ListBox()->ItemAppearance();
    const REAL w = REAL(App->DeleteButtonWidth()), h = REAL(App->DeleteButtonHeight());
    const TGPRectF D = MakeGPRectF(REAL(W.Right) - w - 5, REAL(W.Top - Dy) + (REAL(W.Bottom - W.Top) - h) / 2, w, h);
    std::unique_ptr<TGPGraphicsPath> Body(CreateRoundRectPath(D, 2, TFillRoundingType::rtBoth));
    TGPSolidBrush Face(ColorToARGB(Extras().FDeleteButtonDown ? App->DeleteButtonColorDown() : App->DeleteButtonColor()));
    g->FillPath(&Face, Body.get());
    std::unique_ptr<TGPGraphicsPath> Upper(
        CreateRoundRectPath(MakeGPRectF(D.X, D.Y, D.Width, D.Height / 2), 2, TFillRoundingType::rtBoth));
    TGPSolidBrush Gloss(MakeARGB(120, 255, 255, 255));
    g->FillPath(&Gloss, Upper.get());
    TGPPen Outline(MakeARGB(120, 0, 0, 0), 1);
    g->DrawPath(&Outline, Body.get());
    const TGPRectF Inner = MakeGPRectF(D.X + 1, D.Y + 1, D.Width - 2, D.Height - 2);
    std::unique_ptr<TGPGraphicsPath> InnerPath(CreateRoundRectPath(Inner, 2, TFillRoundingType::rtBoth));
    TGPPen Light(MakeARGB(120, 255, 255, 255), 1);
    g->DrawPath(&Light, InnerPath.get());
    TGPStringFormat Centred;
    Centred.SetAlignment(StringAlignment::StringAlignmentCenter);
    Centred.SetLineAlignment(StringAlignment::StringAlignmentCenter);
    TGPSolidBrush Text(ColorToARGB(App->DeleteButtonFont()->Color()));
    const String& Caption = App->DeleteButtonCaption();
    g->DrawString(Caption, INT(Caption.size()), ListBox()->GPFont(App->DeleteButtonFont()), Inner, &Centred, &Text);
}

// ---------------------------------------------------------------------------------------------
// Drawing resources kept by the list box

TGPGraphics* TVazSmoothListBox::PaintGraphics(TCanvas* ACanvas, std::unique_ptr<TGPGraphics>& Own) {
    if (FPaintGraphics && ACanvas->HandleAllocated() && ACanvas->Handle() == FPaintDC) return FPaintGraphics;
    Own.reset(new TGPGraphics(ACanvas->Handle()));
    return Own.get();
}

TGDIPFill* TVazSmoothListBox::WorkingFill(Integer Slot, TGDIPFill* Source, bool Fresh) {
    TWorkingFill& W = FWorkingFills[size_t(Slot)];
    if (!W.Fill) W.Fill = std::make_unique<TGDIPFill>();
    if (Fresh || W.Source != Source || W.Generation != FListGeneration) {
        W.Fill->Assign(Source);
        W.Source = Source;
        W.Generation = Fresh ? 0 : FListGeneration;
    }
    return W.Fill.get();
}
