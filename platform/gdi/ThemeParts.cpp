// What the visual styles draw (platform/win/UxTheme.h): the parts of their classes in the colours
// of their look, text with a glow, and their fonts. Parts are antialiased, as the styles' images
// are, within the DC's clip and an optional clip rectangle.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/gdi/GdiThemes.h"

namespace {

class TPartPainter {
public:
    TPartPainter(TGdiDC& ADc, const RECT& ARect, const TThemePartLook& ALook)
        : Dc(ADc), Cr(ADc.Context()), R(ARect), Look(ALook) {
        cairo_save(Cr);
        cairo_set_antialias(Cr, CAIRO_ANTIALIAS_DEFAULT);
    }
    ~TPartPainter() {
        cairo_restore(Cr);
        Dc.Changed();
    }
    void Clip(const RECT* Area) {
        if (!Area) return;
        cairo_rectangle(Cr, Area->Left, Area->Top, Area->Width(), Area->Height());
        cairo_clip(Cr);
    }

    // The fill, and a one-pixel border inside the rectangle.
    void Box(const TRect& B) {
        if (Look.Fill != ThemeNoColor) {
            SetSourceColor(Cr, Look.Fill);
            cairo_rectangle(Cr, B.Left, B.Top, B.Width(), B.Height());
            cairo_fill(Cr);
        }
        if (Look.Border == ThemeNoColor) return;
        SetSourceColor(Cr, Look.Border);
        cairo_set_line_width(Cr, 1);
        cairo_rectangle(Cr, B.Left + 0.5, B.Top + 0.5, B.Width() - 1, B.Height() - 1);
        cairo_stroke(Cr);
    }
    // One border line along the rectangle's side: 'L'eft, 'T'op, 'R'ight or 'B'ottom.
    void Edge(char Side) {
        SetSourceColor(Cr, Look.Border);
        const double X = Side == 'R' ? R.Right - 0.5 : R.Left + 0.5, Y = Side == 'B' ? R.Bottom - 0.5 : R.Top + 0.5;
        if (Side == 'L' || Side == 'R') Line(X, R.Top, X, R.Bottom);
        else Line(R.Left, Y, R.Right, Y);
    }
    void Fill() {
        if (Look.Fill == ThemeNoColor) return;
        SetSourceColor(Cr, Look.Fill);
        cairo_rectangle(Cr, R.Left, R.Top, R.Width(), R.Height());
        cairo_fill(Cr);
    }
    void Line(double X0, double Y0, double X1, double Y1, double Width = 1) {
        cairo_set_line_width(Cr, Width);
        cairo_move_to(Cr, X0, Y0);
        cairo_line_to(Cr, X1, Y1);
        cairo_stroke(Cr);
    }
    // A square of Size centred in the rectangle, as parts of a size of their own are drawn.
    TRect Centred(int Size) const {
        const int X = R.Left + (R.Width() - Size) / 2, Y = R.Top + (R.Height() - Size) / 2;
        return {X, Y, X + Size, Y + Size};
    }
    double CX() const { return R.Left + R.Width() / 2.0; }
    double CY() const { return R.Top + R.Height() / 2.0; }

