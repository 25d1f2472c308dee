#include "graphics/VersionText.h"

#include "platform/rtl/SysUtils.h"

String PackedVersionText(Cardinal Packed) {
    return Format("%d.%d.%d.%d", {Packed >> 24, (Packed >> 16) & 0xFF, (Packed >> 8) & 0xFF, Packed & 0xFF});
}
