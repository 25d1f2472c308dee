// TVazMessageForm while it shows: painting, links, keys, copying the dialog as text, the timer,
// and the clicks of its buttons, radio buttons and verification box.
#include <cstring>

#include "controls/TaskDialog.h"
#include "graphics/VazStyleIF.h"
#include "markup/HTMLDraw.h"
#include "platform/forms/Clipbrd.h"
#include "platform/forms/Consts.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Shell.h"

namespace {

using enum TTaskDialogOption;

String WithLineBreaks(const String& Text) { return StringReplace(Text, "\\n", "\r", {TReplaceFlag::rfReplaceAll}); }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Painting

void TVazMessageForm::Paint() {
    TForm::Paint();
    if (!FTaskDialog) return;
    TCanvas* C = Canvas();
    if (FWhiteWindowHeight > 0) {
        const Integer Top = FWhiteWindowHeight - FVertSpacing / 2;
        C->Brush()->SetStyle(TBrushStyle::bsSolid);
        C->Brush()->SetColor(FFooterColor);
        C->FillRect(Rect(0, Top, ClientWidth(), ClientHeight()));
        C->Pen()->SetColor(FFooterLineColor);
        C->MoveTo(0, Top);
        C->LineTo(ClientWidth(), Top);
        if (!IsVistaOrLater()) {
            C->Brush()->SetColor(clGray);
            C->FrameRect(Rect(1, 1, ClientWidth() - 1, ClientHeight() - 1));
        }
    }
    DrawContent();
    DrawExpandedText();
    DrawExpandLabel();
    DrawFooter();
}

void TVazMessageForm::DrawPlainOrMarkup(const String& Text, TRect R) {
    TCanvas* C = Canvas();
    C->Font()->Assign(Font());
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    if (FTaskDialog->Options().Contains(doHyperlinks)) {
        DrawMarkup(Text, R);
    } else {
        RECT Box = R;
        DrawText(C->Handle(), Text.c_str(), Integer(Text.size()), &Box, DT_NOPREFIX | DT_EXPANDTABS | DT_WORDBREAK);
    }
}

void TVazMessageForm::DrawContent() {
    const String& Content = FTaskDialog->Content();
    if (Content.empty()) return;
    DrawPlainOrMarkup(HasLiteralLineBreak(Content) ? WithLineBreaks(Content) : Content, GetContentRect());
}

void TVazMessageForm::DrawExpandedText() {
    if (!FExpanded || FTaskDialog->ExpandedText().empty()) return;
    DrawPlainOrMarkup(WithLineBreaks(FTaskDialog->ExpandedText()), GetExpandedTextRect());
}

void TVazMessageForm::DrawExpandLabel() {
    if (!FExpandButton) return;
    const String& Text = FExpanded ? FTaskDialog->ExpandControlText() : FTaskDialog->CollapsControlText();
    TCanvas* C = Canvas();
    C->Font()->Assign(Font());
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    const TControl* B = FExpandButton;
    RECT R = Rect(B->Left() + B->Width() + FHorzSpacing - 5, B->Top(), ClientWidth(), B->Top() + B->Height());
    DrawText(C->Handle(), Text.c_str(), Integer(Text.size()), &R, DT_SINGLELINE | DT_VCENTER);
}

void TVazMessageForm::DrawFooter() {
    if (FTaskDialog->Footer().empty()) return;
    TCanvas* C = Canvas();
    TRect R = GetFooterRect();
    const Integer Y = R.Top - FVertSpacing;
    C->Pen()->SetColor(FFooterLineColor);
    C->MoveTo(2, Y + 6);
    C->LineTo(ClientWidth() - 3, Y + 6);
    C->Pen()->SetColor(clWhite);
    C->MoveTo(2, Y + 7);
    C->LineTo(ClientWidth() - 3, Y + 7);
    if (FFooterIcon) {
        if (FTaskDialog->FooterIcon() == TTaskDialogFooterIcon::tfiShield) {
            TBitmap Shield;
            Shield.LoadFromResourceName(HInstance, "TD_SHIELD");
            Shield.SetTransparentColor(TColor(0xFF00FF));
            Shield.SetTransparent(true);
            C->StretchDraw(Bounds(R.Left, R.Top, 16, 16), &Shield);
        } else {
            const auto Icon = static_cast<HICON>(LoadImage(nullptr, FFooterIconID, IMAGE_ICON, 16, 16, LR_SHARED));
            DrawIconEx(C->Handle(), R.Left, R.Top, Icon, 16, 16, 0, nullptr, DI_NORMAL);
        }
        R.Left += 20;
    }
    C->Font()->Assign(Font());
    C->Font()->SetColor(FFooterTextColor);
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    DrawMarkup(FTaskDialog->Footer(), R);
}

// ---------------------------------------------------------------------------------------------
// Links

String TVazMessageForm::GetLinkAtPoint(Integer X, Integer Y) {
    if (!FTaskDialog) return {};
    const TPoint P{X, Y};
    TRect Footer = GetFooterRect();
    if (FFooterIcon) Footer.Left += 20;
    const std::pair<TRect, const String*> Areas[] = {
        {Footer, &FTaskDialog->Footer()},
        {GetContentRect(), &FTaskDialog->Content()},
        {GetExpandedTextRect(), &FTaskDialog->ExpandedText()},
    };
    for (const auto& [R, Text] : Areas)
        if (PtInRect(&static_cast<const RECT&>(R), P)) return HintLinkAt(*Text, R, X, Y);
    return {};
}

// A link goes to OnDialogHyperlinkClick when the application handles links; otherwise a web or
// mail address is opened by the shell ("open", through its allow-list), never elevated.
void TVazMessageForm::OpenLink(const String& Link) {
    if (FTaskDialog->OnDialogHyperlinkClick) FTaskDialog->OnDialogHyperlinkClick(FTaskDialog, Link);
    else if (IsWebTarget(Link)) ShellExecute(Handle(), "open", Link.c_str(), nullptr, nullptr, SW_SHOW);
}

void TVazMessageForm::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TForm::MouseDown(Button, Shift, X, Y);
    const String Link = GetLinkAtPoint(X, Y);
    if (!Link.empty()) OpenLink(Link);
}

