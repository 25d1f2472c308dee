// The common dialogs: one small form with a prompt, a line of text and OK and Cancel.
#include "platform/forms/Dialogs.h"

#include <cstdio>
#include <functional>

#include "platform/forms/StdCtrls.h"
#include "platform/rtl/FileUtils.h"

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

void ReportUnattended(const String& Caption, const String& Prompt) {
    std::fprintf(stderr, "%s: %s (cancelled: unattended)\n", Caption.c_str(), Prompt.c_str());
}

// The names of a multi-selection: each in double quotes, or the whole text as one name.
std::vector<String> SplitNames(const String& Typed, bool Multi) {
    std::vector<String> Names;
    if (Multi && Typed.find('"') != String::npos) {
        for (size_t At = Typed.find('"'); At != String::npos; At = Typed.find('"', At)) {
            size_t End = Typed.find('"', At + 1);
            if (End == String::npos) break;
            if (End > At + 1) Names.push_back(Typed.substr(At + 1, End - At - 1));
            At = End + 1;
        }
    } else if (!Typed.empty()) {
        Names.push_back(Typed);
    }
    return Names;
}

}  // namespace

std::vector<TFileFilter> ParseFilter(const String& Filter) {
    std::vector<String> Parts;
    size_t Start = 0;
    while (Start <= Filter.size() && !Filter.empty()) {
        size_t Bar = Filter.find('|', Start);
        Parts.push_back(Filter.substr(Start, Bar == String::npos ? String::npos : Bar - Start));
        if (Bar == String::npos) break;
        Start = Bar + 1;
    }
    if (Parts.size() % 2) throw EInvalidOperation("Filter \"" + Filter + "\" has a name without a mask");
    std::vector<TFileFilter> Filters;
    for (size_t I = 0; I < Parts.size(); I += 2) Filters.push_back({Parts[I], Parts[I + 1]});
    return Filters;
}

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

void TOpenDialog::SetFilter(const String& Value) {
    ParseFilter(Value);
    FFilter = Value;
}

std::vector<String> TOpenDialog::ResolveNames(const String& Typed) const {
    std::vector<String> Names = SplitNames(Typed, FOptions.Contains(TOpenOption::ofAllowMultiSelect));
    for (String& Name : Names) {
        if (Name.front() != '/' && !FInitialDir.empty()) Name = IncludeTrailingPathDelimiter(FInitialDir) + Name;
        if (!FDefaultExt.empty() && ExtractFileExt(Name).empty()) Name += "." + FDefaultExt;
    }
    return Names;
}

bool TOpenDialog::AcceptNames(const std::vector<String>& Names) {
    if (Names.empty()) return false;
    for (const String& Name : Names) {
        if (FOptions.Contains(TOpenOption::ofFileMustExist) && !FileExists(Name)) {
            MessageDlg(Name + "\nFile not found.\nCheck the file name and try again.", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
            return false;
        }
        if (FOptions.Contains(TOpenOption::ofPathMustExist) && !DirectoryExists(ExtractFilePath(Name))) {
            MessageDlg(Name + "\nPath does not exist.\nCheck the path and try again.", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK});
            return false;
        }
    }
    return true;
}

bool TSaveDialog::AcceptNames(const std::vector<String>& Names) {
    if (!TOpenDialog::AcceptNames(Names)) return false;
    if (!Options().Contains(TOpenOption::ofOverwritePrompt) || !FileExists(Names.front())) return true;
    return MessageDlg(Names.front() + " already exists.\nDo you want to replace it?", TMsgDlgType::mtConfirmation,
                      {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == mrYes;
}

bool TOpenDialog::Execute() {
    const String Caption = FTitle.empty() ? DefaultTitle() : FTitle;
    if (Application->Unattended()) {
        ReportUnattended(Caption, FFileName);
        return false;
    }
    if (OnShow) OnShow(this);
    std::vector<String> Chosen;
    String Typed = FFileName;
    bool Ok = RunTextForm(Caption, "File &name:", Typed, [&](const String& Text) {
        Chosen = ResolveNames(Text);
        if (!AcceptNames(Chosen)) return false;
        bool CanClose = true;
        if (OnCanClose) OnCanClose(this, CanClose);
        return CanClose;
    });
    if (OnClose) OnClose(this);
    if (!Ok) return false;
    FFiles = Chosen;
    FFileName = Chosen.front();
    return true;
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
