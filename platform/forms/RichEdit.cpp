// The RTF reader and TRichEdit's layout, painting and scrolling.
#include "platform/forms/RichEdit.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/forms/StdCtrlsPrivate.h"
#include "platform/rtl/Exceptions.h"

// ---------------------------------------------------------------------------------------------
// RTF

namespace {

struct TRtfState {
    TRichRun Format;
    Integer FontIndex = -1;
    bool Skip = false;      // inside a group whose text is not shown
    Integer UnicodeSkip = 1;  // \ucN: fallback bytes after \u
};

String Latin1ToUtf8(Byte B) {
    if (B < 0x80) return String(1, char(B));
    String R;
    R += char(0xC0 | (B >> 6));
    R += char(0x80 | (B & 0x3F));
    return R;
}

String CodePointToUtf8(unsigned CP) {
    String R;
    if (CP < 0x80) R += char(CP);
    else if (CP < 0x800) { R += char(0xC0 | (CP >> 6)); R += char(0x80 | (CP & 0x3F)); }
    else { R += char(0xE0 | (CP >> 12)); R += char(0x80 | ((CP >> 6) & 0x3F)); R += char(0x80 | (CP & 0x3F)); }
    return R;
}

bool IsSkippedDestination(const String& Word) {
    static const char* const Names[] = {"info", "stylesheet", "pict", "object", "header", "footer",
                                        "headerl", "headerr", "footerl", "footerr", "generator",
                                        "listtable", "listoverridetable", "rsidtbl", "themedata",
                                        "latentstyles", "datastore", "xmlnstbl", "filetbl", "fldinst"};
    return std::find_if(std::begin(Names), std::end(Names), [&](const char* N) { return Word == N; }) != std::end(Names);
}

class TRtfReader {
public:
    TRtfReader(const String& Rtf, const TRichRun& Default) : FText(Rtf) {
        FState.Format = Default;
        FParagraphs.emplace_back();
    }

    std::vector<TRichParagraph> Read() {
        while (FPos < FText.size()) {
            const char C = FText[FPos];
            if (C == '{') { ++FPos; FStack.push_back(FState); continue; }
            if (C == '}') {
                ++FPos;
                EndDestination();
                if (!FStack.empty()) { FState = FStack.back(); FStack.pop_back(); }
                continue;
            }
            if (C == '\\') { ControlWord(); continue; }
            ++FPos;
            if (C == '\r' || C == '\n') continue;
            AddText(String(1, C));
        }
        if (FParagraphs.size() > 1 && FParagraphs.back().Runs.empty()) FParagraphs.pop_back();
        return FParagraphs;
    }

private:
    enum class TDest { Text, FontTable, ColorTable };

    void AddText(const String& S) {
        if (FState.Skip) return;
        if (FDest == TDest::FontTable) {
            // An entry of the font table ends at its ";".
            if (S != ";") { FFontName += S; return; }
            String Name = FFontName;
            while (!Name.empty() && Name.back() == ' ') Name.pop_back();
            if (FState.FontIndex >= 0 && !Name.empty()) FFonts[FState.FontIndex] = Name;
            FFontName.clear();
            return;
        }
        if (FDest == TDest::ColorTable) {
            if (S == ";") { FColors.push_back(FColorSet ? RGB(FRed, FGreen, FBlue) : clWindowText); FRed = FGreen = FBlue = 0; FColorSet = false; }
            return;
        }
        auto& Runs = FParagraphs.back().Runs;
        const TRichRun& F = FState.Format;
        if (!Runs.empty() && Runs.back().FontName == F.FontName && Runs.back().Size == F.Size &&
            Runs.back().Style == F.Style && Runs.back().Color == F.Color)
            Runs.back().Text += S;
        else
            Runs.push_back({S, F.FontName, F.Size, F.Style, F.Color});
    }

    void EndDestination() {
        if (FDest != TDest::Text && FDestDepth == Integer(FStack.size())) {
            FDest = TDest::Text;
            FDestDepth = -1;
        }
    }

