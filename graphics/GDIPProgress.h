// The look of a progress bar painted through GDI+: a background fill, a progress fill sized from a
// position in a range, shaded ends, a gloss and an optional value text.
#pragma once
#include <functional>
#include <memory>

#include "graphics/GDIPFill.h"
#include "platform/forms/Graphics.h"

enum class TGDIPProgressValueType { vtPercentage, vtAbsolute };
enum class TGDIPProgressValuePosition { vpProgressCenter, vpProgressRight, vpCenter, vpLeft, vpRight, vpCustom };
enum class TGDIPProgressDirection { pbdHorizontal, pbdVertical };

// The identifiers form files write (GDIPProgress.cpp).
template <>
const std::vector<String>& EnumIdents<TGDIPProgressValueType>();
template <>
const std::vector<String>& EnumIdents<TGDIPProgressValuePosition>();

// Lets the owner rewrite the value text made from ValueFormat.
using TGDIPProgressDrawValueEvent = std::function<void(TObject* Sender, const String& ValueFormat, String& ValueText)>;

class TGDIPProgress : public TPersistent {
public:
    TGDIPProgress();
    ~TGDIPProgress() override;
    // From another progress look only; ProgressFont and the events stay.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    void Draw(TGPGraphics* g, const TRect& r, double min, double max, double position, TGDIPProgressDirection Direction);
    TGPRectF GetInsideRectF(const TRect& r) const;
    TGPRectF CalculateProgressRectangle(const TRect& r, double min, double max, double pos,
                                        TGDIPProgressDirection Direction) const;

    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value) { Store(FTransparent, Value); }
    bool Shadows() const { return FShadows; }
    void SetShadows(bool Value) { Store(FShadows, Value); }
    bool Overlays() const { return FOverlays; }
    void SetOverlays(bool Value) { Store(FOverlays, Value); }
    TGDIPFill* BackGroundFill() const { return FBackGroundFill.get(); }
    void SetBackGroundFill(TGDIPFill* Value);  // copies the contents
    TGDIPFill* ProgressFill() const { return FProgressFill.get(); }
    void SetProgressFill(TGDIPFill* Value);
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value);
    TFont* ProgressFont() const { return FProgressFont.get(); }
    void SetProgressFont(TFont* Value);
    // One number specifier at most ("%.0f%%"); any other format shows the default text.
    const String& ValueFormat() const { return FValueFormat; }
    void SetValueFormat(const String& Value) { Store(FValueFormat, Value); }
    TGDIPProgressValueType ValueType() const { return FValueType; }
    void SetValueType(TGDIPProgressValueType Value) { Store(FValueType, Value); }
    TGDIPProgressValuePosition ValuePosition() const { return FValuePosition; }
    void SetValuePosition(TGDIPProgressValuePosition Value) { Store(FValuePosition, Value); }
    Integer ValuePositionLeft() const { return FValuePositionLeft; }
    void SetValuePositionLeft(Integer Value) { Store(FValuePositionLeft, Value); }
    Integer ValuePositionTop() const { return FValuePositionTop; }
    void SetValuePositionTop(Integer Value) { Store(FValuePositionTop, Value); }
    bool ValueVisible() const { return FValueVisible; }
    void SetValueVisible(bool Value) { Store(FValueVisible, Value); }

    TNotifyEvent OnChange;
    TGDIPProgressDrawValueEvent OnDrawValue;

private:
    template <typename T>
    void Store(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    void Changed();
    TRect GetInsideRect(const TRect& r) const;
    void DrawShadedEnds(TGPGraphics* g, const TGPRectF& Q, TGDIPProgressDirection Direction);
    void DrawGloss(TGPGraphics* g, const TRect& r, TGDIPProgressDirection Direction);
    String ValueText(double Value);
    void DrawValue(TGPGraphics* g, const TRect& r, double min, double max, double pos, TGDIPProgressDirection Direction);

    bool FTransparent = false;
    bool FShadows = true;
    bool FOverlays = true;
    std::unique_ptr<TGDIPFill> FBackGroundFill;
    std::unique_ptr<TGDIPFill> FProgressFill;
    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TFont> FProgressFont;
    String FValueFormat = "%.0f%%";
    TGDIPProgressValueType FValueType = TGDIPProgressValueType::vtAbsolute;
    TGDIPProgressValuePosition FValuePosition = TGDIPProgressValuePosition::vpCenter;
    Integer FValuePositionLeft = 0;
    Integer FValuePositionTop = 0;
    bool FValueVisible = false;
};
