// The OLE picture loader and picture object: bitmaps, JPEG, GIF and icons decoded once when
// loaded, rendered on a device context. It decodes through this layer's image codecs, which is
// why it lives here and not beside the window manager's OLE interfaces.
#pragma once
#include "platform/gdiplus/GdiPlus.h"
#include "platform/rtl/Streams.h"

using IID = GUID;
using OLE_XPOS_HIMETRIC = LONG;
using OLE_YPOS_HIMETRIC = LONG;
using OLE_XSIZE_HIMETRIC = LONG;
using OLE_YSIZE_HIMETRIC = LONG;

inline constexpr HRESULT E_NOINTERFACE = HRESULT(0x80004002), E_POINTER = HRESULT(0x80004003),
                         CTL_E_INVALIDPICTURE = HRESULT(0x800A017C);

// {7BF80980-BF32-101A-8BBB-00AA00300CAB}
extern const IID IID_IPicture;

// Sizes are in HIMETRIC units (hundredths of a millimetre), whose y axis points up: a picture of
// W × H pixels loaded on a screen of d pixels per inch measures W × 2540 / d by H × 2540 / d.
class IPicture {
public:
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;
    virtual HRESULT get_Width(OLE_XSIZE_HIMETRIC* Width) = 0;
    virtual HRESULT get_Height(OLE_YSIZE_HIMETRIC* Height) = 0;
    // Draws the source rectangle (HIMETRIC, from the bottom-left corner) into the destination
    // (device units); a negative extent mirrors. The metafile bounds are not used by pictures of
    // these formats.
    virtual HRESULT Render(HDC hdc, LONG x, LONG y, LONG cx, LONG cy, OLE_XPOS_HIMETRIC xSrc,
                           OLE_YPOS_HIMETRIC ySrc, OLE_XSIZE_HIMETRIC cxSrc, OLE_YSIZE_HIMETRIC cySrc,
                           const RECT* prcWBounds) = 0;

protected:
    virtual ~IPicture() = default;
};

// Reads lSize bytes (all to the end when 0) from the stream's position and gives a picture with
// one reference. CTL_E_INVALIDPICTURE for data that is not a bitmap, JPEG, GIF or icon,
// E_NOINTERFACE for another interface. fRunmode is accepted and has no effect.
HRESULT OleLoadPicture(TStream* lpstream, LONG lSize, BOOL fRunmode, const IID& riid, void** lplpvObj);
