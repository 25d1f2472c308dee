// The GDI+ markup renderer: the driver over lines and the line pass with its tags.
#include "markup/HTMLDrawGDIP.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <vector>

#include "graphics/FittingText.h"
#include "markup/HTMLDrawPrivate.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr Integer ListIndent = 12;

String UnwrapFirstHashTag(String S) {
    size_t P = S.find("<#");
    if (P == String::npos) return S;
    S.erase(P, 1);
    size_t E = S.find('>', P);
    if (E != String::npos) S.erase(E, 1);
    return S;
}

struct TGDIPCall {
    TGPGraphics* Graphics;
    TFont* Font;
    TRect Rect;
    TCustomImageList* ImageList;
    Integer X, Y, FocusLink, HoverLink, ShadowOffset;
    bool CheckOnly, MeasureOnly, Printing, Selected, BlinkOn, HoverStyle, WordWrap;
    Double ResFactor;
    TColor LinkColor, HoverColor, HoverFontColor, ShadowColor;
    String& AnchorAtPoint;
    String& PlainText;
    String& LinkTitle;
    Integer& XSize;
    Integer& YSize;
    Integer& LinkCount;
    Integer& LinkAtPoint;
    TRect& LinkRect;
    TGDIPPictureContainer* PictureContainer;
    Integer LineSpacing;
};

// What carries from line to line; both passes of a line start from the same.
struct TGDIPState {
    bool Hidden = false, Sub = false, Sup = false, Shadow = false, Error = false, InLink = false, LinkHit = false;
    Integer LinkCounter = 0, ListLevel = 0, Offset = 0, ImageCounter = 0;
    String Href, Title;
    TColor Background = clNone, SavedBackground = clNone, LinkBackground = clNone, SavedColor = clBlack;
    TColor HiBackground = clNone, HiColor = clBlack;
    TPoint LinkStart;
};

struct TGDIPLine {
    String Consumed;
    Integer Width = 0, Height = 0, Align = 0, Indent = 0, Lower = 0, Upper = 0, Raise = 0;
    bool TextHit = false, PictureHit = false;
};

class TGDIPRenderer : private TGDIPState {
public:
    explicit TGDIPRenderer(TGDIPCall& Call) : C(Call) {}
    bool Run(const String& Text);

private:
    TGDIPLine LinePass(std::string_view& Markup, const TRect& Line, bool Measuring);
    void TextRun(std::string_view& Markup, std::string_view Written);
    void DrawRun(const String& Run, Integer Width);
    void DrawZigzag(Integer Left, Integer Right, Integer Bottom);
    void OpenTag();
    void CloseTag();
    void OpenLink();
    void CloseLink();
    void FontTag();
    void Picture();
    void ListItem();
    template <typename F> void OnDeviceContext(F Draw);

    Integer Height(const String& S) { return C.Graphics->TextHeight(S, Font.get()); }
    Integer Width(const String& S);
    void SetStyle(TFontStyle Style, bool On);
    bool Drawing() const { return !FMeasuring; }

    TGDIPCall& C;
    std::unique_ptr<TFont> Font = std::make_unique<TFont>();  // the current font
    std::unique_ptr<TFont> Base = std::make_unique<TFont>();  // the font the line started with
    Integer FImageAtPoint = -1;
    bool FFirstPass = true;  // the line's layout pass, which gathers the plain text
    TGDIPLine FMeasured;     // the line's measured heights, where the drawing pass puts its runs

    // Of the running line pass.
    TGDIPLine* R = nullptr;
    TRect FLine;
    bool FMeasuring = true, FLineEnd = false, FOverflow = false, FListItem = false;
    Integer FCurX = 0;
    String FPlaced;  // the text placed on the line so far
    TMarkupTag FTag;
};

