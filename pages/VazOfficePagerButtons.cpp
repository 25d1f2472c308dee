// The pager's own buttons: close buttons on the tabs or one for the pager, the page-list and
// closed-pages buttons with their menus, the scroll buttons, closing and reopening pages, and the
// pulsing glow of tabs.
#include "pages/VazOfficePagerPrivate.h"

#include "platform/rtl/SysUtils.h"

using namespace VazOfficePagerPrivate;
using enum TTabPosition;

// ---------------------------------------------------------------------------------------------
// Button settings

TPageButtonSettings::TPageButtonSettings() {
    const auto Load = [](std::unique_ptr<TGDIPPicture>& Picture, const char* Name) {
        Picture = std::make_unique<TGDIPPicture>();
        Picture->LoadFromResourceName(HInstance, Name);
    };
    Load(FScrollButtonNextPicture, "VEXONAONEXT");
    Load(FScrollButtonPrevPicture, "VEXONAOPREV");
    Load(FPageListButtonPicture, "VEXONAOLIST");
    Load(FCloseButtonPicture, "VEXONAOCLOSE");
    Load(FScrollButtonFirstPicture, "VEXONAOFIRST");
    Load(FScrollButtonLastPicture, "VEXONAOLAST");
    Load(FClosedListButtonPicture, "VEXONAOLIST");
    Load(FScrollButtonDownPicture, "VEXONAODOWN");
    Load(FScrollButtonDownLastPicture, "VEXONAODOWNLAST");
    Load(FScrollButtonUpPicture, "VEXONAOUP");
    Load(FScrollButtonUpFirstPicture, "VEXONAOUPFIRST");
    for (TGDIPPicture* P : {FScrollButtonNextPicture.get(), FScrollButtonPrevPicture.get(), FPageListButtonPicture.get(),
                            FCloseButtonPicture.get(), FScrollButtonFirstPicture.get(), FScrollButtonLastPicture.get(),
                            FClosedListButtonPicture.get()})
        P->OnChange = [this](TObject* Sender) { PictureChanged(Sender); };
}

TPageButtonSettings::~TPageButtonSettings() = default;

void TPageButtonSettings::PictureChanged(TObject* Sender) {
    if (Sender == FScrollButtonNextPicture.get()) FNextPictureChanged = true;
    if (Sender == FScrollButtonPrevPicture.get()) FPrevPictureChanged = true;
    if (Sender == FScrollButtonLastPicture.get()) FLastPictureChanged = true;
    if (Sender == FScrollButtonFirstPicture.get()) FFirstPictureChanged = true;
    if (OnChange) OnChange(this);
}

void TPageButtonSettings::Picture(const std::unique_ptr<TGDIPPicture>& Field, TGDIPPicture* Value) {
    Field->Assign(Value);
    if (OnChange) OnChange(this);
}

Integer TPageButtonSettings::GetScaledButtonSize() const { return Round(FButtonSize * FDPIScale); }

void TPageButtonSettings::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TPageButtonSettings*>(Source);
    if (!S) return TPersistent::Assign(Source);
    FCloseButton = S->FCloseButton, FPageListButton = S->FPageListButton, FClosedListButton = S->FClosedListButton;
    FScrollButtonNextPicture->Assign(S->FScrollButtonNextPicture.get());
    FScrollButtonPrevPicture->Assign(S->FScrollButtonPrevPicture.get());
    FPageListButtonPicture->Assign(S->FPageListButtonPicture.get());
    FCloseButtonPicture->Assign(S->FCloseButtonPicture.get());
    FClosedListButtonPicture->Assign(S->FClosedListButtonPicture.get());
    FScrollButtonsAlways = S->FScrollButtonsAlways, FFirstButton = S->FFirstButton, FLastButton = S->FLastButton;
    FScrollButtonFirstPicture->Assign(S->FScrollButtonFirstPicture.get());
    FScrollButtonLastPicture->Assign(S->FScrollButtonLastPicture.get());
    FCloseButtonHint = S->FCloseButtonHint, FInsertButtonHint = S->FInsertButtonHint;
    FPageListButtonHint = S->FPageListButtonHint, FScrollButtonNextHint = S->FScrollButtonNextHint;
    FScrollButtonPrevHint = S->FScrollButtonPrevHint, FScrollButtonFirstHint = S->FScrollButtonFirstHint;
    FScrollButtonLastHint = S->FScrollButtonLastHint, FClosedListButtonHint = S->FClosedListButtonHint;
    SetCloseButtonLook(S->FCloseButtonLook);
    SetShowInsertButton(S->FShowInsertButton);
    SetButtonSize(S->FButtonSize);
}

