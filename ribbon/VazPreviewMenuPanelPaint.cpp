// How the application menu panel draws itself: frame, bands, item rows, the pane's entries and
// heading, scroll arrows and key tips.
#include "platform/rtl/SysUtils.h"
#include "ribbon/VazPreviewMenuPanel.h"

using namespace VazPreviewMenu;

namespace {

constexpr TColor SeparatorGrey = 0xC5C5C5;
constexpr TColor LineSilver = 0xC0C0C0;

Integer Scaled(Integer Value, Single Scale) { return Integer(Round(Value * Double(Scale))); }

// One state's colours of an entry face.
struct TFace {
    TColor Color, ColorTo, ColorMirror, ColorMirrorTo, Border;
    TGDIPGradient Gradient, GradientMirror;
    TColor Text;
};

enum class TEntryState { Disabled, Down, Hot, Checked, Normal };

TFace FaceOf(TSelectionAppearance* A, TEntryState State) {
    switch (State) {
        case TEntryState::Disabled:
            return {A->ColorDisabled(), A->ColorDisabledTo(), A->ColorMirrorDisabled(), A->ColorMirrorDisabledTo(),
                    A->BorderColorDisabled(), A->GradientDisabled(), A->GradientMirrorDisabled(), A->TextColorDisabled()};
        case TEntryState::Down:
            return {A->ColorDown(), A->ColorDownTo(), A->ColorMirrorDown(), A->ColorMirrorDownTo(), A->BorderColorDown(),
                    A->GradientDown(), A->GradientMirrorDown(), A->TextColorDown()};
        case TEntryState::Hot:
            return {A->ColorHot(), A->ColorHotTo(), A->ColorMirrorHot(), A->ColorMirrorHotTo(), A->BorderColorHot(),
                    A->GradientHot(), A->GradientMirrorHot(), A->TextColorHot()};
        case TEntryState::Checked:
            return {A->ColorChecked(), A->ColorCheckedTo(), A->ColorMirrorChecked(), A->ColorMirrorCheckedTo(),
                    A->BorderColorChecked(), A->GradientChecked(), A->GradientMirrorChecked(), A->TextColorChecked()};
        case TEntryState::Normal: break;
    }
    return {A->Color(), A->ColorTo(), A->ColorMirror(), A->ColorMirrorTo(), A->BorderColor(),
            A->Gradient(), A->GradientMirror(), A->TextColor()};
}

TFace HalfToWhite(TFace F) {
    for (TColor* C : {&F.Color, &F.ColorTo, &F.ColorMirror, &F.ColorMirrorTo})
        if (*C != clNone) *C = VazPreviewMenu::BlendColors(*C, clWhite, 50);
    return F;
}

// The face of a rectangle in one state: the glow gradient, or a solid fill where only the first
// colour is set.
void PaintFace(TCanvas* Canvas, const TRect& R, const TFace& F, bool Rounded, Integer Position) {
    if (F.ColorTo != clNone) {
        DrawVistaGradient(Canvas, R, F.Color, F.ColorTo, F.ColorMirror, F.ColorMirrorTo, F.Gradient, F.GradientMirror,
                          F.Border, Rounded, Position);
    } else if (F.Color != clNone) {
        Canvas->Brush()->SetColor(F.Color);
        Canvas->Pen()->SetColor(F.Color);
        Canvas->Rectangle(R);
    }
}

// The character after the first single "&", as text; empty when none.
String HotKeyChar(const String& Caption) {
    for (size_t I = 0; I + 1 < Caption.size(); ++I) {
        if (Caption[I] != '&') continue;
        if (Caption[I + 1] == '&') {
            ++I;
            continue;
        }
        return UpperCase(Caption.substr(I + 1, 1));
    }
    return "";
}

void SeparatorLine(TCanvas* Canvas, const TRect& R) {
    Canvas->Pen()->SetColor(SeparatorGrey);
    Canvas->MoveTo(R.Left + R.Width() / 3, R.Bottom - 1);
    Canvas->LineTo(R.Right, R.Bottom - 1);
}

}  // namespace

