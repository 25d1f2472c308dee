// The application menu panel's geometry: measuring, sizing, rows, the pane and its scroll range.
#include "platform/rtl/SysUtils.h"
#include "ribbon/VazPreviewMenuPanel.h"

namespace {

const TRect NoRect = Rect(-1, -1, -1, -1);

Integer Scaled(Integer Value, Single Scale) { return Integer(Round(Value * Double(Scale))); }

// The extent of Text on one line in Canvas's font.
TSize LineExtent(TCanvas* Canvas, const String& Text) {
    TRect Box = Rect(0, 0, 1000, 100);
    DrawTextW(Canvas->Handle(), Text.c_str(), int(Text.size()), &Box, DT_CALCRECT | DT_SINGLELINE);
    return {Box.Width(), Box.Height()};
}

void UseFont(TCanvas* Canvas, TFont* Font, Single Scale) {
    Canvas->Font()->Assign(Font);
    Canvas->Font()->SetSize(Scaled(Font->Size(), Scale));
}

// The image an entry shows: its own picture, else one of the menu's image lists.
TSize EntryImageSize(TPreviewEntry* Entry, TCustomImageList* Images, TCustomImageList* DisabledImages, Integer Space) {
    const bool OwnPicture = Entry->HasPicture() || (Entry->HasDisabledPicture() && !Entry->Enabled());
    if (!OwnPicture) {
        if (!Images || Entry->ImageIndex() < 0) return {0, 0};
        TCustomImageList* List = !Entry->Enabled() && DisabledImages ? DisabledImages : Images;
        return {List->Width() + Space, List->Height()};
    }
    TGDIPPicture* P = Entry->HasPicture() ? Entry->Picture() : Entry->DisabledPicture();
    return {P->Width() + Space, P->Height()};
}

}  // namespace

TVazPreviewMenuPanel::TVazPreviewMenuPanel(TComponent* AOwner)
    : TVazCustomPreviewMenuPanel(AOwner), FOfficeHint(std::make_unique<TVazHintInfo>()) {
    Font()->SetName("Tahoma");
    FMouseTimer = new TTimer(this);
    FMouseTimer->SetEnabled(false);
    FMouseTimer->SetInterval(300);
    FMouseTimer->OnTimer = [this](TObject*) { MouseTimerExpired(); };
}

Integer TVazPreviewMenuPanel::TopHeight() const { return FVazPreviewMenu ? FVazPreviewMenu->GetTopFrameHeight() : 26; }
Integer TVazPreviewMenuPanel::FootHeight() const { return FVazPreviewMenu ? FVazPreviewMenu->GetButtonFrameHeight() : 0; }
Integer TVazPreviewMenuPanel::Margin() const {
    return GetScenicRibbonFlag() || !FVazPreviewMenu ? 1 : FVazPreviewMenu->FOffSetX;
}

// The width of the work area of the monitor the menu's form is on: the menu opens at the form's
// application button and moves left as far as it must to stay on that monitor.
Integer TVazPreviewMenuPanel::WorkAreaWidth() const {
    auto* Form = dynamic_cast<TCustomForm*>(FVazPreviewMenu->Owner());
    return (Form && Form->Monitor() ? Form->Monitor()->WorkareaRect() : Screen->WorkAreaRect()).Width();
}

// ---------------------------------------------------------------------------------------------
// Counting

Integer TVazPreviewMenuPanel::GetVisibleItemCount() const {
    if (!FVazPreviewMenu) return 0;
    Integer N = 0;
    for (Integer I = 0; I < FVazPreviewMenu->MenuItems()->Count(); ++I) N += FVazPreviewMenu->MenuItems()->GetItem(I)->Visible();
    return N;
}