    TGdiDC& Dc;
    cairo_t* Cr;
    TRect R;
    TThemePartLook Look;
};

void CheckBox(TPartPainter& P, int State) {
    const TRect B = P.Centred(13);
    P.Box(B);
    SetSourceColor(P.Cr, P.Look.Text);
    if (State >= CBS_MIXEDNORMAL) {
        cairo_rectangle(P.Cr, B.Left + 3, B.Top + 3, 7, 7);
        cairo_fill(P.Cr);
    } else if (State >= CBS_CHECKEDNORMAL) {
        cairo_set_line_width(P.Cr, 1.6);
        cairo_move_to(P.Cr, B.Left + 2.5, B.Top + 6.5);
        cairo_line_to(P.Cr, B.Left + 5.5, B.Top + 9.5);
        cairo_line_to(P.Cr, B.Left + 10.5, B.Top + 3.5);
        cairo_stroke(P.Cr);
    }
}

void RadioButton(TPartPainter& P, int State) {
    const TRect B = P.Centred(13);
    const double X = B.Left + 6.5, Y = B.Top + 6.5;
    if (P.Look.Fill != ThemeNoColor) {
        SetSourceColor(P.Cr, P.Look.Fill);
        cairo_arc(P.Cr, X, Y, 6.5, 0, 2 * M_PI);
        cairo_fill(P.Cr);
    }
    SetSourceColor(P.Cr, P.Look.Border);
    cairo_set_line_width(P.Cr, 1);
    cairo_arc(P.Cr, X, Y, 6, 0, 2 * M_PI);
    cairo_stroke(P.Cr);
    if (State < RBS_CHECKEDNORMAL) return;
    SetSourceColor(P.Cr, P.Look.Text);
    cairo_arc(P.Cr, X, Y, 3, 0, 2 * M_PI);
    cairo_fill(P.Cr);
}

// A chevron pointing down, as on a drop-down button.
void Chevron(TPartPainter& P) {
    SetSourceColor(P.Cr, P.Look.Text);
    cairo_set_line_width(P.Cr, 1);
    const double X = std::floor(P.CX()) + 0.5, Y = std::floor(P.CY()) + 0.5;
    cairo_move_to(P.Cr, X - 4, Y - 2);
    cairo_line_to(P.Cr, X, Y + 2);
    cairo_line_to(P.Cr, X + 4, Y - 2);
    cairo_stroke(P.Cr);
}

// A filled triangle pointing 'U'p, 'D'own, 'R'ight or 'L'eft: the upward one, turned.
void Triangle(TPartPainter& P, char Way) {
    auto Turned = [Way](double X, double Y) -> std::pair<double, double> {
        switch (Way) {
        case 'D': return {X, -Y};
        case 'R': return {-Y, X};
        case 'L': return {Y, X};
        default: return {X, Y};
        }
    };
    SetSourceColor(P.Cr, P.Look.Text);
    for (auto [X, Y] : {std::pair{-3.5, 2.0}, {3.5, 2.0}, {0.0, -2.0}}) {
        const auto [Dx, Dy] = Turned(X, Y);
        cairo_line_to(P.Cr, P.CX() + Dx, P.CY() + Dy);
    }
    cairo_close_path(P.Cr);
    cairo_fill(P.Cr);
}

// The symbol of a caption button, in a square of about half the button's height.
void CaptionSymbol(TPartPainter& P, int Part) {
    const int G = std::max(6, std::min(P.R.Width(), P.R.Height()) / 2);
    const double L = std::floor(P.CX() - G / 2.0) + 0.5, T = std::floor(P.CY() - G / 2.0) + 0.5;
    SetSourceColor(P.Cr, P.Look.Text);
    cairo_set_line_width(P.Cr, 1);
    switch (Part) {
    case WP_MINBUTTON:
    case WP_MDIMINBUTTON: P.Line(L, T + G / 2.0, L + G, T + G / 2.0); break;
    case WP_MAXBUTTON:
        cairo_rectangle(P.Cr, L, T, G, G);
        cairo_stroke(P.Cr);
        break;
    case WP_RESTOREBUTTON:
    case WP_MDIRESTOREBUTTON:
        cairo_rectangle(P.Cr, L, T + 2, G - 2, G - 2);
        cairo_move_to(P.Cr, L + 2, T + 2);
        cairo_line_to(P.Cr, L + 2, T);
        cairo_line_to(P.Cr, L + G, T);
        cairo_line_to(P.Cr, L + G, T + G - 2);
        cairo_line_to(P.Cr, L + G - 2, T + G - 2);
        cairo_stroke(P.Cr);
        break;
    case WP_CLOSEBUTTON:
    case WP_SMALLCLOSEBUTTON:
    case WP_MDICLOSEBUTTON:
        P.Line(L, T, L + G, T + G);
        P.Line(L + G, T, L, T + G);
        break;
    case WP_HELPBUTTON:
    case WP_MDIHELPBUTTON:
        cairo_arc(P.Cr, L + G / 2.0, T + G / 3.0, G / 3.0, M_PI, 2.2 * M_PI);
        cairo_line_to(P.Cr, L + G / 2.0, T + G * 0.75);
        cairo_stroke(P.Cr);
        cairo_rectangle(P.Cr, L + G / 2.0 - 0.5, T + G - 0.5, 1, 1);
        cairo_fill(P.Cr);
        break;
    default: break;  // the system button shows the window's icon, which its caller draws
    }
}

void Window(TPartPainter& P, int Part) {
    P.Fill();
    if (Part == WP_FRAMELEFT || Part == WP_SMALLFRAMELEFT) P.Edge('L');
    if (Part == WP_FRAMERIGHT || Part == WP_SMALLFRAMERIGHT) P.Edge('R');
    if (Part == WP_FRAMEBOTTOM || Part == WP_SMALLFRAMEBOTTOM) P.Edge('B');
    if (Part >= WP_SYSBUTTON) CaptionSymbol(P, Part);
}

void Paint(TPartPainter& P, TThemeClass Class, int Part, int State) {
    switch (Class) {
    case TThemeClass::Button:
        if (Part == BP_CHECKBOX) CheckBox(P, State);
        else if (Part == BP_RADIOBUTTON) RadioButton(P, State);
        else P.Box(P.R);
        break;
    case TThemeClass::ComboBox:
        P.Box(P.R);
        if (Part != CP_BORDER && Part != CP_READONLY) Chevron(P);
        break;
    case TThemeClass::Spin:
        P.Box(P.R);
        Triangle(P, "UDRL"[Part - SPNP_UP]);
        break;
    case TThemeClass::Edit: P.Box(P.R); break;
    case TThemeClass::Tab:
        if (Part == TABP_PANE || Part == TABP_BODY) {
            P.Box(P.R);
        } else {  // a tab stands on the pane: no line along its foot
            P.Fill();
            for (char Side : {'L', 'T', 'R'}) P.Edge(Side);
        }
        break;
    case TThemeClass::Window: Window(P, Part); break;
    }
}

// ---------------------------------------------------------------------------------------------
// Text

// Three passes of a box blur of Radius over a W x H mask, each way.
void Blur(std::vector<int>& Mask, int W, int H, int Radius) {
    std::vector<int> Row(size_t(std::max(W, H)));
    for (int Pass = 0; Pass < 3; ++Pass) {
        for (int Y = 0; Y < H; ++Y) {
            for (int X = 0; X < W; ++X) {
                int Sum = 0;
                for (int K = std::max(0, X - Radius); K <= std::min(W - 1, X + Radius); ++K) Sum += Mask[size_t(Y * W + K)];
                Row[size_t(X)] = Sum / (2 * Radius + 1);
            }
            std::copy(Row.begin(), Row.begin() + W, Mask.begin() + Y * W);
        }
        for (int X = 0; X < W; ++X) {
            for (int Y = 0; Y < H; ++Y) {
                int Sum = 0;
                for (int K = std::max(0, Y - Radius); K <= std::min(H - 1, Y + Radius); ++K) Sum += Mask[size_t(K * W + X)];
                Row[size_t(Y)] = Sum / (2 * Radius + 1);
            }
            for (int Y = 0; Y < H; ++Y) Mask[size_t(Y * W + X)] = Row[size_t(Y)];
        }
    }
}

// A soft white halo around the text, as glass captions have, laid under where it will be drawn.
void Glow(HDC Dc, const String& Text, UINT Flags, const RECT& Rect, int Size) {
    TGdiDC* D = FindDC(Dc);
    const int W = Rect.Width() + 2 * Size, H = Rect.Height() + 2 * Size;
    if (!D || W <= 0 || H <= 0) return;
    HDC Mem = CreateCompatibleDC(Dc);
    HBITMAP Bitmap = CreateBitmap(W, H, 1, 32, nullptr);
    HGDIOBJ OldBitmap = SelectObject(Mem, Bitmap);
    HGDIOBJ OldFont = SelectObject(Mem, GetCurrentObject(Dc, OBJ_FONT));
    PatBlt(Mem, 0, 0, W, H, BLACKNESS);
    SetTextColor(Mem, RGB(255, 255, 255));
    SetBkMode(Mem, TRANSPARENT);
    RECT Inner{Size, Size, Size + Rect.Width(), Size + Rect.Height()};
    DrawText(Mem, Text.c_str(), int(Text.size()), &Inner, Flags);
    std::vector<int> Mask(size_t(W) * size_t(H));
    {
        TPixels P(FindBitmap(Bitmap)->Surface.get());
        for (int Y = 0; Y < H; ++Y)
            for (int X = 0; X < W; ++X) Mask[size_t(Y * W + X)] = int((P.At(X, Y) >> 8) & 0xFF);
    }
    SelectObject(Mem, OldFont);
    SelectObject(Mem, OldBitmap);
    DeleteObject(Bitmap);
    DeleteDC(Mem);
    Blur(Mask, W, H, std::max(1, Size / 2));
    const TRect Target{D->SX(Rect.Left - Size), D->SY(Rect.Top - Size), D->SX(Rect.Left - Size) + W, D->SY(Rect.Top - Size) + H};
    ForEachPixel(*D, Target, [&](int X, int Y, uint32_t& Dest) {
        const uint32_t A = uint32_t(std::min(255, Mask[size_t(Y * W + X)] * 5) * 220 / 255);
        auto Over = [A](uint32_t Channel) { return A + Channel * (255 - A) / 255; };
        Dest = (Over(Dest >> 24) << 24) | (Over((Dest >> 16) & 0xFF) << 16) | (Over((Dest >> 8) & 0xFF) << 8) |
               Over(Dest & 0xFF);
    });
}

class TGdiThemeRenderer final : public TThemeRenderer {
public:
    HRESULT DrawPart(TThemeClass Class, HDC Dc, int Part, int State, const RECT& Rect, const RECT* Clip) override {
        TGdiDC* D = FindDC(Dc);
        TThemePartLook Look;
        if (!D) return E_INVALIDARG;
        if (!ThemePartLook(Class, Part, State, Look)) return E_INVALIDARG;
        TPartPainter P(*D, Rect, Look);
        P.Clip(Clip);
        Paint(P, Class, Part, State);
        return S_OK;
    }

