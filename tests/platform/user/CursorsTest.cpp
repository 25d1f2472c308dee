#include <cstring>
#include <fstream>

#include "tests/platform/user/UserFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using TBytes = std::vector<BYTE>;

void PutWord(TBytes& B, WORD V) {
    B.push_back(BYTE(V));
    B.push_back(BYTE(V >> 8));
}
void PutDword(TBytes& B, DWORD V) {
    PutWord(B, WORD(V));
    PutWord(B, WORD(V >> 16));
}

// A square 32-bit cursor DIB in one colour, its AND mask all opaque.
TBytes CursorDib(int Size, uint32_t Colour) {
    BITMAPINFOHEADER Header;
    Header.biWidth = Size;
    Header.biHeight = 2 * Size;
    Header.biBitCount = 32;
    TBytes B(sizeof(Header));
    std::memcpy(B.data(), &Header, sizeof(Header));
    for (int I = 0; I < Size * Size; ++I) PutDword(B, Colour);
    B.resize(B.size() + size_t((Size + 31) / 32 * 4 * Size), 0);
    return B;
}

// An RT_CURSOR image: the hot spot, then the DIB.
TBytes CursorResource(int Size, uint32_t Colour, WORD HotX, WORD HotY) {
    TBytes B;
    PutWord(B, HotX);
    PutWord(B, HotY);
    TBytes Dib = CursorDib(Size, Colour);
    B.insert(B.end(), Dib.begin(), Dib.end());
    return B;
}

// A cursor group naming RT_CURSOR resources by id.
TBytes CursorGroup(const std::vector<std::pair<int, WORD>>& SizesAndIds) {
    TBytes B;
    PutWord(B, 0);
    PutWord(B, 2);
    PutWord(B, WORD(SizesAndIds.size()));
    for (auto [Size, Id] : SizesAndIds) {
        PutWord(B, WORD(Size));
        PutWord(B, WORD(2 * Size));
        PutWord(B, 1);
        PutWord(B, 32);
        PutDword(B, DWORD(CursorDib(Size, 0).size() + 4));
        PutWord(B, Id);
    }
    return B;
}

// A .cur file with one image.
TBytes CurFile(int Size, uint32_t Colour, WORD HotX, WORD HotY) {
    TBytes Dib = CursorDib(Size, Colour);
    TBytes B;
    PutWord(B, 0);
    PutWord(B, 2);
    PutWord(B, 1);
    B.push_back(BYTE(Size));
    B.push_back(BYTE(Size));
    B.push_back(0);
    B.push_back(0);
    PutWord(B, HotX);
    PutWord(B, HotY);
    PutDword(B, DWORD(Dib.size()));
    PutDword(B, 6 + 16);
    B.insert(B.end(), Dib.begin(), Dib.end());
    return B;
}

void RegisterCursorResources() {
    static const TBytes Group = CursorGroup({{16, 101}, {32, 102}});
    static const TBytes Small = CursorResource(16, 0xFF00FF00, 1, 2);
    static const TBytes Large = CursorResource(32, 0xFF0000FF, 3, 4);
    static const TBytes Single = CursorResource(32, 0xFFFF0000, 5, 6);
    static const TBytes File = CurFile(32, 0xFFFF0000, 7, 8);
    static const TEmbeddedResource Table[] = {
        {"", "GROUP_CURSOR", "POINTER", Group.data(), Group.size()},
        {"", "CURSOR", "101", Small.data(), Small.size()},
        {"", "CURSOR", "102", Large.data(), Large.size()},
        {"", "CURSOR", "SINGLE", Single.data(), Single.size()},
        {"", "GROUP_CURSOR", "COMPILEDFILE", File.data(), File.size()},
    };
    static TEmbeddedResourceRegistrar Registrar(Table, std::size(Table));
}

struct TCursorFacts {
    DWORD HotX = 0, HotY = 0;
    int Width = 0;
    COLORREF Drawn = CLR_INVALID;
};

