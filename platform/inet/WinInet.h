// The wininet API over libcurl: one session per caller, FTP connections that stay logged in
// between calls, files and HTTP requests read and written in blocks.
//
// A transfer runs on the caller's thread: libcurl's multi interface is driven from inside the
// read and write calls, with the transfer paused while the caller has no data for it (uploads) or
// while enough received data waits to be read (downloads). No worker threads, no locks.
#pragma once
#include <functional>

#include "platform/rtl/Types.h"
#include "platform/win/Kernel32.h"
#include "platform/win/WinTypes.h"

struct TInternetHandle__;
using HINTERNET = TInternetHandle__*;
using INTERNET_PORT = WORD;

inline constexpr DWORD INTERNET_OPEN_TYPE_PRECONFIG = 0;
inline constexpr DWORD INTERNET_OPEN_TYPE_DIRECT = 1;
inline constexpr DWORD INTERNET_OPEN_TYPE_PROXY = 3;

inline constexpr DWORD INTERNET_SERVICE_FTP = 1;
inline constexpr DWORD INTERNET_SERVICE_HTTP = 3;

inline constexpr INTERNET_PORT INTERNET_INVALID_PORT_NUMBER = 0;
inline constexpr INTERNET_PORT INTERNET_DEFAULT_FTP_PORT = 21;
inline constexpr INTERNET_PORT INTERNET_DEFAULT_HTTP_PORT = 80;
inline constexpr INTERNET_PORT INTERNET_DEFAULT_HTTPS_PORT = 443;

inline constexpr DWORD INTERNET_FLAG_RELOAD = 0x80000000;
inline constexpr DWORD INTERNET_FLAG_NO_CACHE_WRITE = 0x04000000;
inline constexpr DWORD INTERNET_FLAG_PASSIVE = 0x08000000;
inline constexpr DWORD INTERNET_FLAG_SECURE = 0x00800000;
inline constexpr DWORD INTERNET_FLAG_KEEP_CONNECTION = 0x00400000;
inline constexpr DWORD INTERNET_FLAG_RESYNCHRONIZE = 0x00000800;

inline constexpr DWORD FTP_TRANSFER_TYPE_ASCII = 0x1;
inline constexpr DWORD FTP_TRANSFER_TYPE_BINARY = 0x2;

inline constexpr DWORD HTTP_QUERY_CONTENT_LENGTH = 5;
inline constexpr DWORD HTTP_QUERY_LAST_MODIFIED = 11;
inline constexpr DWORD HTTP_QUERY_STATUS_CODE = 19;
inline constexpr DWORD HTTP_QUERY_STATUS_TEXT = 20;
inline constexpr DWORD HTTP_QUERY_FLAG_NUMBER = 0x20000000;
inline constexpr DWORD HTTP_QUERY_FLAG_SYSTEMTIME = 0x40000000;

inline constexpr DWORD HSR_INITIATE = 0x8;

inline constexpr DWORD INTERNET_OPTION_CONNECT_TIMEOUT = 2;
inline constexpr DWORD INTERNET_OPTION_SEND_TIMEOUT = 5;
inline constexpr DWORD INTERNET_OPTION_RECEIVE_TIMEOUT = 6;
inline constexpr DWORD INTERNET_OPTION_URL = 34;
inline constexpr DWORD INTERNET_OPTION_PROXY_USERNAME = 43;
inline constexpr DWORD INTERNET_OPTION_PROXY_PASSWORD = 44;

