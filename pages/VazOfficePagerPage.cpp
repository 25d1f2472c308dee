// One page of the pager: a container for its controls and the description of its tab.
#include "pages/VazOfficePagerPrivate.h"

#include "platform/core/Streaming.h"
#include "platform/rtl/SysUtils.h"

using namespace VazOfficePagerPrivate;

TVazOfficePage::TVazOfficePage(TComponent* AOwner)
    : TCustomControl(AOwner),
      FOfficeHint(std::make_unique<TVazHintInfo>()),
      FIPicture(std::make_unique<TGDIPPicture>()),
      FIDisabledPicture(std::make_unique<TGDIPPicture>()),
      FTabAppearance(std::make_unique<TTabAppearance>()),
      FPageAppearance(std::make_unique<TVistaBackground>()),
      FBkgCache(std::make_unique<TBitmap>()),
      FProgress(std::make_unique<TTabProgress>()) {
    SetControlStyle(ControlStyle() + TControlStyle{TControlStyleItem::csAcceptsControls});
    FProgress->OnChange = [this](TObject* Sender) { ProgressChanged(Sender); };
    FIPicture->OnChange = [this](TObject* Sender) { PictureChanged(Sender); };
    FIDisabledPicture->OnChange = [this](TObject* Sender) { PictureChanged(Sender); };
    FTabAppearance->OnChange = [this](TObject* Sender) { TabAppearanceChanged(Sender); };
    FTabAppearance->FOnFontChange = [this](TObject* Sender) { TabFontChanged(Sender); };
    FPageAppearance->OnChange = [this](TObject* Sender) { PageAppearanceChanged(Sender); };
    if (auto* Pager = dynamic_cast<TVazOfficePager*>(AOwner)) FTabIndex = Pager->NextTabIndex();
    SetDoubleBuffered(true);
}

TVazOfficePage::~TVazOfficePage() {
    Destroying();
    // A drag-out of this page ends: the loop must not reach a freed page.
    for (TVazOfficePager* Pager : {FParentPager, FVazOfficePager})
        if (Pager && Pager->FDraggingPage == this) Pager->EndDragOut();
    if (FVazOfficePager) {
        HideShortCutHint();
        FVazOfficePager->RemoveVazPage(this);
    }
    if (FParentPager && FParentPager->FFloatingPages) {
        FParentPager->FFloatingPages->Remove(this);
        FParentPager->ForgetPageCounts();
    }
    FreeGlowTimer();
}

void TVazOfficePage::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TVazOfficePage*>(Source);
    if (!S) return;
    FBadge = S->FBadge, FBadgeColor = S->FBadgeColor, FBadgeTextColor = S->FBadgeTextColor;
    FCaption = S->FCaption, FWideCaption = S->FWideCaption;
    FIDisabledPicture->Assign(S->FIDisabledPicture.get());
    FImageIndex = S->FImageIndex;
    FPageAppearance->Assign(S->FPageAppearance.get());
    FUsePageAppearance = S->FUsePageAppearance;
    FIPicture->Assign(S->FIPicture.get());
    FTabHint = S->FTabHint;
    FTabVisible = S->FTabVisible, FTabEnabled = S->FTabEnabled;
    if (FVazOfficePager) FVazOfficePager->ForgetPageCounts();
    FText = S->FText;
    FShowClose = S->FShowClose;
    FOfficeHint->Assign(S->FOfficeHint.get());
    FShortCutHintText = S->FShortCutHintText, FShortCutHintPos = S->FShortCutHintPos;
    FTabAppearance->Assign(S->FTabAppearance.get());
    FUseTabAppearance = S->FUseTabAppearance;
    FShowCheckBox = S->FShowCheckBox, FChecked = S->FChecked;
    FProgress->Assign(S->FProgress.get());
    FGlow = S->FGlow, FGlowColor = S->FGlowColor, FLocked = S->FLocked;
    SetPopupMenu(S->PopupMenu());
}

// ---------------------------------------------------------------------------------------------
// Joining a pager

