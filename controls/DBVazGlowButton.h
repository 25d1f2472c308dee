// DBVazGlowButton: a glow button bound to a data source as one button of a navigator. A click
// performs its dataset operation (after a question, when asked for); with AutoDisable it is
// enabled only where the operation makes sense, and it shows a glyph of its own without images.
#pragma once
#include <memory>

#include "controls/VazGlowButton.h"
#include "platform/core/DB.h"

class TDBGlowButtonDataLink : public TDataLink {
public:
    TNotifyEvent FOnEditingChanged;
    TNotifyEvent FOnDataSetChanged;
    TNotifyEvent FOnActiveChanged;

protected:
    void ActiveChanged() override;
    void DataSetChanged() override;
    void EditingChanged() override;
};

enum class TDBGlowButtonType {
    dbCustom, dbFirst, dbPrior, dbNext, dbLast, dbInsert, dbAppend, dbDelete, dbEdit, dbPost, dbCancel, dbRefresh
};
enum class TDBBDisableControl { drBOF, drEOF, drReadonly, drNotEditing, drEditing, drEmpty, drEvent };
using TDBBDisableControls = TSet<TDBBDisableControl>;

// The identifiers form files write (DBVazGlowButton.cpp).
template <>
const std::vector<String>& EnumIdents<TDBGlowButtonType>();
template <>
const std::vector<String>& EnumIdents<TDBBDisableControl>();

using TBeforeActionEvent = std::function<void(TObject* Sender, bool& DoAction)>;
using TAfterActionEvent = std::function<void(TObject* Sender, bool& ShowException)>;
using TGetConfirmEvent =
    std::function<void(TObject* Sender, String& Question, TMsgDlgButtons& Buttons, Integer& HelpCtx)>;
using TGetEnabledEvent = std::function<void(TObject* Sender, bool& Enabled)>;

class TDBVazGlowButton : public TVazCustomGlowButton {
public:
    explicit TDBVazGlowButton(TComponent* AOwner);
    ~TDBVazGlowButton() override;
    void Dispatch(TMessage& Message) override;
    const TPropTable* PublishedProperties() const override;

    TDataSource* DataSource() const { return FDataLink->DataSource(); }
    void SetDataSource(TDataSource* Value);
    bool AutoDisable() const { return FAutoDisable; }
    void SetAutoDisable(bool Value) { FAutoDisable = Value; }
    TDBBDisableControls DisableControl() const { return FDisableControls; }
    void SetDisableControl(TDBBDisableControls Value) { FDisableControls = Value; }
    TDBGlowButtonType DBButtonType() const { return FDBButtonType; }
    // Sets DisableControl to the type's default; a delete button gets "Delete record?" as its
    // question unless it has one. A form being read keeps both as it wrote them.
    void SetDBButtonType(TDBGlowButtonType Value);
    bool ConfirmAction() const { return FConfirmAction; }
    void SetConfirmAction(bool Value) { FConfirmAction = Value; }
    const String& ConfirmActionString() const { return FConfirmActionString; }
    void SetConfirmActionString(const String& Value) { FConfirmActionString = Value; }

    TBeforeActionEvent OnBeforeAction;
    TAfterActionEvent OnAfterAction;
    TGetConfirmEvent OnGetConfirm;
    TGetEnabledEvent OnGetEnabled;
    TNotifyEvent OnEnabledChanged;

protected:
    virtual void DoBeforeDBAction(bool& DoAction);
    virtual void GetConfirmQuestion(String& Question, TMsgDlgButtons& Buttons, Integer& HelpCtx);
    virtual bool ConfirmDBAction();
    virtual void PerformDBAction();
    virtual void RefreshDBEnabled();
    virtual void RefreshDBImage();

    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Click() override;

private:
    std::unique_ptr<TDBGlowButtonDataLink> FDataLink;
    bool FAutoDisable = true;
    TDBBDisableControls FDisableControls;
    TDBGlowButtonType FDBButtonType = TDBGlowButtonType::dbCustom;
    bool FConfirmAction = false;
    String FConfirmActionString;
    bool FInProcUpdateEnabled = false;
    std::unique_ptr<TImageList> FGlyphs;  // the internal images of the base class
};
