// The Office hint component: its look, the show-hint hook and the hint window's layout and paint.
#include "markup/VazOfficeHint.h"

#include <algorithm>

#include "graphics/SteppedGradient.h"
#include "markup/HTMLDraw.h"
#include "platform/core/Streaming.h"
#include "platform/forms/ActnList.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr TColor LinkBlue = 0xFF0000;
constexpr TColor Grey = 0x808080;

bool IsMarkup(const String& S) { return S.find("</") != String::npos; }

String StripTrailingCRLF(String S) {
    if (S.size() >= 2 && S[S.size() - 2] == '\r') S.resize(S.size() - 2);
    return S;
}

Single GetDPIFactor(HDC Dc) { return Single(GetDeviceCaps(Dc ? Dc : ScreenMeasureDC(), LOGPIXELSX)) / 96.0f; }

// The published object property Name of a control, when it has one.
TPersistent* PublishedObject(TControl* Control, const String& Name, bool& Published) {
    const TPropInfo* Prop = GetPropInfo(Control, Name);
    Published = Prop && Prop->Kind == TPropKind::pkObject;
    return Published ? Prop->GetObject(Control) : nullptr;
}

// The hinted control's help (its action's when it has one) becomes its form's, so F1 finds it.
void PassHelpToForm(TControl* Control) {
    THelpContext Context = Control->HelpContext();
    String Keyword = Control->HelpKeyword();
    if (auto* Action = dynamic_cast<TCustomAction*>(Control->Action())) {
        Context = Action->HelpContext();
        Keyword = Action->HelpKeyword();
    }
    TCustomForm* Form = GetParentForm(Control, true);
    if (Context == 0 || !Form) return;
    Form->SetHelpContext(Context);
    Form->SetHelpKeyword(Keyword);
}

// Height of S drawn with the window system's text drawing in R (R's right may change).
Integer TextBlockHeight(TCanvas* Canvas, const String& S, TRect& R, TTextFormat Format) {
    Format.Include(TTextFormats::tfCalcRect);
    Canvas->TextRect(R, S, Format);
    return R.Height();
}

struct TStylePreset {
    TVexonStyle Style;
    TColor Color, ColorTo, HelpLine;
    bool Rounded;
};

constexpr TStylePreset Presets[] = {
    {TVexonStyle::tsOffice2003Blue, 0xFCE1CB, 0xE0A57D, 0x962D00, true},
    {TVexonStyle::tsOffice2003Silver, 0xECE2E1, 0xB39698, 0x947C7C, true},
    {TVexonStyle::tsOffice2003Olive, 0xCFF0EA, 0x8CC0B1, 0x588060, true},
    {TVexonStyle::tsOffice2003Classic, 0xFFFFFF, 0xC9D1D5, 0x8C8D8E, true},
    {TVexonStyle::tsOffice2007Luna, 0xFFFFFF, 0xEFD9CA, 0xFFC69A, true},
    {TVexonStyle::tsOffice2007Obsidian, 0xF2F1F0, 0xC9C2BD, 0xC9C2BD, true},
    {TVexonStyle::tsWindowsXP, 0xFFFFFF, clBtnFace, 0x808080, true},
    {TVexonStyle::tsWhidbey, 0xF5F9FA, 0xA8C0C0, 0x7E9898, true},
    {TVexonStyle::tsOffice2007Silver, 0xF2F1F0, 0xC9C2BD, 0xC9C2BD, true},
    {TVexonStyle::tsWindowsVista, 0xFDF8F1, 0xFCEFD5, 0xFDDE99, true},
    {TVexonStyle::tsWindows7, 0xFCEBDC, 0xFCDBC1, 0xCEA27D, true},
    {TVexonStyle::tsTerminal, clBtnFace, clBtnFace, 0x808080, true},
    {TVexonStyle::tsOffice2010Blue, 0xFFFEFD, 0xF0DBCC, 0xDDBB9E, true},
    {TVexonStyle::tsOffice2010Silver, 0xFFFEFD, 0xF1E6E6, 0xA49991, true},
    {TVexonStyle::tsOffice2010Black, 0xFFFEFD, 0xF1E6E6, 0xA49991, true},
    {TVexonStyle::tsWindows8, 0xF7F6F5, 0xF7F6F5, 0xE4E3E2, true},
    {TVexonStyle::tsOffice2013White, 0xFFFFFF, 0xFFFFFF, 0xD4D4D4, false},
    {TVexonStyle::tsOffice2013LightGray, 0xF6F6F6, 0xF6F6F6, 0xC6C6C6, false},
    {TVexonStyle::tsOffice2013Gray, 0xE5E5E5, 0xE5E5E5, 0xABABAB, false},
    {TVexonStyle::tsWindows10, 0xF7F6F5, 0xF7F6F5, 0xE4E3E2, true},
    {TVexonStyle::tsOffice2016White, 0xFFFFFF, 0xFFFFFF, 0xD4D4D4, false},
    {TVexonStyle::tsOffice2016Gray, 0xB2B2B2, 0xB2B2B2, 0x444444, false},
    {TVexonStyle::tsOffice2016Black, 0x6A6A6A, 0x6A6A6A, 0x363636, false},
};

