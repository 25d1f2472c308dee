#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/forms/ImgList.h"
#include "platform/forms/Menus.h"
#include "platform/forms/TrayIcon.h"
#include "platform/forms/TrayIconBus.h"
#include "platform/user/DisplayBackend.h"
#include "tests/platform/forms/FormsFixture.h"

// After the platform's headers: glib has TRUE and FALSE of its own.
#include <gio/gio.h>

extern char** environ;

namespace {

// The session bus the tests point at: none reachable, unless a test starts its own.
class TTrayIconTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        if (const char* Old = getenv("DBUS_SESSION_BUS_ADDRESS")) FOldBus = Old;
        setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus", 1);
    }
    void TearDown() override {
        if (FDaemon > 0) {
            kill(FDaemon, SIGTERM);
            waitpid(FDaemon, nullptr, 0);
        }
        if (FOldBus.empty()) unsetenv("DBUS_SESSION_BUS_ADDRESS");
        else setenv("DBUS_SESSION_BUS_ADDRESS", FOldBus.c_str(), 1);
        TFormsTest::TearDown();
    }

    // A private session bus; its address, or "" when no dbus-daemon is installed.
    String StartBus() {
        int Pipe[2];
        if (pipe(Pipe) != 0) return {};
        posix_spawn_file_actions_t Actions;
        posix_spawn_file_actions_init(&Actions);
        posix_spawn_file_actions_adddup2(&Actions, Pipe[1], 1);
        posix_spawn_file_actions_addclose(&Actions, Pipe[0]);
        char* Argv[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"),
                        const_cast<char*>("--nofork"), const_cast<char*>("--print-address=1"), nullptr};
        const int Spawned = posix_spawnp(&FDaemon, "dbus-daemon", &Actions, nullptr, Argv, environ);
        posix_spawn_file_actions_destroy(&Actions);
        close(Pipe[1]);
        String Address;
        char C;
        while (Spawned == 0 && read(Pipe[0], &C, 1) == 1 && C != '\n') Address += C;
        close(Pipe[0]);
        if (Spawned != 0) FDaemon = 0;
        if (!Address.empty()) setenv("DBUS_SESSION_BUS_ADDRESS", Address.c_str(), 1);
        return Address;
    }

    String FOldBus;
    pid_t FDaemon = 0;
};

// A StatusNotifierWatcher on its own thread. Once an item registers it acts as the host: reads the
// item's tool tip and the sizes of its icon's images, and clicks it once and twice.
class TWatcher {
public:
    explicit TWatcher(const String& Address) : FThread([this, Address] { Run(Address); }) {}
    ~TWatcher() {
        FStop = true;
        FThread.join();
    }
    bool Ready() const { return FReady; }
    bool Done() const { return FDone; }
    String Item, ToolTip;
    std::vector<std::pair<gint, gint>> IconSizes;

private:
    template <typename F>
    static F Gio(F, const char* Name) {
        return reinterpret_cast<F>(GioSymbol(Name));
    }

    static void Registered(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar*, GVariant* Parameters,
                           GDBusMethodInvocation* Invocation, gpointer Data) {
        auto* Self = static_cast<TWatcher*>(Data);
        const gchar* Service = nullptr;
        g_variant_get(Parameters, "(&s)", &Service);
        {
            std::lock_guard<std::mutex> Lock(Self->FMutex);
            Self->Item = Service;
        }
        Gio(&g_dbus_method_invocation_return_value, "g_dbus_method_invocation_return_value")(Invocation, nullptr);
    }

    GVariant* Call(GDBusConnection* Bus, const char* Service, const char* Path, const char* Interface,
                   const char* Method, GVariant* Parameters) {
        static const auto CallSync = Gio(&g_dbus_connection_call_sync, "g_dbus_connection_call_sync");
        return CallSync(Bus, Service, Path, Interface, Method, Parameters, nullptr, G_DBUS_CALL_FLAGS_NONE, 5000,
                        nullptr, nullptr);
    }

