#include "markup/HTMLabel.h"

#include <cctype>

#include "platform/forms/Forms.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/User.h"
#include "platform/win/Shell.h"

namespace {

constexpr Integer HugeExtent = 65535;
// The tallest text measured whole; the lines below it are not laid out.
constexpr Integer TallestText = 1 << 30;

}  // namespace

THTMLabel::THTMLabel(TComponent* AOwner)
    : TCustomLabel(AOwner), FHTMLText(std::make_unique<TStringList>()) {
    SetAutoSize(false);
    SetWidth(120);
    SetCaption("");
    FHTMLText->OnChange = [this](TObject*) { HTMLChanged(); };
}

THTMLabel::~THTMLabel() = default;

template <>
const std::vector<String>& EnumIdents<TAutoSizeType>() {
    static const std::vector<String> Idents{"asVertical", "asHorizontal", "asBoth"};
    return Idents;
}

template <>
const std::vector<String>& EnumIdents<TVAlignment>() {
    static const std::vector<String> Idents{"tvaTop", "tvaCenter", "tvaBottom"};
    return Idents;
}

// The label is transparent unless set otherwise; Version is written, and ignored when read.
const TPropTable* THTMLabel::PublishedProperties() const {
    using C = THTMLabel;
    using enum TBevelCut;
    static const TPropTable Table(
        TCustomLabel::PublishedProperties(),
        {ObjectProp("HTMLText", &C::HTMLText), BooleanProp("AutoSizing", &C::AutoSizing, &C::SetAutoSizing, false),
         EnumerationProp("AutoSizeType", &C::AutoSizeType, &C::SetAutoSizeType, TAutoSizeType::asVertical),
         EnumerationProp("VAlignment", &C::VAlignment, &C::SetVAlignment, TVAlignment::tvaTop),
         BooleanProp("Ellipsis", &C::Ellipsis, &C::SetEllipsis, false),
         IntegerProp("ColorTo", &C::ColorTo, &C::SetColorTo, clNone),
         EnumerationProp("GradientType", &C::GradientType, &C::SetGradientType, TGradientType::gtFullHorizontal),
         IntegerProp("LineWidth", &C::LineWidth, &C::SetLineWidth, 2),
         IntegerProp("LineSpacing", &C::LineSpacing, &C::SetLineSpacing, 0),
         EnumerationProp("BevelInner", &C::BevelInner, &C::SetBevelInner, bvNone),
         EnumerationProp("BevelOuter", &C::BevelOuter, &C::SetBevelOuter, bvNone),
         IntegerProp("BevelWidth", &C::BevelWidth, &C::SetBevelWidth, 1),
         IntegerProp("BorderWidth", &C::BorderWidth, &C::SetBorderWidth, 0),
         EnumerationProp("BorderStyle", &C::BorderStyle, &C::SetBorderStyle, TBorderStyle::bsNone),
         IntegerProp("BorderColor", &C::BorderColor, &C::SetBorderColor, clBlack),
         IntegerProp("URLColor", &C::URLColor, &C::SetURLColor, clBlue),
         BooleanProp("Hover", &C::Hover, &C::SetHover, false),
         IntegerProp("HoverColor", &C::HoverColor, &C::SetHoverColor, clNone),
         IntegerProp("HoverFontColor", &C::HoverFontColor, &C::SetHoverFontColor, clNone),
         IntegerProp("ShadowColor", &C::ShadowColor, &C::SetShadowColor, clGray),
         IntegerProp("ShadowOffset", &C::ShadowOffset, &C::SetShadowOffset, 2),
         ComponentProp("Images", &C::Images, &C::SetImages),
         ComponentProp("PictureContainer", &C::PictureContainer, &C::SetPictureContainer),
         BooleanProp("AnchorHint", &C::AnchorHint, &C::SetAnchorHint, false),
         BooleanProp("HintShowFull", &C::HintShowFull, &C::SetHintShowFull, false),
         BooleanProp("HTMLHint", &C::HTMLHint, &C::SetHTMLHint, false),
         StringProp("Version", &C::Version, [](C&, const String&) {}),
         BooleanProp("Transparent", &C::Transparent, &C::SetTransparent, true)});
    return &Table;
}

void THTMLabel::SetHTMLText(TStrings* Value) {
    FHTMLText->SetText(LineBreaksToMarkup(Value->Text(), false));
}