// The run's own advance: the padded box of DT_CALCRECT, less its allowance, would open a gap at
// every tag, most visibly before punctuation that follows a tagged word.
Integer TGDIPRenderer::Width(const String& S) {
    std::unique_ptr<TGPFont> GPFont(C.Graphics->MakeFont(Font.get()));
    TGPStringFormat Format(TGPStringFormat::GenericTypographic());
    // A run is measured on one line: a word wider than the box is not wrapped.
    Format.SetFormatFlags(Format.GetFormatFlags() | StringFormatFlagsMeasureTrailingSpaces | StringFormatFlagsNoWrap);
    TGPRectF Box;
    C.Graphics->MeasureString(S, INT(S.size()), GPFont.get(), TGPRectF{0, 0, REAL(MaxMarkupPixels), REAL(MaxMarkupPixels)},
                              &Format, Box);
    return std::clamp(Integer(Round(Box.Width)), 0, MaxMarkupPixels);
}

void TGDIPRenderer::SetStyle(TFontStyle Style, bool On) {
    TFontStyles S = Font->Style();
    if (On) S.Include(Style);
    else S.Exclude(Style);
    Font->SetStyle(S);
}

template <typename F>
void TGDIPRenderer::OnDeviceContext(F Draw) {
    HDC Dc = C.Graphics->GetHDC();
    if (!Dc) return;
    TCanvas Canvas;
    Canvas.SetHandle(Dc);
    Draw(&Canvas);
    Canvas.SetHandle(nullptr);
    C.Graphics->ReleaseHDC(Dc);
}

bool TGDIPRenderer::Run(const String& Source) {
    Font->Assign(C.Font);
    C.XSize = C.YSize = C.LinkCount = 0;
    C.AnchorAtPoint.clear();
    C.PlainText.clear();
    C.LinkTitle.clear();
    C.LinkAtPoint = -1;

    String Text = Source.find('&') != String::npos ? DecodeGDIPEntities(Source) : Source;
    Text = LineBreaksToMarkup(UnwrapFirstHashTag(Text), true);  // carriage returns end lines
    std::string_view Markup(Text);
    Integer Top = C.Rect.Top;
    bool Result = false;
    while (!Markup.empty()) {
        Base->Assign(Font.get());
        const TGDIPState Start = *this;
        TFont StartFont;
        StartFont.Assign(Font.get());
        Integer Gh = Height("gh");
        TRect Line = Rect(C.Rect.Left + 1, Top, C.Rect.Right, Top + Gh);
        size_t Before = Markup.size();
        FFirstPass = true;
        TGDIPLine M = LinePass(Markup, Line, true);
        FFirstPass = false;
        if (Markup.size() == Before) Markup = {};  // nothing could be taken: stop
        if (!Markup.empty()) M.Height += C.LineSpacing;
        M.Height = std::min(M.Height, MaxMarkupPixels);

        TRect Pos = Line;
        if (M.Align == 1 && Pos.Right - M.Width > Pos.Left) Pos.Left = Pos.Right - M.Width;
        else if (M.Align == 2 && Pos.Right - Pos.Left - M.Width > 0) Pos.Left += (Pos.Right - Pos.Left - M.Width) / 2;
        Pos.Left += M.Indent;
        Pos.Bottom = Top + M.Height + M.Lower + M.Upper;
        if (!C.MeasureOnly) {
            FMeasured = M;
            static_cast<TGDIPState&>(*this) = Start;
            Font->Assign(&StartFont);
            std::string_view Replay(M.Consumed);
            TGDIPLine P = LinePass(Replay, Pos, C.CheckOnly);
            bool OverText = (M.TextHit || P.TextHit) && C.Y < Pos.Bottom - M.Raise - M.Lower &&
                            C.Y > Pos.Bottom - M.Raise - M.Lower - Gh;
            if (OverText || M.PictureHit || P.PictureHit) Result = true;
        }
        Integer Advance = M.Height + M.Lower + M.Upper;
        Top += Advance;
        C.YSize += Advance;
        if (!C.MeasureOnly && Top + Gh > C.Rect.Bottom) break;
    }
    if (C.YSize == 0) C.YSize = Height("gh");
    C.YSize += 2;
    C.LinkCount = LinkCounter;
    return Result;
}