Integer TVazPreviewMenuPanel::ItemToVisibleIndex(Integer Index) const {
    if (!FVazPreviewMenu || Index < 0 || Index >= FVazPreviewMenu->MenuItems()->Count()) return -1;
    if (!FVazPreviewMenu->MenuItems()->GetItem(Index)->Visible()) return -1;
    Integer N = 0;
    for (Integer I = 0; I < Index; ++I) N += FVazPreviewMenu->MenuItems()->GetItem(I)->Visible();
    return N;
}

TVazPreviewSubMenuItems* TVazPreviewMenuPanel::GetShownSubItems() const {
    if (!FVazPreviewMenu) return nullptr;
    if (FSubMenuItem < 0) return FVazPreviewMenu->SubMenuItems();
    if (FSubMenuItem >= FVazPreviewMenu->MenuItems()->Count()) return nullptr;
    return FVazPreviewMenu->MenuItems()->GetItem(FSubMenuItem)->SubItems();
}

Integer TVazPreviewMenuPanel::GetVisibleSubItemCount(Integer ItemIndex) const {
    if (!FVazPreviewMenu) return 0;
    TVazPreviewSubMenuItems* List = nullptr;
    if (ItemIndex < 0) List = FVazPreviewMenu->SubMenuItems();
    else if (ItemIndex < FVazPreviewMenu->MenuItems()->Count()) List = FVazPreviewMenu->MenuItems()->GetItem(ItemIndex)->SubItems();
    if (!List) return 0;
    Integer N = 0;
    for (Integer I = 0; I < List->Count(); ++I) N += List->GetItem(I)->Visible();
    return N;
}

Integer TVazPreviewMenuPanel::SubItemToVisibleIndex(Integer Index) const {
    TVazPreviewSubMenuItems* List = GetShownSubItems();
    if (!List || Index < 0 || Index >= List->Count() || !List->GetItem(Index)->Visible()) return -1;
    Integer N = 0;
    for (Integer I = 0; I < Index; ++I) N += List->GetItem(I)->Visible();
    return N;
}

