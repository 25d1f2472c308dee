// TNetUpdate: downloads over HTTP, HTTPS and FTP, local file copies, LZ expansion and the
// progress reports of transfers.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <optional>
#include <utility>

#include "distribution/NetCopy.h"
#include "distribution/NetUpdate.h"
#include "distribution/WcBase64.h"
#include "distribution/WcLogin.h"
#include "distribution/cabfdi.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Clock.h"
#include "platform/win/LZExpand.h"

namespace {

constexpr DWORD BlockSize = 4096;

// The certificate or TLS failures for which a download is refused rather than missing.
bool IsSecureChannelError(DWORD Code) {
    return Code == ERROR_INTERNET_INVALID_CA || Code == ERROR_INTERNET_SEC_CERT_DATE_INVALID ||
           Code == ERROR_INTERNET_SEC_CERT_CN_INVALID || Code == ERROR_INTERNET_SECURE_FAILURE;
}

String ErrorReason(DWORD Code) {
    const String Text = TrimRight(InternetErrorText(Code));
    return Text.empty() ? SysErrorMessage(Code) : Text;
}
constexpr DWORD CopyBlockSize = 32768;

DWORD QueryNumber(HINTERNET Request, DWORD Query) {
    DWORD Value = 0, Length = sizeof Value;
    return HttpQueryInfo(Request, Query | HTTP_QUERY_FLAG_NUMBER, &Value, &Length, nullptr) ? Value : 0;
}

// The announced length of a response, 0 when it gives none; beyond 32 bits too.
Int64 ContentLength(HINTERNET Request) {
    char Text[32];
    DWORD Length = sizeof Text;
    return HttpQueryInfo(Request, HTTP_QUERY_CONTENT_LENGTH, Text, &Length, nullptr)
               ? std::max<Int64>(StrToInt64Def(String(Text, Length), 0), 0)
               : 0;
}

// The address a request ended at after redirects.
String FinalAddress(HINTERNET Request) {
    char Address[4096];
    DWORD Length = sizeof Address;
    return InternetQueryOption(Request, INTERNET_OPTION_URL, Address, &Length) ? String(Address, Length) : String();
}

// A private temporary file beside Target ("WUPD" and a unique ending); raises EInOutError.
int CreateTemporaryBeside(const String& Target, String& TempName) {
    const String Folder = ExtractFilePath(NormalizePath(Target));
    TempName = (Folder.empty() ? String("./") : Folder) + "WUPDXXXXXX";
    const int File = mkstemp(TempName.data());
    if (File < 0) throw EInOutError("Cannot create temporary file " + TempName + ": " + OSErrorMessage(errno));
    return File;
}

void WriteAll(int File, const char* Data, size_t Size, const String& Name) {
    while (Size > 0) {
        const ssize_t Written = write(File, Data, Size);
        if (Written <= 0) throw EInOutError("Cannot write temporary file " + Name + ": " + OSErrorMessage(errno));
        Data += Written;
        Size -= size_t(Written);
    }
}

void CloseTemporary(int File, const String& Name) {
    if (close(File) != 0) throw EInOutError("Cannot close temporary file " + Name + ": " + OSErrorMessage(errno));
}

// A new file takes the permissions of the file it replaces, else the usual ones for data.
void TakeTargetMode(const String& TempName, const String& Target) {
    struct stat Old;
    chmod(TempName.c_str(), stat(NormalizePath(Target).c_str(), &Old) == 0 ? Old.st_mode & 07777 : 0644);
}

bool IsCAB(const String& FileName) { return UpperCase(ExtractFileExt(FileName)) == ".CAB"; }

}  // namespace

String TNetUpdate::URLtoFile(const String& Address) {
    String Name = Address;
    for (const char Separator : {'/', '\\', '?'}) {
        const size_t At = Name.rfind(Separator);
        if (At != String::npos) Name.erase(0, At + 1);
    }
    // An address may carry the name escaped ("My%20Notes.txt"); the file keeps its own name.
    if (Address.find("://") != String::npos) Name = InternetUnescapeUrl(Name);
    if (OnFileNameFromURL) OnFileNameFromURL(this, Address, Name);
    return Name;
}

