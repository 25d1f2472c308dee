// libcurl and OpenSSL's TLS library, opened when the first session starts: a program that never
// goes on the network never loads them, nor the thirty libraries libcurl brings. Each function
// the inet layer calls forwards to the library's definition; the libraries' own declarations
// check the signatures.
#include <curl/curl.h>
#include <openssl/ssl.h>

#include <cstdarg>

#include "platform/win/LateLibrary.h"

namespace {

TLateLibrary& Curl() {
    static TLateLibrary Library("libcurl.so.4");
    return Library;
}

TLateLibrary& Tls() {
    static TLateLibrary Library("libssl.so.3");
    return Library;
}

}  // namespace

extern "C" {

// The option's number tells the kind of its value, as libcurl reads it.
CURLcode(curl_easy_setopt)(CURL* curl, CURLoption option, ...) {
    va_list Args;
    va_start(Args, option);
    CURLcode Result;
    if (option < CURLOPTTYPE_OBJECTPOINT)
        Result = LateCall<curl_easy_setopt>(Curl(), "curl_easy_setopt", curl, option, va_arg(Args, long));
    else if (option >= CURLOPTTYPE_FUNCTIONPOINT && option < CURLOPTTYPE_OFF_T)
        Result = LateCall<curl_easy_setopt>(Curl(), "curl_easy_setopt", curl, option, va_arg(Args, void (*)()));
    else if (option >= CURLOPTTYPE_OFF_T && option < CURLOPTTYPE_BLOB)
        Result = LateCall<curl_easy_setopt>(Curl(), "curl_easy_setopt", curl, option, va_arg(Args, curl_off_t));
    else
        Result = LateCall<curl_easy_setopt>(Curl(), "curl_easy_setopt", curl, option, va_arg(Args, void*));
    va_end(Args);
    return Result;
}

// Every kind of information is answered through a pointer.
CURLcode(curl_easy_getinfo)(CURL* curl, CURLINFO info, ...) {
    va_list Args;
    va_start(Args, info);
    void* Answer = va_arg(Args, void*);
    va_end(Args);
    return LateCall<curl_easy_getinfo>(Curl(), "curl_easy_getinfo", curl, info, Answer);
}

CURL* curl_easy_init() { return LateCall<curl_easy_init>(Curl(), "curl_easy_init"); }
void curl_easy_cleanup(CURL* curl) { LateCall<curl_easy_cleanup>(Curl(), "curl_easy_cleanup", curl); }
void curl_easy_reset(CURL* curl) { LateCall<curl_easy_reset>(Curl(), "curl_easy_reset", curl); }
CURLcode curl_easy_pause(CURL* handle, int bitmask) {
    return LateCall<curl_easy_pause>(Curl(), "curl_easy_pause", handle, bitmask);
}
char* curl_easy_escape(CURL* handle, const char* string, int length) {
    return LateCall<curl_easy_escape>(Curl(), "curl_easy_escape", handle, string, length);
}
void curl_free(void* p) { LateCall<curl_free>(Curl(), "curl_free", p); }
CURLcode curl_global_init(long flags) { return LateCall<curl_global_init>(Curl(), "curl_global_init", flags); }
time_t curl_getdate(const char* p, const time_t* unused) {
    return LateCall<curl_getdate>(Curl(), "curl_getdate", p, unused);
}
curl_slist* curl_slist_append(curl_slist* list, const char* data) {
    return LateCall<curl_slist_append>(Curl(), "curl_slist_append", list, data);
}
void curl_slist_free_all(curl_slist* list) { LateCall<curl_slist_free_all>(Curl(), "curl_slist_free_all", list); }
CURLM* curl_multi_init() { return LateCall<curl_multi_init>(Curl(), "curl_multi_init"); }
CURLMcode curl_multi_cleanup(CURLM* multi_handle) {
    return LateCall<curl_multi_cleanup>(Curl(), "curl_multi_cleanup", multi_handle);
}
CURLMcode curl_multi_add_handle(CURLM* multi_handle, CURL* curl_handle) {
    return LateCall<curl_multi_add_handle>(Curl(), "curl_multi_add_handle", multi_handle, curl_handle);
}
CURLMcode curl_multi_remove_handle(CURLM* multi_handle, CURL* curl_handle) {
    return LateCall<curl_multi_remove_handle>(Curl(), "curl_multi_remove_handle", multi_handle, curl_handle);
}
CURLMcode curl_multi_perform(CURLM* multi_handle, int* running_handles) {
    return LateCall<curl_multi_perform>(Curl(), "curl_multi_perform", multi_handle, running_handles);
}
CURLMcode curl_multi_poll(CURLM* multi_handle, curl_waitfd extra_fds[], unsigned int extra_nfds, int timeout_ms,
                          int* ret) {
    return LateCall<curl_multi_poll>(Curl(), "curl_multi_poll", multi_handle, extra_fds, extra_nfds, timeout_ms, ret);
}
CURLMsg* curl_multi_info_read(CURLM* multi_handle, int* msgs_in_queue) {
    return LateCall<curl_multi_info_read>(Curl(), "curl_multi_info_read", multi_handle, msgs_in_queue);
}

void SSL_CTX_set_info_callback(SSL_CTX* ctx, void (*cb)(const SSL* ssl, int type, int val)) {
    LateCall<SSL_CTX_set_info_callback>(Tls(), "SSL_CTX_set_info_callback", ctx, cb);
}

}  // extern "C"
