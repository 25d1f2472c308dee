// TNetUpdate: the update client. It reads an update control file, decides whether the installed
// application is outdated, downloads and unpacks the newer files, runs the control file's actions
// and hands application files over to its restart program.
//
// Downloaded code is checked before anything uses it: with a PublicKey set, the control file must
// carry a valid Ed25519 signature (its last line; else "<control file>.sig") and every
// downloaded file must match its "sha256" and "filesize" keys. Without a key an update is applied
// only from a control file that came over HTTPS with certificate checking on or from a local or
// share path (fileUpdate), unless AllowUnverifiedUpdates says otherwise; a file it names on plain
// HTTP then needs its "sha256", and once one file has a "sha256" every file needs one. Control
// files and the texts of the dialogs are refused beyond MaxTextSize, a file entry beyond the size
// its control file gives (beyond MaxFileSize when it gives none), and a download is stopped once
// it has taken longer than its size allows at MinTransferRate, or when it has arrived slower than
// that rate (or not at all) for the receive time-out. Cancel ends a transfer that waits on its
// server within a second.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "distribution/NetConnection.h"
#include "distribution/NetUpdateControlFile.h"
#include "distribution/NetUpdateRecord.h"
#include "distribution/NetUpdateUI.h"
#include "platform/core/Collection.h"
#include "platform/core/Component.h"
#include "platform/core/Thread.h"
#include "platform/inet/WinInet.h"
#include "platform/rtl/FileStamp.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/StringList.h"

enum class TNetUpdateType { ftpUpdate, httpUpdate, fileUpdate };
enum class TNetUpdateConnect {
    wucNoConnect, wucConnectPrompt, wucConnectSilent, wucConnectPromptHangup, wucConnectSilentHangup, wucNone
};
enum class TNetUpdateUpdate { wuuPromptOnce, wuuPromptAll, wuuSilent };
enum class TNetUpdateAuthentication { waAlways, waAuto, waNever };
enum class TNetUpdateVersionCheck { vcUpdateOnly, vcAlways };
enum class TNetUpdateCertCheck { ccEnable, ccDisable };

class TNetUpdate;
class TUpdateInstall;

using TFileProgressEvent = std::function<void(TObject* Sender, const String& FileName, Integer Pos, Integer Size)>;
using TFileDownloadedEvent = std::function<void(TObject* Sender, const String& FileName)>;
using TFileVersionCheckEvent =
    std::function<void(TObject* Sender, const String& NewVersion, const String& LocalVersion, bool& IsNew)>;
using TAllowEvent = std::function<void(TObject* Sender, bool& Allow)>;
using TProgressEvent = std::function<void(TObject* Sender, const String& Action)>;
using TStatusEvent = std::function<void(TObject* Sender, const String& StatusStr, Integer StatusCode, Integer ErrCode)>;
using TBeforeFileDownloadEvent =
    std::function<void(TObject* Sender, Integer FileIdx, const String& FileDescription, String& URL)>;
using TCustomValidateEvent = std::function<void(TObject* Sender, const String& Msg, const String& Param, bool& Allow)>;
using TBeforeUrlToFileEvent = std::function<void(HINTERNET Connection, const String& url, const String& tgt,
                                                 bool& uncompress, bool& handled, bool& success)>;
using TCustomProcessEvent = std::function<void(TObject* Sender, const String& Msg, const String& Param)>;
using TGetFileListEvent = std::function<void(TObject* Sender, TStringList* List)>;
using TPathEvent = std::function<void(TObject* Sender, String& Path)>;
using TDownloadedTextEvent = std::function<void(TObject* Sender, TStrings* Text, Integer& Res)>;
using TFileNameFromURLEvent = std::function<void(TObject* Sender, const String& URL, String& FName)>;

// One file section of the control file.
class TFileDescription : public TCollectionItem {
public:
    using TCollectionItem::TCollectionItem;