void THTMLabel::SetAutoSizing(bool Value) {
    FAutoSizing = Value;
    if (Value && (FAutoSizeType != TAutoSizeType::asVertical ||
                  FVAlignment == TVAlignment::tvaTop)) {
        if (Align() == TAlign::alLeft || Align() == TAlign::alRight) SetWidth(6);
        if (Align() == TAlign::alTop || Align() == TAlign::alBottom) SetHeight(6);
    }
    Invalidate();
}

void THTMLabel::SetAutoSizeType(TAutoSizeType Value) {
    FAutoSizeType = Value;
    SetAutoSizing(FAutoSizing);
}

#define HTMLABEL_SETTER(Name, Type, Field)   \
    void THTMLabel::Set##Name(Type Value) {  \
        if (Field == Value) return;          \
        Field = Value;                       \
        Invalidate();                        \
    }
HTMLABEL_SETTER(VAlignment, TVAlignment, FVAlignment)
HTMLABEL_SETTER(Ellipsis, bool, FEllipsis)
HTMLABEL_SETTER(ColorTo, TColor, FColorTo)
HTMLABEL_SETTER(LineSpacing, Integer, FLineSpacing)
HTMLABEL_SETTER(URLColor, TColor, FURLColor)
HTMLABEL_SETTER(ShadowColor, TColor, FShadowColor)
HTMLABEL_SETTER(ShadowOffset, Integer, FShadowOffset)
HTMLABEL_SETTER(GradientType, TGradientType, FGradientType)
HTMLABEL_SETTER(LineWidth, Integer, FLineWidth)
HTMLABEL_SETTER(BevelInner, TBevelCut, FBevelInner)
HTMLABEL_SETTER(BevelOuter, TBevelCut, FBevelOuter)
HTMLABEL_SETTER(BevelWidth, Integer, FBevelWidth)
HTMLABEL_SETTER(BorderWidth, Integer, FBorderWidth)
HTMLABEL_SETTER(BorderStyle, TBorderStyle, FBorderStyle)
HTMLABEL_SETTER(BorderColor, TColor, FBorderColor)
HTMLABEL_SETTER(TextScroll, Integer, FTextScroll)
#undef HTMLABEL_SETTER

void THTMLabel::SetImages(TCustomImageList* Value) {
    if (FImages) FImages->RemoveFreeNotification(this);
    FImages = Value;
    if (FImages) FImages->FreeNotification(this);
    Invalidate();
}

void THTMLabel::SetPictureContainer(TPictureContainer* Value) {
    if (FPictureContainer) FPictureContainer->RemoveFreeNotification(this);
    FPictureContainer = Value;
    if (FPictureContainer) FPictureContainer->FreeNotification(this);
    Invalidate();
}

void THTMLabel::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomLabel::Notification(AComponent, Operation);
    if (Operation != TOperation::opRemove) return;
    if (AComponent == FImages) FImages = nullptr;
    if (AComponent == FPictureContainer) FPictureContainer = nullptr;
}

String THTMLabel::Version() const {
    Integer V = GetVersionNr();
    return Format("%d.%d.%d.%d", {(V >> 24) & 0xFF, (V >> 16) & 0xFF, (V >> 8) & 0xFF, V & 0xFF});
}

String THTMLabel::GetHTMLString() const {
    String Result;
    for (Integer I = 0; I < FHTMLText->Count(); ++I) {
        String Line = FHTMLText->Strings(I);
        bool Glued = !Result.empty() && Result.back() == '>' && Line.starts_with("<");
        if (I > 0 && !Glued) Result += ' ';
        Result += Line;
    }
    return Result;
}

String THTMLabel::Text() { return StripHTML(GetHTMLString()); }

void THTMLabel::DoAnchorClick(const String& Anchor) {
    if (OnAnchorClick) OnAnchorClick(this, Anchor);
}

void THTMLabel::EndUpdate() {
    if (FUpdateCount > 0 && --FUpdateCount == 0) Invalidate();
}

bool THTMLabel::DrawHTML(TCanvas* ACanvas, const TRect& R, Integer X, Integer Y,
                         Integer HoverLink, bool HitTestOnly, bool MeasureOnly, TColor LinkColor,
                         String& Anchor, String& Title, Integer& SizeX, Integer& SizeY,
                         Integer& LinkAtPoint, TRect& LinkRect) {
    String Plain;
    Integer LinkCount = 0;
    return DrawHTMLText(ACanvas, GetHTMLString(), R, FImages, X, Y, -1, HoverLink,
                        FShadowOffset, HitTestOnly, MeasureOnly, false, false, false, FHover,
                        !FEllipsis, false, 1.0, LinkColor, FHoverColor, FHoverFontColor,
                        FShadowColor, Anchor, Plain, Title, SizeX, SizeY, LinkCount, LinkAtPoint,
                        LinkRect, &FImageCache, FPictureContainer, FLineSpacing, BiDiMode(),
                        clHighlight, clHighlightText, {});
}

