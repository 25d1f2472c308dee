// What the files of the inet layer share: the handle objects and the driven libcurl transfer.
#pragma once
#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/inet/WinInet.h"

class TInetSession;

// Every HINTERNET is a number looked up in one table, so a closed or foreign handle is refused
// instead of being used after it was freed.
class TInetObject {
public:
    explicit TInetObject(TInetObject* AParent) : Parent(AParent) {}
    virtual ~TInetObject() = default;
    // Runs when the handle is closed, before it is freed; an upload reports here whether it landed.
    virtual BOOL Close() { return TRUE; }
    // The address of a request (after redirects); false for other handles.
    virtual bool QueryUrl(String& /*Url*/) const { return false; }
    TInetObject* Parent;
    TInetSession& Session();
};

HINTERNET RegisterInetObject(std::unique_ptr<TInetObject> Object);
TInetObject* FindInetObject(HINTERNET Handle);
template <typename T>
T* InetObjectOf(HINTERNET Handle) {
    TInetObject* Object = FindInetObject(Handle);
    if (!Object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    auto* Typed = dynamic_cast<T*>(Object);
    if (!Typed) SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
    return Typed;
}

class TInetSession : public TInetObject {
public:
    TInetSession();
    ~TInetSession() override;
    String Agent;
    DWORD AccessType = INTERNET_OPEN_TYPE_PRECONFIG;
    String Proxy;
    String ProxyUserName;
    String ProxyPassword;
    // Milliseconds; the defaults pass a slow line but no server that holds a transfer for ever. A
    // transfer fails with ERROR_INTERNET_TIMEOUT when it cannot connect in time, or when it moves
    // less than MinimumRate bytes a second for the shorter of the send and receive time-outs that
    // are set (a server that stalls, trickles or never answers).
    DWORD ConnectTimeout = 60000;
    DWORD SendTimeout = 30000;
    DWORD ReceiveTimeout = 30000;
    static constexpr long MinimumRate = 64;
    // The shorter of the send and receive time-outs that are set, 0 when neither is.
    DWORD IdleTimeout() const;
    // Asked while a transfer of the session waits: true ends it with
    // ERROR_INTERNET_OPERATION_CANCELLED.
    std::function<bool()> Cancelled;
    // What the transfers of the session have received (InternetBytesReceived).
    std::atomic<Int64> Received{0};
    // What the server has acknowledged of the session's upload under way (InternetBytesAcknowledged).
    std::atomic<Int64> Acknowledged{0};

    // The options every transfer of this session shares.
    void ApplyTo(CURL* Easy, bool UsesProxy) const;
    // Its HTTP requests keep their connections, names and TLS sessions here, so that one request
    // after another goes over the connection the last one left open.
    CURLSH* Shared = nullptr;

private:
    std::mutex FSharedLocks[CURL_LOCK_DATA_LAST];
};

// Sets the thread's last error from a libcurl result and returns FALSE.
BOOL FailWith(CURLcode Code);
BOOL FailWith(DWORD Error);
DWORD InetErrorOf(CURLcode Code);
void SetLastResponseInfo(const String& Text);
// Copies Text with its NUL; on a short buffer sets ERROR_INSUFFICIENT_BUFFER and the size needed.
BOOL StoreText(const String& Text, LPVOID Buffer, DWORD* Length);

// An empty user logs in anonymously.
HINTERNET ConnectFtp(TInetObject* Session, const String& Host, INTERNET_PORT Port,
                     const String& User, const String& Password, bool Passive);
HINTERNET ConnectHttp(TInetObject* Session, const String& Host, INTERNET_PORT Port);

// One libcurl transfer driven by its caller. Received data waits in Incoming until it is read;
// data to send waits in Outgoing until libcurl asks for it. Either side pauses libcurl when it
// must wait for the caller.
class TCurlTransfer {
public:
    TCurlTransfer(CURL* AEasy, CURLM* AMulti);
    ~TCurlTransfer();
    TCurlTransfer(const TCurlTransfer&) = delete;
    TCurlTransfer& operator=(const TCurlTransfer&) = delete;

    // Installs the data callbacks and adds the easy handle to the multi handle. An unbounded
    // transfer keeps everything it receives (for listings read at the end).
    void Start(bool Upload, bool Unbounded = false);
    // Drives libcurl until data has arrived, libcurl has asked for data, or the transfer ended.
    void WaitUntilStarted();
    void RunToEnd();
    DWORD Read(char* Buffer, DWORD Size);
    String ReadAll();
    void Write(const char* Buffer, DWORD Size);
    // Marks the end of the data to send and drives the transfer to its end.
    void FinishUpload();
    // Drives an upload until the server has acknowledged what the socket holds (or stopped taking
    // it for the idle time-out), so that this wait runs with the cancel check, not inside libcurl.
    void WaitUntilAcknowledged();

    bool Done() const { return FDone; }
    CURLcode Result() const { return FResult; }
    CURL* Easy() const { return FEasy; }
    // The connection an upload's data goes through, once libcurl made it.
    curl_socket_t Socket() const { return FSocket; }

    // Response headers of the last response, names in lower case.
    std::map<String, String> Headers;
    String LastReplyLine;
    // For an upload whose server may refuse it on another connection before its data ends (FTP's
    // control connection): that refusal once the server has sent it, empty before. A refused upload
    // ends at once, failed, with the refusal as its last reply: the server may no longer read.
    std::function<String()> Refusal;

private:
    static size_t WriteCallback(char* Data, size_t Size, size_t Count, void* User);
    static size_t ReadCallback(char* Data, size_t Size, size_t Count, void* User);
    static size_t HeaderCallback(char* Data, size_t Size, size_t Count, void* User);
    static int ProgressCallback(void* User, curl_off_t, curl_off_t, curl_off_t, curl_off_t);
    static int SocketCallback(void* User, curl_socket_t Socket, curlsocktype Purpose);
    // The bytes the socket of an upload holds that the server has not acknowledged.
    Int64 Unacknowledged() const;
    // Whether the connection of an upload was reset: what its socket still holds will never be
    // acknowledged, though the socket goes on counting it.
    bool ConnectionReset() const;
    // Tells the session what of the upload has reached the server: sent, less what the socket holds.
    void NoteAcknowledged() const;
    // An HTTP/1 body over TLS that only the connection's end delimits must end with the peer's
    // close-notify; otherwise it may have been cut short.
    bool EndedWithoutCloseNotify() const;
    // The session whose options the transfer took.
    TInetSession* Session() const;
    bool CancelRequested() const;
    void CountReceived(size_t Bytes) const;
    template <typename Predicate>
    void Drive(Predicate Ready);
    void EndIfRefused();
    void Resume();

    CURL* FEasy;
    CURLM* FMulti;
    bool FAdded = false;
    bool FUnbounded = false;
    bool FDone = false;
    bool FPaused = false;
    bool FAskedForData = false;
    bool FEndOfData = false;
    CURLcode FResult = CURLE_OK;
    std::vector<char> FIncoming;
    size_t FIncomingStart = 0;
    std::vector<char> FOutgoing;
    size_t FOutgoingStart = 0;
    Int64 FReceived = 0;
    const void* FTls = nullptr;  // the TLS connection of the response, when there is one
    curl_socket_t FSocket = CURL_SOCKET_BAD;  // the last socket the transfer opened: an upload's data
    std::chrono::steady_clock::time_point FLastCancelLook;
};

// A handle that reads or writes data through its transfer: an FTP file or an HTTP request.
class TInetStream : public TInetObject {
public:
    using TInetObject::TInetObject;
    BOOL ReadData(char* Buffer, DWORD Size, DWORD* Read);
    BOOL WriteData(const char* Buffer, DWORD Size, DWORD* Written);
    std::unique_ptr<TCurlTransfer> Transfer;  // none before an HTTP request is sent
    bool Readable = true;
    bool Writable = false;
};

// One line of an FTP directory listing as a find record: a machine listing (MLSD facts, "fact=value;
// name"), or a LIST line in the Unix ("-rw-r--r-- 1 owner group size Mon dd hh:mm name") or DOS
// ("mm-dd-yy hh:mmAM <DIR>|size name") form. False for lines that name no entry ("total 8", ".",
// "..", the listed folder itself). NowSeconds (since 1970) places Unix dates that show no year.
bool ParseFtpListingLine(const String& Line, bool Machine, Int64 NowSeconds, WIN32_FIND_DATA& Data);

// The trusted roots for TLS, applied to every transfer.
void ApplyTrustedCertificates(CURL* Easy);
