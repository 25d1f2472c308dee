// The desktop's session bus, as the environment names it: DBUS_SESSION_BUS_ADDRESS, else the
// user's bus socket ($XDG_RUNTIME_DIR/bus). Empty when it names none: the program then starts no
// bus of its own (D-Bus autolaunch forks the program to run dbus-launch), since the services it
// talks to (a tray host, input methods) live on the desktop's bus, not on one made for it alone.
#pragma once
#include "platform/rtl/Types.h"

String SessionBusAddress();
