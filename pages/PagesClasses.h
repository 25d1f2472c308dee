// The component classes of this folder that a form file may name.
#pragma once

void RegisterPagesClasses();
