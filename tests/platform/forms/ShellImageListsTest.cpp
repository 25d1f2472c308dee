// The shell's file information over the desktop's MIME database and icon theme, as installed on
// the machine, for a fixture folder of files; the icons go to a PNG in the build folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>

#include "platform/forms/ImgList.h"
#include "platform/forms/PngImage.h"
#include "platform/win/Kernel32.h"
#include "platform/win/Shell.h"
#include "tests/support/TempFolder.h"

namespace {

class ShellImageLists : public testing::Test {
protected:
    void SetUp() override {
        for (const char* Name : {"notes.txt", "other.txt", "photo.png", "archive.zip", "folder/inner.txt", "run"})
            Folder.Write(Name, "x");
        chmod(Path("run").c_str(), 0755);
    }
    String Path(const char* Name) const { return Folder.File(Name); }
    SHFILEINFO Info(const String& File, UINT Flags, DWORD Attributes = 0, DWORD_PTR* Answer = nullptr) {
        SHFILEINFO Result;
        DWORD_PTR A = SHGetFileInfo(File.c_str(), Attributes, &Result, sizeof Result, Flags);
        if (Answer) *Answer = A;
        return Result;
    }
    Integer Index(const String& File) { return Info(File, SHGFI_SYSICONINDEX).iIcon; }
    // The pixels of an icon that differ from the white they are drawn on.
    static Integer InkOf(HIMAGELIST List, Integer Index, Integer Size) {
        TBitmap B(Size, Size);
        B.Canvas()->Brush()->SetColor(clWhite);
        B.Canvas()->FillRect(Rect(0, 0, Size, Size));
        ImageList_Draw(List, Index, B.Canvas()->Handle(), 0, 0, ILD_TRANSPARENT);
        Integer Ink = 0;
        for (Integer Y = 0; Y < Size; ++Y)
            for (Integer X = 0; X < Size; ++X) Ink += B.Canvas()->Pixels(X, Y) != clWhite;
        return Ink;
    }

