// The folder browser behind SHBrowseForFolder: a tree of folders with OK and Cancel, used with the
// keyboard or the mouse; the caller's callback hears it start and follow the selection, and may
// steer it with the BFFM_* messages.
#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "platform/forms/Dialogs.h"
#include "platform/forms/FormsPrivate.h"
#include "platform/forms/StdCtrls.h"
#include "platform/win/Shell.h"

namespace {

namespace fs = std::filesystem;

struct TFolderNode {
    String Path;
    String Name;
    TFolderNode* Parent = nullptr;
    Integer Level = 0;
    bool Expanded = false;
    bool Listed = false;
    std::vector<std::unique_ptr<TFolderNode>> Children;
};

String Lower(String S) {
    std::transform(S.begin(), S.end(), S.begin(), [](unsigned char C) { return char(std::tolower(C)); });
    return S;
}

TFolderNode* AddChild(TFolderNode& Node, const String& Name) {
    auto Child = std::make_unique<TFolderNode>();
    Child->Path = (fs::path(Node.Path) / Name).string();
    Child->Name = Name;
    Child->Parent = &Node;
    Child->Level = Node.Level + 1;
    Node.Children.push_back(std::move(Child));
    return Node.Children.back().get();
}

// The folders in a node, hidden ones (a leading dot) left out, in name order; a folder that
// cannot be read has none.
void ListChildren(TFolderNode& Node) {
    if (Node.Listed) return;
    Node.Listed = true;
    std::vector<String> Names;
    std::error_code Error;
    for (fs::directory_iterator It(Node.Path, Error), End; !Error && It != End; It.increment(Error)) {
        std::error_code Ignored;
        const String Name = It->path().filename().string();
        if (!Name.empty() && Name[0] != '.' && It->is_directory(Ignored)) Names.push_back(Name);
    }
    std::sort(Names.begin(), Names.end(), [](const String& A, const String& B) { return Lower(A) < Lower(B); });
    for (const String& Name : Names) AddChild(Node, Name);
}

bool IsFolder(const fs::path& Path) {
    std::error_code Error;
    return fs::is_directory(Path, Error);
}

fs::path Normal(const fs::path& Path) {
    std::error_code Error;
    fs::path Result = fs::weakly_canonical(fs::absolute(Path, Error), Error);
    return Error ? Path.lexically_normal() : Result;
}

// ---------------------------------------------------------------------------------------------
// The tree

class TFolderTree : public TCustomControl {
public:
    TFolderTree(TComponent* AOwner, const String& RootPath) : TCustomControl(AOwner) {
        FRoot.Path = Normal(RootPath).string();
        FRoot.Name = FRoot.Path;
        FSelected = &FRoot;
        SetTabStop(true);
        SetColor(clWindow);
        SetParentColor(false);
    }

    TFolderNode* Selected() const { return FSelected; }

    // Opens the folders down to Path and selects it; false when it is no folder below the root.
    bool SelectPath(const String& Path) {
        TFolderNode* Node = Reveal(Path);
        if (!Node) return false;
        Select(Node);
        return true;
    }

    // Makes a folder named Name, or "Name (2)" and so on, in the selected one and selects it; false
    // when it cannot be made.
    bool MakeFolder(const String& Name) {
        ListChildren(*FSelected);
        String Chosen = Name;
        std::error_code Error;
        for (int I = 2; fs::exists(fs::path(FSelected->Path) / Chosen, Error); ++I) Chosen = Name + " (" + std::to_string(I) + ")";
        if (!fs::create_directory(fs::path(FSelected->Path) / Chosen, Error)) return false;
        TFolderNode* Node = AddChild(*FSelected, Chosen);
        FSelected->Expanded = true;
        Select(Node);
        return true;
    }

