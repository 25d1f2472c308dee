// The look of the visual styles: a flat light theme in the manner of the current system. The
// colours of every part and state, and the sizes of the parts that have one of their own.
#include "platform/win/UxThemePrivate.h"

namespace {

constexpr COLORREF Rgb(BYTE R, BYTE G, BYTE B) { return COLORREF(R) | (COLORREF(G) << 8) | (COLORREF(B) << 16); }

constexpr COLORREF White = Rgb(255, 255, 255), Black = Rgb(0, 0, 0), Accent = Rgb(0, 120, 215),
                   AccentDark = Rgb(0, 84, 153), HotFill = Rgb(229, 241, 251), PressedFill = Rgb(204, 228, 247),
                   Face = Rgb(240, 240, 240), Glyph = Rgb(51, 51, 51), Muted = Rgb(204, 204, 204),
                   DisabledText = Rgb(109, 109, 109), Line = Rgb(217, 217, 217), No = ThemeNoColor;

// Normal, hot, pressed, disabled: the four states most parts have, in this order.
enum class TKind { Normal, Hot, Pressed, Disabled };

TThemePartLook Button(TKind Kind) {
    switch (Kind) {
    case TKind::Normal: return {Rgb(173, 173, 173), Rgb(225, 225, 225), Black};
    case TKind::Hot: return {Accent, HotFill, Black};
    case TKind::Pressed: return {AccentDark, PressedFill, Black};
    case TKind::Disabled: return {Rgb(191, 191, 191), Muted, Rgb(131, 131, 131)};
    }
    return {};
}

// Check boxes and radio buttons: the box, its fill and the mark.
TThemePartLook Mark(TKind Kind) {
    switch (Kind) {
    case TKind::Normal: return {Glyph, White, Glyph};
    case TKind::Hot: return {Accent, White, Accent};
    case TKind::Pressed: return {AccentDark, PressedFill, AccentDark};
    case TKind::Disabled: return {Muted, White, Muted};
    }
    return {};
}

TThemePartLook Arrow(TKind Kind, bool Framed) {
    const COLORREF Normal = Framed ? Rgb(173, 173, 173) : No;
    switch (Kind) {
    case TKind::Normal: return {Normal, Framed ? Face : No, Rgb(96, 96, 96)};
    case TKind::Hot: return {Accent, HotFill, Accent};
    case TKind::Pressed: return {AccentDark, PressedFill, AccentDark};
    case TKind::Disabled: return {Framed ? Muted : No, Framed ? Face : No, Rgb(191, 191, 191)};
    }
    return {};
}

// An edit frame by state: normal, hot, focused (or selected), disabled, read-only.
TThemePartLook Field(int State) {
    switch (State) {
    case ETS_HOT: return {Rgb(23, 23, 23), White, Black};
    case ETS_SELECTED:
    case ETS_FOCUSED: return {Accent, White, Black};
    case ETS_DISABLED: return {Muted, Face, DisabledText};
    case ETS_READONLY: return {Rgb(122, 122, 122), Face, Black};
    case ETS_CUEBANNER: return {Rgb(122, 122, 122), White, DisabledText};
    default: return {Rgb(122, 122, 122), White, Black};
    }
}

bool Set(TThemePartLook& Look, const TThemePartLook& Value) {
    Look = Value;
    return true;
}

bool FourStates(int State, int First, TKind& Kind) {
    if (State < First || State > First + 3) return false;
    Kind = TKind(State - First);
    return true;
}

bool ButtonLook(int Part, int State, TThemePartLook& Look) {
    TKind Kind;
    switch (Part) {
    case BP_PUSHBUTTON:
        if (State == PBS_DEFAULTED || State == PBS_DEFAULTED + 1) return Set(Look, {Accent, Rgb(225, 225, 225), Black});
        return FourStates(State, PBS_NORMAL, Kind) && Set(Look, Button(Kind));
    case BP_RADIOBUTTON: return State >= 1 && State <= 8 && Set(Look, Mark(TKind((State - 1) % 4)));
    case BP_CHECKBOX: return State >= 1 && State <= 12 && Set(Look, Mark(TKind((State - 1) % 4)));
    case BP_GROUPBOX:
        if (State != GBS_NORMAL && State != GBS_DISABLED) return false;
        return Set(Look, {Line, No, State == GBS_NORMAL ? Black : DisabledText});
    default: return false;
    }
}

bool ComboBoxLook(int Part, int State, TThemePartLook& Look) {
    TKind Kind;
    switch (Part) {
    case CP_DROPDOWNBUTTON:
    case CP_DROPDOWNBUTTONRIGHT:
    case CP_DROPDOWNBUTTONLEFT: return FourStates(State, CBXS_NORMAL, Kind) && Set(Look, Arrow(Kind, false));
    case CP_READONLY: return FourStates(State, CBXS_NORMAL, Kind) && Set(Look, Button(Kind));
    case CP_BORDER:
        if (State < CBB_NORMAL || State > CBB_DISABLED) return false;
        Look = Field(State == CBB_HOT ? ETS_HOT : State == CBB_FOCUSED ? ETS_FOCUSED
                     : State == CBB_DISABLED ? ETS_DISABLED : ETS_NORMAL);
        return true;
    default: return false;
    }
}

bool EditLook(int Part, int State, TThemePartLook& Look) {
    if (Part == EP_EDITTEXT || Part == EP_BACKGROUND || Part == EP_BACKGROUNDWITHBORDER) {
        if (State < ETS_NORMAL || State > ETS_CUEBANNER) return false;
        Look = Field(State);
        if (Part == EP_BACKGROUND) Look.Border = No;
        return true;
    }
    if (Part != EP_EDITBORDER_NOSCROLL || State < 1 || State > 4) return false;
    static const int Edit[] = {ETS_NORMAL, ETS_HOT, ETS_FOCUSED, ETS_DISABLED};
    Look = Field(Edit[State - 1]);
    return true;
}

bool TabLook(int Part, int State, TThemePartLook& Look) {
    if (Part == TABP_PANE || Part == TABP_BODY) {
        if (State != 0 && State != 1) return false;
        return Set(Look, {Part == TABP_PANE ? Line : No, White, Black});
    }
    if (Part < TABP_TABITEM || Part > TABP_TOPTABITEMBOTHEDGE || State < TIS_NORMAL || State > TIS_FOCUSED) return false;
    switch (State) {
    case TIS_HOT: Look = {Rgb(126, 180, 234), Rgb(216, 234, 249), Black}; break;
    case TIS_SELECTED:
    case TIS_FOCUSED: Look = {Line, White, Black}; break;
    case TIS_DISABLED: Look = {Line, Face, DisabledText}; break;
    default: Look = {Line, Face, Black}; break;
    }
    return true;
}

bool IsCaptionButton(int Part) { return Part >= WP_SYSBUTTON && Part <= WP_MDIHELPBUTTON; }
bool IsCloseButton(int Part) {
    return Part == WP_CLOSEBUTTON || Part == WP_SMALLCLOSEBUTTON || Part == WP_MDICLOSEBUTTON;
}

bool WindowLook(int Part, int State, TThemePartLook& Look) {
    if (Part >= WP_CAPTION && Part <= WP_SMALLMAXCAPTION) {
        if (State < CS_ACTIVE || State > CS_DISABLED) return false;
        return Set(Look, {No, White, State == CS_ACTIVE ? Black : Rgb(153, 153, 153)});
    }
    if (Part >= WP_FRAMELEFT && Part <= WP_SMALLFRAMEBOTTOM) {
        if (State != FS_ACTIVE && State != FS_INACTIVE) return false;
        return Set(Look, {State == FS_ACTIVE ? Rgb(170, 170, 170) : Muted, White, Black});
    }
    TKind Kind;
    if (!IsCaptionButton(Part) || !FourStates(State, CBS_NORMAL, Kind)) return false;
    const bool Close = IsCloseButton(Part);
    switch (Kind) {
    case TKind::Normal: Look = {No, No, Black}; break;
    case TKind::Hot: Look = {No, Close ? Rgb(232, 17, 35) : Rgb(229, 229, 229), Close ? White : Black}; break;
    case TKind::Pressed: Look = {No, Close ? Rgb(241, 112, 122) : Muted, Close ? White : Black}; break;
    case TKind::Disabled: Look = {No, No, Muted}; break;
    }
    return true;
}

}  // namespace

