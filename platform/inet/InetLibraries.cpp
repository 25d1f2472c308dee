// libcurl and OpenSSL's TLS library, opened when the first session starts: a program that never
// goes on the network never loads them, nor the thirty libraries libcurl brings. OpenSSL's crypto
// library is opened with the first digest, signature or key: the program starts without binding
// its four thousand symbols. Each function called forwards to the library's definition; the
// libraries' own declarations check the signatures.
#include <curl/curl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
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

TLateLibrary& Crypto() {
    static TLateLibrary Library("libcrypto.so.3");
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
CURLSH* curl_share_init() { return LateCall<curl_share_init>(Curl(), "curl_share_init"); }
CURLSHcode curl_share_cleanup(CURLSH* share) { return LateCall<curl_share_cleanup>(Curl(), "curl_share_cleanup", share); }

// The option tells the kind of its value: what to share (an int), a lock function, or user data.
CURLSHcode(curl_share_setopt)(CURLSH* share, CURLSHoption option, ...) {
    va_list Args;
    va_start(Args, option);
    CURLSHcode Result;
    if (option == CURLSHOPT_SHARE || option == CURLSHOPT_UNSHARE)
        Result = LateCall<curl_share_setopt>(Curl(), "curl_share_setopt", share, option, va_arg(Args, int));
    else if (option == CURLSHOPT_LOCKFUNC || option == CURLSHOPT_UNLOCKFUNC)
        Result = LateCall<curl_share_setopt>(Curl(), "curl_share_setopt", share, option, va_arg(Args, void (*)()));
    else
        Result = LateCall<curl_share_setopt>(Curl(), "curl_share_setopt", share, option, va_arg(Args, void*));
    va_end(Args);
    return Result;
}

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

BIO* BIO_new(const BIO_METHOD* type) { return LateCall<BIO_new>(Crypto(), "BIO_new", type); }
BIO* BIO_new_mem_buf(const void* buf, int len) { return LateCall<BIO_new_mem_buf>(Crypto(), "BIO_new_mem_buf", buf, len); }
const BIO_METHOD* BIO_s_mem() { return LateCall<BIO_s_mem>(Crypto(), "BIO_s_mem"); }
long BIO_ctrl(BIO* bp, int cmd, long larg, void* parg) { return LateCall<BIO_ctrl>(Crypto(), "BIO_ctrl", bp, cmd, larg, parg); }
int BIO_free(BIO* a) { return LateCall<BIO_free>(Crypto(), "BIO_free", a); }

const EVP_MD* EVP_sha256() { return LateCall<EVP_sha256>(Crypto(), "EVP_sha256"); }
EVP_MD_CTX* EVP_MD_CTX_new() { return LateCall<EVP_MD_CTX_new>(Crypto(), "EVP_MD_CTX_new"); }
void EVP_MD_CTX_free(EVP_MD_CTX* ctx) { LateCall<EVP_MD_CTX_free>(Crypto(), "EVP_MD_CTX_free", ctx); }
int EVP_DigestInit_ex(EVP_MD_CTX* ctx, const EVP_MD* type, ENGINE* impl) {
    return LateCall<EVP_DigestInit_ex>(Crypto(), "EVP_DigestInit_ex", ctx, type, impl);
}
int EVP_DigestUpdate(EVP_MD_CTX* ctx, const void* d, size_t cnt) {
    return LateCall<EVP_DigestUpdate>(Crypto(), "EVP_DigestUpdate", ctx, d, cnt);
}
int EVP_DigestFinal_ex(EVP_MD_CTX* ctx, unsigned char* md, unsigned int* s) {
    return LateCall<EVP_DigestFinal_ex>(Crypto(), "EVP_DigestFinal_ex", ctx, md, s);
}
int EVP_DigestSignInit(EVP_MD_CTX* ctx, EVP_PKEY_CTX** pctx, const EVP_MD* type, ENGINE* e, EVP_PKEY* pkey) {
    return LateCall<EVP_DigestSignInit>(Crypto(), "EVP_DigestSignInit", ctx, pctx, type, e, pkey);
}
int EVP_DigestSign(EVP_MD_CTX* ctx, unsigned char* sigret, size_t* siglen, const unsigned char* tbs, size_t tbslen) {
    return LateCall<EVP_DigestSign>(Crypto(), "EVP_DigestSign", ctx, sigret, siglen, tbs, tbslen);
}
int EVP_DigestVerifyInit(EVP_MD_CTX* ctx, EVP_PKEY_CTX** pctx, const EVP_MD* type, ENGINE* e, EVP_PKEY* pkey) {
    return LateCall<EVP_DigestVerifyInit>(Crypto(), "EVP_DigestVerifyInit", ctx, pctx, type, e, pkey);
}
int EVP_DigestVerify(EVP_MD_CTX* ctx, const unsigned char* sigret, size_t siglen, const unsigned char* tbs,
                     size_t tbslen) {
    return LateCall<EVP_DigestVerify>(Crypto(), "EVP_DigestVerify", ctx, sigret, siglen, tbs, tbslen);
}
EVP_PKEY_CTX* EVP_PKEY_CTX_new_id(int id, ENGINE* e) {
    return LateCall<EVP_PKEY_CTX_new_id>(Crypto(), "EVP_PKEY_CTX_new_id", id, e);
}
void EVP_PKEY_CTX_free(EVP_PKEY_CTX* ctx) { LateCall<EVP_PKEY_CTX_free>(Crypto(), "EVP_PKEY_CTX_free", ctx); }
int EVP_PKEY_keygen_init(EVP_PKEY_CTX* ctx) { return LateCall<EVP_PKEY_keygen_init>(Crypto(), "EVP_PKEY_keygen_init", ctx); }
int EVP_PKEY_keygen(EVP_PKEY_CTX* ctx, EVP_PKEY** ppkey) {
    return LateCall<EVP_PKEY_keygen>(Crypto(), "EVP_PKEY_keygen", ctx, ppkey);
}
int EVP_PKEY_get_id(const EVP_PKEY* pkey) { return LateCall<EVP_PKEY_get_id>(Crypto(), "EVP_PKEY_get_id", pkey); }
void EVP_PKEY_free(EVP_PKEY* pkey) { LateCall<EVP_PKEY_free>(Crypto(), "EVP_PKEY_free", pkey); }

EVP_PKEY* PEM_read_bio_PrivateKey(BIO* out, EVP_PKEY** x, pem_password_cb* cb, void* u) {
    return LateCall<PEM_read_bio_PrivateKey>(Crypto(), "PEM_read_bio_PrivateKey", out, x, cb, u);
}
EVP_PKEY* PEM_read_bio_PUBKEY(BIO* out, EVP_PKEY** x, pem_password_cb* cb, void* u) {
    return LateCall<PEM_read_bio_PUBKEY>(Crypto(), "PEM_read_bio_PUBKEY", out, x, cb, u);
}
int PEM_write_bio_PrivateKey(BIO* out, const EVP_PKEY* x, const EVP_CIPHER* enc, const unsigned char* kstr, int klen,
                             pem_password_cb* cb, void* u) {
    return LateCall<PEM_write_bio_PrivateKey>(Crypto(), "PEM_write_bio_PrivateKey", out, x, enc, kstr, klen, cb, u);
}
int PEM_write_bio_PUBKEY(BIO* out, const EVP_PKEY* x) {
    return LateCall<PEM_write_bio_PUBKEY>(Crypto(), "PEM_write_bio_PUBKEY", out, x);
}

}  // extern "C"
