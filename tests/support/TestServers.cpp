#include "tests/support/TestServers.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

constexpr auto StartTimeout = std::chrono::seconds(30);
const std::string Python = "/usr/bin/python3";

std::string SupportScript(const std::string& Name) { return std::string(SHIPWRIGHT_TEST_SUPPORT_DIR) + "/" + Name; }

// Tests talk to loopback only: a proxy from the environment must not catch their requests.
void ClearProxyEnvironment() {
    for (const char* Name : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy", "HTTP_PROXY",
                             "HTTPS_PROXY", "FTP_PROXY", "ALL_PROXY"})
        unsetenv(Name);
}

pid_t Spawn(const std::vector<std::string>& Arguments, int StdoutFd) {
    std::vector<char*> Argv;
    for (const std::string& Argument : Arguments) Argv.push_back(const_cast<char*>(Argument.c_str()));
    Argv.push_back(nullptr);
    posix_spawn_file_actions_t Actions;
    posix_spawn_file_actions_init(&Actions);
    posix_spawn_file_actions_addopen(&Actions, 0, "/dev/null", O_RDONLY, 0);
    if (StdoutFd >= 0) posix_spawn_file_actions_adddup2(&Actions, StdoutFd, 1);
    else posix_spawn_file_actions_addopen(&Actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&Actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t Pid = -1;
    int Error = posix_spawn(&Pid, Argv[0], &Actions, nullptr, Argv.data(), environ);
    posix_spawn_file_actions_destroy(&Actions);
    if (Error != 0) throw std::runtime_error("cannot start " + Arguments[0]);
    return Pid;
}

int ReadAnnouncedPort(int Fd) {
    std::string Text;
    auto Deadline = std::chrono::steady_clock::now() + StartTimeout;
    while (std::chrono::steady_clock::now() < Deadline) {
        pollfd Poll{Fd, POLLIN, 0};
        if (poll(&Poll, 1, 200) <= 0) continue;
        char Buffer[256];
        ssize_t Count = read(Fd, Buffer, sizeof Buffer);
        if (Count <= 0) break;
        Text.append(Buffer, size_t(Count));
        size_t At = Text.find("PORT ");
        if (At != std::string::npos && Text.find('\n', At) != std::string::npos)
            return std::atoi(Text.c_str() + At + 5);
    }
    throw std::runtime_error("the test server did not start");
}

bool Accepts(int Port) {
    int Socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_port = htons(uint16_t(Port));
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool Connected = connect(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address) == 0;
    close(Socket);
    return Connected;
}

void WaitUntilAccepting(int Port) {
    auto Deadline = std::chrono::steady_clock::now() + StartTimeout;
    while (!Accepts(Port)) {
        if (std::chrono::steady_clock::now() > Deadline) throw std::runtime_error("the test peer did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

std::vector<std::string> LinesOf(const std::string& Text) {
    std::istringstream In(Text);
    std::vector<std::string> Lines;
    for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
    return Lines;
}

}  // namespace

TPeerProcess::TPeerProcess(const std::vector<std::string>& Arguments, bool AnnouncesPort, int KnownPort) {
    ClearProxyEnvironment();
    int Pipe[2] = {-1, -1};
    if (AnnouncesPort && pipe2(Pipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    FPid = Spawn(Arguments, AnnouncesPort ? Pipe[1] : -1);
    try {
        if (AnnouncesPort) {
            close(Pipe[1]);
            FPort = ReadAnnouncedPort(Pipe[0]);
            close(Pipe[0]);
        } else {
            FPort = KnownPort;
            WaitUntilAccepting(FPort);
        }
    } catch (...) {
        if (AnnouncesPort) close(Pipe[0]);
        kill(FPid, SIGKILL);
        waitpid(FPid, nullptr, 0);
        throw;
    }
}

TPeerProcess::~TPeerProcess() {
    kill(FPid, SIGTERM);
    waitpid(FPid, nullptr, 0);
}

int RunProgram(const std::vector<std::string>& Arguments) {
    pid_t Pid = Spawn(Arguments, -1);
    int Status = 0;
    waitpid(Pid, &Status, 0);
    return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
}

int FreeLoopbackPort() {
    int Socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in Address{};
    Address.sin_family = AF_INET;
    Address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address);
    socklen_t Length = sizeof Address;
    getsockname(Socket, reinterpret_cast<sockaddr*>(&Address), &Length);
    close(Socket);
    return ntohs(Address.sin_port);
}

void TFtpServerFixture::Start(std::vector<TUser> Users, bool Anonymous, bool MachineListings) {
    FLogFolder.Write("commands.log", "");
    std::vector<std::string> Arguments = {Python, SupportScript("ftp_test_server.py"), "--log",
                                          FLogFolder.File("commands.log")};
    if (!MachineListings) Arguments.push_back("--no-mlsd");
    if (!FDiskFull.empty()) Arguments.insert(Arguments.end(), {"--disk-full", FDiskFull});
    if (FFullKeepsData) Arguments.push_back("--full-keeps-data");
    if (FThrottle > 0) Arguments.insert(Arguments.end(), {"--throttle", std::to_string(FThrottle)});
    for (const TUser& User : Users) {
        std::string Home = User.Home.empty() ? Root() : FRoot.File(User.Home);
        RunProgram({"/bin/mkdir", "-p", Home});
        Arguments.push_back("--user");
        Arguments.push_back(User.Name + ":" + User.Password + ":" + Home + ":" + User.Permissions);
    }
    if (Anonymous) {
        Arguments.push_back("--anonymous");
        Arguments.push_back(Root());
    }
    FProcess = std::make_unique<TPeerProcess>(Arguments, true);
    FPort = FProcess->Port();
}

std::vector<std::string> TFtpServerFixture::CommandLog() const { return LinesOf(FLogFolder.Read("commands.log")); }

int TFtpServerFixture::CommandCount(const std::string& Command) const {
    int Count = 0;
    for (const std::string& Line : CommandLog()) Count += Line.rfind(Command + " ", 0) == 0;
    return Count;
}

void TVsftpdFixture::Start() {
    const std::string Program = "/usr/sbin/vsftpd";
    if (access(Program.c_str(), X_OK) != 0) throw std::runtime_error(Program + " is missing (see .ci/setup)");
    FPort = FreeLoopbackPort();
    FConfig.Write("empty/.keep", "");
    FConfig.Write("vsftpd.conf", "listen=YES\nlisten_address=127.0.0.1\nlisten_port=" + std::to_string(FPort) +
                                     "\nbackground=NO\nrun_as_launching_user=YES\n"
                                     "anonymous_enable=YES\nno_anon_password=YES\nlocal_enable=NO\n"
                                     "anon_root=" + Root() + "\nwrite_enable=YES\nanon_upload_enable=YES\n"
                                     "anon_mkdir_write_enable=YES\nanon_other_write_enable=YES\n"
                                     "anon_world_readable_only=NO\nanon_umask=022\n"
                                     "pasv_enable=YES\npasv_address=127.0.0.1\n"
                                     "secure_chroot_dir=" + FConfig.File("empty") + "\n"
                                     "seccomp_sandbox=NO\nisolate=NO\nisolate_network=NO\n"
                                     "xferlog_enable=NO\ncheck_shell=NO\n");
    std::vector<std::string> Arguments{Program, FConfig.File("vsftpd.conf")};
    // The limit on its files; the signal that a write beyond it raises is ignored, so that the
    // write fails as on a full disk.
    if (FFileSizeLimit > 0)
        Arguments = {"/usr/bin/prlimit", "--fsize=" + std::to_string(FFileSizeLimit), "/bin/sh", "-c",
                     "trap '' XFSZ; exec \"$0\" \"$1\"", Program, FConfig.File("vsftpd.conf")};
    FProcess = std::make_unique<TPeerProcess>(Arguments, false, FPort);
}

void THttpServerFixture::Start(bool Tls, const std::string& Credentials) {
    FTls = Tls;
    std::vector<std::string> Arguments = {Python, SupportScript("http_test_server.py"), "--root", Root(),
                                          "--user", Credentials, "--log", FKeys.File("requests.log")};
    FKeys.Write("requests.log", "");
    if (Tls) {
        int Status = RunProgram({"/usr/bin/openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-batch",
                                 "-keyout", FKeys.File("key.pem"), "-out", CertificateFile(), "-days", "2",
                                 "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1"});
        if (Status != 0) throw std::runtime_error("openssl could not make a certificate");
        Arguments.insert(Arguments.end(), {"--cert", CertificateFile(), "--key", FKeys.File("key.pem")});
    }
    FProcess = std::make_unique<TPeerProcess>(Arguments, true);
    FPort = FProcess->Port();
}

std::string THttpServerFixture::Url(const std::string& Path) const {
    return std::string(FTls ? "https" : "http") + "://127.0.0.1:" + std::to_string(FPort) + Path;
}

std::string THttpServerFixture::LocalhostUrl(const std::string& Path) const {
    return std::string(FTls ? "https" : "http") + "://localhost:" + std::to_string(FPort) + Path;
}

std::vector<std::string> THttpServerFixture::RequestLog() const { return LinesOf(FKeys.Read("requests.log")); }

void TProxyFixture::Start(const std::string& User, const std::string& Password) {
    FPort = FreeLoopbackPort();
    FFolder.Write("tinyproxy.conf", "Port " + std::to_string(FPort) +
                                        "\nListen 127.0.0.1\nTimeout 60\nAllow 127.0.0.1\n"
                                        "LogFile \"" + FFolder.File("tinyproxy.log") + "\"\nLogLevel Info\n"
                                        "PidFile \"" + FFolder.File("tinyproxy.pid") + "\"\nMaxClients 20\n"
                                        "BasicAuth " + User + " " + Password + "\n");
    FProcess = std::make_unique<TPeerProcess>(
        std::vector<std::string>{"/usr/bin/tinyproxy", "-d", "-c", FFolder.File("tinyproxy.conf")}, false, FPort);
}

std::string TProxyFixture::Address() const { return "127.0.0.1:" + std::to_string(FPort); }

std::string TProxyFixture::Log() const { return FFolder.Exists("tinyproxy.log") ? FFolder.Read("tinyproxy.log") : ""; }