    // Renames the selected folder, which has no folders listed yet; false for the root, a name
    // that is taken or one the file system refuses.
    bool RenameSelected(const String& Name) {
        if (!FSelected->Parent || Name.empty() || Name.find('/') != String::npos || !FSelected->Children.empty()) return false;
        const fs::path Target = fs::path(FSelected->Parent->Path) / Name;
        std::error_code Error;
        if (fs::exists(Target, Error)) return false;
        fs::rename(FSelected->Path, Target, Error);
        if (Error) return false;
        FSelected->Name = Name;
        FSelected->Path = Target.string();
        Invalidate();
        if (OnChange) OnChange(this);
        return true;
    }

    bool ExpandPath(const String& Path) {
        TFolderNode* Node = Reveal(Path);
        if (!Node) return false;
        Expand(Node);
        return true;
    }

    TNotifyEvent OnChange;

protected:
    void CreateParams(TCreateParams& Params) override {
        TCustomControl::CreateParams(Params);
        Params.WinClassName = "SysTreeView32";
        Params.ExStyle |= WS_EX_CLIENTEDGE;
    }

    void Dispatch(TMessage& Message) override {
        switch (Message.Msg) {
            case WM_GETDLGCODE: Message.Result = DLGC_WANTARROWS; return;
            case TVM_GETNEXTITEM:
                Message.Result = Message.WParam == TVGN_CARET ? reinterpret_cast<LRESULT>(FSelected) : 0;
                return;
            case TVM_ENSUREVISIBLE:
                if (TFolderNode* Node = FindNode(&FRoot, reinterpret_cast<const TFolderNode*>(Message.LParam))) {
                    for (TFolderNode* P = Node->Parent; P; P = P->Parent) Expand(P);
                    EnsureVisible(Node);
                    Message.Result = 1;
                }
                return;
        }
        TCustomControl::Dispatch(Message);
    }

    void Paint() override {
        TCanvas* C = Canvas();
        C->Brush()->SetColor(clWindow);
        C->FillRect(ClientRect());
        const std::vector<TFolderNode*> List = Rows();
        const Integer H = RowHeight();
        for (size_t I = size_t(std::max(FTopRow, 0)); I < List.size(); ++I) {
            const Integer Y = (Integer(I) - FTopRow) * H;
            if (Y > ClientHeight()) break;
            const TFolderNode* Node = List[I];
            const TRect Text = Rect(4 + Node->Level * 16, Y, 4 + Node->Level * 16 + C->TextWidth(Node->Name) + 4, Y + H);
            const bool IsSelected = Node == FSelected;
            C->Brush()->SetColor(IsSelected ? (Focused() ? clHighlight : clBtnFace) : clWindow);
            C->Font()->SetColor(IsSelected && Focused() ? clHighlightText : clWindowText);
            C->FillRect(Text);
            C->TextOut(Text.Left + 2, Y + 1, Node->Name);
            if (IsSelected && Focused()) C->DrawFocusRect(Text);
        }
    }

    void KeyDown(Word& Key, TShiftState Shift) override {
        TCustomControl::KeyDown(Key, Shift);
        const std::vector<TFolderNode*> List = Rows();
        const Integer At = Integer(std::find(List.begin(), List.end(), FSelected) - List.begin());
        const Integer Last = Integer(List.size()) - 1;
        const auto Move = [&](Integer To) { Select(List[size_t(std::clamp(To, 0, Last))]); };
        switch (Key) {
            case VK_UP: Move(At - 1); break;
            case VK_DOWN: Move(At + 1); break;
            case VK_HOME: Move(0); break;
            case VK_END: Move(Last); break;
            case VK_PRIOR: Move(At - VisibleRows()); break;
            case VK_NEXT: Move(At + VisibleRows()); break;
            case VK_RIGHT:
                if (!FSelected->Expanded) Expand(FSelected);
                else if (!FSelected->Children.empty()) Select(FSelected->Children.front().get());
                break;
            case VK_LEFT:
                if (FSelected->Expanded) Collapse(FSelected);
                else if (FSelected->Parent) Select(FSelected->Parent);
                break;
            default: return;
        }
        Key = 0;
    }

    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override {
        if (CanFocus()) SetFocus();
        const std::vector<TFolderNode*> List = Rows();
        const Integer Row = Y / RowHeight() + FTopRow;
        if (Button == TMouseButton::mbLeft && Row >= 0 && Row < Integer(List.size())) Select(List[size_t(Row)]);
        TCustomControl::MouseDown(Button, Shift, X, Y);
    }

