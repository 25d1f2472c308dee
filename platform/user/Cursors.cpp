// Cursors: the system cursors known by their ids, and cursor images read from the resource table
// (a cursor group with its cursors, or one cursor) or from a .cur file.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

#include "platform/gdi/Dib.h"
#include "platform/rtl/ByteOrder.h"
#include "platform/user/SystemIconsPrivate.h"
#include "platform/user/UserPrivate.h"

namespace {

constexpr WORD CursorType = 2;  // in the header of a cursor group or .cur file
constexpr size_t DirHeaderSize = 6, GroupEntrySize = 14, FileEntrySize = 16;

using TBytes = std::vector<BYTE>;

bool IsSystemCursor(HINSTANCE Instance, LPCSTR Name) {
    UINT_PTR Id = reinterpret_cast<UINT_PTR>(Name);
    return !Instance && IS_INTRESOURCE(Name) && Id >= 32512 && Id <= 32651;
}

// One image of a group or file: its width, where its bytes are, and its hot spot when the
// directory carries it.
struct TCursorEntry {
    int Width = 0;
    const BYTE* Data = nullptr;
    size_t Size = 0;
    POINT Hotspot;
    WORD ResourceId = 0;  // groups: the RT_CURSOR resource with the image
};

bool IsCursorDirectory(const BYTE* Data, size_t Size) {
    return Size >= DirHeaderSize && ReadLE16(Data) == 0 && ReadLE16(Data + 2) == CursorType;
}

// The entries of a cursor group (resource layout) or a .cur file (file layout); empty when the
// bytes are neither.
std::vector<TCursorEntry> Directory(const BYTE* Data, size_t Size, bool File) {
    std::vector<TCursorEntry> Entries;
    if (!IsCursorDirectory(Data, Size)) return Entries;
    size_t Count = ReadLE16(Data + 4), EntrySize = File ? FileEntrySize : GroupEntrySize;
    if (DirHeaderSize + Count * EntrySize > Size) return Entries;
    for (size_t I = 0; I < Count; ++I) {
        const BYTE* E = Data + DirHeaderSize + I * EntrySize;
        TCursorEntry Entry;
        if (File) {
            Entry.Width = E[0] ? E[0] : 256;
            Entry.Hotspot = {ReadLE16(E + 4), ReadLE16(E + 6)};
            DWORD Bytes = ReadLE32(E + 8), Offset = ReadLE32(E + 12);
            if (Offset > Size || Bytes > Size - Offset) continue;
            Entry.Data = Data + Offset;
            Entry.Size = Bytes;
        } else {
            Entry.Width = ReadLE16(E);
            Entry.ResourceId = ReadLE16(E + 12);
        }
        Entries.push_back(Entry);
    }
    return Entries;
}

const TCursorEntry* ClosestEntry(const std::vector<TCursorEntry>& Entries, int Width) {
    const TCursorEntry* Best = nullptr;
    for (auto& E : Entries)
        if (!Best || std::abs(E.Width - Width) < std::abs(Best->Width - Width)) Best = &E;
    return Best;
}

// A cursor from a DIB whose height covers the colour rows and then the AND mask rows.
HCURSOR CursorFromDib(const BYTE* Data, size_t Size, POINT Hotspot) {
    TDibHeader Header;
    if (ReadDibHeader(Data, Size, Header) != TDibCheck::Valid || Header.HeaderSize != sizeof(BITMAPINFOHEADER) ||
        Header.Compression != BI_RGB || Header.TopDown || Header.BitCount == 16)
        return nullptr;
    LONG Width = Header.Width, Height = Header.Height / 2;
    if (Height <= 0 || Width > 1024 || Height > 1024) return nullptr;
    size_t Palette = Header.BitsOffset;
    size_t XorStride = Header.Stride, AndStride = size_t(DibStride(uint32_t(Width), 1));
    if (Palette + (XorStride + AndStride) * size_t(Height) > Size) return nullptr;
    const BYTE* XorBits = Data + Palette;
    const BYTE* AndBits = XorBits + XorStride * size_t(Height);

    TBytes ColourInfo(Data, Data + Palette);
    ColourInfo.resize(std::max(ColourInfo.size(), sizeof(BITMAPINFO)));  // room for one colour, read or not
    reinterpret_cast<BITMAPINFO*>(ColourInfo.data())->bmiHeader.biHeight = Height;
    struct {
        BITMAPINFOHEADER Header;
        RGBQUAD Colours[2];
    } MaskInfo;
    MaskInfo.Header.biWidth = Width;
    MaskInfo.Header.biHeight = Height;
    MaskInfo.Header.biBitCount = 1;
    MaskInfo.Colours[1] = RGBQUAD{255, 255, 255, 0};

    HDC Screen = GetDC(nullptr);
    auto* Info = reinterpret_cast<const BITMAPINFO*>(ColourInfo.data());
    HBITMAP Colour = CreateDIBitmap(Screen, &Info->bmiHeader, CBM_INIT, XorBits, Info, DIB_RGB_COLORS);
    HBITMAP Mask = CreateBitmap(Width, Height, 1, 1, nullptr);
    SetDIBits(Screen, Mask, 0, UINT(Height), AndBits, reinterpret_cast<const BITMAPINFO*>(&MaskInfo), DIB_RGB_COLORS);
    ReleaseDC(nullptr, Screen);
    ICONINFO Icon{FALSE, DWORD(Hotspot.X), DWORD(Hotspot.Y), Mask, Colour};
    HCURSOR Cursor = Colour && Mask ? CreateIconIndirect(&Icon) : nullptr;
    DeleteObject(Colour);
    DeleteObject(Mask);
    return Cursor;
}

// An RT_CURSOR image: its hot spot, then the DIB.
HCURSOR CursorFromResourceImage(const BYTE* Data, size_t Size) {
    if (Size < 4) return nullptr;
    return CursorFromDib(Data + 4, Size - 4, POINT{ReadLE16(Data), ReadLE16(Data + 2)});
}

HCURSOR CursorFromFileBytes(const BYTE* Data, size_t Size, int Width) {
    std::vector<TCursorEntry> Entries = Directory(Data, Size, true);
    const TCursorEntry* E = ClosestEntry(Entries, Width);
    return E ? CursorFromDib(E->Data, E->Size, E->Hotspot) : nullptr;
}

bool FindResourceBytes(HINSTANCE Instance, LPCSTR Name, LPCSTR Type, const BYTE*& Data, size_t& Size) {
    HRSRC Found = FindResource(Instance, Name, Type);
    if (!Found) return false;
    Data = static_cast<const BYTE*>(LockResource(LoadResource(Instance, Found)));
    Size = SizeofResource(Instance, Found);
    return Data != nullptr;
}

// A cursor group and its images, or one cursor image. Either may also hold a .cur file as it
// was compiled in.
HCURSOR CursorFromResources(HINSTANCE Instance, LPCSTR Name, int Width) {
    const BYTE* Data;
    size_t Size;
    if (FindResourceBytes(Instance, Name, RT_GROUP_CURSOR, Data, Size)) {
        if (HCURSOR FromFile = CursorFromFileBytes(Data, Size, Width)) return FromFile;
        std::vector<TCursorEntry> Entries = Directory(Data, Size, false);
        const TCursorEntry* E = ClosestEntry(Entries, Width);
        if (E && FindResourceBytes(Instance, MAKEINTRESOURCE(E->ResourceId), RT_CURSOR, Data, Size))
            return CursorFromResourceImage(Data, Size);
        return nullptr;
    }
    if (!FindResourceBytes(Instance, Name, RT_CURSOR, Data, Size)) return nullptr;
    if (IsCursorDirectory(Data, Size)) return CursorFromFileBytes(Data, Size, Width);
    return CursorFromResourceImage(Data, Size);
}

HCURSOR CursorFromFile(LPCSTR FileName, int Width) {
    std::ifstream In(FileName, std::ios::binary);
    if (!In) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return nullptr;
    }
    TBytes Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    return CursorFromFileBytes(Bytes.data(), Bytes.size(), Width);
}