// ---------------------------------------------------------------------------------------------
// The drawn close button

TVazPagerButton::TVazPagerButton(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(Left(), Top(), 23, 22);
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleItem::csCaptureMouse, TControlStyleItem::csDoubleClicks});
    Font()->SetName("Tahoma");
    SetShowHint(false);
}

void TVazPagerButton::SetHot(bool Value) {
    if (FMouseEnter == Value) return;
    FMouseEnter = Value;
    if (Enabled()) Invalidate();
}

void TVazPagerButton::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case CM_MOUSEENTER:
            TGraphicControl::Dispatch(Message);
            if (Designing(this)) return;
            SetHot(true);
            if (FOnMouseEnter) FOnMouseEnter(this);
            return;
        case CM_MOUSELEAVE:
            TGraphicControl::Dispatch(Message);
            if (Designing(this)) return;
            SetHot(false);
            if (FOnMouseLeave) FOnMouseLeave(this);
            return;
        case WM_ERASEBKGND: Message.Result = 1; break;
        default: break;
    }
    TGraphicControl::Dispatch(Message);
}

void TVazPagerButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != TMouseButton::mbLeft || !Enabled() || Designing(this)) return;
    FMouseDown = true;
    Invalidate();
}

void TVazPagerButton::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    const RECT R = ClientRect();
    SetHot(PtInRect(&R, POINT{X, Y}));
}

void TVazPagerButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (Designing(this)) return TGraphicControl::MouseUp(Button, Shift, X, Y);
    Invalidate();
    const bool WasDown = std::exchange(FMouseDown, false);
    // The click may free the pager's page; this button itself goes only through a posted message.
    if (Button == TMouseButton::mbLeft && WasDown && Enabled() && FMouseEnter) Click();
    TGraphicControl::MouseUp(Button, Shift, X, Y);
}

void TVazPagerButton::Paint() {
    const Integer W = ClientWidth(), H = ClientHeight(), D = Width() / 3;
    TGPGraphics G(Canvas()->Handle());
    G.SetSmoothingMode(4);
    if (FMouseEnter) {
        TGPSolidBrush Brush(ColorToARGB(FMouseDown ? TColor(0x201E43) : TColor(0x3535C0)));
        G.FillEllipse(&Brush, 2, 1, W - 3, H - 3);
    }
    const Byte Grey = FMouseEnter || FMouseDown ? 235 : 165;
    TGPPen Pen(MakeARGB(220, Grey, Grey, Grey), 1.6f);
    G.DrawLine(&Pen, REAL(D), REAL(D - 1), REAL(W - D + 1), REAL(H - D));
    G.DrawLine(&Pen, REAL(W - D + 1), REAL(D - 1), REAL(D), REAL(H - D));
}

// ---------------------------------------------------------------------------------------------
// Making and dressing buttons

TVazGlowButton* TVazOfficePager::MakeGlowButton(TNotifyEvent Click, bool Shown) {
    auto* Button = new TVazGlowButton(this);
    Button->SetVisible(Shown);
    Button->SetParent(this);
    Button->SetDesignClicks(true);
    Button->OnClick = std::move(Click);
    return Button;
}

void TVazOfficePager::AssignTonesToButton(TVazGlowButton* Button) {
    Button->Appearance()->Assign(FGlowButtonAppearance.get());
    Button->SetRounded(false);
    Button->Font()->SetName(GetDefaultFontName());
}

namespace {

// Picture faded toward white, for the button while disabled (a black glyph looked enabled); its
// key colour, the bottom-left pixel the button makes transparent, is kept.
void DimmedPicture(TGDIPPicture* Picture, TGDIPPicture* Dimmed) {
    if (Picture->Empty()) return;
    constexpr TColor Key = 0xFF00FF;
    TBitmap Bitmap(Picture->Width(), Picture->Height());
    Bitmap.Canvas()->Brush()->SetColor(Key);
    Bitmap.Canvas()->FillRect(Rect(0, 0, Bitmap.Width(), Bitmap.Height()));
    Bitmap.Canvas()->Draw(0, 0, Picture);
    const TColor PictureKey = Bitmap.Canvas()->Pixels(0, Bitmap.Height() - 1);
    for (Integer Y = 0; Y < Bitmap.Height(); ++Y)
        for (Integer X = 0; X < Bitmap.Width(); ++X)
            if (const TColor C = Bitmap.Canvas()->Pixels(X, Y); C != PictureKey)
                Bitmap.Canvas()->SetPixels(X, Y, BlendColors(clWhite, C, 55));
    TMemoryStream Stream;
    Bitmap.SaveToStream(&Stream);
    Stream.SetPosition(0);
    Dimmed->LoadFromStream(&Stream);
}

}  // namespace

