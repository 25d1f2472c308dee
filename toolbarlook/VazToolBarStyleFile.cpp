// The body of the toolbar styler's style text file: 303 lines of key, "=" and value in a fixed
// order, each naming a property by its path from the styler. Text is UTF-8 with CR LF line ends.
#include <algorithm>
#include <functional>
#include <optional>

#include "platform/rtl/StringList.h"
#include "platform/rtl/SysUtils.h"
#include "toolbarlook/VazToolBarStyler.h"

namespace {

enum class TKind { Colour, Integer, Boolean, Direction, Glow, Grip, FontStyle, FontName };

// A value read from a line: a number (colours, integers, flags and enumerations as ordinals),
// or a text; neither when the line leaves its property as it is.
struct TValue {
    std::optional<Int64> Number;
    std::optional<String> Text;
};

struct TStyleLine {
    String Key;
    TKind Kind;
    std::function<String()> Write;
    std::function<void(const TValue&)> Apply;
    Int64 Min = INT32_MIN, Max = INT32_MAX;  // integers read are capped to these
};

const std::vector<String> GlowNames{"ggRadial", "ggVertical", "ggDiagonalForward", "ggDiagonalBackward"};
const std::vector<String> GripNames{"dsDots", "dsSingleLine", "dsDoubleLine", "dsFlatDots", "dsNone"};
const std::vector<std::pair<TFontStyle, const char*>> StyleNames{{TFontStyle::fsBold, "fsBold"},
                                                                 {TFontStyle::fsItalic, "fsItalic"},
                                                                 {TFontStyle::fsUnderline, "fsUnderline"},
                                                                 {TFontStyle::fsStrikeOut, "fsStrikeOut"}};

// The lines of one styler's body, in file order, each bound to the property it carries.
class TBody {
public:
    template <typename O>
    void Colour(const String& Key, O* Object, TColor (O::*Get)() const, void (O::*Set)(TColor)) {
        Add(Key, TKind::Colour, [=] { return ColorToString((Object->*Get)()); },
            [=](Int64 V) { (Object->*Set)(TColor(V)); });
    }
    template <typename O>
    void Number(const String& Key, O* Object, Integer (O::*Get)() const, void (O::*Set)(Integer), Int64 Min, Int64 Max) {
        Add(Key, TKind::Integer, [=] { return IntToStr((Object->*Get)()); },
            [=](Int64 V) { (Object->*Set)(Integer(V)); });
        Lines.back().Min = Min;
        Lines.back().Max = Max;
    }
    template <typename O>
    void Flag(const String& Key, O* Object, bool (O::*Get)() const, void (O::*Set)(bool)) {
        Add(Key, TKind::Boolean, [=] { return String((Object->*Get)() ? "True" : "False"); },
            [=](Int64 V) { (Object->*Set)(V != 0); });
    }
    template <typename O>
    void Direction(const String& Key, O* Object, VazToolBar::TGradientDirection (O::*Get)() const,
                   void (O::*Set)(VazToolBar::TGradientDirection)) {
        Add(Key, TKind::Direction,
            [=] { return String((Object->*Get)() == VazToolBar::TGradientDirection::gdHorizontal ? "gdHorizontal" : "gdVertical"); },
            [=](Int64 V) { (Object->*Set)(VazToolBar::TGradientDirection(V)); });
    }
    template <typename O>
    void Glow(const String& Key, O* Object, TGDIPGradient (O::*Get)() const, void (O::*Set)(TGDIPGradient)) {
        Add(Key, TKind::Glow, [=] { return GlowNames[size_t((Object->*Get)())]; },
            [=](Int64 V) { (Object->*Set)(TGDIPGradient(V)); });
    }
    void Grip(const String& Key, TCustomVazToolBarStyler* S) {
        Add(Key, TKind::Grip, [=] { return GripNames[size_t(S->DragGripStyle())]; },
            [=](Int64 V) { S->SetDragGripStyle(TDragGripStyle(V)); });
    }
    // Colour, style, size and (unless left out) name of a font.
    void Font(const String& Prefix, TFont* F, bool WithName = true) {
        Colour(Prefix + ".Color", F, &TFont::Color, &TFont::SetColor);
        Add(Prefix + ".Style", TKind::FontStyle, [=] { return StylesText(F->Style()); },
            [=](Int64 V) { F->SetStyle(TFontStyles::FromBits(std::uint64_t(V))); });
        Number(Prefix + ".Size", F, &TFont::Size, &TFont::SetSize, -1638, 1638);
        if (!WithName) return;
        Lines.push_back({Prefix + ".Name", TKind::FontName, [=] { return F->Name(); },
                         [=](const TValue& V) { F->SetName(*V.Text); }});
    }
    void Gradient(const String& Prefix, TGradientBackground* G) {
        Colour(Prefix + ".Color", G, &TGradientBackground::Color, &TGradientBackground::SetColor);
        Colour(Prefix + ".ColorTo", G, &TGradientBackground::ColorTo, &TGradientBackground::SetColorTo);
        Direction(Prefix + ".Direction", G, &TGradientBackground::Direction, &TGradientBackground::SetDirection);
        Number(Prefix + ".Steps", G, &TGradientBackground::Steps, &TGradientBackground::SetSteps, INT32_MIN, 65535);
    }
    void Mirror(const String& Prefix, TMirrorGradient* M) {
        Colour(Prefix + ".Mirror.Color", M, &TMirrorGradient::Color, &TMirrorGradient::SetColor);
        Colour(Prefix + ".Mirror.ColorTo", M, &TMirrorGradient::ColorTo, &TMirrorGradient::SetColorTo);
        Colour(Prefix + ".Mirror.ColorMirror", M, &TMirrorGradient::ColorMirror, &TMirrorGradient::SetColorMirror);
        Colour(Prefix + ".Mirror.ColorMirrorTo", M, &TMirrorGradient::ColorMirrorTo, &TMirrorGradient::SetColorMirrorTo);
    }
    void Caption(const String& Prefix, TCaptionAppearance* C) {
        using A = TCaptionAppearance;
        Colour(Prefix + ".CaptionColor", C, &A::CaptionColor, &A::SetCaptionColor);
        Colour(Prefix + ".CaptionColorTo", C, &A::CaptionColorTo, &A::SetCaptionColorTo);
        Colour(Prefix + ".CaptionTextColor", C, &A::CaptionTextColor, &A::SetCaptionTextColor);
        Colour(Prefix + ".CaptionBorderColor", C, &A::CaptionBorderColor, &A::SetCaptionBorderColor);
        Colour(Prefix + ".CaptionColorHot", C, &A::CaptionColorHot, &A::SetCaptionColorHot);
        Colour(Prefix + ".CaptionColorHotTo", C, &A::CaptionColorHotTo, &A::SetCaptionColorHotTo);
        Colour(Prefix + ".CaptionTextColorHot", C, &A::CaptionTextColorHot, &A::SetCaptionTextColorHot);
        Colour(Prefix + ".CaptionBorderColorHot", C, &A::CaptionBorderColorHot, &A::SetCaptionBorderColorHot);
    }
    void GlowButton(const String& Prefix, TGlowButtonAppearance* G) {
        using A = TGlowButtonAppearance;
        const std::pair<const char*, std::pair<TColor (A::*)() const, void (A::*)(TColor)>> Colours[] = {
            {".BorderColor", {&A::BorderColor, &A::SetBorderColor}},
            {".BorderColorHot", {&A::BorderColorHot, &A::SetBorderColorHot}},
            {".BorderColorDown", {&A::BorderColorDown, &A::SetBorderColorDown}},
            {".BorderColorChecked", {&A::BorderColorChecked, &A::SetBorderColorChecked}},
            {".BorderColorDisabled", {&A::BorderColorDisabled, &A::SetBorderColorDisabled}},
            {".Color", {&A::Color, &A::SetColor}},
            {".ColorTo", {&A::ColorTo, &A::SetColorTo}},
            {".ColorChecked", {&A::ColorChecked, &A::SetColorChecked}},
            {".ColorCheckedTo", {&A::ColorCheckedTo, &A::SetColorCheckedTo}},
            {".ColorDisabled", {&A::ColorDisabled, &A::SetColorDisabled}},
            {".ColorDisabledTo", {&A::ColorDisabledTo, &A::SetColorDisabledTo}},
            {".ColorDown", {&A::ColorDown, &A::SetColorDown}},
            {".ColorDownTo", {&A::ColorDownTo, &A::SetColorDownTo}},
            {".ColorHot", {&A::ColorHot, &A::SetColorHot}},
            {".ColorHotTo", {&A::ColorHotTo, &A::SetColorHotTo}},
            {".ColorMirror", {&A::ColorMirror, &A::SetColorMirror}},
            {".ColorMirrorTo", {&A::ColorMirrorTo, &A::SetColorMirrorTo}},
            {".ColorMirrorHot", {&A::ColorMirrorHot, &A::SetColorMirrorHot}},
            {".ColorMirrorHotTo", {&A::ColorMirrorHotTo, &A::SetColorMirrorHotTo}},
            {".ColorMirrorDown", {&A::ColorMirrorDown, &A::SetColorMirrorDown}},
            {".ColorMirrorDownTo", {&A::ColorMirrorDownTo, &A::SetColorMirrorDownTo}},
            {".ColorMirrorChecked", {&A::ColorMirrorChecked, &A::SetColorMirrorChecked}},
            {".ColorMirrorCheckedTo", {&A::ColorMirrorCheckedTo, &A::SetColorMirrorCheckedTo}},
            {".ColorMirrorDisabled", {&A::ColorMirrorDisabled, &A::SetColorMirrorDisabled}},
            {".ColorMirrorDisabledTo", {&A::ColorMirrorDisabledTo, &A::SetColorMirrorDisabledTo}},
        };
        for (const auto& [Key, Access] : Colours) Colour(Prefix + Key, G, Access.first, Access.second);
        const std::pair<const char*, std::pair<TGDIPGradient (A::*)() const, void (A::*)(TGDIPGradient)>> Kinds[] = {
            {".Gradient", {&A::Gradient, &A::SetGradient}},
            {".GradientMirror", {&A::GradientMirror, &A::SetGradientMirror}},
            {".GradientHot", {&A::GradientHot, &A::SetGradientHot}},
            {".GradientMirrorHot", {&A::GradientMirrorHot, &A::SetGradientMirrorHot}},
            {".GradientDown", {&A::GradientDown, &A::SetGradientDown}},
            {".GradientMirrorDown", {&A::GradientMirrorDown, &A::SetGradientMirrorDown}},
            {".GradientChecked", {&A::GradientChecked, &A::SetGradientChecked}},
            {".GradientMirrorChecked", {&A::GradientMirrorChecked, &A::SetGradientMirrorChecked}},
            {".GradientDisabled", {&A::GradientDisabled, &A::SetGradientDisabled}},
            {".GradientMirrorDisabled", {&A::GradientMirrorDisabled, &A::SetGradientMirrorDisabled}},
        };
        for (const auto& [Key, Access] : Kinds) Glow(Prefix + Key, G, Access.first, Access.second);
    }
    void Tab(const String& Prefix, TCustomTabAppearance* T) {
        using A = TCustomTabAppearance;
        using TColours = std::vector<std::pair<const char*, std::pair<TColor (A::*)() const, void (A::*)(TColor)>>>;
        const auto AddColours = [&](const TColours& List) {
            for (const auto& [Key, Access] : List) Colour(Prefix + Key, T, Access.first, Access.second);
        };
        AddColours({{".BorderColor", {&A::BorderColor, &A::SetBorderColor}},
                    {".BorderColorHot", {&A::BorderColorHot, &A::SetBorderColorHot}},
                    {".BorderColorSelected", {&A::BorderColorSelected, &A::SetBorderColorSelected}},
                    {".BorderColorSelectedHot", {&A::BorderColorSelectedHot, &A::SetBorderColorSelectedHot}},
                    {".BorderColorDown", {&A::BorderColorDown, &A::SetBorderColorDown}},
                    {".BorderColorDisabled", {&A::BorderColorDisabled, &A::SetBorderColorDisabled}},
                    {".Color", {&A::Color, &A::SetColor}},
                    {".ColorTo", {&A::ColorTo, &A::SetColorTo}},
                    {".ColorSelected", {&A::ColorSelected, &A::SetColorSelected}},
                    {".ColorSelectedTo", {&A::ColorSelectedTo, &A::SetColorSelectedTo}},
                    {".ColorDisabled", {&A::ColorDisabled, &A::SetColorDisabled}},
                    {".ColorDisabledTo", {&A::ColorDisabledTo, &A::SetColorDisabledTo}},
                    {".ColorHot", {&A::ColorHot, &A::SetColorHot}},
                    {".ColorHotTo", {&A::ColorHotTo, &A::SetColorHotTo}},
                    {".ColorMirror", {&A::ColorMirror, &A::SetColorMirror}},
                    {".ColorMirrorTo", {&A::ColorMirrorTo, &A::SetColorMirrorTo}},
                    {".ColorMirrorHot", {&A::ColorMirrorHot, &A::SetColorMirrorHot}},
                    {".ColorMirrorHotTo", {&A::ColorMirrorHotTo, &A::SetColorMirrorHotTo}},
                    {".ColorMirrorSelected", {&A::ColorMirrorSelected, &A::SetColorMirrorSelected}},
                    {".ColorMirrorSelectedTo", {&A::ColorMirrorSelectedTo, &A::SetColorMirrorSelectedTo}},
                    {".ColorMirrorDisabled", {&A::ColorMirrorDisabled, &A::SetColorMirrorDisabled}},
                    {".ColorMirrorDisabledTo", {&A::ColorMirrorDisabledTo, &A::SetColorMirrorDisabledTo}}});
        Font(Prefix + ".Font", T->Font());
        const std::pair<const char*, std::pair<TGDIPGradient (A::*)() const, void (A::*)(TGDIPGradient)>> Kinds[] = {
            {".Gradient", {&A::Gradient, &A::SetGradient}},
            {".GradientMirror", {&A::GradientMirror, &A::SetGradientMirror}},
            {".GradientHot", {&A::GradientHot, &A::SetGradientHot}},
            {".GradientMirrorHot", {&A::GradientMirrorHot, &A::SetGradientMirrorHot}},
            {".GradientSelected", {&A::GradientSelected, &A::SetGradientSelected}},
            {".GradientMirrorSelected", {&A::GradientMirrorSelected, &A::SetGradientMirrorSelected}},
            {".GradientDisabled", {&A::GradientDisabled, &A::SetGradientDisabled}},
            {".GradientMirrorDisabled", {&A::GradientMirrorDisabled, &A::SetGradientMirrorDisabled}},
        };
        for (const auto& [Key, Access] : Kinds) Glow(Prefix + Key, T, Access.first, Access.second);
        AddColours({{".TextColor", {&A::TextColor, &A::SetTextColor}},
                    {".TextColorHot", {&A::TextColorHot, &A::SetTextColorHot}},
                    {".TextColorSelected", {&A::TextColorSelected, &A::SetTextColorSelected}},
                    {".TextColorDisabled", {&A::TextColorDisabled, &A::SetTextColorDisabled}},
                    {".ShadowColor", {&A::ShadowColor, &A::SetShadowColor}},
                    {".HighLightColor", {&A::HighLightColor, &A::SetHighLightColor}},
                    {".HighLightColorHot", {&A::HighLightColorHot, &A::SetHighLightColorHot}},
                    {".HighLightColorSelected", {&A::HighLightColorSelected, &A::SetHighLightColorSelected}},
                    {".HighLightColorSelectedHot", {&A::HighLightColorSelectedHot, &A::SetHighLightColorSelectedHot}},
                    {".HighLightColorDown", {&A::HighLightColorDown, &A::SetHighLightColorDown}}});
    }
    // The background colours, gradient kinds and steps of a page or caption background.
    void Vista(const String& Prefix, TVistaBackground* V, bool WithShadow) {
        using A = TVistaBackground;
        Colour(Prefix + ".BorderColor", V, &A::BorderColor, &A::SetBorderColor);
        Colour(Prefix + ".Color", V, &A::Color, &A::SetColor);
        Colour(Prefix + ".ColorTo", V, &A::ColorTo, &A::SetColorTo);
        Colour(Prefix + ".ColorMirror", V, &A::ColorMirror, &A::SetColorMirror);
        Colour(Prefix + ".ColorMirrorTo", V, &A::ColorMirrorTo, &A::SetColorMirrorTo);
        if (WithShadow) Colour(Prefix + ".ShadowColor", V, &A::ShadowColor, &A::SetShadowColor);
        Glow(Prefix + ".Gradient", V, &A::Gradient, &A::SetGradient);
        Glow(Prefix + ".GradientMirror", V, &A::GradientMirror, &A::SetGradientMirror);
    }
    void Steps(const String& Key, TVistaBackground* V) {
        Number(Key, V, &TVistaBackground::Steps, &TVistaBackground::SetSteps, INT32_MIN, 65535);
    }

