// The toolbar customizer: its settings, its link to the toolbar and its layout file.
#include "toolbars/CustomizerU.h"

#include <algorithm>

#include "platform/forms/ActnList.h"
#include "platform/forms/ImgList.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/VectorUtils.h"
#include "toolbars/VazToolBarButtons.h"

String LayoutClassName(TControl* C) {
    if (dynamic_cast<TVazToolBarButton*>(C)) return "VAZTOOLBARBUTTON";
    if (dynamic_cast<TVazToolBarSeparator*>(C)) return "VAZTOOLBARSEPARATOR";
    if (dynamic_cast<TVazCustomGlowButton*>(C)) return "VAZCUSTOMGLOWBUTTON";
    return "-1";
}

String LayoutKey(Integer I, const String& Suffix) { return "Name" + IntToStr(I) + Suffix; }

// ---------------------------------------------------------------------------------------------
// Commands and the settings objects

void TATBCommand::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TATBCommand*>(Source);
    if (!Other) return TPersistent::Assign(Source);
    SetCaption(Other->FCaption);
    OnExecute = Other->OnExecute;
}

void TATBCommand::SetCaption(const String& Value) {
    FCaption = Value;
    std::replace(FCaption.begin(), FCaption.end(), ' ', '_');
}

void TATBCommand::SetAction(TBasicAction* Value) {
    if (Value == FAction) return;
    FAction = Value;
    if (!Value) return;
    if (auto* Customizer = dynamic_cast<TVazToolBarCustomizer*>(Collection() ? Collection()->Owner() : nullptr))
        Value->FreeNotification(Customizer);
    if (auto* A = dynamic_cast<TCustomAction*>(Value)) SetCaption(A->Caption());
}

TATBCommands::TATBCommands(TVazToolBarCustomizer* AOwner) : TOwnedCollection(AOwner, CollectionItemClass<TATBCommand>()) {}

void TButtonProperties::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TButtonProperties*>(Source);
    if (!Other) return TPersistent::Assign(Source);
    FCaption = Other->FCaption;
    FShowCaption = Other->FShowCaption;
    FVisible = Other->FVisible;
    FHint = Other->FHint;
    FGlyph = Other->FGlyph;
}

void TCustomizedOptions::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TCustomizedOptions*>(Source);
    if (!Other) return TPersistent::Assign(Source);
    FAddButton = Other->FAddButton;
    FReOrder = Other->FReOrder;
    FDelete = Other->FDelete;
    FDeleteAll = Other->FDeleteAll;
    FAddSeparator = Other->FAddSeparator;
    FAddGlowButton = Other->FAddGlowButton;
    FEditButton = Other->FEditButton;
}

void TDialogSettings::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TDialogSettings*>(Source);
    if (!Other) return TPersistent::Assign(Source);
    const String Customize = F.Customize;
    F = Other->F;
    F.Customize = Customize;
}

// ---------------------------------------------------------------------------------------------
// TVazToolBarCustomizer

TVazToolBarCustomizer::TVazToolBarCustomizer(TComponent* AOwner)
    : TComponent(AOwner),
      FCommands(std::make_unique<TATBCommands>(this)),
      FButtonProperties(std::make_unique<TButtonProperties>()),
      FOptions(std::make_unique<TCustomizedOptions>()),
      FDialogSettings(std::make_unique<TDialogSettings>()) {}

TVazToolBarCustomizer::~TVazToolBarCustomizer() {
    if (FVazToolBar && FVazToolBar->Customizer() == this) FVazToolBar->SetCustomizer(nullptr);
}

void TVazToolBarCustomizer::SetVazToolBar(TVazCustomToolBar* Value) {
    if (Value == FVazToolBar) return;
    if (FVazToolBar && FVazToolBar->Customizer() == this) FVazToolBar->SetCustomizer(nullptr);
    FVazToolBar = Value;
    if (!Value) return;
    Watch(Value);
    Value->SetCustomizer(this);
}

void TVazToolBarCustomizer::SetLargeImages(TCustomImageList* Value) {
    FLargeImages = Value;
    if (Value) Watch(Value);
}

void TVazToolBarCustomizer::SetSmallImages(TCustomImageList* Value) {
    FSmallImages = Value;
    if (Value) Watch(Value);
}