    const String& URL() const { return FURL; }
    void SetURL(String Value) { FURL = std::move(Value); }
    const String& NewVersion() const { return FNewVersion; }
    void SetNewVersion(String Value) { FNewVersion = std::move(Value); }
    const String& NewCustomVer() const { return FNewCustomVer; }
    void SetNewCustomVer(String Value) { FNewCustomVer = std::move(Value); }
    const String& NewDate() const { return FNewDate; }
    void SetNewDate(String Value) { FNewDate = std::move(Value); }
    const String& NewTime() const { return FNewTime; }
    void SetNewTime(String Value) { FNewTime = std::move(Value); }
    const String& LocalVersion() const { return FLocalVersion; }
    void SetLocalVersion(String Value) { FLocalVersion = std::move(Value); }
    const String& Description() const { return FDescription; }
    void SetDescription(String Value) { FDescription = std::move(Value); }
    const String& TargetDir() const { return FTargetDir; }
    void SetTargetDir(String Value) { FTargetDir = std::move(Value); }
    Integer NewSize() const { return FNewSize; }
    void SetNewSize(Integer Value) { FNewSize = Value; }
    Integer NewCheckSum() const { return FNewCheckSum; }
    void SetNewCheckSum(Integer Value) { FNewCheckSum = Value; }
    Integer FileSize() const { return FFileSize; }
    void SetFileSize(Integer Value) { FFileSize = Value; }
    bool Compressed() const { return FCompressed; }
    void SetCompressed(bool Value) { FCompressed = Value; }
    bool Mandatory() const { return FMandatory; }
    void SetMandatory(bool Value) { FMandatory = Value; }
    bool Preselect() const { return FPreselect; }
    void SetPreselect(bool Value) { FPreselect = Value; }
    bool Hidden() const { return FHidden; }
    void SetHidden(bool Value) { FHidden = Value; }
    bool Selected() const { return FSelected; }
    void SetSelected(bool Value) { FSelected = Value; }
    // Lower-case hexadecimal SHA-256 of the download; empty when the control file gives none.
    const String& SHA256() const { return FSHA256; }
    void SetSHA256(String Value) { FSHA256 = std::move(Value); }

private:
    String FURL;
    String FNewVersion;
    String FNewCustomVer;
    String FNewDate;
    String FNewTime;
    String FLocalVersion;
    String FDescription;
    String FTargetDir;
    Integer FNewSize = 0;
    Integer FNewCheckSum = -1;
    Integer FFileSize = 0;
    bool FCompressed = false;
    bool FMandatory = false;
    bool FPreselect = true;
    bool FHidden = false;
    bool FSelected = false;
    String FSHA256;
};

class TFileList : public TCollection {
public:
    TFileList() : TCollection(CollectionItemClass<TFileDescription>()) {}
    TFileDescription* Add() { return static_cast<TFileDescription*>(TCollection::Add()); }
    TFileDescription* Insert(Integer Index) { return static_cast<TFileDescription*>(TCollection::Insert(Index)); }
    TFileDescription* GetItem(Integer Index) const { return static_cast<TFileDescription*>(Items(Index)); }
    void SetItem(Integer Index, TFileDescription* Value) { SetItems(Index, Value); }
    Int64 TotalSize() const;
    Int64 CompletedSize() const;  // of the entries before ActiveItem
    Integer ActiveItem() const { return FActiveItem; }
    void SetActiveItem(Integer Value) { FActiveItem = Value; }
    // Deletes every entry whose flag in Kept is false (entries beyond Kept stay); the rest keep
    // their order. One pass, where deleting one by one would move the tail for each.
    void Retain(const std::vector<bool>& Kept);

private:
    Integer FActiveItem = 0;
};

struct TPostUpdateInfo {
    String Server;  // host, or host:port
    String Action;
    String Data;    // the request body, already form-encoded
    bool Enabled = false;
    String PostResult;
};

// Settings of the patch tool's run, dropped beside the client.
class TNetUpdateUtility : public TComponent {
public:
    using TComponent::TComponent;
    bool ShowWindow = false;
    bool ShowAnimation = false;
    String StatusMessage;
    String StatusCaption;
};

class TNetUpdate : public TComponent, public TNetConnectionSettings {
public:
    explicit TNetUpdate(TComponent* AOwner);
    ~TNetUpdate() override;