String PreviewMenuHotKeyChar(const String& Caption) { return HotKeyChar(Caption); }

void TVazPreviewMenuPanel::Paint() {
    TVazCustomPreviewMenuPanel::Paint();
    if (!FVazPreviewMenu) return;
    TCanvas* C = Canvas();
    TVazCustomPreviewMenuStyler* S = FVazPreviewMenu->CurrentStyler();
    TVistaBackground* FA = S->FrameAppearance();
    const TRect Client = ClientRect();
    const bool Scenic = GetScenicRibbonFlag();
    C->Brush()->SetColor(FA->Color());
    C->FillRect(Rect(Client.Left, Client.Top, FLeftFrameRect.Left, Client.Bottom));
    C->FillRect(Rect(FRightFrameRect.Right, Client.Top, Client.Right, Client.Bottom));
    const TRect Top = Rect(Client.Left, Client.Top, Client.Right, Client.Top + TopHeight());
    DrawVistaGradient(C, Top, FA->Color(), FA->ColorTo(), FA->ColorMirror(), FA->ColorMirrorTo(), FA->Gradient(),
                      FA->GradientMirror(), clNone, false, bpWhole);
    const TRect Foot = Rect(Client.Left, Client.Bottom - FootHeight(), Client.Right, Client.Bottom);
    DrawVistaGradient(C, Foot, FA->Color(), FA->ColorTo(), Scenic ? FA->ColorTo() : FA->ColorMirror(),
                      Scenic ? FA->ColorTo() : FA->ColorMirrorTo(), FA->Gradient(), FA->GradientMirror(), clNone, false,
                      bpWhole);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    const auto Outline = [&](const TRect& R) {
        if (Scenic) C->Rectangle(R);
        else C->RoundRect(R.Left, R.Top, R.Right, R.Bottom, 5, 5);
    };
    C->Pen()->SetColor(FA->BorderColor());
    Outline(Client);
    const TColor Inner = VazPreviewMenu::BlendColors(FA->Color(), clWhite, 50);
    C->Pen()->SetColor(Inner);
    Outline(Rect(Client.Left + 1, Client.Top + 1, Client.Right - 1, Client.Bottom - 1));
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
    C->Brush()->SetColor(S->LeftFrameColor());
    C->FillRect(FLeftFrameRect);
    DrawRightFrame(C, false);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    const TRect F = GetFrameRect();
    C->Pen()->SetColor(Inner);
    C->Rectangle(F.Left, F.Top - 2, F.Right - 1, F.Bottom + 2);
    C->Rectangle(F);
    if (!Scenic) {
        C->MoveTo(F.Left - 2, F.Top - 3);
        C->LineTo(F.Right + 2, F.Top - 3);
    }
    C->Pen()->SetColor(FA->BorderColor());
    C->Rectangle(F.Left - 1, F.Top - 1, F.Right + 1, F.Bottom + 1);
    C->Pen()->SetColor(LineSilver);
    C->MoveTo(FLeftFrameRect.Right, FLeftFrameRect.Top);
    C->LineTo(FLeftFrameRect.Right, FLeftFrameRect.Bottom);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
    PaintTop(C, Top);
    DrawItems();
    DrawSubMenuItems(C);
}

