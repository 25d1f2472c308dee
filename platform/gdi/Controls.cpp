// The user32 drawing that is GDI work: system colours, edges, focus rectangles and the
// classic frame controls.
#include <array>
#include <cstdlib>

#include "platform/gdi/GdiPrivate.h"
#include "platform/win/Kernel32.h"

namespace {

constexpr int ColorCount = COLOR_ENDCOLORS + 1;

// The platform's default colour scheme with visual styles off.
std::array<COLORREF, ColorCount>& SysColors() {
    static std::array<COLORREF, ColorCount> Colors = {
        RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219),
        RGB(240, 240, 240), RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),
        RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(180, 180, 180), RGB(244, 247, 252),
        RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255), RGB(240, 240, 240),
        RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
        RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),
        RGB(255, 255, 225), RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234),
        RGB(215, 228, 242), RGB(0, 120, 215),   RGB(240, 240, 240)};
    return Colors;
}

void Fill(TGdiDC& Dc, const TRect& R, COLORREF Color) {
    TGdiBrush B;
    B.Color = Color;
    FillLogicalRect(Dc, R, B, false);
}

void FillSys(TGdiDC& Dc, const TRect& R, int Index) { Fill(Dc, R, GetSysColor(Index)); }

// One ring of an edge: the top-left colour first, the bottom-right one over the corners it shares.
void Ring(TGdiDC& Dc, TRect& R, UINT Sides, COLORREF TopLeft, COLORREF BottomRight) {
    if (Sides & BF_LEFT) Fill(Dc, {R.Left, R.Top, R.Left + 1, R.Bottom}, TopLeft);
    if (Sides & BF_TOP) Fill(Dc, {R.Left, R.Top, R.Right, R.Top + 1}, TopLeft);
    if (Sides & BF_RIGHT) Fill(Dc, {R.Right - 1, R.Top, R.Right, R.Bottom}, BottomRight);
    if (Sides & BF_BOTTOM) Fill(Dc, {R.Left, R.Bottom - 1, R.Right, R.Bottom}, BottomRight);
    if (Sides & BF_LEFT) R.Left++;
    if (Sides & BF_TOP) R.Top++;
    if (Sides & BF_RIGHT) R.Right--;
    if (Sides & BF_BOTTOM) R.Bottom--;
}

struct TEdgeColors {
    COLORREF TopLeft, BottomRight;
};

TEdgeColors OuterColors(UINT Edge, UINT Flags) {
    if (Flags & BF_MONO) return {GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME)};
    if (Flags & BF_FLAT) return {GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW)};
    if (Edge & BDR_RAISEDOUTER)
        return {GetSysColor((Flags & BF_SOFT) ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW)};
    return {GetSysColor((Flags & BF_SOFT) ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT)};
}

TEdgeColors InnerColors(UINT Edge, UINT Flags) {
    if (Flags & BF_MONO) return {GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOW)};
    if (Flags & BF_FLAT) return {GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE)};
    if (Edge & BDR_RAISEDINNER)
        return {GetSysColor((Flags & BF_SOFT) ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW)};
    return {GetSysColor((Flags & BF_SOFT) ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT)};
}

// ---------------------------------------------------------------------------------------------
// Frame control glyphs

enum class TArrow { Up, Down, Left, Right };

void DrawArrow(TGdiDC& Dc, const TRect& R, TArrow Direction, COLORREF Color) {
    int Size = std::max(1, std::min(R.Width(), R.Height()) / 4);  // half the base
    int CX = R.Left + R.Width() / 2, CY = R.Top + R.Height() / 2;
    for (int I = 0; I <= Size; ++I) {
        int Half = Size - I, Offset = I - Size / 2;
        switch (Direction) {
        case TArrow::Down: Fill(Dc, {CX - Half, CY + Offset, CX + Half + 1, CY + Offset + 1}, Color); break;
        case TArrow::Up: Fill(Dc, {CX - Half, CY - Offset, CX + Half + 1, CY - Offset + 1}, Color); break;
        case TArrow::Right: Fill(Dc, {CX + Offset, CY - Half, CX + Offset + 1, CY + Half + 1}, Color); break;
        case TArrow::Left: Fill(Dc, {CX - Offset, CY - Half, CX - Offset + 1, CY + Half + 1}, Color); break;
        }
    }
}

