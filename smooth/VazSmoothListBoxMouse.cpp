// The mouse: presses, moves and releases become clicks, selection, links, check boxes, buttons,
// drop-downs, swipes to the delete button, lookup jumps, item drags, platform drags and finger
// scrolling.
#include "platform/forms/ExtCtrls.h"
#include "smooth/VazSmoothListBoxPrivate.h"

using namespace smooth_listbox;

namespace {

using enum TVazSmoothListBoxGraphicType;

bool IsButtonType(TVazSmoothListBoxGraphicType T) { return T == gtButton || T == gtSmoothButton || T == gtDropDownButton; }

bool IsDetailImage(TVazSmoothListBoxGraphicType T) { return T == gtDetailImage || T == gtCommonDetailImage; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Event dispatchers

void TVazSmoothListBox::DoItemDblClick(Integer itemindex) {
    if (!OnItemDblClick) return;
    InitState();
    OnItemDblClick(this, itemindex);
}

void TVazSmoothListBox::DoItemCheckClick(Integer itemindex, bool Radio) {
    const auto& Event = Radio ? OnItemRadioClick : OnItemCheckClick;
    if (!Event) return;
    InitState();
    Event(this, itemindex, FItems->Items(itemindex)->Checked());
}

void TVazSmoothListBox::DoGraphicClick(Integer itemindex, bool Left, bool Right) {
    InitState();
    if (OnGraphicLeftClick && Left)
        OnGraphicLeftClick(this, itemindex);
    else if (OnGraphicRightClick && Right)
        OnGraphicRightClick(this, itemindex);
    else if (OnItemImageClick)
        OnItemImageClick(this, itemindex);
}

void TVazSmoothListBox::DoAnchorClick(const String& Anchor) {
    InitState();
    FAnimate = false;
    if (OnAnchorClick) OnAnchorClick(this, Anchor);
}

void TVazSmoothListBox::DoItemAnchorClick(const String& Anchor, Integer itemindex) {
    if (!OnItemAnchorClick) return;
    InitState();
    OnItemAnchorClick(this, Anchor, itemindex);
}

void TVazSmoothListBox::DoItemInfoClick(Integer itemindex) {
    if (!OnItemInfoClick) return;
    InitState();
    OnItemInfoClick(this, itemindex);
}

void TVazSmoothListBox::DoItemButtonClick(Integer itemindex) {
    if (!OnItemButtonClick) return;
    InitState();
    OnItemButtonClick(this, itemindex);
}

// ---------------------------------------------------------------------------------------------
// Press

void TVazSmoothListBox::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (HandleAllocated() && IsWindowVisible(Handle()) && Enabled() && CanFocus()) SetFocus();
    fmb = Button;
    if (!FTriggerButtons.Contains(Button) || FAnimatingdetail) return;
    FMouseDown = !FMouseDblClick;
    FMouseDblClick = false;

    const String HeaderLink = FHeader->GetAnchorAt(GetCaptionRect(FHeader.get(), true), X, Y, false);
    const String FooterLink = FFooter->GetAnchorAt(GetCaptionRect(FFooter.get(), false), X, Y, false);
    String NotesLink, CaptionLink;
    Integer ItemIndex = -1;
    const Integer e = YToItem(X, Y, false, true);
    if (e < 0) {
        const Integer d = DeleteButtonAtXY(X, Y);
        if (d >= 0 && d < FItems->Count()) {
            FItems->Items(d)->OwnExtras().FDeleteButtonDown = true;
            FItems->Items(d)->Pressed();
            Invalidate();
        }
    } else {
        TVazSmoothListBoxItem* T = FDisplayList->GetItem(e)->DisplayItem();
        ItemIndex = EntryItemIndex(FDisplayList->GetItem(e));
        NotesLink = T->GetAnchorAt(X, Y, false);
        CaptionLink = T->GetCaptionAnchorAt(X, Y, false);
        const TPoint Content{X, Y + GetScrollPosition()};
        if (PtInGPRect(T->Infor(), Content) && !T->Info().empty()) DoItemInfoClick(ItemIndex);
        if (PtInGPRect(T->Captionr(), Content) && !T->Caption().empty() && OnItemCaptionClick)
            OnItemCaptionClick(this, ItemIndex);
        T->OwnExtras().FLeftDropDown = T->OwnExtras().FRightDropDown = false;
        if (Inside(T->GraphicLeftRect(), X, Y) && T->Enabled()) {
            if (IsButtonType(T->GraphicLeftType())) {
                T->SetButtonLeftDown(!T->Extras().FButtonLeftDown);
                T->OwnExtras().FLeftDropDown = T->Extras().FButtonLeftDown;
            }
            T->Changed();
        }
        if (Inside(T->GraphicRightRect(), X, Y) && T->Enabled()) {
            if (IsButtonType(T->GraphicRightType())) {
                T->SetButtonRightDown(!T->Extras().FButtonRightDown);
                T->OwnExtras().FRightDropDown = T->Extras().FButtonRightDown;
            }
            T->Changed();
        }
    }
    if (!NotesLink.empty()) DoItemAnchorClick(NotesLink, ItemIndex);
    if (!CaptionLink.empty()) DoItemAnchorClick(CaptionLink, ItemIndex);
    if (!FooterLink.empty()) DoAnchorClick(FooterLink);
    if (!HeaderLink.empty()) DoAnchorClick(HeaderLink);

    FDragX = X;
    FDragY = Y;
    FScrollY = Y;
    FTimeStart = Integer(GetTickCount());
    FDragClickY = Y;
    FClickY = Y;
    FClickX = X;
    FDragCount = 0;
    FDragCountTimer->SetEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Move

void TVazSmoothListBox::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    FDragCountTimer->SetEnabled(false);
    if (FBlockMouseMovement || !FTriggerButtons.Contains(fmb)) return;
    if (Designing() || FDetailStatus == TVazSmoothListBoxDetailStatus::dsDetailsVisible || FAnimatingdetail) {
        FMouseDown = false;
        FMouseUp = false;
        return;
    }
    if (FLookUp) FTimeStart = FTimeStop = 0;
    if (FMouseDown) {
        const Integer e = YToItem(X, Y, false, true);
        TVazSmoothListBoxDisplayListItem* Entry = e >= 0 ? FDisplayList->GetItem(e) : nullptr;
        FDragging = Entry && Entry->DisplayItem()->Selected() && FEnableDragging &&
                    (X <= FDragX - FDragMargin || X >= FDragX + FDragMargin);
        if (FDragging) {
            BeginDrag(true, -1);
            return;
        }
        if ((Shift.Contains(TShiftStateItem::ssAlt) || FDragCount > 4) && FItemDragging) {
            ItemDragMove(Shift, X, Y);
        } else {
            if (FDragItemForm) {
                const Integer Dragged = ItemIndexOf(FSelectedDragItem);
                FreeDragItemForm();
                if (OnItemDragEnd) OnItemDragEnd(this, Dragged);
            }
            FDragTimer->SetEnabled(false);
            FDragAnimateDelta = 0;
            FMode = 1;
            if (std::abs(Y - FDragY) > FClickMargin) FingerDrag(Y);
        }
    }
    if (FMouseUp && !FLookUp && !Flick(Y)) return;
    if (FMode == 1) HoverMove(X, Y);
}

void TVazSmoothListBox::HoverMove(Integer X, Integer Y) {
    keepoldcursor = true;
    String Link = FHeader->GetAnchorAt(GetCaptionRect(FHeader.get(), true), X, Y, false);
    if (Link.empty()) Link = FFooter->GetAnchorAt(GetCaptionRect(FFooter.get(), false), X, Y, false);
    const Integer e = YToItem(X, Y, false, true);
    TVazSmoothListBoxItem* Item = e >= 0 ? FDisplayList->GetItem(e)->DisplayItem() : nullptr;
    if (Link.empty() && Item) Link = Item->GetAnchorAt(X, Y, false);
    if (Link.empty() && Item) Link = Item->GetCaptionAnchorAt(X, Y, false);
    if (!Link.empty()) {
        SetCursor(crHandPoint);
    } else if (Cursor() != FoldCursor) {
        Application->CancelHint();
        SetCursor(FoldCursor);
    }
    keepoldcursor = false;
    if (FItems->Count() == 0) return;
    const auto Valid = [this](Integer k) { return k >= 0 && k < FItems->Count(); };
    if (Item) {
        const Integer k = EntryItemIndex(FDisplayList->GetItem(e));
        if (k != FhoveredItemIndex) Application->CancelHint();
        FhoveredItemIndex = k;
        if (Valid(FPrevHoveredItemIndex) && FPrevHoveredItemIndex != k) {
            TVazSmoothListBoxItem* Previous = FItems->Items(FPrevHoveredItemIndex);
            if (!Previous->Extras().FMouseLeft) {
                if (OnItemMouseLeave) OnItemMouseLeave(this, FPrevHoveredItemIndex);
                Previous->OwnExtras().FMouseLeft = true;
                Previous->OwnExtras().FMouseEntered = false;
                FPrevHoveredItemIndex = k;
            }
        }
        if (!Item->Extras().FMouseEntered) {
            FPrevHoveredItemIndex = k;
            if (OnItemMouseEnter) OnItemMouseEnter(this, k);
            Item->OwnExtras().FMouseEntered = true;
            Item->OwnExtras().FMouseLeft = false;
        }
    } else if (Valid(FhoveredItemIndex) && !FItems->Items(FhoveredItemIndex)->Extras().FMouseLeft) {
        TVazSmoothListBoxItem* Left = FItems->Items(FhoveredItemIndex);
        if (OnItemMouseLeave) OnItemMouseLeave(this, FhoveredItemIndex);
        Left->OwnExtras().FMouseLeft = true;
        Left->OwnExtras().FMouseEntered = false;
    }
}

// ---------------------------------------------------------------------------------------------
// Item drag: the item is lifted into a translucent window that follows the pointer

TPoint TVazSmoothListBox::ParentClientOrigin() {
    if (Parent()) return Parent()->ClientOrigin();
    const TPoint Own = ClientOrigin();
    return {Own.X - Left(), Own.Y - Top()};
}

void TVazSmoothListBox::StartItemDrag(Integer e) {
    TVazSmoothListBoxDisplayListItem* Entry = FDisplayList->GetItem(e);
    TVazSmoothListBoxItem* T = Entry->DisplayItem();
    bool Allow = true;
    if (OnItemDragStart) OnItemDragStart(this, EntryItemIndex(Entry), Allow);
    if (!Allow) return;
    FMode = 0;
    FSelectedDragItem = T;
    const TRect E = Entry->ItemRect();
    const TPoint P = ParentClientOrigin();
    FDragItemForm = new TForm(Application);
    FDragItemForm->SetBorderStyle(TFormBorderStyle::bsNone);
    FDragItemForm->SetPosition(TPosition::poDesigned);
    FDragItemForm->SetFormStyle(TFormStyle::fsStayOnTop);
    FDragItemForm->SetAlphaBlendValue(FDragOpacity);
    FDragItemForm->SetAlphaBlend(FDragAlphaBlend);
    FDragItemForm->SetBounds(P.X + Left() + E.Left, P.Y + E.Top + Top() - GetScrollPosition(), E.Width(), E.Height());
    FDragOldTop = FDragItemForm->Top();
    auto* Image = new TImage(FDragItemForm);
    Image->SetParent(FDragItemForm);
    Image->SetBounds(0, 0, E.Width(), E.Height());
    TBitmap* Picture = Image->Picture()->Bitmap();
    Picture->SetSize(E.Width(), E.Height());
    TCanvas* C = Picture->Canvas();
    C->Brush()->SetColor(FFill->Color());
    C->FillRect(Rect(0, 0, E.Width(), E.Height()));
    T->Draw(C, Bounds(0, E.Top, E.Width(), E.Height()), e, true, false, true);
    C->Brush()->SetColor(FDragBorderColor);
    // Frames past the middle would be empty.
    const Integer Frames = std::min(FDragBorderWidth, (std::min(E.Width(), E.Height()) + 1) / 2);
    for (Integer B = 0; B < Frames; ++B) C->FrameRect(Rect(B, B, E.Width() - B, E.Height() - B));
    ShowWindow(FDragItemForm->Handle(), SW_SHOWNOACTIVATE);
    FDragItemForm->SetVisible(true);
}

void TVazSmoothListBox::ItemDragMove(TShiftState, Integer X, Integer Y) {
    if (!FDragItemForm) {
        const Integer e = YToItem(X, Y, false, true);
        if (e >= 0) StartItemDrag(e);
    }
    if (!FDragItemForm) return;
    const TPoint P = ParentClientOrigin();
    const Integer FormHeight = FDragItemForm->Height();
    const Integer MinTop = P.Y + Top() + FHeader->GetHeight() + FFilter->GetHeight();
    const Integer MaxTop = P.Y + Top() + Height() - GetShadowOffset() - FFooter->GetHeight() - FormHeight;
    FDragDelta = Y - FDragClickY;
    const Integer NewTop = std::min(std::max(FDragOldTop + FDragDelta, MinTop), MaxTop);
    FDragItemForm->SetTop(NewTop);
    const Integer PointerY = ClientToScreen({X, Y}).Y;
    if (NewTop == MinTop && PointerY < NewTop)
        FDragAnimateDelta = PointerY - NewTop;
    else if (NewTop == MaxTop && PointerY > NewTop + FormHeight)
        FDragAnimateDelta = PointerY - NewTop - FormHeight;
    else
        FDragAnimateDelta = 0;
    FDragTimer->SetEnabled(NewTop == MinTop || NewTop == MaxTop);
    if (!OnItemDragOver) return;
    const Integer Over = YToItem(X, Y, true, true);
    TVazSmoothListBoxDisplayListItem* Entry = Over >= 0 ? FDisplayList->GetItem(Over) : nullptr;
    if (Entry && Entry->Kind() == TVazSmoothListBoxItemKind::ikSection) return;
    OnItemDragOver(this, ItemIndexOf(FSelectedDragItem), Entry ? EntryItemIndex(Entry) : -1);
}

void TVazSmoothListBox::FreeDragItemForm() {
    if (!FDragItemForm) return;
    TForm* Form = FDragItemForm;
    FDragItemForm = nullptr;
    delete Form;
}

void TVazSmoothListBox::EndItemDrag(Integer X, Integer Y) {
    FreeDragItemForm();
    TVazSmoothListBoxItem* Selected =
        FSelectedItemIndex >= 0 && FSelectedItemIndex < FItems->Count() ? FItems->Items(FSelectedItemIndex) : nullptr;
    FMode = 1;
    TVazSmoothListBoxItem* Dragged = FSelectedDragItem;
    FSelectedDragItem = nullptr;
    FDragTimer->SetEnabled(false);
    if (!Dragged) return;
    const Integer DraggedIndex = Dragged->Index();
    const Integer e = YToItem(X, Y, false, true);
    if (e < 0) {
        if (OnItemDragEnd) OnItemDragEnd(this, DraggedIndex);
        return;
    }
    const Integer Target = EntryItemIndex(FDisplayList->GetItem(e));
    bool Allow = true;
    if (OnItemDragDrop) OnItemDragDrop(this, DraggedIndex, Target, Allow);
    if (!Allow) return;
    Dragged->SetIndex(Target);
    if (Selected) {
        // The same item stays selected and focused at its new place.
        FSelectedItemIndex = FFocusedItemIndex = Selected->Index();
    }
    Relayout();
    Changed();
}

// ---------------------------------------------------------------------------------------------
// Release

void TVazSmoothListBox::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    FDragCountTimer->SetEnabled(false);
    FDragCount = 0;
    fmb = TMouseButton::mbLeft;
    const bool WasDown = FMouseDown;
    if (!FTriggerButtons.Contains(Button)) {
        FMouseDown = false;
        return;
    }
    if (FDragging && FEnableDragging) {
        FDragging = false;
        FMouseDown = false;
        if (FItems->CountSelected() > 1) return;
    }
    if (FAnimatingdetail || Designing()) return;
    // A release during a glide only stops it.
    const bool Caught = FAnimating && FAnimate && GetTotalHeight() >= Height();
    if (Caught) CatchGlide();
    FMouseDown = false;
    FMouseUp = true;
    FTimeStop = Integer(GetTickCount());
    FAnimate = FTimeStop - FTimeStart > 0;
    FDragAnimateDelta = 0;
    FDragTimer->SetEnabled(false);
    bool Click = !Caught;

