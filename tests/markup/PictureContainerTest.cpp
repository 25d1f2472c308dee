#include <gtest/gtest.h>

#include "markup/HTMLDraw.h"
#include "markup/HTMLabel.h"
#include "platform/forms/PngImage.h"
#include "tests/platform/gdiplus/GifTestData.h"
#include "tests/support/TempFolder.h"

namespace {

String PngBytes(Integer W, Integer H, TColor Color) {
    TBitmap B(W, H);
    B.Canvas()->Brush()->SetColor(Color);
    B.Canvas()->FillRect(Rect(0, 0, W, H));
    TPngImage Png;
    Png.Assign(&B);
    TMemoryStream Data;
    Png.SaveToStream(&Data);
    return String(static_cast<const char*>(Data.Memory()), size_t(Data.Size()));
}

void Load(THTMLPicture& Picture, const String& Bytes) {
    TMemoryStream Data;
    Data.Write(Bytes.data(), Integer(Bytes.size()));
    Picture.LoadFromStream(&Data);
}

// A GIF header and one graphic control extension with its image descriptor per delay.
String GifWithFrames(std::initializer_list<Integer> Delays) {
    String S = "GIF89a";
    S.append(7, '\0');
    Integer Left = 1;
    for (Integer Delay : Delays) {
        const char Frame[] = {'\x21', '\xF9', '\x04', '\x00', char(Delay & 0xFF), char(Delay >> 8), '\x00', '\x00',
                              '\x2C', char(Left), '\x00', '\x03', '\x00', '\x01', '\x00', '\x01', '\x00'};
        S.append(Frame, sizeof Frame);
        ++Left;
    }
    return S + ";";
}

}  // namespace

TEST(HTMLPicture, LoadsFromAddresses) {
    TTempFolder Folder;
    const String Bytes = PngBytes(6, 4, clRed);
    Folder.Write("a.png", Bytes);
    const String File = "file://" + Folder.File("a.png");

    THTMLPicture FromFile;
    FromFile.LoadFromURL(File);
    EXPECT_FALSE(FromFile.Empty());
    EXPECT_EQ(FromFile.Width(), 6);
    EXPECT_EQ(FromFile.Height(), 4);
    EXPECT_EQ(FromFile.ID(), File) << "the address unchanged, prefix included";

    struct {
        String URL;
        bool AllowFiles;
    } Empty[] = {
        {"FILE://" + Folder.Path(), true},  // a folder is no picture file
        {"FILE://" + Folder.File("missing.png"), true},
        {File, false},  // markup from outside reads no local files
        {"Res://NoSuchPicture", true},
        {"RES://", true},
    };
    for (const auto& C : Empty) {
        THTMLPicture P;
        P.SetAllowFileSources(C.AllowFiles);
        P.LoadFromURL(C.URL);
        EXPECT_TRUE(P.Empty()) << C.URL;
        EXPECT_EQ(P.ID(), C.URL);
    }

    THTMLPicture Web;
    Web.SetAsynch(false);
    Web.LoadFromURL("https://127.0.0.1:1/a.png");
    EXPECT_TRUE(Web.Empty());
    EXPECT_EQ(Web.ID(), "https://127.0.0.1:1/a.png");
    EXPECT_FALSE(Web.Busy());

    THTMLPicture Later;
    Later.LoadFromURL("https://127.0.0.1:1/a.png");
    EXPECT_TRUE(Later.Busy());
    EXPECT_EQ(Later.ID(), "") << "an asynchronous request leaves the ID";
    Later.LoadFromURL("https://127.0.0.1:1/b.png");
    EXPECT_EQ(Later.URL(), "https://127.0.0.1:1/a.png") << "a second request does nothing";
    while (CheckSynchronize(100)) {
    }
}

TEST(HTMLPicture, AssignCopiesBytesAndIdentity) {
    THTMLPicture Source;
    Load(Source, PngBytes(5, 3, clBlue));
    Source.SetID("x://a");
    THTMLPicture Copy;
    Integer Changes = 0;
    Copy.OnChange = [&](TObject*) { ++Changes; };
    Copy.Assign(&Source);
    EXPECT_EQ(Copy.ID(), "x://a");
    EXPECT_EQ(Copy.Width(), 5);
    EXPECT_EQ(Changes, 1);

    TBitmap Bitmap(7, 2);
    Copy.Assign(&Bitmap);
    EXPECT_EQ(Copy.Width(), 7) << "any graphic gives its saved bytes";
    Copy.Assign(nullptr);
    EXPECT_TRUE(Copy.Empty());
    Copy.SetWidth(40);
    EXPECT_EQ(Copy.Width(), 0);
}

