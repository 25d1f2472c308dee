// Looks: the reset every style makes, the telling rows, the progress bar per style and tones.
#include "platform/core/Streaming.h"
#include "tests/smooth/ListBoxFixture.h"
#include "tests/support/PublishedRoundTrip.h"

TEST_F(ListBoxTest, EveryStyleResetsGlowsFontsAndMirrorsAndCopiesTheAlternateFills) {
    AddItems({"a", "b"});
    TVazSmoothListBoxItemAppearance* App = List->ItemAppearance();
    App->FillSelected()->SetGlow(TGlowMode::gmRadial);
    App->Fill()->SetColor(0x123456);
    List->Header()->Fill()->SetColorMirror(clRed);
    List->Header()->Fill()->SetBorderColor(0x00AA00);
    Item(1)->CaptionSelectedFont()->SetColor(clRed);
    List->SetColorTones(CreateMetroTones(true, clBlue, clWhite));
    List->SetComponentStyle(TVexonStyle::tsCustom);
    EXPECT_EQ(List->GetComponentStyle(), TVexonStyle::tsCustom);
    EXPECT_EQ(App->FillSelected()->Glow(), TGlowMode::gmNone);
    EXPECT_EQ(List->Header()->Fill()->ColorMirror(), clNone);
    EXPECT_EQ(Item(1)->CaptionSelectedFont()->Color(), clBlack);
    EXPECT_EQ(App->FillAlternate()->Color(), App->Fill()->Color());
    EXPECT_EQ(Item(0)->ButtonColor(), List->Header()->Fill()->BorderColor());
}

TEST_F(ListBoxTest, TellingRowsOfTheLooks) {
    TVazSmoothListBoxItemAppearance* App = List->ItemAppearance();
    List->SetComponentStyle(TVexonStyle::tsOffice2016White);
    EXPECT_EQ(List->Fill()->Color(), 0xFFFFFF);
    EXPECT_EQ(List->Header()->Font()->Color(), 0x505050);
    EXPECT_EQ(List->Footer()->Fill()->BorderColor(), 0xD4D4D4);
    EXPECT_EQ(App->FillSelected()->Color(), 0xE3BDA3);
    EXPECT_EQ(App->FillSelected()->ColorTo(), clNone);
    EXPECT_EQ(App->ProgressAppearance()->ProgressFill()->Color(), 0xF2E1D5);
    List->SetProgressStyle(TVexonStyle::tsOffice2016White, true);
    EXPECT_EQ(App->ProgressAppearance()->ProgressFill()->Color(), 0xE3BDA3);

    List->SetComponentStyle(TVexonStyle::tsWindows10);
    const TColor Win10[] = {App->FillSelected()->Color(), App->FillSelected()->BorderColor(),
                            List->Header()->Fill()->Color(), App->FillDisabled()->BorderColor()};
    List->SetComponentStyle(TVexonStyle::tsWindows8);
    const TColor Win8[] = {App->FillSelected()->Color(), App->FillSelected()->BorderColor(),
                           List->Header()->Fill()->Color(), App->FillDisabled()->BorderColor()};
    EXPECT_TRUE(std::equal(std::begin(Win10), std::end(Win10), std::begin(Win8)));
    EXPECT_EQ(Win8[0], 0xF7E0C9);
    EXPECT_EQ(App->Fill()->Glow(), TGlowMode::gmGradient);

    AddItems({"late"});
    List->SetComponentStyle(TVexonStyle::tsOffice2016Black);
    EXPECT_EQ(Item(0)->NotesSelectedFont()->Color(), clWhite);
    EXPECT_EQ(List->Fill()->Color(), 0x363636);
    AddItems({"later"});
    EXPECT_EQ(Item(1)->CaptionFont()->Color(), List->DefaultItem()->CaptionFont()->Color())
        << "an item added later keeps its own fonts";
}

