#include <gtest/gtest.h>

#include <cstring>

#include "graphics/GDIPFill.h"
#include "platform/user/User.h"
#include "tests/graphics/GDIPFillTestSurface.h"
#include "tests/support/TempFolder.h"

namespace {

String Bytes(TVazGDIPPicture* Picture) {
    TMemoryStream Data;
    Picture->SaveToStream(&Data);
    return String(static_cast<const char*>(Data.Memory()), size_t(Data.Size()));
}

void LoadBytes(TVazGDIPPicture* Picture, const String& Bytes) {
    TMemoryStream Data;
    Data.WriteBuffer(Bytes.data(), Int64(Bytes.size()));
    Picture->LoadFromStream(&Data);
}

class GDIPFillStore : public ::testing::Test {
protected:
    TTempFolder Folder;
    String IniName = Folder.File("fills.ini");

    String Value(const String& Key) { return TIniFile(IniName).ReadString("Fill", Key, "<none>"); }
    void Write(const String& Key, const String& Text) { TIniFile(IniName).WriteString("Fill", Key, Text); }
};

TEST_F(GDIPFillStore, NewFillIsWrittenAsDecimalValues) {
    TGDIPFill().SaveToFile(IniName, "Fill");
    EXPECT_EQ(Value("Color"), "12632256");
    EXPECT_EQ(Value("ColorTo"), "8421504");
    EXPECT_EQ(Value("ColorMirror"), "536870911");
    EXPECT_EQ(Value("GradientType"), "2");
    EXPECT_EQ(Value("RoundingType"), "3");
    EXPECT_EQ(Value("BackGroundPictureMode"), "1");
    EXPECT_EQ(Value("PictureSize"), "0");
    EXPECT_EQ(Value("Picture"), "");
    EXPECT_EQ(Value("BackgroundPictureSize"), "0");
    EXPECT_EQ(Value("ShadowType"), "<none>");
}

// A fill saved into a preset file written earlier leaves the file's other sections as they were.
TEST_F(GDIPFillStore, SavingAFillKeepsTheRestOfAFileWrittenEarlier) {
    const String Other = "[Notes]\r\nTitle=\"Blue\"\r\n\r\n";
    Folder.Write("fills.ini", Other);
    TGDIPFill().SaveToFile(IniName, "Fill");
    EXPECT_EQ(Folder.Read("fills.ini").substr(0, Other.size()), Other);
    EXPECT_EQ(Value("Color"), "12632256");
}

TEST_F(GDIPFillStore, PicturesTravelAsHexadecimalTextWithTheirOwnLength) {
    TGDIPFill Fill;
    LoadBytes(Fill.Picture(), "\x89\x50\x4E");
    Fill.SetPictureSize(TFillPictureSize::psCustom);
    Fill.SetShadowType(TShadowType::stSurround);
    Fill.SetPictureAspectRatio(true);
    Fill.SetRounding(7);
    Fill.SaveToFile(IniName, "Fill");
    EXPECT_EQ(Value("Picture"), "89504E");
    EXPECT_EQ(Value("PictureTextSize"), "6");
    EXPECT_EQ(Value("PictureSize"), "1");

    TGDIPFill Loaded;
    int Changes = 0;
    Loaded.OnChange = [&](TObject*) { ++Changes; };
    Loaded.LoadFromFile(IniName, "Fill");
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Bytes(Loaded.Picture()), String("\x89\x50\x4E"));
    EXPECT_TRUE(Loaded.BackGroundPicture()->Empty());
    EXPECT_EQ(Loaded.PictureSize(), TFillPictureSize::psCustom);
    EXPECT_EQ(Loaded.Rounding(), 7);
    EXPECT_EQ(Loaded.ShadowType(), TShadowType::stRightBottom);  // not stored
    EXPECT_FALSE(Loaded.PictureAspectRatio());
}

TEST_F(GDIPFillStore, LoadingChangesOnlyWhatTheSectionHolds) {
    Write("Rounding", "6");
    Write("GradientType", "11");  // past gtNone
    Write("Opacity", "300");
    Write("BackgroundPicture", "89504e");
    TGDIPFill Fill;
    Fill.SetColor(0xFF);
    int Changes = 0;
    Fill.OnChange = [&](TObject*) { ++Changes; };
    Fill.LoadFromFile(IniName, "Fill");
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(Fill.Rounding(), 6);
    EXPECT_EQ(Fill.Color(), 0xFF);
    EXPECT_EQ(Fill.GradientType(), TVazGradientType::gtVertical);
    EXPECT_EQ(Fill.Opacity(), 255);
    EXPECT_EQ(Bytes(Fill.BackGroundPicture()), String("\x89\x50\x4E"));  // lower-case digits read too

    TGDIPFill Untouched;
    Untouched.LoadFromFile(Folder.File("missing.ini"), "Fill");
    EXPECT_EQ(Untouched.Rounding(), 0);
}

