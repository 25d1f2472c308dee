// The Office popup and main menus: their stylers, options, update bracket, item hooks, popping up
// and drawing handlers.
#include <algorithm>
#include <memory>

#include "platform/forms/Forms.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/Menu.h"
#include "toolbarlook/VazMenuUtilPrivate.h"

namespace {

using enum TComponentStateItem;

// The draw handler a menu puts on its items; it tells a hooked item by its type and menu.
template <typename TMenuClass>
struct TDrawHook {
    TMenuClass* Menu;
    void operator()(TObject* Sender, TCanvas* Canvas, TRect R, TOwnerDrawState State) const {
        Menu->AdvancedDrawItem(Sender, Canvas, R, State);
    }
};

// The measure handler likewise.
template <typename TMenuClass>
struct TMeasureHook {
    TMenuClass* Menu;
    void operator()(TObject* Sender, TCanvas* Canvas, Integer& Width, Integer& Height) const {
        Menu->ExpandItemWidth(Sender, Canvas, Width, Height);
    }
};

template <typename THook, typename TEvent, typename TMenuClass>
void Unhook(TEvent& Event, TMenuClass* Menu) {
    if (const auto* Hook = Event.template target<THook>(); Hook && Hook->Menu == Menu) Event = nullptr;
}

}  // namespace

template <typename TBase>
TVazMenu<TBase>::TVazMenu(TComponent* AOwner) : TBase(AOwner), FItemMeasures(std::make_unique<TMenuItemMeasures>()) {
    TBase::SetOwnerDraw(true);
}

template <typename TBase>
TVazMenu<TBase>::~TVazMenu() {
    ForgetRemeasure(this);
    if (FMenuStyler) FMenuStyler->RemoveFreeNotification(this);
    FMenuStyler = nullptr;
    if (FCurrentMenuStyler && FCurrentMenuStyler->Menu() == this) FCurrentMenuStyler->SetMenu(nullptr);
    delete FInternalMenuStyler;
    FInternalMenuStyler = FCurrentMenuStyler = nullptr;
}

template <typename TBase>
void TVazMenu<TBase>::MakeInternalStyler() {
    FMenuStyler = nullptr;
    FInternalMenuStyler = NewInternalStyler();
    FInternalMenuStyler->SetName("InternalMenuStyler");
    FInternalMenuStyler->SetSubComponent(true);
    FCurrentMenuStyler = FInternalMenuStyler;
}

template <typename TBase>
void TVazMenu<TBase>::BindStyler() {
    FCurrentMenuStyler->SetMenu(this);
}

template <typename TBase>
void TVazMenu<TBase>::SetMenuStyler(TCustomVazMenuStyler* Value) {
    if (Value == FMenuStyler) return;
    if (FMenuStyler && FMenuStyler != FInternalMenuStyler) FMenuStyler->RemoveFreeNotification(this);
    if (Value) {
        if (!TBase::ComponentState().Contains(csLoading)) {
            delete FInternalMenuStyler;
            FInternalMenuStyler = nullptr;
        }
        FMenuStyler = FCurrentMenuStyler = Value;
        Value->FreeNotification(this);
    } else {
        MakeInternalStyler();
    }
    BindStyler();
}

template <typename TBase>
void TVazMenu<TBase>::SetDisabledImages(TCustomImageList* Value) {
    if (FDisabledImages) FDisabledImages->RemoveFreeNotification(this);
    FDisabledImages = Value;
    if (Value) Value->FreeNotification(this);
}

template <typename TBase>
void TVazMenu<TBase>::BeginUpdate() {
    FMenuUpdating = true;
    ++FUpdateRef;
}

template <typename TBase>
void TVazMenu<TBase>::EndUpdate() {
    if (FUpdateRef > 0) --FUpdateRef;
    if (FUpdateRef > 0) return;
    HookItems(TBase::Items(), true);
    FMenuUpdating = false;
}

template <typename TBase>
String TVazMenu<TBase>::Version() {
    const Integer Nr = GetVersionNr();
    return Format("%d.%d.%d.%d", {(Nr >> 24) & 0xFF, (Nr >> 16) & 0xFF, (Nr >> 8) & 0xFF, Nr & 0xFF});
}

