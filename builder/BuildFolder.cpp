#include "builder/BuildFolder.h"

#include <unistd.h>

#include "platform/rtl/Exceptions.h"
#include "platform/win/Shell.h"

namespace {

constexpr const char* Prefix = "shipwright-";

}  // namespace

TBuildFolder::TBuildFolder() {
    String Temp;
    GetTempPath(Temp);
    RemoveAbandonedFolders(Temp, Prefix);
    FHandle = MakeLockedFolder(Temp, Prefix, FPath);
    if (FHandle < 0) throw EInOutError("Cannot create a build folder in " + Temp);
}

TBuildFolder::~TBuildFolder() {
    // An emptied folder is removed by name: should that name lead elsewhere now, only an empty
    // folder could go.
    if (RemoveFolderContents(FHandle)) ::rmdir(FPath.c_str());
    ::close(FHandle);
}
