// The connection settings the transfer (TNetCopy) and the update client (TNetUpdate) share: the
// name they give servers, the proxy and its login, the FTP data mode and HTTP keep-alive, and the
// session they open with them.
#pragma once
#include <utility>

#include "platform/inet/WinInet.h"

class TNetConnectionSettings {
public:
    const String& Agent() const { return FAgent; }
    void SetAgent(const String& Value) { FAgent = Value; }
    const String& Proxy() const { return FProxy; }
    void SetProxy(const String& Value) { FProxy = Value; }
    const String& ProxyUserID() const { return FProxyUserID; }
    void SetProxyUserID(const String& Value) { FProxyUserID = Value; }
    const String& ProxyPassword() const { return FProxyPassword; }
    void SetProxyPassword(const String& Value) { FProxyPassword = Value; }
    bool FTPPassive() const { return FFTPPassive; }
    void SetFTPPassive(bool Value) { FFTPPassive = Value; }
    bool HTTPKeepAliveAuthentication() const { return FHTTPKeepAliveAuthentication; }
    void SetHTTPKeepAliveAuthentication(bool Value) { FHTTPKeepAliveAuthentication = Value; }

protected:
    explicit TNetConnectionSettings(String AAgent) : FAgent(std::move(AAgent)) {}
    ~TNetConnectionSettings() = default;

    // Milliseconds; 0 or less leaves the system's.
    struct TSessionTimeouts {
        Int64 Connect = 0;
        Int64 Send = 0;
        Int64 Receive = 0;
    };
    // A session under Agent through Proxy (the system's proxy settings when empty), nullptr when
    // it cannot be opened. With SendProxyLogin the proxy login goes to the proxy alone, never into
    // an address.
    HINTERNET OpenInternetSession(DWORD Flags, bool SendProxyLogin, const TSessionTimeouts& Timeouts);
    DWORD FTPConnectFlags() const { return FFTPPassive ? INTERNET_FLAG_PASSIVE : 0; }

    String FAgent;
    String FProxy;
    String FProxyUserID;
    String FProxyPassword;
    bool FFTPPassive = false;
    bool FHTTPKeepAliveAuthentication = false;
};