String TNetUpdate::URLToDomain(const String& Address) {
    String Domain = Address;
    const size_t Scheme = Domain.find("://");
    if (Scheme != String::npos) Domain.erase(0, Scheme + 3);
    Domain = Domain.substr(0, Domain.find('/'));
    return Domain.substr(0, Domain.find('\\'));
}

void TNetUpdate::DoProgress(const String& FileName, Integer Pos, Integer Size) {
    if (FProgressShown) {
        const String Label = StringReplace(NetUpdateStatusText(977), "%s", ExtractFileName(FileName), {});
        OnMainThread([&] { UI().UpdateProgress(NetUpdateStatusText(978), Label, Pos, Size); });
    }
    if (OnFileProgress) OnFileProgress(this, FileName, Pos, Size);
}

void TNetUpdate::DoProgressCancel(bool& Cancel) {
    if (OnProgressCancel) OnProgressCancel(this, Cancel);
    if (Cancel) DoStatus(964, "", 0, 0);
}

void TNetUpdate::CustomProcess(const String& FileName) {
    if (OnFileDownloaded) OnFileDownloaded(this, FileName);
}

bool TNetUpdate::LoginDialog(const String& Address) {
    String User = FUserID, Pass = FPassword;
    bool Confirmed = false;
    OnMainThread([&] { Confirmed = ShowLoginDialog("Connect to " + URLToDomain(Address), User, Pass); });
    if (!Confirmed) {
        DoStatus(956, "", 0, 0);
        return false;
    }
    FUserID = User;
    FPassword = Pass;
    return true;
}

bool TNetUpdate::URLGetFile(HINTERNET Connection, const String& Address, bool Uncompress, const String& TargetFolder,
                            const TFileDescription* Expected) {
    const String LocalName = URLtoFile(Address);
    DoStatus(915, FHideURLInLogFile ? LocalName : Address, 3, 0);
    if (!IsSafeFileName(LocalName)) {
        Refuse(984, LocalName, 2, 0, Address, "its file name would leave the download folder");
        return false;
    }
    if (!PlainDownloadCovered(Address, Expected)) return false;
    const String Target = TargetFolder + LocalName;
    const TScopeGuard RestoreLimit([this, Previous = FDownloadLimit] { FDownloadLimit = Previous; });
    if (Expected) FDownloadLimit = Expected->FileSize() > 0 ? Int64(Expected->FileSize()) : FMaxFileSize;

    if (OnBeforeUrlToFile) {
        bool Handled = false, Success = false, Unpack = Uncompress;
        OnBeforeUrlToFile(Connection, Address, TargetFolder, Unpack, Handled, Success);
        if (Handled && FileExists(Target)) {
            if (!MatchesExpected(Target, Expected, Target)) return false;
            CustomProcess(Target);
            return AfterStore(Target, TargetFolder, Unpack) && Success;
        }
    }

    if (FUpdateType == TNetUpdateType::fileUpdate) {
        const String CopyTarget = ExtractFileName(TargetFolder).empty() ? Target : TargetFolder;
        if (!CopyLocalFile(Address, CopyTarget, Expected)) return false;
        CustomProcess(CopyTarget);
        return AfterStore(CopyTarget, TargetFolder, Uncompress);
    }

    bool NoHandle = false;
    Int64 Length = 0;
    StartTransferWatch(FDownloadLimit > 0 ? FDownloadLimit : FMaxFileSize);
    const TScopeGuard EndWatch([this] { FTransferSeconds = 0; });
    const HINTERNET Source = FUpdateType == TNetUpdateType::ftpUpdate ? OpenFTP(Connection, LocalName, NoHandle, Length)
                                                                      : OpenHTTP(Connection, Address, NoHandle, Length);
    if (!Source) {
        if (NoHandle && GetLastError() == ERROR_INTERNET_OPERATION_CANCELLED) {
            if (FCancelled || !TransferStopped(Address)) DoStatus(964, "", 0, 0);
            return false;
        }
        if (NoHandle) {
            const DWORD Code = GetLastError();
            Error();
            DoStatus(917, Address, 2, 1);
            if (IsSecureChannelError(Code)) ReportRefusal(Address, ErrorReason(Code));
        }
        return false;
    }
    if (!StoreDownload(Source, Address, Target, Length, Expected)) return false;
    CustomProcess(Target);
    return AfterStore(Target, TargetFolder, Uncompress);
}