void TVazOfficePager::DressButton(TVazGlowButton* Button, TGDIPPicture* Picture, const String& Hint) {
    if (FItones && FGlowButtonAppearance) AssignTonesToButton(Button);
    else Button->Appearance()->Assign(FCurrentOfficePagerStyler->GlowButtonAppearance());
    Button->SetPicture(Picture);
    Button->SetDisabledPicture(DimmedOf(Picture));
    Button->SetHint(Hint);
    Button->SetShowHint(true);
}

TGDIPPicture* TVazOfficePager::DimmedOf(TGDIPPicture* Picture) {
    TDimmedPicture& Entry = FDimmedPictures[Picture];
    if (Entry.Source.Datastream() != Picture->Datastream()) {
        Entry.Source.Assign(Picture);
        Entry.Dimmed.Assign(nullptr);
        DimmedPicture(Picture, &Entry.Dimmed);
    }
    return &Entry.Dimmed;
}

void TVazOfficePager::DeferDestroy(TControl* Button, bool Drawn) {
    if (!Button) return;
    Button->SetVisible(false);
    FDyingButtons.push_back(Button);
    if (HandleAllocated()) PostMessage(Handle(), WM_OPDESTROYCLOSEBTN(), 0, Drawn);
}

void TVazOfficePager::DestroyPendingButtons() {
    std::vector<TControl*> Dying;
    Dying.swap(FDyingButtons);
    for (TControl* Button : Dying) delete Button;
}

void TVazOfficePager::FreeCloseButtons(TVazOfficePage* Page) {
    DeferDestroy(std::exchange(Page->FCloseButton, nullptr), false);
    DeferDestroy(std::exchange(Page->FCloseButtonChrome, nullptr), true);
}

// ---------------------------------------------------------------------------------------------
// Placing the buttons

void TVazOfficePager::UpdateButtons() {
    if (!FPropertiesLoaded && !Designing(this)) return;
    UpdateCloseButtons();
    UpdateClosedListButton();
    if (FButtonSettings->PageListButton()) {
        if (!FPageListButton) FPageListButton = MakeGlowButton([this](TObject*) { ShowPageListMenu(); });
        FPageListButton->SetBoundsRect(GetPageListButtonRect());
        DressButton(FPageListButton, FButtonSettings->PageListButtonPicture(), FButtonSettings->PageListButtonHint());
        FPageListButton->SetEnabled(VisibleTabCount() > 0);
    } else {
        delete std::exchange(FPageListButton, nullptr);
    }
    UpdateScrollButtons();
}

void TVazOfficePager::UpdateCloseButtons() {
    const bool AnyTab = VisibleTabCount() > 0;
    if (!FButtonSettings->CloseButton()) {
        for (Integer I = 0; FPageCloseButtons && I < VazPageCount(); ++I) FreeCloseButtons(VazPages(I));
        FPageCloseButtons = false;
        FCloseButtonsPlacedFor.Pages = -1;
        delete std::exchange(FCloseButtonGlobal, nullptr);
        return;
    }
    if (!FCloseOnTab) {
        for (Integer I = 0; FPageCloseButtons && I < VazPageCount(); ++I)
            for (TControl* Button : {static_cast<TControl*>(VazPages(I)->FCloseButton), static_cast<TControl*>(VazPages(I)->FCloseButtonChrome)})
                if (Button) Button->SetWidth(0);
        FCloseButtonsPlacedFor.Pages = -1;
        if (!FCloseButtonGlobal) FCloseButtonGlobal = MakeGlowButton([this](TObject* Sender) { CloseButtonClick(Sender); });
        FCloseButtonGlobal->SetBoundsRect(GetCloseButtonRect(-1));
        DressButton(FCloseButtonGlobal, FButtonSettings->CloseButtonPicture(), FButtonSettings->CloseButtonHint());
        FCloseButtonGlobal->SetEnabled(AnyTab && CloseButtonEnabled());
        return;
    }
    if (FCloseButtonGlobal) FCloseButtonGlobal->SetWidth(0);
    const bool Chrome = FButtonSettings->CloseButtonLook() == TCloseButtonLook::cblChrome;
    FPageCloseButtons = true;
    // While the tabs before a page being added stay where they were, so do their buttons, but for
    // those of a row the add moved.
    const bool Added = FAddingPage >= 0 && FCloseButtonsPlacedFor == CloseButtonsKey(FAddingPage);
    for (Integer I = std::max(FMovedRow.X, 0); Added && I <= FMovedRow.Y && I < FAddingPage; ++I)
        PlaceCloseButton(I, Chrome, AnyTab);
    for (Integer I = Added ? FAddingPage : 0; I < VazPageCount(); ++I) PlaceCloseButton(I, Chrome, AnyTab);
    FMovedRow = {0, -1};
    FCloseButtonsPlacedFor = CloseButtonsKey(VazPageCount());
}

