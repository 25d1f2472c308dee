// JPEG decoding and encoding. libjpeg reports errors by longjmp, so each call into it sits in
// a function whose own frame holds only plain data.
#include "platform/forms/Jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

#include "platform/forms/GraphicsPrivate.h"

using namespace GraphicsPrivate;

namespace {

constexpr Int64 MaxPixels = Int64(1) << 28;

struct TJpegError {
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
    char Message[JMSG_LENGTH_MAX];
};

void ErrorExit(j_common_ptr Info) {
    auto* Error = reinterpret_cast<TJpegError*>(Info->err);
    Info->err->format_message(Info, Error->Message);
    std::longjmp(Error->Jump, 1);
}

void IgnoreMessage(j_common_ptr) {}

struct TDecoded {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;  // BGRX
};

// False with Message set when the data is not a readable JPEG.
bool DecodeJpeg(const Byte* Data, size_t Size, bool Gray, int ScaleDenom, TDecoded& Out, char* Message) {
    jpeg_decompress_struct Info;
    TJpegError Error;
    Info.err = jpeg_std_error(&Error.Base);
    Error.Base.error_exit = ErrorExit;
    Error.Base.output_message = IgnoreMessage;
    if (setjmp(Error.Jump)) {
        std::strcpy(Message, Error.Message);
        jpeg_destroy_decompress(&Info);
        return false;
    }
    jpeg_create_decompress(&Info);
    jpeg_mem_src(&Info, Data, static_cast<unsigned long>(Size));
    jpeg_read_header(&Info, TRUE);
    Info.out_color_space = Gray ? JCS_GRAYSCALE : JCS_EXT_BGRX;
    Info.scale_num = 1;
    Info.scale_denom = unsigned(ScaleDenom);
    jpeg_start_decompress(&Info);
    if (Int64(Info.output_width) * Info.output_height > MaxPixels) {
        std::strcpy(Message, "image too large");
        jpeg_destroy_decompress(&Info);
        return false;
    }
    Out.Width = int(Info.output_width);
    Out.Height = int(Info.output_height);
    Out.Pixels.resize(size_t(Out.Width) * Out.Height);
    // In libjpeg's memory: a jump back to the error exit skips destructors.
    const JSAMPARRAY GrayRow =
        Gray ? (*Info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&Info), JPOOL_IMAGE, Info.output_width, 1)
             : nullptr;
    while (Info.output_scanline < Info.output_height) {
        uint32_t* Row = Out.Pixels.data() + size_t(Info.output_scanline) * Out.Width;
        JSAMPROW Target = Gray ? GrayRow[0] : reinterpret_cast<JSAMPROW>(Row);
        jpeg_read_scanlines(&Info, &Target, 1);
        if (Gray)
            for (int X = 0; X < Out.Width; ++X) Row[X] = GrayRow[0][X] * 0x010101u;
    }
    jpeg_finish_decompress(&Info);
    jpeg_destroy_decompress(&Info);
    return true;
}

bool EncodeJpeg(const std::vector<uint32_t>& Pixels, int Width, int Height, int Quality, bool Gray,
                bool Progressive, std::vector<Byte>& Out, char* Message) {
    jpeg_compress_struct Info;
    TJpegError Error;
    unsigned char* Buffer = nullptr;
    unsigned long Size = 0;
    Info.err = jpeg_std_error(&Error.Base);
    Error.Base.error_exit = ErrorExit;
    Error.Base.output_message = IgnoreMessage;
    if (setjmp(Error.Jump)) {
        std::strcpy(Message, Error.Message);
        jpeg_destroy_compress(&Info);
        std::free(Buffer);
        return false;
    }
    jpeg_create_compress(&Info);
    jpeg_mem_dest(&Info, &Buffer, &Size);
    Info.image_width = JDIMENSION(Width);
    Info.image_height = JDIMENSION(Height);
    Info.input_components = 4;
    Info.in_color_space = JCS_EXT_BGRX;
    jpeg_set_defaults(&Info);
    if (Gray) jpeg_set_colorspace(&Info, JCS_GRAYSCALE);
    jpeg_set_quality(&Info, Quality, TRUE);
    if (Progressive) jpeg_simple_progression(&Info);
    jpeg_start_compress(&Info, TRUE);
    while (Info.next_scanline < Info.image_height) {
        auto* Row = const_cast<uint32_t*>(Pixels.data() + size_t(Info.next_scanline) * Width);
        JSAMPROW Source = reinterpret_cast<JSAMPROW>(Row);
        jpeg_write_scanlines(&Info, &Source, 1);
    }
    jpeg_finish_compress(&Info);
    Out.assign(Buffer, Buffer + Size);
    jpeg_destroy_compress(&Info);
    std::free(Buffer);
    return true;
}

}  // namespace

