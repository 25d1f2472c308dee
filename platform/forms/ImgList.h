// Image lists: images of one size with their masks or alpha, drawn normal, blended, masked,
// greyed or with an overlay; with the comctl32 calls the components make on their handle.
#pragma once
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/forms/Graphics.h"

enum class TDrawingStyle { dsFocus, dsSelected, dsNormal, dsTransparent };
enum class TImageType { itImage, itMask };
enum class TResType { rtBitmap, rtCursor, rtIcon };
enum class TLoadResource { lrDefaultColor, lrDefaultSize, lrFromFile, lrMap3DColors,
                           lrTransparent, lrMonoChrome };
using TLoadResources = TSet<TLoadResource>;
enum class TColorDepth { cdDeviceDependent, cd4Bit, cd8Bit, cd16Bit, cd24Bit, cd32Bit };
template <>
const std::vector<String>& EnumIdents<TDrawingStyle>();
template <>
const std::vector<String>& EnumIdents<TImageType>();
template <>
const std::vector<String>& EnumIdents<TColorDepth>();
using TOverlay = Byte;  // 0..14
using TImageIndex = Integer;  // -1: none

struct _IMAGELIST;
using HIMAGELIST = _IMAGELIST*;

class TCustomImageList;

// Tells its owner of every change of the image list it is registered with; the list forgets
// the links it still holds when it goes, and a link unregisters itself when it goes first.
class TChangeLink : public TObject {
public:
    ~TChangeLink() override;
    TCustomImageList* Sender() const { return FSender; }
    void SetSender(TCustomImageList* Value) { FSender = Value; }
    virtual void Change();

    TNotifyEvent OnChange;

private:
    TCustomImageList* FSender = nullptr;
};

class TCustomImageList : public TComponent {
public:
    explicit TCustomImageList(TComponent* AOwner);
    TCustomImageList(TComponent* AOwner, Integer AWidth, Integer AHeight);  // CreateSize
    ~TCustomImageList() override;
    void Assign(TPersistent* Source) override;

    Integer Width() const { return FWidth; }
    void SetWidth(Integer Value) { SetSize(Value, FHeight); }
    Integer Height() const { return FHeight; }
    void SetHeight(Integer Value) { SetSize(FWidth, Value); }
    void SetSize(Integer AWidth, Integer AHeight);  // a new size clears the list
    Integer Count() const { return Integer(FImages.size()); }
    Integer AllocBy() const { return FAllocBy; }
    void SetAllocBy(Integer Value) { FAllocBy = Value; }
    TColor BkColor() const { return FBkColor; }
    void SetBkColor(TColor Value);
    TColor BlendColor() const { return FBlendColor; }
    void SetBlendColor(TColor Value);
    TDrawingStyle DrawingStyle() const { return FDrawingStyle; }
    void SetDrawingStyle(TDrawingStyle Value);
    TImageType ImageType() const { return FImageType; }
    void SetImageType(TImageType Value);
    bool Masked() const { return FMasked; }
    void SetMasked(bool Value);
    TColorDepth ColorDepth() const { return FColorDepth; }
    void SetColorDepth(TColorDepth Value);  // clears the list

    // A bitmap wider than the list holds a row of images; each answers the index of the first
    // added. A white mask pixel is transparent; clDefault as MaskColor takes the bottom-left
    // pixel. A 32-bit list keeps the alpha of 32-bit images.
    Integer Add(TBitmap* Image, TBitmap* Mask);
    Integer AddMasked(TBitmap* Image, TColor MaskColor);
    Integer AddIcon(TIcon* Image);
    Integer AddImage(TCustomImageList* Value, Integer Index);
    void AddImages(TCustomImageList* Value);
    void Insert(Integer Index, TBitmap* Image, TBitmap* Mask);
    void InsertMasked(Integer Index, TBitmap* Image, TColor MaskColor);
    void InsertIcon(Integer Index, TIcon* Image);
    void Replace(Integer Index, TBitmap* Image, TBitmap* Mask);
    void ReplaceMasked(Integer Index, TBitmap* NewImage, TColor MaskColor);
    void ReplaceIcon(Integer Index, TIcon* NewImage);
    void Delete(Integer Index);  // -1 deletes all
    void Clear();
    void Move(Integer CurIndex, Integer NewIndex);

    // Drawn in the list's style; disabled images are greyed (saturated in a 32-bit list,
    // embossed in button colours otherwise).
    void Draw(TCanvas* Canvas, Integer X, Integer Y, Integer Index, bool Enabled = true);
    void Draw(TCanvas* Canvas, Integer X, Integer Y, Integer Index, TDrawingStyle ADrawingStyle,
              TImageType AImageType, bool Enabled = true);
    void DrawOverlay(TCanvas* Canvas, Integer X, Integer Y, Integer ImageIndex, TOverlay Overlay,
                     bool Enabled = true);
    void DrawOverlay(TCanvas* Canvas, Integer X, Integer Y, Integer ImageIndex, TOverlay Overlay,
                     TDrawingStyle ADrawingStyle, TImageType AImageType, bool Enabled = true);
    // Makes image ImageIndex the overlay numbered Overlay.
    bool Overlay(Integer ImageIndex, TOverlay Overlay);

    // The image on a bitmap of the list's size: 32-bit with afDefined from a 32-bit list,
    // else drawn on white.
    bool GetBitmap(Integer Index, TBitmap* Image);
    void GetIcon(Integer Index, TIcon* Image);

