// The self-extracting program. TCABFile.ConvertToSFX stores a cabinet archive as this program's
// resource "SFX"; running the result extracts the archive into the folder given as the argument,
// or into the current folder.
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

#include "distribution/cabfdi.h"
#include "platform/rtl/FileUtils.h"
#include "platform/win/Resources.h"
#include "platform/win/Shell.h"

int main(int argc, char** argv) {
    HRSRC Archive = FindResourceA(nullptr, "SFX", RT_RCDATA);
    if (!Archive) {
        std::fprintf(stderr, "This program carries no archive.\n");
        return 2;
    }
    const char* Bytes = static_cast<const char*>(LockResource(LoadResource(nullptr, Archive)));
    String TempFolder;
    GetTempPath(TempFolder);
    String CabName = TempFolder + "sfxXXXXXX";
    int Handle = mkstemp(CabName.data());
    if (Handle < 0) {
        std::fprintf(stderr, "Cannot create a temporary file.\n");
        return 1;
    }
    close(Handle);
    SaveFileAtomically(CabName, std::string_view(Bytes, SizeofResource(nullptr, Archive)));
    Integer Result = ExtractCAB(CabName, argc > 1 ? argv[1] : "");
    DeleteFile(CabName);
    if (Result != 0) {
        std::fprintf(stderr, "The archive could not be extracted.\n");
        return 1;
    }
    return 0;
}
