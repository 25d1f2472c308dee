// The identifiers form files write for the drawing settings components publish.
#include "graphics/VazGDIP.h"

template <>
const std::vector<String>& EnumIdents<TAntiAlias>() {
    static const std::vector<String> Idents{"aaNone", "aaClearType", "aaAntiAlias"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<StringTrimming>() {
    static const std::vector<String> Idents{"StringTrimmingNone", "StringTrimmingCharacter", "StringTrimmingWord",
                                            "StringTrimmingEllipsisCharacter", "StringTrimmingEllipsisWord",
                                            "StringTrimmingEllipsisPath"};
    return Idents;
}