TSize THTMLabel::MeasureOn(TCanvas* ACanvas, const TRect& R) {
    ACanvas->Font()->Assign(Font());
    String Anchor, Title;
    Integer SizeX = 0, SizeY = 0, Link = -1;
    TRect LinkRect{};
    DrawHTML(ACanvas, R, 0, 0, -1, true, false, FURLColor, Anchor, Title, SizeX, SizeY, Link,
             LinkRect);
    return {SizeX, SizeY};
}

TSize THTMLabel::HTMLSize() { return MeasureOn(FMeasureBitmap.Canvas(), Rect(0, 0, 4096, 4096)); }

TSize THTMLabel::GetSizeWithMaxWidth(Integer AMaxWidth) {
    return MeasureOn(FMeasureBitmap.Canvas(), Rect(0, 0, AMaxWidth, TallestText));
}

bool THTMLabel::AutoSizesVertically() const {
    return FAutoSizeType != TAutoSizeType::asHorizontal &&
           (Align() == TAlign::alNone || Align() == TAlign::alTop || Align() == TAlign::alBottom);
}

bool THTMLabel::AutoSizesHorizontally() const {
    return FAutoSizeType != TAutoSizeType::asVertical &&
           (Align() == TAlign::alNone || Align() == TAlign::alLeft || Align() == TAlign::alRight);
}

void THTMLabel::PaintBackground(TCanvas* C, const TRect& R) {
    const Integer Bands = R.Width() / 4;
    if (!Transparent()) {
        if (FColorTo == clNone || IsLineGradient()) {
            C->Brush()->SetColor(Color());
            C->Pen()->SetColor(Color());
            C->Rectangle(R);
        } else {
            DrawBandedGradient(C, Color(), FColorTo, FGradientType == TGradientType::gtFullHorizontal,
                               R, Bands);
        }
    }
    if (!IsLineGradient()) return;
    TRect Line = R;
    if (FGradientType == TGradientType::gtBottomLine) Line.Top = R.Bottom - FLineWidth;
    else if (FGradientType == TGradientType::gtCenterLine) Line.Top += (R.Height() - FLineWidth) / 2;
    Line.Bottom = Line.Top + FLineWidth;
    DrawBandedGradient(C, Color(), FColorTo, true, Line, Bands);
}

TRect THTMLabel::PaintFrames(TCanvas* C) {
    TRect R = ClientRect();
    auto Bevel = [&](TBevelCut Cut) {
        if (Cut == TBevelCut::bvNone) return;
        bool Lowered = Cut == TBevelCut::bvLowered;
        Frame3D(C, R, Lowered ? clBtnShadow : clBtnHighlight, Lowered ? clBtnHighlight : clBtnShadow,
                FBevelWidth);
    };
    Bevel(FBevelOuter);
    Frame3D(C, R, Color(), Color(), FBorderWidth);
    Bevel(FBevelInner);
    Integer A = 0;
    if (FBorderStyle == TBorderStyle::bsSingle && FBorderWidth > 0 && FBorderColor != clNone) {
        A = (FBorderWidth + 1) / 2;
        const Integer B = FBorderWidth / 2;
        C->Pen()->SetWidth(FBorderWidth);
        C->Pen()->SetColor(FBorderColor);
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        C->Polygon({{R.Left - A, R.Top - A}, {R.Right + B, R.Top - A}, {R.Right + B, R.Bottom + B},
                    {R.Left - A, R.Bottom + B}});
        C->Pen()->SetWidth(1);
        C->Brush()->SetStyle(TBrushStyle::bsSolid);
    }
    if (HasBevel()) InflateRect(&R, -FBevelWidth, -FBevelWidth);
    InflateRect(&R, -A, -A);
    return R;
}

