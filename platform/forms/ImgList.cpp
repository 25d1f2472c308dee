// Image lists and the comctl32 calls over them.
#include "platform/forms/ImgList.h"

#include <algorithm>
#include <mutex>
#include <set>

#include "platform/forms/GraphicsPrivate.h"
#include "platform/rtl/Exceptions.h"
#include "platform/win/Kernel32.h"

using namespace GraphicsPrivate;

namespace {

struct TLiveLists {
    std::mutex Lock;
    std::set<const TCustomImageList*> Lists;
};

TLiveLists& LiveLists() {
    static TLiveLists* Live = new TLiveLists;
    return *Live;
}

uint32_t PixelOf(COLORREF Color) {
    return 0xFF000000 | (uint32_t(GetRValue(Color)) << 16) | (uint32_t(GetGValue(Color)) << 8) |
           GetBValue(Color);
}

// The colour of a TColor for comctl32: clNone and clDefault keep their meaning.
COLORREF ListColor(TColor Color) {
    if (Color == clNone) return CLR_NONE;
    if (Color == clDefault) return CLR_DEFAULT;
    return ColorToRGB(Color);
}

uint32_t Mix(uint32_t Pixel, uint32_t With, int Parts, int Of) {
    uint32_t Result = Pixel & 0xFF000000;
    for (int Shift = 0; Shift < 24; Shift += 8) {
        uint32_t A = (Pixel >> Shift) & 0xFF, B = (With >> Shift) & 0xFF;
        Result |= ((A * uint32_t(Of - Parts) + B * uint32_t(Parts)) / uint32_t(Of)) << Shift;
    }
    return Result;
}

uint32_t Grey(uint32_t Pixel) {
    uint32_t R = (Pixel >> 16) & 0xFF, G = (Pixel >> 8) & 0xFF, B = Pixel & 0xFF;
    uint32_t L = (R * 30 + G * 59 + B * 11) / 100;
    return (Pixel & 0xFF000000) | (L * 0x010101u);
}

// Source over an opaque background.
uint32_t Over(uint32_t Pixel, uint32_t Background) {
    uint32_t A = Pixel >> 24;
    return Mix(Background, Pixel | 0xFF000000, int(A), 255) | 0xFF000000;
}

}  // namespace

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {
    FOverlays.fill(-1);
    std::lock_guard Guard(LiveLists().Lock);
    LiveLists().Lists.insert(this);
}

TCustomImageList::TCustomImageList(TComponent* AOwner, Integer AWidth, Integer AHeight)
    : TCustomImageList(AOwner) {
    SetSize(AWidth, AHeight);
}

TCustomImageList::~TCustomImageList() {
    while (!FClients.empty()) UnRegisterChanges(FClients.back());
    std::lock_guard Guard(LiveLists().Lock);
    LiveLists().Lists.erase(this);
}

TCustomImageList* TCustomImageList::FromHandle(HIMAGELIST Handle) {
    auto* List = reinterpret_cast<TCustomImageList*>(Handle);
    std::lock_guard Guard(LiveLists().Lock);
    return LiveLists().Lists.count(List) ? List : nullptr;
}

void TCustomImageList::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TCustomImageList*>(Source);
    if (!Other) return TComponent::Assign(Source);
    FWidth = Other->FWidth;
    FHeight = Other->FHeight;
    FAllocBy = Other->FAllocBy;
    FBkColor = Other->FBkColor;
    FBlendColor = Other->FBlendColor;
    FDrawingStyle = Other->FDrawingStyle;
    FImageType = Other->FImageType;
    FMasked = Other->FMasked;
    FColorDepth = Other->FColorDepth;
    FImages = Other->FImages;
    FOverlays = Other->FOverlays;
    Change();
}

void TCustomImageList::Change() {
    if (FUpdateCount > 0) {
        FChanged = true;
        return;
    }
    FChanged = false;
    for (TChangeLink* Link : std::vector<TChangeLink*>(FClients)) Link->Change();
    if (OnChange) OnChange(this);
}

void TCustomImageList::RegisterChanges(TChangeLink* Value) {
    Value->SetSender(this);
    FClients.push_back(Value);
}