void TVazOfficePager::PlaceCloseButton(Integer I, bool Chrome, bool AnyTab) {
    ++FCloseButtonsPlaced;
    TVazOfficePage* Page = VazPages(I);
    if (!Page->ShowClose()) {
        if (Page->FCloseButton) Page->FCloseButton->SetVisible(false);
        return;
    }
    TControl* Button;
    if (Chrome) {
        DeferDestroy(std::exchange(Page->FCloseButton, nullptr), false);
        if (!Page->FCloseButtonChrome) {
            Page->FCloseButtonChrome = new TVazPagerButton(this);
            Page->FCloseButtonChrome->SetVisible(false);  // shown below when its tab shows
            Page->FCloseButtonChrome->SetParent(this);
            Page->FCloseButtonChrome->OnClick = [this](TObject* Sender) { CloseButtonClick(Sender); };
        }
        Button = Page->FCloseButtonChrome;
    } else {
        DeferDestroy(std::exchange(Page->FCloseButtonChrome, nullptr), true);
        if (!Page->FCloseButton) {
            Page->FCloseButton = MakeGlowButton(nullptr, false);
            Page->FCloseButton->OnMouseUp = [this](TObject* Sender, TMouseButton MouseButton, TShiftState, Integer X, Integer Y) {
                const auto* Released = static_cast<TControl*>(Sender);
                if (MouseButton == TMouseButton::mbLeft && X >= 0 && Y >= 0 && X < Released->Width() && Y < Released->Height())
                    CloseButtonClick(Sender);
            };
        }
        DressButton(Page->FCloseButton, FButtonSettings->CloseButtonPicture(), FButtonSettings->CloseButtonHint());
        Button = Page->FCloseButton;
    }
    const TRect R = GetCloseButtonRect(I);
    Button->SetBoundsRect(R);
    Button->SetTag(I);
    Button->SetHint(FButtonSettings->CloseButtonHint());
    Button->SetShowHint(true);
    Button->SetEnabled(AnyTab);
    const bool Shown = (FShowCloseOnNonSelectedTabs || I == FActivePageIndex) && R.Right > -1;
    Button->SetVisible(Shown);
    if (!Shown) Button->SetWidth(0);
}

TVazOfficePager::TCloseButtonsKey TVazOfficePager::CloseButtonsKey(Integer Pages) {
    return {GetTabStripRect(), TabRowEnd(), FTabScroller->Visible(), FTabScroller->Position(), FRowsLaid, FActivePageIndex,
            VisibleTabCount() > 0, Pages};
}

