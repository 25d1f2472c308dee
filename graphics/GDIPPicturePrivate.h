// What the picture classes share: taking bytes, reaching resources and locations, decoding.
#pragma once
#include <functional>

#include "graphics/GDIPPicture.h"

namespace picture_detail {

// Replaces Data with all of Stream from its start.
void TakeAll(TStream* Stream, TMemoryStream* Data);
// Replaces Data with the bytes Source saves: a graphic, or a picture holder's or image control's
// graphic. False, with Data untouched, for anything else.
bool TakeSavedBytes(TPersistent* Source, TMemoryStream* Data);

// Calls Load with the module's RCDATA resource of that name; false when there is none.
bool WithNamedResource(HINSTANCE Instance, const String& ResName, const std::function<void(TStream*)>& Load);
// Raises EResNotFound when there is no such resource.
void WithNumberedResource(HINSTANCE Instance, Integer ResID, const std::function<void(TStream*)>& Load);

// "RES://name" goes to LoadResource with the name, "FILE://path" to LoadFile when the path is a
// regular file of bounded size; anything else, or nothing after the prefix, does nothing.
void LoadFromLocation(const String& URL, const std::function<void(const String&)>& LoadResource,
                      const std::function<void(const String&)>& LoadFile);

// Sizes from file headers; 0 × 0 when the header is not what the reader expects.
TSize JpegHeaderSize(TStream* S);
TSize PngHeaderSize(TStream* S);
TSize BmpHeaderSize(TStream* S);
TSize TiffHeaderSize(TStream* S);
TSize GifHeaderSize(TStream* S);

}  // namespace picture_detail
