#include "platform/gdiplus/OlePicture.h"

#include <algorithm>
#include <atomic>

#include "platform/gdi/Gdi.h"
#include "platform/win/Shell.h"

const IID IID_IPicture{0x7BF80980, 0xBF32, 0x101A, {0x8B, 0xBB, 0x00, 0xAA, 0x00, 0x30, 0x0C, 0xAB}};

namespace {

bool IsOleFormat(const GUID& Format) {
    return Format == ImageFormatBMP || Format == ImageFormatMemoryBMP || Format == ImageFormatJPEG ||
           Format == ImageFormatGIF || Format == ImageFormatIcon;
}

LONG ScreenPixelsPerInch() {
    HDC Screen = CreateCompatibleDC(nullptr);
    const LONG PixelsPerInch = GetDeviceCaps(Screen, LOGPIXELSX);
    DeleteDC(Screen);
    return PixelsPerInch;
}

class TOlePicture final : public IPicture {
public:
    explicit TOlePicture(GpImage* Image) : FImage(Image) {
        UINT W = 0, H = 0;
        GdipGetImageWidth(Image, &W);
        GdipGetImageHeight(Image, &H);
        FPixelWidth = LONG(W);
        FPixelHeight = LONG(H);
        const LONG PixelsPerInch = ScreenPixelsPerInch();
        FWidth = MulDivRound(FPixelWidth, 2540, PixelsPerInch);
        FHeight = MulDivRound(FPixelHeight, 2540, PixelsPerInch);
    }

    ULONG AddRef() override { return ++FRefCount; }
    ULONG Release() override {
        const ULONG Count = --FRefCount;
        if (Count == 0) delete this;
        return Count;
    }
    HRESULT get_Width(OLE_XSIZE_HIMETRIC* Width) override {
        if (!Width) return E_POINTER;
        *Width = FWidth;
        return S_OK;
    }
    HRESULT get_Height(OLE_YSIZE_HIMETRIC* Height) override {
        if (!Height) return E_POINTER;
        *Height = FHeight;
        return S_OK;
    }
    HRESULT Render(HDC hdc, LONG x, LONG y, LONG cx, LONG cy, OLE_XPOS_HIMETRIC xSrc, OLE_YPOS_HIMETRIC ySrc,
                   OLE_XSIZE_HIMETRIC cxSrc, OLE_YSIZE_HIMETRIC cySrc, const RECT*) override;

private:
    ~TOlePicture() override { GdipDisposeImage(FImage); }
    static LONG MulDivRound(LONG Number, LONG Numerator, LONG Denominator) {
        const Int64 Product = Int64(Number) * Numerator;
        return LONG((Product + (Product >= 0 ? Denominator : -Denominator) / 2) / Denominator);
    }

    std::atomic<ULONG> FRefCount{1};
    GpImage* FImage;
    LONG FPixelWidth = 0, FPixelHeight = 0;
    OLE_XSIZE_HIMETRIC FWidth = 0;
    OLE_YSIZE_HIMETRIC FHeight = 0;
};

HRESULT TOlePicture::Render(HDC hdc, LONG x, LONG y, LONG cx, LONG cy, OLE_XPOS_HIMETRIC xSrc,
                            OLE_YPOS_HIMETRIC ySrc, OLE_XSIZE_HIMETRIC cxSrc, OLE_YSIZE_HIMETRIC cySrc,
                            const RECT*) {
    if (!hdc || cxSrc == 0 || cySrc == 0 || FWidth == 0 || FHeight == 0) return E_INVALIDARG;
    // Source corners in pixels; HIMETRIC y runs up from the bottom row.
    REAL SrcX = REAL(xSrc) * FPixelWidth / FWidth;
    REAL SrcW = REAL(cxSrc) * FPixelWidth / FWidth;
    REAL SrcY = FPixelHeight - REAL(ySrc) * FPixelHeight / FHeight;
    REAL SrcH = -REAL(cySrc) * FPixelHeight / FHeight;
    REAL DstX = REAL(x), DstY = REAL(y), DstW = REAL(cx), DstH = REAL(cy);
    // The decoder takes a source of positive extent: mirror both sides instead.
    if (SrcW < 0) SrcX += SrcW, SrcW = -SrcW, DstX += DstW, DstW = -DstW;
    if (SrcH < 0) SrcY += SrcH, SrcH = -SrcH, DstY += DstH, DstH = -DstH;
    GpGraphics* Graphics = nullptr;
    if (GdipCreateFromHDC(hdc, &Graphics) != Status::Ok) return E_FAIL;
    GdipSetInterpolationMode(Graphics, InterpolationModeNearestNeighbor);
    const Status Drawn = GdipDrawImageRectRect(Graphics, FImage, DstX, DstY, DstW, DstH, SrcX, SrcY, SrcW, SrcH,
                                               Unit_::UnitPixel, nullptr, nullptr, nullptr);
    GdipDeleteGraphics(Graphics);
    return Drawn == Status::Ok ? S_OK : E_FAIL;
}

}  // namespace

HRESULT OleLoadPicture(TStream* lpstream, LONG lSize, BOOL, const IID& riid, void** lplpvObj) {
    if (!lplpvObj) return E_POINTER;
    *lplpvObj = nullptr;
    if (!lpstream) return E_POINTER;
    if (!(riid == IID_IPicture)) return E_NOINTERFACE;
    const Int64 Left = lpstream->Size() - lpstream->Position();
    TMemoryStream Data;
    if (Left > 0) Data.CopyFrom(lpstream, lSize > 0 ? std::min<Int64>(lSize, Left) : Left);
    Data.SetPosition(0);
    GpImage* Image = nullptr;
    if (GdipLoadImageFromStream(&Data, &Image) != Status::Ok || !Image) return CTL_E_INVALIDPICTURE;
    GUID Format{};
    GdipGetImageRawFormat(Image, &Format);
    if (!IsOleFormat(Format)) {
        GdipDisposeImage(Image);
        return CTL_E_INVALIDPICTURE;
    }
    *lplpvObj = static_cast<IPicture*>(new TOlePicture(Image));
    return S_OK;
}
