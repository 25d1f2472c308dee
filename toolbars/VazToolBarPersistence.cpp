// The stored layout of toolbars: a dock panel keeps its rows and the places of its toolbars, a
// toolbar whether it floats and where, and which of its items show.
#include <algorithm>

#include "platform/forms/Forms.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/RegistryClass.h"
#include "platform/win/Shell.h"
#include "toolbars/VazToolBar.h"

// ---------------------------------------------------------------------------------------------
// TPersistence

void TPersistence::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TPersistence*>(Source);
    if (!Other) return;
    FLocation = Other->FLocation;
    FKey = Other->FKey;
    FSection = Other->FSection;
    FEnabled = Other->FEnabled;
}

bool TPersistence::CanStore() const {
    return !FKey.empty() && !FSection.empty() &&
           !(FOwner && FOwner->ComponentState().Contains(TComponentStateItem::csDesigning));
}

std::unique_ptr<TCustomIniFile> TPersistence::Open() const {
    if (FLocation == TPersistenceLocation::plRegistry) return std::make_unique<TRegistryIniFile>(FKey);
    return std::make_unique<TIniFile>(IniFileName(FKey));
}

std::unique_ptr<TCustomIniFile> TPersistence::OpenHeld() const {
    if (FLocation == TPersistenceLocation::plRegistry) return std::make_unique<TRegistryIniFile>(FKey, KEY_ALL_ACCESS, true);
    return std::make_unique<TMemIniFile>(IniFileName(FKey));
}

String TPersistence::IniFileName(const String& Name) {
    String Path = StringReplace(Name, "\\", "/", {TReplaceFlag::rfReplaceAll});
    if (!Path.empty() && Path[0] == '/') return Path;
    while (Path.starts_with("./")) Path.erase(0, 2);
    return IncludeTrailingPathDelimiter(GetSpecialFolder(CSIDL_APPDATA, true)) + Path;
}

void TPersistence::SaveOnDestroy(const std::function<void()>& Save) const {
    if (!FEnabled || (FOwner && FOwner->ComponentState().Contains(TComponentStateItem::csDesigning))) return;
    try {
        Save();
    } catch (...) {
        Application->HandleException(FOwner);
    }
}

// ---------------------------------------------------------------------------------------------
// A toolbar

void TVazCustomToolBar::SavePosition() {
    if (!FPersistence->Enabled() || !FPersistence->CanStore()) return;
    const std::unique_ptr<TCustomIniFile> Ini = FPersistence->Open();
    const String& Section = FPersistence->Section();
    const String Prefix = Name() + ".";
    if (Floating()) {
        Ini->WriteString(Section, Prefix + "Name", Name());
        Ini->WriteInteger(Section, Prefix + "State", Integer(FToolBarState));
        Ini->WriteInteger(Section, Prefix + "FloatingRows", FFloatingRows);
        const TPoint At = GetPosition();
        Ini->WriteInteger(Section, Prefix + "Left", At.X);
        Ini->WriteInteger(Section, Prefix + "Top", At.Y);
        Ini->WriteInteger(Section, Prefix + "Width", Width());
        Ini->WriteInteger(Section, Prefix + "Height", Height());
        Ini->WriteBool(Section, Prefix + "Visible", Visible());
    } else if (SameText(Ini->ReadString(Section, Prefix + "Name", ""), Name()) &&
               Ini->ReadInteger(Section, Prefix + "State", 0) == Integer(TToolBarState::tsFloating)) {
        // It no longer floats: it must not float again at the next start.
        Ini->WriteInteger(Section, Prefix + "State", Integer(FToolBarState));
    }
    for (TControl* C : FATBControls)
        if (!C->Name().empty()) Ini->WriteBool(Section, Prefix + C->Name(), C->Visible());
}