    // ---- Published properties (the connection settings come with TNetConnectionSettings)
    bool ApplyPatch() const { return FApplyPatch; }
    void SetApplyPatch(bool Value) { FApplyPatch = Value; }
    TNetUpdateAuthentication Authenticate() const { return FAuthenticate; }
    void SetAuthenticate(TNetUpdateAuthentication Value) { FAuthenticate = Value; }
    bool AutoRestart() const { return FAutoRestart; }
    void SetAutoRestart(bool Value) { FAutoRestart = Value; }
    TNetUpdateCertCheck CertCheck() const { return FCertCheck; }
    void SetCertCheck(TNetUpdateCertCheck Value) { FCertCheck = Value; }
    const String& DateFormat() const { return FDateFormat; }
    void SetDateFormat(const String& Value) { FDateFormat = Value; }
    char DateSeparator() const { return FDateSeparator; }
    void SetDateSeparator(char Value) { FDateSeparator = Value; }
    bool ExtractCAB() const { return FExtractCAB; }
    void SetExtractCAB(bool Value) { FExtractCAB = Value; }
    bool ExistingConnection() const { return FExistingConnection; }
    void SetExistingConnection(bool Value) { FExistingConnection = Value; }
    bool ForceUpdate() const { return FForceUpdate; }
    void SetForceUpdate(bool Value) { FForceUpdate = Value; }
    const String& FTPDirectory() const { return FFTPDirectory; }
    void SetFTPDirectory(const String& Value) { FFTPDirectory = Value; }
    const String& Host() const { return FHost; }
    void SetHost(const String& Value) { FHost = Value; }
    bool KeepIntermediateFiles() const { return FKeepIntermediateFiles; }
    void SetKeepIntermediateFiles(bool Value) { FKeepIntermediateFiles = Value; }
    const String& LanguageID() const { return FLanguageID; }
    void SetLanguageID(const String& Value) { FLanguageID = Value; }
    bool Logging() const { return FLogging; }
    void SetLogging(bool Value) { FLogging = Value; }
    const String& Password() const { return FPassword; }
    void SetPassword(const String& Value) { FPassword = Value; }
    Integer Port() const { return FPort; }
    void SetPort(Integer Value) { FPort = Value; }
    bool ShowDownloadProgress() const { return FShowDownloadProgress; }
    void SetShowDownloadProgress(bool Value) { FShowDownloadProgress = Value; }
    const String& Signature() const { return FSignature; }
    void SetSignature(const String& Value) { FSignature = Value; }
    bool SignatureCheck() const { return FSignatureCheck; }
    void SetSignatureCheck(bool Value) { FSignatureCheck = Value; }
    const String& TempDirectory() const { return FTempDirectory; }
    void SetTempDirectory(const String& Value) { FTempDirectory = Value; }
    const String& TimeFormat() const { return FTimeFormat; }
    void SetTimeFormat(const String& Value) { FTimeFormat = Value; }
    Integer TimeOut() const { return FTimeOut; }
    void SetTimeOut(Integer Value) { FTimeOut = Value; }
    Integer ReceiveTimeOut() const { return FReceiveTimeOut; }
    void SetReceiveTimeOut(Integer Value) { FReceiveTimeOut = Value; }
    char TimeSeparator() const { return FTimeSeparator; }
    void SetTimeSeparator(char Value) { FTimeSeparator = Value; }
    TNetUpdateType UpdateType() const { return FUpdateType; }
    void SetUpdateType(TNetUpdateType Value) { FUpdateType = Value; }
    TNetUpdateConnect UpdateConnect() const { return FUpdateConnect; }
    void SetUpdateConnect(TNetUpdateConnect Value) { FUpdateConnect = Value; }
    TNetUpdateUpdate UpdateUpdate() const { return FUpdateUpdate; }
    void SetUpdateUpdate(TNetUpdateUpdate Value) { FUpdateUpdate = Value; }
    const String& URL() const { return FURL; }
    void SetURL(const String& Value) { FURL = Value; }
    bool HideURLInLogFile() const { return FHideURLInLogFile; }
    void SetHideURLInLogFile(bool Value) { FHideURLInLogFile = Value; }
    const String& UserID() const { return FUserID; }
    void SetUserID(const String& Value) { FUserID = Value; }
    bool UseCRC32() const { return FUseCRC32; }
    void SetUseCRC32(bool Value) { FUseCRC32 = Value; }
    bool UseWinTempDir() const { return FUseWinTempDir; }
    void SetUseWinTempDir(bool Value) { FUseWinTempDir = Value; }
    TNetUpdateVersionCheck VersionCheck() const { return FVersionCheck; }
    void SetVersionCheck(TNetUpdateVersionCheck Value) { FVersionCheck = Value; }
    // The publisher's Ed25519 public key (PEM). When set, control files must be signed and
    // downloads must match their sha256 and filesize.
    const String& PublicKey() const { return FPublicKey; }
    void SetPublicKey(const String& Value) { FPublicKey = Value; }
    // Applies updates from unverified control files (plain HTTP, FTP, HTTPS without certificate
    // checking) when no PublicKey is set; every such run is logged.
    bool AllowUnverifiedUpdates() const { return FAllowUnverifiedUpdates; }
    void SetAllowUnverifiedUpdates(bool Value) { FAllowUnverifiedUpdates = Value; }
    // The largest control file, signature, what's-new or licence text accepted, in bytes; a
    // larger one is refused while it is downloaded.
    Int64 MaxTextSize() const { return FMaxTextSize; }
    void SetMaxTextSize(Int64 Value) { FMaxTextSize = Value; }
    // The largest file accepted for an entry whose control file gives no "filesize", in bytes;
    // a larger one is refused while it is downloaded.
    Int64 MaxFileSize() const { return FMaxFileSize; }
    void SetMaxFileSize(Int64 Value) { FMaxFileSize = Value; }
    // The slowest rate, in bytes a second, at which a download may arrive: one that has not ended
    // a minute plus its expected size at this rate after it began is stopped and reported, and so
    // is one that receives less than this rate for the receive time-out (ReceiveTimeOut, else 30
    // seconds). The expected size is the one its control file gives, else the length its server
    // announces, else its size limit. 0 sets neither limit.
    Int64 MinTransferRate() const { return FMinTransferRate; }
    void SetMinTransferRate(Int64 Value) { FMinTransferRate = Value; }
    TLastURLEntry& LastURLEntry() { return FLastURLEntry; }
    TPostUpdateInfo& PostUpdateInfo() { return FPostUpdateInfo; }
    // The log file name is one for the whole program.
    static String LogFileName();
    static void SetLogFileName(const String& Value);
    TNetUpdateUtility* Utility() const { return FUtility; }
    void SetUtility(TNetUpdateUtility* Value);
    String Version() const { return "2.4.4.0"; }

