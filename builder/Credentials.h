// FTP passwords of update projects, kept out of the project files: a netrc file in the settings
// folder, readable by its owner only. Each entry reads "machine <host> login <user> password
// <password>"; a value holding blanks, quotes or backslashes stands in double quotes with '\'
// escapes. The file holds machine entries only.
#pragma once
#include "platform/rtl/Types.h"

String CredentialsFileName();
// The password stored for User at Host (host compared without regard to case); empty when none.
String LookupFtpPassword(const String& Host, const String& User);
// Replaces the entry of User at Host; an empty Password removes it. The file is saved atomically
// and is never readable by others, not even for a moment.
void StoreFtpPassword(const String& Host, const String& User, const String& Password);