void TVazOfficePager::UpdateScrollButtons() {
    if (!FTabScroller->Visible()) {
        for (TVazGlowButton** Button : {&FScrollFirstButton, &FScrollLastButton, &FScrollPrevButton, &FScrollNextButton})
            delete std::exchange(*Button, nullptr);
        return;
    }
    TPageButtonSettings* S = FButtonSettings.get();
    const bool Vertical = !HorizontalTabs();
    const auto PictureOf = [Vertical](TGDIPPicture* Horizontal, bool Changed, TGDIPPicture* Upright) {
        return Vertical && !Changed ? Upright : Horizontal;
    };
    struct TScrollButton {
        TVazGlowButton*& Button;
        TNotifyEvent Click;
        TRect Place;
        TGDIPPicture* Picture;
        const String& Hint;
        bool Enabled, Shown;
    };
    const TScrollButton Buttons[] = {
        {FScrollFirstButton,
         [this](TObject* Sender) {
             if (OnFirstClick) OnFirstClick(Sender);
             ScrollToFirst();
             UpdateButtons();
         },
         GetFirstButtonRect(), PictureOf(S->ScrollButtonFirstPicture(), S->FFirstPictureChanged, S->FScrollButtonUpFirstPicture.get()),
         S->ScrollButtonFirstHint(), FTabScroller->CanGoBack(), S->FirstButton()},
        {FScrollLastButton,
         [this](TObject* Sender) {
             if (OnLastClick) OnLastClick(Sender);
             ScrollToLast();
             UpdateButtons();
         },
         GetLastScrollButtonRect(), PictureOf(S->ScrollButtonLastPicture(), S->FLastPictureChanged, S->FScrollButtonDownLastPicture.get()),
         S->ScrollButtonLastHint(), FTabScroller->CanGoForward(), S->LastButton()},
        {FScrollPrevButton,
         [this](TObject* Sender) {
             ScrollPrevTab();
             UpdateButtons();
             if (OnPrevClick) OnPrevClick(Sender);
         },
         GetPrevButtonRect(), PictureOf(S->ScrollButtonPrevPicture(), S->FPrevPictureChanged, S->FScrollButtonUpPicture.get()),
         S->ScrollButtonPrevHint(), FTabScroller->CanGoBack(), true},
        {FScrollNextButton,
         [this](TObject* Sender) {
             ScrollNextTab();
             UpdateButtons();
             if (OnNextClick) OnNextClick(Sender);
         },
         GetNextButtonRect(), PictureOf(S->ScrollButtonNextPicture(), S->FNextPictureChanged, S->FScrollButtonDownPicture.get()),
         S->ScrollButtonNextHint(), FTabScroller->CanGoForward(), true},
    };
    for (const TScrollButton& B : Buttons) {
        if (!B.Button) B.Button = MakeGlowButton(B.Click);
        // A hidden button is placed at no width at once: moving it back and forth would realign
        // every page on each update.
        TRect Place = B.Place;
        if (!B.Shown) Place.Right = Place.Left;
        B.Button->SetBoundsRect(Place);
        DressButton(B.Button, B.Picture, B.Hint);
        B.Button->SetRepeatClick(true);
        B.Button->SetEnabled(B.Enabled);
        B.Button->SetVisible(B.Shown);
    }
}

void TVazOfficePager::UpdateClosedListButton() {
    if (!FClosedListButton) return;
    const Integer BS = ScaledButtonSize();
    FClosedListButton->SetBounds(FClosedListButton->Left(), FClosedListButton->Top(), BS, BS);
    FClosedListButton->SetVisible(FClosedPageList->Count() > 0);
    if (!FClosedListButton->Visible()) return;
    DressButton(FClosedListButton, FButtonSettings->ClosedListButtonPicture(), FButtonSettings->ClosedListButtonHint());
    const TRect R = GetClosedListButtonRect();
    FClosedListButton->SetBounds(R.Left, R.Top, BS, BS);
}

void TVazOfficePager::ButtonSettingsChanged(TObject*) {
    if (FButtonSettings->ClosedListButton() && !Designing(this)) {
        if (!FClosedListButton) FClosedListButton = MakeGlowButton([this](TObject*) { ShowClosedListMenu(); });
        UpdateClosedListButton();
    } else {
        delete std::exchange(FClosedListButton, nullptr);
    }
    UpdateTabScroller();
    UpdateMultiLine();
    RepaintPagerAndActivePage();
}

void TVazOfficePager::SetButtonSettings(TPageButtonSettings* Value) {
    FButtonSettings->Assign(Value);
    RepaintPagerAndActivePage();
}

void TVazOfficePager::SetCloseOnTab(bool Value) {
    if (FCloseOnTab == Value) return;
    FCloseOnTab = Value;
    UpdateTabScroller();
    UpdateMultiLine();
    Invalidate();
}

void TVazOfficePager::SetCloseOnTabPosition(TCloseOnTabPos Value) {
    if (FCloseOnTabPosition == Value) return;
    FCloseOnTabPosition = Value;
    UpdateButtons();
    Invalidate();
}

bool TVazOfficePager::CloseButtonEnabled() const {
    if (FButtonSettings->CloseButton() && (!ActivePage() || ActivePage()->ShowClose())) return true;
    return FShowCloseOnNonSelectedTabs && VazPageCount() > 0;
}

