// FTP over libcurl. A connection is one libcurl handle pair whose control connection stays
// logged in between calls. The current directory is kept here and every command names absolute
// paths, so a control connection that libcurl had to reopen behaves the same.
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <ctime>
#include <sstream>

#include "platform/inet/InetPrivate.h"
#include "platform/rtl/SysUtils.h"

namespace {

class TFtpConnection : public TInetObject {
public:
    TFtpConnection(TInetObject* Session, String AHost, INTERNET_PORT APort, String AUser,
                   String APassword, bool APassive)
        : TInetObject(Session), Host(std::move(AHost)), Port(APort), User(std::move(AUser)),
          Password(std::move(APassword)), Passive(APassive), Multi(curl_multi_init()),
          Easy(curl_easy_init()) {}
    ~TFtpConnection() override {
        curl_multi_cleanup(Multi);
        curl_easy_cleanup(Easy);
    }

    String BaseUrl() const {
        bool Literal6 = Host.find(':') != String::npos;
        return "ftp://" + (Literal6 ? "[" + Host + "]" : Host) + ":" + std::to_string(Port);
    }
    String EscapedPath(const String& AbsolutePath) const;
    String DirUrl(const String& AbsolutePath) const {
        String Url = BaseUrl() + "/" + EscapedPath(AbsolutePath);
        return Url.back() == '/' ? Url : Url + "/";
    }
    String FileUrl(const String& AbsolutePath) const { return BaseUrl() + "/" + EscapedPath(AbsolutePath); }
    // The absolute, normalised form of a path relative to the current directory.
    String Resolve(const String& Path) const;

    // Sets the options every command of this connection shares.
    void Prepare(const String& Url);
    // Runs one command to its end; the reply text becomes the thread's last response info.
    CURLcode Perform(TCurlTransfer& Transfer);
    CURLcode RunCommand(const String& Url, const String& Command);
    // Runs the commands in order; the first that fails stops the rest.
    CURLcode RunCommands(const String& Url, const std::vector<String>& Commands);
    // The listing of a folder: MLSD, or LIST once the server has refused MLSD.
    CURLcode List(const String& Url, String& Listing);
    CURLcode ReadListing(const String& Url, const char* Command, String& Listing, String& Reply);

    String Host;
    INTERNET_PORT Port;
    String User;
    String Password;
    bool Passive;
    CURLM* Multi;
    CURL* Easy;
    String CurrentDirectory = "/";
    bool FileOpen = false;
    bool MachineListings = true;  // until the server refuses MLSD
    // The upload under way, and the server's reply that its control connection held when libcurl
    // closed it in the middle of the upload.
    TCurlTransfer* Upload = nullptr;
    String ReplyAtClose;
    // The reply with which the server refused the upload under way, when a control connection holds
    // one that libcurl has not read ("451 ..."); empty otherwise.
    String Refusal() const;

private:
    // Opens the sockets libcurl asks for and keeps those to the server's port: its control
    // connection (the data connections go to the ports the server names, or come in).
    static curl_socket_t OpenSocket(void* User, curlsocktype Purpose, curl_sockaddr* Address);
    std::vector<curl_socket_t> FControlSockets;
    // libcurl closes the control connection without reading it when an upload's data could not be
    // sent: the server that refused the data (a full disk) says why there. What it says within a
    // moment is kept.
    static int CloseSocket(void* User, curl_socket_t Socket);
};

// How long a control connection closed in the middle of an upload is read for the server's reply.
constexpr int ReplyAtCloseWaitMs = 2000;

// The last complete final reply line ("451 Failure...") of what a server sent.
String FinalReplyLine(const String& Received) {
    String Reply;
    size_t Start = 0;
    for (size_t End; (End = Received.find('\n', Start)) != String::npos; Start = End + 1) {
        String Line = Received.substr(Start, End - Start);
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        if (Line.size() >= 4 && std::isdigit((unsigned char)Line[0]) && std::isdigit((unsigned char)Line[1]) &&
            std::isdigit((unsigned char)Line[2]) && Line[3] == ' ')
            Reply = Line;
    }
    return Reply;
}

INTERNET_PORT PortOf(const sockaddr& Address) {
    if (Address.sa_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(Address).sin_port);
    if (Address.sa_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(Address).sin6_port);
    return 0;
}

curl_socket_t TFtpConnection::OpenSocket(void* User, curlsocktype Purpose, curl_sockaddr* Address) {
    auto* Self = static_cast<TFtpConnection*>(User);
    const curl_socket_t Socket = ::socket(Address->family, Address->socktype, Address->protocol);
    if (Socket != CURL_SOCKET_BAD && Purpose == CURLSOCKTYPE_IPCXN && PortOf(Address->addr) == Self->Port)
        Self->FControlSockets.push_back(Socket);
    return Socket;
}

String TFtpConnection::Refusal() const {
    for (const curl_socket_t Socket : FControlSockets) {
        char Buffer[4096];
        const ssize_t Count = ::recv(Socket, Buffer, sizeof Buffer, MSG_PEEK | MSG_DONTWAIT);
        const String Reply = Count > 0 ? FinalReplyLine(String(Buffer, size_t(Count))) : String();
        if (!Reply.empty() && (Reply[0] == '4' || Reply[0] == '5')) return Reply;
    }
    return String();
}

int TFtpConnection::CloseSocket(void* User, curl_socket_t Socket) {
    auto* Self = static_cast<TFtpConnection*>(User);
    std::erase(Self->FControlSockets, Socket);
    sockaddr_storage Peer{};
    socklen_t Length = sizeof Peer;
    // Only the control connection of an upload that libcurl itself ends: not its data connection,
    // not a listening socket, and not the end of a cancelled upload.
    if (Self->Upload && !Self->Upload->Done() && Socket != Self->Upload->Socket() &&
        ::getpeername(Socket, reinterpret_cast<sockaddr*>(&Peer), &Length) == 0) {
        String Received;
        const auto Deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ReplyAtCloseWaitMs);
        for (;;) {
            const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now());
            pollfd Wait{Socket, POLLIN, 0};
            if (Left.count() <= 0 || ::poll(&Wait, 1, int(Left.count())) <= 0) break;
            char Buffer[1024];
            const ssize_t Read = ::recv(Socket, Buffer, sizeof Buffer, MSG_DONTWAIT);
            if (Read <= 0) break;
            Received.append(Buffer, size_t(Read));
            if (!FinalReplyLine(Received).empty()) break;
        }
        Self->ReplyAtClose = FinalReplyLine(Received);
    }
    return ::close(Socket);
}

