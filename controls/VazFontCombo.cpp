// TVazCustomComboBox: the edit area beside the button, the drop-down window and its list, the
// keys, completion and the recent selections.
#include "controls/VazFontCombo.h"

#include "controls/EditSupport.h"
#include "graphics/VersionText.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "platform/win/Library.h"
#include "platform/win/UxTheme.h"

namespace {

bool Loading(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csLoading); }
bool Designing(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csDesigning); }

// Comparisons that ignore case: ASCII directly, other text through the locale's upper-casing.
bool IsAscii(const String& S) {
    for (char C : S)
        if (Byte(C) >= 0x80) return false;
    return true;
}

bool SameTextFast(const String& A, const String& B) {
    if (!IsAscii(A) || !IsAscii(B)) return AnsiSameText(A, B);
    if (A.size() != B.size()) return false;
    for (size_t I = 0; I < A.size(); ++I)
        if (std::toupper(Byte(A[I])) != std::toupper(Byte(B[I]))) return false;
    return true;
}

// Whether Item begins with an upper-cased Prefix.
bool BeginsWith(const String& Item, const String& UpperPrefix) {
    size_t I = 0;
    for (; I < UpperPrefix.size() && I < Item.size(); ++I) {
        const Byte A = Byte(Item[I]), B = Byte(UpperPrefix[I]);
        if (A >= 0x80 || B >= 0x80) return AnsiUpperCase(Item).compare(0, UpperPrefix.size(), UpperPrefix) == 0;
        if (std::toupper(A) != B) return false;
    }
    return I == UpperPrefix.size();
}

// Whether Item upper-cased is Upper.
bool IsUpperOf(const String& Item, const String& Upper) {
    if (!IsAscii(Item) || !IsAscii(Upper)) return AnsiUpperCase(Item) == Upper;
    return Item.size() == Upper.size() && BeginsWith(Item, Upper);
}

// The items note the texts that left them or were replaced since the last look (upper-cased): an
// addition leaves every recent selection, list row and the text as valid as they were, and a
// change of a few items can only have taken away what equals their former texts. Past a few, or
// after Clear, every text is looked at again.
class TComboItems : public TStringList {
public:
    struct TLost {
        bool All = false;
        std::vector<String> Texts;
        bool Any() const { return All || !Texts.empty(); }
    };
    TLost TakeLost() { return std::exchange(FLost, {}); }
    void Delete(Integer Index) override {
        Lose(Index);
        TStringList::Delete(Index);
    }
    void Clear() override {
        FLost = {true, {}};
        TStringList::Clear();
    }

protected:
    void Put(Integer Index, const String& S) override {
        Lose(Index);
        TStringList::Put(Index, S);
    }

private:
    static constexpr size_t MaxLost = 16;
    void Lose(Integer Index) {
        if (FLost.All || Index < 0 || Index >= Count()) return;
        if (FLost.Texts.size() == MaxLost) FLost = {true, {}};
        else FLost.Texts.push_back(AnsiUpperCase(Get(Index)));
    }
    TLost FLost;
};

TObject* AsObject(Integer Index) { return reinterpret_cast<TObject*>(intptr_t(Index)); }
Integer AsIndex(TObject* Object) { return Integer(reinterpret_cast<intptr_t>(Object)); }

// The list inside the drop-down window: it never takes the focus (the combo box keeps the keys),
// its moves and releases go to the combo box, and its bottom-right corner belongs to the window,
// which is sized from there.
class TDropDownList : public TListBox {
public:
    explicit TDropDownList(TComponent* AOwner) : TListBox(AOwner) { FTakesFocus = false; }
    std::function<void(Integer X, Integer Y)> OnListMouseMove, OnListMouseUp;

protected:
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override {
        TListBox::MouseMove(Shift, X, Y);
        if (OnListMouseMove) OnListMouseMove(X, Y);
    }
    void MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override {
        TListBox::MouseUp(Button, Shift, X, Y);
        if (OnListMouseUp) OnListMouseUp(X, Y);
    }
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == WM_NCHITTEST) {
            const TPoint P = ScreenToClient(MessagePos(Message));
            if (P.X >= ClientWidth() - 10 && P.Y >= ClientHeight() - 10) {
                Message.Result = HTTRANSPARENT;
                return;
            }
        }
        TListBox::Dispatch(Message);
    }
};

}  // namespace

