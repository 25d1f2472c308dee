// The StatusNotifierItem of a tray icon over GDBus.
#include "platform/forms/TrayIconBus.h"

#include <dlfcn.h>
#include <unistd.h>

#include "platform/display/SessionBus.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Timer.h"
#include "platform/forms/TrayIcon.h"

// After the platform's headers: glib has TRUE and FALSE of its own.
#include <gio/gio.h>

namespace {

constexpr const char* ItemPath = "/StatusNotifierItem";
constexpr const char* ItemInterface = "org.kde.StatusNotifierItem";
constexpr gint CallTimeout = 2000;  // ms, for the bus and the watcher answering
constexpr Cardinal PollInterval = 50;

constexpr const char* ItemXml = R"XML(<node>
  <interface name="org.kde.StatusNotifierItem">
    <property name="Category" type="s" access="read"/>
    <property name="Id" type="s" access="read"/>
    <property name="Title" type="s" access="read"/>
    <property name="Status" type="s" access="read"/>
    <property name="WindowId" type="i" access="read"/>
    <property name="IconName" type="s" access="read"/>
    <property name="IconPixmap" type="a(iiay)" access="read"/>
    <property name="ToolTip" type="(sa(iiay)ss)" access="read"/>
    <property name="ItemIsMenu" type="b" access="read"/>
    <property name="Menu" type="o" access="read"/>
    <method name="Activate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="SecondaryActivate"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="ContextMenu"><arg name="x" type="i" direction="in"/><arg name="y" type="i" direction="in"/></method>
    <method name="Scroll"><arg name="delta" type="i" direction="in"/><arg name="orientation" type="s" direction="in"/></method>
    <signal name="NewTitle"/>
    <signal name="NewIcon"/>
    <signal name="NewToolTip"/>
    <signal name="NewStatus"><arg name="status" type="s"/></signal>
  </interface>
</node>)XML";

// The GDBus functions the item calls.
struct TGioApi {
    decltype(&g_dbus_connection_new_for_address_sync) ConnectionNewForAddressSync;
    decltype(&g_dbus_connection_call_sync) CallSync;
    decltype(&g_dbus_connection_call) Call;
    decltype(&g_dbus_connection_register_object) RegisterObject;
    decltype(&g_dbus_connection_unregister_object) UnregisterObject;
    decltype(&g_dbus_connection_emit_signal) EmitSignal;
    decltype(&g_dbus_connection_close_sync) CloseSync;
    decltype(&g_dbus_node_info_new_for_xml) NodeInfoNewForXml;
    decltype(&g_dbus_node_info_lookup_interface) NodeInfoLookupInterface;
    decltype(&g_dbus_node_info_unref) NodeInfoUnref;
    decltype(&g_dbus_method_invocation_return_value) ReturnValue;
};

template <typename F>
void Bind(const char* Name, F& Function, bool& Complete) {
    Function = reinterpret_cast<F>(GioSymbol(Name));
    Complete = Complete && Function;
}

// Runs a call and drops its answer; false (the error freed) when it failed.
bool CallAndForget(const TGioApi* Api, GDBusConnection* Connection, const char* Service, const char* Path,
                   const char* Interface, const char* Method, GVariant* Parameters) {
    GError* Error = nullptr;
    GVariant* Answer = Api->CallSync(Connection, Service, Path, Interface, Method, Parameters, nullptr,
                                     G_DBUS_CALL_FLAGS_NONE, CallTimeout, nullptr, &Error);
    if (Error) g_error_free(Error);
    if (!Answer) return false;
    g_variant_unref(Answer);
    return true;
}

// Nullptr when libgio or one of the functions is missing.
const TGioApi* GioApi() {
    static const TGioApi* const Api = []() -> const TGioApi* {
        static TGioApi Functions;
        bool Complete = true;
        Bind("g_dbus_connection_new_for_address_sync", Functions.ConnectionNewForAddressSync, Complete);
        Bind("g_dbus_connection_call_sync", Functions.CallSync, Complete);
        Bind("g_dbus_connection_call", Functions.Call, Complete);
        Bind("g_dbus_connection_register_object", Functions.RegisterObject, Complete);
        Bind("g_dbus_connection_unregister_object", Functions.UnregisterObject, Complete);
        Bind("g_dbus_connection_emit_signal", Functions.EmitSignal, Complete);
        Bind("g_dbus_connection_close_sync", Functions.CloseSync, Complete);
        Bind("g_dbus_node_info_new_for_xml", Functions.NodeInfoNewForXml, Complete);
        Bind("g_dbus_node_info_lookup_interface", Functions.NodeInfoLookupInterface, Complete);
        Bind("g_dbus_node_info_unref", Functions.NodeInfoUnref, Complete);
        Bind("g_dbus_method_invocation_return_value", Functions.ReturnValue, Complete);
        return Complete ? &Functions : nullptr;
    }();
    return Api;
}

