// Actions: TBasicAction and TCustomAction (caption, enabled, checked, visible, hint, image,
// shortcut, group and the OnExecute that clicking a client runs), TActionList that holds them,
// and the links that keep a client (a control, a menu item) in step with its action.
#pragma once
#include <vector>

#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"

class TCustomActionList;
class TBasicActionLink;

class TBasicAction : public TComponent {
public:
    explicit TBasicAction(TComponent* AOwner);
    ~TBasicAction() override;

    // Runs OnExecute; false when nobody handled the action.
    virtual bool Execute();
    // Runs OnUpdate, where a program sets Enabled and Checked from its state.
    virtual bool Update();
    // Whether the action can act on Target (a control offered it), and acting on it.
    virtual bool HandlesTarget(TObject* Target) { (void)Target; return false; }
    virtual void ExecuteTarget(TObject* Target) { (void)Target; }
    // The client that executes the action now (a control or menu item), or nullptr.
    TComponent* ActionComponent() const { return FActionComponent; }
    void SetActionComponent(TComponent* Value) { FActionComponent = Value; }
    Integer ClientCount() const { return Integer(FClients.size()); }

    TNotifyEvent OnExecute;
    TNotifyEvent OnUpdate;

protected:
    // Tells every link that the action changed.
    void Change();
    std::vector<TBasicActionLink*> FClients;

private:
    friend class TBasicActionLink;
    TComponent* FActionComponent = nullptr;
};

class TCustomAction : public TBasicAction {
public:
    explicit TCustomAction(TComponent* AOwner);
    ~TCustomAction() override;

    // The list's OnExecute may handle it first; a disabled action does nothing. Without an
    // OnExecute the action is offered to the controls of the active form, then the main form's.
    bool Execute() override;
    bool Update() override;

    TCustomActionList* ActionList() const { return FActionList; }
    void SetActionList(TCustomActionList* Value);
    const String& Category() const { return FCategory; }
    void SetCategory(const String& Value) { FCategory = Value; }

    // Each setter first hands the new value to the clients still linked to the old one.
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    bool Checked() const { return FChecked; }
    // A checked action of a group unchecks the other actions of its group in the same list.
    void SetChecked(bool Value);
    bool AutoCheck() const { return FAutoCheck; }
    void SetAutoCheck(bool Value) { FAutoCheck = Value; }
    Integer GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(Integer Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);
    const String& Hint() const { return FHint; }
    void SetHint(const String& Value);
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer Value);
    TShortCut ShortCut() const { return FShortCut; }
    void SetShortCut(TShortCut Value);
    THelpType HelpType() const { return FHelpType; }
    void SetHelpType(THelpType Value);
    const String& HelpKeyword() const { return FHelpKeyword; }
    void SetHelpKeyword(const String& Value);
    THelpContext HelpContext() const { return FHelpContext; }
    void SetHelpContext(THelpContext Value);

private:
    template <typename T, typename F>
    void SetProperty(T& Field, const T& Value, F ToLink);

    TCustomActionList* FActionList = nullptr;
    String FCaption, FHint, FCategory;
    bool FEnabled = true, FChecked = false, FAutoCheck = false, FVisible = true;
    Integer FGroupIndex = 0;
    Integer FImageIndex = -1;
    TShortCut FShortCut = scNone;
    THelpType FHelpType = THelpType::htContext;
    String FHelpKeyword;
    THelpContext FHelpContext = 0;
};

class TAction : public TCustomAction {
public:
    using TCustomAction::TCustomAction;
};

// What the application executes when its hint changes and nobody handles OnHint: a control
// that shows hints (a status bar) takes Hint in its ExecuteAction.
class THintAction : public TCustomAction {
public:
    using TCustomAction::TCustomAction;
};

using TActionEvent = std::function<void(TBasicAction* Action, bool& Handled)>;

class TCustomActionList : public TComponent {
public:
    explicit TCustomActionList(TComponent* AOwner) : TComponent(AOwner) {}
    ~TCustomActionList() override;
    Integer ActionCount() const { return Integer(FActions.size()); }
    TCustomAction* Actions(Integer Index) const { return FActions.at(size_t(Index)); }
    // Asks every action to update itself, as the application does when it goes idle.
    void UpdateActions();
    // Executes the enabled, visible action with this shortcut; false if none.
    bool IsShortCut(TShortCut ShortCut);
    // The pictures of the actions' ImageIndex; not owned, forgotten when freed.
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value) { SetImageList(FImages, Value); }

    TActionEvent OnExecute;
    TActionEvent OnUpdate;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void SetImageList(TCustomImageList*& Field, TCustomImageList* Value);

private:
    friend class TCustomAction;
    std::vector<TCustomAction*> FActions;
    TCustomImageList* FImages = nullptr;
};

class TActionList : public TCustomActionList {
public:
    using TCustomActionList::TCustomActionList;
};

// An action list with the further picture sets of large and disabled images.
class TActionManager : public TCustomActionList {
public:
    using TCustomActionList::TCustomActionList;
    TCustomImageList* LargeImages() const { return FLargeImages; }
    void SetLargeImages(TCustomImageList* Value) { SetImageList(FLargeImages, Value); }
    TCustomImageList* DisabledImages() const { return FDisabledImages; }
    void SetDisabledImages(TCustomImageList* Value) { SetImageList(FDisabledImages, Value); }
    TCustomImageList* LargeDisabledImages() const { return FLargeDisabledImages; }
    void SetLargeDisabledImages(TCustomImageList* Value) { SetImageList(FLargeDisabledImages, Value); }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    TCustomImageList* FLargeImages = nullptr;
    TCustomImageList* FDisabledImages = nullptr;
    TCustomImageList* FLargeDisabledImages = nullptr;
};

