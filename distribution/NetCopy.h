// TNetCopy: a list of file transfers carried out one after the other: HTTP/HTTPS and FTP
// downloads, FTP and HTTP uploads, local and share copies, and FTP listing, deletion and login
// tests.
#pragma once
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

#include "distribution/NetConnection.h"
#include "distribution/NetCopyUI.h"
#include "platform/core/Collection.h"
#include "platform/core/Component.h"
#include "platform/inet/WinInet.h"
#include "platform/rtl/StringList.h"

enum class TNetCopyProtocol {
    wpHttp, wpFtp, wpFile, wpFtpUpload, wpHttpUpload, wpMultiFtp, wpMultiFtpUpload, wpFtpDelete, wpFtpList, wpFtpTest
};
enum class TNetCopyAuthentication { waNever, waAlways, waAuto };
enum class TNetCopyHTTPCommand { hcPost, hcPut };
enum class TFTPMode { fmBINARY, fmASCII };
enum class TNetCopyStatus { wusSuccess, wusFailed };

using TNetCopyIndexEvent = std::function<void(TObject* Sender, Integer idx)>;
using TNetCopyProgressEvent = std::function<void(TObject* Sender, Integer fileidx, Int64 size, Int64 totsize)>;
using TNetCopyErrorEvent = std::function<void(TObject* Sender, Integer ErrorCode)>;
using TNetCopyErrorInfoEvent = std::function<void(TObject* Sender, Integer ErrorCode, const String& ErrorInfo)>;
using TNetCopyURLEvent = std::function<void(TObject* Sender, const String& url)>;
using TNetCopyOverWriteEvent = std::function<void(TObject* Sender, const String& tgtfile, bool& allow)>;
using TNetCopyDateCheckEvent = std::function<void(TObject* Sender, Integer idx, TDateTime newdate, bool& allow)>;
using TNetCopyNoNewFileEvent =
    std::function<void(TObject* Sender, const String& tgtfile, TDateTime curdate, TDateTime newdate)>;
using TNetCopyDialogEvent = std::function<void(TObject* Sender, TComponent* ADialog)>;
using TNetCopyFileNameEvent = std::function<void(TObject* Sender, const String& Filename)>;

// One entry of an FTP listing.
class TFileDetailItem : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;
    Cardinal FileAttributes() const { return FFileAttributes; }
    void SetFileAttributes(Cardinal Value) { FFileAttributes = Value; }
    const String& Filename() const { return FFilename; }
    void SetFilename(const String& Value) { FFilename = Value; }
    Cardinal FileSizeLow() const { return FFileSizeLow; }
    void SetFileSizeLow(Cardinal Value) { FFileSizeLow = Value; }
    Cardinal FileSizeHigh() const { return FFileSizeHigh; }
    void SetFileSizeHigh(Cardinal Value) { FFileSizeHigh = Value; }
    const FILETIME& FileDate() const { return FFileDate; }
    void SetFileDate(const FILETIME& Value) { FFileDate = Value; }

private:
    Cardinal FFileAttributes = 0;
    String FFilename;
    Cardinal FFileSizeLow = 0;
    Cardinal FFileSizeHigh = 0;
    FILETIME FFileDate;
};

class TFileDetailItems : public TCollection {
public:
    TFileDetailItems() : TCollection(CollectionItemClass<TFileDetailItem>()) {}
    TFileDetailItem* Add() { return static_cast<TFileDetailItem*>(TCollection::Add()); }
    TFileDetailItem* Insert(Integer Index) { return static_cast<TFileDetailItem*>(TCollection::Insert(Index)); }
    TFileDetailItem* Items(Integer Index) const { return static_cast<TFileDetailItem*>(TCollection::Items(Index)); }
};

// One transfer of the list.
class TNetCopyItem : public TCollectionItem {
public:
    explicit TNetCopyItem(TCollection* Collection);
    ~TNetCopyItem() override;
    // Copies the sixteen published properties from another item; other sources are ignored.
    void Assign(TPersistent* Source) override;