// Shared cursors live as long as the program, one per module, name and size.
using TSharedKey = std::tuple<HINSTANCE, String, int>;
std::map<TSharedKey, HCURSOR>& SharedCursors() {
    static std::map<TSharedKey, HCURSOR> Cursors;
    return Cursors;
}

String NameKey(LPCSTR Name) {  // resource names ignore case
    if (IS_INTRESOURCE(Name)) return "#" + std::to_string(reinterpret_cast<UINT_PTR>(Name));
    String Key(Name);
    for (char& C : Key) C = char(std::toupper(static_cast<unsigned char>(C)));
    return Key;
}

HCURSOR LoadCursorImage(HINSTANCE Instance, LPCSTR Name, int Width, UINT Flags) {
    if (Flags & LR_LOADFROMFILE) return CursorFromFile(Name, Width);
    HCURSOR Cursor = CursorFromResources(Instance, Name, Width);
    if (!Cursor) SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
    return Cursor;
}

}  // namespace

HCURSOR LoadCursor(HINSTANCE Instance, LPCSTR Name) {
    // The system cursors are known by their ids; a back end maps them to its own.
    if (IsSystemCursor(Instance, Name)) return reinterpret_cast<HCURSOR>(const_cast<char*>(Name));
    return static_cast<HCURSOR>(LoadImage(Instance, Name, IMAGE_CURSOR, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
}

HICON LoadIcon(HINSTANCE Instance, LPCSTR Name) {
    if (IsMessageIcon(Instance, Name)) return SharedMessageIcon(Name, GetSystemMetrics(SM_CXICON));
    // The other system icons, like the system cursors, are known by their ids.
    if (Instance || !IS_INTRESOURCE(Name)) return nullptr;
    return reinterpret_cast<HICON>(const_cast<char*>(Name));
}

HANDLE LoadImage(HINSTANCE Instance, LPCSTR Name, UINT Type, int Width, int Height, UINT Flags) {
    bool FromFile = Flags & LR_LOADFROMFILE;
    if (Type == IMAGE_ICON && !FromFile && IsMessageIcon(Instance, Name))
        return SharedMessageIcon(Name, Width > 0 ? Width : GetSystemMetrics(SM_CXICON));
    if (Type != IMAGE_CURSOR || !Name || (FromFile && IS_INTRESOURCE(Name))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!FromFile && IsSystemCursor(Instance, Name)) return LoadCursor(nullptr, Name);
    if (Width == 0) Width = Height ? Height : GetSystemMetrics(SM_CXCURSOR);
    if (!(Flags & LR_SHARED)) return LoadCursorImage(Instance, Name, Width, Flags);
    std::lock_guard Guard(UserLock());
    TSharedKey Key{Instance, FromFile ? String(Name) : NameKey(Name), Width};
    auto It = SharedCursors().find(Key);
    if (It != SharedCursors().end()) return It->second;
    HCURSOR Cursor = LoadCursorImage(Instance, Name, Width, Flags);
    if (Cursor) SharedCursors()[Key] = Cursor;
    return Cursor;
}

namespace {

// Bitmap stretched to Width x Height, in its own depth.
HBITMAP StretchedCopy(HBITMAP Bitmap, int Width, int Height) {
    BITMAP B{};
    GetObject(Bitmap, sizeof(B), &B);
    HBITMAP Copy = CreateBitmap(Width, Height, 1, B.bmBitsPixel == 1 ? 1 : 32, nullptr);
    HDC From = CreateCompatibleDC(nullptr), To = CreateCompatibleDC(nullptr);
    HGDIOBJ OldFrom = SelectObject(From, Bitmap), OldTo = SelectObject(To, Copy);
    StretchBlt(To, 0, 0, Width, Height, From, 0, 0, B.bmWidth, B.bmHeight, SRCCOPY);
    SelectObject(From, OldFrom);
    SelectObject(To, OldTo);
    DeleteDC(From);
    DeleteDC(To);
    return Copy;
}

}  // namespace

HANDLE CopyImage(HANDLE Image, UINT Type, int Width, int Height, UINT /*Flags*/) {
    ICONINFO Info;
    if (Type != IMAGE_ICON || !GetIconInfo(static_cast<HICON>(Image), &Info)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    BITMAP Mask{};
    GetObject(Info.hbmMask, sizeof(Mask), &Mask);
    const int IconWidth = Mask.bmWidth, IconHeight = Info.hbmColor ? Mask.bmHeight : Mask.bmHeight / 2;
    if (Width == 0) Width = IconWidth;
    if (Height == 0) Height = IconHeight;
    ICONINFO Sized = Info;
    // A colourless icon keeps its image below its mask, so both halves stretch together.
    Sized.hbmMask = StretchedCopy(Info.hbmMask, Width, Info.hbmColor ? Height : Height * 2);
    Sized.hbmColor = Info.hbmColor ? StretchedCopy(Info.hbmColor, Width, Height) : nullptr;
    HICON Copy = CreateIconIndirect(&Sized);
    for (HBITMAP Bitmap : {Info.hbmMask, Info.hbmColor, Sized.hbmMask, Sized.hbmColor})
        if (Bitmap) DeleteObject(Bitmap);
    return Copy;
}