// The application button's face on the top band (scenic look), then the button's own drawing.
void TVazPreviewMenuPanel::PaintTop(TCanvas* C, const TRect& TopBand) {
    TVazPreviewMenu* M = FVazPreviewMenu;
    const Single Scale = M->FDPIScale;
    if (GetScenicRibbonFlag()) {
        const REAL W = REAL(Scaled(55, Scale)), H = REAL(TopHeight() - 3);
        DrawMenuButtonTab(C, 0, 1, W, H, M->FMenuButtonBorderColor, M->FMenuButtonColor, M->FMenuButtonColorTo,
                          M->FMenuButtonColorMirror, M->FMenuButtonColorMirrorTo, M->FMenuButtonInnerBorderColor);
        if (GetGlassFlag()) {
            TRect Bounds;
            DrawMenuText(C, 2, 1, Bounds, TAntiAlias::aaClearType, true, true, 1.0f, M->MenuFont(), "", M->MenuText(),
                         Rect(0, 1, Integer(W), TopHeight() - 2), DT_SINGLELINE | DT_CENTER | DT_VCENTER);
        }
        if (M->FMenuDefaultShape) DrawMenuGlyph(C, 0, 5, 56, 19, M->FMenuShapeColor);
    }
    if (M->OnDrawButtonFrameTop) M->OnDrawButtonFrameTop(M, C, TopBand);
}

// ---------------------------------------------------------------------------------------------
// Items

void TVazPreviewMenuPanel::DrawItems() {
    if (!FVazPreviewMenu) return;
    for (Integer I = 0; I < FVazPreviewMenu->MenuItems()->Count(); ++I) DrawItem(I, false);
}

void TVazPreviewMenuPanel::InvalidateItem(Integer Index) {
    const TRect R = GetItemRect(Index);
    if (R.Left < 0 || !HandleAllocated()) return;
    TRect Box = Rect(R.Left, R.Top, R.Right, R.Bottom);
    InvalidateRect(Handle(), &Box, TRUE);
}

void TVazPreviewMenuPanel::DrawItem(Integer Index, bool InvalidateOnly) {
    if (!FVazPreviewMenu || ItemToVisibleIndex(Index) < 0) return;
    TVazPreviewMenuItem* Item = FVazPreviewMenu->MenuItems()->GetItem(Index);
    const bool Normal = Item->Enabled() && Index != FItemDown && !ItemLooksHot(Index);
    if (Normal && InvalidateOnly) return InvalidateItem(Index);
    PaintItem(Canvas(), Index);
}

void TVazPreviewMenuPanel::PaintItem(TCanvas* C, Integer Index) {
    TVazPreviewMenu* M = FVazPreviewMenu;
    TVazPreviewMenuItem* Item = M->MenuItems()->GetItem(Index);
    TSelectionAppearance* A = M->CurrentStyler()->MenuItemAppearance();
    const TRect R0 = GetItemRect(Index);
    const bool Split = Item->IsSplit();
    const TRect Drop = Rect(R0.Right - 24, R0.Top, R0.Right, R0.Bottom);
    TRect Command = R0;
    if (Split) Command.Right = Drop.Left + 1;
    C->Brush()->SetColor(M->CurrentStyler()->LeftFrameColor());
    C->FillRect(R0);
    if (Item->Separator()) {
        SeparatorLine(C, R0);
        Command.Bottom -= 1;
    }
    TEntryState State = TEntryState::Normal;
    if (!Item->Enabled()) State = TEntryState::Disabled;
    else if (Index == FItemDown || (ItemLooksHot(Index) && FItemHot == FItemIndex)) State = TEntryState::Down;
    else if (ItemLooksHot(Index)) State = TEntryState::Hot;
    else if (Index == FItemIndex) State = TEntryState::Checked;
    TFace Face = FaceOf(A, State);
    const bool Active = State == TEntryState::Down || State == TEntryState::Hot;
    const TFace Full = FaceOf(A, TEntryState::Hot);
    if (Split && State != TEntryState::Disabled && (State != TEntryState::Normal || A->Color() != clNone))
        Face = HalfToWhite(Face);
    const TFace& CommandFace = Active && Split && FButtonPartHot ? Full : Face;
    const TFace& DropFace = Active && Split && FDropDownPartHot ? Full : Face;
    PaintFace(C, Command, CommandFace, A->Rounded(), Split ? bpLeftPart : bpWhole);
    if (Split) {
        PaintFace(C, Drop, DropFace, A->Rounded(), bpRightPart);
        if (Face.Border != clNone && Face.ColorTo != clNone) {
            C->Pen()->SetColor(Face.Border);
            C->MoveTo(Drop.Left, Drop.Top);
            C->LineTo(Drop.Left, Drop.Bottom);
        }
    }
    C->Font()->Assign(A->Font());
    C->Font()->SetColor(Face.Text);
    if (M->OnMenuDrawItem) {
        M->OnMenuDrawItem(M, C, Index, R0);
    } else {
        const Integer Spacing = M->FMenuSpacingDPI;
        TRect Content = Rect(R0.Left + Spacing, R0.Top, R0.Right - Spacing, R0.Bottom);
        DrawEntryImage(C, Item, M->MenuImages(), M->MenuDisabledImages(), Content);
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        TFont Font;
        Font.Assign(A->Font());
        Font.SetColor(Face.Text);
        TRect Bounds;
        DrawMenuText(C, 0, 1, Bounds, M->AntiAlias(), true, true, M->FDPIScale, &Font, Item->WideCaption(),
                     Item->Caption(), Content, DT_SINGLELINE | DT_VCENTER);
        C->Brush()->SetStyle(TBrushStyle::bsSolid);
    }
    if (Item->HasSubItems())
        DrawSubMenuArrow(C, R0.Right - 15, R0.Top + (R0.Height() - 6) / 2, Face.Text, M->FDPIScale, 6);
    if (FShortCutItemHintShowing) {
        if (Item->FShortCutHintShowing) DrawItemShortCutHint(C, Index);
        if (Item->FShortCutSubItemHintShowing) DrawItemSubItemsHint(C, Index);
    }
}

