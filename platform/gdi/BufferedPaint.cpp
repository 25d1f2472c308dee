// Buffered painting of the visual styles: a 32-bit off-screen buffer over part of a DC, painted in
// the DC's own coordinates and copied (or blended) back in one go.
#include <algorithm>
#include <cstring>
#include <optional>
#include <set>

#include "platform/gdi/GdiThemes.h"

struct _HPAINTBUFFER {
    HDC Target = nullptr;
    RECT Rect;
    HDC Dc = nullptr;
    HBITMAP Bitmap = nullptr;
    HGDIOBJ OldBitmap = nullptr;
    std::optional<BLENDFUNCTION> Blend;
};

namespace {

std::mutex BuffersLock;
std::set<HPAINTBUFFER>& Buffers() {
    static auto* Open = new std::set<HPAINTBUFFER>;  // buffers of threads that may outlive statics
    return *Open;
}

bool IsOpen(HPAINTBUFFER Buffer) {
    std::lock_guard Guard(BuffersLock);
    return Buffers().count(Buffer) != 0;
}

}  // namespace

HPAINTBUFFER BeginPaintBuffer(HDC Target, const RECT& Rect, const BP_PAINTPARAMS* Params, HDC& Dc) {
    if (!FindDC(Target) || Rect.Width() <= 0 || Rect.Height() <= 0) return nullptr;
    BITMAPINFO Info{};
    Info.bmiHeader.biWidth = Rect.Width();
    Info.bmiHeader.biHeight = -Rect.Height();  // top-down
    Info.bmiHeader.biPlanes = 1;
    Info.bmiHeader.biBitCount = 32;
    void* Bits = nullptr;
    auto Buffer = std::make_unique<_HPAINTBUFFER>();
    Buffer->Bitmap = CreateDIBSection(Target, &Info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    if (!Buffer->Bitmap) return nullptr;
    std::memset(Bits, 0, size_t(Rect.Width()) * size_t(Rect.Height()) * 4);
    Buffer->Target = Target;
    Buffer->Rect = Rect;
    Buffer->Dc = CreateCompatibleDC(Target);
    Buffer->OldBitmap = SelectObject(Buffer->Dc, Buffer->Bitmap);
    SetWindowOrgEx(Buffer->Dc, Rect.Left, Rect.Top, nullptr);
    SelectObject(Buffer->Dc, GetCurrentObject(Target, OBJ_FONT));
    SetTextColor(Buffer->Dc, GetTextColor(Target));
    SetBkColor(Buffer->Dc, GetBkColor(Target));
    SetBkMode(Buffer->Dc, GetBkMode(Target));
    if (Params && Params->pBlendFunction) Buffer->Blend = *Params->pBlendFunction;
    Dc = Buffer->Dc;
    std::lock_guard Guard(BuffersLock);
    return *Buffers().insert(Buffer.release()).first;
}

HRESULT EndPaintBuffer(HPAINTBUFFER Buffer, BOOL UpdateTarget) {
    {
        std::lock_guard Guard(BuffersLock);
        if (!Buffers().erase(Buffer)) return E_INVALIDARG;
    }
    std::unique_ptr<_HPAINTBUFFER> Owned(Buffer);
    const RECT& R = Buffer->Rect;
    if (UpdateTarget && Buffer->Blend)
        AlphaBlend(Buffer->Target, R.Left, R.Top, R.Width(), R.Height(), Buffer->Dc, R.Left, R.Top, R.Width(),
                   R.Height(), *Buffer->Blend);
    else if (UpdateTarget)
        BitBlt(Buffer->Target, R.Left, R.Top, R.Width(), R.Height(), Buffer->Dc, R.Left, R.Top, SRCCOPY);
    SelectObject(Buffer->Dc, Buffer->OldBitmap);
    DeleteDC(Buffer->Dc);
    DeleteObject(Buffer->Bitmap);
    return S_OK;
}

HRESULT SetPaintBufferAlpha(HPAINTBUFFER Buffer, const RECT* Rect, BYTE Alpha) {
    if (!IsOpen(Buffer)) return E_INVALIDARG;
    RECT Area = Buffer->Rect;
    if (Rect)
        Area = {std::max(Area.Left, Rect->Left), std::max(Area.Top, Rect->Top), std::min(Area.Right, Rect->Right),
                std::min(Area.Bottom, Rect->Bottom)};
    TGdiBitmap* Bitmap = FindBitmap(Buffer->Bitmap);
    SyncFromBits(*Bitmap);
    TPixels P(Bitmap->Surface.get());
    for (int Y = Area.Top; Y < Area.Bottom; ++Y)
        for (int X = Area.Left; X < Area.Right; ++X) {
            // Surface pixels carry premultiplied colour: the colour keeps its value under the new alpha.
            uint32_t& Pixel = P.At(X - Buffer->Rect.Left, Y - Buffer->Rect.Top);
            const uint32_t Old = Pixel >> 24;
            auto Channel = [&](int Shift) {
                const uint32_t C = (Pixel >> Shift) & 0xFF;
                return (Old ? std::min<uint32_t>(255, C * 255 / Old) : 0) * Alpha / 255;
            };
            Pixel = (uint32_t(Alpha) << 24) | (Channel(16) << 16) | (Channel(8) << 8) | Channel(0);
        }
    P.Done();
    SyncToBits(*Bitmap);
    return S_OK;
}
