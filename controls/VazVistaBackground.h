// The two-band background the pager's pages and the application menu's frame share: a gradient
// upper band and a mirror lower band with a border. Each keeps its own TVistaBackground on this
// base with its published list (the menu adds its caption colour).
#pragma once
#include "controls/VazGlowButton.h"

class TCustomVistaBackground : public TPersistent {
public:
    Integer Steps() const { return FSteps; }
    void SetSteps(Integer Value) { Store(FSteps, Value); }
    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Store(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Store(FColorTo, Value); }
    TColor ColorMirror() const { return FColorMirror; }
    void SetColorMirror(TColor Value) { Store(FColorMirror, Value); }
    TColor ColorMirrorTo() const { return FColorMirrorTo; }
    void SetColorMirrorTo(TColor Value) { Store(FColorMirrorTo, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Store(FBorderColor, Value); }
    TGDIPGradient Gradient() const { return FGradient; }
    void SetGradient(TGDIPGradient Value) { Store(FGradient, Value); }
    TGDIPGradient GradientMirror() const { return FGradientMirror; }
    void SetGradientMirror(TGDIPGradient Value) { Store(FGradientMirror, Value); }

    TNotifyEvent OnChange;

protected:
    // Copies the colours and Steps silently, then the gradient kinds through their setters.
    void AssignBands(const TCustomVistaBackground& Source);

private:
    template <typename T>
    void Store(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        if (OnChange) OnChange(this);
    }

    Integer FSteps = 64;
    TColor FColor = clWhite, FColorTo = clWhite;
    TColor FColorMirror = clSilver, FColorMirrorTo = clWhite;
    TColor FBorderColor = clGray;
    TGDIPGradient FGradient = TGDIPGradient::ggVertical, FGradientMirror = TGDIPGradient::ggVertical;
};