    // ---- Published events
    TFileProgressEvent OnFileProgress;
    TFileDownloadedEvent OnFileDownloaded;
    TFileVersionCheckEvent OnFileVersionCheck;
    TAllowEvent OnProcessPostResult;
    TAllowEvent OnBeforePost;
    TProgressEvent OnProgress;
    TAllowEvent OnProgressCancel;
    TStatusEvent OnStatus;
    TNotifyEvent OnThreadUpdateDone;
    TAllowEvent OnAppRestart;
    TNotifyEvent OnAppDoClose;
    TBeforeFileDownloadEvent OnBeforeFileDownload;
    TCustomValidateEvent OnCustomValidate;
    TBeforeUrlToFileEvent OnBeforeUrlToFile;
    TCustomProcessEvent OnCustomProcess;
    TGetFileListEvent OnGetFileList;
    TPathEvent OnConvertPrefix;
    TPathEvent OnSetAppParams;
    TPathEvent OnSetAppParamAfter;
    TPathEvent OnSetAppParamBefore;
    TDownloadedTextEvent OnDownloadedWhatsNew;
    TDownloadedTextEvent OnDownloadedEULA;
    TFileNameFromURLEvent OnFileNameFromURL;
    TNotifyEvent OnSuccess;

    // ---- Run-time properties
    const String& ControlFileName() const { return FControlFileName; }
    TDateTime NewVersionDate() const { return FNewVersionDate; }
    TDateTime CurVersionDate() const { return FCurVersionDate; }
    const String& NewVersionInfo() const { return FNewVersionInfo; }
    const String& CurVersionInfo() const { return FCurVersionInfo; }
    const String& UpdateDescription() const { return FUpdateDescription; }
    TFileList* FileList() const { return FFileList.get(); }
    bool Cancelled() const { return FCancelled; }
    bool InProgress() const { return FInProgress; }
    bool AppNeedsRestart() const { return FAppUpdate && !FCancelled && FAppComponentDownloaded; }
    bool AppSilentRestart() const { return FAppSilentRestart; }
    HINTERNET HintConnect() const { return FConnect; }
    bool UACEnabled() const { return true; }
    // Whether the last control file carried a valid signature of PublicKey.
    bool ControlFileVerified() const { return FControlFileVerified; }