bool ThemePartLook(TThemeClass Class, int Part, int State, TThemePartLook& Look) {
    switch (Class) {
    case TThemeClass::Button: return ButtonLook(Part, State, Look);
    case TThemeClass::ComboBox: return ComboBoxLook(Part, State, Look);
    case TThemeClass::Spin: {
        TKind Kind;
        return Part >= SPNP_UP && Part <= SPNP_DOWNHORZ && FourStates(State, SPS_NORMAL, Kind) &&
               Set(Look, Arrow(Kind, true));
    }
    case TThemeClass::Edit: return EditLook(Part, State, Look);
    case TThemeClass::Tab: return TabLook(Part, State, Look);
    case TThemeClass::Window: return WindowLook(Part, State, Look);
    }
    return false;
}

SIZE ThemePartSize(TThemeClass Class, int Part, THEMESIZE Kind, const RECT* Rect) {
    SIZE Natural{0, 0};
    if (Class == TThemeClass::Button && (Part == BP_CHECKBOX || Part == BP_RADIOBUTTON)) Natural = {13, 13};
    if (Class == TThemeClass::ComboBox && Part != CP_BORDER && Part != CP_READONLY) Natural = {17, 21};
    if (Class == TThemeClass::Spin) Natural = Part <= SPNP_DOWN ? SIZE{17, 10} : SIZE{10, 17};
    if (Class == TThemeClass::Window && IsCaptionButton(Part))
        Natural = Part == WP_SMALLCLOSEBUTTON ? SIZE{12, 14}
                : (Part % 2 == 0 && Part != WP_CLOSEBUTTON) ? SIZE{16, 14} : SIZE{18, 18};  // MDI buttons are even
    // Drawn into a rectangle, a part without a size of its own fills it; one with a size keeps it.
    if (Kind == TS_DRAW && Rect && Natural.cx == 0) return {Rect->Width(), Rect->Height()};
    return Natural;
}
