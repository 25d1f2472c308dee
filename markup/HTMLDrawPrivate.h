// What the two markup renderers share (the tag scanner, numbers, run entities and the bounds
// of values), and what the GDI renderer's driver and its line pass share: the state of one call.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "markup/HTMLDraw.h"

// Bounds for values taken from markup, so that hostile text cannot overflow the arithmetic
// or ask for absurd fonts and pictures.
inline constexpr Integer MaxMarkupPixels = 32767;
inline constexpr Integer MaxMarkupPoints = 500;
inline constexpr Double MaxLineHeightFactor = 100.0;

// The leading integer of a value, an optional "-" and digits ("12\"" reads 12), bounded to
// MaxMarkupPixels either way; Valid tells whether digits came.
Integer ReadMarkupInt(std::string_view S, bool* Valid = nullptr);

// The length of the text run that starts Markup: up to its next tag, or through its first blank
// when lines wrap; npos when the text runs to the end. It looks no further than the run, so that
// markup read run by run is read once, however many tags it nests.
size_t MarkupRunLength(std::string_view Markup, bool WordWrap);

// "&nbsp;", "&lt;" and "&gt;" of one text run, in lower case only; Replaced tells whether any was.
String DecodeRunEntities(std::string_view Written, bool* Replaced = nullptr);

// The tag being read, from its "<" to its ">" (or to the end of a text that never closes it).
// Names are matched in the upper-cased text anywhere after the "<".
class TMarkupTag {
public:
    void Assign(std::string_view Tag);
    std::string_view Text() const { return FText; }
    const String& Upper() const { return FUpper; }
    bool Closed() const { return !FText.empty() && FText.back() == '>'; }
    char At(size_t Index) const { return Index < FUpper.size() ? FUpper[Index] : '\0'; }
    bool Has(const char* Name) const { return FUpper.find(Name, 1) != String::npos; }
    // The text between the first two double quotes after Name; empty when either is missing.
    String Attr(const char* Name, bool KeepCase = false) const;

private:
    std::string_view FText;
    String FUpper;
};

struct THTMLDrawCall {
    TCanvas* Canvas;
    TRect Rect;
    TCustomImageList* Images;
    Integer X, Y, FocusLink, HoverLink, ShadowOffset;
    bool HitTestOnly, MeasureOnly, Printing, Selected, BlinkOn, HoverStyle, WordWrap,
        FormScaled;
    Double PrintScale;
    TColor LinkColor, HoverColor, HoverTextColor, ShadowColor;
    String& AnchorAtPoint;
    String& PlainText;
    String& TitleAtPoint;
    Integer& SizeX;
    Integer& SizeY;
    Integer& LinkCount;
    Integer& LinkAtPoint;
    TRect& LinkRectAtPoint;
    THTMLPictureCache* PictureCache;
    TPictureContainer* PictureContainer;
    Integer LineSpacing;
    TBiDiMode BiDiMode;
    TColor HighlightColor, HighlightTextColor;
    TFontStyles HighlightStyle;
};

// The fields of a font that change what text in it measures.
struct TMarkupFontFields {
    String Name;
    Integer Height = 0, Orientation = 0, PixelsPerInch = 0;
    Byte Style = 0, Charset = 0, Pitch = 0, Quality = 0;
    static TMarkupFontFields Of(TFont* Font);
    bool Matches(TFont* Font) const;
};

// What one line pass reports.
struct TLineResult {
    String Consumed;
    Integer Height = 0;
    Integer Width = 0;
    Integer Align = 0;  // 0 left, 1 right, 2 centre
    Integer Indent = 0;
    bool TextHit = false;
    bool PictureHit = false;
};

// The drawing state carried from line to line; both passes of a line start from the same.
struct THTMLDrawState {
    Integer FListLevel = 0, FListNumber = 0;
    bool FOrdered = false, FHidden = false, FSub = false, FSup = false, FShadow = false,
         FError = false, FParaBg = false;
    Double FLineFactor = 1.0;
    Integer FOffset = 0;
    Integer FFloatLeft = 0, FFloatRight = 0, FFloatBottom = 0;
    Integer FParaFloat = 0;
    TPoint FParaOrigin;
    Integer FLinkCounter = 0, FImageCounter = 0;
    TRect FFocusRect;
    bool FInLink = false, FLinkIsTarget = false, FLinkRectPending = false, FHoverBrush = false;
    String FLinkTarget, FLinkTitle;
    TPoint FLinkStart;
    TColor FColorBeforeLink = clNone, FLinkBrush = clNone, FFontBrush = clNone,
           FParaBrush = clNone, FSpanBrush = clNone, FHiColor = clNone, FHiBrush = clNone;
    TFontStyles FHiStyle;
    Integer FRotation = -1;  // orientation before R; -1 while no R is open
};

