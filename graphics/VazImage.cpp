#include "graphics/VazImage.h"

#include <new>

#include "graphics/GDIPPicturePrivate.h"
#include "platform/win/ResourceStream.h"
#include "platform/win/Resources.h"

using namespace picture_detail;

namespace {

Integer HimetricToPixels(LONG Himetric, Integer PixelsPerInch) {
    const Int64 Product = Int64(Himetric) * PixelsPerInch;
    return Integer((Product + (Product >= 0 ? 1270 : -1270)) / 2540);
}

}  // namespace

TVazImage::TVazImage() : FDatastream(std::make_unique<TMemoryStream>()) {}

TVazImage::~TVazImage() = default;

void TVazImage::Assign(TPersistent* Source) {
    FIsEmpty = true;
    gpPicture.reset();
    if (!Source) {
        FDatastream->Clear();
        Changed();
        return;
    }
    if (auto* Image = dynamic_cast<TVazImage*>(Source); Image && Image->Empty()) return;
    if (!TakeSavedBytes(Source, FDatastream.get())) return;
    FIsEmpty = false;
    Decode();
    Changed();
}

void TVazImage::Draw(TCanvas* ACanvas, const TRect& Rect) {
    if (FIsEmpty || !gpPicture) return;
    OLE_XSIZE_HIMETRIC W = 0;
    OLE_YSIZE_HIMETRIC H = 0;
    gpPicture->get_Width(&W);
    gpPicture->get_Height(&H);
    // OLE pictures draw bottom-up.
    gpPicture->Render(ACanvas->Handle(), Rect.Left, Rect.Bottom, Rect.Right - Rect.Left, Rect.Top - Rect.Bottom, 0, 0, W,
                      H, &Rect);
}

Integer TVazImage::Width() const {
    OLE_XSIZE_HIMETRIC W = 0;
    if (gpPicture) gpPicture->get_Width(&W);
    return HimetricToPixels(W, FLogPixX);
}

Integer TVazImage::Height() const {
    OLE_YSIZE_HIMETRIC H = 0;
    if (gpPicture) gpPicture->get_Height(&H);
    return HimetricToPixels(H, fLogPixY);
}

void TVazImage::LoadFromFile(const String& FileName) {
    try {
        TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
        Take(&File);
        Changed();
    } catch (const Exception&) {
        FIsEmpty = true;
    }
}

void TVazImage::LoadFromStream(TStream* Stream) {
    if (!Stream) return;
    Take(Stream);
    Changed();
}

void TVazImage::SaveToStream(TStream* Stream) {
    if (Stream) FDatastream->SaveToStream(Stream);
}

void TVazImage::LoadFromResourceName(HINSTANCE Instance, const String& ResName) {
    TResourceStream Stream(Instance, ResName, RT_RCDATA);
    LoadFromStream(&Stream);
}

void TVazImage::LoadFromResourceID(HINSTANCE Instance, Integer ResID) {
    WithNumberedResource(Instance, ResID, [this](TStream* S) { LoadFromStream(S); });
}

void TVazImage::ReadData(TStream* Stream) {
    if (Stream) Take(Stream);
}

void TVazImage::Take(TStream* Stream) {
    gpPicture.reset();
    TakeAll(Stream, FDatastream.get());
    FIsEmpty = false;
    Decode();
}

void TVazImage::Decode() {
    FDatastream->SetPosition(0);
    void* Loaded = nullptr;
    HRESULT Result;
    try {
        Result = OleLoadPicture(FDatastream.get(), 0, TRUE, IID_IPicture, &Loaded);
    } catch (const std::bad_alloc&) {
        throw EOutOfMemory("Could not allocate memory for image");
    }
    if (Result < 0) throw Exception("Could not load image. Invalid format");
    if (!Loaded) throw Exception("Could not load image");
    gpPicture.reset(static_cast<IPicture*>(Loaded));
}