Integer TVazPreviewMenuPanel::VisibleIndexToSubItem(Integer VisibleIndex) const {
    TVazPreviewSubMenuItems* List = GetShownSubItems();
    if (!List) return -1;
    for (Integer I = 0, V = 0; I < List->Count(); ++I) {
        if (!List->GetItem(I)->Visible()) continue;
        if (V++ == VisibleIndex) return I;
    }
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Measuring

void TVazPreviewMenuPanel::MeasureItems(Integer& RowHeight, Integer& Width) {
    const Single Scale = FVazPreviewMenu->FDPIScale;
    TSelectionAppearance* A = FVazPreviewMenu->CurrentStyler()->MenuItemAppearance();
    Integer W = 0, H = 0;
    for (Integer I = 0; I < FVazPreviewMenu->MenuItems()->Count(); ++I) {
        TVazPreviewMenuItem* Item = FVazPreviewMenu->MenuItems()->GetItem(I);
        if (!Item->Visible()) continue;
        const TSize Image = EntryImageSize(Item, FVazPreviewMenu->MenuImages(), FVazPreviewMenu->MenuDisabledImages(), FImageSpace);
        const String Text = Item->Caption().empty() ? Item->WideCaption() : Item->Caption();
        Integer TextPart = 0, TextHeight = 0;
        if (!Text.empty()) {
            UseFont(Canvas(), A->Font(), Scale);
            const TSize S = LineExtent(Canvas(), Text);
            TextPart = (Item->HasSubItems() ? 24 : 0) + S.cx + 20;
            TextHeight = S.cy;
        }
        W = std::max(W, Image.cx + TextPart);
        H = std::max({H, Integer(Image.cy), TextHeight});
    }
    const Integer Spacing = FVazPreviewMenu->FMenuSpacingDPI;
    Width = Scaled(15, Scale) + W + 2 * Spacing + 2;
    RowHeight = H + Spacing;
}

void TVazPreviewMenuPanel::MeasureSubMenu(Integer Index, TVazPreviewSubMenuItems* List, Integer& Width,
                                          Integer& RowHeight) {
    TVazPreviewMenu* M = FVazPreviewMenu;
    if (Index >= M->MenuItems()->Count()) return;
    TVazPreviewMenuItem* Item = Index >= 0 ? M->MenuItems()->GetItem(Index) : nullptr;
    if (Item) List = Item->SubItems();
    if (!List) return;
    const Single Scale = M->FDPIScale;
    TSelectionAppearance* A = M->CurrentStyler()->MenuItemAppearance();
    const Integer Pad = Scaled(Item ? Item->SubMenuItemSpacing() : M->SubMenuItemSpacing(), Scale);
    const Integer Fixed = Scaled(Item ? Item->SubMenuItemHeight() : M->SubMenuItemHeight(), Scale);
    String Heading = Item ? Item->SubMenuCaption() : M->SubMenuCaption();
    if (Heading.empty()) Heading = Item ? Item->WideSubMenuCaption() : M->WideSubMenuCaption();
    Integer W = 0, H = 0;
    FSubMenuCaptionHeight = 0;
    if (!Heading.empty()) {
        UseFont(Canvas(), A->SubMenuCaptionFont(), Scale);
        const TSize S = LineExtent(Canvas(), Heading);
        W = S.cx;
        H = S.cy;
        FSubMenuCaptionHeight = S.cy + Pad + 6;
    }
    const Integer LineSpace = M->FLineSpaceDPI;
    for (Integer I = 0; I < List->Count(); ++I) {
        TVazPreviewSubMenuItem* Entry = List->GetItem(I);
        if (!Entry->Visible()) continue;
        const TSize Image = EntryImageSize(Entry, M->SubMenuImages(), M->SubMenuDisabledImages(), FImageSpace);
        const Integer Arrow = Entry->SubMenu() ? 24 : 0;
        const String Title = Entry->Title().empty() ? Entry->WideTitle() : Entry->Title();
        Integer TextWidth = 0, TextHeight = 0;
        if (!Title.empty()) {
            UseFont(Canvas(), A->SubItemTitleFont(), Scale);
            const TSize S = LineExtent(Canvas(), Title);
            TextWidth = S.cx + Arrow + 20;
            TextHeight = LineSpace + S.cy;
        }
        if (Entry->HasNoteLines()) {
            for (Integer L = 0; L < Entry->Notes()->Count(); ++L) {
                const String& Line = Entry->Notes()->Strings(L);
                if (Line.empty()) continue;
                TRect Box;
                VazPreviewMenu::DrawMenuText(Canvas(), 0, 0, Box, M->AntiAlias(), false, true, Scale, A->SubItemFont(), "",
                                             Line, Rect(0, 0, 1000, 100), DT_SINGLELINE);
                TextWidth = std::max(TextWidth, Box.Width() + Arrow + 4);
                TextHeight += LineSpace + Box.Height();
            }
        } else if (!Entry->WideNotes().empty()) {
            Canvas()->Font()->Assign(A->SubItemFont());
            TRect Box = Rect(0, 0, M->SubMenuWidth() > 0 ? Scaled(M->SubMenuWidth(), Scale) : 1000, 100);
            const String& Notes = Entry->WideNotes();
            DrawTextW(Canvas()->Handle(), Notes.c_str(), int(Notes.size()), &Box, DT_CALCRECT);
            const Integer BoxHeight = Box.Height();
            const Integer Lines = std::max(1, BoxHeight / std::max(1, LineExtent(Canvas(), "gh").cy));
            TextWidth = std::max(TextWidth, Box.Width() + Arrow);
            TextHeight += LineSpace * Lines + 4 + BoxHeight;
        }
        W = std::max(W, Image.cx + TextWidth);
        H = std::max({H, Integer(Image.cy), TextHeight});
    }
    Width = W + 2 * Pad + 2;
    RowHeight = Fixed > 0 ? Fixed : H + 2 * Pad;
}

void TVazPreviewMenuPanel::UpdateSubMenuItemHeight() {
    Integer W = 0, H = 0;
    MeasureSubMenu(FSubMenuItem, FSubMenuItem < 0 ? FVazPreviewMenu->SubMenuItems() : nullptr, W, H);
    FSubMenuItemHeightDPI = std::max(H, 12);
}

// ---------------------------------------------------------------------------------------------
// Sizing

void TVazPreviewMenuPanel::InitializeAndUpdate() {
    TVazPreviewMenu* M = FVazPreviewMenu;
    if (!M) return;
    SetTabStop(true);
    SetTabOrder(0);
    FTopSubMenuItem = 0;
    SetShowHint(M->ShowHint());
    FShortCutItemHintShowing = FShortCutSubMenuItemHintShowing = false;
    FButtonPartHot = FDropDownPartHot = false;
    FShortCutChars.clear();
    FItemIndex = FItemHot = FItemDown = FSubMenuItem = FSubMenuItemHot = FSubMenuItemDown = FButtonHot = -1;

    const Single Scale = M->FDPIScale;
    Integer RowHeight = 0, ItemWidth = 0;
    MeasureItems(RowHeight, ItemWidth);
    const Integer Rows = std::max(GetVisibleItemCount(), 5);
    const Integer FrameHeight = Rows * RowHeight <= 0 ? 140 : Rows * RowHeight + 2;
    Integer LeftWidth = std::max(ItemWidth, 100);

    Integer PaneWidth = 0;
    for (Integer I = 0; I < M->MenuItems()->Count(); ++I) {
        if (!M->MenuItems()->GetItem(I)->Visible()) continue;
        Integer W = 0, H = 0;
        MeasureSubMenu(I, nullptr, W, H);
        PaneWidth = std::max(PaneWidth, W);
    }
    Integer OwnWidth = 0, OwnHeight = 0;
    MeasureSubMenu(-1, M->SubMenuItems(), OwnWidth, OwnHeight);
    PaneWidth = std::max(std::max(PaneWidth, OwnWidth) + 5, 110);
    UpdateSubMenuItemHeight();

    const Integer Margin = this->Margin();
    Integer ButtonRow = 2 * Margin;
    for (Integer I = 0; I < M->Buttons()->Count(); ++I)
        if (M->Buttons()->GetItem(I)->Visible()) ButtonRow += M->Buttons()->GetItem(I)->Width();
    if (M->SubMenuWidth() > 0) PaneWidth = Scaled(M->SubMenuWidth(), Scale);
    if (M->MenuWidth() > 0) LeftWidth = M->MenuWidth();
    // A pane as wide as a long title (a recent project's path) would push the menu past the screen:
    // it takes what the work area leaves, and its titles are shortened as they are drawn.
    PaneWidth = std::min(PaneWidth, std::max(WorkAreaWidth() - 2 * Margin - LeftWidth, 110));
    Integer Total = 2 * Margin + LeftWidth + PaneWidth;
    ButtonRow += (M->Buttons()->Count() - 1) * M->ButtonSpacing();
    if (Total < ButtonRow) {
        PaneWidth += ButtonRow - Total;
        Total = ButtonRow;
    }
    FItemHeight = RowHeight;
    const Integer Top = TopHeight();
    FLeftFrameRect = Rect(Margin, Top, Margin + LeftWidth, Top + FrameHeight);
    FRightFrameRect = Rect(FLeftFrameRect.Right, Top, FLeftFrameRect.Right + PaneWidth, Top + FrameHeight);
    SetBounds(Left(), this->Top(), Total, Top + FrameHeight + FootHeight());
    ResetSubMenuScroller();

    for (TVazGlowButton* Button : FButtonList) delete Button;
    FButtonList.clear();
    TVazCustomPreviewMenuStyler* Styler = M->CurrentStyler();
    Integer X = Width() - Margin;
    for (Integer I = 0; I < M->Buttons()->Count(); ++I) {
        TButtonCollectionItem* Entry = M->Buttons()->GetItem(I);
        auto* Button = new TVazGlowButton(this);
        Button->SetParent(this);
        FButtonList.push_back(Button);
        Button->SetWidth(Scaled(Entry->Width(), Scale));
        Button->SetHeight(Scaled(M->ButtonHeight(), Scale));
        if (Entry->HasPicture()) Button->SetPicture(Entry->Picture());
        if (Entry->HasDisabledPicture()) Button->SetDisabledPicture(Entry->DisabledPicture());
        Button->SetOfficeHint(Entry->OfficeHint());
        Button->SetShowHint(ShowHint());
        Button->SetEnabled(Entry->Enabled());
        Button->Font()->Assign(Entry->Font());
        Button->Font()->SetSize(Scaled(Entry->Font()->Size(), Scale));
        Button->SetCaption(Entry->Caption());
        Button->SetAntiAlias(M->AntiAlias());
        Button->SetShowCaption(!Entry->Caption().empty());
        Button->SetImages(M->ButtonImages());
        Button->SetDisabledImages(M->ButtonDisabledImages());
        Button->SetImageIndex(Entry->ImageIndex());
        Button->SetAppearance(Styler->ButtonAppearance());
        Button->SetVisible(Entry->Visible());
        Button->SetRounded(Styler->RoundedButtons());
        // Square buttons show the keyboard's focus by their hot face alone.
        Button->SetFocusType(FRoundedButtons ? TFocusType::ftHotBorder : TFocusType::ftHot);
        if (!Entry->Visible()) continue;
        Button->SetBounds(X - Button->Width() - 5, FRightFrameRect.Bottom + 4, Button->Width(), Button->Height());
        Button->OnClick = [this](TObject* Sender) { ButtonClick(Sender); };
        Button->FOnInternalClick = [this](TObject* Sender) {
            auto* B = static_cast<TVazGlowButton*>(Sender);
            auto* A = dynamic_cast<TBasicAction*>(B->Action());
            if (A && A->OnExecute) CloseMenu();
        };
        Button->OnKeyDown = [this](TObject*, Word& Key, TShiftState) {
            if (Key == VK_ESCAPE) CloseMenu();
        };
        Button->OnMouseEnter = [this](TObject*) {
            SetItemHotFrom(-1, true);
            ShowSubMenu(-1);
        };
        Button->SetAction(Entry->Action());
        Button->SetCaption(Entry->Caption());
        X = Button->Left() - M->ButtonSpacing();
    }
    Integer Order = 0;
    for (Integer I = Integer(FButtonList.size()) - 1; I >= 0; --I) {
        if (!FButtonList[size_t(I)]->Visible()) continue;
        FButtonList[size_t(I)]->SetTabOrder(Order++);
        FButtonList[size_t(I)]->SetTabStop(true);
    }
}

// ---------------------------------------------------------------------------------------------
// Rectangles

TRect TVazPreviewMenuPanel::GetFrameRect() const {
    return Rect(FLeftFrameRect.Left, FLeftFrameRect.Top, FRightFrameRect.Right, FRightFrameRect.Bottom);
}

TRect TVazPreviewMenuPanel::GetItemRect(Integer Index) const {
    const Integer V = ItemToVisibleIndex(Index);
    if (V < 0) return NoRect;
    TRect R = Rect(FLeftFrameRect.Left + 1, FLeftFrameRect.Top + 1, FLeftFrameRect.Right - 1, FLeftFrameRect.Bottom - 1);
    R.Top += V * FItemHeight;
    R.Bottom = R.Top + FItemHeight;
    return R;
}

TRect TVazPreviewMenuPanel::GetItemDropDownRect(Integer Index) const {
    const TRect R = GetItemRect(Index);
    if (R.Left < 0) return NoRect;
    return Rect(R.Right - 24, R.Top, R.Right, R.Bottom);
}

namespace {

// The inset of an item's list, which leaves room for the pane's shadow.
Integer PaneInset(Integer SubMenuItem) { return SubMenuItem < 0 ? 0 : 4; }

}  // namespace

// The heading's height is measured with the scaled font and pad: it is used as it is, for the
// heading, the rows, the hit tests and the row count alike.
TRect TVazPreviewMenuPanel::GetSubMenuCaptionRect() const {
    const TRect& P = FRightFrameRect;
    return Rect(P.Left + 1, P.Top + 1, P.Right - 1 - PaneInset(FSubMenuItem), P.Top + 1 + FSubMenuCaptionHeight);
}

TRect TVazPreviewMenuPanel::GetSubMenuItemRect(Integer Index) const {
    const Integer V = SubItemToVisibleIndex(Index);
    if (V < 0 || !FVazPreviewMenu) return NoRect;
    const bool Clipped = FSubMenuScroller.Visible() && !FSubMenuScrolling;
    if (Clipped && (V < FTopSubMenuItem || V > FTopSubMenuItem + FSubMenuVisibleItemCount)) return NoRect;
    const TRect& P = FRightFrameRect;
    const Integer Arrow = FVazPreviewMenu->FScrollHeightDPI;
    Integer Top = P.Top + 2 + FSubMenuCaptionHeight + std::abs(V - FTopSubMenuItem) * FSubMenuItemHeightDPI;
    if (FSubMenuScroller.CanGoBack()) Top += Arrow;
    if (FSubMenuScroller.CanGoForward() && !FSubMenuScrolling && Top > GetScrollDownRect().Top - 2) return NoRect;
    return Rect(P.Left + 2, Top, P.Right - PaneInset(FSubMenuItem) - 1, Top + FSubMenuItemHeightDPI);
}

TRect TVazPreviewMenuPanel::GetScrollUpRect() const {
    if (!FSubMenuScroller.CanGoBack() || !FVazPreviewMenu) return NoRect;
    const TRect H = GetSubMenuCaptionRect();
    return Rect(H.Left + 2, H.Bottom, H.Right - 1, H.Bottom + FVazPreviewMenu->FScrollHeightDPI + 1);
}

TRect TVazPreviewMenuPanel::GetScrollDownRect() const {
    if (!FSubMenuScroller.CanGoForward() || !FVazPreviewMenu) return NoRect;
    const TRect& P = FRightFrameRect;
    TRect R = Rect(P.Left + 3, P.Bottom - FVazPreviewMenu->FScrollHeightDPI - 2, P.Right - 2, P.Bottom - 2);
    if (FSubMenuItem >= 0) {
        R.Top -= 4;
        R.Bottom -= 4;
        R.Right -= 4;
    }
    return R;
}

void TVazPreviewMenuPanel::UpdateSubMenuScroller() {
    const TRect& P = FRightFrameRect;
    const Integer Space = P.Bottom - P.Top - FSubMenuCaptionHeight - 7;
    Integer Rows = FSubMenuItemHeightDPI > 0 ? Space / FSubMenuItemHeightDPI : 0;
    const Integer N = GetVisibleSubItemCount(FSubMenuItem);
    if (N > Rows) {
        Rows = FSubMenuItemHeightDPI > 0 ? (Space - FVazPreviewMenu->FScrollHeightDPI) / FSubMenuItemHeightDPI : 0;
        FSubMenuScroller.SetMax(Rows <= 0 ? 0 : N / Rows - 1 + (N % Rows > 0 ? 1 : 0));
    } else {
        FSubMenuScroller.SetMax(0);
    }
    FSubMenuVisibleItemCount = Rows;
    FSubMenuScroller.SetPosition(std::min(FSubMenuScroller.Position(), FSubMenuScroller.Max()));
}

void TVazPreviewMenuPanel::ResetSubMenuScroller() {
    FTopSubMenuItem = 0;
    FSubMenuScroller.SetPosition(0);
    FSubMenuScroller.SetMin(0);
    FSubMenuScroller.SetMax(0);
    if (FVazPreviewMenu) UpdateSubMenuScroller();
}
