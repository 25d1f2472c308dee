// A fill preset from outside (a section of an INI file: colours, gradients, hatches, opacities,
// rounding, shadow, glow and two pictures as hexadecimal text) loaded into a fill, which paints
// itself at a few sizes; then written and loaded again: the written section must read back to
// itself.
#include <cstdlib>

#include "fuzz/support/FuzzSupport.h"
#include "graphics/GDIPFill.h"

namespace {

TGPBitmap* Surface = nullptr;
TGPGraphics* Graphics = nullptr;

void Paint(TGDIPFill& Fill) {
    for (const TGPRectF& R : {TGPRectF{0, 0, 120, 60}, TGPRectF{10, 5, 3, 40}, TGPRectF{0, 0, 0, 0}}) {
        Fill.Fill(Graphics, R);
        Fill.DrawGlow(Graphics, R);
    }
}

String Section(TGDIPFill& Fill, const String& FileName) {
    Fill.SaveToFile(FileName, "Fill");
    TMemIniFile Ini(FileName);
    TStringList Lines;
    Ini.ReadSectionValues("Fill", &Lines);
    return Lines.Text();
}

}  // namespace

void FuzzSetUp() {
    Surface = new TGPBitmap(160, 80);
    Graphics = TGPGraphics::FromImage(Surface);
}

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    const String File = WriteScratchFile("fills.ini", Data, Size);
    TGDIPFill Fill;
    try {
        Fill.LoadFromFile(File, "Fill");
    } catch (const Exception&) {
    }
    Paint(Fill);

    const String Written = Section(Fill, ScratchFolder() + "/written.ini");
    TGDIPFill Again;
    Again.LoadFromFile(ScratchFolder() + "/written.ini", "Fill");
    if (Section(Again, ScratchFolder() + "/again.ini") != Written) std::abort();  // the section lost something
}
