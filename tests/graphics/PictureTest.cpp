#include <gtest/gtest.h>

#include <functional>

#include "graphics/GDIPPicture.h"
#include "platform/core/Streaming.h"
#include "platform/rtl/StringList.h"
#include "platform/win/Kernel32.h"
#include "platform/win/Resources.h"
#include "tests/graphics/PictureTestData.h"
#include "tests/support/TempFolder.h"

using namespace picture_test;

namespace {

String Bytes(std::initializer_list<int> Values) {
    String S;
    for (int V : Values) S += char(V);
    return S;
}

// Records the order of a picture's events.
struct TEventLog {
    String Events;
    void Watch(TGDIPPictureBase& P) {
        P.OnChange = [this](TObject*) { Events += "change "; };
        P.OnClear = [this](TObject*) { Events += "clear "; };
    }
};

TEST(Picture, HeaderSizesAreReadWithoutDecoding) {
    const String Gif = "GIF89a" + Bytes({9, 0, 9, 0, 0x81, 0, 0}) + String(12, '\0') +  // 4-colour table
                       Bytes({0x21, 0xF9, 4, 0, 0, 0, 0, 0}) + Bytes({0x2C, 0, 0, 0, 0, 5, 0, 7, 0, 0});
    const String Tiff = "II*" + Bytes({0, 8, 0, 0, 0, 2, 0}) + Bytes({0, 1, 3, 0, 1, 0, 0, 0, 12, 0, 0, 0}) +
                        Bytes({1, 1, 3, 0, 1, 0, 0, 0, 9, 0, 0, 0});
    const String Sof = Bytes({0xFF, 0xC0, 0, 17, 8, 0, 48, 0, 64});
    const struct {
        const char* Name;
        String Data;
        TSize Size;
    } Cases[] = {
        {"wide.png", "\x89PNG\r\n\x1A\n" + Bytes({0, 0, 0, 13}) + "IHDR" + Bytes({0, 1, 0x11, 0x70, 0, 0, 0, 20}),
         {70000, 20}},
        {"photo.jpg", Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 1, 2, 0xFF, 0xFF}) + Sof, {64, 48}},
        {"restart.jpeg", Bytes({0xFF, 0xD8, 0xFF, 0xD0}) + Sof, {64, 48}},
        {"zero-length.jpg", Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0, 0}) + Sof, {0, 0}},
        {"past-end.jpg", Bytes({0xFF, 0xD8, 0xFF, 0xE0, 0x7F, 0xFF}) + Sof, {0, 0}},
        {"anim.gif", Gif, {5, 7}},
        {"cut.gif", Gif.substr(0, 30), {0, 0}},
        {"down.bmp", "BM" + String(16, '\0') + Bytes({10, 0, 0, 0, 0xFA, 0xFF, 0xFF, 0xFF}), {10, 6}},
        {"ii.tif", Tiff, {12, 9}},
        // The offset of a big-endian directory read little-endian lies past the end.
        {"mm.TIFF", "MM" + Bytes({0, 42, 0, 0, 0, 8}) + Tiff.substr(8), {0, 0}},
        {"photo.dat", Bytes({0xFF, 0xD8}) + Sof, {0, 0}},
    };
    TTempFolder Folder;
    for (const auto& C : Cases) {
        Folder.Write(C.Name, C.Data);
        TVazGDIPPicture P;
        P.LoadFromFile(Folder.File(C.Name));
        EXPECT_FALSE(P.Empty()) << C.Name;
        EXPECT_EQ(TSize({P.Width(), P.Height()}), C.Size) << C.Name;
    }
}

