// What the shell's units share: the environment and the XDG base folders.
#pragma once
#include "platform/rtl/Types.h"

// The variable's value, "" when it is not set.
String ShellEnvironment(const char* Name);
String ShellHomeFolder();
// An XDG base folder: the variable when it holds an absolute path, else the default under home.
String XdgBaseFolder(const char* Variable, const char* UnderHome);
