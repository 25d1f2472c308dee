// The handle table, stock objects, and selecting, querying and deleting objects.
#include <bit>
#include <cstring>

#include "platform/gdi/GdiPrivate.h"
#include "platform/rtl/SpinLock.h"

namespace {

// The live objects, found by handle (the object's address). Every GDI call looks up its DC and
// objects, so the table is open-addressed: a lookup reads a run of adjacent slots instead of
// chasing a node-based map's pointers. A removal moves the run behind it back, so runs stay as
// short as the load (at most half the slots) makes them. It owns what it holds.
class TObjectTable {
public:
    TGdiObject* Find(const void* Handle) const {
        if (FSlots.empty()) return nullptr;
        for (std::size_t I = Home(Handle);; I = Next(I)) {
            if (FSlots[I] == Handle) return FSlots[I];
            if (!FSlots[I]) return nullptr;
        }
    }

    void Add(std::unique_ptr<TGdiObject> Object) {
        if (2 * (FCount + 1) > FSlots.size()) Grow();
        Place(Object.release());
        ++FCount;
    }

    std::unique_ptr<TGdiObject> Remove(const void* Handle) {
        if (FSlots.empty()) return nullptr;
        std::size_t Hole = Home(Handle);
        while (FSlots[Hole] != Handle) {
            if (!FSlots[Hole]) return nullptr;
            Hole = Next(Hole);
        }
        std::unique_ptr<TGdiObject> Object(FSlots[Hole]);
        for (std::size_t I = Next(Hole); FSlots[I]; I = Next(I))
            if (Distance(Home(FSlots[I]), I) >= Distance(Hole, I)) {
                FSlots[Hole] = FSlots[I];
                Hole = I;
            }
        FSlots[Hole] = nullptr;
        --FCount;
        return Object;
    }

    template <typename F>
    void ForEach(F Visit) const {
        for (TGdiObject* O : FSlots)
            if (O) Visit(O);
    }

private:
    std::size_t Home(const void* Handle) const {
        return std::size_t((reinterpret_cast<std::uintptr_t>(Handle) * 0x9E3779B97F4A7C15ull) >> FShift);
    }
    std::size_t Next(std::size_t I) const { return (I + 1) & (FSlots.size() - 1); }
    // Steps from From forward to To, round the end.
    std::size_t Distance(std::size_t From, std::size_t To) const { return (To - From) & (FSlots.size() - 1); }
    void Place(TGdiObject* Object) {
        std::size_t I = Home(Object);
        while (FSlots[I]) I = Next(I);
        FSlots[I] = Object;
    }
    void Grow() {
        std::vector<TGdiObject*> Old(std::max<std::size_t>(64, 2 * FSlots.size()), nullptr);
        Old.swap(FSlots);
        FShift = 64 - std::countr_zero(FSlots.size());
        for (TGdiObject* O : Old)
            if (O) Place(O);
    }

