// Not for applications: what tests count of the toolbars' work.
#pragma once
#include <cstddef>

// How many items, so far, docked toolbars looked at to choose what to hide.
size_t ToolBarItemsWeighedForHiding();

// How many items, so far, toolbars gave their styler's look to.
size_t ToolBarItemsStyled();
