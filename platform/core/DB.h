// The data-access framework without a database engine: a dataset with its state, cursor and
// editing cycle, a data source that connects it to controls, and the data link through which a
// control hears of the dataset. A descendant of TDataSet keeps the records.
#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/rtl/Exceptions.h"

class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

// Resource string of the data-aware controls' delete confirmation.
inline constexpr const char* SDeleteRecordQuestion = "Delete record?";

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
// What a dataset tells its data sources: its state changed, or its records or position did.
enum class TDataEvent { deUpdateState, deDataSetChange };

class TDataSource;

class TDataSet : public TComponent {
public:
    explicit TDataSet(TComponent* AOwner) : TComponent(AOwner) {}
    ~TDataSet() override;

    bool Active() const { return FState != TDataSetState::dsInactive; }
    void SetActive(bool Value);
    void Open() { SetActive(true); }
    void Close() { SetActive(false); }
    TDataSetState State() const { return FState; }
    // At the first record after First or a Prior that could not move; at the last likewise.
    bool Bof() const { return FBof; }
    bool Eof() const { return FEof; }
    bool IsEmpty() { return RecordCount() == 0; }
    // 0-based position of the current record; -1 when there is none.
    Integer RecNo() const { return FRecNo; }
    virtual Integer RecordCount() { return 0; }
    // False for a read-only dataset.
    virtual bool CanModify() { return !FReadOnly; }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }

    void First();
    void Prior();
    void Next();
    void Last();
    // Insert puts a new record before the current one, Append after the last.
    void Insert();
    void Append();
    void Edit();
    void Post();
    void Cancel();
    void Delete();
    void Refresh();

protected:
    // The record store: a new record at Index, the removal of Index, and the current record's
    // edit made permanent. The state changes and notifications are the base class's.
    virtual void InternalInsert(Integer Index) { (void)Index; }
    virtual void InternalDelete(Integer Index) { (void)Index; }
    virtual void InternalPost() {}
    virtual void InternalCancel() {}

private:
    friend class TDataSource;
    void Notify(TDataEvent Event);
    void SetState(TDataSetState Value);
    void CheckActive();
    void CheckBrowseMode();  // posts a pending edit
    void CheckCanModify();
    void MoveTo(Integer Index, bool AtStart, bool AtEnd);
    void StartInsert(Integer Index);

    TDataSetState FState = TDataSetState::dsInactive;
    bool FReadOnly = false;
    bool FBof = true;
    bool FEof = true;
    Integer FRecNo = -1;
    Integer FInsertIndex = -1;
    std::vector<TDataSource*> FDataSources;
};

class TDataLink;

class TDataSource : public TComponent {
public:
    explicit TDataSource(TComponent* AOwner) : TComponent(AOwner) {}
    ~TDataSource() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* Value);
    TDataSetState State() const { return FDataSet ? FDataSet->State() : TDataSetState::dsInactive; }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TDataSet;
    friend class TDataLink;
    void Notify(TDataEvent Event);

    TDataSet* FDataSet = nullptr;
    std::vector<TDataLink*> FDataLinks;
};

// What a data-aware control holds: the notifications arrive through its overrides.
class TDataLink : public TObject {
public:
    ~TDataLink() override;

    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* Value);
    TDataSet* DataSet() const { return FDataSource ? FDataSource->DataSet() : nullptr; }
    bool Active() const { return FActive; }
    bool Editing() const { return FEditing; }

protected:
    virtual void ActiveChanged() {}
    virtual void DataSetChanged() {}
    virtual void EditingChanged() {}

private:
    friend class TDataSource;
    // Takes the dataset's state and raises the notifications of what changed.
    void Follow(TDataEvent Event);

    TDataSource* FDataSource = nullptr;
    bool FActive = false;
    bool FEditing = false;
};
