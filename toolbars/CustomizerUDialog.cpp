// The customizer dialog and how the customizer runs it.
#include <algorithm>

#include "platform/forms/ImgList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/User.h"
#include "toolbars/CustomizerBtnU.h"
#include "toolbars/CustomizerU.h"
#include "toolbars/CustomizerUGlyphs.h"
#include "toolbars/VazToolBarButtons.h"
#include "toolbars/VazToolBarContainer.h"

namespace {

// The dialog being shown, if any: one at a time.
TCustomizerForm* CustomizerForm = nullptr;

template <class T>
T* Place(TWinControl* Parent, Integer Left, Integer Top, Integer Width, Integer Height) {
    auto* C = new T(Parent->Owner() ? Parent->Owner() : Parent);
    C->SetBounds(Left, Top, Width, Height);
    C->SetParent(Parent);
    return C;
}

TLabel* PlaceLabel(TWinControl* Parent, Integer Left, Integer Top) {
    auto* L = new TLabel(Parent->Owner() ? Parent->Owner() : Parent);
    L->SetLeft(Left);
    L->SetTop(Top);
    L->SetParent(Parent);
    return L;
}

bool IsButtonLike(TATBItemProp* P) {
    return P && (dynamic_cast<TVazToolBarButton*>(P->ATBItem) || dynamic_cast<TVazCustomGlowButton*>(P->ATBItem) ||
                 (P->CustomizerCreated && (P->IsATBButton || P->IsGlowButton)));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Building the dialog

TCustomizerForm::TCustomizerForm(TComponent* AOwner) : TForm(AOwner) {
    BeginLoading();
    SetBorderStyle(TFormBorderStyle::bsToolWindow);
    SetBorderIcons({TBorderIcon::biSystemMenu});
    Font()->SetName("MS Sans Serif");
    Font()->SetSize(8);
    SetClientWidth(387);
    SetClientHeight(363);
    SetShowHint(true);
    BuildControls();
    EndLoading();
}

void TCustomizerForm::BuildControls() {
    GroupBox1 = Place<TGroupBox>(this, 9, 3, 369, 253);
    LblToolbarItems = PlaceLabel(GroupBox1, 9, 10);
    LstBxToolBarItems = Place<TListBox>(GroupBox1, 7, 26, 162, 219);
    LstBxToolBarItems->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    LstBxToolBarItems->SetItemHeight(20);
    LstBxToolBarItems->SetDragMode(TDragMode::dmAutomatic);
    LstBxToolBarItems->OnClick = [this](TObject*) { UpdateButtons(); };
    LstBxToolBarItems->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) { UpdateButtons(); };
    LstBxToolBarItems->OnDblClick = [this](TObject* Sender) { LstBxToolBarItemsDblClick(Sender); };
    LstBxToolBarItems->OnDragOver = [this](TObject* Sender, TObject* Source, Integer X, Integer Y, TDragState State, bool& Accept) {
        LstBxToolBarItemsDragOver(Sender, Source, X, Y, State, Accept);
    };
    LstBxToolBarItems->OnDragDrop = [this](TObject* Sender, TObject* Source, Integer X, Integer Y) {
        LstBxToolBarItemsDragDrop(Sender, Source, X, Y);
    };
    LstBxToolBarItems->OnDrawItem = [this](TWinControl* C, Integer I, const TRect& R, TOwnerDrawState S) {
        LstBxToolBarItemsDrawItem(C, I, R, S);
    };

    struct TTool {
        TSpeedButton*& Button;
        TCustomizerGlyph Glyph;
        void (TCustomizerForm::*Click)(TObject*);
    };
    using enum TCustomizerGlyph;
    const TTool Tools[] = {
        {TopButton, ggTop, &TCustomizerForm::TopButtonClick},
        {UpButton, ggUp, &TCustomizerForm::UpButtonClick},
        {DownButton, ggDown, &TCustomizerForm::DownButtonClick},
        {BottomButton, ggBottom, &TCustomizerForm::BottomButtonClick},
        {AddButton, ggAdd, &TCustomizerForm::AddButtonClick},
        {AddGlowButton, ggAddGlow, &TCustomizerForm::AddGlowButtonClick},
        {SeparatorButton, ggSeparator, &TCustomizerForm::SeparatorButtonClick},
        {DeleteButton, ggDelete, &TCustomizerForm::DeleteButtonClick},
        {ClearButton, ggClear, &TCustomizerForm::ClearButtonClick},
        {BtnEdit, ggEdit, &TCustomizerForm::BtnEditClick},
    };
    Integer Top = 26;
    for (const TTool& Tool : Tools) {
        Tool.Button = Place<TSpeedButton>(GroupBox1, 173, Top, 23, 22);
        Tool.Button->SetFlat(true);
        Tool.Button->SetShowHint(true);
        DrawCustomizerGlyph(Tool.Button->Glyph(), Tool.Glyph);
        Tool.Button->SetNumGlyphs(Tool.Glyph == ggSeparator ? 1 : 2);
        Tool.Button->OnClick = [this, Click = Tool.Click](TObject* Sender) { (this->*Click)(Sender); };
        Top += 22;
    }

    LblCommands = PlaceLabel(GroupBox1, 201, 10);
    LstBxCommand = Place<TListBox>(GroupBox1, 199, 26, 162, 193);
    LstBxCommand->SetItemHeight(13);
    LstBxCommand->SetDragMode(TDragMode::dmAutomatic);
    LstBxCommand->OnClick = [this](TObject* Sender) { LstBxCommandClick(Sender); };
    CmBxIcon = Place<TComboBox>(GroupBox1, 199, 223, 162, 22);
    CmBxIcon->SetStyle(TComboBoxStyle::csOwnerDrawFixed);
    CmBxIcon->OnDrawItem = [this](TWinControl* C, Integer I, const TRect& R, TOwnerDrawState S) { CmBxIconDrawItem(C, I, R, S); };

    GroupBox2 = Place<TGroupBox>(this, 9, 258, 369, 65);
    LblCaption = PlaceLabel(GroupBox2, 7, 20);
    EdtCaption = Place<TEdit>(GroupBox2, 64, 16, 103, 21);
    EdtCaption->OnChange = [this](TObject*) { SetModified(); };
    LblGlphPos = PlaceLabel(GroupBox2, 200, 21);
    CmBxGlphPos = Place<TComboBox>(GroupBox2, 301, 16, 60, 21);
    CmBxGlphPos->SetStyle(TComboBoxStyle::csDropDownList);
    CmBxGlphPos->OnChange = [this](TObject*) { SetModified(); };
    ChkLargeIcon = Place<TCheckBox>(GroupBox2, 7, 43, 162, 16);
    ChkLargeIcon->OnClick = [this](TObject*) { SetModified(); };

    BtnOk = Place<TButton>(this, 122, 333, 75, 25);
    BtnOk->SetDefault(true);
    BtnOk->OnClick = [this](TObject* Sender) { OkBitBtnClick(Sender); };
    BtnCancel = Place<TButton>(this, 197, 333, 75, 25);
    BtnCancel->SetCancel(true);
    BtnCancel->SetModalResult(mrCancel);
    BtnReset = Place<TButton>(this, 303, 334, 75, 24);
    BtnReset->SetModalResult(mrNoToAll);
}

void TCustomizerForm::SetCaption(bool Visible) {
    EdtCaption->SetVisible(Visible);
    LblCaption->SetVisible(Visible);
}

void TCustomizerForm::SetGlyphPosition(bool Visible) {
    CmBxGlphPos->SetVisible(Visible);
    LblGlphPos->SetVisible(Visible);
}

TCustomImageList* TCustomizerForm::Images() const { return FToolBarCustomizer->VazToolBar()->Images(); }

TATBItemProp* TCustomizerForm::Entry(Integer Index) const {
    if (Index < 0 || Index >= LstBxToolBarItems->Items()->Count()) return nullptr;
    return static_cast<TATBItemProp*>(LstBxToolBarItems->Items()->Objects(Index));
}

TATBItemProp* TCustomizerForm::Record(std::unique_ptr<TATBItemProp> Prop) {
    FRecords.push_back(std::move(Prop));
    return FRecords.back().get();
}

// ---------------------------------------------------------------------------------------------
// Filling

void TCustomizerForm::LoadComponents() {
    if (!FToolBarCustomizer || !FToolBarCustomizer->VazToolBar()) return;
    TVazCustomToolBar* T = FToolBarCustomizer->VazToolBar();
    TCustomImageList* List = T->Images();
    if (List) LstBxToolBarItems->SetItemHeight(List->Height() + 3);
    TStrings* Items = LstBxToolBarItems->Items();
    for (Integer I = 0; I < T->ToolBarControlCount(); ++I) {
        TControl* C = T->GetToolBarControls(I);
        auto P = std::make_unique<TATBItemProp>();
        P->ATBItem = C;
        if (auto* B = dynamic_cast<TVazToolBarButton*>(C)) {
            P->CommandID = B->FCommandID;
            P->CustomizerCreated = B->FCustomizerCreated;
            P->ImageIndex = B->ImageIndex();
            P->ForceImageIndex = B->ForceImageIndex();
            P->ShowCaption = B->ShowCaption();
        } else if (auto* G = dynamic_cast<TVazCustomGlowButton*>(C)) {
            P->CommandID = G->FCommandID;
            P->CustomizerCreated = G->FCustomizerCreated;
            P->ImageIndex = G->ImageIndex();
            P->ShowCaption = G->ShowCaption();
        } else if (dynamic_cast<TVazToolBarSeparator*>(C)) {
            Items->AddObject("Separator", Record(std::move(P)));
            continue;
        } else if (auto* Container = dynamic_cast<TVazToolBarContainer*>(C)) {
            P->Visible = C->Visible();
            Items->AddObject(Container->Caption().empty() ? C->Name() : Container->Caption(), Record(std::move(P)));
            continue;
        } else {
            Items->Add(C->Name());
            continue;
        }
        P->Caption = C->Caption();
        P->Hint = C->Hint();
        P->Visible = C->Visible();
        const String Text = P->Caption;
        Items->AddObject(Text, Record(std::move(P)));
    }
    TATBCommands* Commands = FToolBarCustomizer->Commands();
    for (Integer I = 0; I < Commands->Count(); ++I) LstBxCommand->Items()->Add(Commands->Items(I)->Caption());

    if (List) {
        CmBxIcon->SetItemHeight(List->Height() + 3);
        for (Integer I = 0; I < List->Count(); ++I) CmBxIcon->Items()->Add("");
    }
    CmBxIcon->Items()->Add(FToolBarCustomizer->DialogSettings()->GlyphEditNoneIconCaption());
    CmBxIcon->SetVisible(List && List->Count() > 0 && FToolBarCustomizer->DialogSettings()->EditGlyphVisible());
    LstBxCommand->SetHeight(CmBxIcon->Visible() ? 193 : 219);

    EdtCaption->SetText(T->Caption());
    CmBxGlphPos->SetItemIndex(0);
    for (Integer I = 0; I < T->ToolBarControlCount(); ++I)
        if (auto* B = dynamic_cast<TVazToolBarButton*>(T->GetToolBarControls(I))) {
            CmBxGlphPos->SetItemIndex(Integer(B->GlyphPosition()));
            break;
        }
    ChkLargeIcon->SetChecked(FToolBarCustomizer->LargeImages() && FToolBarCustomizer->LargeImages() == List);
    if (Commands->Count() > 0) {
        LstBxCommand->SetItemIndex(0);
        LstBxCommandClick(LstBxCommand);
    }
    if (Items->Count() > 0) LstBxToolBarItems->SetItemIndex(0);
    FCanEditBtn = FToolBarCustomizer->ButtonProperties()->Any();
    ArrangeEditControls();
    UpdateButtons();
    FLoading = false;
}

// The lower group closes up around what it shows, and goes when it shows nothing.
void TCustomizerForm::ArrangeEditControls() {
    LblCaption->SetVisible(EdtCaption->Visible());
    LblGlphPos->SetVisible(CmBxGlphPos->Visible());
    const bool Large = ChkLargeIcon->Visible();
    if (Large) ChkLargeIcon->SetBounds(50, 43, ChkLargeIcon->Width(), ChkLargeIcon->Height());
    const auto LargeTo = [&](Integer Left, Integer Top) {
        if (Large) ChkLargeIcon->SetBounds(Left, Top, ChkLargeIcon->Width(), ChkLargeIcon->Height());
    };
    if (!EdtCaption->Visible() && CmBxGlphPos->Visible()) {
        LblGlphPos->SetLeft(6);
        CmBxGlphPos->SetLeft(LblGlphPos->Left() + LblGlphPos->Width() + 5);
        LargeTo(200, 19);
    } else if (!EdtCaption->Visible()) {
        LargeTo(7, 16);
    } else if (!CmBxGlphPos->Visible()) {
        LargeTo(200, 19);
    }
    EdtCaption->SetLeft(LblCaption->Left() + LblCaption->Width() + 5);
    LblGlphPos->SetLeft(CmBxGlphPos->Left() - 5 - LblGlphPos->Width());
    GroupBox2->SetVisible(EdtCaption->Visible() || CmBxGlphPos->Visible() || Large);
    if (GroupBox2->Visible()) return;
    const Integer H = GroupBox2->Height();
    SetClientHeight(ClientHeight() - H);
    BtnOk->SetTop(BtnOk->Top() - H);
    BtnCancel->SetTop(BtnCancel->Top() - H);
    BtnReset->SetTop(BtnOk->Top());
}

void TCustomizerForm::UpdateButtons() {
    const Integer S = LstBxToolBarItems->ItemIndex();
    const Integer C = LstBxToolBarItems->Items()->Count();
    const bool ReOrder = FToolBarCustomizer && FToolBarCustomizer->Options()->ReOrder();
    BtnEdit->SetEnabled(FCanEditBtn && S >= 0 && IsButtonLike(Entry(S)));
    TopButton->SetEnabled(S > 0 && ReOrder);
    UpButton->SetEnabled(S > 0 && ReOrder);
    DownButton->SetEnabled(S >= 0 && S < C - 1 && ReOrder);
    BottomButton->SetEnabled(S >= 0 && S < C - 1 && ReOrder);
    AddButton->SetEnabled(LstBxCommand->ItemIndex() >= 0);
    DeleteButton->SetEnabled(S >= 0);
    ClearButton->SetEnabled(C > 0);
}

void TCustomizerForm::SetModified() {
    if (!FLoading) FModified = true;
}

void TCustomizerForm::Select(Integer Index) { LstBxToolBarItems->SetItemIndex(Index); }

// ---------------------------------------------------------------------------------------------
// Moving

void TCustomizerForm::MoveEntry(Integer From, Integer To) {
    LstBxToolBarItems->Items()->Move(From, To);
    Select(To);
    SetModified();
}

void TCustomizerForm::ExchangeEntries(Integer A, Integer B) {
    LstBxToolBarItems->Items()->Exchange(A, B);
    Select(B);
    SetModified();
}

void TCustomizerForm::TopButtonClick(TObject*) {
    const Integer S = LstBxToolBarItems->ItemIndex();
    if (S >= 0) MoveEntry(S, 0);
    UpdateButtons();
}

void TCustomizerForm::BottomButtonClick(TObject*) {
    const Integer S = LstBxToolBarItems->ItemIndex();
    if (S >= 0) MoveEntry(S, LstBxToolBarItems->Items()->Count() - 1);
    UpdateButtons();
}

// Up from the first entry goes round to the last place; with nothing selected the last entry is.
void TCustomizerForm::UpButtonClick(TObject*) {
    const Integer C = LstBxToolBarItems->Items()->Count();
    if (C == 0) return;
    const Integer S = LstBxToolBarItems->ItemIndex();
    if (S < 0)
        Select(C - 1);
    else
        ExchangeEntries(S, S == 0 ? C - 1 : S - 1);
    UpdateButtons();
}

void TCustomizerForm::DownButtonClick(TObject*) {
    const Integer C = LstBxToolBarItems->Items()->Count();
    if (C == 0) return;
    const Integer S = LstBxToolBarItems->ItemIndex();
    if (S < 0)
        Select(0);
    else
        ExchangeEntries(S, S == C - 1 ? 0 : S + 1);
    UpdateButtons();
}

void TCustomizerForm::LstBxToolBarItemsDragOver(TObject*, TObject* Source, Integer, Integer, TDragState, bool& Accept) {
    Accept = Source == LstBxToolBarItems || Source == LstBxCommand;
}

// A command dropped on the list is added after the selected entry; an entry dragged within the
// list moves to the entry under the drop point.
void TCustomizerForm::LstBxToolBarItemsDragDrop(TObject*, TObject* Source, Integer X, Integer Y) {
    if (Source == LstBxCommand) return AddButtonClick(Source);
    if (Source != LstBxToolBarItems) return;
    const Integer From = LstBxToolBarItems->ItemIndex();
    const Integer To = LstBxToolBarItems->ItemAtPos(TPoint{X, Y}, true);
    if (From < 0 || To < 0) return;
    MoveEntry(From, To);
    UpdateButtons();
}

// ---------------------------------------------------------------------------------------------
// Adding, deleting, clearing

void TCustomizerForm::InsertEntry(const String& Text, std::unique_ptr<TATBItemProp> Prop) {
    const Integer C = LstBxToolBarItems->Items()->Count();
    const Integer S = LstBxToolBarItems->ItemIndex();
    const Integer At = S < 0 || S == C - 1 ? C : S + 1;
    LstBxToolBarItems->Items()->InsertObject(At, Text, Record(std::move(Prop)));
    Select(At);
    SetModified();
    UpdateButtons();
}

void TCustomizerForm::AddCommandEntry(bool Glow) {
    const Integer Command = LstBxCommand->ItemIndex();
    if (Command < 0) return;
    const Integer Icon = CmBxIcon->ItemIndex();
    auto P = std::make_unique<TATBItemProp>();
    P->CustomizerCreated = true;
    P->IsATBButton = !Glow;
    P->IsGlowButton = Glow;
    P->ImageIndex = Icon < 0 || Icon == CmBxIcon->Items()->Count() - 1 ? -1 : Icon;
    P->ForceImageIndex = true;
    P->Caption = LstBxCommand->Items()->Strings(Command);
    P->Hint = P->Caption;
    P->CommandID = Command;
    const String Text = P->Caption;
    InsertEntry(Text, std::move(P));
}

void TCustomizerForm::AddButtonClick(TObject*) { AddCommandEntry(false); }
void TCustomizerForm::AddGlowButtonClick(TObject*) { AddCommandEntry(true); }

void TCustomizerForm::SeparatorButtonClick(TObject*) {
    auto P = std::make_unique<TATBItemProp>();
    P->CustomizerCreated = true;
    P->IsSeparator = true;
    P->Caption = MakeSeparatorName();
    InsertEntry("Separator", std::move(P));
}

// Not the name of a control on the toolbar, of a component it owns or of a separator added
// earlier in this dialog.
String TCustomizerForm::MakeSeparatorName() const {
    TVazCustomToolBar* T = FToolBarCustomizer->VazToolBar();
    const auto Taken = [&](const String& Name) {
        for (Integer I = 0; I < T->ControlCount(); ++I)
            if (SameText(T->Controls(I)->Name(), Name)) return true;
        if (T->FindComponent(Name)) return true;
        return std::any_of(FRecords.begin(), FRecords.end(), [&](const auto& P) {
            return P->IsSeparator && P->CustomizerCreated && SameText(P->Caption, Name);
        });
    };
    String Name;
    for (Integer N = 1; Taken(Name = "VazToolBarSeparator" + IntToStr(N)); ++N) {
    }
    return Name;
}

void TCustomizerForm::DeleteButtonClick(TObject*) {
    const Integer S = LstBxToolBarItems->ItemIndex();
    if (S < 0) return;
    LstBxToolBarItems->Items()->Delete(S);
    Select(std::min(S, LstBxToolBarItems->Items()->Count() - 1));
    SetModified();
    UpdateButtons();
}

void TCustomizerForm::ClearButtonClick(TObject*) {
    if (MessageDlg("Are you sure that you want to clear ToolBar?", TMsgDlgType::mtConfirmation,
                   {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) != mrYes)
        return;
    LstBxToolBarItems->Clear();
    SetModified();
    UpdateButtons();
}

void TCustomizerForm::LstBxCommandClick(TObject*) {
    const Integer Command = LstBxCommand->ItemIndex();
    if (Command >= 0) {
        const Integer Icon = FToolBarCustomizer->Commands()->Items(Command)->ItemIndex();
        const Integer Entry = Icon >= 0 ? Icon : CmBxIcon->Items()->Count() - 1;
        if (Entry < CmBxIcon->Items()->Count()) CmBxIcon->SetItemIndex(Entry);
    }
    UpdateButtons();
}

void TCustomizerForm::LstBxToolBarItemsDblClick(TObject* Sender) {
    if (BtnEdit->Enabled() && BtnEdit->Visible()) BtnEditClick(Sender);
}

// ---------------------------------------------------------------------------------------------
// Editing one entry

void TCustomizerForm::BtnEditClick(TObject*) {
    TATBItemProp* P = Entry(LstBxToolBarItems->ItemIndex());
    std::unique_ptr<TCusBtnForm> Dialog = std::make_unique<TCusBtnForm>(this);
    Dialog->SetToolBarCustomizer(FToolBarCustomizer);
    Dialog->Prepare(P);
    const TPoint At = ClientToScreen(TPoint{75, 120});
    Dialog->SetBounds(At.X, At.Y, Dialog->Width(), Dialog->Height());
    if (Dialog->ShowModal() != mrOk || !IsButtonLike(P)) return;
    Dialog->Apply(P);
    LstBxToolBarItems->Items()->SetStrings(LstBxToolBarItems->ItemIndex(), P->Caption);
    SetModified();
}

// ---------------------------------------------------------------------------------------------
// Drawing

void TCustomizerForm::LstBxToolBarItemsDrawItem(TWinControl*, Integer Index, const TRect& Rect, TOwnerDrawState) {
    TCanvas* C = LstBxToolBarItems->Canvas();
    C->FillRect(Rect);
    TCustomImageList* List = Images();
    TATBItemProp* P = Entry(Index);
    Integer X = 2;
    const auto DrawImage = [&](TCustomImageList* From, Integer ImageIndex) {
        if (From && ImageIndex >= 0 && ImageIndex < From->Count()) From->Draw(C, Rect.Left + 2, Rect.Top + 2, ImageIndex);
        X += From->Width() + 8;
    };
    if (auto* B = P ? dynamic_cast<TVazToolBarButton*>(P->ATBItem) : nullptr) {
        if (!B->Glyph()->Empty()) {
            C->Draw(Rect.Left + 2, Rect.Top + 2, B->Glyph());
            X += B->Glyph()->Width();
        } else if (List) {
            DrawImage(List, B->ImageIndex() >= 0 ? P->ImageIndex : -1);
        }
    } else if (auto* G = P ? dynamic_cast<TVazCustomGlowButton*>(P->ATBItem) : nullptr) {
        if (!G->Picture()->Empty()) {
            C->Draw(Rect.Left + 2, Rect.Top + 2, G->Picture());
            X += G->Picture()->Width();
        } else if (G->ImageIndex() >= 0 && G->Images()) {
            DrawImage(G->Images(), P->ImageIndex);
        }
    } else if (P && (P->IsSeparator || dynamic_cast<TVazToolBarSeparator*>(P->ATBItem))) {
        X += 8;
    } else if (P && P->CustomizerCreated && List && P->ImageIndex >= 0) {
        DrawImage(List, P->ImageIndex);
    }
    X += 8;
    const String Text = LstBxToolBarItems->Items()->Strings(Index);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    C->TextOut(Rect.Left + X, Rect.Top + (LstBxToolBarItems->ItemHeight() - C->TextHeight("Wg")) / 2, Text);
    C->Brush()->SetStyle(TBrushStyle::bsSolid);
}

void TCustomizerForm::CmBxIconDrawItem(TWinControl*, Integer Index, const TRect& Rect, TOwnerDrawState) {
    TCanvas* C = CmBxIcon->Canvas();
    C->FillRect(Rect);
    TCustomImageList* List = Images();
    const Integer Count = List ? List->Count() : 0;
    if (Index < Count) {
        List->Draw(C, Rect.Left + 2, Rect.Top + 2, Index);
    } else if (Index == Count) {
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        C->TextOut(Rect.Left + 4, Rect.Top + (Rect.Height() - C->TextHeight("Wg")) / 2, CmBxIcon->Items()->Strings(Index));
        C->Brush()->SetStyle(TBrushStyle::bsSolid);
    }
}

// ---------------------------------------------------------------------------------------------
// Writing the customised layout

void TCustomizerForm::OkBitBtnClick(TObject*) {
    SaveLayout();
    SetModalResult(mrOk);
}

// No component of the toolbar, control on it or name written so far has it.
bool TCustomizerForm::NameIsFree(const String& Name, const std::vector<String>& Taken) const {
    return !FToolBarCustomizer->VazToolBar()->FindComponent(Name) && !FToolBarCustomizer->FindToolBarControl(Name) &&
           std::none_of(Taken.begin(), Taken.end(), [&](const String& N) { return SameText(N, Name); });
}

// Base with the smallest free number, taken from now on.
String TCustomizerForm::MakeButtonName(const String& Base, std::vector<String>& Taken) const {
    String Name;
    for (Integer N = 1; !NameIsFree(Name = Base + IntToStr(N), Taken); ++N) {
    }
    Taken.push_back(Name);
    return Name;
}

void TCustomizerForm::SaveLayout() {
    if (!FToolBarCustomizer || !FToolBarCustomizer->EnablePersistence() || FToolBarCustomizer->FileName().empty()) return;
    TStrings* Items = LstBxToolBarItems->Items();
    std::vector<String> Taken;
    for (Integer I = 0; I < Items->Count(); ++I)
        if (TATBItemProp* P = Entry(I); P && P->ATBItem) Taken.push_back(P->ATBItem->Name());
    TMemIniFile Ini(TPersistence::IniFileName(FToolBarCustomizer->FileName()));
    const String& Section = FToolBarCustomizer->Name();
    TStringList Keys;
    Ini.ReadSection(Section, &Keys);
    for (Integer I = 0; I < Keys.Count(); ++I) Ini.DeleteKey(Section, Keys.Strings(I));
    if (EdtCaption->Visible()) Ini.WriteString(Section, "ATBCaption", EdtCaption->Text());
    if (CmBxGlphPos->Visible()) Ini.WriteInteger(Section, "GlyphPosition", CmBxGlphPos->ItemIndex());
    if (ChkLargeIcon->Visible()) Ini.WriteBool(Section, "LargeIcon", ChkLargeIcon->Checked());
    Ini.WriteInteger(Section, "ToolBarItemCount", Items->Count());
    for (Integer I = 0; I < Items->Count(); ++I) WriteEntry(&Ini, Section, I, Taken);
    Ini.UpdateFile();
}

void TCustomizerForm::WriteEntry(TCustomIniFile* Ini, const String& Section, Integer I, std::vector<String>& Taken) {
    TATBItemProp* P = Entry(I);
    String Name, ClassName = "-1";
    bool Command = false, Props = false;
    if (!P) {
        Name = LstBxToolBarItems->Items()->Strings(I);
    } else if (P->ATBItem) {
        Name = P->ATBItem->Name();
        ClassName = LayoutClassName(P->ATBItem);
        Props = ClassName == "VAZTOOLBARBUTTON" || ClassName == "VAZCUSTOMGLOWBUTTON";
        Command = Props && P->CustomizerCreated;
    } else if (P->IsSeparator) {
        Name = P->Caption;
        ClassName = "VAZTOOLBARSEPARATOR";
    } else if (P->IsATBButton) {
        Name = MakeButtonName("VAZTOOLBARBUTTON", Taken);
        ClassName = "VAZTOOLBARBUTTON";
        Command = Props = true;
    } else if (P->IsGlowButton) {
        // Under its text, as an identifier no other item has.
        const String Text = AsIdentifier(LstBxToolBarItems->Items()->Strings(I));
        if (NameIsFree(Text, Taken)) {
            Name = Text;
            Taken.push_back(Name);
        } else {
            Name = MakeButtonName(Text, Taken);
        }
        ClassName = "VAZCUSTOMGLOWBUTTON";
        Command = Props = true;
    }
    Ini->WriteString(Section, LayoutKey(I, ""), Name);
    Ini->WriteString(Section, LayoutKey(I, ".ClassName"), ClassName);
    if (Command) Ini->WriteInteger(Section, LayoutKey(I, ".CommandID"), P->CommandID);
    if (!Props) return;
    TButtonProperties* Switches = FToolBarCustomizer->ButtonProperties();
    if (Switches->Glyph()) {
        Ini->WriteInteger(Section, LayoutKey(I, ".ImageIndex"), P->ImageIndex);
        Ini->WriteBool(Section, LayoutKey(I, ".ForceImageIndex"), P->ForceImageIndex);
    }
    if (Switches->Visible()) Ini->WriteBool(Section, LayoutKey(I, ".Visible"), P->Visible);
    if (Switches->ShowCaption()) Ini->WriteBool(Section, LayoutKey(I, ".ShowCaption"), P->ShowCaption);
    if (Switches->Caption()) Ini->WriteString(Section, LayoutKey(I, ".Caption"), P->Caption);
    if (Switches->Hint()) Ini->WriteString(Section, LayoutKey(I, ".Hint"), P->Hint);
}

// ---------------------------------------------------------------------------------------------
// The customizer runs the dialog

void TVazToolBarCustomizer::PrepareDialog(TCustomizerForm* Form) {
    Form->SetToolBarCustomizer(this);
    const TDialogSettings* D = FDialogSettings.get();
    Form->SetText(D->Caption());
    Form->LblToolbarItems->SetCaption(D->ToolBarLabel());
    Form->LblCommands->SetCaption(D->CommandLabel());
    Form->LblCaption->SetCaption(D->CaptionLabel());
    Form->LblGlphPos->SetCaption(D->GlyphPosLabel());
    Form->ChkLargeIcon->SetCaption(D->LargeIconCheck());
    const std::pair<TSpeedButton*, String> Hints[] = {
        {Form->TopButton, D->TopHint()}, {Form->UpButton, D->UpHint()}, {Form->DownButton, D->DownHint()},
        {Form->BottomButton, D->BottomHint()}, {Form->AddButton, D->AddHint()},
        {Form->AddGlowButton, D->AddGlowButtonHint()}, {Form->SeparatorButton, D->AddSeparatorHint()},
        {Form->DeleteButton, D->DeleteHint()}, {Form->ClearButton, D->DeleteAllHint()}, {Form->BtnEdit, D->EditHint()}};
    for (const auto& [Button, Hint] : Hints) Button->SetHint(Hint);
    Form->BtnOk->SetCaption(D->OKButtonCaption());
    Form->BtnOk->SetHint(D->OKButtonHint());
    Form->BtnCancel->SetCaption(D->CancelButtonCaption());
    Form->BtnCancel->SetHint(D->CancelButtonHint());
    Form->BtnReset->SetCaption(D->ResetButtonCaption());
    Form->BtnReset->SetHint(D->ResetButtonHint());
    for (const String& Text : {D->GlyphPositionLeftCaption(), D->GlyphPositionTopCaption(), D->GlyphPositionRightCaption(),
                               D->GlyphPositionBottomCaption()})
        Form->CmBxGlphPos->Items()->Add(Text);
    Form->SetCaption(D->EditCaption());
    Form->SetGlyphPosition(D->EditGlyphPosition());
    Form->ChkLargeIcon->SetVisible(D->LargeIcon() && FLargeImages);
    Form->LoadComponents();
    Form->CmBxIcon->SetEnabled(D->EditGlyph());

    const TCustomizedOptions* O = FOptions.get();
    for (TSpeedButton* B : {Form->TopButton, Form->UpButton, Form->DownButton, Form->BottomButton}) B->SetVisible(O->ReOrder());
    Form->DeleteButton->SetVisible(O->Delete());
    Form->ClearButton->SetVisible(O->DeleteAll());
    Form->AddButton->SetVisible(O->AddButton() && FCommands->Count() > 0);
    Form->SeparatorButton->SetVisible(O->AddSeparator());
    Form->AddGlowButton->SetVisible(O->AddGlowButton());
    Form->BtnEdit->SetVisible(O->EditButton());
    // The shown buttons close up below the move buttons.
    Integer Y = O->ReOrder() ? Form->BottomButton->Top() + Form->BottomButton->Height() : Form->TopButton->Top();
    for (TSpeedButton* B : {Form->AddButton, Form->AddGlowButton, Form->SeparatorButton, Form->DeleteButton, Form->ClearButton, Form->BtnEdit})
        if (B->Visible()) {
            B->SetTop(Y);
            Y += B->Height();
        }
    Form->LstBxToolBarItems->SetDragMode(O->ReOrder() ? TDragMode::dmAutomatic : TDragMode::dmManual);
}

TPoint TVazToolBarCustomizer::DialogPosition(TCustomizerForm* Form) const {
    TVazCustomToolBar* T = FVazToolBar;
    TPoint P{T->Left() + T->Width() - 12, T->Top() + T->Height() + 1};
    if (T->Parent()) P = T->Parent()->ClientToScreen(P);
    RECT Work{};
    SystemParametersInfo(SPI_GETWORKAREA, 0, &Work, 0);
    if (P.Y + Form->Height() + 2 > Work.Bottom) P.Y = Work.Bottom - Form->Height() - 2;
    if (P.X + Form->Width() > Work.Right) {
        if (T->Position() == TDockAlign::daRight)
            P.X = T->ClientToScreen(TPoint{0, 0}).X - Form->Width();
        else
            P.X = Work.Right - Form->Width();
    }
    return P;
}

void TVazToolBarCustomizer::ApplyDialogResult(TModalResult Result, bool Modified) {
    // Without persistence nothing is applied, so nothing is announced either.
    if (Result == mrOk && Modified && CanPersist()) {
        LoadLayout();
        if (OnAfterPost) OnAfterPost(this);
    } else if (Result == mrNoToAll) {
        ResetLayout();
    }
}

void TVazToolBarCustomizer::ShowDialog() {
    if (!FVazToolBar || CustomizerForm) return;
    std::unique_ptr<TCustomizerForm> Form = std::make_unique<TCustomizerForm>(this);
    CustomizerForm = Form.get();
    struct TForget {
        ~TForget() { CustomizerForm = nullptr; }
    } Forget;
    PrepareDialog(Form.get());
    TPoint P = DialogPosition(Form.get());
    bool CanShow = true;
    if (OnCanShow) OnCanShow(this, P.X, P.Y, CanShow);
    if (!CanShow) return;
    Form->SetBounds(P.X, P.Y, Form->Width(), Form->Height());
    if (OnBeforeDisplay) OnBeforeDisplay(this);
    const TModalResult Result = Form->ShowModal();
    ApplyDialogResult(Result, Form->Modified());
}