    bool Active() const { return FActive; }
    void SetActive(bool Value);
    TNetCopyAuthentication Authenticate() const { return FAuthenticate; }
    void SetAuthenticate(TNetCopyAuthentication Value) { FAuthenticate = Value; }
    bool CopyNewerOnly() const { return FCopyNewerOnly; }
    void SetCopyNewerOnly(bool Value) { FCopyNewerOnly = Value; }
    const String& DisplayURL() const { return Seldom().FDisplayURL; }
    void SetDisplayURL(const String& Value) { SetSeldom(&TSeldom::FDisplayURL, Value); }
    TDateTime FileDate() const { return FFileDate; }
    void SetFileDate(TDateTime Value) { FFileDate = Value; }
    const String& FTPHost() const { return Seldom().FFTPHost; }
    void SetFTPHost(const String& Value) { SetSeldom(&TSeldom::FFTPHost, Value); }
    const String& FTPUserID() const { return Seldom().FFTPUserID; }
    void SetFTPUserID(const String& Value) { SetSeldom(&TSeldom::FFTPUserID, Value); }
    const String& FTPPassword() const { return Seldom().FFTPPassword; }
    void SetFTPPassword(const String& Value) { SetSeldom(&TSeldom::FFTPPassword, Value); }
    Integer FTPPort() const { return FFTPPort; }
    void SetFTPPort(Integer Value) { FFTPPort = Value; }
    TNetCopyHTTPCommand HTTPCommand() const { return FHTTPCommand; }
    void SetHTTPCommand(TNetCopyHTTPCommand Value) { FHTTPCommand = Value; }
    TNetCopyProtocol Protocol() const { return FProtocol; }
    void SetProtocol(TNetCopyProtocol Value) { FProtocol = Value; }
    const String& TargetDir() const { return FTargetDir; }
    void SetTargetDir(const String& Value) { FTargetDir = Value; }
    const String& TargetFilename() const { return FTargetFilename; }
    void SetTargetFilename(const String& Value) { FTargetFilename = Value; }
    const String& URL() const { return FURL; }
    void SetURL(const String& Value) { FURL = Value; }
    const String& HTTPUserID() const { return Seldom().FHTTPUserID; }
    void SetHTTPUserID(const String& Value) { SetSeldom(&TSeldom::FHTTPUserID, Value); }
    const String& HTTPPassword() const { return Seldom().FHTTPPassword; }
    void SetHTTPPassword(const String& Value) { SetSeldom(&TSeldom::FHTTPPassword, Value); }

    bool Success() const { return FSuccess; }
    bool Cancelled() const { return FCancelled; }
    bool NoNewVersion() const { return FNoNewVersion; }
    TDateTime NewFileDate() const { return FNewFileDate; }
    void SetNewFileDate(TDateTime Value) { FNewFileDate = Value; }
    Cardinal FileSize() const { return FFileSize; }
    void SetFileSize(Cardinal Value) { FFileSize = Value; }
    // The server's refusal (a 4xx or 5xx reply) that failed the item, as the server gave it.
    const String& ServerReply() const { return Seldom().FServerReply; }
    TStringList* FileList() const { return Seldom().FFileList.get(); }
    TFileDetailItems* FileDetails() const { return Seldom().FFileDetails.get(); }

    // The key of the FTP connection this item uses: host, user and password joined.
    String ConnectionKey() const { return FTPHost() + FTPUserID() + FTPPassword(); }

private:
    friend class TNetCopy;
    bool FActive = true;
    TNetCopyAuthentication FAuthenticate = TNetCopyAuthentication::waNever;
    bool FCopyNewerOnly = false;
    TDateTime FFileDate = 0;
    Integer FFTPPort = 21;
    TNetCopyHTTPCommand FHTTPCommand = TNetCopyHTTPCommand::hcPost;
    TNetCopyProtocol FProtocol = TNetCopyProtocol::wpHttp;
    String FTargetDir;
    String FTargetFilename;
    String FURL;

