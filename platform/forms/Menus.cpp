// Menu items kept in step with platform menus: every item with sub-items owns a pop-up menu
// handle, refilled from the visible sub-items whenever one of them changes.
#include "platform/forms/Menus.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/forms/ActnList.h"
#include "platform/forms/Forms.h"
#include "platform/forms/FormsPrivate.h"
#include "platform/forms/ImgList.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/user/Menu.h"

namespace {

std::set<WORD> UsedCommands;
WORD NextCommand = 0;

WORD AllocateCommand() {
    do NextCommand = NextCommand >= 0xEFFF ? 1 : WORD(NextCommand + 1);
    while (UsedCommands.count(NextCommand));
    UsedCommands.insert(NextCommand);
    return NextCommand;
}

std::vector<TMenu*>& LiveMenus() {
    static std::vector<TMenu*> Menus;
    return Menus;
}

String StripHotkey(const String& Text) {
    String Out;
    for (size_t I = 0; I < Text.size(); ++I) {
        if (Text[I] == '&' && I + 1 < Text.size()) ++I;
        Out += Text[I];
    }
    return Out;
}

String Lower(String S) {
    std::transform(S.begin(), S.end(), S.begin(), [](unsigned char C) { return char(std::tolower(C)); });
    return S;
}

struct TKeyName {
    WORD Key;
    const char* Name;
};
constexpr TKeyName KeyNames[] = {
    {VK_BACK, "BkSp"}, {VK_TAB, "Tab"}, {VK_RETURN, "Enter"}, {VK_ESCAPE, "Esc"}, {VK_SPACE, "Space"},
    {VK_PRIOR, "PgUp"}, {VK_NEXT, "PgDn"}, {VK_END, "End"}, {VK_HOME, "Home"}, {VK_LEFT, "Left"},
    {VK_UP, "Up"}, {VK_RIGHT, "Right"}, {VK_DOWN, "Down"}, {VK_INSERT, "Ins"}, {VK_DELETE, "Del"},
};

String KeyName(WORD Key) {
    for (const TKeyName& K : KeyNames)
        if (K.Key == Key) return K.Name;
    if ((Key >= '0' && Key <= '9') || (Key >= 'A' && Key <= 'Z')) return String(1, char(Key));
    if (Key >= VK_F1 && Key <= VK_F1 + 23) return "F" + std::to_string(Key - VK_F1 + 1);
    return {};
}

// The item an owner-draw message names, if a live menu holds it: by its data, or without data
// by its command.
TMenuItem* LiveItem(ULONG_PTR Data, UINT Id) {
    auto* Item = reinterpret_cast<const TMenuItem*>(Data);
    for (TMenu* Menu : LiveMenus()) {
        if (!Data) {
            if (TMenuItem* Found = Menu->FindItem(Id)) return Found;
        } else if (Menu->Items()->Contains(Item)) {
            return const_cast<TMenuItem*>(Item);
        }
    }
    return nullptr;
}

// The resolution of the form a menu shows for: its window's, or that of the control it pops up
// for; the screen's for others.
Integer MenuPixelsPerInch(TMenu* Menu) {
    TControl* Control = nullptr;
    if (auto* Main = dynamic_cast<TMainMenu*>(Menu)) Control = FindControl(Main->Window());
    else if (auto* Popup = dynamic_cast<TPopupMenu*>(Menu)) Control = dynamic_cast<TControl*>(Popup->PopupComponent());
    TCustomForm* Form = Control ? GetParentForm(Control) : nullptr;
    return Form ? Form->PixelsPerInch() : Screen->PixelsPerInch();
}

// The screen's menu font, scaled to the resolution of the menu's form.
void AssignMenuFont(TFont* Font, TMenu* Menu) {
    Font->Assign(Screen->MenuFont());
    const Integer PPI = MenuPixelsPerInch(Menu);
    if (PPI != Screen->PixelsPerInch())
        Font->SetHeight(Integer(Int64(Screen->MenuFont()->Height()) * PPI / Screen->PixelsPerInch()));
}

TOwnerDrawState DrawStateOf(UINT ItemState) {
    using enum TOwnerDrawStateItem;
    TOwnerDrawState State;
    if (ItemState & ODS_SELECTED) State.Include(odSelected);
    if (ItemState & ODS_GRAYED) State.Include(odGrayed);
    if (ItemState & ODS_DISABLED) State.Include(odDisabled);
    if (ItemState & ODS_CHECKED) State.Include(odChecked);
    if (ItemState & ODS_FOCUS) State.Include(odFocused);
    if (ItemState & ODS_DEFAULT) State.Include(odDefault);
    if (ItemState & ODS_HOTLIGHT) State.Include(odHotLight);
    return State;
}

// The character after the single "&" of a caption, lower-cased; 0 for none.
char Mnemonic(const String& Caption) {
    for (size_t I = 0; I + 1 < Caption.size(); ++I) {
        if (Caption[I] != '&') continue;
        if (Caption[I + 1] != '&') return char(std::tolower(static_cast<unsigned char>(Caption[I + 1])));
        ++I;
    }
    return 0;
}

}  // namespace

