// HTTP and HTTPS over libcurl. Each request has its own libcurl handles; the response is read
// through the request's transfer as it arrives.
#include "platform/inet/InetPrivate.h"

#include <algorithm>
#include <ctime>

#include "platform/rtl/SysUtils.h"

namespace {

class THttpConnection : public TInetObject {
public:
    THttpConnection(TInetObject* Session, String AHost, INTERNET_PORT APort)
        : TInetObject(Session), Host(std::move(AHost)), Port(APort) {}
    String Host;
    INTERNET_PORT Port;
};

class THttpRequest : public TInetStream {
public:
    THttpRequest(TInetObject* AParent, String AUrl, String AVerb)
        : TInetStream(AParent), Url(std::move(AUrl)), Verb(std::move(AVerb)),
          Easy(curl_easy_init()), Multi(curl_multi_init()) {}
    ~THttpRequest() override {
        Transfer.reset();
        curl_slist_free_all(HeaderList);
        curl_multi_cleanup(Multi);
        curl_easy_cleanup(Easy);
    }
    bool QueryUrl(String& Result) const override {
        char* Effective = nullptr;
        bool Sent = Transfer && curl_easy_getinfo(Easy, CURLINFO_EFFECTIVE_URL, &Effective) == CURLE_OK && Effective;
        Result = Sent ? String(Effective) : Url;
        return true;
    }

    // Sets up the request; BodySize < 0 sends no body.
    void Prepare(const String& Headers, Int64 BodySize);
    // Starts the transfer and waits for the first answer; false with the last error set on failure.
    bool Send();

    String Url;
    String Verb;
    CURL* Easy;
    CURLM* Multi;
    curl_slist* HeaderList = nullptr;
};

bool StartsWithText(const String& Text, const char* Prefix) {
    size_t Length = std::strlen(Prefix);
    return Text.size() >= Length && strncasecmp(Text.c_str(), Prefix, Length) == 0;
}

String HeaderText(LPCSTR Headers, DWORD Length) {
    if (!Headers) return {};
    return Length == DWORD(-1) || Length == 0 ? String(Headers) : String(Headers, strnlen(Headers, Length));
}

void THttpRequest::Prepare(const String& Headers, Int64 BodySize) {
    Session().ApplyTo(Easy, true);
    curl_easy_setopt(Easy, CURLOPT_SHARE, Session().Shared);
    ApplyTrustedCertificates(Easy);
    curl_easy_setopt(Easy, CURLOPT_URL, Url.c_str());
    curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Easy, CURLOPT_BUFFERSIZE, 128L * 1024);
    if (Verb != "GET") curl_easy_setopt(Easy, CURLOPT_CUSTOMREQUEST, Verb.c_str());
    if (Verb == "HEAD") curl_easy_setopt(Easy, CURLOPT_NOBODY, 1L);
    if (BodySize >= 0) {
        curl_easy_setopt(Easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(Easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(BodySize));
        curl_easy_setopt(Easy, CURLOPT_UPLOAD_BUFFERSIZE, 256L * 1024);
        HeaderList = curl_slist_append(HeaderList, "Expect:");
    }
    // Each line becomes one header, so a line break inside a value cannot add another.
    size_t Start = 0;
    while (Start < Headers.size()) {
        const size_t End = std::min(FindLineBreak(Headers, Start), Headers.size());
        String Line = Headers.substr(Start, End - Start);
        if (!Line.empty()) HeaderList = curl_slist_append(HeaderList, Line.c_str());
        Start = End + 1;
    }
    curl_easy_setopt(Easy, CURLOPT_HTTPHEADER, HeaderList);
}

bool THttpRequest::Send() {
    Transfer = std::make_unique<TCurlTransfer>(Easy, Multi);
    Transfer->Start(Writable);
    Transfer->WaitUntilStarted();
    // A failure after the answer began (a body cut short) shows when the body is read.
    long Status = 0;
    curl_easy_getinfo(Easy, CURLINFO_RESPONSE_CODE, &Status);
    if (Transfer->Done() && Transfer->Result() != CURLE_OK && Status == 0) {
        FailWith(Transfer->Result());
        return false;
    }
    return true;
}

THttpRequest* RequestOf(HINTERNET Handle) { return InetObjectOf<THttpRequest>(Handle); }

bool StoreNumber(DWORD Value, LPVOID Buffer, DWORD* Length) {
    if (!Buffer || *Length < sizeof(DWORD)) {
        *Length = sizeof(DWORD);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return false;
    }
    *static_cast<DWORD*>(Buffer) = Value;
    *Length = sizeof(DWORD);
    return true;
}

bool StoreSystemTime(const String& HttpDate, LPVOID Buffer, DWORD* Length) {
    time_t Time = curl_getdate(HttpDate.c_str(), nullptr);
    if (Time < 0) {
        SetLastError(ERROR_HTTP_INVALID_SERVER_RESPONSE);
        return false;
    }
    if (!Buffer || *Length < sizeof(SYSTEMTIME)) {
        *Length = sizeof(SYSTEMTIME);
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return false;
    }
    std::tm Parts{};
    gmtime_r(&Time, &Parts);
    SYSTEMTIME& Result = *static_cast<SYSTEMTIME*>(Buffer);
    Result = SYSTEMTIME{WORD(Parts.tm_year + 1900), WORD(Parts.tm_mon + 1), WORD(Parts.tm_wday),
                        WORD(Parts.tm_mday), WORD(Parts.tm_hour), WORD(Parts.tm_min), WORD(Parts.tm_sec), 0};
    *Length = sizeof(SYSTEMTIME);
    return true;
}

}  // namespace