TGDIPLine TGDIPRenderer::LinePass(std::string_view& Markup, const TRect& Line, bool Measuring) {
    TGDIPLine Result;
    R = &Result;
    FLine = Line;
    FMeasuring = Measuring;
    FLineEnd = FOverflow = FListItem = false;
    FPlaced.clear();
    FCurX = Line.Left + Offset;
    if (InLink) LinkStart = {FCurX, Line.Top};
    Result.Height = Height("gh");

    while (!Markup.empty() && !FLineEnd && !FOverflow) {
        std::string_view Written = Markup.substr(0, MarkupRunLength(Markup, C.WordWrap));
        if (!Written.empty()) {
            TextRun(Markup, Written);
            continue;
        }
        size_t End = Markup.find('>');
        if (End == String::npos) {  // a tag left open ends the text
            Markup = {};
            break;
        }
        FTag.Assign(Markup.substr(0, End + 1));
        if (FTag.At(1) == '/') CloseTag();
        else OpenTag();
        if (FOverflow) break;
        Result.Consumed += FTag.Text();
        Markup.remove_prefix(End + 1);
    }
    Integer LineWidth = FCurX - Line.Left - Offset;
    Result.Width = LineWidth;
    if (LineWidth > C.XSize) C.XSize = LineWidth + 2;
    R = nullptr;
    return Result;
}

void TGDIPRenderer::TextRun(std::string_view& Markup, std::string_view Written) {
    String Run = DecodeRunEntities(Written);
    auto Take = [&] {
        R->Consumed += Written;
        Markup.remove_prefix(Written.size());
    };
    if (Hidden) {
        if (FFirstPass) C.PlainText += Run;
        return Take();
    }
    Integer H = Height(Run);
    R->Height = std::max(R->Height, H);
    if (Sub && R->Lower < H / 4) R->Lower = H / 2;
    if (Sup && R->Upper < H / 4) R->Upper = H / 2;
    Integer W = Width(Run);
    Integer Room = FLine.Right - FLine.Left - Offset;
    Integer Placed = FCurX - FLine.Left - Offset;
    // A run that continues a word stays with it.
    if (C.WordWrap && Placed + W > Room && W < Room && !FPlaced.empty() && FPlaced.back() == ' ') {
        FLineEnd = true;
        return;
    }
    if (FFirstPass) C.PlainText += Run;
    if (FMeasuring && InLink && C.X >= FCurX && C.X <= FCurX + W) {
        R->TextHit = true;
        if (C.Y >= FLine.Top && C.Y < FLine.Top + Height("gh")) {
            C.AnchorAtPoint = Href;
            C.LinkTitle = Title;
            LinkHit = true;
        }
    }
    if (Drawing()) DrawRun(Run, W);
    FCurX += W;
    FPlaced += Run;
    Take();
}

void TGDIPRenderer::DrawRun(const String& Run, Integer W) {
    if (InLink && LinkCounter == C.FocusLink + 1) C.LinkTitle = Href;
    if (Run == " ") return;
    String Shown = Run;
    if (!C.WordWrap && FCurX + W > FLine.Right) {
        // Without wrapping the line ends in an ellipsis at the area's right.
        if (FCurX + Width(Shown + "...") > FLine.Right)
            Shown.resize(LongestFittingStart(Shown, [&](size_t Bytes) { return FCurX + Width(Shown.substr(0, Bytes) + "...") <= FLine.Right; }));
        Shown += "...";
    }
    // Text stands above the room a subscript of the line takes, so that it stays in the line.
    Integer Bottom = FLine.Bottom - FMeasured.Raise - FMeasured.Lower;
    if (Sup) Bottom -= FMeasured.Upper;
    if (Sub) Bottom += FMeasured.Lower;
    Integer Top = Bottom - Height(Shown);
    if (Shadow) {
        TColor Color = Font->Color();
        Font->SetColor(C.ShadowColor);
        TRect S = Rect(FCurX + C.ShadowOffset, Top + C.ShadowOffset, FLine.Right + C.ShadowOffset, Bottom + C.ShadowOffset);
        C.Graphics->DrawText(Shown, Integer(Shown.size()), S, Font.get(), DT_SINGLELINE, clNone);
        Font->SetColor(Color);
    }
    TRect Box = Rect(FCurX, Top, FLine.Right, Bottom);
    C.Graphics->DrawText(Shown, Integer(Shown.size()), Box, Font.get(), DT_SINGLELINE, Background);
    if (Error) DrawZigzag(FCurX, FCurX + W, Bottom);
}

