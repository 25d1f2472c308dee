// Handles, sessions, options and the error texts of the inet layer.
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/inet/InetPrivate.h"

namespace {

std::mutex TableLock;
std::map<std::uintptr_t, std::unique_ptr<TInetObject>>& Table() {
    static std::map<std::uintptr_t, std::unique_ptr<TInetObject>> Objects;
    return Objects;
}
std::uintptr_t NextHandle = 0x1000;

thread_local String LastResponseInfo;

std::mutex TrustLock;
std::vector<String> TrustedFiles;
String TrustedBundle;  // the system's bundle followed by TrustedFiles, built when needed

void CurlGlobalInit() {
    static std::once_flag Once;
    std::call_once(Once, [] { curl_global_init(CURL_GLOBAL_ALL); });
}

String ReadWholeFile(const String& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::ostringstream Out;
    Out << In.rdbuf();
    return Out.str();
}

// Takes Handle and everything opened on it out of the table, the handles opened on it first.
void Detach(TInetObject* Object, std::vector<std::unique_ptr<TInetObject>>& Detached) {
    auto& Objects = Table();
    std::vector<TInetObject*> Children;
    for (auto& [Id, Child] : Objects)
        if (Child->Parent == Object) Children.push_back(Child.get());
    for (TInetObject* Child : Children) Detach(Child, Detached);
    auto It = std::find_if(Objects.begin(), Objects.end(), [&](auto& Entry) { return Entry.second.get() == Object; });
    Detached.push_back(std::move(It->second));
    Objects.erase(It);
}

}  // namespace

TInetSession& TInetObject::Session() {
    TInetObject* Object = this;
    while (Object->Parent) Object = Object->Parent;
    return static_cast<TInetSession&>(*Object);
}

HINTERNET RegisterInetObject(std::unique_ptr<TInetObject> Object) {
    std::lock_guard Guard(TableLock);
    std::uintptr_t Id = NextHandle++;
    Table()[Id] = std::move(Object);
    return reinterpret_cast<HINTERNET>(Id);
}

TInetObject* FindInetObject(HINTERNET Handle) {
    std::lock_guard Guard(TableLock);
    auto It = Table().find(reinterpret_cast<std::uintptr_t>(Handle));
    return It == Table().end() ? nullptr : It->second.get();
}

DWORD TInetSession::IdleTimeout() const {
    return SendTimeout && ReceiveTimeout ? std::min(SendTimeout, ReceiveTimeout) : std::max(SendTimeout, ReceiveTimeout);
}

TInetSession::TInetSession() : TInetObject(nullptr), Shared(curl_share_init()) {
    if (!Shared) return;
    curl_share_setopt(Shared, CURLSHOPT_USERDATA, this);
    curl_share_setopt(Shared, CURLSHOPT_LOCKFUNC, +[](CURL*, curl_lock_data Data, curl_lock_access, void* Self) {
        static_cast<TInetSession*>(Self)->FSharedLocks[Data].lock();
    });
    curl_share_setopt(Shared, CURLSHOPT_UNLOCKFUNC, +[](CURL*, curl_lock_data Data, void* Self) {
        static_cast<TInetSession*>(Self)->FSharedLocks[Data].unlock();
    });
    for (const curl_lock_data Data : {CURL_LOCK_DATA_CONNECT, CURL_LOCK_DATA_DNS, CURL_LOCK_DATA_SSL_SESSION})
        curl_share_setopt(Shared, CURLSHOPT_SHARE, Data);
}

// The handles opened on the session are closed before it, so none uses what it shares.
TInetSession::~TInetSession() { curl_share_cleanup(Shared); }