void TCustomImageList::UnRegisterChanges(TChangeLink* Value) {
    const auto It = std::find(FClients.begin(), FClients.end(), Value);
    if (It == FClients.end()) return;
    FClients.erase(It);
    Value->SetSender(nullptr);
}

TChangeLink::~TChangeLink() {
    if (FSender) FSender->UnRegisterChanges(this);
}

void TChangeLink::Change() {
    if (OnChange) OnChange(FSender);
}

void TCustomImageList::EndUpdate() {
    if (FUpdateCount > 0 && --FUpdateCount == 0 && FChanged) Change();
}

void TCustomImageList::SetSize(Integer AWidth, Integer AHeight) {
    if (AWidth <= 0 || AHeight <= 0) throw EInvalidOperation("Invalid ImageList size");
    if (AWidth == FWidth && AHeight == FHeight) return;
    FWidth = AWidth;
    FHeight = AHeight;
    Clear();
}

#define SHIPWRIGHT_LIST_SETTER(Name, Type) \
    void TCustomImageList::Set##Name(Type Value) { \
        if (F##Name == Value) return;           \
        F##Name = Value;                        \
        Change();                               \
    }
SHIPWRIGHT_LIST_SETTER(BkColor, TColor)
SHIPWRIGHT_LIST_SETTER(BlendColor, TColor)
SHIPWRIGHT_LIST_SETTER(DrawingStyle, TDrawingStyle)
SHIPWRIGHT_LIST_SETTER(ImageType, TImageType)
SHIPWRIGHT_LIST_SETTER(Masked, bool)
#undef SHIPWRIGHT_LIST_SETTER

void TCustomImageList::SetColorDepth(TColorDepth Value) {
    if (FColorDepth == Value) return;
    FColorDepth = Value;
    Clear();
}

void TCustomImageList::CheckIndex(Integer Index) const {
    if (Index < 0 || Index >= Count()) throw EInvalidOperation("Invalid ImageList Index");
}

// ---------------------------------------------------------------------------------------------
// Adding images

std::vector<TCustomImageList::TPixels> TCustomImageList::Split(TBitmap* Image, TBitmap* Mask,
                                                               TColor MaskColor, bool UseColor) {
    std::vector<TPixels> Result;
    if (!Image || Image->Empty()) return Result;
    Integer W = Image->Width(), H = Image->Height();
    TPixels Pixels = Image->Pixels32();
    // GDI draws opaque: only alpha that varies, or one the bitmap declares, is the image's own.
    bool Varied = std::any_of(Pixels.begin(), Pixels.end(), [](uint32_t P) { return (P >> 24) != 255; }) &&
                  std::any_of(Pixels.begin(), Pixels.end(), [](uint32_t P) { return (P >> 24) != 0; });
    bool Alpha = FColorDepth == TColorDepth::cd32Bit && Image->PixelFormat() == TPixelFormat::pf32bit &&
                 (Image->AlphaFormat() != TAlphaFormat::afIgnored || Varied);
    TPixels MaskPixels = Mask && !Alpha ? Mask->Pixels32() : TPixels{};
    if (!MaskPixels.empty() && (Mask->Width() != W || Mask->Height() != H)) MaskPixels.clear();
    uint32_t Key = UseColor ? PixelOf(ColorToRGB(MaskColor == clDefault ? Image->TransparentColor() : MaskColor)) : 0;
    for (size_t I = 0; I < Pixels.size(); ++I) {
        uint32_t& P = Pixels[I];
        if (!Alpha) P |= 0xFF000000;
        else if (Image->AlphaFormat() != TAlphaFormat::afIgnored) P = Unpremultiply(P);
        if (UseColor ? (P | 0xFF000000) == Key : !MaskPixels.empty() && (MaskPixels[I] & 0xFFFFFF)) P = 0;
    }
    Integer Images = std::max(1, W / FWidth);
    for (Integer N = 0; N < Images; ++N) {
        TPixels Cell(size_t(FWidth) * FHeight, 0);
        for (Integer Y = 0; Y < std::min(H, FHeight); ++Y)
            for (Integer X = 0; X < FWidth && N * FWidth + X < W; ++X)
                Cell[size_t(Y) * FWidth + X] = Pixels[size_t(Y) * W + N * FWidth + X];
        Result.push_back(std::move(Cell));
    }
    return Result;
}

