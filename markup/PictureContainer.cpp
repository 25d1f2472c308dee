// The pictures of markup: the encoded picture with its GIF frames, the address cache and the
// named container.
#include "markup/PictureContainer.h"

#include "graphics/VazGDIP.h"
#include "platform/rtl/ByteOrder.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Kernel32.h"
#include "platform/win/Resources.h"

// ---------------------------------------------------------------------------------------------
// THTMLPicture

THTMLPicture::THTMLPicture() = default;
THTMLPicture::~THTMLPicture() = default;

void THTMLPicture::ResetCounters() { FFrameCount = FNextCount = FTimerCount = -1; }

std::unique_ptr<TGPImage> THTMLPicture::Decode() {
    FDatastream.SetPosition(0);
    std::unique_ptr<TGPImage> Image(new TGPImage(&FDatastream));
    FDatastream.SetPosition(0);
    if (Image->GetLastStatus() != Status::Ok) Image.reset();
    return Image;
}

void THTMLPicture::TakeData(TStream* Stream) {
    FDatastream.LoadFromStream(Stream);
    FDatastream.SetPosition(0);
    FIsEmpty = false;
    ResetCounters();
}

void THTMLPicture::Assign(TPersistent* Source) {
    FIsEmpty = true;
    ResetCounters();
    SetFrame(1);
    if (!Source) {
        FDatastream.Clear();
        FWidth = FHeight = 0;
        return;
    }
    if (auto* Other = dynamic_cast<THTMLPicture*>(Source)) {
        FStretched = Other->FStretched;
        FFrame = Other->FFrame;
        FID = Other->FID;
        TakeData(&Other->FDatastream);
        FIsEmpty = Other->FIsEmpty;
        UpdateFrame();
        Changed();
        return;
    }
    TGraphic* Graphic = dynamic_cast<TGraphic*>(Source);
    if (auto* Picture = dynamic_cast<TPicture*>(Source)) Graphic = Picture->Graphic();
    if (!Graphic) return TGraphic::Assign(Source);
    TMemoryStream Data;
    Graphic->SaveToStream(&Data);
    LoadFromStream(&Data);
}

void THTMLPicture::LoadFromStream(TStream* Stream) {
    if (!Stream) return;
    TakeData(Stream);
    UpdateFrame();
    Changed();
}

void THTMLPicture::ReadData(TStream* Stream) {
    TakeData(Stream);
    UpdateFrame();
}

// No stored defaults: both are written.
const TPropTable* THTMLPicture::PublishedProperties() const {
    using C = THTMLPicture;
    static const TPropTable Table(TGraphic::PublishedProperties(), {BooleanProp("Stretch", &C::Stretch, &C::SetStretch),
                                                                     IntegerProp("Frame", &C::Frame, &C::SetFrame)});
    return &Table;
}

void THTMLPicture::SaveToStream(TStream* Stream) {
    if (Stream) FDatastream.SaveToStream(Stream);
}

void THTMLPicture::LoadFromFile(const String& FileName) {
    try {
        Int64 Size = FileSize(FileName);
        if (!FileExists(FileName) || Size > MaxFileSize) throw EFOpenError("Cannot open file");
        TMemoryStream Data;
        Data.LoadFromFile(FileName);
        LoadFromStream(&Data);
    } catch (const Exception&) {
        FIsEmpty = true;
    }
}

void THTMLPicture::LoadFromResourceName(HINSTANCE Instance, const String& ResName) {
    if (FindResource(Instance, ResName.c_str(), RT_RCDATA)) TGraphic::LoadFromResourceName(Instance, ResName);
}

void THTMLPicture::LoadFromResourceID(HINSTANCE Instance, Integer ResID) {
    TGraphic::LoadFromResourceID(Instance, ResID);
}

void THTMLPicture::LoadFromURL(const String& url) {
    String Upper = UpperCase(url);
    if (Upper.starts_with("RES://")) {
        FID = url;
        if (url.size() > 6) LoadFromResourceName(HInstance, url.substr(6));
    } else if (Upper.starts_with("FILE://")) {
        FID = url;
        if (url.size() > 7 && FAllowFiles) LoadFromFile(url.substr(7));
    } else if (!FAsynch) {
        FURL = FID = url;
    } else if (!FThreadBusy) {
        FURL = url;
        FThreadBusy = true;
        new TDownLoadThread(this);
    }
}

bool THTMLPicture::IsGIF() {
    auto* Data = static_cast<const Byte*>(FDatastream.Memory());
    return FDatastream.Size() >= 5 && String(reinterpret_cast<const char*>(Data), 4) == "GIF8";
}