void TVazPreviewMenuPanel::DrawEntryImage(TCanvas* C, TPreviewEntry* Entry, TCustomImageList* Images,
                                          TCustomImageList* DisabledImages, TRect& Content) {
    TGDIPPicture* Picture = !Entry->Enabled() && Entry->HasDisabledPicture() ? Entry->DisabledPicture()
                            : Entry->HasPicture()                             ? Entry->Picture()
                                                                              : nullptr;
    if (Picture) {
        C->Draw(Content.Left, Content.Top + (Content.Height() - Picture->Height()) / 2, Picture);
        Content.Left += Picture->Width() + FImageSpace;
    } else if (Images && Entry->ImageIndex() >= 0) {
        TCustomImageList* List = !Entry->Enabled() && DisabledImages ? DisabledImages : Images;
        List->Draw(C, Content.Left, Content.Top + (Content.Height() - List->Height()) / 2, Entry->ImageIndex(),
                   Entry->Enabled() || DisabledImages);
        Content.Left += Images->Width() + FImageSpace;
    }
}

// ---------------------------------------------------------------------------------------------
// The pane

void TVazPreviewMenuPanel::InvalidateRightFrame() {
    if (!HandleAllocated()) return;
    TRect Box = FRightFrameRect;
    InvalidateRect(Handle(), &Box, TRUE);
}

