// The update client's cabinet extraction: unpacks a whole CAB archive into a folder through the
// cabinet library's FDI calls.
#pragma once
#include "platform/rtl/Types.h"

// 0 when every file was extracted, -1 on any failure, with Failure (when given) naming each member
// that failed and why. An empty TargetFolder extracts relative to the current folder. A member
// replaces its file only once it is complete; a refused name does not stop the others.
Integer ExtractCAB(const String& ArchiveName, const String& TargetFolder, String* Failure = nullptr);
