// The customizer's button dialog.
#include "toolbars/CustomizerBtnU.h"

#include <algorithm>

#include "platform/forms/ImgList.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

template <class T>
T* Place(TCusBtnForm* Form, TWinControl* Parent, Integer Left, Integer Top, Integer Width, Integer Height) {
    auto* C = new T(Form);
    C->SetBounds(Left, Top, Width, Height);
    C->SetParent(Parent);
    return C;
}

TLabel* PlaceLabel(TCusBtnForm* Form, TWinControl* Parent, Integer Left, Integer Top) {
    auto* L = new TLabel(Form);
    L->SetLeft(Left);
    L->SetTop(Top);
    L->SetParent(Parent);
    return L;
}

}  // namespace

TCusBtnForm::TCusBtnForm(TComponent* AOwner) : TForm(AOwner) {
    BeginLoading();
    SetBorderStyle(TFormBorderStyle::bsToolWindow);
    SetBorderIcons({TBorderIcon::biSystemMenu});
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);
    SetClientWidth(248);
    SetClientHeight(140);
    BtnOk = Place<TButton>(this, this, 49, 109, 75, 25);
    BtnOk->SetDefault(true);
    BtnOk->OnClick = [this](TObject* Sender) { OkBitBtnClick(Sender); };
    BtnCancel = Place<TButton>(this, this, 124, 109, 75, 25);
    BtnCancel->SetCancel(true);
    BtnCancel->SetModalResult(mrCancel);
    GroupBox1 = Place<TGroupBox>(this, this, 8, 0, 233, 102);
    LblBtnCaption = PlaceLabel(this, GroupBox1, 9, 17);
    LblBtnHint = PlaceLabel(this, GroupBox1, 26, 42);
    LblGlyph = PlaceLabel(this, GroupBox1, 23, 67);
    ChkBtnVis = Place<TCheckBox>(this, GroupBox1, 129, 38, 99, 17);
    ChkBtnShowCap = Place<TCheckBox>(this, GroupBox1, 129, 17, 100, 17);
    EdtBtnHint = Place<TEdit>(this, GroupBox1, 50, 38, 73, 21);
    EdtBtnCaption = Place<TEdit>(this, GroupBox1, 50, 14, 73, 21);
    CmBxGlyph = Place<TComboBox>(this, GroupBox1, 50, 62, 74, 19);
    CmBxGlyph->SetStyle(TComboBoxStyle::csOwnerDrawFixed);
    CmBxGlyph->SetItemHeight(13);
    CmBxGlyph->OnDrawItem = [this](TWinControl* C, Integer I, const TRect& R, TOwnerDrawState S) { CmBxGlyphDrawItem(C, I, R, S); };
    EndLoading();
}

void TCusBtnForm::OkBitBtnClick(TObject*) { SetModalResult(mrOk); }

void TCusBtnForm::Prepare(TATBItemProp* Prop) {
    const TDialogSettings* D = FToolBarCustomizer->DialogSettings();
    const TButtonProperties* Switches = FToolBarCustomizer->ButtonProperties();
    LblBtnCaption->SetCaption(D->ButtonEditCaptionLabel());
    LblGlyph->SetCaption(D->ButtonEditIconLabel());
    ChkBtnVis->SetCaption(D->ButtonEditVisibleCheck());
    ChkBtnShowCap->SetCaption(D->ButtonEditCaptionCheck());
    LblBtnHint->SetCaption(D->ButtonEditHintLabel());
    SetText(D->ButtonEditCaption());
    BtnOk->SetCaption(D->OKButtonCaption());
    BtnOk->SetHint(D->OKButtonHint());
    BtnCancel->SetCaption(D->CancelButtonCaption());
    BtnCancel->SetHint(D->CancelButtonHint());

    TCustomImageList* Images = FToolBarCustomizer->VazToolBar()->Images();
    CmBxGlyph->SetVisible(false);
    if (Switches->Glyph() && Images) {
        CmBxGlyph->SetItemHeight(Images->Height() + 3);
        for (Integer I = 0; I < Images->Count(); ++I) CmBxGlyph->Items()->Add("");
        CmBxGlyph->Items()->Add(D->GlyphEditNoneIconCaption());
        CmBxGlyph->SetVisible(true);
    }
    if (Prop) {
        EdtBtnCaption->SetText(Prop->Caption);
        EdtBtnHint->SetText(Prop->Hint);
        ChkBtnShowCap->SetChecked(Prop->ShowCaption);
        ChkBtnVis->SetChecked(Prop->Visible);
        CmBxGlyph->SetEnabled(true);
        // A glow button the customizer did not make keeps its own icon.
        if (dynamic_cast<TVazCustomGlowButton*>(Prop->ATBItem) && !Prop->CustomizerCreated) {
            CmBxGlyph->SetEnabled(false);
            CmBxGlyph->SetText("");
        }
        if (CmBxGlyph->Enabled() && Prop->ImageIndex >= 0 && Prop->ImageIndex < CmBxGlyph->Items()->Count())
            CmBxGlyph->SetItemIndex(Prop->ImageIndex);
    }
    EdtBtnCaption->SetEnabled(Switches->Caption());
    EdtBtnHint->SetVisible(Switches->Hint());
    CmBxGlyph->SetVisible(CmBxGlyph->Visible() && Switches->Glyph());
    ChkBtnShowCap->SetVisible(Switches->ShowCaption());
    ChkBtnVis->SetVisible(Switches->Visible());
    ArrangeControls();
}