void TVazPreviewMenuPanel::DrawRightFrame(TCanvas* C, bool WithItems) {
    if (!FVazPreviewMenu) return;
    TVazCustomPreviewMenuStyler* S = FVazPreviewMenu->CurrentStyler();
    C->Brush()->SetColor(FSubMenuItem < 0 ? S->RightFrameColor() : S->LeftFrameColor());
    TRect Q = Rect(FRightFrameRect.Left + 1, FRightFrameRect.Top + 1, FRightFrameRect.Right - 1, FRightFrameRect.Bottom - 1);
    C->FillRect(Q);
    if (FSubMenuItem >= 0) {
        Q.Right -= 4;
        Q.Bottom -= 4;
        C->Pen()->SetColor(S->FrameAppearance()->BorderColor());
        C->MoveTo(Q.Right, Q.Top + 1);
        C->LineTo(Q.Right, Q.Bottom);
        C->MoveTo(Q.Left + 1, Q.Bottom);
        C->LineTo(Q.Right, Q.Bottom);
        const TColor Bands[3] = {S->RightFrameBorderColor(), VazPreviewMenu::BlendColors(S->RightFrameBorderColor(), clWhite, 70),
                                 VazPreviewMenu::BlendColors(S->RightFrameBorderColor(), clWhite, 50)};
        for (Integer K = 1; K <= 3; ++K) {
            C->Pen()->SetColor(Bands[K - 1]);
            C->MoveTo(Q.Right + K, Q.Top + 2 + K);
            C->LineTo(Q.Right + K, K == 3 ? Q.Bottom + 1 : Q.Bottom + 2);
            C->MoveTo(Q.Left + 2 + K, Q.Bottom + K);
            C->LineTo(K == 2 ? Q.Right + 3 : Q.Right + 2, Q.Bottom + K);
        }
        C->SetPixels(Q.Right, Q.Bottom, Bands[0]);
    }
    if (WithItems) DrawSubMenuItems(C);
}

void TVazPreviewMenuPanel::DrawSubMenuItems(TCanvas* C) {
    TVazPreviewSubMenuItems* List = GetShownSubItems();
    if (!List) return;
    DrawShownList(C);
    for (Integer I = 0; I < List->Count(); ++I) DrawSubMenuItem(I, false, C);
    if (FSubMenuScroller.Visible()) {
        DrawScrollUpButton(C);
        DrawScrollDownButton(C);
    }
}

// The pane's heading and, for an item's list, its edge lines.
void TVazPreviewMenuPanel::DrawShownList(TCanvas* C) {
    TVazPreviewMenu* M = FVazPreviewMenu;
    TVazCustomPreviewMenuStyler* S = M->CurrentStyler();
    TVazPreviewMenuItem* Item = FSubMenuItem >= 0 ? M->MenuItems()->GetItem(FSubMenuItem) : nullptr;
    String Heading = Item ? Item->SubMenuCaption() : M->SubMenuCaption();
    if (Heading.empty()) Heading = Item ? Item->WideSubMenuCaption() : M->WideSubMenuCaption();
    const Integer Pad = Scaled(Item ? Item->SubMenuItemSpacing() : M->SubMenuItemSpacing(), M->FDPIScale);
    TRect H = GetSubMenuCaptionRect();
    if (!Heading.empty()) {
        if (Item) {
            C->Brush()->SetColor(S->FrameAppearance()->CaptionBackground());
            C->FillRect(H);
        }
        TRect T = Rect(H.Left + Pad, H.Top, H.Right, H.Bottom - 3);
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        C->Font()->Assign(S->MenuItemAppearance()->SubMenuCaptionFont());
        C->Font()->SetSize(Scaled(C->Font()->Size(), M->FDPIScale));
        C->Font()->SetColor(S->MenuItemAppearance()->TextColor());
        TRect Box = T;
        DrawTextW(C->Handle(), Heading.c_str(), int(Heading.size()), &Box, DT_SINGLELINE | DT_VCENTER);
        C->Brush()->SetStyle(TBrushStyle::bsSolid);
        C->Pen()->SetColor(SeparatorGrey);
        C->MoveTo(H.Left, H.Bottom - 2);
        C->LineTo(H.Right, H.Bottom - 2);
        C->Pen()->SetColor(VazPreviewMenu::BlendColors(S->RightFrameColor(), clWhite, 30));
        C->MoveTo(H.Left, H.Bottom - 1);
        C->LineTo(H.Right, H.Bottom - 1);
    }
    if (Item) {
        const TRect& P = FRightFrameRect;
        C->Pen()->SetColor(LineSilver);
        C->MoveTo(H.Left + 1, H.Top);
        C->LineTo(H.Right, H.Top);
        C->MoveTo(P.Left + 1, P.Top + 2);
        C->LineTo(P.Left + 1, P.Bottom - 5);
    }
}

