// TCustomListBox: the platform's list box (single, multiple and extended selection, owner draw
// fixed and variable, LB_* messages, LBN_* notifications) as the control's default handler.
#include <algorithm>
#include <cstring>

#include "platform/forms/StdCtrls.h"
#include "platform/forms/StdCtrlsPrivate.h"
#include "platform/rtl/SysUtils.h"

namespace {

bool IsPressed(int Key) { return GetKeyState(Key) < 0; }

}  // namespace

bool StartsWithText(const String& S, const String& Prefix) {
    return S.size() >= Prefix.size() && AnsiCompareText(S.substr(0, Prefix.size()), Prefix) == 0;
}

Integer FindListItem(const TStrings& Items, const String& Text, Integer StartAfter, bool Exact) {
    const Integer Count = Items.Count();
    for (Integer Step = 1; Step <= Count; ++Step) {
        const Integer I = (std::max(StartAfter, -1) + Step) % Count;
        const String Item = Items.Strings(I);
        if (Exact ? AnsiCompareText(Item, Text) == 0 : StartsWithText(Item, Text)) return I;
    }
    return -1;
}

TCustomListBox::TCustomListBox(TComponent* AOwner)
    : TCustomControl(AOwner), FItems(std::make_unique<TStringList>()) {
    // Clicks come from LBN_SELCHANGE, as the platform sends it.
    FControlStyle = {TControlStyleItem::csSetCaption, TControlStyleItem::csDoubleClicks,
                     TControlStyleItem::csCaptureMouse};
    FItems->OnChange = [this](TObject*) { ItemsChanged(); };
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    SetBounds(0, 0, 121, 97);
    RowsFollowFont();
}

TCustomListBox::~TCustomListBox() { FItems->OnChange = nullptr; }

TStrings* TCustomListBox::Items() const { return FItems.get(); }
Integer TCustomListBox::Count() const { return FItems->Count(); }

void TCustomListBox::SetItemIndex(Integer Value) {
    if (FMultiSelect) Perform(LB_SETCARETINDEX, WPARAM(Value));
    else Perform(LB_SETCURSEL, WPARAM(Value));
}

void TCustomListBox::SetMultiSelect(bool Value) {
    FMultiSelect = Value;
    FSelection.assign(size_t(Count()), false);
    Invalidate();
}

bool TCustomListBox::Selected(Integer Index) {
    const LRESULT R = Perform(LB_GETSEL, WPARAM(Index));
    if (R == LB_ERR) throw EListError("List index out of bounds (" + IntToStr(Index) + ")");
    return R != 0;
}

void TCustomListBox::SetSelected(Integer Index, bool Value) {
    if (FMultiSelect) Perform(LB_SETSEL, Value, LPARAM(Index));
    else Perform(LB_SETCURSEL, Value ? WPARAM(Index) : WPARAM(-1));
}

Integer TCustomListBox::SelCount() { return FMultiSelect ? Integer(Perform(LB_GETSELCOUNT)) : -1; }

void TCustomListBox::SetStyle(TListBoxStyle Value) {
    FStyle = Value;
    RowsFollowFont();
    Invalidate();
}

void TCustomListBox::SetItemHeight(Integer Value) {
    if (Value > 0) FItemHeight = Value;
    TopIndexChanged();
}

// A standard row is a line of the font; an owner-drawn row keeps the height it was given (the
// default of its measuring) and scales with the control.
void TCustomListBox::RowsFollowFont() {
    if (FStyle == TListBoxStyle::lbStandard) SetItemHeight(LineHeightOf(Font()));
}

void TCustomListBox::ChangeScale(Integer M, Integer D) {
    TCustomControl::ChangeScale(M, D);
    if (FStyle != TListBoxStyle::lbStandard) SetItemHeight(MulDiv(FItemHeight, M, D));
}

void TCustomListBox::SetSorted(bool Value) {
    FSorted = Value;
    FItems->SetSorted(Value);
}

void TCustomListBox::ItemsChanged() {
    FSelection.resize(size_t(Count()), false);
    if (FItemIndex >= Count()) FItemIndex = -1;
    if (FAnchorIndex >= Count()) FAnchorIndex = -1;
    ScrollTo(FTopIndex);
}

// ---------------------------------------------------------------------------------------------
// Geometry

void TCustomListBox::MeasureItem(Integer Index, Integer& Height) {
    if (OnMeasureItem) OnMeasureItem(this, Index, Height);
}