void TVazMessageForm::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    const String Link = GetLinkAtPoint(X, Y);
    if (!Link.empty()) {
        if (Cursor() == crDefault || Link != FAnchor) {
            FAnchor = Link;
            SetCursor(crHandPoint);
        }
    } else if (Cursor() == crHandPoint) {
        SetCursor(crDefault);
    }
    TForm::MouseMove(Shift, X, Y);
}

// ---------------------------------------------------------------------------------------------
// Keys

// An input edit with a selection copies the selection itself.
bool TVazMessageForm::InputEditHasSelection() {
    auto* Edit = dynamic_cast<TCustomEdit*>(ActiveControl());
    return Edit && Edit->SelLength() > 0;
}

void TVazMessageForm::FormKeyDown(TObject*, Word& Key, TShiftState Shift) {
    if (Shift.Contains(TShiftStateItem::ssAlt) && Key == VK_F4) Key = 0;
    else if (Shift == TShiftState{TShiftStateItem::ssCtrl} && Key == 'C' && !InputEditHasSelection()) {
        MessageBeep(0);
        WriteTextToClipboard(GetFormText());
    }
}

void TVazMessageForm::KeyDown(Word& Key, TShiftState Shift) {
    TForm::KeyDown(Key, Shift);
    if (Key == 'C' && Shift.Contains(TShiftStateItem::ssCtrl) && !InputEditHasSelection()) {
        const TCustomVazTaskDialog& D = *FTaskDialog;
        String Text = D.Title() + "\r\n" + D.Instruction() + "\r\n" + D.Content();
        if (FExpanded) Text += "\r\n\r\n" + D.ExpandedText();
        Clipboard()->SetAsText(Text);
    }
}

