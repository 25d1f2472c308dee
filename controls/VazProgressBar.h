// VazProgressBar: a window-less progress bar whose colours change with the percentage reached
// (four levels), or show the levels side by side; smooth or in blocks, with a mirrored stepped
// gradient, a text in the middle and an infinite mode with a sliding block.
#pragma once
#include <memory>

#include "platform/forms/Controls.h"
#include "platform/forms/Timer.h"

class TFramePacer;

// The status bar has a gauge of its own with types of the same names.
namespace VazProgressBar {

enum class TGaugeOrientation { goHorizontal, goVertical };

// What the painter draws from. Position is the percentage, Value the raw position.
struct TGaugeSettings {
    TColor Level0Color, Level0ColorTo, Level1Color, Level1ColorTo, Level2Color, Level2ColorTo, Level3Color,
        Level3ColorTo;
    Integer Level1Perc, Level2Perc;
    TColor BorderColor, Level0BkColor, Level1BkColor, Level2BkColor;
    bool ShowBorder, Stacked, ShowPercentage, ShowPosition;
    TFont* Font;
    bool CompletionSmooth, ShowGradient;
    Integer Steps, Position, Value, Max;
    TColor BackgroundColor;
    TGaugeOrientation Orientation;
    bool Rounded;
    TColor ParentColor;
    String Format;
    bool Infinite;
    Integer InfinitePos;
};

// Paints a gauge into R of Canvas.
void DrawGauge(TCanvas* Canvas, TRect R, const TGaugeSettings& S);

}  // namespace VazProgressBar

// The identifiers form files write (VazProgressBar.cpp).
template <>
const std::vector<String>& EnumIdents<VazProgressBar::TGaugeOrientation>();

class TVazProgressBar : public TGraphicControl {
public:
    explicit TVazProgressBar(TComponent* AOwner);
    ~TVazProgressBar() override;
    const TPropTable* PublishedProperties() const override;

    // Kept within Min..Max; a value inside paints at once when the bar or its text changes.
    Integer Position() const { return FPosition; }
    void SetPosition(Integer Value);
    Integer Min() const { return FMin; }
    void SetMin(Integer Value);
    Integer Max() const { return FMax; }
    void SetMax(Integer Value);
    void StepUp();
    void StepDown();
    // The percentage of the range reached; 0 for an empty range.
    Integer Percentage() const;