TEST(Picture, FileLoadsTakeTheBytesAndFireClearThenChange) {
    TTempFolder Folder;
    const TBytes File = Png(30, 20, [](int, int) { return Red; });
    Folder.Write("a.png", Text(File));
    Folder.Write("a.dat", Text(File));

    TVazGDIPPicture Vaz;
    TEventLog Log;
    Log.Watch(Vaz);
    Vaz.LoadFromFile(Folder.File("a.dat"));
    EXPECT_EQ(Log.Events, "clear change ");
    EXPECT_EQ(Vaz.Width(), 0);  // no header reader for the extension
    EXPECT_TRUE(Vaz.GetImageSizes());
    EXPECT_EQ(Vaz.Width(), 30);
    EXPECT_EQ(Vaz.Height(), 20);
    EXPECT_EQ(Vaz.Datastream()->Size(), Int64(File.size()));
    Vaz.GetImageSizesFromFileName(Folder.File("gone.png"));
    EXPECT_EQ(Vaz.Width(), 0);

    TGDIPPicture Glyph;
    Glyph.LoadFromFile(Folder.File("a.png"));
    EXPECT_EQ(Glyph.Width(), 30);
    EXPECT_EQ(Glyph.GetFileName(), Folder.File("a.png"));

    Log.Events.clear();
    Vaz.LoadFromFile(Folder.File("missing.png"));
    EXPECT_TRUE(Vaz.Empty());
    EXPECT_EQ(Log.Events, "");
    EXPECT_FALSE(Vaz.GetImageSizes());
}

// A component with one picture, as a form stores a control's picture property.
struct THolder : TComponent {
    explicit THolder(TGDIPPictureBase* APicture) : TComponent(nullptr), Picture(APicture) {}
    std::unique_ptr<TGDIPPictureBase> Picture;
    const TPropTable* PublishedProperties() const override {
        static const TPropTable Table(TComponent::PublishedProperties(), {ObjectProp("Picture", &THolder::Picture)});
        return &Table;
    }
};

// Measured once, a picture of either kind measures again whatever bytes it takes next, however it
// takes them.
TEST(Picture, NewBytesAreMeasuredAgain) {
    TTempFolder Folder;
    const TBytes Tall = Png(3, 9, [](int, int) { return Blue; });
    Folder.Write("tall.png", Text(Tall));
    TGDIPPicture Source;
    TBytesStream TallData(Tall);
    Source.LoadFromStream(&TallData);
    THolder Holder(new TGDIPPicture);
    Holder.Picture->Assign(&Source);
    TBytesStream Form;
    TWriter(&Form).WriteRootComponent(&Holder);
    const struct {
        const char* Name;
        std::function<void(TGDIPPictureBase&)> Take;
    } Ways[] = {
        {"stream", [&](TGDIPPictureBase& P) { TallData.SetPosition(0), P.LoadFromStream(&TallData); }},
        {"assign", [&](TGDIPPictureBase& P) { P.Assign(&Source); }},
        {"file", [&](TGDIPPictureBase& P) { P.LoadFromFile(Folder.File("tall.png")); }},
        {"form", [&](TGDIPPictureBase& P) {
             THolder Read(&P);
             Form.SetPosition(0);
             TReader(&Form).ReadRootComponent(&Read);
             Read.Picture.release();
         }},
    };
    const std::function<std::unique_ptr<TGDIPPictureBase>()> Kinds[] = {
        [] { return std::make_unique<TGDIPPicture>(); }, [] { return std::make_unique<TVazGDIPPicture>(); }};
    for (const auto& Make : Kinds)
        for (const auto& W : Ways) {
            const std::unique_ptr<TGDIPPictureBase> P = Make();
            TBytesStream Wide(Png(8, 2, [](int, int) { return Red; }));
            P->LoadFromStream(&Wide);
            ASSERT_TRUE(P->GetImageSizes());
            W.Take(*P);
            EXPECT_TRUE(P->GetImageSizes()) << W.Name;
            EXPECT_EQ(TSize({P->Width(), P->Height()}), TSize({3, 9})) << W.Name;
            P->Assign(nullptr);
            EXPECT_FALSE(P->GetImageSizes()) << W.Name;
        }
}

TEST(Picture, UndecodableBytesMeasureZero) {
    TGDIPPicture P;
    TStringStream Junk("not an image at all");
    P.LoadFromStream(&Junk);
    EXPECT_FALSE(P.Empty());
    EXPECT_TRUE(P.GetImageSizes());
    EXPECT_EQ(P.Width(), 0);
    TSurface S(4, 4);
    P.DrawImage(S.Graphics.get(), 0, 0);
    EXPECT_EQ(S.At(1, 1), White);
}

