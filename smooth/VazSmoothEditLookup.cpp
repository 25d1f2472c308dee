// TVazSmoothEdit's auto-complete list and history, and the text and lists kept between runs in an
// INI file or the registry.
#include <algorithm>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/RegistryClass.h"
#include "platform/win/Shell.h"
#include "smooth/VazSmoothEdit.h"

namespace {

constexpr Integer LookupRowHeight = 12;

TObject* IndexTag(Integer Index) { return reinterpret_cast<TObject*>(intptr_t(Index)); }
Integer TagIndex(TObject* Tag) { return Integer(reinterpret_cast<intptr_t>(Tag)); }

// The program's own INI file in the user's configuration folder.
String DefaultIniFile() {
    char Path[1024] = {};
    GetModuleFileName(nullptr, Path, sizeof Path);
    const String Name = ChangeFileExt(ExtractFileName(Path), ".ini");
    return GetSpecialFolder(CSIDL_APPDATA, true) + "/" + Name;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TLookupSettings

TLookupSettings::TLookupSettings() : FDisplayList(std::make_unique<TStringList>()), FValueList(std::make_unique<TStringList>()) {
    FDisplayList->SetSorted(true);
    FDisplayList->SetDuplicates(TDuplicates::dupIgnore);
}

// ---------------------------------------------------------------------------------------------
// TListHintWindow

void TListHintWindow::CreateParams(TCreateParams& Params) {
    THintWindow::CreateParams(Params);
    Params.Style = WS_POPUP | WS_BORDER;
    Params.WindowClass.style |= CS_DROPSHADOW;
    Params.ExStyle |= WS_EX_TOPMOST;
}

void TListHintWindow::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_ACTIVATE:
            if (LOWORD(Message.WParam) != WA_INACTIVE) {
                if (FListControl && FListControl->CanFocus()) FListControl->SetFocus();
            } else {
                SetVisible(false);
            }
            return;
        case WM_NCHITTEST: {
            const TPoint P = MessagePos(Message);
            const TRect R = BoundsRect();
            Message.Result = P.X >= R.Right - 10 && P.Y >= R.Bottom - 10 ? HTBOTTOMRIGHT : HTNOWHERE;
            return;
        }
    }
    THintWindow::Dispatch(Message);
}

// ---------------------------------------------------------------------------------------------
// The pop-up

void TVazSmoothEdit::CreateLookupList() {
    FLookupList = new TListHintWindow(this);
    FLookupList->SetVisible(false);
    FLookupList->SetBounds(0, 0, 0, 0);
    FLookupListBox = new TListBox(this);
    FLookupListBox->SetParent(FLookupList);
    FLookupListBox->SetAlign(TAlign::alClient);
    FLookupListBox->SetStyle(TListBoxStyle::lbOwnerDrawFixed);
    FLookupListBox->SetItemHeight(LookupRowHeight);
    FLookupListBox->SetCtl3D(false);
    FLookupListBox->SetTabStop(true);
    FLookupListBox->SetBorderStyle(TBorderStyle::bsNone);
    FLookupListBox->SetTabOrder(0);
    FLookupListBox->OnKeyPress = [this](TObject*, char& Key) {
        if (Key == '\r') ChooseLookup();
    };
    FLookupListBox->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, Integer, Integer) { ChooseLookup(); };
    FLookupList->SetListControl(FLookupListBox);
}

void TVazSmoothEdit::HideLookup() {
    if (FLookupList && FLookupList->Visible()) FLookupList->SetVisible(false);
}