// ---------------------------------------------------------------------------------------------
// Closing and reopening

void TVazOfficePager::CloseButtonClick(TObject* Sender) {
    const bool TabButton = dynamic_cast<TVazGlowButton*>(Sender) || dynamic_cast<TVazPagerButton*>(Sender);
    const Integer Index = FCloseOnTab && TabButton ? static_cast<TComponent*>(Sender)->Tag() : FActivePageIndex;
    if (Index < 0 || Index >= VazPageCount() || FIsClosing) return;
    FIsClosing = true;
    bool Allow = true;
    if (OnClosePage) OnClosePage(this, Index, Allow);
    if (!Allow) {
        FIsClosing = false;
        return;
    }
    TVazOfficePage* Page = VazPages(Index);
    Page->FreeGlowTimer();
    if (Index == FActivePageIndex) SelectNextPage(true);
    TVazOfficePage* Remembered = ActivePage();
    InvalidateTab(-1);
    if (FFreeOnClose) {
        FreeCloseButtons(Page);
        if (Remembered == Page) Remembered = nullptr;
        delete Page;
        if (Remembered && ActivePage() != Remembered) SetActivePage(Remembered);
    } else {
        Page->SetTabVisible(false);
        Page->SetVisible(false);
        if (FCloseOnTab)
            for (TControl* Button : {static_cast<TControl*>(Page->FCloseButton), static_cast<TControl*>(Page->FCloseButtonChrome)})
                if (Button) Button->SetVisible(false);
        UpdateClosedListButton();
    }
    UpdateTabScroller();
    UpdateMultiLine();
    if (TVazOfficePage* Active = ActivePage()) Active->Invalidate();
    else Invalidate();
    if (OnClosedPage) OnClosedPage(this, Index);
    FIsClosing = false;
}

bool TVazOfficePager::CloseActivePage() {
    TVazOfficePage* Before = ActivePage();
    if (!Before) return true;
    CloseButtonClick(this);
    return ActivePage() != Before;
}

bool TVazOfficePager::OpenClosedPage(TVazOfficePage* Page) {
    if (!Page || FClosedPageList->IndexOfObject(Page) < 0) return false;
    Page->SetTabVisible(true);
    if (VisibleTabCount() == 1) {
        // The page closed last can still be the active one, only hidden.
        if (ActivePage() == Page) FActivePageIndex = -1;
        SetActivePage(Page);
    }
    UpdateClosedListButton();
    return true;
}

void TVazOfficePager::OpenAllClosedPages() {
    std::vector<TVazOfficePage*> Closed;
    for (Integer I = 0; I < FClosedPageList->Count(); ++I) Closed.push_back(static_cast<TVazOfficePage*>(FClosedPageList->Objects(I)));
    for (TVazOfficePage* Page : Closed) Page->SetTabVisible(true);
    FClosedPageList->Clear();
    UpdateClosedListButton();
}

// ---------------------------------------------------------------------------------------------
// The two menus

// Pops Menu up at P below a button, or above it when the menu would pass the monitor's bottom.
void TVazOfficePager::PopupMenuAt(TPopupMenu* Menu, TPoint P, Integer ItemCount, Integer ButtonHeight, bool Flip) {
    if (Flip) {
        const Integer Items = GetSystemMetrics(SM_CYMENU) * ItemCount;
        MONITORINFO Info;
        GetMonitorInfo(MonitorFromPoint(P, MONITOR_DEFAULTTONEAREST), &Info);
        if (Info.rcMonitor.Bottom < P.Y + Items + 10) P.Y -= Items + ButtonHeight + 4;
    }
    Menu->Popup(P.X, P.Y);
}