void TVazMessageForm::DialogChar(TMessage& Msg) {
    const char Key = char(Msg.WParam);
    const TCustomVazTaskDialog& D = *FTaskDialog;
    if (D.Options().Contains(doCommandLinks)) {
        for (TWinControl* Link : FcsBtnList)
            if (IsAccelerator(Key, Link->Caption()) && CanFocus()) {
                static_cast<TTaskDialogButton*>(Link)->Click();
                Msg.Result = 1;
                return;
            }
    }
    if (!D.ExpandControlText().empty() && FExpanded) {
        if (IsAccelerator(Key, D.ExpandControlText())) ToggleExpanded(this);
    } else if (!D.CollapsControlText().empty() && !FExpanded) {
        if (IsAccelerator(Key, D.CollapsControlText())) ToggleExpanded(this);
    }
    TForm::Dispatch(Msg);
    // Escape as a key may have answered already (a cancel button): that answer stands.
    if (D.Options().Contains(doAllowDialogCancel) && Msg.WParam == VK_ESCAPE && ModalResult() == mrNone) {
        Close();
        Msg.Result = 1;
    }
}

void TVazMessageForm::Dispatch(TMessage& Msg) {
    switch (Msg.Msg) {
        case CM_DIALOGCHAR:
            if (FTaskDialog) {
                DialogChar(Msg);
                return;
            }
            break;
        // The dialog comes to the top whenever it is activated.
        case WM_ACTIVATE:
            if (LOWORD(Msg.WParam) != WA_INACTIVE) SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            break;
    }
    TForm::Dispatch(Msg);
}

// ---------------------------------------------------------------------------------------------
// The dialog as text

String TVazMessageForm::GetFormText() {
    const String Line = String(27, '-') + "\r\n";
    String Buttons;
    for (Integer I = 0; I < ComponentCount(); ++I)
        if (auto* B = dynamic_cast<TButton*>(Components(I)))
            Buttons += StringReplace(B->Caption(), "&", "", {TReplaceFlag::rfReplaceAll}) + "   ";
    return Format("%s%s%s%s%s%s%s%s%s%s", {Line, Caption(), "\r\n", Line, Message ? Message->Caption() : String(),
                                             "\r\n", Line, Buttons, "\r\n", Line});
}

void TVazMessageForm::WriteTextToClipboard(const String& Text) {
    if (!OpenClipboard(nullptr)) throw EClipboardException(Format(SCannotOpenClipboard, {SysErrorMessage(GetLastError())}));
    HGLOBAL Data = nullptr;
    try {
        Data = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, Text.size() + 1);
        if (!Data) throw EOutOfMemory("Out of memory");
        std::memcpy(GlobalLock(Data), Text.c_str(), Text.size() + 1);
        GlobalUnlock(Data);
        EmptyClipboard();
        // The platform's text is UTF-8: the one text format holds any character.
        if (!SetClipboardData(CF_TEXT, Data)) GlobalFree(Data);
    } catch (...) {
        if (Data) GlobalFree(Data);
        CloseClipboard();
        throw;
    }
    CloseClipboard();
}

// ---------------------------------------------------------------------------------------------
// Timer, buttons and results

void TVazMessageForm::TimerTick(TObject*) {
    TCustomVazTaskDialog& D = *FTaskDialog;
    D.FAutoCloseCounter += 100;
    if (D.Options().Contains(doTimer) && D.OnDialogTimer) D.OnDialogTimer(&D);
    if (D.OnDialogProgress && FProgressBar) {
        Integer Pos = FProgressBar->Position();
        TTaskDialogProgressState State = TTaskDialogProgressState::psNormal;
        D.OnDialogProgress(&D, Pos, State);
        FProgressBar->SetPosition(Pos);
    }
    if (D.AutoCloseTimeOut() > 0 && D.AutoCloseTimeOut() < D.AutoCloseCounter() && D.AutoClose()) {
        D.DoAutoClose();
        D.Close();
    }
}

