#include "controls/EditSupport.h"

#include "platform/forms/Forms.h"

namespace {

// The text-metric height of a font on a screen context; nullptr: the context's own font.
Integer ScreenFontHeight(HFONT Font) {
    HDC DC = GetDC(nullptr);
    HGDIOBJ Old = Font ? SelectObject(DC, Font) : nullptr;
    TEXTMETRIC Metrics;
    GetTextMetrics(DC, &Metrics);
    if (Old) SelectObject(DC, Old);
    ReleaseDC(nullptr, DC);
    return Metrics.tmHeight;
}

}  // namespace

Integer LeastEditHeight(TFont* Font) {
    const Integer H = ScreenFontHeight(Font->Handle()), Y = ScreenFontHeight(nullptr);
    return H + std::min(H, Y) / 4;
}

void FocusOnMouseEnter(TWinControl* Control) {
    if (!Control->CanFocus()) return;
    TCustomForm* Form = GetParentForm(Control);
    if (!Form || (Form->HandleAllocated() && GetActiveWindow() == Form->Handle())) Control->SetFocus();
}

void AnswerTransparentEditColors(TMessage& Message, TFont* Font) {
    SetBkMode(reinterpret_cast<HDC>(Message.WParam), TRANSPARENT);
    SetTextColor(reinterpret_cast<HDC>(Message.WParam), ColorToRGB(Font->Color()));
    Message.Result = reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
}