TCustomImageList::TPixels TCustomImageList::IconPixels(TIcon* Image) {
    if (!Image || Image->Empty()) throw EInvalidOperation("Invalid ImageList Index");
    TIcon Copy;
    Copy.Assign(Image);
    Copy.SetSize(FWidth, FHeight);
    TBitmap Bitmap;
    Bitmap.Assign(&Copy);
    TPixels Source = Bitmap.Pixels32();
    if (Bitmap.AlphaFormat() != TAlphaFormat::afIgnored)
        for (uint32_t& P : Source) P = Unpremultiply(P);
    // Another size is scaled to the list's, nearest pixel.
    TPixels Cell(size_t(FWidth) * FHeight);
    for (Integer Y = 0; Y < FHeight; ++Y)
        for (Integer X = 0; X < FWidth; ++X)
            Cell[size_t(Y) * FWidth + X] =
                Source[size_t(Y * Bitmap.Height() / FHeight) * Bitmap.Width() + X * Bitmap.Width() / FWidth];
    return Cell;
}

void TCustomImageList::InsertImages(Integer Index, std::vector<TPixels> Images) {
    if (Index < 0 || Index > Count()) throw EInvalidOperation("Invalid ImageList Index");
    FImages.insert(FImages.begin() + Index, std::make_move_iterator(Images.begin()),
                   std::make_move_iterator(Images.end()));
    Change();
}

Integer TCustomImageList::Add(TBitmap* Image, TBitmap* Mask) {
    Integer Index = Count();
    InsertImages(Index, Split(Image, Mask, clNone, false));
    return Index;
}

Integer TCustomImageList::AddMasked(TBitmap* Image, TColor MaskColor) {
    Integer Index = Count();
    InsertImages(Index, Split(Image, nullptr, MaskColor, MaskColor != clNone));
    return Index;
}

Integer TCustomImageList::AddIcon(TIcon* Image) {
    Integer Index = Count();
    InsertImages(Index, {IconPixels(Image)});
    return Index;
}

Integer TCustomImageList::AddImage(TCustomImageList* Value, Integer Index) {
    if (!Value) return -1;
    Value->CheckIndex(Index);
    TBitmap Image;
    Value->GetBitmap(Index, &Image);
    Integer Result = Count();
    InsertImages(Result, Split(&Image, nullptr, clNone, false));
    return Result;
}

void TCustomImageList::AddImages(TCustomImageList* Value) {
    if (!Value) return;
    BeginUpdate();
    for (Integer I = 0; I < Value->Count(); ++I) AddImage(Value, I);
    EndUpdate();
}

void TCustomImageList::Insert(Integer Index, TBitmap* Image, TBitmap* Mask) {
    InsertImages(Index, Split(Image, Mask, clNone, false));
}

void TCustomImageList::InsertMasked(Integer Index, TBitmap* Image, TColor MaskColor) {
    InsertImages(Index, Split(Image, nullptr, MaskColor, MaskColor != clNone));
}

void TCustomImageList::InsertIcon(Integer Index, TIcon* Image) { InsertImages(Index, {IconPixels(Image)}); }

void TCustomImageList::Replace(Integer Index, TBitmap* Image, TBitmap* Mask) {
    CheckIndex(Index);
    std::vector<TPixels> Images = Split(Image, Mask, clNone, false);
    if (Images.empty()) return;
    FImages[size_t(Index)] = std::move(Images.front());
    Change();
}

void TCustomImageList::ReplaceMasked(Integer Index, TBitmap* NewImage, TColor MaskColor) {
    CheckIndex(Index);
    std::vector<TPixels> Images = Split(NewImage, nullptr, MaskColor, MaskColor != clNone);
    if (Images.empty()) return;
    FImages[size_t(Index)] = std::move(Images.front());
    Change();
}

void TCustomImageList::ReplaceIcon(Integer Index, TIcon* NewImage) {
    CheckIndex(Index);
    FImages[size_t(Index)] = IconPixels(NewImage);
    Change();
}

