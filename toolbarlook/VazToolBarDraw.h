// The drawing routines that toolbars and the ribbon share: colour arithmetic, the stepped GDI
// gradient, etched lines and caption-button glyphs, images and captions through GDI+, and the
// GDI+ shapes, translucent gradients, glass caption and button faces built on them. Every GDI+
// object a routine makes is freed before it returns.
#pragma once
#include "controls/VazGlowButton.h"
#include "graphics/VazGDIP.h"
#include "graphics/VazStyleIF.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/StdCtrls.h"
#include "platform/win/UxTheme.h"

namespace VazToolBar {

// The glow button's shade: each channel that is 0 becomes max(Percent, 0); any other becomes
// Round(channel x min(100 + Percent, 100) / 100).
using VazGlowButton::ShadeColor;
// Steps bands (at least 1, at most 65535) from FromColor to ToColor across R, each band one
// pixel wider than its step so the bands overlap; the canvas keeps the last colour.
void DrawGradientRect(TCanvas* Canvas, TColor FromColor, TColor ToColor, Integer Steps, const TRect& R, bool Horizontal);

}  // namespace VazToolBar

// A two-colour groove around P1-P2: white first when Raised, else the button shadow first.
void DrawEtchedLine(TCanvas* Canvas, TPoint P1, TPoint P2, bool Raised, bool Vertical);
// Draws a caption whose font the caller rotated to read top to bottom at P, and underlines its
// hot-key character ("&&" shows one "&"; the last single "&" marks it).
void DrawAcceleratorText(TCanvas* Canvas, const String& Text, TPoint P);
// R becomes Width x Height around its old centre.
void CenterRectSize(TRect& R, Integer Width, Integer Height);

// Caption-button glyphs in Color. The restore, maximise and minimise marks are the large ones;
// no caller asks for small ones.
void DrawCloseGlyph(TCanvas* Canvas, const TRect& R, TColor Color, Integer PenWidth);
void DrawRestoreGlyph(TCanvas* Canvas, const TRect& R, TColor Color, bool Large);
void DrawMaximizeGlyph(TCanvas* Canvas, const TRect& R, TColor Color, bool Large);
void DrawMinimizeGlyph(TCanvas* Canvas, const TRect& R, TColor Color, bool Large);

// Images through GDI+ on Graphics, or on a graphics object made on Canvas; nothing without
// either. The image-list image is keyed by its bottom-left pixel; a graphic with Transparent is
// keyed by its top-left pixel unless it is a PNG, which keeps its own alpha. EOutOfMemory
// "Could not allocate memory for image" when no memory holds the encoded image.
void DrawImageListImageGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P, TCustomImageList* Images, Integer Index,
                            bool Enabled);
void DrawGraphicGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P, TGraphic* Graphic, bool Transparent);
// A picture in its own size: a bitmap keyed by its bottom-left pixel, other formats as they are.
void DrawPictureGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P, TGraphic* Picture);

// The canvas font is an outline font that Screen->Fonts knows, so GDI+ can draw it.
bool IsOutlineFont(TCanvas* Canvas);

// One line of caption: through DrawText when AntiAlias is aaNone or the font is no outline
// font, else through GDI+ with hot-key prefixes shown, shortened to fit R (with "..." when
// Ellipsis) unless WordWrap. Draws Text only; TextRect gets the measured box of the text as
// drawn: shortened when it was.
void DrawGDIPText(TCanvas* Canvas, TAlignment Alignment, UINT DrawTextFormat, const TRect& R, const String& Text,
                  const String& WideText, TFont* Font, bool Enabled, bool DoDraw, TAntiAlias AntiAlias, bool Ellipsis,
                  bool WordWrap, TRect& TextRect);
// A caption plain, as an outlined path (PathMode: a light rim for glass and flat looks) or
// through a bitmap keyed by its background (PathMode and BitmapMode). Text, else WideText.
void DrawGDIPTextEx(TCanvas* Canvas, TAlignment Alignment, const TRect& R, const String& Text, const String& WideText,
                    TFont* Font, bool Enabled, bool DoDraw, TAntiAlias AntiAlias, bool BitmapMode, TColor BackColor,
                    bool PathMode, TRect& TextRect);
// A caption on DC with an optional shadow one pixel lower in ShadowColor darkened by 35 %.
void DrawShadowText(HDC DC, TAlignment Alignment, const TRect& R, const String& Text, const String& WideText,
                    TFont* Font, bool Enabled, bool DoDraw, TAntiAlias AntiAlias, TColor ShadowColor, bool Shadow,
                    TRect& TextRect);
// The width DrawShadowText measures for the caption in a 1000 x 100 box.
Integer MeasureTextWidthGDIP(TCanvas* Canvas, const String& Text, const String& WideText, TFont* Font,
                             TAntiAlias AntiAlias);

// ---------------------------------------------------------------------------------------------
// GDI+ shapes and faces. Rectangles given as (x, y, w, h) are GDI+'s; colours become opaque
// unless an alpha is named.