// The hidden window that owns the pop-up menus while they show and hears their commands.
HWND PopupListWindow() {
    static HWND Wnd = nullptr;
    if (IsWindow(Wnd)) return Wnd;
    static bool Registered = false;
    if (!Registered) {
        WNDCLASSEX C;
        C.lpfnWndProc = [](HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) -> LRESULT {
            TMessage M{Msg, WParam, LParam, 0};
            if (TMenu::DispatchMenuMessage(M)) return M.Result;
            return DefWindowProc(Wnd, Msg, WParam, LParam);
        };
        C.lpszClassName = "TPopupList";
        RegisterClassEx(&C);
        Registered = true;
    }
    Wnd = CreateWindowEx(WS_EX_TOOLWINDOW, "TPopupList", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    return Wnd;
}

// ---------------------------------------------------------------------------------------------
// Shortcuts

TShortCut ShortCut(WORD Key, TShiftState Shift) {
    if (Key & 0xFF00) return scNone;
    TShortCut Result = Key;
    if (Shift.Contains(TShiftStateItem::ssShift)) Result |= scShift;
    if (Shift.Contains(TShiftStateItem::ssCtrl)) Result |= scCtrl;
    if (Shift.Contains(TShiftStateItem::ssAlt)) Result |= scAlt;
    return Result;
}

void ShortCutToKey(TShortCut Value, WORD& Key, TShiftState& Shift) {
    Key = Value & 0xFF;
    Shift = {};
    if (Value & scShift) Shift.Include(TShiftStateItem::ssShift);
    if (Value & scCtrl) Shift.Include(TShiftStateItem::ssCtrl);
    if (Value & scAlt) Shift.Include(TShiftStateItem::ssAlt);
}

TShortCut ShortCutFromMessage(const TMessage& Message) {
    return ShortCut(Word(Message.WParam), KeyDataToShiftState(Message.LParam));
}

String ShortCutToText(TShortCut Value) {
    String Name = KeyName(Value & 0xFF);
    if (Name.empty()) return {};
    String Prefix;
    if (Value & scShift) Prefix += "Shift+";
    if (Value & scCtrl) Prefix += "Ctrl+";
    if (Value & scAlt) Prefix += "Alt+";
    return Prefix + Name;
}

TShortCut TextToShortCut(const String& Text) {
    TShortCut Modifiers = 0;
    String Rest = Text;
    for (auto [Name, Bit] : {std::pair{"shift+", scShift}, std::pair{"ctrl+", scCtrl}, std::pair{"alt+", scAlt}}) {
        String L = Lower(Rest);
        if (L.rfind(Name, 0) == 0) {
            Modifiers |= Bit;
            Rest = Rest.substr(std::char_traits<char>::length(Name));
        }
    }
    for (WORD Key = 1; Key < 0x100; ++Key)
        if (String N = KeyName(Key); !N.empty() && Lower(N) == Lower(Rest)) return TShortCut(Key | Modifiers);
    return scNone;
}

// ---------------------------------------------------------------------------------------------
// Items

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), FCommand(AllocateCommand()) {}

TMenuItem::~TMenuItem() {
    while (!FItems.empty()) delete FItems.back();
    if (FParent) FParent->Remove(this);
    if (FHandle && IsMenu(FHandle)) DestroyMenu(FHandle);
    UsedCommands.erase(FCommand);
}

TMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* Root = this;
    while (Root->FParent) Root = Root->FParent;
    return Root->FMenu;
}

HMENU TMenuItem::Handle() {
    if (!FHandle || !IsMenu(FHandle)) {
        // Sub-menus whose handle the window took with it are made again.
        TMenu* Menu = FParent ? nullptr : FMenu;
        FHandle = Menu && Menu->IsMainMenu() ? CreateMenu() : CreatePopupMenu();
        Refill();
    }
    return FHandle;
}

void TMenuItem::Refill() {
    if (!FHandle || !IsMenu(FHandle)) return;
    while (GetMenuItemCount(FHandle) > 0) RemoveMenu(FHandle, 0, MF_BYPOSITION);
    for (TMenuItem* Item : ShownItems()) Item->AppendTo(FHandle);
}

bool TMenuItem::ReducesLines() const {
    if (FAutoLineReduction != TMenuItemAutoFlag::maParent) return FAutoLineReduction == TMenuItemAutoFlag::maAutomatic;
    if (FParent) return FParent->ReducesLines();
    return FMenu && FMenu->FAutoLineReduction == TMenuItemAutoFlag::maAutomatic;
}

std::vector<TMenuItem*> TMenuItem::ShownItems() const {
    auto* Main = !FParent ? dynamic_cast<TMainMenu*>(FMenu) : nullptr;
    std::vector<TMenuItem*> Shown;
    for (TMenuItem* Item : Main ? Main->BarItems() : FItems)
        if (Item->FVisible) Shown.push_back(Item);
    if (!ReducesLines()) return Shown;
    // No separator first, last, or after another one.
    std::vector<TMenuItem*> Reduced;
    for (TMenuItem* Item : Shown)
        if (!Item->IsLine() || (!Reduced.empty() && !Reduced.back()->IsLine())) Reduced.push_back(Item);
    while (!Reduced.empty() && Reduced.back()->IsLine()) Reduced.pop_back();
    return Reduced;
}

void TMenuItem::AppendTo(HMENU Menu) {
    String Text = FCaption;
    if (FShortCut != scNone) Text += "\t" + ShortCutToText(FShortCut);
    MENUITEMINFO Info;
    Info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING | MIIM_DATA;
    // An owner-drawn separator is measured and drawn by its menu, and still skipped when chosen.
    Info.fType = (IsLine() ? MFT_SEPARATOR : MFT_STRING) | (FRadioItem ? MFT_RADIOCHECK : 0) |
                 (IsOwnerDrawn() ? MFT_OWNERDRAW : 0) |
                 (FBreak == TMenuBreak::mbBreak ? MFT_MENUBREAK : 0) | (FBreak == TMenuBreak::mbBarBreak ? MFT_MENUBARBREAK : 0);
    Info.fState = (FChecked ? MFS_CHECKED : 0) | (FEnabled ? 0 : MFS_GRAYED) | (FDefault ? MFS_DEFAULT : 0);
    Info.wID = FCommand;
    Info.hSubMenu = FItems.empty() ? nullptr : Handle();
    Info.dwTypeData = Text.data();
    Info.dwItemData = reinterpret_cast<ULONG_PTR>(this);
    InsertMenuItem(Menu, UINT(-1), TRUE, &Info);
}

void TMenuItem::RefillAll() {
    Refill();
    for (TMenuItem* Item : FItems) Item->RefillAll();
}

bool TMenuItem::IsOwnerDrawn() const {
    TMenu* Menu = GetParentMenu();
    if (!Menu) return false;
    return Menu->FOwnerDraw || (!IsLine() && Menu->FImages && FImageIndex >= 0);
}

bool TMenuItem::Contains(const TMenuItem* Item) const {
    if (this == Item) return true;
    return std::any_of(FItems.begin(), FItems.end(), [&](const TMenuItem* Child) { return Child->Contains(Item); });
}

void TMenuItem::MeasureItem(TCanvas* ACanvas, Integer& Width, Integer& Height) {
    TCustomImageList* Images = GetParentMenu()->FImages;
    Integer ImageWidth = Images ? Images->Width() : 16;
    String Text = StripHotkey(FCaption);
    if (FShortCut != scNone) Text += "    " + ShortCutToText(FShortCut);
    Width = ImageWidth + 8 + ACanvas->TextWidth(Text) + 16;
    Height = std::max(ACanvas->TextHeight("Ay") + 6, (Images ? Images->Height() : 0) + 4);
    if (OnMeasureItem) OnMeasureItem(this, ACanvas, Width, Height);
}