std::unique_ptr<THintWindow> MakeOfficeHintWindow(TComponent* AOwner) {
    return std::make_unique<TVazOfficeHintWindow>(AOwner);
}

// Dropping the application's hint window makes the next hint use the current window class.
void RenewHintWindow() {
    bool Show = Application->ShowHint();
    Application->SetShowHint(false);
    Application->SetShowHint(Show);
}

String DefaultFontName() { return IsVistaOrLater() ? "Segoe UI" : "Tahoma"; }

}  // namespace

UINT ClearHintControlMessage() {
    static const UINT Message = RegisterWindowMessage("ClearHintControl");
    return Message;
}

void DrawGradientRect(TCanvas* Canvas, TColor From, TColor To, bool Horizontal, const TRect& R, Integer Steps) {
    if (Steps <= 0) Steps = 1;
    if (R.Width() <= 0 || R.Height() <= 0) return;
    COLORREF A = ColorToRGB(From), B = ColorToRGB(To);
    Double Band = Double(Horizontal ? R.Width() : R.Height()) / Steps;
    const auto OffsetOf = [Band](Integer N) { return Integer(Round(N * Band)); };
    ForEachShownBand(Steps, OffsetOf, [&](Integer N) {
        Integer Rgb[3];
        for (int K = 0; K < 3; ++K) {
            Integer S = Integer((A >> (8 * K)) & 0xFF), E = Integer((B >> (8 * K)) & 0xFF);
            Rgb[K] = S + (Steps > 1 ? Integer(Round(Double(N) * (E - S) / (Steps - 1))) : 0);
        }
        TColor C = TColor(Rgb[0] | (Rgb[1] << 8) | (Rgb[2] << 16));
        Canvas->Pen()->SetColor(C);
        Canvas->Brush()->SetColor(C);
        Integer Offset = OffsetOf(N), Size = Integer(Band) + 1;
        if (Horizontal)
            Canvas->Rectangle(R.Left + Offset, R.Top, std::min(R.Right, R.Left + Offset + Size), R.Bottom);
        else
            Canvas->Rectangle(R.Left, R.Top + Offset, R.Right, std::min(R.Bottom, R.Top + Offset + Size));
    });
}

// ---------------------------------------------------------------------------------------------
// The component

TVazOfficeHint::TVazOfficeHint(TComponent* AOwner) : TComponent(AOwner) {
    auto* Form = dynamic_cast<TCustomForm*>(AOwner);
    if (!Form) throw Exception("Control parent must be a form!");
    Integer Instances = 0;
    for (Integer I = 0; I < Form->ComponentCount(); ++I)
        if (dynamic_cast<TVazOfficeHint*>(Form->Components(I))) ++Instances;
    if (Instances >= 2) throw Exception("Only one instance of TVazOfficeHint allowed on form");
    FHintInfo = std::make_unique<TVazHintInfo>();
    FFont = std::make_unique<TFont>();
    FFont->SetName(DefaultFontName());
    FHintHelpPicture = std::make_unique<TGDIPPicture>();
    FHintHelpText = "Press F1 for more help.";
    auto* Events = new TApplicationEvents(this);
    Events->OnShowHint = [this](String& HintStr, bool& CanShow, THintInfo& Info) { AppShowHint(HintStr, CanShow, Info); };
    FOldHintWindowClass = HintWindowClass;
    HintWindowClass = &MakeOfficeHintWindow;
    RenewHintWindow();
}

