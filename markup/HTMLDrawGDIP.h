// The markup drawn antialiased through GDI+, for the smooth list box: a smaller tag set than the
// GDI renderer's, measured and drawn with the window system's fonts on a TGPGraphics.
#pragma once
#include "graphics/GDIPPictureContainer.h"
#include "graphics/VazGDIP.h"
#include "platform/forms/Graphics.h"
#include "platform/forms/ImgList.h"

// Paint (neither flag), hit-test (CheckOnly) or measure (MeasureOnly) Text in Rect with copies of
// Font. Returns true when (X, Y) lies over a link. HoverLink counts links from 1, FocusLink
// from 0. Reserved is not used: pass nullptr.
bool DrawHTMLTextGDIP(TGPGraphics* Graphics, TFont* Font, const String& Text, const TRect& Rect,
                      TCustomImageList* ImageList, Integer X, Integer Y, Integer FocusLink,
                      Integer HoverLink, Integer ShadowOffset, bool CheckOnly, bool MeasureOnly,
                      bool Printing, bool Selected, bool BlinkOn, bool HoverStyle, bool WordWrap,
                      Double ResFactor, TColor LinkColor, TColor HoverColor, TColor HoverFontColor,
                      TColor ShadowColor, String& AnchorAtPoint, String& PlainText,
                      String& LinkTitle, Integer& XSize, Integer& YSize, Integer& LinkCount,
                      Integer& LinkAtPoint, TRect& LinkRect, void* Reserved,
                      TGDIPPictureContainer* PictureContainer, Integer LineSpacing);

// The entity step of this renderer: "&amp;", "&quot;", "&sect;", "&permil;", "&reg;", "&copy;",
// "&para;", "&trade;", "&euro;", "&pound;" and "&dollar;" in any case, the first of each per
// round, until a round replaces nothing.
String DecodeGDIPEntities(const String& Text);
