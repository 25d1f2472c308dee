#include "toolbarlook/VazToolBarStyler.h"

#include <algorithm>
#include <set>

#include "toolbarlook/VazPropList.h"

namespace {

using enum TComponentStateItem;

// The glass and scenic-ribbon flags a look asks of the pagers; none for the custom look.
struct TPagerFlags {
    bool Glass = false, Scenic = false;
};

std::optional<TPagerFlags> FlagsOf(TVexonStyle Style) {
    using enum TVexonStyle;
    switch (Style) {
        case tsCustom: return std::nullopt;
        case tsWindows7: case tsWindows8: return TPagerFlags{false, true};
        case tsOffice2010Blue: case tsOffice2010Silver: case tsOffice2010Black: return TPagerFlags{true, true};
        default: return TPagerFlags{false, false};
    }
}

}  // namespace

TCustomVazToolBarStyler::TCustomVazToolBarStyler(TComponent* AOwner)
    : TComponent(AOwner),
      FAppColor(std::make_unique<TAppColor>()),
      FBackGround(std::make_unique<TBitmap>()),
      FColor(std::make_unique<TVistaGradientBackground>()),
      FDockColor(std::make_unique<TGradientBackground>()),
      FDragGripImage(std::make_unique<TBitmap>()),
      FRightHandleImage(std::make_unique<TBitmap>()),
      FFont(std::make_unique<TFont>()),
      FControlList(std::make_unique<TDbgList>()),
      FButtonAppearance(std::make_unique<VazToolBar::TButtonAppearance>()),
      FColorHot(std::make_unique<TVistaGradientBackground>()),
      FCaptionFont(std::make_unique<TFont>()),
      FContainerAppearance(std::make_unique<TContainerAppearance>()),
      FGlowButtonAppearance(std::make_unique<TGlowButtonAppearance>()),
      FPagerCaption(std::make_unique<TVistaTextBackground>()),
      FTabAppearance(std::make_unique<TTabAppearance>()),
      FPageAppearance(std::make_unique<TVistaPageBackground>()),
      FCaptionAppearance(std::make_unique<TCaptionAppearance>()),
      FGroupAppearance(std::make_unique<TGroupAppearance>()),
      FCompactGlowButtonAppearance(std::make_unique<TGlowButtonAppearance>()),
      FQATAppearance(std::make_unique<TQATAppearance>()) {
    FColor->OnChange = Broadcasts(2);
    FDockColor->OnChange = Broadcasts(2);
    FCaptionAppearance->OnChange = Broadcasts(2);
    FContainerAppearance->OnChange = Broadcasts(4);
    FGlowButtonAppearance->OnChange = Broadcasts(7);
    FCompactGlowButtonAppearance->OnChange = Broadcasts(7);
    FPagerCaption->OnChange = Broadcasts(11);
    FTabAppearance->OnChange = Broadcasts(10);
    FPageAppearance->OnChange = Broadcasts(10);
    FGroupAppearance->OnChange = Broadcasts(10);
    FQATAppearance->OnChange = Broadcasts(12);
    FColorHot->SetColor(clNone);
    FColorHot->SetColorTo(clNone);
    FInternalVazMenuStyler = new TVazMenuStyler(this);
    FInternalVazMenuStyler->SetName("InternalMenuStyler");
    FCurrentVazMenuStyler = FInternalVazMenuStyler;
    // Kept at the resolution they are made at, as the appearance sets' fonts.
    FFont->KeepResolution();
    FCaptionFont->KeepResolution();
    SetDefaultFont(FFont.get(), IsVistaOrLater());
    FCaptionFont->SetName(GetDefaultFontName());
}

TCustomVazToolBarStyler::~TCustomVazToolBarStyler() {
    Destroying();
    if (!ComponentState().Contains(csDesigning)) DetachControls();
    if (FVazMenuStyler) FVazMenuStyler->RemoveFreeNotification(this);
    FVazMenuStyler = nullptr;
    FControlList.reset();
    delete FInternalVazMenuStyler;
    FInternalVazMenuStyler = FCurrentVazMenuStyler = nullptr;
}

