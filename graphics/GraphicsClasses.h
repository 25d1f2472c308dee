// The component classes of the graphics base that form files may name.
#pragma once

// Registers them for reading (RegisterClass).
void RegisterGraphicsClasses();
