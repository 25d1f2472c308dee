// Components: named objects that own other components and free them with themselves, and that
// tell each other when one goes away, so pointers between them are cleared.
#pragma once
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/rtl/Persistent.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Types.h"

enum class TComponentStateItem {
    csLoading,
    csReading,
    csWriting,
    csDestroying,
    csDesigning,
    csAncestor,
    csUpdating,
    csFixups,
    csFreeNotification,
    csInline,
    csDesignInstance
};
using TComponentState = TSet<TComponentStateItem>;

enum class TComponentStyleItem { csInheritable, csCheckPropAvail, csSubComponent, csTransient };
using TComponentStyle = TSet<TComponentStyleItem>;

enum class TOperation { opInsert, opRemove };

class TComponent;
class TReader;
using TGetChildProc = std::function<void(TComponent* Child)>;

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* AOwner);
    // Notifies the components that asked for it, then frees the owned components, last first.
    // Overrides run before that: a class whose destructor needs its owned components gone first
    // calls DestroyComponents itself.
    ~TComponent() override;

    TComponent* Owner() const { return FOwner; }
    TComponent* Components(Integer Index) const;
    Integer ComponentCount() const { return Integer(FComponents.size()); }
    // Position in the owner's list, -1 without an owner.
    Integer ComponentIndex() const;
    // The owned component with this name, ignoring case; nullptr when there is none.
    TComponent* FindComponent(const String& AName) const;

    const String& Name() const { return FName; }
    // A name is empty or an identifier, unique (ignoring case) among the owner's components.
    virtual void SetName(const String& NewName);
    Integer Tag() const { return FTag; }
    void SetTag(Integer Value) { FTag = Value; }
    TComponentState ComponentState() const { return FComponentState; }
    TComponentStyle ComponentStyle() const { return FComponentStyle; }
    // A sub-component is part of the component holding it: it streams inside that one's property.
    void SetSubComponent(bool Value);

    void InsertComponent(TComponent* AComponent);
    void RemoveComponent(TComponent* AComponent);
    void DestroyComponents();
    // Marks this component and everything it owns as being destroyed.
    void Destroying();

    // AComponent's Notification is called with opRemove when this component is destroyed, and
    // the other way round.
    void FreeNotification(TComponent* AComponent);
    void RemoveFreeNotification(TComponent* AComponent);

    // As reading a form does: BeginLoading marks this component and all it owns csLoading and
    // csReading; EndLoading clears the marks and calls Loaded on each, owner before owned.
    void BeginLoading();
    virtual void EndLoading();

    // Streaming (Streaming.h): Tag.
    const TPropTable* PublishedProperties() const override;
    // The components written after this one's properties: the root's own components that no
    // parent streams; a container adds its children.
    virtual void GetChildren(const TGetChildProc& Proc, TComponent* Root);
    // Whether a parent (a control's) streams this component rather than its owner.
    virtual bool HasParent() const { return false; }
    // Where the children read under this component go.
    virtual TComponent* GetChildParent() { return this; }

protected:
    friend class TReader;
    // Reads this component's properties and children.
    virtual void ReadState(TReader* Reader);
    virtual void Loaded();
    // Called on the owner when a component is inserted into it; on removal, on the owner and
    // every component it owns (recursively), and on every component that asked for free
    // notification. While the owner goes down, only a removed component a sibling asked free
    // notification of is passed on to what it owns.
    virtual void Notification(TComponent* AComponent, TOperation Operation);
    void ValidateRename(TComponent* AComponent, const String& CurName, const String& NewName) const;
    void SetDesigning(bool Value, bool SetChildren = true);

private:
    void Insert(TComponent* AComponent);
    void Remove(TComponent* AComponent);
    void IndexName(TComponent* AComponent);
    void UnindexName(TComponent* AComponent);
    void RemoveNotification(TComponent* AComponent);
    // Whether this and AComponent are in each other's free-notification lists.
    bool FreeNotifies(const TComponent* AComponent) const;
    void RemoveFreeNotifications();

    TComponent* FOwner = nullptr;
    String FName;
    Integer FTag = 0;
    TComponentState FComponentState;
    TComponentStyle FComponentStyle{TComponentStyleItem::csInheritable};
    std::vector<TComponent*> FComponents;
    // The named ones among them by name, so that finding one does not walk them all.
    std::unordered_map<String, TComponent*, TTextHash, TTextEqual> FNamedComponents;
    std::vector<TComponent*> FFreeNotifies;
    // A component under the same owner asked FreeNotification of this one.
    bool FSiblingAsked = false;
};