TNotifyEvent TCustomVazToolBarStyler::Broadcasts(Integer Code) {
    return [this, Code](TObject*) { NotifyControls(Code); };
}

bool TCustomVazToolBarStyler::Quiet() const {
    const TComponentState State = ComponentState();
    return State.Contains(csDestroying) || State.Contains(csLoading);
}

// ---------------------------------------------------------------------------------------------
// Registry and broadcast

void TCustomVazToolBarStyler::AddControl(TCustomControl* AControl) {
    if (!AControl || !FControlList || FControlList->IndexOf(AControl) >= 0) return;
    FControlList->Add(AControl);
    AControl->FreeNotification(this);
}

void TCustomVazToolBarStyler::RemoveControl(TCustomControl* AControl) {
    if (FControlList) FControlList->Remove(AControl);
}

void TCustomVazToolBarStyler::NotifyControls(Integer ACode) {
    if (Quiet() || FUpdateCount > 0 || !FControlList) return;
    const Integer Count = FControlList->Count();
    for (Integer Index = 0; Index < Count; ++Index) {
        try {
            auto* Control = static_cast<TCustomControl*>(FControlList->GetItemsEx(Index));
            if (!Control || Control->Name().empty()) continue;
            auto* Client = dynamic_cast<IVazToolBarStylerClient*>(Control);
            if (!Client) continue;
            if (IVazToolBarStylerClient* Clone = Client->CompactClone()) Clone->ApplyStylerChange(ACode);
            Client->ApplyStylerChange(ACode);
        } catch (const std::exception&) {
            // One control's failure does not keep the others from the change.
        }
    }
}

void TCustomVazToolBarStyler::EndUpdate() {
    if (FUpdateCount > 0) --FUpdateCount;
}

TCustomControl* TCustomVazToolBarStyler::FindPager() const {
    for (Integer I = 0; FControlList && I < FControlList->Count(); ++I) {
        auto* Control = static_cast<TCustomControl*>(FControlList->Items(I));
        if (dynamic_cast<IVazToolBarPager*>(Control)) return Control;
    }
    return nullptr;
}

void TCustomVazToolBarStyler::ApplyStyleToPager(TVexonStyle AStyle) {
    FNewVexonStyle = AStyle;
    if (Quiet() || !FControlList) return;
    const std::optional<TPagerFlags> Flags = FlagsOf(AStyle);
    std::set<IVazToolBarPager*> Done;
    // Handling a pager may change the registry: each pager found starts the scan again.
    for (bool Found = true; Found;) {
        Found = false;
        const Integer Count = FControlList->Count();
        for (Integer I = 0; I < Count && I < FControlList->Count(); ++I) {
            auto* Pager = dynamic_cast<IVazToolBarPager*>(static_cast<TCustomControl*>(FControlList->Items(I)));
            if (!Pager || !Done.insert(Pager).second) continue;
            if (Flags) {
                Pager->SetTabGlass(Flags->Glass);
                Pager->SetWin7ScenicRibbon(Flags->Scenic);
            }
            Pager->SetTabBackGroundShaded(Pager->TabGlass() && Pager->IsAeroVista());
            Pager->ReloadHelpButton();
            Found = true;
            break;
        }
    }
}

void TCustomVazToolBarStyler::DetachControls() {
    const Integer Steps = FControlList->Count();
    Integer Index = 0;
    for (Integer Step = 0; Step < Steps && Index < FControlList->Count(); ++Step) {
        auto* Control = static_cast<TCustomControl*>(FControlList->Items(Index));
        auto* Holder = dynamic_cast<IVazToolBarStylerHolder*>(Control);
        const bool Holds = Holder && !Control->ComponentState().Contains(csDestroying) && Holder->ToolBarStyler() == this;
        if (!Holds) {
            ++Index;
            continue;
        }
        // Back on its internal styler, the control leaves this registry: the same place holds
        // the next one.
        Holder->SetToolBarStyler(nullptr);
        if (Index < FControlList->Count() && FControlList->Items(Index) == Control) ++Index;
    }
}

