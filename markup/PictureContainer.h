// The pictures markup draws: THTMLPicture keeps an encoded picture file and decodes it only to
// measure and draw; a TPictureContainer holds named ones, a THTMLPictureCache the ones loaded
// from "://" addresses.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Collection.h"
#include "platform/core/Component.h"
#include "platform/core/Thread.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Graphics.h"
#include "platform/rtl/List.h"
#include "platform/rtl/Streams.h"

using TDownloadProgressEvent = std::function<void(TObject* Sender, Cardinal dwSize, Cardinal dwTotSize)>;
using TDownloadCancelEvent = std::function<void(TObject* Sender, bool& Cancel)>;
using TDownloadCompleteEvent = std::function<void(TObject* Sender)>;
using TDownloadErrorEvent = std::function<void(TObject* Sender, const String& err)>;

class TGPImage;

class THTMLPicture : public TGraphic {
public:
    // Larger files are not read from "FILE://" addresses.
    static constexpr Int64 MaxFileSize = 64 << 20;

    THTMLPicture();
    ~THTMLPicture() override;
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    bool Empty() const override { return FIsEmpty; }
    Integer Width() const override { return FWidth; }
    void SetWidth(Integer) override {}
    Integer Height() const override { return FHeight; }
    void SetHeight(Integer) override {}
    Integer MaxWidth() const { return FWidth; }
    Integer MaxHeight() const { return FHeight; }

    // The whole stream, from its start; null does nothing.
    void LoadFromStream(TStream* Stream) override;
    void SaveToStream(TStream* Stream) override;
    // A file that cannot be read (or is no regular file, or too large) leaves the picture empty.
    void LoadFromFile(const String& FileName);
    // A missing resource does nothing; a missing id raises EResNotFound.
    void LoadFromResourceName(HINSTANCE Instance, const String& ResName);
    void LoadFromResourceID(HINSTANCE Instance, Integer ResID);
    // "RES://name", "FILE://path" (unless file sources are refused), else an address for the
    // download path.
    void LoadFromURL(const String& url);

    bool Stretch() const { return FStretched; }
    void SetStretch(bool Value) { FStretched = Value; }
    bool Asynch() const { return FAsynch; }
    void SetAsynch(bool Value) { FAsynch = Value; }
    bool Busy() const { return FThreadBusy; }
    const String& ID() const { return FID; }
    void SetID(const String& Value) { FID = Value; }
    const String& URL() const { return FURL; }
    bool IsDB() const { return FIsDB; }
    void SetIsDB(bool Value) { FIsDB = Value; }
    // Markup from outside must not read local files.
    bool AllowFileSources() const { return FAllowFiles; }
    void SetAllowFileSources(bool Value) { FAllowFiles = Value; }

    // Animated GIF frames, counted from 1.
    bool IsGIF();
    Integer FrameCount();
    Integer GetFrameTime(Integer i);  // in hundredths of a second; -1 unknown
    Integer Frame() const { return FFrame; }
    void SetFrame(Integer Value);
    void FrameNext();
    void FramePrev();
    // One animation tick of a tenth of a second; true when the frame advanced.
    bool Step();
    Word FrameXPos() const { return FFrameXPos; }
    Word FrameYPos() const { return FFrameYPos; }

    TNotifyEvent OnFrameChange;
    TDownloadErrorEvent OnDownLoadError;
    TDownloadCompleteEvent OnDownLoadComplete;
    TDownloadCancelEvent OnDownLoadCancel;
    TDownloadProgressEvent OnDownLoadProgress;

protected:
    void Draw(TCanvas* ACanvas, const TRect& Rect) override;
    // "Data" loads as LoadFromStream does, without OnChange.
    void ReadData(TStream* Stream) override;

private:
    struct TFramePattern {
        size_t Offset;
        Integer Delay;
    };
    std::vector<TFramePattern> ScanFrames();
    void ResetCounters();
    // Nullptr when GDI+ cannot decode the bytes.
    std::unique_ptr<TGPImage> Decode();
    void TakeData(TStream* Stream);
    void UpdateFrame();

