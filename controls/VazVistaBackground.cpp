#include "controls/VazVistaBackground.h"

void TCustomVistaBackground::AssignBands(const TCustomVistaBackground& Source) {
    FSteps = Source.FSteps;
    FColor = Source.FColor;
    FColorTo = Source.FColorTo;
    FColorMirror = Source.FColorMirror;
    FColorMirrorTo = Source.FColorMirrorTo;
    FBorderColor = Source.FBorderColor;
    SetGradient(Source.FGradient);
    SetGradientMirror(Source.FGradientMirror);
}
