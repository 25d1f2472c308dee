// libFuzzer target: an arbitrary file offered to the cabinet library for listing and extraction,
// first served from memory with the extracted files only counted, then through the update client's
// ExtractCAB and the TCABFile component into a private folder that holds an installed file, links
// out of the folder and a linked sub-folder. Nothing may change outside the target folders.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "distribution/cabfdi.h"
#include "distribution/cabfiles.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/cabinet/Fdi.h"

namespace {

constexpr INT_PTR CabinetHandle = 1;
constexpr INT_PTR OutputHandle = 2;
constexpr long LargestFile = 16 << 20;  // larger files are skipped to keep each run short

const std::uint8_t* Data = nullptr;
std::size_t Size = 0;
long Position = 0;

void* Alloc(ULONG Bytes) { return std::malloc(Bytes); }
void Free(void* Memory) { std::free(Memory); }

INT_PTR Open(char* Name, int, int) {
    Position = 0;
    return std::strcmp(Name, "/fuzz/input.cab") == 0 ? CabinetHandle : -1;
}

UINT Read(INT_PTR Handle, void* Buffer, UINT Count) {
    if (Handle != CabinetHandle) return static_cast<UINT>(-1);
    std::size_t Left = Size - static_cast<std::size_t>(Position);
    std::size_t Take = Count < Left ? Count : Left;
    std::memcpy(Buffer, Data + Position, Take);
    Position += static_cast<long>(Take);
    return static_cast<UINT>(Take);
}

UINT Write(INT_PTR Handle, void*, UINT Count) { return Handle == OutputHandle ? Count : static_cast<UINT>(-1); }
int Close(INT_PTR) { return 0; }

long Seek(INT_PTR Handle, long Distance, int Origin) {
    if (Handle != CabinetHandle) return -1;
    long Base = Origin == SEEK_SET ? 0 : Origin == SEEK_CUR ? Position : static_cast<long>(Size);
    if (Base + Distance < 0 || Base + Distance > static_cast<long>(Size)) return -1;
    return Position = Base + Distance;
}

INT_PTR Notify(FDINOTIFICATIONTYPE Type, PFDINOTIFICATION Info) {
    if (Type == fdintCOPY_FILE) return Info->cb <= LargestFile ? OutputHandle : 0;
    if (Type == fdintCLOSE_FILE_INFO) return TRUE;
    return 0;
}

namespace fs = std::filesystem;

// A private folder for the whole run: "outside" holds what links point to; each target is made anew.
const fs::path& Root() {
    static const fs::path Folder = [] {
        std::string Template = (fs::temp_directory_path() / "fuzz-cabinet-XXXXXX").string();
        if (!mkdtemp(Template.data())) std::abort();
        fs::create_directories(fs::path(Template) / "outside");
        std::ofstream(fs::path(Template) / "outside" / "victim") << "outside";
        return fs::path(Template);
    }();
    return Folder;
}

void PrepareTarget(const fs::path& Target) {
    fs::remove_all(Target);
    fs::create_directories(Target);
    std::ofstream(Target / "a.txt") << "installed";
    fs::create_symlink(Root() / "outside" / "victim", Target / "link");
    fs::create_symlink(Root() / "outside" / "missing", Target / "dangling");
    fs::create_directory_symlink(Root() / "outside", Target / "sub");
}

// The outside folder must hold exactly what it held before.
void CheckOutside() {
    std::size_t Entries = 0;
    for (const auto& Entry : fs::directory_iterator(Root() / "outside")) {
        (void)Entry;
        ++Entries;
    }
    std::ifstream Victim(Root() / "outside" / "victim");
    std::string Text((std::istreambuf_iterator<char>(Victim)), std::istreambuf_iterator<char>());
    if (Entries != 1 || Text != "outside") {
        std::fprintf(stderr, "extraction wrote outside its folder\n");
        std::abort();
    }
}

void ExtractThroughTheComponents(const std::uint8_t* Input, std::size_t InputSize) {
    const fs::path Cabinet = Root() / "input.cab";
    std::ofstream(Cabinet, std::ios::binary).write(reinterpret_cast<const char*>(Input), std::streamsize(InputSize));
    PrepareTarget(Root() / "fdi");
    String Failure;
    ExtractCAB(Cabinet.string(), (Root() / "fdi").string(), &Failure);
    CheckOutside();

    PrepareTarget(Root() / "component");
    TCABFile Component(nullptr);
    Component.SetCABFile(Cabinet.string());
    Component.SetTargetPath((Root() / "component").string());
    Component.GetContents();
    Component.ExtractAll();
    CheckOutside();
}

}  // namespace

void FuzzInput(const std::uint8_t* Input, std::size_t InputSize) {
    ExtractThroughTheComponents(Input, InputSize);
    Data = Input;
    Size = InputSize;
    ERF Erf;
    HFDI Context = FDICreate(Alloc, Free, Open, Read, Write, Close, Seek, cpu80386, &Erf);
    if (!Context) return;
    FDICABINETINFO Info;
    char Path[] = "/fuzz/input.cab";
    INT_PTR Handle = Open(Path, 0, 0);
    if (FDIIsCabinet(Context, Handle, &Info)) {
        char Name[] = "input.cab";
        char Folder[] = "/fuzz/";
        FDICopy(Context, Name, Folder, 0, Notify, nullptr, nullptr);
    }
    FDIDestroy(Context);
}
