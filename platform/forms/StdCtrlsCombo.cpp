// TCustomComboBox: the platform's combo box (an edit or a selection face, a button and a list
// that drops down in a pop-up window) with its CB_* messages and CBN_* notifications.
#include <algorithm>
#include <cstring>

#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"
#include "platform/forms/StdCtrlsPrivate.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"

namespace {

// Alt with an arrow, which opens and closes the list, comes as a system key.
bool IsAltArrow(const TMessage& M) { return M.Msg == WM_SYSKEYDOWN && (M.WParam == VK_DOWN || M.WParam == VK_UP); }

}  // namespace

// The edit of a drop-down combo box: the keys that move the selection or the list are the
// combo box's, and so is the tab stop. While the list is open, Return and Escape are the list's,
// not the dialog's.
class TComboEdit : public TCustomEdit {
public:
    TComboEdit(TCustomComboBox* Combo) : TCustomEdit(Combo), FCombo(Combo) {
        SetBorderStyleSingle(false);
        SetAutoSelect(true);
        SetTabStop(false);
    }

    // The combo box lets go of its edit as it is destroyed: what the edit receives meanwhile (the
    // focus leaving it) is the edit's alone.
    void Release() { FCombo = nullptr; }

protected:
    void WndProc(TMessage& Message) override {
        if (!FCombo) {
            TCustomEdit::WndProc(Message);
            return;
        }
        if ((Message.Msg == WM_KEYDOWN || IsAltArrow(Message)) && FCombo->KeyDownDefault(Word(Message.WParam))) return;
        if (Message.Msg == WM_KILLFOCUS && HWND(Message.WParam) != FCombo->Handle())
            FCombo->ShowDropDown(false, true);
        TCustomEdit::WndProc(Message);
        if (Message.Msg == WM_GETDLGCODE) Message.Result |= FCombo->OpenListKeys();
    }
    void Change() override {
        TCustomEdit::Change();
        if (FCombo) FCombo->EditChanged();
    }

private:
    TCustomComboBox* FCombo;
};

// The list that drops down: a pop-up owned by the form, which never takes the focus. A simple
// combo box shows it as a child below the edit instead.
class TComboListBox : public TCustomListBox {
public:
    TComboListBox(TCustomComboBox* Combo, bool Popup) : TCustomListBox(Combo), FCombo(Combo), FPopup(Popup) {
        SetBorderStyle(TBorderStyle::bsNone);  // its own border follows below
        FTakesFocus = false;
        SetTabStop(false);
        SetVisible(!Popup);
    }

protected:
    void CreateParams(TCreateParams& Params) override {
        TCustomListBox::CreateParams(Params);
        Params.Style &= ~WS_TABSTOP;
        if (FPopup) {
            Params.Style = (Params.Style & ~WS_CHILD) | WS_POPUP | WS_BORDER;
            Params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
        } else {
            Params.ExStyle |= WS_EX_CLIENTEDGE;
        }
    }
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == WM_MOUSEACTIVATE) { Message.Result = MA_NOACTIVATE; return; }
        TCustomListBox::Dispatch(Message);
        if (Message.Msg == WM_LBUTTONUP) {
            const Integer Index = ItemAtPos(MessagePos(Message), true);
            if (Index >= 0) FCombo->ListClicked(Index);
        }
    }
    void DrawItem(Integer Index, const TRect& Rect, TOwnerDrawState State) override {
        if (FCombo->OnDrawItem && FCombo->OwnerDrawn()) FCombo->DrawListItem(Canvas(), Index, Rect, State);
        else TCustomListBox::DrawItem(Index, Rect, State);
    }
    void MeasureItem(Integer Index, Integer& Height) override {
        if (FCombo->OnMeasureItem) FCombo->OnMeasureItem(FCombo, Index, Height);
    }

private:
    TCustomComboBox* FCombo;
    bool FPopup;
};

// ---------------------------------------------------------------------------------------------
// Construction and properties

TCustomComboBox::TCustomComboBox(TComponent* AOwner)
    : TCustomControl(AOwner), FItems(std::make_unique<TStringList>()) {
    FControlStyle = {TControlStyleItem::csCaptureMouse, TControlStyleItem::csSetCaption,
                     TControlStyleItem::csDoubleClicks};
    FItems->OnChange = [this](TObject*) {
        if (FItemIndex >= FItems->Count()) FItemIndex = -1;
        if (FSimpleList) FSimpleList->Items()->Assign(FItems.get());
        Invalidate();
    };
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    RowsFollowFont();
    FEdit = new TComboEdit(this);
    FEdit->SetParent(this);
    SetBounds(0, 0, 145, FItemHeight + 8);
}

