// The framework's message dialogs: a small modal form with the icon of its kind, or in unattended
// mode a line on standard error and the answer that changes nothing.
#include <cstdio>

#include "platform/forms/Consts.h"
#include "platform/forms/Forms.h"
#include "platform/forms/StdCtrls.h"

namespace {

using enum TMsgDlgBtn;

struct TButtonInfo {
    TMsgDlgBtn Button;
    const String* Caption;  // a resource string, read when the dialog shows
    TModalResult Result;
};

// In the order buttons appear on a dialog.
const TButtonInfo ButtonInfos[] = {
    {mbYes, &SMsgDlgYes, mrYes},          {mbNo, &SMsgDlgNo, mrNo},
    {mbOK, &SMsgDlgOK, mrOk},             {mbCancel, &SMsgDlgCancel, mrCancel},
    {mbAbort, &SMsgDlgAbort, mrAbort},    {mbRetry, &SMsgDlgRetry, mrRetry},
    {mbIgnore, &SMsgDlgIgnore, mrIgnore}, {mbAll, &SMsgDlgAll, mrAll},
    {mbNoToAll, &SMsgDlgNoToAll, mrNoToAll}, {mbYesToAll, &SMsgDlgYesToAll, mrYesToAll},
    {mbHelp, &SMsgDlgHelp, mrNone},       {mbClose, &SMsgDlgClose, mrClose},
};

// The answer an unattended run takes: the one that changes nothing.
constexpr TMsgDlgBtn SafeOrder[] = {mbCancel, mbNo, mbNoToAll, mbAbort, mbClose, mbOK, mbIgnore,
                                    mbHelp, mbRetry, mbYes, mbYesToAll, mbAll};

TModalResult ResultOf(TMsgDlgBtn Button) {
    for (const TButtonInfo& Info : ButtonInfos)
        if (Info.Button == Button) return Info.Result;
    return mrNone;
}

TModalResult SafeAnswer(TMsgDlgButtons Buttons) {
    for (TMsgDlgBtn B : SafeOrder)
        if (Buttons.Contains(B)) return ResultOf(B);
    return mrOk;
}

String CaptionOf(TMsgDlgType Type) {
    switch (Type) {
        case TMsgDlgType::mtWarning: return SMsgDlgWarning;
        case TMsgDlgType::mtError: return SMsgDlgError;
        case TMsgDlgType::mtInformation: return SMsgDlgInformation;
        case TMsgDlgType::mtConfirmation: return SMsgDlgConfirm;
        default: return Application->Title();
    }
}

// The icon of a dialog's kind; none for a custom one.
LPCSTR IconOf(TMsgDlgType Type) {
    switch (Type) {
        case TMsgDlgType::mtWarning: return IDI_WARNING;
        case TMsgDlgType::mtError: return IDI_ERROR;
        case TMsgDlgType::mtInformation: return IDI_INFORMATION;
        case TMsgDlgType::mtConfirmation: return IDI_QUESTION;
        default: return nullptr;
    }
}

LPCSTR IconOfFlags(UINT Flags) {
    switch (Flags & 0xF0) {  // MB_ICONMASK
        case MB_ICONERROR: return IDI_ERROR;
        case MB_ICONQUESTION: return IDI_QUESTION;
        case MB_ICONWARNING: return IDI_WARNING;
        case MB_ICONINFORMATION: return IDI_INFORMATION;
        default: return nullptr;
    }
}

// Laid out for 96 dpi and scaled with the form's text; each button answers its "&" letter.
TModalResult ShowMessageForm(const String& Msg, const String& Caption, LPCSTR IconName, TMsgDlgButtons Buttons,
                             TPoint Place = {-1, -1}) {
    TForm Form(nullptr);
    const auto Scaled = [&](Integer Value) { return MulDiv(Value, Form.PixelsPerInch(), 96); };
    const Integer Margin = Scaled(12), ButtonWidth = Scaled(75), ButtonHeight = Scaled(25), Gap = Scaled(6);
    const Integer IconSize = IconName ? Scaled(32) : 0;
    Form.BeginLoading();
    Form.SetBorderStyle(TFormBorderStyle::bsDialog);
    Form.SetCaption(Caption);
    if (Place.X >= 0 && Place.Y >= 0) Form.SetBounds(Place.X, Place.Y, Form.Width(), Form.Height());
    else Form.SetPosition(TPosition::poScreenCenter);
    HDC DC = ScreenMeasureDC();
    HGDIOBJ Old = SelectObject(DC, Form.Font()->Handle());
    TRect Text = Rect(0, 0, Scaled(400), 0);
    // A word wider than the text's room (a long path, say) breaks, so that the box fits the screen.
    DrawText(DC, Msg.c_str(), -1, &Text, DT_CALCRECT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
    SelectObject(DC, Old);
    std::vector<const TButtonInfo*> Shown;
    for (const TButtonInfo& Info : ButtonInfos)
        if (Buttons.Contains(Info.Button)) Shown.push_back(&Info);
    const Integer RowWidth = Integer(Shown.size()) * (ButtonWidth + Gap) - Gap;
    const Integer TextLeft = Margin + (IconName ? IconSize + Margin : 0);
    const Integer Top = Margin, Middle = std::max(Text.Height(), IconSize);
    const Integer ClientWidth = std::max(TextLeft + Text.Width() + Margin, RowWidth + 2 * Margin);
    Form.SetClientWidth(ClientWidth);
    Form.SetClientHeight(Top + Middle + Margin + ButtonHeight + Margin);
    // A short text stands beside the middle of the icon.
    const TRect TextRect = Bounds(TextLeft, Top + (Middle - Text.Height()) / 2, Text.Width(), Text.Height());
    HANDLE Icon = IconName ? LoadImage(nullptr, IconName, IMAGE_ICON, IconSize, IconSize, LR_SHARED) : nullptr;
    const Integer IconTop = Top + (Middle - IconSize) / 2;
    Form.OnPaint = [&](TObject*) {
        if (Icon)
            DrawIconEx(Form.Canvas()->Handle(), Margin, IconTop, static_cast<HICON>(Icon), IconSize, IconSize, 0, nullptr,
                       DI_NORMAL);
        TRect R = TextRect;
        Form.Canvas()->Font()->Assign(Form.Font());
        Form.Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
        Form.Canvas()->TextRect(R, Msg, {TTextFormats::tfWordBreak, TTextFormats::tfEditControl, TTextFormats::tfNoPrefix});
    };
    Integer X = (ClientWidth - RowWidth) / 2;
    bool DefaultTaken = false;
    for (const TButtonInfo* Info : Shown) {
        auto* Button = new TButton(&Form);
        Button->SetCaption(*Info->Caption);
        Button->SetModalResult(Info->Result);
        Button->SetBounds(X, Top + Middle + Margin, ButtonWidth, ButtonHeight);
        Button->SetParent(&Form);
        Button->SetCancel(Info->Result == SafeAnswer(Buttons));
        if (!DefaultTaken && (Info->Button == mbOK || Info->Button == mbYes)) {
            DefaultTaken = true;
            Button->SetDefault(true);
            Form.SetActiveControl(Button);
        }
        X += ButtonWidth + Gap;
    }
    Form.EndLoading();
    return Form.ShowModal();
}

}  // namespace

TModalResult MessageDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, Integer HelpCtx) {
    return MessageDlgPos(Msg, DlgType, Buttons, HelpCtx, -1, -1);
}

