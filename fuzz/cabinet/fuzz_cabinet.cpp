// libFuzzer target: an arbitrary file offered to the cabinet library for listing and extraction.
// The cabinet is served from memory and extracted files are only counted.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Input, std::size_t InputSize) {
    Data = Input;
    Size = InputSize;
    ERF Erf;
    HFDI Context = FDICreate(Alloc, Free, Open, Read, Write, Close, Seek, cpu80386, &Erf);
    if (!Context) return 0;
    FDICABINETINFO Info;
    char Path[] = "/fuzz/input.cab";
    INT_PTR Handle = Open(Path, 0, 0);
    if (FDIIsCabinet(Context, Handle, &Info)) {
        char Name[] = "input.cab";
        char Folder[] = "/fuzz/";
        FDICopy(Context, Name, Folder, 0, Notify, nullptr, nullptr);
    }
    FDIDestroy(Context);
    return 0;
}