TCustomComboBox::~TCustomComboBox() {
    FItems->OnChange = nullptr;
    FEdit->Release();
}

TCustomEdit* TCustomComboBox::EditControl() const { return HasEdit() ? FEdit : nullptr; }

void TCustomComboBox::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomComboBox::SetStyle(TComboBoxStyle Value) {
    ShowDropDown(false, true);
    FStyle = Value;
    RowsFollowFont();
    FEdit->SetVisible(HasEdit());
    if (Value == TComboBoxStyle::csSimple && !FSimpleList) {
        FSimpleList = new TComboListBox(this, false);
        FSimpleList->SetParent(this);
        FSimpleList->Items()->Assign(FItems.get());
        FSimpleList->SetItemIndex(FItemIndex);
    } else if (Value != TComboBoxStyle::csSimple && FSimpleList) {
        delete std::exchange(FSimpleList, nullptr);
    }
    LayoutEdit();
    Invalidate();
}

// The rows of the list are a line of the font; owner-drawn rows keep the height they were given
// (the default of their measuring) and scale with the control.
void TCustomComboBox::RowsFollowFont() {
    if (!OwnerDrawn()) FItemHeight = LineHeightOf(Font());
}

void TCustomComboBox::ChangeScale(Integer M, Integer D) {
    TCustomControl::ChangeScale(M, D);
    if (OwnerDrawn()) SetItemHeight(MulDiv(FItemHeight, M, D));
}

void TCustomComboBox::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    TCustomControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (FEdit) LayoutEdit();
}

TRect TCustomComboBox::ButtonRect() {
    const TRect C = ClientRect();
    if (FSimpleList) return Rect(C.Right, C.Top, C.Right, C.Top);
    return Rect(std::max(C.Left, C.Right - GetSystemMetrics(SM_CXVSCROLL)), C.Top, C.Right, C.Bottom);
}

// A simple combo box keeps an edit's height for the edit and gives the rest to its list.
void TCustomComboBox::LayoutEdit() {
    const TRect C = ClientRect();
    const Integer EditHeight = FSimpleList ? std::min(C.Height(), FItemHeight + 4) : C.Height();
    FEdit->SetBounds(C.Left + 1, C.Top + 1, std::max(0, ButtonRect().Left - C.Left - 2), std::max(0, EditHeight - 2));
    if (FSimpleList) FSimpleList->SetBounds(C.Left, C.Top + EditHeight, C.Width(), std::max(0, C.Height() - EditHeight));
}

String TCustomComboBox::Text() {
    if (HasEdit()) return FEdit->Text();
    return FItemIndex >= 0 ? FItems->Strings(FItemIndex) : String();
}

void TCustomComboBox::Change() {
    if (OnChange) OnChange(this);
}

// The selection's event: OnSelect, or OnChange for a combo box without one.
void TCustomComboBox::Select() {
    if (OnSelect) OnSelect(this);
    else Change();
}

void TCustomComboBox::DropDown() {
    if (OnDropDown) OnDropDown(this);
}

void TCustomComboBox::CloseUp() {
    if (OnCloseUp) OnCloseUp(this);
}

// ---------------------------------------------------------------------------------------------
// Selection and the drop-down list

// Text put into the edit by the combo box itself: no change notification, no completion.
void TCustomComboBox::SetEditText(const String& Value) {
    FCompleting = true;
    FEdit->SetText(Value);
    FCompleting = false;
    FTypedPrefix = Value;
}

void TCustomComboBox::SelectItem(Integer Index, bool Notify) {
    if (Index < -1 || Index >= FItems->Count() || Index == FItemIndex) return;
    FItemIndex = Index;
    if (HasEdit()) {
        SetEditText(Index >= 0 ? FItems->Strings(Index) : String());
        FEdit->SelectAll();
    }
    if (FDropped) FList->SetItemIndex(Index);
    if (FSimpleList) FSimpleList->SetItemIndex(Index);
    Invalidate();
    if (Notify) NotifyParentCommand(this, CBN_SELCHANGE);
}

