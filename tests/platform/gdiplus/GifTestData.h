// GIF files for tests, written with giflib.
#pragma once
#include <gif_lib.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

// A GIF with a Width x Height screen whose global colour map holds Colors (RGB); PutFrames writes
// the frames.
inline std::string EncodedGif(int Width, int Height, std::initializer_list<std::uint32_t> Colors,
                              const std::function<void(GifFileType*)>& PutFrames) {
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
    EGifPutScreenDesc(Gif, Width, Height, 2, 0, Map);
    EGifSetGifVersion(Gif, true);
    PutFrames(Gif);
    EGifCloseFile(Gif, &Error);
    GifFreeMapObject(Map);
    return Bytes;
}

// An animated GIF: Size x Size pixels, one frame filled with each colour, each shown for 10/100 s.
inline std::string AnimatedGif(std::initializer_list<std::uint32_t> Colors, int Size) {
    const int Frames = int(Colors.size());
    return EncodedGif(Size, Size, Colors, [&](GifFileType* Gif) {
        for (int Frame = 0; Frame < Frames; ++Frame) {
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
    });
}