template <typename TBase>
void TVazMenu<TBase>::ExpandItemWidth(TObject* Sender, TCanvas* ACanvas, Integer& Width, Integer& Height) {
    if (auto* Item = dynamic_cast<TMenuItem*>(Sender)) FItemMeasures->Measure(Item, ACanvas, Width, Height, SideBarShown(Item));
}

template <typename TBase>
void TVazMenu<TBase>::HookItems(TMenuItem* Item, bool Recursive) {
    if (!Item || TBase::ComponentState().Contains(csLoading)) return;
    using TMenuClass = std::conditional_t<std::is_same_v<TBase, TPopupMenu>, TVazPopupMenu, TVazMainMenu>;
    auto* Self = static_cast<TMenuClass*>(this);
    const auto* Hook = Item->OnAdvancedDrawItem.template target<TDrawHook<TMenuClass>>();
    const bool Root = !Item->Parent();
    if (!Root && !(Hook && Hook->Menu == Self)) {
        if (!Item->OnMeasureItem) Item->OnMeasureItem = TMeasureHook<TMenuClass>{Self};
        if (!Item->OnAdvancedDrawItem && !Item->OnDrawItem) Item->OnAdvancedDrawItem = TDrawHook<TMenuClass>{Self};
    }
    if (Recursive || Root)
        for (Integer I = 0; I < Item->Count(); ++I) HookItems(Item->Items(I), true);
}

template <typename TBase>
void TVazMenu<TBase>::UnhookItems(TMenuItem* Item) {
    using TMenuClass = std::conditional_t<std::is_same_v<TBase, TPopupMenu>, TVazPopupMenu, TVazMainMenu>;
    auto* Self = static_cast<TMenuClass*>(this);
    Unhook<TMeasureHook<TMenuClass>>(Item->OnMeasureItem, Self);
    Unhook<TDrawHook<TMenuClass>>(Item->OnAdvancedDrawItem, Self);
    for (Integer I = 0; I < Item->Count(); ++I) UnhookItems(Item->Items(I));
}

template <typename TBase>
void TVazMenu<TBase>::Loaded() {
    TBase::Loaded();
    TBase::SetOwnerDraw(true);
    HookItems(TBase::Items(), true);
    if (FInternalMenuStyler && FInternalMenuStyler != FCurrentMenuStyler) {
        delete FInternalMenuStyler;
        FInternalMenuStyler = nullptr;
    }
}

template <typename TBase>
void TVazMenu<TBase>::Notification(TComponent* AComponent, TOperation Operation) {
    TBase::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FMenuStyler && FMenuStyler->Owner() != this) {
        FMenuStyler = FCurrentMenuStyler = nullptr;  // also while going: the destructor must not reach it
        if (!TBase::ComponentState().Contains(csDestroying)) {
            MakeInternalStyler();
            BindStyler();
        }
    }
    if (AComponent == TBase::Images()) TBase::SetImages(nullptr);
    if (AComponent == FDisabledImages) FDisabledImages = nullptr;
}

// The Part of the menus gives these no stored defaults but OwnerDraw's: they are always written.
template <typename TBase>
const TPropTable* TVazMenu<TBase>::PublishedProperties() const {
    using C = TVazMenu<TBase>;
    static const TPropTable Table(
        TBase::PublishedProperties(),
        {ComponentProp("MenuStyler", &C::MenuStyler, &C::SetMenuStyler),
         BooleanProp("ShowNotes", &C::ShowNotes, &C::SetShowNotes),
         BooleanProp("IntlKeybShortCuts", &C::IntlKeybShortCuts, &C::SetIntlKeybShortCuts),
         EnumerationProp("ActionImages", {"aiNormal", "aiLarge"}, &C::ActionImages, &C::SetActionImages),
         ComponentProp("DisabledImages", &C::DisabledImages, &C::SetDisabledImages),
         BooleanProp("OwnerDraw", &C::OwnerDraw, &C::SetOwnerDraw, true),
         NotStored(StringProp("Version", &C::Version, &C::SetVersion))});
    return &Table;
}

template class TVazMenu<TPopupMenu>;
template class TVazMenu<TMainMenu>;

// ---------------------------------------------------------------------------------------------
// Popup menu

TVazPopupMenu::TVazPopupMenu(TComponent* AOwner) : TVazMenu<TPopupMenu>(AOwner) {
    MakeInternalStyler();
    BindStyler();
}

