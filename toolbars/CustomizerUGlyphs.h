// The glyphs of the customizer dialog's tool buttons.
#pragma once
#include "platform/forms/Graphics.h"

enum class TCustomizerGlyph { ggTop, ggUp, ggDown, ggBottom, ggAdd, ggAddGlow, ggSeparator, ggDelete, ggClear, ggEdit };

// Two images side by side, normal and disabled; the separator's one image.
void DrawCustomizerGlyph(TBitmap* Glyph, TCustomizerGlyph Kind);
