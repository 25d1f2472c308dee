// TRichEdit as the builder shows rich text: RTF (paragraphs, bold, italic, underline, font names
// and sizes, colours, alignment; unknown groups skipped) or plain text, read only, with scrolling.
#pragma once
#include <vector>

#include "platform/forms/StdCtrls.h"

struct TRichRun {
    String Text;
    String FontName;
    Integer Size = 10;  // points
    TFontStyles Style;
    TColor Color = clWindowText;
};

struct TRichParagraph {
    TAlignment Alignment = TAlignment::taLeftJustify;
    std::vector<TRichRun> Runs;
};

// Reads an RTF document into paragraphs; Default gives the font of text that names none.
std::vector<TRichParagraph> ParseRtf(const String& Rtf, const TRichRun& Default);

class TRichEdit : public TCustomControl {
public:
    explicit TRichEdit(TComponent* AOwner);

    // RTF when the text starts with "{\rtf", plain text otherwise.
    void LoadFromString(const String& Text);
    void LoadFromFile(const String& FileName);
    const std::vector<TRichParagraph>& Paragraphs() const { return FParagraphs; }
    // The document's text: paragraphs joined by CR LF.
    String PlainText() const;
    Integer TopOffset() const { return FTopOffset; }
    void SetTopOffset(Integer Value);
    // The height of the laid-out document, in pixels.
    Integer DocumentHeight();

protected:
    void CreateParams(TCreateParams& Params) override;
    void DefaultHandler(TMessage& Message) override;
    void Dispatch(TMessage& Message) override;
    void Paint() override;

private:
    struct TPiece {
        Integer Run = 0;  // index into FFlat
        String Text;
        Integer X = 0, Width = 0;
    };
    struct TLayoutLine {
        std::vector<TPiece> Pieces;
        Integer Top = 0, Height = 0, Ascent = 0;
    };
    void Relayout();
    void Scroll(Integer Delta) { SetTopOffset(FTopOffset + Delta); }

    std::vector<TRichParagraph> FParagraphs;
    std::vector<TRichRun> FFlat;  // every run, in order, for the layout's pieces
    std::vector<TLayoutLine> FLines;
    Integer FLayoutWidth = -1;
    Integer FTopOffset = 0;
};
