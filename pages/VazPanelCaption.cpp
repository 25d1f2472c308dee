// The caption bar and status band settings, and the notifier window of the panel styler.
#include <utility>

#include "pages/VazPanel.h"

using namespace VazPanel;

void VazPanel::TThemeNotifierWindow::WndProc(TMessage& Message) {
    if (Message.Msg == WM_THEMECHANGED && OnThemeChange) OnThemeChange(this);
    TWinControl::WndProc(Message);
}

// ---------------------------------------------------------------------------------------------
// TPanelCaption

TPanelCaption::TPanelCaption()
    : FFont(std::make_unique<TFont>()),
      FMinGlyph(std::make_unique<TBitmap>()),
      FCloseMinGlyph(std::make_unique<TBitmap>()),
      FCloseMaxGlyph(std::make_unique<TBitmap>()),
      FMaxGlyph(std::make_unique<TBitmap>()),
      FBackground(std::make_unique<TBitmap>()),
      FOfficeHint(std::make_unique<TVazHintInfo>()) {
    FFont->SetColor(clHighlightText);
    FFont->OnChange = [this](TObject*) {
        if (OnFontChange) OnFontChange(this);
    };
}

TPanelCaption::~TPanelCaption() = default;

void TPanelCaption::Changed() {
    if (OnChange) OnChange(this);
}

void TPanelCaption::ShadeChanged() {
    if (OnShadeChange) OnShadeChange(this);
    Changed();
}

void TPanelCaption::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TPanelCaption*>(Source);
    if (!Other) return TPersistent::Assign(Source);
    SetBackground(Other->Background());
    SetButtonPosition(Other->ButtonPosition());
    SetColor(Other->Color());
    SetColorTo(Other->ColorTo());
    SetCloseColor(Other->CloseColor());
    SetCloseButton(Other->CloseButton());
    SetCloseButtonColor(Other->CloseButtonColor());
    SetCloseButtonHoverColor(Other->CloseButtonHoverColor());
    SetCloseMinGlyph(Other->CloseMinGlyph());
    SetCloseMaxGlyph(Other->CloseMaxGlyph());
    SetFlat(Other->Flat());
    SetFont(Other->Font());
    SetHeight(Other->Height());
    SetIndent(Other->Indent());
    SetMaxGlyph(Other->MaxGlyph());
    SetMinGlyph(Other->MinGlyph());
    SetMinMaxButton(Other->MinMaxButton());
    SetMinMaxButtonColor(Other->MinMaxButtonColor());
    SetMinMaxButtonHoverColor(Other->MinMaxButtonHoverColor());
    SetShadeLight(Other->ShadeLight());
    SetShadeGrain(Other->ShadeGrain());
    SetShadeType(Other->ShadeType());
    SetShape(Other->Shape());
    SetTopIndent(Other->TopIndent());
    SetGradientDirection(Other->GradientDirection());
}

template <typename T>
void TPanelCaption::SetShade(T& Field, const T& Value) {
    if (Changes(Field, Value)) ShadeChanged();
}

void TPanelCaption::SetBackground(TBitmap* Value) {
    FBackground->Assign(Value);
    ShadeChanged();
}

void TPanelCaption::SetShape(TCaptionShape Value) { SetShade(FShape, Value); }

void TPanelCaption::SetColor(TColor Value) { SetShade(FColor, Value); }

void TPanelCaption::SetFlat(bool Value) { SetShade(FFlat, Value); }

void TPanelCaption::SetShadeGrain(Byte Value) { SetShade(FShadeGrain, Value); }

void TPanelCaption::SetShadeType(TShadeType Value) { SetShade(FShadeType, Value); }

void TPanelCaption::SetShadeLight(Integer Value) {
    FShadeLight = std::max(Value, 200);
    ShadeChanged();
}

template <typename T>
void TPanelCaption::Set(T& Field, const T& Value) {
    if (Changes(Field, Value)) Changed();
}

void TPanelCaption::SetButtonPosition(TCaptionButtonPosition Value) { Set(FButtonPosition, Value); }
void TPanelCaption::SetCloseButton(bool Value) { Set(FCloseButton, Value); }
void TPanelCaption::SetCloseButtonColor(TColor Value) { Set(FCloseButtonColor, Value); }
void TPanelCaption::SetCloseColor(TColor Value) { Set(FCloseColor, Value); }
void TPanelCaption::SetColorTo(TColor Value) { Set(FColorTo, Value); }
void TPanelCaption::SetGradientDirection(TGradientDirection Value) { Set(FGradientDirection, Value); }
void TPanelCaption::SetHeight(Integer Value) { Set(FHeight, Value); }
void TPanelCaption::SetIndent(Integer Value) { Set(FIndent, Value); }
void TPanelCaption::SetMinMaxButton(bool Value) { Set(FMinMaxButton, Value); }
void TPanelCaption::SetMinMaxButtonColor(TColor Value) { Set(FMinMaxButtonColor, Value); }
void TPanelCaption::SetText(const String& Value) { Set(FText, Value); }
void TPanelCaption::SetTopIndent(Integer Value) { Set(FTop, Value); }

void TPanelCaption::SetCloseMinGlyph(TBitmap* Value) {
    FCloseMinGlyph->Assign(Value);
    Changed();
}

void TPanelCaption::SetCloseMaxGlyph(TBitmap* Value) {
    FCloseMaxGlyph->Assign(Value);
    Changed();
}

// The font's own change event tells OnFontChange.
void TPanelCaption::SetFont(TFont* Value) {
    FFont->Assign(Value);
    Changed();
}

void TPanelCaption::SetVisible(bool Value) {
    if (FVisible == Value) return;
    FVisible = Value;
    Changed();
    if (OnStateChange) OnStateChange(this);
}

void TPanelCaption::SetPosition(TCaptionPosition Value) {
    if (FPosition == Value) return;
    FPosition = Value;
    if (OnPositionChange) OnPositionChange(this);
}

// ---------------------------------------------------------------------------------------------
// TPanelStatusBar

TPanelStatusBar::TPanelStatusBar() : FFont(std::make_unique<TFont>()) {
    FFont->SetName("Tahoma");
    FFont->OnChange = [this](TObject*) { Changed(); };
}

TPanelStatusBar::~TPanelStatusBar() = default;

void TPanelStatusBar::Changed() {
    if (OnChange) OnChange(this);
}

void TPanelStatusBar::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TPanelStatusBar*>(Source);
    if (!Other) return;
    FColor = Other->FColor;
    FColorTo = Other->FColorTo;
    FGradientDirection = Other->FGradientDirection;
    FBorderStyle = Other->FBorderStyle;
    FBorderColor = Other->FBorderColor;
    const TNotifyEvent Quiet = std::exchange(FFont->OnChange, nullptr);
    FFont->Assign(Other->Font());
    FFont->OnChange = Quiet;
    FTopIndent = Other->FTopIndent;
}
