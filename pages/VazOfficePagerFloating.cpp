// Pages that float in windows of their own, and controls docked into the pager as pages.
#include "pages/VazOfficePagerPrivate.h"
#include "platform/rtl/SysUtils.h"

using namespace VazOfficePagerPrivate;

void TVazOfficePager::FloatPageEx(TVazOfficePage* Page, Integer X, Integer Y, Integer Width, Integer Height) {
    if (Designing(this) || !Page || Page->FVazOfficePager != this || Page->FFloating || Page->GetFloatingWindow()) return;
    if (!Page->FParentPager && !FClonedOfPager) Page->FParentPager = this;
    RemoveVazPage(Page);
    if (!FFloatingPages) FFloatingPages = std::make_unique<VazOfficePager::TDbgList>();
    FFloatingPages->Add(Page);
    ForgetPageCounts();
    Page->FFloating = true;
    TForm* Window = FFloatingPagerWindowClass(Owner());
    FFloatingWindow = Window;
    Window->SetBorderIcons(FFloatingBorderIcons);
    Window->SetBorderStyle(FFloatingBorderStyle);
    if (FFloatingBorderStyle == TFormBorderStyle::bsNone) Window->Padding()->SetBounds(2, 2, 2, 2);
    if (TCustomForm* Form = ParentForm()) Window->SetGlassFrame(Form->GlassFrame());
    TVazOfficePager* Clone = CreateClonePager(Window);
    Clone->AddVazPage(Page);
    Clone->SetActivePage(Page);
    Clone->SetAllowTabUndock(true);
    Window->SetClientWidth(Clone->Width());
    Window->SetClientHeight(Clone->Height());
    Clone->SetAlign(TAlign::alClient);
    const TPoint At = X > 0 || Y > 0 ? TPoint{X, Y} : Clone->ClientToScreen({0, 0});
    Window->SetBounds(At.X, At.Y, Width != -1 ? Width : Window->Width(), Height != -1 ? Height : Window->Height());
    KeepOnAMonitor(Window);
    Window->Show();
    if (OnTabUnDock) OnTabUnDock(this, Page);
}

TVazOfficePager* TVazOfficePager::CreateClonePager(TForm* Form) {
    auto* Clone = new TVazOfficePager(this);
    Clone->SetParent(Form);
    Clone->FClonedOfPager = this;
    Clone->CopySettingsFrom(this);
    Clone->SetTabPosition(TTabPosition::tpTop);
    TPageButtonSettings* B = Clone->ButtonSettings();
    B->SetCloseButton(false);
    B->SetPageListButton(false);
    B->SetClosedListButton(false);
    B->SetFirstButton(false);
    B->SetLastButton(false);
    B->SetShowInsertButton(false);
    return Clone;
}

void TVazOfficePager::CopySettingsFrom(TVazOfficePager* Pager) {
    SetBounds(Left(), Top(), Pager->Width(), Pager->Height());
    SetTransparent(Pager->Transparent());
    SetVazOfficePagerStyler(Pager->VazOfficePagerStyler());
    FButtonSettings->Assign(Pager->ButtonSettings());
    FTabSettings->Assign(Pager->TabSettings());
    SetAntiAlias(Pager->AntiAlias());
    SetCloseOnTab(Pager->CloseOnTab());
    SetCloseOnTabPosition(Pager->CloseOnTabPosition());
    SetDisabledImages(Pager->DisabledImages());
    SetFreeOnClose(Pager->FreeOnClose());
    SetGlow(Pager->Glow());
    SetImages(Pager->Images());
    SetPageMargin(Pager->PageMargin());
    SetShowTabHint(Pager->ShowTabHint());
    if (Pager->TonesApplied()) SetColorTones(Pager->Tones());
}

TVazOfficePage* TVazOfficePager::GetFloatingPages(Integer Index) const {
    if (!FFloatingPages || Index >= FFloatingPages->Count()) return nullptr;
    return static_cast<TVazOfficePage*>(FFloatingPages->Items(Index));
}

// During a drag-out the window's pager may be the one whose handler runs the loop: it goes
// when the loop is over.
void TVazOfficePager::FreeFloatingWindow(TForm* Window) {
    if (!Window) return;
    if (FDragging) {
        Window->SetVisible(false);
        FWindowsToFree.push_back(Window);
        return;
    }
    delete Window;
}