    TMemoryStream FDatastream;
    bool FIsEmpty = true;
    bool FStretched = false;
    String FURL, FID;
    Integer FHeight = 0, FWidth = 0;
    bool FIsDB = false;
    bool FAsynch = true;
    bool FThreadBusy = false;
    bool FAllowFiles = true;
    Integer FFrame = 1;
    Integer FFrameCount = -1;
    Word FFrameXPos = 0, FFrameYPos = 0;
    Integer FNextCount = -1, FTimerCount = -1;
};

// Started for an address to load asynchronously; it has no work and ends at once.
class TDownLoadThread : public TThread {
public:
    explicit TDownLoadThread(THTMLPicture* aHTMLPicture);
    THTMLPicture* Picture() const { return HTMLPicture; }

protected:
    void Execute() override {}

private:
    THTMLPicture* HTMLPicture;
};

// Pictures created for "://" sources, looked up by their address; owns them.
class THTMLPictureCache : public TList {
public:
    THTMLPictureCache() = default;
    ~THTMLPictureCache() override;
    THTMLPictureCache(const THTMLPictureCache&) = delete;
    THTMLPictureCache& operator=(const THTMLPictureCache&) = delete;

    THTMLPicture* GetPicture(Integer Index) const { return static_cast<THTMLPicture*>(Items(Index)); }
    void SetPicture(Integer Index, THTMLPicture* Value) { SetItems(Index, Value); }
    // Case-sensitive, the whole ID; nullptr when none.
    TGraphic* FindPicture(const String& ID) const;
    THTMLPicture* AddPicture();
    void ClearPictures();
    bool Animate();
    // Off for markup from outside: new pictures then refuse "FILE://" addresses.
    bool AllowFileSources() const { return FAllowFiles; }
    void SetAllowFileSources(bool Value) { FAllowFiles = Value; }

private:
    bool FAllowFiles = true;
};

class TPictureItem : public TCollectionItem {
public:
    explicit TPictureItem(TCollection* Collection);
    ~TPictureItem() override;
    // From another TPictureItem only (EInvalidCast otherwise).
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    THTMLPicture* Picture() const { return FPicture.get(); }
    void SetPicture(TGraphic* Value) { FPicture->Assign(Value); }
    const String& Name() const { return FName; }
    void SetName(const String& Value) { FName = Value; }
    Integer Tag() const { return FTag; }
    void SetTag(Integer Value) { FTag = Value; }

protected:
    virtual std::unique_ptr<THTMLPicture> CreatePicture();

private:
    std::unique_ptr<THTMLPicture> FPicture;
    Integer FTag = 0;
    String FName;
};

class TPictureCollection : public TOwnedCollection {
public:
    explicit TPictureCollection(TComponent* AOwner);
    TPictureItem* Add() { return static_cast<TPictureItem*>(TCollection::Add()); }
    TPictureItem* Insert(Integer Index) { return static_cast<TPictureItem*>(TCollection::Insert(Index)); }
    TPictureItem* Items(Integer Index) const { return static_cast<TPictureItem*>(TCollection::Items(Index)); }
    void SetItems(Integer Index, TPictureItem* Value) { TCollection::SetItems(Index, Value); }
    bool Animate();
};

class TPictureContainer : public TComponent {
public:
    explicit TPictureContainer(TComponent* AOwner);
    ~TPictureContainer() override;
    const TPropTable* PublishedProperties() const override;

    TPictureCollection* Items() const { return FItems.get(); }
    void SetItems(TPictureCollection* Value) { FItems->Assign(Value); }
    String Version() const;
    void SetVersion(const String&) {}

    // The picture of the first item whose name matches, ignoring ASCII case; owned by the item.
    virtual TGraphic* FindPicture(const String& s);
    // A decoded copy of that picture, kept by the container until the next call; nullptr
    // when no item matches.
    virtual TPicture* FindBitmap(const String& s);
    // The control is repainted on every change; it unregisters through free notification.
    void RegisterControl(TControl* AControl);
    virtual void Changed();

    TNotifyEvent OnChange;

protected:
    virtual std::unique_ptr<TPictureCollection> CreateItems();
    virtual Integer GetVersionNr() const { return 0x02010000; }
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TPictureItem* FindItem(const String& s) const;

    TList FControls;
    std::unique_ptr<TPicture> FPicture;
    std::unique_ptr<TPictureCollection> FItems;
};