    void DblClick() override {
        if (FSelected->Expanded) Collapse(FSelected);
        else Expand(FSelected);
        TCustomControl::DblClick();
    }

    bool DoMouseWheel(TShiftState Shift, Integer WheelDelta, TPoint MousePos) override {
        if (TCustomControl::DoMouseWheel(Shift, WheelDelta, MousePos)) return true;
        Scroll(FTopRow - WheelDelta / WHEEL_DELTA * 3);
        return true;
    }

private:
    static TFolderNode* FindNode(TFolderNode* In, const TFolderNode* Wanted) {
        if (In == Wanted) return In;
        for (auto& Child : In->Children)
            if (TFolderNode* Found = FindNode(Child.get(), Wanted)) return Found;
        return nullptr;
    }

    // The node of Path, listing the folders on the way; nullptr outside the root.
    TFolderNode* Reveal(const String& Path) {
        if (Path.empty() || !IsFolder(Path)) return nullptr;
        const fs::path Wanted = Normal(Path);
        const fs::path Relative = Wanted.lexically_relative(FRoot.Path);
        if (Relative.empty() || *Relative.begin() == "..") return nullptr;
        TFolderNode* Node = &FRoot;
        for (const fs::path& Part : Relative) {
            if (Part.empty() || Part == ".") continue;
            ListChildren(*Node);
            Node->Expanded = true;
            const auto It = std::find_if(Node->Children.begin(), Node->Children.end(),
                                         [&](const auto& C) { return C->Name == Part.string(); });
            Node = It != Node->Children.end() ? It->get() : AddChild(*Node, Part.string());  // a hidden one
        }
        Invalidate();
        return Node;
    }

    std::vector<TFolderNode*> Rows() {
        std::vector<TFolderNode*> List;
        const std::function<void(TFolderNode*)> Add = [&](TFolderNode* Node) {
            List.push_back(Node);
            if (Node->Expanded)
                for (auto& Child : Node->Children) Add(Child.get());
        };
        Add(&FRoot);
        return List;
    }

    void Select(TFolderNode* Node) {
        if (Node == FSelected) return EnsureVisible(Node);
        FSelected = Node;
        EnsureVisible(Node);
        Invalidate();
        if (OnChange) OnChange(this);
    }

    void Expand(TFolderNode* Node) {
        ListChildren(*Node);
        Node->Expanded = !Node->Children.empty();
        Invalidate();
    }

    // Collapsing a folder around the selection selects the folder.
    void Collapse(TFolderNode* Node) {
        Node->Expanded = false;
        if (FindNode(Node, FSelected) && FSelected != Node) Select(Node);
        Scroll(FTopRow);
        Invalidate();
    }

    Integer RowHeight() { return std::max(Canvas()->TextHeight("Ay") + 2, 16); }
    Integer VisibleRows() { return std::max(ClientHeight() / RowHeight(), 1); }

    void EnsureVisible(TFolderNode* Node) {
        const std::vector<TFolderNode*> List = Rows();
        const Integer Row = Integer(std::find(List.begin(), List.end(), Node) - List.begin());
        if (Row < FTopRow) Scroll(Row);
        else if (Row >= FTopRow + VisibleRows()) Scroll(Row - VisibleRows() + 1);
    }

    void Scroll(Integer TopRow) {
        const Integer Count = Integer(Rows().size());
        TopRow = std::clamp(TopRow, 0, std::max(Count - VisibleRows(), 0));
        if (TopRow == FTopRow) return;
        FTopRow = TopRow;
        Invalidate();
    }