    bool FSuccess = false;
    bool FCancelled = false;
    bool FNoNewVersion = false;
    TDateTime FNewFileDate = 0;
    Cardinal FFileSize = 0;

    // What a copy between folders never holds: a name to show, the logins of servers, a server's
    // reply, the listing of a download by mask. A queue of many copies holds them once, made when
    // one of them is set.
    struct TSeldom {
        String FDisplayURL, FFTPHost, FFTPUserID, FFTPPassword, FHTTPUserID, FHTTPPassword, FServerReply;
        std::unique_ptr<TStringList> FFileList;
        std::unique_ptr<TFileDetailItems> FFileDetails;
    };
    std::unique_ptr<TSeldom> FSeldom;
    const TSeldom& Seldom() const;
    TSeldom& OwnSeldom();
    void SetSeldom(String TSeldom::*Field, const String& Value);
};

class TNetCopyItems : public TOwnedCollection {
public:
    explicit TNetCopyItems(TPersistent* AOwner) : TOwnedCollection(AOwner, CollectionItemClass<TNetCopyItem>()) {}
    TNetCopyItem* Add() { return static_cast<TNetCopyItem*>(TCollection::Add()); }
    TNetCopyItem* Insert(Integer Index) { return static_cast<TNetCopyItem*>(TCollection::Insert(Index)); }
    TNetCopyItem* Items(Integer Index) const { return static_cast<TNetCopyItem*>(TCollection::Items(Index)); }
    TNetCopyItem* GetItem(Integer Index) const { return Items(Index); }
    void SetItem(Integer Index, TNetCopyItem* Value) { SetItems(Index, Value); }
    // Counts nothing: the progress of every file asks for it.
    Integer ActiveItems() const { return Count() - FInactiveItems; }
    Integer SuccessCount() const;

protected:
    void Notify(TCollectionItem* Item, TCollectionNotification Action) override;

private:
    friend class TNetCopyItem;
    Integer FInactiveItems = 0;  // kept up to date by the items
};

class TAtomicSaveBatch;
class TLocalFileReader;
struct TInetHandle;

class TNetCopy : public TComponent, public TNetConnectionSettings {
public:
    explicit TNetCopy(TComponent* AOwner);
    ~TNetCopy() override;

    // Runs the whole list and returns when it is done.
    void Execute();
    void DoCopy();
    // The running transfer stops after its current block (or within a tenth of a second while it
    // waits for a server) and the run ends after that item. May be called from any thread.
    void CancelCopy() { FCancelRequested = true; }
    bool CancelRequested() const { return FCancelRequested; }
    // Runs the list on the main thread through a worker thread that only waits, returning at once.
    void ThreadExecute();
    // ThreadExecute, then handles messages until that run is over. Call it on the main thread.
    void ThreadExecAndWait();
    // wusFailed when any item, active or not, has Success False.
    TNetCopyStatus LastUpdateStatus() const;
    // A run that publishes its files whole: it ends at the first item that fails, and its copies
    // and FTP uploads keep temporary names until every item has arrived; then they take their
    // names in the order of the list (the copies before the uploads). An item has Success only
    // once in place; a run that fails or is cancelled removes its temporary files.
    bool AllOrNothing() const { return FAllOrNothing; }
    void SetAllOrNothing(bool Value) { FAllOrNothing = Value; }
    // The target folders are the run's own, read by no one before the run is over (a release's
    // fresh folder): new copies are then written under their own names at once, and removed as
    // their temporary files would be.
    bool PrivateTargets() const { return FPrivateTargets; }
    void SetPrivateTargets(bool Value) { FPrivateTargets = Value; }
    // True while an upload that was written whole waits for the server to take the rest of it.
    bool WaitingForServer() const { return FWaitingForServer; }