void THTMLabel::Paint() {
    TRect R = ClientRect();
    if (R.Width() <= 0 || R.Height() <= 0) return;
    TCanvas* C = Canvas();
    PaintBackground(C, R);
    C->Font()->Assign(Font());
    if (FUpdateCount > 0) return;

    R = PaintFrames(C);
    C->Brush()->SetColor(Color());
    if (Transparent()) C->Brush()->SetStyle(TBrushStyle::bsClear);
    TVAlignment VAlign = FAutoSizing && FAutoSizeType != TAutoSizeType::asHorizontal
                             ? TVAlignment::tvaTop
                             : FVAlignment;
    if (FAutoSizing && AutoSizesHorizontally()) R.Right += HugeExtent;
    if (FAutoSizing && AutoSizesVertically()) R.Bottom += HugeExtent;

    TSize Size{};
    if (FAutoSizing || VAlign != TVAlignment::tvaTop) Size = MeasureOn(C, R);
    C->Font()->Assign(Font());
    bool Resized = false;
    if (FAutoSizing && FBorderStyle == TBorderStyle::bsSingle) {
        Size.cx += 2 * FBorderWidth;
        Size.cy += 2 * FBorderWidth;
    }
    if (FAutoSizing) {
        if (AutoSizesVertically() && Height() != Size.cy + 6) {
            SetHeight(Size.cy + 6);
            Resized = true;
        }
        if (AutoSizesHorizontally() && Width() != Size.cx + 6) {
            SetWidth(Size.cx + 6);
            Resized = true;
        }
    }
    if (VAlign == TVAlignment::tvaCenter) R.Top += (R.Bottom - R.Top - Size.cy) / 2;
    else if (VAlign == TVAlignment::tvaBottom) R.Top = R.Bottom - Size.cy;
    R.Top -= FTextScroll;

    String Anchor, Title;
    Integer SizeX = 0, SizeY = 0, Link = -1;
    TRect LinkRect{};
    DrawHTML(C, R, -1, -1, FHoverLink, false, false, FURLColor, Anchor, Title, SizeX, SizeY,
             Link, LinkRect);
    if (Resized && OnNewSize) OnNewSize(this, Width(), Height());
}

void THTMLabel::HTMLPrint(TCanvas* ACanvas, TRect R) {
    if (FVAlignment != TVAlignment::tvaTop) {
        const Integer TextHeight = MeasureOn(ACanvas, R).cy;
        R.Top = FVAlignment == TVAlignment::tvaCenter ? R.Top + (R.Height() - TextHeight) / 2
                                                      : R.Bottom - TextHeight;
    }
    ACanvas->Font()->Assign(Font());
    String Anchor, Plain, Title;
    Integer SizeX = 0, SizeY = 0, LinkCount = 0, Link = -1;
    TRect LinkRect{};
    DrawHTMLText(ACanvas, GetHTMLString(), R, FImages, 0, 0, -1, -1, 1, false, false, true, false,
                 false, false, !FEllipsis, false, 1.0, FURLColor, clNone, clNone, clGray, Anchor,
                 Plain, Title, SizeX, SizeY, LinkCount, Link, LinkRect, &FImageCache,
                 FPictureContainer, FLineSpacing, BiDiMode(), clHighlight, clHighlightText, {});
}

THTMLabel::THit THTMLabel::HitTest(Integer X, Integer Y, bool WantTitle) {
    THit Hit;
    TRect R = ClientRect();
    if (HasBevel()) InflateRect(&R, -FBevelWidth, -FBevelWidth);
    InflateRect(&R, -FBorderWidth, -FBorderWidth);
    TCanvas* C = FMeasureBitmap.Canvas();
    if (FVAlignment != TVAlignment::tvaTop) {
        TSize Size = MeasureOn(C, R);
        if (Size.cy < Height())
            R.Top = FVAlignment == TVAlignment::tvaCenter ? R.Top + (R.Height() - Size.cy) / 2
                                                          : R.Bottom - Size.cy;
    }
    C->Font()->Assign(Font());
    R.Top -= FTextScroll;
    String Anchor, Title;
    Integer SizeX = 0, SizeY = 0;
    if (DrawHTML(C, R, X, Y, -1, true, false, clWhite, Anchor, Title, SizeX, SizeY, Hit.Link,
                 Hit.LinkRect))
        Hit.Anchor = WantTitle && !Title.empty() ? Title : Anchor;
    else
        Hit.Link = -1;
    return Hit;
}

void THTMLabel::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TCustomLabel::MouseMove(Shift, X, Y);
    THit Hit = HitTest(X, Y);
    if (!Hit.Anchor.empty()) {
        if (Cursor() == crDefault || Hit.Anchor != FAnchor || Hit.Link != FHoverLink) {
            if (FAnchorHint) Application->CancelHint();
            SetCursor(crHandPoint);
            if (OnAnchorEnter) OnAnchorEnter(this, Hit.Anchor);
            if (FHover) Invalidate();
        }
        FAnchor = Hit.Anchor;
        FHoverLink = Hit.Link;
        FHoverRect = Hit.LinkRect;
    } else if (Cursor() == crHandPoint) {
        SetCursor(crDefault);
        if (OnAnchorExit) OnAnchorExit(this, "");
        if (FHover) Invalidate();
        FAnchor.clear();
        FHoverLink = -1;
        FHoverRect = Hit.LinkRect;
    }
}

