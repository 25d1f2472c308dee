// TTaskDialogButton, the command link and expand button of the task dialog, and the text
// routines that decide where the dialog's texts break into lines.
#include "controls/TaskDialog.h"
#include "platform/rtl/SysUtils.h"

// ---------------------------------------------------------------------------------------------
// Text routines

String TrimSpaces(const String& Text) {
    const size_t First = Text.find_first_not_of(' ');
    if (First == String::npos) return {};
    return Text.substr(First, Text.find_last_not_of(' ') - First + 1);
}

bool HasLiteralLineBreak(const String& Text) {
    return Text.find("\\n") != String::npos && Text.find(":\\") == String::npos;
}

void SplitTextLines(const String& Text, TStrings* Lines) {
    if (Text.empty() || !Lines) return;
    if (!HasLiteralLineBreak(Text) && Text.find('\r') == String::npos) {
        Lines->Add(Text);
        return;
    }
    // Backslash "n" separates while any is left, then CR; a CR counts as CR LF, so the
    // character after it always goes with it.
    String Rest = TrimSpaces(Text);
    while (!Rest.empty()) {
        size_t P = Rest.find("\\n");
        if (P == String::npos) P = Rest.find('\r');
        const size_t Separator = P == String::npos ? 0 : 2;
        if (P == String::npos) P = Rest.size();
        Lines->Add(TrimSpaces(Rest.substr(0, P)));
        Rest = P + Separator < Rest.size() ? TrimSpaces(Rest.substr(P + Separator)) : String();
    }
}

namespace {

TSize LineSize(TCanvas* Canvas, const String& Text, UINT Format) {
    RECT R{0, 0, 0, 0};
    DrawText(Canvas->Handle(), Text.c_str(), Integer(Text.size()), &R, Format);
    return {R.Right, R.Bottom};
}

bool IsMultiLineText(const String& Text) { return HasLiteralLineBreak(Text) || Text.find('\r') != String::npos; }

}  // namespace

void MeasureTextLines(TCanvas* Canvas, const String& Text, TFont* HeadingFont, TFont* TextFont, UINT Format,
                      Integer& Width, Integer& Height, bool MultiLine, bool Padded) {
    if (!Canvas) return;
    TFont Saved;
    Saved.Assign(Canvas->Font());
    Format |= DT_CALCRECT | DT_SINGLELINE;
    if (!MultiLine || !IsMultiLineText(Text)) {
        Canvas->Font()->Assign(HeadingFont);
        const TSize S = LineSize(Canvas, Text, Format);
        Width = S.cx;
        Height = S.cy;
    } else {
        TStringList Lines;
        SplitTextLines(Text, &Lines);
        Width = 0;
        Height = 0;
        const String First = Lines.Count() > 0 ? TrimSpaces(Lines.Strings(0)) : String();
        if (!First.empty()) {
            Canvas->Font()->Assign(HeadingFont);
            const TSize S = LineSize(Canvas, First, Format);
            Width = S.cx + (Padded ? 8 : 0);
            Height = S.cy + (Padded ? 10 : 0);
        }
        Canvas->Font()->Assign(TextFont);
        for (Integer I = 1; I < Lines.Count(); ++I) {
            if (Lines.Strings(I).empty()) continue;
            const TSize S = LineSize(Canvas, Lines.Strings(I), Format);
            Height += S.cy + (Padded ? 2 : 0);
            Width = std::max(Width, S.cx + (Padded ? 8 : 0));
        }
    }
    Canvas->Font()->Assign(&Saved);
}

// ---------------------------------------------------------------------------------------------
// TTaskDialogButton

TTaskDialogButton::TTaskDialogButton(TComponent* AOwner)
    : TCustomControl(AOwner), FGlyph(std::make_unique<TBitmap>()), FGlyphDisabled(std::make_unique<TBitmap>()),
      FGlyphDown(std::make_unique<TBitmap>()), FGlyphHot(std::make_unique<TBitmap>()),
      FHeadingFont(std::make_unique<TFont>()) {
    FGlyph->OnChange = [this](TObject*) { Invalidate(); };
    FGlyphDisabled->OnChange = [this](TObject*) { Invalidate(); };
    SetBounds(0, 0, 22, 23);
    SetShowHint(false);
}

TTaskDialogButton::~TTaskDialogButton() = default;

void TTaskDialogButton::SetPicture(TBitmap* Value) {
    FGlyph->Assign(Value);
    Invalidate();
}

