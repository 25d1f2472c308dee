// The detail control: it slides in from the right over the items while a picture of the list
// slides out to the left, and back.
#include "smooth/VazSmoothListBoxPrivate.h"

using namespace smooth_listbox;

TRect TVazSmoothListBox::DetailArea() const {
    const TRect I = GetInsideRect();
    const Integer Top = FHeader->GetHeight() + FFilter->GetHeight();
    return TRect{I.Left, Top, I.Right, I.Bottom - FFooter->GetHeight() - Top};
}

void TVazSmoothListBox::ShowDetails(Integer itemindex, bool bypasstimer) {
    TVazSmoothListBoxItem* Item = nullptr;
    if (itemindex == -1)
        Item = FItems->SelectedItem();
    else if (itemindex >= 0 && itemindex < FItems->Count())
        Item = FItems->Items(itemindex);
    else
        return;
    TControl* Control = Item && Item->DetailControl() ? Item->DetailControl() : FControl;
    if (!Control) return;
    FCurrentControl = Control;
    if (!Item) return;
    FDetailIndex = Item->Index();
    FDetailShow = true;
    FEnableDetail = true;
    FDetailStatus = TVazSmoothListBoxDetailStatus::dsDetailsVisible;
    if (Control->Parent() != this) {
        Control->SetBounds(Control->Left(), Control->Top(), 0, 0);
        Control->Hide();
        Control->SetParent(this);
    }
    Control->SetLeft(GetInsideRect().Right);
    if (!FAnimateBitmap) {
        const TRect A = DetailArea();
        FAnimateBitmap = std::make_unique<TBitmap>(std::max(A.Right, 1), std::max(A.Bottom, 1));
        FBypassBitBlt = true;
        try {
            Paint();
        } catch (...) {
            FBypassBitBlt = false;
            throw;
        }
        FBypassBitBlt = false;
        FAnimateBitmap->Canvas()->CopyRect(Rect(0, 0, A.Right, A.Bottom), FDrawingBitmap->Canvas(),
                                           Bounds(A.Left, A.Top, A.Right, A.Bottom));
    }
    DoShowDetail(FDetailIndex);
    if (bypasstimer) {
        // One tick at a speed that covers the whole way.
        const Integer Saved = FDetailSpeedFactor;
        FDetailSpeedFactor = 0;
        SmoothTimerTick(this);
        FDetailSpeedFactor = Saved;
    }
}

void TVazSmoothListBox::HideDetails() {
    if (!FCurrentControl || !FDetailShow) return;
    FDetailShow = false;
    FDetailStatus = TVazSmoothListBoxDetailStatus::dsDetailsNotVisible;
    FCurrentControl->SetLeft(0);
    DoHideDetail(FDetailIndex);
}

void TVazSmoothListBox::SlideDetail() {
    if (!FCurrentControl) return;
    const TRect I = GetInsideRect();
    Integer Target = FDetailShow ? 0 : I.Right;
    Integer l = FCurrentControl->Left();
    const Double Step = std::abs(l - Target) / Double(FDetailSpeedFactor == 0 ? 1 : FDetailSpeedFactor);
    FAnimatingdetail = AnimateValue(l, Target, 1, Step);
    if (FAnimatingdetail) {
        const Integer Top = FHeader->GetHeight() + FFilter->GetHeight();
        FCurrentControl->Show();
        FCurrentControl->SetBounds(l, Top, Width(), Height() - FHeader->GetHeight() - FFooter->GetHeight() -
                                                        FFilter->GetHeight());
        Changed();  // the picture of the list follows the control's left edge
        return;
    }
    if (FDetailStatus == TVazSmoothListBoxDetailStatus::dsDetailsNotVisible && FAnimateBitmap) {
        FCurrentControl->Hide();
        FAnimateBitmap.reset();
        FEnableDetail = false;
        Changed();
    }
}

void TVazSmoothListBox::DrawDetailSlide() {
    if (!FEnableDetail || !FAnimateBitmap || !FCurrentControl || FBypassBitBlt) return;
    GetCanvas()->Draw(FCurrentControl->Left() - GetInsideRect().Right, FCurrentControl->Top(), FAnimateBitmap.get());
}

void TVazSmoothListBox::DoShowDetail(Integer itemindex) {
    InitState();
    if (OnShowDetail) OnShowDetail(this, itemindex);
}

void TVazSmoothListBox::DoHideDetail(Integer itemindex) {
    InitState();
    if (OnHideDetail) OnHideDetail(this, itemindex);
}