void TVazToolBarCustomizer::Watch(TComponent* C) { C->FreeNotification(this); }

void TVazToolBarCustomizer::SetFileName(const String& Value) {
    if (Value == FFileName) return;
    FFileName = Value;
    const TComponentState State = ComponentState();
    if (Value.empty() || State.Contains(TComponentStateItem::csDesigning) || State.Contains(TComponentStateItem::csLoading))
        return;
    SaveInitialLayout();
    LoadLayout();
}

void TVazToolBarCustomizer::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    // Forgotten even while the customizer goes too: its destructor would reach the toolbar. The
    // toolbar is past its own destructor here, so nothing is asked of it.
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FVazToolBar) FVazToolBar = nullptr;
    if (AComponent == FLargeImages) FLargeImages = nullptr;
    if (AComponent == FSmallImages) FSmallImages = nullptr;
    EraseLastOf(FDeleteItems, AComponent);
    EraseLastOf(FCreatedItems, AComponent);
    for (Integer I = 0; I < FCommands->Count(); ++I)
        if (FCommands->Items(I)->FAction == AComponent) FCommands->Items(I)->FAction = nullptr;
}

TControl* TVazToolBarCustomizer::FindToolBarControl(const String& Name) const {
    if (Name.empty() || !FVazToolBar) return nullptr;
    for (Integer I = 0; I < FVazToolBar->ToolBarControlCount(); ++I)
        if (TControl* C = FVazToolBar->GetToolBarControls(I); SameText(C->Name(), Name)) return C;
    return nullptr;
}

bool TVazToolBarCustomizer::CanPersist() const {
    return FVazToolBar && FEnablePersistence && !FFileName.empty() &&
           !ComponentState().Contains(TComponentStateItem::csDesigning);
}

// Read once and written back in one atomic save.
std::unique_ptr<TMemIniFile> TVazToolBarCustomizer::OpenLayoutFile() const {
    return std::make_unique<TMemIniFile>(TPersistence::IniFileName(FFileName));
}

// Items past the section's key count cannot have a class name: a hostile count reads no further.
Integer TVazToolBarCustomizer::StoredItemCount(TCustomIniFile* Ini, const String& Section, Integer Default) {
    TStringList Keys;
    Ini->ReadSection(Section, &Keys);
    return std::min(Ini->ReadInteger(Section, "ToolBarItemCount", Default), Keys.Count());
}

// ---------------------------------------------------------------------------------------------
// The layout file

namespace {

TGlyphPosition FirstGlyphPosition(TVazCustomToolBar* T) {
    for (Integer I = 0; I < T->ToolBarControlCount(); ++I)
        if (auto* B = dynamic_cast<TVazToolBarButton*>(T->GetToolBarControls(I))) return B->GlyphPosition();
    return TGlyphPosition::gpLeft;
}

}  // namespace

void TVazToolBarCustomizer::SaveInitialLayout() {
    if (!CanPersist()) return;
    const std::unique_ptr<TMemIniFile> Ini = OpenLayoutFile();
    const String Section = Name() + "Org";
    Ini->WriteString(Section, "ATBCaption", FVazToolBar->Caption());
    Ini->WriteInteger(Section, "GlyphPosition", Integer(FirstGlyphPosition(FVazToolBar)));
    Ini->WriteBool(Section, "LargeIcon", FVazToolBar->Images() == FLargeImages);
    Ini->WriteInteger(Section, "ToolBarItemCount", FVazToolBar->ToolBarControlCount());
    for (Integer I = 0; I < FVazToolBar->ToolBarControlCount(); ++I) {
        TControl* C = FVazToolBar->GetToolBarControls(I);
        Ini->WriteString(Section, LayoutKey(I, ""), C->Name());
        Ini->WriteString(Section, LayoutKey(I, ".ClassName"), LayoutClassName(C));
        Integer ImageIndex;
        bool ShowCaption;
        if (auto* B = dynamic_cast<TVazToolBarButton*>(C)) {
            ImageIndex = B->ImageIndex();
            ShowCaption = B->ShowCaption();
        } else if (auto* G = dynamic_cast<TVazCustomGlowButton*>(C)) {
            ImageIndex = G->ImageIndex();
            ShowCaption = G->ShowCaption();
        } else {
            continue;
        }
        Ini->WriteInteger(Section, LayoutKey(I, ".ImageIndex"), ImageIndex);
        Ini->WriteBool(Section, LayoutKey(I, ".Visible"), C->Visible());
        Ini->WriteBool(Section, LayoutKey(I, ".ShowCaption"), ShowCaption);
        Ini->WriteString(Section, LayoutKey(I, ".Caption"), C->Caption());
        Ini->WriteString(Section, LayoutKey(I, ".Hint"), C->Hint());
    }
    Ini->UpdateFile();
}