std::vector<THTMLPicture::TFramePattern> THTMLPicture::ScanFrames() {
    std::vector<TFramePattern> Frames;
    auto* D = static_cast<const Byte*>(FDatastream.Memory());
    size_t Size = size_t(FDatastream.Size());
    // The image descriptor's four words follow the pattern; they must be there too.
    for (size_t P = 0; P + 17 <= Size; ++P) {
        if (D[P] == 0x21 && D[P + 1] == 0xF9 && D[P + 2] == 0x04 && D[P + 7] == 0 && D[P + 8] == 0x2C)
            Frames.push_back({P, ReadLE16(D + P + 4)});
    }
    return Frames;
}

Integer THTMLPicture::FrameCount() {
    if (FFrameCount != -1) return FFrameCount;
    if (!IsGIF()) return -1;
    FFrameCount = Integer(ScanFrames().size());
    return FFrameCount;
}

Integer THTMLPicture::GetFrameTime(Integer i) {
    if (!IsGIF()) return -1;
    std::vector<TFramePattern> Frames = ScanFrames();
    if (i < 1 || size_t(i) > Frames.size()) return -1;
    return Frames[size_t(i) - 1].Delay;
}

void THTMLPicture::UpdateFrame() {
    if (FDatastream.Size() == 0) return;
    FWidth = FHeight = 0;
    FFrameXPos = FFrameYPos = 0;
    if (IsGIF() && FrameCount() >= 1) {
        std::vector<TFramePattern> Frames = ScanFrames();
        if (FFrame >= 1 && size_t(FFrame) <= Frames.size()) {
            auto* D = static_cast<const Byte*>(FDatastream.Memory()) + Frames[size_t(FFrame) - 1].Offset;
            FFrameXPos = ReadLE16(D + 9);
            FFrameYPos = ReadLE16(D + 11);
        }
    }
    std::unique_ptr<TGPImage> Image = Decode();
    if (!Image) return;
    FWidth = Integer(Image->GetWidth());
    FHeight = Integer(Image->GetHeight());
}

void THTMLPicture::SetFrame(Integer Value) {
    FFrame = Value;
    if (FDatastream.Size() == 0) return;
    UpdateFrame();
    if (OnFrameChange) OnFrameChange(this);
}

void THTMLPicture::FrameNext() {
    if (FFrame < FFrameCount) ++FFrame;
    else FFrame = 1;
}

void THTMLPicture::FramePrev() {
    if (FFrame < 2) FFrame = FFrameCount;
    else --FFrame;
}

bool THTMLPicture::Step() {
    if (FFrameCount < 2 || FIsEmpty) return false;
    if (FNextCount == -1) FNextCount = GetFrameTime(FFrame);
    if (FTimerCount * 10 < FNextCount) {
        ++FTimerCount;
        return false;
    }
    FrameNext();
    UpdateFrame();
    FNextCount += GetFrameTime(FFrame);
    ++FTimerCount;
    return true;
}

void THTMLPicture::Draw(TCanvas* ACanvas, const TRect& Rect) {
    if (FIsEmpty || FDatastream.Size() == 0) return;
    std::unique_ptr<TGPImage> Image = Decode();
    if (!Image) return;
    if (Image->GetFormat() == TGPImageFormat::ifBMP) {
        TBitmap Bitmap;
        Bitmap.LoadFromBytes(static_cast<const Byte*>(FDatastream.Memory()), size_t(FDatastream.Size()));
        Bitmap.SetTransparent(true);
        ACanvas->StretchDraw(Rect, &Bitmap);
        return;
    }
    if (FFrame > 1 && Image->GetFormat() == TGPImageFormat::ifGIF) {
        const UINT Frames = Image->GetFrameCount(FrameDimensionTime);
        Image->SelectActiveFrame(FrameDimensionTime, std::min(UINT(FFrame), Frames) - 1);
    }
    TGPGraphics Graphics(ACanvas->Handle());
    Graphics.DrawImageRect(Image.get(), Rect.Left, Rect.Top, Rect.Right - Rect.Left, Rect.Bottom - Rect.Top);
}

// ---------------------------------------------------------------------------------------------
// The download thread and the cache

TDownLoadThread::TDownLoadThread(THTMLPicture* aHTMLPicture) : HTMLPicture(aHTMLPicture) {
    SetFreeOnTerminate(true);
    Start();
}

THTMLPictureCache::~THTMLPictureCache() { ClearPictures(); }