    void Run(const String& Address) {
        GMainContext* Context = g_main_context_new();
        g_main_context_push_thread_default(Context);
        const auto Flags = GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
        GDBusConnection* Bus = Gio(&g_dbus_connection_new_for_address_sync, "g_dbus_connection_new_for_address_sync")(
            Address.c_str(), Flags, nullptr, nullptr, nullptr);
        GDBusNodeInfo* Node = Gio(&g_dbus_node_info_new_for_xml, "g_dbus_node_info_new_for_xml")(
            "<node><interface name='org.kde.StatusNotifierWatcher'><method name='RegisterStatusNotifierItem'>"
            "<arg name='service' type='s' direction='in'/></method></interface></node>",
            nullptr);
        static const GDBusInterfaceVTable VTable{Registered, nullptr, nullptr, {}};
        Gio(&g_dbus_connection_register_object, "g_dbus_connection_register_object")(
            Bus, "/StatusNotifierWatcher", Node->interfaces[0], &VTable, this, nullptr, nullptr);
        g_variant_unref(Call(Bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                             "RequestName", g_variant_new("(su)", "org.kde.StatusNotifierWatcher", 4u)));
        FReady = true;
        while (!FStop) {
            while (g_main_context_iteration(Context, FALSE)) {}
            String Service;
            {
                std::lock_guard<std::mutex> Lock(FMutex);
                Service = Item;
            }
            if (!Service.empty() && !FDone) Act(Bus, Service);
            usleep(1000);
        }
        Gio(&g_dbus_connection_close_sync, "g_dbus_connection_close_sync")(Bus, nullptr, nullptr);
        g_object_unref(Bus);
        Gio(&g_dbus_node_info_unref, "g_dbus_node_info_unref")(Node);
        g_main_context_pop_thread_default(Context);
        g_main_context_unref(Context);
    }

