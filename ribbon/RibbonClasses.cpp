#include "ribbon/RibbonClasses.h"

#include "ribbon/RibbonPager.h"
#include "ribbon/VazToolBarStylers.h"

// The minimised ribbon's window, the caption layer and the scroll arrows publish nothing: the
// pager makes them at run time.
void RegisterRibbonClasses() { RegisterClasses<TVazToolBarPager, TVazPage, TVazToolBarOfficeStyler>(); }
