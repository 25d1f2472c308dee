// TPicture: one graphic of any registered file format.
#include <algorithm>

#include "platform/forms/GraphicsPrivate.h"
#include "platform/forms/Jpeg.h"
#include "platform/forms/PngImage.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

struct TFileFormat {
    String Extension;
    String Description;
    TGraphicClass Create;
};

template <typename T>
std::unique_ptr<TGraphic> Make() {
    return std::make_unique<T>();
}

std::vector<TFileFormat>& FileFormats() {
    static std::vector<TFileFormat> Formats = {
        {"bmp", "Bitmaps", Make<TBitmap>},        {"ico", "Icons", Make<TIcon>},
        {"png", "Portable Network Graphics", Make<TPngImage>},
        {"jpg", "JPEG Image File", Make<TJPEGImage>}, {"jpeg", "JPEG Image File", Make<TJPEGImage>},
        {"jpe", "JPEG Image File", Make<TJPEGImage>}, {"jfif", "JPEG Image File", Make<TJPEGImage>},
    };
    return Formats;
}

TGraphicClass FormatOfExtension(const String& FileName) {
    String Ext = LowerCase(ExtractFileExt(FileName));
    if (!Ext.empty()) Ext.erase(0, 1);
    for (const TFileFormat& Format : FileFormats())
        if (Format.Extension == Ext) return Format.Create;
    throw EInvalidGraphic("Unknown picture file extension (." + Ext + ")");
}

TGraphicClass FormatOfData(const std::vector<Byte>& Data) {
    auto Starts = [&](std::initializer_list<Byte> Signature) {
        return Data.size() >= Signature.size() && std::equal(Signature.begin(), Signature.end(), Data.begin());
    };
    if (Starts({'B', 'M'})) return Make<TBitmap>;
    if (Starts({0x89, 'P', 'N', 'G'})) return Make<TPngImage>;
    if (Starts({0xFF, 0xD8})) return Make<TJPEGImage>;
    if (Starts({0, 0, 1, 0})) return Make<TIcon>;
    throw EInvalidGraphic("Unsupported picture format");
}

}  // namespace

TPicture::TPicture() = default;

TPicture::~TPicture() = default;

void TPicture::RegisterFileFormat(const String& Extension, const String& Description,
                                  TGraphicClass Create) {
    String Ext = LowerCase(Extension);
    auto& Formats = FileFormats();
    std::erase_if(Formats, [&](const TFileFormat& F) { return F.Extension == Ext; });
    Formats.push_back({Ext, Description, Create});
}

void TPicture::UnregisterGraphicClass(TGraphicClass Create) {
    std::erase_if(FileFormats(), [&](const TFileFormat& F) { return F.Create == Create; });
}

void TPicture::TakeGraphic(std::unique_ptr<TGraphic> Value) {
    FGraphic = std::move(Value);
    if (FGraphic) FGraphic->OnChange = [this](TObject* Sender) { Changed(Sender); };
    Changed(this);
}

void TPicture::Changed(TObject*) {
    if (OnChange) OnChange(this);
}

void TPicture::SetGraphic(TGraphic* Value) {
    if (Value == FGraphic.get()) return;
    if (!Value) return TakeGraphic(nullptr);
    std::unique_ptr<TGraphic> Copy;
    for (const TFileFormat& Format : FileFormats()) {
        std::unique_ptr<TGraphic> Candidate = Format.Create();
        if (typeid(*Candidate) == typeid(*Value)) {
            Copy = std::move(Candidate);
            break;
        }
    }
    if (!Copy) throw EInvalidGraphic("Unsupported picture format");
    Copy->Assign(Value);
    TakeGraphic(std::move(Copy));
}

TBitmap* TPicture::Bitmap() {
    if (!dynamic_cast<TBitmap*>(FGraphic.get())) TakeGraphic(std::make_unique<TBitmap>());
    return static_cast<TBitmap*>(FGraphic.get());
}

TIcon* TPicture::Icon() {
    if (!dynamic_cast<TIcon*>(FGraphic.get())) TakeGraphic(std::make_unique<TIcon>());
    return static_cast<TIcon*>(FGraphic.get());
}

void TPicture::Assign(TPersistent* Source) {
    if (!Source) return TakeGraphic(nullptr);
    if (auto* Other = dynamic_cast<TPicture*>(Source)) return SetGraphic(Other->FGraphic.get());
    if (auto* Graphic = dynamic_cast<TGraphic*>(Source)) return SetGraphic(Graphic);
    TPersistent::Assign(Source);
}

void TPicture::LoadFromFile(const String& FileName) {
    std::unique_ptr<TGraphic> New = FormatOfExtension(FileName)();
    New->LoadFromFile(FileName);
    TakeGraphic(std::move(New));
}

void TPicture::SaveToFile(const String& FileName) {
    if (FGraphic) FGraphic->SaveToFile(FileName);
}

void TPicture::LoadFromStream(TStream* Stream) {
    std::vector<Byte> Data = GraphicsPrivate::ReadAll(Stream);
    std::unique_ptr<TGraphic> New = FormatOfData(Data)();
    TBytesStream Bytes(Data);
    New->LoadFromStream(&Bytes);
    TakeGraphic(std::move(New));
}