    // ---- Operations
    bool NewVersionAvailable(bool InitPath = true);
    void DoUpdate(bool InitPath = true);
    void DoThreadUpdate(bool InitPath = true);
    void Cancel() { FCancelled = true; }
    bool Connected() const;
    Integer ConnectionType() const;
    void HangUp() {}
    String WinTempDir();
    String ExpandPrefixes(String Path);
    TDateTime ParseDateTime(const String& Date, const String& Time) const;
    TStringList* NewWhatsNew(bool showdialog);
    void ShowHTMLDialog(const String& Address);
    void DoPostUpdateInfo();

    TDateTime UpdateDateGet();
    void UpdateDatePut(TDateTime Date);
    String URLGet();
    void URLPut(const String& Value);

    // Downloads (NetUpdateDownload.cpp).
    String URLtoFile(const String& Address);
    static String URLToDomain(const String& Address);
    // Fetches Address into TargetFolder (ending in a separator, or empty); true when the file
    // arrived complete and matched Expected (when given).
    bool URLGetFile(HINTERNET Connection, const String& Address, bool Uncompress, const String& TargetFolder,
                    const TFileDescription* Expected = nullptr);
    // URLGetFile for a control file, signature or dialog text: refused beyond MaxTextSize.
    bool URLGetText(const String& Address, const String& TargetFolder);
    bool CopyLocalFile(const String& Source, const String& Target, const TFileDescription* Expected = nullptr);
    String ExpandLZFile(const String& FileName);
    TStringList* DownloadToStrings(const String& Address);
    TMemoryStream* DownloadToStream(const String& Address);

    // Status and log (NetUpdateStatus.cpp).
    void AddToLog(const String& Line);
    void Error();
    // Reports a refused control file or download through the status and the log, and names it
    // with the reason to the dialogs (on standard error when unattended).
    void Refuse(Integer ResID, const String& Param, Integer StatusCode, Integer ErrCode, const String& FileName,
                const String& Reason);
    // The same without a status of its own (the failure has been reported already).
    void ReportRefusal(const String& FileName, const String& Reason);
    virtual void DoStatus(Integer ResID, const String& Param, Integer StatusCode, Integer ErrCode);
    virtual String GetOSVersion();
    virtual String GetIDE();
    virtual String GetIEVersion();
    virtual String GetInstalledIDEs();

    virtual Integer EULADialog(TMemoryStream* Stream);
    virtual Integer WhatsNewDialog(TMemoryStream* Stream);
    virtual void ExtractUpdater();
    // Writes the patch tool (the program resource "UTIL") as "patcher.exe"; answers its path.
    virtual String ExtractPatcher();
    // Runs a program with its arguments and waits for its end; true when it ended with exit code 0.
    bool RunAndWait(const std::vector<String>& Arguments);
    virtual bool CompareFileVersion(String& NewVersion, String& LocalFile, Integer NewSize, Integer NewCheckSum);
    virtual void DoProgress(const String& FileName, Integer Pos, Integer Size);
    virtual void DoProgressCancel(bool& Cancel);
    virtual void DoSetAppParamsBefore(String& Params);
    virtual void DoSetAppParamsAfter(String& Params);
    virtual void CustomProcess(const String& FileName);
    // Hands the application components over to the restart program, which puts them in place
    // once this program has ended, and closes the application. An update run asks whether the
    // application may restart before it installs anything; called otherwise, it asks first.
    virtual void DoRestart();
    virtual Integer StartConnection();
    virtual Integer StopConnection();
    virtual Integer FTPConnect();
    virtual String GetControlFileURL();
    virtual Integer GetControlFile();
    virtual Integer DoVersionCheck();
    virtual Integer HandleActions();
    virtual TStringList* GetWhatsNew();
    virtual TMemoryStream* GetWhatsNewStream();
    virtual TStringList* GetEULA();
    virtual TMemoryStream* GetEULAStream();
    virtual Integer GetFileDetails();
    virtual Integer ProcessFileDetails();
    virtual Integer GetFileUpdates();
    virtual Integer UpdateActions();
    virtual String ConvertPrefix(const String& Prefix);
    void DoSuccess();

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    friend class TInetThread;