void TVazSmoothEdit::UpdateLookup() {
    if (!FLookupList || !FLookup->Enabled()) return;
    String Typed = Text();
    Integer Skip = 0;
    if (FLookup->Multi()) {
        const size_t Sep = Typed.rfind(FLookup->Separator());
        if (Sep != String::npos) {
            Skip = Integer(Sep) + 1;
            Typed.erase(0, Sep + 1);
        }
    }
    if (Integer(Typed.size()) < FLookup->NumChars()) {
        HideLookup();
        return;
    }
    TStrings* Rows = FLookupListBox->Items();
    Rows->BeginUpdate();
    Rows->Clear();
    const bool Exact = FLookup->CaseSensitive();
    const String Key = Exact ? Typed : AnsiUpperCase(Typed);
    TStringList* Display = FLookup->DisplayList();
    for (Integer I = 0; I < Display->Count(); ++I) {
        const String& Entry = Display->Strings(I);
        if (Entry.size() < Key.size()) continue;
        const String Head = Entry.substr(0, Key.size());
        if ((Exact ? Head : AnsiUpperCase(Head)) == Key) Rows->AddObject(Entry, IndexTag(I));
    }
    Rows->EndUpdate();
    const Integer Matches = Rows->Count();
    if (Matches == 0) {
        HideLookup();
        return;
    }
    FLookupList->SetCaption("  ");
    FLookupList->SetColor(FLookup->Color());
    FLookupListBox->SetColor(FLookup->Color());
    FLookupListBox->Font()->SetName("Arial");
    FLookupListBox->Font()->SetSize(8);
    FLookupListBox->SetItemIndex(0);
    const Integer Rows4 = std::min(Matches, FLookup->DisplayCount());
    const TPoint Origin = ClientToScreen({0, 0});
    const Integer Top = Origin.Y + Height() - 6;
    const Integer Left = Origin.X + PosFromChar(Skip + Integer(FPrefix.size())).X + 8;
    Integer W = FLookupList->Width();
    if (!FLookupList->Visible()) {
        TCanvas* C = FLookupList->Canvas();
        C->Font()->Assign(FLookupListBox->Font());
        W = 50;
        for (Integer I = 0; I < Matches; ++I) W = std::max(W, C->TextWidth(Rows->Strings(I)));
        if (Matches > FLookup->DisplayCount()) W += GetSystemMetrics(SM_CXHSCROLL);
        W += 10;
    }
    FLookupList->SetColor(clWindow);
    FLookupList->SetBounds(Left, Top, W, Rows4 * LookupRowHeight + 4);
    FLookupList->SetVisible(true);
}

// Up, Down, Home, End and the page keys move in the pop-up while it shows.
bool TVazSmoothEdit::LookupKey(Word Key) {
    const Integer Last = FLookupListBox->Items()->Count() - 1;
    const Integer Row = FLookupListBox->ItemIndex(), Page = FLookup->DisplayCount();
    Integer To = Row;
    switch (Key) {
        case VK_UP: To = std::max(Row - 1, 0); break;
        case VK_DOWN: To = std::min(Row + 1, Last); break;
        case VK_HOME: To = 0; break;
        case VK_END: To = Last; break;
        case VK_NEXT: To = std::min(Row + Page, Last); break;
        case VK_PRIOR: To = Row > Page ? Row - Page : 0; break;
        default: return false;
    }
    FLookupListBox->SetItemIndex(To);
    return true;
}

void TVazSmoothEdit::ChooseLookup() {
    if (HandleAllocated()) SetForegroundWindow(GetParentForm(this) ? GetParentForm(this)->Handle() : Handle());
    if (CanFocus()) SetFocus();
    HideLookup();
    const Integer Row = FLookupListBox->ItemIndex();
    if (Row < 0) return;
    const Integer Index = TagIndex(FLookupListBox->Items()->Objects(Row));
    String Value = Index < FLookup->ValueList()->Count() ? FLookup->ValueList()->Strings(Index)
                                                         : FLookupListBox->Items()->Strings(Row);
    if (OnLookupSelect) OnLookupSelect(this, Value);
    if (OnLookupIndexSelect) OnLookupIndexSelect(this, Index, Value);
    if (FLookup->Multi()) {
        const String Inner = Text();
        const size_t Sep = Inner.rfind(FLookup->Separator());
        const String Kept = Sep == String::npos ? String() : Inner.substr(0, Sep + 1);
        SetText(Kept + Value + FLookup->Separator());
        const Integer End = InnerEnd();
        Perform(EM_SETSEL, WPARAM(End), LPARAM(End));
    } else {
        SetText(Value);
        SelectAll();
    }
}

// A text left in the edit joins the lookup entries. A password never does.
void TVazSmoothEdit::AddHistory() {
    if (!FLookup->Enabled() || !FLookup->History() || FEditType == TVazSmoothEditType::etPassword) return;
    const String Left = Trim(Text());
    if (!Left.empty() && FLookup->DisplayList()->IndexOf(Left) < 0) FLookup->DisplayList()->Add(Left);
}

// ---------------------------------------------------------------------------------------------
// Persistence