void TVazCustomToolBar::LoadPosition() {
    if (!FPersistence->Enabled() || !FPersistence->CanStore()) return;
    const std::unique_ptr<TCustomIniFile> Ini = FPersistence->Open();
    const String& Section = FPersistence->Section();
    const String Prefix = Name() + ".";
    const String Stored = Ini->ReadString(Section, Prefix + "Name", "");
    if (!Stored.empty() && SameText(Stored, Name()) &&
        Ini->ReadInteger(Section, Prefix + "State", 0) == Integer(TToolBarState::tsFloating)) {
        const Integer Rows = Ini->ReadInteger(Section, Prefix + "FloatingRows", FFloatingRows);
        // A place off every monitor comes back onto the nearest one.
        const TRect Desktop = Screen->DesktopRect();
        const Integer X = std::clamp(Ini->ReadInteger(Section, Prefix + "Left", Left()), Desktop.Left, Desktop.Right);
        const Integer Y = std::clamp(Ini->ReadInteger(Section, Prefix + "Top", Top()), Desktop.Top, Desktop.Bottom);
        FloatToolBar(X, Y, true);
        if (FFloatingWindow) KeepOnAMonitor(FFloatingWindow);
        if (Rows > FFloatingRows) SetFloatingRows(Rows);
        if (const bool Shown = Ini->ReadBool(Section, Prefix + "Visible", Visible()); Shown != Visible()) SetVisible(Shown);
    }
    bool Changed = false;
    for (TControl* C : TControlList(FATBControls)) {
        if (C->Name().empty()) continue;
        const bool Shown = Ini->ReadBool(Section, Prefix + C->Name(), C->Visible());
        if (Shown == C->Visible()) continue;
        C->SetVisible(Shown);
        Changed = true;
    }
    if (Changed) PositionControls(true);
    FPersistSettingLoaded = true;
}

// ---------------------------------------------------------------------------------------------
// A dock panel

TVazToolBarList TVazDockPanel::ToolBarsInRows() const {
    TVazToolBarList List;
    for (Integer R = 0; R < RowCount(); ++R)
        for (Integer I = 0; I < FRows->Items(R)->ToolBarCount(); ++I) List.push_back(FRows->Items(R)->ToolBars(I));
    return List;
}

void TVazDockPanel::PersistenceChanged() {
    for (TVazCustomToolBar* T : ToolBarsInRows()) {
        TPersistence* P = T->Persistence();
        P->SetEnabled(FPersistence->Enabled());
        P->SetKey(FPersistence->Key());
        P->SetLocation(FPersistence->Location());
    }
}

void TVazDockPanel::SaveToolBarsPosition() {
    if (!FPersistence->CanStore()) return;
    const std::unique_ptr<TCustomIniFile> Ini = FPersistence->Open();
    const String& Section = FPersistence->Section();
    TVazToolBarList Stored = ToolBarsInRows();
    Stored.insert(Stored.end(), FHiddenToolBars.begin(), FHiddenToolBars.end());
    Ini->WriteInteger(Section, "ToolBarCount", Integer(Stored.size()));
    Ini->WriteInteger(Section, "RowCount", RowCount());
    Integer N = 0;
    for (TVazCustomToolBar* T : Stored) {
        const String Name = T->Name();
        Ini->WriteString(Section, "Name" + IntToStr(++N), Name);
        Ini->WriteInteger(Section, Name + ".Row", T->Row());
        Ini->WriteInteger(Section, Name + ".Left", T->Left());
        Ini->WriteInteger(Section, Name + ".Top", T->Top());
        Ini->WriteInteger(Section, Name + ".Width", T->Width());
        Ini->WriteInteger(Section, Name + ".Height", T->Height());
        Ini->WriteBool(Section, Name + ".Visible", T->Visible());
    }
}

void TVazDockPanel::CollectOtherDockPanels(TWinControl* Control, std::vector<TVazDockPanel*>& Panels) {
    for (Integer I = 0; I < Control->ControlCount(); ++I) {
        auto* Child = dynamic_cast<TWinControl*>(Control->Controls(I));
        if (!Child || Child == this) continue;
        if (auto* Panel = dynamic_cast<TVazDockPanel*>(Child)) Panels.push_back(Panel);
        CollectOtherDockPanels(Child, Panels);
    }
}

// Read from "RowCount": at most the stored toolbars or the rows there are, and never huge.
Integer TVazDockPanel::StoredRowCount(TCustomIniFile* Ini, Integer ToolBarCount) const {
    const Integer Stored = Ini->ReadInteger(FPersistence->Section(), "RowCount", RowCount());
    return std::clamp(Stored, 0, std::min(std::max(ToolBarCount, RowCount()), MaxStoredToolBars));
}