// The colour name of the active visual style decides; no style, the classic look.
TVazComboStyle VazFontCombo::GetXPColorScheme() {
    HMODULE UxTheme = LoadLibrary("uxtheme.dll");
    if (!UxTheme) return TVazComboStyle::esOffice2003Classic;
    TVazComboStyle Result = TVazComboStyle::esOffice2003Classic;
    auto IsThemeActive = reinterpret_cast<TIsThemeActive>(GetProcAddress(UxTheme, "IsThemeActive"));
    auto GetCurrentThemeName = reinterpret_cast<TGetCurrentThemeName>(GetProcAddress(UxTheme, "GetCurrentThemeName"));
    if (IsThemeActive && IsThemeActive() && GetCurrentThemeName) {
        char FileName[255] = {}, ColorName[255] = {}, SizeName[255] = {};
        if (GetCurrentThemeName(FileName, 255, ColorName, 255, SizeName, 255) == S_OK) {
            const String Color = ColorName;
            Result = Color == "NormalColor" ? TVazComboStyle::esOffice2003Blue
                     : Color == "HomeStead" ? TVazComboStyle::esOffice2003Olive
                     : Color == "Metallic"  ? TVazComboStyle::esOffice2003Silver
                                            : TVazComboStyle::esOffice2003Classic;
        }
    }
    FreeLibrary(UxTheme);
    return Result;
}

// ---------------------------------------------------------------------------------------------
// TVazComboBtn

TVazComboBtn::TVazComboBtn(TVazCustomComboBox* AOwner)
    : FGlyph(std::make_unique<TBitmap>()), FGlyphDown(std::make_unique<TBitmap>()),
      FGlyphHot(std::make_unique<TBitmap>()), FOwner(AOwner) {}

TVazComboBtn::~TVazComboBtn() = default;

void TVazComboBtn::Changed() {
    if (OnChange) OnChange(this);
}

void TVazComboBtn::SetColour(TColor& Field, TColor Value) {
    if (Field == Value) return;
    Field = Value;
    Changed();
}

void TVazComboBtn::SetWidth(Integer Value) {
    if (Value == FWidth || Value < 0) return;
    FWidth = Value;
    Changed();
    if (FOwner) FOwner->SetEditRect();
}

void TVazComboBtn::SetGlyph(TBitmap* Value) {
    FGlyph->Assign(Value);
    Changed();
}

void TVazComboBtn::SetGlyphDown(TBitmap* Value) {
    FGlyphDown->Assign(Value);
    Changed();
}

void TVazComboBtn::SetGlyphHot(TBitmap* Value) {
    FGlyphHot->Assign(Value);
    Changed();
}

// The glyphs are assigned in place, so the change is announced once more at the end.
void TVazComboBtn::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazComboBtn*>(Source);
    if (!S) return;
    AssignPublishedAs(this, S);
    Changed();
}

// ---------------------------------------------------------------------------------------------
// TDropDownWindow

TDropDownWindow::TDropDownWindow(TComponent* AOwner) : THintWindow(AOwner) {}

void TDropDownWindow::CreateParams(TCreateParams& Params) {
    THintWindow::CreateParams(Params);
    Params.Style &= ~WS_BORDER;
    // A click on the list leaves the form it drops from active.
    Params.ExStyle |= WS_EX_NOACTIVATE;
    OSVERSIONINFO Info;
    if (GetVersionEx(&Info) && (Info.dwMajorVersion > 5 || (Info.dwMajorVersion == 5 && Info.dwMinorVersion >= 1)))
        Params.WindowClass.style |= CS_DROPSHADOW;
}

void TDropDownWindow::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_DIALOGKEY:
            if (Message.WParam == VK_ESCAPE && IsWindowVisible(Handle()) && FListControl && FListControl->Focused()) {
                ShowWindow(Handle(), SW_HIDE);
                SetVisible(false);
                if (auto* Combo = dynamic_cast<TVazCustomComboBox*>(Owner()); Combo && Combo->CanFocus()) Combo->SetFocus();
                Message.Result = 1;
                return;
            }
            break;
        case WM_NCHITTEST: {
            const TPoint P = ScreenToClient(MessagePos(Message));
            Message.Result = P.X >= ClientWidth() - 10 && P.Y >= ClientHeight() - 10 ? HTBOTTOMRIGHT : HTNOWHERE;
            return;
        }
    }
    THintWindow::Dispatch(Message);
}

