#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "platform/forms/ImgList.h"
#include "platform/rtl/FileUtils.h"
#include "platform/win/Kernel32.h"
#include "platform/win/Resources.h"
#include "tests/support/FormFiles.h"

namespace {

const TColor Colors[] = {clRed, clLime, clBlue};

// A row of three 16×16 images on fuchsia: a 8×8 square of its colour at (4, 4); the third
// image's square is at the top-left corner instead, to serve as an overlay.
std::unique_ptr<TBitmap> Strip() {
    auto Bitmap = std::make_unique<TBitmap>(48, 16);
    TCanvas* C = Bitmap->Canvas();
    C->Brush()->SetColor(clFuchsia);
    C->FillRect(Rect(0, 0, 48, 16));
    for (int I = 0; I < 3; ++I) {
        C->Brush()->SetColor(Colors[I]);
        C->FillRect(I == 2 ? Bounds(32, 0, 4, 4) : Bounds(I * 16 + 4, 4, 8, 8));
    }
    return Bitmap;
}

struct ImageList : ::testing::Test {
    TImageList List{nullptr};
    TBitmap Dest{16, 16};
    TCanvas* C = Dest.Canvas();

    void SetUp() override {
        ASSERT_EQ(List.AddMasked(Strip().get(), clFuchsia), 0);
        ASSERT_EQ(List.Count(), 3);
    }
    TColor At(int X, int Y) { return C->Pixels(X, Y); }
};

TEST_F(ImageList, DrawsMaskedImagesInTheirStyles) {
    List.Draw(C, 0, 0, 1);
    EXPECT_EQ(At(0, 0), clWhite);
    EXPECT_EQ(At(5, 5), clLime);

    List.SetBkColor(clYellow);
    List.Draw(C, 0, 0, 0);
    EXPECT_EQ(At(0, 0), clYellow) << "dsNormal fills with the background colour";
    EXPECT_EQ(At(5, 5), clRed);
    C->FillRect(Rect(0, 0, 16, 16));
    List.Draw(C, 0, 0, 0, TDrawingStyle::dsTransparent, TImageType::itImage);
    EXPECT_EQ(At(0, 0), clWhite);

    List.Draw(C, 0, 0, 0, TDrawingStyle::dsNormal, TImageType::itMask);
    EXPECT_EQ(At(0, 0), clWhite);
    EXPECT_EQ(At(5, 5), clBlack);

    List.SetBkColor(clNone);
    List.SetBlendColor(clBlue);
    C->FillRect(Rect(0, 0, 16, 16));
    List.Draw(C, 0, 0, 0, TDrawingStyle::dsSelected, TImageType::itImage);
    COLORREF Mixed = COLORREF(At(5, 5));
    EXPECT_NEAR(GetRValue(Mixed), 127, 1);
    EXPECT_NEAR(GetBValue(Mixed), 127, 1);
    EXPECT_EQ(At(0, 0), clWhite);

    List.SetBlendColor(clNone);
    C->FillRect(Rect(0, 0, 16, 16));
    List.Draw(C, 0, 0, 0, TDrawingStyle::dsSelected, TImageType::itImage);
    Mixed = COLORREF(At(5, 5));
    EXPECT_EQ(GetRValue(Mixed), 255) << "without a blend colour the image is half seen through";
    EXPECT_NEAR(GetGValue(Mixed), 127, 1);
}

TEST_F(ImageList, DisabledImagesAreEmbossedOrSaturated) {
    List.Draw(C, 0, 0, 0, false);
    EXPECT_EQ(COLORREF(At(5, 5)), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(COLORREF(At(12, 12)), GetSysColor(COLOR_BTNHIGHLIGHT)) << "one pixel down and right";
    EXPECT_EQ(At(0, 0), clWhite);

    TImageList Deep(nullptr);
    Deep.SetColorDepth(TColorDepth::cd32Bit);
    Deep.AddMasked(Strip().get(), clFuchsia);
    Deep.Draw(C, 0, 0, 0, false);
    COLORREF Grey = COLORREF(At(5, 5));
    EXPECT_EQ(GetRValue(Grey), GetGValue(Grey));
    EXPECT_EQ(GetRValue(Grey), 76);
    EXPECT_EQ(At(0, 0), clWhite) << "the mask colour is keyed out in a 32-bit list too";
}

TEST_F(ImageList, OverlaysDrawOverTheImage) {
    ASSERT_TRUE(List.Overlay(2, 0));
    EXPECT_FALSE(List.Overlay(7, 1));
    List.DrawOverlay(C, 0, 0, 1, 0);
    EXPECT_EQ(At(1, 1), clBlue);
    EXPECT_EQ(At(6, 6), clLime);
    EXPECT_EQ(At(14, 14), clWhite);
    List.Delete(2);
    C->FillRect(Rect(0, 0, 16, 16));
    List.DrawOverlay(C, 0, 0, 1, 0);
    EXPECT_EQ(At(1, 1), clWhite) << "a deleted overlay image is forgotten";
}

TEST_F(ImageList, MasksAndAlphaOnAdd) {
    TBitmap Image(16, 16), Mask(16, 16);
    Image.Canvas()->Brush()->SetColor(clNavy);
    Image.Canvas()->FillRect(Rect(0, 0, 16, 16));
    Mask.Canvas()->Brush()->SetColor(clBlack);
    Mask.Canvas()->FillRect(Rect(0, 0, 16, 16));
    Mask.Canvas()->Brush()->SetColor(clWhite);
    Mask.Canvas()->FillRect(Rect(0, 0, 8, 16));
    EXPECT_EQ(List.Add(&Image, &Mask), 3);
    List.Draw(C, 0, 0, 3);
    EXPECT_EQ(At(2, 2), clWhite);
    EXPECT_EQ(At(10, 2), clNavy);

    TImageList Deep(nullptr);
    Deep.SetColorDepth(TColorDepth::cd32Bit);
    TBitmap Alpha(16, 16);
    Alpha.SetPixels32(std::vector<uint32_t>(256, 0x80FF0000));
    Deep.Add(&Alpha, nullptr);
    Deep.Draw(C, 0, 0, 0);
    COLORREF Mixed = COLORREF(At(3, 3));
    EXPECT_EQ(GetRValue(Mixed), 255);
    EXPECT_NEAR(GetGValue(Mixed), 127, 2);
}

TEST_F(ImageList, GetBitmapAndGetIcon) {
    TBitmap Image;
    ASSERT_TRUE(List.GetBitmap(1, &Image));
    EXPECT_EQ(Image.Width(), 16);
    EXPECT_EQ(Image.Canvas()->Pixels(0, 0), clWhite);
    EXPECT_EQ(Image.Canvas()->Pixels(5, 5), clLime);
    EXPECT_FALSE(List.GetBitmap(9, &Image));

    TIcon Icon;
    List.GetIcon(0, &Icon);
    EXPECT_EQ(Icon.Width(), 16);
    C->Draw(0, 0, &Icon);
    EXPECT_EQ(At(0, 0), clWhite);
    EXPECT_EQ(At(5, 5), clRed);
    EXPECT_THROW(List.GetIcon(3, &Icon), EInvalidOperation);

    TImageList Deep(nullptr, 16, 16);
    Deep.SetColorDepth(TColorDepth::cd32Bit);
    Deep.AddIcon(&Icon);
    ASSERT_TRUE(Deep.GetBitmap(0, &Image));
    EXPECT_EQ(Image.AlphaFormat(), TAlphaFormat::afDefined);
    EXPECT_EQ(Image.Pixels32()[0], 0u);
    EXPECT_EQ(Image.Pixels32()[5 * 16 + 5], 0xFFFF0000u);
}

TEST_F(ImageList, EditingKeepsOrderAndTellsOnce) {
    int Changes = 0;
    List.OnChange = [&](TObject*) { ++Changes; };
    List.BeginUpdate();
    List.Move(0, 2);
    List.Delete(0);
    List.EndUpdate();
    EXPECT_EQ(Changes, 1);
    ASSERT_EQ(List.Count(), 2);
    List.Draw(C, 0, 0, 1);
    EXPECT_EQ(At(5, 5), clRed);
    EXPECT_THROW(List.Delete(5), EInvalidOperation);
    EXPECT_THROW(List.Move(0, 2), EInvalidOperation);
    List.SetSize(24, 24);
    EXPECT_EQ(List.Count(), 0) << "a new size clears the list";
}

TEST_F(ImageList, ChangeLinksHearEveryChangeUntilEitherSideGoes) {
    TChangeLink Link;
    std::vector<TObject*> Senders;
    Link.OnChange = [&](TObject* Sender) { Senders.push_back(Sender); };
    List.RegisterChanges(&Link);
    EXPECT_EQ(Link.Sender(), &List);
    List.BeginUpdate();
    List.Delete(0);
    List.Delete(0);
    List.EndUpdate();
    EXPECT_EQ(Senders, std::vector<TObject*>{&List});
    List.UnRegisterChanges(&Link);
    EXPECT_EQ(Link.Sender(), nullptr);
    List.Clear();
    EXPECT_EQ(Senders.size(), 1u);

    auto Linked = std::make_unique<TChangeLink>();
    {
        TImageList Short(nullptr);
        Short.RegisterChanges(Linked.get());
        auto Gone = std::make_unique<TChangeLink>();
        Short.RegisterChanges(Gone.get());
        Gone.reset();  // unregisters itself
        Short.Clear();
    }
    EXPECT_EQ(Linked->Sender(), nullptr) << "a freed list lets go of its links";
}

TEST_F(ImageList, LoadsBitmapFilesAndResources) {
    auto Folder = std::filesystem::temp_directory_path() / ("canvas_il_" + std::to_string(getpid()));
    std::filesystem::create_directories(Folder);
    String File = (Folder / "strip.bmp").string();
    Strip()->SaveToFile(File);
    TImageList Loaded(nullptr);
    ASSERT_TRUE(Loaded.FileLoad(TResType::rtBitmap, File, clFuchsia));
    EXPECT_EQ(Loaded.Count(), 3);
    Loaded.Draw(C, 0, 0, 2);
    EXPECT_EQ(At(1, 1), clBlue);
    EXPECT_EQ(At(8, 8), clWhite);
    EXPECT_FALSE(Loaded.FileLoad(TResType::rtBitmap, (Folder / "none.bmp").string(), clFuchsia));
    EXPECT_FALSE(Loaded.ResourceLoad(TResType::rtBitmap, "NO_SUCH_STRIP", clFuchsia));

    // A resource module with the strip as a bitmap and an icon made from the list.
    TMemoryStream StripData, IconData;
    Strip()->SaveToStream(&StripData);
    TIcon Icon;
    List.GetIcon(1, &Icon);
    Icon.SaveToStream(&IconData);
    String Module = (Folder / "images.bin").string();
    SaveFileAtomically(Module, std::string_view("module"));
    HANDLE Update = BeginUpdateResource(Module.c_str(), FALSE);
    ASSERT_TRUE(UpdateResource(Update, RT_BITMAP, "STRIP", 0, StripData.Memory(), DWORD(StripData.Size())));
    ASSERT_TRUE(UpdateResource(Update, RT_ICON, "APP", 0, IconData.Memory(), DWORD(IconData.Size())));
    ASSERT_TRUE(EndUpdateResource(Update, FALSE));
    HMODULE Images = LoadLibraryEx(Module.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(Images, nullptr);
    TImageList FromResource(nullptr);
    ASSERT_TRUE(FromResource.GetInstRes(Images, TResType::rtBitmap, "strip", 16, {}, clFuchsia));
    EXPECT_EQ(FromResource.Count(), 3);
    ASSERT_TRUE(FromResource.GetInstRes(Images, TResType::rtIcon, "APP", 0, {}, clNone));
    ASSERT_EQ(FromResource.Count(), 1);
    C->FillRect(Rect(0, 0, 16, 16));
    FromResource.Draw(C, 0, 0, 0);
    EXPECT_EQ(At(5, 5), clLime);
    EXPECT_EQ(At(0, 0), clWhite);
    FreeLibrary(Images);
    std::filesystem::remove_all(Folder);
}

TEST_F(ImageList, ComctlDrawIndirect) {
    IMAGELISTDRAWPARAMS Params;
    Params.himl = List.Handle();
    Params.i = 0;
    Params.hdcDst = C->Handle();
    Params.fStyle = ILD_TRANSPARENT;
    Params.fState = ILS_SATURATE;
    ASSERT_TRUE(ImageList_DrawIndirect(&Params));
    COLORREF Grey = COLORREF(At(5, 5));
    EXPECT_EQ(GetRValue(Grey), GetBValue(Grey));
    EXPECT_EQ(At(0, 0), clWhite);
    EXPECT_EQ(ImageList_GetImageCount(List.Handle()), 3);
    int Cx = 0, Cy = 0;
    EXPECT_TRUE(ImageList_GetIconSize(List.Handle(), &Cx, &Cy));
    EXPECT_EQ(Cx, 16);
    HIMAGELIST Stale;
    {
        TImageList Gone(nullptr);
        Stale = Gone.Handle();
    }
    Params.himl = Stale;
    EXPECT_FALSE(ImageList_DrawIndirect(&Params));
    HICON Icon = ImageList_GetIcon(List.Handle(), 1, ILD_NORMAL);
    ASSERT_NE(Icon, nullptr);
    EXPECT_TRUE(DestroyIcon(Icon));
}

TEST_F(ImageList, FormFilesKeepTheImagesAndOverlays) {
    RegisterClass<TImageList>();
    ASSERT_TRUE(List.Overlay(2, 0));
    List.SetBkColor(clYellow);
    const String Written = Save(&List);
    for (const String& Form : {Written, ToText(Written)}) {
        TImageList Read(nullptr);
        LoadForm(Form, &Read);
        EXPECT_EQ(Read.Count(), 3);
        EXPECT_EQ(Save(&Read), Written);
        Read.DrawOverlay(C, 0, 0, 1, 0);
        EXPECT_EQ(At(1, 1), clBlue);
        EXPECT_EQ(At(6, 6), clLime);
        EXPECT_EQ(At(0, 15), clYellow);
    }
}

// Images of Count words each (one 1×1 image is one word) after the count, the size and overlays.
String ImagesForm(const String& Size, int Count, int Width, int Overlay, int Words) {
    String Hex;
    const auto Word = [&](uint32_t V) {
        char Text[9];
        for (int B = 0; B < 4; ++B) std::snprintf(Text + 2 * B, 3, "%02X", unsigned(V >> (8 * B)) & 0xFF);
        Hex += Text;
    };
    Word(uint32_t(Count));
    Word(uint32_t(Width));
    Word(1);
    Word(uint32_t(Overlay));
    for (int I = 1; I < 15; ++I) Word(0xFFFFFFFF);
    for (int I = 0; I < Words; ++I) Word(0xFF0000FF);
    return "object TImageList\n" + Size + "  Bitmap = {\n    " + Hex + "}\nend\n";
}

TEST_F(ImageList, FormFilesWithImagesThatDoNotFitAreRefused) {
    RegisterClass<TImageList>();
    const String Small = "  Height = 1\n  Width = 1\n";
    TImageList Fits(nullptr);
    LoadForm(ImagesForm(Small, 2, 1, 1, 2), &Fits);
    EXPECT_EQ(Fits.Count(), 2);
    const struct {
        const char* Case;
        String Form;
    } Cases[] = {
        {"count beyond the data", ImagesForm(Small, 3, 1, -1, 2)},
        {"count that overflows", ImagesForm(Small, -1, 1, -1, 2)},
        {"data beyond the count", ImagesForm(Small, 1, 1, -1, 2)},
        {"another image size", ImagesForm(Small, 1, 2, -1, 2)},
        {"overlay of no image", ImagesForm(Small, 2, 1, 2, 2)},
        {"images before the size", ImagesForm("", 2, 1, -1, 2)},
    };
    for (const auto& C : Cases) {
        TImageList Read(nullptr);
        try {
            LoadForm(C.Form, &Read);
            ADD_FAILURE() << C.Case << ": read";
        } catch (const EReadError& E) {
            EXPECT_NE(E.Message().find("Invalid image list data"), String::npos) << C.Case << ": " << E.Message();
            EXPECT_NE(E.Message().find("Bitmap"), String::npos) << C.Case << ": " << E.Message();
        }
    }
}

}  // namespace