    TUpdateDateFormat DateFormats() const;
    // The control file of the run, read once; shared, so that a step may hold it while it
    // calls out.
    std::shared_ptr<const TUpdateControlFile> ControlFile();
    // Whether a status report goes anywhere: reports nobody sees are not even worded.
    bool StatusShown() const { return FLogging || OnStatus; }
    void ThreadTerminated(TObject* Sender);
    // Runs a dialog of the run on the main thread (the worker waits in a threaded update).
    void OnMainThread(const std::function<void()>& Call);
    TNetUpdateUI& UI();
    // Whether an update may be applied from the current control file; reports when not.
    bool UpdateAllowed();
    // Empty when the control file carries a valid signature of PublicKey, else why not.
    String ControlFileSignatureProblem(const String& Address);
    void StartProgram(const String& Program, const String& Params);
    bool IsApplicationComponent(const String& Name) const;
    // A new private folder in which the files of a run are made complete; empty (reported) when
    // none can be made.
    String StagingFolder();
    // Makes what a downloaded entry installs in its folder Stage (unpacked, expanded or patched)
    // and adds each file with its place to Install; false (reported) when that failed.
    bool StageEntry(const TFileDescription& Entry, const String& Stage, const String& LocalName,
                    TUpdateInstall& Install);
    // Patches a copy of the entry's installed file with the downloaded patch.
    bool StagePatch(const TFileDescription& Entry, const String& PatchFile, const String& Stage,
                    TUpdateInstall& Install);
    // Puts the staged files in place, all or none; false (reported) when none could be.
    bool InstallStaged(TUpdateInstall& Install);
    // Unpacks a downloaded cabinet into Folder; false, reported with each failing member, when
    // any member failed or was refused.
    bool UnpackCabinet(const String& Cabinet, const String& Folder);
    String PatcherPath();
    TMemoryStream* FetchDialogText(const String& Section, bool WhatsNew);
    // Whether a new control-file address may be recorded (reported when not).
    bool UpdateAddressAccepted(const String& Address);
    // What the run records of the release it installed: its date, and the control-file address it
    // names for the next.
    TUpdateRecord ReleaseRecord();
    // Leaves that record in FileName for the restart program, whose switch puts it in place with
    // the application components (reported when it cannot).
    void HandOverRecord(const String& FileName);
    // Says in the status that the release is installed but not recorded, and why.
    void ReportUnrecorded(const String& Why);
    // Whether the application may close for the restart program (asked through the events or the
    // dialog, unless the control file allows a silent restart).
    bool RestartAllowed();
    // The restart program's path, and whether it was written there and may be run.
    String RestartProgram();
    bool PrepareRestartProgram();
    // Download helpers (NetUpdateDownload.cpp).
    // Opens the request or remote file; nullptr after reporting why (NoHandle: the caller
    // reports it as a missing file).
    HINTERNET OpenHTTP(HINTERNET Session, const String& Address, bool& NoHandle, Int64& Length);
    HINTERNET OpenFTP(HINTERNET Connection, const String& LocalName, bool& NoHandle, Int64& Length);
    bool LoginDialog(const String& Address);
    // Reads Source into a new temporary file beside Target and puts it in place when complete.
    bool StoreDownload(HINTERNET Source, const String& Address, const String& Target, Int64 Length,
                       const TFileDescription* Expected);
    bool AfterStore(const String& Target, const String& TargetFolder, bool Uncompress);
    // Whether Size is within the limit of the download under way (reported when not).
    bool WithinDownloadLimit(Int64 Size, const String& Address);
    // The seconds a download of Size bytes may take; 0 when MinTransferRate sets no deadline.
    Double SecondsAllowed(Int64 Size) const;
    // Starts the deadline and the watch on the rate of a download over the network.
    void StartTransferWatch(Int64 ExpectedSize);
    // Whether the download under way must stop: past its deadline, too slow or stalled. Asked by
    // the session while it waits, and between blocks.
    bool TransferMustStop();
    // Whether the download under way must stop (reported, with the reason, when it must).
    bool TransferStopped(const String& Address);
    // A file over plain HTTP needs a SHA-256 from a trusted control file (reported when not).
    bool PlainDownloadCovered(const String& Address, const TFileDescription* Expected);
    // Whether a downloaded file is the one Expected describes (reported when not); Received is
    // its SHA-256 when it was taken as the file arrived.
    bool MatchesExpected(const String& FileName, const TFileDescription* Expected, const String& Target,
                         const String& Received = {});
    // An empty file is installed only when its entry gives a SHA-256, which the check then holds it to.
    static bool VouchedEmpty(const TFileDescription* Expected);
    // Checks a complete temporary file and renames it over Target.
    bool AcceptDownload(const String& TempName, const String& Target, const TFileDescription* Expected,
                        const String& Received);
    String PrivateTempDir();
    // Settles what restart programs (or clients) that ended part-way left in the hand-over folder
    // Folder: each switch they cut short is finished or undone and, once no restart program works
    // there, the release of one that went through is recorded and a record no switch took goes.
    // Nothing is done in a folder that is not this user's own.
    void RecoverHandOver(const String& Folder);