bool TNetUpdate::URLGetText(const String& Address, const String& TargetFolder) {
    const TScopeGuard RestoreLimit([this, Previous = FDownloadLimit] { FDownloadLimit = Previous; });
    FDownloadLimit = FMaxTextSize;
    return URLGetFile(FConnect, Address, false, TargetFolder);
}

bool TNetUpdate::WithinDownloadLimit(Int64 Size, const String& Address) {
    if (FDownloadLimit <= 0 || Size <= FDownloadLimit) return true;
    Refuse(987, (FHideURLInLogFile ? URLtoFile(Address) : Address) + " (" + IntToStr(FDownloadLimit) + ")", 2, 0,
           Address, "it is larger than the limit of " + IntToStr(FDownloadLimit) + " bytes");
    return false;
}

Double TNetUpdate::SecondsAllowed(Int64 Size) const {
    constexpr Double Start = 60;  // to connect and for the server to begin
    return FMinTransferRate > 0 ? Start + Double(Size) / Double(FMinTransferRate) : 0;
}

void TNetUpdate::StartTransferWatch(Int64 ExpectedSize) {
    FTransferStart = FSpanStart = FLastArrival = Clock().TickCount();
    FSpanBytes = FLastReceived = InternetBytesReceived(FSession);
    FTransferSeconds = SecondsAllowed(ExpectedSize);
    FTransferStop = TTransferStop::None;
    DWORD Span = 0, Length = sizeof Span;
    FSpan = InternetQueryOption(FSession, INTERNET_OPTION_RECEIVE_TIMEOUT, &Span, &Length) ? Span : 0;
}

bool TNetUpdate::TransferMustStop() {
    using enum TTransferStop;
    if (FTransferSeconds <= 0) return false;
    if (FTransferStop != None) return true;
    const ULONGLONG Now = Clock().TickCount();
    const Int64 Received = InternetBytesReceived(FSession);
    if (Received != FLastReceived) {
        FLastReceived = Received;
        FLastArrival = Now;
    }
    if (Double(Now - FTransferStart) / 1000 > FTransferSeconds) {
        FTransferStop = Deadline;
    } else if (FSpan > 0 && Now - FLastArrival >= FSpan) {
        FTransferStop = Stalled;
    } else if (FSpan > 0 && Now - FSpanStart >= FSpan) {
        if ((Received - FSpanBytes) * 1000 < FMinTransferRate * Int64(Now - FSpanStart)) FTransferStop = TooSlow;
        FSpanStart = Now;
        FSpanBytes = Received;
    }
    return FTransferStop != None;
}

bool TNetUpdate::TransferStopped(const String& Address) {
    using enum TTransferStop;
    if (!TransferMustStop()) return false;
    const String Name = FHideURLInLogFile ? URLtoFile(Address) : Address;
    const String Rate = IntToStr(FMinTransferRate) + " bytes a second";
    const String Span = IntToStr(Int64((FSpan + 999) / 1000)) + " seconds";
    if (FTransferStop == Deadline)
        Refuse(989, Name, 2, 0, Address,
               "it did not arrive within " + IntToStr(Int64(std::ceil(FTransferSeconds))) +
                   " seconds, the time its size allows at " + Rate);
    else if (FTransferStop == TooSlow)
        Refuse(990, Name, 2, 0, Address, "it arrived at less than " + Rate + " for " + Span);
    else
        Refuse(991, Name, 2, 0, Address, "nothing of it arrived for " + Span);
    return true;
}

bool TNetUpdate::PlainDownloadCovered(const String& Address, const TFileDescription* Expected) {
    if (!Expected || !StartsText("http://", Address) || FUnverifiedAccepted || !Trim(Expected->SHA256()).empty())
        return true;
    Refuse(988, Address, 2, 0, Address, "a file over plain HTTP needs a SHA-256 from a signed or HTTPS control file");
    return false;
}

