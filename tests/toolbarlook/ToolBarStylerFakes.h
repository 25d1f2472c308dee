// Stand-ins for what registers with a toolbar styler (dock panels, toolbars, ribbon pagers),
// each writing "Name:code" into a shared log for every change code it hears.
#pragma once
#include <functional>
#include <vector>

#include "platform/core/Streaming.h"
#include "toolbarlook/VazToolBarStyler.h"

using TStylerLog = std::vector<String>;

class TFakeControl : public TCustomControl {
public:
    using TCustomControl::TCustomControl;
};

// A toolbar: hears the codes, raises on RaiseOn, and may show a clone in its compact window.
class TFakeClient : public TCustomControl, public IVazToolBarStylerClient {
public:
    TFakeClient(TComponent* AOwner, TStylerLog& ALog) : TCustomControl(AOwner), Log(ALog) {}
    void ApplyStylerChange(Integer ACode) override {
        Log.push_back(Name() + ":" + std::to_string(ACode));
        if (ACode == RaiseOn) throw Exception("receiver failed");
    }
    IVazToolBarStylerClient* CompactClone() override { return Clone; }

    TStylerLog& Log;
    Integer RaiseOn = -1;
    IVazToolBarStylerClient* Clone = nullptr;
    // Removal notifications heard of Watched (a styler, which is partly gone when it tells).
    const TComponent* Watched = nullptr;
    int StylerRemovals = 0;

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TCustomControl::Notification(AComponent, Operation);
        if (Operation == TOperation::opRemove && AComponent == Watched) ++StylerRemovals;
    }
};

// A ribbon pager (or, for what the styler asks, a dock panel): holds a styler and shows the
// flags it is given in the process-wide glass and scenic switches.
class TFakePager : public TCustomControl, public IVazToolBarPager {
public:
    TFakePager(TComponent* AOwner, TStylerLog& ALog) : TCustomControl(AOwner), Log(ALog) {}
    void ApplyStylerChange(Integer ACode) override { Log.push_back(Name() + ":" + std::to_string(ACode)); }
    TCustomVazToolBarStyler* ToolBarStyler() const override { return FStyler; }
    void SetToolBarStyler(TCustomVazToolBarStyler* Value) override {
        if (FStyler && FStyler != Value) FStyler->RemoveControl(this);
        if (!Value) ++Detached;
        FStyler = Value;
        if (Value) Value->AddControl(this);
    }
    bool TabGlass() const override { return GetGlassFlag(); }
    void SetTabGlass(bool Value) override { SetGlassFlag(Value); }
    void SetWin7ScenicRibbon(bool Value) override { SetScenicRibbonFlag(Value); }
    bool IsAeroVista() const override { return AeroVista; }
    void SetTabBackGroundShaded(bool Value) override { Shaded = Value; }
    void ReloadHelpButton() override {
        ++HelpReloads;
        if (OnReload) OnReload();
    }

    TStylerLog& Log;
    bool AeroVista = false, Shaded = false;
    int HelpReloads = 0, Detached = 0;
    std::function<void()> OnReload;

private:
    TCustomVazToolBarStyler* FStyler = nullptr;
};

// The styler as the Office styler publishes it.
class TPublishingStyler : public TCustomVazToolBarStyler {
public:
    using TCustomVazToolBarStyler::TCustomVazToolBarStyler;
    const TPropTable* PublishedProperties() const override {
        static const TPropTable Table(TCustomVazToolBarStyler::PublishedProperties(), Properties());
        return &Table;
    }
};