namespace {

// The stored properties of a button or glow button, each under its switch; every default is the
// control's present value.
struct TStoredProps {
    TCustomIniFile* Ini;
    const String& Section;
    Integer I;

    Integer Int(const String& Suffix, Integer Default) const { return Ini->ReadInteger(Section, LayoutKey(I, Suffix), Default); }
    String Text(const String& Suffix, const String& Default) const { return Ini->ReadString(Section, LayoutKey(I, Suffix), Default); }

    void Apply(TControl* C, const TButtonProperties& Switches, bool Icon) const {
        auto* B = dynamic_cast<TVazToolBarButton*>(C);
        auto* G = dynamic_cast<TVazCustomGlowButton*>(C);
        if (!B && !G) return;
        if (Switches.Glyph() && B) {
            B->SetImageIndex(Int(".ImageIndex", B->ImageIndex()));
            B->SetForceImageIndex(Int(".ForceImageIndex", B->ForceImageIndex()) != 0);
        } else if (Switches.Glyph() && G && Icon) {
            G->SetImageIndex(Int(".ImageIndex", G->ImageIndex()));
        }
        if (Switches.Visible()) C->SetVisible(Int(".Visible", C->Visible()) != 0);
        if (Switches.ShowCaption()) {
            const bool Shown = Int(".ShowCaption", B ? B->ShowCaption() : G->ShowCaption()) == 1;
            B ? B->SetShowCaption(Shown) : G->SetShowCaption(Shown);
        }
        if (Switches.Caption()) C->SetCaption(Text(".Caption", C->Caption()));
        if (Switches.Hint()) C->SetHint(Text(".Hint", C->Hint()));
    }
};

// The toolbar is laid out once, when every item is in its place, and aligned once after: on a
// shown toolbar each item placed would otherwise align all the others again.
class TLayoutOnce {
public:
    explicit TLayoutOnce(TVazCustomToolBar* ToolBar) : FToolBar(ToolBar) {
        FToolBar->DisableAlign();
        FToolBar->BeginUpdate();
    }
    ~TLayoutOnce() {
        FToolBar->EndUpdate();
        FToolBar->EnableAlign();
    }
    TLayoutOnce(const TLayoutOnce&) = delete;
    TLayoutOnce& operator=(const TLayoutOnce&) = delete;

private:
    TVazCustomToolBar* FToolBar;
};

}  // namespace

String AsIdentifier(const String& Name) {
    String Result = Name;
    for (char& Ch : Result)
        if (!IsValidIdent(String("_") + Ch)) Ch = '_';
    if (Result.empty() || !IsValidIdent(Result.substr(0, 1))) Result.insert(0, "_");
    return Result;
}

void TVazToolBarCustomizer::LoadLayout() {
    if (!CanPersist()) return;
    const std::unique_ptr<TMemIniFile> Ini = OpenLayoutFile();
    const String& Section = Name();
    if (FDialogSettings->EditCaption()) FVazToolBar->SetCaption(Ini->ReadString(Section, "ATBCaption", FVazToolBar->Caption()));
    const Integer GlyphPos = FDialogSettings->EditGlyphPosition() ? Ini->ReadInteger(Section, "GlyphPosition", 0) : 0;
    const Integer Large = FDialogSettings->LargeIcon() && FLargeImages ? Ini->ReadInteger(Section, "LargeIcon", 0) : 0;
    const Integer Count = StoredItemCount(Ini.get(), Section, -1);
    if (Count >= 0) {
        const TLayoutOnce Once(FVazToolBar);
        TStoredItems Items = IndexToolBarItems();
        for (Integer I = 0; I < Count; ++I) StoredControl(Ini.get(), Section, I, Items);
        PlaceControls(Items.InOrder, GlyphPos, true);
        // A control without a name cannot be stored: it stays, after the stored ones.
        for (Integer I = FVazToolBar->ToolBarControlCount() - 1; I >= Integer(Items.InOrder.size()); --I)
            if (TControl* C = FVazToolBar->GetToolBarControls(I); !C->Name().empty()) TakeOff(C);
    }
    ChooseImages(Large);
}

