// TVazCustomComboBox's painting: the frame and the button drawn on the window after the edit
// painted itself, the rows of the drop-down list, and the 24 looks.
#include <algorithm>

#include "controls/VazFontCombo.h"
#include "markup/HTMLDraw.h"

bool TVazCustomComboBox::Hot() { return FMouseInControl || Focused() || DroppedDown(); }

void TVazCustomComboBox::DrawBorders() {
    if (!HandleAllocated()) return;
    TColor Pen = FBorderColor == clNone ? Color() : FBorderColor;
    if (Hot() && FBorderHotColor != clNone) Pen = FBorderHotColor;
    TCanvas C;
    HDC DC = GetWindowDC(Handle());
    C.SetHandle(DC);
    C.Pen()->SetColor(Pen);
    C.Brush()->SetStyle(TBrushStyle::bsClear);
    C.Rectangle(ClientRect());
    const TRect B = ButtonRect();
    C.MoveTo(B.Left - 1, B.Top);
    C.LineTo(B.Left - 1, B.Bottom + 2);
    C.SetHandle(nullptr);
    ReleaseDC(Handle(), DC);
}

void TVazCustomComboBox::DrawButton() {
    if (!HandleAllocated()) return;
    const TVazComboBtn& Btn = *FButton;
    TColor From = Btn.Color(), To = Btn.ColorTo(), Arrow = Btn.ArrowColor();
    TBitmap* Glyph = Btn.Glyph();
    if (DroppedDown()) {
        From = Btn.ColorDown(), To = Btn.ColorDownTo(), Arrow = Btn.DroppedArrowColor(), Glyph = Btn.GlyphDown();
    } else if ((FMouseInControl || Focused()) && !ComponentState().Contains(TComponentStateItem::csDesigning)) {
        From = Btn.ColorHot(), To = Btn.ColorHotTo(), Arrow = Btn.HotArrowColor(), Glyph = Btn.GlyphHot();
    }
    const TRect R = ButtonRect();
    TCanvas C;
    HDC DC = GetWindowDC(Handle());
    C.SetHandle(DC);
    if (From != clNone) {
        DrawBandedGradient(&C, From, To, false, R, 16);
        Arrow = ReadableTextColor(Arrow, BlendColors(From, To, 50));  // a black arrow vanishes on the dark looks
    }
    if (!Glyph->Empty()) {
        Glyph->SetTransparent(true);
        C.Draw(R.Left + (R.Width() - Glyph->Width()) / 2, R.Top + (R.Height() - Glyph->Height()) / 2 + 1, Glyph);
    } else {
        // 5 pixels wide and 3 high at 96 dpi, growing with the button.
        const Integer Rows = std::max(3, Integer(Round(3 * Scale()))), Width = 2 * Rows - 1;
        const Integer X = R.Left + (R.Width() - Width) / 2 + 1, Y = R.Top + (R.Height() - Rows) / 2 + 1;
        C.Brush()->SetColor(Arrow);
        for (Integer Row = 0; Row < Rows; ++Row) C.FillRect(Rect(X + Row, Y + Row, X + Width - Row, Y + Row + 1));
    }
    C.SetHandle(nullptr);
    ReleaseDC(Handle(), DC);
}