void TVazPreviewMenuPanel::DrawSubMenuItem(Integer Index, bool InvalidateOnly, TCanvas* ACanvas) {
    TVazPreviewSubMenuItems* List = GetShownSubItems();
    if (!List || Index < 0 || Index >= List->Count() || !List->GetItem(Index)->Visible()) return;
    const TRect R = GetSubMenuItemRect(Index);
    if (R.Left < 0) return;
    TCanvas* C = ACanvas ? ACanvas : Canvas();
    TVazPreviewSubMenuItem* Entry = List->GetItem(Index);
    const bool Hot = Index == FSubMenuItemHot || Index == FSubMenuItemDown;
    if (Entry->Enabled() && !Hot && InvalidateOnly) {
        if (!HandleAllocated()) return;
        TRect Box = Rect(R.Left, R.Top, R.Right, R.Bottom);
        InvalidateRect(Handle(), &Box, TRUE);
        return;
    }
    // A row cut by a scroll arrow draws off-screen, then only its uncovered part comes back.
    TRect Visible = R;
    if (FSubMenuScroller.Visible() && !FSubMenuScrolling) {
        const TRect Up = GetScrollUpRect(), Down = GetScrollDownRect();
        if (Up.Left >= 0 && Up.Bottom > R.Top && Up.Bottom < R.Bottom) Visible.Top = Up.Bottom;
        if (Down.Left >= 0 && Down.Top > R.Top && Down.Top < R.Bottom) Visible.Bottom = Down.Top;
    }
    if (Visible == R) return PaintSubMenuItem(C, Index, R);
    TBitmap Off;
    Off.SetWidth(Width());
    Off.SetHeight(Height());
    Off.Canvas()->CopyRect(Visible, C, Visible);
    PaintSubMenuItem(Off.Canvas(), Index, R);
    C->CopyRect(Visible, Off.Canvas(), Visible);
}