Integer TCustomListBox::ItemHeightOf(Integer Index) {
    if (FStyle != TListBoxStyle::lbOwnerDrawVariable) return FItemHeight;
    MEASUREITEMSTRUCT MIS;
    MIS.CtlType = ODT_LISTBOX;
    MIS.itemID = UINT(Index);
    MIS.itemHeight = UINT(FItemHeight);
    MIS.itemData = ULONG_PTR(FItems->Objects(Index));
    Perform(CN_MEASUREITEM, 0, LPARAM(&MIS));
    return Integer(MIS.itemHeight);
}

TRect TCustomListBox::ItemRect(Integer Index) {
    TRect R;
    Perform(LB_GETITEMRECT, WPARAM(Index), LPARAM(&R));
    return R;
}

Integer TCustomListBox::ItemAtPos(const TPoint& Pos, bool Existing) {
    const TRect Client = ClientRect();
    if (PtInRect(&static_cast<const RECT&>(Client), Pos)) {
        Integer Y = 0;
        for (Integer I = FTopIndex; I < Count(); ++I) {
            const Integer H = ItemHeightOf(I);
            if (Pos.Y >= Y && Pos.Y < Y + H) return I;
            Y += H;
        }
    }
    return Existing ? -1 : Count();
}

Integer TCustomListBox::ItemsPerPage() {
    const Integer Height = ClientHeight();
    Integer Y = 0, N = 0;
    for (Integer I = std::max(0, Count() - 1); I >= 0; --I, ++N) {
        const Integer H = ItemHeightOf(I);
        if (Y + H > Height) break;
        Y += H;
    }
    return std::max(1, N);
}

Integer TCustomListBox::VisibleItemCount() {
    Integer Y = 0, N = 0;
    const Integer H = ClientHeight();
    for (Integer I = FTopIndex; I < Count() && Y + ItemHeightOf(I) <= H; ++I, ++N) Y += ItemHeightOf(I);
    return std::max(1, N);
}

void TCustomListBox::SetBorderStyle(TBorderStyle Value) {
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    RecreateWnd();
}

// The classic single border: a sunken edge, or with Ctl3D off a plain line.
void TCustomListBox::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    if (FBorderStyle == TBorderStyle::bsNone) return;
    if (Ctl3D()) Params.ExStyle |= WS_EX_CLIENTEDGE;
    else Params.Style |= WS_BORDER;
}

void TCustomListBox::CreateWnd() {
    TCustomControl::CreateWnd();
    UpdateScrollBar();
}