void TInetSession::ApplyTo(CURL* Easy, bool UsesProxy) const {
    curl_easy_setopt(Easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(Easy, CURLOPT_USERAGENT, Agent.c_str());
    curl_easy_setopt(Easy, CURLOPT_PRIVATE, this);  // for the cancel check and the count of bytes received
    if (ConnectTimeout) curl_easy_setopt(Easy, CURLOPT_CONNECTTIMEOUT_MS, long(ConnectTimeout));
    if (const DWORD Idle = IdleTimeout()) {
        long Seconds = long((Idle + 999) / 1000);
        curl_easy_setopt(Easy, CURLOPT_SERVER_RESPONSE_TIMEOUT, Seconds);
        curl_easy_setopt(Easy, CURLOPT_LOW_SPEED_LIMIT, MinimumRate);
        curl_easy_setopt(Easy, CURLOPT_LOW_SPEED_TIME, Seconds);
    }
    if (!UsesProxy || AccessType == INTERNET_OPEN_TYPE_DIRECT) {
        curl_easy_setopt(Easy, CURLOPT_PROXY, "");
    } else if (AccessType == INTERNET_OPEN_TYPE_PROXY) {
        curl_easy_setopt(Easy, CURLOPT_PROXY, Proxy.c_str());
        if (!ProxyUserName.empty()) {
            curl_easy_setopt(Easy, CURLOPT_PROXYUSERNAME, ProxyUserName.c_str());
            curl_easy_setopt(Easy, CURLOPT_PROXYPASSWORD, ProxyPassword.c_str());
            curl_easy_setopt(Easy, CURLOPT_PROXYAUTH, long(CURLAUTH_BASIC));
        }
    }
}

DWORD InetErrorOf(CURLcode Code) {
    switch (Code) {
        case CURLE_OK: return ERROR_SUCCESS;
        case CURLE_UNSUPPORTED_PROTOCOL: return ERROR_INTERNET_UNRECOGNIZED_SCHEME;
        case CURLE_URL_MALFORMAT: return ERROR_INTERNET_INVALID_URL;
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_RESOLVE_HOST: return ERROR_INTERNET_NAME_NOT_RESOLVED;
        case CURLE_COULDNT_CONNECT: return ERROR_INTERNET_CANNOT_CONNECT;
        case CURLE_OPERATION_TIMEDOUT: return ERROR_INTERNET_TIMEOUT;
        case CURLE_LOGIN_DENIED: return ERROR_INTERNET_LOGIN_FAILURE;
        case CURLE_PEER_FAILED_VERIFICATION: return ERROR_INTERNET_INVALID_CA;
        case CURLE_SSL_CONNECT_ERROR: return ERROR_INTERNET_SECURE_FAILURE;
        case CURLE_PARTIAL_FILE:
        case CURLE_GOT_NOTHING:
        case CURLE_RECV_ERROR: return ERROR_INTERNET_CONNECTION_ABORTED;
        case CURLE_SEND_ERROR: return ERROR_INTERNET_CONNECTION_RESET;
        case CURLE_TOO_MANY_REDIRECTS: return ERROR_HTTP_REDIRECT_FAILED;
        case CURLE_WEIRD_SERVER_REPLY: return ERROR_HTTP_INVALID_SERVER_RESPONSE;
        case CURLE_ABORTED_BY_CALLBACK: return ERROR_INTERNET_OPERATION_CANCELLED;
        case CURLE_FTP_ACCEPT_FAILED:
        case CURLE_FTP_ACCEPT_TIMEOUT:
        case CURLE_FTP_WEIRD_PASV_REPLY:
        case CURLE_FTP_WEIRD_227_FORMAT:
        case CURLE_FTP_CANT_GET_HOST:
        case CURLE_FTP_PORT_FAILED:
        case CURLE_FTP_COULDNT_SET_TYPE:
        case CURLE_FTP_COULDNT_RETR_FILE:
        case CURLE_FTP_COULDNT_USE_REST:
        case CURLE_REMOTE_ACCESS_DENIED:
        case CURLE_REMOTE_FILE_NOT_FOUND:
        case CURLE_REMOTE_DISK_FULL:
        case CURLE_REMOTE_FILE_EXISTS:
        case CURLE_QUOTE_ERROR:
        case CURLE_UPLOAD_FAILED: return ERROR_INTERNET_EXTENDED_ERROR;
        default: return ERROR_INTERNET_INTERNAL_ERROR;
    }
}

BOOL FailWith(DWORD Error) {
    SetLastError(Error);
    return FALSE;
}

BOOL FailWith(CURLcode Code) { return FailWith(InetErrorOf(Code)); }

void SetLastResponseInfo(const String& Text) { LastResponseInfo = Text; }

BOOL StoreText(const String& Text, LPVOID Buffer, DWORD* Length) {
    if (!Length) return FailWith(DWORD(ERROR_INVALID_PARAMETER));
    if (!Buffer || *Length < Text.size() + 1) {
        *Length = DWORD(Text.size() + 1);
        return FailWith(DWORD(ERROR_INSUFFICIENT_BUFFER));
    }
    std::memcpy(Buffer, Text.c_str(), Text.size() + 1);
    *Length = DWORD(Text.size());
    return true;
}


void ApplyTrustedCertificates(CURL* Easy) {
    std::lock_guard Guard(TrustLock);
    if (TrustedFiles.empty()) return;
    if (TrustedBundle.empty()) {
        char* SystemBundle = nullptr;
        if (curl_easy_getinfo(Easy, CURLINFO_CAINFO, &SystemBundle) == CURLE_OK && SystemBundle)
            TrustedBundle = ReadWholeFile(SystemBundle) + "\n";
        for (const String& File : TrustedFiles) TrustedBundle += ReadWholeFile(File) + "\n";
    }
    curl_blob Blob{TrustedBundle.data(), TrustedBundle.size(), CURL_BLOB_COPY};
    curl_easy_setopt(Easy, CURLOPT_CAINFO_BLOB, &Blob);
}

BOOL InternetSetCancelCheck(HINTERNET hInternet, std::function<bool()> Cancelled) {
    auto* Session = InetObjectOf<TInetSession>(hInternet);
    if (!Session) return FALSE;
    Session->Cancelled = std::move(Cancelled);
    return TRUE;
}

Int64 InternetBytesReceived(HINTERNET hInternet) {
    auto* Session = InetObjectOf<TInetSession>(hInternet);
    return Session ? Session->Received.load() : 0;
}

Int64 InternetBytesAcknowledged(HINTERNET hInternet) {
    auto* Session = InetObjectOf<TInetSession>(hInternet);
    return Session ? Session->Acknowledged.load() : 0;
}

void InternetAddTrustedCertificates(const String& PemFile) {
    std::lock_guard Guard(TrustLock);
    TrustedFiles.push_back(PemFile);
    TrustedBundle.clear();
}

HINTERNET InternetOpen(LPCSTR lpszAgent, DWORD dwAccessType, LPCSTR lpszProxy,
                       LPCSTR /*lpszProxyBypass*/, DWORD /*dwFlags*/) {
    CurlGlobalInit();
    auto Session = std::make_unique<TInetSession>();
    Session->Agent = lpszAgent ? lpszAgent : "";
    Session->AccessType = dwAccessType;
    if (dwAccessType == INTERNET_OPEN_TYPE_PROXY) {
        if (!lpszProxy || !*lpszProxy) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        Session->Proxy = lpszProxy;
    }
    return RegisterInetObject(std::move(Session));
}

HINTERNET InternetConnect(HINTERNET hInternet, LPCSTR lpszServerName, INTERNET_PORT nServerPort,
                          LPCSTR lpszUserName, LPCSTR lpszPassword, DWORD dwService, DWORD dwFlags,
                          DWORD_PTR /*dwContext*/) {
    auto* Session = InetObjectOf<TInetSession>(hInternet);
    if (!Session) return nullptr;
    if (!lpszServerName || !*lpszServerName) {
        SetLastError(ERROR_INTERNET_INVALID_URL);
        return nullptr;
    }
    switch (dwService) {
        case INTERNET_SERVICE_FTP:
            return ConnectFtp(Session, lpszServerName, nServerPort, lpszUserName ? lpszUserName : "",
                              lpszPassword ? lpszPassword : "", dwFlags & INTERNET_FLAG_PASSIVE);
        case INTERNET_SERVICE_HTTP: return ConnectHttp(Session, lpszServerName, nServerPort);
        default: SetLastError(ERROR_INVALID_PARAMETER); return nullptr;
    }
}

BOOL InternetCloseHandle(HINTERNET hInternet) {
    std::vector<std::unique_ptr<TInetObject>> Detached;
    {
        std::lock_guard Guard(TableLock);
        auto It = Table().find(reinterpret_cast<std::uintptr_t>(hInternet));
        if (It == Table().end()) return FailWith(DWORD(ERROR_INVALID_HANDLE));
        Detach(It->second.get(), Detached);
    }
    // Detached lists the handles opened on this one before it: they close first.
    BOOL Result = TRUE;
    for (auto& Object : Detached) {
        Result = Object->Close();
        Object.reset();
    }
    return Result;
}

BOOL InternetSetOption(HINTERNET hInternet, DWORD dwOption, LPVOID lpBuffer, DWORD dwBufferLength) {
    TInetObject* Object = FindInetObject(hInternet);
    if (!Object) return FailWith(DWORD(ERROR_INVALID_HANDLE));
    if (!lpBuffer) return FailWith(DWORD(ERROR_INVALID_PARAMETER));
    TInetSession& Session = Object->Session();
    switch (dwOption) {
        case INTERNET_OPTION_CONNECT_TIMEOUT:
        case INTERNET_OPTION_SEND_TIMEOUT:
        case INTERNET_OPTION_RECEIVE_TIMEOUT: {
            if (dwBufferLength != sizeof(DWORD)) return FailWith(DWORD(ERROR_INTERNET_BAD_OPTION_LENGTH));
            DWORD Value = *static_cast<DWORD*>(lpBuffer);
            if (dwOption == INTERNET_OPTION_CONNECT_TIMEOUT) Session.ConnectTimeout = Value;
            else if (dwOption == INTERNET_OPTION_SEND_TIMEOUT) Session.SendTimeout = Value;
            else Session.ReceiveTimeout = Value;
            return TRUE;
        }
        case INTERNET_OPTION_PROXY_USERNAME:
        case INTERNET_OPTION_PROXY_PASSWORD: {
            String Value(static_cast<const char*>(lpBuffer),
                         strnlen(static_cast<const char*>(lpBuffer), dwBufferLength));
            (dwOption == INTERNET_OPTION_PROXY_USERNAME ? Session.ProxyUserName : Session.ProxyPassword) = Value;
            return TRUE;
        }
        default: return FailWith(DWORD(ERROR_INTERNET_INVALID_OPTION));
    }
}

BOOL InternetQueryOption(HINTERNET hInternet, DWORD dwOption, LPVOID lpBuffer,
                         DWORD* lpdwBufferLength) {
    TInetObject* Object = FindInetObject(hInternet);
    if (!Object) return FailWith(DWORD(ERROR_INVALID_HANDLE));
    if (!lpdwBufferLength) return FailWith(DWORD(ERROR_INVALID_PARAMETER));
    if (dwOption == INTERNET_OPTION_URL) {
        String Url;
        if (!Object->QueryUrl(Url)) return FailWith(DWORD(ERROR_INTERNET_INCORRECT_HANDLE_TYPE));
        return StoreText(Url, lpBuffer, lpdwBufferLength);
    }
    const TInetSession& Session = Object->Session();
    DWORD Value;
    switch (dwOption) {
        case INTERNET_OPTION_CONNECT_TIMEOUT: Value = Session.ConnectTimeout; break;
        case INTERNET_OPTION_SEND_TIMEOUT: Value = Session.SendTimeout; break;
        case INTERNET_OPTION_RECEIVE_TIMEOUT: Value = Session.ReceiveTimeout; break;
        default: return FailWith(DWORD(ERROR_INTERNET_INVALID_OPTION));
    }
    if (!lpBuffer || *lpdwBufferLength < sizeof(DWORD)) {
        *lpdwBufferLength = sizeof(DWORD);
        return FailWith(DWORD(ERROR_INSUFFICIENT_BUFFER));
    }
    *static_cast<DWORD*>(lpBuffer) = Value;
    *lpdwBufferLength = sizeof(DWORD);
    return TRUE;
}

BOOL InternetGetLastResponseInfo(DWORD* lpdwError, LPSTR lpszBuffer, DWORD* lpdwBufferLength) {
    if (lpdwError) *lpdwError = 0;
    return StoreText(LastResponseInfo, lpszBuffer, lpdwBufferLength);
}

String InternetErrorText(DWORD dwError) {
    static const std::map<DWORD, const char*> Texts = {
        {ERROR_INTERNET_TIMEOUT, "The operation timed out"},
        {ERROR_INTERNET_EXTENDED_ERROR, "The server returned extended information"},
        {ERROR_INTERNET_INTERNAL_ERROR, "An internal error occurred in the Internet extensions"},
        {ERROR_INTERNET_INVALID_URL, "The URL is invalid"},
        {ERROR_INTERNET_UNRECOGNIZED_SCHEME, "The URL does not use a recognized protocol"},
        {ERROR_INTERNET_NAME_NOT_RESOLVED, "The server name or address could not be resolved"},
        {ERROR_INTERNET_INVALID_OPTION, "The option is invalid"},
        {ERROR_INTERNET_BAD_OPTION_LENGTH, "The option length is incorrect for the option type"},
        {ERROR_INTERNET_LOGIN_FAILURE, "The login request was denied"},
        {ERROR_INTERNET_OPERATION_CANCELLED, "The operation was canceled"},
        {ERROR_INTERNET_INCORRECT_HANDLE_TYPE, "The handle is of the wrong type for this operation"},
        {ERROR_INTERNET_INCORRECT_HANDLE_STATE, "The handle is in the wrong state for this operation"},
        {ERROR_INTERNET_CANNOT_CONNECT, "A connection with the server could not be established"},
        {ERROR_INTERNET_CONNECTION_ABORTED, "The connection with the server was terminated abnormally"},
        {ERROR_INTERNET_CONNECTION_RESET, "The connection with the server was reset"},
        {ERROR_INTERNET_SEC_CERT_DATE_INVALID, "The server's certificate has expired or is not yet valid"},
        {ERROR_INTERNET_SEC_CERT_CN_INVALID, "The server's certificate does not match its name"},
        {ERROR_INTERNET_INVALID_CA, "The certificate authority is invalid or incorrect"},
        {ERROR_FTP_TRANSFER_IN_PROGRESS, "There is already an FTP request in progress on this session"},
        {ERROR_HTTP_HEADER_NOT_FOUND, "The requested header was not found"},
        {ERROR_HTTP_INVALID_SERVER_RESPONSE, "The server returned an invalid or unrecognized response"},
        {ERROR_HTTP_REDIRECT_FAILED, "The redirection failed"},
        {ERROR_INTERNET_SECURE_FAILURE, "A security error occurred on the secure channel"},
    };
    auto It = Texts.find(dwError);
    return It == Texts.end() ? String() : String(It->second) + "\r\n";
}
