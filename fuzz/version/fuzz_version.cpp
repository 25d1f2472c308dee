// libFuzzer target: the version record of a program file (a Windows program's resource or the note
// of our own programs), read as the update client and the builder read it, and every value of the
// block asked for and read to its end.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/support/FuzzSupport.h"
#include "platform/win/Version.h"

namespace {

volatile std::uint8_t Sink;

void Touch(const void* Data, UINT Length) {
    const auto* Bytes = static_cast<const std::uint8_t*>(Data);
    for (UINT I = 0; I < Length; ++I) Sink = Bytes[I];
}

}  // namespace

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string File = WriteScratchFile("program", Data, Size);
    DWORD Handle = 0;
    const DWORD BlockSize = GetFileVersionInfoSize(File.c_str(), &Handle);
    if (BlockSize == 0) return;
    std::vector<BYTE> Block(BlockSize);
    if (!GetFileVersionInfo(File.c_str(), Handle, BlockSize, Block.data())) return;
    // The fixed part, read as the callers read it.
    VS_FIXEDFILEINFO* Fixed = nullptr;
    UINT FixedLength = 0;
    if (VerQueryValue(Block.data(), "\\", reinterpret_cast<LPVOID*>(&Fixed), &FixedLength) && Fixed) {
        Sink = std::uint8_t(Fixed->dwSignature ^ Fixed->dwFileVersionMS ^ Fixed->dwFileVersionLS);
        Touch(Fixed, FixedLength);
    }
    for (const char* Path : {"\\VarFileInfo\\Translation", "\\StringFileInfo\\040904B0\\FileVersion",
                             "\\StringFileInfo\\040904b0\\CompanyName", "\\StringFileInfo\\040904B0",
                             "\\StringFileInfo", "\\\\VarFileInfo\\", "\\Missing\\Value"}) {
        LPVOID Value = nullptr;
        UINT Length = 0;
        if (VerQueryValue(Block.data(), Path, &Value, &Length) && Value) Touch(Value, Length);
    }
}
