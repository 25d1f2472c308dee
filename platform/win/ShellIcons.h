// The file types and icons of the desktop behind the shell's file information: MIME types and
// their descriptions from the shared MIME database, icons from the freedesktop icon theme
// ("Adwaita", then the themes it inherits and "hicolor"). Both are read from $XDG_DATA_HOME and
// $XDG_DATA_DIRS (icons also from ~/.icons), once for each value of those variables.
#pragma once
#include "platform/rtl/Types.h"

// The MIME type of a file of this name: "inode/directory" for a folder; else the type whose glob
// in the database matches the name best (heaviest, then longest pattern); else
// "application/x-executable" for an executable and "application/octet-stream" for anything else.
String ShellMimeType(const String& FileName, bool Folder, bool Executable);

// The database's description of a type, first letter upper-cased ("Plain text document"); ""
// for a type it does not describe.
String ShellTypeName(const String& MimeType);

// The name of the theme icon for files of a type (an open folder with Open): the database's icon,
// the type's own, its generic icon, then "<media>-x-generic", the first that the theme has as a
// PNG; "" when it has none of them.
String ShellIconName(const String& MimeType, bool Open = false);

// The PNG file of a theme icon nearest to Size pixels square; "" when there is none.
String ShellIconFile(const String& IconName, int Size);
