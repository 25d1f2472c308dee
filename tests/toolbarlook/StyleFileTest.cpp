#include "platform/rtl/SysUtils.h"
#include "tests/toolbarlook/ToolBarLookFixture.h"
#include "tests/toolbarlook/ToolBarStylerFakes.h"

namespace {

std::vector<String> BodyLines(TCustomVazToolBarStyler& Styler) {
    TMemoryStream Stream;
    Styler.SaveToTextFile(&Stream);
    const String Text(static_cast<const char*>(Stream.Memory()), size_t(Stream.Size()));
    std::vector<String> Lines;
    size_t Start = 0;
    for (size_t End; (End = Text.find("\r\n", Start)) != String::npos; Start = End + 2) Lines.push_back(Text.substr(Start, End - Start));
    EXPECT_EQ(Start, Text.size()) << "every line ends with CR LF";
    return Lines;
}

void Load(TCustomVazToolBarStyler& Styler, const std::vector<String>& Lines, const String& End = "\r\n") {
    String Text;
    for (const String& Line : Lines) Text += Line + End;
    TMemoryStream Stream;
    Stream.WriteBuffer(Text.data(), Int64(Text.size()));
    Stream.SetPosition(0);
    Styler.LoadFromTextFile(&Stream);
}

// The index of the line with Key.
size_t LineOf(const std::vector<String>& Lines, const String& Key) {
    for (size_t I = 0; I < Lines.size(); ++I)
        if (Lines[I].rfind(Key + "=", 0) == 0 || Lines[I].rfind("\"" + Key + "=", 0) == 0) return I;
    ADD_FAILURE() << Key;
    return 0;
}

class StyleFileTest : public TToolBarLookTest {
protected:
    // The body with the line of Key replaced.
    std::vector<String> With(const String& Key, const String& Line) {
        std::vector<String> Lines = BodyLines(Styler);
        Lines[LineOf(Lines, Key)] = Line;
        return Lines;
    }
    void ExpectCorrupt(const std::vector<String>& Lines, const char* What) {
        const std::vector<String> Before = BodyLines(Styler);
        try {
            Load(Styler, Lines);
            ADD_FAILURE() << What << " loaded";
        } catch (const Exception& E) {
            EXPECT_EQ(E.Message(), "Corrupt file") << What;
        }
        EXPECT_EQ(BodyLines(Styler), Before) << What << ": nothing is applied";
    }