    bool Repaint = false;
    for (TVazSmoothListBoxItem* Item : FPressedItems) {
        Repaint = Repaint || Item->Extras().FDeleteButtonDown;
        Item->OwnExtras().FDeleteButtonDown = false;
        if (IsButtonType(Item->GraphicLeftType())) Item->OwnExtras().FButtonLeftDown = false;
        if (IsButtonType(Item->GraphicRightType())) Item->OwnExtras().FButtonRightDown = false;
    }
    std::erase_if(FPressedItems, [](TVazSmoothListBoxItem* Item) { return !Item->Extras().FButtonLeftDown && !Item->Extras().FButtonRightDown; });
    if (Repaint) Invalidate();

    if (FMode != 1) {
        if (FDragItemForm) EndItemDrag(X, Y);
        return;
    }
    const Integer Swiped = ItemAtXY(X, Y);
    if (std::abs(X - FClickX) >= FDeleteMargin && std::abs(Y - FClickY) < 10 && Swiped >= 0) {
        TVazSmoothListBoxItem* Item = FItems->Items(Swiped);
        if (Item->DeleteButtonVisible()) Item->SetDeleteButton(!Item->DeleteButton());
        Click = false;
    }
    if (GetLookUpBarVisible()) {
        const bool Left = FLookUpBar->Position() == TVazSmoothListBoxLookUpBarPosition::pLeft;
        const bool Outside = Left ? X >= FLookUpSize : X <= GetInsideRect().Right - FLookUpSize - GetShadowOffset();
        Click = Outside && !Caught;
        if (!Outside) LookupClick(Y);
    }
    if (WasDown && Click && Inside(GetListRect(), X, Y)) {
        ReleaseClick(Button, Shift, X, Y);
        Changed();
    } else {
        FScrollIndicator->SetAnimationOpacity(FScrollIndicator->Opacity());
        FSp = 4.0;
    }
    if (Inside(GetHeaderFooterRect(FHeader.get(), true), X, Y) && !FComboUse && OnHeaderClick)
        OnHeaderClick(this, X, Y);
    if (Inside(GetHeaderFooterRect(FFooter.get(), false), X, Y) && OnFooterClick) OnFooterClick(this, X, Y);
}