// ---------------------------------------------------------------------------------------------
// TVazCustomComboBox

TVazCustomComboBox::TVazCustomComboBox(TComponent* AOwner)
    : TCustomEdit(AOwner), FButton(std::make_unique<TVazComboBtn>(this)), FItems(std::make_unique<TComboItems>()),
      FRecentSelection(std::make_unique<TStringList>()) {
    SetBorderStyleSingle(false);
    FControlStyle.Exclude(TControlStyleItem::csSetCaption);
    FButton->OnChange = [this](TObject*) { Invalidate(); };
    FItems->OnChange = [this](TObject*) { ItemsChanged(); };
    if (!Designing(this)) {
        FDropDownWindow = new TDropDownWindow(this);
        FDropDownWindow->SetBounds(0, 0, Width(), 20);
        auto* List = new TDropDownList(this);
        FList = List;
        List->SetParent(FDropDownWindow);
        List->SetAlign(TAlign::alClient);
        List->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
        List->SetItemHeight(14);
        List->SetTabStop(true);
        List->SetTabOrder(0);
        List->OnDrawItem = [this](TWinControl* Control, Integer Index, const TRect& R, TOwnerDrawState State) {
            DrawItem(Control, Index, R, State);
        };
        List->OnListMouseMove = [this](Integer X, Integer Y) { ListMouseMove(X, Y); };
        List->OnListMouseUp = [this](Integer X, Integer Y) { ListMouseUp(X, Y); };
        FDropDownWindow->SetListControl(List);
        OnChange = [this](TObject*) {
            if (!FInternalSelect) DoSelect();
        };
    }
    SetAppearanceStyle(TVazComboStyle::esOffice2003Blue);
}

TVazCustomComboBox::~TVazCustomComboBox() {
    FItems->OnChange = nullptr;
    FButton->OnChange = nullptr;
}

String TVazCustomComboBox::Version() const { return PackedVersionText(GetVersionNr()); }

void TVazCustomComboBox::SetComponentStyle(TVexonStyle AStyle) { SetAppearanceStyle(TVazComboStyle(int(AStyle))); }

void TVazCustomComboBox::DoBeforeDropDown() {
    if (OnBeforeDropDown) OnBeforeDropDown(this);
}
void TVazCustomComboBox::DoDropDown() {
    if (OnDropDown) OnDropDown(this);
}
void TVazCustomComboBox::DoCloseUp() {
    if (OnCloseUp) OnCloseUp(this);
}
void TVazCustomComboBox::DoSelect() {
    if (OnSelect) OnSelect(this);
}
void TVazCustomComboBox::RaiseChangeEvent() {
    if (OnChange) OnChange(this);
}

// ---------------------------------------------------------------------------------------------
// Geometry

Double TVazCustomComboBox::Scale() {
    HDC DC = GetDC(HandleAllocated() ? Handle() : nullptr);
    const Double S = GetDeviceCaps(DC, LOGPIXELSY) / 96.0;
    ReleaseDC(HandleAllocated() ? Handle() : nullptr, DC);
    return S;
}

TRect TVazCustomComboBox::ButtonRect() {
    const TRect C = ClientRect();
    return Rect(C.Right - ButtonWidthPixels() - 1, C.Top + 1, C.Right - 1, C.Bottom - 2);
}

// The edit window takes ES_MULTILINE so that its formatting rectangle can be set.
void TVazCustomComboBox::CreateParams(TCreateParams& Params) {
    TCustomEdit::CreateParams(Params);
    Params.Style |= ES_MULTILINE;
}

void TVazCustomComboBox::CreateWnd() {
    TCustomEdit::CreateWnd();
    Resize();
}

void TVazCustomComboBox::SetEditRect() {
    if (!HandleAllocated() || Designing(this)) return;
    const Double S = Scale();
    RECT R;
    R.Bottom = ClientHeight() + 1;
    R.Right = ClientWidth() - ButtonWidthPixels() - Integer(Round(5 * S));
    if (BorderStyleSingle()) {
        R.Top = 1;
        R.Left = 2;
    } else {
        R.Top = 2;
        R.Left = Integer(Round(4 * S));
    }
    if (Font()->Size() > 8) {
        R.Left += (Font()->Size() - 8) / 2;
        R.Right -= (Font()->Size() - 8) / 2;
    }
    Perform(EM_SETRECTNP, 0, LPARAM(&R));
}

