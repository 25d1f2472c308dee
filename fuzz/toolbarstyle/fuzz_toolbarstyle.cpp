// A toolbar style file from outside is read into a styler and written out again.
#include "fuzz/support/FuzzSupport.h"
#include "platform/rtl/Streams.h"
#include "toolbarlook/VazToolBarStyler.h"

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    TMemoryStream In;
    In.WriteBuffer(Data, Int64(Size));
    In.SetPosition(0);
    TCustomVazToolBarStyler Styler(nullptr);
    try {
        Styler.LoadFromTextFile(&In);
    } catch (const Exception&) {
    }
    TMemoryStream Out;
    Styler.SaveToTextFile(&Out);
}