TEST_F(GDIPFillStore, SectionWhosePictureSizeHoldsTheTextLengthStillLoadsThePicture) {
    Write("PictureSize", "6");
    Write("Picture", "89504E");
    TGDIPFill Fill;
    Fill.LoadFromFile(IniName, "Fill");
    EXPECT_EQ(Bytes(Fill.Picture()), String("\x89\x50\x4E"));
    EXPECT_EQ(Fill.PictureSize(), TFillPictureSize::psOriginal);
}

TEST_F(GDIPFillStore, BadHexDigitStopsTheLoadAndKeepsThePicture) {
    Write("Rounding", "5");
    Write("Picture", "89ZZ");
    TGDIPFill Fill;
    LoadBytes(Fill.Picture(), "old");
    try {
        Fill.LoadFromFile(IniName, "Fill");
        FAIL() << "no error";
    } catch (const EConvertError& E) {
        EXPECT_STREQ(E.what(), "No Hex-Number");
    }
    EXPECT_EQ(Fill.Rounding(), 5);
    EXPECT_EQ(Bytes(Fill.Picture()), "old");
}

// ---------------------------------------------------------------------------------------------
// Clipboard

void PutOnClipboard(const String& Bytes) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    if (!Bytes.empty()) {
        HGLOBAL Block = GlobalAlloc(GMEM_MOVEABLE, Bytes.size());
        std::memcpy(GlobalLock(Block), Bytes.data(), Bytes.size());
        GlobalUnlock(Block);
        SetClipboardData(RegisterClipboardFormat("GDI+ Fill"), Block);
    }
    CloseClipboard();
}

TEST(GDIPFillClipboard, CopyAndPasteCarryThePropertiesThatDifferFromTheirDefaults) {
    TGDIPFill Source;
    Source.SetColorMirror(0x00FF00);
    Source.SetGradientType(TVazGradientType::gtHatch);
    Source.SetHatchStyle(HatchStyle::HatchStyleWeave);
    Source.SetShadowType(TShadowType::stBottom);
    Source.SetOpacityTo(40);
    auto Picture = SolidPicture(3, 2, 0xFF00FF00);
    Source.SetPicture(Picture.get());
    Source.SaveToClipBoard();

    TGDIPFill Target;
    Target.SetColor(0xFF);
    Target.SetRounding(4);
    Target.LoadFromClipBoard();
    EXPECT_EQ(Target.Color(), 0xFF);  // the default is not in the stream
    EXPECT_EQ(Target.Rounding(), 0);  // without a default: always in the stream
    EXPECT_EQ(Target.ColorMirror(), 0x00FF00);
    EXPECT_EQ(Target.GradientType(), TVazGradientType::gtHatch);
    EXPECT_EQ(Target.HatchStyle(), HatchStyle::HatchStyleWeave);
    EXPECT_EQ(Target.ShadowType(), TShadowType::stBottom);
    EXPECT_EQ(Target.OpacityTo(), 40);
    EXPECT_EQ(Bytes(Target.Picture()), Bytes(Picture.get()));
    EXPECT_EQ(Target.Picture()->Width(), 3);
}

TEST(GDIPFillClipboard, PasteWithoutAFillOrFromDamagedDataChangesNothing) {
    PutOnClipboard("");
    TGDIPFill Fill;
    int Changes = 0;
    Fill.OnChange = [&](TObject*) { ++Changes; };
    Fill.LoadFromClipBoard();
    EXPECT_EQ(Changes, 0);

    TGDIPFill Source;
    Source.SetRounding(9);
    Source.SetAngle(30);
    Source.SaveToClipBoard();
    ASSERT_TRUE(OpenClipboard(nullptr));
    const HANDLE Block = GetClipboardData(RegisterClipboardFormat("GDI+ Fill"));
    String Stream(static_cast<const char*>(GlobalLock(Block)), GlobalSize(Block));
    GlobalUnlock(Block);
    CloseClipboard();
    PutOnClipboard(Stream.substr(0, Stream.size() - 6));  // cut inside the last property
    EXPECT_THROW(Fill.LoadFromClipBoard(), EReadError);
    EXPECT_EQ(Fill.Rounding(), 0);
    EXPECT_EQ(Changes, 0);
}

}  // namespace