    void ControlWord() {
        ++FPos;  // the backslash
        if (FPos >= FText.size()) return;
        const char C = FText[FPos];
        if (!std::isalpha(Byte(C))) {
            ++FPos;
            switch (C) {
                case '\\': case '{': case '}': AddText(String(1, C)); break;
                case '\'': {
                    const String Hex = FText.substr(FPos, 2);
                    FPos += 2;
                    AddText(Latin1ToUtf8(Byte(std::strtoul(Hex.c_str(), nullptr, 16))));
                    break;
                }
                case '*': FState.Skip = true; break;  // an optional destination this reader does not know
                case '~': AddText("\xC2\xA0"); break;
                case '-': case '_': break;
                case '\r': case '\n': NewParagraph(); break;
            }
            return;
        }
        const size_t Start = FPos;
        while (FPos < FText.size() && std::isalpha(Byte(FText[FPos]))) ++FPos;
        const String Word = FText.substr(Start, FPos - Start);
        bool HasParam = false;
        Integer Param = 0;
        if (FPos < FText.size() && (FText[FPos] == '-' || std::isdigit(Byte(FText[FPos])))) {
            const size_t P = FPos;
            if (FText[FPos] == '-') ++FPos;
            while (FPos < FText.size() && std::isdigit(Byte(FText[FPos]))) ++FPos;
            Param = Integer(std::strtol(FText.substr(P, FPos - P).c_str(), nullptr, 10));
            HasParam = true;
        }
        if (FPos < FText.size() && FText[FPos] == ' ') ++FPos;
        Apply(Word, HasParam, Param);
    }

    void Apply(const String& W, bool HasParam, Integer Param) {
        auto& F = FState.Format;
        const bool On = !HasParam || Param != 0;
        auto Style = [&](TFontStyle S) { if (On) F.Style.Include(S); else F.Style.Exclude(S); };
        if (W == "fonttbl") StartDestination(TDest::FontTable);
        else if (W == "colortbl") StartDestination(TDest::ColorTable);
        else if (IsSkippedDestination(W)) FState.Skip = true;
        else if (W == "par" || W == "line") NewParagraph();
        else if (W == "pard") FParagraphs.back().Alignment = TAlignment::taLeftJustify;
        else if (W == "qc") FParagraphs.back().Alignment = TAlignment::taCenter;
        else if (W == "qr") FParagraphs.back().Alignment = TAlignment::taRightJustify;
        else if (W == "ql" || W == "qj") FParagraphs.back().Alignment = TAlignment::taLeftJustify;
        else if (W == "b") Style(TFontStyle::fsBold);
        else if (W == "i") Style(TFontStyle::fsItalic);
        else if (W == "ul") Style(TFontStyle::fsUnderline);
        else if (W == "ulnone") F.Style.Exclude(TFontStyle::fsUnderline);
        else if (W == "strike") Style(TFontStyle::fsStrikeOut);
        else if (W == "plain") F.Style = {}, F.Size = FDefault.Size, F.Color = FDefault.Color;
        else if (W == "fs" && HasParam && Param > 0) F.Size = std::max(1, Param / 2);
        else if (W == "f" && HasParam) {
            FState.FontIndex = Param;
            if (FDest == TDest::Text)
                if (auto It = FFonts.find(Param); It != FFonts.end()) F.FontName = It->second;
        } else if (W == "cf" && HasParam) F.Color = Param > 0 && Param < Integer(FColors.size()) ? FColors[size_t(Param)] : FDefault.Color;
        else if (W == "red") FRed = Byte(Param), FColorSet = true;
        else if (W == "green") FGreen = Byte(Param), FColorSet = true;
        else if (W == "blue") FBlue = Byte(Param), FColorSet = true;
        else if (W == "tab") AddText("\t");
        else if (W == "emdash") AddText("\xE2\x80\x94");
        else if (W == "endash") AddText("\xE2\x80\x93");
        else if (W == "bullet") AddText("\xE2\x80\xA2");
        else if (W == "lquote") AddText("\xE2\x80\x98");
        else if (W == "rquote") AddText("\xE2\x80\x99");
        else if (W == "ldblquote") AddText("\xE2\x80\x9C");
        else if (W == "rdblquote") AddText("\xE2\x80\x9D");
        else if (W == "uc" && HasParam) FState.UnicodeSkip = Param;
        else if (W == "u" && HasParam) {
            AddText(CodePointToUtf8(unsigned(Param < 0 ? Param + 65536 : Param)));
            SkipFallback();
        }
    }