TRect Centered(const TRect& R, int Size) {
    int L = R.Left + (R.Width() - Size) / 2, T = R.Top + (R.Height() - Size) / 2;
    return {L, T, L + Size, T + Size};
}

// The classic check mark in the middle of a box, grown with it: seven columns in a box of 13,
// three pixels tall, falling to the third column and rising from there to the top.
void DrawCheck(TGdiDC& Dc, const TRect& Box, COLORREF Color) {
    const int Size = MulDiv(7, std::min(Box.Width(), Box.Height()), 13), Thick = MulDiv(3, Size, 7);
    const TRect M = Centered(Box, Size);
    for (int X = 0; X < Size; ++X) {
        const int Rise = Size - Thick - std::abs(X - (Thick - 1));
        Fill(Dc, {M.Left + X, M.Top + Rise, M.Left + X + 1, M.Top + Rise + Thick}, Color);
    }
}

void Button(HDC Handle, TRect& R, UINT State) {
    UINT Edge = (State & (DFCS_PUSHED | DFCS_CHECKED)) ? EDGE_SUNKEN : EDGE_RAISED;
    UINT Flags = BF_RECT | BF_MIDDLE | BF_ADJUST | ((State & DFCS_FLAT) ? BF_FLAT : 0) | ((State & DFCS_MONO) ? BF_MONO : 0);
    if ((State & DFCS_PUSHED) && !(State & DFCS_FLAT)) Flags |= BF_SOFT;
    DrawEdge(Handle, &R, Edge, Flags);
}

// The box of a check box or radio button: the screen's size of it, or less in a smaller rectangle.
TRect ButtonBox(const TRect& Bounds, int Size) {
    return Centered(Bounds, std::min({Size, Bounds.Width(), Bounds.Height()}));
}