Integer TVazCustomComboBox::MinHeight() { return LeastEditHeight(Font()); }

void TVazCustomComboBox::Resize() {
    TCustomEdit::Resize();
    if (Height() < MinHeight()) SetHeight(MinHeight());
    else SetEditRect();
    Invalidate();
}

Integer TVazCustomComboBox::RowHeight() {
    if (FList && FAutoItemSize) {
        TCanvas* C = FList->Canvas();
        const String Name = C->Font()->Name();
        C->Font()->SetName("Tahoma");
        C->Font()->SetSize(FListFontSize);
        const Integer Measured = C->TextHeight("gh");
        C->Font()->SetName(Name);
        return Integer(Round(std::max(Measured, 14) * GetDeviceCaps(C->Handle(), LOGPIXELSY) / 96.0));
    }
    return Integer(Round(FItemHeight * Scale()));
}

Integer TVazCustomComboBox::CharFromPos(TPoint P) { return LOWORD(Perform(EM_CHARFROMPOS, 0, PointToLParam(P))); }

// ---------------------------------------------------------------------------------------------
// Items, text and the recent selections

Integer TVazCustomComboBox::FindText(const String& Value) const {
    for (Integer I = 0; I < FItems->Count(); ++I)
        if (SameTextFast(FItems->Strings(I), Value)) return I;
    return -1;
}

// The list shows the items after its recent rows.
Integer TVazCustomComboBox::RowOfItem(Integer Item) const {
    if (!FList || Item < 0) return -1;
    const Integer Recent = FList->Count() - FItems->Count();
    return Recent >= 0 ? Recent + Item : -1;
}

void TVazCustomComboBox::SetEditText(const String& Value) { TCustomEdit::SetText(Value); }

void TVazCustomComboBox::SetText(const String& Value) {
    SetEditText(Value);
    FOldText = Value;
}

void TVazCustomComboBox::SetItemIndex(Integer Value) {
    if (FItems->Count() == 0) {
        FItemIndex = -1;
        return;
    }
    if (Value < -1 || Value >= FItems->Count()) return;
    FItemIndex = Value;
    const String Item = Value >= 0 ? FItems->Strings(Value) : String();
    SetEditText(Item);
    if (FList) FList->SetItemIndex(RowOfItem(Value));
    CommitText();
    if (!FInternalSelect && !Loading(this)) DoSelect();
    FItemIndex = Value;
}

void TVazCustomComboBox::CommitText() {
    FOldText = Text();
    FItemIndex = FindText(Text());
    if (FItemIndex >= 0 && !Loading(this)) UpdateRecent();
}

// The recent list keeps at most DropDownCount - 1 entries (none for a count below 2), newest last,
// each with its item index.
void TVazCustomComboBox::UpdateRecent() {
    const String T = Text();
    if (const Integer At = FRecentSelection->IndexOf(T); At >= 0) FRecentSelection->Delete(At);
    const Integer Keep = std::max(0, FDropDownCount - 1);
    if (Keep == 0) {
        FRecentSelection->Clear();
        return;
    }
    while (FRecentSelection->Count() > 0 && FRecentSelection->Count() > Keep - 1) FRecentSelection->Delete(0);
    FRecentSelection->AddObject(T, AsObject(FItemIndex));
    // Rows and keyboard moves go by the recent block the list shows.
    if (FList && FDisplayRecentSelection) {
        FillDropDownList();
        FList->SetItemIndex(RowOfItem(FItemIndex));
    }
}

void TVazCustomComboBox::SyncItemIndex() {
    if (FItemIndex == -1 || FItemIndex >= FItems->Count() || FItems->Strings(FItemIndex) != Text())
        FItemIndex = FindText(Text());
}

