// What the standard controls' files share: text measuring, the clipboard's text, the item search
// and the position of a dragged scroll thumb.
#pragma once
#include "platform/forms/Graphics.h"
#include "platform/rtl/StringList.h"
#include "platform/user/User.h"

// A screen-compatible DC with a font selected, for measuring text outside painting.
class TTextMeasure {
public:
    explicit TTextMeasure(TFont* Font);
    ~TTextMeasure();
    TTextMeasure(const TTextMeasure&) = delete;
    TTextMeasure& operator=(const TTextMeasure&) = delete;

    HDC DC() const { return FDC; }
    Integer Width(const char* Text, Integer Count);
    Integer Width(const String& Text) { return Width(Text.c_str(), Integer(Text.size())); }
    Integer LineHeight();
    // The number of bytes of Text, ending on whole characters, that fit in MaxWidth.
    Integer Fit(const char* Text, Integer Count, Integer MaxWidth);

private:
    HDC FDC;
    HGDIOBJ FOldFont;
};

// The height of a line of Font as it is now, even while its change is being told (its handle is
// made again only after that).
Integer LineHeightOf(TFont* Font);

// The search of list and combo boxes (LB_FINDSTRING, CB_FINDSTRING and their exact forms, and
// type-ahead): the first item after StartAfter, wrapping round (-1 starts at the first), that
// begins with Text or, when Exact, equals it, without regard to case; -1 when none does.
Integer FindListItem(const TStrings& Items, const String& Text, Integer StartAfter, bool Exact);
// Whether S begins with Prefix, without regard to case.
bool StartsWithText(const String& S, const String& Prefix);

// The thumb's position while it is dragged: WM_HSCROLL and WM_VSCROLL carry only 16 bits of it.
Integer ScrollTrackPos(HWND Wnd, int Bar);
