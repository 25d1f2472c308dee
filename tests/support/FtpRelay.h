// A relay on 127.0.0.1 between FTP clients and a server, for tests of what a slow, far or failing
// server does to a client: it can hold the server's replies, and at a chosen command run an
// action (kill the client, say) or cut the connection. Only control connections pass through it:
// the data connections go to the addresses the server gives.
#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TFtpRelay {
public:
    explicit TFtpRelay(int ServerPort);
    ~TFtpRelay();
    TFtpRelay(const TFtpRelay&) = delete;
    TFtpRelay& operator=(const TFtpRelay&) = delete;

    int Port() const { return FPort; }
    // Every reply to a command that begins with Prefix ("" for every reply, the greeting too)
    // reaches the client Delay late.
    void DelayReplies(const std::string& Prefix, std::chrono::milliseconds Delay);
    // When the Number-th command from now arrives (counting over all connections, from 1), Action
    // runs before the command goes on; with Cut the command's connection is then closed instead.
    void AtCommand(int Number, std::function<void()> Action, bool Cut);
    // While held, commands wait in the relay; letting go sends them on.
    void Hold(bool Held);
    // Counting starts again from 0, and the command log with it.
    void Restart();
    // The commands relayed since the last restart, "CMD ARG".
    std::vector<std::string> Commands() const;

private:
    struct TConnection;
    void Accept();
    void Relay(std::shared_ptr<TConnection> Connection);
    void Answer(std::shared_ptr<TConnection> Connection);
    // What to do with a command line that arrived: false when the connection is to be cut.
    bool Arrived(TConnection& Connection, const std::string& Line);

    int FServerPort;
    int FListener = -1;
    int FPort = 0;
    std::atomic<bool> FStopping{false};
    mutable std::mutex FLock;
    std::condition_variable FLetGo;
    bool FHeld = false;
    std::vector<std::string> FCommands;
    std::string FDelayPrefix;
    std::chrono::milliseconds FDelay{0};
    int FTriggerAt = 0;
    std::function<void()> FAction;
    bool FCut = false;
    std::vector<std::shared_ptr<TConnection>> FConnections;
    std::vector<std::thread> FThreads;
    std::thread FAcceptor;
};