// Stored bounds that no toolbar can have are pulled back to ones it can.
TRect TVazDockPanel::StoredBounds(TCustomIniFile* Ini, TVazCustomToolBar* T, const String& Name) const {
    const String& Section = FPersistence->Section();
    const auto Fit = [](Integer Value, Integer Min, Integer Max) {
        Value = std::max(Value, Min);
        return Max > 0 ? std::min(Value, std::max(Max, Min)) : Value;
    };
    const TSizeConstraints* C = T->Constraints();
    const Integer Left = std::max(0, Ini->ReadInteger(Section, Name + ".Left", T->Left()));
    const Integer Top = std::max(0, Ini->ReadInteger(Section, Name + ".Top", T->Top()));
    const Integer Width = Fit(Ini->ReadInteger(Section, Name + ".Width", T->Width()), std::max(0, C->MinWidth()), C->MaxWidth());
    const Integer Height = Fit(Ini->ReadInteger(Section, Name + ".Height", T->Height()), std::max(0, C->MinHeight()), C->MaxHeight());
    return Bounds(Left, Top, Width, Height);
}

void TVazDockPanel::LoadToolBarsPosition() {
    if (!FPersistence->CanStore()) return;
    const std::unique_ptr<TCustomIniFile> Ini = FPersistence->Open();
    const String& Section = FPersistence->Section();
    for (TVazCustomToolBar* T : ToolBarsInRows())
        if (!T->FPersistSettingLoaded) T->LoadPosition();  // one stored as floating leaves here
    TVazToolBarList Unnamed = ToolBarsInRows();
    const Integer Count = std::min(Ini->ReadInteger(Section, "ToolBarCount", 0), MaxStoredToolBars);
    if (Count <= 0) return;
    const Integer Rows = StoredRowCount(Ini.get(), Count);
    FRows->Clear();
    for (Integer R = 0; R < Rows; ++R) FRows->Add();
    std::vector<TVazDockPanel*> Others;
    if (TCustomForm* Form = GetParentForm(this)) CollectOtherDockPanels(Form, Others);
    TVazToolBarList OutOfRows;
    for (Integer N = 1; N <= Count; ++N) {
        const String Name = Ini->ReadString(Section, "Name" + IntToStr(N), this->Name());
        TVazCustomToolBar* T = nullptr;
        if (auto It = std::find_if(Unnamed.begin(), Unnamed.end(), [&](TVazCustomToolBar* C) { return SameText(C->Name(), Name); });
            It != Unnamed.end()) {
            T = *It;
            Unnamed.erase(It);
        } else {
            for (TVazDockPanel* Other : Others)
                for (TVazCustomToolBar* C : Other->FToolBars)
                    if (SameText(C->Name(), Name)) T = C;
            if (!T) continue;
            T->SetParent(this);
            if (const Integer Arrival = FRows->IsToolBarAlreadyAdded(T); Arrival >= 0) FRows->Items(Arrival)->RemoveToolBar(T, false);
        }
        const Integer Row = Ini->ReadInteger(Section, Name + ".Row", T->FRow);
        const TRect Stored = StoredBounds(Ini.get(), T, Name);
        const bool Shown = Ini->ReadBool(Section, Name + ".Visible", T->Visible());
        if (Row >= 0 && Row < RowCount()) {
            FRows->Items(Row)->FToolBarList.push_back(T);
            T->FRow = Row;
        } else {
            OutOfRows.push_back(T);  // a stored row the rows do not have: a new row at the end
        }
        {
            TBoundChangeGuard Guard(T);
            if (T->Width() != Stored.Width()) T->SetWidth(Stored.Width());
            if (T->Left() != Stored.Left) T->SetLeft(Stored.Left);
            if (T->Top() != Stored.Top) T->SetTop(Stored.Top);
            if (T->Height() != Stored.Height()) T->SetHeight(Stored.Height());
        }
        if (Shown != T->Visible()) T->SetVisible(Shown);
    }
    for (Integer R = RowCount() - 1; R >= 0; --R) FRows->DeleteRowIfEmpty(FRows->Items(R));
    OutOfRows.insert(OutOfRows.end(), Unnamed.begin(), Unnamed.end());
    for (TVazCustomToolBar* T : OutOfRows)
        if (T->Visible()) FRows->Add()->AddToolBar(T);  // a hidden one is filed when it shows
    FRows->UpdateRowRects();
    for (TVazCustomToolBar* T : FToolBars)
        if (T->Visible()) T->PositionControls(true);
}
