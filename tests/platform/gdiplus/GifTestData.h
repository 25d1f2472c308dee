// An animated GIF for tests: Size x Size pixels, one frame filled with each colour (RGB), each
// shown for 10/100 s.
#pragma once
#include <gif_lib.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

inline std::string AnimatedGif(std::initializer_list<std::uint32_t> Colors, int Size) {
    std::string Bytes;
    auto Append = [](GifFileType* Gif, const GifByteType* Data, int Length) {
        static_cast<std::string*>(Gif->UserData)->append(reinterpret_cast<const char*>(Data), size_t(Length));
        return Length;
    };
    int Error = 0;
    GifFileType* Gif = EGifOpen(&Bytes, Append, &Error);
    std::vector<GifColorType> Table;
    for (std::uint32_t C : Colors) Table.push_back({GifByteType(C >> 16), GifByteType(C >> 8), GifByteType(C)});
    while (Table.size() < 4) Table.push_back({0, 0, 0});  // a colour map holds a power of two
    ColorMapObject* Map = GifMakeMapObject(int(Table.size()), Table.data());
    EGifPutScreenDesc(Gif, Size, Size, 2, 0, Map);
    EGifSetGifVersion(Gif, true);
    for (int Frame = 0; Frame < int(Colors.size()); ++Frame) {
        GraphicsControlBlock Control{};
        Control.DelayTime = 10;
        Control.TransparentColor = NO_TRANSPARENT_COLOR;
        GifByteType Extension[4];
        EGifGCBToExtension(&Control, Extension);
        EGifPutExtension(Gif, GRAPHICS_EXT_FUNC_CODE, 4, Extension);
        EGifPutImageDesc(Gif, 0, 0, Size, Size, false, nullptr);
        std::vector<GifPixelType> Line(static_cast<size_t>(Size), static_cast<GifPixelType>(Frame));
        for (int Y = 0; Y < Size; ++Y) EGifPutLine(Gif, Line.data(), Size);
    }
    EGifCloseFile(Gif, &Error);
    GifFreeMapObject(Map);
    return Bytes;
}
