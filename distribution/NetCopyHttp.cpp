// TNetCopy: HTTP and HTTPS downloads and uploads.
#include "distribution/NetCopy.h"
#include "distribution/NetCopyPrivate.h"
#include "distribution/WcBase64.h"
#include "distribution/WcLogin.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/SysUtils.h"

namespace {

// A number of the response, or 0 when the server did not send it.
DWORD QueryNumber(HINTERNET Request, DWORD Query) {
    DWORD Value = 0, Length = sizeof Value;
    return HttpQueryInfo(Request, Query | HTTP_QUERY_FLAG_NUMBER, &Value, &Length, nullptr) ? Value : 0;
}

// The Last-Modified date as sent (no time-zone conversion); the present local time without one.
TDateTime LastModified(HINTERNET Request) {
    SYSTEMTIME Time;
    DWORD Length = sizeof Time;
    if (!HttpQueryInfo(Request, HTTP_QUERY_LAST_MODIFIED | HTTP_QUERY_FLAG_SYSTEMTIME, &Time, &Length, nullptr) ||
        Time.wYear == 0 || Time.wMonth == 0)
        return Now();
    return EncodeDateTime(Time.wYear, Time.wMonth, Time.wDay, Time.wHour, Time.wMinute, Time.wSecond,
                          Time.wMilliseconds);
}

String FinalAddress(HINTERNET Request) {
    char Address[4096];
    DWORD Length = sizeof Address;
    return InternetQueryOption(Request, INTERNET_OPTION_URL, Address, &Length) ? String(Address, Length) : String();
}

// The server and port an upload address names; https gives TLS and port 443 unless one is given.
struct TUploadTarget {
    bool Secure = false;
    String Host;
    INTERNET_PORT Port = INTERNET_DEFAULT_HTTP_PORT;
    String Path;
};

TUploadTarget UploadTarget(const String& Address) {
    TUploadTarget Target;
    Target.Secure = StartsText("https://", Address);
    Target.Port = Target.Secure ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT;
    Target.Host = URLHost(Address);
    size_t HostEnd = Target.Host.rfind(']');  // an IPv6 literal keeps its colons
    size_t Colon = Target.Host.rfind(':');
    if (Colon != String::npos && (HostEnd == String::npos || Colon > HostEnd)) {
        Target.Port = INTERNET_PORT(StrToIntDef(Target.Host.substr(Colon + 1), 0));
        Target.Host.erase(Colon);
    }
    if (Target.Host.size() > 1 && Target.Host.front() == '[') Target.Host = Target.Host.substr(1, Target.Host.size() - 2);
    Target.Path = URLPath(Address);
    if (Target.Path.empty() || Target.Path[0] != '/') Target.Path = "/";
    return Target;
}

}  // namespace

bool TNetCopy::HTTPDownload(TRun& Run) {
    using enum TNetCopyAuthentication;
    const TNetCopyItem& Item = *Run.Item;
    const String& Address = Item.URL();
    WriteFileLine(Item.DisplayURL().empty() ? URLFileName(Address) : Item.DisplayURL(),
                  FShowServer ? FDlgFromServerLabel : String(), URLHost(Address));
    ProcessMessages();

    String User = Item.HTTPUserID(), Password = Item.HTTPPassword();
    const String LoginCaption = "Connect to " + LoginServerName(Address);
    if (Item.Authenticate() == waAlways && (User.empty() || Password.empty()) &&
        !ShowLoginDialog(LoginCaption, User, Password))
        return false;

    TInetHandle Request;
    for (;;) {
        String Headers;
        if (!User.empty() || !Password.empty()) Headers = "Authorization: Basic " + EncodeBase64(User + ":" + Password) + "\r\n\r\n";
        DWORD Flags = INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                      (FHTTPKeepAliveAuthentication ? INTERNET_FLAG_KEEP_CONNECTION : 0);
        Request.Value = InternetOpenUrl(SessionHandle, Address.c_str(), Headers.empty() ? nullptr : Headers.c_str(),
                                        DWORD(-1), Flags, 0);
        ProcessMessages();
        if (!Request.Value) {
            URLNotFound(Address);
            return false;
        }
        DWORD Status = QueryNumber(Request.Value, HTTP_QUERY_STATUS_CODE);
        if (Status == 401 && Item.Authenticate() != waNever) {
            Request.Close();
            if (!ShowLoginDialog(LoginCaption, User, Password)) return false;
            continue;
        }
        if (Status < 300) break;
        Request.Close();
        Error(Integer(Status), "Returned http error code " + IntToStr(Integer(Status)));
        return false;
    }

    if ((Item.CopyNewerOnly() || OnFileDateCheck) &&
        !DateAllows(Run, LastModified(Request.Value), URLFileName(Address), true))
        return false;

    String Name = Item.TargetFilename();
    if (Name.empty()) {
        // The request holds the address as it went out, escaped; only a redirect names another file.
        String Final = FinalAddress(Request.Value);
        Name = URLFileName(!Final.empty() && Final != InternetEscapeUrl(Address) ? Final : Address);
        if (FAutoURLDecode) Name = URLDecode(Name);
        if (!IsSafeFileName(Name)) {
            Error(3, "Cannot create file " + JoinPath(Item.TargetDir(), Name));
            return false;
        }
    }
    String Target = TargetPath(Item.TargetDir(), Name);
    if (!ClaimTarget(Target)) return false;

    const DWORD Announced = QueryNumber(Request.Value, HTTP_QUERY_CONTENT_LENGTH);
    const Int64 Size = Announced != 0 ? Announced : Item.FileSize();
    FProgress.Marquee = Size == 0;
    UpdateProgress();
    auto Fill = [&](TStream& Output) {
        Int64 Done;
        if (!ReceiveBlocks(Request.Value, Address, Output, Target, Size, Done)) return false;
        if (Announced != 0 && Done < Announced && !FCancelRequested) {
            Error(4, "Error reading source file " + Address);
            return false;
        }
        return Done > 0 && !FCancelRequested;  // an empty answer is no download
    };
    switch (SaveThroughTemporary(Target, Fill)) {
        case TSaveResult::srSaved: return true;
        case TSaveResult::srNotCreated: Error(3, "Cannot create file " + Target); return false;
        case TSaveResult::srDiscarded: return false;
    }
    return false;
}

