// Drawing routines the pager's painters and layout share.
#pragma once

#include "pages/VazOfficePagerSets.h"

// Draws (Draw) and measures a caption in R; TextRect gets the measured rectangle. Alignment 0 left,
// 1 right, 2 centre; Position 0 top, 1 bottom, 2 left, 3 right. Text, else WideText.
void DrawTabText(TCanvas* Canvas, Integer Alignment, const TRect& R, TRect& TextRect, bool WordWrap, bool Ellipsis,
                 Integer Position, TAntiAlias AntiAlias, bool Draw, bool Enabled, TFont* Font,
                 const String& WideText, const String& Text);
// Text shortened (with "..." when AddDots) to fit R, measured by GDI+ (UseGDIPlus, with Font and
// Graphics) or by the canvas.
String TruncateTabText(const String& Text, const TRect& R, bool UseGDIPlus, bool WordWrap, Integer Position,
                       bool AddDots, TGPFont* Font, TCanvas* Canvas, TGPGraphics* Graphics);
TSize GetCanvasTextExtentW(TCanvas* Canvas, const String& Text);
// One image of the list at P (one pixel to the left), keyed on its bottom-left pixel unless it
// has 32 bits; the list itself is not changed.
void DrawTabImageGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P, bool Enabled, Integer Index,
                      TCustomImageList* ImageList);
// The graphic at P, keyed on its pixel (0, 0) when Key and it is no PNG.
void DrawGraphicGDIP(TGPGraphics* Graphics, TCanvas* Canvas, TPoint P, bool Key, TGraphic* Graphic);

// The two-half body of a tab or page with its border.
void DrawTabFace(TCanvas* Canvas, const TRect& R, TColor Color, TColor ColorTo, TColor ColorMirror,
                 TColor ColorMirrorTo, TGDIPGradient Gradient, TGDIPGradient GradientMirror, TColor BorderColor,
                 Integer Position, bool MultiLine, bool GlassBorder, bool Rotated, bool RoundEdges,
                 TTabProgress* Progress);
// The same halves clipped to the tab outline, then the outline.
void DrawTabShape(TCanvas* Canvas, const TRect& R, TColor Color, TColor ColorTo, TColor ColorMirror,
                  TColor ColorMirrorTo, TGDIPGradient Gradient, TGDIPGradient GradientMirror, TColor BorderColor,
                  Integer Position, bool RotateTabLeftRight, TTabRounding Rounding, TVazTabShape Shape,
                  TTabProgress* Progress);
TGPGraphicsPath* CreateTabShapePath(const TRect& R, TVazTabShape Shape, TTabRounding Rounding, Integer Position,
                                    bool RotateTabLeftRight);
// Kind 0 a rounded rectangle, 3 a slanted leaf; other kinds give an empty path.
TGPGraphicsPath* CreateInsertButtonPath(const TRect& R, Integer Kind, Integer Radius, Integer Position);
void DrawRoundedRectGDIP(TGPGraphics* Graphics, TGPPen* Pen, Integer X, Integer Radius, Integer Height, Integer Width,
                         Integer Y);
void DrawRectGDIP(TGPGraphics* Graphics, TGPPen* Pen, Integer X, Integer Height, Integer Width, Integer Y);