    // Replace the list with the images of a bitmap resource (a row of Width-wide images as high
    // as the bitmap; Width 0 makes them square) or an icon resource. clNone: no mask colour.
    bool ResourceLoad(TResType ResType, const String& Name, TColor MaskColor);
    bool GetInstRes(HINSTANCE Instance, TResType ResType, const String& Name, Integer AWidth,
                    TLoadResources LoadFlags, TColor MaskColor);
    bool GetResource(TResType ResType, const String& Name, Integer AWidth,
                     TLoadResources LoadFlags, TColor MaskColor);
    bool FileLoad(TResType ResType, const String& Name, TColor MaskColor);

    HIMAGELIST Handle() { return reinterpret_cast<HIMAGELIST>(this); }
    bool HandleAllocated() const { return true; }

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    TNotifyEvent OnChange;
    void RegisterChanges(TChangeLink* Value);
    void UnRegisterChanges(TChangeLink* Value);

    // Not in the framework: the comctl32 drawing of one image. Style takes ILD_ flags (with an
    // overlay from INDEXTOOVERLAYMASK), State ILS_ flags; Alpha is ILS_ALPHA's opacity.
    void DrawImage(HDC Dc, Integer X, Integer Y, Integer Index, UINT Style, UINT State,
                   COLORREF Bk, COLORREF Fg, Byte Alpha = 255);
    static TCustomImageList* FromHandle(HIMAGELIST Handle);  // nullptr when not a live list

protected:
    virtual void Change();
    static std::vector<TPropInfo> Rows();
    // A form file keeps the images and overlays as "Bitmap".
    void DefineProperties(TFiler* Filer) override;

private:
    void ReadImages(TStream* Stream);
    void WriteImages(TStream* Stream) const;
    using TPixels = std::vector<uint32_t>;  // straight-alpha BGRA, top-down
    std::vector<TPixels> Split(TBitmap* Image, TBitmap* Mask, TColor MaskColor, bool UseColor);
    TPixels IconPixels(TIcon* Image);
    void CheckIndex(Integer Index) const;
    void InsertImages(Integer Index, std::vector<TPixels> Images);
    TPixels Rendered(Integer Index, UINT Style, UINT State, COLORREF Bk, COLORREF Fg) const;
    UINT StyleFlags(TDrawingStyle ADrawingStyle, TImageType AImageType) const;

    Integer FWidth = 16;
    Integer FHeight = 16;
    Integer FAllocBy = 4;
    TColor FBkColor = clNone;
    TColor FBlendColor = clNone;
    TDrawingStyle FDrawingStyle = TDrawingStyle::dsNormal;
    TImageType FImageType = TImageType::itImage;
    bool FMasked = true;
    TColorDepth FColorDepth = TColorDepth::cdDeviceDependent;
    std::vector<TPixels> FImages;
    std::array<Integer, 15> FOverlays;
    Integer FUpdateCount = 0;
    bool FChanged = false;
    std::vector<TChangeLink*> FClients;
};

class TImageList : public TCustomImageList {
public:
    using TCustomImageList::TCustomImageList;
    const TPropTable* PublishedProperties() const override;
};

// ---------------------------------------------------------------------------------------------
// comctl32

inline constexpr UINT ILD_NORMAL = 0x0000, ILD_TRANSPARENT = 0x0001, ILD_MASK = 0x0010,
                      ILD_IMAGE = 0x0020, ILD_ROP = 0x0040, ILD_BLEND25 = 0x0002,
                      ILD_BLEND50 = 0x0004, ILD_OVERLAYMASK = 0x0F00, ILD_PRESERVEALPHA = 0x1000,
                      ILD_SCALE = 0x2000, ILD_DPISCALE = 0x4000, ILD_FOCUS = ILD_BLEND25,
                      ILD_SELECTED = ILD_BLEND50, ILD_BLEND = ILD_BLEND50;
inline constexpr UINT ILS_NORMAL = 0x0, ILS_GLOW = 0x1, ILS_SHADOW = 0x2, ILS_SATURATE = 0x4,
                      ILS_ALPHA = 0x8;
inline constexpr COLORREF CLR_NONE = 0xFFFFFFFF, CLR_DEFAULT = 0xFF000000;
constexpr UINT INDEXTOOVERLAYMASK(UINT Index) { return Index << 8; }

struct IMAGELISTDRAWPARAMS {
    DWORD cbSize = sizeof(IMAGELISTDRAWPARAMS);
    HIMAGELIST himl = nullptr;
    int i = 0;
    HDC hdcDst = nullptr;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    int xBitmap = 0;
    int yBitmap = 0;
    COLORREF rgbBk = CLR_DEFAULT;
    COLORREF rgbFg = CLR_DEFAULT;
    UINT fStyle = ILD_NORMAL;
    DWORD dwRop = 0;
    DWORD fState = ILS_NORMAL;
    DWORD Frame = 0;  // ILS_ALPHA: the opacity
    COLORREF crEffect = 0;
};

BOOL ImageList_DrawIndirect(IMAGELISTDRAWPARAMS* Params);
BOOL ImageList_Draw(HIMAGELIST List, int Index, HDC Dc, int X, int Y, UINT Style);
BOOL ImageList_DrawEx(HIMAGELIST List, int Index, HDC Dc, int X, int Y, int Dx, int Dy,
                      COLORREF Bk, COLORREF Fg, UINT Style);
int ImageList_GetImageCount(HIMAGELIST List);
BOOL ImageList_GetIconSize(HIMAGELIST List, int* Cx, int* Cy);
HICON ImageList_GetIcon(HIMAGELIST List, int Index, UINT Flags);  // the caller destroys it