void CheckBox(TGdiDC& Dc, HDC Handle, const TRect& Bounds, UINT State) {
    const TRect Box = ButtonBox(Bounds, GdiCheckBoxSize());
    TRect R = Box;
    DrawEdge(Handle, &R, EDGE_SUNKEN, BF_RECT | BF_ADJUST | ((State & DFCS_FLAT) ? BF_FLAT : 0) | ((State & DFCS_MONO) ? BF_MONO : 0));
    FillSys(Dc, R, (State & (DFCS_PUSHED | DFCS_INACTIVE)) ? COLOR_BTNFACE : COLOR_WINDOW);
    if (State & DFCS_CHECKED)
        DrawCheck(Dc, Box, GetSysColor((State & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
}

// The classic radio button is a pixel smaller than the check box.
void RadioButton(HDC Handle, const TRect& Bounds, UINT State) {
    TRect R = ButtonBox(Bounds, GdiCheckBoxSize() - 1);
    HGDIOBJ OldPen = SelectObject(Handle, GetStockObject(DC_PEN));
    HGDIOBJ OldBrush = SelectObject(Handle, GetStockObject(DC_BRUSH));
    COLORREF OldPenColor = SetDCPenColor(Handle, GetSysColor(COLOR_BTNSHADOW));
    COLORREF OldBrushColor = SetDCBrushColor(Handle, GetSysColor((State & (DFCS_PUSHED | DFCS_INACTIVE)) ? COLOR_BTNFACE : COLOR_WINDOW));
    Ellipse(Handle, R.Left, R.Top, R.Right, R.Bottom);
    if (State & DFCS_CHECKED) {
        COLORREF Dot = GetSysColor((State & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT);
        SetDCPenColor(Handle, Dot);
        SetDCBrushColor(Handle, Dot);
        TRect Inner = Centered(R, std::max(2, R.Width() / 3 + 1));
        Ellipse(Handle, Inner.Left, Inner.Top, Inner.Right, Inner.Bottom);
    }
    SetDCPenColor(Handle, OldPenColor);
    SetDCBrushColor(Handle, OldBrushColor);
    SelectObject(Handle, OldPen);
    SelectObject(Handle, OldBrush);
}

void CaptionGlyph(TGdiDC& Dc, const TRect& R, UINT Kind, COLORREF Color) {
    TRect G = Centered(R, std::max(4, std::min(R.Width(), R.Height()) - 6));
    switch (Kind & 0xF) {
    case DFCS_CAPTIONCLOSE:
        for (int I = 0; I < G.Width(); ++I) {
            Fill(Dc, {G.Left + I, G.Top + I, G.Left + I + 2, G.Top + I + 1}, Color);
            Fill(Dc, {G.Right - I - 2, G.Top + I, G.Right - I, G.Top + I + 1}, Color);
        }
        break;
    case DFCS_CAPTIONMIN: Fill(Dc, {G.Left, G.Bottom - 2, G.Left + G.Width() * 2 / 3, G.Bottom}, Color); break;
    case DFCS_CAPTIONMAX:
        Fill(Dc, {G.Left, G.Top, G.Right, G.Top + 2}, Color);
        Fill(Dc, {G.Left, G.Top, G.Left + 1, G.Bottom}, Color);
        Fill(Dc, {G.Right - 1, G.Top, G.Right, G.Bottom}, Color);
        Fill(Dc, {G.Left, G.Bottom - 1, G.Right, G.Bottom}, Color);
        break;
    case DFCS_CAPTIONRESTORE: {
        int S = G.Width() * 2 / 3;
        for (TRect B : {TRect{G.Right - S, G.Top, G.Right, G.Top + S}, TRect{G.Left, G.Bottom - S, G.Left + S, G.Bottom}}) {
            Fill(Dc, B, Color);
            Fill(Dc, {B.Left + 1, B.Top + 2, B.Right - 1, B.Bottom - 1}, GetSysColor(COLOR_BTNFACE));
        }
        break;
    }
    case DFCS_CAPTIONHELP:
        Fill(Dc, {G.Left + G.Width() / 4, G.Top, G.Right - G.Width() / 4, G.Top + 2}, Color);
        Fill(Dc, {G.Right - G.Width() / 4 - 2, G.Top, G.Right - G.Width() / 4, G.Top + G.Height() / 2}, Color);
        Fill(Dc, {G.Left + G.Width() / 2 - 1, G.Top + G.Height() / 2 - 1, G.Left + G.Width() / 2 + 1, G.Bottom - 3}, Color);
        Fill(Dc, {G.Left + G.Width() / 2 - 1, G.Bottom - 2, G.Left + G.Width() / 2 + 1, G.Bottom}, Color);
        break;
    }
}

// Diagonal stripes in the bottom-right square: a light line, two shadow lines, a gap.
void SizeGrip(TGdiDC& Dc, const TRect& R) {
    int S = std::min(R.Width(), R.Height());
    for (int Y = R.Bottom - S; Y < R.Bottom; ++Y)
        for (int X = R.Right - S; X < R.Right; ++X) {
            int Diagonal = (R.Right - 1 - X) + (R.Bottom - 1 - Y);
            if (Diagonal >= S - 1 || Diagonal % 4 == 0) continue;
            Fill(Dc, {X, Y, X + 1, Y + 1}, GetSysColor(Diagonal % 4 == 3 ? COLOR_BTNHIGHLIGHT : COLOR_BTNSHADOW));
        }
}

}  // namespace

int GdiCheckBoxSize() { return MulDiv(13, GdiScreenPixelsPerInch(), 96); }

DWORD GetSysColor(int Index) {
    return Index >= 0 && Index < ColorCount ? SysColors()[Index] : 0;
}

HBRUSH GetSysColorBrush(int Index) {
    static std::array<HBRUSH, ColorCount> Brushes = [] {
        std::array<HBRUSH, ColorCount> B{};
        for (int I = 0; I < ColorCount; ++I) {
            B[I] = CreateSolidBrush(0);
            TGdiBrush* O = FindBrush(B[I]);
            O->Stock = true;
            O->SysColorIndex = I;
        }
        return B;
    }();
    return Index >= 0 && Index < ColorCount ? Brushes[Index] : nullptr;
}

BOOL SetSysColors(int Count, const INT* Elements, const COLORREF* Colors) {
    if (!Elements || !Colors) return FALSE;
    for (int I = 0; I < Count; ++I)
        if (Elements[I] >= 0 && Elements[I] < ColorCount) SysColors()[Elements[I]] = ResolveColor(Colors[I]);
    return TRUE;
}

BOOL DrawEdge(HDC Dc, LPRECT Rect, UINT Edge, UINT Flags) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Rect || (Flags & BF_DIAGONAL)) return FALSE;
    TRect R = *Rect;
    if (Edge & BDR_OUTER) {
        TEdgeColors C = OuterColors(Edge, Flags);
        Ring(*D, R, Flags & BF_RECT, C.TopLeft, C.BottomRight);
    }
    if (Edge & BDR_INNER) {
        TEdgeColors C = InnerColors(Edge, Flags);
        Ring(*D, R, Flags & BF_RECT, C.TopLeft, C.BottomRight);
    }
    if (Flags & BF_MIDDLE) FillSys(*D, R, (Flags & BF_MONO) ? COLOR_WINDOW : COLOR_BTNFACE);
    if (Flags & BF_ADJUST) *Rect = R;
    return TRUE;
}

// Inverts every other pixel of the rectangle's border, so drawing it twice removes it.
BOOL DrawFocusRect(HDC Dc, const RECT* Rect) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Rect) return FALSE;
    const TRect& R = *Rect;
    if (R.Width() <= 0 || R.Height() <= 0) return TRUE;
    TRect S{D->SX(R.Left), D->SY(R.Top), D->SX(R.Right), D->SY(R.Bottom)};
    TRegionPtr Border = RectRegion(S);
    TRegionPtr Inner = RectRegion({S.Left + 1, S.Top + 1, S.Right - 1, S.Bottom - 1});
    cairo_region_subtract(Border.get(), Inner.get());
    ForEachPixel(*D, S, [&](int X, int Y, uint32_t& Px) {
        if ((X + Y) % 2 == 0 && cairo_region_contains_point(Border.get(), S.Left + X, S.Top + Y)) Px ^= 0x00FFFFFF;
    });
    return TRUE;
}