    void Act(GDBusConnection* Bus, const String& Service) {
        const char* S = Service.c_str();
        if (GVariant* Tip = Call(Bus, S, "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                                 g_variant_new("(ss)", "org.kde.StatusNotifierItem", "ToolTip"))) {
            GVariant* Value = nullptr;
            g_variant_get(Tip, "(v)", &Value);
            const gchar* Title = nullptr;
            g_variant_get_child(Value, 2, "&s", &Title);
            ToolTip = Title;
            g_variant_unref(Value);
            g_variant_unref(Tip);
        }
        if (GVariant* Pixmap = Call(Bus, S, "/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                                    g_variant_new("(ss)", "org.kde.StatusNotifierItem", "IconPixmap"))) {
            GVariant* Images = nullptr;
            g_variant_get(Pixmap, "(v)", &Images);
            for (gsize I = 0; I < g_variant_n_children(Images); ++I) {
                gint Width = 0, Height = 0;
                g_variant_get_child(Images, I, "(ii@ay)", &Width, &Height, nullptr);
                IconSizes.emplace_back(Width, Height);
            }
            g_variant_unref(Images);
            g_variant_unref(Pixmap);
        }
        for (const char* Method : {"Activate", "SecondaryActivate"})
            if (GVariant* R = Call(Bus, S, "/StatusNotifierItem", "org.kde.StatusNotifierItem", Method,
                                   g_variant_new("(ii)", 10, 20)))
                g_variant_unref(R);
        FDone = true;
    }

    std::mutex FMutex;
    std::atomic<bool> FStop{false}, FReady{false}, FDone{false};
    std::thread FThread;
};

// An icon given none of its own shows the application's.
TEST_F(TTrayIconTest, RegistersWithTheWatcherShowsTheApplicationsIconAndHearsTheHostsClicks) {
    const String Address = StartBus();
    if (Address.empty()) GTEST_SKIP() << "no dbus-daemon";
    TWatcher Watcher(Address);
    for (int I = 0; I < 5000 && !Watcher.Ready(); ++I) usleep(1000);
    ASSERT_TRUE(Watcher.Ready());
    TIcon ProgramIcon, Before;
    Before.Assign(Application->Icon());
    {
        TImageList Images(nullptr);
        Images.SetSize(24, 24);
        TBitmap Image(24, 24);
        Images.Add(&Image, nullptr);
        Images.GetIcon(0, &ProgramIcon);
    }
    Application->SetIcon(&ProgramIcon);

    TTrayIcon Tray(nullptr);
    std::vector<String> Heard;
    Tray.OnClick = [&](TObject*) { Heard.push_back("click"); };
    Tray.OnDblClick = [&](TObject*) { Heard.push_back("double"); };
    Tray.SetHint("Building");
    Tray.SetVisible(true);
    ASSERT_TRUE(Tray.Registered());
    for (int I = 0; I < 5000 && !Watcher.Done(); ++I) {
        AdvanceClock(50);
        usleep(1000);
    }
    ASSERT_TRUE(Watcher.Done());
    EXPECT_EQ(Watcher.Item, Tray.BusName());
    EXPECT_EQ(Watcher.ToolTip, "Building");
    EXPECT_EQ(Watcher.IconSizes, (std::vector<std::pair<gint, gint>>{{24, 24}}));
    EXPECT_EQ(Heard, (std::vector<String>{"click", "double"}));
    Application->SetIcon(&Before);
    Tray.SetVisible(false);
    EXPECT_FALSE(Tray.Registered());
}

TEST_F(TTrayIconTest, WithoutAHostTheIconKeepsItsStateAndHearsTheHostsCalls) {
    TTrayIcon Tray(nullptr);
    Tray.SetHint("Updates");
    Tray.SetVisible(true);
    EXPECT_FALSE(Tray.Registered());
    EXPECT_EQ(Tray.Hint(), "Updates");
    Tray.SetBalloonTitle("Ready");
    Tray.SetBalloonHint("3 updates");
    Tray.SetBalloonFlags(TBalloonFlags::bfInfo);
    Tray.ShowBalloonHint();
    EXPECT_EQ(Tray.BalloonsShown(), 1);
    Tray.SetVisible(false);
    Tray.ShowBalloonHint();  // a hidden icon shows no balloon
    EXPECT_EQ(Tray.BalloonsShown(), 1);

    std::vector<String> Heard;
    Tray.OnClick = [&](TObject*) { Heard.push_back("click"); };
    Tray.OnDblClick = [&](TObject*) { Heard.push_back("double"); };
    Tray.Activate(10, 10);
    Tray.SecondaryActivate(10, 10);
    EXPECT_EQ(Heard, (std::vector<String>{"click", "double"}));
}

TEST_F(TTrayIconTest, ContextMenuPopsUpTheMenuAndAnimationStepsThroughTheIcons) {
    TForm* Form = MakeForm();
    Form->Show();
    TTrayIcon Tray(nullptr);
    {
        TPopupMenu Menu(nullptr);
        auto* Quit = new TMenuItem(nullptr);
        Quit->SetCaption("&Quit");
        Menu.Items()->Add(Quit);
        bool Quitted = false;
        Quit->OnClick = [&](TObject*) { Quitted = true; };
        Tray.SetPopupMenu(&Menu);
        InjectKey('Q', true);
        InjectKey('Q', false);
        Tray.ContextMenu(1800, 1000);
        ProcessPendingMessages();
        EXPECT_TRUE(Quitted);
        EXPECT_EQ(Menu.PopupComponent(), &Tray);
    }
    EXPECT_EQ(Tray.PopupMenu(), nullptr);  // freed menus are let go

    TImageList Icons(nullptr);
    TBitmap Image;
    Image.SetSize(16, 16);
    for (int I = 0; I < 3; ++I) Icons.Add(&Image, nullptr);
    Tray.SetIcons(&Icons);
    std::vector<Integer> Steps;
    Tray.OnAnimate = [&](TObject*) { Steps.push_back(Tray.IconIndex()); };
    Tray.SetAnimateInterval(100);
    Tray.SetAnimate(true);
    for (int I = 0; I < 4; ++I) AdvanceClock(100);
    Tray.SetAnimate(false);
    AdvanceClock(100);
    EXPECT_EQ(Steps, (std::vector<Integer>{1, 2, 0, 1}));
    EXPECT_FALSE(Tray.Icon()->Empty());
}

}  // namespace