class TFtpFile : public TInetStream {
public:
    TFtpFile(TFtpConnection* Connection, bool Writing) : TInetStream(Connection) {
        Readable = !Writing;
        Writable = Writing;
        Transfer = std::make_unique<TCurlTransfer>(Connection->Easy, Connection->Multi);
        Connection->FileOpen = true;
        Connection->ReplyAtClose.clear();
        if (Writing) Connection->Upload = Transfer.get();
    }
    ~TFtpFile() override {
        auto* Connection = static_cast<TFtpConnection*>(Parent);
        Transfer.reset();  // a download not read to its end is aborted here
        Connection->Upload = nullptr;
        Connection->FileOpen = false;
    }
    // Closing a written file sends its end and waits for the server to take it.
    BOOL Close() override {
        if (!Writable) return TRUE;
        if (!Transfer->Done()) {
            Transfer->WaitUntilAcknowledged();
            Transfer->FinishUpload();
            Transfer->RunToEnd();
        }
        SetLastResponseInfo(Transfer->LastReplyLine);  // a refusal too, however early it came
        if (Transfer->Result() != CURLE_OK) {
            // The reply libcurl did not read, when the server sent one before the connection closed.
            const String& Reply = static_cast<TFtpConnection*>(Parent)->ReplyAtClose;
            if (!Reply.empty()) SetLastResponseInfo(Reply);
            return FailWith(Transfer->Result());
        }
        return TRUE;
    }
};

class TFtpFind : public TInetObject {
public:
    using TInetObject::TInetObject;
    std::vector<WIN32_FIND_DATA> Entries;
    size_t Next = 0;
};

String TFtpConnection::EscapedPath(const String& AbsolutePath) const {
    // "%2F" makes libcurl start at the server's root rather than the login directory.
    String Result = "%2F";
    size_t Start = 1;
    while (Start <= AbsolutePath.size()) {
        size_t Slash = AbsolutePath.find('/', Start);
        if (Slash == String::npos) Slash = AbsolutePath.size();
        String Segment = AbsolutePath.substr(Start, Slash - Start);
        char* Escaped = curl_easy_escape(Easy, Segment.c_str(), int(Segment.size()));
        Result += Escaped;
        curl_free(Escaped);
        if (Slash < AbsolutePath.size()) Result += '/';
        Start = Slash + 1;
    }
    return Result;
}

