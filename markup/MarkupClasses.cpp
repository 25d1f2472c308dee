#include "markup/MarkupClasses.h"

#include "markup/GradientLabel.h"
#include "markup/HTMLabel.h"
#include "markup/PictureContainer.h"
#include "markup/VazOfficeHint.h"

void RegisterMarkupClasses() { RegisterClasses<TPictureContainer, TVazOfficeHint, THTMLabel, TGradientLabel>(); }
