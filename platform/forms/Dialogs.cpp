// Asking for a line of text: one small form with a prompt, a line of text and OK and Cancel.
#include "platform/forms/Dialogs.h"

#include <cstdio>
#include <functional>

#include "platform/forms/FormsPrivate.h"
#include "platform/forms/StdCtrls.h"

namespace {

// Shows the form; OK closes it only when Accept takes the text. True for OK.
bool RunTextForm(const String& Caption, const String& Prompt, String& Value,
                 const std::function<bool(const String&)>& Accept) {
    constexpr Integer Margin = 12, Width = 360, ButtonWidth = 75, ButtonHeight = 25;
    TForm Form(nullptr);
    Form.BeginLoading();
    Form.SetBorderStyle(TFormBorderStyle::bsDialog);
    Form.SetCaption(Caption);
    Form.SetPosition(TPosition::poScreenCenter);
    Form.SetClientWidth(Width);
    Form.SetClientHeight(Margin + 16 + 4 + 23 + Margin + ButtonHeight + Margin);
    auto* Label = new TLabel(&Form);
    Label->SetCaption(Prompt);
    Label->SetBounds(Margin, Margin, Width - 2 * Margin, 16);
    Label->SetParent(&Form);
    auto* Edit = new TEdit(&Form);
    Edit->SetText(Value);
    Edit->SetBounds(Margin, Margin + 20, Width - 2 * Margin, 23);
    Edit->SetParent(&Form);
    Label->SetFocusControl(Edit);
    Integer ButtonTop = Margin + 20 + 23 + Margin;
    auto* Ok = new TButton(&Form);
    Ok->SetCaption("OK");
    Ok->SetDefault(true);
    Ok->SetBounds(Width - Margin - 2 * ButtonWidth - 6, ButtonTop, ButtonWidth, ButtonHeight);
    Ok->SetParent(&Form);
    Ok->OnClick = [&](TObject*) {
        if (Accept(Edit->Text())) Form.SetModalResult(mrOk);
    };
    auto* Cancel = new TButton(&Form);
    Cancel->SetCaption("Cancel");
    Cancel->SetCancel(true);
    Cancel->SetModalResult(mrCancel);
    Cancel->SetBounds(Width - Margin - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight);
    Cancel->SetParent(&Form);
    Form.SetActiveControl(Edit);
    Form.EndLoading();
    if (Form.ShowModal() != mrOk) return false;
    Value = Edit->Text();
    return true;
}

}  // namespace

void ReportUnattended(const String& Caption, const String& Text) {
    std::fprintf(stderr, "%s: %s (cancelled: unattended)\n", Caption.c_str(), Text.c_str());
}

bool InputQuery(const String& Caption, const String& Prompt, String& Value) {
    if (Application->Unattended()) {
        ReportUnattended(Caption, Prompt);
        return false;
    }
    return RunTextForm(Caption, Prompt, Value, [](const String&) { return true; });
}

String InputBox(const String& Caption, const String& Prompt, const String& Default) {
    String Value = Default;
    return InputQuery(Caption, Prompt, Value) ? Value : Default;
}