TJPEGImage::TJPEGImage() : FBitmap(std::make_unique<TBitmap>()) {
    FBitmap->SetPixelFormat(TPixelFormat::pf24bit);
}

TJPEGImage::~TJPEGImage() = default;

void TJPEGImage::SetWidth(Integer) {
    throw EInvalidGraphicOperation("Cannot change the size of a JPEG image");
}

void TJPEGImage::SetHeight(Integer) {
    throw EInvalidGraphicOperation("Cannot change the size of a JPEG image");
}

void TJPEGImage::SetCompressionQuality(TJPEGQualityRange Value) {
    Value = std::clamp(Value, 1, 100);
    if (Value == FQuality) return;
    FQuality = Value;
    FData.clear();
}

void TJPEGImage::SetGrayscale(bool Value) {
    if (Value == FGrayscale) return;
    FGrayscale = Value;
    if (!FData.empty()) Decode();
    Changed();
}

void TJPEGImage::SetScale(TJPEGScale Value) {
    if (Value == FScale) return;
    FScale = Value;
    if (!FData.empty()) Decode();
    Changed();
}

void TJPEGImage::JPEGNeeded() {
    if (FData.empty() && !Empty()) Compress();
}

void TJPEGImage::Compress() {
    if (Empty()) return;
    char Message[JMSG_LENGTH_MAX] = {};
    std::vector<Byte> Out;
    if (!EncodeJpeg(FBitmap->Pixels32(), Width(), Height(), FQuality, FGrayscale, FProgressive, Out, Message))
        throw EInvalidGraphicOperation(String("JPEG error: ") + Message);
    FData = std::move(Out);
}

void TJPEGImage::Decode() {
    static const int Denominators[] = {1, 2, 4, 8};
    TDecoded Decoded;
    char Message[JMSG_LENGTH_MAX] = {};
    if (!DecodeJpeg(FData.data(), FData.size(), FGrayscale, Denominators[int(FScale)], Decoded, Message))
        throw EInvalidGraphic(String("JPEG error: ") + Message);
    auto Bitmap = std::make_unique<TBitmap>();
    Bitmap->SetPixelFormat(TPixelFormat::pf24bit);
    Bitmap->SetSize(Decoded.Width, Decoded.Height);
    Bitmap->SetPixels32(Decoded.Pixels);
    FBitmap = std::move(Bitmap);
}

void TJPEGImage::LoadFromStream(TStream* Stream) {
    std::vector<Byte> Data = ReadAll(Stream);
    std::swap(FData, Data);
    try {
        Decode();
    } catch (...) {
        std::swap(FData, Data);
        throw;
    }
    Changed();
}

void TJPEGImage::SaveToStream(TStream* Stream) {
    JPEGNeeded();
    if (FData.empty()) throw EInvalidGraphicOperation("Cannot save an empty JPEG image");
    Stream->WriteBuffer(FData.data(), Int64(FData.size()));
}

void TJPEGImage::Assign(TPersistent* Source) {
    if (auto* Other = dynamic_cast<TJPEGImage*>(Source)) {
        FData = Other->FData;
        FBitmap->Assign(Other->FBitmap.get());
        FQuality = Other->FQuality;
        FGrayscale = Other->FGrayscale;
        FProgressive = Other->FProgressive;
        FScale = Other->FScale;
        Changed();
    } else if (auto* Bitmap = dynamic_cast<TBitmap*>(Source)) {
        FBitmap->Assign(Bitmap);
        FBitmap->SetAlphaFormat(TAlphaFormat::afIgnored);
        FBitmap->SetPixelFormat(TPixelFormat::pf24bit);
        FData.clear();
        Changed();
    } else {
        TGraphic::Assign(Source);
    }
}

void TJPEGImage::AssignTo(TPersistent* Dest) {
    if (auto* Bitmap = dynamic_cast<TBitmap*>(Dest)) return Bitmap->Assign(FBitmap.get());
    TGraphic::AssignTo(Dest);
}

void TJPEGImage::Draw(TCanvas* ACanvas, const TRect& Rect) { ACanvas->StretchDraw(Rect, FBitmap.get()); }
