// TFolderDialog: picks a folder through the shell's folder browser, starting at Directory,
// placed where the caller asks, with an optional caption.
#pragma once
#include "platform/forms/Forms.h"
#include "platform/win/Shell.h"

enum class TOptions {
    fdoBrowseForComputer, fdoBrowseForPrinter, fdoDontgoBelowDomain, fdoReturnFSAncestors,
    fdoReturnOnlyFSDirs, fdoStatusText, fdoNewDialogStyle, fdoNoNewFolderButton, fdoEditBox, fdoShareable
};
using TFolderOptions = TSet<TOptions>;
enum class TDialogPosition { fdpDefault, fdpScreenCenter, fdpXY, fdpParentFormCenter };

// The identifiers form files write (FolderDialog.cpp).
template <>
const std::vector<String>& EnumIdents<TOptions>();
template <>
const std::vector<String>& EnumIdents<TDialogPosition>();

// The browser's flags for the options; fdoShareable counts only with fdoNewDialogStyle.
UINT FolderBrowseFlags(TFolderOptions Options);

class TFolderDialog : public TComponent {
public:
    explicit TFolderDialog(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;

    // True when a folder with a file-system path was chosen: it is then in Directory. Cancelling,
    // or a choice without a path, leaves Directory as it was.
    bool Execute();

    const String& Title() const { return FTitle; }
    void SetTitle(const String& Value) { FTitle = Value; }
    const String& Directory() const { return FDirectory; }
    void SetDirectory(const String& Value) { FDirectory = Value; }
    TFolderOptions Options() const { return FOptions; }
    void SetOptions(TFolderOptions Value) { FOptions = Value; }
    Integer ImageIndex() const { return FImageIndex; }
    Integer DialogX() const { return FDialogX; }
    void SetDialogX(Integer Value) { FDialogX = Value; }
    Integer DialogY() const { return FDialogY; }
    void SetDialogY(Integer Value) { FDialogY = Value; }
    TDialogPosition DialogPosition() const { return FDialogPosition; }
    void SetDialogPosition(TDialogPosition Value) { FDialogPosition = Value; }
    // The browser's window caption; empty keeps the browser's own.
    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value) { FCaption = Value; }
    String Version() const { return "1.1.1.0"; }
    void SetVersion(const String&) {}

private:
    static int BrowseCallback(HWND Wnd, UINT Msg, LPARAM LParam, LPARAM Data);
    void Initialized(HWND Wnd);

    String FTitle;
    String FDirectory;
    TFolderOptions FOptions{TOptions::fdoNewDialogStyle};
    Integer FImageIndex = 0;
    Integer FDialogX = 0, FDialogY = 0;
    TDialogPosition FDialogPosition = TDialogPosition::fdpDefault;
    String FCaption;
    HWND FParent = nullptr;
};
