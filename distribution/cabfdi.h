// The update client's cabinet extraction: unpacks a whole CAB archive into a folder through the
// cabinet library's FDI calls.
#pragma once
#include "platform/rtl/Types.h"

// 0 when every file was extracted, -1 on any failure. An empty TargetFolder extracts relative to
// the current folder.
Integer ExtractCAB(const String& ArchiveName, const String& TargetFolder);
