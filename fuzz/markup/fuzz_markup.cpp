// Markup from outside must neither crash nor hang the renderers or the tag stripper.
#include <cstddef>
#include <cstdint>

#include "markup/HTMLDraw.h"
#include "markup/HTMLDrawGDIP.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    static TBitmap* Bitmap = new TBitmap(300, 200);
    static TGPGraphics* Graphics = new TGPGraphics(Bitmap->Canvas()->Handle());
    // Addresses in fuzzed markup must not reach the file system.
    THTMLPictureCache Cache;
    Cache.SetAllowFileSources(false);
    const String Text(reinterpret_cast<const char*>(Data), Size);
    (void)StripHTML(Text);
    String Anchor, Plain, Title;
    Integer SizeX = 0, SizeY = 0, LinkCount = 0, LinkAtPoint = -1;
    TRect LinkRect{};
    const struct {
        bool HitTest, Measure;
    } Modes[] = {{false, true}, {true, false}, {false, false}};
    for (auto M : Modes) {
        DrawHTMLText(Bitmap->Canvas(), Text, Rect(0, 0, 300, 200), nullptr, 40, 10, 0, 1, 2, M.HitTest, M.Measure,
                     false, false, false, true, true, false, 1.0, clBlue, clNone, clNone, clGray, Anchor, Plain,
                     Title, SizeX, SizeY, LinkCount, LinkAtPoint, LinkRect, &Cache, nullptr, 0,
                     TBiDiMode::bdLeftToRight, clHighlight, clHighlightText, {});
        DrawHTMLTextGDIP(Graphics, Bitmap->Canvas()->Font(), Text, Rect(0, 0, 300, 200), nullptr, 40, 10, 0, 1, 2,
                         M.HitTest, M.Measure, false, false, false, true, true, 1.0, clBlue, clNone, clNone, clGray,
                         Anchor, Plain, Title, SizeX, SizeY, LinkCount, LinkAtPoint, LinkRect, nullptr, nullptr, 0);
    }
    return 0;
}