void TVazPreviewMenuPanel::PaintSubMenuItem(TCanvas* C, Integer Index, const TRect& R) {
    TVazPreviewMenu* M = FVazPreviewMenu;
    TVazPreviewSubMenuItem* Entry = GetShownSubItems()->GetItem(Index);
    TSelectionAppearance* A = M->CurrentStyler()->MenuItemAppearance();
    const Integer Checked = FSubMenuItem >= 0 ? M->MenuItems()->GetItem(FSubMenuItem)->FSubMenuItemIndex : -1;
    C->Brush()->SetColor(FSubMenuItem < 0 ? M->CurrentStyler()->RightFrameColor() : M->CurrentStyler()->LeftFrameColor());
    C->FillRect(R);
    if (Entry->Separator()) SeparatorLine(C, R);
    TEntryState State = TEntryState::Normal;
    if (!Entry->Enabled()) State = TEntryState::Disabled;
    else if (Index == FSubMenuItemDown || (Index == FSubMenuItemHot && Index == Checked)) State = TEntryState::Down;
    else if (Index == FSubMenuItemHot) State = TEntryState::Hot;
    else if (Index == Checked) State = TEntryState::Checked;
    const TFace Face = FaceOf(A, State);
    PaintFace(C, R, Face, A->Rounded(), bpWhole);
    C->Font()->Assign(A->SubItemTitleFont());
    C->Font()->SetColor(Face.Text);
    if (M->OnSubMenuDrawItem) {
        M->OnSubMenuDrawItem(M, C, FSubMenuItem, Index, R);
    } else {
        const Integer Pad = Scaled(FSubMenuItem >= 0 ? M->MenuItems()->GetItem(FSubMenuItem)->SubMenuItemSpacing()
                                                     : M->SubMenuItemSpacing(),
                                   M->FDPIScale);
        TRect T = Rect(R.Left + Pad, R.Top, R.Right - Pad, R.Bottom);
        DrawEntryImage(C, Entry, M->SubMenuImages(), M->SubMenuDisabledImages(), T);
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        TFont Title;
        Title.Assign(A->SubItemTitleFont());
        Title.SetColor(Face.Text);
        TRect Bounds = Rect(0, 0, 0, 0);
        const Integer LineSpace = M->FLineSpaceDPI;
        if (Entry->HasNotes()) {
            T.Top += 2 * LineSpace;
            DrawMenuText(C, 0, 0, Bounds, M->AntiAlias(), true, true, M->FDPIScale, &Title, Entry->WideTitle(),
                         Entry->Title(), T, DT_SINGLELINE | DT_PATH_ELLIPSIS | DT_NOPREFIX);
        } else {
            DrawMenuText(C, 0, 1, Bounds, M->AntiAlias(), true, true, M->FDPIScale, &Title, Entry->WideTitle(),
                         Entry->Title(), T, DT_SINGLELINE | DT_VCENTER | DT_PATH_ELLIPSIS | DT_NOPREFIX);
        }
        T.Top += Bounds.Height() + LineSpace;
        TFont Notes;
        Notes.Assign(A->SubItemFont());
        Notes.SetColor(Face.Text);
        if (Entry->HasNoteLines()) {
            for (Integer L = 0; L < Entry->Notes()->Count(); ++L) {
                const String& Line = Entry->Notes()->Strings(L);
                if (Line.empty()) continue;
                DrawMenuText(C, 0, 0, Bounds, M->AntiAlias(), true, true, M->FDPIScale, &Notes, "", Line, T,
                             DT_SINGLELINE);
                T.Top += Bounds.Height() + LineSpace;
            }
        } else if (!Entry->WideNotes().empty()) {
            DrawMenuText(C, 0, 0, Bounds, M->AntiAlias(), true, true, M->FDPIScale, &Notes, "", Entry->WideNotes(), T, 0);
        }
        C->Brush()->SetStyle(TBrushStyle::bsSolid);
    }
    if (Entry->SubMenu()) DrawSubMenuArrow(C, R.Right - 20, R.Top + (R.Height() - 6) / 2, Face.Text, M->FDPIScale, 6);
    if (FShortCutSubMenuItemHintShowing && Entry->FShortCutHintShowing) DrawSubItemShortCutHint(C, Index, R);
}

// ---------------------------------------------------------------------------------------------
// Scroll arrows

void TVazPreviewMenuPanel::DrawScrollButton(TCanvas* C, const TRect& R, bool Down, bool Hot, bool Pointing) {
    TGlowButtonAppearance* B = FVazPreviewMenu->CurrentStyler()->ButtonAppearance();
    const TColor Pen = Down ? B->BorderColorDown() : Hot ? B->BorderColorHot() : B->BorderColor();
    C->Pen()->SetColor(Pen);
    C->Brush()->SetColor(Down ? B->ColorDown() : Hot ? B->ColorHotTo() : B->Color());
    C->RoundRect(R.Left, R.Top, R.Right, R.Bottom, 1, 1);
    if (Pointing) {
        C->Pen()->SetColor(VazPreviewMenu::BlendColors(clWhite, Pen, 80));
        C->MoveTo(R.Left, R.Bottom);
        C->LineTo(R.Right, R.Bottom);
    }
    const Integer CX = R.Left + R.Width() / 2, CY = R.Top + R.Height() / 2;
    const TColor Glyph = VazPreviewMenu::BlendColors(clBlack, Pen, 50);
    const Integer D = Pointing ? 1 : -1;  // down: the wide line on top
    C->Pen()->SetColor(Glyph);
    C->MoveTo(CX - 2, CY - D);
    C->LineTo(CX + 3, CY - D);
    C->MoveTo(CX - 1, CY);
    C->LineTo(CX + 2, CY);
    C->SetPixels(CX, CY + D, Glyph);
}