void TCustomImageList::Delete(Integer Index) {
    if (Index == -1) return Clear();
    CheckIndex(Index);
    FImages.erase(FImages.begin() + Index);
    for (Integer& Overlay : FOverlays)
        if (Overlay == Index) Overlay = -1;
        else if (Overlay > Index) --Overlay;
    Change();
}

void TCustomImageList::Clear() {
    FImages.clear();
    FOverlays.fill(-1);
    Change();
}

void TCustomImageList::Move(Integer CurIndex, Integer NewIndex) {
    if (CurIndex == NewIndex) return;
    CheckIndex(CurIndex);
    CheckIndex(NewIndex);
    TPixels Image = std::move(FImages[size_t(CurIndex)]);
    FImages.erase(FImages.begin() + CurIndex);
    FImages.insert(FImages.begin() + NewIndex, std::move(Image));
    Change();
}

bool TCustomImageList::Overlay(Integer ImageIndex, TOverlay Overlay) {
    if (Overlay >= FOverlays.size() || ImageIndex < 0 || ImageIndex >= Count()) return false;
    FOverlays[Overlay] = ImageIndex;
    return true;
}

// ---------------------------------------------------------------------------------------------
// Drawing

TCustomImageList::TPixels TCustomImageList::Rendered(Integer Index, UINT Style, UINT State,
                                                     COLORREF Bk, COLORREF Fg) const {
    TPixels Pixels = FImages[size_t(Index)];
    if (Style & ILD_MASK) {
        for (uint32_t& P : Pixels) P = (P >> 24) ? 0xFF000000 : 0xFFFFFFFF;
        return Pixels;
    }
    if (State & ILS_SATURATE)
        for (uint32_t& P : Pixels) P = Grey(P);
    if (Style & (ILD_BLEND25 | ILD_BLEND50)) {
        // Blended with the colour, or without one with what lies beneath.
        uint32_t Parts = (Style & ILD_BLEND50) ? 2 : 1;
        if (Fg == CLR_DEFAULT) Fg = GetSysColor(COLOR_HIGHLIGHT);
        for (uint32_t& P : Pixels)
            P = Fg != CLR_NONE ? Mix(P, PixelOf(Fg), int(Parts), 4)
                               : (P & 0xFFFFFF) | (((P >> 24) * (4 - Parts) / 4) << 24);
    }
    if (Bk == CLR_DEFAULT) Bk = ListColor(FBkColor);
    if (!(Style & ILD_TRANSPARENT) && Bk != CLR_NONE && Bk != CLR_DEFAULT)
        for (uint32_t& P : Pixels) P = Over(P, PixelOf(Bk));
    for (uint32_t& P : Pixels) P = Premultiply(P);
    return Pixels;
}

void TCustomImageList::DrawImage(HDC Dc, Integer X, Integer Y, Integer Index, UINT Style,
                                 UINT State, COLORREF Bk, COLORREF Fg, Byte Alpha) {
    if (Index < 0 || Index >= Count()) return;
    TRect Dest = Bounds(X, Y, FWidth, FHeight);
    DrawPremultiplied(Dc, Dest, Rendered(Index, Style & ~ILD_OVERLAYMASK, State, Bk, Fg), FWidth, FHeight, Alpha);
    UINT Overlay = (Style & ILD_OVERLAYMASK) >> 8;
    if (Overlay == 0 || Overlay > FOverlays.size() || FOverlays[Overlay - 1] < 0) return;
    UINT OverlayStyle = (Style & ~ILD_OVERLAYMASK) | ILD_TRANSPARENT;
    DrawPremultiplied(Dc, Dest, Rendered(FOverlays[Overlay - 1], OverlayStyle, State, Bk, Fg), FWidth,
                      FHeight, Alpha);
}

UINT TCustomImageList::StyleFlags(TDrawingStyle ADrawingStyle, TImageType AImageType) const {
    static const UINT Styles[] = {ILD_FOCUS, ILD_SELECTED, ILD_NORMAL, ILD_TRANSPARENT};
    UINT Style = Styles[int(ADrawingStyle)];
    if (AImageType == TImageType::itMask) Style |= ILD_MASK;
    return Style;
}