TEST(Picture, AssignTakesTheBytesASourceSaves) {
    const TBytes PngBytes = Png(6, 4, [](int, int) { return Green; });
    auto Bmp = Bitmap(6, 4, [](int, int) { return Green; });
    TPngImage PngImage;
    TBytesStream PngStream(PngBytes);
    PngImage.LoadFromStream(&PngStream);
    TPicture Holder;
    Holder.SetGraphic(&PngImage);
    TGDIPPicture Other;
    Other.LoadFromStream(&PngStream);

    const struct {
        const char* Name;
        TPersistent* Source;
        String Magic;
    } Cases[] = {{"bitmap", Bmp.get(), "BM"},
                 {"png", &PngImage, "\x89PNG"},
                 {"holder", &Holder, "\x89PNG"},
                 {"other picture class", &Other, "\x89PNG"}};
    for (const auto& C : Cases) {
        TVazGDIPPicture P;
        TEventLog Log;
        Log.Watch(P);
        P.Assign(C.Source);
        EXPECT_FALSE(P.Empty()) << C.Name;
        EXPECT_EQ(Log.Events, "change ") << C.Name;
        EXPECT_EQ(P.Width(), 6) << C.Name;
        const String Data(static_cast<const char*>(P.Datastream()->Memory()), size_t(P.Datastream()->Size()));
        EXPECT_EQ(Data.substr(0, C.Magic.size()), C.Magic) << C.Name;
    }

    TVazGDIPPicture P;
    P.Assign(&PngImage);
    TStringList Unsupported;
    P.Assign(&Unsupported);
    EXPECT_TRUE(P.Empty());
    EXPECT_EQ(P.Datastream()->Size(), Int64(PngBytes.size()));  // the old bytes stay
    TPicture NoGraphic;
    P.Assign(&NoGraphic);
    EXPECT_TRUE(P.Empty());
}

TEST(Picture, AssignNullClearsAfterTheChangeAndKeepsTheSize) {
    TGDIPPicture P;
    TBytesStream Data(Png(5, 3, [](int, int) { return Red; }));
    P.LoadFromStream(&Data);
    TEventLog Log;
    Log.Watch(P);
    P.Assign(nullptr);
    EXPECT_EQ(Log.Events, "change clear ");
    EXPECT_TRUE(P.Empty());
    EXPECT_EQ(P.Datastream()->Size(), 0);
    EXPECT_EQ(P.Width(), 5);

    Log.Events.clear();
    TGDIPPicture Empty;
    P.Assign(&Empty);
    EXPECT_TRUE(P.Empty());
    EXPECT_EQ(Log.Events, "change ");
}

// Many items show one picture: each holds the bytes once, and none changes with another's load.
TEST(Picture, AssignedPicturesShareTheirBytesUntilOneTakesOthers) {
    const TBytes RedBytes = Png(6, 4, [](int, int) { return Red; });
    TVazGDIPPicture Source;
    TBytesStream Data(RedBytes);
    Source.LoadFromStream(&Data);
    TVazGDIPPicture First, Second;
    TGDIPPicture OtherClass;
    for (TGDIPPictureBase* Copy : std::initializer_list<TGDIPPictureBase*>{&First, &Second, &OtherClass}) {
        Copy->Assign(&Source);
        EXPECT_EQ(Copy->Datastream(), Source.Datastream());
        EXPECT_EQ(Copy->Width(), 6);
        EXPECT_EQ(Copy->Height(), 4);
        EXPECT_FALSE(Copy->Empty());
    }

    TBytesStream Blue3x2(Png(3, 2, [](int, int) { return Blue; }));
    First.LoadFromStream(&Blue3x2);
    EXPECT_EQ(First.Width(), 3);
    EXPECT_NE(First.Datastream(), Source.Datastream());
    Source.Assign(nullptr);
    EXPECT_TRUE(Source.Empty());
    for (TGDIPPictureBase* Kept : std::initializer_list<TGDIPPictureBase*>{&Second, &OtherClass}) {
        EXPECT_FALSE(Kept->Empty());
        EXPECT_EQ(Kept->Datastream()->Size(), Int64(RedBytes.size()));
        EXPECT_EQ(Kept->Width(), 6);
    }
}