void TGDIPRenderer::DrawZigzag(Integer Left, Integer Right, Integer Bottom) {
    TGPPen Pen(ColorToARGB(clRed), 1);
    bool Low = true;
    for (Integer X = Left; X + 2 <= Right; X += 2, Low = !Low)
        C.Graphics->DrawLine(&Pen, REAL(X), REAL(Bottom - (Low ? 2 : 4)), REAL(X + 2), REAL(Bottom - (Low ? 4 : 2)));
}

void TGDIPRenderer::OpenTag() {
    using enum TFontStyle;
    char Kind = FTag.At(1), Next = FTag.At(2);
    switch (Kind) {
    case 'A': OpenLink(); break;
    case 'B':
        if (Next == '>') {
            SetStyle(fsBold, true);
        } else if (Next == 'L') {
            if (!C.BlinkOn) Font->SetColor(clWhite);
        } else if (Next == 'O') {
            if (Drawing() && !C.Selected && FTag.Has("BGCOLOR")) {
                SavedBackground = Background;
                Background = FTag.Has("BGCOLORTO") ? clNone : MarkupColor(FTag.Attr("BGCOLOR"));
            }
        } else if (Next == 'R') {
            FLineEnd = true;
            if (FFirstPass) C.PlainText += '\r';
        }
        break;
    case 'E':
        if (Drawing()) Error = true;
        break;
    case 'F': FontTag(); break;
    case 'H':
        if (Next == 'I' && Drawing()) {
            HiBackground = Background;
            HiColor = Font->Color();
            Background = clHighlight;
            Font->SetColor(clHighlightText);
        } else if (Next == 'R') {
            FLineEnd = true;
            if (Drawing()) {
                TGPPen Pen(ColorToARGB(clBlack), 1);
                REAL Y = REAL(FLine.Bottom + 1);
                C.Graphics->DrawLine(&Pen, REAL(C.Rect.Left), Y, REAL(C.Rect.Right), Y);
            }
        }
        break;
    case 'I':
        if (Next == '>') {
            SetStyle(fsItalic, true);
        } else if (Next == 'N') {
            Integer N = ReadMarkupInt(FTag.Attr("X"));
            if (N > FCurX - C.Rect.Left) FCurX = C.Rect.Left + N;
        } else if (Next == 'M') {
            Picture();
        }
        break;
    case 'L': ListItem(); break;
    case 'O':
        if (Next == 'F') {
            Offset = std::clamp(ReadMarkupInt(FTag.Attr("X")), 0, MaxMarkupPixels);
            FCurX = C.Rect.Left + Offset;
        }
        break;
    case 'P': {
        String Align = FTag.Attr("ALIGN");
        if (Align.find("RIGHT") != String::npos) R->Align = 1;
        if (Align.find("LEFT") != String::npos) R->Align = 0;
        if (Align.find("CENTER") != String::npos) R->Align = 2;
        if (FTag.Has("INDENT")) R->Indent = std::clamp(ReadMarkupInt(FTag.Attr("INDENT")), 0, MaxMarkupPixels);
        if (FTag.Has("BGCOLORTO") && Drawing()) Background = clNone;
        break;
    }
    case 'S':
        if (Next == '>') SetStyle(fsStrikeOut, true);
        else if (Next == 'H') Shadow = true;
        else if (FTag.Upper().starts_with("<SUB>")) Sub = true;
        else if (FTag.Upper().starts_with("<SUP>")) Sup = true;
        break;
    case 'U':
        if (Next == '>') {
            SetStyle(fsUnderline, true);
        } else if (Next == 'L') {
            ++ListLevel;
            FLineEnd = true;
        }
        break;
    case 'Z': Hidden = true; break;
    default: break;
    }
}