String ProgramName() {
    char Path[4096] = {};
    const ssize_t Length = readlink("/proc/self/exe", Path, sizeof(Path) - 1);
    const String Full = Length > 0 ? String(Path, size_t(Length)) : String("application");
    return Full.substr(Full.find_last_of('/') + 1);
}

class TBusItem : public TStatusNotifierItem {
public:
    explicit TBusItem(TTrayIcon* Icon) : FIcon(Icon), FApi(GioApi()) {}
    ~TBusItem() override;
    TBusItem(const TBusItem&) = delete;
    TBusItem& operator=(const TBusItem&) = delete;

    bool Connect(const String& Address);
    void StartPolling();
    const String& BusName() const override { return FBusName; }
    void Changed(const char* Signal) override;
    void Notify(const String& Title, const String& Text, Integer Timeout) override;

private:
    void Poll();
    static void MethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* Method,
                           GVariant* Parameters, GDBusMethodInvocation* Invocation, gpointer Data);
    static GVariant* GetProperty(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* Name,
                                 GError**, gpointer Data);
    GVariant* Property(const String& Name);
    GVariant* IconPixmap();

    TTrayIcon* FIcon;
    const TGioApi* FApi;
    GMainContext* FContext = nullptr;
    GDBusConnection* FConnection = nullptr;
    GDBusNodeInfo* FNode = nullptr;
    guint FObject = 0;
    String FBusName;
    std::unique_ptr<TTimer> FTimer;
};

}  // namespace

void* GioSymbol(const char* Name) {
    static void* const Library = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    return Library ? dlsym(Library, Name) : nullptr;
}

std::unique_ptr<TStatusNotifierItem> TStatusNotifierItem::Register(TTrayIcon* Icon) {
    const String Address = SessionBusAddress();
    if (Address.empty() || !GioApi()) return nullptr;
    auto Item = std::make_unique<TBusItem>(Icon);
    if (!Item->Connect(Address)) return nullptr;
    Item->StartPolling();
    return Item;
}

void TBusItem::StartPolling() {
    FTimer = std::make_unique<TTimer>(nullptr);
    FTimer->SetInterval(PollInterval);
    FTimer->SetOnTimer([this](TObject*) { Poll(); });
}

// A private connection, so that each item has its own name and goes away with it; the item's
// calls arrive in our own context, which Poll runs.
bool TBusItem::Connect(const String& Address) {
    FContext = g_main_context_new();
    g_main_context_push_thread_default(FContext);
    GError* Error = nullptr;
    const auto Flags = GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                            G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    FConnection = FApi->ConnectionNewForAddressSync(Address.c_str(), Flags, nullptr, nullptr, &Error);
    if (Error) g_error_free(Error);
    Error = nullptr;
    if (FConnection) {
        static int Count = 0;
        FBusName = "org.kde.StatusNotifierItem-" + std::to_string(getpid()) + "-" + std::to_string(++Count);
        FNode = FApi->NodeInfoNewForXml(ItemXml, nullptr);
        static const GDBusInterfaceVTable VTable{MethodCall, GetProperty, nullptr, {}};
        FObject = FApi->RegisterObject(FConnection, ItemPath, FApi->NodeInfoLookupInterface(FNode, ItemInterface),
                                       &VTable, this, nullptr, &Error);
        if (Error) g_error_free(Error);
    }
    const bool Registered =
        FObject != 0 &&
        CallAndForget(FApi, FConnection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                      "RequestName", g_variant_new("(su)", FBusName.c_str(), 4u /* do not queue */)) &&
        CallAndForget(FApi, FConnection, "org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                      "org.kde.StatusNotifierWatcher", "RegisterStatusNotifierItem",
                      g_variant_new("(s)", FBusName.c_str()));
    g_main_context_pop_thread_default(FContext);
    return Registered;
}

TBusItem::~TBusItem() {
    FTimer.reset();
    if (FObject) FApi->UnregisterObject(FConnection, FObject);
    if (FConnection) {
        FApi->CloseSync(FConnection, nullptr, nullptr);
        g_object_unref(FConnection);
    }
    if (FNode) FApi->NodeInfoUnref(FNode);
    if (FContext) {
        while (g_main_context_iteration(FContext, FALSE)) {}
        g_main_context_unref(FContext);
    }
}