    bool FApplyPatch = false;
    TNetUpdateAuthentication FAuthenticate = TNetUpdateAuthentication::waNever;
    bool FAutoRestart = true;
    TNetUpdateCertCheck FCertCheck = TNetUpdateCertCheck::ccEnable;
    String FDateFormat = "dd/mm/yyyy";
    char FDateSeparator = '/';
    bool FExtractCAB = false;
    bool FExistingConnection = false;
    bool FForceUpdate = false;
    String FFTPDirectory;
    String FHost;
    bool FKeepIntermediateFiles = false;
    String FLanguageID;
    bool FLogging = false;
    String FPassword;
    Integer FPort = 21;
    bool FShowDownloadProgress = false;
    String FSignature = "NETUPDATE";
    bool FSignatureCheck = false;
    String FTempDirectory = ".";
    String FTimeFormat = "hh:nn";
    Integer FTimeOut = 0;
    Integer FReceiveTimeOut = 0;
    char FTimeSeparator = ':';
    TNetUpdateType FUpdateType = TNetUpdateType::httpUpdate;
    TNetUpdateConnect FUpdateConnect = TNetUpdateConnect::wucNoConnect;
    TNetUpdateUpdate FUpdateUpdate = TNetUpdateUpdate::wuuPromptOnce;
    String FURL;
    bool FHideURLInLogFile = false;
    String FUserID;
    bool FUseCRC32 = false;
    bool FUseWinTempDir = true;
    TNetUpdateVersionCheck FVersionCheck = TNetUpdateVersionCheck::vcUpdateOnly;
    String FPublicKey;
    bool FAllowUnverifiedUpdates = false;
    Int64 FMaxTextSize = 16 << 20;
    Int64 FMaxFileSize = Int64(1) << 30;
    Int64 FDownloadLimit = 0;  // of the download under way; 0 for none
    Int64 FMinTransferRate = 4096;
    // The download under way over the network: when it began (ticks) and how long it may take;
    // no deadline and no watch on its rate while FTransferSeconds is 0.
    ULONGLONG FTransferStart = 0;
    Double FTransferSeconds = 0;
    // Its rate is measured over consecutive spans of the receive time-out: the span under way
    // began at FSpanStart with FSpanBytes received by the session; data last arrived at
    // FLastArrival, when the session had received FLastReceived.
    ULONGLONG FSpan = 0;  // milliseconds; 0 for no watch on the rate
    ULONGLONG FSpanStart = 0;
    Int64 FSpanBytes = 0;
    ULONGLONG FLastArrival = 0;
    Int64 FLastReceived = 0;
    enum class TTransferStop { None, Deadline, TooSlow, Stalled };
    TTransferStop FTransferStop = TTransferStop::None;
    bool FUnverifiedAccepted = false;  // the run goes on from an unverified control file
    bool FHashesGiven = false;         // some file section of the control file has a sha256
    TLastURLEntry FLastURLEntry;
    TPostUpdateInfo FPostUpdateInfo;
    TNetUpdateUtility* FUtility = nullptr;
    std::unique_ptr<TFileList> FFileList;