namespace {

// Reads and writes the entries of one section of either store.
struct TPersistStore {
    std::function<String(const String& Ident, const String& Default)> Read;
    std::function<void(const String& Ident, const String& Value)> Write;
    std::function<void(TStrings* Idents)> ReadIdents;
};

// The number of the last lookup entry the section holds, at most Count: a count far beyond the
// stored entries reads no further than them.
Integer LastStoredEntry(const TPersistStore& Store, Integer Count) {
    const String Prefix = "LOOKUPDISPL";
    TStringList Idents;
    Store.ReadIdents(&Idents);
    Integer Last = 0;
    for (Integer I = 0; I < Idents.Count(); ++I) {
        const String& Ident = Idents.Strings(I);
        if (!StartsText(Prefix, Ident)) continue;
        const Integer Number = StrToIntDef(Ident.substr(Prefix.size()), 0);
        if (Number <= Count) Last = std::max(Last, Number);
    }
    return Last;
}

}  // namespace

void TVazSmoothEdit::SavePersist() {
    using VazSmoothEdit::TPersistenceLocation;
    if (!FPersistence->Enable()) return;
    std::unique_ptr<TMemIniFile> Ini;
    std::unique_ptr<TRegIniFile> Reg;
    if (FPersistence->Location() == TPersistenceLocation::plInifile) {
        if (FPersistence->Key().empty()) FPersistence->SetKey(DefaultIniFile());
        if (FPersistence->Section().empty()) FPersistence->SetSection(Name());
    }
    const String Section = FPersistence->Section();
    TPersistStore Store;
    if (FPersistence->Location() == TPersistenceLocation::plInifile) {
        Ini = std::make_unique<TMemIniFile>(FPersistence->Key());
        Store.Write = [&](const String& I, const String& V) { Ini->WriteString(Section, I, V); };
    } else {
        Reg = std::make_unique<TRegIniFile>(FPersistence->Key());
        Store.Write = [&](const String& I, const String& V) { Reg->WriteString(Section, I, V); };
    }
    // A password stays out of the store.
    if (FEditType != TVazSmoothEditType::etPassword) Store.Write(Name(), WindowText());
    if (FLookup->Enabled() && FLookup->History()) {
        TStringList* Display = FLookup->DisplayList();
        TStringList* Values = FLookup->ValueList();
        Store.Write("LOOKUPCOUNT", IntToStr(Display->Count()));
        for (Integer I = 1; I <= Display->Count(); ++I) {
            Store.Write("LOOKUPDISPL" + IntToStr(I), Display->Strings(I - 1));
            if (I <= Values->Count()) Store.Write("LOOKUPVAL" + IntToStr(I), Values->Strings(I - 1));
        }
    }
    if (Ini) Ini->UpdateFile();
}

void TVazSmoothEdit::LoadPersist() {
    using VazSmoothEdit::TPersistenceLocation;
    if (!FPersistence->Enable() || FPersistence->Section().empty()) return;
    const String Section = FPersistence->Section();
    std::unique_ptr<TMemIniFile> Ini;
    std::unique_ptr<TRegIniFile> Reg;
    TPersistStore Store;
    if (FPersistence->Location() == TPersistenceLocation::plInifile) {
        if (FPersistence->Key().empty()) FPersistence->SetKey(DefaultIniFile());
        Ini = std::make_unique<TMemIniFile>(FPersistence->Key());
        Store.Read = [&](const String& I, const String& D) { return Ini->ReadString(Section, I, D); };
        Store.ReadIdents = [&](TStrings* Idents) { Ini->ReadSection(Section, Idents); };
    } else {
        Reg = std::make_unique<TRegIniFile>(FPersistence->Key());
        Store.Read = [&](const String& I, const String& D) { return Reg->ReadString(Section, I, D); };
        Store.ReadIdents = [&](TStrings* Idents) { Reg->ReadSection(Section, Idents); };
    }
    if (FLookup->Enabled() && FLookup->History()) {
        const Integer Count = LastStoredEntry(Store, StrToIntDef(Store.Read("LOOKUPCOUNT", "0"), 0));
        for (Integer I = 1; I <= Count; ++I) {
            // Values stay paired with their entries: an empty value keeps its place.
            const String Value = Store.Read("LOOKUPVAL" + IntToStr(I), "");
            const String Display = Store.Read("LOOKUPDISPL" + IntToStr(I), "");
            if (Display.empty()) continue;
            FLookup->DisplayList()->Add(Display);
            FLookup->ValueList()->Add(Value);
        }
    }
    // An absent entry reads as a text no edit keeps: a sole NUL.
    const String Absent(1, '\0');
    if (const String Saved = Store.Read(Name(), Absent); Saved != Absent) SetWindowText(Saved);
}