void TVazPreviewMenuPanel::DrawScrollUpButton(TCanvas* C) {
    if (FSubMenuScroller.CanGoBack()) DrawScrollButton(C, GetScrollUpRect(), FSubMenuScollUpDown, FSubMenuScollUpHot, false);
}

void TVazPreviewMenuPanel::DrawScrollDownButton(TCanvas* C) {
    if (FSubMenuScroller.CanGoForward())
        DrawScrollButton(C, GetScrollDownRect(), FSubMenuScollDownDown, FSubMenuScollDownHot, true);
}

void TVazPreviewMenuPanel::InvalidateScrollButtons() {
    if (!HandleAllocated()) return;
    for (TRect R : {GetScrollUpRect(), GetScrollDownRect()}) {
        if (R.Left < 0) continue;
        TRect Box = Rect(R.Left, R.Top, R.Right, R.Bottom + 1);
        InvalidateRect(Handle(), &Box, TRUE);
    }
}

// ---------------------------------------------------------------------------------------------
// Key tips

namespace {

TColor TipEndColor(TVazPreviewMenu* Menu) {
    return Menu && Menu->Styler() ? Menu->Styler()->ButtonAppearance()->Color() : clSilver;
}

void PrepareTipFont(TCanvas* C, TFont* PanelFont) {
    C->Font()->Assign(PanelFont);
    C->Font()->SetColor(clBlack);
}

}  // namespace

void TVazPreviewMenuPanel::DrawItemShortCutHint(TCanvas* C, Integer Index) {
    TVazPreviewMenuItem* Item = FVazPreviewMenu->MenuItems()->GetItem(Index);
    const String Text = Item->ShortCutHint().empty() ? HotKeyChar(Item->Caption()) : Item->ShortCutHint();
    if (Text.empty()) return;
    PrepareTipFont(C, Font());
    Integer H = 0, W = 0;
    GetShortCutHintSize(C, Text, H, W);
    const TRect R = GetItemRect(Index);
    const Integer Spacing = FVazPreviewMenu->FMenuSpacingDPI;
    DrawShortCutHint(C, Text, true, {R.Left + 2 * Spacing + 4, R.Bottom - Spacing - H + 2}, TipEndColor(FVazPreviewMenu));
}

void TVazPreviewMenuPanel::DrawItemSubItemsHint(TCanvas* C, Integer Index) {
    const String& Text = FVazPreviewMenu->MenuItems()->GetItem(Index)->ShortCutSubItemsHint();
    if (Text.empty()) return;
    PrepareTipFont(C, Font());
    Integer H = 0, W = 0;
    GetShortCutHintSize(C, Text, H, W);
    const TRect R = GetItemRect(Index);
    DrawShortCutHint(C, Text, true, {R.Right - W - 3, R.Bottom - FVazPreviewMenu->FMenuSpacingDPI - H},
                     TipEndColor(FVazPreviewMenu));
}

void TVazPreviewMenuPanel::DrawSubItemShortCutHint(TCanvas* C, Integer Index, const TRect& R) {
    TVazPreviewSubMenuItem* Entry = GetShownSubItems()->GetItem(Index);
    const String Text = Entry->ShortCutHint().empty() ? HotKeyChar(Entry->Title()) : Entry->ShortCutHint();
    if (Text.empty()) return;
    PrepareTipFont(C, Font());
    Integer H = 0, W = 0;
    GetShortCutHintSize(C, Text, H, W);
    const Integer Spacing = FVazPreviewMenu->FMenuSpacingDPI;
    DrawShortCutHint(C, Text, true, {R.Left + 2 * Spacing, R.Bottom - Spacing - H}, TipEndColor(FVazPreviewMenu));
}