// ---------------------------------------------------------------------------------------------
// Controls docked as pages

TVazOfficePage* TVazOfficePager::DockedPage(TControl* Control) const {
    if (!Control || Control->HostDockSite() != this) return nullptr;
    auto* Page = dynamic_cast<TVazOfficePage*>(Control->Parent());
    return IndexOfPage(Page) >= 0 ? Page : nullptr;
}

TControl* TVazOfficePager::DockClientAt(const TPoint& P) {
    if (!DockSite()) return nullptr;
    const Integer I = GetTabAt(P.X, P.Y);
    if (I < 0 || VazPages(I)->ControlCount() == 0) return nullptr;
    TControl* Control = VazPages(I)->Controls(0);
    return Control->HostDockSite() == this ? Control : nullptr;
}

void TVazOfficePager::PositionDockRect(TDragDockObject* Source) {
    RECT R;
    GetWindowRect(Handle(), &R);
    Source->DockRect = R;
}

void TVazOfficePager::DoAddDockClient(TControl* Client, const TRect& ARect) {
    if (!FNewPage) return TCustomControl::DoAddDockClient(Client, ARect);
    Client->SetParent(FNewPage);
    Client->SetBoundsRect(ARect);
}

void TVazOfficePager::DoRemoveDockClient(TControl* Client) {
    TCustomControl::DoRemoveDockClient(Client);
    if (!FUndockPage || BeingDestroyed(this)) return;
    TVazOfficePage* Page = std::exchange(FUndockPage, nullptr);
    if (Page == ActivePage()) SelectNextPage(true);
    delete Page;
}

void TVazOfficePager::CMDockClient(TMessage& Message) {
    auto* Rec = reinterpret_cast<TCMDockClient*>(Message.LParam);
    TControl* Control = Rec->DockSource->Control();
    Message.Result = 0;
    if (TVazOfficePage* Page = DockedPage(Control)) {
        MoveVazPage(IndexOfPage(Page), VazPageCount() - 1);
        return;
    }
    FNewPage = new TVazOfficePage(this);
    try {
        AddVazPage(FNewPage);
        const TRect& R = Rec->DockSource->DockRect;
        const TPoint TopLeft = ScreenToClient(R.TopLeft());
        Control->Dock(this, Bounds(TopLeft.X, TopLeft.Y, R.Width(), R.Height()));
    } catch (...) {
        delete std::exchange(FNewPage, nullptr);
        throw;
    }
    TVazOfficePage* Page = std::exchange(FNewPage, nullptr);
    Page->SetTabVisible(Control->Visible());
    if (Control->Visible()) SetActivePage(Page);
    Control->SetAlign(TAlign::alClient);
    if (auto* Form = dynamic_cast<TCustomForm*>(Control)) Page->SetCaption(Form->Caption());
}

void TVazOfficePager::CMUnDockClient(TMessage& Message) {
    Message.Result = 0;
    auto* Client = reinterpret_cast<TControl*>(Message.LParam);
    if (TVazOfficePage* Page = DockedPage(Client)) {
        FUndockPage = Page;
        Client->SetAlign(TAlign::alNone);
    }
}

void TVazOfficePager::CMDockNotification(TMessage& Message) {
    auto* Client = reinterpret_cast<TControl*>(Message.WParam);
    auto* Rec = reinterpret_cast<TDockNotifyRec*>(Message.LParam);
    if (TVazOfficePage* Page = DockedPage(Client)) {
        if (Rec->ClientMsg == WM_SETTEXT) {
            if (auto* Form = dynamic_cast<TCustomForm*>(Client)) {
                Page->SetCaption(Form->Caption());
            } else {
                const String Text = reinterpret_cast<LPCSTR>(Rec->MsgLParam);
                Page->SetCaption(Text.substr(0, FindLineBreak(Text)));
            }
        } else if (Rec->ClientMsg == CM_VISIBLECHANGED) {
            Page->SetTabVisible(Rec->MsgWParam != 0);
        }
    }
    TCustomControl::Dispatch(Message);
}