    HINTERNET FSession = nullptr;
    HINTERNET FConnect = nullptr;
    bool FFTPDirChanged = false;
    bool FRegistryDate = false;
    std::atomic<bool> FThreaded{false};
    std::atomic<bool> FCancelled{false};
    bool FInProgress = false;
    TThread* FThread = nullptr;
    String FAppName, FAppParams;
    std::vector<String> FAppComps;
    bool FAppUpdate = false;
    bool FAppComponentDownloaded = false;
    bool FAppSilentRestart = false;
    String FControlFileName;
    std::shared_ptr<const TUpdateControlFile> FControlFile;  // read from FControlFileName when first asked for
    String FControlFileAddress;
    bool FControlFileVerified = false;
    String FReferenceFile;
    TDateTime FNewVersionDate = 0;
    TDateTime FCurVersionDate = 0;
    String FNewVersionInfo, FCurVersionInfo, FUpdateDescription;
    bool FProgressShown = false;
    // Every chosen file arrived and was put in place: only then are the new date and address stored
    // (with application components, once the restart program has put them in place).
    bool FDownloadsComplete = false;
    String FUpdateAddress;            // the control file's address for the next update
    bool FRestartAgreed = false;      // the run asked, and the application may restart
    bool FSuccessAtHandOver = false;  // the run succeeds when the restart program takes over
    String FPrivateTempDir;
    int FPrivateTempHandle = -1;  // the folder, open and locked
    bool FHandedOver = false;
};

// Runs a whole update on a worker thread; frees itself when done.
class TInetThread : public TThread {
public:
    TInetThread(TNetUpdate* AWebUpdate, bool AInitPath) : FWebUpdate(AWebUpdate), FInitPath(AInitPath) {}

protected:
    void Execute() override;

private:
    TNetUpdate* FWebUpdate;
    bool FInitPath;
};

// The text of a status id ("" for an id without one).
String NetUpdateStatusText(Integer ResID);
// The log file path for a LogFileName value: a bare name goes to the documents folder, "{APP}"
// is the program's folder, doubled separators become single.
String NetUpdateLogPath(const String& LogFileName);
// Lower-case hexadecimal SHA-256 of a file; "" when it cannot be read. Size, when given, takes the
// number of bytes summed; Stamp, the stamp of the file opened, taken before it was read (a later
// stamp of the file that is the same says that it was not written since, see TFileStamp).
String FileSHA256(const String& FileName, Int64* Size = nullptr, TFileStamp* Stamp = nullptr);
// The SHA-256 of data given in pieces, as it arrives.
class TSHA256 {
public:
    TSHA256();
    ~TSHA256();
    TSHA256(const TSHA256&) = delete;
    TSHA256& operator=(const TSHA256&) = delete;
    void Add(const void* Data, size_t Size);
    // Lower-case hexadecimal digest of what was added; "" when the library failed.
    String Hex();

private:
    struct evp_md_ctx_st* FContext;
    bool FGood;
};
// Whether Signature (64 raw bytes) is a valid Ed25519 signature of Data by the PEM public key.
bool VerifyEd25519(const String& PublicKeyPEM, std::string_view Data, const String& Signature);
// A control file signed inline ends with its signature line: "; Ed25519 signature: ", the base64
// of the signature of every byte before the line, and a line break. To every reader of control
// files the line is a comment; clients that do not look for it check "<control file>.sig".
String ControlFileSignatureLine(const String& Signature);
struct TInlineSignature {
    std::string_view Signed;  // the bytes before the line
    String Signature;         // 64 raw bytes; empty when the line holds no base64 of 64 bytes
};
// The signature line that ends Text (its last line, with or without its line break), if any.
std::optional<TInlineSignature> FindInlineSignature(std::string_view Text);
