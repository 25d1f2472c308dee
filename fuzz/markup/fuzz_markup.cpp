// Markup from outside must neither crash nor hang the renderers or the tag stripper.
#include <cstddef>
#include <cstdint>

#include "fuzz/support/FuzzSupport.h"
#include "markup/HTMLDraw.h"
#include "markup/HTMLDrawGDIP.h"

namespace {

TBitmap* Bitmap = nullptr;
TGPGraphics* Graphics = nullptr;

}  // namespace

// The font libraries load their caches on the first text.
void FuzzSetUp() {
    Bitmap = new TBitmap(300, 200);
    Graphics = new TGPGraphics(Bitmap->Canvas()->Handle());
    Bitmap->Canvas()->TextOut(0, 0, "warm");
}

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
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
}