    TFolderNode FRoot;
    TFolderNode* FSelected;
    Integer FTopRow = 0;
};

// ---------------------------------------------------------------------------------------------
// The dialog

class TFolderBrowser : public TForm {
public:
    explicit TFolderBrowser(BROWSEINFO& Info) : TForm(nullptr), FInfo(Info) {
        constexpr Integer Margin = 12, Width = 320, ButtonWidth = 75, ButtonHeight = 25, TreeHeight = 240;
        BeginLoading();
        DesignedAt96(this);
        SetBorderStyle(TFormBorderStyle::bsDialog);
        SetCaption("Browse For Folder");
        SetClientWidth(Width);
        Integer Y = Margin;
        const auto AddLabel = [&](const String& Text, Integer Height) {
            auto* Label = new TLabel(this);
            Label->SetWordWrap(true);
            Label->SetCaption(Text);
            Label->SetBounds(Margin, Y, Width - 2 * Margin, Height);
            Label->SetParent(this);
            Y += Height + 4;
            return Label;
        };
        if (Info.lpszTitle && *Info.lpszTitle) AddLabel(Info.lpszTitle, 32);
        if (Info.ulFlags & BIF_STATUSTEXT) FStatus = AddLabel("", 16);
        FTree = new TFolderTree(this, Info.pidlRoot ? Info.pidlRoot->Path : String("/"));
        FTree->SetBounds(Margin, Y, Width - 2 * Margin, TreeHeight);
        FTree->SetParent(this);
        FTree->OnChange = [this](TObject*) { SelectionChanged(); };
        Y += TreeHeight + Margin;
        if (Info.ulFlags & BIF_EDITBOX) {
            FEdit = new TEdit(this);
            FEdit->SetBounds(Margin, Y, Width - 2 * Margin, 23);
            FEdit->SetParent(this);
            FEdit->SetText(FTree->Selected()->Name);
            Y += 23 + Margin;
        }
        if ((Info.ulFlags & BIF_NEWDIALOGSTYLE) && !(Info.ulFlags & BIF_NONEWFOLDERBUTTON)) {
            auto* Make = new TButton(this);
            Make->SetCaption("&Make New Folder");
            Make->SetBounds(Margin, Y, 110, ButtonHeight);
            Make->SetParent(this);
            Make->OnClick = [this](TObject*) { MakeFolder(); };
        }
        FOk = new TButton(this);
        FOk->SetCaption("OK");
        FOk->SetDefault(true);
        FOk->SetBounds(Width - Margin - 2 * ButtonWidth - 6, Y, ButtonWidth, ButtonHeight);
        FOk->SetParent(this);
        FOk->OnClick = [this](TObject*) { Accept(); };
        auto* Cancel = new TButton(this);
        Cancel->SetCaption("Cancel");
        Cancel->SetCancel(true);
        Cancel->SetModalResult(mrCancel);
        Cancel->SetBounds(Width - Margin - ButtonWidth, Y, ButtonWidth, ButtonHeight);
        Cancel->SetParent(this);
        SetClientHeight(Y + ButtonHeight + Margin);
        SetActiveControl(FTree);
        EndLoading();
        PlaceOverOwner();
    }

    PIDLIST_ABSOLUTE Run() {
        if (ShowModal() != mrOk) return nullptr;
        if (FInfo.pszDisplayName) {
            const String Name = fs::path(FResult).filename().string();
            const String Shown = Name.empty() ? FResult : Name;
            const size_t Length = std::min<size_t>(Shown.size(), 259);
            std::memcpy(FInfo.pszDisplayName, Shown.data(), Length);
            FInfo.pszDisplayName[Length] = '\0';
        }
        FInfo.iImage = 0;
        return new ITEMIDLIST{FResult};
    }

protected:
    void Dispatch(TMessage& Message) override {
        const auto Text = [&] { return Message.LParam ? String(reinterpret_cast<LPCSTR>(Message.LParam)) : String(); };
        const auto Path = [&] {
            return Message.WParam ? Text() : Message.LParam ? reinterpret_cast<PCIDLIST_ABSOLUTE>(Message.LParam)->Path : String();
        };
        switch (Message.Msg) {
            case BFFM_SETSTATUSTEXT:
                if (FStatus) FStatus->SetCaption(Text());
                return;
            case BFFM_ENABLEOK: FOk->SetEnabled(Message.LParam != 0); return;
            case BFFM_SETSELECTIONA:
            case BFFM_SETSELECTIONW: Message.Result = FTree->SelectPath(Path()); return;
            case BFFM_SETOKTEXT: FOk->SetCaption(Text()); return;
            case BFFM_SETEXPANDED: Message.Result = FTree->ExpandPath(Path()); return;
        }
        TForm::Dispatch(Message);
    }

