// libtiff, opened when the first TIFF picture is read: a program that never reads one never loads
// it, nor the dozen compression libraries it brings. Each function the codecs call forwards to
// the library's definition; the library's own declarations check the signatures.
#include <tiffio.h>

#include <cstdarg>

#include "platform/win/LateLibrary.h"

namespace {

TLateLibrary& Tiff() {
    static TLateLibrary Library("libtiff.so.6");
    return Library;
}

}  // namespace

extern "C" {

TIFF* TIFFClientOpen(const char* Name, const char* Mode, thandle_t Client, TIFFReadWriteProc Read,
                     TIFFReadWriteProc Write, TIFFSeekProc Seek, TIFFCloseProc Close, TIFFSizeProc Size,
                     TIFFMapFileProc Map, TIFFUnmapFileProc Unmap) {
    return LateCall<TIFFClientOpen>(Tiff(), "TIFFClientOpen", Name, Mode, Client, Read, Write, Seek, Close, Size, Map,
                                    Unmap);
}
void TIFFClose(TIFF* tif) { LateCall<TIFFClose>(Tiff(), "TIFFClose", tif); }
int TIFFGetField(TIFF* tif, uint32_t tag, ...) {
    va_list Args;
    va_start(Args, tag);
    const int Result = LateCall<TIFFVGetField>(Tiff(), "TIFFVGetField", tif, tag, Args);
    va_end(Args);
    return Result;
}
int TIFFReadDirectory(TIFF* tif) { return LateCall<TIFFReadDirectory>(Tiff(), "TIFFReadDirectory", tif); }
int TIFFReadRGBAImageOriented(TIFF* tif, uint32_t Width, uint32_t Height, uint32_t* Raster, int Orientation,
                              int Stop) {
    return LateCall<TIFFReadRGBAImageOriented>(Tiff(), "TIFFReadRGBAImageOriented", tif, Width, Height, Raster,
                                               Orientation, Stop);
}
TIFFErrorHandler TIFFSetErrorHandler(TIFFErrorHandler Handler) {
    return LateCall<TIFFSetErrorHandler>(Tiff(), "TIFFSetErrorHandler", Handler);
}
TIFFErrorHandler TIFFSetWarningHandler(TIFFErrorHandler Handler) {
    return LateCall<TIFFSetWarningHandler>(Tiff(), "TIFFSetWarningHandler", Handler);
}

}  // extern "C"
