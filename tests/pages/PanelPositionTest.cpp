// Stored panel positions: round trips through an INI file and the registry, missing and bad
// values, saving when the window goes, and the expanded size in a form resource.
#include "PanelFixture.h"
#include "platform/rtl/IniFiles.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryClass.h"
#include "tests/support/PublishedRoundTrip.h"

namespace {

class PanelPosition : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        SetRegistryFolder(Registry.Path());
    }
    void TearDown() override {
        SetRegistryFolder("");
        PanelTest::TearDown();
    }
    TVazPanel* Stored(TPanelPositionLocation Location, const String& Key) {
        auto* P = Add(10, 20, 300, 200);
        P->Position()->SetLocation(Location);
        P->Position()->SetKey(Key);
        P->Position()->SetSection("Panel1");
        return P;
    }
    TTempFolder Files, Registry;
};

}  // namespace

TEST_F(PanelPosition, ACollapsedPanelComesBackCollapsedAndExpandsToItsFullSize) {
    const std::pair<TPanelPositionLocation, String> Stores[] = {
        {TPanelPositionLocation::clInifile, Files.File("panels.ini")},
        {TPanelPositionLocation::clRegistry, "Software\\Vexon\\Panels"},
    };
    for (const auto& [Location, Key] : Stores) {
        auto* Saved = Stored(Location, Key);
        Saved->SetBounds(30, 40, 250, 200);
        Saved->SetCollaps(true);
        Saved->SavePosition();
        delete Saved;

        auto* Loaded = Stored(Location, Key);
        Loaded->LoadPosition();
        EXPECT_TRUE(Loaded->Collaps()) << Key;
        EXPECT_EQ(Loaded->BoundsRect(), Bounds(30, 40, 250, 18)) << Key;
        EXPECT_EQ(Loaded->FullHeight(), 200) << Key;
        Loaded->SetCollaps(false);
        EXPECT_EQ(Loaded->Height(), 200) << Key;
        delete Loaded;
    }
    TIniFile Ini(Files.File("panels.ini"));
    TStringList Values;
    Ini.ReadSectionValues("Panel1", &Values);
    EXPECT_EQ(Values.CommaText(), "Top=40,Left=30,Height=18,FullHeight=200,Width=250,Collaps=1");
    TRegistry Reg;
    ASSERT_TRUE(Reg.OpenKey("Software\\Vexon\\Panels\\Panel1", false));
    EXPECT_EQ(Reg.GetDataType("FullHeight"), REG_DWORD);
    EXPECT_EQ(Reg.ReadInteger("Collaps"), 1);
}

TEST_F(PanelPosition, WithoutKeyOrSectionNoStoreIsTouched) {
    auto* NoKey = Stored(TPanelPositionLocation::clInifile, "");
    NoKey->SavePosition();
    auto* NoSection = Stored(TPanelPositionLocation::clInifile, Files.File("none.ini"));
    NoSection->Position()->SetSection("");
    NoSection->SavePosition();
    NoSection->LoadPosition();
    EXPECT_FALSE(Files.Exists("none.ini"));
    auto* Registry = Stored(TPanelPositionLocation::clRegistry, "Software\\Vexon\\Untouched");
    Registry->Position()->SetSection("");
    Registry->SavePosition();
    TRegistry Reg;
    EXPECT_FALSE(Reg.KeyExists("Software\\Vexon\\Untouched"));
}

TEST_F(PanelPosition, MissingAndNegativeValuesKeepThePanelAsDesigned) {
    Files.Write("bad.ini", "[Panel1]\r\nTop=-5\r\nHeight=-40\r\nWidth=120\r\nFullHeight=-1\r\n");
    auto* P = Stored(TPanelPositionLocation::clInifile, Files.File("bad.ini"));
    P->SetCollaps(true);
    P->LoadPosition();
    EXPECT_EQ(P->Top(), -5) << "positions are applied as stored";
    EXPECT_EQ(P->Left(), 10);
    EXPECT_EQ(P->Width(), 120);
    EXPECT_FALSE(P->Collaps()) << "a missing state reads as expanded";
    EXPECT_EQ(P->Height(), 200);
    EXPECT_EQ(P->FullHeight(), 200);
}

TEST_F(PanelPosition, StoredSizesBeyondTheScreensAreCutToThem) {
    Files.Write("huge.ini", "[Panel1]\r\nHeight=2147483647\r\nWidth=2147483647\r\nFullHeight=2147483647\r\n");
    auto* P = Stored(TPanelPositionLocation::clInifile, Files.File("huge.ini"));
    P->LoadPosition();
    EXPECT_EQ(P->Width(), GetSystemMetrics(SM_CXVIRTUALSCREEN));
    EXPECT_EQ(P->Height(), GetSystemMetrics(SM_CYVIRTUALSCREEN));
    EXPECT_EQ(P->FullHeight(), GetSystemMetrics(SM_CYVIRTUALSCREEN));
    EXPECT_NO_THROW(P->Repaint());
}

TEST_F(PanelPosition, TheWindowGoingFirstSavesAndLoadingRestores) {
    const String Ini = Files.File("form.ini");
    auto* P = Stored(TPanelPositionLocation::clInifile, Ini);
    P->Position()->SetSave(true);
    P->SetBounds(5, 6, 220, 140);
    P->DestroyHandle();
    EXPECT_TRUE(Files.Exists("form.ini"));
    delete P;

    auto* Restored = new TVazPanel(Form);
    Restored->BeginLoading();
    Restored->SetParent(Form);
    Restored->Position()->SetLocation(TPanelPositionLocation::clInifile);
    Restored->Position()->SetKey(Ini);
    Restored->Position()->SetSection("Panel1");
    Restored->Position()->SetSave(true);
    Restored->EndLoading();
    EXPECT_EQ(Restored->BoundsRect(), Bounds(5, 6, 220, 140));

    Files.Write("form.ini", "");
    delete Restored;
    EXPECT_EQ(Files.Read("form.ini"), "") << "the destructor saves nothing";
}

TEST_F(PanelPosition, AFormResourceAlwaysStoresTheFullHeight) {
    auto* P = Add(0, 0, 300, 200);
    P->SetFullHeight(0);
    TBytesStream Form;
    TWriter(&Form).WriteRootComponent(P);
    const TBytes Stored = Form.Bytes();
    const String Bytes(Stored.begin(), Stored.end());
    EXPECT_NE(Bytes.find("FullHeight"), String::npos);
    P->SetFullHeight(321);
    TBytesStream Again;
    TWriter(&Again).WriteRootComponent(P);
    auto* Read = Add(0, 0, 300, 200);
    Again.SetPosition(0);
    TReader(&Again).ReadRootComponent(Read);
    EXPECT_EQ(Read->FullHeight(), 321);
}

TEST_F(PanelPosition, APanelReadWithoutAParentLoads) {
    auto* P = Add(0, 0, 300, 200);
    TBytesStream Stream;
    TWriter(&Stream).WriteRootComponent(P);
    Stream.SetPosition(0);
    TVazPanel Read(nullptr);
    EXPECT_NO_THROW(TReader(&Stream).ReadRootComponent(&Read));
    EXPECT_EQ(Read.Width(), 300);
}

TEST(PanelPositionCopy, ACopyTakesTheWholeStore) {
    TPanelPosition Position(nullptr), Copy(nullptr);
    EXPECT_EQ(PublishedRoundTrip::AssignDifferences(&Copy, &Position), "");
}