BOOL DrawFrameControl(HDC Dc, LPRECT Rect, UINT Type, UINT State) {
    TGdiDC* D = FindDC(Dc);
    if (!D || !Rect) return FALSE;
    TRect R = *Rect;
    COLORREF Glyph = GetSysColor((State & DFCS_INACTIVE) ? COLOR_GRAYTEXT : COLOR_BTNTEXT);
    switch (Type) {
    case DFC_BUTTON:
        if (State & (DFCS_BUTTONRADIO | DFCS_BUTTONRADIOIMAGE | DFCS_BUTTONRADIOMASK)) RadioButton(Dc, R, State);
        else if (State & DFCS_BUTTONPUSH) Button(Dc, R, State);
        else CheckBox(*D, Dc, R, State);
        break;
    case DFC_CAPTION:
        Button(Dc, R, State);
        CaptionGlyph(*D, R, State, Glyph);
        break;
    case DFC_SCROLL: {
        UINT Kind = State & 0xFF;
        if (Kind == DFCS_SCROLLSIZEGRIP || Kind == DFCS_SCROLLSIZEGRIPRIGHT) {
            FillSys(*D, R, COLOR_BTNFACE);
            SizeGrip(*D, R);
            break;
        }
        Button(Dc, R, State);
        if (State & DFCS_PUSHED) R = {R.Left + 1, R.Top + 1, R.Right + 1, R.Bottom + 1};
        TArrow A = Kind == DFCS_SCROLLUP ? TArrow::Up : Kind == DFCS_SCROLLLEFT ? TArrow::Left
                 : Kind == DFCS_SCROLLRIGHT ? TArrow::Right : TArrow::Down;
        DrawArrow(*D, R, A, Glyph);
        break;
    }
    case DFC_MENU: {
        COLORREF Black = RGB(0, 0, 0);
        switch (State & 0xFF) {
        case DFCS_MENUARROW: case DFCS_MENUARROWRIGHT: DrawArrow(*D, R, TArrow::Right, Black); break;
        case DFCS_MENUCHECK: DrawCheck(*D, R, Black); break;
        case DFCS_MENUBULLET: Fill(*D, Centered(R, std::max(2, std::min(R.Width(), R.Height()) / 3)), Black); break;
        default: return FALSE;
        }
        break;
    }
    default: return FALSE;
    }
    if (State & DFCS_ADJUSTRECT) *Rect = {Rect->Left + 2, Rect->Top + 2, Rect->Right - 2, Rect->Bottom - 2};
    return TRUE;
}
