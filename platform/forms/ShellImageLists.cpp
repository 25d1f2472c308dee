// The shell's file information and its system image lists: the icons of the desktop's theme
// (platform/win/ShellIcons.h), each added to both lists the first time a file of its kind is
// asked for, so that an index stays the same for the life of the program.
#include <sys/stat.h>

#include <cstring>
#include <map>
#include <mutex>

#include "platform/forms/ImgList.h"
#include "platform/forms/PngImage.h"
#include "platform/rtl/FileUtils.h"
#include "platform/win/Shell.h"
#include "platform/win/ShellIcons.h"

namespace {

constexpr Integer SmallIconSize = 16, LargeIconSize = 32;

// Straight-alpha pixels scaled to Size square: each pixel the alpha-weighted mean of the source
// pixels it covers (the nearest one when enlarging).
std::vector<uint32_t> ScaledPixels(const std::vector<uint32_t>& Source, Integer Width, Integer Height, Integer Size) {
    std::vector<uint32_t> Out(size_t(Size) * size_t(Size));
    for (Integer Y = 0; Y < Size; ++Y)
        for (Integer X = 0; X < Size; ++X) {
            const Integer X0 = X * Width / Size, X1 = std::max(X0 + 1, (X + 1) * Width / Size);
            const Integer Y0 = Y * Height / Size, Y1 = std::max(Y0 + 1, (Y + 1) * Height / Size);
            uint64_t Alpha = 0, Channels[3] = {};
            for (Integer V = Y0; V < Y1; ++V)
                for (Integer U = X0; U < X1; ++U) {
                    const uint32_t P = Source[size_t(V) * size_t(Width) + size_t(U)];
                    const uint32_t A = P >> 24;
                    Alpha += A;
                    for (int C = 0; C < 3; ++C) Channels[C] += ((P >> (8 * C)) & 0xFF) * A;
                }
            const uint64_t Count = uint64_t(X1 - X0) * uint64_t(Y1 - Y0);
            uint32_t Pixel = uint32_t(Alpha / Count) << 24;
            for (int C = 0; C < 3; ++C)
                if (Alpha) Pixel |= uint32_t(Channels[C] / Alpha) << (8 * C);
            Out[size_t(Y) * size_t(Size) + size_t(X)] = Pixel;
        }
    return Out;
}

class TSystemImageLists {
public:
    TSystemImageLists() {
        for (TImageList* List : {&FSmall, &FLarge}) List->SetColorDepth(TColorDepth::cd32Bit);
    }
    TCustomImageList& List(bool Small) { return Small ? FSmall : FLarge; }

    // The index of a theme icon, added to both lists on its first use; -1 when it cannot be read.
    Integer IndexOf(const String& IconName) {
        if (IconName.empty()) return -1;
        if (auto It = FIndexes.find(IconName); It != FIndexes.end()) return It->second;
        TBitmap Small, Large;
        if (!Read(IconName, SmallIconSize, Small) || !Read(IconName, LargeIconSize, Large)) return FIndexes[IconName] = -1;
        FSmall.Add(&Small, nullptr);
        return FIndexes[IconName] = FLarge.Add(&Large, nullptr);
    }

    std::mutex Lock;

private:
    static bool Read(const String& IconName, Integer Size, TBitmap& Image) {
        const String File = ShellIconFile(IconName, Size);
        if (File.empty()) return false;
        TPngImage Png;
        try {
            TMemoryStream Data;
            Data.LoadFromFile(File);
            Png.LoadFromStream(&Data);
        } catch (const Exception&) {
            return false;  // an unreadable file in the theme shows no icon
        }
        if (Png.Empty()) return false;
        if (Png.Width() != Size || Png.Height() != Size)
            Png.SetPixels(Size, Size, ScaledPixels(Png.Pixels(), Png.Width(), Png.Height(), Size));
        Image.Assign(&Png);
        return true;
    }

    TImageList FSmall{nullptr, SmallIconSize, SmallIconSize};
    TImageList FLarge{nullptr, LargeIconSize, LargeIconSize};
    std::map<String, Integer> FIndexes;
};

TSystemImageLists& SystemImageLists() {
    static auto* Lists = new TSystemImageLists;  // handed out for the life of the program
    return *Lists;
}

// Copies Text into a buffer of Size bytes, cut at a whole character.
void CopyText(char* Buffer, size_t Size, const String& Text) {
    size_t N = std::min(Text.size(), Size - 1);
    while (N > 0 && N < Text.size() && (static_cast<unsigned char>(Text[N]) & 0xC0) == 0x80) --N;
    std::memcpy(Buffer, Text.data(), N);
    Buffer[N] = '\0';
}

}  // namespace

DWORD_PTR SHGetFileInfo(LPCSTR pszPath, DWORD dwFileAttributes, SHFILEINFO* psfi, UINT cbFileInfo, UINT uFlags) {
    TSystemImageLists& Lists = SystemImageLists();
    std::lock_guard Guard(Lists.Lock);
    TCustomImageList& List = Lists.List(uFlags & SHGFI_SMALLICON);
    const DWORD_PTR Answer = (uFlags & SHGFI_SYSICONINDEX) ? reinterpret_cast<DWORD_PTR>(List.Handle()) : 1;
    const String Path = NativePath(pszPath ? pszPath : "");
    if (Path.empty()) return (uFlags & SHGFI_SYSICONINDEX) ? Answer : 0;
    if (!psfi || cbFileInfo < sizeof(SHFILEINFO)) return 0;

    bool Folder = (dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0, Executable = false;
    if (!(uFlags & SHGFI_USEFILEATTRIBUTES)) {
        struct stat Info {};
        if (stat(Path.c_str(), &Info) != 0) return 0;
        Folder = S_ISDIR(Info.st_mode);
        Executable = S_ISREG(Info.st_mode) && (Info.st_mode & 0111);
    }
    const String Type = ShellMimeType(Path, Folder, Executable);
    if (uFlags & SHGFI_DISPLAYNAME) {
        const String Name = ExtractFileName(ExcludeTrailingPathDelimiter(Path));
        CopyText(psfi->szDisplayName, sizeof psfi->szDisplayName, Name.empty() ? Path : Name);
    }
    if (uFlags & SHGFI_TYPENAME) CopyText(psfi->szTypeName, sizeof psfi->szTypeName, ShellTypeName(Type));
    if (uFlags & (SHGFI_ICON | SHGFI_SYSICONINDEX)) {
        psfi->iIcon = Lists.IndexOf(ShellIconName(Type, uFlags & SHGFI_OPENICON));
        if (uFlags & SHGFI_ICON)
            psfi->hIcon = psfi->iIcon >= 0 ? ImageList_GetIcon(List.Handle(), psfi->iIcon, ILD_NORMAL) : nullptr;
    }
    return Answer;
}
