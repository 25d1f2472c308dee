#include "tests/support/FtpRelay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

struct TFtpRelay::TConnection {
    int Client = -1;
    int Server = -1;
    std::mutex LastLock;
    std::string LastCommand;  // the one the server answers now

    void Cut() {
        ::shutdown(Client, SHUT_RDWR);
        ::shutdown(Server, SHUT_RDWR);
    }
    std::string Last() {
        std::lock_guard Guard(LastLock);
        return LastCommand;
    }
};

namespace {

int Listen(int& Port) {
    const int Socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t Length = sizeof Address;
    if (::bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address) != 0 || ::listen(Socket, 16) != 0 ||
        ::getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Length) != 0)
        throw std::runtime_error("the FTP relay cannot listen");
    Port = ntohs(Address.sin_port);
    return Socket;
}

int Connect(int Port) {
    const int Socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_port = htons(uint16_t(Port));
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address) != 0) {
        ::close(Socket);
        return -1;
    }
    return Socket;
}

bool SendAll(int Socket, const std::string& Text) {
    for (size_t Sent = 0; Sent < Text.size();) {
        const ssize_t Count = ::send(Socket, Text.data() + Sent, Text.size() - Sent, MSG_NOSIGNAL);
        if (Count <= 0) return false;
        Sent += size_t(Count);
    }
    return true;
}

// Reads whole lines (ending in "\n") from Socket into Pending, calling Visit for each; false once
// the connection ends or Visit answers false.
template <typename TVisit>
bool ReadLines(int Socket, std::string& Pending, TVisit Visit) {
    char Buffer[4096];
    const ssize_t Count = ::recv(Socket, Buffer, sizeof Buffer, 0);
    if (Count <= 0) return false;
    Pending.append(Buffer, size_t(Count));
    for (size_t End; (End = Pending.find('\n')) != std::string::npos;) {
        const std::string Line = Pending.substr(0, End + 1);
        Pending.erase(0, End + 1);
        if (!Visit(Line)) return false;
    }
    return true;
}

}  // namespace

TFtpRelay::TFtpRelay(int ServerPort) : FServerPort(ServerPort) {
    FListener = Listen(FPort);
    FAcceptor = std::thread([this] { Accept(); });
}

TFtpRelay::~TFtpRelay() {
    FStopping = true;
    Hold(false);
    ::shutdown(FListener, SHUT_RDWR);
    FAcceptor.join();
    {
        std::lock_guard Guard(FLock);
        for (const auto& Connection : FConnections) Connection->Cut();
    }
    for (std::thread& Thread : FThreads) Thread.join();
    for (const auto& Connection : FConnections) {
        ::close(Connection->Client);
        ::close(Connection->Server);
    }
    ::close(FListener);
}

void TFtpRelay::DelayReplies(const std::string& Prefix, std::chrono::milliseconds Delay) {
    std::lock_guard Guard(FLock);
    FDelayPrefix = Prefix;
    FDelay = Delay;
}

void TFtpRelay::AtCommand(int Number, std::function<void()> Action, bool Cut) {
    std::lock_guard Guard(FLock);
    FTriggerAt = int(FCommands.size()) + Number;
    FAction = std::move(Action);
    FCut = Cut;
}

void TFtpRelay::Hold(bool Held) {
    {
        std::lock_guard Guard(FLock);
        FHeld = Held;
    }
    FLetGo.notify_all();
}

void TFtpRelay::Restart() {
    std::lock_guard Guard(FLock);
    FCommands.clear();
    FTriggerAt = 0;
    FAction = nullptr;
}

std::vector<std::string> TFtpRelay::Commands() const {
    std::lock_guard Guard(FLock);
    return FCommands;
}

void TFtpRelay::Accept() {
    while (!FStopping) {
        const int Client = ::accept4(FListener, nullptr, nullptr, SOCK_CLOEXEC);
        if (Client < 0) continue;
        auto Connection = std::make_shared<TConnection>();
        Connection->Client = Client;
        Connection->Server = Connect(FServerPort);
        std::lock_guard Guard(FLock);
        FConnections.push_back(Connection);
        if (Connection->Server < 0) {
            Connection->Cut();
            continue;
        }
        FThreads.emplace_back([this, Connection] { Relay(Connection); });
        FThreads.emplace_back([this, Connection] { Answer(Connection); });
    }
}

bool TFtpRelay::Arrived(TConnection& Connection, const std::string& Line) {
    std::string Command = Line.substr(0, Line.find_last_not_of("\r\n") + 1);
    if (Command.rfind("PASS ", 0) == 0) Command = "PASS ***";
    std::function<void()> Action;
    bool Cut = false;
    {
        std::unique_lock Guard(FLock);
        FLetGo.wait(Guard, [this] { return !FHeld || FStopping; });
        FCommands.push_back(Command);
        if (int(FCommands.size()) == FTriggerAt) {
            Action = std::move(FAction);
            Cut = FCut;
        }
    }
    if (Action) Action();
    std::lock_guard Guard(Connection.LastLock);
    Connection.LastCommand = Command;
    return !Cut;
}

void TFtpRelay::Relay(std::shared_ptr<TConnection> Connection) {
    std::string Pending;
    while (ReadLines(Connection->Client, Pending, [&](const std::string& Line) {
        return Arrived(*Connection, Line) && SendAll(Connection->Server, Line);
    })) {
    }
    Connection->Cut();
}

void TFtpRelay::Answer(std::shared_ptr<TConnection> Connection) {
    std::string Pending;
    while (ReadLines(Connection->Server, Pending, [&](const std::string& Line) {
        std::chrono::milliseconds Delay{0};
        {
            std::lock_guard Guard(FLock);
            if (Connection->Last().rfind(FDelayPrefix, 0) == 0) Delay = FDelay;
        }
        if (Delay.count() > 0) std::this_thread::sleep_for(Delay);
        return SendAll(Connection->Client, Line);
    })) {
    }
    Connection->Cut();
}
