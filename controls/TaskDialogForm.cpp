// TVazMessageForm: building the task dialog's form from the component and laying it out, in
// dialog units of the message font and the screen's resolution.
#include "controls/TaskDialog.h"
#include "graphics/VazStyleIF.h"
#include "markup/HTMLDraw.h"
#include "platform/forms/Consts.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

using enum TTaskDialogOption;
using enum TCommonButton;

struct TCommonButtonInfo {
    const String* Caption;  // the platform's resource string, read when the dialog is built
    const char* Name;
    TModalResult Result;
};

// By TCommonButton: OK, Yes, No, Cancel, Retry, Close.
const TCommonButtonInfo CommonButtonInfos[] = {
    {&SMsgDlgOK, "OK", mrOk},         {&SMsgDlgYes, "Yes", mrYes},       {&SMsgDlgNo, "No", mrNo},
    {&SMsgDlgCancel, "Cancel", mrCancel}, {&SMsgDlgRetry, "Retry", mrRetry}, {&SMsgDlgClose, "Abort", mrAbort},
};

// Caption widths, measured once for the process (the implicit OK measures entry 0 again).
Integer ButtonWidths[6] = {};

LPCSTR IconID(TTaskDialogIcon Icon) {
    using enum TTaskDialogIcon;
    switch (Icon) {
        case tiBlank: case tiInformation: return IDI_INFORMATION;
        case tiWarning: return IDI_WARNING;
        case tiQuestion: return IDI_QUESTION;
        case tiError: case tiShield: return IDI_ERROR;
        case tiNotUsed: return nullptr;
    }
    return nullptr;
}

// The shield is drawn from its own bitmap; 32517 marks it.
LPCSTR FooterIconID(TTaskDialogFooterIcon Icon) {
    using enum TTaskDialogFooterIcon;
    switch (Icon) {
        case tfiBlank: return nullptr;
        case tfiWarning: return IDI_WARNING;
        case tfiQuestion: return IDI_QUESTION;
        case tfiError: return IDI_ERROR;
        case tfiInformation: return IDI_INFORMATION;
        case tfiShield: return MAKEINTRESOURCE(32517);
    }
    return nullptr;
}

String ExeBaseName() { return ChangeFileExt(ExtractFileName(GetModuleName(HInstance)), ""); }

void LoadGlyph(TBitmap* Bitmap, const char* Name) {
    Bitmap->LoadFromResourceName(HInstance, Name);
    Bitmap->SetTransparentColor(TColor(0xFF00FF));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Measures

TVazMessageForm::TVazMessageForm(TComponent* AOwner) : TForm(AOwner) {
    NONCLIENTMETRICS Metrics;
    if (SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(Metrics), &Metrics, 0)) {
        Font()->SetName(Metrics.lfMessageFont.lfFaceName);
        Font()->SetHeight(Metrics.lfMessageFont.lfHeight);
    }
    FWhiteWindowHeight = Height();
}

TVazMessageForm::~TVazMessageForm() { ReturnInputControl(); }