void TGDIPRenderer::CloseTag() {
    using enum TFontStyle;
    char Kind = FTag.At(2), Next = FTag.At(3);
    switch (Kind) {
    case 'A': CloseLink(); break;
    case 'B':
        if (Next == '>') SetStyle(fsBold, false);
        else if (Next == 'L' || Next == 'O') Font->SetColor(Base->Color());
        break;
    case 'E': Error = false; break;
    case 'F':
        Font->SetName(Base->Name());
        Font->SetSize(Base->Size());
        if (Drawing() && !C.Selected) {
            Font->SetColor(Base->Color());
            Background = SavedBackground;
        }
        break;
    case 'H':
        if (Next == 'I' && Drawing()) {
            Background = HiBackground;
            Font->SetColor(HiColor);
        }
        break;
    case 'I': SetStyle(fsItalic, false); break;
    case 'L': FLineEnd = true; break;
    case 'O':
        if (Next == 'F') Offset = 0;
        break;
    case 'P':
        FLineEnd = true;
        Background = clNone;
        break;
    case 'S':
        if (Next == '>') SetStyle(fsStrikeOut, false);
        else if (Next == 'H') Shadow = false;
        else if (Next == 'U') Sub = Sup = false;
        break;
    case 'U':
        if (Next == '>' || ListLevel == 0) SetStyle(fsUnderline, false);
        else --ListLevel;
        break;
    case 'Z': Hidden = false; break;
    default: break;
    }
}

void TGDIPRenderer::OpenLink() {
    ++LinkCounter;
    InLink = true;
    LinkHit = false;
    LinkStart = {FCurX, FLine.Top};
    Href = FTag.Attr("HREF", true);
    Title = FTag.Attr("TITLE", true);
    bool Hovered = C.HoverLink == LinkCounter;
    SavedColor = Font->Color();
    LinkBackground = Background;
    if (Drawing() && (!C.HoverStyle || Hovered)) {
        SetStyle(TFontStyle::fsUnderline, true);
        if (C.HoverColor != clNone) Background = C.HoverColor;
        if (C.HoverFontColor != clNone) Font->SetColor(C.HoverFontColor);
    }
    if (!C.Selected && !(C.HoverStyle && Hovered && C.HoverFontColor != clNone)) Font->SetColor(C.LinkColor);
}

void TGDIPRenderer::CloseLink() {
    if (Drawing() && (!C.HoverStyle || C.HoverLink == LinkCounter)) {
        SetStyle(TFontStyle::fsUnderline, false);
        Background = LinkBackground;
        Font->SetColor(SavedColor);
    }
    if (!C.Selected) Font->SetColor(Base->Color());
    if (LinkHit) {
        C.LinkRect = Rect(LinkStart.X, LinkStart.Y, FCurX, FLine.Bottom);
        C.LinkAtPoint = LinkCounter;
    }
    InLink = LinkHit = false;
}

void TGDIPRenderer::FontTag() {
    if (FTag.Has("FACE")) Font->SetName(FTag.Attr("FACE", true));
    if (FTag.Has(" COLOR") && !C.Selected) Font->SetColor(MarkupColor(FTag.Attr(" COLOR")));
    if (FTag.Has("BGCOLOR") && Drawing() && !C.Selected) {
        SavedBackground = Background;
        Background = MarkupColor(FTag.Attr("BGCOLOR"));
    }
    if (!FTag.Has("SIZE")) return;
    static const Integer Sizes[] = {8, 10, 12, 14, 16};
    Integer N = ReadMarkupInt(FTag.Attr("SIZE"));
    Font->SetSize(N >= 1 && N <= 5 ? Sizes[N - 1] : std::clamp(N, 1, MaxMarkupPoints));
}