void TVazCustomComboBox::ItemsChanged() {
    const TComboItems::TLost Lost = static_cast<TComboItems*>(FItems.get())->TakeLost();
    if (!Lost.Any()) return;
    // With no recent selection, no list row and no text there is nothing a lost item could take.
    if (FRecentSelection->Count() == 0 && (!FList || FList->Items()->Count() == 0) && Text().empty()) return;
    std::unordered_set<String> Known;  // every item's text, when every text is looked at
    std::vector<String> Missing;       // the lost texts no item has any more
    if (Lost.All)
        for (Integer I = 0; I < FItems->Count(); ++I) Known.insert(AnsiUpperCase(FItems->Strings(I)));
    else
        for (const String& Text : Lost.Texts) {
            Integer I = 0;
            while (I < FItems->Count() && !IsUpperOf(FItems->Strings(I), Text)) ++I;
            if (I == FItems->Count()) Missing.push_back(Text);
        }
    if (!Lost.All && Missing.empty()) return;
    const auto Gone = [&](const String& S) {
        if (Lost.All) return !Known.count(AnsiUpperCase(S));
        return std::any_of(Missing.begin(), Missing.end(), [&](const String& Text) { return IsUpperOf(S, Text); });
    };
    for (Integer I = FRecentSelection->Count() - 1; I >= 0; --I)
        if (Gone(FRecentSelection->Strings(I))) FRecentSelection->Delete(I);
    if (FList)
        for (Integer I = FList->Items()->Count() - 1; I >= 0; --I)
            if (Gone(FList->Items()->Strings(I))) FList->Items()->Delete(I);
    if (Gone(Text())) SetText("");
}

Integer TVazCustomComboBox::RecentRows() const { return FDisplayRecentSelection ? FRecentSelection->Count() : 0; }

// The item a list row shows: a recent row carries its item's index.
Integer TVazCustomComboBox::ItemOfRow(Integer Row) {
    if (Row < 0) return -1;
    const Integer R = std::min(RecentRows(), FList ? FList->Count() : 0);
    return Row < R ? AsIndex(FList->Items()->Objects(Row)) : Row - R;
}

void TVazCustomComboBox::FillDropDownList() {
    if (!FList) return;
    TStrings* Rows = FList->Items();
    Rows->Clear();
    if (FDisplayRecentSelection)
        for (Integer K = std::min(FRecentSelection->Count(), FDropDownCount) - 1; K >= 0; --K)
            Rows->AddObject(FRecentSelection->Strings(K), FRecentSelection->Objects(K));
    for (Integer I = 0; I < FItems->Count(); ++I) Rows->Add(FItems->Strings(I));
}

// ---------------------------------------------------------------------------------------------
// The drop-down list

bool TVazCustomComboBox::DroppedDown() const { return FDropDownWindow && FDropDownWindow->Visible(); }

void TVazCustomComboBox::SetDroppedDown(bool Value) {
    if (Value) {
        if (!DroppedDown()) ShowDropDown();
    } else if (DroppedDown()) {
        HideDropDown();
    }
}

void TVazCustomComboBox::ShowDropDown() {
    if (!FDropDownWindow) return;
    if (FDropDownWindow->Visible()) {
        HideDropDown();
        return;
    }
    DoBeforeDropDown();
    RECT Work;
    SystemParametersInfo(SPI_GETWORKAREA, 0, &Work, 0);
    FList->SetItemHeight(RowHeight());
    const Integer Rows = std::min(RecentRows() + FItems->Count(), FDropDownCount);
    const Integer WindowHeight = std::max(Rows * FList->ItemHeight() + 4, 16);
    const TPoint P = ClientToScreen({0, Height()});
    const TPoint At = WindowHeight + P.Y + 4 < Work.Bottom ? P : TPoint{P.X, P.Y - Height() - WindowHeight};
    FList->Font()->SetSize(FListFontSize);
    FList->Font()->SetColor(Font()->Color());
    FList->SetColor(Color());
    FillDropDownList();
    const Integer Row = FList->Items()->Count() > 0 ? std::max(0, [&] {
        for (Integer I = 0; I < FList->Items()->Count(); ++I)
            if (AnsiSameText(FList->Items()->Strings(I), Text())) return I;
        return 0;
    }()) : -1;
    FList->SetItemIndex(Row);
    Integer W = FDropDownWidth;
    if (W <= 0) {
        TCanvas* C = FDropDownWindow->Canvas();
        C->Font()->Assign(FList->Font());
        W = Width();
        for (Integer I = 0; I < FList->Items()->Count(); ++I) W = std::max(W, C->TextWidth(FList->Items()->Strings(I)));
        if (W > Width() + 1) W += 24;
    }
    FDropDownWindow->SetBounds(At.X, At.Y, W, WindowHeight);
    SetWindowPos(FDropDownWindow->Handle(), HWND_TOPMOST, At.X, At.Y, W, WindowHeight, SWP_NOACTIVATE);
    FDropDownWindow->SetVisible(true);
    FDroppedDown = true;
    DoDropDown();
    SelectAll();
    Invalidate();
    if (CanFocus()) SetFocus();
}

