// The private folder of one build. The removal of folders it uses (from LockedFolders.h) never
// follows a link: the folders removed lie where others may write (the temporary folder, a shared
// release folder).
#pragma once
#include "platform/rtl/LockedFolders.h"

// The folder in which one build makes its CABs, "_NEW" copies and signature under their upload
// names, so that the user's own files are never touched; removed with its files at the end. It is
// locked while the build lasts: one whose lock is free was left by a build that was killed, and the
// next build removes it.
class TBuildFolder {
public:
    TBuildFolder();
    ~TBuildFolder();
    TBuildFolder(const TBuildFolder&) = delete;
    TBuildFolder& operator=(const TBuildFolder&) = delete;
    const String& Path() const { return FPath; }

private:
    String FPath;
    int FHandle = -1;  // the folder itself, open and locked
};