HINTERNET TNetUpdate::OpenHTTP(HINTERNET Session, const String& Address, bool& NoHandle, Int64& Length) {
    using enum TNetUpdateAuthentication;
    DWORD Flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE;
    if (FHTTPKeepAliveAuthentication || FExistingConnection) Flags |= INTERNET_FLAG_KEEP_CONNECTION;
    if (FAuthenticate == waAlways && (FUserID.empty() || FPassword.empty()) && !LoginDialog(Address)) return nullptr;
    for (;;) {
        String Headers;
        if (!FUserID.empty() || !FPassword.empty())
            Headers = "Authorization: Basic " + EncodeBase64(FUserID + ":" + FPassword) + "\r\n\r\n";
        const HINTERNET Request = InternetOpenUrl(Session, Address.c_str(), Headers.empty() ? nullptr : Headers.c_str(),
                                                  DWORD(Headers.size()), Flags, 0);
        if (!Request) {
            NoHandle = true;
            return nullptr;
        }
        const String Final = FinalAddress(Request);
        if (StartsText("https://", Address) && !StartsText("https://", Final)) {
            InternetCloseHandle(Request);
            Refuse(986, Address, 2, 0, Address, "it was redirected to " + Final);
            return nullptr;
        }
        const DWORD Status = QueryNumber(Request, HTTP_QUERY_STATUS_CODE);
        if (Status == 401 && FAuthenticate == waAuto) {
            InternetCloseHandle(Request);
            if (!LoginDialog(Address)) return nullptr;
            continue;
        }
        if (Status >= 300) {
            InternetCloseHandle(Request);
            DoStatus(916, IntToStr(Integer(Status)), 6, Integer(Status));
            return nullptr;
        }
        Length = ContentLength(Request);
        return Request;
    }
}

HINTERNET TNetUpdate::OpenFTP(HINTERNET Connection, const String& LocalName, bool& NoHandle, Int64& Length) {
    if (!FFTPDirectory.empty() && !FFTPDirChanged) {
        const String Folder = ExpandPrefixes(FFTPDirectory);
        DoStatus(974, Folder, 3, 0);
        if (!FtpSetCurrentDirectory(Connection, Folder.c_str())) {
            DoStatus(975, Folder, 3, 8);
            return nullptr;
        }
        FFTPDirChanged = true;
    }
    WIN32_FIND_DATA Found;
    const HINTERNET Find = FtpFindFirstFile(Connection, LocalName.c_str(), &Found,
                                            INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE, 0);
    if (Find) {
        Length = Found.nFileSizeLow;
        InternetCloseHandle(Find);
    } else {
        DoStatus(925, "", 11, Integer(GetLastError()));
    }
    const HINTERNET File = FtpOpenFile(Connection, LocalName.c_str(), GENERIC_READ,
                                       FTP_TRANSFER_TYPE_BINARY | INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE, 0);
    if (!File) {
        const DWORD Code = GetLastError();
        DoStatus(946, LocalName, 13, Integer(Code));
        SetLastError(Code);
        NoHandle = true;
    }
    return File;
}