void TVazCustomComboBox::HideDropDown() {
    if (!FDropDownWindow) return;
    if (FDropDownWindow->HandleAllocated())
        SetWindowPos(FDropDownWindow->Handle(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    FDropDownWindow->SetVisible(false);
    FDroppedDown = false;
    Invalidate();
    DoCloseUp();
}

void TVazCustomComboBox::ListMouseMove(Integer X, Integer Y) {
    const Integer Row = FList->ItemAtPos({X, Y}, true);
    if (Row >= 0 && Row != FList->ItemIndex()) FList->SetItemIndex(Row);
}

// A row of the open list chosen, by a click or by Enter: its item becomes the current one.
void TVazCustomComboBox::ChooseRow(Integer Row) {
    FInternalChange = FInternalSelect = true;
    try {
        SetItemIndex(ItemOfRow(Row));
    } catch (...) {
        FInternalChange = FInternalSelect = false;
        throw;
    }
    FInternalChange = FInternalSelect = false;
    DoSelect();
}

void TVazCustomComboBox::ListMouseUp(Integer X, Integer Y) {
    const Integer Row = FList->ItemAtPos({X, Y}, true);
    if (Row >= 0) ChooseRow(Row);
    HideDropDown();
    if (CanFocus()) SetFocus();
}

// ---------------------------------------------------------------------------------------------
// Keys and characters

void TVazCustomComboBox::Change() {
    if (FInternalChange) TCustomEdit::Change();
    FChanged = true;
}

// One row of the list becomes current, with its item and text.
bool TVazCustomComboBox::MoveTo(Integer Row) {
    if (!FList || Row < 0 || Row >= FList->Count()) return false;
    FList->SetItemIndex(Row);
    FItemIndex = ItemOfRow(Row);
    SetText(FList->Items()->Strings(Row));
    RaiseChangeEvent();
    DoSelect();
    return true;
}

// Home, End, Up, Down, PgUp and PgDn move over the list's rows; over the recent block a row
// stands for the item it names.
void TVazCustomComboBox::MoveBy(Word Key) {
    if (!FList) return;
    const Integer Rows = FList->Count();
    Integer Current = FList->ItemIndex();
    if (Current < 0 && FItemIndex >= 0) Current = RecentRows() + FItemIndex;
    const Integer Page = FDropDownCount - 1;
    switch (Key) {
        case VK_HOME: MoveTo(0); break;
        case VK_END: MoveTo(Rows - 1); break;
        case VK_DOWN:
            if (Current < Rows - 1) MoveTo(Current + 1);
            break;
        case VK_UP:
            if (Rows > 0 && Current > 0) MoveTo(Current - 1);
            break;
        case VK_NEXT:
            if (Current < Rows - 1) MoveTo(Current + std::min(Page, Rows - 1 - Current));
            break;
        case VK_PRIOR:
            if (Rows > 0 && Current > 0) MoveTo(Current - std::min(Page, Current));
            break;
    }
}

void TVazCustomComboBox::KeyDown(Word& Key, TShiftState Shift) {
    // Enter and Escape on the open list are the list's: their characters go no further (to the
    // form's default and cancel buttons).
    if ((Key == VK_RETURN || Key == VK_ESCAPE) && DroppedDown()) {
        MSG Char;
        PeekMessage(&Char, Handle(), WM_CHAR, WM_CHAR, PM_REMOVE);
    }
    const bool WasInternal = FInternalSelect;
    FInternalSelect = true;
    FWorkMode = Key != VK_BACK && Key != VK_DELETE;
    switch (Key) {
        case VK_RETURN:
            // An open list gives the row it shows (the first when the text names none).
            if (const Integer Row = DroppedDown() ? FList->ItemIndex() : -1; Row >= 0 && ItemOfRow(Row) != FItemIndex) {
                ChooseRow(Row);
            } else if (const Integer I = FindText(Text()); I >= 0 && FItems->Strings(I) != Text()) {
                SetEditText(FItems->Strings(I));
                Change();
                CommitText();
            }
            if (DroppedDown()) HideDropDown();
            break;
        case VK_ESCAPE:
            SetEditText(FOldText);
            if (DroppedDown()) HideDropDown();
            if (CanFocus()) SetFocus();
            break;
        case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME: case VK_UP: MoveBy(Key); break;
        case VK_DOWN:
            if (Shift.Contains(TShiftStateItem::ssAlt)) ShowDropDown();
            else MoveBy(Key);
            break;
        case VK_F4:
            if (!Shift.Contains(TShiftStateItem::ssAlt)) ShowDropDown();
            break;
    }
    FInternalSelect = WasInternal;
    TCustomEdit::KeyDown(Key, Shift);
}

void TVazCustomComboBox::KeyUp(Word& Key, TShiftState Shift) {
    if (FChanged && FLookUp && Key != VK_BACK && Key != VK_DELETE) DoLookUp();
    SyncItemIndex();
    if (Text() != FOldText && OnChange) OnChange(this);
    FOldText = Text();
    FChanged = false;
    TCustomEdit::KeyUp(Key, Shift);
}

// Completes the typed start from the first item that begins with it; the completed part stays
// selected, so typing on replaces it.
void TVazCustomComboBox::DoLookUp() {
    if (Designing(this) || !FLookUp || !FWorkMode) return;
    const String Current = Text();
    const Integer Typed = SelStart();
    const String Start = AnsiUpperCase(Current.substr(0, size_t(Typed)));
    if (Start.empty()) return;
    for (Integer I = 0; I < FItems->Count(); ++I) {
        const String& Item = FItems->Strings(I);
        if (!BeginsWith(Item, Start)) continue;
        if (FList) FList->SetItemIndex(RowOfItem(I));
        SetEditText(Current.substr(0, Start.size()) + Item.substr(Start.size(), 255));
        Perform(EM_SETSEL, WPARAM(Start.size()), LPARAM(Text().size()));
        return;
    }
}

void TVazCustomComboBox::CharMessage(TMessage& Message) {
    const char32_t C = char32_t(Message.WParam);
    TCustomForm* Form = GetParentForm(this);
    const bool Preview = Form && Form->KeyPreview();
    if (C == '\r') {
        char Key = '\r';
        if (OnKeyPress) OnKeyPress(this, Key);
        if (const Integer I = FindText(Text()); I >= 0) {
            SetEditText(FItems->Strings(I));
            Perform(EM_SETSEL, 0, 0);
            Change();
            CommitText();
            if (DroppedDown()) HideDropDown();
        }
        if (Parent()) {
            PostMessage(Parent()->Handle(), WM_KEYDOWN, VK_RETURN, 0);
            if (!Preview) PostMessage(Parent()->Handle(), WM_KEYUP, VK_RETURN, 0);
        }
        return;
    }
    if (C == 27 && Parent()) {
        if (Preview) {
            TCustomEdit::Dispatch(Message);
            return;
        }
        PostMessage(Parent()->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
        PostMessage(Parent()->Handle(), WM_KEYUP, VK_ESCAPE, 0);
    }
    if (FStyle == TComboStyle::csDropDown) {
        TCustomEdit::Dispatch(Message);
        return;
    }
    // A list to pick from: a letter picks the first item that begins with it.
    if (C == VK_BACK || C > 0x7F) return;
    const String Letter(1, char(std::toupper(int(C))));
    for (Integer I = 0; I < FItems->Count(); ++I) {
        if (!BeginsWith(FItems->Strings(I), Letter)) continue;
        if (FList && DroppedDown()) FList->SetItemIndex(RowOfItem(I));
        FItemIndex = I;
        SetEditText(FItems->Strings(I));
        SelectAll();
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Mouse, focus, enabled state, looks

void TVazCustomComboBox::MouseEnter() {
    if (!Designing(this)) {
        if (FAutoFocus) FocusOnMouseEnter(this);
        if (!FMouseInControl && Enabled()) {
            FMouseInControl = true;
            DrawButton();
            DrawBorders();
        }
    }
    TCustomEdit::MouseEnter();
}

void TVazCustomComboBox::MouseLeave() {
    if (FMouseInControl && Enabled()) {
        FMouseInControl = false;
        Invalidate();
    }
    TCustomEdit::MouseLeave();
}

void TVazCustomComboBox::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    const bool OverButton = FStyle == TComboStyle::csDropDownList || PtInRect(&static_cast<const RECT&>(ButtonRect()), POINT{X, Y});
    if (OverButton && Cursor() != crArrow) {
        FOldCursor = Cursor();
        SetCursor(crArrow);
    } else if (!OverButton && Cursor() == crArrow) {
        SetCursor(FOldCursor);
    }
    TCustomEdit::MouseMove(Shift, X, Y);
}

void TVazCustomComboBox::MouseDownMessage(TMessage& Message) {
    const bool WasOpen = FDroppedDown && DroppedDown();
    TCustomEdit::Dispatch(Message);
    if (Designing(this)) return;
    const TPoint P = MessagePos(Message);
    const bool Counts = FStyle == TComboStyle::csDropDownList || PtInRect(&static_cast<const RECT&>(ButtonRect()), P);
    if (Counts && !WasOpen) ShowDropDown();
}

void TVazCustomComboBox::EnabledChanged() {
    if (!Enabled()) {
        FOldColor = FButton->Color();
        FOldColorTo = FButton->ColorTo();
        FButton->SetColor(clWhite);
        FButton->SetColorTo(clSilver);
    } else if (FOldColor != clNone || FOldColorTo != clNone) {
        FButton->SetColor(FOldColor);
        FButton->SetColorTo(FOldColorTo);
    } else {
        SetAppearanceStyle(FAppearanceStyle);
    }
}

void TVazCustomComboBox::ApplyXPColorScheme() { SetAppearanceStyle(VazFontCombo::GetXPColorScheme()); }

void TVazCustomComboBox::SetStyle(TComboStyle Value) {
    FStyle = Value;
    SetReadOnly(Value == TComboStyle::csDropDownList);
}

void TVazCustomComboBox::Loaded() {
    TCustomEdit::Loaded();
    SetEditRect();
    FillDropDownList();
    if (FAutoThemeAdapt && !Designing(this)) ApplyXPColorScheme();
}

void TVazCustomComboBox::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_CHAR: CharMessage(Message); return;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:  // a quick second click on the button opens the list again
            MouseDownMessage(Message);
            return;
        // Enter and Escape are the combo box's own: it passes them on to its parent itself.
        case CM_WANTSPECIALKEY:
            if (Message.WParam == VK_RETURN || Message.WParam == VK_ESCAPE) {
                Message.Result = 1;
                return;
            }
            break;
        case WM_KILLFOCUS:
            if (!Loading(this) && DroppedDown()) {
                const auto Next = reinterpret_cast<HWND>(Message.WParam);
                const HWND Window = FDropDownWindow->Handle();
                if (Next != Window && !IsChild(Window, Next)) HideDropDown();
            }
            break;
        case WM_SETFOCUS:
            TCustomEdit::Dispatch(Message);
            if (!Loading(this) && FStyle == TComboStyle::csDropDownList) HideCaret(Handle());
            return;
        case CM_ENTER:
            TCustomEdit::Dispatch(Message);
            if (!Loading(this)) {
                DrawBorders();
                FillDropDownList();
            }
            return;
        case CM_EXIT:
            TCustomEdit::Dispatch(Message);
            if (!Loading(this)) {
                DrawButton();
                DrawBorders();
            }
            return;
        case WM_CANCELMODE: case CM_CANCELMODE:
            if (!Designing(this) && DroppedDown()) HideDropDown();
            break;
        case CM_ENABLEDCHANGED:
            TCustomEdit::Dispatch(Message);
            EnabledChanged();
            return;
        case CM_FONTCHANGED:
            TCustomEdit::Dispatch(Message);
            Resize();
            return;
        case WM_THEMECHANGED:
            // Only a control that follows the theme takes its colours from it.
            if (FAutoThemeAdapt) ApplyXPColorScheme();
            break;
        case WM_PAINT: case WM_NCPAINT:
            TCustomEdit::Dispatch(Message);
            DrawButton();
            DrawBorders();
            return;
    }
    TCustomEdit::Dispatch(Message);
}

// ---------------------------------------------------------------------------------------------
// TVazOfficeComboBox

TVazOfficeComboBox::TVazOfficeComboBox(TComponent* AOwner) : TVazCustomComboBox(AOwner) { SetAutoItemSize(false); }
