#include "controls/FolderDialog.h"

#include "platform/rtl/FileUtils.h"

namespace {

struct TOptionFlag {
    TOptions Option;
    UINT Flag;
};

constexpr TOptionFlag OptionFlags[] = {
    {TOptions::fdoBrowseForComputer, BIF_BROWSEFORCOMPUTER}, {TOptions::fdoBrowseForPrinter, BIF_BROWSEFORPRINTER},
    {TOptions::fdoDontgoBelowDomain, BIF_DONTGOBELOWDOMAIN}, {TOptions::fdoReturnFSAncestors, BIF_RETURNFSANCESTORS},
    {TOptions::fdoReturnOnlyFSDirs, BIF_RETURNONLYFSDIRS},   {TOptions::fdoStatusText, BIF_STATUSTEXT},
    {TOptions::fdoNewDialogStyle, BIF_NEWDIALOGSTYLE},       {TOptions::fdoNoNewFolderButton, BIF_NONEWFOLDERBUTTON},
    {TOptions::fdoEditBox, BIF_EDITBOX},
};

BOOL KeepTreeView(HWND Wnd, LPARAM Found) {
    char Name[65] = {};
    GetClassName(Wnd, Name, 64);
    if (String(Name) == "SysTreeView32") *reinterpret_cast<HWND*>(Found) = Wnd;
    return TRUE;
}

}  // namespace

UINT FolderBrowseFlags(TFolderOptions Options) {
    UINT Flags = 0;
    for (const TOptionFlag& F : OptionFlags)
        if (Options.Contains(F.Option)) Flags |= F.Flag;
    if ((Flags & BIF_NEWDIALOGSTYLE) && Options.Contains(TOptions::fdoShareable)) Flags |= BIF_SHAREABLE;
    return Flags;
}

TFolderDialog::TFolderDialog(TComponent* AOwner) : TComponent(AOwner) {
    if (!ComponentState().Contains(TComponentStateItem::csDesigning)) FDirectory = GetCurrentDir();
}

bool TFolderDialog::Execute() {
    BROWSEINFO Info;
    auto* Form = dynamic_cast<TCustomForm*>(Owner());
    FParent = Form ? Form->Handle() : Application->Handle();
    Info.hwndOwner = FParent;
    Info.lpszTitle = FTitle.c_str();
    Info.ulFlags = FolderBrowseFlags(FOptions);
    Info.lpfn = BrowseCallback;
    Info.lParam = reinterpret_cast<LPARAM>(this);
    PIDLIST_ABSOLUTE Chosen = nullptr;
    try {
        Chosen = SHBrowseForFolder(&Info);
    } catch (const std::exception&) {
        Chosen = nullptr;
    }
    if (!Chosen) return false;
    String Path;
    const bool HasPath = SHGetPathFromIDList(Chosen, Path) && !Path.empty();
    ILFree(Chosen);
    if (!HasPath) return false;
    FDirectory = Path;
    FImageIndex = Info.iImage;
    return true;
}

int TFolderDialog::BrowseCallback(HWND Wnd, UINT Msg, LPARAM, LPARAM Data) {
    auto* Dialog = reinterpret_cast<TFolderDialog*>(Data);
    if (Msg == BFFM_SELCHANGED) {
        // The selection scrolls into view in the last tree of the dialog.
        HWND Tree = nullptr;
        EnumChildWindows(Wnd, KeepTreeView, reinterpret_cast<LPARAM>(&Tree));
        if (Tree) PostMessage(Tree, TVM_ENSUREVISIBLE, 0, SendMessage(Tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
    } else if (Msg == BFFM_INITIALIZED) {
        Dialog->Initialized(Wnd);
    }
    return 0;
}

// A Directory that is no folder starts the browser in the current directory; Directory itself
// changes only when a folder is chosen.
void TFolderDialog::Initialized(HWND Wnd) {
    const String Start = DirectoryExists(FDirectory) ? FDirectory : GetCurrentDir();
    SendMessage(Wnd, BFFM_SETSELECTIONW, 1, reinterpret_cast<LPARAM>(Start.c_str()));
    RECT Dialog, Owner{};
    GetWindowRect(Wnd, &Dialog);
    GetWindowRect(FParent, &Owner);
    Integer X = 0, Y = 0;
    switch (FDialogPosition) {
        case TDialogPosition::fdpDefault:
            X = Owner.Left + 20;
            Y = Owner.Top + 20;
            break;
        case TDialogPosition::fdpScreenCenter: {
            RECT Work;
            SystemParametersInfo(SPI_GETWORKAREA, 0, &Work, 0);
            MONITORINFO Monitor;
            if (GetMonitorInfo(MonitorFromWindow(Wnd, MONITOR_DEFAULTTONEAREST), &Monitor)) Work = Monitor.rcWork;
            X = Work.Left + Work.Width() / 2 - Dialog.Width() / 2;
            Y = Work.Top + Work.Height() / 2 - Dialog.Height() / 2;
            break;
        }
        case TDialogPosition::fdpXY:
            X = std::max(FDialogX, 0);
            Y = std::max(FDialogY, 0);
            break;
        case TDialogPosition::fdpParentFormCenter:
            X = Owner.Left + Owner.Width() / 2 - Dialog.Width() / 2;
            Y = Owner.Top + Owner.Height() / 2 - Dialog.Height() / 2;
            break;
    }
    SetWindowPos(Wnd, nullptr, X, Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    if (!FCaption.empty()) SetWindowText(Wnd, FCaption.c_str());
}

// ---------------------------------------------------------------------------------------------
// Streaming

template <>
const std::vector<String>& EnumIdents<TOptions>() {
    static const std::vector<String> Idents{"fdoBrowseForComputer", "fdoBrowseForPrinter", "fdoDontgoBelowDomain",
                                            "fdoReturnFSAncestors", "fdoReturnOnlyFSDirs", "fdoStatusText",
                                            "fdoNewDialogStyle", "fdoNoNewFolderButton", "fdoEditBox", "fdoShareable"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TDialogPosition>() {
    static const std::vector<String> Idents{"fdpDefault", "fdpScreenCenter", "fdpXY", "fdpParentFormCenter"};
    return Idents;
}

// The options' stored default is what the constructor sets, so that options equal to any other
// value are written and come back.
const TPropTable* TFolderDialog::PublishedProperties() const {
    using C = TFolderDialog;
    static const TPropTable Table(
        TComponent::PublishedProperties(),
        {StringProp("Title", &C::Title, &C::SetTitle), StringProp("Directory", &C::Directory, &C::SetDirectory),
         SetProp("Options", &C::Options, &C::SetOptions, TFolderOptions{TOptions::fdoNewDialogStyle}),
         IntegerProp("DialogX", &C::DialogX, &C::SetDialogX), IntegerProp("DialogY", &C::DialogY, &C::SetDialogY),
         EnumerationProp("DialogPosition", &C::DialogPosition, &C::SetDialogPosition, TDialogPosition::fdpDefault),
         StringProp("Caption", &C::Caption, &C::SetCaption), StringProp("Version", &C::Version, &C::SetVersion)});
    return &Table;
}