inline constexpr DWORD INTERNET_ERROR_BASE = 12000;
inline constexpr DWORD ERROR_INTERNET_TIMEOUT = 12002;
inline constexpr DWORD ERROR_INTERNET_EXTENDED_ERROR = 12003;
inline constexpr DWORD ERROR_INTERNET_INTERNAL_ERROR = 12004;
inline constexpr DWORD ERROR_INTERNET_INVALID_URL = 12005;
inline constexpr DWORD ERROR_INTERNET_UNRECOGNIZED_SCHEME = 12006;
inline constexpr DWORD ERROR_INTERNET_NAME_NOT_RESOLVED = 12007;
inline constexpr DWORD ERROR_INTERNET_BAD_OPTION_LENGTH = 12010;
inline constexpr DWORD ERROR_INTERNET_INVALID_OPTION = 12009;
inline constexpr DWORD ERROR_INTERNET_LOGIN_FAILURE = 12015;
inline constexpr DWORD ERROR_INTERNET_OPERATION_CANCELLED = 12017;
inline constexpr DWORD ERROR_INTERNET_INCORRECT_HANDLE_TYPE = 12018;
inline constexpr DWORD ERROR_INTERNET_INCORRECT_HANDLE_STATE = 12019;
inline constexpr DWORD ERROR_INTERNET_CANNOT_CONNECT = 12029;
inline constexpr DWORD ERROR_INTERNET_CONNECTION_ABORTED = 12030;
inline constexpr DWORD ERROR_INTERNET_CONNECTION_RESET = 12031;
inline constexpr DWORD ERROR_INTERNET_SEC_CERT_DATE_INVALID = 12037;
inline constexpr DWORD ERROR_INTERNET_SEC_CERT_CN_INVALID = 12038;
inline constexpr DWORD ERROR_INTERNET_INVALID_CA = 12045;
inline constexpr DWORD ERROR_FTP_TRANSFER_IN_PROGRESS = 12110;
inline constexpr DWORD ERROR_HTTP_HEADER_NOT_FOUND = 12150;
inline constexpr DWORD ERROR_HTTP_INVALID_SERVER_RESPONSE = 12152;
inline constexpr DWORD ERROR_HTTP_REDIRECT_FAILED = 12156;
inline constexpr DWORD ERROR_INTERNET_SECURE_FAILURE = 12175;

inline constexpr DWORD MAX_PATH = 260;

// One entry of an FTP listing; cFileName holds UTF-8.
struct WIN32_FIND_DATA {
    DWORD dwFileAttributes = 0;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh = 0;
    DWORD nFileSizeLow = 0;
    DWORD dwReserved0 = 0;
    DWORD dwReserved1 = 0;
    char cFileName[MAX_PATH] = {};
    char cAlternateFileName[14] = {};
};
using LPWIN32_FIND_DATA = WIN32_FIND_DATA*;

struct INTERNET_BUFFERS {
    DWORD dwStructSize = sizeof(INTERNET_BUFFERS);
    INTERNET_BUFFERS* Next = nullptr;
    LPCSTR lpcszHeader = nullptr;
    DWORD dwHeadersLength = 0;
    DWORD dwHeadersTotal = 0;
    LPVOID lpvBuffer = nullptr;
    DWORD dwBufferLength = 0;
    DWORD dwBufferTotal = 0;
    DWORD dwOffsetLow = 0;
    DWORD dwOffsetHigh = 0;
};
using LPINTERNET_BUFFERS = INTERNET_BUFFERS*;

// Sessions. The proxy is used for HTTP and HTTPS; FTP always connects directly.
HINTERNET InternetOpen(LPCSTR lpszAgent, DWORD dwAccessType, LPCSTR lpszProxy,
                       LPCSTR lpszProxyBypass, DWORD dwFlags);
// An FTP connection logs in at once and stays logged in; an HTTP connection only names its server.
HINTERNET InternetConnect(HINTERNET hInternet, LPCSTR lpszServerName, INTERNET_PORT nServerPort,
                          LPCSTR lpszUserName, LPCSTR lpszPassword, DWORD dwService, DWORD dwFlags,
                          DWORD_PTR dwContext);
// Closing a handle closes the handles opened on it; a closed handle is never valid again.
BOOL InternetCloseHandle(HINTERNET hInternet);
// Timeouts in milliseconds (DWORD) and proxy credentials (text) on a session; the final address
// of a request.
BOOL InternetSetOption(HINTERNET hInternet, DWORD dwOption, LPVOID lpBuffer, DWORD dwBufferLength);
BOOL InternetQueryOption(HINTERNET hInternet, DWORD dwOption, LPVOID lpBuffer,
                         DWORD* lpdwBufferLength);
// The last FTP server reply of this thread.
BOOL InternetGetLastResponseInfo(DWORD* lpdwError, LPSTR lpszBuffer, DWORD* lpdwBufferLength);
// The system's text for a wininet error code, with its line end ("" for other codes).
String InternetErrorText(DWORD dwError);

// Reading and writing an open FTP file or HTTP request. A read of 0 bytes that succeeds is the end.
BOOL InternetReadFile(HINTERNET hFile, LPVOID lpBuffer, DWORD dwNumberOfBytesToRead,
                      DWORD* lpdwNumberOfBytesRead);
BOOL InternetWriteFile(HINTERNET hFile, LPCVOID lpBuffer, DWORD dwNumberOfBytesToWrite,
                       DWORD* lpdwNumberOfBytesWritten);

// FTP. Paths are relative to the current directory unless they begin with '/'.
BOOL FtpGetCurrentDirectory(HINTERNET hConnect, LPSTR lpszCurrentDirectory,
                            DWORD* lpdwCurrentDirectory);
