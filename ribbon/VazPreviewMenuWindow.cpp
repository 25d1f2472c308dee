// The application menu's pop-up window.
#include "ribbon/VazPreviewMenuPanel.h"

TPreviewMenuWindow::TPreviewMenuWindow(TComponent* AOwner, Integer) : TCustomForm(AOwner), FOwner(AOwner) {
    FHideTimer = new TTimer(this);
    FHideTimer->SetInterval(1);
    FHideTimer->SetEnabled(false);
    FHideTimer->OnTimer = [this](TObject*) { HideTimerExpired(); };
    SetBorderIcons({});
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetBorderWidth(0);
    Font()->SetName("Tahoma");
    SetDoubleBuffered(true);
}

TPreviewMenuWindow::~TPreviewMenuWindow() { FHideTimer->SetEnabled(false); }

// A top-level pop-up; the drop shadow's class style is ignored by our window manager.
void TPreviewMenuWindow::CreateParams(TCreateParams& Params) {
    TCustomForm::CreateParams(Params);
    Params.WindowClass.style |= CS_DROPSHADOW;
}

void TPreviewMenuWindow::HideTimerExpired() {
    Hide();
    FHideTimer->SetEnabled(false);
}

void TPreviewMenuWindow::UpdateWindowSize() {
    if (!FPreviewMenuPanel) return;
    FPreviewMenuPanel->InitializeAndUpdate();
    FPreviewMenuPanel->SetBounds(0, 0, FPreviewMenuPanel->Width(), FPreviewMenuPanel->Height());
    SetClientWidth(FPreviewMenuPanel->Width());
    SetClientHeight(FPreviewMenuPanel->Height());
}

void TPreviewMenuWindow::UpdateRegion() {
    if (Width() <= 10 || !HandleAllocated()) return;
    const TRect C = ClientRect();
    HRGN Region = GetScenicRibbonFlag() ? CreateRectRgn(0, 0, C.Right, C.Bottom)
                                        : CreateRoundRectRgn(0, 0, C.Right, C.Bottom, 4, 4);
    SetWindowRgn(Handle(), Region, TRUE);
}

void TPreviewMenuWindow::Activated(bool Active) {
    if (!Active) {
        if (!Visible()) return;
        Hide();
        FHideTimer->SetEnabled(true);
        return;
    }
    auto* Panel = dynamic_cast<TVazPreviewMenuPanel*>(FPreviewMenuPanel);
    TVazPreviewMenu* Menu = Panel ? Panel->VazPreviewMenu() : nullptr;
    auto* OwnerForm = Menu ? dynamic_cast<TCustomForm*>(Menu->Owner()) : nullptr;
    if (OwnerForm && OwnerForm->HandleAllocated()) SendMessage(OwnerForm->Handle(), WM_NCACTIVATE, 1, 0);
    UpdateRegion();
}

void TPreviewMenuWindow::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTCHARS; return;
        case WM_DPICHANGED: Message.Result = 0; return;
        default: break;
    }
    TCustomForm::Dispatch(Message);
    if (Message.Msg == WM_ACTIVATE) {
        Activated(LOWORD(Message.WParam) != WA_INACTIVE);
    } else if (Message.Msg == WM_KEYDOWN && FPreviewMenuPanel) {
        Word Key = Word(Message.WParam);
        if (auto* Panel = dynamic_cast<TVazPreviewMenuPanel*>(FPreviewMenuPanel)) Panel->KeyDown(Key, {});
    }
}