    std::vector<TStyleLine> Lines;

private:
    static String StylesText(TFontStyles Styles) {
        String Text;
        for (const auto& [Style, Name] : StyleNames)
            if (Styles.Contains(Style)) Text += (Text.empty() ? "" : ",") + String(Name);
        return Text;
    }
    void Add(const String& Key, TKind Kind, std::function<String()> Write, std::function<void(Int64)> Set) {
        Lines.push_back({Key, Kind, std::move(Write), [Set = std::move(Set)](const TValue& V) { Set(*V.Number); }});
    }
};

TBody BodyOf(TCustomVazToolBarStyler* S) {
    using B = VazToolBar::TButtonAppearance;
    using Sty = TCustomVazToolBarStyler;
    TBody Body;
    Body.Flag("AutoThemeAdapt", S, &Sty::AutoThemeAdapt, &Sty::SetAutoThemeAdapt);
    B* Button = S->ButtonAppearance();
    const std::pair<const char*, std::pair<TColor (B::*)() const, void (B::*)(TColor)>> ButtonColours[] = {
        {"Color", {&B::Color, &B::SetColor}},
        {"ColorTo", {&B::ColorTo, &B::SetColorTo}},
        {"ColorChecked", {&B::ColorChecked, &B::SetColorChecked}},
        {"ColorCheckedTo", {&B::ColorCheckedTo, &B::SetColorCheckedTo}},
        {"ColorDown", {&B::ColorDown, &B::SetColorDown}},
        {"ColorDownTo", {&B::ColorDownTo, &B::SetColorDownTo}},
        {"ColorHot", {&B::ColorHot, &B::SetColorHot}},
        {"ColorHotTo", {&B::ColorHotTo, &B::SetColorHotTo}},
        {"CaptionTextColor", {&B::CaptionTextColor, &B::SetCaptionTextColor}},
        {"CaptionTextColorHot", {&B::CaptionTextColorHot, &B::SetCaptionTextColorHot}},
        {"CaptionTextColorDown", {&B::CaptionTextColorDown, &B::SetCaptionTextColorDown}},
        {"CaptionTextColorChecked", {&B::CaptionTextColorChecked, &B::SetCaptionTextColorChecked}},
    };
    for (const auto& [Key, Access] : ButtonColours)
        Body.Colour(String("ButtonAppearance.") + Key, Button, Access.first, Access.second);
    Body.Direction("ButtonAppearance.GradientDirection", Button, &B::GradientDirection, &B::SetGradientDirection);
    Body.Direction("ButtonAppearance.GradientDirectionHot", Button, &B::GradientDirectionHot, &B::SetGradientDirectionHot);
    Body.Direction("ButtonAppearance.GradientDirectionDown", Button, &B::GradientDirectionDown,
                   &B::SetGradientDirectionDown);
    Body.Direction("ButtonAppearance.GradientDirectionChecked", Button, &B::GradientDirectionChecked,
                   &B::SetGradientDirectionChecked);
    Body.Colour("ButtonAppearance.BorderColor", Button, &B::BorderColor, &B::SetBorderColor);
    Body.Colour("ButtonAppearance.BorderDownColor", Button, &B::BorderDownColor, &B::SetBorderDownColor);
    Body.Colour("ButtonAppearance.BorderHotColor", Button, &B::BorderHotColor, &B::SetBorderHotColor);
    Body.Colour("ButtonAppearance.BorderCheckedColor", Button, &B::BorderCheckedColor, &B::SetBorderCheckedColor);
    Body.Font("ButtonAppearance.CaptionFont", Button->CaptionFont());
    Body.Gradient("Color", S->Color());
    Body.Mirror("Color", S->Color()->Mirror());
    Body.Gradient("DockColor", S->DockColor());
    Body.Font("Font", S->Font());
    Body.Grip("DragGripStyle", S);
    Body.Colour("RightHandleColor", S, &Sty::RightHandleColor, &Sty::SetRightHandleColor);
    Body.Colour("RightHandleColorHot", S, &Sty::RightHandleColorHot, &Sty::SetRightHandleColorHot);
    Body.Colour("RightHandleColorTo", S, &Sty::RightHandleColorTo, &Sty::SetRightHandleColorTo);
    Body.Colour("RightHandleColorHotTo", S, &Sty::RightHandleColorHotTo, &Sty::SetRightHandleColorHotTo);
    Body.Colour("RightHandleColorDown", S, &Sty::RightHandleColorDown, &Sty::SetRightHandleColorDown);
    Body.Colour("RightHandleColorDownTo", S, &Sty::RightHandleColorDownTo, &Sty::SetRightHandleColorDownTo);
    Body.Colour("FloatingWindowBorderColor", S, &Sty::FloatingWindowBorderColor, &Sty::SetFloatingWindowBorderColor);
    Body.Number("FloatingWindowBorderWidth", S, &Sty::FloatingWindowBorderWidth, &Sty::SetFloatingWindowBorderWidth, 0, 32);
    Body.Caption("CaptionAppearance", S->CaptionAppearance());
    Body.Colour("BorderColor", S, &Sty::BorderColor, &Sty::SetBorderColor);
    Body.Colour("BorderColorHot", S, &Sty::BorderColorHot, &Sty::SetBorderColorHot);
    Body.Gradient("ColorHot", S->ColorHot());
    Body.Mirror("ColorHot", S->ColorHot()->Mirror());
    Body.Font("CaptionFont", S->CaptionFont(), false);
    TContainerAppearance* Container = S->ContainerAppearance();
    Body.Colour("ContainerAppearance.LineColor", Container, &TContainerAppearance::LineColor,
                &TContainerAppearance::SetLineColor);
    Body.Flag("ContainerAppearance.Line3D", Container, &TContainerAppearance::Line3D, &TContainerAppearance::SetLine3D);
    Body.GlowButton("GlowButtonAppearance", S->GlowButtonAppearance());
    TVistaTextBackground* Caption = S->PagerCaption();
    Body.Vista("PagerCaption", Caption, false);
    Body.Steps("PagerCaption.Steps", Caption);
    Body.Colour("PagerCaption.TextColor", Caption, &TVistaTextBackground::TextColor, &TVistaTextBackground::SetTextColor);
    Body.Font("PagerCaption.Font", Caption->Font());
    Body.Gradient("TabAppearance.BackGround", S->TabAppearance()->BackGround());
    Body.Tab("TabAppearance", S->TabAppearance());
    Body.Vista("PageAppearance", S->PageAppearance(), true);
    Body.Steps("PageAppearance.Steps", S->PageAppearance());
    TGroupAppearance* Group = S->GroupAppearance();
    using G = TGroupAppearance;
    Body.Colour("GroupAppearance.BorderColor", Group, &G::BorderColor, &G::SetBorderColor);
    Body.Colour("GroupAppearance.Color", Group, &G::Color, &G::SetColor);
    Body.Colour("GroupAppearance.ColorTo", Group, &G::ColorTo, &G::SetColorTo);
    Body.Colour("GroupAppearance.ColorMirror", Group, &G::ColorMirror, &G::SetColorMirror);
    Body.Colour("GroupAppearance.ColorMirrorTo", Group, &G::ColorMirrorTo, &G::SetColorMirrorTo);
    Body.Font("GroupAppearance.Font", Group->Font());
    Body.Glow("GroupAppearance.Gradient", Group, &G::Gradient, &G::SetGradient);
    Body.Glow("GroupAppearance.GradientMirror", Group, &G::GradientMirror, &G::SetGradientMirror);
    Body.Colour("GroupAppearance.TextColor", Group, &G::TextColor, &G::SetTextColor);
    Body.Caption("GroupAppearance.CaptionAppearance", Group->CaptionAppearance());
    Body.Vista("GroupAppearance.PageAppearance", Group->PageAppearance(), false);
    Body.Steps("GroupAppearance.PageAppearance.Steps", Group->PageAppearance());
    Body.Tab("GroupAppearance.TabAppearance", Group->TabAppearance());
    TToolBarAppearance* ToolBar = Group->ToolBarAppearance();
    Body.Colour("GroupAppearance.ToolBarAppearance.BorderColor", ToolBar, &TToolBarAppearance::BorderColor,
                &TToolBarAppearance::SetBorderColor);
    Body.Colour("GroupAppearance.ToolBarAppearance.BorderColorHot", ToolBar, &TToolBarAppearance::BorderColorHot,
                &TToolBarAppearance::SetBorderColorHot);
    Body.Gradient("GroupAppearance.ToolBarAppearance.Color", ToolBar->Color());
    Body.Gradient("GroupAppearance.ToolBarAppearance.ColorHot", ToolBar->ColorHot());
    Body.GlowButton("CompactGlowButtonAppearance", S->CompactGlowButtonAppearance());
    TQATAppearance* QAT = S->QATAppearance();
    using Q = TQATAppearance;
    Body.Colour("QATAppearance.BorderColor", QAT, &Q::BorderColor, &Q::SetBorderColor);
    Body.Colour("QATAppearance.Color", QAT, &Q::Color, &Q::SetColor);
    Body.Colour("QATAppearance.ColorTo", QAT, &Q::ColorTo, &Q::SetColorTo);
    Body.Colour("QATAppearance.FullSizeBorderColor", QAT, &Q::FullSizeBorderColor, &Q::SetFullSizeBorderColor);
    Body.Colour("QATAppearance.FullSizeColor", QAT, &Q::FullSizeColor, &Q::SetFullSizeColor);
    Body.Colour("QATAppearance.FullSizeColorTo", QAT, &Q::FullSizeColorTo, &Q::SetFullSizeColorTo);
    Body.Number("QATAppearance.Steps", QAT, &Q::Steps, &Q::SetSteps, INT32_MIN, 65535);
    Body.Colour("FormBorderColor", S, &Sty::FormBorderColor, &Sty::SetFormBorderColor);
    return Body;
}

// ---------------------------------------------------------------------------------------------
// Lines

bool IsQuotedLine(TKind Kind) { return Kind == TKind::Boolean || Kind == TKind::FontName; }

String LineText(const TStyleLine& Line) {
    const String Entry = Line.Key + "=" + Line.Write();
    if (!IsQuotedLine(Line.Kind)) return Entry;
    TStringList List;
    List.Add(Entry);
    return List.CommaText();
}

// One line without its end; empty at the end of the file.
String ReadLine(TStream* F) {
    String Line;
    char C;
    while (F->Read(&C, 1) == 1 && C != '\n') Line += C;
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    return Line;
}

std::unique_ptr<TStringList> CommaEntries(const String& Text) {
    auto List = std::make_unique<TStringList>();
    List->SetCommaText(Text);
    return List;
}

// The value of the first entry named Key, ignoring case; empty when none is.
String KeyedValue(const TStringList& Entries, const String& Key) {
    for (Integer I = 0; I < Entries.Count(); ++I) {
        const String& Entry = Entries.Strings(I);
        const size_t Equals = Entry.find('=');
        if (Equals != String::npos && SameText(Entry.substr(0, Equals), Key)) return Entry.substr(Equals + 1);
    }
    return {};
}

[[noreturn]] void Corrupt() { throw EReadError("Corrupt file"); }

std::optional<Int64> NameIndex(const std::vector<String>& Names, const String& Text) {
    for (size_t I = 0; I < Names.size(); ++I)
        if (SameText(Names[I], Text)) return Int64(I);
    return std::nullopt;
}

Int64 ParseNumber(const String& Text, const TStyleLine& Line) {
    Integer Value = 0;
    if (Line.Kind == TKind::Colour) {
        TColor Colour;
        if (IdentToColor(Text, Colour)) return Colour;
    }
    if (!TryStrToInt(Text, Value)) Corrupt();
    return std::clamp(Int64(Value), Line.Min, Line.Max);
}

TValue ParseValue(const String& Raw, const TStyleLine& Line) {
    if (Line.Kind == TKind::FontStyle) {
        const size_t Equals = Raw.find('=');
        const auto Names = CommaEntries(Equals == String::npos ? String() : Raw.substr(Equals + 1));
        TFontStyles Styles;
        for (const auto& [Style, Name] : StyleNames)
            for (Integer I = 0; I < Names->Count(); ++I)
                if (SameText(Names->Strings(I), Name)) Styles.Include(Style);
        return {Int64(Styles.ToBits()), std::nullopt};
    }
    const String Value = KeyedValue(*CommaEntries(Raw), Line.Key);
    switch (Line.Kind) {
        case TKind::Colour: case TKind::Integer: return {ParseNumber(Value, Line), std::nullopt};
        case TKind::Boolean: return {Int64(SameText(Value, "True")), std::nullopt};
        case TKind::Direction:
            return {Int64(SameText(Value, "gdHorizontal") ? VazToolBar::TGradientDirection::gdHorizontal
                                                          : VazToolBar::TGradientDirection::gdVertical),
                    std::nullopt};
        case TKind::Glow: return {NameIndex(GlowNames, Value), std::nullopt};
        case TKind::Grip: return {NameIndex(GripNames, Value), std::nullopt};
        case TKind::FontName: return {std::nullopt, Value.empty() ? std::nullopt : std::optional<String>(Value)};
        case TKind::FontStyle: break;
    }
    return {};
}

}  // namespace

void TCustomVazToolBarStyler::SaveToTextFile(TStream* F) {
    for (const TStyleLine& Line : BodyOf(this).Lines) {
        const String Text = LineText(Line) + "\r\n";
        F->WriteBuffer(Text.data(), Int64(Text.size()));
    }
}

void TCustomVazToolBarStyler::LoadFromTextFile(TStream* F) {
    const std::vector<TStyleLine> Lines = BodyOf(this).Lines;
    std::vector<TValue> Values;
    try {
        for (const TStyleLine& Line : Lines) {
            const String Raw = ReadLine(F);
            // A missing last line is an old file's: the form border is black.
            if (&Line == &Lines.back() && CommaEntries(Raw)->Count() == 0) Values.push_back({0, std::nullopt});
            else Values.push_back(ParseValue(Raw, Line));
        }
    } catch (const Exception&) {
        Corrupt();
    }
    BeginUpdate();
    try {
        for (size_t I = 0; I < Lines.size(); ++I)
            if (Values[I].Number || Values[I].Text) Lines[I].Apply(Values[I]);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
    NotifyControls(2);
}