TCustomVazMenuStyler* TVazPopupMenu::NewInternalStyler() { return new TCustomVazMenuStyler(this); }

void TVazPopupMenu::MenuChanged(TObject* Sender, TMenuItem* Source, bool Rebuild) {
    TMenuItem* Changed = Source ? Source : Items();
    if (!Source) FItemMeasures->Clear();  // items may have gone
    if (FDirectUpdate) {
        HookItems(Changed, true);
        if (!FMenuUpdating) RefreshVazMenu(this, false);
    } else if (FMenuUpdating) {
        RefreshVazMenu(this, false);
    } else {
        HookItems(Changed, true);
    }
    TPopupMenu::MenuChanged(Sender, Source, Rebuild);
}

void TVazPopupMenu::AdvancedDrawItem(TObject* Sender, TCanvas* ACanvas, TRect ARect, TOwnerDrawState State) {
    auto* Item = dynamic_cast<TMenuItem*>(Sender);
    if (!Item) return;
    ARect.Right -= MenuArrowMargin();
    DrawMenuItem(Item, ACanvas, ARect, SideBarShown(Item), State);
}

void TVazPopupMenu::Popup(Integer X, Integer Y) {
    if (Items()->Count() == 0) return TPopupMenu::Popup(X, Y);
    MEASUREITEMSTRUCT Measure;
    Measure.CtlType = ODT_MENU;
    Measure.itemID = Items()->Items(0)->Command();
    Measure.itemWidth = Measure.itemHeight = 10;
    SendMessage(PopupListWindow(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&Measure));
    const Integer Margin = MenuArrowMargin(), Width = Integer(Measure.itemWidth) + Margin;
    const Integer Desktop = Screen->DesktopRect().Width();
    switch (Alignment()) {
        case TPopupAlignment::paRight:
            if (X - Margin - Width >= 0) X += Margin;
            break;
        case TPopupAlignment::paLeft:
            if (X + 2 * Margin + Width >= Desktop) X += Margin;
            break;
        case TPopupAlignment::paCenter: X += Margin / 2; break;
    }
    if (X >= Desktop) X = Desktop - 1;
    TPopupMenu::Popup(X, Y);
    if (OnClose) OnClose(this);
}

void TVazPopupMenu::PopupAtControl(TControl* AControl, TPopopControlPosition Position, Integer DeltaX, Integer DeltaY) {
    TPoint P = AControl->ClientToScreen({0, 0});
    switch (Position) {
        case TPopopControlPosition::pcpBottomLeft: P.Y += AControl->Height(); break;
        case TPopopControlPosition::pcpBottomRight: P = {P.X + AControl->Width(), P.Y + AControl->Height()}; break;
        case TPopopControlPosition::pcbTopLeft: break;
        case TPopopControlPosition::pcpTopRight: P.X += AControl->Width(); break;
        case TPopopControlPosition::pcpCenter: P = {P.X + AControl->Width() / 2, P.Y + AControl->Height() / 2}; break;
    }
    Popup(P.X + DeltaX, P.Y + DeltaY);
}

void TVazPopupMenu::PopupAtCursor() {
    POINT P;
    GetCursorPos(&P);
    Popup(P);
}

// ---------------------------------------------------------------------------------------------
// Main menu

TVazMainMenu::TVazMainMenu(TComponent* AOwner) : TVazMenu<TMainMenu>(AOwner) {
    MakeInternalStyler();
    BindStyler();
}

TVazMainMenu::~TVazMainMenu() { WatchMDIClient(nullptr); }

TCustomVazMenuStyler* TVazMainMenu::NewInternalStyler() { return new TVazMenuStyler(this); }

void TVazMainMenu::BindStyler() {
    TVazMenu<TMainMenu>::BindStyler();
    FCurrentMenuStyler->Font()->OnChange = [this](TObject*) { RefreshVazMenu(this, false); };
}

void TVazMainMenu::EndUpdate() {
    const bool Last = FUpdateRef <= 1;
    if (Last && Window()) DrawMenuBar(Window());
    TVazMenu<TMainMenu>::EndUpdate();
}

void TVazMainMenu::Loaded() {
    TVazMenu<TMainMenu>::Loaded();
    if (Items()->Count() > 0) {
        // Hiding and showing an item rebuilds the menu bar.
        Items()->Items(0)->SetVisible(false);
        Items()->Items(0)->SetVisible(true);
    }
    RefreshVazMenu(this, false);
}