TVazToolBarCustomizer::TStoredItems TVazToolBarCustomizer::IndexToolBarItems() const {
    TStoredItems Items;
    for (Integer I = 0; I < FVazToolBar->ToolBarControlCount(); ++I)  // the first of a name, as FindToolBarControl
        if (TControl* C = FVazToolBar->GetToolBarControls(I); !C->Name().empty()) Items.ByName.emplace(C->Name(), C);
    return Items;
}

// Item I of the customised layout, found on the toolbar, taken back from what was taken off or
// made anew, and placed after those before it; nullptr for an item that names nothing that can
// be made, or one already placed.
TControl* TVazToolBarCustomizer::StoredControl(TCustomIniFile* Ini, const String& Section, Integer I, TStoredItems& Items) {
    const String Name = Ini->ReadString(Section, LayoutKey(I, ""), "");
    const String ClassName = Ini->ReadString(Section, LayoutKey(I, ".ClassName"), "");
    // No name finds nothing, and what would be made under none would stand in for a control
    // the application made, without its handlers.
    if (ClassName.empty() || Name.empty()) return nullptr;
    const TStoredProps Props{Ini, Section, I};
    const auto Found = Items.ByName.find(Name);
    TControl* C = Found != Items.ByName.end() ? Found->second : nullptr;
    if (!C) C = TakeBack(Name, ClassName);
    if (!C) C = CreateStoredControl(Name, ClassName, Props.Int(".CommandID", -1));
    if (!C || !Items.Placed.insert(C).second) return nullptr;
    Items.ByName.emplace(C->Name(), C);
    Items.InOrder.push_back(C);
    auto* G = dynamic_cast<TVazCustomGlowButton*>(C);
    Props.Apply(C, *FButtonProperties, !G || G->FCustomizerCreated);
    return C;
}

// A control LoadLayout took off earlier, of the same name and kind, goes back on the toolbar.
TControl* TVazToolBarCustomizer::TakeBack(const String& Name, const String& ClassName) {
    if (Name.empty()) return nullptr;
    const auto It = std::find_if(FDeleteItems.begin(), FDeleteItems.end(), [&](TControl* C) {
        return SameText(C->Name(), Name) && SameText(LayoutClassName(C), ClassName);
    });
    if (It == FDeleteItems.end()) return nullptr;
    TControl* C = *It;
    FDeleteItems.erase(It);
    C->SetParent(FVazToolBar);
    return C;
}

TControl* TVazToolBarCustomizer::CreateStoredControl(const String& Name, const String& ClassName, Integer CommandID) {
    std::unique_ptr<TControl> C;
    if (SameText(ClassName, "VAZTOOLBARBUTTON")) {
        auto* B = new TVazToolBarButton(nullptr);
        C.reset(B);
        B->FCustomizerCreated = true;
    } else if (SameText(ClassName, "VAZTOOLBARSEPARATOR")) {
        C = std::make_unique<TVazToolBarSeparator>(nullptr);
    } else if (SameText(ClassName, "VAZCUSTOMGLOWBUTTON")) {
        auto* G = new TVazGlowButton(nullptr);
        C.reset(G);
        G->FCustomizerCreated = true;
        if (auto* Images = dynamic_cast<TImageList*>(FVazToolBar->Images())) G->SetImages(Images);
        G->SetBounds(G->Left(), G->Top(), 23, 22);
        G->SetAutoSize(true);
    } else {
        return nullptr;
    }
    // A name that is no identifier, or one the toolbar already gave away, is mended rather than
    // stopping the start.
    const String Base = AsIdentifier(Name);
    String Unique = Base;
    for (Integer N = 1; FVazToolBar->FindComponent(Unique); ++N) Unique = Base + IntToStr(N);
    try {
        C->SetName(Unique);
        FVazToolBar->InsertComponent(C.get());
        ApplyCommand(C.get(), CommandID);
        C->SetParent(FVazToolBar);
    } catch (const Exception&) {
        return nullptr;
    }
    FCreatedItems.push_back(C.get());
    Watch(C.get());
    return C.release();
}