// Vertical gradients over (R.Left, R.Top, width, height + 1).
void DrawAlphaGradient(HDC DC, const TRect& R, TColor Color, Byte AlphaTop, Byte AlphaBottom);
void DrawGDIPGradientRect(HDC DC, const TRect& R, TColor Color1, TColor Color2, Byte Alpha1, Byte Alpha2);
// Alpha 150 to 200 of Color, then a border of BorderColor one pixel higher.
void DrawAlphaGradientBox(HDC DC, const TRect& R, TColor Color, TColor BorderColor);
// Alpha 5 to 130 of an RGB colour (not resolved as a system colour).
void DrawAlphaFadeGradient(HDC DC, const TRect& R, TColor Color);
// The gradient, fading out in 2-pixel strips over the last 40 pixels (the ribbon's tab row).
void DrawAlphaGradientFadeRight(HDC DC, const TRect& R, TColor Color, Byte AlphaTop, Byte AlphaBottom);
void DrawGlassGlowBand(HDC DC, const TRect& R);
// The quick access toolbar's outline: two line pairs in the scenic look, else a curved frame.
void DrawQATOutline(HDC DC, const TRect& R);
void DrawLineGDIP(HDC DC, TColor Color, Single X, Single Y, Single DX, Single DY);

// Paths drawn with the given pen.
void DrawPathLine(TGPGraphics* Graphics, TGPPen* Pen, Integer X, Integer Y, Integer DX, Integer DY);
void DrawArcPath(TGPGraphics* Graphics, TGPPen* Pen, Integer X, Integer Y, Integer W, Integer H, Single StartAngle,
                 Single SweepAngle, bool Close);
void DrawRectPath(TGPGraphics* Graphics, TGPPen* Pen, Integer X, Integer Y, Integer W, Integer H);
void DrawRoundRectPath(TGPGraphics* Graphics, TGPPen* Pen, Integer X, Integer Y, Integer W, Integer H, Integer Radius);
void DrawRoundRectGDIP(TGPGraphics* Graphics, TColor Color, Integer X, Integer Y, Integer W, Integer H, Integer Radius);
void DrawDottedRoundRectGDIP(TGPGraphics* Graphics, TColor Color, Integer X, Integer Y, Integer W, Integer H,
                             Integer Radius);

// On Graphics, or on one made on Canvas; nothing without either.
void DrawSmallArrowGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TColor Color, TPoint P);
void DrawRectOutlineGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TColor Color, const TRect& R);
// The top half of a glow face: Color, with a vertical Color to ColorTo gradient when both are set.
void DrawGlowGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TColor Color, TColor ColorTo, const TRect& R);

// Glow text of the visual styles on glass (DrawThemeTextEx with a glow of 12).
void DrawGlowText(HDC DC, const String& Text, Integer Length, const TRect& R, HTHEME Theme, DWORD Flags);
// The ribbon form's caption on a glass frame, composed off-screen and copied to the control's
// window; nothing without the "CompositedWindow::Window" theme class.
void DrawGlassCaption(TWinControl* Control, const String& Text, const TRect& CaptionRect, bool ShowQATOutline,
                      const TRect& QATRect, TColor GlowColor, bool WhiteFade);
// Two bands split below TopHeight (Color to ColorTo, ColorMirror to ColorMirrorTo) and a
// border, rounded by Radius.
void DrawMirrorBackground(TCanvas* Canvas, const TRect& R, Integer TopHeight, TColor Color, TColor ColorTo,
                          TColor ColorMirror, TColor ColorMirrorTo, TColor BorderColor, Integer Radius);
// The glossy two-half face of ribbon tabs, groups, page captions and toolbar captions. The
// captions these faces carry are drawn by their callers.
void DrawVistaGradient(TCanvas* Canvas, const TRect& R, TColor Color, TColor ColorTo, TColor ColorMirror,
                       TColor ColorMirrorTo, TColor BorderColor, TGDIPGradient Gradient, TGDIPGradient GradientMirror,
                       bool RoundEdges);
// One half of a glow face, filling R.
void DrawGlowHalf(TGPGraphics* Graphics, const TRect& R, TColor C1, TColor C2, TGDIPGradient Kind, bool TopHalf);
// The colours of a small ribbon button's face: disabled, else pressed, else hot, else normal.
struct TVistaButtonFace {
    TColor Color, ColorTo, Mirror, MirrorTo, Border;
    TGDIPGradient Gradient, GradientMirror;
};
TVistaButtonFace VistaButtonFace(const TGlowButtonAppearance* A, bool Enabled, bool Pressed, bool Hot);
// The small ribbon button: face halves unless TransparentIdle, then the border by Position.
void DrawVistaButton(TCanvas* Canvas, const TRect& R, TColor Color, TColor ColorTo, TColor ColorMirror,
                     TColor ColorMirrorTo, TColor BorderColor, TGDIPGradient Gradient, TGDIPGradient GradientMirror,
                     bool TransparentIdle, bool Hot, TButtonPosition Position, bool DrawBorder, bool Rounded);