// The shown controls line up to the right of the widest shown label; the dialog widens for the
// check boxes when it must.
void TCusBtnForm::ArrangeControls() {
    const std::pair<TLabel*, TWinControl*> Rows[] = {{LblBtnCaption, EdtBtnCaption}, {LblBtnHint, EdtBtnHint}, {LblGlyph, CmBxGlyph}};
    for (const auto& [Label, Control] : Rows) Label->SetVisible(Control->Visible());
    if (!ChkBtnShowCap->Visible() && ChkBtnVis->Visible()) {
        ChkBtnVis->SetTop(11);
        ChkBtnVis->SetLeft(139);
    }
    Integer W = 0;
    for (const auto& [Label, Control] : Rows)
        if (Control->Visible()) W = std::max(W, Label->Width());
    if (W > 0) {
        for (const auto& [Label, Control] : Rows) {
            Control->SetLeft(W + 12);
            Label->SetLeft(W + 7 - Label->Width());
        }
        const Integer CheckLeft = std::max(ChkBtnShowCap->Left(), W + EdtBtnCaption->Width() + 16);
        ChkBtnShowCap->SetLeft(CheckLeft);
        ChkBtnVis->SetLeft(CheckLeft);
        if (ChkBtnShowCap->Left() + EdtBtnCaption->Width() >= GroupBox1->Width()) {
            GroupBox1->SetWidth(ChkBtnShowCap->Left() + EdtBtnCaption->Width() + 3);
            if (GroupBox1->Left() + GroupBox1->Width() >= ClientWidth()) SetClientWidth(GroupBox1->Left() + GroupBox1->Width() + 6);
        }
    }
    BtnOk->SetLeft(ClientWidth() / 2 - BtnOk->Width());
    BtnCancel->SetLeft(BtnOk->Left() + BtnOk->Width());
}

void TCusBtnForm::Apply(TATBItemProp* Prop) {
    Prop->Caption = EdtBtnCaption->Text();
    Prop->Hint = EdtBtnHint->Text();
    Prop->Visible = ChkBtnVis->Checked();
    Prop->ShowCaption = ChkBtnShowCap->Checked();
    // An icon box that is not shown, or shows no choice, leaves the entry's icon as it is.
    const Integer Selected = CmBxGlyph->ItemIndex();
    if (!FToolBarCustomizer->ButtonProperties()->Glyph() || !CmBxGlyph->Enabled() || !CmBxGlyph->Visible() || Selected < 0)
        return;
    const Integer Icon = Selected == CmBxGlyph->Items()->Count() - 1 ? -1 : Selected;
    if (Icon != Prop->ImageIndex) Prop->ForceImageIndex = true;
    Prop->ImageIndex = Icon;
}

void TCusBtnForm::CmBxGlyphDrawItem(TWinControl*, Integer Index, const TRect& Rect, TOwnerDrawState) {
    TCanvas* C = CmBxGlyph->Canvas();
    C->FillRect(Rect);
    TCustomImageList* Images = FToolBarCustomizer->VazToolBar()->Images();
    const Integer Count = Images ? Images->Count() : 0;
    if (Index < Count) {
        Images->Draw(C, Rect.Left + 2, Rect.Top + 2, Index);
    } else if (Index == Count) {
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        C->TextOut(Rect.Left + 4, Rect.Top + (Rect.Height() - C->TextHeight("X")) / 2, CmBxGlyph->Items()->Strings(Index));
        C->Brush()->SetStyle(TBrushStyle::bsSolid);
    }
}