String TFtpConnection::Resolve(const String& Path) const {
    String Full = !Path.empty() && Path[0] == '/' ? Path : CurrentDirectory + "/" + Path;
    std::vector<String> Segments;
    size_t Start = 0;
    while (Start <= Full.size()) {
        size_t Slash = Full.find('/', Start);
        if (Slash == String::npos) Slash = Full.size();
        String Segment = Full.substr(Start, Slash - Start);
        if (Segment == "..") {
            if (!Segments.empty()) Segments.pop_back();
        } else if (!Segment.empty() && Segment != ".") {
            Segments.push_back(Segment);
        }
        Start = Slash + 1;
    }
    String Result;
    for (const String& Segment : Segments) Result += "/" + Segment;
    return Result.empty() ? "/" : Result;
}

void TFtpConnection::Prepare(const String& Url) {
    curl_easy_reset(Easy);
    Session().ApplyTo(Easy, false);
    curl_easy_setopt(Easy, CURLOPT_URL, Url.c_str());
    curl_easy_setopt(Easy, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(Easy, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_SINGLECWD));
    curl_easy_setopt(Easy, CURLOPT_BUFFERSIZE, 128L * 1024);
    curl_easy_setopt(Easy, CURLOPT_UPLOAD_BUFFERSIZE, 256L * 1024);
    if (!User.empty()) {
        curl_easy_setopt(Easy, CURLOPT_USERNAME, User.c_str());
        curl_easy_setopt(Easy, CURLOPT_PASSWORD, Password.c_str());
    }
    if (!Passive) curl_easy_setopt(Easy, CURLOPT_FTPPORT, "-");
    // A connection keeps the callback it was made with: every command gives the same one.
    curl_easy_setopt(Easy, CURLOPT_CLOSESOCKETFUNCTION, CloseSocket);
    curl_easy_setopt(Easy, CURLOPT_CLOSESOCKETDATA, this);
    curl_easy_setopt(Easy, CURLOPT_OPENSOCKETFUNCTION, OpenSocket);
    curl_easy_setopt(Easy, CURLOPT_OPENSOCKETDATA, this);
}

CURLcode TFtpConnection::Perform(TCurlTransfer& Transfer) {
    Transfer.RunToEnd();
    SetLastResponseInfo(Transfer.LastReplyLine);
    return Transfer.Result();
}

CURLcode TFtpConnection::RunCommand(const String& Url, const String& Command) {
    return RunCommands(Url, Command.empty() ? std::vector<String>{} : std::vector<String>{Command});
}

CURLcode TFtpConnection::RunCommands(const String& Url, const std::vector<String>& Commands) {
    Prepare(Url);
    curl_easy_setopt(Easy, CURLOPT_NOBODY, 1L);
    curl_slist* Quote = nullptr;
    for (const String& Command : Commands) Quote = curl_slist_append(Quote, Command.c_str());
    curl_easy_setopt(Easy, CURLOPT_QUOTE, Quote);
    CURLcode Result;
    {
        TCurlTransfer Transfer(Easy, Multi);
        Transfer.Start(false, true);
        Result = Perform(Transfer);
    }
    curl_easy_setopt(Easy, CURLOPT_QUOTE, nullptr);
    curl_slist_free_all(Quote);
    return Result;
}

// A command the server does not know or has not implemented (500, 502, 504), or rejects as
// such (501 from servers that parse before they look).
bool NotImplemented(const String& Reply) {
    return Reply.size() >= 3 && Reply[0] == '5' && Reply[1] == '0' && std::strchr("0124", Reply[2]);
}

CURLcode TFtpConnection::ReadListing(const String& Url, const char* Command, String& Listing, String& Reply) {
    Prepare(Url);
    curl_easy_setopt(Easy, CURLOPT_CUSTOMREQUEST, Command);
    TCurlTransfer Transfer(Easy, Multi);
    Transfer.Start(false, true);
    const CURLcode Result = Perform(Transfer);
    Listing = Transfer.ReadAll();
    Reply = Transfer.LastReplyLine;
    return Result;
}

CURLcode TFtpConnection::List(const String& Url, String& Listing) {
    String Reply;
    if (MachineListings) {
        const CURLcode Result = ReadListing(Url, "MLSD", Listing, Reply);
        if (Result == CURLE_OK || !NotImplemented(Reply)) return Result;
        MachineListings = false;
    }
    return ReadListing(Url, "LIST", Listing, Reply);
}

bool MatchesMask(const char* Name, const char* Mask) {
    if (*Mask == 0) return *Name == 0;
    if (*Mask == '*') return MatchesMask(Name, Mask + 1) || (*Name && MatchesMask(Name + 1, Mask));
    if (*Name == 0) return false;
    return (*Mask == '?' || *Mask == *Name) && MatchesMask(Name + 1, Mask + 1);
}