void TVazMainMenu::MenuChanged(TObject* Sender, TMenuItem* Source, bool /*Rebuild*/) {
    TMenuItem* Changed = Source ? Source : Items();
    if (!Source) FItemMeasures->Clear();  // items may have gone
    if (FDirectUpdate) {
        HookItems(Changed, true);
        if (!FMenuUpdating) RefreshVazMenu(this, false);
    } else if (FMenuUpdating) {
        HookItems(Changed, true);
    } else {
        RefreshVazMenu(this, false);
    }
    TMainMenu::MenuChanged(Sender, Source, true);
}

void TVazMainMenu::AdvancedDrawItem(TObject* Sender, TCanvas* ACanvas, TRect ARect, TOwnerDrawState State) {
    auto* Item = dynamic_cast<TMenuItem*>(Sender);
    if (!Item || FUpdateRef > 0) return;
    const bool Bar = IsMenuBarItem(Item);
    if (!Bar) ARect.Right -= MenuArrowMargin();
    else if (Item->MenuIndex() == 0) DrawMDIChildIcon(ARect);
    DrawMenuItem(Item, ACanvas, ARect, SideBarShown(Item), State);
}

void TVazMainMenu::DrawMDIChildIcon(const TRect& ARect) {
    auto* Form = dynamic_cast<TForm*>(Owner());
    if (ARect.Left < 5 || !Form || Form->FormStyle() != TFormStyle::fsMDIForm || !Form->HandleAllocated()) return;
    TForm* Child = Form->ActiveMDIChild();
    if (!Child || !Child->HandleAllocated()) return;
    const HWND ChildWnd = Child->Handle();
    auto Icon = reinterpret_cast<HICON>(GetClassLongPtr(ChildWnd, GCLP_HICONSM));
    for (WPARAM Kind : {ICON_SMALL, ICON_SMALL2, ICON_BIG})
        if (!Icon) Icon = reinterpret_cast<HICON>(SendMessage(ChildWnd, WM_GETICON, Kind, 0));
    if (!Icon) return;
    auto Copy = static_cast<HICON>(CopyImage(Icon, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    if (!Copy) return;
    ICONINFO Info;
    BITMAP Size{};
    if (GetIconInfo(Copy, &Info)) {
        GetObject(Info.hbmMask, sizeof(Size), &Size);
        DeleteObject(Info.hbmMask);
        if (Info.hbmColor) DeleteObject(Info.hbmColor);
    }
    if (ARect.Left >= Size.bmWidth) {
        HDC DC = GetWindowDC(Form->Handle());
        TCanvas Canvas;
        Canvas.SetHandle(DC);
        TRootItem* Root = FCurrentMenuStyler->RootItem();
        const TRect R{4, ARect.Top, ARect.Left, ARect.Bottom};
        if (Root->GradientDirection() == VazMenus::TGradientDirection::gdVertical) {
            MenuGradientFill(nullptr, &Canvas, R, Root->GradientDirection(), Root->Color(), Root->ColorTo());
        } else {
            Canvas.Brush()->SetColor(Root->Color());
            Canvas.FillRect(R);
        }
        DrawIconEx(DC, ARect.Left - 16, ARect.Top + 2, Copy, 16, 16, 0, nullptr, DI_NORMAL);
        Canvas.SetHandle(nullptr);
        ReleaseDC(Form->Handle(), DC);
    }
    DestroyIcon(Copy);
}

HWND TVazMainMenu::MDIClientWindow() {
    auto* Form = dynamic_cast<TForm*>(Owner());
    if (ComponentState().Contains(csDestroying) || !Form || !Form->HandleAllocated()) return nullptr;
    if (Form->FormStyle() == TFormStyle::fsMDIChild) return GetParent(Form->Handle());
    if (Form->FormStyle() == TFormStyle::fsMDIForm) return Form->ClientHandle();
    return nullptr;
}

TCustomImageList* VazDisabledImages(TMenu* Menu) {
    if (auto* Popup = dynamic_cast<TVazPopupMenu*>(Menu)) return Popup->DisabledImages();
    if (auto* Main = dynamic_cast<TVazMainMenu*>(Menu)) return Main->DisabledImages();
    return nullptr;
}
