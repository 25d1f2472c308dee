// Actions: TAction (caption, enabled, checked, visible, hint and the OnExecute that clicking a
// client runs), TActionList that holds them, and the link that keeps a control in step with one.
#pragma once
#include <vector>

#include "platform/forms/Controls.h"

class TActionList;
class TControlActionLink;

class TCustomAction : public TComponent {
public:
    explicit TCustomAction(TComponent* AOwner);
    ~TCustomAction() override;

    // Runs OnExecute (after the list's OnExecute, which may handle it); false when nobody did.
    virtual bool Execute();
    // Runs OnUpdate, where a program sets Enabled and Checked from its state.
    bool Update();

    TActionList* ActionList() const { return FActionList; }
    void SetActionList(TActionList* Value);
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { FCaption = Value; Changed(); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; Changed(); }
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value) { FChecked = Value; Changed(); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; Changed(); }
    const String& Hint() const { return FHint; }
    void SetHint(const String& Value) { FHint = Value; Changed(); }
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer Value) { FImageIndex = Value; Changed(); }
    const String& Category() const { return FCategory; }
    void SetCategory(const String& Value) { FCategory = Value; }

    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;

private:
    friend class TControlActionLink;
    void Changed();

    TActionList* FActionList = nullptr;
    std::vector<TControlActionLink*> FLinks;
    String FCaption, FHint, FCategory;
    bool FEnabled = true, FChecked = false, FVisible = true;
    Integer FImageIndex = -1;
};

class TAction : public TCustomAction {
public:
    using TCustomAction::TCustomAction;
};

using TActionEvent = std::function<void(TCustomAction* Action, bool& Handled)>;

class TActionList : public TComponent {
public:
    explicit TActionList(TComponent* AOwner) : TComponent(AOwner) {}
    ~TActionList() override;
    Integer ActionCount() const { return Integer(FActions.size()); }
    TCustomAction* Actions(Integer Index) const { return FActions.at(size_t(Index)); }
    // Asks every action to update itself, as the application does when it goes idle.
    void UpdateActions();

    TActionEvent OnExecute;
    TActionEvent OnUpdate;

private:
    friend class TCustomAction;
    std::vector<TCustomAction*> FActions;
};

// Keeps a control's caption, enabled and visible state, hint and check mark as its action's, and
// makes the control's click execute the action. Owned by the control; forgets a freed action.
class TControlActionLink : public TComponent {
public:
    explicit TControlActionLink(TControl* Client);
    ~TControlActionLink() override;
    TCustomAction* Action() const { return FAction; }
    void SetAction(TCustomAction* Value);

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TCustomAction;
    void Apply();

    TControl* FClient;
    TCustomAction* FAction = nullptr;
    bool FApplying = false;
};
