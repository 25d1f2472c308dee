// A pager for the toolbar tests, standing in for the ribbon's: its pages are its page children in
// child order, one of them shown, and its tab groups bare ranges with a look of their own.
#pragma once
#include <memory>
#include <vector>

#include "toolbars/VazRibbonSeam.h"

class TFakePager : public TCustomRibbonPager {
public:
    using TCustomRibbonPager::TCustomRibbonPager;

    Integer VazPageCount() const override {
        Integer N = 0;
        for (Integer I = 0; I < ControlCount(); ++I) N += dynamic_cast<TCustomRibbonPage*>(Controls(I)) != nullptr;
        return N;
    }
    TCustomRibbonPage* GetVazPages(Integer Index) const override {
        for (Integer I = 0; I < ControlCount(); ++I)
            if (auto* Page = dynamic_cast<TCustomRibbonPage*>(Controls(I)); Page && Index-- == 0) return Page;
        return nullptr;
    }
    Integer IndexOfPage(TCustomRibbonPage* Page) const override {
        for (Integer I = 0; I < VazPageCount(); ++I)
            if (GetVazPages(I) == Page) return I;
        return -1;
    }
    TCustomRibbonPage* ActivePage() const override { return FActivePage; }
    void SetActivePage(TCustomRibbonPage* Value) {
        if (FActivePage) FActivePage->Hide();
        FActivePage = Value;
        if (Value) Value->Show();
    }

    // A tab group over the pages Start..End with a look of its own.
    TGroupAppearance* AddTabGroup(Integer Start, Integer End) {
        FGroups.push_back({Start, End, std::make_unique<TGroupAppearance>()});
        return FGroups.back().Look.get();
    }
    Integer GetTabGroupIndexOfTab(Integer Index) const override {
        for (size_t I = 0; I < FGroups.size(); ++I)
            if (Index >= FGroups[I].Start && Index <= FGroups[I].End) return Integer(I);
        return -1;
    }
    TGroupAppearance* OwnTabGroupAppearance(Integer Group) const override { return FGroups[Group].Look.get(); }

    bool IsGlassActive(bool) const override { return FIsAeroVista && TabGlass(); }
    bool TabGlass() const override { return GetGlassFlag(); }
    void SetTabGlass(bool Value) override { SetGlassFlag(Value); }
    void SetWin7ScenicRibbon(bool Value) override { SetScenicRibbonFlag(Value); }
    void ApplyStylerChange(Integer) override {
        Invalidate();
        if (FActivePage) FActivePage->Invalidate();
    }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override {
        TCustomRibbonPager::Notification(AComponent, Operation);
        if (Operation == TOperation::opRemove && AComponent == FActivePage) FActivePage = nullptr;
    }

private:
    struct TGroup {
        Integer Start, End;
        std::unique_ptr<TGroupAppearance> Look;
    };
    std::vector<TGroup> FGroups;
    TCustomRibbonPage* FActivePage = nullptr;
};
