// The sheet of this folder's controls, written to the build folder to be looked at: glow buttons
// in every state and layout in three looks and with tones, then the progress bars, check boxes,
// radio buttons, group box and radio group.
#include <cmath>

#include "controls/VazGlowButton.h"
#include "controls/VazOfficeButtons.h"
#include "controls/VazProgressBar.h"
#include "platform/forms/PngImage.h"
#include "platform/forms/StdCtrls.h"
#include "platform/rtl/FileUtils.h"
#include "tests/controls/ControlsFixture.h"
#include "tests/controls/GlowButtonStates.h"

namespace {

// A round glyph of Size pixels in one colour with a darker rim.
void LoadGlyph(TGDIPPicture* Picture, Integer Size, uint32_t Rgb) {
    std::vector<uint32_t> Pixels;
    const double C = Size / 2.0;
    for (Integer Y = 0; Y < Size; ++Y)
        for (Integer X = 0; X < Size; ++X) {
            const double D = std::hypot(X + 0.5 - C, Y + 0.5 - C);
            Pixels.push_back(D > C - 0.5 ? 0 : D > C - 2.5 ? 0xFF000000 | ((Rgb >> 1) & 0x7F7F7F) : 0xFF000000 | Rgb);
        }
    TPngImage Image;
    Image.SetPixels(Size, Size, Pixels);
    TMemoryStream Data;
    Image.SaveToStream(&Data);
    Data.SetPosition(0);
    Picture->LoadFromStream(&Data);
}

class ControlsSheetTest : public TControlsTest {
protected:
    TSheetButton* Glow(Integer X, Integer Y, Integer W, Integer H, const String& Caption) {
        auto* B = Add<TSheetButton>(X, Y, W, H);
        B->SetCaption(Caption);
        B->Font()->SetName("Liberation Sans");
        return B;
    }
    void Label(Integer X, Integer Y, const String& Text) {
        auto* L = Add<TLabel>(X, Y, 120, 16);
        L->SetCaption(Text);
    }
};

}  // namespace