    // Published properties, defaults as noted in the constructor (the connection settings come
    // with TNetConnectionSettings).
    bool AlwaysOnTop() const { return FAlwaysOnTop; }
    void SetAlwaysOnTop(bool Value) { FAlwaysOnTop = Value; }
    bool AutoURLDecode() const { return FAutoURLDecode; }
    void SetAutoURLDecode(bool Value) { FAutoURLDecode = Value; }
    bool CreateUniqueFilenames() const { return FCreateUniqueFilenames; }
    void SetCreateUniqueFilenames(bool Value) { FCreateUniqueFilenames = Value; }
    const String& DlgCancel() const { return FDlgCancel; }
    void SetDlgCancel(const String& Value) { FDlgCancel = Value; }
    const String& DlgCaption() const { return FDlgCaption; }
    void SetDlgCaption(const String& Value) { FDlgCaption = Value; }
    const String& DlgCompleted() const { return FDlgCompleted; }
    void SetDlgCompleted(const String& Value) { FDlgCompleted = Value; }
    const String& DlgClose() const { return FDlgClose; }
    void SetDlgClose(const String& Value) { FDlgClose = Value; }
    const String& DlgFileLabel() const { return FDlgFileLabel; }
    void SetDlgFileLabel(const String& Value) { FDlgFileLabel = Value; }
    const String& DlgFileOfLabel() const { return FDlgFileOfLabel; }
    void SetDlgFileOfLabel(const String& Value) { FDlgFileOfLabel = Value; }
    const String& DlgFromServerLabel() const { return FDlgFromServerLabel; }
    void SetDlgFromServerLabel(const String& Value) { FDlgFromServerLabel = Value; }
    const String& DlgToServerLabel() const { return FDlgToServerLabel; }
    void SetDlgToServerLabel(const String& Value) { FDlgToServerLabel = Value; }
    const String& DlgProgressLabel() const { return FDlgProgressLabel; }
    void SetDlgProgressLabel(const String& Value) { FDlgProgressLabel = Value; }
    const String& DlgRateLabel() const { return FDlgRateLabel; }
    void SetDlgRateLabel(const String& Value) { FDlgRateLabel = Value; }
    const String& DlgTimeLabel() const { return FDlgTimeLabel; }
    void SetDlgTimeLabel(const String& Value) { FDlgTimeLabel = Value; }
    const String& DlgElapsedTimeLabel() const { return FDlgElapsedTimeLabel; }
    void SetDlgElapsedTimeLabel(const String& Value) { FDlgElapsedTimeLabel = Value; }
    const String& DlgCopying() const { return FDlgCopying; }
    void SetDlgCopying(const String& Value) { FDlgCopying = Value; }
    const String& DlgDwnload() const { return FDlgDwnload; }
    void SetDlgDwnload(const String& Value) { FDlgDwnload = Value; }
    const String& DlgUpload() const { return FDlgUpload; }
    void SetDlgUpload(const String& Value) { FDlgUpload = Value; }
    const String& DlgOpenFile() const { return FDlgOpenFile; }
    void SetDlgOpenFile(const String& Value) { FDlgOpenFile = Value; }
    const String& DlgOpenFolder() const { return FDlgOpenFolder; }
    void SetDlgOpenFolder(const String& Value) { FDlgOpenFolder = Value; }
    const String& DlgTimeSec() const { return FDlgTimeSec; }
    void SetDlgTimeSec(const String& Value) { FDlgTimeSec = Value; }
    const String& DlgTimeMin() const { return FDlgTimeMin; }
    void SetDlgTimeMin(const String& Value) { FDlgTimeMin = Value; }
    TFTPMode FTPMode() const { return FFTPMode; }
    void SetFTPMode(TFTPMode Value) { FFTPMode = Value; }
    TNetCopyItems* Items() const { return FItems.get(); }
    void SetItems(TNetCopyItems* Value) { FItems->Assign(Value); }
    bool DlgShowCancel() const { return FDlgShowCancel; }
    void SetDlgShowCancel(bool Value) { FDlgShowCancel = Value; }
    bool DlgShowCloseBtn() const { return FDlgShowCloseBtn; }
    void SetDlgShowCloseBtn(bool Value) { FDlgShowCloseBtn = Value; }
    bool ShowDialog() const { return FShowDialog; }
    void SetShowDialog(bool Value) { FShowDialog = Value; }
    bool ShowDialogOnTop() const { return FShowDialogOnTop; }
    void SetShowDialogOnTop(bool Value) { FShowDialogOnTop = Value; }
    bool ShowOpenFile() const { return FShowOpenFile; }
    void SetShowOpenFile(bool Value) { FShowOpenFile = Value; }
    bool ShowOpenFolder() const { return FShowOpenFolder; }
    void SetShowOpenFolder(bool Value) { FShowOpenFolder = Value; }
    bool ShowCompletion() const { return FShowCompletion; }
    void SetShowCompletion(bool Value) { FShowCompletion = Value; }
    bool ShowElapsedTime() const { return FShowElapsedTime; }
    void SetShowElapsedTime(bool Value) { FShowElapsedTime = Value; }
    bool ShowFileName() const { return FShowFileName; }
    void SetShowFileName(bool Value) { FShowFileName = Value; }
    bool ShowServer() const { return FShowServer; }
    void SetShowServer(bool Value) { FShowServer = Value; }
    bool ShowTime() const { return FShowTime; }
    void SetShowTime(bool Value) { FShowTime = Value; }
    Integer Timeout() const { return FTimeout; }
    void SetTimeout(Integer Value) { FTimeout = Value; }
    String Version() const;
    void SetVersion(const String&) {}