TEST(Picture, LocationsReachOurResourcesAndRegularFiles) {
    static const TBytes Resource = Png(8, 2, [](int, int) { return Blue; });
    static const TEmbeddedResource Table[] = {{"", "RCDATA", "PICTURETEST", Resource.data(), Resource.size()}};
    RegisterEmbeddedResources(Table, 1);
    TTempFolder Folder;
    Folder.Write("f.png", Text(Png(3, 9, [](int, int) { return Red; })));

    const struct {
        String URL;
        Integer Width;
    } Cases[] = {
        {"res://picturetest", 8},
        {"RES://", 0},
        {"Res://missing", 0},
        {"fIlE://" + Folder.File("f.png"), 3},
        {"FILE://" + Folder.Path(), 0},  // a folder
        {"FILE://" + Folder.File("none.png"), 0},
        {"FILE://", 0},
        {"http://example.invalid/f.png", 0},
        {Folder.File("f.png"), 0},
    };
    for (const auto& C : Cases) {
        TGDIPPicture P;
        P.LoadFromURL(C.URL);
        EXPECT_EQ(P.Empty(), C.Width == 0) << C.URL;
        EXPECT_EQ(P.Width(), C.Width) << C.URL;
    }

    TVazGDIPPicture P;
    P.LoadFromResourceName(HInstance, "missing");
    EXPECT_TRUE(P.Empty());
    EXPECT_THROW(P.LoadFromResourceID(HInstance, 4321), EResNotFound);
}

TEST(Picture, FormatIsJudgedFromTheBytes) {
    using enum TPictureFormat;
    auto Padded = [](String S, size_t Size = 44) {
        S.resize(std::max(S.size(), Size), 'x');
        return S;
    };
    const struct {
        String Data;
        TPictureFormat Format;
    } Cases[] = {
        {Padded("\x89PNG\r\n\x1A\n", 43), pfNone},
        {Padded("\x89PNG\r\n\x1A\n"), pfPNG},
        {Padded("GIF"), pfGIF},
        {Padded("BM"), pfBMP},
        {Padded(Bytes({0xFF, 0xD8})), pfJPG},
        {Padded("II" + Bytes({42, 0})), pfTiff},
        {Padded("II" + Bytes({0, 42})), pfNone},
        {Padded("MM" + Bytes({0, 42})), pfTiff},
        {Padded(Bytes({0xD7, 0xCD, 0xC6, 0x9A})), pfMetaFile},
        {Padded(Bytes({1, 0, 0, 0}), 40) + " EMF", pfMetaFile},
        {Padded(Bytes({0, 0, 1, 0})), pfICO},
        {Padded("text"), pfNone},
    };
    for (const auto& C : Cases) {
        TGDIPPicture P;
        TStringStream Data(C.Data);
        P.LoadFromStream(&Data);
        EXPECT_EQ(P.PictureFormat(), C.Format) << C.Data.size() << " bytes from " << int(Byte(C.Data[0]));
    }
}

TEST(Picture, TransparentBitmapsLoseTheirKeyColour) {
    // Green, with red at the bottom-left corner and at (2, 0).
    auto Bmp = Bitmap(4, 4, [](int X, int Y) { return (X == 0 && Y == 3) || (X == 2 && Y == 0) ? Red : Green; });
    TVazGDIPPicture P;
    P.Assign(Bmp.get());
    const struct {
        bool Transparent;
        TTransparentMode Mode;
        TColor Key;
        ARGB Corner, Other;
    } Cases[] = {
        {false, TTransparentMode::tmAuto, 0, Red, Green},
        {true, TTransparentMode::tmAuto, 0, White, Green},
        {true, TTransparentMode::tmFixed, 0x00FF00, Red, White},
    };
    for (const auto& C : Cases) {
        P.SetTransparent(C.Transparent);
        P.SetTransparentMode(C.Mode);
        P.SetTransparentColor(C.Key);
        TSurface S(4, 4);
        P.GDIPDraw(S.Graphics.get(), TRect(0, 0, 4, 4));
        EXPECT_EQ(S.At(0, 3), C.Corner);
        EXPECT_EQ(S.At(2, 0), C.Corner);
        EXPECT_EQ(S.At(1, 1), C.Other);
    }
    EXPECT_EQ(P.PixelDepth(), 32);
}