TCursorFacts Facts(HCURSOR Cursor) {
    TCursorFacts F;
    ICONINFO Info;
    if (!GetIconInfo(Cursor, &Info)) return F;
    F.HotX = Info.xHotspot;
    F.HotY = Info.yHotspot;
    BITMAP Bm;
    GetObject(Info.hbmColor, sizeof(Bm), &Bm);
    F.Width = Bm.bmWidth;
    DeleteObject(Info.hbmColor);
    DeleteObject(Info.hbmMask);
    HDC Screen = GetDC(nullptr);
    HDC Mem = CreateCompatibleDC(Screen);
    HBITMAP Target = CreateCompatibleBitmap(Screen, 40, 40);
    ReleaseDC(nullptr, Screen);
    HGDIOBJ Old = SelectObject(Mem, Target);
    DrawIconEx(Mem, 0, 0, Cursor, 0, 0, 0, nullptr, DI_NORMAL);
    F.Drawn = GetPixel(Mem, 2, 2);
    SelectObject(Mem, Old);
    DeleteObject(Target);
    DeleteDC(Mem);
    return F;
}

class CursorsTest : public TUserTest {
protected:
    void SetUp() override {
        TUserTest::SetUp();
        RegisterCursorResources();
    }
};

TEST_F(CursorsTest, GroupsPickTheImageClosestToTheSizeAskedFor) {
    HCURSOR Shared = LoadCursor(nullptr, "POINTER");
    ASSERT_NE(Shared, nullptr);
    EXPECT_EQ(LoadCursor(nullptr, "pointer"), Shared);  // names ignore case; shared handles repeat
    TCursorFacts Large = Facts(Shared);
    EXPECT_EQ(Large.Width, 32);
    EXPECT_EQ(Large.HotX, 3u);
    EXPECT_EQ(Large.HotY, 4u);
    EXPECT_EQ(Large.Drawn, RGB(0, 0, 255));

    auto Small = static_cast<HCURSOR>(LoadImage(nullptr, "POINTER", IMAGE_CURSOR, 16, 16, LR_DEFAULTCOLOR));
    ASSERT_NE(Small, nullptr);
    EXPECT_NE(Small, LoadCursor(nullptr, "POINTER"));
    TCursorFacts F = Facts(Small);
    EXPECT_EQ(F.Width, 16);
    EXPECT_EQ(F.HotX, 1u);
    EXPECT_EQ(F.Drawn, RGB(0, 255, 0));
    EXPECT_TRUE(DestroyIcon(Small));
}

TEST_F(CursorsTest, SingleCursorsAndCursorFilesLoadFromResourcesOrDisk) {
    TCursorFacts Single = Facts(LoadCursor(nullptr, "SINGLE"));
    EXPECT_EQ(Single.HotX, 5u);
    EXPECT_EQ(Single.Drawn, RGB(255, 0, 0));
    TCursorFacts Compiled = Facts(LoadCursor(nullptr, "COMPILEDFILE"));
    EXPECT_EQ(Compiled.HotY, 8u);

    TTempFolder Folder;
    String Name = Folder.File("hand.cur");
    TBytes Bytes = CurFile(32, 0xFF00FF00, 9, 10);
    std::ofstream(Name, std::ios::binary).write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Bytes.size()));
    auto FromFile = static_cast<HCURSOR>(LoadImage(nullptr, Name.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE));
    TCursorFacts F = Facts(FromFile);
    EXPECT_EQ(F.HotX, 9u);
    EXPECT_EQ(F.HotY, 10u);
    EXPECT_EQ(F.Drawn, RGB(0, 255, 0));
    DestroyIcon(FromFile);
}

TEST_F(CursorsTest, MissingOrDamagedCursorsAreRefused) {
    EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), reinterpret_cast<HCURSOR>(const_cast<char*>(IDC_ARROW)));
    SetLastError(0);
    EXPECT_EQ(LoadCursor(nullptr, "NOSUCH"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_RESOURCE_NAME_NOT_FOUND);
    EXPECT_EQ(LoadImage(nullptr, "POINTER", IMAGE_BITMAP, 0, 0, 0), nullptr);

    TTempFolder Folder;
    EXPECT_EQ(LoadImage(nullptr, Folder.File("none.cur").c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    TBytes Bytes = CurFile(32, 0, 0, 0);
    for (size_t Cut : {size_t(4), size_t(30), Bytes.size() - 10}) {
        String Name = Folder.File("cut.cur");
        std::ofstream(Name, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(Bytes.data()), std::streamsize(Cut));
        EXPECT_EQ(LoadImage(nullptr, Name.c_str(), IMAGE_CURSOR, 0, 0, LR_LOADFROMFILE), nullptr) << Cut;
    }
}

}  // namespace