    void SkipFallback() {
        for (Integer I = 0; I < FState.UnicodeSkip && FPos < FText.size(); ++I) {
            if (FText[FPos] == '\\' && FPos + 1 < FText.size() && FText[FPos + 1] == '\'') FPos += 4;
            else if (FText[FPos] == '{' || FText[FPos] == '}') break;
            else ++FPos;
        }
    }

    void StartDestination(TDest D) {
        FDest = D;
        FDestDepth = Integer(FStack.size());
    }

    void NewParagraph() {
        if (FState.Skip || FDest != TDest::Text) return;
        const TAlignment A = FParagraphs.back().Alignment;
        FParagraphs.emplace_back();
        FParagraphs.back().Alignment = A;  // until the next \pard
    }

    const String& FText;
    size_t FPos = 0;
    TRtfState FState;
    std::vector<TRtfState> FStack;
    std::vector<TRichParagraph> FParagraphs;
    TRichRun FDefault = FState.Format;
    std::map<Integer, String> FFonts;
    std::vector<TColor> FColors;
    String FFontName;
    Byte FRed = 0, FGreen = 0, FBlue = 0;
    bool FColorSet = false;
    TDest FDest = TDest::Text;
    Integer FDestDepth = -1;  // the group depth the table started at
};

}  // namespace

std::vector<TRichParagraph> ParseRtf(const String& Rtf, const TRichRun& Default) {
    TRtfReader Reader(Rtf, Default);
    return Reader.Read();
}

// ---------------------------------------------------------------------------------------------
// TRichEdit

TRichEdit::TRichEdit(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {TControlStyleItem::csCaptureMouse, TControlStyleItem::csClickEvents,
                     TControlStyleItem::csDoubleClicks, TControlStyleItem::csOpaque};
    SetTabStop(true);
    SetParentColor(false);
    SetColor(clWindow);
    SetBounds(0, 0, 185, 89);
}

void TRichEdit::CreateParams(TCreateParams& Params) {
    TCustomControl::CreateParams(Params);
    Params.ExStyle |= WS_EX_CLIENTEDGE;
    Params.Style |= ES_MULTILINE | ES_READONLY;
}

void TRichEdit::LoadFromString(const String& Text) {
    const TRichRun Default{"", Font()->Name(), Font()->Size(), Font()->Style(), Font()->Color()};
    if (Text.compare(0, 5, "{\\rtf") == 0) {
        FParagraphs = ParseRtf(Text, Default);
    } else {
        FParagraphs.clear();
        std::istringstream In(Text);
        String Line;
        while (std::getline(In, Line)) {
            if (!Line.empty() && Line.back() == '\r') Line.pop_back();
            TRichParagraph P;
            TRichRun R = Default;
            R.Text = Line;
            P.Runs.push_back(R);
            FParagraphs.push_back(P);
        }
    }
    FLayoutWidth = -1;
    FTopOffset = 0;
    Invalidate();
}

void TRichEdit::LoadFromFile(const String& FileName) {
    std::ifstream In(FileName, std::ios::binary);
    if (!In) throw EFOpenError("Cannot open file \"" + FileName + "\"");
    std::ostringstream S;
    S << In.rdbuf();
    LoadFromString(S.str());
}

String TRichEdit::PlainText() const {
    String Result;
    for (size_t I = 0; I < FParagraphs.size(); ++I) {
        if (I > 0) Result += "\r\n";
        for (const auto& R : FParagraphs[I].Runs) Result += R.Text;
    }
    return Result;
}

void TRichEdit::SetTopOffset(Integer Value) {
    const Integer Max = std::max(0, DocumentHeight() - ClientHeight());
    Value = std::clamp(Value, 0, Max);
    if (Value == FTopOffset) return;
    FTopOffset = Value;
    Invalidate();
}

Integer TRichEdit::DocumentHeight() {
    Relayout();
    return FLines.empty() ? 0 : FLines.back().Top + FLines.back().Height;
}

