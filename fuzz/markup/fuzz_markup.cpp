// Markup from outside must neither crash nor hang the renderer or the tag stripper.
#include <cstddef>
#include <cstdint>

#include "markup/HTMLDraw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    static TBitmap* Bitmap = new TBitmap(300, 200);
    const String Text(reinterpret_cast<const char*>(Data), Size);
    (void)StripHTML(Text);
    String Anchor, Plain, Title;
    Integer SizeX = 0, SizeY = 0, LinkCount = 0, LinkAtPoint = -1;
    TRect LinkRect{};
    for (bool Measure : {true, false}) {
        DrawHTMLText(Bitmap->Canvas(), Text, Rect(0, 0, 300, 200), nullptr, 40, 10, 0, 1, 2,
                     true, Measure, false, false, false, true, true, false, 1.0, clBlue, clNone,
                     clNone, clGray, Anchor, Plain, Title, SizeX, SizeY, LinkCount, LinkAtPoint,
                     LinkRect, nullptr, nullptr, 0, TBiDiMode::bdLeftToRight, clHighlight,
                     clHighlightText, {});
    }
    return 0;
}