void TVazOfficePage::SetVazOfficePager(TVazOfficePager* Value) {
    if (FVazOfficePager == Value) return;
    if (FVazOfficePager) FVazOfficePager->RemoveVazPage(this);
    // A page new to the pager is not its active one, so the add hides it: hidden before it is
    // parented, it makes no window and moves none of the pager's other controls.
    if (Value) SetVisible(false);
    SetParent(Value);
    if (Value) Value->AddVazPage(this);
    TabFontChanged(nullptr);
    if (FGlow && Value) Value->UpdateGlowTimer();
}

void TVazOfficePage::ReadState(TReader* Reader) {
    TCustomControl::ReadState(Reader);
    if (auto* Pager = dynamic_cast<TVazOfficePager*>(Reader->Parent())) SetVazOfficePager(Pager);
}

void TVazOfficePage::SetParent(TWinControl* AParent) {
    auto* ToPage = dynamic_cast<TVazOfficePage*>(AParent);
    auto* ToPager = dynamic_cast<TVazOfficePager*>(AParent);
    if ((ToPage || ToPager) && !FUpdatingParent && FVazOfficePager) {
        TVazOfficePager* Target = ToPager ? ToPager : ToPage->FVazOfficePager;
        if (Target) {
            if (Target != FVazOfficePager) {
                FUpdatingParent = true;
                SetVazOfficePager(Target);
                FUpdatingParent = false;
            }
            if (FVazOfficePager != Target) throw Exception("Invalid Parent");
            if (ToPage) {
                const Integer CurIndex = Target->IndexOfPage(this), NewIndex = Target->IndexOfPage(ToPage);
                if (CurIndex < 0 || NewIndex < 0)
                    throw Exception("Invalid Parent " + IntToStr(CurIndex) + ":" + IntToStr(NewIndex));
                Target->MoveVazPage(CurIndex, NewIndex);
            }
            Target->Invalidate();
            Invalidate();
            AParent = Target;
        }
    }
    TCustomControl::SetParent(AParent);
}

void TVazOfficePage::SetName(const String& Value) {
    const bool Follow = ControlStyle().Contains(TControlStyleItem::csSetCaption) && !Loading(this) &&
                        Name() == FCaption && !(Owner() && dynamic_cast<TControl*>(Owner()) && Loading(Owner()));
    TCustomControl::SetName(Value);
    if (Follow) SetCaption(Value);
}

void TVazOfficePage::SetTabIndex(Integer Value) {
    FTabIndex = Value;
    for (TVazOfficePager* Pager : {FVazOfficePager, FParentPager})
        if (Pager) Pager->ForgetPageCounts();
}

Integer TVazOfficePage::PageIndex() const { return FVazOfficePager ? FVazOfficePager->IndexOfPage(const_cast<TVazOfficePage*>(this)) : -1; }