void TMenuItem::DrawItem(TCanvas* ACanvas, const TRect& ARect, TOwnerDrawState State) {
    const bool Selected = State.Contains(TOwnerDrawStateItem::odSelected);
    if (OnDrawItem) OnDrawItem(this, ACanvas, ARect, Selected);
    else if (OnAdvancedDrawItem) OnAdvancedDrawItem(this, ACanvas, ARect, State);
    else DefaultDrawItem(ACanvas, ARect, Selected);
}

void TMenuItem::DefaultDrawItem(TCanvas* ACanvas, const TRect& ARect, bool Selected) {
    TCustomImageList* Images = GetParentMenu()->FImages;
    ACanvas->Brush()->SetColor(Selected ? clHighlight : clMenu);
    ACanvas->FillRect(ARect);
    Integer ImageWidth = Images ? Images->Width() : 16;
    if (Images && FImageIndex >= 0 && FImageIndex < Images->Count())
        Images->Draw(ACanvas, ARect.Left + 2, ARect.Top + (ARect.Height() - Images->Height()) / 2, FImageIndex, FEnabled);
    ACanvas->Font()->SetColor(!FEnabled ? clGrayText : Selected ? clHighlightText : clMenuText);
    ACanvas->Brush()->SetStyle(TBrushStyle::bsClear);
    TRect Text = ARect;
    Text.Left += ImageWidth + 8;
    ACanvas->TextRect(Text, FCaption, {TTextFormats::tfVerticalCenter, TTextFormats::tfSingleLine});
    if (FShortCut != scNone) {
        Text.Right -= 8;
        ACanvas->TextRect(Text, ShortCutToText(FShortCut),
                          {TTextFormats::tfRight, TTextFormats::tfVerticalCenter, TTextFormats::tfSingleLine, TTextFormats::tfNoPrefix});
    }
}

void TMenuItem::Changed() {
    if (FParent) FParent->Refill();
    if (TMenu* Menu = GetParentMenu()) Menu->MenuChanged(this, this, true);
}

void TMenuItem::SetCaption(const String& Value) {
    if (FCaption == Value) return;
    FCaption = Value;
    Changed();
}

void TMenuItem::SetChecked(bool Value) {
    if (FChecked == Value) return;
    FChecked = Value;
    if (Value && FRadioItem && FParent)
        for (TMenuItem* Sibling : FParent->FItems)
            if (Sibling != this && Sibling->FRadioItem && Sibling->FGroupIndex == FGroupIndex) Sibling->FChecked = false;
    Changed();
}

void TMenuItem::SetRadioItem(bool Value) {
    if (FRadioItem == Value) return;
    FRadioItem = Value;
    Changed();
}

void TMenuItem::SetGroupIndex(Byte Value) {
    if (FGroupIndex == Value) return;
    FGroupIndex = Value;
    if (FChecked && FRadioItem) {
        FChecked = false;
        SetChecked(true);  // the others of the new group give way
    }
    Changed();
}

void TMenuItem::SetDefault(bool Value) {
    if (FDefault == Value) return;
    if (Value && FParent)
        for (TMenuItem* Sibling : FParent->FItems) Sibling->FDefault = false;
    FDefault = Value;
    Changed();
}

void TMenuItem::SetEnabled(bool Value) {
    if (FEnabled == Value) return;
    FEnabled = Value;
    Changed();
}

void TMenuItem::SetVisible(bool Value) {
    if (FVisible == Value) return;
    FVisible = Value;
    Changed();
}

void TMenuItem::SetShortCut(TShortCut Value) {
    if (FShortCut == Value) return;
    FShortCut = Value;
    Changed();
}

void TMenuItem::SetBreak(TMenuBreak Value) {
    if (FBreak == Value) return;
    FBreak = Value;
    Changed();
}

void TMenuItem::SetImageIndex(Integer Value) {
    if (FImageIndex == Value) return;
    FImageIndex = Value;
    Changed();
}