    HRESULT DrawText(HDC Dc, const String& Text, DWORD Flags, RECT& Rect, COLORREF Color,
                     const DTTOPTS* Options) override {
        if (!FindDC(Dc)) return E_INVALIDARG;
        const DWORD Use = Options ? Options->dwFlags : 0;
        if ((Flags & DT_CALCRECT) || (Use & DTT_CALCRECT)) {
            ::DrawText(Dc, Text.c_str(), int(Text.size()), &Rect, Flags | DT_CALCRECT);
            return S_OK;
        }
        if ((Use & DTT_GLOWSIZE) && Options->iGlowSize > 0) Glow(Dc, Text, Flags, Rect, Options->iGlowSize);
        const COLORREF OldColor = SetTextColor(Dc, (Use & DTT_TEXTCOLOR) ? Options->crText : Color);
        const int OldMode = SetBkMode(Dc, TRANSPARENT);
        RECT R = Rect;
        ::DrawText(Dc, Text.c_str(), int(Text.size()), &R, Flags);
        SetBkMode(Dc, OldMode);
        SetTextColor(Dc, OldColor);
        return S_OK;
    }

    // At the screen's resolution, as the system's own fonts are.
    HRESULT MakeLogFont(const TThemeFont& Font, LOGFONT* Out) override {
        *Out = LOGFONT{};
        Out->lfHeight = MulDiv(Font.Height, GdiScreenPixelsPerInch(), 96);
        Out->lfWeight = Font.Weight;
        std::strncpy(Out->lfFaceName, Font.Face, LF_FACESIZE - 1);
        return S_OK;
    }

    HPAINTBUFFER BeginBuffer(HDC Target, const RECT& Rect, BP_BUFFERFORMAT, const BP_PAINTPARAMS* Params,
                             HDC* Dc) override {
        return BeginPaintBuffer(Target, Rect, Params, *Dc);
    }
    HRESULT EndBuffer(HPAINTBUFFER Buffer, BOOL UpdateTarget) override { return EndPaintBuffer(Buffer, UpdateTarget); }
    HRESULT SetBufferAlpha(HPAINTBUFFER Buffer, const RECT* Rect, BYTE Alpha) override {
        return SetPaintBufferAlpha(Buffer, Rect, Alpha);
    }
};

}  // namespace

void InstallThemeRenderer() {
    static TGdiThemeRenderer Renderer;
    SetThemeRenderer(&Renderer);
}