// Version is written, and ignored when read.
const TPropTable* TVazOfficeHint::PublishedProperties() const {
    using C = TVazOfficeHint;
    static const TPropTable Table(
        TComponent::PublishedProperties(),
        {EnumerationProp("BiDiMode", &C::BiDiMode, &C::SetBiDiMode, TBiDiMode::bdLeftToRight),
         ObjectProp("Font", &C::Font), IntegerProp("HintColor", &C::HintColor, &C::SetHintColor, 0xFFFFFF),
         IntegerProp("HintColorTo", &C::HintColorTo, &C::SetHintColorTo, 0xEFD9CA),
         IntegerProp("HintWidth", &C::HintWidth, &C::SetHintWidth, 200),
         StringProp("HintHelpText", &C::HintHelpText, &C::SetHintHelpText),
         ObjectProp("HintHelpPicture", &C::HintHelpPicture),
         IntegerProp("HintHelpLineColor", &C::HintHelpLineColor, &C::SetHintHelpLineColor, 0xFFC69A),
         ComponentProp("ImageList", &C::ImageList, &C::SetImageList),
         BooleanProp("Rounded", &C::Rounded, &C::SetRounded, true),
         BooleanProp("SystemFont", &C::SystemFont, &C::SetSystemFont, true),
         StringProp("Version", &C::Version, &C::SetVersion)});
    return &Table;
}

// The old window class comes back, and no window is left that points at this component.
TVazOfficeHint::~TVazOfficeHint() {
    HintWindowClass = FOldHintWindowClass;
    RenewHintWindow();
}

void TVazOfficeHint::SetImageList(TCustomImageList* Value) {
    if (FImageList) FImageList->RemoveFreeNotification(this);
    FImageList = Value;
    if (FImageList) FImageList->FreeNotification(this);
}

void TVazOfficeHint::Notification(TComponent* AComponent, TOperation Operation) {
    TComponent::Notification(AComponent, Operation);
    if (Operation == TOperation::opRemove && AComponent == FImageList) FImageList = nullptr;
    if (Operation == TOperation::opRemove && AComponent == FHintControl) FHintControl = nullptr;
}

void TVazOfficeHint::SetSystemFont(bool Value) {
    if (FSystemFont == Value) return;
    FSystemFont = Value;
    if (Value) FFont->SetName(DefaultFontName());
}

String TVazOfficeHint::Version() const {
    Integer V = GetVersionNr();
    return Format("%d.%d.%d.%d", {(V >> 24) & 0xFF, (V >> 16) & 0xFF, (V >> 8) & 0xFF, V & 0xFF});
}

bool TVazOfficeHint::OfficeLayout() const { return (FPublishesOfficeHint && FIsOfficeHint) || FUseOfficeHint; }

void TVazOfficeHint::SetComponentStyle(TVexonStyle AStyle) {
    FRounded = true;
    for (const TStylePreset& P : Presets)
        if (P.Style == AStyle) {
            FHintColor = P.Color, FHintColorTo = P.ColorTo, FHintHelpLineColor = P.HelpLine;
            FRounded = P.Rounded;
        }
}

void TVazOfficeHint::SetColorTones(TColorTones ATones) {
    FHintColor = FHintColorTo = ATones.Background.BrushColor;
    FHintHelpLineColor = ATones.Selected.BrushColor;
    FFont->SetColor(ATones.Background.TextColor);
}

void TVazOfficeHint::SetUpFont(TCanvas* Canvas) const {
    Canvas->Font()->Assign(FFont.get());
    Canvas->Font()->SetSize(Integer(Round(FFont->Size() * GetDPIFactor(Canvas->Handle()))));
    if (FSystemFont) Canvas->Font()->SetName(DefaultFontName());
}

void TVazOfficeHint::DoHintHide() {
    if (OnHintHide) OnHintHide(this);
}