void TVazSmoothListBox::ReleaseClick(TMouseButton, TShiftState Shift, Integer X, Integer Y) {
    const Integer i = ItemAtXY(X, Y);
    if (i < 0) {
        if (TVazSmoothListBoxDisplayListItem* Section = SectionAtXY(X, Y))
            DoSectionClick(this, Section->SectionCaption(), Section->SectionCategoryID());
        const Integer d = DeleteButtonAtXY(X, Y);
        if (d < 0 || d >= FItems->Count()) return;
        bool Allow = true;
        if (OnItemDeleteClicked) OnItemDeleteClicked(this, FItems->Items(d), Allow);
        if (Allow) FItems->Delete(d);
        return;
    }
    TVazSmoothListBoxItem* T = FItems->Items(i);
    if (T->Enabled()) {
        using enum TVazSmoothListBoxGraphicType;
        if (Inside(T->GraphicLeftRect(), X, Y) && T->GraphicLeftType() != gtNone) {
            GraphicClick(T, i, true);
        } else if (Inside(T->GraphicRightRect(), X, Y) && T->GraphicRightType() != gtNone) {
            GraphicClick(T, i, false);
        } else if (std::abs(Y - FScrollY) < FClickMargin) {
            if (OnItemSelectionChanged && i != FSelectedItemIndex) OnItemSelectionChanged(this, FSelectedItemIndex, i);
            const bool Multi = FMultiSelect;
            if (Shift.Contains(TShiftStateItem::ssShift) && Multi) {
                FItems->BeginUpdate();
                DeselectAll();
                if (FSelectedItemIndex != -1)
                    for (Integer k = std::min(FSelectedItemIndex, i); k <= std::max(FSelectedItemIndex, i); ++k)
                        FItems->Items(k)->SetSelected(true);
                FItems->EndUpdate();
                if (OnItemSelected) OnItemSelected(this, i);
            } else if ((Shift.Contains(TShiftStateItem::ssCtrl) && Multi) ||
                       (FSelectionMode == TVazSmoothListBoxSelectionMode::sPersistSelectionAlways && Multi)) {
                T->SetSelected(!T->Selected());
                if (OnItemSelected) OnItemSelected(this, i);
            } else {
                SelectOnly(T, i);
                FFocusedItemIndex = i;
                ItemSelected(i);
                DoItemClick(this, i);
                if (OnItemSelected) OnItemSelected(this, i);
            }
        }
    }
    // The handlers above may have changed the items; the details go by the item that is there now.
    if (std::abs(Y - FScrollY) >= 2 || i >= FItems->Count()) return;
    T = FItems->Items(i);
    if (FShowDetailClick == TVazSmoothListBoxShowDetailClick::sdOnClick) {
        const Integer d = DisplayIndexOfItem(i);
        if (d < 0) return;
        TVazSmoothListBoxDisplayListItem* Entry = FDisplayList->GetItem(d);
        const Integer p = GetScrollPosition();
        const TRect Row{Entry->ItemRect().Left + T->GraphicLeftRect().Width(), Entry->ItemRect().Top - p,
                        Entry->ItemRect().Right - T->GraphicRightRect().Width(), Entry->ItemRect().Bottom - p};
        if (Inside(Row, X, Y)) ShowDetails(-1, false);
    } else if (FShowDetailClick == TVazSmoothListBoxShowDetailClick::sdOnDetailImageClick) {
        if (Inside(T->GraphicLeftRect(), X, Y) && T->Enabled()) {
            if (IsDetailImage(T->GraphicLeftType())) ShowDetails(i, false);
        } else if (Inside(T->GraphicRightRect(), X, Y) && T->Enabled() && IsDetailImage(T->GraphicRightType())) {
            ShowDetails(i, false);
        }
    }
}

