// The Win32 registry API over a file-backed store. Each root hive is one file under the registry
// folder ($XDG_CONFIG_HOME/shipwright/registry unless set), saved atomically under a file lock so
// that several processes can share it. Names of keys and values are compared without regard to
// case; a key path separates its keys with "\" and holds at most 512 of them (a deeper key is not
// made, ERROR_BADKEY, and a hive holding one is damaged, ERROR_BADDB). A hive file that cannot be
// read, or is not a regular file (a FIFO, a device), fails every call on its hive at once with
// ERROR_BADDB and is never written over.
#pragma once
#include "platform/rtl/Types.h"
#include "platform/win/Kernel32.h"
#include "platform/win/WinTypes.h"

inline const HKEY HKEY_CLASSES_ROOT = reinterpret_cast<HKEY>(UINT_PTR(0x80000000));
inline const HKEY HKEY_CURRENT_USER = reinterpret_cast<HKEY>(UINT_PTR(0x80000001));
inline const HKEY HKEY_LOCAL_MACHINE = reinterpret_cast<HKEY>(UINT_PTR(0x80000002));
inline const HKEY HKEY_USERS = reinterpret_cast<HKEY>(UINT_PTR(0x80000003));
inline const HKEY HKEY_CURRENT_CONFIG = reinterpret_cast<HKEY>(UINT_PTR(0x80000005));

using REGSAM = DWORD;

inline constexpr DWORD ERROR_MORE_DATA = 234;
inline constexpr DWORD ERROR_NO_MORE_ITEMS = 259;
inline constexpr DWORD ERROR_BADDB = 1009;
inline constexpr DWORD ERROR_BADKEY = 1010;
inline constexpr DWORD ERROR_CANTWRITE = 1013;
inline constexpr DWORD ERROR_KEY_DELETED = 1018;
inline constexpr DWORD ERROR_TRANSACTION_NOT_ACTIVE = 6701;
inline constexpr DWORD ERROR_TRANSACTIONAL_CONFLICT = 6800;

inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_EXPAND_SZ = 2;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_DWORD_BIG_ENDIAN = 5;
inline constexpr DWORD REG_MULTI_SZ = 7;
inline constexpr DWORD REG_QWORD = 11;

inline constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
inline constexpr REGSAM KEY_SET_VALUE = 0x0002;
inline constexpr REGSAM KEY_CREATE_SUB_KEY = 0x0004;
inline constexpr REGSAM KEY_ENUMERATE_SUB_KEYS = 0x0008;
inline constexpr REGSAM KEY_NOTIFY = 0x0010;
inline constexpr REGSAM KEY_CREATE_LINK = 0x0020;
inline constexpr REGSAM KEY_WOW64_64KEY = 0x0100;
inline constexpr REGSAM KEY_WOW64_32KEY = 0x0200;
inline constexpr REGSAM KEY_READ = 0x20019;
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_EXECUTE = KEY_READ;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;

inline constexpr DWORD REG_NOTIFY_CHANGE_NAME = 0x1;
inline constexpr DWORD REG_NOTIFY_CHANGE_ATTRIBUTES = 0x2;
inline constexpr DWORD REG_NOTIFY_CHANGE_LAST_SET = 0x4;
inline constexpr DWORD REG_NOTIFY_CHANGE_SECURITY = 0x8;

LONG RegOpenKeyEx(HKEY hKey, LPCSTR lpSubKey, DWORD ulOptions, REGSAM samDesired, HKEY* phkResult);
LONG RegCreateKeyEx(HKEY hKey, LPCSTR lpSubKey, DWORD Reserved, LPSTR lpClass, DWORD dwOptions,
                    REGSAM samDesired, LPVOID lpSecurityAttributes, HKEY* phkResult,
                    DWORD* lpdwDisposition);
// A key created in a transaction belongs to it, and so does every key opened or created from it.
LONG RegCreateKeyTransacted(HKEY hKey, LPCSTR lpSubKey, DWORD Reserved, LPSTR lpClass, DWORD dwOptions,
                            REGSAM samDesired, LPVOID lpSecurityAttributes, HKEY* phkResult,
                            DWORD* lpdwDisposition, HANDLE hTransaction, LPVOID pExtendedParameter);
LONG RegCloseKey(HKEY hKey);
LONG RegQueryValueEx(HKEY hKey, LPCSTR lpValueName, DWORD* lpReserved, DWORD* lpType, BYTE* lpData,
                     DWORD* lpcbData);
LONG RegSetValueEx(HKEY hKey, LPCSTR lpValueName, DWORD Reserved, DWORD dwType, const BYTE* lpData,
                   DWORD cbData);
LONG RegDeleteValue(HKEY hKey, LPCSTR lpValueName);
// Fails with ERROR_ACCESS_DENIED while the key has sub-keys, as the platform does.
LONG RegDeleteKey(HKEY hKey, LPCSTR lpSubKey);
// Sub-keys come in alphabetical order (without regard to case), values in the order of creation.
LONG RegEnumKeyEx(HKEY hKey, DWORD dwIndex, LPSTR lpName, DWORD* lpcchName, DWORD* lpReserved,
                  LPSTR lpClass, DWORD* lpcchClass, FILETIME* lpftLastWriteTime);
LONG RegEnumValue(HKEY hKey, DWORD dwIndex, LPSTR lpValueName, DWORD* lpcchValueName,
                  DWORD* lpReserved, DWORD* lpType, BYTE* lpData, DWORD* lpcbData);
LONG RegQueryInfoKey(HKEY hKey, LPSTR lpClass, DWORD* lpcchClass, DWORD* lpReserved,
                     DWORD* lpcSubKeys, DWORD* lpcbMaxSubKeyLen, DWORD* lpcbMaxClassLen,
                     DWORD* lpcValues, DWORD* lpcbMaxValueNameLen, DWORD* lpcbMaxValueLen,
                     DWORD* lpcbSecurityDescriptor, FILETIME* lpftLastWriteTime);
LONG RegFlushKey(HKEY hKey);
// One notification per call. With fAsynchronous the event (an event handle of the kernel layer)
// is set on the first change and the call returns at once; without it the call blocks until a
// change. Changes made by other processes are seen through inotify.
LONG RegNotifyChangeKeyValue(HKEY hKey, BOOL bWatchSubtree, DWORD dwNotifyFilter, HANDLE hEvent,
                             BOOL fAsynchronous);

// Transactions, which only the registry takes part in. Through the keys of a transaction a hive
// reads as it was when the transaction first touched it, with the transaction's own changes, which
// no one else sees. CommitTransaction saves each changed hive in one save; when the hive changed
// meanwhile it fails with ERROR_TRANSACTIONAL_CONFLICT and saves nothing. A transaction is over once
// committed (its keys then fail with ERROR_TRANSACTION_NOT_ACTIVE); closing its handle before
// drops its changes. Attributes, options, isolation, timeout and description are not used.
HANDLE CreateTransaction(LPSECURITY_ATTRIBUTES lpTransactionAttributes, LPVOID UOW, DWORD CreateOptions,
                         DWORD IsolationLevel, DWORD IsolationFlags, DWORD Timeout, LPCSTR Description);
BOOL CommitTransaction(HANDLE TransactionHandle);

// The folder that holds the hive files. Tests point it at a temporary folder; an empty value
// returns to the default, which is taken from the environment at the first use or at that call.
void SetRegistryFolder(const String& Folder);
String RegistryFolder();
