// A libcurl transfer driven from the caller's reads and writes.
#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/ioctl.h>

#include <mutex>
#include <set>

#include "platform/inet/InetPrivate.h"

namespace {

// The TLS connections whose peer sent close-notify. libcurl takes the end of such a connection for
// the end of a body whether or not the peer closed it properly, so the alert is watched here.
std::mutex ClosedLock;
std::set<const SSL*> ClosedConnections;

void WatchAlerts(const SSL* Connection, int Where, int Value) {
    std::lock_guard Guard(ClosedLock);
    if (Where & SSL_CB_HANDSHAKE_START)
        ClosedConnections.erase(Connection);  // a new connection at the address of an old one
    else if ((Where & SSL_CB_READ_ALERT) == SSL_CB_READ_ALERT && (Value & 0xFF) == SSL_AD_CLOSE_NOTIFY)
        ClosedConnections.insert(Connection);
}

CURLcode WatchContext(CURL*, void* Context, void*) {
    SSL_CTX_set_info_callback(static_cast<SSL_CTX*>(Context), WatchAlerts);
    return CURLE_OK;
}

bool ReceivedCloseNotify(const void* Connection) {
    std::lock_guard Guard(ClosedLock);
    return ClosedConnections.erase(static_cast<const SSL*>(Connection)) > 0;
}

// Received data beyond this waits inside libcurl (paused) until the caller reads.
constexpr size_t IncomingLimit = 1 << 20;
// Data to send is handed to libcurl in batches of this size.
constexpr size_t OutgoingBatch = 256 << 10;

String TrimLineEnd(const char* Data, size_t Size) {
    String Line(Data, Size);
    while (!Line.empty() && (Line.back() == '\r' || Line.back() == '\n')) Line.pop_back();
    return Line;
}

}  // namespace

TCurlTransfer::TCurlTransfer(CURL* AEasy, CURLM* AMulti) : FEasy(AEasy), FMulti(AMulti) {}

TCurlTransfer::~TCurlTransfer() {
    if (FAdded) curl_multi_remove_handle(FMulti, FEasy);
}