TEST(HTMLPicture, CountsAndStepsGifFrames) {
    THTMLPicture Plain;
    Load(Plain, PngBytes(2, 2, clRed));
    EXPECT_EQ(Plain.FrameCount(), -1);
    EXPECT_EQ(Plain.GetFrameTime(1), -1);
    THTMLPicture Short;
    Load(Short, "GIF8");
    EXPECT_FALSE(Short.IsGIF());
    THTMLPicture Still;
    Load(Still, GifWithFrames({}));
    EXPECT_EQ(Still.FrameCount(), 0);

    THTMLPicture Gif;
    Load(Gif, GifWithFrames({10, 10, 10}));
    EXPECT_TRUE(Gif.IsGIF());
    EXPECT_EQ(Gif.FrameCount(), 3);
    EXPECT_EQ(Gif.GetFrameTime(2), 10);
    EXPECT_EQ(Gif.GetFrameTime(4), -1);
    Gif.SetFrame(2);
    EXPECT_EQ(Gif.FrameXPos(), 2);
    Gif.FramePrev();
    Gif.FramePrev();
    EXPECT_EQ(Gif.Frame(), 3) << "back from the first frame is the last";
    Gif.FrameNext();
    EXPECT_EQ(Gif.Frame(), 1);

    std::vector<bool> Steps;
    for (int I = 0; I < 5; ++I) Steps.push_back(Gif.Step());
    EXPECT_EQ(Steps, (std::vector<bool>{false, false, true, true, true}));
    EXPECT_EQ(Gif.Frame(), 1) << "three advances from the first frame come round to it";
}

TEST(HTMLPicture, AnimatedGifShowsTheFrameItHasSteppedTo) {
    TPictureContainer Container(nullptr);
    TPictureItem* Item = Container.Items()->Add();
    Item->SetName("anim");
    auto* Gif = static_cast<THTMLPicture*>(Item->Picture());
    Load(*Gif, AnimatedGif({0xFF0000, 0x0000FF, 0x00FF00}, 8));
    ASSERT_EQ(Gif->FrameCount(), 3);
    TBitmap Surface(40, 30);
    auto Shown = [&] {
        Surface.Canvas()->Brush()->SetColor(clWhite);
        Surface.Canvas()->FillRect(Rect(0, 0, 40, 30));
        String Anchor, Plain, Title;
        Integer SizeX = 0, SizeY = 0, Links = 0, Link = -1;
        TRect LinkRect{};
        DrawHTMLText(Surface.Canvas(), "<img src=\"anim\">", Rect(0, 0, 40, 30), nullptr, -1, -1, -1, -1, 2, false,
                     false, false, false, true, false, true, false, 1.0, clBlue, clNone, clNone, clGray, Anchor, Plain,
                     Title, SizeX, SizeY, Links, Link, LinkRect, nullptr, &Container, 0, TBiDiMode::bdLeftToRight,
                     clHighlight, clHighlightText, {});
        return Surface.Canvas()->Pixels(4, 4);
    };
    EXPECT_EQ(Shown(), clRed);
    while (!Container.Items()->Animate()) {
    }
    EXPECT_EQ(Gif->Frame(), 2);
    EXPECT_EQ(Shown(), clBlue);
    while (!Container.Items()->Animate()) {
    }
    EXPECT_EQ(Shown(), clLime);
}

TEST(HTMLPictureCache, LooksUpByExactAddress) {
    THTMLPictureCache Cache;
    THTMLPicture* A = Cache.AddPicture();
    A->SetID("http://host/A.png");
    EXPECT_EQ(Cache.FindPicture("http://host/A.png"), A);
    EXPECT_EQ(Cache.FindPicture("http://host/a.png"), nullptr);
    THTMLPicture* B = Cache.AddPicture();
    B->SetID("http://host/A.png");
    EXPECT_EQ(Cache.FindPicture("http://host/A.png"), A) << "the first wins";
    Cache.ClearPictures();
    EXPECT_EQ(Cache.Count(), 0);
}

