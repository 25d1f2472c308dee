// The markup renderer: paints, measures and hit-tests the HTML-like markup of labels, hints,
// check boxes and dialogs, with the small routines it rests on and the tag stripper.
#pragma once
#include "markup/PictureContainer.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Graphics.h"
#include "platform/forms/ImgList.h"

// Paint (neither flag), hit-test (HitTestOnly) or measure (MeasureOnly) Text in Rect. Returns
// true when (X, Y) lies over a link. HoverLink counts links from 1, FocusLink from 0.
bool DrawHTMLText(TCanvas* Canvas, const String& Text, const TRect& Rect,
                  TCustomImageList* Images, Integer X, Integer Y, Integer FocusLink,
                  Integer HoverLink, Integer ShadowOffset, bool HitTestOnly, bool MeasureOnly,
                  bool Printing, bool Selected, bool BlinkOn, bool HoverStyle, bool WordWrap,
                  bool FormScaled, Double PrintScale, TColor LinkColor, TColor HoverColor,
                  TColor HoverTextColor, TColor ShadowColor, String& AnchorAtPoint,
                  String& PlainText, String& TitleAtPoint, Integer& SizeX, Integer& SizeY,
                  Integer& LinkCount, Integer& LinkAtPoint, TRect& LinkRectAtPoint,
                  THTMLPictureCache* PictureCache, TPictureContainer* PictureContainer,
                  Integer LineSpacing, TBiDiMode BiDiMode, TColor HighlightColor,
                  TColor HighlightTextColor, TFontStyles HighlightStyle);

// The plain text of markup: BR and HR become CR LF, Z sections and all other tags go.
String StripHTML(const String& HTML);

// A link target the shell may open (http, https, ftp, mailto); any other target is only reported
// to the control's anchor event.
bool IsWebTarget(const String& Anchor);

// Count bands (0 counts as 1) from From to To; a frame around it unless FrameColor is clNone.
void DrawBandedGradient(TCanvas* Canvas, TColor From, TColor To, bool Horizontal, const TRect& R,
                        Integer Count, TColor FrameColor = clNone);

// The system icon of a path (by its extension when it does not exist) or of an icon number;
// Size receives the icon size. Drawn only when Drawing; stretched by Scale when Printing.
void DrawShellIcon(TCanvas* Canvas, Integer X, Integer Y, TSize& Size, Double Scale,
                   bool Printing, bool Drawing, bool Large, const String& PathOrNumber);

// The bitmap stretched into R with source copy, as for a printer.
void PrintBitmap(TCanvas* Canvas, const TRect& R, TBitmap* Bitmap);

// Turns the canvas font by Angle degrees and returns the orientation to put back.
Integer SelectRotatedFont(TCanvas* Canvas, Integer Angle);
void UnselectRotatedFont(TCanvas* Canvas, Integer Previous);

// "clred", "clbtnface", ...: the colour of a lower-cased name; black when unknown.
TColor MarkupColorFromName(const String& Name);
// "#RRGGBB"; missing or bad digits count as 0.
TColor MarkupColorFromHex(const String& Text);
// A markup colour value: "#" form or a name.
TColor MarkupColor(const String& Value);

// Right-to-left reading and alignment for a right-to-left mode on a right-to-left locale.
TTextFormat MarkupBiDiFlags(TTextFormat Flags, TBiDiMode Mode, bool LocaleRightToLeft);

String DecodeNamedEntities(const String& Text);
// Text that markup shows as it is written: its "&", "<" and ">" as the entities that stand for them.
String EncodeMarkupText(const String& Text);
// "&#65;", "&#x41;", "&#$41;", "&#0x41;"; anything else is left as written.
String DecodeNumericEntities(const String& Text);
String UnwrapHashTags(const String& Text);
String LineBreaksToMarkup(const String& Text, bool Convert);
