// szdd_pack <input> <output> [<expanded name>]: writes <output> as the input compressed in the
// platform's LZ (SZDD) format. The last character of the expanded name (by default the input's
// name) is recorded for the expansion: "a.exe" packed as "a.ex_" expands to "a.exe" again.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/win/SzddFormat.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: szdd_pack <input> <output> [<expanded name>]\n");
        return 2;
    }
    std::ifstream In(argv[1], std::ios::binary);
    std::vector<Byte> Contents(std::istreambuf_iterator<char>(In), {});
    if (!In.eof() && !In) {
        std::fprintf(stderr, "szdd_pack: cannot read %s\n", argv[1]);
        return 1;
    }
    const String Name = fs::path(argc == 4 ? argv[3] : argv[1]).filename().string();
    const std::vector<Byte> Packed = Szdd::Compress(Contents, Name.empty() ? 0 : Name.back());
    // Written next to the target and renamed, so that a failed run leaves no partial file.
    const String Temporary = String(argv[2]) + ".tmp";
    std::ofstream Out(Temporary, std::ios::binary | std::ios::trunc);
    Out.write(reinterpret_cast<const char*>(Packed.data()), std::streamsize(Packed.size()));
    Out.close();
    std::error_code Error;
    if (!Out || (fs::rename(Temporary, argv[2], Error), Error)) {
        fs::remove(Temporary, Error);
        std::fprintf(stderr, "szdd_pack: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