bool TNetUpdate::StoreDownload(HINTERNET Source, const String& Address, const String& Target, Int64 Length,
                               const TFileDescription* Expected) {
    const TScopeGuard CloseSource([Source] { InternetCloseHandle(Source); });
    if (!WithinDownloadLimit(Length, Address)) return false;
    if (Length > 0 && FTransferSeconds > 0) FTransferSeconds = std::min(FTransferSeconds, SecondsAllowed(Length));
    String TempName;
    int File = CreateTemporaryBeside(Target, TempName);
    // The temporary file goes unless it is complete, also when an error escapes.
    bool Complete = false;
    const TScopeGuard Discard([&] {
        if (File >= 0) close(File);
        if (!Complete && !DeleteFile(TempName)) AddToLog("Unable to delete file " + TempName);
    });
    bool Cancel = FCancelled, Failed = false;
    if (Cancel) DoStatus(964, "", 0, 0);  // while the request was opened
    Int64 Total = 0;
    char Buffer[BlockSize];
    // A file of the control file is hashed as it arrives, not read again for the check.
    std::optional<TSHA256> Hash;
    if (Expected) Hash.emplace();
    for (DWORD Read = 1; Read > 0 && !Cancel;) {
        if (TransferStopped(Address)) {
            Failed = true;
            break;
        }
        if (!InternetReadFile(Source, Buffer, BlockSize, &Read)) {
            const DWORD Code = GetLastError();
            if (Code == ERROR_INTERNET_OPERATION_CANCELLED && !FCancelled && TransferStopped(Address)) {
                Failed = true;
                break;
            }
            if (Code == ERROR_INTERNET_OPERATION_CANCELLED) {
                Cancel = true;
                DoStatus(964, "", 0, 0);
                break;
            }
            ReportRefusal(Address, "the transfer did not end cleanly: " + ErrorReason(Code));
            Failed = true;
            break;
        }
        if (!WithinDownloadLimit(Total + Read, Address)) {
            Failed = true;
            break;
        }
        WriteAll(File, Buffer, Read, TempName);
        if (Hash) Hash->Add(Buffer, Read);
        Total += Read;
        DoProgress(Target, Integer(Total), Integer(Length));
        Cancel = FCancelled;
        DoProgressCancel(Cancel);
    }
    CloseTemporary(std::exchange(File, -1), TempName);
    if (Cancel) FCancelled = true;  // a Cancel from another thread during the last read stays
    if (!Failed && !Cancel && Length > 0 && Total != Length) {
        Failed = true;
        Refuse(908, Address, 20, 10, Address,
               "the transfer ended after " + IntToStr(Total) + " of " + IntToStr(Length) + " bytes");
    }
    // An empty download is a failure too, unless the control file's hash vouches for an empty file.
    Complete = !Cancel && !Failed && (Total > 0 || VouchedEmpty(Expected));
    return Complete && AcceptDownload(TempName, Target, Expected, Hash ? Hash->Hex() : String());
}

bool TNetUpdate::VouchedEmpty(const TFileDescription* Expected) {
    return Expected && !Expected->SHA256().empty() && Expected->FileSize() == 0;
}

bool TNetUpdate::MatchesExpected(const String& FileName, const TFileDescription* Expected, const String& Target,
                                 const String& Received) {
    if (!Expected) return true;
    // With a publisher's key both checks are required; without one they apply when given, and
    // once one file of the control file has a hash every file needs one.
    const bool Required = !FPublicKey.empty();
    const Int64 Size = FileSize(FileName);
    const bool SizeWrong = (Required || Expected->FileSize() > 0) && Size != Expected->FileSize();
    const bool HashWanted = Required || FHashesGiven || !Expected->SHA256().empty();
    const bool HashWrong =
        HashWanted && (Expected->SHA256().empty() ||
                       (Received.empty() ? FileSHA256(FileName) : Received) != LowerCase(Expected->SHA256()));
    if (!SizeWrong && !HashWrong) return true;
    const String Reason = SizeWrong ? "its size is " + IntToStr(Size) + " bytes, the control file says " +
                                          IntToStr(Expected->FileSize())
                          : Expected->SHA256().empty() ? String("the control file gives no SHA-256 for it")
                                                       : String("its SHA-256 differs from the control file's");
    Refuse(983, Target, 2, 11, Expected->URL(), Reason);
    return false;
}