void TVazSmoothListBox::GraphicClick(TVazSmoothListBoxItem* T, Integer i, bool Left) {
    using enum TVazSmoothListBoxGraphicType;
    FGraphicClicked = Left ? TVazSmoothListBoxGraphicClicked::cLeft : TVazSmoothListBoxGraphicClicked::cRight;
    const TVazSmoothListBoxGraphicType Type = Left ? T->GraphicLeftType() : T->GraphicRightType();
    // The image of a parent entry opens and closes its children.
    if (Left && (IsImageType(Type) || Type == gtSmoothButton || Type == gtDropDownButton || Type == gtNode))
        T->SetExpanded(!T->Expanded());
    switch (Type) {
        case gtCheckBox: {
            bool Checked = !T->Checked();
            if (AllowItemCheck(T, Left, Checked)) T->SetChecked(Checked);
            DoItemCheckClick(i, false);
            break;
        }
        case gtRadio:
            FItems->BeginUpdate();
            for (Integer k = 0; k < FItems->Count(); ++k) FItems->Items(k)->SetChecked(false);
            FItems->EndUpdate();
            T->SetChecked(true);
            DoItemCheckClick(i, true);
            break;
        case gtButton:
        case gtSmoothButton:
            DoItemButtonClick(i);
            if (const auto& Event = Left ? OnItemButtonLeftClick : OnItemButtonRightClick) Event(this, i);
            break;
        case gtImage:
        case gtDetailImage:
        case gtCommonImage:
        case gtCommonDetailImage: DoGraphicClick(i, Left, !Left); break;
        case gtDropDownButton: DropDownClick(i); break;
        case gtNode:
        case gtNone: break;
    }
}

