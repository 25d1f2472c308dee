#include "controls/DBVazGlowButton.h"

#include "controls/ControlsPrivate.h"
#include "platform/win/Kernel32.h"

void TDBGlowButtonDataLink::ActiveChanged() {
    if (FOnActiveChanged) FOnActiveChanged(this);
}

void TDBGlowButtonDataLink::DataSetChanged() {
    if (FOnDataSetChanged) FOnDataSetChanged(this);
}

void TDBGlowButtonDataLink::EditingChanged() {
    if (FOnEditingChanged) FOnEditingChanged(this);
}

namespace {

using enum TDBGlowButtonType;

// The glyph resource of an operation; the disabled one adds "D".
const char* GlyphName(TDBGlowButtonType Type) {
    switch (Type) {
        case dbFirst: return "DBIMGFIRST";
        case dbPrior: return "DBIMGPRIOR";
        case dbNext: return "DBIMGNEXT";
        case dbLast: return "DBIMGLAST";
        case dbInsert: case dbAppend: return "DBIMGINSERT";
        case dbDelete: return "DBIMGDELETE";
        case dbEdit: return "DBIMGEDIT";
        case dbPost: return "DBIMGPOST";
        case dbCancel: return "DBIMGCANCEL";
        case dbRefresh: return "DBIMGREFRESH";
        default: return "";
    }
}

}  // namespace

TDBVazGlowButton::TDBVazGlowButton(TComponent* AOwner)
    : TVazCustomGlowButton(AOwner), FDataLink(std::make_unique<TDBGlowButtonDataLink>()) {
    const auto Refresh = [this](TObject*) { RefreshDBEnabled(); };
    FDataLink->FOnActiveChanged = FDataLink->FOnDataSetChanged = FDataLink->FOnEditingChanged = Refresh;
}

TDBVazGlowButton::~TDBVazGlowButton() {
    FDataLink.reset();
    FInternalImages = nullptr;
    FGlyphs.reset();
}

void TDBVazGlowButton::SetDataSource(TDataSource* Value) {
    if (TDataSource* Old = FDataLink->DataSource()) Old->RemoveFreeNotification(this);
    FDataLink->SetDataSource(Value);
    if (Value) Value->FreeNotification(this);
    if (!VazControls::Loading(this)) RefreshDBEnabled();
}

void TDBVazGlowButton::SetDBButtonType(TDBGlowButtonType Value) {
    using enum TDBBDisableControl;
    if (FDBButtonType == Value) return;
    if (VazControls::Loading(this)) {
        FDBButtonType = Value;
        return;
    }
    if (Value == dbDelete && FConfirmActionString.empty()) FConfirmActionString = SDeleteRecordQuestion;
    FDBButtonType = Value;
    RefreshDBImage();
    switch (Value) {
        case dbFirst: case dbPrior: FDisableControls = {drBOF, drEditing, drEmpty}; break;
        case dbNext: case dbLast: FDisableControls = {drEOF, drEditing, drEmpty}; break;
        case dbInsert: case dbAppend: FDisableControls = {drReadonly, drEditing}; break;
        case dbDelete: case dbEdit: FDisableControls = {drReadonly, drEditing, drEmpty}; break;
        case dbPost: case dbCancel: FDisableControls = {drNotEditing}; break;
        case dbRefresh: FDisableControls = {drEditing}; break;
        case dbCustom: break;
    }
}

void TDBVazGlowButton::Loaded() {
    TVazCustomGlowButton::Loaded();
    if (FImageIndex <= 0) RefreshDBImage();
    RefreshDBEnabled();
}

void TDBVazGlowButton::Notification(TComponent* AComponent, TOperation Operation) {
    TVazCustomGlowButton::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && FDataLink && AComponent == FDataLink->DataSource())
        FDataLink->SetDataSource(nullptr);
}

void TDBVazGlowButton::Dispatch(TMessage& Message) {
    TVazCustomGlowButton::Dispatch(Message);
    // With AutoDisable an assignment to Enabled is recomputed from the dataset at once.
    if (Message.Msg == CM_ENABLEDCHANGED && !FInProcUpdateEnabled && !VazControls::Loading(this) &&
        !VazControls::Destroying(this))
        RefreshDBEnabled();
}

void TDBVazGlowButton::Click() {
    TVazCustomGlowButton::Click();
    PerformDBAction();
}

// ---------------------------------------------------------------------------------------------
// The action

void TDBVazGlowButton::DoBeforeDBAction(bool& DoAction) {
    if (!VazControls::Designing(this) && OnBeforeAction) OnBeforeAction(this, DoAction);
}

void TDBVazGlowButton::GetConfirmQuestion(String& Question, TMsgDlgButtons& Buttons, Integer& HelpCtx) {
    Question.clear();
    if (!FConfirmAction) return;
    Question = FConfirmActionString;
    Buttons = {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbCancel};
    HelpCtx = 0;
    if (OnGetConfirm) OnGetConfirm(this, Question, Buttons, HelpCtx);
}

