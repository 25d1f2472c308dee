#include "graphics/GraphicsClasses.h"

#include "graphics/GDIPPictureContainer.h"
#include "graphics/VazStyleIF.h"

void RegisterGraphicsClasses() { RegisterClasses<TGDIPPictureContainer, TThemeNotifier>(); }
