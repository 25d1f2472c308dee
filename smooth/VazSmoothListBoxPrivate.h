// What the source files of the list box unit share.
#pragma once
#include "platform/rtl/SysUtils.h"
#include "smooth/VazSmoothListBox.h"

// The list box's drop target: drags and drops from other programs become its OnDragOver and
// OnDragDrop events.
class TVazSmoothListBoxDropTarget : public VazSmoothListBoxDragDrop::TListBoxDropTarget {
public:
    explicit TVazSmoothListBoxDropTarget(TVazSmoothListBox* AListBox) : FListBox(AListBox) {}
    // The list box goes before the drag-and-drop service lets go of its target.
    void Detach() { FListBox = nullptr; }

protected:
    void DropText(TPoint pt, const String& s) override { DropString(pt, s); }
    void DropURL(TPoint pt, const String& s) override { DropString(pt, s); }
    void DropFiles(TPoint pt, TStrings* Files) override;
    void DragMouseMove(TObject* Source, TPoint pt, VazSmoothListBoxDragDrop::TDropFormats DropFormats,
                       bool& Allow) override;

private:
    void DropString(TPoint pt, const String& s);

    TVazSmoothListBox* FListBox;
};

namespace smooth_listbox {

// A caption or notes text is markup when it holds "</", "/>" or "<BR>" in any case.
bool IsMarkup(const String& Text);

// The first character of a text, with all the bytes of its UTF-8 form.
inline String FirstCharacter(const String& S) {
    size_t N = S.empty() ? 0 : 1;
    while (N < S.size() && (static_cast<unsigned char>(S[N]) & 0xC0) == 0x80) ++N;
    return S.substr(0, N);
}

// Two fonts that draw the same.
inline bool SameFont(const TFont& A, const TFont& B) {
    return A.Name() == B.Name() && A.Height() == B.Height() && A.Style() == B.Style() && A.Color() == B.Color() &&
           A.Charset() == B.Charset() && A.Pitch() == B.Pitch() && A.Quality() == B.Quality() &&
           A.Orientation() == B.Orientation() && A.PixelsPerInch() == B.PixelsPerInch();
}

// Disabled text: Ink dimmed halfway towards Back, still at a contrast a reader can make out.
TColor DisabledInk(TColor Ink, TColor Back);

// The platform's point-in-rectangle test: the right and bottom edges are outside.
inline bool IsImageType(TVazSmoothListBoxGraphicType T) {
    using enum TVazSmoothListBoxGraphicType;
    return T == gtImage || T == gtDetailImage || T == gtCommonImage || T == gtCommonDetailImage;
}

inline bool Inside(const TRect& R, Integer X, Integer Y) {
    return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom;
}

inline TGPRectF ToGPRect(const TRect& R) {
    return MakeGPRectF(REAL(R.Left), REAL(R.Top), REAL(R.Right - R.Left), REAL(R.Bottom - R.Top));
}

// The fonts an item's texts are drawn and measured with: its own (the selected ones while it is
// selected), or copies the list box's OnItemCustomizeFont handler has changed; Sender is what
// the handler is told raised it.
struct TWorkingFonts {
    TWorkingFonts(TVazSmoothListBox* ListBox, TVazSmoothListBoxItem* Item, TObject* Sender);
    TWorkingFonts(const TWorkingFonts&) = delete;
    TWorkingFonts& operator=(const TWorkingFonts&) = delete;

    TFont* Caption;
    TFont* Notes;
    TFont* Info;

private:
    TFont FCaptionCopy, FNotesCopy, FInfoCopy;
};

enum class TMarkupMode { mmDraw, mmMeasure, mmHitTest };

struct TMarkupResult {
    Integer XSize = 0, YSize = 0;
    String Anchor, Title;
};

// Markup through the GDI+ renderer with the list box's pictures and images.
TMarkupResult Markup(TVazSmoothListBox* ListBox, TGPGraphics* g, TFont* Font, const String& Text, const TRect& R,
                     TMarkupMode Mode, TColor LinkColor, TColor ShadowColor = clNone, Integer ShadowOffset = 0,
                     Integer X = -1, Integer Y = -1);

// The location rule of the notes, progress bar and bar captions.
inline void LocationOffset(Integer Location, Integer Width, Integer Height, Integer BoxWidth, Integer BoxHeight,
                           Integer& dx, Integer& dy) {
    const Integer D = Width - BoxWidth, E = Height - BoxHeight;
    dx = Location % 3 == 0 ? 0 : Location % 3 == 1 ? D / 2 : D;
    dy = Location / 3 == 0 ? 0 : Location / 3 == 1 ? E / 2 : E;
}

// The quicksort of the item and category collections: the pivot is the middle index and follows
// the element it is swapped with; the order of equal elements is not kept.
template <typename TCompare, typename TExchange>
void QuickSort(Integer L, Integer R, TCompare Compare, TExchange Exchange) {
    Integer I;
    do {
        I = L;
        Integer J = R, P = (L + R) / 2;
        do {
            while (Compare(I, P) < 0) ++I;
            while (Compare(J, P) > 0) --J;
            if (I <= J) {
                if (I != J) Exchange(I, J);
                if (P == I)
                    P = J;
                else if (P == J)
                    P = I;
                ++I;
                --J;
            }
        } while (I <= J);
        if (L < J) QuickSort(L, J, Compare, Exchange);
        L = I;
    } while (I < R);
}

// The letter of the lookup bar a text files under when it sorts strictly between two of the
// bar's letters (or after Z) in the user's locale; 0 when it does not.
char LookupRow(const String& S);

// A solid fill of R, the way FillGradient takes its parameters.
void FillBand(TGPGraphics* g, const TGPRectF& R, TVazGradientType Type, TColor Color, TColor ColorTo, Integer Opacity,
              Integer OpacityTo, ::HatchStyle Hatch, TColor BorderColor = clNone, Integer BorderWidth = 0);

}  // namespace smooth_listbox
