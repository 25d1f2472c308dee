// TVazSmoothEdit: the text between prefix and suffix, the colour states, focus, mouse, keys,
// clipboard copy and cut, and links.
#include "smooth/VazSmoothEdit.h"

#include "controls/EditSupport.h"
#include "graphics/VersionText.h"
#include "platform/forms/Forms.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/Ole.h"
#include "platform/win/Shell.h"

using VazSmoothEdit::TEditAlign;

namespace {

TAlignment AlignmentOf(TEditAlign Value) {
    switch (Value) {
        case TEditAlign::eaRight: return TAlignment::taRightJustify;
        case TEditAlign::eaCenter: return TAlignment::taCenter;
        default: return TAlignment::taLeftJustify;
    }
}

bool Pressed(int Key) { return GetKeyState(Key) < 0; }

// What the shell may open for a link text: "www." pages over http, addresses with "@" as mail,
// anything else only with a scheme the shell hands to the link opener.
String ShellTarget(const String& Url) {
    const String Lower = LowerCase(Url);
    if (Lower.starts_with("www.")) return "http://" + Url;
    const bool HasScheme = Lower.find("://") != String::npos || Lower.starts_with("mailto:");
    if (!HasScheme && Url.find('@') != String::npos) return "mailto:" + Url;
    for (const char* Scheme : {"http://", "https://", "ftp://", "mailto:"})
        if (Lower.starts_with(Scheme)) return Url;
    return {};
}

}  // namespace

TVazSmoothEdit::TVazSmoothEdit(TComponent* AOwner)
    : TCustomMaskEdit(AOwner), FLabelFont(std::make_unique<TFont>()),
      FPersistence(std::make_unique<VazSmoothEdit::TPersistence>()) {
    FFontColor = Font()->Color();
    FLabelFont->OnChange = [this](TObject*) { UpdateLabel(); };
    if (!Designing()) CreateLookupList();
    FLookup = std::make_unique<TLookupSettings>();
}

TVazSmoothEdit::~TVazSmoothEdit() {
    FLabelFont->OnChange = nullptr;
    // The window outlives this part of the edit: what its destruction does for the edit happens here.
    if (HandleAllocated()) WindowGone();
}

bool TVazSmoothEdit::Loading() const { return ComponentState().Contains(TComponentStateItem::csLoading); }
bool TVazSmoothEdit::Designing() const { return ComponentState().Contains(TComponentStateItem::csDesigning); }

String TVazSmoothEdit::Version() const { return PackedVersionText(Cardinal(GetVersionNr())); }

// ---------------------------------------------------------------------------------------------
// Text, prefix and suffix

String TVazSmoothEdit::Text() {
    String S = WindowText();
    if (!FPrefix.empty() && S.starts_with(FPrefix)) S.erase(0, FPrefix.size());
    S.resize(S.size() - std::min(S.size(), FSuffix.size()));
    return S;
}

void TVazSmoothEdit::SetText(const String& Value) {
    SetWindowText(FPrefix + FormatByType(Value) + FSuffix);
    FIsModified = false;
    TCustomEdit::SetModified(false);
    if (FShowURL) ShowURLLook(IsURL());
}

void TVazSmoothEdit::SetPrefix(const String& Value) {
    const String Inner = Text();
    FPrefix = Value;
    SetText(Inner);
}

void TVazSmoothEdit::SetSuffix(const String& Value) {
    const String Inner = Text();
    FSuffix = Value;
    SetText(Inner);
}

Integer TVazSmoothEdit::CharFromPos(TPoint P) { return LOWORD(Perform(EM_CHARFROMPOS, 0, MAKELPARAM(P.X, P.Y))); }