TBitmap* TMenuItem::Bitmap() {
    if (!FBitmap) FBitmap = std::make_unique<TBitmap>();
    return FBitmap.get();
}

void TMenuItem::SetBitmap(TBitmap* Value) {
    Bitmap()->Assign(Value);
    Changed();
}

bool TMenuItem::HasBitmap() const { return FBitmap && !FBitmap->Empty(); }

void TMenuItem::SetAutoLineReduction(TMenuItemAutoFlag Value) {
    if (FAutoLineReduction == Value) return;
    FAutoLineReduction = Value;
    Refill();
    Changed();
}

TComponent* TMenuItem::GetParentComponent() const {
    if (!FParent) return nullptr;
    if (!FParent->FParent) return FParent->FMenu;
    return FParent;
}

Integer TMenuItem::MenuIndex() const { return FParent ? FParent->IndexOf(this) : -1; }

void TMenuItem::SetMenuIndex(Integer Value) {
    if (!FParent) return;
    TMenuItem* Parent = FParent;
    const Integer Target = std::clamp<Integer>(Value, 0, Parent->Count() - 1);
    if (Target == MenuIndex()) return;
    std::erase(Parent->FItems, this);
    Parent->FItems.insert(Parent->FItems.begin() + Target, this);
    Parent->Refill();
    if (TMenu* Menu = GetParentMenu()) Menu->MenuChanged(this, this, true);
}

Integer TMenuItem::IndexOf(const TMenuItem* Item) const {
    auto It = std::find(FItems.begin(), FItems.end(), Item);
    return It == FItems.end() ? -1 : Integer(It - FItems.begin());
}

TMenuItem* TMenuItem::Find(const String& ACaption) const {
    String Wanted = Lower(StripHotkey(ACaption));
    for (TMenuItem* Item : FItems)
        if (Lower(StripHotkey(Item->FCaption)) == Wanted) return Item;
    return nullptr;
}

void TMenuItem::Add(TMenuItem* Item) { Insert(Count(), Item); }