void TVazSmoothListBox::DblClick() {
    TCustomControl::DblClick();
    if (FDisplayList->Count() > 0) {
        const Integer e = YToItem(FClickX, FClickY, false, true);
        bool Flag = false;
        if (e >= 0) {
            if (FShowDetailClick == TVazSmoothListBoxShowDetailClick::sdOnDblClick) ShowDetails(-1, false);
            Flag = FShowDetailClick == TVazSmoothListBoxShowDetailClick::sdOnDetailImageDblClick;
        }
        if (FSelectedItemIndex >= 0 && FSelectedItemIndex < FItems->Count()) {
            TVazSmoothListBoxItem* S = FItems->Items(FSelectedItemIndex);
            if (Flag && Inside(S->GraphicLeftRect(), FClickX, FClickY) && IsDetailImage(S->GraphicLeftType()))
                ShowDetails(-1, false);
            if (Flag && Inside(S->GraphicRightRect(), FClickX, FClickY) && IsDetailImage(S->GraphicRightType()))
                ShowDetails(-1, false);
            if (e >= 0) DoItemDblClick(EntryItemIndex(FDisplayList->GetItem(e)));
        }
    }
    FMouseDblClick = true;
}

// ---------------------------------------------------------------------------------------------
// Lookup bar

void TVazSmoothListBox::LookupClick(Integer Y) {
    TCanvas* C = MeasureCanvas();
    C->Font()->Assign(FLookUpBar->Font());
    const bool Rotated = FLookUpBar->Rotated();
    const bool Alphanumeric = FCategoryType == TVazSmoothListBoxCategoryType::alphanumeric;
    Integer c;
    if (Alphanumeric) {
        c = Rotated ? C->TextWidth("W") : C->TextHeight("gh");
    } else if (Rotated) {
        Integer Widest = 0;
        for (Integer k = 0; k < FCategories->Count(); ++k)
            Widest = std::max(Widest, C->TextWidth(FCategories->Items(k)->ShownLookupText()));
        c = Widest > 0 ? Widest + 4 : 0;
    } else {
        c = C->TextHeight("gh");
    }
    const TRect I = GetInsideRect();
    const double y = Y - FHeader->GetHeight() - FFilter->GetHeight();
    const double bh = I.Bottom - I.Top - FFooter->GetHeight() - FHeader->GetHeight() - FFilter->GetHeight();
    const Integer Step = c + FLookUpBar->Spacing();
    const Integer FirstTop = FDisplayList->Count() > 0 ? FDisplayList->GetItem(0)->ItemRect().Bottom : 0;
    const auto Jump = [this, FirstTop](TVazSmoothListBoxDisplayListItem* E, Integer Above) {
        FScPosTo = FCurrentScPos = FSections->Visible() ? E->ItemRect().Top - FirstTop : E->ItemRect().Top - Above;
        FLookUp = true;
        FSp = 2.0;
    };
    if (Alphanumeric) {
        const Integer n = FLookUpBar->Numeric() ? 36 : 26;
        const Integer k = FLookUpBar->AutoSize() ? Integer(Round((y - c / 2.0) / bh * n)) + 1
                                                 : Integer(Round((y - Step / 2.0) / Step)) + 1;
        if (k < 1 || k > n || !FLookUpBar->Entry(k)) return;
        const char Letter = FLookUpBar->EntryChar(k);
        if (OnLookUpClick) OnLookUpClick(this, k, String(1, Letter));
        TVazSmoothListBoxDisplayListItem* Target = FDisplayList->GetItem(FDisplayList->Count() - 1);
        for (Integer d = 0; d < FDisplayList->Count(); ++d) {
            TVazSmoothListBoxItem* Item = FDisplayList->GetItem(d)->DisplayItem();
            if (!Item || Item->GetStrippedHTMLCaption().empty()) continue;
            const char Row = LookupRow(Item->GetStrippedHTMLCaption());
            char First = Row ? Row : Item->GetStrippedHTMLCaption()[0];
            if (First >= 'a' && First <= 'z') First = char(First - 32);
            if (First == Letter) {
                Target = FDisplayList->GetItem(d);
                break;
            }
        }
        if (!Target) return;
        Jump(Target, FHeader->GetHeight() + FFilter->GetHeight());
        DoLookUp(Target);
        return;
    }
    const Integer n = FCategories->Count();
    const Integer k =
        FLookUpBar->AutoSize() ? Integer(Round((y - c / 2.0) / bh * n)) : Integer(Round((y - Step / 2.0) / Step));
    if (k < 0 || k >= n) return;
    const std::vector<bool>& Flags = FLookUpBar->CategoryFlags();
    if (k >= Integer(Flags.size()) || !Flags[size_t(k)]) return;
    TVazSmoothListBoxCategoryItem* Category = FCategories->Items(k);
    const Integer Id = Category->Id();
    if (OnLookUpClick) OnLookUpClick(this, k, Category->ShownLookupText());
    TVazSmoothListBoxDisplayListItem* Target = nullptr;
    for (Integer d = 0; d < FDisplayList->Count() && !Target; ++d) {
        TVazSmoothListBoxDisplayListItem* E = FDisplayList->GetItem(d);
        if (FSections->Visible() ? E->Kind() == TVazSmoothListBoxItemKind::ikSection && E->SectionCategoryID() == Id
                                 : E->DisplayItem() && E->DisplayItem()->CategoryID() == Id)
            Target = E;
    }
    if (!Target) Target = FDisplayList->GetItem(FDisplayList->Count() - 1);
    if (!Target) return;
    const Integer Above = Target->DisplayItem()
                              ? GetItemHeight(Target->DisplayItem(), false) + FItemAppearance->VerticalSpacing()
                              : 0;
    Jump(Target, Above);
}