void TVazOfficeHint::AppShowHint(String& HintStr, bool& CanShow, THintInfo& HintInfo) {
    FHintControl = HintInfo.HintControl;
    FIsOfficeHint = FPublishesOfficeHint = false;
    bool ShowHelp = false;
    if (!FHintControl) return;

    TPersistent* Published = PublishedObject(FHintControl, "OfficeHint", FPublishesOfficeHint);
    TVazHintInfo* Source = nullptr;
    if (auto* ByPoint = dynamic_cast<IVexonOfficeHint*>(FHintControl)) {
        Source = ByPoint->GetOfficeHint(HintInfo.CursorPos);
        if (Source) FUseOfficeHint = FIsOfficeHint = true;
    } else {
        Source = dynamic_cast<TVazHintInfo*>(Published);
        if (Source) {
            FUseOfficeHint = FIsOfficeHint = true;
            ShowHelp = Source->ShowHelp();
        }
        if (!FHintControl->ShowHint()) FIsOfficeHint = false;
    }

    if (FIsOfficeHint) {
        FHintInfo->Assign(Source);
        bool HasContent = !Source->Title().empty() || !Source->Notes()->Text().empty() ||
                          !Source->WideTitle().empty() || !Source->WideNotes().empty();
        CanShow = HasContent || !HintStr.empty();
        if (!HasContent) {
            FHintInfo->Notes()->SetText(HintStr);
            FHintInfo->SetTitle("");
            FHintInfo->SetPicture(nullptr);
            FIsOfficeHint = FUseOfficeHint = false;
        }
        if (CanShow && FIsOfficeHint) HintStr = "*";
    } else {
        FHintInfo->SetTitle("");
        FHintInfo->SetWideTitle("");
        FHintInfo->Notes()->SetText(HintStr);
        FHintInfo->SetShowHelp(false);
        FHintInfo->SetPicture(nullptr);
        FUseOfficeHint = false;
    }

    if (ShowHelp) PassHelpToForm(FHintControl);
    if (OnBeforeShowHint) {
        OnBeforeShowHint(this, FHintControl, FHintInfo.get(), FUseOfficeHint);
        if (!FUseOfficeHint) {
            FUseOfficeHint = !FHintInfo->Notes()->Text().empty() || FHintInfo->Title() != HintStr;
            FIsOfficeHint = true;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The window

TVazOfficeHintWindow::TVazOfficeHintWindow(TComponent* AOwner) : THintWindow(AOwner) {}

void TVazOfficeHintWindow::CreateParams(TCreateParams& Params) {
    THintWindow::CreateParams(Params);
    Params.Style &= ~DWORD(WS_BORDER);
    Params.WindowClass.style |= CS_DROPSHADOW;
}

TVazOfficeHint* TVazOfficeHintWindow::FindOfficeHint() {
    TCustomForm* Form = Application->MainForm() ? Application->MainForm() : Screen->ActiveForm();
    if (!Form) return nullptr;
    for (Integer I = 0; I < Form->ComponentCount(); ++I)
        if (auto* Hint = dynamic_cast<TVazOfficeHint*>(Form->Components(I))) return Hint;
    return nullptr;
}

bool TVazOfficeHintWindow::GetToolBarHintPos(TControl* Control, TPoint& P) {
    if (!Control) return false;
    auto IsToolBar = [](TControl* C) {
        String Name = UpperCase(C->ClassName());
        return Name == "TVAZTOOLBAR" || Name == "TVAZCUSTOMTOOLBAR";
    };
    TPoint Pos = P;
    if (IsToolBar(Control) && Control->Parent())
        Pos = Control->Parent()->ClientToScreen({Control->Left(), Control->Top() + Control->Height() + 7});
    for (TWinControl* A = Control->Parent(); A; A = A->Parent()) {
        String Name = UpperCase(A->ClassName());
        if (IsToolBar(A)) {
            Pos = A->ClientToScreen({Control->Left(), A->Top() + A->Height() + 4});
        } else if (Name == "TVAZTOOLBARPAGER" || Name == "TCOMPACTWINDOW") {
            P = Pos;
            return true;
        }
    }
    return false;
}

TSize TVazOfficeHintWindow::DrawMarkup(TCanvas* ACanvas, const String& Text, const TRect& R, bool Measure) {
    String Anchor, Plain, Title;
    Integer XSize = 0, YSize = 0, Links = 0, Link = -1;
    TRect LinkRect{};
    DrawHTMLText(ACanvas, LineBreaksToMarkup(Text, false), R, FHint->ImageList(), -1, -1, -1, -1, 2, false, Measure,
                 false, false, false, false, true, true, 1.0, LinkBlue, clNone, clNone, Grey, Anchor, Plain, Title,
                 XSize, YSize, Links, Link, LinkRect, nullptr, nullptr, 0, TBiDiMode::bdLeftToRight, clHighlight,
                 clHighlightText, {});
    return {XSize, YSize};
}

TRect TVazOfficeHintWindow::CalcHintRect(Integer MaxWidth, const String& AHint, void* AData) {
    if (!FHint) FHint = FindOfficeHint();
    if (!FHint) return THintWindow::CalcHintRect(MaxWidth, AHint, AData);
    TCanvas* C = FMeasure.Canvas();
    FHint->SetUpFont(C);
    TRect R = Rect(0, 0, MaxWidth, 4096);
    Integer Height = Integer(Round(20 * GetDPIFactor(nullptr)));
    if (IsMarkup(AHint))
        Height = DrawMarkup(C, AHint, R, true).cy;
    else if (!AHint.empty())
        Height = TextBlockHeight(C, AHint, R, {TTextFormats::tfNoPrefix, TTextFormats::tfWordBreak});
    return Rect(0, 0, MaxWidth, Height + C->TextHeight("gh") / 2 + 2);
}

TRect TVazOfficeHintWindow::OfficeBounds(TRect W, TPoint& P, bool& Placed) {
    TCanvas* C = FMeasure.Canvas();
    TVazHintInfo* Info = FHint->HintInfo();
    Integer HintWidth = FHint->HintWidth();
    W.Right = W.Left + (HintWidth > 0 ? HintWidth : HintWidth == 0 ? 200 : -HintWidth);
    bool HasPicture = !Info->Picture()->Empty();
    if (GetToolBarHintPos(FHint->HintControl(), P)) {
        W.Right = W.Left + (HasPicture ? 318 : 210);
        Placed = true;
    }
    TRect T = W;
    T.Right -= 16;
    Integer PicW = 0, PicH = 0;
    if (HasPicture && Info->Picture()->GetImageSizes()) {
        PicW = Info->Picture()->Width(), PicH = Info->Picture()->Height();
        if (PicW > 0) T.Right -= PicW + 2;
    }
    String Notes = StripTrailingCRLF(Info->Notes()->Text());
    Integer TextH;
    if (IsMarkup(Notes)) {
        TSize S = DrawMarkup(C, Notes, T, true);
        TextH = S.cy;
        if (HintWidth <= 0) T.Right = T.Left + S.cx;
    } else {
        TTextFormat Flags{HintWidth > 0 ? TTextFormats::tfWordBreak : TTextFormats::tfSingleLine};
        if (HintWidth < 0) {
            T.Right = 10000;
            Flags = {TTextFormats::tfWordBreak};
        }
        T.Left += 2;
        TextH = std::max(TextBlockHeight(C, Notes.empty() ? Info->WideNotes() : Notes, T, Flags), PicH);
    }
    Integer LineH = C->TextHeight("gh");
    TextH += LineH / 3;
    if (HintWidth <= 0) W.Right = T.Right + 24 + PicW;
    if (!Info->Title().empty() || !Info->WideTitle().empty()) TextH += LineH + LineH / 3;
    else W.Right = T.Right + 24 + PicW;
    if (Info->ShowHelp()) {
        if (!FHint->HintHelpPicture()->Empty() && FHint->HintHelpPicture()->GetImageSizes())
            LineH = std::max(LineH, FHint->HintHelpPicture()->Height());
        TextH += LineH + LineH / 3;
    }
    W.Bottom = W.Top + TextH + 4;
    return W;
}

TRect TVazOfficeHintWindow::PlainBounds(TRect W, const String& AHint) {
    TCanvas* C = FMeasure.Canvas();
    Integer HintWidth = FHint->HintWidth();
    Integer B = FHint->Rounded() ? 4 : 0;
    if (HintWidth > 0) {
        W.Right = W.Left + HintWidth;
        Integer TextH = 0;
        TRect T = Rect(0, 0, HintWidth, 0);
        if (IsMarkup(AHint)) {
            TSize S = DrawMarkup(C, AHint, T, true);
            TextH = S.cy;
            T.Right = T.Left + S.cx;
        } else if (!AHint.empty()) {
            TextH = TextBlockHeight(C, AHint, T, {TTextFormats::tfNoPrefix, TTextFormats::tfWordBreak});
        }
        if (T.Right != HintWidth) W.Right = W.Left + T.Right + 10;
        W.Bottom = W.Top + TextH + B + 4;
    } else {
        TRect T = Rect(0, 0, 10000, 100);
        Integer TextH = TextBlockHeight(C, Caption(), T, {TTextFormats::tfNoPrefix, TTextFormats::tfWordBreak});
        W.Bottom = W.Top + TextH + TextH / 3;
        W.Right = W.Left + T.Right + 10;
    }
    return W;
}

void TVazOfficeHintWindow::ActivateHint(TRect Rect, const String& AHint) {
    if (FIsActivating) return;
    SetCaption(AHint);
    FHint = FindOfficeHint();
    if (!FHint) return;
    FHint->SetUpFont(FMeasure.Canvas());
    FIsActivating = true;
    TPoint P{-100, -100};
    bool Placed = false;
    Integer B = FHint->Rounded() ? 4 : 0;
    TRect W = Rect;
    W.Right += 4;
    if (FHint->HintControl()) {
        W = FHint->OfficeLayout() ? OfficeBounds(W, P, Placed) : PlainBounds(W, AHint);
        TMonitor* M = Screen->MonitorFromPoint(W.TopLeft());
        TRect Area = M ? M->BoundsRect() : ::Rect(0, 0, Screen->Width(), Screen->Height());
        if (W.Right > Area.Right) {
            W = Bounds(Area.Right - W.Width(), W.Top, W.Width(), W.Height());
            P.X = W.Left;
        }
        if (W.Bottom > Area.Bottom) {
            W = Bounds(W.Left, Area.Bottom - W.Height(), W.Width(), W.Height());
            P.Y = W.Top;
        }
    }
    if (W.Height() < B + 18) W.Bottom = W.Top + B + 18;
    if (Placed && P.X >= 0 && P.Y >= 0) {
        W = Bounds(P.X, P.Y, W.Width(), std::max(W.Height(), 20));
    }
    SetBoundsRect(W);
    TPoint Show = P.X > 0 && P.Y > 0 ? P : W.TopLeft();
    SetWindowPos(Handle(), HWND_TOPMOST, Show.X, Show.Y, 0, 0, SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOSIZE);
    FIsActivating = false;
    Invalidate();
}

void TVazOfficeHintWindow::WndProc(TMessage& Message) {
    if (Message.Msg == WM_ERASEBKGND) {
        Message.Result = 1;
        return;
    }
    THintWindow::WndProc(Message);
    if (Message.Msg == ClearHintControlMessage()) {
        if ((FHint = FindOfficeHint())) FHint->SetHintControl(nullptr);
    } else if (Message.Msg == WM_SHOWWINDOW && Message.WParam == 0) {
        if ((FHint = FindOfficeHint())) {
            FHint->DoHintHide();
            PostMessage(Handle(), ClearHintControlMessage(), 0, 0);
        }
    }
}

void TVazOfficeHintWindow::Paint() {
    if (FIsPainting || !FHint) return;
    FIsPainting = true;
    TCanvas* Cv = Canvas();
    TRect C = ClientRect();
    // The window's shape changes with its size only, not on every paint.
    if (FHint->Rounded() && FShapedSize != TSize{C.Width(), C.Height()}) {
        FShapedSize = {C.Width(), C.Height()};
        SetWindowRgn(Handle(), CreateRoundRectRgn(0, 0, C.Width(), C.Height(), 4, 4), TRUE);
    }
    DrawGradientRect(Cv, FHint->HintColor(), FHint->HintColorTo(), false, C, 64);
    Cv->Pen()->SetColor(Grey);
    Cv->Pen()->SetWidth(1);
    Cv->Brush()->SetStyle(TBrushStyle::bsClear);
    if (FHint->Rounded()) Cv->RoundRect(C.Left, C.Top, C.Right - 1, C.Bottom - 1, 5, 5);
    else Cv->Rectangle(C);
    FHint->SetUpFont(Cv);
    C.Top += FHint->Rounded() ? 4 : 2;
    C.Left += 2;
    if (FHint->HintControl() && FHint->OfficeLayout()) {
        PaintOffice(C);
    } else {
        if (FHint->BiDiMode() == TBiDiMode::bdRightToLeft) C.Right -= FHint->HintControl() ? 6 : 4;
        else C.Left += FHint->HintControl() ? 2 : 4;
        if (IsMarkup(Caption())) DrawMarkup(Cv, Caption(), C, false);
        else Cv->TextRect(C, Caption(), {TTextFormats::tfWordBreak});
    }
    FIsPainting = false;
}

void TVazOfficeHintWindow::PaintOffice(TRect C) {
    using enum TTextFormats;
    TCanvas* Cv = Canvas();
    TVazHintInfo* Info = FHint->HintInfo();
    TTextFormat Extra;
    if (FHint->BiDiMode() == TBiDiMode::bdRightToLeft) Extra = {tfRtlReading, tfRight};
    Cv->Font()->SetStyle({TFontStyle::fsBold});
    TRect T = Rect(C.Left + 4, C.Top, C.Right - 4, C.Bottom);
    String Title = Info->Title().empty() ? Info->WideTitle() : Info->Title();
    Integer H = 0;
    if (IsMarkup(Info->Title())) {
        H = DrawMarkup(Cv, Info->Title(), T, false).cy;
    } else if (!Title.empty()) {
        TRect M = T;
        H = TextBlockHeight(Cv, Title, M, Extra + TTextFormat{tfSingleLine, tfEndEllipsis});
        Cv->TextRect(T, Title, Extra + TTextFormat{tfSingleLine, tfEndEllipsis});
    }
    C.Top += H + H / 3;

    T = C;
    Integer PicH = 0;
    if (!Info->Picture()->Empty() && Info->Picture()->GetImageSizes()) {
        Cv->Draw(C.Left + 4, C.Top, Info->Picture());
        T.Left += Info->Picture()->Width();
        PicH = Info->Picture()->Height();
    }
    String Notes = StripTrailingCRLF(Info->Notes()->Text());
    Cv->Font()->SetStyle({});
    T.Left += 8;
    T.Right -= 8;
    T.Top = C.Top;
    if (IsMarkup(Notes)) {
        C.Top += DrawMarkup(Cv, Notes, T, false).cy;
    } else {
        String Shown = Notes.empty() ? Info->WideNotes() : Notes;
        TRect M = T;
        Integer Drawn = TextBlockHeight(Cv, Shown, M, Extra + TTextFormat{tfWordBreak});
        Cv->TextRect(T, Shown, Extra + TTextFormat{tfWordBreak});
        C.Top += std::max(Drawn, PicH) + Cv->TextHeight("gh") / 3;
    }
    if (!Info->ShowHelp()) return;
    Cv->Pen()->SetColor(FHint->HintHelpLineColor());
    Cv->MoveTo(C.Left - 1, C.Top);
    Cv->LineTo(C.Right - 2, C.Top);
    C.Top += 4;
    Cv->Font()->SetStyle({TFontStyle::fsBold});
    T = Rect(C.Left + 4, C.Top, C.Right - 4, C.Bottom);
    TGDIPPicture* HelpPicture = FHint->HintHelpPicture();
    if (!HelpPicture->Empty() && HelpPicture->GetImageSizes()) {
        Cv->Draw(T.Left, T.Top, HelpPicture);
        T.Left += HelpPicture->Width() + 4;
    }
    Cv->Brush()->SetStyle(TBrushStyle::bsClear);
    if (!FHint->HintHelpText().empty()) Cv->TextRect(T, FHint->HintHelpText(), {tfSingleLine, tfEndEllipsis});
}