    TCustomVazToolBarStyler Styler{nullptr};
};

TEST_F(StyleFileTest, ThreeHundredThreeLinesRoundTrip) {
    Styler.SetAutoThemeAdapt(true);
    Styler.ButtonAppearance()->SetColorHot(0x00F0D9C6);
    Styler.ButtonAppearance()->SetGradientDirectionDown(VazToolBar::TGradientDirection::gdHorizontal);
    Styler.ButtonAppearance()->CaptionFont()->SetStyle({TFontStyle::fsBold, TFontStyle::fsStrikeOut});
    Styler.ColorHot()->SetSteps(7);
    Styler.Color()->Mirror()->SetColorMirrorTo(clBtnFace);
    Styler.SetDragGripStyle(TDragGripStyle::dsDoubleLine);
    Styler.SetFloatingWindowBorderWidth(5);
    Styler.CaptionFont()->SetSize(11);
    Styler.ContainerAppearance()->SetLine3D(false);
    Styler.GlowButtonAppearance()->SetGradientMirrorDisabled(TGDIPGradient::ggDiagonalBackward);
    Styler.PagerCaption()->Font()->SetName("Liberation Serif");
    Styler.TabAppearance()->SetHighLightColorDown(clMoneyGreen);
    Styler.GroupAppearance()->TabAppearance()->Font()->SetSize(13);
    Styler.GroupAppearance()->ToolBarAppearance()->ColorHot()->SetDirection(VazToolBar::TGradientDirection::gdVertical);
    Styler.CompactGlowButtonAppearance()->SetColorMirrorDownTo(0x123456);
    Styler.QATAppearance()->SetSteps(9);
    Styler.SetFormBorderColor(clMaroon);
    const std::vector<String> Lines = BodyLines(Styler);
    ASSERT_EQ(Lines.size(), 303u);
    EXPECT_EQ(Lines[0], "AutoThemeAdapt=True") << "comma text quotes only what needs it";
    EXPECT_EQ(Lines[65 - 1 - 1], "ColorHot.Steps=7");
    EXPECT_EQ(Lines[302], "FormBorderColor=clMaroon");
    EXPECT_EQ(Lines[LineOf(Lines, "ButtonAppearance.ColorHot")], "ButtonAppearance.ColorHot=$00F0D9C6");
    EXPECT_EQ(Lines[LineOf(Lines, "ButtonAppearance.CaptionFont.Style")], "ButtonAppearance.CaptionFont.Style=fsBold,fsStrikeOut");
    EXPECT_EQ(Lines[LineOf(Lines, "Color.Mirror.ColorMirrorTo")], "Color.Mirror.ColorMirrorTo=clBtnFace");
    EXPECT_EQ(Lines[LineOf(Lines, "FloatingWindowBorderColor")], "FloatingWindowBorderColor=$006D6D6D");
    EXPECT_EQ(Lines[LineOf(Lines, "RightHandleColor")], "RightHandleColor=$009E9E9E");
    EXPECT_EQ(Lines[LineOf(Lines, "PagerCaption.Font.Name")], "\"PagerCaption.Font.Name=Liberation Serif\"");
    EXPECT_EQ(Lines[LineOf(Lines, "CaptionFont.Size")], "CaptionFont.Size=11");
    EXPECT_EQ(LineOf(Lines, "CaptionFont.Size") + 1, LineOf(Lines, "ContainerAppearance.LineColor"))
        << "the caption font has no name line";

    TStylerLog Log;
    TCustomVazToolBarStyler Read(nullptr);
    auto* ToolBar = new TFakeClient(Form.get(), Log);
    ToolBar->SetName("ToolBar");
    Read.AddControl(ToolBar);
    Load(Read, Lines);
    EXPECT_EQ(BodyLines(Read), Lines);
    EXPECT_EQ(Read.ColorHot()->Steps(), 7);
    EXPECT_TRUE(Read.AutoThemeAdapt());
    EXPECT_EQ(Read.PagerCaption()->Font()->Name(), "Liberation Serif");
    EXPECT_EQ(Log, (TStylerLog{"ToolBar:2"})) << "one change for the whole body";
}

TEST_F(StyleFileTest, ValuesAreReadByKindAndKey) {
    const struct {
        const char* Key;
        const char* Line;
        std::function<bool()> Holds;
    } Cases[] = {
        {"RightHandleColor", "RightHandleColor=clbtnface", [&] { return Styler.RightHandleColor() == clBtnFace; }},
        {"RightHandleColorHot", "RightHandleColorHot=$FF", [&] { return Styler.RightHandleColorHot() == 0xFF; }},
        {"RightHandleColorTo", "RightHandleColorTo=255", [&] { return Styler.RightHandleColorTo() == 0xFF; }},
        {"AutoThemeAdapt", "AutoThemeAdapt=TRUE", [&] { return Styler.AutoThemeAdapt(); }},
        {"AutoThemeAdapt", "AutoThemeAdapt=yes", [&] { return !Styler.AutoThemeAdapt(); }},
        {"Color.Direction", "Color.Direction=", [&] {
             return Styler.Color()->Direction() == VazToolBar::TGradientDirection::gdVertical;
         }},
        {"DragGripStyle", "DragGripStyle=dsSomething", [&] { return Styler.DragGripStyle() == TDragGripStyle::dsDots; }},
        {"DragGripStyle", "DragGripStyle=DSNONE", [&] { return Styler.DragGripStyle() == TDragGripStyle::dsNone; }},
        {"Font.Style", "Font.Style=fsBold,fsUnderline", [&] {
             return Styler.Font()->Style() == TFontStyles{TFontStyle::fsBold, TFontStyle::fsUnderline};
         }},
        {"Font.Style", "AnyKey=fsItalic", [&] { return Styler.Font()->Style() == TFontStyles{TFontStyle::fsItalic}; }},
        {"Font.Style", "Font.Style=", [&] { return Styler.Font()->Style() == TFontStyles{}; }},
        {"Font.Name", "Font.Name=", [&] { return Styler.Font()->Name() == GetDefaultFontName(); }},
        {"Font.Name", "\"Font.Name=Liberation Sans Narrow\"", [&] {
             return Styler.Font()->Name() == "Liberation Sans Narrow";
         }},
        {"Font.Name", "OtherKey=Courier", [&] { return Styler.Font()->Name() == "Liberation Sans Narrow"; }},
        {"GlowButtonAppearance.Gradient", "GlowButtonAppearance.Gradient=ggradial",
         [&] { return Styler.GlowButtonAppearance()->Gradient() == TGDIPGradient::ggRadial; }},
        {"ContainerAppearance.Line3D", "Other=True", [&] { return !Styler.ContainerAppearance()->Line3D(); }},
        {"Color.Steps", "Color.Steps=100000", [&] { return Styler.Color()->Steps() == 65535; }},
        {"Font.Size", "Font.Size=5000", [&] { return Styler.Font()->Size() == 1638; }},
        {"FloatingWindowBorderWidth", "FloatingWindowBorderWidth=99", [&] { return Styler.FloatingWindowBorderWidth() == 32; }},
        {"FloatingWindowBorderWidth", "FloatingWindowBorderWidth=-3", [&] { return Styler.FloatingWindowBorderWidth() == 0; }},
    };
    for (const auto& C : Cases) {
        Load(Styler, With(C.Key, C.Line));
        EXPECT_TRUE(C.Holds()) << C.Line;
    }
}

TEST_F(StyleFileTest, AMissingLastLineMakesTheFormBorderBlack) {
    for (const std::vector<String>& Ending : {std::vector<String>{}, std::vector<String>{""}, std::vector<String>{"   "}}) {
        Styler.SetFormBorderColor(clRed);
        std::vector<String> Lines = BodyLines(Styler);
        Lines.pop_back();
        Lines.insert(Lines.end(), Ending.begin(), Ending.end());
        Load(Styler, Lines);
        EXPECT_EQ(Styler.FormBorderColor(), TColor(0));
    }
}

TEST_F(StyleFileTest, ABadLineOfEachKindChangesNothing) {
    ExpectCorrupt(With("FormBorderColor", "BorderColor=clRed"), "another key on the last line");
    ExpectCorrupt(With("RightHandleColor", "RightHandleColor=clNope"), "a colour that is no colour");
    ExpectCorrupt(With("QATAppearance.Steps", "QATAppearance.Steps=12a"), "an integer that is no integer");
    ExpectCorrupt(With("Font.Size", "Font.Sizes=8"), "a size under another key");
    ExpectCorrupt(With("Color.Steps", "Color.Steps=99999999999"), "an integer past 32 bits");
    std::vector<String> Cut = BodyLines(Styler);
    Cut.resize(LineOf(Cut, "Font.Name") + 1);
    Cut[LineOf(Cut, "ButtonAppearance.Color")] = "ButtonAppearance.Color=clRed";
    Cut[LineOf(Cut, "Font.Name")] = "\"Font.Name=Liberation Mono\"";
    ExpectCorrupt(Cut, "a file cut short after Font.Name");
    EXPECT_EQ(Styler.ButtonAppearance()->Color(), clNone) << "the lines before the cut are not applied either";
}

}  // namespace