    // The window exists now: the callback may move it and choose the first selection.
    void DoShow() override {
        TForm::DoShow();
        Notify(BFFM_INITIALIZED, 0);
        if (!FSelectionSent) SelectionChanged();
    }

private:
    int Notify(UINT Msg, LPARAM LParam) {
        return FInfo.lpfn ? FInfo.lpfn(Handle(), Msg, LParam, FInfo.lParam) : 0;
    }

    void PlaceOverOwner() {
        RECT Area;
        if (!FInfo.hwndOwner || !GetWindowRect(FInfo.hwndOwner, &Area)) Area = Screen->WorkAreaRect();
        SetBounds(Area.Left + (Area.Width() - Width()) / 2, Area.Top + (Area.Height() - Height()) / 2, Width(), Height());
    }

    void SelectionChanged() {
        if (FEdit) FEdit->SetText(FTree->Selected()->Name);
        if (!HandleAllocated()) return;
        FSelectionSent = true;
        const ITEMIDLIST Item{FTree->Selected()->Path};
        Notify(BFFM_SELCHANGED, reinterpret_cast<LPARAM>(&Item));
    }

    // A new folder in the selected one, then named by the user.
    void MakeFolder() {
        if (!FTree->MakeFolder("New folder")) return ShowMessage("Cannot make a new folder here.");
        String Name = FTree->Selected()->Name;
        if (InputQuery("Make New Folder", "Folder name:", Name) && Name != FTree->Selected()->Name &&
            !FTree->RenameSelected(Name))
            ShowMessage("Cannot name the folder \"" + Name + "\".");
    }

    // A name typed in the edit box, relative to the selection, wins when it is a folder; one that
    // is not keeps the dialog open, or with BIF_VALIDATE the callback decides.
    void Accept() {
        fs::path Chosen = FTree->Selected()->Path;
        if (FEdit && FEdit->Text() != FTree->Selected()->Name) {
            const String Typed = FEdit->Text();
            const fs::path Candidate = fs::path(Typed).is_absolute() ? fs::path(Typed) : Chosen / Typed;
            if (!IsFolder(Candidate)) {
                if (!(FInfo.ulFlags & BIF_VALIDATE)) return FEdit->SetFocus();
                if (Notify(BFFM_VALIDATEFAILED, reinterpret_cast<LPARAM>(Typed.c_str())) == 0) SetModalResult(mrCancel);
                return;
            }
            Chosen = Normal(Candidate);
        }
        FResult = Chosen.string();
        SetModalResult(mrOk);
    }

    BROWSEINFO& FInfo;
    TFolderTree* FTree = nullptr;
    TLabel* FStatus = nullptr;
    TEdit* FEdit = nullptr;
    TButton* FOk = nullptr;
    bool FSelectionSent = false;
    String FResult;
};

}  // namespace

PIDLIST_ABSOLUTE SHBrowseForFolder(BROWSEINFO* lpbi) {
    if (!lpbi) return nullptr;
    if (Application->Unattended()) {
        ReportUnattended("Browse For Folder", lpbi->lpszTitle ? lpbi->lpszTitle : "");
        return nullptr;
    }
    TFolderBrowser Browser(*lpbi);
    return Browser.Run();
}
