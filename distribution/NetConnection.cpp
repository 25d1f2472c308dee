#include "distribution/NetConnection.h"

HINTERNET TNetConnectionSettings::OpenInternetSession(DWORD Flags, bool SendProxyLogin,
                                                      const TSessionTimeouts& Timeouts) {
    const HINTERNET Session =
        InternetOpen(FAgent.c_str(), FProxy.empty() ? INTERNET_OPEN_TYPE_PRECONFIG : INTERNET_OPEN_TYPE_PROXY,
                     FProxy.empty() ? nullptr : FProxy.c_str(), nullptr, Flags);
    if (!Session) return nullptr;
    if (SendProxyLogin) {
        InternetSetOption(Session, INTERNET_OPTION_PROXY_USERNAME, FProxyUserID.data(), DWORD(FProxyUserID.size()));
        InternetSetOption(Session, INTERNET_OPTION_PROXY_PASSWORD, FProxyPassword.data(), DWORD(FProxyPassword.size()));
    }
    const std::pair<DWORD, Int64> Options[] = {{INTERNET_OPTION_CONNECT_TIMEOUT, Timeouts.Connect},
                                               {INTERNET_OPTION_SEND_TIMEOUT, Timeouts.Send},
                                               {INTERNET_OPTION_RECEIVE_TIMEOUT, Timeouts.Receive}};
    for (auto [Option, Milliseconds] : Options) {
        DWORD Value = DWORD(Milliseconds);
        if (Milliseconds > 0) InternetSetOption(Session, Option, &Value, sizeof Value);
    }
    return Session;
}