void TVazOfficePage::SetPageIndex(Integer Value) {
    if (!FVazOfficePager || Value < 0 || Value >= FVazOfficePager->VazPageCount()) return;
    FVazOfficePager->MoveVazPage(PageIndex(), Value);
    FVazOfficePager->Invalidate();
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Floating

void TVazOfficePage::SetFloating(Integer X, Integer Y) {
    if (!Designing(this) && FVazOfficePager) FVazOfficePager->FloatPage(this, X, Y);
}

void TVazOfficePage::SetFloating(Integer X, Integer Y, Integer W, Integer H) {
    if (!Designing(this) && FVazOfficePager) FVazOfficePager->FloatPageEx(this, X, Y, W, H);
}

IFloatingPagerWindow* TVazOfficePage::FloatingWindow() {
    if (Designing(this) || !Parent()) return nullptr;
    return dynamic_cast<IFloatingPagerWindow*>(Parent()->Parent());
}

TForm* TVazOfficePage::GetFloatingWindow() {
    return FloatingWindow() ? dynamic_cast<TForm*>(Parent()->Parent()) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Setters

void TVazOfficePage::Relayout() {
    FVazOfficePager->UpdateTabScroller();
    FVazOfficePager->UpdateMultiLine();
}

void TVazOfficePage::RepaintPagerAndPage() {
    if (FVazOfficePager) FVazOfficePager->Invalidate();
    Invalidate();
}

// A caption change: the tab grows or shrinks, and the close button on the active tab follows.
void TVazOfficePage::CaptionChanged() {
    Invalidate();
    if (!FVazOfficePager) return;
    FVazOfficePager->Invalidate();
    if (FVazOfficePager->CloseOnTab() && FVazOfficePager->ActivePage() == this) FVazOfficePager->UpdateButtons();
    Relayout();
}

void TVazOfficePage::SetCaption(const String& Value) {
    if (FCaption == Value) return;
    FCaption = Value;
    CaptionChanged();
}

void TVazOfficePage::SetWideCaption(const String& Value) {
    if (FWideCaption == Value) return;
    FWideCaption = Value;
    if (FCaption.empty()) CaptionChanged();
    else Invalidate();
}

void TVazOfficePage::SetText(const String& Value) {
    if (FText == Value) return;
    FText = Value;
    Invalidate();
}

void TVazOfficePage::SetBadge(const String& Value) {
    if (FBadge == Value) return;
    FBadge = Value;
    RepaintPagerAndPage();
}

void TVazOfficePage::SetBadgeColor(TColor Value) {
    if (FBadgeColor == Value) return;
    FBadgeColor = Value;
    RepaintPagerAndPage();
}

void TVazOfficePage::SetBadgeTextColor(TColor Value) {
    if (FBadgeTextColor == Value) return;
    FBadgeTextColor = Value;
    RepaintPagerAndPage();
}

void TVazOfficePage::SetPicture(TGDIPPicture* Value) {
    FIPicture->Assign(Value);
    RepaintPagerAndPage();
}

void TVazOfficePage::SetDisabledPicture(TGDIPPicture* Value) {
    FIDisabledPicture->Assign(Value);
    RepaintPagerAndPage();
}

void TVazOfficePage::PictureChanged(TObject*) {
    if (FVazOfficePager) {
        FVazOfficePager->Invalidate();
        if (!Loading(this)) {
            if (FVazOfficePager->CloseOnTab() && FVazOfficePager->ActivePage() == this) FVazOfficePager->UpdateButtons();
            Relayout();
        }
    }
    Invalidate();
}

void TVazOfficePage::SetImageIndex(TImageIndex Value) {
    FImageIndex = Value;
    if (!FVazOfficePager) return;
    if (!Loading(this) && !Designing(this)) {
        FVazOfficePager->UpdateButtons();
        Relayout();
    }
    FVazOfficePager->Invalidate();
}

void TVazOfficePage::SetTabEnabled(bool Value) {
    if (FTabEnabled == Value) return;
    FTabEnabled = Value;
    RepaintPagerAndPage();
}

void TVazOfficePage::SetChecked(bool Value) {
    if (FChecked == Value) return;
    FChecked = Value;
    RepaintPagerAndPage();
}

void TVazOfficePage::SetShowCheckBox(bool Value) {
    if (FShowCheckBox == Value) return;
    FShowCheckBox = Value;
    if (FVazOfficePager) {
        FVazOfficePager->ForgetPlaces();
        FVazOfficePager->UpdateButtons();
        FVazOfficePager->Invalidate();
    }
    Invalidate();
}

void TVazOfficePage::SetShowClose(bool Value) {
    if (FShowClose == Value) return;
    FShowClose = Value;
    if (!Value) {
        delete FCloseButton;
        FCloseButton = nullptr;
        delete FCloseButtonChrome;
        FCloseButtonChrome = nullptr;
    }
    if (FVazOfficePager) {
        FVazOfficePager->ForgetPlaces();
        FVazOfficePager->UpdateButtons();
        FVazOfficePager->Invalidate();
    }
    Invalidate();
}

void TVazOfficePage::SetGlow(bool Value) {
    if (FGlow == Value) return;
    FGlow = Value;
    if (!FVazOfficePager) return;
    FVazOfficePager->UpdateGlowTimer();
    FVazOfficePager->Invalidate();
}

void TVazOfficePage::SetUseTabAppearance(bool Value) {
    if (FUseTabAppearance == Value) return;
    FUseTabAppearance = Value;
    TabFontChanged(nullptr);
    RepaintPagerAndPage();
}

void TVazOfficePage::TabFontChanged(TObject*) {
    if (!FUseTabAppearance) return;
    Invalidate();
    if (!FVazOfficePager) return;
    FVazOfficePager->Invalidate();
    if (FVazOfficePager->CloseOnTab() && FVazOfficePager->ActivePage() == this) FVazOfficePager->UpdateButtons();
    Relayout();
}

void TVazOfficePage::TabAppearanceChanged(TObject*) { RepaintPagerAndPage(); }

void TVazOfficePage::SetUsePageAppearance(bool Value) {
    if (FUsePageAppearance == Value) return;
    FUsePageAppearance = Value;
    FValidCache = false;
    Invalidate();
}

void TVazOfficePage::PageAppearanceChanged(TObject*) {
    FValidCache = false;
    Invalidate();
}

void TVazOfficePage::ProgressChanged(TObject*) { RepaintPagerAndPage(); }

void TVazOfficePage::SetTabVisible(bool Value) {
    if (FTabVisible == Value) return;
    if (FVazOfficePager) {
        TStringList* Closed = FVazOfficePager->FClosedPageList.get();
        if (Value) {
            if (const Integer I = Closed->IndexOfObject(this); I >= 0) Closed->Delete(I);
        } else {
            Closed->AddObject(Name(), this);
        }
        FVazOfficePager->UpdateClosedListButton();
    }
    FTabVisible = Value;
    if (FVazOfficePager) {
        FVazOfficePager->ForgetPageCounts();
        if (FVazOfficePager->CloseOnTab()) FVazOfficePager->UpdateButtons();
        FVazOfficePager->RepaintPagerAndActivePage();
        Relayout();
    }
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Messages

void TVazOfficePage::WndProc(TMessage& Message) {
    if (Message.Msg == WM_PAINT) FEnablePaint = true;
    TCustomControl::WndProc(Message);
}

void TVazOfficePage::SettleBounds() {
    if (FVazOfficePager) FVazOfficePager->SettlePage(this);
}

void TVazOfficePage::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_ERASEBKGND && FOptimizePaint) {
        Message.Result = 1;
        return;
    }
    if (Message.Msg == CM_VISIBLECHANGED && Visible()) SettleBounds();
    TCustomControl::Dispatch(Message);
    if (Message.Msg == CM_SHOWINGCHANGED && Showing() && OnShow) OnShow(this);
    if (Message.Msg == CM_ENABLEDCHANGED) {
        if (FVazOfficePager) FVazOfficePager->ForgetPlaces();
        RepaintPagerAndPage();
    }
}

void TVazOfficePage::AdjustClientRect(TRect& Rect) {
    Rect = ::Rect(2, 2, Rect.Right - 2, Rect.Bottom - 2);
    TCustomControl::AdjustClientRect(Rect);
}

// ---------------------------------------------------------------------------------------------
// The key tip

void TVazOfficePage::ShowShortCutHint() {
    if (!FVazOfficePager) return;
    if (!FShortCutHint) FShortCutHint = FVazOfficePager->AddShortCutHintWindow();
    FShortCutHint->SetVisible(false);
    FShortCutHint->SetCaption(FShortCutHintText);
    const TRect R = FVazOfficePager->GetTabRect(this);
    const TPoint P = FVazOfficePager->ClientToScreen(R.TopLeft());
    const Integer W = FShortCutHint->Width(), H = FShortCutHint->Height();
    Integer X = FShortCutHint->Left(), Y = FShortCutHint->Top();
    switch (FShortCutHintPos) {
        case TShortCutHintPos::shpLeft: X = P.X - W / 2, Y = P.Y + (R.Height() - H) / 2; break;
        case TShortCutHintPos::shpTop: X = P.X + (R.Width() - W) / 2, Y = P.Y - H / 2; break;
        case TShortCutHintPos::shpRight: X = P.X + R.Width() - W / 2, Y = P.Y + (R.Height() - H) / 2; break;
        case TShortCutHintPos::shpBottom: X = P.X + (R.Width() - W) / 2, Y = P.Y + R.Height() - H / 2; break;
        default: break;
    }
    FShortCutHint->SetBounds(X, Y, W, H);
    FShortCutHint->SetVisible(true);
}

void TVazOfficePage::HideShortCutHint() {
    if (!FShortCutHint || !FVazOfficePager) return;
    FShortCutHint->SetVisible(false);
    FVazOfficePager->RemoveShortCutHintWindow(FShortCutHint);
    FShortCutHint = nullptr;
}
