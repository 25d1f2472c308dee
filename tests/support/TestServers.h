// Real peers for tests, each started on 127.0.0.1 with an ephemeral port and stopped with its
// fixture: an FTP server (pyftpdlib), an HTTP/HTTPS server (Python standard library, certificate
// made by openssl at start) and an HTTP proxy (tinyproxy) with basic authentication.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"

// A child program that announces its port with a line "PORT <n>" on standard output.
class TPeerProcess {
public:
    // Starts Arguments[0] (a full path) with the arguments; waits for its port line when
    // AnnouncesPort, otherwise for Port to accept connections.
    TPeerProcess(const std::vector<std::string>& Arguments, bool AnnouncesPort, int KnownPort = 0);
    ~TPeerProcess();
    TPeerProcess(const TPeerProcess&) = delete;
    TPeerProcess& operator=(const TPeerProcess&) = delete;
    int Port() const { return FPort; }

private:
    int FPid = -1;
    int FPort = 0;
};

// Runs a program to its end and returns its exit status.
int RunProgram(const std::vector<std::string>& Arguments);
// A port that was free a moment ago (for peers that cannot choose their own).
int FreeLoopbackPort();

class TFtpServerFixture {
public:
    struct TUser {
        std::string Name;
        std::string Password;
        std::string Home;                   // folder below Root(); empty: Root() itself
        std::string Permissions = "elradfmwMT";  // pyftpdlib's letters; "elr" is read-only
    };

    // Users default to "user" with password "secret", home Root(). Without MachineListings the
    // server knows neither MLSD nor MLST, as many servers do not.
    void Start(std::vector<TUser> Users = {{"user", "secret", "", "elradfmwMT"}}, bool Anonymous = false,
               bool MachineListings = true);
    // Modes for the next Start: storing a file whose name starts with Prefix fails as on a full
    // disk ("451"), and with KeepsData the server leaves that file's data connection open and no
    // longer reads it; uploads are read at BytesPerSecond.
    void SetDiskFull(const std::string& Prefix, bool KeepsData = false) {
        FDiskFull = Prefix;
        FFullKeepsData = KeepsData;
    }
    void SetThrottle(int BytesPerSecond) { FThrottle = BytesPerSecond; }
    void Stop() { FProcess.reset(); }
    int Port() const { return FPort; }
    const std::string& Root() const { return FRoot.Path(); }
    const TTempFolder& Folder() const { return FRoot; }
    // Every command received so far, "CMD ARG" (the password masked).
    std::vector<std::string> CommandLog() const;
    // How many of the commands so far were Command ("USER" counts logins).
    int CommandCount(const std::string& Command) const;

private:
    TTempFolder FRoot;
    TTempFolder FLogFolder;
    std::unique_ptr<TPeerProcess> FProcess;
    int FPort = 0;
    std::string FDiskFull;
    bool FFullKeepsData = false;
    int FThrottle = 0;
};

// vsftpd, a server that lists folders only with LIST. It runs as the user who starts it and so
// serves only its anonymous account ("anonymous", any password), which may read, write, create,
// rename and delete in Root().
class TVsftpdFixture {
public:
    void Start();
    // For the next Start: the files it writes stop at Bytes, as on a full disk; an upload beyond
    // them fails, and the server says so ("451 Failure writing to local file.").
    void SetFileSizeLimit(long Bytes) { FFileSizeLimit = Bytes; }
    int Port() const { return FPort; }
    const std::string& Root() const { return FRoot.Path(); }
    const TTempFolder& Folder() const { return FRoot; }

private:
    TTempFolder FRoot;
    TTempFolder FConfig;
    std::unique_ptr<TPeerProcess> FProcess;
    int FPort = 0;
    long FFileSizeLimit = 0;
};

class THttpServerFixture {
public:
    // Basic authentication of /auth/ expects Credentials ("name:password").
    void Start(bool Tls = false, const std::string& Credentials = "user:secret");
    void Stop() { FProcess.reset(); }
    int Port() const { return FPort; }
    const std::string& Root() const { return FRoot.Path(); }
    const TTempFolder& Folder() const { return FRoot; }
    // "http://127.0.0.1:<port>" + Path (https with Tls).
    std::string Url(const std::string& Path) const;
    // The same address through the name "localhost": another host for redirects.
    std::string LocalhostUrl(const std::string& Path) const;
    // The certificate the server presents (PEM), valid for 127.0.0.1 and localhost.
    std::string CertificateFile() const { return FKeys.File("cert.pem"); }
    // One line per request: "METHOD PATH AUTHORIZATION" ("-" when none).
    std::vector<std::string> RequestLog() const;

private:
    TTempFolder FRoot;
    TTempFolder FKeys;
    std::unique_ptr<TPeerProcess> FProcess;
    bool FTls = false;
    int FPort = 0;
};

class TProxyFixture {
public:
    void Start(const std::string& User = "proxyuser", const std::string& Password = "proxysecret");
    void Stop() { FProcess.reset(); }
    int Port() const { return FPort; }
    // "127.0.0.1:<port>"
    std::string Address() const;
    // The proxy's log, with one "Request" line per forwarded request.
    std::string Log() const;

private:
    TTempFolder FFolder;
    std::unique_ptr<TPeerProcess> FProcess;
    int FPort = 0;
};