void TVazOfficePager::ShowClosedListMenu() {
    if (FClosedPageList->Count() == 0 || Designing(this)) return;
    TPopupMenu* Menu = FClosedListMenu;
    if (!Menu) {
        if (!FInternalClosedListMenu) FInternalClosedListMenu = new TPopupMenu(this);
        Menu = FInternalClosedListMenu;
    }
    Menu->Items()->Clear();
    Menu->SetImages(FImages);
    for (Integer I = 0; I < FClosedPageList->Count(); ++I) {
        auto* Page = static_cast<TVazOfficePage*>(FClosedPageList->Objects(I));
        auto* Item = new TMenuItem(Menu);
        Item->SetCaption(Page->Caption());
        Item->SetTag(I);
        Item->SetImageIndex(Page->ImageIndex());
        Item->OnClick = [this](TObject* Sender) {
            const Integer Tag = static_cast<TMenuItem*>(Sender)->Tag();
            if (Tag >= 0 && Tag < FClosedPageList->Count())
                OpenClosedPage(static_cast<TVazOfficePage*>(FClosedPageList->Objects(Tag)));
        };
        Menu->Items()->Add(Item);
    }
    const TRect B = FClosedListButton ? FClosedListButton->BoundsRect() : GetClosedListButtonRect();
    TPoint P;
    switch (FTabPosition) {
        case tpLeft: P = ClientToScreen({B.Right, B.Bottom}); break;
        case tpRight: P = Parent() ? Parent()->ClientToScreen({Left() + Width(), Top() + B.Bottom}) : ClientToScreen({Width(), B.Bottom}); break;
        default: P = ClientToScreen({B.Left, B.Bottom}); break;
    }
    if (OnClosedListClick) OnClosedListClick(this, P.X, P.Y);
    else PopupMenuAt(Menu, P, FClosedPageList->Count(), B.Height(), HorizontalTabs());
}

void TVazOfficePager::ShowPageListMenu() {
    if (!FButtonSettings->PageListButton()) return;
    Integer Count = 0;
    if (FPageListMenu) {
        FPageListMenu->Items()->Clear();
        FPageListMenu->SetImages(FImages);
        for (Integer I = 0; I < VazPageCount(); ++I) {
            TVazOfficePage* Page = VazPages(I);
            if (!Page->TabVisible()) continue;
            auto* Item = new TMenuItem(FPageListMenu);
            FPageListMenu->Items()->Add(Item);
            Item->SetCaption(Page->TabCaption());
            Item->SetRadioItem(true);
            Item->SetChecked(I == FActivePageIndex);
            Item->SetTag(I);
            Item->SetImageIndex(Page->ImageIndex());
            Item->OnClick = [this](TObject* Sender) {
                const Integer Tag = static_cast<TMenuItem*>(Sender)->Tag();
                if (Tag >= 0 && Tag < VazPageCount()) SetActivePageIndex(Tag);
            };
            ++Count;
        }
    }
    const TRect B = GetPageListButtonRect();
    const TPoint P = HorizontalTabs() ? ClientToScreen({B.Left, B.Bottom}) : ClientToScreen({B.Right, B.Top});
    if (OnPageListClick) OnPageListClick(this, P.X, P.Y);
    else if (FPageListMenu) PopupMenuAt(FPageListMenu, P, Count, B.Height(), HorizontalTabs());
}

// ---------------------------------------------------------------------------------------------
// The pulsing glow

void TVazOfficePager::UpdateGlowTimer() {
    bool AnyGlows = false;
    for (Integer I = 0; I < VazPageCount() && !AnyGlows; ++I) {
        const TVazOfficePage* Page = VazPages(I);
        AnyGlows = Page->TabVisible() && Page->Enabled() && Page->Glow() && Page->GlowColor() != clNone;
    }
    if (Designing(this) || !IsGlowEnabled() || !AnyGlows) {
        if (FBrGlowTimer && FBrGlowTimer->Enabled()) FBrGlowTimer->SetEnabled(false);
        return;
    }
    if (!FBrGlowTimer) {
        FBrGlowTimer = new TTimer(this);
        FBrGlowTimer->SetEnabled(false);
        FBrGlowTimer->SetInterval(40);
        FBrGlowTimer->SetOnTimer([this](TObject* Sender) { GlowTimerTick(Sender); });
    }
    if (!FBrGlowTimer->Enabled()) {
        FStepHover = 0;
        FTimeInc = 20;
        FBrGlowTimer->SetEnabled(true);
    }
}

void TVazOfficePager::GlowTimerTick(TObject*) {
    if (Designing(this)) return;
    FStepHover += FTimeInc;
    if ((FStepHover > 140 && FTimeInc > 0) || (FStepHover < 0 && FTimeInc < 0)) FTimeInc = -FTimeInc;
    for (Integer I = 0; I < VazPageCount(); ++I) {
        const TVazOfficePage* Page = VazPages(I);
        if (!Page->Glow() || Page->GlowColor() == clNone) continue;
        if (I == FActivePageIndex || I == FHotPageIndex || FShowNonSelectedTabs) InvalidateTab(I);
    }
}