// The bar shows while some items are out of view: one position per item, a page of the items
// that fit.
void TCustomListBox::UpdateScrollBar() {
    if (!HandleAllocated()) return;
    SCROLLINFO Info;
    Info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    Info.nMax = std::max(0, Count() - 1);
    Info.nPage = UINT(ItemsPerPage());
    Info.nPos = FTopIndex;
    // The bar is drawn with the next paint: drawn at once, a list filled an item at a time would
    // draw it again for every item.
    SetScrollInfo(FHandle, SB_VERT, &Info, FALSE);
    RECT Frame{};
    RedrawWindow(FHandle, &Frame, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
}

void TCustomListBox::TopIndexChanged() {
    UpdateScrollBar();
    Invalidate();
}

void TCustomListBox::ScrollTo(Integer Top) {
    FTopIndex = std::clamp(Top, 0, std::max(0, Count() - ItemsPerPage()));
    TopIndexChanged();
}

void TCustomListBox::VScroll(WORD Code, Integer ThumbPos) {
    const Integer Page = std::max(1, VisibleItemCount() - 1);
    switch (Code) {
        case SB_LINEUP: ScrollTo(FTopIndex - 1); break;
        case SB_LINEDOWN: ScrollTo(FTopIndex + 1); break;
        case SB_PAGEUP: ScrollTo(FTopIndex - Page); break;
        case SB_PAGEDOWN: ScrollTo(FTopIndex + Page); break;
        case SB_THUMBTRACK: case SB_THUMBPOSITION: ScrollTo(ThumbPos); break;
        case SB_TOP: ScrollTo(0); break;
        case SB_BOTTOM: ScrollTo(Count()); break;
    }
}

void TCustomListBox::EnsureVisible(Integer Index) {
    if (Index < 0) return;
    if (Index < FTopIndex) FTopIndex = Index;
    else
        while (Index >= FTopIndex + VisibleItemCount() && FTopIndex < Index) ++FTopIndex;
}

// ---------------------------------------------------------------------------------------------
// Selection

void TCustomListBox::SetCurSel(Integer Index) {
    FItemIndex = Index >= 0 && Index < Count() ? Index : -1;
    EnsureVisible(FItemIndex);
    TopIndexChanged();
}

void TCustomListBox::SelectByUser(Integer Index, bool Extend, bool Toggle) {
    if (Index < 0 || Index >= Count()) return;
    const std::vector<bool> Before = FSelection;
    const Integer OldIndex = FItemIndex;
    if (!FMultiSelect) {
        SetCurSel(Index);
    } else if (!FExtendedSelect) {
        FSelection[size_t(Index)] = !FSelection[size_t(Index)];
        SetCurSel(Index);
    } else {
        if (!Extend || FAnchorIndex < 0) FAnchorIndex = Index;
        if (Toggle && !Extend) {
            FSelection[size_t(Index)] = !FSelection[size_t(Index)];
        } else {
            if (!Toggle) FSelection.assign(size_t(Count()), false);
            for (Integer I = std::min(FAnchorIndex, Index); I <= std::max(FAnchorIndex, Index); ++I)
                FSelection[size_t(I)] = true;
        }
        SetCurSel(Index);
    }
    if (FItemIndex != OldIndex || FSelection != Before) NotifyParentCommand(this, LBN_SELCHANGE);
}

void TCustomListBox::KeyDownDefault(Word Key, bool Shift) {
    if (Count() == 0) return;
    const Integer Page = VisibleItemCount();
    Integer Target = FItemIndex;
    switch (Key) {
        case VK_UP: Target = FItemIndex - 1; break;
        case VK_DOWN: Target = FItemIndex + 1; break;
        case VK_PRIOR: Target = FItemIndex - (Page - 1); break;
        case VK_NEXT: Target = FItemIndex + (Page - 1); break;
        case VK_HOME: Target = 0; break;
        case VK_END: Target = Count() - 1; break;
        case VK_SPACE:
            if (FMultiSelect && FItemIndex >= 0) SelectByUser(FItemIndex, false, true);
            return;
        default: return;
    }
    SelectByUser(std::clamp(Target, 0, Count() - 1), Shift && FMultiSelect, false);
}

// ---------------------------------------------------------------------------------------------
// Messages

void TCustomListBox::Dispatch(TMessage& Message) {
    auto& M = Message;
    switch (M.Msg) {
        case WM_LBUTTONDOWN: {
            if (FTakesFocus && HandleAllocated() && GetFocus() != FHandle) ::SetFocus(FHandle);
            const Integer Index = ItemAtPos(MessagePos(M), true);
            SelectByUser(Index, (M.WParam & MK_SHIFT) != 0, (M.WParam & MK_CONTROL) != 0);
            FTracking = !FMultiSelect;
            break;
        }
        case WM_MOUSEMOVE:
            // A drag from the list keeps the dragged item selected.
            if (FTracking && (M.WParam & MK_LBUTTON) && !Dragging()) SelectByUser(ItemAtPos(MessagePos(M), true), false, false);
            break;
        case WM_LBUTTONUP: FTracking = false; break;
        case WM_LBUTTONDBLCLK:
            if (ItemAtPos(MessagePos(M), true) >= 0) NotifyParentCommand(this, LBN_DBLCLK);
            break;
        case CM_CTL3DCHANGED:
            if (FBorderStyle == TBorderStyle::bsSingle) RecreateWnd();
            break;
        case CM_FONTCHANGED: RowsFollowFont(); break;
        case CN_COMMAND:
            NoteReflectedCommand();
            if (HIWORD(M.WParam) == LBN_SELCHANGE) Click();
            else if (HIWORD(M.WParam) == LBN_DBLCLK) DblClick();
            return;
        case CN_DRAWITEM: {
            const auto& DIS = *reinterpret_cast<const DRAWITEMSTRUCT*>(M.LParam);
            TOwnerDrawState State;
            if (DIS.itemState & ODS_SELECTED) State.Include(TOwnerDrawStateItem::odSelected);
            if (DIS.itemState & ODS_FOCUS) State.Include(TOwnerDrawStateItem::odFocused);
            if (DIS.itemState & ODS_DISABLED) State.Include(TOwnerDrawStateItem::odDisabled);
            Canvas()->Font()->Assign(Font());
            Canvas()->Brush()->SetColor(State.Contains(TOwnerDrawStateItem::odSelected) ? clHighlight : Color());
            if (State.Contains(TOwnerDrawStateItem::odSelected)) Canvas()->Font()->SetColor(clHighlightText);
            DrawItem(Integer(DIS.itemID), DIS.rcItem, State);
            M.Result = 1;
            return;
        }
        case CN_MEASUREITEM: {
            auto& MIS = *reinterpret_cast<MEASUREITEMSTRUCT*>(M.LParam);
            Integer H = Integer(MIS.itemHeight);
            MeasureItem(Integer(MIS.itemID), H);
            MIS.itemHeight = UINT(H);
            M.Result = 1;
            return;
        }
    }
    TCustomControl::Dispatch(Message);
}

void TCustomListBox::DefaultHandler(TMessage& Message) {
    auto& M = Message;
    const Integer Index = Integer(LONG_PTR(M.WParam));
    const bool Valid = Index >= 0 && Index < Count();
    switch (M.Msg) {
        case WM_GETDLGCODE: M.Result = DLGC_WANTARROWS | DLGC_WANTCHARS; return;
        case WM_KEYDOWN: KeyDownDefault(Word(M.WParam), IsPressed(VK_SHIFT)); return;
        case WM_CHAR:  // type-ahead: the next item that starts with the character (an ASCII one)
            if (M.WParam < 0x80) SelectByUser(FindListItem(*FItems, String(1, char(M.WParam)), FItemIndex, false), false, false);
            return;
        case WM_MOUSEWHEEL: {
            const Integer Lines = -GET_WHEEL_DELTA_WPARAM(M.WParam) / WHEEL_DELTA * 3;
            ScrollTo(FTopIndex + Lines);
            return;
        }
        case WM_VSCROLL: VScroll(LOWORD(M.WParam), ScrollTrackPos(FHandle, SB_VERT)); return;
        case WM_SIZE: UpdateScrollBar(); break;
        case WM_SETFOCUS: case WM_KILLFOCUS: Invalidate(); break;
        case LB_ADDSTRING: M.Result = FItems->Add(reinterpret_cast<LPCSTR>(M.LParam)); return;
        case LB_INSERTSTRING: {
            const Integer At = Index < 0 || Index > Count() ? Count() : Index;
            FItems->Insert(At, reinterpret_cast<LPCSTR>(M.LParam));
            M.Result = At;
            return;
        }
        case LB_DELETESTRING:
            if (!Valid) { M.Result = LB_ERR; return; }
            FItems->Delete(Index);
            if (FItemIndex > Index) --FItemIndex;
            M.Result = Count();
            return;
        case LB_RESETCONTENT: FItems->Clear(); FItemIndex = -1; FTopIndex = 0; TopIndexChanged(); return;
        case LB_GETCOUNT: M.Result = Count(); return;
        case LB_GETTEXTLEN: M.Result = Valid ? LRESULT(FItems->Strings(Index).size()) : LB_ERR; return;
        case LB_GETTEXT: {
            if (!Valid) { M.Result = LB_ERR; return; }
            const String S = FItems->Strings(Index);
            std::memcpy(reinterpret_cast<char*>(M.LParam), S.c_str(), S.size() + 1);
            M.Result = LRESULT(S.size());
            return;
        }
        case LB_GETITEMDATA: M.Result = Valid ? LRESULT(FItems->Objects(Index)) : LB_ERR; return;
        case LB_SETITEMDATA:
            if (!Valid) { M.Result = LB_ERR; return; }
            FItems->SetObjects(Index, reinterpret_cast<TObject*>(M.LParam));
            return;
        case LB_SETCURSEL:
            if (FMultiSelect) { M.Result = LB_ERR; return; }
            SetCurSel(Index);
            M.Result = Valid ? Index : LB_ERR;
            return;
        case LB_GETCURSEL: M.Result = FItemIndex; return;
        case LB_SETCARETINDEX: case LB_GETCARETINDEX:
            if (M.Msg == LB_SETCARETINDEX) SetCurSel(Index);
            M.Result = FItemIndex;
            return;
        case LB_SETSEL: {
            const Integer Item = Integer(M.LParam);
            if (!FMultiSelect) { M.Result = LB_ERR; return; }
            if (Item == -1) FSelection.assign(size_t(Count()), M.WParam != 0);
            else if (Item >= 0 && Item < Count()) FSelection[size_t(Item)] = M.WParam != 0;
            else { M.Result = LB_ERR; return; }
            Invalidate();
            return;
        }
        case LB_GETSEL:
            if (!Valid) { M.Result = LB_ERR; return; }
            M.Result = FMultiSelect ? LRESULT(FSelection[size_t(Index)]) : Index == FItemIndex;
            return;
        case LB_GETSELCOUNT:
            M.Result = FMultiSelect ? LRESULT(std::count(FSelection.begin(), FSelection.end(), true)) : LB_ERR;
            return;
        case LB_GETTOPINDEX: M.Result = FTopIndex; return;
        case LB_SETTOPINDEX:
            if (!Valid && Index != 0) { M.Result = LB_ERR; return; }
            ScrollTo(Index);
            return;
        case LB_GETITEMRECT: {
            if (!Valid) { M.Result = LB_ERR; return; }
            Integer Y = 0;
            if (Index >= FTopIndex) for (Integer I = FTopIndex; I < Index; ++I) Y += ItemHeightOf(I);
            else for (Integer I = Index; I < FTopIndex; ++I) Y -= ItemHeightOf(I);
            *reinterpret_cast<RECT*>(M.LParam) = Rect(0, Y, ClientWidth(), Y + ItemHeightOf(Index));
            M.Result = 1;
            return;
        }
        case LB_SETITEMHEIGHT: SetItemHeight(Integer(M.LParam)); return;
        case LB_GETITEMHEIGHT: M.Result = ItemHeightOf(std::max(Index, 0)); return;
        case LB_FINDSTRING: case LB_FINDSTRINGEXACT: case LB_SELECTSTRING:
            M.Result = FindListItem(*FItems, reinterpret_cast<LPCSTR>(M.LParam), Index, M.Msg == LB_FINDSTRINGEXACT);
            if (M.Msg == LB_SELECTSTRING && M.Result != LB_ERR) SetCurSel(Integer(M.Result));
            return;
        case LB_ITEMFROMPOINT: {
            const Integer I = ItemAtPos({GET_X_LPARAM(M.LParam), GET_Y_LPARAM(M.LParam)}, true);
            M.Result = I >= 0 ? MAKELONG(I, 0) : MAKELONG(std::max(0, Count() - 1), 1);
            return;
        }
    }
    TCustomControl::DefaultHandler(Message);
}

// ---------------------------------------------------------------------------------------------
// Painting

void TCustomListBox::DrawItem(Integer Index, const TRect& Rect, TOwnerDrawState State) {
    if (FStyle != TListBoxStyle::lbStandard && OnDrawItem) {
        OnDrawItem(this, Index, Rect, State);
        return;
    }
    TCanvas* C = Canvas();
    C->FillRect(Rect);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    C->TextOut(Rect.Left + 2, Rect.Top, FItems->Strings(Index));
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

void TCustomListBox::Paint() {
    TCanvas* C = Canvas();
    C->Brush()->SetColor(Color());
    C->FillRect(ClientRect());
    const bool Focus = Focused();
    // The focus rectangle marks the item the keys move from: with none selected, the first.
    const Integer FocusItem = Focus ? std::max<Integer>(FItemIndex, 0) : -1;
    Integer Y = 0;
    for (Integer I = FTopIndex; I < Count() && Y < ClientHeight(); ++I) {
        const Integer H = ItemHeightOf(I);
        DRAWITEMSTRUCT DIS;
        DIS.CtlType = ODT_LISTBOX;
        DIS.itemID = UINT(I);
        DIS.itemAction = ODA_DRAWENTIRE;
        DIS.hwndItem = HandleAllocated() ? FHandle : nullptr;
        DIS.hDC = C->Handle();
        DIS.rcItem = Rect(0, Y, ClientWidth(), Y + H);
        DIS.itemData = ULONG_PTR(FItems->Objects(I));
        const bool Sel = FMultiSelect ? bool(FSelection[size_t(I)]) : I == FItemIndex;
        if (Sel) DIS.itemState |= ODS_SELECTED;
        if (I == FocusItem) DIS.itemState |= ODS_FOCUS;
        if (!Enabled()) DIS.itemState |= ODS_DISABLED;
        Perform(CN_DRAWITEM, 0, LPARAM(&DIS));
        if (DIS.itemState & ODS_FOCUS) {
            RECT F = DIS.rcItem;
            DrawFocusRect(C->Handle(), &F);
        }
        Y += H;
    }
    if (Focus && Count() == 0) {
        RECT F = Rect(0, 0, ClientWidth(), FItemHeight);
        DrawFocusRect(C->Handle(), &F);
    }
}