    TTempFolder Folder;
};

TEST_F(ShellImageLists, NamesAndTypesOfFilesAndFolders) {
    const struct {
        const char* Name;
        const char* Type;
    } Cases[] = {{"notes.txt", "Plain text document"}, {"photo.png", "PNG image"}, {"archive.zip", "Zip archive"},
                 {"folder", "Folder"}, {"run", "Executable"}};
    for (const auto& C : Cases) {
        DWORD_PTR Answer = 0;
        SHFILEINFO I = Info(Path(C.Name), SHGFI_DISPLAYNAME | SHGFI_TYPENAME, 0, &Answer);
        EXPECT_NE(Answer, 0u) << C.Name;
        EXPECT_STREQ(I.szDisplayName, C.Name);
        EXPECT_STREQ(I.szTypeName, C.Type) << C.Name;
    }
    EXPECT_EQ(SHGetFileInfo(Path("missing.pdf").c_str(), 0, nullptr, 0, SHGFI_TYPENAME), 0u);
    SHFILEINFO Missing;
    EXPECT_EQ(SHGetFileInfo(Path("missing.pdf").c_str(), 0, &Missing, sizeof Missing, SHGFI_TYPENAME), 0u)
        << "a path that does not exist";
    EXPECT_EQ(Info(Path("missing.pdf"), SHGFI_TYPENAME | SHGFI_USEFILEATTRIBUTES, FILE_ATTRIBUTE_NORMAL).szTypeName,
              String("PDF document"))
        << "named as if it existed";
    EXPECT_EQ(Info(Path("missing"), SHGFI_TYPENAME | SHGFI_USEFILEATTRIBUTES, FILE_ATTRIBUTE_DIRECTORY).szTypeName,
              String("Folder"));
}

TEST_F(ShellImageLists, SystemImageListsHoldOneIconPerKindOfFile) {
    auto* Small = reinterpret_cast<HIMAGELIST>(SHGetFileInfo("", 0, nullptr, 0, SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    auto* Large = reinterpret_cast<HIMAGELIST>(SHGetFileInfo("", 0, nullptr, 0, SHGFI_SYSICONINDEX));
    ASSERT_NE(Small, nullptr);
    ASSERT_NE(Large, Small);
    int Cx = 0, Cy = 0;
    ImageList_GetIconSize(Small, &Cx, &Cy);
    EXPECT_EQ(Cx, 16);
    ImageList_GetIconSize(Large, &Cx, &Cy);
    EXPECT_EQ(Cy, 32);

    DWORD_PTR Answer = 0;
    const Integer Text = Info(Path("notes.txt"), SHGFI_SYSICONINDEX | SHGFI_SMALLICON, 0, &Answer).iIcon;
    EXPECT_EQ(reinterpret_cast<HIMAGELIST>(Answer), Small);
    ASSERT_GE(Text, 0);
    EXPECT_EQ(Index(Path("other.txt")), Text) << "one icon per kind";
    Info(Path("missing.txt"), SHGFI_SYSICONINDEX, 0, &Answer);
    EXPECT_EQ(Answer, 0u) << "a missing file fails";
    EXPECT_EQ(Info(Path("missing.txt"), SHGFI_SYSICONINDEX | SHGFI_USEFILEATTRIBUTES).iIcon, Text);
    std::set<Integer> Kinds;
    for (const char* Name : {"notes.txt", "photo.png", "archive.zip", "folder", "run"}) Kinds.insert(Index(Path(Name)));
    EXPECT_EQ(Kinds.size(), 5u) << "each kind its own icon";
    EXPECT_LT(*Kinds.rbegin(), ImageList_GetImageCount(Large));
    for (Integer I : Kinds) {
        EXPECT_GT(InkOf(Small, I, 16), 40) << I;
        EXPECT_GT(InkOf(Large, I, 32), 160) << I;
    }
}

TEST_F(ShellImageLists, IconsAreHandedOutAndDrawn) {
    const SHFILEINFO Large = Info(Path("photo.png"), SHGFI_ICON), Small = Info(Path("photo.png"), SHGFI_ICON | SHGFI_SMALLICON);
    ASSERT_NE(Large.hIcon, nullptr);
    ASSERT_NE(Small.hIcon, nullptr);
    TIcon Icon;
    Icon.SetHandle(Large.hIcon);
    EXPECT_EQ(Icon.Width(), 32);
    TIcon SmallIcon;
    SmallIcon.SetHandle(Small.hIcon);
    EXPECT_EQ(SmallIcon.Width(), 16);

    // Each kind of file, small and large, to look at.
    const char* Names[] = {"notes.txt", "photo.png", "archive.zip", "folder", "run"};
    TBitmap Sheet(5 * 40, 60);
    Sheet.Canvas()->Brush()->SetColor(clWhite);
    Sheet.Canvas()->FillRect(Rect(0, 0, Sheet.Width(), Sheet.Height()));
    for (int I = 0; I < 5; ++I) {
        DWORD_PTR SmallList = 0, LargeList = 0;
        const Integer Index = Info(Path(Names[I]), SHGFI_SYSICONINDEX | SHGFI_SMALLICON, 0, &SmallList).iIcon;
        Info(Path(Names[I]), SHGFI_SYSICONINDEX, 0, &LargeList);
        ImageList_Draw(reinterpret_cast<HIMAGELIST>(SmallList), Index, Sheet.Canvas()->Handle(), I * 40 + 12, 4, ILD_TRANSPARENT);
        ImageList_Draw(reinterpret_cast<HIMAGELIST>(LargeList), Index, Sheet.Canvas()->Handle(), I * 40 + 4, 24, ILD_TRANSPARENT);
    }
    TPngImage Png;
    Png.Assign(&Sheet);
    Png.SaveToFile(SHIPWRIGHT_BINARY_DIR "/shell-icons.png");
}

}  // namespace
