// The system's message icons behind LoadIcon and LoadImage (SystemIcons.cpp).
#pragma once
#include "platform/user/User.h"

// IDI_ERROR, IDI_QUESTION, IDI_WARNING and IDI_INFORMATION asked of the system (no instance).
bool IsMessageIcon(HINSTANCE Instance, LPCSTR Name);
// The shared icon of that id drawn at Size pixels.
HICON SharedMessageIcon(LPCSTR Name, int Size);