    TNetCopyDialogEvent OnBeforeDialogShow;
    TNotifyEvent OnConnectError;
    TNotifyEvent OnCopyCancel;
    TNotifyEvent OnCopyDone;
    TNetCopyOverWriteEvent OnCopyOverWrite;
    TNetCopyProgressEvent OnCopyProgress;
    TNetCopyErrorEvent OnError;
    TNetCopyErrorInfoEvent OnErrorInfo;
    TNetCopyIndexEvent OnFileDone;
    TNetCopyIndexEvent OnFileStart;
    TNetCopyDateCheckEvent OnFileDateCheck;
    TNetCopyFileNameEvent OnMultiFTPFileDone;
    TNetCopyURLEvent OnURLNotFound;
    TNetCopyNoNewFileEvent OnNoNewFileFound;
    TNetCopyIndexEvent OnRemovedFile;
    TNetCopyIndexEvent OnRemovedFileFailed;

    // Public properties.
    // The texts of the last progress step (made when asked: a step runs for every block).
    String RateStr() const;
    String TimeLeftStr() const;
    String ElapsedTimeStr() const;
    bool FormClosed() const { return FFormClosed; }
    void SetFormClosed(bool Value) { FFormClosed = Value; }
    const String& LogfileName() const { return FLogfileName; }
    void SetLogfileName(const String& Value) { FLogfileName = Value; }
    // What the progress window shows, and the files its open buttons open.
    TNetCopyProgressState ProgressState() const;
    const String& LastTargetFile() const { return FLastTargetFile; }
    const String& LastTargetDir() const { return FLastTargetDir; }
    bool DialogDone() const { return FDialogDone; }

private:
    // The run's per-item state, handed to every transfer routine.
    struct TRun {
        Integer Index = 0;
        TNetCopyItem* Item = nullptr;
        TDateTime Date = 0;
        bool NoNewVersion = false;
    };

