// The framework's resource strings: texts a program may translate by assigning them before use.
#pragma once
#include "platform/rtl/Types.h"

// Captions of the message dialogs' buttons.
inline String SMsgDlgYes = "&Yes";
inline String SMsgDlgNo = "&No";
inline String SMsgDlgOK = "OK";
inline String SMsgDlgCancel = "Cancel";
inline String SMsgDlgAbort = "&Abort";
inline String SMsgDlgRetry = "&Retry";
inline String SMsgDlgIgnore = "&Ignore";
inline String SMsgDlgAll = "&All";
inline String SMsgDlgNoToAll = "N&o to All";
inline String SMsgDlgYesToAll = "Yes to &All";
inline String SMsgDlgHelp = "&Help";
inline String SMsgDlgClose = "&Close";

// Captions of the message dialogs by their type.
inline String SMsgDlgWarning = "Warning";
inline String SMsgDlgError = "Error";
inline String SMsgDlgInformation = "Information";
inline String SMsgDlgConfirm = "Confirm";

inline String SCannotOpenClipboard = "Cannot open clipboard: %s";
