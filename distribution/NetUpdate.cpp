// TNetUpdate: properties, the Internet session, the control file, the version check and the
// registry record of the last address and update.
#include "distribution/NetUpdate.h"

#include <unistd.h>

#include <cstdlib>

#include "distribution/NetUpdateInstall.h"
#include "distribution/wucrc32.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/LockedFolders.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/RegistryClass.h"
#include "platform/win/Shell.h"
#include "platform/win/Version.h"

namespace {

String ProgramFolder() { return ExtractFileDir(GetModuleName(HInstance)); }

constexpr const char* PrivateFolderPrefix = "NetUpdate.";

// The version of a file's version record; both halves -1 when it has none.
TFileVersion GetFileVersion(const String& FileName) {
    DWORD Handle = 0;
    const DWORD Size = GetFileVersionInfoSize(FileName.c_str(), &Handle);
    if (Size == 0) return {};
    std::vector<BYTE> Block(Size);
    VS_FIXEDFILEINFO* Info = nullptr;
    UINT Length = 0;
    if (!GetFileVersionInfo(FileName.c_str(), Handle, Size, Block.data()) ||
        !VerQueryValue(Block.data(), "\\", reinterpret_cast<LPVOID*>(&Info), &Length) || !Info)
        return {};
    return {Integer(Info->dwFileVersionMS), Integer(Info->dwFileVersionLS)};
}

String ReadRegistryText(TRegistry& Registry, const String& Name) {
    try {
        return Registry.ReadString(Name);
    } catch (const Exception&) {
        return {};
    }
}

}  // namespace

TNetUpdate::TNetUpdate(TComponent* AOwner)
    : TComponent(AOwner), TNetConnectionSettings("TNetUpdate"), FFileList(std::make_unique<TFileList>()) {
    SetLogFileName("NUPDATE.LOG");
}

TNetUpdate::~TNetUpdate() {
    if (FInProgress) StopConnection();
    if (!FPrivateTempDir.empty() && !FHandedOver) RemoveFolderTree(FPrivateTempDir);
    if (FPrivateTempHandle >= 0) ::close(FPrivateTempHandle);
}

void TNetUpdate::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FUtility) FUtility = nullptr;
}

void TNetUpdate::SetUtility(TNetUpdateUtility* Value) {
    FUtility = Value;
    if (Value) Value->FreeNotification(this);
}

TNetUpdateUI& TNetUpdate::UI() { return NetUpdateUI(); }

void TNetUpdate::OnMainThread(const std::function<void()>& Call) {
    if (IsMainThread() || !FThread)
        Call();
    else
        TThread::Synchronize(FThread, Call);
}

TUpdateDateFormat TNetUpdate::DateFormats() const {
    return {FDateFormat, FDateSeparator, FTimeFormat, FTimeSeparator};
}

TDateTime TNetUpdate::ParseDateTime(const String& Date, const String& Time) const {
    return ParseUpdateDateTime(Date, Time, DateFormats());
}

std::shared_ptr<const TUpdateControlFile> TNetUpdate::ControlFile() {
    if (!FControlFile) FControlFile = std::make_shared<const TUpdateControlFile>(TUpdateControlFile::FromFile(FControlFileName));
    return FControlFile;
}

// ---------------------------------------------------------------------------------------------
// Folders

// The folder is locked while this program lives, and then while the restart program it is handed
// to lives: one whose lock is free was left by a client that was killed, and goes, once what it was
// cut short in is settled.
String TNetUpdate::PrivateTempDir() {
    if (FPrivateTempDir.empty()) {
        String Base;
        GetTempPath(Base);
        RemoveAbandonedFolders(Base, PrivateFolderPrefix, [this](const String& Folder) {
            RecoverHandOver(Folder);
            return true;
        });
        FPrivateTempHandle = MakeLockedFolder(Base, PrivateFolderPrefix, FPrivateTempDir);  // mode 0700
    }
    return FPrivateTempDir;
}

