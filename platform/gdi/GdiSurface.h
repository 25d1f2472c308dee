// What the layers above gdi32 need of a DC: the window manager creates DCs over an area of a
// window's surface, and the GDI+ layer draws with antialiasing on the same surface, with the
// same origin and clip.
#pragma once
#include <cairo.h>

#include <string_view>
#include <vector>

#include "platform/gdi/Gdi.h"

// The DC's drawing target. Logical (0, 0) lies at Origin in surface pixels; Clip is the
// surface-pixel region the DC may touch (owned by the DC, valid until its next call).
struct TGdiDCTarget {
    cairo_surface_t* Surface = nullptr;
    TPoint Origin;
    const cairo_region_t* Clip = nullptr;
};
bool GdiGetDCTarget(HDC Dc, TGdiDCTarget& Target);
// Call after drawing on the target surface behind GDI's back (keeps 1-bit targets black and white
// and DIB sections in step).
void GdiTargetChanged(HDC Dc);
// The DCs drawn through since the last call, each once (a DC deleted meanwhile is left out).
std::vector<HDC> GdiTakeDrawnDCs();

// A DC over Bounds of Surface (a window's area of its top-level surface): device (0, 0) is
// Bounds' top left and nothing outside Bounds is drawn. The surface stays the caller's and must
// outlive the DC. Delete with DeleteDC.
HDC GdiCreateSurfaceDC(cairo_surface_t* Surface, const TRect& Bounds);
// Narrows what a surface DC may touch, in device units (e.g. a window minus its children);
// nullptr restores the whole of Bounds.
void GdiSetVisibleRegion(HDC Dc, HRGN Region);

// The union of Count rectangles, made at once (combining them one by one costs the square of their
// count); delete with DeleteObject.
HRGN GdiCreateRectsRegion(const RECT* Rects, int Count);

// The screen: its size and logical dpi (96 by default) as GetDeviceCaps reports them.
void GdiSetScreen(int Width, int Height, int PixelsPerInch);
int GdiScreenPixelsPerInch();
// The side of the classic check box at the screen's dpi, 13 pixels at 96 (SM_CXMENUCHECK): the
// frame controls draw their check box and radio button no larger, with the marks grown to it.
int GdiCheckBoxSize();

// The characters that can show at all in a box of Width x Height pixels (a side that is not
// positive reaches as far as the widest surface), in a font of Em pixels: taking characters a
// quarter of an em wide and lines an em high, past four times as many characters as would fill the
// box nothing shows.
std::size_t GdiShowableCharacters(double Em, double Width, double Height);
// The bytes of Text's first GdiShowableCharacters characters. Text layout cuts the rest before it
// starts, as its cost grows with the text (pango's, wrapping one long word, with its square); a
// control cuts its text to the same start so as not to hand the rest over at all.
std::size_t GdiShowableBytes(std::string_view Text, double Em, double Width, double Height);
// The bytes of Text's first Characters characters (all of them when it has no more).
std::size_t GdiTextStart(std::string_view Text, std::size_t Characters);
// The longest text the text layout was handed since the last reset, in bytes: a control that cuts
// its text to what it can show hands over no more than that.
std::size_t GdiLongestText();
void GdiResetLongestText();

// A program that reads the system's font configuration on a thread of its own while it starts
// names how to wait for that read: the first font asked for waits for it, as fontconfig would read
// the configuration a second time were it asked while the first read runs. Without one, fonts are
// made at once.
void SetFontConfigurationWait(void (*Wait)());
void AwaitFontConfiguration();

// The installed family that stands in for a Windows face name (Arial -> Liberation Sans, ...), or
// the installed family of that name; empty when there is neither.
String GdiStandInFamily(const String& Face);
// The Windows face names whose stand-in family is installed.
std::vector<String> GdiStandInFaces();

// "Symbol" keeps its glyphs at its own code points (its byte values, or those plus U+F000 as the
// platform exposes them): letters stand for Greek, 0xB7 for the bullet. The text with those code
// points turned into the Unicode characters they show; the same number of characters.
bool IsSymbolFace(const String& Face);
String SymbolFaceText(const String& Text);