TEST(Picture, GlyphsDrawStretchedAndRotatedOnACanvas) {
    TGDIPPicture P;
    TBytesStream Data(Png(20, 10, [](int X, int) { return Halves(X, 20); }));
    P.LoadFromStream(&Data);
    for (Integer Angle : {0, 180}) {
        P.SetAngle(Angle);
        // Turned about the centre of the image's own size, at the rectangle's corner.
        TBitmap Target(30, 10);
        Target.Canvas()->StretchDraw(TRect(0, 0, 20, 10), &P);
        EXPECT_EQ(PixelOf(Target, 2, 5), Angle ? Blue : Red) << Angle;
        EXPECT_EQ(PixelOf(Target, 17, 5), Angle ? Red : Blue) << Angle;
        EXPECT_EQ(PixelOf(Target, 25, 5), White) << Angle;
    }

    // A bitmap goes through the framework's transparent drawing: its corner colour is left out.
    auto Bmp = Bitmap(4, 4, [](int X, int Y) { return X == 0 && Y == 3 ? Red : Green; });
    P.Assign(Bmp.get());
    TBitmap Target(8, 8);
    Target.Canvas()->Brush()->SetColor(0xFFFFFF);
    Target.Canvas()->FillRect(TRect(0, 0, 8, 8));
    Target.Canvas()->StretchDraw(TRect(0, 0, 8, 8), &P);
    EXPECT_EQ(PixelOf(Target, 0, 7), White);
    EXPECT_EQ(PixelOf(Target, 4, 4), Green);
}

TEST(Picture, FillPicturesDrawBitmapsUnscaledAndOtherFormatsStretched) {
    auto Bmp = Bitmap(4, 4, [](int, int Y) { return Y == 3 ? Red : Green; });
    TBytesStream Data(Png(4, 4, [](int, int) { return Blue; }));
    TPngImage PngImage;
    PngImage.LoadFromStream(&Data);
    const struct {
        TGraphic* Source;
        uint32_t Inside, Beyond;
    } Cases[] = {{Bmp.get(), Green, White}, {&PngImage, Blue, Blue}};
    for (const auto& C : Cases) {
        TVazGDIPPicture P;
        P.Assign(C.Source);
        TBitmap Target(8, 8);
        Target.Canvas()->StretchDraw(TRect(0, 0, 8, 8), &P);
        EXPECT_EQ(PixelOf(Target, 1, 1), C.Inside);
        EXPECT_EQ(PixelOf(Target, 6, 6), C.Beyond);
        EXPECT_EQ(PixelOf(Target, 1, 3), C.Source == Bmp.get() ? White : Blue);  // the key colour
    }
}

TEST(Picture, FormsStoreTheImageFileItself) {
    const TBytes File = Png(7, 5, [](int, int) { return Red; });
    TBytesStream Data(File);
    THolder Vaz(new TVazGDIPPicture);
    Vaz.Picture->LoadFromStream(&Data);
    TBytesStream Form;
    TWriter(&Form).WriteRootComponent(&Vaz);
    EXPECT_NE(Text(Form.Bytes()).find("Picture.Data"), String::npos);
    EXPECT_NE(Text(Form.Bytes()).find(Text(File)), String::npos);

    THolder VazRead(new TVazGDIPPicture);
    Form.SetPosition(0);
    TReader(&Form).ReadRootComponent(&VazRead);
    EXPECT_EQ(VazRead.Picture->Width(), 7);

    THolder GlyphRead(new TGDIPPicture);
    bool Changed = false;
    GlyphRead.Picture->OnChange = [&](TObject*) { Changed = true; };
    Form.SetPosition(0);
    TReader(&Form).ReadRootComponent(&GlyphRead);
    EXPECT_FALSE(GlyphRead.Picture->Empty());
    EXPECT_EQ(GlyphRead.Picture->Width(), 0);  // measured at the next decode
    EXPECT_FALSE(Changed);
    GlyphRead.Picture->GetImageSizes();
    EXPECT_EQ(GlyphRead.Picture->Width(), 7);
}

}  // namespace