// A staging folder is locked while its owner lives: one whose lock is free was left by a restart
// program (or client) that was killed. Once none is at work in the folder, the release of a switch
// finished then, or by a restart program that ended before it wrote the record, is recorded; the
// record of a switch undone, or never begun, goes.
void TNetUpdate::RecoverHandOver(const String& Folder) {
    if (!RecoverCutInstalls(Folder)) return;
    const String Path = IncludeTrailingPathDelimiter(Folder);
    String Why;
    if (!TUpdateRecord::WriteSaved(Path + SwitchedRecordName, Why)) ReportUnrecorded(Why);
    DeleteFile(Path + HandedOverRecordName);
}

void TNetUpdate::ReportUnrecorded(const String& Why) { DoStatus(976, "The release cannot be recorded: " + Why, 1, 0); }

String TNetUpdate::StagingFolder() {
    const String Private = PrivateTempDir();
    const String Folder = Private.empty() ? String() : MakeStagingFolder(Private);
    if (!Folder.empty()) return Folder;
    DoStatus(976, "Cannot make a staging folder: " + OSErrorMessage(errno), 1, errno);
    return {};
}

String TNetUpdate::WinTempDir() {
    if (FUseWinTempDir) {
        const String Folder = PrivateTempDir();
        return Folder.empty() ? String() : IncludeTrailingPathDelimiter(Folder);
    }
    return FTempDirectory.empty() ? String() : IncludeTrailingPathDelimiter(FTempDirectory);
}

String TNetUpdate::ConvertPrefix(const String& Prefix) {
    String Folder;
    if (Prefix == "APP") return ProgramFolder();
    if (Prefix == "WIN") return GetWindowsDirectory(Folder), Folder;
    if (Prefix == "SYS") return GetSystemDirectory(Folder), Folder;
    if (Prefix == "TMP") return ExcludeTrailingPathDelimiter(WinTempDir());
    if (Prefix == "DOC") return GetSpecialFolder(CSIDL_PERSONAL);
    if (Prefix == "PF") {
        const char* ProgramFiles = std::getenv("ProgramFiles");
        return ProgramFiles ? String(ProgramFiles) : GetSpecialFolder(CSIDL_PROGRAM_FILES);
    }
    if (Prefix == "LAD") return GetSpecialFolder(CSIDL_LOCAL_APPDATA);
    if (Prefix == "APPDATA") return GetSpecialFolder(CSIDL_COMMON_APPDATA);
    return {};
}

String TNetUpdate::ExpandPrefixes(String Path) {
    if (!OnConvertPrefix && Path.find('{') == String::npos) return Path;  // most paths have no prefix
    if (OnConvertPrefix) OnConvertPrefix(this, Path);
    return ExpandFolderPrefixes(Path, [this](const String& Name) { return ConvertPrefix(Name); });
}

// ---------------------------------------------------------------------------------------------
// Connection

bool TNetUpdate::Connected() const { return true; }  // Linux has no dial-up state: always online

Integer TNetUpdate::ConnectionType() const {
    constexpr Integer INTERNET_CONNECTION_LAN = 2;
    return INTERNET_CONNECTION_LAN;
}

Integer TNetUpdate::StartConnection() {
    FSession = FConnect = nullptr;
    if (FUpdateType == TNetUpdateType::fileUpdate) return 0;
    DoStatus(918, "", 3, 0);
    if (FUpdateConnect == TNetUpdateConnect::wucNone) return 0;
    DoStatus(921, "", 3, 0);
    FSession = OpenInternetSession(0, !FProxy.empty() && !FProxyUserID.empty(), {FTimeOut, 0, FReceiveTimeOut});
    if (!FSession) {
        Error();
        DoStatus(922, "", 1, 0);
        return 2;
    }
    InternetSetCancelCheck(FSession, [this] { return FCancelled.load() || TransferMustStop(); });
    if (FCertCheck == TNetUpdateCertCheck::ccDisable) DoStatus(982, "", 3, 0);
    if (FUpdateType == TNetUpdateType::httpUpdate) FConnect = FSession;
    FInProgress = true;
    return 0;
}