TEST_F(ControlsSheetTest, SheetOfTheControls) {
    Form->SetClientWidth(1000);
    Form->SetClientHeight(800);
    Form->SetColor(0xF4F4F4);
    const struct {
        const char* Name;
        std::function<void(TSheetButton*)> Style;
    } Looks[] = {
        {"Office 2007", [](TSheetButton* B) { B->SetComponentStyle(TVexonStyle::tsOffice2007Luna); }},
        {"Windows 10", [](TSheetButton* B) { B->SetComponentStyle(TVexonStyle::tsWindows10); }},
        {"Office 2016", [](TSheetButton* B) { B->SetComponentStyle(TVexonStyle::tsOffice2016White); }},
        {"Tones", [](TSheetButton* B) { B->SetColorTones(CreateMetroTones(true, 0xB77A2B, clWhite)); }},
    };
    const struct {
        const char* Caption;
        TShown Shown;
        bool DropDown;
    } States[] = {{"Normal", TShown::Normal, false},   {"Hot", TShown::Hot, false},
                  {"Pressed", TShown::Pressed, false}, {"Checked", TShown::Checked, false},
                  {"Disabled", TShown::Disabled, false}, {"Focused", TShown::Focused, false},
                  {"Split", TShown::Hot, true},         {"Split", TShown::HotPart, true}};
    // Window creation clears the pointer's state: the states are shown once the form is up.
    std::vector<std::pair<TSheetButton*, TShown>> Shown;
    Integer Y = 8;
    for (const auto& Look : Looks) {
        Label(8, Y + 12, Look.Name);
        Integer X = 100;
        for (const auto& S : States) {
            TSheetButton* B = Glow(X, Y, 100, 36, S.Caption);
            LoadGlyph(B->Picture(), 16, 0x3070C0);
            B->SetDropDownButton(S.DropDown);
            Look.Style(B);
            Shown.push_back({B, S.Shown});
            X += 108;
        }
        Y += 44;
    }
    GlowSpeed = 20;

    Label(8, Y + 20, "Layouts");
    using enum VazGlowButton::TButtonLayout;
    const VazGlowButton::TButtonLayout Layouts[] = {blGlyphLeft, blGlyphTop, blGlyphRight, blGlyphBottom,
                                                    blGlyphLeftAdjusted, blGlyphRightAdjusted, blGlyphTopAdjusted,
                                                    blGlyphBottomAdjusted};
    const char* LayoutNames[] = {"Left", "Top", "Right", "Bottom", "Left adj.", "Right adj.", "Top adj.", "Bottom adj."};
    Integer X = 100;
    for (size_t I = 0; I < std::size(Layouts); ++I) {
        TSheetButton* B = Glow(X, Y, 100, 60, LayoutNames[I]);
        LoadGlyph(B->Picture(), 24, 0x30A050);
        B->SetLayout(Layouts[I]);
        B->SetComponentStyle(TVexonStyle::tsOffice2007Luna);
        X += 108;
    }
    Y += 68;

    Label(8, Y + 16, "Notes, rows");
    TSheetButton* Notes = Glow(100, Y, 200, 48, "Build Project");
    LoadGlyph(Notes->Picture(), 32, 0x2060D0);
    Notes->Notes()->Add("Checks, packs and uploads");
    Notes->SetLayout(blGlyphLeftAdjusted);
    Notes->SetComponentStyle(TVexonStyle::tsWindows10);
    TSheetButton* Big = Glow(308, Y, 80, 62, "Large");
    LoadGlyph(Big->Picture(), 24, 0xC04040);
    Big->SetLayout(blGlyphTop);
    Big->SetDropDownButton(true);
    Big->SetDropDownPosition(TDropDownPosition::dpBottom);
    Big->SetComponentStyle(TVexonStyle::tsOffice2016White);
    X = 400;
    for (TButtonPosition P : {TButtonPosition::bpLeft, TButtonPosition::bpMiddle, TButtonPosition::bpMiddle,
                              TButtonPosition::bpRight}) {
        TSheetButton* B = Glow(X, Y + 10, 60, 28, "Row");
        B->SetPosition(P);
        B->SetComponentStyle(TVexonStyle::tsOffice2007Luna);
        if (X == 460) Shown.push_back({B, TShown::Hot});
        X += 60;
    }
    TSheetButton* Auto = Glow(660, Y + 6, 40, 30, "Auto-sized");
    Auto->SetAutoSize(true);
    Auto->SetComponentStyle(TVexonStyle::tsOffice2016White);
    Y += 72;

    Label(8, Y + 4, "Progress");
    X = 100;
    for (Integer P : {30, 75, 95, 100}) {
        auto* Bar = Add<TVazProgressBar>(X, Y, 150, 18);
        Bar->SetPosition(P);
        X += 160;
    }
    auto* Stacked = Add<TVazProgressBar>(X, Y, 150, 18);
    Stacked->SetStacked(true);
    Stacked->SetPosition(96);
    auto* Smooth = Add<TVazProgressBar>(100, Y + 26, 150, 18);
    Smooth->SetCompletionSmooth(true);
    Smooth->SetPosition(60);
    auto* Levels = Add<TVazProgressBar>(260, Y + 26, 150, 18);
    Levels->SetLevel0BkColor(0xE0FFE0);
    Levels->SetLevel1BkColor(0xE0FFFF);
    Levels->SetLevel2BkColor(0xE0E0FF);
    Levels->SetPosition(40);
    auto* Infinite = Add<TVazProgressBar>(420, Y + 26, 150, 18);
    Infinite->SetInfinite(true);
    auto* Formatted = Add<TVazProgressBar>(580, Y + 26, 150, 18);
    Formatted->SetFormat("%d of %d");
    Formatted->SetMax(200);
    Formatted->SetPosition(120);
    auto* Vertical = Add<TVazProgressBar>(900, Y, 24, 120);
    Vertical->SetOrientation(VazProgressBar::TGaugeOrientation::goVertical);
    Vertical->SetPosition(65);
    Y += 56;

    Label(8, Y + 4, "Check, radio");
    const struct {
        const char* Caption;
        TCheckBoxState State;
        bool Enabled;
    } Checks[] = {{"Unchecked", TCheckBoxState::cbUnchecked, true},
                  {"<b>Checked</b>", TCheckBoxState::cbChecked, true},
                  {"Grayed", TCheckBoxState::cbGrayed, true},
                  {"Disabled", TCheckBoxState::cbChecked, false},
                  {"See the <a href=\"https://example.org\">site</a>", TCheckBoxState::cbUnchecked, true}};
    X = 100;
    for (const auto& C : Checks) {
        auto* Box = Add<TVazOfficeCheckBox>(X, Y, 140, 20);
        Box->SetCaption(C.Caption);
        Box->SetState(C.State);
        Box->SetEnabled(C.Enabled);
        X += 150;
    }
    X = 100;
    for (bool Checked : {false, true}) {
        auto* Radio = Add<TVazOfficeRadioButton>(X, Y + 26, 140, 20);
        Radio->SetCaption(Checked ? "Checked <i>radio</i>" : "Radio");
        Radio->SetGroupIndex(Checked ? 1 : 2);
        Radio->SetChecked(Checked);
        X += 150;
    }
    Y += 56;

    auto* Group = Add<TVazGroupBox>(100, Y, 260, 120);
    Group->SetCaption("Upload");
    Group->CheckBox()->SetVisible(true);
    Group->CheckBox()->SetChecked(true);
    Group->SetRoundEdges(true);
    auto* Inside = new TVazOfficeCheckBox(Form.get());
    Inside->SetBounds(14, 30, 200, 20);
    Inside->SetCaption("Passive mode");
    Inside->SetParent(Group);
    auto* Radios = Add<TVazOfficeRadioGroup>(380, Y, 300, 120);
    Radios->SetCaption("Compression");
    for (const char* Item : {"Not compressed", "CAB compression", "LZX", "MSZIP", "Store"}) Radios->Items()->Add(Item);
    Radios->SetColumns(2);
    Radios->SetItemIndex(1);
    auto* Bottom = Add<TVazGroupBox>(700, Y, 180, 120);
    Bottom->SetCaption("Bottom, double");
    Bottom->SetCaptionPosition(VazGroupBox::TCaptionPosition::cpBottomCenter);
    Bottom->SetBorderStyle(VazGroupBox::TBorderStyle::bsDouble);
    Bottom->SetBorderColor(0xB08040);

    Show();
    for (auto [B, State] : Shown) {
        B->ShowAs(State);
        B->Repaint();
    }
    const String File = BuildFile("controls-buttons.png");
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), File));
    EXPECT_TRUE(FileExists(File));
}
