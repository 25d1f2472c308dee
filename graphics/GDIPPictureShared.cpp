// Taking bytes, resources, locations and the decode step of the picture classes.
#include "graphics/GDIPPicturePrivate.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/ResourceStream.h"
#include "platform/win/Resources.h"

namespace picture_detail {

namespace {

// A "FILE://" location may name nothing larger: it is read whole into memory.
constexpr Int64 MaxLocationFileSize = Int64(64) << 20;

TGraphic* SavedGraphic(TPersistent* Source) {
    if (auto* Image = dynamic_cast<TImage*>(Source)) return Image->Picture()->Graphic();
    if (auto* Holder = dynamic_cast<TPicture*>(Source)) return Holder->Graphic();
    return dynamic_cast<TGraphic*>(Source);
}

bool StartsWith(const String& Text, const String& Prefix) { return Text.compare(0, Prefix.size(), Prefix) == 0; }

}  // namespace

void TakeAll(TStream* Stream, TMemoryStream* Data) {
    Data->Clear();
    Data->CopyFrom(Stream, 0);
    Data->SetPosition(0);
}

bool TakeSavedBytes(TPersistent* Source, TMemoryStream* Data) {
    TGraphic* Graphic = SavedGraphic(Source);
    if (!Graphic) return false;
    TMemoryStream Saved;  // apart from Data, so that a picture can take its own bytes
    Graphic->SaveToStream(&Saved);
    TakeAll(&Saved, Data);
    return true;
}

bool WithNamedResource(HINSTANCE Instance, const String& ResName, const std::function<void(TStream*)>& Load) {
    if (!FindResource(Instance, ResName.c_str(), RT_RCDATA)) return false;
    TResourceStream Stream(Instance, ResName, RT_RCDATA);
    Load(&Stream);
    return true;
}

void WithNumberedResource(HINSTANCE Instance, Integer ResID, const std::function<void(TStream*)>& Load) {
    TResourceStream Stream(Instance, ResID, RT_RCDATA);
    Load(&Stream);
}

void LoadFromLocation(const String& URL, const std::function<void(const String&)>& LoadResource,
                      const std::function<void(const String&)>& LoadFile) {
    const String Upper = UpperCase(URL);
    if (StartsWith(Upper, "RES://")) {
        if (URL.size() > 6) LoadResource(URL.substr(6));
    } else if (StartsWith(Upper, "FILE://")) {
        const String Path = URL.substr(7);
        const Int64 Size = FileSize(Path);  // -1 for anything but a regular file
        if (!Path.empty() && Size >= 0 && Size <= MaxLocationFileSize) LoadFile(Path);
    }
}

}  // namespace picture_detail