bool TNetCopy::HTTPUpload(TRun& Run) {
    const TNetCopyItem& Item = *Run.Item;
    const String& Address = Item.URL();
    SetAnimation(258);
    const String Shown = URLFileName(Address);
    WriteFileLine(Shown, FShowServer ? FDlgFromServerLabel : String(), URLHost(Address));
    const String LocalFile = JoinPath(Item.TargetDir(), Item.TargetFilename().empty() ? Shown : Item.TargetFilename());
    if (!FileExists(LocalFile)) return false;
    ProcessMessages();

    const TUploadTarget Target = UploadTarget(Address);
    TInetHandle Connection(InternetConnect(SessionHandle, Target.Host.c_str(), Target.Port, nullptr, nullptr,
                                           INTERNET_SERVICE_HTTP, 0, 0));
    TInetHandle Request(Connection.Value ? HttpOpenRequest(Connection.Value,
                                                           Item.HTTPCommand() == TNetCopyHTTPCommand::hcPut ? "PUT" : "POST",
                                                           Target.Path.c_str(), nullptr, nullptr, nullptr,
                                                           INTERNET_FLAG_NO_CACHE_WRITE | (Target.Secure ? INTERNET_FLAG_SECURE : 0), 0)
                                         : nullptr);
    if (!Request.Value) {
        Error(6, "Cannot connect to server " + URLHost(Address));
        return false;
    }
    TLocalFileReader Input(LocalFile);
    if (!Input.Opened()) {
        Error(1, "Cannot open source file " + LocalFile);
        return false;
    }
    const Cardinal Size = Cardinal(Input.Size());
    auto NetworkError = [&] {
        DWORD Code = GetLastError();
        Error(Integer(Code), WinInetErrorText(Code));
        return false;
    };

    INTERNET_BUFFERS Buffers;
    Buffers.dwBufferTotal = Size;
    if (!HttpSendRequestEx(Request.Value, &Buffers, nullptr, HSR_INITIATE, 0)) return NetworkError();
    Cardinal Start = GetTickCount();
    char Buffer[NetCopyBlockSize];
    Int64 Done = 0;
    Integer Read = NetCopyBlockSize;
    while (Read == Integer(NetCopyBlockSize) && !FCancelRequested) {
        Read = Input.Read(Buffer, NetCopyBlockSize);
        if (Read < 0) {
            Error(4, "Error reading source file " + LocalFile);
            return false;
        }
        DWORD Written = 0;
        if (!InternetWriteFile(Request.Value, Buffer, DWORD(Read), &Written)) return NetworkError();
        Done += Read;
        BlockStep(Done, Size, Start, FDlgUpload);
    }
    if (FCancelRequested) return false;  // closing the request ends it
    if (!HttpEndRequest(Request.Value, nullptr, 0, 0)) return NetworkError();
    DWORD Status = QueryNumber(Request.Value, HTTP_QUERY_STATUS_CODE);
    if (Status >= 300) {
        Error(Integer(Status), "Returned http error code " + IntToStr(Integer(Status)));
        return false;
    }
    return Done == Size;
}

// Copies Source into Output block by block, with progress, until the end or a cancel; false after
// an error event.
bool TNetCopy::ReceiveBlocks(HINTERNET Source, const String& SourceName, TStream& Output,
                             const String& Target, Int64 Size, Int64& Done) {
    const Cardinal Start = GetTickCount();
    char Buffer[NetCopyBlockSize];
    Done = 0;
    DWORD Read = NetCopyBlockSize;
    while (Read != 0 && !FCancelRequested) {
        ProcessMessages();
        if (!InternetReadFile(Source, Buffer, NetCopyBlockSize, &Read)) {
            Error(4, "Error reading source file " + SourceName);
            return false;
        }
        if (Output.Write(Buffer, Integer(Read)) != Integer(Read)) {
            Error(5, "Error writing to destination file " + Target);
            return false;
        }
        Done += Read;
        BlockStep(Done, Size, Start, FDlgDwnload);
    }
    return true;
}
