// The component classes of the markup engine that form files may name.
#pragma once

// Registers them for reading (RegisterClass).
void RegisterMarkupClasses();