void TTaskDialogButton::SetPictureDisabled(TBitmap* Value) {
    FGlyphDisabled->Assign(Value);
    Invalidate();
}

void TTaskDialogButton::Click() {
    if (auto* Form = dynamic_cast<TCustomForm*>(Parent())) Form->SetModalResult(FModalResult);
    TCustomControl::Click();
}

void TTaskDialogButton::KeyPress(char& Key) {
    TCustomControl::KeyPress(Key);
    if (Key == ' ' || Key == '\r') Click();
}

void TTaskDialogButton::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Shift.Contains(TShiftStateItem::ssLeft)) {
        FMouseDown = true;
        Invalidate();
    }
}

void TTaskDialogButton::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    FMouseDown = false;
    Invalidate();
}

void TTaskDialogButton::MouseEnter() {
    FMouseInControl = true;
    if (FAutoFocus && CanFocus()) SetFocus();
    Invalidate();
    TCustomControl::MouseEnter();
}

void TTaskDialogButton::MouseLeave() {
    FMouseInControl = false;
    Invalidate();
    TCustomControl::MouseLeave();
}

void TTaskDialogButton::DoEnter() {
    TCustomControl::DoEnter();
    Invalidate();
}

void TTaskDialogButton::DoExit() {
    TCustomControl::DoExit();
    Invalidate();
}

TBitmap* TTaskDialogButton::CurrentGlyph() const {
    TBitmap* G = FGlyph.get();
    if (FMouseDown && !FGlyphDown->Empty()) G = FGlyphDown.get();
    else if (FMouseInControl && !FGlyphHot->Empty()) G = FGlyphHot.get();
    if (!Enabled() && !FGlyphDisabled->Empty()) G = FGlyphDisabled.get();
    return G;
}

void TTaskDialogButton::Paint() {
    TCanvas* C = Canvas();
    TRect R = ClientRect();
    if (FBackColor != clNone) {
        C->Brush()->SetColor(FBackColor);
        C->Pen()->SetColor(FBackColor);
        C->Rectangle(R);
    }
    TColor Border = FMouseDown ? FBorderColorDown : FMouseInControl ? FBorderColorHot : clNone;
    if (!Enabled()) Border = clNone;
    if (Focused()) Border = FBorderColorDown;
    TBitmap* G = CurrentGlyph();
    if (G->Empty()) {
        R.Left += 2;
    } else {
        const Integer X = Caption().empty() ? (Width() - G->Width()) / 2 : 4;
        G->SetTransparent(true);
        C->Draw(X, (Height() - G->Height()) / 2, G);
        R.Left = X + G->Width() + 3;
    }
    if (!Caption().empty()) DrawCaption(C, R);
    if (Border != clNone) {
        C->Pen()->SetColor(Border);
        C->Brush()->SetStyle(TBrushStyle::bsClear);
        C->RoundRect(0, 0, Width(), Height(), 2, 2);
    }
}

void TTaskDialogButton::DrawCaption(TCanvas* C, TRect R) {
    const String Text = Caption();
    const UINT Reading = UseRightToLeftReading() ? DT_RTLREADING : 0;
    const auto Use = [&](TFont* Font) {
        C->Font()->Assign(Font);
        if (!Enabled()) C->Font()->SetColor(clSilver);
    };
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    if (FMultiLine && IsMultiLineText(Text)) {
        TStringList Lines;
        SplitTextLines(Text, &Lines);
        Integer W = 0, H = 0;
        MeasureTextLines(C, Text, FHeadingFont.get(), Font(), Reading, W, H, FMultiLine, true);
        R.Top = (Height() - H) / 2 + 2;
        for (Integer I = 0; I < Lines.Count(); ++I) {
            const String& Line = Lines.Strings(I);
            if (I == 0 && Line.empty()) continue;
            Use(I == 0 ? FHeadingFont.get() : Font());
            RECT Line_R = R;
            DrawText(C->Handle(), Line.c_str(), Integer(Line.size()), &Line_R, DT_SINGLELINE | Reading);
            R.Top += C->TextHeight("gh") + (I == 0 ? 4 : 2);
        }
    } else {
        Use(FHeadingFont.get());
        RECT Line_R = R;
        DrawText(C->Handle(), Text.c_str(), Integer(Text.size()), &Line_R, DT_SINGLELINE | DT_VCENTER | Reading);
    }
}
