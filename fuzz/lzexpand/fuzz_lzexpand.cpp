// An LZ-compressed (SZDD) file from outside, expanded in memory and through the file routines
// under the name recorded in it.
#include "fuzz/support/FuzzSupport.h"
#include "platform/win/LZExpand.h"
#include "platform/win/SzddFormat.h"

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    (void)Szdd::Expand(std::vector<Byte>(Data, Data + Size));
    const std::string Source = WriteScratchFile("input.ex_", Data, Size);
    String Expanded;
    GetExpandedName(Source, Expanded);
    OFSTRUCT Open;
    const INT Input = LZOpenFile(Source.c_str(), &Open, OF_READ);
    if (Input < 0) return;
    const INT Output = LZOpenFile((ScratchFolder() + "/expanded").c_str(), &Open, OF_CREATE);
    if (Output >= 0) {
        LZCopy(Input, Output);
        LZClose(Output);
    }
    LZClose(Input);
}