HINTERNET ConnectHttp(TInetObject* Session, const String& Host, INTERNET_PORT Port) {
    return RegisterInetObject(std::make_unique<THttpConnection>(Session, Host, Port));
}

HINTERNET InternetOpenUrl(HINTERNET hInternet, LPCSTR lpszUrl, LPCSTR lpszHeaders,
                          DWORD dwHeadersLength, DWORD /*dwFlags*/, DWORD_PTR /*dwContext*/) {
    auto* Session = InetObjectOf<TInetSession>(hInternet);
    if (!Session) return nullptr;
    const String Url = InternetEscapeUrl(lpszUrl ? lpszUrl : "");
    if (!StartsWithText(Url, "http://") && !StartsWithText(Url, "https://")) {
        SetLastError(ERROR_INTERNET_UNRECOGNIZED_SCHEME);
        return nullptr;
    }
    auto Request = std::make_unique<THttpRequest>(Session, Url, "GET");
    Request->Prepare(HeaderText(lpszHeaders, dwHeadersLength), -1);
    curl_easy_setopt(Request->Easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(Request->Easy, CURLOPT_MAXREDIRS, 10L);
    if (!Request->Send()) return nullptr;
    return RegisterInetObject(std::move(Request));
}

HINTERNET HttpOpenRequest(HINTERNET hConnect, LPCSTR lpszVerb, LPCSTR lpszObjectName,
                          LPCSTR /*lpszVersion*/, LPCSTR /*lpszReferrer*/, LPCSTR* /*lplpszAcceptTypes*/,
                          DWORD dwFlags, DWORD_PTR /*dwContext*/) {
    auto* Connection = InetObjectOf<THttpConnection>(hConnect);
    if (!Connection) return nullptr;
    bool Secure = dwFlags & INTERNET_FLAG_SECURE;
    INTERNET_PORT Port = Connection->Port ? Connection->Port
                                          : (Secure ? INTERNET_DEFAULT_HTTPS_PORT : INTERNET_DEFAULT_HTTP_PORT);
    String Object = lpszObjectName && *lpszObjectName ? lpszObjectName : "/";
    if (Object[0] != '/') Object = "/" + Object;
    bool Literal6 = Connection->Host.find(':') != String::npos;
    String Url = String(Secure ? "https://" : "http://") +
                 (Literal6 ? "[" + Connection->Host + "]" : Connection->Host) + ":" + std::to_string(Port) + Object;
    String Verb = lpszVerb && *lpszVerb ? lpszVerb : "GET";
    if (Verb.find_first_of(" \r\n") != String::npos) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return RegisterInetObject(std::make_unique<THttpRequest>(Connection, Url, Verb));
}

BOOL HttpSendRequest(HINTERNET hRequest, LPCSTR lpszHeaders, DWORD dwHeadersLength,
                     LPVOID lpOptional, DWORD dwOptionalLength) {
    THttpRequest* Request = RequestOf(hRequest);
    if (!Request) return FALSE;
    if (Request->Transfer) return FailWith(DWORD(ERROR_INTERNET_INCORRECT_HANDLE_STATE));
    bool HasBody = lpOptional && dwOptionalLength > 0;
    Request->Writable = HasBody;
    Request->Prepare(HeaderText(lpszHeaders, dwHeadersLength), HasBody ? Int64(dwOptionalLength) : -1);
    if (!Request->Send()) return FALSE;
    if (!HasBody) return TRUE;
    DWORD Written = 0;
    if (!Request->WriteData(static_cast<const char*>(lpOptional), dwOptionalLength, &Written)) return FALSE;
    Request->Writable = false;
    Request->Transfer->FinishUpload();
    if (Request->Transfer->Done() && Request->Transfer->Result() != CURLE_OK)
        return FailWith(Request->Transfer->Result());
    return TRUE;
}

BOOL HttpSendRequestEx(HINTERNET hRequest, LPINTERNET_BUFFERS lpBuffersIn,
                       LPINTERNET_BUFFERS /*lpBuffersOut*/, DWORD /*dwFlags*/, DWORD_PTR /*dwContext*/) {
    THttpRequest* Request = RequestOf(hRequest);
    if (!Request) return FALSE;
    if (Request->Transfer) return FailWith(DWORD(ERROR_INTERNET_INCORRECT_HANDLE_STATE));
    String Headers = lpBuffersIn ? HeaderText(lpBuffersIn->lpcszHeader, lpBuffersIn->dwHeadersLength) : String();
    Request->Writable = true;
    Request->Prepare(Headers, lpBuffersIn ? lpBuffersIn->dwBufferTotal : 0);
    return Request->Send() ? TRUE : FALSE;
}

BOOL HttpEndRequest(HINTERNET hRequest, LPINTERNET_BUFFERS /*lpBuffersOut*/, DWORD /*dwFlags*/,
                    DWORD_PTR /*dwContext*/) {
    THttpRequest* Request = RequestOf(hRequest);
    if (!Request) return FALSE;
    if (!Request->Transfer || !Request->Writable) return FailWith(DWORD(ERROR_INTERNET_INCORRECT_HANDLE_STATE));
    Request->Writable = false;
    Request->Transfer->FinishUpload();
    if (Request->Transfer->Done() && Request->Transfer->Result() != CURLE_OK)
        return FailWith(Request->Transfer->Result());
    return TRUE;
}

BOOL HttpQueryInfo(HINTERNET hRequest, DWORD dwInfoLevel, LPVOID lpBuffer, DWORD* lpdwBufferLength,
                   DWORD* /*lpdwIndex*/) {
    THttpRequest* Request = RequestOf(hRequest);
    if (!Request) return FALSE;
    if (!lpdwBufferLength) return FailWith(DWORD(ERROR_INVALID_PARAMETER));
    if (!Request->Transfer) return FailWith(DWORD(ERROR_INTERNET_INCORRECT_HANDLE_STATE));
    DWORD Level = dwInfoLevel & 0xFFFF;
    String Value;
    if (Level == HTTP_QUERY_STATUS_CODE) {
        long Code = 0;
        curl_easy_getinfo(Request->Easy, CURLINFO_RESPONSE_CODE, &Code);
        if (Code == 0) return FailWith(DWORD(ERROR_HTTP_HEADER_NOT_FOUND));
        Value = std::to_string(Code);
    } else {
        static const std::map<DWORD, const char*> Names = {
            {HTTP_QUERY_CONTENT_LENGTH, "content-length"}, {HTTP_QUERY_LAST_MODIFIED, "last-modified"}};
        auto Name = Names.find(Level);
        if (Name == Names.end()) return FailWith(DWORD(ERROR_INTERNET_INVALID_OPTION));
        auto Header = Request->Transfer->Headers.find(Name->second);
        if (Header == Request->Transfer->Headers.end()) return FailWith(DWORD(ERROR_HTTP_HEADER_NOT_FOUND));
        Value = Header->second;
    }
    bool Stored;
    if (dwInfoLevel & HTTP_QUERY_FLAG_NUMBER)
        Stored = StoreNumber(DWORD(std::strtoul(Value.c_str(), nullptr, 10)), lpBuffer, lpdwBufferLength);
    else if (dwInfoLevel & HTTP_QUERY_FLAG_SYSTEMTIME)
        Stored = StoreSystemTime(Value, lpBuffer, lpdwBufferLength);
    else
        Stored = StoreText(Value, lpBuffer, lpdwBufferLength);
    return Stored ? TRUE : FALSE;
}