void TCustomImageList::Draw(TCanvas* Canvas, Integer X, Integer Y, Integer Index, bool Enabled) {
    Draw(Canvas, X, Y, Index, FDrawingStyle, FImageType, Enabled);
}

void TCustomImageList::Draw(TCanvas* Canvas, Integer X, Integer Y, Integer Index,
                            TDrawingStyle ADrawingStyle, TImageType AImageType, bool Enabled) {
    DrawOverlay(Canvas, X, Y, Index, TOverlay(0xFF), ADrawingStyle, AImageType, Enabled);
}

void TCustomImageList::DrawOverlay(TCanvas* Canvas, Integer X, Integer Y, Integer ImageIndex,
                                   TOverlay Overlay, bool Enabled) {
    DrawOverlay(Canvas, X, Y, ImageIndex, Overlay, FDrawingStyle, FImageType, Enabled);
}

void TCustomImageList::DrawOverlay(TCanvas* Canvas, Integer X, Integer Y, Integer ImageIndex,
                                   TOverlay Overlay, TDrawingStyle ADrawingStyle,
                                   TImageType AImageType, bool Enabled) {
    if (ImageIndex < 0 || ImageIndex >= Count()) return;
    UINT Style = StyleFlags(ADrawingStyle, AImageType);
    if (Overlay < FOverlays.size()) Style |= INDEXTOOVERLAYMASK(Overlay + 1u);
    HDC Dc = Canvas->Handle();
    if (Enabled) return DrawImage(Dc, X, Y, ImageIndex, Style, ILS_NORMAL, ListColor(FBkColor), ListColor(FBlendColor));
    if (FColorDepth == TColorDepth::cd32Bit)
        return DrawImage(Dc, X, Y, ImageIndex, Style, ILS_SATURATE, ListColor(FBkColor), ListColor(FBlendColor));
    // Embossed: the image's non-white shape in the highlight colour one pixel down and right,
    // then in the shadow colour.
    const TPixels& Pixels = FImages[size_t(ImageIndex)];
    for (auto [Offset, Color] : {std::pair{1, COLOR_BTNHIGHLIGHT}, std::pair{0, COLOR_BTNSHADOW}}) {
        uint32_t Fill = Premultiply(PixelOf(GetSysColor(Color)));
        TPixels Shape(Pixels.size());
        for (size_t I = 0; I < Pixels.size(); ++I)
            Shape[I] = (Pixels[I] >> 24) >= 128 && (Pixels[I] & 0xFFFFFF) != 0xFFFFFF ? Fill : 0;
        DrawPremultiplied(Dc, Bounds(X + Offset, Y + Offset, FWidth, FHeight), Shape, FWidth, FHeight, 255);
    }
}

bool TCustomImageList::GetBitmap(Integer Index, TBitmap* Image) {
    if (!Image || Index < 0 || Index >= Count()) return false;
    Image->SetAlphaFormat(TAlphaFormat::afIgnored);
    if (FColorDepth == TColorDepth::cd32Bit) {
        Image->SetPixelFormat(TPixelFormat::pf32bit);
        Image->SetSize(FWidth, FHeight);
        Image->SetPixels32(FImages[size_t(Index)]);
        Image->SetAlphaFormat(TAlphaFormat::afDefined);
    } else {
        Image->SetSize(FWidth, FHeight);
        Image->SetPixels32(TPixels(size_t(FWidth) * FHeight, 0xFFFFFFFF));
        DrawImage(Image->Canvas()->Handle(), 0, 0, Index, ILD_NORMAL, ILS_NORMAL, CLR_DEFAULT, CLR_DEFAULT);
    }
    return true;
}

void TCustomImageList::GetIcon(Integer Index, TIcon* Image) {
    CheckIndex(Index);
    if (Image) Image->SetHandle(CreateIconFromPixels(FImages[size_t(Index)], FWidth, FHeight));
}

// ---------------------------------------------------------------------------------------------
// Resources and files