    std::vector<TGdiObject*> FSlots;
    int FShift = 64;
    std::size_t FCount = 0;
};

struct TTable {
    TSpinLock Lock;
    TObjectTable Objects;
};

TTable& Table() {
    static TTable* T = [] {
        InstallThemeRenderer();  // anything themed draws on a DC, and a DC is an object
        return new TTable;       // outlives static objects that release handles at exit
    }();
    return *T;
}

HGDIOBJ StockFont(const char* Face, int Height, int Weight) {
    LOGFONT F;
    F.lfHeight = Height;
    F.lfWeight = Weight;
    std::strncpy(F.lfFaceName, Face, LF_FACESIZE - 1);
    return CreateFontIndirect(&F);
}

HGDIOBJ MakeStock(int Index) {
    switch (Index) {
    case WHITE_BRUSH: return CreateSolidBrush(RGB(255, 255, 255));
    case LTGRAY_BRUSH: return CreateSolidBrush(RGB(192, 192, 192));
    case GRAY_BRUSH: return CreateSolidBrush(RGB(128, 128, 128));
    case DKGRAY_BRUSH: return CreateSolidBrush(RGB(64, 64, 64));
    case BLACK_BRUSH: return CreateSolidBrush(RGB(0, 0, 0));
    case NULL_BRUSH: {
        LOGBRUSH B{BS_NULL, 0, 0};
        return CreateBrushIndirect(&B);
    }
    case WHITE_PEN: return CreatePen(PS_SOLID, 0, RGB(255, 255, 255));
    case BLACK_PEN: return CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    case NULL_PEN: return CreatePen(PS_NULL, 0, 0);
    case OEM_FIXED_FONT: case ANSI_FIXED_FONT: case SYSTEM_FIXED_FONT:
        return StockFont("Courier New", -13, FW_NORMAL);
    case ANSI_VAR_FONT: return StockFont("MS Sans Serif", -13, FW_NORMAL);
    case SYSTEM_FONT: case DEVICE_DEFAULT_FONT: return StockFont("System", 16, FW_BOLD);
    case DEFAULT_GUI_FONT: return StockFont("MS Sans Serif", -11, FW_NORMAL);
    case DC_BRUSH: return CreateSolidBrush(RGB(255, 255, 255));
    case DC_PEN: return CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
    default: return nullptr;
    }
}

template <typename H>
H Swap(H& Slot, H New, TGdiObject& NewObject) {
    H Old = Slot;
    if (TGdiObject* O = GdiFindObject(Old)) O->SelectCount--;
    NewObject.SelectCount++;
    Slot = New;
    return Old;
}

HGDIOBJ SelectBitmap(TGdiDC& Dc, HBITMAP Handle, TGdiBitmap& New) {
    if (Dc.Kind != TGdiDCKind::Memory) return nullptr;
    if (New.SelectedIn && New.SelectedIn != &Dc && !New.Stock) return nullptr;
    if (TGdiBitmap* Old = Dc.Bitmap()) {
        SyncToBits(*Old);
        Old->SelectedIn = nullptr;
    }
    SyncFromBits(New);
    New.SelectedIn = &Dc;
    Dc.SetTarget(New.Surface.get(), {0, 0, New.Width, New.Height});
    return Swap(Dc.State.Bitmap, Handle, New);
}

template <typename T>
int CopyOut(const T& Value, int Size, LPVOID Buffer) {
    if (!Buffer) return sizeof(T);
    if (Size < int(sizeof(T))) return 0;
    std::memcpy(Buffer, &Value, sizeof(T));
    return sizeof(T);
}

int GetBitmapObject(const TGdiBitmap& B, int Size, LPVOID Buffer) {
    BITMAP Bm;
    Bm.bmWidth = B.Width;
    Bm.bmHeight = B.Height;
    Bm.bmBitsPixel = WORD(B.BitsPixel);
    Bm.bmWidthBytes = B.IsDIB ? B.Stride : ((B.Width * B.BitsPixel + 15) / 16) * 2;
    Bm.bmBits = B.IsDIB ? B.Bits : nullptr;
    if (B.IsDIB && (Size >= int(sizeof(DIBSECTION)) || !Buffer)) {
        DIBSECTION Ds;
        Ds.dsBm = Bm;
        Ds.dsBmih = B.Header;
        if (B.Header.biCompression == BI_BITFIELDS && B.Colors.size() >= 3)
            std::memcpy(Ds.dsBitfields, B.Colors.data(), sizeof(Ds.dsBitfields));
        return CopyOut(Ds, Size, Buffer);
    }
    return CopyOut(Bm, Size, Buffer);
}

int GetPenObject(const TGdiPen& P, int Size, LPVOID Buffer) {
    if (P.Type == OBJ_EXTPEN) {
        EXTLOGPEN E;
        E.elpPenStyle = DWORD(P.Style);
        E.elpWidth = DWORD(P.Width);
        E.elpColor = P.Color;
        E.elpNumEntries = DWORD(P.UserStyle.size());
        return CopyOut(E, Size, Buffer);
    }
    LOGPEN L;
    L.lopnStyle = UINT(P.Style);
    L.lopnWidth = {P.Width, 0};
    L.lopnColor = P.Color;
    return CopyOut(L, Size, Buffer);
}

}  // namespace

HGDIOBJ GdiAddObject(std::unique_ptr<TGdiObject> Object) {
    TTable& T = Table();
    std::lock_guard Guard(T.Lock);
    TGdiObject* Handle = Object.get();
    T.Objects.Add(std::move(Object));
    return Handle;
}

TGdiObject* GdiFindObject(const void* Handle) {
    if (!Handle) return nullptr;
    TTable& T = Table();
    std::lock_guard Guard(T.Lock);
    return T.Objects.Find(Handle);
}