// Breaks the paragraphs into lines at blanks, each piece measured in its run's font.
void TRichEdit::Relayout() {
    const Integer Width = std::max(1, ClientWidth() - 8);
    if (Width == FLayoutWidth) return;
    FLayoutWidth = Width;
    FFlat.clear();
    FLines.clear();
    Integer Top = 2;
    TFont Face;
    for (const auto& P : FParagraphs) {
        std::vector<TLayoutLine> Lines(1);
        Integer X = 0;
        for (const auto& Run : P.Runs) {
            const Integer RunIndex = Integer(FFlat.size());
            FFlat.push_back(Run);
            Face.Assign(Font());
            if (!Run.FontName.empty()) Face.SetName(Run.FontName);
            Face.SetSize(Run.Size);
            Face.SetStyle(Run.Style);
            TTextMeasure Measure(&Face);
            TEXTMETRIC TM{};
            GetTextMetrics(Measure.DC(), &TM);
            size_t At = 0;
            while (At < Run.Text.size()) {
                size_t End = Run.Text.find(' ', At);
                End = End == String::npos ? Run.Text.size() : End + 1;
                const String Word = Run.Text.substr(At, End - At);
                const Integer W = Measure.Width(Word);
                if (X > 0 && X + W > Width && Word != " ") {
                    Lines.emplace_back();
                    X = 0;
                }
                Lines.back().Pieces.push_back({RunIndex, Word, X, W});
                Lines.back().Height = std::max(Lines.back().Height, Integer(TM.tmHeight));
                Lines.back().Ascent = std::max(Lines.back().Ascent, Integer(TM.tmAscent));
                X += W;
                At = End;
            }
        }
        for (auto& L : Lines) {
            if (L.Height == 0) {
                TTextMeasure Measure(Font());
                L.Height = Measure.LineHeight();
            }
            Integer Used = 0;
            for (const auto& Piece : L.Pieces) Used = std::max(Used, Piece.X + Piece.Width);
            const Integer Room = std::max(0, Width - Used);
            const Integer Shift = P.Alignment == TAlignment::taCenter ? Room / 2 : P.Alignment == TAlignment::taRightJustify ? Room : 0;
            for (auto& Piece : L.Pieces) Piece.X += Shift;
            L.Top = Top;
            Top += L.Height;
            FLines.push_back(std::move(L));
        }
    }
}

void TRichEdit::Dispatch(TMessage& Message) {
    if (Message.Msg == WM_SIZE) FLayoutWidth = -1;
    TCustomControl::Dispatch(Message);
}

void TRichEdit::DefaultHandler(TMessage& Message) {
    auto& M = Message;
    TTextMeasure Measure(Font());
    const Integer Line = Measure.LineHeight();
    switch (M.Msg) {
        case WM_GETDLGCODE: M.Result = DLGC_WANTARROWS; return;
        case WM_MOUSEWHEEL: Scroll(-GET_WHEEL_DELTA_WPARAM(M.WParam) / WHEEL_DELTA * 3 * Line); return;
        case WM_KEYDOWN:
            switch (M.WParam) {
                case VK_UP: Scroll(-Line); break;
                case VK_DOWN: Scroll(Line); break;
                case VK_PRIOR: Scroll(-ClientHeight()); break;
                case VK_NEXT: Scroll(ClientHeight()); break;
                case VK_HOME: SetTopOffset(0); break;
                case VK_END: SetTopOffset(DocumentHeight()); break;
            }
            return;
        case WM_GETTEXTLENGTH: M.Result = LRESULT(PlainText().size()); return;
    }
    TCustomControl::DefaultHandler(Message);
}

void TRichEdit::Paint() {
    TCanvas* C = Canvas();
    const HDC DC = C->Handle();
    C->Brush()->SetColor(Color());
    C->FillRect(ClientRect());
    Relayout();
    SetBkMode(DC, TRANSPARENT);
    TFont Face;
    for (const auto& L : FLines) {
        const Integer Y = L.Top - FTopOffset;
        if (Y + L.Height < 0) continue;
        if (Y > ClientHeight()) break;
        for (const auto& Piece : L.Pieces) {
            const TRichRun& Run = FFlat[size_t(Piece.Run)];
            Face.Assign(Font());
            if (!Run.FontName.empty()) Face.SetName(Run.FontName);
            Face.SetSize(Run.Size);
            Face.SetStyle(Run.Style);
            const HGDIOBJ Old = SelectObject(DC, Face.Handle());
            TEXTMETRIC TM{};
            GetTextMetrics(DC, &TM);
            SetTextColor(DC, ColorToRGB(Run.Color));
            TextOut(DC, 4 + Piece.X, Y + L.Ascent - TM.tmAscent, Piece.Text.c_str(), Integer(Piece.Text.size()));
            SelectObject(DC, Old);
        }
    }
}