void TVazToolBarCustomizer::ApplyCommand(TControl* C, Integer CommandID) {
    if (CommandID < 0 || CommandID >= FCommands->Count()) return;
    TATBCommand* Command = FCommands->Items(CommandID);
    C->OnClick = Command->OnExecute;
    C->SetAction(Command->Action());
    if (auto* B = dynamic_cast<TVazToolBarButton*>(C)) B->FCommandID = CommandID;
    if (auto* G = dynamic_cast<TVazCustomGlowButton*>(C)) G->FCommandID = CommandID;
}

// The stored controls take the first places in their order, with the glyph position.
void TVazToolBarCustomizer::PlaceControls(const TControlList& Stored, Integer GlyphPos, bool GlowLayout) {
    const bool KnownPos = GlyphPos >= 0 && GlyphPos <= 3;
    for (Integer J = 0; J < Integer(Stored.size()) && J < FVazToolBar->ToolBarControlCount(); ++J) {
        TControl* C = Stored[J];
        if (FDialogSettings->EditGlyphPosition() && KnownPos) {
            if (auto* B = dynamic_cast<TVazToolBarButton*>(C)) B->SetGlyphPosition(TGlyphPosition(GlyphPos));
            if (auto* G = dynamic_cast<TVazCustomGlowButton*>(C); G && GlowLayout) G->SetLayout(VazGlowButton::TButtonLayout(GlyphPos));
        }
    }
    FVazToolBar->MoveToolBarControlsFirst(Stored);
}

void TVazToolBarCustomizer::TakeOff(TControl* C) {
    FDeleteItems.push_back(C);
    Watch(C);
    C->SetParent(nullptr);
}

void TVazToolBarCustomizer::ChooseImages(Integer Large) {
    if (Large == 1 && FLargeImages)
        FVazToolBar->SetImages(FLargeImages);
    else if (FSmallImages)
        FVazToolBar->SetImages(FSmallImages);
    // Glow buttons the customizer made took their icon from the toolbar's list, and follow it.
    if (auto* List = dynamic_cast<TImageList*>(FVazToolBar->Images()))
        for (TControl* C : FCreatedItems)
            if (auto* G = dynamic_cast<TVazCustomGlowButton*>(C)) G->SetImages(List);
}

void TVazToolBarCustomizer::ResetLayout() {
    if (!CanPersist()) return;
    const std::unique_ptr<TMemIniFile> Ini = OpenLayoutFile();
    const String Section = Name() + "Org";
    FVazToolBar->SetCaption(Ini->ReadString(Section, "ATBCaption", FVazToolBar->Caption()));
    const Integer GlyphPos = Ini->ReadInteger(Section, "GlyphPosition", 0);
    const Integer Large = Ini->ReadInteger(Section, "LargeIcon", 0);
    const Integer Count = StoredItemCount(Ini.get(), Section, 0);
    if (Count > 0) {
        const TLayoutOnce Once(FVazToolBar);
        for (TControl* C : std::exchange(FDeleteItems, {})) C->SetParent(FVazToolBar);
        TButtonProperties All;
        All.SetVisible(true);
        TStoredItems Items = IndexToolBarItems();
        for (Integer I = 0; I < Count; ++I) {
            const TStoredProps Props{Ini.get(), Section, I};
            if (Props.Text(".ClassName", "").empty()) continue;
            const auto Found = Items.ByName.find(Props.Text("", ""));
            if (Found == Items.ByName.end() || !Items.Placed.insert(Found->second).second) continue;
            Props.Apply(Found->second, All, true);
            Items.InOrder.push_back(Found->second);
        }
        PlaceControls(Items.InOrder, GlyphPos, false);
        const std::unordered_set<TControl*> Created(FCreatedItems.begin(), FCreatedItems.end());
        for (Integer I = FVazToolBar->ToolBarControlCount() - 1; I >= Integer(Items.InOrder.size()); --I)
            if (TControl* C = FVazToolBar->GetToolBarControls(I); Created.contains(C)) delete C;
    }
    ChooseImages(Large);
    TStringList Keys;
    Ini->ReadSection(Name(), &Keys);
    for (Integer I = 0; I < Keys.Count(); ++I) Ini->DeleteKey(Name(), Keys.Strings(I));
    Ini->UpdateFile();
}