void GdiForEachObject(const std::function<void(TGdiObject&)>& Visit) {
    std::vector<TGdiObject*> All;
    {
        TTable& T = Table();
        std::lock_guard Guard(T.Lock);
        T.Objects.ForEach([&](TGdiObject* O) { All.push_back(O); });
    }
    for (TGdiObject* O : All) Visit(*O);
}

TRegionPtr CopyRegion(const cairo_region_t* R) { return TRegionPtr(cairo_region_copy(R)); }

TRegionPtr RectRegion(const TRect& R) {
    cairo_rectangle_int_t C{R.Left, R.Top, std::max(0, R.Width()), std::max(0, R.Height())};
    return TRegionPtr(cairo_region_create_rectangle(&C));
}

// All made at once on first use, so no lock is held later while other locks are taken.
HGDIOBJ GetStockObject(int Index) {
    static const std::vector<HGDIOBJ> Stock = [] {
        std::vector<HGDIOBJ> All(DC_PEN + 1);
        for (int I = 0; I <= DC_PEN; ++I) {
            All[I] = MakeStock(I);
            if (TGdiObject* O = GdiFindObject(All[I])) O->Stock = true;
        }
        return All;
    }();
    return Index >= 0 && Index <= DC_PEN ? Stock[Index] : nullptr;
}

HBITMAP StockBitmap() {
    static HBITMAP B = [] {
        HBITMAP H = CreateBitmap(1, 1, 1, 1, nullptr);
        FindBitmap(H)->Stock = true;
        return H;
    }();
    return B;
}

DWORD GetObjectType(HGDIOBJ Object) {
    TGdiObject* O = GdiFindObject(Object);
    return O ? O->Type : 0;
}

HGDIOBJ SelectObject(HDC Dc, HGDIOBJ Object) {
    TGdiDC* D = FindDC(Dc);
    TGdiObject* O = GdiFindObject(Object);
    if (!D || !O) return nullptr;
    switch (O->Type) {
    case OBJ_PEN: case OBJ_EXTPEN: return Swap(D->State.Pen, HPEN(Object), *O);
    case OBJ_BRUSH: return Swap(D->State.Brush, HBRUSH(Object), *O);
    case OBJ_FONT: return Swap(D->State.Font, HFONT(Object), *O);
    case OBJ_BITMAP: return SelectBitmap(*D, HBITMAP(Object), *static_cast<TGdiBitmap*>(O));
    case OBJ_REGION: {
        int Kind = SelectClipRgn(Dc, HRGN(Object));
        return Kind == ERROR ? HGDI_ERROR : reinterpret_cast<HGDIOBJ>(static_cast<LONG_PTR>(Kind));
    }
    default: return nullptr;
    }
}

HGDIOBJ GetCurrentObject(HDC Dc, UINT ObjectType) {
    TGdiDC* D = FindDC(Dc);
    if (!D) return nullptr;
    switch (ObjectType) {
    case OBJ_PEN: return D->State.Pen;
    case OBJ_BRUSH: return D->State.Brush;
    case OBJ_FONT: return D->State.Font;
    case OBJ_BITMAP: return D->State.Bitmap;
    default: return nullptr;
    }
}

// An object still selected into a DC is not deleted (the call fails), so no DC is left holding
// a freed object.
BOOL DeleteObject(HGDIOBJ Object) {
    TGdiObject* O = GdiFindObject(Object);
    if (!O) return FALSE;
    if (O->Stock) return TRUE;
    if (O->SelectCount > 0) return FALSE;
    std::unique_ptr<TGdiObject> Doomed;
    {
        TTable& T = Table();
        std::lock_guard Guard(T.Lock);
        Doomed = T.Objects.Remove(Object);
    }
    return TRUE;
}

int GetObject(HGDIOBJ Object, int Size, LPVOID Buffer) {
    TGdiObject* O = GdiFindObject(Object);
    if (!O) return 0;
    switch (O->Type) {
    case OBJ_PEN: case OBJ_EXTPEN: return GetPenObject(*static_cast<TGdiPen*>(O), Size, Buffer);
    case OBJ_BRUSH: {
        auto* B = static_cast<TGdiBrush*>(O);
        LOGBRUSH L{B->Style, B->Color, UINT_PTR(B->Hatch)};
        return CopyOut(L, Size, Buffer);
    }
    case OBJ_FONT: return CopyOut(static_cast<TGdiFont*>(O)->Log, Size, Buffer);
    case OBJ_BITMAP: return GetBitmapObject(*static_cast<TGdiBitmap*>(O), Size, Buffer);
    default: return 0;
    }
}