void TCustomComboBox::ShowDropDown(bool Show, bool Accept) {
    if (Show == FDropped || (Show && FSimpleList)) return;
    if (Show) {
        NotifyParentCommand(this, CBN_DROPDOWN);
        FIndexBeforeDrop = FItemIndex;
        if (!FList) FList = new TComboListBox(this, true);
        FList->Font()->Assign(Font());
        FList->SetStyle(FStyle == TComboBoxStyle::csOwnerDrawVariable ? TListBoxStyle::lbOwnerDrawVariable
                        : FStyle == TComboBoxStyle::csOwnerDrawFixed   ? TListBoxStyle::lbOwnerDrawFixed
                                                                       : TListBoxStyle::lbStandard);
        FList->Items()->Assign(FItems.get());
        FList->SetItemHeight(FItemHeight);
        if (TCustomForm* Form = GetParentForm(this)) FList->SetParentWindow(Form->Handle());
        RECT W;
        GetWindowRect(Handle(), &W);
        const Integer Rows = std::clamp(FItems->Count(), 1, FDropDownCount);
        FList->SetBounds(W.Left, W.Bottom, W.Right - W.Left, Rows * FItemHeight + 2);
        FList->SetItemIndex(FItemIndex);
        FList->SetVisible(true);
        FDropped = true;
        SetCaptureControl(nullptr);
    } else {
        FDropped = false;
        FList->SetVisible(false);
        if (!Accept) SelectItem(FIndexBeforeDrop, true);
        NotifyParentCommand(this, Accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
        NotifyParentCommand(this, CBN_CLOSEUP);
    }
    Invalidate();
}

// As on the face, the handler draws a row of the list on the combo box's canvas: it is the list's
// for the while, in the list's font and colours.
void TCustomComboBox::DrawListItem(TCanvas* List, Integer Index, const TRect& Rect, TOwnerDrawState State) {
    auto* C = static_cast<TControlCanvas*>(Canvas());
    C->FreeHandle();
    C->SetHandle(List->Handle());
    TScopeGuard Release([C] { C->SetHandle(nullptr); });
    C->Font()->Assign(List->Font());
    C->Brush()->Assign(List->Brush());
    OnDrawItem(this, Index, Rect, State);
}

void TCustomComboBox::ListClicked(Integer Index) {
    if (FSimpleList) FEdit->SetFocus();
    SelectItem(Index, true);
    ShowDropDown(false, true);
}

// ---------------------------------------------------------------------------------------------
// Keyboard, typing and auto-complete

bool TCustomComboBox::KeyDownDefault(Word Key) {
    const bool Alt = GetKeyState(VK_MENU) < 0;
    const Integer Last = FItems->Count() - 1;
    const Integer Page = std::max(1, FDropDownCount - 1);
    const bool List = FStyle >= TComboBoxStyle::csDropDownList || FDropped;
    switch (Key) {
        case VK_F4: ShowDropDown(!FDropped, true); return true;
        case VK_UP: case VK_DOWN:
            if (Alt) { ShowDropDown(!FDropped, true); return true; }
            SelectItem(std::clamp(FItemIndex + (Key == VK_UP ? -1 : 1), 0, Last), true);
            return true;
        case VK_PRIOR: SelectItem(std::clamp(FItemIndex - Page, 0, Last), true); return true;
        case VK_NEXT: SelectItem(std::clamp(FItemIndex + Page, 0, Last), true); return true;
        case VK_HOME: if (!List) return false; SelectItem(std::min(0, Last), true); return true;
        case VK_END: if (!List) return false; SelectItem(Last, true); return true;
        case VK_RETURN: if (!FDropped) return false; ShowDropDown(false, true); return true;
        case VK_ESCAPE: if (!FDropped) return false; ShowDropDown(false, false); return true;
    }
    return false;
}

// A drop-down list selects the next item that starts with the typed character.
void TCustomComboBox::CharDefault(char Key) {
    if (Byte(Key) < 0x20) return;
    const Integer Found = FindListItem(*FItems, String(1, Key), FItemIndex, false);
    if (Found >= 0) SelectItem(Found, true);
}

void TCustomComboBox::EditChanged() {
    if (FCompleting) return;
    const String Typed = FEdit->Text();
    // Only typing forward completes; deleting leaves the text as the user made it.
    const bool Forward = Typed.size() > FTypedPrefix.size() && StartsWithText(Typed, FTypedPrefix);
    FTypedPrefix = Typed;
    FItemIndex = FItems->IndexOf(Typed);
    if (FAutoComplete && Forward && FEdit->SelStart() == Integer(Typed.size())) Complete();
    if (FSimpleList) FSimpleList->SetItemIndex(FItemIndex);
    NotifyParentCommand(this, CBN_EDITCHANGE);
}

void TCustomComboBox::Complete() {
    const String Typed = FEdit->Text();
    for (Integer I = 0; I < FItems->Count(); ++I) {
        const String& Item = FItems->Strings(I);
        if (Item.size() <= Typed.size() || !StartsWithText(Item, Typed)) continue;
        FCompleting = true;
        FEdit->SetText(Typed + Item.substr(Typed.size()));
        FEdit->SetSelStart(Integer(Typed.size()));
        FEdit->SetSelLength(Integer(Item.size() - Typed.size()));
        FCompleting = false;
        FItemIndex = I;
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Messages

void TCustomComboBox::Dispatch(TMessage& Message) {
    auto& M = Message;
    switch (M.Msg) {
        case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: {
            if (HasEdit()) FEdit->SetFocus();
            else if (HandleAllocated() && GetFocus() != FHandle) ::SetFocus(FHandle);
            const TRect B = ButtonRect();
            if (!HasEdit() || PtInRect(&static_cast<const RECT&>(B), MessagePos(M))) {
                FButtonDown = true;
                ShowDropDown(!FDropped, true);
            }
            break;
        }
        case WM_LBUTTONUP: FButtonDown = false; Invalidate(); break;
        case CM_CANCELMODE:
            if (reinterpret_cast<TControl*>(M.LParam) != this) Perform(CB_SHOWDROPDOWN, 0);
            break;
        case CM_FONTCHANGED:
            RowsFollowFont();
            if (FEdit) LayoutEdit();
            break;
        case WM_KILLFOCUS:
            if (!HasEdit() || HWND(M.WParam) != FEdit->Handle()) ShowDropDown(false, true);
            Invalidate();
            break;
        case WM_SETFOCUS:
            if (HasEdit()) FEdit->SetFocus();
            Invalidate();
            break;
        case CN_COMMAND:
            NoteReflectedCommand();
            switch (HIWORD(M.WParam)) {
                case CBN_SELCHANGE: Click(); Select(); break;
                case CBN_EDITCHANGE: Change(); break;
                case CBN_DROPDOWN: DropDown(); break;
                case CBN_CLOSEUP: CloseUp(); break;
            }
            return;
    }
    TCustomControl::Dispatch(Message);
}

void TCustomComboBox::DefaultHandler(TMessage& Message) {
    auto& M = Message;
    const Integer Index = Integer(LONG_PTR(M.WParam));
    const bool Valid = Index >= 0 && Index < FItems->Count();
    switch (M.Msg) {
        case WM_GETDLGCODE: M.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | OpenListKeys(); return;
        case WM_KEYDOWN: KeyDownDefault(Word(M.WParam)); return;
        case WM_SYSKEYDOWN:
            if (!IsAltArrow(M)) break;
            KeyDownDefault(Word(M.WParam));
            return;
        case WM_CHAR: if (!HasEdit() && M.WParam < 0x80) CharDefault(char(M.WParam)); return;
        case WM_SETTEXT: {
            const String S = M.LParam ? reinterpret_cast<LPCSTR>(M.LParam) : "";
            if (HasEdit()) {
                SetEditText(S);
                FItemIndex = FItems->IndexOf(S);
                M.Result = TRUE;
            } else {
                const Integer I = FItems->IndexOf(S);
                if (I >= 0) SelectItem(I, false);
                M.Result = I >= 0 ? TRUE : CB_ERR;
            }
            break;
        }
        case CB_ADDSTRING: M.Result = FItems->Add(reinterpret_cast<LPCSTR>(M.LParam)); return;
        case CB_INSERTSTRING: {
            const Integer At = Index < 0 || Index > FItems->Count() ? FItems->Count() : Index;
            FItems->Insert(At, reinterpret_cast<LPCSTR>(M.LParam));
            M.Result = At;
            return;
        }
        case CB_DELETESTRING:
            if (!Valid) { M.Result = CB_ERR; return; }
            FItems->Delete(Index);
            if (FItemIndex == Index) FItemIndex = -1;
            else if (FItemIndex > Index) --FItemIndex;
            M.Result = FItems->Count();
            return;
        case CB_RESETCONTENT: FItems->Clear(); FItemIndex = -1; if (HasEdit()) SetEditText(""); return;
        case CB_GETCOUNT: M.Result = FItems->Count(); return;
        case CB_GETCURSEL: M.Result = FItemIndex; return;
        case CB_SETCURSEL:
            if (!Valid) {
                FItemIndex = -1;
                if (HasEdit()) SetEditText("");
                Invalidate();
                M.Result = CB_ERR;
                return;
            }
            SelectItem(Index, false);
            M.Result = Index;
            return;
        case CB_GETLBTEXTLEN: M.Result = Valid ? LRESULT(FItems->Strings(Index).size()) : CB_ERR; return;
        case CB_GETLBTEXT: {
            if (!Valid) { M.Result = CB_ERR; return; }
            const String S = FItems->Strings(Index);
            std::memcpy(reinterpret_cast<char*>(M.LParam), S.c_str(), S.size() + 1);
            M.Result = LRESULT(S.size());
            return;
        }
        case CB_GETITEMDATA: M.Result = Valid ? LRESULT(FItems->Objects(Index)) : CB_ERR; return;
        case CB_SETITEMDATA:
            if (!Valid) { M.Result = CB_ERR; return; }
            FItems->SetObjects(Index, reinterpret_cast<TObject*>(M.LParam));
            return;
        case CB_FINDSTRING: case CB_FINDSTRINGEXACT: case CB_SELECTSTRING:
            M.Result = FindListItem(*FItems, reinterpret_cast<LPCSTR>(M.LParam), Index, M.Msg == CB_FINDSTRINGEXACT);
            if (M.Msg == CB_SELECTSTRING && M.Result != CB_ERR) SelectItem(Integer(M.Result), false);
            return;
        case CB_SHOWDROPDOWN: ShowDropDown(M.WParam != 0, true); M.Result = TRUE; return;
        case CB_GETDROPPEDSTATE: M.Result = FDropped; return;
        case CB_GETDROPPEDCONTROLRECT:
            if (FList) GetWindowRect(FList->Handle(), reinterpret_cast<RECT*>(M.LParam));
            M.Result = FList != nullptr;
            return;
        case CB_SETITEMHEIGHT: SetItemHeight(Integer(M.LParam)); return;
        case CB_GETITEMHEIGHT: M.Result = FItemHeight; return;
        case CB_GETEDITSEL: M.Result = HasEdit() ? FEdit->Perform(EM_GETSEL, M.WParam, M.LParam) : CB_ERR; return;
        case CB_SETEDITSEL:
            M.Result = HasEdit() ? (FEdit->Perform(EM_SETSEL, WPARAM(SHORT(LOWORD(M.LParam))), SHORT(HIWORD(M.LParam))), TRUE) : CB_ERR;
            return;
        case CB_LIMITTEXT: if (HasEdit()) FEdit->SetMaxLength(Integer(M.WParam)); M.Result = TRUE; return;
    }
    TCustomControl::DefaultHandler(Message);
}

// ---------------------------------------------------------------------------------------------
// Painting

void TCustomComboBox::Paint() {
    TCanvas* C = Canvas();
    const HDC DC = C->Handle();
    C->Brush()->SetColor(Color());
    C->FillRect(ClientRect());
    RECT B = ButtonRect();
    DrawFrameControl(DC, &B, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (FButtonDown && FDropped ? DFCS_PUSHED | DFCS_FLAT : 0) |
                                             (Enabled() ? 0 : DFCS_INACTIVE));
    if (HasEdit()) return;
    TRect Face{ClientRect().Left + 1, ClientRect().Top + 1, B.Left - 1, ClientRect().Bottom - 1};
    const bool Focus = Focused() && !FDropped;
    TOwnerDrawState State{TOwnerDrawStateItem::odComboBoxEdit};
    if (Focus) State.Include(TOwnerDrawStateItem::odSelected), State.Include(TOwnerDrawStateItem::odFocused);
    C->Brush()->SetColor(Focus ? clHighlight : Color());
    C->Font()->Assign(Font());
    if (Focus) C->Font()->SetColor(clHighlightText);
    if (FStyle >= TComboBoxStyle::csOwnerDrawFixed && OnDrawItem && FItemIndex >= 0) {
        OnDrawItem(this, FItemIndex, Face, State);
    } else {
        C->FillRect(Face);
        if (FItemIndex >= 0) {
            RECT T = Face;
            T.Left += 2;
            SetBkMode(DC, TRANSPARENT);
            const String S = FItems->Strings(FItemIndex);
            SetTextColor(DC, ColorToRGB(C->Font()->Color()));
            const HGDIOBJ Old = SelectObject(DC, Font()->Handle());
            DrawText(DC, S.c_str(), Integer(S.size()), &T, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
            SelectObject(DC, Old);
        }
    }
    if (Focus) {
        RECT F = Face;
        DrawFocusRect(DC, &F);
    }
}