void THTMLabel::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomLabel::MouseDown(Button, Shift, X, Y);
    THit Hit = HitTest(X, Y);
    if (Hit.Anchor.empty() || Button != TMouseButton::mbLeft) return;
    DoAnchorClick(Hit.Anchor);
    if (IsWebTarget(Hit.Anchor))
        ShellExecute(nullptr, "open", Hit.Anchor.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void THTMLabel::MouseLeave() {
    if (FHover && FHoverLink != -1) Invalidate();
    FHoverLink = -1;
    TCustomLabel::MouseLeave();
}

void THTMLabel::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case CM_DIALOGCHAR:
            if (FocusOnAccelerator(char(Message.WParam))) {
                Message.Result = 1;
                return;
            }
            break;
        case CM_HINTSHOW:
            ShowHint(*reinterpret_cast<THintInfo*>(Message.LParam));
            Message.Result = 0;
            return;
    }
    TCustomLabel::WndProc(Message);
}

bool THTMLabel::FocusOnAccelerator(char Key) {
    TWinControl* Target = FocusControl();
    if (!Target || !Enabled() || !ShowAccelChar() || !IsAccelerator(Key, FHTMLText->Text()) ||
        !Target->CanFocus())
        return false;
    Target->SetFocus();
    return true;
}

void THTMLabel::ShowHint(THintInfo& Info) {
    String Anchor;
    if (FAnchorHint) Anchor = HitTest(Info.CursorPos.X, Info.CursorPos.Y, true).Anchor;
    if (!Anchor.empty()) {
        if (OnAnchorHint) OnAnchorHint(this, Anchor);
        TPoint At = ClientToScreen(Info.CursorPos);
        Info.HintPos = {At.X + 10, At.Y - 10};
        Info.HintStr = Anchor;
    } else if (FHintShowFull) {
        Info.HintStr = FHTMLHint ? GetHTMLString() : StripHTML(GetHTMLString());
    }
}

namespace {

// Joined with CR LF, without the line break after the last line.
String JoinedLines(const TStrings* Lines) {
    String Text;
    for (Integer I = 0; I < Lines->Count(); ++I) {
        if (I > 0) Text += "\r\n";
        Text += Lines->Strings(I);
    }
    return Text;
}

}  // namespace

void THTMLabel::WrapText(const String& HiText, bool DoCase, const String& Tag) {
    if (HiText.empty()) return;
    const String Markup = JoinedLines(FHTMLText.get());
    // Where each visible character (outside "<" ... ">") stands in the markup.
    std::vector<size_t> At;
    String Plain;
    for (size_t I = 0, Depth = 0; I < Markup.size(); ++I) {
        if (Markup[I] == '<') Depth = 1;
        else if (Markup[I] == '>' && Depth) Depth = 0;
        else if (!Depth) At.push_back(I), Plain += Markup[I];
    }
    const String Haystack = DoCase ? Plain : UpperCase(Plain);
    const String Needle = DoCase ? HiText : UpperCase(HiText);
    // Opening tags go before the tags that precede a match, closing ones after those that
    // follow it, so that the new pair encloses them.
    std::vector<std::pair<size_t, String>> Inserts;
    for (size_t P = Haystack.find(Needle); P != String::npos;
         P = Haystack.find(Needle, P + Needle.size() + 1)) {
        size_t Open = P == 0 ? 0 : At[P - 1] + 1;
        size_t Last = P + Needle.size() - 1;
        size_t Close = Last + 1 < At.size() ? At[Last + 1] : Markup.size();
        Inserts.push_back({Open, "<" + Tag + ">"});
        Inserts.push_back({Close, "</" + Tag + ">"});
    }
    if (Inserts.empty()) return;
    String Result;
    size_t From = 0;
    for (const auto& [Where, Text] : Inserts) {
        Result.append(Markup, From, Where - From);
        Result += Text;
        From = Where;
    }
    Result.append(Markup, From, String::npos);
    FHTMLText->SetText(Result);
}

void THTMLabel::UnwrapText(const String& Tag) {
    String Text = JoinedLines(FHTMLText.get());
    for (const String& Remove : {"<" + Tag + ">", "</" + Tag + ">"}) {
        for (size_t P; (P = UpperCase(Text).find(UpperCase(Remove))) != String::npos;)
            Text.erase(P, Remove.size());
    }
    FHTMLText->SetText(Text);
}
