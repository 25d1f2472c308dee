// The platform's Classes unit: streams, TList, TStrings and TStringList.
#pragma once
#include "platform/rtl/List.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StringList.h"
