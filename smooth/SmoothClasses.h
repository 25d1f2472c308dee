// The component classes of the smooth controls that form files may name.
#pragma once

// Registers them for reading (RegisterClass); each call after the first does nothing new.
void RegisterSmoothClasses();