// The average width of the letters and the text height of the canvas font.
TPoint TVazMessageForm::AverageCharSize() {
    const TSize S = Canvas()->TextExtent("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {S.cx / 52, S.cy};
}

Double TVazMessageForm::Scale() { return GetDeviceCaps(Canvas()->Handle(), LOGPIXELSY) / 96.0; }

TSize TVazMessageForm::MeasureWrapped(const String& Text, Integer Limit) {
    if (Text.empty()) return {0, 0};
    RECT R{0, 0, Limit, 0};
    DrawText(Canvas()->Handle(), Text.c_str(), Integer(Text.size()), &R, DT_CALCRECT | DT_WORDBREAK);
    return {R.Width(), R.Height()};
}

namespace {

enum class TMarkupMode { mmMeasure, mmMeasureOnly, mmDraw, mmHitTest };

String MarkupLineBreaks(const String& Text) {
    return StringReplace(StringReplace(Text, "\\n", "<br>", {TReplaceFlag::rfReplaceAll}), "\n", "<br>",
                         {TReplaceFlag::rfReplaceAll});
}

// Every markup call of the dialog: word wrap, blue links, no pictures.
void CallMarkup(TCanvas* Canvas, const String& Text, const TRect& R, TMarkupMode Mode, Integer X, Integer Y,
                Integer& SizeX, Integer& SizeY, String& Anchor) {
    const bool Measuring = Mode != TMarkupMode::mmDraw;
    String PlainText, Title;
    Integer LinkCount = 0, LinkAtPoint = 0;
    TRect LinkRect;
    DrawHTMLText(Canvas, MarkupLineBreaks(Text), R, nullptr, X, Y, -1, -1, 1, Measuring,
                 Mode == TMarkupMode::mmMeasureOnly, false, Measuring, Measuring, false, true, true, 1.0, clBlue,
                 clNone, clNone, clGray, Anchor, PlainText, Title, SizeX, SizeY, LinkCount, LinkAtPoint, LinkRect,
                 nullptr, nullptr, 0, TBiDiMode::bdLeftToRight, clHighlight, clHighlightText, {});
}

}  // namespace

TSize TVazMessageForm::MeasureMarkup(const String& Text, const TRect& R, bool Only) {
    Integer X = 0, Y = 0;
    String Anchor;
    CallMarkup(Canvas(), Text, R, Only ? TMarkupMode::mmMeasureOnly : TMarkupMode::mmMeasure, -1, -1, X, Y, Anchor);
    return {X, Y};
}

void TVazMessageForm::DrawMarkup(const String& Text, const TRect& R) {
    Integer X = 0, Y = 0;
    String Anchor;
    CallMarkup(Canvas(), Text, R, TMarkupMode::mmDraw, -1, -1, X, Y, Anchor);
}

String TVazMessageForm::HintLinkAt(const String& Text, const TRect& R, Integer X, Integer Y) {
    Integer SX = 0, SY = 0;
    String Anchor;
    CallMarkup(Canvas(), Text, R, TMarkupMode::mmHitTest, X, Y, SX, SY, Anchor);
    return Anchor;
}

// The instruction in the heading font, wrapped at half the screen; empty for none.
TRect TVazMessageForm::MeasureInstruction() {
    const String& Instruction = FTaskDialog->Instruction();
    if (Instruction.empty()) return {};
    Canvas()->Font()->SetSize(11);
    Canvas()->Font()->SetStyle({TFontStyle::fsBold});
    RECT R{0, 0, Screen->Width() / 2, 0};
    DrawText(Canvas()->Handle(), Instruction.c_str(), -1, &R, DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS);
    Canvas()->Font()->Assign(Font());
    return R;
}

// ---------------------------------------------------------------------------------------------
// Building

namespace {

// Which common buttons are default and cancel, as positions 0 OK .. 5 Close.
void DefaultAndCancel(TCommonButtons Shown, Integer DefaultButton, Integer& Def, Integer& Can) {
    Def = 0;
    Can = 3;
    switch (DefaultButton) {
        case -1: return;
        case 0:
            Def = Shown.Contains(cbOK) ? 0 : Shown.Contains(cbYes) ? 1 : 4;
            Can = Shown.Contains(cbCancel) ? 3 : Shown.Contains(cbNo) ? 2 : 0;
            return;
        case 1: Def = Shown.Contains(cbOK) ? 0 : 1; return;
        case 2: Def = Shown.Contains(cbCancel) ? 3 : 2; return;
        case 4: if (Shown.Contains(cbRetry)) Def = 4; return;
        case 6: if (Shown.Contains(cbYes)) Def = 1; return;
        case 7: if (Shown.Contains(cbNo)) Def = 2; return;
        case 8: if (Shown.Contains(cbClose)) Def = 5; return;
    }
}

}  // namespace

void TVazMessageForm::BuildTaskDialog(TCustomVazTaskDialog* Dialog) {
    if (!Dialog) return;
    FTaskDialog = Dialog;
    TCustomVazTaskDialog& D = *Dialog;
    SetBiDiMode(Application->MainForm() ? Application->MainForm()->BiDiMode() : TBiDiMode::bdLeftToRight);
    if (D.Options().Contains(doAllowMinimize)) {
        SetBorderStyle(TFormBorderStyle::bsSingle);
        SetBorderIcons({TBorderIcon::biSystemMenu, TBorderIcon::biMinimize});
    } else {
        SetBorderStyle(TFormBorderStyle::bsDialog);
        SetBorderIcons({});
    }
    if (D.CommonButtons().Contains(cbCancel)) D.SetOptions(D.Options() + TTaskDialogOptions{doAllowDialogCancel});
    if (D.Options().Contains(doAllowDialogCancel)) SetBorderIcons(BorderIcons() + TBorderIcons{TBorderIcon::biSystemMenu});
    Canvas()->Font()->Assign(Font());
    SetKeyPreview(true);
    OnKeyDown = [this](TObject* Sender, Word& Key, TShiftState Shift) { FormKeyDown(Sender, Key, Shift); };
    FFooterColor = D.FooterColor();
    FFooterTextColor = D.FooterTextColor();
    FFooterLineColor = D.FooterLineColor();
    FMinFormWidth = D.NonNativeMinFormWidth();

    const TPoint Avg = AverageCharSize();
    FHorzMargin = MulDiv(8, Avg.X, 4);
    FVertMargin = MulDiv(8, Avg.Y, 8);
    FHorzSpacing = MulDiv(8, Avg.X, 4);
    FVertSpacing = MulDiv(8, Avg.Y, 8);
    Integer MinW = 0;
    SetCaption(D.Title().empty() ? ExeBaseName() : D.Title());
    if (!Caption().empty()) MinW = MeasureWrapped(Caption(), 1000).cx + Scaled(50);

    Integer BtnH = MulDiv(14, Avg.Y, 8) - 3;
    if (D.DefaultButtonHeight() >= 1) BtnH = D.DefaultButtonHeight();
    Integer CommonW = 0, CustomW = 0, VerifyW = 0;
    FHorzParaMargin = FHorzMargin;
    Integer Y = FVertMargin;
    AddCommonButtons(BtnH, CommonW);
    if (!D.Options().Contains(doCommandLinks)) AddPushButtons(BtnH, CustomW);
    else AddCommandLinks(BtnH, MinW);
    if (FcmBtnList.empty() && FcsBtnList.empty()) AddImplicitOK(BtnH, CommonW);

    const TRect R = MeasureInstruction();
    const TRect InstructionRect = R;
    Integer TextLeft = R.Right;
    if (IconID(D.Icon())) TextLeft += Scaled(32) + FHorzSpacing;
    if (IconID(D.Icon()) || !D.CustomIcon()->Empty()) AddMainIcon(Y);

    if (!D.Instruction().empty()) {
        Message = new TLabel(this);
        Message->SetName("Instr");
        Message->SetParent(this);
        Message->SetWordWrap(true);
        Message->SetShowAccelChar(false);
        Message->Font()->SetSize(11);
        Message->Font()->SetColor(TColor(0xC45300));
        Message->SetBiDiMode(BiDiMode());
        Message->SetAutoSize(false);
        Message->SetCaption(D.Instruction());
        Integer X = TextLeft + FHorzMargin - R.Right;
        if (Message->UseRightToLeftAlignment()) X = ClientWidth() - X - R.Right;
        Message->SetBounds(X, Y, R.Right, R.Bottom);
        Y += Message->Height() + FVertSpacing;
        FHorzParaMargin = X;
    }

    const TTaskDialogOptions O = D.Options();
    if (O.Contains(doTimer) || D.AutoClose() || O.Contains(doProgressBarMarquee) || O.Contains(doProgressBar)) {
        FTimer = new TTimer(this);
        FTimer->SetInterval(100);
        FTimer->SetOnTimer([this](TObject* Sender) { TimerTick(Sender); });
        FTimer->SetEnabled(true);
    }
    if (O.Contains(doProgressBar)) {
        FProgressBar = new TProgressBar(this);
        FProgressBar->SetName("ProgressBar");
        FProgressBar->SetParent(this);
        FProgressBar->SetBounds(FHorzMargin, Y, FProgressBar->Width() - FHorzMargin, 12);
        FProgressBar->SetMin(D.ProgressBarMin());
        FProgressBar->SetMax(D.ProgressBarMax());
        FProgressBar->SetPosition(0);
        if (O.Contains(doProgressBarMarquee)) {
            FProgressBar->SetStyle(TProgressBarStyle::pbstMarquee);
            FProgressBar->SetMarqueeInterval(10);
        }
    }
    MinW = std::max(MinW, AddRadioButtons(Y, InstructionRect));
    if (!D.ExpandedText().empty()) AddExpandButton(Y);
    if (!D.VerificationText().empty()) MinW = std::max(MinW, AddVerification(Y, InstructionRect, VerifyW));
    AddFooter(Y);

    Integer RowW = CommonW + CustomW + VerifyW;
    if (FExpandButton) RowW += FExpandButton->Width() + FHorzSpacing + ControlTextsWidth() + FHorzSpacing;
    if (D.Content().empty()) Y -= Scaled(20);
    const Integer InputLeft = TextLeft + FHorzMargin - InstructionRect.Width(), InputTop = Y + Scaled(20);
    CreateInputControl(InputLeft, InputTop, MinW);

    Integer W = 2 * FHorzMargin + std::max({TextLeft, RowW, FFooterXSize});
    W = std::max(W, FExpTextXSize + 2 * FHorzMargin);
    MinW = std::max(MinW, W);
    MinW = std::max(MinW, MulDiv(FMinFormWidth, GetDeviceCaps(ScreenMeasureDC(), LOGPIXELSX), 96));
    MinW = std::min(MinW, Screen->Width() - 2 * GetSystemMetrics(SM_CYEDGE));
    SetClientWidth(MinW);
    FitInputControl(InputLeft, InputTop);
    if (FProgressBar) FProgressBar->SetWidth(ClientWidth() - 2 * FHorzMargin);

    SetPositions();
    if (FExpandButton) SetExpanded(O.Contains(doExpandedDefault));
    SetLeft(Screen->Width() / 2 - Width() / 2);
    SetTop(Screen->Height() / 2 - Height() / 2);
}

void TVazMessageForm::AddCommonButtons(Integer BtnH, Integer& CommonW) {
    TCustomVazTaskDialog& D = *FTaskDialog;
    const Integer BS = MulDiv(4, AverageCharSize().X, 4);
    const bool AllowCancel = D.Options().Contains(doAllowDialogCancel);
    Integer Def = 0, Can = 3;
    DefaultAndCancel(D.CommonButtons(), D.DefaultButton(), Def, Can);
    FcmBtnList.clear();
    for (Integer I = 0; I < 6; ++I) {
        if (!D.CommonButtons().Contains(TCommonButton(I))) continue;
        const TCommonButtonInfo& Info = CommonButtonInfos[I];
        if (ButtonWidths[I] == 0) {
            RECT R{0, 0, 0, 0};
            DrawText(Canvas()->Handle(), Info.Caption->c_str(), -1, &R, DT_CALCRECT | DT_SINGLELINE);
            ButtonWidths[I] = R.Width() + Scaled(16);
        }
        TWinControl* B = D.CreateButton(this);
        FcmBtnList.push_back(B);
        B->SetName(Info.Name);
        B->SetParent(this);
        D.SetButtonCaption(B, *Info.Caption);
        D.SetButtonModalResult(B, Info.Result);
        B->SetTag(I == Def ? 1 : 0);
        if (Info.Result == mrCancel && AllowCancel) D.SetButtonCancel(B, true);
        if (D.DefaultButton() != -1 && I == Def) {
            D.SetButtonDefault(B, true);
            B->SetTabOrder(0);
        }
        if (I == Can && AllowCancel) D.SetButtonCancel(B, true);
        B->SetBounds(B->Left(), B->Top(), std::max(ButtonWidths[I], Scaled(70)), BtnH);
        CommonW += B->Width() + BS;
        B->OnClick = [this](TObject* Sender) { ButtonClick(Sender); };
        if (D.DefaultButton() == -1) B->SetTabStop(false);
    }
}

void TVazMessageForm::AddPushButtons(Integer BtnH, Integer& CustomW) {
    TCustomVazTaskDialog& D = *FTaskDialog;
    const Integer BS = MulDiv(4, AverageCharSize().X, 4);
    FcsBtnList.clear();
    const Integer DefID = D.CommonButtons().Empty() && D.DefaultButton() <= 0 ? 100 : D.DefaultButton();
    for (Integer I = 0; I < D.CustomButtons()->Count(); ++I) {
        const String& Line = D.CustomButtons()->Strings(I);
        RECT R{0, 0, 0, 0};
        DrawText(Canvas()->Handle(), Line.c_str(), -1, &R, DT_CALCRECT | DT_SINGLELINE);
        TWinControl* B = D.CreateButton(this);
        FcsBtnList.push_back(B);
        B->SetName("CSButton" + IntToStr(I));
        B->SetParent(this);
        D.SetButtonModalResult(B, 100 + I);
        D.SetButtonDefault(B, D.GetButtonModalResult(B) == DefID);
        D.SetButtonCaption(B, Line);
        B->SetBounds(B->Left(), B->Top(), std::max(Integer(R.Width()) + Scaled(16), Scaled(70)), BtnH);
        B->OnClick = [this](TObject* Sender) { ButtonClick(Sender); };
        CustomW += B->Width() + BS;
        if (DefID == -1) B->SetTabStop(false);
    }
}

void TVazMessageForm::AddCommandLinks(Integer BtnH, Integer& MinW) {
    TCustomVazTaskDialog& D = *FTaskDialog;
    const bool NoIcon = D.Options().Contains(doCommandLinksNoIcon);
    TFont Heading, Text;
    Heading.Assign(Canvas()->Font());
    Heading.SetSize(11);
    Heading.SetStyle({TFontStyle::fsBold});
    Text.Assign(Canvas()->Font());
    Heading.SetColor(TColor(0xC45300));
    Text.SetColor(TColor(0xC45300));
    FcsBtnList.clear();
    Integer MaxW = 0;
    for (Integer I = 0; I < D.CustomButtons()->Count(); ++I) {
        const String& Line = D.CustomButtons()->Strings(I);
        Canvas()->Font()->SetSize(10);
        Canvas()->Font()->SetStyle({});
        Integer W = 0, H = 0;
        MeasureTextLines(Canvas(), Line, &Heading, &Text, UseRightToLeftReading() ? DT_RTLREADING : 0, W, H,
                         D.MultiLineButtons(), true);
        MaxW = std::max(MaxW, W + Scaled(26));
        MinW = std::max(MinW, NoIcon ? FHorzMargin + MaxW : 2 * FHorzMargin + MaxW + FHorzSpacing + 32);
        auto* B = new TTaskDialogButton(this);
        FcsBtnList.push_back(B);
        B->SetName("Button" + IntToStr(I));
        B->SetParent(this);
        B->SetCaption(Line);
        B->Font()->Assign(&Text);
        B->SetHeadingFont(&Heading);
        B->SetModalResult(100 + I);
        B->SetBorderColorHot(TColor(0xFFE16C));
        B->SetBorderColorDown(TColor(0xFFE16C));
        B->SetMultiLine(D.MultiLineButtons());
        B->SetWidth(std::max(MaxW, Scaled(60)));
        if (D.DefaultButton() != -1 && !dynamic_cast<TVazInputTaskDialog*>(FTaskDialog)) B->SetAutoFocus(true);
        B->Canvas()->Font()->Assign(B->Font());
        B->SetHeight(std::max({H, BtnH, B->Canvas()->TextHeight("gh") + Scaled(20)}));
        if (!NoIcon) {
            LoadGlyph(B->Picture(), "TD_ARW");
            LoadGlyph(B->PictureHot(), "TD_ARWHOT");
            LoadGlyph(B->PictureDown(), "TD_ARWDOWN");
            LoadGlyph(B->PictureDisabled(), "TD_ARWDIS");
        }
        B->SetTabStop(D.DefaultButton() != -1);
        B->OnClick = [this](TObject* Sender) { ButtonClick(Sender); };
    }
    Canvas()->Font()->Assign(Font());
}

void TVazMessageForm::AddImplicitOK(Integer BtnH, Integer& CommonW) {
    TCustomVazTaskDialog& D = *FTaskDialog;
    RECT R{0, 0, 0, 0};
    DrawText(Canvas()->Handle(), SMsgDlgOK.c_str(), -1, &R, DT_CALCRECT | DT_SINGLELINE);
    ButtonWidths[0] = R.Width() + Scaled(8);
    TWinControl* B = D.CreateButton(this);
    FcmBtnList.push_back(B);
    B->SetName("OK");
    B->SetParent(this);
    D.SetButtonCaption(B, SMsgDlgOK);
    D.SetButtonModalResult(B, mrOk);
    D.SetButtonDefault(B, true);
    B->SetTag(1);
    if (D.Options().Contains(doAllowDialogCancel)) D.SetButtonCancel(B, true);
    B->SetBounds(B->Left(), B->Top(), std::max(ButtonWidths[0], Scaled(70)), BtnH);
    CommonW += B->Width() + MulDiv(4, AverageCharSize().X, 4);
}

void TVazMessageForm::AddMainIcon(Integer Y) {
    TCustomVazTaskDialog& D = *FTaskDialog;
    FIcon = new TImage(this);
    FIcon->SetName("Image");
    FIcon->SetParent(this);
    FIcon->SetStretch(true);
    if (!D.CustomIcon()->Empty()) {
        FIcon->Picture()->Icon()->Assign(D.CustomIcon());
    } else if (D.Icon() == TTaskDialogIcon::tiBlank) {
        FIcon->SetVisible(false);
    } else if (D.Icon() == TTaskDialogIcon::tiShield) {
        LoadGlyph(FIcon->Picture()->Bitmap(), "TD_SHIELD");
        FIcon->SetTransparent(true);
    } else {
        FIcon->Picture()->Icon()->SetHandle(CopyIcon(LoadIcon(nullptr, IconID(D.Icon()))));
    }
    FIcon->SetBounds(FHorzMargin, Y - 5, Scaled(32), Scaled(32));
}

Integer TVazMessageForm::AddRadioButtons(Integer Y, const TRect& R) {
    TCustomVazTaskDialog& D = *FTaskDialog;
    Integer MinW = 0;
    if (D.RadioButtons()->Count() == 0) return MinW;
    const bool NoDefault = D.Options().Contains(doNoDefaultRadioButton);
    D.SetRadioButtonResult(NoDefault ? 0 : D.DefaultRadioButton());
    for (Integer I = 0; I < D.RadioButtons()->Count(); ++I) {
        const String& Line = D.RadioButtons()->Strings(I);
        TWinControl* Radio = D.CreateRadioButton(this);
        FRadioList.push_back(Radio);
        D.InitRadioButton(this, Radio, [this](TObject* Sender) { RadioClick(Sender); }, I);
        const Integer Left = FHorzParaMargin + FHorzMargin;
        // At least the control's own height: without an instruction the instruction's is 0.
        Radio->SetBounds(Left, Y, Width() - Left - 4, std::max(Integer(R.Height()), Scaled(17)));
        MinW = std::max(MinW, Scaled(20) + Left + MeasureWrapped(Line, 2000).cx + FHorzMargin);
        D.SetControlText(Radio, Line);
        const bool Checked = !NoDefault && (D.DefaultRadioButton() <= 0 ? I == 0 : 200 + I == D.DefaultRadioButton());
        D.SetRadioButtonChecked(Radio, Checked);
    }
    return MinW;
}

void TVazMessageForm::AddExpandButton(Integer Y) {
    TCustomVazTaskDialog& D = *FTaskDialog;
    FExpTextXSize = FExpTextYSize = 0;
    const TRect R2 = Rect(FHorzMargin, Y, 300, Y + Scaled(26));
    if (D.Options().Contains(doHyperlinks)) {
        const TSize S = MeasureMarkup(D.ExpandedText(), R2, false);
        FExpTextXSize = S.cx;
        FExpTextYSize = S.cy;
    } else {
        const String Text = StringReplace(D.ExpandedText(), "\\n", "\r", {TReplaceFlag::rfReplaceAll});
        FExpTextXSize = R2.Width();
        FExpTextYSize = MeasureWrapped(Text, R2.Width()).cy;
    }
    FExpandButton = new TTaskDialogButton(this);
    FExpandButton->SetName("ExpandButton");
    FExpandButton->SetParent(this);
    FExpandButton->SetCaption("");
    FExpandButton->SetModalResult(mrNone);
    FExpandButton->SetBounds(0, 0, 19, 19);
    FExpandButton->OnClick = [this](TObject* Sender) { ToggleExpanded(Sender); };
    LoadGlyph(FExpandButton->Picture(), "TD_COLP");
    LoadGlyph(FExpandButton->PictureHot(), "TD_COLPHOT");
    LoadGlyph(FExpandButton->PictureDown(), "TD_COLPDOWN");
    if (!D.CommonButtons().Empty()) FExpandButton->SetBackColor(TColor(0xF0F0F0));
}

Integer TVazMessageForm::AddVerification(Integer Y, const TRect& R, Integer& VerifyW) {
    TCustomVazTaskDialog& D = *FTaskDialog;
    FVerificationCheck = new TCheckBox(this);
    FVerificationCheck->SetName("Verification");
    FVerificationCheck->SetParent(this);
    FVerificationCheck->SetWordWrap(false);
    FVerificationCheck->SetBoundsRect(R);
    FVerificationCheck->SetBiDiMode(BiDiMode());
    FVerificationCheck->SetCaption(D.VerificationText());
    FVerificationCheck->SetLeft(FHorzMargin);
    FVerificationCheck->SetTop(Y);
    FVerificationCheck->SetColor(D.Options().Contains(doCommandLinks) ? clWindow : D.FooterColor());
    FVerificationCheck->OnClick = [this](TObject* Sender) { VerifyClick(Sender); };
    FVerificationCheck->SetChecked(D.Options().Contains(doVerifyChecked));
    D.SetVerifyResult(FVerificationCheck->Checked());
    const Integer W = MeasureWrapped(D.VerificationText(), 1000).cx;
    VerifyW = 2 * FVertSpacing + W;
    FVerificationCheck->SetHeight(Scaled(16));
    return FVerificationCheck->Left() + W;
}

void TVazMessageForm::AddFooter(Integer Y) {
    TCustomVazTaskDialog& D = *FTaskDialog;
    FFooterXSize = FFooterYSize = 0;
    if (D.Footer().empty()) return;
    const TSize S = MeasureMarkup(D.Footer(), Rect(FHorzMargin, Y, 300, Y + Scaled(26)), false);
    FFooterXSize = S.cx;
    FFooterYSize = S.cy;
    if (const LPCSTR ID = FooterIconID(D.FooterIcon())) {
        FFooterIcon = new TImage(this);
        FFooterIcon->SetName("FooterImage");
        FFooterIcon->SetParent(this);
        FFooterIcon->SetVisible(false);
        FFooterIconID = ID;
        FFooterIcon->SetBounds(FHorzMargin, Y, 16, 16);
    }
}

Integer TVazMessageForm::ControlTextsWidth() {
    return std::max(MeasureWrapped(FTaskDialog->CollapsControlText(), 1000).cx,
                    MeasureWrapped(FTaskDialog->ExpandControlText(), 1000).cx);
}

// ---------------------------------------------------------------------------------------------
// Layout

TRect TVazMessageForm::GetContentRect() {
    if (!FTaskDialog || FTaskDialog->Content().empty()) return Rect(-1, -1, -1, -1);
    TRect R;
    R.Left = FIcon ? FIcon->Left() + FIcon->Width() + FHorzSpacing : FHorzMargin;
    R.Top = Message && !Message->Caption().empty() ? Message->Top() + Message->Height() + FVertSpacing : FVertMargin;
    R.Right = ClientWidth() - FHorzMargin;
    R.Bottom = R.Top + FContentYSize;
    return R;
}

TRect TVazMessageForm::GetExpandedTextRect() {
    if (!FExpanded || !FTaskDialog) return Rect(-1, -1, -1, -1);
    const Integer Left = FIcon ? FIcon->Left() + FIcon->Width() + FHorzSpacing : FHorzMargin;
    return Rect(Left, FExpTextTop, ClientWidth() - FHorzMargin, FExpTextTop + FExpTextYSize);
}

TRect TVazMessageForm::GetFooterRect() {
    if (!FTaskDialog || FTaskDialog->Footer().empty()) return Rect(-1, -1, -1, -1);
    return Rect(FHorzMargin, ClientHeight() - FFooterYSize - 10, ClientWidth() - FHorzMargin, ClientHeight());
}

void TVazMessageForm::SetPositions() {
    if (!FTaskDialog) return;
    TCustomVazTaskDialog& D = *FTaskDialog;
    const TTaskDialogOptions O = D.Options();
    const TPoint Avg = AverageCharSize();
    const Integer HM = MulDiv(8, Avg.X, 4), VM = MulDiv(8, Avg.Y, 8), VS = MulDiv(8, Avg.Y, 8), BS = MulDiv(4, Avg.X, 4);
    const bool Instruction = Message && !Message->Caption().empty();
    Integer Y = VM;
    if (Message) {
        Message->SetTransparent(true);
        if (Instruction) Y += Message->Height() + VS;
        else Message->SetVisible(false);
    }
    const bool HasContent = !D.Content().empty();
    if (HasContent) {
        TRect R = GetContentRect();
        R.Top = Y;
        R.Bottom = Y + 26;
        if (O.Contains(doHyperlinks)) {
            const TSize S = MeasureMarkup(D.Content(), R, true);
            FContentXSize = S.cx;
            FContentYSize = S.cy;
        } else {
            const String Text = HasLiteralLineBreak(D.Content())
                                    ? StringReplace(D.Content(), "\\n", "\r", {TReplaceFlag::rfReplaceAll})
                                    : D.Content();
            FContentXSize = R.Width();
            FContentYSize = MeasureWrapped(Text, R.Width()).cy;
        }
        if (GetContentRect().Width() < FContentXSize) SetClientWidth(ClientWidth() + FContentXSize - GetContentRect().Width());
        Integer H = FContentYSize;
        if (FIcon && !Instruction) H = std::max(H, FIcon->Height());
        Y += H + VS;
    } else {
        if (FRadioList.empty() && !O.Contains(doCommandLinks)) Y += VS;
        if (!Instruction && FIcon) Y += VS + VM;
    }
    Y += PlaceInputControl(Y, HasContent);
    if (FProgressBar) {
        if (FIcon) Y = std::max(Y, FIcon->Top() + FIcon->Height() + 3);
        FProgressBar->SetTop(Y);
        Y += FProgressBar->Height() + VS;
    }
    for (TWinControl* Radio : FRadioList) {
        Radio->SetBounds(Radio->Left(), Y, ClientWidth() - Radio->Left() - HM, Radio->Height());
        Y += Radio->Height() + 4;
    }
    if (!FRadioList.empty()) Y += VS - 4;

    FExpTextXSize = FExpTextYSize = 0;
    Integer ExpTop = 0;
    if (FExpandButton && FExpanded) {
        FExpTextTop = Y;
        TRect R = GetExpandedTextRect();
        R.Bottom = Y + 26;
        if (O.Contains(doHyperlinks)) {
            const TSize S = MeasureMarkup(D.ExpandedText(), R, true);
            FExpTextXSize = S.cx;
            FExpTextYSize = S.cy;
        } else {
            const String Text = StringReplace(D.ExpandedText(), "\\n", "\r", {TReplaceFlag::rfReplaceAll});
            FExpTextYSize = MeasureWrapped(Text, R.Width()).cy;
            FExpTextXSize = R.Width();
        }
        ExpTop = Y;
        Y += FExpTextYSize + VS;
    }

    const auto RowWidth = [BS](const std::vector<TWinControl*>& Buttons) {
        Integer W = 0;
        for (TWinControl* B : Buttons) W += B->Width() + BS;
        return Buttons.empty() ? 0 : W - BS;
    };
    Integer CustomW = 0;
    if (!O.Contains(doCommandLinks)) {
        CustomW = RowWidth(FcsBtnList);
    } else {
        for (TWinControl* Link : FcsBtnList) {
            if (FIcon) Link->SetLeft(FHorzParaMargin);
            Link->SetBounds(Link->Left(), Y, ClientWidth() - Link->Left() - HM, Link->Height());
            Y += Link->Height() + 2;
        }
        FWhiteWindowHeight = Y;
        Y += VS;
    }
    const Integer CommonW = RowWidth(FcmBtnList);
    const Integer VerifyW = FVerificationCheck ? 2 * FVertSpacing + MeasureWrapped(D.VerificationText(), 1000).cx : 0;

    Integer BX = ClientWidth() - (CustomW + CommonW) - FHorzSpacing - (FExpandButton ? 4 : 0);
    Integer Bottom = Y, RowH = 0;
    if (FExpandButton) {
        FExpandButton->SetBounds(FVertMargin, Y + 4, FExpandButton->Width(), FExpandButton->Height());
        RowH = FExpandButton->Height();
    }
    // Wide enough for the box and the whole caption: the platform's box and the space after it
    // take the system's check size and 4 pixels at 96 dpi.
    if (FVerificationCheck)
        FVerificationCheck->SetBounds(FVertMargin + 3, Y + RowH + 12,
                                      std::max(VerifyW - FVertSpacing,
                                               VerifyW - 2 * FVertSpacing + GetSystemMetrics(SM_CXMENUCHECK) + Scaled(5)),
                                      FVerificationCheck->Height());
    const auto PlaceRow = [&](const std::vector<TWinControl*>& Buttons) {
        for (TWinControl* B : Buttons) {
            B->SetBounds(BX, Y + 8, B->Width(), B->Height());
            BX += B->Width() + BS;
            RowH = std::max(RowH, B->Height());
        }
        if (!Buttons.empty()) FWhiteWindowHeight = Buttons.front()->Top();
    };
    if (!O.Contains(doCommandLinks)) PlaceRow(FcsBtnList);
    PlaceRow(FcmBtnList);
    if (FVerificationCheck) {
        const bool ButtonRow = (!FcmBtnList.empty() || D.CustomButtons()->Count() > 0) && !O.Contains(doCommandLinks);
        Bottom += ButtonRow ? RowH : FVerificationCheck->Height();
        if (FExpandButton) Bottom += VS;
        Y += std::max(FVertSpacing + RowH, FVerificationCheck->Height() + VS);
    } else {
        Bottom += RowH;
        if (RowH > 0) Y += RowH + FVertSpacing;
    }
    if (!D.Footer().empty()) {
        const Integer IconRoom = FFooterIcon ? 20 : 0;
        const TSize S = MeasureMarkup(D.Footer(), Rect(HM + IconRoom, Y, Width() - HM, Y + 100), false);
        FFooterXSize = S.cx;
        FFooterYSize = S.cy;
        Integer H = FFooterYSize;
        if (FFooterIcon) {
            FFooterIcon->SetTop(Y);
            H = std::max(H, 20);
        }
        Bottom += H + VS;
    }
    Bottom += VM;
    if (!IsVistaOrLater() && !D.VerificationText().empty()) Bottom += 4;
    SetClientHeight(Bottom);
    if (FcmBtnList.empty() && (O.Contains(doCommandLinks) || D.CustomButtons()->Count() == 0)) FWhiteWindowHeight = Height();
    if (ExpTop > 0 && O.Contains(doExpandedFooter)) FWhiteWindowHeight = ExpTop;
}

void TVazMessageForm::UpdateDialog() {
    if (!FTaskDialog) return;
    TCustomVazTaskDialog& D = *FTaskDialog;
    const TPoint Avg = AverageCharSize();
    const Integer BS = MulDiv(4, Avg.X, 4);
    SetCaption(D.Title().empty() ? ExeBaseName() : D.Title());
    Integer MinW = Caption().empty() ? 0 : MeasureWrapped(Caption(), 1000).cx + 50;
    Integer CommonW = 0, CustomW = 0;
    for (TWinControl* B : FcmBtnList) CommonW += B->Width() + BS;
    if (!D.Options().Contains(doCommandLinks))
        for (TWinControl* B : FcsBtnList) CustomW += B->Width() + BS;
    const TRect R = MeasureInstruction();
    Integer TextLeft = R.Right;
    if (IconID(D.Icon())) TextLeft += FHorzSpacing + 32;
    if (Message) {
        Message->SetCaption(D.Instruction());
        Message->SetBounds(Message->Left(), Message->Top(), R.Right, R.Bottom);
        Message->SetVisible(!D.Instruction().empty());
    }
    if (!FRadioList.empty()) {
        D.SetRadioButtonResult(D.DefaultRadioButton());
        for (TWinControl* Radio : FRadioList) {
            const Integer Left = FHorzParaMargin + FHorzMargin;
            Radio->SetBounds(Left, Radio->Top(), Width() - Left - 4, std::max(Integer(R.Bottom), Radio->Height()));
            MinW = std::max(MinW, Left + MeasureWrapped(Radio->Caption(), 1000).cx + FHorzMargin + 20);
        }
    }
    if (FVerificationCheck && !D.VerificationText().empty()) {
        FVerificationCheck->SetCaption(D.VerificationText());
        FVerificationCheck->SetLeft(FHorzMargin);
        MinW = std::max(MinW, FHorzMargin + MeasureWrapped(D.VerificationText(), 1000).cx);
    }
    FFooterXSize = FFooterYSize = 0;
    if (!D.Footer().empty()) {
        const Integer Y = FFooterIcon ? FFooterIcon->Top() : 0;
        const TSize S = MeasureMarkup(D.Footer(), Rect(FHorzMargin, Y, 300, Y + 26), false);
        FFooterXSize = S.cx;
        FFooterYSize = S.cy;
        if (FFooterIcon) FFooterIcon->SetBounds(FHorzMargin, Y, 16, 16);
    }
    Integer RowW = CommonW + CustomW;
    if (FExpandButton) RowW += ControlTextsWidth() + FExpandButton->Width() + 2 * FHorzSpacing;
    const Integer W = std::max({RowW, TextLeft, FFooterXSize});
    MinW = std::max({MinW, W + 2 * FHorzMargin, FMinFormWidth});
    SetClientWidth(MinW);
    if (FProgressBar) FProgressBar->SetWidth(ClientWidth() - 2 * FHorzMargin);
    SetPositions();
    Invalidate();
}

void TVazMessageForm::SetExpanded(bool Value) {
    if (FExpandButton && FExpanded != Value) {
        if (Value) {
            LoadGlyph(FExpandButton->Picture(), "TD_COLP");
            LoadGlyph(FExpandButton->PictureHot(), "TD_COLPHOT");
            LoadGlyph(FExpandButton->PictureDown(), "TD_COLPDOWN");
        } else {
            LoadGlyph(FExpandButton->Picture(), "TD_EXP");
            LoadGlyph(FExpandButton->PictureHot(), "TD_EXPHOT");
            LoadGlyph(FExpandButton->PictureDown(), "TD_EXPDOWN");
        }
    }
    FExpanded = Value;
    SetPositions();
    Invalidate();
}

void TVazMessageForm::ToggleExpanded(TObject*) {
    if (FExpandButton) SetExpanded(!FExpanded);
}