BOOL FtpSetCurrentDirectory(HINTERNET hConnect, LPCSTR lpszDirectory);
BOOL FtpCreateDirectory(HINTERNET hConnect, LPCSTR lpszDirectory);
BOOL FtpRemoveDirectory(HINTERNET hConnect, LPCSTR lpszDirectory);
BOOL FtpDeleteFile(HINTERNET hConnect, LPCSTR lpszFileName);
// Renames over an existing file, where the server allows it.
BOOL FtpRenameFile(HINTERNET hConnect, LPCSTR lpszExisting, LPCSTR lpszNew);
// Lists the entries matching a mask with '*' and '?' (case-sensitive); an empty mask lists all.
HINTERNET FtpFindFirstFile(HINTERNET hConnect, LPCSTR lpszSearchFile, LPWIN32_FIND_DATA lpFindFileData,
                           DWORD dwFlags, DWORD_PTR dwContext);
BOOL InternetFindNextFile(HINTERNET hFind, LPVOID lpvFindData);
// GENERIC_READ or GENERIC_WRITE; one open file per connection. Closing a written file finishes
// the upload and fails when the server did not take it.
HINTERNET FtpOpenFile(HINTERNET hConnect, LPCSTR lpszFileName, DWORD dwAccess, DWORD dwFlags,
                      DWORD_PTR dwContext);
DWORD FtpGetFileSize(HINTERNET hFile, DWORD* lpdwFileSizeHigh);

// HTTP and HTTPS. Certificates are always verified. Redirects are followed; headers that the
// caller adds (authorization among them) go to the first host only. InternetOpenUrl takes an
// address as people write it: what an address may not hold is escaped (InternetEscapeUrl).
HINTERNET InternetOpenUrl(HINTERNET hInternet, LPCSTR lpszUrl, LPCSTR lpszHeaders,
                          DWORD dwHeadersLength, DWORD dwFlags, DWORD_PTR dwContext);
HINTERNET HttpOpenRequest(HINTERNET hConnect, LPCSTR lpszVerb, LPCSTR lpszObjectName,
                          LPCSTR lpszVersion, LPCSTR lpszReferrer, LPCSTR* lplpszAcceptTypes,
                          DWORD dwFlags, DWORD_PTR dwContext);
// Sends the whole request with an optional body held in memory.
BOOL HttpSendRequest(HINTERNET hRequest, LPCSTR lpszHeaders, DWORD dwHeadersLength,
                     LPVOID lpOptional, DWORD dwOptionalLength);
// Starts a request whose body of lpBuffersIn->dwBufferTotal bytes follows by InternetWriteFile.
BOOL HttpSendRequestEx(HINTERNET hRequest, LPINTERNET_BUFFERS lpBuffersIn,
                       LPINTERNET_BUFFERS lpBuffersOut, DWORD dwFlags, DWORD_PTR dwContext);
// Finishes the body and waits for the server's answer.
BOOL HttpEndRequest(HINTERNET hRequest, LPINTERNET_BUFFERS lpBuffersOut, DWORD dwFlags,
                    DWORD_PTR dwContext);
BOOL HttpQueryInfo(HINTERNET hRequest, DWORD dwInfoLevel, LPVOID lpBuffer, DWORD* lpdwBufferLength,
                   DWORD* lpdwIndex);

// Certificates trusted besides the system's (the platform's certificate store): a PEM file.
void InternetAddTrustedCertificates(const String& PemFile);
// Not in wininet: Cancelled is asked at least every 100 ms while a transfer of the session waits
// (connecting, for an answer, for data, to send); when it answers true the call fails with
// ERROR_INTERNET_OPERATION_CANCELLED. It may be asked from any thread that uses the session.
BOOL InternetSetCancelCheck(HINTERNET hInternet, std::function<bool()> Cancelled);
// Not in wininet: the bytes the transfers of the session have received so far (replies, headers
// and data), for a caller that watches how fast they arrive.
Int64 InternetBytesReceived(HINTERNET hInternet);
// Not in wininet: the bytes of the session's upload under way that the server has acknowledged so
// far; the socket's buffers may hold more, which the server takes at its own pace.
Int64 InternetBytesAcknowledged(HINTERNET hInternet);

// Not in wininet: Url with what an address may not hold written as %XX escapes of its UTF-8 bytes
// (blanks, control characters, letters beyond ASCII, a '%' that begins no escape) after the
// scheme and server; the escapes already there stay as they are.
String InternetEscapeUrl(const String& Url);
// Not in wininet: Text with each %XX escape replaced by its byte; any other '%' stays.
String InternetUnescapeUrl(const String& Text);