void TBusItem::Poll() {
    while (g_main_context_iteration(FContext, FALSE)) {}
}

void TBusItem::Changed(const char* Signal) {
    FApi->EmitSignal(FConnection, nullptr, ItemPath, ItemInterface, Signal, nullptr, nullptr);
}

void TBusItem::Notify(const String& Title, const String& Text, Integer Timeout) {
    g_main_context_push_thread_default(FContext);
    GVariantBuilder Actions, Hints;
    g_variant_builder_init(&Actions, G_VARIANT_TYPE("as"));
    g_variant_builder_init(&Hints, G_VARIANT_TYPE("a{sv}"));
    GVariant* Parameters = g_variant_new("(susssasa{sv}i)", ProgramName().c_str(), 0u, "", Title.c_str(), Text.c_str(),
                                         &Actions, &Hints, gint(Timeout));
    FApi->Call(FConnection, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
               "org.freedesktop.Notifications", "Notify", Parameters, nullptr, G_DBUS_CALL_FLAGS_NONE, CallTimeout,
               nullptr, nullptr, nullptr);
    g_main_context_pop_thread_default(FContext);
}

// The host's calls; the answer goes back before the icon acts, which may show a modal menu.
void TBusItem::MethodCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* Method,
                                     GVariant* Parameters, GDBusMethodInvocation* Invocation, gpointer Data) {
    auto* Self = static_cast<TBusItem*>(Data);
    gint X = 0, Y = 0;
    const String Name = Method;
    if (Name != "Scroll") g_variant_get(Parameters, "(ii)", &X, &Y);
    Self->FApi->ReturnValue(Invocation, nullptr);
    try {
        if (Name == "Activate") Self->FIcon->Activate(X, Y);
        else if (Name == "SecondaryActivate") Self->FIcon->SecondaryActivate(X, Y);
        else if (Name == "ContextMenu") Self->FIcon->ContextMenu(X, Y);
    } catch (...) {
        Application->HandleException(Self->FIcon);
    }
}

GVariant* TBusItem::GetProperty(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                           const gchar* Name, GError**, gpointer Data) {
    return static_cast<TBusItem*>(Data)->Property(Name);
}

GVariant* TBusItem::Property(const String& Name) {
    const String Title = Application->Title().empty() ? ProgramName() : Application->Title();
    if (Name == "Category") return g_variant_new_string("ApplicationStatus");
    if (Name == "Id") return g_variant_new_string(ProgramName().c_str());
    if (Name == "Title") return g_variant_new_string(Title.c_str());
    if (Name == "Status") return g_variant_new_string("Active");
    if (Name == "WindowId") return g_variant_new_int32(0);
    if (Name == "IconName") return g_variant_new_string("");
    if (Name == "IconPixmap") return IconPixmap();
    if (Name == "ItemIsMenu") return g_variant_new_boolean(FALSE);
    if (Name == "Menu") return g_variant_new_object_path("/NO_DBUSMENU");
    if (Name == "ToolTip") {
        GVariantBuilder NoIcon;
        g_variant_builder_init(&NoIcon, G_VARIANT_TYPE("a(iiay)"));
        return g_variant_new("(sa(iiay)ss)", "", &NoIcon, FIcon->Hint().c_str(), "");
    }
    return nullptr;
}

// Each image of the icon as ARGB, straight alpha, in network byte order.
GVariant* TBusItem::IconPixmap() {
    GVariantBuilder Images;
    g_variant_builder_init(&Images, G_VARIANT_TYPE("a(iiay)"));
    TIcon* Icon = FIcon->ShownIcon();
    const std::vector<TSize> Sizes = Icon->ImageSizes();
    for (size_t I = 0; I < Sizes.size(); ++I) {
        TBitmap Image;
        Icon->AssignImageTo(Integer(I), &Image);
        std::vector<guchar> Bytes;
        for (const uint32_t Pixel : Image.Pixels32()) {
            const uint32_t A = Pixel >> 24;
            const auto Straight = [&](int Shift) { return guchar(A ? ((Pixel >> Shift) & 0xFF) * 255 / A : 0); };
            Bytes.insert(Bytes.end(), {guchar(A), Straight(16), Straight(8), Straight(0)});
        }
        GVariant* Data = g_variant_new_fixed_array(G_VARIANT_TYPE_BYTE, Bytes.data(), Bytes.size(), 1);
        g_variant_builder_add(&Images, "(ii@ay)", gint(Image.Width()), gint(Image.Height()), Data);
    }
    return g_variant_builder_end(&Images);
}