TFtpConnection* FtpConnectionOf(HINTERNET Handle) {
    auto* Connection = InetObjectOf<TFtpConnection>(Handle);
    if (Connection && Connection->FileOpen) {
        SetLastError(ERROR_FTP_TRANSFER_IN_PROGRESS);
        return nullptr;
    }
    return Connection;
}

// A path for the server: text without line breaks, which would end the command early.
bool CheckPath(LPCSTR Path) {
    if (Path && !HasLineBreak(Path)) return true;
    SetLastError(ERROR_INVALID_PARAMETER);
    return false;
}

// Runs Command with the absolute form of Path.
BOOL RunOnPath(HINTERNET hConnect, const char* Command, LPCSTR Path) {
    TFtpConnection* Connection = FtpConnectionOf(hConnect);
    if (!Connection || !CheckPath(Path)) return FALSE;
    CURLcode Result = Connection->RunCommand(Connection->BaseUrl() + "/", String(Command) + " " + Connection->Resolve(Path));
    return Result == CURLE_OK ? TRUE : FailWith(Result);
}

}  // namespace

HINTERNET ConnectFtp(TInetObject* Session, const String& Host, INTERNET_PORT Port,
                     const String& User, const String& Password, bool Passive) {
    if (HasLineBreak(User) || HasLineBreak(Password)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto Connection = std::make_unique<TFtpConnection>(
        Session, Host, Port ? Port : INTERNET_DEFAULT_FTP_PORT, User, Password, Passive);
    CURLcode Result = Connection->RunCommand(Connection->BaseUrl() + "/", "");
    if (Result != CURLE_OK) {
        FailWith(Result == CURLE_REMOTE_ACCESS_DENIED ? CURLE_LOGIN_DENIED : Result);
        return nullptr;
    }
    char* EntryPath = nullptr;
    if (curl_easy_getinfo(Connection->Easy, CURLINFO_FTP_ENTRY_PATH, &EntryPath) == CURLE_OK && EntryPath)
        Connection->CurrentDirectory = Connection->Resolve(String("/") + EntryPath);
    return RegisterInetObject(std::move(Connection));
}

BOOL FtpGetCurrentDirectory(HINTERNET hConnect, LPSTR lpszCurrentDirectory,
                            DWORD* lpdwCurrentDirectory) {
    auto* Connection = InetObjectOf<TFtpConnection>(hConnect);
    if (!Connection) return FALSE;
    const String& Directory = Connection->CurrentDirectory;
    if (!lpdwCurrentDirectory) return FailWith(DWORD(ERROR_INVALID_PARAMETER));
    if (!lpszCurrentDirectory || *lpdwCurrentDirectory < Directory.size() + 1) {
        *lpdwCurrentDirectory = DWORD(Directory.size() + 1);
        return FailWith(DWORD(ERROR_INSUFFICIENT_BUFFER));
    }
    std::memcpy(lpszCurrentDirectory, Directory.c_str(), Directory.size() + 1);
    *lpdwCurrentDirectory = DWORD(Directory.size());
    return TRUE;
}

BOOL FtpSetCurrentDirectory(HINTERNET hConnect, LPCSTR lpszDirectory) {
    TFtpConnection* Connection = FtpConnectionOf(hConnect);
    if (!Connection || !CheckPath(lpszDirectory)) return FALSE;
    String Target = Connection->Resolve(lpszDirectory);
    // Changing into the directory is the test that it exists.
    CURLcode Result = Connection->RunCommand(Connection->DirUrl(Target), "");
    if (Result != CURLE_OK) return FailWith(Result);
    Connection->CurrentDirectory = Target;
    return TRUE;
}

BOOL FtpCreateDirectory(HINTERNET hConnect, LPCSTR lpszDirectory) { return RunOnPath(hConnect, "MKD", lpszDirectory); }

BOOL FtpRemoveDirectory(HINTERNET hConnect, LPCSTR lpszDirectory) { return RunOnPath(hConnect, "RMD", lpszDirectory); }

BOOL FtpDeleteFile(HINTERNET hConnect, LPCSTR lpszFileName) { return RunOnPath(hConnect, "DELE", lpszFileName); }

BOOL FtpRenameFile(HINTERNET hConnect, LPCSTR lpszExisting, LPCSTR lpszNew) {
    TFtpConnection* Connection = FtpConnectionOf(hConnect);
    if (!Connection || !CheckPath(lpszExisting) || !CheckPath(lpszNew)) return FALSE;
    CURLcode Result = Connection->RunCommands(Connection->BaseUrl() + "/",
                                              {"RNFR " + Connection->Resolve(lpszExisting),
                                               "RNTO " + Connection->Resolve(lpszNew)});
    return Result == CURLE_OK ? TRUE : FailWith(Result);
}

HINTERNET FtpFindFirstFile(HINTERNET hConnect, LPCSTR lpszSearchFile, LPWIN32_FIND_DATA lpFindFileData,
                           DWORD /*dwFlags*/, DWORD_PTR /*dwContext*/) {
    TFtpConnection* Connection = FtpConnectionOf(hConnect);
    String Search = lpszSearchFile ? lpszSearchFile : "";
    if (!Connection || !CheckPath(Search.c_str())) return nullptr;
    size_t Slash = Search.rfind('/');
    String Directory = Slash == String::npos ? "." : Search.substr(0, Slash + 1);
    String Mask = Slash == String::npos ? Search : Search.substr(Slash + 1);

    String Listing;
    CURLcode Result = Connection->List(Connection->DirUrl(Connection->Resolve(Directory)), Listing);
    if (Result != CURLE_OK) {
        FailWith(Result);
        return nullptr;
    }
    auto Find = std::make_unique<TFtpFind>(Connection);
    const Int64 Now = Int64(std::time(nullptr));
    std::istringstream Lines(Listing);
    for (String Line; std::getline(Lines, Line);) {
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        WIN32_FIND_DATA Data;
        if (ParseFtpListingLine(Line, Connection->MachineListings, Now, Data) &&
            (Mask.empty() || MatchesMask(Data.cFileName, Mask.c_str())))
            Find->Entries.push_back(Data);
    }
    if (Find->Entries.empty()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return nullptr;
    }
    if (lpFindFileData) *lpFindFileData = Find->Entries[0];
    Find->Next = 1;
    return RegisterInetObject(std::move(Find));
}

BOOL InternetFindNextFile(HINTERNET hFind, LPVOID lpvFindData) {
    auto* Find = InetObjectOf<TFtpFind>(hFind);
    if (!Find) return FALSE;
    if (Find->Next >= Find->Entries.size()) return FailWith(DWORD(ERROR_NO_MORE_FILES));
    if (lpvFindData) *static_cast<WIN32_FIND_DATA*>(lpvFindData) = Find->Entries[Find->Next];
    ++Find->Next;
    return TRUE;
}

HINTERNET FtpOpenFile(HINTERNET hConnect, LPCSTR lpszFileName, DWORD dwAccess, DWORD dwFlags,
                      DWORD_PTR /*dwContext*/) {
    TFtpConnection* Connection = FtpConnectionOf(hConnect);
    if (!Connection || !CheckPath(lpszFileName)) return nullptr;
    bool Writing = dwAccess == GENERIC_WRITE;
    if (!Writing && dwAccess != GENERIC_READ) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    Connection->Prepare(Connection->FileUrl(Connection->Resolve(lpszFileName)));
    if ((dwFlags & 0x3) == FTP_TRANSFER_TYPE_ASCII) curl_easy_setopt(Connection->Easy, CURLOPT_TRANSFERTEXT, 1L);
    if (Writing) curl_easy_setopt(Connection->Easy, CURLOPT_UPLOAD, 1L);
    auto File = std::make_unique<TFtpFile>(Connection, Writing);
    File->Transfer->Start(Writing);
    File->Transfer->WaitUntilStarted();
    SetLastResponseInfo(File->Transfer->LastReplyLine);
    if (File->Transfer->Done() && File->Transfer->Result() != CURLE_OK) {
        FailWith(File->Transfer->Result());
        return nullptr;
    }
    // From here on the server's only reply is its last: one that refuses the data ends the upload.
    if (Writing) File->Transfer->Refusal = [Connection] { return Connection->Refusal(); };
    return RegisterInetObject(std::move(File));
}

DWORD FtpGetFileSize(HINTERNET hFile, DWORD* lpdwFileSizeHigh) {
    auto* File = InetObjectOf<TFtpFile>(hFile);
    curl_off_t Size = -1;
    if (File) curl_easy_getinfo(File->Transfer->Easy(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &Size);
    if (Size < 0) {
        if (File) SetLastError(ERROR_INTERNET_EXTENDED_ERROR);
        if (lpdwFileSizeHigh) *lpdwFileSizeHigh = 0;
        return INVALID_FILE_SIZE;
    }
    if (lpdwFileSizeHigh) *lpdwFileSizeHigh = DWORD(UInt64(Size) >> 32);
    return DWORD(Size);
}