bool TDBVazGlowButton::ConfirmDBAction() {
    String Question;
    TMsgDlgButtons Buttons;
    Integer HelpCtx = 0;
    GetConfirmQuestion(Question, Buttons, HelpCtx);
    if (Question.empty()) return true;
    const TModalResult Answer = MessageDlgPos(Question, TMsgDlgType::mtConfirmation, Buttons, HelpCtx, -1, -1);
    return Answer == mrOk || Answer == mrYes;
}

void TDBVazGlowButton::PerformDBAction() {
    if (!ConfirmDBAction()) return;
    bool DoAction = FDBButtonType != dbCustom;
    DoBeforeDBAction(DoAction);
    TDataSource* Source = FDataLink->DataSource();
    if (DoAction && Source && Source->State() != TDataSetState::dsInactive) {
        TDataSet* Data = Source->DataSet();
        try {
            switch (FDBButtonType) {
                case dbFirst: Data->First(); break;
                case dbPrior: Data->Prior(); break;
                case dbNext: Data->Next(); break;
                case dbLast: Data->Last(); break;
                case dbInsert: Data->Insert(); break;
                case dbAppend: Data->Append(); break;
                case dbDelete: Data->Delete(); break;
                case dbEdit: Data->Edit(); break;
                case dbPost: Data->Post(); break;
                case dbCancel: Data->Cancel(); break;
                case dbRefresh: Data->Refresh(); break;
                case dbCustom: break;
            }
        } catch (...) {
            bool ShowException = true;
            if (OnAfterAction) OnAfterAction(this, ShowException);
            if (ShowException) throw;
            return;
        }
    }
    if (!DoAction) return;
    bool ShowException = false;
    if (OnAfterAction) OnAfterAction(this, ShowException);
}

// ---------------------------------------------------------------------------------------------
// Enabled state and glyph

void TDBVazGlowButton::RefreshDBEnabled() {
    using enum TDBBDisableControl;
    if (VazControls::Designing(this) || VazControls::Destroying(this) || !FAutoDisable || !FDataLink) return;
    FInProcUpdateEnabled = true;
    struct TGuard {
        bool& Flag;
        ~TGuard() { Flag = false; }
    } Guard{FInProcUpdateEnabled};
    const bool Old = Enabled();
    bool Allowed = false;
    if (FDataLink->Active()) {
        TDataSet* Data = FDataLink->DataSet();
        TDBBDisableControls Now;
        if (Data->Bof()) Now.Include(drBOF);
        if (Data->Eof()) Now.Include(drEOF);
        if (!Data->CanModify()) Now.Include(drReadonly);
        if (Data->Bof() && Data->Eof()) Now.Include(drEmpty);
        Now.Include(FDataLink->Editing() ? drEditing : drNotEditing);
        TDBBDisableControls Blocking = FDisableControls;
        Blocking.Exclude(drEvent);
        Allowed = (Now * Blocking).Empty();
        if (FDisableControls.Contains(drEvent) && OnGetEnabled) OnGetEnabled(this, Allowed);
    }
    SetEnabled(Allowed);
    if (Enabled() != Old && OnEnabledChanged) OnEnabledChanged(this);
    RefreshDBImage();
}

void TDBVazGlowButton::RefreshDBImage() {
    if (VazControls::Loading(this) || FImages || (!Enabled() && FDisabledImages) || FDBButtonType == dbCustom) return;
    if (!FGlyphs) {
        FGlyphs = std::make_unique<TImageList>(nullptr);
        FInternalImages = FGlyphs.get();
    }
    FGlyphs->Clear();
    TBitmap Glyph;
    Glyph.LoadFromResourceName(HInstance, String(GlyphName(FDBButtonType)) + (Enabled() ? "" : "D"));
    Glyph.SetTransparent(true);
    FGlyphs->SetDrawingStyle(TDrawingStyle::dsTransparent);
    FGlyphs->AddMasked(&Glyph, clFuchsia);
    FImageIndex = 0;
    Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Streaming

template <>
const std::vector<String>& EnumIdents<TDBGlowButtonType>() {
    static const std::vector<String> Idents{"dbCustom", "dbFirst", "dbPrior", "dbNext", "dbLast", "dbInsert",
                                            "dbAppend", "dbDelete", "dbEdit", "dbPost", "dbCancel", "dbRefresh"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TDBBDisableControl>() {
    static const std::vector<String> Idents{"drBOF", "drEOF", "drReadonly", "drNotEditing", "drEditing", "drEmpty",
                                            "drEvent"};
    return Idents;
}

const TPropTable* TDBVazGlowButton::PublishedProperties() const {
    using C = TDBVazGlowButton;
    static const TPropTable Table(
        TVazCustomGlowButton::PublishedProperties(),
        {ComponentProp("DataSource", &C::DataSource, &C::SetDataSource), PublishedAppearance(), PublishedLayout(),
         BooleanProp("AutoDisable", &C::AutoDisable, &C::SetAutoDisable, true),
         SetProp("DisableControl", &C::DisableControl, &C::SetDisableControl, TDBBDisableControls{}),
         EnumerationProp("DBButtonType", &C::DBButtonType, &C::SetDBButtonType, TDBGlowButtonType::dbCustom),
         BooleanProp("ConfirmAction", &C::ConfirmAction, &C::SetConfirmAction, false),
         StringProp("ConfirmActionString", &C::ConfirmActionString, &C::SetConfirmActionString)});
    return &Table;
}