// ---------------------------------------------------------------------------------------------
// Drop-downs of items

void TVazSmoothListBox::DropDownClick(Integer i) {
    InitState();
    if (OnItemButtonClick) OnItemButtonClick(this, i);
    FDropDownItem = i >= 0 && i < FItems->Count() ? FItems->Items(i) : nullptr;
    if (!FDropDownForm || !FDropDownItem || !FDropDownItem->DropDownControl()) return;
    if (FDeactivating) {
        FDeactivating = false;  // the press that closed the drop-down does not open it again
        return;
    }
    bool Allow = true;
    if (FDropDownForm->Visible()) {
        if (OnItemDropDownHide) OnItemDropDownHide(this, FDropDownItem, Allow);
        if (!Allow) return;
        FDeactivating = true;
        FDropDownForm->Hide();
        return;
    }
    if (OnItemDropDownShow) OnItemDropDownShow(this, FDropDownItem, Allow);
    if (Allow) ShowDropDown(FDropDownItem);
}

void TVazSmoothListBox::ShowDropDown(TVazSmoothListBoxItem* Item) {
    if (!Item || !Item->DropDownControl()) return;
    const TRect Anchor = Item->Extras().FLeftDropDown ? Item->GraphicLeftRect() : Item->Extras().FRightDropDown ? Item->GraphicRightRect() : TRect();
    auto* ParentForm = dynamic_cast<TCustomForm*>(Parent());
    if (!ParentForm || ParentForm->FormStyle() == TFormStyle::fsStayOnTop)
        FDropDownForm->SetFormStyle(TFormStyle::fsStayOnTop);
    TPoint P = ClientToScreen({Anchor.Left - 2, Anchor.Bottom - 3});
    const TRect Work = Screen->WorkAreaRect();
    FDropDownForm->SetBounds(FDropDownForm->Left(), FDropDownForm->Top(), 0, 0);
    TWinControl* C = Item->DropDownControl();
    if (P.Y + C->Height() > Work.Bottom) P.Y -= C->Height() + Anchor.Height() - 3;
    if (P.X + C->Width() > Work.Right) P.X += Anchor.Width() - C->Width();
    if (auto* Aware = dynamic_cast<ISmoothListBoxDropDownControl*>(C)) Aware->BeforeDropDown(Item);
    C->Hide();
    C->SetBounds(0, 0, C->Width(), C->Height());
    FDropDownForm->Show();
    C->SetParent(FDropDownForm);
    C->Show();
    FDropDownForm->SetBounds(P.X, P.Y, C->Width(), C->Height());
    if (TCustomForm* Top = GetParentForm(this, true); Top && Top->HandleAllocated())
        SendMessage(Top->Handle(), WM_NCACTIVATE, TRUE, 0);
    if (C->CanFocus()) C->SetFocus();
}