void TMenuItem::Insert(Integer Index, TMenuItem* Item) {
    if (!Item || Item->FParent || Item == this) throw EInvalidOperation("Menu item already used");
    if (Index < 0 || Index > Count()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    bool WasLeaf = FItems.empty();
    FItems.insert(FItems.begin() + Index, Item);
    Item->FParent = this;
    // An item that gets its first sub-item becomes a sub-menu in its parent's menu.
    if (WasLeaf) Changed();
    Refill();
    if (TMenu* Menu = GetParentMenu()) Menu->MenuChanged(this, Item, true);
}

void TMenuItem::Remove(TMenuItem* Item) {
    auto It = std::find(FItems.begin(), FItems.end(), Item);
    if (It == FItems.end()) return;
    FItems.erase(It);
    Item->FParent = nullptr;
    Refill();
    if (FItems.empty()) Changed();
    if (TMenu* Menu = GetParentMenu()) Menu->MenuChanged(this, nullptr, true);
}

void TMenuItem::Delete(Integer Index) {
    if (Index < 0 || Index >= Count()) throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    delete FItems[size_t(Index)];
}

void TMenuItem::Clear() {
    while (!FItems.empty()) delete FItems.back();
}

void TMenuItem::Click() {
    if (!FEnabled) return;
    auto* Action = dynamic_cast<TCustomAction*>(this->Action());
    // An AutoCheck action flips the mark itself, through the link.
    if (FAutoCheck && !(Action && Action->AutoCheck())) SetChecked(!FChecked);
    if (OnClick) OnClick(this);
    else if (FActionLink) FActionLink->Execute(this);
}

TBasicAction* TMenuItem::Action() const { return FActionLink ? FActionLink->Action() : nullptr; }

void TMenuItem::SetAction(TBasicAction* Value) {
    if (!Value) {
        FActionLink.reset();
        return;
    }
    if (!FActionLink) {
        FActionLink = std::make_unique<TMenuActionLink>(this);
        static_cast<TBasicActionLink*>(FActionLink.get())->AssignClient(this);
    }
    FActionLink->SetAction(Value);
    FActionLink->OnChange = [this](TObject* Sender) {
        if (Sender && Sender == Action()) ActionChange(Sender, false);
    };
    ActionChange(Value, IsLoading(Value));
}

void TMenuItem::ActionChange(TObject* Sender, bool CheckDefaults) {
    auto* A = dynamic_cast<TCustomAction*>(Sender);
    if (!A) return;
    if (!CheckDefaults || FCaption.empty()) SetCaption(A->Caption());
    if (!CheckDefaults || !FChecked) SetChecked(A->Checked());
    if (!CheckDefaults || FEnabled) SetEnabled(A->Enabled());
    if (!CheckDefaults || FGroupIndex == 0) SetGroupIndex(Byte(A->GroupIndex()));
    if (!CheckDefaults || FHint.empty()) SetHint(A->Hint());
    if (!CheckDefaults || FImageIndex < 0) SetImageIndex(A->ImageIndex());
    if (!CheckDefaults || FShortCut == scNone) SetShortCut(A->ShortCut());
    if (!CheckDefaults || FVisible) SetVisible(A->Visible());
}

void TMenuItem::InitiateAction() {
    if (FActionLink) FActionLink->Update();
}

TMenuItem* TMenuItem::FindCommand(WORD Command) {
    if (FCommand == Command && FParent) return this;
    for (TMenuItem* Item : FItems)
        if (TMenuItem* Found = Item->FindCommand(Command)) return Found;
    return nullptr;
}

TMenuItem* TMenuItem::FindHandle(HMENU Menu) {
    if (FHandle == Menu && !FItems.empty()) return this;
    for (TMenuItem* Item : FItems)
        if (TMenuItem* Found = Item->FindHandle(Menu)) return Found;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Menus

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(std::make_unique<TMenuItem>(nullptr)) {
    FItems->FMenu = this;
    LiveMenus().push_back(this);
}

TMenu::~TMenu() {
    std::erase(LiveMenus(), this);
}

void TMenu::SetImages(TCustomImageList* Value) {
    if (FImages) FImages->RemoveFreeNotification(this);
    FImages = Value;
    if (FImages) FImages->FreeNotification(this);
}

void TMenu::SetOwnerDraw(bool Value) {
    if (FOwnerDraw == Value) return;
    FOwnerDraw = Value;
    UpdateItems();
}

void TMenu::SetAutoLineReduction(TMenuItemAutoFlag Value) {
    if (FAutoLineReduction == Value) return;
    FAutoLineReduction = Value;
    UpdateItems();
}

void TMenu::UpdateItems() {
    FItems->RefillAll();
    MenuChanged(this, nullptr, true);
}

void TMenu::MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild) {
    if (OnChange) OnChange(Sender, Source, Rebuild);
}

TMenuItem* TMenu::FindItem(UINT_PTR Value, TFindItemKind Kind) const {
    switch (Kind) {
        case TFindItemKind::fkCommand: return FItems->FindCommand(WORD(Value));
        case TFindItemKind::fkHandle: return FItems->FindHandle(reinterpret_cast<HMENU>(Value));
        case TFindItemKind::fkShortCut: break;
    }
    std::function<TMenuItem*(TMenuItem*)> Find = [&](TMenuItem* Parent) -> TMenuItem* {
        for (TMenuItem* Item : Parent->FItems) {
            if (Item->FShortCut == TShortCut(Value)) return Item;
            if (TMenuItem* Found = Find(Item)) return Found;
        }
        return nullptr;
    };
    return Value ? Find(FItems.get()) : nullptr;
}

void TMenu::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FImages) FImages = nullptr;
}

bool TMenu::DispatchCommand(WORD Command) {
    TMenuItem* Item = FindItem(Command);
    if (!Item) return false;
    Item->Click();
    return true;
}

bool TMenu::DispatchPopup(HMENU Menu) {
    TMenuItem* Item = FindItem(reinterpret_cast<UINT_PTR>(Menu), TFindItemKind::fkHandle);
    if (!Item) return false;
    for (TMenuItem* Child : std::vector<TMenuItem*>(Item->FItems)) Child->InitiateAction();
    if (Item->FParent) Item->Click();
    else RootPopup();
    return true;
}