// Heard also while this styler goes with its owner: the owner (a toolbar or panel owns its internal
// styler) and its other members go first, and none may be left for DetachControls or the destructor.
void TCustomVazToolBarStyler::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FVazMenuStyler) {
        SetVazMenuStyler(nullptr);  // broadcasts nothing while going
        return;
    }
    // The control is partly destroyed already: it is found by address, not by its class.
    for (Integer I = 0; FControlList && I < FControlList->Count(); ++I)
        if (static_cast<TComponent*>(static_cast<TCustomControl*>(FControlList->Items(I))) == AComponent)
            return FControlList->Delete(I);
}

// ---------------------------------------------------------------------------------------------
// Properties

void TCustomVazToolBarStyler::SetVazMenuStyler(TCustomVazMenuStyler* Value) {
    if (FVazMenuStyler && FVazMenuStyler != Value) FVazMenuStyler->RemoveFreeNotification(this);
    FVazMenuStyler = Value;
    if (Value) {
        // An external styler that lives elsewhere: its destruction must reach us.
        Value->FreeNotification(this);
        FCurrentVazMenuStyler = Value;
        Value->RootItem()->UpdateFont();
    } else {
        FCurrentVazMenuStyler = FInternalVazMenuStyler;
    }
    NotifyControls(6);
}

void TCustomVazToolBarStyler::SetAutoThemeAdapt(bool Value) { FAutoThemeAdapt = Value; }

void TCustomVazToolBarStyler::SetBackGround(TBitmap* Value) {
    FBackGround->Assign(Value);
    NotifyControls(1);
}

void TCustomVazToolBarStyler::SetCaptionFont(TFont* Value) {
    FCaptionFont->Assign(Value);
    NotifyControls(2);
}

void TCustomVazToolBarStyler::SetFont(TFont* Value) {
    FFont->Assign(Value);
    NotifyControls(1);
}

void TCustomVazToolBarStyler::SetRightHandleImage(TBitmap* Value) {
    FRightHandleImage->Assign(Value);
    NotifyControls(2);
}

void TCustomVazToolBarStyler::SetRoundEdges(bool Value) {
    FRoundEdges = Value;
    NotifyControls(2);
}

void TCustomVazToolBarStyler::SetSystemFont(bool Value) {
    if (FSystemFont == Value) return;
    FSystemFont = Value;
    if (!Value) return;
    SetDefaultFont(FFont.get(), IsVistaOrLater());
    FCaptionFont->SetName(GetDefaultFontName());
}

void TCustomVazToolBarStyler::Assign(TPersistent* Source) {
    auto* S = dynamic_cast<TCustomVazToolBarStyler*>(Source);
    if (!S) return TComponent::Assign(Source);
    if (S->FVazMenuStyler && FCurrentVazMenuStyler) FCurrentVazMenuStyler->Assign(S->FVazMenuStyler);
    FColor->Assign(S->FColor.get());
    FDockColor->Assign(S->FDockColor.get());
    FBackGround->Assign(S->FBackGround.get());
    SetBackGroundTransparent(S->FBackGroundTransparent);
    SetBackGroundDisplay(S->FBackGroundDisplay);
    FFont->Assign(S->FFont.get());
    SetDragGripStyle(S->FDragGripStyle);
    FDragGripImage->Assign(S->FDragGripImage.get());
    FRightHandleImage->Assign(S->FRightHandleImage.get());
    SetFloatingWindowBorderColor(S->FFloatingWindowBorderColor);
    SetFloatingWindowBorderWidth(S->FFloatingWindowBorderWidth);
    FCaptionAppearance->Assign(S->FCaptionAppearance.get());
    SetFormBorderColor(S->FFormBorderColor);
    SetButtonAppearance(S->FButtonAppearance.get());
    SetShowShadow(S->FShowShadow);
    SetShow3D(S->FShow3D);
}

