// The login dialog of the transfer component.
#pragma once
#include "platform/rtl/Types.h"

// Asks for a user name and a password. Only on OK are User and Password replaced and the result
// True; unattended (no windows installed) the dialog answers Cancel.
bool ShowLoginDialog(const String& Caption, String& User, String& Password);
// The host of an address: after "://" (when present) up to the first '/' or backslash.
String LoginServerName(const String& Address);
