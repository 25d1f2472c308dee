#include "platform/core/DB.h"

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// TDataSet

TDataSet::~TDataSet() {
    for (TDataSource* Source : std::vector<TDataSource*>(FDataSources)) Source->SetDataSet(nullptr);
}

void TDataSet::SetActive(bool Value) {
    if (Value == Active()) return;
    if (Value) {
        FState = TDataSetState::dsBrowse;
        FRecNo = RecordCount() > 0 ? 0 : -1;
        FBof = true;
        FEof = RecordCount() == 0;
    } else {
        FState = TDataSetState::dsInactive;
        FRecNo = -1;
        FBof = FEof = true;
    }
    Notify(TDataEvent::deUpdateState);
}

void TDataSet::CheckActive() {
    if (!Active()) throw EDatabaseError("Cannot perform this operation on a closed dataset");
}

void TDataSet::CheckCanModify() {
    if (!CanModify()) throw EDatabaseError("Cannot modify a read-only dataset");
}

void TDataSet::CheckBrowseMode() {
    CheckActive();
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) Post();
}

// Flags say where the move ended: at the start (Bof) or at the end (Eof) of the records.
void TDataSet::MoveTo(Integer Index, bool AtStart, bool AtEnd) {
    CheckBrowseMode();
    const Integer Count = RecordCount();
    FRecNo = Count == 0 ? -1 : std::clamp(Index, 0, Count - 1);
    FBof = AtStart || Count == 0;
    FEof = AtEnd || Count == 0;
    Notify(TDataEvent::deDataSetChange);
}

void TDataSet::First() { MoveTo(0, true, false); }

void TDataSet::Last() { MoveTo(RecordCount() - 1, false, true); }

void TDataSet::Next() { MoveTo(FRecNo + 1, false, FRecNo >= RecordCount() - 1); }

void TDataSet::Prior() { MoveTo(FRecNo - 1, FRecNo <= 0, false); }

void TDataSet::StartInsert(Integer Index) {
    CheckBrowseMode();
    CheckCanModify();
    FInsertIndex = Index;
    SetState(TDataSetState::dsInsert);
}

void TDataSet::Insert() { StartInsert(std::max(FRecNo, 0)); }

void TDataSet::Append() { StartInsert(RecordCount()); }

void TDataSet::Edit() {
    CheckActive();
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) return;
    CheckCanModify();
    if (IsEmpty()) {
        Append();
        return;
    }
    SetState(TDataSetState::dsEdit);
}

void TDataSet::Post() {
    CheckActive();
    if (FState == TDataSetState::dsInsert) {
        InternalInsert(FInsertIndex);
        FRecNo = FInsertIndex;
    } else if (FState == TDataSetState::dsEdit) {
        InternalPost();
    } else {
        throw EDatabaseError("Dataset not in edit or insert mode");
    }
    FBof = FEof = false;
    SetState(TDataSetState::dsBrowse);
    Notify(TDataEvent::deDataSetChange);
}

void TDataSet::Cancel() {
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert) return;
    InternalCancel();
    SetState(TDataSetState::dsBrowse);
    Notify(TDataEvent::deDataSetChange);
}

void TDataSet::Delete() {
    CheckActive();
    if (FState == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (IsEmpty()) throw EDatabaseError("Cannot perform this operation on an empty dataset");
    CheckCanModify();
    InternalDelete(FRecNo);
    FState = TDataSetState::dsBrowse;
    const Integer Count = RecordCount();
    FRecNo = std::min(FRecNo, Count - 1);
    FBof = FRecNo <= 0;
    FEof = FRecNo == Count - 1;
    Notify(TDataEvent::deUpdateState);
    Notify(TDataEvent::deDataSetChange);
}

void TDataSet::Refresh() {
    CheckBrowseMode();
    Notify(TDataEvent::deDataSetChange);
}

void TDataSet::SetState(TDataSetState Value) {
    if (FState == Value) return;
    FState = Value;
    Notify(TDataEvent::deUpdateState);
}

void TDataSet::Notify(TDataEvent Event) {
    for (TDataSource* Source : std::vector<TDataSource*>(FDataSources)) Source->Notify(Event);
}

// ---------------------------------------------------------------------------------------------
// TDataSource

TDataSource::~TDataSource() {
    for (TDataLink* Link : std::vector<TDataLink*>(FDataLinks)) Link->SetDataSource(nullptr);
    SetDataSet(nullptr);
}

void TDataSource::SetDataSet(TDataSet* Value) {
    if (FDataSet == Value) return;
    if (FDataSet) {
        std::erase(FDataSet->FDataSources, this);
        FDataSet->RemoveFreeNotification(this);
    }
    FDataSet = Value;
    if (Value) {
        Value->FDataSources.push_back(this);
        Value->FreeNotification(this);
    }
    Notify(TDataEvent::deUpdateState);
}

void TDataSource::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FDataSet) SetDataSet(nullptr);
}

void TDataSource::Notify(TDataEvent Event) {
    for (TDataLink* Link : std::vector<TDataLink*>(FDataLinks)) Link->Follow(Event);
}

// ---------------------------------------------------------------------------------------------
// TDataLink

TDataLink::~TDataLink() {
    if (FDataSource) std::erase(FDataSource->FDataLinks, this);
}

void TDataLink::SetDataSource(TDataSource* Value) {
    if (FDataSource == Value) return;
    if (FDataSource) std::erase(FDataSource->FDataLinks, this);
    FDataSource = Value;
    if (Value) Value->FDataLinks.push_back(this);
    Follow(TDataEvent::deUpdateState);
}

void TDataLink::Follow(TDataEvent Event) {
    const TDataSetState State = FDataSource ? FDataSource->State() : TDataSetState::dsInactive;
    const bool NowActive = State != TDataSetState::dsInactive;
    const bool NowEditing = State == TDataSetState::dsEdit || State == TDataSetState::dsInsert;
    if (NowActive != FActive) {
        FActive = NowActive;
        FEditing = NowEditing;
        ActiveChanged();
        return;
    }
    if (NowEditing != FEditing) {
        FEditing = NowEditing;
        EditingChanged();
    }
    if (Event == TDataEvent::deDataSetChange) DataSetChanged();
}