    // NetCopy.cpp: the run, the shared routines and the progress texts.
    bool RunItem(TRun& Run, bool Keep);
    void OpenSession();
    void CloseSession();
    void ProcessMessages();
    void UpdateProgress();
    void SetCaption(const String& Caption);
    void SetAnimation(Integer Animation);
    // Count replaces the "n of m : " part that names the item in the run.
    void WriteFileLine(const String& Name, const String& ServerWord, const String& Place,
                       const std::optional<String>& Count = std::nullopt);
    void BlockStep(Int64 Done, Int64 Total, Cardinal Start, const String& Verb);
    bool ReceiveBlocks(HINTERNET Source, const String& SourceName, TStream& Output,
                       const String& Target, Int64 Size, Int64& Done);
    // Runs Step (closing an upload, removing its partial file) so that it may still wait for the
    // server for a second after a cancel, which otherwise ends every wait at once.
    bool WithCleanupGrace(const std::function<bool()>& Step);
    void Error(Integer Code, const String& Info);
    void URLNotFound(const String& Url);
    bool AllowOverwrite(const String& Target);
    // Whether a file may be written to the local Target: one there is replaced unless
    // OnCopyOverWrite refuses, or kept, the new one taking a name of its own (Target changes), with
    // unique file names.
    bool ClaimTarget(String& Target);
    // The date check shared by the routines; false when the transfer is to be skipped.
    bool DateAllows(TRun& Run, TDateTime Found, const String& Name, bool NewerWins);
    void WriteLog(const String& Text);
    // Writes Target through a temporary file: Fill writes the data and answers whether it is
    // complete; only then does the file replace Target. Codes are set through Error.
    enum class TSaveResult { srSaved, srNotCreated, srDiscarded };
    // With Batch, Target is only written; the batch puts it in place.
    TSaveResult SaveThroughTemporary(const String& Target, const std::function<bool(TStream&)>& Fill,
                                     TAtomicSaveBatch* Batch = nullptr);
    // Puts the copies of the run's file items in place, one wait for the disk for all of them; an
    // item whose copy cannot be put in place fails after all. True when all of them are.
    bool PlaceFileCopies();
    // An all-or-nothing run's end: everything in place when Whole, otherwise nothing.
    void FinishAllOrNothing(bool Whole);
    // Keeps the server's last reply with the item when it is a refusal.
    void NoteServerReply(const TNetCopyItem& Item);
    String TargetPath(const String& Directory, const String& Name);

    // NetCopyFile.cpp
    bool FileCopy(TRun& Run);
    bool CopyToTarget(TRun& Run, const String& Source);
    // NetCopyHttp.cpp
    bool HTTPDownload(TRun& Run);
    bool HTTPUpload(TRun& Run);
    // NetCopyFtp.cpp
    class TFtpConnection;
    // Which connection an FTP transfer takes: the one kept for its login when there is one, or
    // a new one of its own.
    enum class TFtpReuse { frKept, frNone };
    TFtpConnection OpenFtpConnection(const TNetCopyItem& Item, TFtpReuse Reuse, bool Keep);
    bool EnterTargetDirectory(HINTERNET Connection, const String& Directory, bool Keep);
    bool FTPUpload(TRun& Run, bool Keep, const String& LocalFile, const String& RemoteName);
    bool SendFtpFile(TRun& Run, HINTERNET Connection, bool Keep, const String& LocalFile, const String& RemoteName);
    // An all-or-nothing run's uploads waiting under their temporary names, as absolute paths.
    struct TFtpPending {
        Integer Index;
        String Temp;
        String Final;
    };
    // Renames them in order; an item that cannot take its name fails with the rest.
    void PlaceFtpUploads();
    // Deletes them where the server allows it.
    void DiscardFtpUploads();
    bool UploadAllowed(TRun& Run, HINTERNET Connection, const String& Name);
    bool SendBlocks(TLocalFileReader& Input, TInetHandle& Remote, const String& LocalFile, const String& Name);
    bool FTPDownload(TRun& Run, bool ShowFileLine, bool Keep, const String& RemotePath, const String& TargetName);
    bool ReceiveFtpFile(TRun& Run, HINTERNET Connection, const String& RemotePath, const String& TargetName);
    bool MultiFTPDownload(TRun& Run);
    bool MultiFTPUpload(TRun& Run);
    bool FTPList(TRun& Run);
    bool FTPDelete(TRun& Run);
    bool FTPTest(TRun& Run);