    bool Infinite() const { return FInfinite; }
    void SetInfinite(bool Value);
    bool Animated() const { return FAnimated; }
    void SetAnimated(bool Value);
    Integer InfiniteInterval() const { return FInfiniteInterval; }
    void SetInfiniteInterval(Integer Value);
    Integer InfinitePos() const { return FInfinitePos; }

#define VAZ_GAUGE_PROPERTY(Type, Name) \
    Type Name() const { return F##Name; } \
    void Set##Name(Type Value) { Store(F##Name, Value); }
    VAZ_GAUGE_PROPERTY(TColor, Level0Color)
    VAZ_GAUGE_PROPERTY(TColor, Level0ColorTo)
    VAZ_GAUGE_PROPERTY(TColor, Level1Color)
    VAZ_GAUGE_PROPERTY(TColor, Level1ColorTo)
    VAZ_GAUGE_PROPERTY(TColor, Level2Color)
    VAZ_GAUGE_PROPERTY(TColor, Level2ColorTo)
    VAZ_GAUGE_PROPERTY(TColor, Level3Color)
    VAZ_GAUGE_PROPERTY(TColor, Level3ColorTo)
    VAZ_GAUGE_PROPERTY(Integer, Level1Perc)
    VAZ_GAUGE_PROPERTY(Integer, Level2Perc)
    VAZ_GAUGE_PROPERTY(TColor, BorderColor)
    VAZ_GAUGE_PROPERTY(bool, ShowBorder)
    VAZ_GAUGE_PROPERTY(bool, Stacked)
    VAZ_GAUGE_PROPERTY(bool, ShowPercentage)
    VAZ_GAUGE_PROPERTY(bool, CompletionSmooth)
    VAZ_GAUGE_PROPERTY(bool, ShowGradient)
    VAZ_GAUGE_PROPERTY(Integer, Steps)
    VAZ_GAUGE_PROPERTY(TColor, BackgroundColor)
    VAZ_GAUGE_PROPERTY(VazProgressBar::TGaugeOrientation, Orientation)
    VAZ_GAUGE_PROPERTY(bool, ShowPosition)
    VAZ_GAUGE_PROPERTY(bool, Rounded)
    VAZ_GAUGE_PROPERTY(String, Format)
#undef VAZ_GAUGE_PROPERTY
    TColor Level0BkColor() const { return FLevel0BkColor; }
    void SetLevel0BkColor(TColor Value) { StoreChanged(FLevel0BkColor, Value); }
    TColor Level1BkColor() const { return FLevel1BkColor; }
    void SetLevel1BkColor(TColor Value) { StoreChanged(FLevel1BkColor, Value); }
    TColor Level2BkColor() const { return FLevel2BkColor; }
    void SetLevel2BkColor(TColor Value) { StoreChanged(FLevel2BkColor, Value); }
    // The font of the text; "Verdana" 10 points.
    void SetFont(TFont* Value) { FFontPercentage->Assign(Value); }
    TFont* Font() const { return FFontPercentage.get(); }
    // 1.3.0.1; assignments are ignored.
    String Version() const;
    void SetVersion(const String&) {}

protected:
    void Paint() override;
    // The text's font is the bar's own: it scales with the bar, as a control's font does.
    void ChangeScale(Integer M, Integer D) override;

private:
    template <typename T>
    void Store(T& Field, const T& Value) {
        Field = Value;
        Invalidate();
    }
    template <typename T>
    void StoreChanged(T& Field, const T& Value) {
        if (Field != Value) Store(Field, Value);
    }
    void InfiniteTick(TObject* Sender);
    void UpdateTimer();
    void PaintNow();

    TColor FLevel0Color = 0x00FF00, FLevel0ColorTo = 0xE1FFE1;
    TColor FLevel1Color = 0x00FFFF, FLevel1ColorTo = 0xCAFFFF;
    TColor FLevel2Color = 0x53A9FF, FLevel2ColorTo = 0xA8D3FF;
    TColor FLevel3Color = 0x0000FF, FLevel3ColorTo = 0xCACAFF;
    Integer FLevel1Perc = 70, FLevel2Perc = 90;
    TColor FBorderColor = 0x808080;
    bool FShowBorder = true;
    bool FStacked = false;
    bool FShowPercentage = true;
    std::unique_ptr<TFont> FFontPercentage;
    bool FCompletionSmooth = false;
    bool FShowGradient = true;
    Integer FSteps = 8;
    Integer FPosition = 50;
    TColor FBackgroundColor = 0xFFFFFF;
    VazProgressBar::TGaugeOrientation FOrientation = VazProgressBar::TGaugeOrientation::goHorizontal;
    bool FShowPosition = true;
    Integer FMin = 0;
    Integer FMax = 100;
    Integer FMaxIncrement = 1;
    bool FRounded = true;
    String FFormat;
    bool FAnimated = false;
    bool FInfinite = false;
    Integer FInfinitePos = 0;
    bool FInfiniteInc = false;
    Integer FInfiniteInterval = 50;
    Integer FOldBlockPos = 0;
    Integer FOldPos = 0;
    TTimer* FTimer = nullptr;
    // Paints straight onto the window at most once a frame; the frame's end shows the last move.
    std::unique_ptr<TFramePacer> FFramePaint;
    TColor FLevel0BkColor = clNone, FLevel1BkColor = clNone, FLevel2BkColor = clNone;
};