Integer TNetUpdate::FTPConnect() {
    FFTPDirChanged = false;
    DoStatus(923, FHost, 3, 0);
    const bool Credentials = !FUserID.empty() && !FPassword.empty();
    FConnect = InternetConnect(FSession, FHost.c_str(), INTERNET_PORT(FPort), Credentials ? FUserID.c_str() : nullptr,
                               Credentials ? FPassword.c_str() : nullptr, INTERNET_SERVICE_FTP,
                               FTPConnectFlags(), 0);
    return FConnect ? 0 : -1;
}

Integer TNetUpdate::StopConnection() {
    if (FUpdateType != TNetUpdateType::fileUpdate) {
        if (FUpdateType == TNetUpdateType::ftpUpdate && FConnect) {
            InternetCloseHandle(FConnect);
            DoStatus(954, "", 3, 0);
        }
        if (FSession) {
            InternetCloseHandle(FSession);
            DoStatus(949, "", 3, 0);
        }
    }
    FSession = FConnect = nullptr;
    if (!FControlFileName.empty()) DeleteFile(FControlFileName);
    FControlFile.reset();
    FInProgress = false;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Control file

String TNetUpdate::GetControlFileURL() {
    String Address = URLGet();
    if (Address.empty()) Address = FURL;
    return ExpandPrefixes(Address);
}

Integer TNetUpdate::GetControlFile() {
    FCancelled = false;
    FControlFileVerified = false;
    FControlFile.reset();
    // A restart program handed over to in the TempDirectory may have ended part-way there: that
    // is settled before the run puts anything in it. (The private folder settles as it is made.)
    if (!FUseWinTempDir) RecoverHandOver(FTempDirectory);
    const String Address = GetControlFileURL();
    const String Folder = WinTempDir();
    if (Address.empty() || !URLGetText(Address, Folder)) {
        DoStatus(925, "", 2, 0);
        return 4;
    }
    DoStatus(926, "", 3, 0);
    FControlFileName = Folder + URLtoFile(Address);
    FControlFileAddress = Address;

    // A file that is not the publisher's is not even parsed.
    if (!FPublicKey.empty()) {
        const String Problem = ControlFileSignatureProblem(Address);
        FControlFileVerified = Problem.empty();
        if (!FControlFileVerified) {
            Refuse(927, "", 11, 4, Address, Problem);
            return 5;
        }
    }
    Integer Result = 0;
    const auto File = ControlFile();
    if (FSignatureCheck && File->Text("update", "signature") != FSignature) {
        Result = 5;
        Refuse(927, "", 11, 4, Address, "its signature key is not the one this program expects");
    }

    FAppUpdate = File->Flag("application", "appupdate");
    FAppName = ExpandPrefixes(File->Text("application", "appname"));
    FAppParams = File->Text("application", "appparam");
    if (FAppName.empty()) FAppUpdate = false;
    if (OnSetAppParams) OnSetAppParams(this, FAppParams);
    if (FAppParams.empty()) FAppParams = " ";
    FAppComps = ApplicationComponents(ExpandPrefixes(File->Text("application", "appcomps")));
    FAppSilentRestart = File->Flag("application", "silentrestart");
    return Result;
}

String TNetUpdate::ControlFileSignatureProblem(const String& Address) {
    const String Mismatch = "its signature does not match the publisher's public key";
    TMemoryStream Data;
    try {
        Data.LoadFromFile(FControlFileName);
    } catch (const Exception&) {
        return Mismatch;
    }
    const std::string_view Text(static_cast<const char*>(Data.Memory()), size_t(Data.Size()));
    // Signed by its last line, the file answers for itself: a release switches with the one rename
    // of its control file, and the signature file beside it, for older clients, is not looked at,
    // whatever release it belongs to.
    if (const std::optional<TInlineSignature> Inline = FindInlineSignature(Text))
        return VerifyEd25519(FPublicKey, Inline->Signed, Inline->Signature) ? String() : Mismatch;
    // A builder before that line signs by the signature file alone.
    const String SignatureAddress = Address + ".sig";
    const String Folder = WinTempDir();
    if (!URLGetText(SignatureAddress, Folder)) return "its signature " + SignatureAddress + " could not be downloaded";
    const String SignatureFile = Folder + URLtoFile(SignatureAddress);
    bool Valid = false;
    try {
        TMemoryStream Signature;
        Signature.LoadFromFile(SignatureFile);
        Valid = VerifyEd25519(FPublicKey, Text,
                              String(static_cast<const char*>(Signature.Memory()), size_t(Signature.Size())));
    } catch (const Exception&) {
        Valid = false;
    }
    DeleteFile(SignatureFile);
    return Valid ? String() : Mismatch;
}

bool TNetUpdate::UpdateAllowed() {
    FUnverifiedAccepted = false;
    if (FControlFileVerified || FUpdateType == TNetUpdateType::fileUpdate) return true;
    const bool CheckedHTTPS = FUpdateType == TNetUpdateType::httpUpdate &&
                              StartsText("https://", FControlFileAddress) &&
                              FCertCheck == TNetUpdateCertCheck::ccEnable;
    if (CheckedHTTPS) return true;
    if (FAllowUnverifiedUpdates && FPublicKey.empty()) {
        DoStatus(981, FControlFileAddress, 3, 0);
        FUnverifiedAccepted = true;
        return true;
    }
    Refuse(980, FControlFileAddress, 1, 0, FControlFileAddress,
           "it is neither signed with the publisher's key nor fetched over HTTPS with certificate checking");
    return false;
}

// ---------------------------------------------------------------------------------------------
// Version check

Integer TNetUpdate::DoVersionCheck() {
    Integer Result = 7;
    const auto File = ControlFile();
    FUpdateDescription = File->MultiLine("update", "descr");

    const String Date = File->Text("update", "date");
    if (!Date.empty()) {
        DoStatus(928, "", 3, 0);
        FNewVersionDate = ParseDateTime(Date, File->Text("update", "time"));
        FReferenceFile = ExpandPrefixes(File->Text("update", "localversion"));
        FCurVersionDate = UpdateDateGet();
        if (FCurVersionDate >= FNewVersionDate) {
            DoStatus(930, "", 4, 0);
        } else {
            DoStatus(929, DateToStr(FNewVersionDate), 5, 0);
            Result = 6;
        }
    }
    if (!File->Text("update", "unconditional").empty() && Result == 7) Result = 8;

    if (Result == 7) {
        String NewVersion = File->Text("update", "newversion");
        const Integer NewSize = File->Int("update", "newsize", 0);
        String LocalVersion = ExpandPrefixes(File->Text("update", "localversion"));
        const Integer NewCheckSum = File->Int("update", "newchecksum", -1);
        if ((!NewVersion.empty() || NewSize > 0 || NewCheckSum != -1) && !LocalVersion.empty()) {
            if (NewCheckSum != -1) {
                DoStatus(931, "", 3, 0);
                Result = 10;
            } else if (NewSize < 1) {
                DoStatus(933, "", 3, 0);
                Result = 11;
            } else {
                DoStatus(932, "", 3, 0);
                Result = 9;
            }
            if (CompareFileVersion(NewVersion, LocalVersion, NewSize, NewCheckSum)) {
                DoStatus(929, NewVersion, 5, 0);
            } else {
                DoStatus(930, "", 4, 0);
                Result = 7;
            }
            FNewVersionInfo = NewVersion;
            FCurVersionInfo = LocalVersion;
        }
    }

    if (OnCustomValidate) {
        bool Allow = Result != 7;
        OnCustomValidate(this, File->Text("custom", "validatemsg"), File->Text("custom", "validateparam"), Allow);
        Result = Allow ? 12 : 7;
    }
    return Result;
}

bool TNetUpdate::CompareFileVersion(String& NewVersion, String& LocalFile, Integer NewSize, Integer NewCheckSum) {
    using enum TNetUpdateVersionCheck;
    DoStatus(979, "", 3, 0);
    if (NewVersion.empty() && NewSize == 0 && NewCheckSum == -1) return true;
    if (LocalFile.empty() && FVersionCheck == vcUpdateOnly) return true;
    if (NewCheckSum != -1) {
        const std::optional<Integer> Sum = ExistingFileChecksum(LocalFile, FUseCRC32);
        if (!Sum) return FVersionCheck == vcAlways;
        if (StatusShown())
            DoStatus(944, "Checksum compare of " + LocalFile + ":" + IntToStr(*Sum) + ":" + IntToStr(NewCheckSum), 3, 0);
        return *Sum != 0 && *Sum != NewCheckSum;
    }
    if (!FileExists(LocalFile)) return FVersionCheck == vcAlways;
    if (NewSize > 0) {
        const Int64 Size = FileSize(LocalFile);
        return Size != NewSize && (Size > 0 || FVersionCheck == vcAlways);
    }
    const TFileVersion Installed = GetFileVersion(LocalFile);
    const TFileVersion New = ParseFileVersion(NewVersion);
    DoStatus(944, "Version compare of " + LocalFile + ":" + FileVersionText(Installed) + " with " + NewVersion + ":" +
                      FileVersionText(New), 3, 0);
    if (!New.Valid()) return false;
    if (!Installed.Valid() && FVersionCheck == vcUpdateOnly) return false;
    LocalFile = FileVersionText(Installed);
    NewVersion = FileVersionText(New);
    return New.High > Installed.High || (New.High == Installed.High && New.Low > Installed.Low);
}

bool TNetUpdate::NewVersionAvailable(bool InitPath) {
    if (InitPath) SetCurrentDir(ProgramFolder());
    FCancelled = false;
    if (StartConnection() != 0) return false;
    if (FUpdateType == TNetUpdateType::ftpUpdate) {
        if (FHost.empty()) throw Exception("No host specified");
        if (FTPConnect() == -1) Error();
    }
    bool Answer = false;
    if ((FConnect || FUpdateType == TNetUpdateType::fileUpdate) && GetControlFile() == 0) {
        const Integer Check = DoVersionCheck();
        if (Check == 8) {
            if (GetFileDetails() > 0) ProcessFileDetails();
            Answer = FFileList->Count() > 0;
        } else {
            Answer = Check != 7;
        }
    }
    if (Answer && OnDownloadedWhatsNew) {
        std::unique_ptr<TStringList> Text(GetWhatsNew());
        Integer Res = 1;
        if (Text) OnDownloadedWhatsNew(this, Text.get(), Res);
    }
    StopConnection();
    return Answer;
}

// ---------------------------------------------------------------------------------------------
// Registry record

TDateTime TNetUpdate::UpdateDateGet() {
    TDateTime Result = DefaultUpdateDate();
    if (!FLastURLEntry.Key.empty() && !FLastURLEntry.Section.empty()) {
        TRegistry Registry;
        if (OpenLastURLKey(Registry, FLastURLEntry)) {
            TFormatSettings Settings = FormatSettings;
            Settings.ShortDateFormat = "dd/mm/yyyy";
            const String LastDate = ReadRegistryText(Registry, "LastDate");
            const String LastTime = ReadRegistryText(Registry, "LastTime");
            TDateTime Value;
            if (!LastDate.empty() && TryStrToDate(LastDate, Value, Settings)) {
                Result = Value;
                if (!LastTime.empty() && TryStrToTime(LastTime, Value)) Result += Value;
            }
        }
        FRegistryDate = true;
        return Result;
    }
    if (!FReferenceFile.empty() && FileExists(FReferenceFile)) FileAge(FReferenceFile, Result);
    return Result;
}

// Setting the date or the address, like reading them, has nowhere to say that the registry cannot
// be reached.
void TNetUpdate::UpdateDatePut(TDateTime Date) {
    TUpdateRecord Record(FLastURLEntry);
    Record.SetDate(Date);
    String Why;
    Record.Write(Why);
}

String TNetUpdate::URLGet() {
    if (FLastURLEntry.Key.empty() || FLastURLEntry.Section.empty() || !FLastURLEntry.Save) return {};
    TRegistry Registry;
    return OpenLastURLKey(Registry, FLastURLEntry) ? ReadRegistryText(Registry, "LastURL") : String();
}

void TNetUpdate::URLPut(const String& Value) {
    TUpdateRecord Record(FLastURLEntry);
    Record.SetAddress(Value);
    String Why;
    Record.Write(Why);
}