    bool FAlwaysOnTop = false;
    bool FAutoURLDecode = false;
    bool FCreateUniqueFilenames = false;
    String FDlgCancel = "Cancel";
    String FDlgCaption = "Downloading";
    String FDlgCompleted = "completed";
    String FDlgClose = "Close";
    String FDlgFileLabel = "File :";
    String FDlgFileOfLabel = "of";
    String FDlgFromServerLabel = "from";
    String FDlgToServerLabel = "to";
    String FDlgProgressLabel = "Progress :";
    String FDlgRateLabel = "Transfer rate :";
    String FDlgTimeLabel = "Estimated time left :";
    String FDlgElapsedTimeLabel = "Elapsed time :";
    String FDlgCopying = "Copying";
    String FDlgDwnload = "Downloading";
    String FDlgUpload = "Uploading";
    String FDlgOpenFile = "Open file";
    String FDlgOpenFolder = "Open folder";
    String FDlgTimeSec = "sec";
    String FDlgTimeMin = "minutes";
    TFTPMode FFTPMode = TFTPMode::fmBINARY;
    std::unique_ptr<TNetCopyItems> FItems;
    bool FDlgShowCancel = true;
    bool FDlgShowCloseBtn = false;
    bool FShowDialog = true;
    bool FShowDialogOnTop = true;
    bool FShowOpenFile = false;
    bool FShowOpenFolder = false;
    bool FShowCompletion = false;
    bool FShowElapsedTime = false;
    bool FShowFileName = true;
    bool FShowServer = true;
    bool FShowTime = false;
    Integer FTimeout = 0;
    bool FAllOrNothing = false;
    bool FPrivateTargets = false;

    // The numbers of the last progress step.
    struct TProgressStep {
        bool Taken = false;
        Int64 Done = 0;
        Int64 Total = 0;
        Int64 Elapsed = 0;
        bool ShowsTotal = false;  // also with an unknown size: an empty copied file
    };
    TProgressStep FStep;
    bool FFormClosed = false;
    String FLogfileName;

    HINTERNET SessionHandle = nullptr;
    Integer CurrentFileNumber = 0;
    std::atomic<bool> FCancelRequested{false};
    std::optional<std::chrono::steady_clock::time_point> FCleanupGraceEnd;
    Cardinal FUnattendedPumps = 0;
    bool FDialogDone = false;
    String FLastTargetFile;
    // The copies of consecutive file items while a run lasts, and the items they belong to.
    TAtomicSaveBatch* FFileCopies = nullptr;
    String FFolderMade;  // the target folder of a copy of this run last made or found
    std::vector<Integer> FFileCopyItems;
    std::vector<TFtpPending> FFtpPending;
    bool FWaitingForServer = false;
    // Shows the progress of an upload whose end waits for the server, and when it last did.
    std::function<void()> FServerPace;
    std::chrono::steady_clock::time_point FServerPaceShown;
    String FLastTargetDir;
    HINTERNET KeptConnection = nullptr;
    String KeptConnectionKey;
    String KeptTargetDir;
    std::atomic<bool> ThreadCopyDone{false};
    TNetCopyProgressState FProgress;
};

// Routines shared by the transfers.
String URLFileName(const String& Address);
String JoinPath(const String& Directory, const String& Name);
// Creates a directory and its missing parents; true when it exists afterwards.
bool CreateDirectoryPath(const String& Directory);
// Moves an FTP connection into Directory, creating the missing folders below the one it is in.
bool FtpChangeOrCreateDirectory(HINTERNET Connection, const String& Directory);
String UniqueFileName(const String& Path);
String URLDecode(const String& Text);
String URLHost(const String& Address);
String URLPath(const String& Address);
String WinInetErrorText(DWORD Code);
// A name that came from outside, usable as a file name in a chosen folder: not empty, not "."
// or "..", without separators.
bool IsSafeFileName(const String& Name);
String TransferSizeText(Int64 Bytes);
String TransferRateText(Int64 BytesPerSecond);
String TransferTimeText(Int64 Elapsed, const String& SecWord, const String& MinWord, Int64 Total, Int64 Done);
