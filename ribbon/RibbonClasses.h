#pragma once

// Registers the component classes of this folder that form files may name.
void RegisterRibbonClasses();
