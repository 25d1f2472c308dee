// What the visual styles' renderer (ThemeParts.cpp) and buffered painting (BufferedPaint.cpp)
// share.
#pragma once
#include "platform/gdi/GdiPrivate.h"
#include "platform/win/UxTheme.h"

// A 32-bit buffer over Rect of the target (logical units), cleared to transparent black; Dc draws
// on it with the target's coordinates, font and colours. nullptr for an empty rectangle.
HPAINTBUFFER BeginPaintBuffer(HDC Target, const RECT& Rect, const BP_PAINTPARAMS* Params, HDC& Dc);
// Copies the buffer to its target (blended when the parameters gave a blend function) and frees
// it; E_INVALIDARG for a buffer that is not open.
HRESULT EndPaintBuffer(HPAINTBUFFER Buffer, BOOL UpdateTarget);
// Sets the opacity of the buffer's pixels within Rect (target coordinates; nullptr: all of it).
HRESULT SetPaintBufferAlpha(HPAINTBUFFER Buffer, const RECT* Rect, BYTE Alpha);