bool TMenu::IsShortCut(WORD Key, TShiftState Shift) {
    TShortCut Wanted = ShortCut(Key, Shift);
    if (Wanted == scNone) return false;
    std::function<TMenuItem*(TMenuItem*)> Find = [&](TMenuItem* Parent) -> TMenuItem* {
        for (TMenuItem* Item : Parent->FItems) {
            if (!Item->FVisible || !Item->FEnabled) continue;
            if (Item->FShortCut == Wanted) return Item;
            if (TMenuItem* Found = Find(Item)) return Found;
        }
        return nullptr;
    };
    TMenuItem* Item = Find(FItems.get());
    if (!Item) return false;
    Item->Click();
    return true;
}

bool TMenu::IsShortCut(const TMessage& Message) {
    return IsShortCut(Word(Message.WParam), KeyDataToShiftState(Message.LParam));
}

bool TMenu::ProcessMenuChar(TMessage& Message) {
    TMenuItem* Parent = FItems->FindHandle(reinterpret_cast<HMENU>(Message.LParam));
    if (!Parent) return false;
    const char Wanted = char(std::tolower(int(LOWORD(Message.WParam) & 0xFF)));
    std::vector<Integer> Matches;  // positions among the shown items
    Integer Position = 0;
    for (TMenuItem* Item : Parent->FItems) {
        if (!Item->FVisible) continue;
        if (Item->FEnabled && Mnemonic(Item->FCaption) == Wanted) Matches.push_back(Position);
        ++Position;
    }
    if (Matches.empty()) return false;
    Message.Result = MAKELRESULT(Matches[0], Matches.size() == 1 ? MNC_EXECUTE : MNC_SELECT);
    return true;
}

bool TMenu::DispatchMenuMessage(TMessage& Message) {
    const std::vector<TMenu*> Menus = LiveMenus();
    const auto Any = [&](auto Handles) { return std::any_of(Menus.begin(), Menus.end(), Handles); };
    switch (Message.Msg) {
        case WM_COMMAND:
            if (HIWORD(Message.WParam) > 1 || Message.LParam != 0) return false;
            return Any([&](TMenu* M) { return M->DispatchCommand(LOWORD(Message.WParam)); });
        case WM_INITMENUPOPUP:
            if (HIWORD(Message.LParam) != 0) return false;  // the system menu
            return Any([&](TMenu* M) { return M->DispatchPopup(reinterpret_cast<HMENU>(Message.WParam)); });
        case WM_MENUCHAR: return Any([&](TMenu* M) { return M->ProcessMenuChar(Message); });
        case WM_MENUSELECT: MenuSelect(Message); return false;  // the window may watch it too
        case WM_MEASUREITEM:
        case WM_DRAWITEM:
            if (!OwnerDrawMessage(Message.Msg, Message.LParam)) return false;
            Message.Result = 1;
            return true;
    }
    return false;
}

void TMenu::MenuSelect(const TMessage& Message) {
    const UINT Flags = HIWORD(Message.WParam);
    const auto Menu = reinterpret_cast<HMENU>(Message.LParam);
    TMenuItem* Item = nullptr;
    if (Flags != 0xFFFF || Menu) {
        for (TMenu* M : LiveMenus()) {
            TMenuItem* Parent = M->FItems->FindHandle(Menu);
            if (!Parent) continue;
            if (!(Flags & MF_POPUP)) Item = M->FindItem(LOWORD(Message.WParam));
            else if (HMENU Sub = GetSubMenu(Menu, LOWORD(Message.WParam))) Item = M->FItems->FindHandle(Sub);
            break;
        }
    }
    Application->SetHint(Item ? GetLongHint(Item->Hint()) : String());
}

