// Colour arithmetic the pager and the status bar share; it lives with the style base.
#pragma once
#include "graphics/VazStyleIF.h"
