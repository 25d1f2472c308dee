// The session bus the program talks to is the one the environment names; it starts none itself.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/display/Display.h"
#include "platform/display/Headless.h"
#include "platform/display/SessionBus.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Xvfb.h"

namespace {

// A Unix socket bound at Path, as a bus daemon leaves it.
int BoundSocket(const std::string& Path) {
    const int Socket = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    Path.copy(Address.sun_path, sizeof Address.sun_path - 1);
    EXPECT_EQ(bind(Socket, reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0) << Path;
    return Socket;
}

TEST(SessionBusTest, TheNamedAddressElseTheUsersBusSocketElseNone) {
    TTempFolder Folder;
    const std::string WithSocket = Folder.File("run time"), WithFile = Folder.File("plain"), Empty = Folder.File("empty");
    Folder.Write("run time/keep", "");
    Folder.Write("plain/bus", "not a socket");
    Folder.Write("empty/keep", "");
    const int Socket = BoundSocket(WithSocket + "/bus");
    const struct {
        const char* Named;
        const char* RuntimeFolder;
        std::string Expected;
    } Cases[] = {
        {"unix:path=/run/user/7/bus", WithSocket.c_str(), "unix:path=/run/user/7/bus"},
        {nullptr, WithSocket.c_str(), "unix:path=" + Folder.Path() + "/run%20time/bus"},
        {"", WithSocket.c_str(), "unix:path=" + Folder.Path() + "/run%20time/bus"},
        {nullptr, WithFile.c_str(), ""},
        {nullptr, Empty.c_str(), ""},
        {nullptr, nullptr, ""},
    };
    for (const auto& C : Cases) {
        TScopedVariable Named("DBUS_SESSION_BUS_ADDRESS", C.Named), Runtime("XDG_RUNTIME_DIR", C.RuntimeFolder);
        EXPECT_EQ(SessionBusAddress(), C.Expected) << (C.Named ? C.Named : "unset") << ", "
                                                   << (C.RuntimeFolder ? C.RuntimeFolder : "unset");
    }
    close(Socket);
}

// With no bus named, the SDL2 display starts without running dbus-launch (a fake one first on the
// path leaves a mark when run) and leaves the environment as it found it.
TEST(SessionBusTest, TheDisplayStartsWithoutAutolaunchingABus) {
#ifndef SHIPWRIGHT_HAVE_SDL2
    GTEST_SKIP() << "SDL2 is not built";
#endif
    if (const std::string Tool = xvfb::MissingTool(); !Tool.empty()) GTEST_SKIP() << Tool << " is not installed";
    TTempFolder Folder;
    Folder.Write("bin/dbus-launch", "#!/bin/sh\ntouch '" + Folder.File("launched") + "'\nexit 1\n");
    ASSERT_EQ(chmod(Folder.File("bin/dbus-launch").c_str(), 0755), 0);
    const std::string Path = Folder.File("bin") + ":" + std::getenv("PATH");
    TScopedVariable Named("DBUS_SESSION_BUS_ADDRESS", nullptr), Runtime("XDG_RUNTIME_DIR", nullptr),
        Search("PATH", Path.c_str()), Sdl("SHIPWRIGHT_DISPLAY", "sdl");
    const std::vector<TMonitorArea> Monitors = GetMonitors();
    xvfb::TXvfb Server("640x480x24");
    ASSERT_FALSE(Server.Display().empty());
    xvfb::TDisplayVariable OnServer(Server.Display());
    EXPECT_FALSE(dynamic_cast<THeadlessBackend*>(&InstallDisplayBackend(false)));
    EXPECT_FALSE(Folder.Exists("launched"));
    EXPECT_EQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr);
    CloseDisplayBackend();
    SetMonitors(Monitors);
}

}  // namespace