TPoint TVazSmoothEdit::PosFromChar(Integer Index) {
    const LRESULT R = Perform(EM_POSFROMCHAR, WPARAM(Index));
    if (R != -1) return {Integer(SHORT(LOWORD(R))), Integer(SHORT(HIWORD(R)))};
    const String S = WindowText();
    if (S.empty() || Index <= 0) return {0, 0};
    // Past the last character: the last one's place plus its advance, measured as the width it
    // adds before a "w".
    const Integer Last = Integer(S.size()) - 1;
    const LRESULT L = Perform(EM_POSFROMCHAR, WPARAM(Last));
    TPoint P{Integer(SHORT(LOWORD(L))), Integer(SHORT(HIWORD(L)))};
    HDC DC = GetDC(Handle());
    const HGDIOBJ Old = SelectObject(DC, Font()->Handle());
    SIZE WithW{}, Alone{};
    const String Both = S.substr(size_t(Last), 1) + "w";
    GetTextExtentPoint32(DC, Both.c_str(), 2, &WithW);
    GetTextExtentPoint32(DC, "w", 1, &Alone);
    SelectObject(DC, Old);
    ReleaseDC(Handle(), DC);
    P.X += WithW.cx - Alone.cx;
    return P;
}

Integer TVazSmoothEdit::GetTextSize() {
    TCanvas Measure;
    HDC DC = GetDC(Handle());
    Measure.SetHandle(DC);
    Measure.Font()->Assign(Font());
    const Integer W = Measure.TextWidth(Text());
    Measure.SetHandle(nullptr);
    ReleaseDC(Handle(), DC);
    return W;
}

void TVazSmoothEdit::SelectAll() {
    const String Inner = Text();
    Integer Start = 0;
    if (!FPrefix.empty() || !FSuffix.empty()) Start = Integer(FPrefix.size());
    if (FShowURL) {
        if (const size_t P = Inner.find("://"); P != String::npos) Start += Integer(P) + 3;
        else if (const size_t M = Inner.find("mailto:"); M != String::npos) Start += Integer(M) + 7;
    }
    Perform(EM_SETSEL, WPARAM(Start), LPARAM(FPrefix.size() + Inner.size()));
}

void TVazSmoothEdit::SelectBeforeDecimal() {
    const size_t P = Text().find(FormatSettings.DecimalSeparator);
    const Integer Pos = Integer(FPrefix.size()) + (P == String::npos ? 0 : Integer(P));
    Perform(EM_SETSEL, WPARAM(Pos), LPARAM(Pos));
}

void TVazSmoothEdit::SelectAfterDecimal() {
    const size_t P = Text().find(FormatSettings.DecimalSeparator);
    const Integer Pos = Integer(FPrefix.size()) + (P == String::npos ? 0 : Integer(P) + 1);
    Perform(EM_SETSEL, WPARAM(Pos), LPARAM(Pos));
}

// ---------------------------------------------------------------------------------------------
// Validation and links

bool TVazSmoothEdit::CheckValue(const String& Value) {
    if (FIsValidating) return true;
    FIsValidating = true;
    bool Valid = true;
    DoValueValidate(Value, Valid);
    FIsValidating = false;
    return Valid;
}

void TVazSmoothEdit::DoValueValidate(const String& Value, bool& IsValid) {
    if (OnValueValidate) OnValueValidate(this, Value, IsValid);
}

bool TVazSmoothEdit::IsURL() {
    const String S = Text();
    const size_t At = S.find('@');
    return S.find("://") != String::npos || (At != String::npos && At > 0) || LowerCase(S).starts_with("www.");
}

void TVazSmoothEdit::ShowURLLook(bool On) {
    if (On == FIsUrl) return;
    FIsUrl = On;
    if (On) {
        Font()->SetStyle(Font()->Style() + TFontStyles{TFontStyle::fsUnderline});
        Font()->SetColor(FURLColor);
        SetCursor(crHandPoint);
    } else {
        Font()->SetStyle(Font()->Style() - TFontStyles{TFontStyle::fsUnderline});
        Font()->SetColor(FFontColor);
        SetCursor(crDefault);
    }
}