TEST(HTMLPictureCache, RendererLoadsFileSourcesUnlessRefused) {
    TTempFolder Folder;
    Folder.Write("p.png", PngBytes(30, 20, clRed));
    const String Text = "<img src=\"file://" + Folder.File("p.png") + "\">";
    TBitmap Surface(100, 60);
    for (bool Allow : {true, false}) {
        THTMLPictureCache Cache;
        Cache.SetAllowFileSources(Allow);
        Surface.Canvas()->Brush()->SetColor(clWhite);
        Surface.Canvas()->FillRect(Rect(0, 0, 100, 60));
        String Anchor, Plain, Title;
        Integer SizeX = 0, SizeY = 0, Links = 0, Link = -1;
        TRect LinkRect{};
        for (int Pass = 0; Pass < 2; ++Pass)
            DrawHTMLText(Surface.Canvas(), Text, Rect(0, 0, 100, 60), nullptr, -1, -1, -1, -1, 2, false, false,
                         false, false, true, false, true, false, 1.0, clBlue, clNone, clNone, clGray, Anchor,
                         Plain, Title, SizeX, SizeY, Links, Link, LinkRect, &Cache, nullptr, 0,
                         TBiDiMode::bdLeftToRight, clHighlight, clHighlightText, {});
        EXPECT_EQ(Cache.Count(), 1) << "one picture per address";
        EXPECT_EQ(Surface.Canvas()->Pixels(10, 10), Allow ? clRed : clWhite);
    }
}

TEST(PictureContainer, FindsByNameIgnoringCase) {
    TPictureContainer Container(nullptr);
    EXPECT_EQ(Container.Version(), "2.1.0.0");
    for (const char* Name : {"Logo", "LOGO"}) {
        TPictureItem* Item = Container.Items()->Add();
        Item->SetName(Name);
    }
    Load(*Container.Items()->Items(0)->Picture(), PngBytes(4, 4, clRed));
    EXPECT_EQ(Container.FindPicture("logo"), Container.Items()->Items(0)->Picture());
    EXPECT_EQ(Container.FindPicture("other"), nullptr);

    TPicture* Copy = Container.FindBitmap("LoGo");
    ASSERT_NE(Copy, nullptr);
    EXPECT_EQ(Copy->Width(), 4);
    EXPECT_EQ(Container.FindBitmap("other"), nullptr);

    TPictureContainer Other(nullptr);
    Other.Items()->Add()->Assign(Container.Items()->Items(0));
    EXPECT_EQ(Other.FindPicture("LOGO")->Width(), 4);
}

TEST(PictureContainer, ChangedRepaintsRegisteredControlsUntilTheyGo) {
    TPictureContainer Container(nullptr);
    Integer Changes = 0;
    Container.OnChange = [&](TObject*) { ++Changes; };
    auto* Label = new THTMLabel(nullptr);
    Container.RegisterControl(Label);
    Label->FreeNotification(&Container);
    Container.Changed();
    delete Label;
    Container.Changed();
    EXPECT_EQ(Changes, 2);
}

TEST(PictureContainer, KeepsItsItemsInBothFormsOfAFormFile) {
    const String Gif = GifWithFrames({10, 20});
    TPictureContainer Source(nullptr);
    TPictureItem* Item = Source.Items()->Add();
    Item->SetName("anim");
    Item->SetTag(7);
    Load(*Item->Picture(), Gif);
    Item->Picture()->SetFrame(2);
    TMemoryStream Binary, Text;
    TWriter(&Binary).WriteRootComponent(&Source);
    Binary.SetPosition(0);
    ObjectBinaryToText(&Binary, &Text);

    for (TMemoryStream* Form : {&Binary, &Text}) {
        TPictureContainer Read(nullptr);
        Form->SetPosition(0);
        ReadForm(Form, &Read);
        ASSERT_EQ(Read.Items()->Count(), 1);
        THTMLPicture* Picture = Read.Items()->Items(0)->Picture();
        EXPECT_EQ(Read.Items()->Items(0)->Name(), "anim");
        EXPECT_EQ(Read.Items()->Items(0)->Tag(), 7);
        TMemoryStream Data;
        Picture->SaveToStream(&Data);
        EXPECT_EQ(String(static_cast<const char*>(Data.Memory()), size_t(Data.Size())), Gif);
        EXPECT_EQ(Picture->FrameCount(), 2);
        EXPECT_EQ(Picture->Frame(), 2);
    }
}

TEST(HTMLPicture, ReadsItsDataFromAFormFileWithoutOnChange) {
    struct THolder : TComponent {
        THolder() : TComponent(nullptr) {}
        THTMLPicture Picture;
        const TPropTable* PublishedProperties() const override {
            static const TPropTable Table(TComponent::PublishedProperties(),
                                          {ObjectProp("Picture", [](THolder& S) { return &S.Picture; })});
            return &Table;
        }
    } Source, Read;
    Load(Source.Picture, PngBytes(6, 4, clRed));
    TMemoryStream Form;
    TWriter(&Form).WriteRootComponent(&Source);
    Integer Changes = 0;
    Read.Picture.OnChange = [&](TObject*) { ++Changes; };
    Form.SetPosition(0);
    ReadForm(&Form, &Read);
    EXPECT_EQ(Read.Picture.Width(), 6);
    EXPECT_EQ(Changes, 0);
}
