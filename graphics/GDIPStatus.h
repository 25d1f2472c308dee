// The look of a status bubble painted through GDI+: a pill-shaped fill around a short caption,
// with an optional gloss over its upper half.
#pragma once
#include <memory>

#include "graphics/GDIPFill.h"
#include "platform/forms/Graphics.h"

class TGDIPStatus : public TPersistent {
public:
    TGDIPStatus();
    ~TGDIPStatus() override;
    // From another status look only.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    // Sizes the bubble to the caption (and the fill's picture); no caption keeps the last size.
    void CalculateSize(TGPGraphics* g, const String& Caption);
    Integer GetWidth() const { return FWidth; }
    Integer GetHeight() const { return FHeight; }
    // With AutoSize the size of the last CalculateSize, else Width x Height. Leaves the fill's
    // Rounding at half the bubble's height.
    void Draw(TGPGraphics* g, Integer x, Integer y, Integer Width, Integer Height, bool AutoSize, const String& Caption);

    TGDIPFill* Fill() const { return FFill.get(); }
    void SetFill(TGDIPFill* Value);  // copies the contents
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value);
    Integer Spacing() const { return FSpacing; }
    void SetSpacing(Integer Value);
    bool Glow() const { return FGlow; }
    void SetGlow(bool Value);

    TNotifyEvent OnChange;

private:
    void Changed();

    std::unique_ptr<TGDIPFill> FFill;
    std::unique_ptr<TFont> FFont;
    Integer FSpacing = 0;
    bool FGlow = true;
    Integer FWidth = 0;
    Integer FHeight = 0;
};
