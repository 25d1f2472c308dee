// The framework's message dialogs: a small modal form, or in unattended mode a line on standard
// error and the answer that changes nothing.
#include <cstdio>

#include "platform/forms/Consts.h"
#include "platform/forms/Forms.h"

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

// A push button drawn by the dialog itself: Return presses the default one, Escape the cancel one.
class TMessageButton : public TCustomControl {
public:
    TMessageButton(TComponent* AOwner, const TButtonInfo& Info) : TCustomControl(AOwner), FResult(Info.Result) {
        SetCaption(*Info.Caption);
        SetTabStop(true);
    }
    bool Default = false;
    bool Cancel = false;

    void Dispatch(TMessage& Message) override {
        if (Message.Msg == CM_DIALOGKEY && ((Message.WParam == VK_RETURN && (Default || Focused())) ||
                                            (Message.WParam == VK_ESCAPE && Cancel))) {
            Click();
            Message.Result = 1;
            return;
        }
        TCustomControl::Dispatch(Message);
    }

protected:
    void Click() override {
        TCustomControl::Click();
        if (auto* Form = GetParentForm(this)) Form->SetModalResult(FResult);
    }

    void Paint() override {
        TRect R = ClientRect();
        Canvas()->Brush()->SetColor(clBtnFace);
        Canvas()->FillRect(R);
        DrawEdge(Canvas()->Handle(), &R, EDGE_RAISED, BF_RECT);
        Canvas()->Font()->Assign(Font());
        Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
        Canvas()->TextRect(R, Caption(), {TTextFormats::tfCenter, TTextFormats::tfVerticalCenter, TTextFormats::tfSingleLine});
        if (Focused()) {
            InflateRect(&R, -4, -4);
            Canvas()->DrawFocusRect(R);
        }
    }

private:
    TModalResult FResult;
};

TModalResult ShowMessageForm(const String& Msg, const String& Caption, TMsgDlgButtons Buttons,
                             TPoint Place = {-1, -1}) {
    constexpr Integer Margin = 12, ButtonWidth = 75, ButtonHeight = 25, Gap = 6;
    TForm Form(nullptr);
    Form.BeginLoading();
    Form.SetBorderStyle(TFormBorderStyle::bsDialog);
    Form.SetCaption(Caption);
    if (Place.X >= 0 && Place.Y >= 0) Form.SetBounds(Place.X, Place.Y, Form.Width(), Form.Height());
    else Form.SetPosition(TPosition::poScreenCenter);
    HDC DC = ScreenMeasureDC();
    HGDIOBJ Old = SelectObject(DC, Form.Font()->Handle());
    TRect Text = Rect(0, 0, 400, 0);
    DrawText(DC, Msg.c_str(), -1, &Text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(DC, Old);
    std::vector<const TButtonInfo*> Shown;
    for (const TButtonInfo& Info : ButtonInfos)
        if (Buttons.Contains(Info.Button)) Shown.push_back(&Info);
    const Integer RowWidth = Integer(Shown.size()) * (ButtonWidth + Gap) - Gap;
    const Integer ClientWidth = std::max(Text.Width(), RowWidth) + 2 * Margin;
    Form.SetClientWidth(ClientWidth);
    Form.SetClientHeight(Margin + Text.Height() + Margin + ButtonHeight + Margin);
    const TRect TextRect = Bounds(Margin, Margin, Text.Width(), Text.Height());
    Form.OnPaint = [&](TObject*) {
        TRect R = TextRect;
        Form.Canvas()->Font()->Assign(Form.Font());
        Form.Canvas()->Brush()->SetStyle(TBrushStyle::bsClear);
        Form.Canvas()->TextRect(R, Msg, {TTextFormats::tfWordBreak, TTextFormats::tfNoPrefix});
    };
    Integer X = (ClientWidth - RowWidth) / 2;
    const TButtonInfo* DefaultInfo = nullptr;
    for (const TButtonInfo* Info : Shown) {
        auto* Button = new TMessageButton(&Form, *Info);
        Button->SetBounds(X, TextRect.Bottom + Margin, ButtonWidth, ButtonHeight);
        Button->SetParent(&Form);
        Button->Default = !DefaultInfo && (Info->Button == mbOK || Info->Button == mbYes);
        Button->Cancel = Info->Result == SafeAnswer(Buttons);
        if (Button->Default) {
            DefaultInfo = Info;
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
    return ShowMessageForm(Msg, Caption, Buttons, {X, Y});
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
        Result = ShowMessageForm(Text, Caption, Buttons);
    }
    return Result;  // the modal results have the ID* numbers
}