// ---------------------------------------------------------------------------------------------
// Links

// Connects one client to one action; the client owns it. OnChange fires when the action changes.
class TBasicActionLink : public TObject {
public:
    explicit TBasicActionLink(TObject* AClient) { (void)AClient; }
    ~TBasicActionLink() override;
    TBasicAction* Action() const { return FAction; }
    virtual void SetAction(TBasicAction* Value);
    // Executes the action with AComponent as its ActionComponent meanwhile.
    virtual bool Execute(TComponent* AComponent = nullptr);
    virtual bool Update();

    TNotifyEvent OnChange;

protected:
    virtual void AssignClient(TObject* AClient) { (void)AClient; }
    virtual void Change();
    TBasicAction* FAction = nullptr;

private:
    friend class TBasicAction;
    friend class TControl;
    friend class TMenuItem;
};

// A link that carries each property of a TCustomAction to its client while the client's value
// still equals the action's (is "linked"); a client that was given a value of its own keeps it.
class TActionLink : public TBasicActionLink {
public:
    using TBasicActionLink::TBasicActionLink;

    virtual bool IsCaptionLinked() { return IsCustom(); }
    virtual bool IsCheckedLinked() { return IsCustom(); }
    virtual bool IsEnabledLinked() { return IsCustom(); }
    virtual bool IsGroupIndexLinked() { return IsCustom(); }
    virtual bool IsHintLinked() { return IsCustom(); }
    virtual bool IsImageIndexLinked() { return IsCustom(); }
    virtual bool IsShortCutLinked() { return IsCustom(); }
    virtual bool IsVisibleLinked() { return IsCustom(); }
    virtual bool IsHelpLinked() { return IsCustom(); }
    // The client runs the action when it is clicked (it has no click handler of its own).
    virtual bool IsOnExecuteLinked() { return FAction != nullptr; }

    virtual void SetCaption(const String& Value) { (void)Value; }
    virtual void SetChecked(bool Value) { (void)Value; }
    virtual void SetEnabled(bool Value) { (void)Value; }
    virtual void SetGroupIndex(Integer Value) { (void)Value; }
    virtual void SetHint(const String& Value) { (void)Value; }
    virtual void SetImageIndex(Integer Value) { (void)Value; }
    virtual void SetShortCut(TShortCut Value) { (void)Value; }
    virtual void SetVisible(bool Value) { (void)Value; }
    virtual void SetHelpType(THelpType Value) { (void)Value; }
    virtual void SetHelpKeyword(const String& Value) { (void)Value; }
    virtual void SetHelpContext(THelpContext Value) { (void)Value; }

protected:
    TCustomAction* CustomAction() const { return dynamic_cast<TCustomAction*>(FAction); }

private:
    bool IsCustom() const { return CustomAction() != nullptr; }
};

class TControlActionLink : public TActionLink {
public:
    using TActionLink::TActionLink;

    bool IsCaptionLinked() override;
    bool IsCheckedLinked() override;
    bool IsEnabledLinked() override;
    bool IsHintLinked() override;
    bool IsVisibleLinked() override;
    bool IsHelpLinked() override;
    bool IsOnExecuteLinked() override;
    void SetCaption(const String& Value) override;
    void SetChecked(bool Value) override;
    void SetEnabled(bool Value) override;
    void SetHint(const String& Value) override;
    void SetVisible(bool Value) override;
    void SetHelpType(THelpType Value) override;
    void SetHelpKeyword(const String& Value) override;
    void SetHelpContext(THelpContext Value) override;
    // The action's check mark goes to a client that has one (with CheckDefaults only to one still
    // unchecked), without running the action.
    void ApplyChecked(bool Value, bool CheckDefaults);
    // The control's click comes from the action's own change and runs nothing.
    bool ClicksDisabled() const { return FClicksDisabled; }

protected:
    void AssignClient(TObject* AClient) override;
    TControl* FClient = nullptr;

private:
    void SetClientChecked(bool Value);
    bool FClicksDisabled = false;
};

class TMenuActionLink : public TActionLink {
public:
    using TActionLink::TActionLink;

    bool IsCaptionLinked() override;
    bool IsCheckedLinked() override;
    bool IsEnabledLinked() override;
    bool IsGroupIndexLinked() override;
    bool IsHintLinked() override;
    bool IsImageIndexLinked() override;
    bool IsShortCutLinked() override;
    bool IsVisibleLinked() override;
    bool IsOnExecuteLinked() override;
    void SetCaption(const String& Value) override;
    void SetChecked(bool Value) override;
    void SetEnabled(bool Value) override;
    void SetGroupIndex(Integer Value) override;
    void SetHint(const String& Value) override;
    void SetImageIndex(Integer Value) override;
    void SetShortCut(TShortCut Value) override;
    void SetVisible(bool Value) override;

protected:
    void AssignClient(TObject* AClient) override;
    TMenuItem* FClient = nullptr;
};

// The factory that a control's GetActionLinkClass names.
template <typename T>
std::unique_ptr<TControlActionLink> MakeActionLink(TControl* Client) {
    return std::make_unique<T>(Client);
}
