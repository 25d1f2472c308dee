// The caption bar and status band settings, and the notifier window of the panel styler.
#include "pages/VazPanel.h"
#include "pages/VazPanelPrivate.h"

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

// Color and ColorTo are always stored: the declared defaults are each other's initial values.
std::vector<TPropInfo> TPanelCaption::PublishedProperties() {
    return {
        BitmapProp("Background", FBackground.get()),
        EnumProp("ButtonPosition", ButtonPositionNames, [this] { return FButtonPosition; },
                 [this](TCaptionButtonPosition V) { SetButtonPosition(V); }, TCaptionButtonPosition::cbpRight),
        IntegerProp("Color", [this] { return FColor; }, [this](Int64 V) { SetColor(TColor(V)); }),
        IntegerProp("ColorTo", [this] { return FColorTo; }, [this](Int64 V) { SetColorTo(TColor(V)); }),
        IntegerProp("CloseColor", [this] { return FCloseColor; }, [this](Int64 V) { SetCloseColor(TColor(V)); },
                    clBtnFace),
        BooleanProp("CloseButton", [this] { return FCloseButton; }, [this](bool V) { SetCloseButton(V); }, false),
        IntegerProp("CloseButtonColor", [this] { return FCloseButtonColor; },
                    [this](Int64 V) { SetCloseButtonColor(TColor(V)); }, clWhite),
        IntegerProp("CloseButtonHoverColor", [this] { return FCloseButtonHoverColor; },
                    [this](Int64 V) { FCloseButtonHoverColor = TColor(V); }, clNone),
        BitmapProp("CloseMinGlyph", FCloseMinGlyph.get()),
        BitmapProp("CloseMaxGlyph", FCloseMaxGlyph.get()),
        BooleanProp("Flat", [this] { return FFlat; }, [this](bool V) { SetFlat(V); }, false),
        EnumProp("GradientDirection", GradientDirectionNames, [this] { return FGradientDirection; },
                 [this](TGradientDirection V) { SetGradientDirection(V); }, TGradientDirection::gdHorizontal),
        IntegerProp("Height", [this] { return FHeight; }, [this](Int64 V) { SetHeight(Integer(V)); }, 20),
        IntegerProp("Indent", [this] { return FIndent; }, [this](Int64 V) { SetIndent(Integer(V)); }, 0),
        BitmapProp("MaxGlyph", FMaxGlyph.get()),
        BitmapProp("MinGlyph", FMinGlyph.get()),
        BooleanProp("MinMaxButton", [this] { return FMinMaxButton; }, [this](bool V) { SetMinMaxButton(V); }, false),
        IntegerProp("MinMaxButtonColor", [this] { return FMinMaxButtonColor; },
                    [this](Int64 V) { SetMinMaxButtonColor(TColor(V)); }, clWhite),
        IntegerProp("MinMaxButtonHoverColor", [this] { return FMinMaxButtonHoverColor; },
                    [this](Int64 V) { FMinMaxButtonHoverColor = TColor(V); }, clNone),
        BooleanProp("MinMaxCaption", [this] { return FMinMaxCaption; }, [this](bool V) { FMinMaxCaption = V; }, false),
        ObjectProp("OfficeHint", [this] { return FOfficeHint.get(); }),
        EnumProp("Position", CaptionPositionNames, [this] { return FPosition; },
                 [this](TCaptionPosition V) { SetPosition(V); }, TCaptionPosition::cpTop),
        IntegerProp("ShadeLight", [this] { return FShadeLight; }, [this](Int64 V) { SetShadeLight(Integer(V)); }, 200),
        IntegerProp("ShadeGrain", [this] { return FShadeGrain; }, [this](Int64 V) { SetShadeGrain(Byte(V)); }, 32),
        EnumProp("ShadeType", ShadeTypeNames, [this] { return FShadeType; }, [this](TShadeType V) { SetShadeType(V); },
                 TShadeType::stNormal),
        EnumProp("Shape", CaptionShapeNames, [this] { return FShape; }, [this](TCaptionShape V) { SetShape(V); },
                 TCaptionShape::csRectangle),
        StringProp("Text", [this] { return FText; }, [this](const String& V) { SetText(V); }),
        IntegerProp("TopIndent", [this] { return FTop; }, [this](Int64 V) { SetTopIndent(Integer(V)); }, 0),
        BooleanProp("Visible", [this] { return FVisible; }, [this](bool V) { SetVisible(V); }, false),
    };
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

std::vector<TPropInfo> TPanelStatusBar::PublishedProperties() {
    return {
        BooleanProp("BevelInner", [this] { return FBevelInner; }, [this](bool V) { SetBevelInner(V); }, false),
        IntegerProp("BorderColor", [this] { return FBorderColor; }, [this](Int64 V) { SetBorderColor(TColor(V)); },
                    clBlack),
        EnumProp("BorderStyle", BorderStyleNames, [this] { return FBorderStyle; },
                 [this](TBorderStyle V) { SetBorderStyle(V); }, TBorderStyle::bsNone),
        IntegerProp("ImageIndex", [this] { return FImageIndex; }, [this](Int64 V) { SetImageIndex(Integer(V)); }, -1),
        StringProp("Text", [this] { return FText; }, [this](const String& V) { SetText(V); }),
        IntegerProp("Color", [this] { return FColor; }, [this](Int64 V) { SetColor(TColor(V)); }, clBtnFace),
        IntegerProp("ColorTo", [this] { return FColorTo; }, [this](Int64 V) { SetColorTo(TColor(V)); }, clNone),
        EnumProp("GradientDirection", GradientDirectionNames, [this] { return FGradientDirection; },
                 [this](TGradientDirection V) { SetGradientDirection(V); }, TGradientDirection::gdHorizontal),
        IntegerProp("Height", [this] { return FHeight; }, [this](Int64 V) { SetHeight(Integer(V)); }, 18),
        IntegerProp("TopIndent", [this] { return FTopIndent; }, [this](Int64 V) { SetTopIndent(Integer(V)); }, 0),
        BooleanProp("Visible", [this] { return FVisible; }, [this](bool V) { SetVisible(V); }, false),
    };
}