bool TNetUpdate::AcceptDownload(const String& TempName, const String& Target, const TFileDescription* Expected,
                                const String& Received) {
    if (!MatchesExpected(TempName, Expected, Target, Received)) {
        DeleteFile(TempName);
        return false;
    }
    TakeTargetMode(TempName, Target);
    if (!MoveFileEx(TempName.c_str(), Target.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        DoStatus(973, TempName + " to " + Target, 19, 7);
        AddToLog("Unable to rename file " + TempName + " to " + Target);
        DeleteFile(TempName);
        return false;
    }
    return true;
}

bool TNetUpdate::AfterStore(const String& Target, const String& TargetFolder, bool Uncompress) {
    if (!Uncompress) return true;
    if (!IsCAB(Target)) {
        ExpandLZFile(Target);
        return true;
    }
    DoStatus(965, Target, 3, 0);
    return UnpackCabinet(Target, TargetFolder);
}

bool TNetUpdate::CopyLocalFile(const String& Source, const String& Target, const TFileDescription* Expected) {
    if (Source == Target) {
        DoStatus(912, Source, 10, 3);
        return false;
    }
    const HANDLE Input = CreateFile(Source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Input == INVALID_HANDLE_VALUE) {
        DoStatus(913, Source, 2, 1);
        return false;
    }
    LARGE_INTEGER Size;
    if (!GetFileSizeEx(Input, &Size) || (Size.QuadPart == 0 && !VouchedEmpty(Expected))) {
        CloseHandle(Input);
        DoStatus(914, Source, 10, 2);
        return false;
    }
    if (!WithinDownloadLimit(Size.QuadPart, Source)) {
        CloseHandle(Input);
        return false;
    }
    String TempName;
    int Output;
    try {
        Output = CreateTemporaryBeside(Target, TempName);
    } catch (const EInOutError&) {
        CloseHandle(Input);
        return false;
    }
    bool Cancel = false, Failed = false;
    Int64 Copied = 0;
    std::vector<char> Buffer(CopyBlockSize);
    std::optional<TSHA256> Hash;
    if (Expected) Hash.emplace();
    for (DWORD Read = 0; !Cancel && !Failed;) {
        if (!ReadFile(Input, Buffer.data(), CopyBlockSize, &Read, nullptr)) Failed = true;
        if (Failed || Read == 0) break;
        Failed = write(Output, Buffer.data(), Read) != ssize_t(Read);
        if (Hash) Hash->Add(Buffer.data(), Read);
        Copied += Read;
        DoProgress(Source, Integer(Copied), Integer(Size.QuadPart));
        DoProgressCancel(Cancel);
    }
    CloseHandle(Input);
    Failed = close(Output) != 0 || Failed || Copied != Size.QuadPart;
    FCancelled = Cancel;
    if (Cancel || Failed) {
        if (!DeleteFile(TempName)) DoStatus(972, "Delete error " + IntToStr(Integer(errno)) + " for " + TempName, 19, 6);
        return false;
    }
    return AcceptDownload(TempName, Target, Expected, Hash ? Hash->Hex() : String());
}

String TNetUpdate::ExpandLZFile(const String& FileName) {
    String Expanded;
    if (GetExpandedName(FileName, Expanded) != 1 || Expanded == FileName ||
        ExtractFilePath(Expanded) != ExtractFilePath(FileName))
        return FileName;
    OFSTRUCT Open;
    const INT Source = LZOpenFile(FileName.c_str(), &Open, OF_READ);
    if (Source < 0) return FileName;
    const INT Dest = LZOpenFile(Expanded.c_str(), &Open, OF_CREATE);
    const LONG Copied = Dest < 0 ? Dest : LZCopy(Source, Dest);
    LZClose(Source);
    if (Dest >= 0) LZClose(Dest);
    if (Copied < 0) return FileName;
    DeleteFile(FileName);
    return Expanded;
}

TMemoryStream* TNetUpdate::DownloadToStream(const String& Address) {
    const String Folder = WinTempDir();
    if (!URLGetText(Address, Folder)) return nullptr;
    const String FileName = Folder + URLtoFile(Address);
    auto Stream = std::make_unique<TMemoryStream>();
    try {
        Stream->LoadFromFile(FileName);
    } catch (const Exception&) {
        Stream.reset();
    }
    DeleteFile(FileName);
    return Stream.release();
}

TStringList* TNetUpdate::DownloadToStrings(const String& Address) {
    std::unique_ptr<TMemoryStream> Stream(DownloadToStream(Address));
    if (!Stream) return nullptr;
    auto List = std::make_unique<TStringList>();
    Stream->SetPosition(0);
    List->LoadFromStream(Stream.get());
    return List.release();
}