void TVazSmoothListBox::DropDownDeactivate(TObject*) {
    if (!FDropDownForm->Visible()) return;  // hiding it deactivates it once more
    bool Allow = true;
    if (OnItemDropDownHide) OnItemDropDownHide(this, FDropDownItem, Allow);
    if (!Allow) return;
    if (FDropDownItem && FDropDownItem->DropDownControl()) {
        FDropDownItem->DropDownControl()->Hide();
        FDropDownItem->DropDownControl()->SetParent(this);
    }
    FDeactivating = true;
    FDropDownForm->Hide();
    FTimer->SetEnabled(true);
}

void TVazSmoothListBox::HideDropDown() {
    if (Designing()) return;
    bool Allow = true;
    if (OnItemDropDownHide) OnItemDropDownHide(this, FDropDownItem, Allow);
    if (!Allow) return;
    FDeactivating = false;
    if (!FDropDownForm->HandleAllocated() || !FDropDownForm->Visible()) return;
    FDropDownForm->Hide();
    if (CanFocus()) SetFocus();
}

// ---------------------------------------------------------------------------------------------
// The platform's drag and drop

void TVazSmoothListBox::DragDrop(TObject* Source, Integer X, Integer Y) {
    FMouseDown = false;
    TCustomControl::DragDrop(Source, X, Y);
}