void TVazSmoothEdit::OpenURL() {
    bool Show = true;
    const String Url = Text();
    if (OnURLClick) OnURLClick(this, Url, Show);
    if (!Show) return;
    if (const String Target = ShellTarget(Url); !Target.empty())
        ShellExecute(nullptr, "open", Target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// ---------------------------------------------------------------------------------------------
// Colour states

void TVazSmoothEdit::Init() {
    FNormalColor = Color();
    FFontColor = Font()->Color();
    FOldBorder = BorderStyleSingle();
    FFlat = !FFlat;
    SetFlat(!FFlat);
    UpdateLabel();
    if (!Enabled()) TControl::SetColor(FDisabledColor);
}

void TVazSmoothEdit::SetColor(TColor Value) {
    TControl::SetColor(Value);
    FNormalColor = Value;
}

void TVazSmoothEdit::ApplyFontColor(TColor Value) {
    if (Value != clNone) Font()->SetColor(Value);
}

void TVazSmoothEdit::SetIsError(bool Value) {
    if (Designing() || Loading() || Value == FError) return;
    FError = Value;
    if (!FShowError) return;
    if (Value) {
        TControl::SetColor(FErrorColor);
        Font()->SetColor(FErrorFontColor);
    } else if (Focused()) {
        TControl::SetColor(FFocusColor != clNone ? FFocusColor : FNormalColor);
        ApplyFontColor(FFocusFontColor);
    } else {
        TControl::SetColor(FNormalColor);
        Font()->SetColor(FFontColor);
    }
}

void TVazSmoothEdit::SetModified(bool Value) {
    if (Loading() || ReadOnly()) return;
    if (FShowModified) Font()->SetColor(Value ? FModifiedColor : FFontColor);
    FIsModified = Value;
    TCustomEdit::SetModified(Value);
}

void TVazSmoothEdit::EnabledChanged() {
    if (Loading() || Designing()) return;
    if (Enabled()) {
        TControl::SetColor(FNormalColor);
    } else {
        FNormalColor = Color();
        TControl::SetColor(FDisabledColor);
    }
    if (FLabel && !FLabelAlwaysEnabled) FLabel->SetEnabled(Enabled());
    NudgeWidth(1);
}

void TVazSmoothEdit::SetLabelAlwaysEnabled(bool Value) {
    FLabelAlwaysEnabled = Value;
    if (Value && FLabel) FLabel->SetEnabled(true);
}

// A width change of one pixel and back makes the frame repaint.
void TVazSmoothEdit::NudgeWidth(Integer First) {
    SetWidth(Width() + First);
    SetWidth(Width() - First);
}

void TVazSmoothEdit::SetEditAlign(TEditAlign Value) {
    FEditAlign = Value;
    ApplyAlign(Value);
}

// The platform's edit takes a new alignment on its live window: nothing to recreate, and the
// focus stays.
void TVazSmoothEdit::ApplyAlign(TEditAlign Value) {
    SetAlignment(AlignmentOf(Value));
    if (HandleAllocated()) NudgeWidth(1);
}

void TVazSmoothEdit::SetCanUndo(bool Value) { FCanUndo = Value && FEditType != TVazSmoothEditType::etPassword; }

// ---------------------------------------------------------------------------------------------
// Focus

void TVazSmoothEdit::GainedFocus() {
    FOldString = Text();
    if (FFocusColor != clNone && CheckValue(Text())) {
        TControl::SetColor(FFocusColor);
        NudgeWidth(-1);
    }
    if (!((FError && FShowError) || FShowModified)) {
        FFontColor = Font()->Color();
        if (!FIsUrl) ApplyFontColor(FFocusFontColor);
    }
    if (AutoSelect()) SelectAll();
    if (FFocusLabel && FLabel) FLabel->Font()->SetStyle(FLabel->Font()->Style() + TFontStyles{TFontStyle::fsBold});
    if (!FAlignChanging) {
        if (FFocusWidthInc > 0) SetWidth(Width() + FFocusWidthInc);
        FOldEditAlign = FEditAlign;
        if (FFocusAlign != TEditAlign::eaDefault && FFocusAlign != FEditAlign) {
            FAlignChanging = true;
            FEditAlign = FFocusAlign;
            ApplyAlign(FFocusAlign);
            FAlignChanging = false;
        }
    }
    if ((Text().empty() && !FEmptyText.empty()) || FFocusBorder || FFocusBorderColor != clNone) {
        if (!BorderStyleSingle()) SetFlatRect();
        Invalidate();
    }
}

void TVazSmoothEdit::LostFocus() {
    if (FLookupList && FLookupList->HandleAllocated() && GetFocus() != FLookupListBox->Handle()) HideLookup();
    if (!FError) {
        TControl::SetColor(FNormalColor);
        NudgeWidth(-1);
    }
    if (!((FError && FShowError) || FShowModified || FIsUrl)) Font()->SetColor(FFontColor);
    if (FFocusLabel && FLabel) FLabel->Font()->SetStyle(FLabel->Font()->Style() - TFontStyles{TFontStyle::fsBold});
    using enum TVazSmoothEditType;
    const bool Number = FEditType == etFloat || FEditType == etMoney;
    const bool Null = Text().empty() && FAllowNumericNullValue;
    if (Number && FPrecision > 0 && !Null) {
        const bool WasModified = FIsModified;
        SetFloatValue(FloatValue());
        SetModified(WasModified);
    }
    if (Text().empty() && !FAllowNumericNullValue) {
        if (FEditType == etNumeric) SetText("0");
        else if (Number) SetFloatValue(0);
    }
    CheckValue(Text());
    if (FFocusBorder) Invalidate();
    if (FAlignChanging) return;
    if (FFocusWidthInc > 0) SetWidth(Width() - FFocusWidthInc);
    if (FFocusAlign != TEditAlign::eaDefault && FOldEditAlign != FEditAlign) {
        FAlignChanging = true;
        FEditAlign = FOldEditAlign;
        ApplyAlign(FOldEditAlign);
        FAlignChanging = false;
    }
    if (Text().empty() && !FEmptyText.empty()) Invalidate();
    AddHistory();
    if (FFocusBorderColor != clNone || FErrorMarkerLen > 0) Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Change notification

void TVazSmoothEdit::TextChanged(TMessage& Message) {
    if (FBlockChange) {
        FBlockChange = false;
        NoteReflectedCommand();
        return;
    }
    if (FTransparent) Invalidate();
    if (FShowURL) ShowURLLook(IsURL());
    TCustomMaskEdit::Dispatch(Message);
    if (FShowError && !Loading()) SetIsError(!CheckValue(Text()));
}

// ---------------------------------------------------------------------------------------------
// Mouse

void TVazSmoothEdit::MouseEnter() {
    TCustomMaskEdit::MouseEnter();
    if (FAutoFocus && !Designing()) FocusOnMouseEnter(this);
    if (Enabled()) FMouseInControl = true;
    if (FFocusBorder) DrawBorder();
    if (OnMouseEnter) OnMouseEnter(this);
}

void TVazSmoothEdit::MouseLeave() {
    TCustomMaskEdit::MouseLeave();
    FMouseInControl = false;
    if (FFocusBorder) Invalidate();
    if (OnMouseLeave) OnMouseLeave(this);
}

void TVazSmoothEdit::MouseDownMessage(TMessage& Message) {
    const Integer Pos = CharFromPos(MessagePos(Message));
    if (SelLength() > 0 && Pos >= SelStart() && Pos <= SelStart() + SelLength() && Focused()) {
        FButtonDown = true;
        return;
    }
    TCustomMaskEdit::Dispatch(Message);
}

void TVazSmoothEdit::MouseMoveMessage(TMessage& Message) {
    if (FButtonDown && SelLength() > 0 && FOleDropSource) {
        FIsDragSource = true;
        DWORD Effect = 0;
        const HRESULT Result = DragSelection(Effect);
        FIsDragSource = false;
        if (!Pressed(VK_CONTROL) && Result == DRAGDROP_S_DROP) {
            ClearSelection();
            RemoveDropCaret();
            Invalidate();
        }
        FButtonDown = false;
        return;
    }
    TCustomMaskEdit::Dispatch(Message);
}

void TVazSmoothEdit::MouseUpMessage(TMessage& Message) {
    if (FButtonDown) {
        const Integer Pos = CharFromPos(MessagePos(Message));
        Perform(EM_SETSEL, WPARAM(Pos), LPARAM(Pos));
    }
    FButtonDown = false;
    TCustomMaskEdit::Dispatch(Message);
    if (FIsUrl && Focused() && FShowURL) {
        OpenURL();
        return;
    }
    ClampCaret();
}

// After a click the caret and selection stay between prefix and suffix.
void TVazSmoothEdit::ClampCaret() {
    const Integer PrefixEnd = Integer(FPrefix.size()), End = InnerEnd();
    DWORD Start = 0, Stop = 0;
    Perform(EM_GETSEL, WPARAM(&Start), LPARAM(&Stop));
    if (Integer(Start) < PrefixEnd) Perform(EM_SETSEL, WPARAM(PrefixEnd), LPARAM(End));
    else if (Integer(Start) > End) Perform(EM_SETSEL, WPARAM(End), LPARAM(End));
    else if (Integer(Stop) > End) Perform(EM_SETSEL, WPARAM(Start), LPARAM(End));
}

// ---------------------------------------------------------------------------------------------
// Keys

void TVazSmoothEdit::PostKey(HWND Target, Word Key, bool Up) {
    PostMessage(Target, Up ? WM_KEYUP : WM_KEYDOWN, Key, 0);
}

void TVazSmoothEdit::KeyDown(Word& Key, TShiftState Shift) {
    const bool Lookup = FLookupList && FLookupList->Visible();
    if (Key == VK_RETURN && Lookup) {
        ChooseLookup();
        Key = 0;
        return;
    }
    if (Lookup && LookupKey(Key)) {
        Key = 0;
        return;
    }
    const bool Ctrl = Shift.Contains(TShiftStateItem::ssCtrl);
    if (Ctrl && (Key == VK_TAB || Key == VK_RETURN)) {
        TCustomMaskEdit::KeyDown(Key, Shift);
        return;
    }
    if (Key == VK_RETURN && FReturnIsTab) {
        Key = VK_TAB;
        if (IsWindowVisible(Handle())) PostKey(Handle(), VK_TAB, false);
    }
    DWORD Start = 0, Stop = 0;
    Perform(EM_GETSEL, WPARAM(&Start), LPARAM(&Stop));
    const Integer PrefixEnd = Integer(FPrefix.size()), End = InnerEnd();
    const bool Extend = Shift.Contains(TShiftStateItem::ssShift);
    if (!FSuffix.empty()) {
        if (Key == VK_RIGHT && Integer(Stop) >= End) Key = 0;
        if (Key == VK_DELETE && Integer(Start) >= End && Start == Stop) Key = 0;
    }
    if (!FPrefix.empty()) {
        if (Key == VK_LEFT && Integer(Stop) <= PrefixEnd) Key = 0;
        if (Key == VK_BACK && Integer(Start) <= PrefixEnd && Start == Stop) Key = 0;
    }
    if (Key == VK_END && !FSuffix.empty()) {
        Perform(EM_SETSEL, WPARAM(Extend ? Start : End), LPARAM(End));
        Key = 0;
    }
    if (Key == VK_HOME && !FPrefix.empty()) {
        Perform(EM_SETSEL, WPARAM(Extend ? End : PrefixEnd), LPARAM(PrefixEnd));
        Key = 0;
    }
    if (Key == VK_DELETE && Integer(Start) >= PrefixEnd) {
        String After = Text();
        const size_t From = std::min(size_t(Integer(Start) - PrefixEnd), After.size());
        After.erase(From, Start == Stop ? 1 : size_t(Stop - Start));
        if (FLengthLimit > 0 && IntegerWidth(After) - 1 > FLengthLimit) Key = 0;
        else FIsModified = true;
    }
    if (Key == 0) return;
    TCustomMaskEdit::KeyDown(Key, Shift);
}

// Enter and Escape reach the edit unless a form with key preview takes them.
bool TVazSmoothEdit::WantSpecialKey(TMessage& Message) {
    TCustomForm* Form = GetParentForm(this);
    if (!Form) return false;
    if (Message.WParam == VK_ESCAPE && FCanUndo && !Form->KeyPreview()) {
        SetText(FOldString);
        ApplyFontColor(FFocusFontColor);
        SelectAll();
        FIsModified = false;
        if (FDefaultHandling && Parent()) {
            PostKey(Parent()->Handle(), VK_ESCAPE, false);
            PostKey(Parent()->Handle(), VK_ESCAPE, true);
        }
        return true;
    }
    if (Message.WParam == VK_RETURN && FDefaultHandling && !Form->KeyPreview() && Parent() &&
        GetFocus() == Parent()->Handle()) {
        PostKey(Parent()->Handle(), VK_RETURN, false);
        PostKey(Parent()->Handle(), VK_RETURN, true);
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Clipboard

void TVazSmoothEdit::CopyMessage(TMessage& Message) {
    bool Allow = true;
    if (OnClipboardCopy && !FBlockCopy) OnClipboardCopy(this, SelText(), Allow);
    FBlockCopy = false;
    if (Allow) TCustomMaskEdit::Dispatch(Message);
}

void TVazSmoothEdit::CutMessage(TMessage& Message) {
    FBlockCopy = true;
    bool Allow = true;
    if (OnClipboardCut) OnClipboardCut(this, SelText(), Allow);
    if (Allow) TCustomMaskEdit::Dispatch(Message);
    FBlockCopy = false;
}

// ---------------------------------------------------------------------------------------------
// Messages

void TVazSmoothEdit::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_CHAR: CharMessage(Message); return;
        case WM_KEYDOWN: {
            const bool Delete = Message.WParam == VK_DELETE;
            TCustomMaskEdit::Dispatch(Message);
            if (Delete && FEditType == TVazSmoothEditType::etMoney) RegroupMoney();
            if (SelStart() < Integer(FPrefix.size())) SetSelStart(Integer(FPrefix.size()));
            return;
        }
        case CM_WANTSPECIALKEY:
            if (WantSpecialKey(Message)) {
                Message.Result = 1;
                return;
            }
            break;
        case WM_COPY: CopyMessage(Message); return;
        case WM_CUT: CutMessage(Message); return;
        case WM_PASTE: PasteMessage(); return;
        case WM_SETFOCUS:
            TCustomMaskEdit::Dispatch(Message);
            if (!Loading()) GainedFocus();
            return;
        case WM_KILLFOCUS:
            if (!Loading()) LostFocus();
            TCustomMaskEdit::Dispatch(Message);
            return;
        case CM_ENABLEDCHANGED:
            TCustomMaskEdit::Dispatch(Message);
            EnabledChanged();
            return;
        case CM_VISIBLECHANGED:
            TCustomMaskEdit::Dispatch(Message);
            if (FLabel) FLabel->SetVisible(Visible());
            return;
        case CN_COMMAND:
            if (HIWORD(Message.WParam) == EN_CHANGE) {
                TextChanged(Message);
                return;
            }
            break;
        case WM_LBUTTONDOWN: MouseDownMessage(Message); return;
        case WM_MOUSEMOVE: MouseMoveMessage(Message); return;
        case WM_LBUTTONUP: MouseUpMessage(Message); return;
        case WM_CANCELMODE: case CM_CANCELMODE:
            HideLookup();
            break;
        case CM_HINTSHOW:
            if (FHintShowLargeText && GetTextSize() > Width()) {
                auto* Info = reinterpret_cast<THintInfo*>(Message.LParam);
                Info->HintStr = Text();
                Info->HintPos = ClientToScreen({0, 0});
            }
            break;
        case WM_ERASEBKGND:
            if (FTransparent) {
                EraseTransparent(Message);
                return;
            }
            break;
        case CN_CTLCOLOREDIT: case CN_CTLCOLORSTATIC:
            if (FTransparent) {
                AnswerTransparentEditColors(Message, Font());
                return;
            }
            break;
        case WM_NCPAINT:
            TCustomMaskEdit::Dispatch(Message);
            if (FFocusBorderColor != clNone || (!Enabled() && FDisabledBorder)) DrawBorder();
            return;
        case CM_FONTCHANGED:
            TCustomMaskEdit::Dispatch(Message);
            if ((Designing() || Loading()) && FLabel && ParentFont()) FLabel->Font()->Assign(Font());
            if (HandleAllocated()) ResetEditRect();
            return;
        case WM_DESTROY: WindowGone(); break;
        case CM_PARENTFONTCHANGED:
            TCustomMaskEdit::Dispatch(Message);
            if (ParentFont()) UpdateLabel();
            return;
    }
    TCustomMaskEdit::Dispatch(Message);
}