// A paint kept to be done again while nothing it depends on changes: what it drew, in order, and
// what it answered. Only paints of text, pictures of a container and pictures of the image list
// are kept.
struct TMarkupPaint {
    enum class TOpKind { Text, Picture, ListImage };
    struct TOp {
        TOpKind Kind = TOpKind::Text;
        String Text;  // the text, or the source of a picture
        TRect Box;    // where the text or the picture goes
        // Text: the font it was drawn with, and the canvas font's colour and brush then.
        std::shared_ptr<TFont> Font;
        TColor FontColor = clNone, Brush = clNone;
        UINT Flags = 0;
        // Pictures: the graphic and its size, or the image list's picture.
        TGraphic* Graphic = nullptr;
        Integer Width = 0, Height = 0, Index = -1;
        bool Stretch = false;
    };
    std::vector<TOp> Ops;
    std::unique_ptr<TFont> Font;  // the canvas font afterwards
    String PlainText, TitleAtPoint;
    Integer SizeX = 0, SizeY = 0, LinkCount = 0, LinkAtPoint = -1;
    bool Result = false;
    size_t Bytes() const;
};

class THTMLRenderer : private THTMLDrawState {
public:
    explicit THTMLRenderer(THTMLDrawCall& Call);
    // Paints or measures; a paint like one kept is done again from what was kept.
    bool Draw(const String& Text);

private:
    bool Run(const String& Text);
    // The kept paints.
    String PaintKey(const String& Text);
    bool Replay(const TMarkupPaint& Paint);
    void Keep(TMarkupPaint::TOp Op);
    void Unkept() { FRecord = nullptr; }  // drew something a kept paint cannot hold
    void DrawTextIn(TFont* Font, const String& S, TRect Box, UINT Flags);

    // The driver (one line measured, positioned, painted).
    bool RunLine(std::string_view& Markup, Integer& Top, bool& Result);
    void SaveFonts(TFont* CanvasCopy, TFont* RefCopy);
    void RestoreFonts(TFont* CanvasCopy, TFont* RefCopy);

    // The line pass.
    TLineResult LinePass(std::string_view& Markup, const TRect& Line, bool Measuring,
                         Integer StartHeight);
    void TextRun(std::string_view& Markup, std::string_view Written);
    Integer DrawRun(const String& Run);
    void DrawZigzag(Integer Left, Integer Right);
    void OpenTag(char Kind, bool HasEnd);
    void CloseTag(char Kind);
    void OpenLink();
    void CloseLink();
    void Picture();
    void ListItem();
    void Body();
    void Paragraph();
    void FontTag();
    void FontSize();
    void SetStyle(TFontStyle Style, bool On);

    // The pictures of a source: image list, shell icon, container or cache.
    struct TSourcePicture {
        TGraphic* Graphic = nullptr;
        Integer Index = -1;  // image-list index when drawn from the list
        bool Shell = false;
        bool Large = false;
        String Rest;
    };
    TSourcePicture ResolveSource(const String& Source);
    void DrawListImage(Integer Index, Integer X, Integer Y);
    void DrawPicture(TGraphic* Graphic, Integer X, bool Sized, Integer W, Integer H, Integer Offset);
    void TileBackground(TGraphic* Graphic, bool Column);

    // Helpers on the canvas.
    TColor BrushColorOrNone();
    void SetBrushColorOrHollow(TColor Color);
    Integer FontHeight();
    Integer SpaceWidth();
    Integer RunWidth(const String& S);
    TTextFormat RunFormat() const;  // what runs are measured with
    const String& CanvasFontKey();
    void DrawRunText(const String& S, TRect Box);
    void QueueRunText(const String& Run, const TRect& Box, Integer Width);
    void FlushRunText();
    bool Joinable(const String& Run) const;
    Integer LeftBearing(char Character);
    bool Drawing() const { return !FMeasuring; }

    THTMLDrawCall& C;
    TCanvas* Canvas;
    TTextFormat FFormat;
    Double FDpi = 1.0;
    Integer FIndentStep = 12;
    Integer FPixelsX = 96, FPixelsY = 96;
    TColor FBackground = clNone;
    bool FForceFit = false;
    Integer FLineLeft = 0, FLineRight = 0;

    std::unique_ptr<TFont> FRef, FMeasFont, FMeasRef, FPosFont, FPosRef;
    TMarkupFontFields FKeyedFont;  // the font FFontKey and FRunKeyPrefix were made for
    String FFontKey, FRunKeyPrefix, FRunKey;
    std::shared_ptr<TFont> FKeptFont;  // the kept copy of the font FFontKey was made for
    Integer FHeightOfFont = -1, FSpaceOfFont = -1;  // of that font; -1 until asked

    // Runs waiting to be drawn as one text (QueueRunText).
    struct TPendingText {
        String Text;
        TRect Box;
        Integer End = 0;  // where a run that joins starts
        String FontKey;
        TColor Color = clNone, Brush = clNone;
    } FPending;
    static constexpr Integer UnknownBearing = INT32_MIN;
    std::unordered_map<String, std::array<Integer, 128>> FLeftBearings;  // by font key
    std::array<Integer, 128>* FBearingsOfFont = nullptr;

    Integer FSubExtra = 0, FSupExtra = 0, FRaise = 0;

    // Of the running line pass.
    TMarkupPaint* FRecord = nullptr;  // what this paint drew, while it can be kept
    TRect FLine, FWork;
    bool FMeasuring = false, FLineEnd = false, FOverflow = false, FListItem = false;
    Integer FCurX = 0, FLineWidth = 0, FLineHeight = 0, FStartHeight = 0, FTrailing = 0;
    TMarkupTag FTag;
    TLineResult* FResult = nullptr;
    TLineResult FNoResult;
};