// A selected row (exactly selected, focused or both) takes the selection colours, as a flat fill
// or a gradient; the last recent row has two grey lines below it.
void TVazCustomComboBox::DrawItem(TWinControl* Control, Integer Index, const TRect& Rect, TOwnerDrawState State) {
    using enum TOwnerDrawStateItem;
    auto* List = static_cast<TListBox*>(Control);
    TCanvas* C = List->Canvas();
    C->Font()->Assign(Font());
    const bool Selected = State == TOwnerDrawState{odSelected} || State == TOwnerDrawState{odFocused} ||
                          State == TOwnerDrawState{odSelected, odFocused};
    C->Brush()->SetColor(State.Contains(odSelected) ? clHighlight : List->Color());
    if (Selected) {
        C->Brush()->SetColor(FSelectionColor);
        C->Font()->SetColor(FSelectionTextColor);
    }
    TRect R = Rect;
    if (FSelectionColorTo == clNone || !Selected) {
        C->FillRect(R);
    } else {
        switch (FSelectionGradient) {
            case TSelectionGradient::sgVertical:
                DrawBandedGradient(C, FSelectionColor, FSelectionColorTo, false, Bounds(R.Left, R.Top, R.Width(), R.Height() - 1), 16);
                break;
            case TSelectionGradient::sgHorizontal:
                DrawBandedGradient(C, FSelectionColor, FSelectionColorTo, true, Bounds(R.Left, R.Top, R.Width() - 1, R.Height()), 40);
                break;
            case TSelectionGradient::sgVerticalInOut: {
                const TRect Whole = ::Rect(R.Left, R.Top, R.Right, R.Bottom - 1);
                const Integer M = Whole.Top + Whole.Height() / 2;
                DrawBandedGradient(C, FSelectionColor, FSelectionColorTo, false, ::Rect(Whole.Left, Whole.Top, Whole.Right, M), 16);
                DrawBandedGradient(C, FSelectionColorTo, FSelectionColor, false, ::Rect(Whole.Left, M, Whole.Right, Whole.Bottom), 16);
                break;
            }
            case TSelectionGradient::sgHorizontalInOut: {
                const Integer M = R.Left + R.Width() / 2;
                DrawBandedGradient(C, FSelectionColor, FSelectionColorTo, true, ::Rect(R.Left, R.Top, M, R.Bottom), 40);
                DrawBandedGradient(C, FSelectionColorTo, FSelectionColor, true, ::Rect(M, R.Top, R.Right, R.Bottom), 40);
                break;
            }
        }
    }
    const bool LastRecent = FDisplayRecentSelection && Index == FRecentSelection->Count() - 1;
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    TRect Text = ::Rect(R.Left + 4, R.Top, R.Right, R.Bottom - (LastRecent ? 3 : 0));
    const String Row = List->Items()->Strings(Index);
    C->TextRect(Text, Row, {TTextFormats::tfSingleLine, TTextFormats::tfVerticalCenter});
    if (LastRecent) {
        C->Pen()->SetColor(clGray);
        for (const Integer Y : {R.Bottom - 3, R.Bottom - 1}) {
            C->MoveTo(1, Y);
            C->LineTo(List->Width() - 1, Y);
        }
    }
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

void TVazCustomComboBox::SetBorderColor(TColor Value) {
    if (Value == FBorderColor) return;
    FBorderColor = Value;
    Invalidate();
}

void TVazCustomComboBox::SetBorderHotColor(TColor Value) {
    if (Value == FBorderHotColor) return;
    FBorderHotColor = Value;
    Invalidate();
}

namespace {

struct TComboLook {
    TColor Color, ColorTo, ColorDown, ColorDownTo, ColorHot, ColorHotTo;
    TColor SelectionColor, SelectionColorTo, SelectionTextColor, BorderColor, BorderHotColor;
};

// By TVazComboStyle; esCustom's row is never used, esWindows10 takes esWindows8's. The Office 2003,
// XP and Whidbey looks frame the control in a colour of their buttons: the control's own white
// vanishes on white.
constexpr TComboLook Looks[] = {
    {0xFCE1CB, 0xE0A57D, 0x087FE8, 0x7CDAF7, 0xDCFFFF, 0x5BC0F7, 0xE0A57D, clNone, 0xFFFFFF, 0xE0A57D, 0x000000},
    {0xECE2E1, 0xB39698, 0x087FE8, 0x7CDAF7, 0xDCFFFF, 0x5BC0F7, 0xB39698, clNone, 0xFFFFFF, 0xB39698, 0x000000},
    {0xCFF0EA, 0x8CC0B1, 0x087FE8, 0x7CDAF7, 0xDCFFFF, 0x5BC0F7, 0x8CC0B1, clNone, 0xFFFFFF, 0x8CC0B1, 0x000000},
    {0xFFFFFF, 0xC9D1D5, 0xB59285, 0xB59285, 0xD2BDB6, 0xD2BDB6, 0xB59285, clNone, 0xFFFFFF, 0xB59285, 0x000000},
    {0xEEDBC8, 0xEDD4C0, 0x76AFF1, 0x0E72F1, 0xEBFDFF, 0x59DAFF, 0xEBFDFF, 0x69D6FF, 0x000000, 0xE0B99B, 0x99CEDB},
    {0xEBFDFF, 0x69D6FF, 0x76AFF1, 0x0E72F1, 0xEBFDFF, 0x59DAFF, 0xEBFDFF, 0x69D6FF, 0x000000, 0xC0BCB2, 0x99CEDB},
    {0xFFFFFF, 0xB9D8DC, 0xB59284, 0xB59284, 0xEFD3C6, 0xEFD3C6, clHighlight, clNone, 0xFFFFFF, 0xB59284, 0xE0B99B},
    {0xFFFFFF, 0xDFEDF0, 0x087FE8, 0x7CDAF7, 0xDCFFFF, 0x5BC0F7, 0xE0A57D, clNone, 0xFFFFFF, 0xE0A57D, 0x000000},
    {},
    {0xF3F3F1, 0xF5F5F3, 0x76AFF1, 0x0E72F1, 0xEBFDFF, 0x59DAFF, 0xEBFDFF, 0x69D6FF, 0x000000, 0xCCCAC9, 0x99CEDB},
    {0xFFFFFF, 0xFFFFFF, 0xFEF9F0, 0xFDF0D7, 0xFFFDF9, 0xFFFAF0, 0xFDF8F1, 0xFCEFD5, 0x000000, 0x979797, 0xFCF2DA},
    {0xFFFFFF, 0xFFFFFF, 0xFCEBDC, 0xFCDBC1, 0xFDFBFA, 0xFDF3EB, 0xFDFBFA, 0xFDF3EB, 0x000000, 0x979797, 0xFBD6B8},
    {clBtnFace, clBtnFace, clHighlight, clHighlight, 0xC0C0C0, 0xC0C0C0, clHighlight, clHighlight, 0x000000, 0x808080, 0x808080},
    {0xFDF6EF, 0xF0DAC7, 0x7BEEFF, 0x6CD0FF, 0xD9F9FD, 0x8AE3FD, 0x7BEEFF, 0x6CD0FF, 0x000000, 0xC7B29F, 0x308AC2},
    {0xFFFFFF, 0xEDE5E0, 0x7BEEFF, 0x6CD0FF, 0xD9F9FD, 0x8AE3FD, 0x7BEEFF, 0x6CD0FF, 0x000000, 0xD2CDC8, 0x308AC2},
    {0xBFBFBF, 0x919191, 0x7BEEFF, 0x6CD0FF, 0xD9F9FD, 0x8AE3FD, 0x7BEEFF, 0x6CD0FF, 0x000000, 0x6D6D6D, 0x308AC2},
    {0xF7F6F5, 0xF7F6F5, 0xF7E0C9, 0xF7E0C9, 0xF7EFE8, 0xF7EFE8, 0xF7E0C9, 0xF7E0C9, 0x000000, 0xE4E3E2, 0xF9CEA4},
    {0xFFFFFF, 0xFFFFFF, 0xFCE2C8, 0xFCE2C8, 0xFCF0E4, 0xFCF0E4, 0xFCE2C8, 0xFCE2C8, 0x000000, 0xD4D4D4, 0xEAB47E},
    {0xF6F6F6, 0xF6F6F6, 0xFCE2C8, 0xFCE2C8, 0xFCF0E4, 0xFCF0E4, 0xFCE2C8, 0xFCE2C8, 0x000000, 0xC6C6C6, 0xEAB47E},
    {0xE5E5E5, 0xE5E5E5, 0xFCE2C8, 0xFCE2C8, 0xFCF0E4, 0xFCF0E4, 0xFCE2C8, 0xFCE2C8, 0x000000, 0xABABAB, 0xEAB47E},
    {0xF7F6F5, 0xF7F6F5, 0xF7E0C9, 0xF7E0C9, 0xF7EFE8, 0xF7EFE8, 0xF7E0C9, 0xF7E0C9, 0x000000, 0xE4E3E2, 0xF9CEA4},
    {0xFFFFFF, 0xFFFFFF, 0xE3BDA3, 0xE3BDA3, 0xF2E1D5, 0xF2E1D5, 0xF2D5C2, 0xF2D5C2, 0x505050, 0xD4D4D4, 0xF2E1D5},
    {0xB2B2B2, 0xB2B2B2, 0xE3BDA3, 0xE3BDA3, 0xF2E1D5, 0xFCF0E4, 0xF2D5C2, 0xF2D5C2, 0x424242, 0x444444, 0xF2E1D5},
    {0x363636, 0x363636, 0x444444, 0x444444, 0x6A6A6A, 0x6A6A6A, 0x575757, 0x575757, 0xC8C8C8, 0x444444, 0x6A6A6A},
};

}  // namespace

void TVazCustomComboBox::SetAppearanceStyle(TVazComboStyle Value) {
    FAppearanceStyle = Value;
    if (Value == TVazComboStyle::esCustom) return;
    const TComboLook& L = Looks[size_t(Value)];
    FButton->SetColor(L.Color);
    FButton->SetColorTo(L.ColorTo);
    FButton->SetColorDown(L.ColorDown);
    FButton->SetColorDownTo(L.ColorDownTo);
    FButton->SetColorHot(L.ColorHot);
    FButton->SetColorHotTo(L.ColorHotTo);
    FSelectionColor = L.SelectionColor;
    FSelectionColorTo = L.SelectionColorTo;
    FSelectionTextColor = L.SelectionTextColor;
    SetBorderColor(L.BorderColor);
    SetBorderHotColor(L.BorderHotColor);
}