bool TCustomImageList::GetInstRes(HINSTANCE Instance, TResType ResType, const String& Name,
                                  Integer AWidth, TLoadResources LoadFlags, TColor MaskColor) {
    try {
        if (ResType == TResType::rtBitmap) {
            TBitmap Image;
            if (LoadFlags.Contains(TLoadResource::lrFromFile)) Image.LoadFromFile(Name);
            else Image.LoadFromResourceName(Instance, Name);
            Integer W = AWidth > 0 ? AWidth : Image.Height();
            BeginUpdate();
            FWidth = W;
            FHeight = Image.Height();
            Clear();
            AddMasked(&Image, MaskColor);
            EndUpdate();
            return true;
        }
        TIcon Icon;
        if (LoadFlags.Contains(TLoadResource::lrFromFile)) Icon.LoadFromFile(Name);
        else Icon.LoadFromResourceName(Instance, Name);
        BeginUpdate();
        if (AWidth > 0) FWidth = FHeight = AWidth;
        Clear();
        AddIcon(&Icon);
        EndUpdate();
        return true;
    } catch (const Exception&) {
        if (FUpdateCount > 0) EndUpdate();
        return false;
    }
}

bool TCustomImageList::GetResource(TResType ResType, const String& Name, Integer AWidth,
                                   TLoadResources LoadFlags, TColor MaskColor) {
    return GetInstRes(HInstance, ResType, Name, AWidth, LoadFlags, MaskColor);
}

bool TCustomImageList::ResourceLoad(TResType ResType, const String& Name, TColor MaskColor) {
    return GetInstRes(HInstance, ResType, Name, FWidth, {}, MaskColor);
}

bool TCustomImageList::FileLoad(TResType ResType, const String& Name, TColor MaskColor) {
    return GetInstRes(nullptr, ResType, Name, FWidth, {TLoadResource::lrFromFile}, MaskColor);
}

// ---------------------------------------------------------------------------------------------
// comctl32

BOOL ImageList_DrawIndirect(IMAGELISTDRAWPARAMS* Params) {
    if (!Params) return FALSE;
    TCustomImageList* List = TCustomImageList::FromHandle(Params->himl);
    if (!List || Params->i < 0 || Params->i >= List->Count() || !Params->hdcDst) return FALSE;
    Byte Alpha = (Params->fState & ILS_ALPHA) ? Byte(std::min<DWORD>(Params->Frame, 255)) : 255;
    List->DrawImage(Params->hdcDst, Params->x, Params->y, Params->i, Params->fStyle, Params->fState,
                    Params->rgbBk, Params->rgbFg, Alpha);
    return TRUE;
}

BOOL ImageList_DrawEx(HIMAGELIST List, int Index, HDC Dc, int X, int Y, int Dx, int Dy,
                      COLORREF Bk, COLORREF Fg, UINT Style) {
    IMAGELISTDRAWPARAMS Params;
    Params.himl = List, Params.i = Index, Params.hdcDst = Dc, Params.x = X, Params.y = Y;
    Params.cx = Dx, Params.cy = Dy, Params.rgbBk = Bk, Params.rgbFg = Fg, Params.fStyle = Style;
    return ImageList_DrawIndirect(&Params);
}

BOOL ImageList_Draw(HIMAGELIST List, int Index, HDC Dc, int X, int Y, UINT Style) {
    return ImageList_DrawEx(List, Index, Dc, X, Y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, Style);
}

int ImageList_GetImageCount(HIMAGELIST List) {
    TCustomImageList* Live = TCustomImageList::FromHandle(List);
    return Live ? Live->Count() : 0;
}

BOOL ImageList_GetIconSize(HIMAGELIST List, int* Cx, int* Cy) {
    TCustomImageList* Live = TCustomImageList::FromHandle(List);
    if (!Live || !Cx || !Cy) return FALSE;
    *Cx = Live->Width();
    *Cy = Live->Height();
    return TRUE;
}

HICON ImageList_GetIcon(HIMAGELIST List, int Index, UINT) {
    TCustomImageList* Live = TCustomImageList::FromHandle(List);
    if (!Live || Index < 0 || Index >= Live->Count()) return nullptr;
    TIcon Icon;
    Live->GetIcon(Index, &Icon);
    return Icon.ReleaseHandle();
}