TGraphic* THTMLPictureCache::FindPicture(const String& ID) const {
    for (Integer I = 0; I < Count(); ++I)
        if (GetPicture(I)->ID() == ID) return GetPicture(I);
    return nullptr;
}

THTMLPicture* THTMLPictureCache::AddPicture() {
    auto* Picture = new THTMLPicture;
    Picture->SetAllowFileSources(FAllowFiles);
    Add(Picture);
    return Picture;
}

void THTMLPictureCache::ClearPictures() {
    for (Integer I = 0; I < Count(); ++I) delete GetPicture(I);
    Clear();
}

bool THTMLPictureCache::Animate() {
    bool Advanced = false;
    for (Integer I = 0; I < Count(); ++I) Advanced = GetPicture(I)->Step() || Advanced;
    return Advanced;
}

// ---------------------------------------------------------------------------------------------
// The container

TPictureItem::TPictureItem(TCollection* Collection) : TCollectionItem(Collection), FPicture(CreatePicture()) {}

const TPropTable* TPictureItem::PublishedProperties() const {
    using C = TPictureItem;
    static const TPropTable Table(TCollectionItem::PublishedProperties(),
                                  {ObjectProp("Picture", &C::Picture), StringProp("Name", &C::Name, &C::SetName),
                                   IntegerProp("Tag", &C::Tag, &C::SetTag)});
    return &Table;
}

TPictureItem::~TPictureItem() = default;

std::unique_ptr<THTMLPicture> TPictureItem::CreatePicture() { return std::make_unique<THTMLPicture>(); }

void TPictureItem::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TPictureItem*>(Source);
    if (!Other) return TCollectionItem::Assign(Source);
    FName = Other->FName;
    FTag = Other->FTag;
    FPicture->Assign(Other->FPicture.get());
}

TPictureCollection::TPictureCollection(TComponent* AOwner)
    : TOwnedCollection(AOwner, CollectionItemClass<TPictureItem>()) {}

bool TPictureCollection::Animate() {
    bool Advanced = false;
    for (Integer I = 0; I < Count(); ++I) Advanced = Items(I)->Picture()->Step() || Advanced;
    return Advanced;
}

TPictureContainer::TPictureContainer(TComponent* AOwner) : TComponent(AOwner), FItems(CreateItems()) {}

// Version is written, and ignored when read.
const TPropTable* TPictureContainer::PublishedProperties() const {
    using C = TPictureContainer;
    static const TPropTable Table(TComponent::PublishedProperties(),
                                  {CollectionProp("Items", &C::Items), StringProp("Version", &C::Version, &C::SetVersion)});
    return &Table;
}

TPictureContainer::~TPictureContainer() = default;

std::unique_ptr<TPictureCollection> TPictureContainer::CreateItems() {
    return std::make_unique<TPictureCollection>(this);
}

String TPictureContainer::Version() const {
    Integer V = GetVersionNr();
    return Format("%d.%d.%d.%d", {(V >> 24) & 0xFF, (V >> 16) & 0xFF, (V >> 8) & 0xFF, V & 0xFF});
}

TPictureItem* TPictureContainer::FindItem(const String& s) const {
    String Name = UpperCase(s);
    for (Integer I = 0; I < FItems->Count(); ++I)
        if (UpperCase(FItems->Items(I)->Name()) == Name) return FItems->Items(I);
    return nullptr;
}

TGraphic* TPictureContainer::FindPicture(const String& s) {
    TPictureItem* Item = FindItem(s);
    return Item ? Item->Picture() : nullptr;
}

TPicture* TPictureContainer::FindBitmap(const String& s) {
    FPicture.reset();
    TPictureItem* Item = FindItem(s);
    if (!Item) return nullptr;
    FPicture = std::make_unique<TPicture>();
    TMemoryStream Data;
    Item->Picture()->SaveToStream(&Data);
    Data.SetPosition(0);
    try {
        FPicture->LoadFromStream(&Data);
    } catch (const Exception&) {
        // Bytes the framework's formats cannot read give an empty picture.
    }
    return FPicture.get();
}

void TPictureContainer::RegisterControl(TControl* AControl) { FControls.Add(AControl); }

void TPictureContainer::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    for (Integer I = FControls.Count() - 1; I >= 0; --I)
        if (FControls.Items(I) == AComponent) FControls.Delete(I);
}

void TPictureContainer::Changed() {
    for (Integer I = 0; I < FControls.Count(); ++I) static_cast<TControl*>(FControls.Items(I))->Invalidate();
    if (OnChange) OnChange(this);
}