// Items share their list's fonts until they make their own; a copy keeps the fonts its source drew with.
TEST_F(ListBoxTest, ItemsCopiedAcrossLooksKeepTheFontsTheirSourceDrewWith) {
    AddItems({"dark"});
    List->SetComponentStyle(TVexonStyle::tsOffice2016Black);
    auto* Light = new TVazSmoothListBox(Form.get());
    TVazSmoothListBoxItem* Copy = Light->Items()->Add();
    Copy->Assign(Item(0));
    EXPECT_EQ(Copy->CaptionFont()->Color(), clWhite);
    EXPECT_EQ(Copy->InfoSelectedFont()->Color(), clWhite);

    TVazSmoothListBoxItem* Back = List->Items()->Add();
    Back->Assign(Light->Items()->Add());
    EXPECT_EQ(Back->NotesFont()->Color(), Light->DefaultItem()->NotesFont()->Color())
        << "a source from a list without a look brings the platform's colour into the dark list";
}

TEST_F(ListBoxTest, TonesGiveAFlatLookUntilTheNextStyle) {
    AddItems({"a"});
    TColorTones Tones = CreateMetroTones(true, 0x00A5FF, clWhite);
    List->SetColorTones(Tones);
    TVazSmoothListBoxItemAppearance* App = List->ItemAppearance();
    EXPECT_EQ(App->FillSelected()->Color(), Tones.Selected.BrushColor);
    EXPECT_EQ(App->FillSelected()->ColorMirrorTo(), Tones.Selected.BrushColor);
    EXPECT_EQ(List->Header()->Font()->Color(), Tones.Selected.TextColor);
    EXPECT_EQ(Item(0)->CaptionFont()->Color(), Tones.Background.TextColor);
    EXPECT_EQ(List->ScrollIndicator()->Opacity(), 255);
    EXPECT_EQ(List->LookupBar()->Font()->Name(), GetDefaultFontName());
    EXPECT_EQ(App->ProgressAppearance()->BackGroundFill()->Color(), Tones.Foreground.BrushColor);
    EXPECT_FALSE(App->ProgressAppearance()->Overlays());
}

TEST_F(ListBoxTest, TheLookIsStreamedAlwaysAndReadingItOnlyRecordsIt) {
    List->SetComponentStyle(TVexonStyle::tsOffice2016Black);
    List->SetSpeedFactor(7);
    TMemoryStream Stream;
    TWriter(&Stream).WriteRootComponent(List);
    TVazSmoothListBox Copy(nullptr);
    Stream.SetPosition(0);
    TReader(&Stream).ReadRootComponent(&Copy);
    EXPECT_EQ(Copy.GetComponentStyle(), TVexonStyle::tsOffice2016Black);
    EXPECT_EQ(Copy.SpeedFactor(), 7);
    EXPECT_EQ(Copy.Fill()->Color(), List->Fill()->Color()) << "the colours come with the fill";

    TVazSmoothListBox Plain(nullptr);
    TMemoryStream Default;
    TWriter(&Default).WriteRootComponent(&Plain);
    const String Bytes(static_cast<const char*>(Default.Memory()), size_t(Default.Size()));
    EXPECT_NE(Bytes.find("VexonStyle"), String::npos) << "written at its default too";
    EXPECT_EQ(Bytes.find("SpeedFactor"), String::npos);
}

TEST_F(ListBoxTest, AListBoxCopyTakesEveryPublishedValueOfTheBarsSectionsAndIndicator) {
    const auto Parts = [](TVazSmoothListBox* Box) {
        return std::vector<TPersistent*>{Box->Header(), Box->Footer(), Box->Sections(), Box->ScrollIndicator()};
    };
    for (TPersistent* Part : Parts(List)) PublishedRoundTrip::ChangeEvery(Part);
    List->Header()->Font()->SetSize(17);

    auto* Copy = new TVazSmoothListBox(Form.get());
    Copy->SetParent(Form.get());
    Copy->Assign(List);
    const std::vector<TPersistent*> From = Parts(List), To = Parts(Copy);
    for (size_t I = 0; I < From.size(); ++I)
        EXPECT_EQ(PublishedRoundTrip::Differences(PublishedRoundTrip::Values(To[I]), PublishedRoundTrip::Values(From[I])),
                  "")
            << I;
    EXPECT_EQ(Copy->Header()->Font()->Size(), 17);
}