std::vector<TPropInfo> TCustomVazToolBarStyler::Properties() {
    using C = TCustomVazToolBarStyler;
    TPropList<C> P;
    P.Object("AppColor", &C::FAppColor);
    P.List.push_back(ComponentProp("VazMenuStyler", &C::FVazMenuStyler, &C::SetVazMenuStyler));
    P.Flag("AutoThemeAdapt", &C::AutoThemeAdapt, &C::SetAutoThemeAdapt, false);
    P.List.push_back(ObjectProp("BackGround", &C::FBackGround));
    P.Flag("BackGroundTransparent", &C::BackGroundTransparent, &C::SetBackGroundTransparent);
    P.Choice("BackGroundDisplay", {"bdTile", "bdCenter", "bdStretch"}, &C::BackGroundDisplay, &C::SetBackGroundDisplay);
    P.Colour("BorderColor", &C::BorderColor, &C::SetBorderColor);
    P.Colour("BorderColorHot", &C::BorderColorHot, &C::SetBorderColorHot);
    P.Object("ButtonAppearance", &C::FButtonAppearance);
    P.Object("CaptionAppearance", &C::FCaptionAppearance);
    P.Object("CaptionFont", &C::FCaptionFont);
    P.Object("ContainerAppearance", &C::FContainerAppearance);
    P.Object("Color", &C::FColor);
    P.Object("ColorHot", &C::FColorHot);
    P.Object("CompactGlowButtonAppearance", &C::FCompactGlowButtonAppearance);
    P.Object("DockColor", &C::FDockColor);
    P.Choice("DragGripStyle", {"dsDots", "dsSingleLine", "dsDoubleLine", "dsFlatDots", "dsNone"}, &C::DragGripStyle,
             &C::SetDragGripStyle);
    P.List.push_back(ObjectProp("DragGripImage", &C::FDragGripImage));
    P.Colour("FloatingWindowBorderColor", &C::FloatingWindowBorderColor, &C::SetFloatingWindowBorderColor, false);
    P.Number("FloatingWindowBorderWidth", &C::FloatingWindowBorderWidth, &C::SetFloatingWindowBorderWidth);
    P.Object("Font", &C::FFont);
    P.Object("GlowButtonAppearance", &C::FGlowButtonAppearance);
    P.Object("GroupAppearance", &C::FGroupAppearance);
    P.Object("PageAppearance", &C::FPageAppearance);
    P.Object("PagerCaption", &C::FPagerCaption);
    P.Object("QATAppearance", &C::FQATAppearance);
    P.List.push_back(ObjectProp("RightHandleImage", &C::FRightHandleImage));
    // A colour equal to the fresh styler's is not written, RightHandleColor's $9E9E9E included.
    P.Colour("RightHandleColor", &C::RightHandleColor, &C::SetRightHandleColor);
    P.Colour("RightHandleColorTo", &C::RightHandleColorTo, &C::SetRightHandleColorTo);
    P.Colour("RightHandleColorHot", &C::RightHandleColorHot, &C::SetRightHandleColorHot, false);
    P.Colour("RightHandleColorHotTo", &C::RightHandleColorHotTo, &C::SetRightHandleColorHotTo, false);
    P.Colour("RightHandleColorDown", &C::RightHandleColorDown, &C::SetRightHandleColorDown, false);
    P.Colour("RightHandleColorDownTo", &C::RightHandleColorDownTo, &C::SetRightHandleColorDownTo, false);
    P.Object("TabAppearance", &C::FTabAppearance);
    P.Flag("SystemFont", &C::SystemFont, &C::SetSystemFont);
    return P.List;
}