void TCurlTransfer::Start(bool Upload, bool Unbounded) {
    FUnbounded = Unbounded;
    curl_easy_setopt(FEasy, CURLOPT_WRITEFUNCTION, WriteCallback);
    curl_easy_setopt(FEasy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(FEasy, CURLOPT_HEADERFUNCTION, HeaderCallback);
    curl_easy_setopt(FEasy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(FEasy, CURLOPT_SSL_CTX_FUNCTION, WatchContext);
    curl_easy_setopt(FEasy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(FEasy, CURLOPT_XFERINFOFUNCTION, ProgressCallback);
    curl_easy_setopt(FEasy, CURLOPT_XFERINFODATA, this);
    if (Upload) {
        if (TInetSession* Owner = Session()) Owner->Acknowledged = 0;
        curl_easy_setopt(FEasy, CURLOPT_READFUNCTION, ReadCallback);
        curl_easy_setopt(FEasy, CURLOPT_READDATA, this);
        curl_easy_setopt(FEasy, CURLOPT_SOCKOPTFUNCTION, SocketCallback);
        curl_easy_setopt(FEasy, CURLOPT_SOCKOPTDATA, this);
    }
    curl_multi_add_handle(FMulti, FEasy);
    FAdded = true;
}

template <typename Predicate>
void TCurlTransfer::Drive(Predicate Ready) {
    while (!FDone && !Ready()) {
        if (CancelRequested()) {
            FDone = true;
            FResult = CURLE_ABORTED_BY_CALLBACK;
            break;
        }
        int Running = 0;
        curl_multi_perform(FMulti, &Running);
        int Left = 0;
        while (CURLMsg* Message = curl_multi_info_read(FMulti, &Left))
            if (Message->msg == CURLMSG_DONE && Message->easy_handle == FEasy) {
                FDone = true;
                FResult = Message->data.result;
                if (FResult == CURLE_OK && EndedWithoutCloseNotify()) FResult = CURLE_PARTIAL_FILE;
            }
        EndIfRefused();
        NoteAcknowledged();
        if (FDone || Ready()) break;
        curl_multi_poll(FMulti, nullptr, 0, 100, nullptr);
    }
}

void TCurlTransfer::EndIfRefused() {
    // Once the data has all been given, libcurl reads the server's last reply itself.
    if (FDone || FEndOfData || !Refusal) return;
    String Reply = Refusal();
    if (Reply.empty()) return;
    FDone = true;
    FResult = CURLE_UPLOAD_FAILED;
    LastReplyLine = std::move(Reply);
}

bool TCurlTransfer::EndedWithoutCloseNotify() const {
    if (!FTls || FReceived == 0 || Headers.count("content-length")) return false;
    const auto Encoding = Headers.find("transfer-encoding");
    if (Encoding != Headers.end() && Encoding->second.find("chunked") != String::npos) return false;
    long Version = 0;
    curl_easy_getinfo(FEasy, CURLINFO_HTTP_VERSION, &Version);
    return (Version == CURL_HTTP_VERSION_1_0 || Version == CURL_HTTP_VERSION_1_1) && !ReceivedCloseNotify(FTls);
}

TInetSession* TCurlTransfer::Session() const {
    TInetSession* Result = nullptr;
    curl_easy_getinfo(FEasy, CURLINFO_PRIVATE, &Result);
    return Result;
}

bool TCurlTransfer::CancelRequested() const {
    const TInetSession* Owner = Session();
    return Owner && Owner->Cancelled && Owner->Cancelled();
}

void TCurlTransfer::CountReceived(size_t Bytes) const {
    if (TInetSession* Owner = Session()) Owner->Received += Int64(Bytes);
}

void TCurlTransfer::Resume() {
    if (!FPaused) return;
    FPaused = false;
    curl_easy_pause(FEasy, CURLPAUSE_CONT);
}

void TCurlTransfer::WaitUntilStarted() {
    Drive([this] { return FIncoming.size() > FIncomingStart || FAskedForData; });
}

void TCurlTransfer::RunToEnd() {
    Drive([] { return false; });
}

DWORD TCurlTransfer::Read(char* Buffer, DWORD Size) {
    Drive([this] { return FIncoming.size() > FIncomingStart; });
    size_t Count = std::min<size_t>(Size, FIncoming.size() - FIncomingStart);
    if (Count == 0) return 0;
    std::memcpy(Buffer, FIncoming.data() + FIncomingStart, Count);
    FIncomingStart += Count;
    if (FIncomingStart == FIncoming.size()) {
        FIncoming.clear();
        FIncomingStart = 0;
    }
    Resume();
    return DWORD(Count);
}

String TCurlTransfer::ReadAll() {
    String All(FIncoming.begin() + FIncomingStart, FIncoming.end());
    FIncoming.clear();
    FIncomingStart = 0;
    return All;
}

void TCurlTransfer::Write(const char* Buffer, DWORD Size) {
    FOutgoing.insert(FOutgoing.end(), Buffer, Buffer + Size);
    if (FOutgoing.size() - FOutgoingStart < OutgoingBatch) return;
    Resume();
    Drive([this] { return FOutgoingStart == FOutgoing.size(); });
}

void TCurlTransfer::WaitUntilAcknowledged() {
    using namespace std::chrono;
    const TInetSession* Owner = Session();
    const milliseconds Stall(Owner && Owner->IdleTimeout() ? Owner->IdleTimeout() : 30000);
    Int64 Left = -1;
    auto Moved = steady_clock::now();
    Resume();
    // libcurl asks for more only once it has sent all it took.
    Drive([&] {
        if (!FPaused || FOutgoingStart != FOutgoing.size()) return false;
        NoteAcknowledged();
        if (const Int64 Now = Unacknowledged(); Now != Left) {
            Left = Now;
            Moved = steady_clock::now();
        }
        return Left <= 0 || ConnectionReset() || steady_clock::now() - Moved > Stall;
    });
}

bool TCurlTransfer::ConnectionReset() const {
    tcp_info Info{};
    socklen_t Length = sizeof Info;
    return FSocket != CURL_SOCKET_BAD && ::getsockopt(FSocket, IPPROTO_TCP, TCP_INFO, &Info, &Length) == 0 &&
           Info.tcpi_state == TCP_CLOSE;
}

Int64 TCurlTransfer::Unacknowledged() const {
    int Held = 0;
    if (FDone || FSocket == CURL_SOCKET_BAD || ::ioctl(FSocket, SIOCOUTQ, &Held) != 0) return 0;
    return Held;
}

void TCurlTransfer::NoteAcknowledged() const {
    TInetSession* Owner = Session();
    curl_off_t Sent = 0;
    if (!Owner || FSocket == CURL_SOCKET_BAD || curl_easy_getinfo(FEasy, CURLINFO_SIZE_UPLOAD_T, &Sent) != CURLE_OK) return;
    Owner->Acknowledged = std::max<Int64>(Int64(Sent) - Unacknowledged(), 0);
}

void TCurlTransfer::FinishUpload() {
    FEndOfData = true;
    Resume();
    Drive([this] { return FIncoming.size() > FIncomingStart; });
}

size_t TCurlTransfer::WriteCallback(char* Data, size_t Size, size_t Count, void* User) {
    auto* Self = static_cast<TCurlTransfer*>(User);
    size_t Bytes = Size * Count;
    if (!Self->FUnbounded && Self->FIncoming.size() - Self->FIncomingStart >= IncomingLimit) {
        Self->FPaused = true;
        return CURL_WRITEFUNC_PAUSE;
    }
    Self->FReceived += Int64(Bytes);
    Self->CountReceived(Bytes);
    Self->FIncoming.insert(Self->FIncoming.end(), Data, Data + Bytes);
    return Bytes;
}

size_t TCurlTransfer::ReadCallback(char* Data, size_t Size, size_t Count, void* User) {
    auto* Self = static_cast<TCurlTransfer*>(User);
    Self->FAskedForData = true;
    size_t Pending = Self->FOutgoing.size() - Self->FOutgoingStart;
    if (Pending == 0) {
        if (Self->FEndOfData) return 0;
        Self->FPaused = true;
        return CURL_READFUNC_PAUSE;
    }
    size_t Bytes = std::min(Pending, Size * Count);
    std::memcpy(Data, Self->FOutgoing.data() + Self->FOutgoingStart, Bytes);
    Self->FOutgoingStart += Bytes;
    if (Self->FOutgoingStart == Self->FOutgoing.size()) {
        Self->FOutgoing.clear();
        Self->FOutgoingStart = 0;
    }
    return Bytes;
}

// libcurl also waits inside itself, for the server's last reply once the data is sent: it calls
// this about every second then, so the cancel check runs there too.
int TCurlTransfer::ProgressCallback(void* User, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* Self = static_cast<TCurlTransfer*>(User);
    const auto Now = std::chrono::steady_clock::now();
    if (Now - Self->FLastCancelLook < std::chrono::milliseconds(100)) return 0;
    Self->FLastCancelLook = Now;
    return Self->CancelRequested() ? 1 : 0;
}

int TCurlTransfer::SocketCallback(void* User, curl_socket_t Socket, curlsocktype) {
    static_cast<TCurlTransfer*>(User)->FSocket = Socket;
    return CURL_SOCKOPT_OK;
}

size_t TCurlTransfer::HeaderCallback(char* Data, size_t Size, size_t Count, void* User) {
    auto* Self = static_cast<TCurlTransfer*>(User);
    size_t Bytes = Size * Count;
    Self->CountReceived(Bytes);
    String Line = TrimLineEnd(Data, Bytes);
    if (Line.rfind("HTTP/", 0) == 0) {
        Self->Headers.clear();
        curl_tlssessioninfo* Tls = nullptr;
        Self->FTls = curl_easy_getinfo(Self->FEasy, CURLINFO_TLS_SSL_PTR, &Tls) == CURLE_OK && Tls &&
                             Tls->backend == CURLSSLBACKEND_OPENSSL
                         ? Tls->internals
                         : nullptr;
    } else if (auto Colon = Line.find(':'); Colon != String::npos) {
        String Name = Line.substr(0, Colon);
        std::transform(Name.begin(), Name.end(), Name.begin(), [](unsigned char C) { return std::tolower(C); });
        size_t ValueStart = Line.find_first_not_of(" \t", Colon + 1);
        Self->Headers[Name] = ValueStart == String::npos ? String() : Line.substr(ValueStart);
    }
    if (!Line.empty()) Self->LastReplyLine = Line;
    return Bytes;
}

BOOL TInetStream::ReadData(char* Buffer, DWORD Size, DWORD* Read) {
    if (!Readable || !Transfer) return FailWith(DWORD(ERROR_INTERNET_INCORRECT_HANDLE_STATE));
    *Read = Transfer->Read(Buffer, Size);
    if (*Read == 0 && Transfer->Result() != CURLE_OK) return FailWith(Transfer->Result());
    return TRUE;
}

BOOL TInetStream::WriteData(const char* Buffer, DWORD Size, DWORD* Written) {
    if (!Writable || !Transfer) return FailWith(DWORD(ERROR_INTERNET_INCORRECT_HANDLE_STATE));
    // A transfer that ended before its data was all sent failed, whatever libcurl says.
    if (Transfer->Done())
        return FailWith(Transfer->Result() != CURLE_OK ? InetErrorOf(Transfer->Result())
                                                       : ERROR_INTERNET_CONNECTION_ABORTED);
    Transfer->Write(Buffer, Size);
    if (Transfer->Done() && Transfer->Result() != CURLE_OK) return FailWith(Transfer->Result());
    *Written = Size;
    return TRUE;
}

BOOL InternetReadFile(HINTERNET hFile, LPVOID lpBuffer, DWORD dwNumberOfBytesToRead,
                      DWORD* lpdwNumberOfBytesRead) {
    if (!lpdwNumberOfBytesRead) return FailWith(DWORD(ERROR_INVALID_PARAMETER));
    *lpdwNumberOfBytesRead = 0;
    auto* Stream = InetObjectOf<TInetStream>(hFile);
    return Stream ? Stream->ReadData(static_cast<char*>(lpBuffer), dwNumberOfBytesToRead, lpdwNumberOfBytesRead)
                  : FALSE;
}

BOOL InternetWriteFile(HINTERNET hFile, LPCVOID lpBuffer, DWORD dwNumberOfBytesToWrite,
                       DWORD* lpdwNumberOfBytesWritten) {
    if (!lpdwNumberOfBytesWritten) return FailWith(DWORD(ERROR_INVALID_PARAMETER));
    *lpdwNumberOfBytesWritten = 0;
    auto* Stream = InetObjectOf<TInetStream>(hFile);
    return Stream ? Stream->WriteData(static_cast<const char*>(lpBuffer), dwNumberOfBytesToWrite,
                                      lpdwNumberOfBytesWritten)
                  : FALSE;
}