void TGDIPRenderer::Picture() {
    ++ImageCounter;
    String Source = FTag.Attr("SRC", true);
    if (ImageCounter == FImageAtPoint && FTag.Has("ALT")) Source = FTag.Attr("ALT", true);
    Integer W = ReadMarkupInt(FTag.Attr("WIDTH")), H = ReadMarkupInt(FTag.Attr("HEIGHT"));
    bool Sized = W >= 1 && H >= 1;
    String Upper = UpperCase(Source);
    bool Shell = Upper.starts_with("SSYS:") || Upper.starts_with("LSYS:");
    Integer Index = -1;
    TVazGDIPPicture* Named = nullptr;
    TSize Size{0, 0};
    if (Upper.starts_with("IDX:")) {
        bool Valid = false;
        Integer N = ReadMarkupInt(std::string_view(Source).substr(4), &Valid);
        if (Valid && C.ImageList && N >= 0 && N < C.ImageList->Count()) {
            Index = N;
            Size = {C.ImageList->Width(), C.ImageList->Height()};
        }
    } else if (Shell) {
        DrawShellIcon(nullptr, 0, 0, Size, C.ResFactor, C.Printing, false, Upper[0] == 'L', Source.substr(5));
    } else if (Source.find(':') == String::npos && C.PictureContainer) {
        Named = C.PictureContainer->FindPicture(Source);
        if (Named && (Named->Empty() || (Named->Width() <= 0 && !Named->GetImageSizes()))) Named = nullptr;
        if (Named) Size = Sized ? TSize{W, H} : TSize{Named->Width(), Named->Height()};
    }
    if (FCurX - FLine.Left + Size.cx > FLine.Right - FLine.Left && !FPlaced.empty()) {
        --ImageCounter;  // the picture starts the next line, where it counts again
        FOverflow = true;
        return;
    }

    Integer X = FCurX, Y = FLine.Top;
    if (Drawing() && Index >= 0 && !C.Printing)
        OnDeviceContext([&](TCanvas* Canvas) { C.ImageList->Draw(Canvas, X, Y, Index); });
    if (Drawing() && Shell)
        OnDeviceContext([&](TCanvas* Canvas) {
            DrawShellIcon(Canvas, X, Y, Size, C.ResFactor, C.Printing, true, Upper[0] == 'L', Source.substr(5));
        });
    if (Drawing() && Named) Named->GDIPDraw(C.Graphics, Rect(X, Y, X + Size.cx, Y + Size.cy));
    if (FMeasuring && C.X >= X && C.X < X + Size.cx && C.Y >= Y && C.Y < Y + Size.cy) {
        FImageAtPoint = ImageCounter;
        if (InLink) {
            R->PictureHit = true;
            C.AnchorAtPoint = Href;
            C.LinkTitle = Title;
            LinkHit = true;
        }
    }

    FCurX += Size.cx;
    FPlaced += ' ';  // text after a picture may go to the next line
    R->Height = std::max(R->Height, Size.cy);
    Integer T = Height("gh");
    if (FTag.Has("ALIGN") && FTag.Upper().find("\"TOP") != String::npos) R->Raise = std::max(0, R->Height - T);
    else if (FTag.Upper().find("\"MIDDLE") != String::npos) R->Raise = std::max(0, (R->Height - T) / 2);
    if (FTag.Has("WRAP")) {
        R->Height = T;
        R->Raise = 0;
    }
}