TModalResult MessageDlgPos(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, Integer,
                           Integer X, Integer Y) {
    if (Buttons.Empty()) Buttons = {mbOK};
    const String Caption = CaptionOf(DlgType);
    if (Application->Unattended()) {
        std::fprintf(stderr, "%s: %s\n", Caption.c_str(), Msg.c_str());
        return SafeAnswer(Buttons);
    }
    return ShowMessageForm(Msg, Caption, IconOf(DlgType), Buttons, {X, Y});
}

void ShowMessage(const String& Msg) { MessageDlg(Msg, TMsgDlgType::mtCustom, {mbOK}); }

Integer TApplication::MessageBox(const String& Text, const String& Caption, UINT Flags) {
    TMsgDlgButtons Buttons;
    switch (Flags & MB_TYPEMASK) {
        case MB_OKCANCEL: Buttons = {mbOK, mbCancel}; break;
        case MB_ABORTRETRYIGNORE: Buttons = {mbAbort, mbRetry, mbIgnore}; break;
        case MB_YESNOCANCEL: Buttons = {mbYes, mbNo, mbCancel}; break;
        case MB_YESNO: Buttons = {mbYes, mbNo}; break;
        case MB_RETRYCANCEL: Buttons = {mbRetry, mbCancel}; break;
        default: Buttons = {mbOK}; break;
    }
    TModalResult Result;
    if (FUnattended) {
        std::fprintf(stderr, "%s: %s\n", Caption.c_str(), Text.c_str());
        Result = SafeAnswer(Buttons);
    } else {
        Result = ShowMessageForm(Text, Caption, IconOfFlags(Flags), Buttons);
    }
    return Result;  // the modal results have the ID* numbers
}