void TVazMessageForm::ButtonClick(TObject* Sender) {
    if (!FTaskDialog) return;
    GetInputResult();
    TCustomVazTaskDialog& D = *FTaskDialog;
    if (!D.OnDialogButtonClick) return;
    const auto It = std::find(FcsBtnList.begin(), FcsBtnList.end(), Sender);
    D.OnDialogButtonClick(&D, It != FcsBtnList.end() ? 100 + Integer(It - FcsBtnList.begin())
                                                     : D.GetButtonModalResult(static_cast<TWinControl*>(Sender)));
}

void TVazMessageForm::VerifyClick(TObject*) {
    TCustomVazTaskDialog& D = *FTaskDialog;
    D.SetVerifyResult(FVerificationCheck->Checked());
    if (D.OnDialogVerifyClick) D.OnDialogVerifyClick(&D, D.VerifyResult());
}

void TVazMessageForm::RadioClick(TObject* Sender) {
    TCustomVazTaskDialog& D = *FTaskDialog;
    const auto It = std::find(FRadioList.begin(), FRadioList.end(), Sender);
    if (It == FRadioList.end()) return;
    D.SetRadioButtonResult(200 + Integer(It - FRadioList.begin()));
    if (D.OnDialogRadioClick) D.OnDialogRadioClick(&D, D.RadioButtonResult());
}

// A common button by its result (Close's is 3; the system dialog's 8 finds it too), a custom one
// by 100 + its index.
TWinControl* TVazMessageForm::FindButtonByID(Integer ID) {
    if (ID == 8) ID = mrAbort;
    for (TWinControl* B : FcmBtnList)
        if (FTaskDialog->GetButtonModalResult(B) == ID) return B;
    for (size_t I = 0; I < FcsBtnList.size(); ++I)
        if (100 + Integer(I) == ID) return FcsBtnList[I];
    return nullptr;
}

void TVazMessageForm::ClickButtonByID(Integer ID) {
    TWinControl* B = FindButtonByID(ID);
    if (!B || !B->Enabled()) return;
    if (auto* Push = dynamic_cast<TButton*>(B)) Push->Click();
    else if (auto* Link = dynamic_cast<TTaskDialogButton*>(B)) Link->Click();
    else B->Perform(BM_CLICK);
}

void TVazMessageForm::EnableButtonByID(Integer ID, bool Enabled) {
    if (TWinControl* B = FindButtonByID(ID)) B->SetEnabled(Enabled);
}

void TVazMessageForm::DoShow() {
    TForm::DoShow();
    const TCustomVazTaskDialog& D = *FTaskDialog;
    TWinControl* First = nullptr;
    const Integer Index = D.DefaultButton() - 100;
    if (D.DefaultButton() != -1 && Index >= 0 && Index < Integer(FcsBtnList.size())) First = FcsBtnList[size_t(Index)];
    else if (D.CommonButtons().Empty() && !FcsBtnList.empty() && D.DefaultButton() < 100) First = FcsBtnList.front();
    if (First && First->Enabled() && First->CanFocus()) {
        SetActiveControl(First);
    } else {
        for (TWinControl* B : FcmBtnList)
            if (B->Tag() == 1 && B->Enabled() && B->CanFocus()) SetActiveControl(B);
    }
    FocusInputControl(false);
}

void TVazMessageForm::DoClose(TCloseAction& Action) {
    GetInputResult();
    bool CanClose = ValidateInput();
    if (FTaskDialog->OnDialogClose) FTaskDialog->OnDialogClose(FTaskDialog, CanClose);
    if (!CanClose) Action = TCloseAction::caNone;
    TForm::DoClose(Action);
    if (Action == TCloseAction::caNone) FocusInputControl(true);
    else ReturnInputControl();
}
