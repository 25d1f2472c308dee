// The private folder of one build, and the removal of folders that never follows a link: the
// folders removed lie where others may write (the temporary folder, a shared release folder).
#pragma once
#include <functional>

#include "platform/rtl/Types.h"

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

// Calls Visit with the name of each entry of the folder open as Folder, but "." and "..". False when
// it cannot be read.
bool ForEachFolderEntry(int Folder, const std::function<void(const char* Name)>& Visit);
// Removes what the folder open as Folder holds, through that descriptor: a link is removed, never
// followed, and a folder inside is entered only as what it was when opened. False when something
// is left.
bool RemoveFolderContents(int Folder);
// Removes the folder Name of the folder open as Parent with everything in it, as above. True when
// it is gone (or was never there).
bool RemoveFolderAt(int Parent, const String& Name);