void TGDIPRenderer::ListItem() {
    if (FListItem) {
        FOverflow = true;  // a second item starts the next line
        return;
    }
    FListItem = true;
    String Type = FTag.Attr("TYPE");
    TColor Color = FTag.Has("COLOR") ? MarkupColor(FTag.Attr("COLOR")) : clNone;
    Integer Start = FCurX + ListLevel * ListIndent;
    Integer X = Start - ListIndent;
    if (Type == "IMAGE" && C.PictureContainer) {
        TVazGDIPPicture* P = C.PictureContainer->FindPicture(FTag.Attr("NAME", true));
        if (P && !P->Empty() && (P->Width() > 0 || P->GetImageSizes())) {
            if (Drawing() && !Hidden) P->GDIPDraw(C.Graphics, Rect(X, FLine.Top + 2, X + P->Width(), FLine.Top + 2 + P->Height()));
            if (P->Width() > ListIndent) Start += P->Width() - ListIndent;
        }
    } else if (Drawing() && !Hidden && (Type == "SQUARE" || Type == "CIRCLE")) {
        TGPSolidBrush Brush(ColorToARGB(Color == clNone ? Font->Color() : Color));
        TGPRectF Box{REAL(X), REAL(FLine.Top + 2), 8, 8};
        if (Type == "SQUARE") C.Graphics->FillRectangle(&Brush, Box);
        else C.Graphics->FillEllipse(&Brush, Box);
    } else if (Drawing() && !Hidden) {
        TFont Bullet;
        Bullet.Assign(Font.get());
        Bullet.SetName("Symbol");
        if (Color != clNone) Bullet.SetColor(Color);
        String Mark = ListLevel % 2 != 0 ? "\xC2\xB7" : "o";
        TRect Box = Rect(X, FLine.Bottom - C.Graphics->TextHeight(Mark, &Bullet), FLine.Right, FLine.Bottom);
        C.Graphics->DrawText(Mark, Integer(Mark.size()), Box, &Bullet, DT_SINGLELINE, clNone);
    }
    FCurX = Start;
}

}  // namespace

String DecodeGDIPEntities(const String& Text) {
    static const std::pair<std::string_view, std::string_view> Entities[] = {
        {"&amp;", "&"},          {"&quot;", "\""},        {"&sect;", "\xC2\xA7"},  {"&permil;", "\xE2\x80\xB0"},
        {"&reg;", "\xC2\xAE"},   {"&copy;", "\xC2\xA9"},  {"&para;", "\xC2\xB6"},  {"&trade;", "\xE2\x84\xA2"},
        {"&euro;", "\xE2\x82\xAC"}, {"&pound;", "\xC2\xA3"}, {"&dollar;", "$"}};
    String S = Text;
    for (bool Replaced = true; Replaced;) {
        Replaced = false;
        String Upper = UpperCase(S);
        for (auto [Name, Char] : Entities) {
            size_t P = Upper.find(UpperCase(String(Name)));
            if (P == String::npos) continue;
            S.replace(P, Name.size(), Char);
            Upper = UpperCase(S);
            Replaced = true;
        }
    }
    return S;
}

bool DrawHTMLTextGDIP(TGPGraphics* Graphics, TFont* Font, const String& Text, const TRect& Rect,
                      TCustomImageList* ImageList, Integer X, Integer Y, Integer FocusLink,
                      Integer HoverLink, Integer ShadowOffset, bool CheckOnly, bool MeasureOnly,
                      bool Printing, bool Selected, bool BlinkOn, bool HoverStyle, bool WordWrap,
                      Double ResFactor, TColor LinkColor, TColor HoverColor, TColor HoverFontColor,
                      TColor ShadowColor, String& AnchorAtPoint, String& PlainText,
                      String& LinkTitle, Integer& XSize, Integer& YSize, Integer& LinkCount,
                      Integer& LinkAtPoint, TRect& LinkRect, void* Reserved,
                      TGDIPPictureContainer* PictureContainer, Integer LineSpacing) {
    (void)Reserved;
    TGDIPCall Call{Graphics,    Font,      Rect,        ImageList,     X,          Y,
                   FocusLink,   HoverLink, ShadowOffset, CheckOnly,    MeasureOnly, Printing,
                   Selected,    BlinkOn,   HoverStyle,  WordWrap,      ResFactor,  LinkColor,
                   HoverColor,  HoverFontColor, ShadowColor, AnchorAtPoint, PlainText, LinkTitle,
                   XSize,       YSize,     LinkCount,   LinkAtPoint,   LinkRect,   PictureContainer,
                   LineSpacing};
    return TGDIPRenderer(Call).Run(Text);
}
