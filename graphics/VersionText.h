// The Version text of a component: its packed version number, one byte each for major, minor,
// release and build, most significant first, printed in decimal and joined by points.
#pragma once
#include "platform/rtl/Types.h"

String PackedVersionText(Cardinal Packed);
