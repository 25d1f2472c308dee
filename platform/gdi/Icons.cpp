// Icons and cursors: a private copy of a mask bitmap and a colour bitmap.
#include "platform/gdi/GdiPrivate.h"

namespace {

struct TIconTable {
    std::mutex Lock;
    std::unordered_map<const void*, std::unique_ptr<TGdiIcon>> Icons;
};

TIconTable& Icons() {
    static TIconTable* T = new TIconTable;
    return *T;
}

HBITMAP CopyBitmap(HBITMAP Source) {
    TGdiBitmap* S = FindBitmap(Source);
    if (!S) return nullptr;
    HBITMAP Copy = CreateBitmap(S->Width, S->Height, 1, S->Mono() ? 1 : 32, nullptr);
    SyncFromBits(*S);
    cairo_t* Cr = cairo_create(FindBitmap(Copy)->Surface.get());
    cairo_set_source_surface(Cr, S->Surface.get(), 0, 0);
    cairo_set_operator(Cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(Cr);
    cairo_destroy(Cr);
    return Copy;
}

// An image whose alpha is all 0 (never set) or all 255 (drawn by GDI) goes through the mask.
bool HasAlpha(TGdiBitmap& B) {
    if (B.Mono()) return false;
    TPixels P(B.Surface.get());
    bool Transparent = false, Opaque = false;
    for (int Y = 0; Y < P.Height; ++Y)
        for (int X = 0; X < P.Width; ++X) {
            uint32_t A = P.At(X, Y) >> 24;
            Transparent |= A != 0xFF;
            Opaque |= A != 0;
        }
    return Transparent && Opaque;
}

// Icon images carry straight (not premultiplied) alpha.
void BlendStraightAlpha(TGdiDC& Dc, const TRect& Target, TGdiBitmap& Image) {
    TPixels Src(Image.Surface.get());
    ForEachPixel(Dc, Target, [&](int X, int Y, uint32_t& D) {
        uint32_t S = Src.At(X * Src.Width / Target.Width(), Y * Src.Height / Target.Height());
        uint32_t A = S >> 24;
        auto Mix = [A](uint32_t Sc, uint32_t Dc) { return (Sc * A + Dc * (255 - A) + 127) / 255; };
        D = 0xFF000000u | (Mix((S >> 16) & 0xFF, (D >> 16) & 0xFF) << 16) | (Mix((S >> 8) & 0xFF, (D >> 8) & 0xFF) << 8) |
            Mix(S & 0xFF, D & 0xFF);
    });
}

void BlitPart(HDC Dc, const TRect& Target, HDC Memory, int SrcTop, int Width, int Height, DWORD Rop) {
    StretchBlt(Dc, Target.Left, Target.Top, Target.Width(), Target.Height(), Memory, 0, SrcTop, Width, Height, Rop);
}

}  // namespace

TGdiIcon* FindIcon(HICON Icon) {
    TIconTable& T = Icons();
    std::lock_guard Guard(T.Lock);
    auto It = T.Icons.find(Icon);
    return It == T.Icons.end() ? nullptr : It->second.get();
}

HICON CreateIconIndirect(const ICONINFO* Info) {
    if (!Info || !FindBitmap(Info->hbmMask)) return nullptr;
    if (Info->hbmColor && !FindBitmap(Info->hbmColor)) return nullptr;
    auto I = std::make_unique<TGdiIcon>();
    I->IsIcon = Info->fIcon != 0;
    I->XHotspot = Info->xHotspot;
    I->YHotspot = Info->yHotspot;
    I->Mask = CopyBitmap(Info->hbmMask);
    I->Color = Info->hbmColor ? CopyBitmap(Info->hbmColor) : nullptr;
    HICON H = reinterpret_cast<HICON>(I.get());
    TIconTable& T = Icons();
    std::lock_guard Guard(T.Lock);
    T.Icons.emplace(H, std::move(I));
    return H;
}

BOOL GetIconInfo(HICON Icon, ICONINFO* Info) {
    TGdiIcon* I = FindIcon(Icon);
    if (!I || !Info) return FALSE;
    Info->fIcon = I->IsIcon;
    Info->xHotspot = I->XHotspot;
    Info->yHotspot = I->YHotspot;
    Info->hbmMask = CopyBitmap(I->Mask);
    Info->hbmColor = I->Color ? CopyBitmap(I->Color) : nullptr;
    return TRUE;
}

HICON CopyIcon(HICON Icon) {
    TGdiIcon* I = FindIcon(Icon);
    if (!I) return nullptr;
    ICONINFO Info{I->IsIcon, I->XHotspot, I->YHotspot, I->Mask, I->Color};
    return CreateIconIndirect(&Info);
}

BOOL DestroyIcon(HICON Icon) {
    std::unique_ptr<TGdiIcon> Doomed;
    {
        TIconTable& T = Icons();
        std::lock_guard Guard(T.Lock);
        auto It = T.Icons.find(Icon);
        if (It == T.Icons.end()) return FALSE;
        Doomed = std::move(It->second);
        T.Icons.erase(It);
    }
    DeleteObject(Doomed->Mask);
    if (Doomed->Color) DeleteObject(Doomed->Color);
    return TRUE;
}

BOOL DrawIconEx(HDC Dc, int X, int Y, HICON Icon, int Width, int Height, UINT, HBRUSH FlickerFreeDraw, UINT Flags) {
    TGdiDC* D = FindDC(Dc);
    TGdiIcon* I = FindIcon(Icon);
    if (!D || !I) return FALSE;
    TGdiBitmap* Mask = FindBitmap(I->Mask);
    TGdiBitmap* Color = FindBitmap(I->Color);
    int IconWidth = Mask->Width, IconHeight = Color ? Color->Height : Mask->Height / 2;
    if (Width == 0) Width = IconWidth;
    if (Height == 0) Height = IconHeight;
    TRect Target{X, Y, X + Width, Y + Height};
    if (FlickerFreeDraw) FillRect(Dc, &Target, FlickerFreeDraw);
    if (Color && (Flags & DI_IMAGE) && HasAlpha(*Color)) {
        BlendStraightAlpha(*D, {D->SX(X), D->SY(Y), D->SX(X) + Width, D->SY(Y) + Height}, *Color);
        return TRUE;
    }
    // The mask is ANDed, then the image XORed; a 1-bit source maps black to black.
    HDC Memory = CreateCompatibleDC(Dc);
    COLORREF OldText = SetTextColor(Dc, RGB(0, 0, 0)), OldBack = SetBkColor(Dc, RGB(255, 255, 255));
    HGDIOBJ Old = SelectObject(Memory, I->Mask);
    if (Flags & DI_MASK) BlitPart(Dc, Target, Memory, 0, IconWidth, IconHeight, SRCAND);
    if (Flags & DI_IMAGE) {
        if (Color) SelectObject(Memory, I->Color);
        BlitPart(Dc, Target, Memory, Color ? 0 : IconHeight, IconWidth, IconHeight, SRCINVERT);
    }
    SelectObject(Memory, Old);
    DeleteDC(Memory);
    SetTextColor(Dc, OldText);
    SetBkColor(Dc, OldBack);
    return TRUE;
}

BOOL DrawIcon(HDC Dc, int X, int Y, HICON Icon) {
    return DrawIconEx(Dc, X, Y, Icon, 0, 0, 0, nullptr, DI_NORMAL);
}
