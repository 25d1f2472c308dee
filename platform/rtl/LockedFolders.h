// Private folders in a shared place (the temporary folder), each locked while the process that made
// it lives, and their removal, which never follows a link: others may write where they lie.
#pragma once
#include <functional>

#include "platform/rtl/Types.h"

// Makes the new folder Parent/Prefix + 6 unique characters (mode 0700), Path naming it, and locks
// it: answers the open folder, whose lock lasts while this descriptor (or a copy a child process
// inherited) is open. -1 when it cannot be made or locked, errno saying why.
int MakeLockedFolder(const String& Parent, const String& Prefix, String& Path);
// Removes each folder Parent/Prefix + 6 characters whose lock is free: its owner has ended without
// removing it. Abandoned, when given, is called with the path of each, locked, before it goes; a
// folder for which it answers false stays. Answers whether none of them is in use (locked).
bool RemoveAbandonedFolders(const String& Parent, const String& Prefix,
                            const std::function<bool(const String& Path)>& Abandoned = {});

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