bool TMenu::OwnerDrawMessage(UINT Msg, LPARAM LParam) {
    TCanvas Canvas;
    if (Msg == WM_MEASUREITEM) {
        auto* Mis = reinterpret_cast<MEASUREITEMSTRUCT*>(LParam);
        TMenuItem* Item = Mis->CtlType == ODT_MENU ? LiveItem(Mis->itemData, Mis->itemID) : nullptr;
        if (!Item) return false;
        Canvas.SetHandle(ScreenMeasureDC());
        AssignMenuFont(Canvas.Font(), Item->GetParentMenu());
        Integer Width = 0, Height = 0;
        Item->MeasureItem(&Canvas, Width, Height);
        Mis->itemWidth = UINT(std::max<Integer>(Width, 0));
        Mis->itemHeight = UINT(std::max<Integer>(Height, 0));
    } else {
        auto* Dis = reinterpret_cast<DRAWITEMSTRUCT*>(LParam);
        TMenuItem* Item = Dis->CtlType == ODT_MENU ? LiveItem(Dis->itemData, Dis->itemID) : nullptr;
        if (!Item) return false;
        Canvas.SetHandle(Dis->hDC);
        AssignMenuFont(Canvas.Font(), Item->GetParentMenu());
        Item->DrawItem(&Canvas, Dis->rcItem, DrawStateOf(Dis->itemState));
    }
    Canvas.SetHandle(nullptr);
    return true;
}

TMainMenu::~TMainMenu() { SetWindow(nullptr); }

void TMainMenu::SetWindow(HWND Wnd) {
    if (FWindow && IsWindow(FWindow) && GetMenu(FWindow) == Items()->FHandle) ::SetMenu(FWindow, nullptr);
    FWindow = Wnd;
    if (FWindow) ::SetMenu(FWindow, Handle());
}

void TMainMenu::MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild) {
    TMenu::MenuChanged(Sender, Source, Rebuild);
    if (!FWindow || !IsWindow(FWindow)) return;
    // An MDI frame's client puts a maximised child's buttons back on the refilled bar.
    auto* Form = dynamic_cast<TCustomForm*>(FindControl(FWindow));
    if (Form && Form->ClientHandle())
        SendMessage(Form->ClientHandle(), WM_MDISETMENU, reinterpret_cast<WPARAM>(Handle()),
                    reinterpret_cast<LPARAM>(Form->WindowMenu() ? Form->WindowMenu()->Handle() : nullptr));
    DrawMenuBar(FWindow);
}

std::vector<TMenuItem*> TMainMenu::BarItems() const {
    std::vector<TMenuItem*> Bar;
    std::set<Byte> Merging;
    if (FMerged)
        for (TMenuItem* Item : FMerged->Items()->FItems) Merging.insert(Item->FGroupIndex);
    for (TMenuItem* Item : Items()->FItems)
        if (!Merging.count(Item->FGroupIndex)) Bar.push_back(Item);
    if (FMerged) Bar.insert(Bar.end(), FMerged->Items()->FItems.begin(), FMerged->Items()->FItems.end());
    std::stable_sort(Bar.begin(), Bar.end(), [](TMenuItem* A, TMenuItem* B) { return A->FGroupIndex < B->FGroupIndex; });
    return Bar;
}

void TMainMenu::Merge(TMainMenu* Menu) {
    if (Menu == FMerged || Menu == this) return;
    if (FMerged) FMerged->RemoveFreeNotification(this);
    FMerged = Menu;
    if (Menu) Menu->FreeNotification(this);
    Items()->Refill();
    MenuChanged(this, nullptr, true);
}

void TMainMenu::Unmerge(TMainMenu* Menu) {
    if (Menu && Menu == FMerged) Merge(nullptr);
}

void TMainMenu::Notification(TComponent* AComponent, TOperation Operation) {
    TMenu::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FMerged) {
        FMerged = nullptr;
        Items()->Refill();
    }
}

void TPopupMenu::DoPopup(TObject* Sender) {
    if (OnPopup) OnPopup(Sender);
}

void TPopupMenu::RootPopup() {
    if (!FPopping) DoPopup(this);
}

void TPopupMenu::Popup(Integer X, Integer Y) {
    FPopupPoint = {X, Y};
    // The menu may be filled in OnPopup: it runs before the menu is tracked.
    DoPopup(this);
    UINT Flags = FAlignment == TPopupAlignment::paRight    ? TPM_RIGHTALIGN
                 : FAlignment == TPopupAlignment::paCenter ? TPM_CENTERALIGN
                                                           : TPM_LEFTALIGN;
    Flags |= FTrackButton == TTrackButton::tbRightButton ? TPM_RIGHTBUTTON : TPM_LEFTBUTTON;
    FPopping = true;
    TScopeGuard Popped([&] { FPopping = false; });
    TrackPopupMenu(Handle(), Flags, X, Y, 0, PopupListWindow(), nullptr);
}
