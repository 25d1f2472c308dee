// The look of a push button painted through GDI+ inside its owner's surface: a glossy or flat
// face from one base colour, a shadow, a bevel ring, a picture and a caption beside it. The owner
// keeps the button's state and passes it to Draw at every paint.
#pragma once
#include <functional>
#include <memory>

#include "graphics/GDIPFill.h"
#include "graphics/GDIPPictureContainer.h"
#include "platform/forms/Graphics.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/StdCtrls.h"

enum class TGDIPButtonLayout { blPictureLeft, blPictureRight, blPictureBottom, blPictureTop, blNone };

// The identifiers form files write (GDIPButton.cpp).
template <>
const std::vector<String>& EnumIdents<TGDIPButtonLayout>();

using TFontStoredEvent = std::function<void(TObject* Sender, bool& IsStored)>;

class TGDIPButton : public TPersistent {
public:
    TGDIPButton();
    ~TGDIPButton() override;
    // From another button look only; the picture sources, Rounding and the events stay.
    void Assign(TPersistent* Source) override;
    const TPropTable* PublishedProperties() const override;

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate() { if (FUpdateCount > 0) --FUpdateCount; }  // raises no OnChange
    virtual void Changed();

    // Called by the owner from its own notification handler: forgets a removed image list or
    // picture container.
    void DoNotification(TComponent* AOwner, TComponent* AComponent, TOperation AOperation);
    // Whether Font is streamed: true unless OnIsFontStored says otherwise.
    bool IsFontStored();

    // Paints the button into (x, y, Width, Height). With VerticalText the caption only reserves
    // TextW x TextH and the owner paints it.
    void Draw(TGPGraphics* g, const String& Caption, Integer x, Integer y, Integer Width, Integer Height,
              Integer VerticalSpacing, Integer HorizontalSpacing, TColor Color, TColor ColorDown, TColor BevelColor,
              TColor TextColor, bool Shadow, bool Down, bool Bevel, bool VerticalText, bool RightToLeft,
              TFillRoundingType RoundingType, TVazGDIPPicture* APicture, Integer TextW, Integer TextH, bool WW,
              Integer AImageIndex, const String& APictureName, TextRenderingHint ATextRendering);

    Integer GlowPercentage() const { return FGlowPercentage; }
    void SetGlowPercentage(Integer Value) { Store(FGlowPercentage, Value); }
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value) { Store(FAlignment, Value); }
    TAlignment PictureAlignment() const { return FPictureAlignment; }
    void SetPictureAlignment(TAlignment Value) { Store(FPictureAlignment, Value); }
    bool PictureStretch() const { return FPictureStretch; }
    void SetPictureStretch(bool Value) { Store(FPictureStretch, Value); }
    TPictureMode PictureStretchMode() const { return FPictureStretchMode; }
    void SetPictureStretchMode(TPictureMode Value) { Store(FPictureStretchMode, Value); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value);  // copies the contents
    TGDIPButtonLayout Layout() const { return FLayout; }
    void SetLayout(TGDIPButtonLayout Value) { Store(FLayout, Value); }
    Integer Spacing() const { return FSpacing; }
    void SetSpacing(Integer Value) { Store(FSpacing, Value); }
    Integer ShiftDown() const { return FShiftDown; }
    void SetShiftDown(Integer Value) { Store(FShiftDown, Value); }
    TColor FocusColor() const { return FFocusColor; }
    void SetFocusColor(TColor Value) { Store(FFocusColor, Value); }
    bool SimpleLayout() const { return FSimpleLayout; }
    void SetSimpleLayout(bool Value) { Store(FSimpleLayout, Value); }
    bool SimpleLayoutBorder() const { return FSimpleLayoutBorder; }
    void SetSimpleLayoutBorder(bool Value) { Store(FSimpleLayoutBorder, Value); }
    // References, not owned; stored without any notice.
    TCustomImageList* ImageList() const { return FImageList; }
    void SetImageList(TCustomImageList* Value) { FImageList = Value; }
    TGDIPPictureContainer* PictureContainer() const { return FPictureContainer; }
    void SetPictureContainer(TGDIPPictureContainer* Value) { FPictureContainer = Value; }
    Integer ImageIndex() const { return FImageIndex; }
    void SetImageIndex(Integer Value) { Store(FImageIndex, Value); }
    const String& PictureName() const { return FPictureName; }
    void SetPictureName(const String& Value) { Store(FPictureName, Value); }
    const String& DisabledPictureName() const { return FDisabledPictureName; }
    void SetDisabledPictureName(const String& Value) { Store(FDisabledPictureName, Value); }
    Integer DisabledImageIndex() const { return FDisabledImageIndex; }
    void SetDisabledImageIndex(Integer Value) { Store(FDisabledImageIndex, Value); }
    Integer Rounding() const { return FRounding; }
    void SetRounding(Integer Value) { Store(FRounding, Value); }
    bool WordWrapping() const { return FWordWrapping; }
    void SetWordWrapping(bool Value) { Store(FWordWrapping, Value); }

    TNotifyEvent OnChange;
    TNotifyEvent OnFontChange;
    TFontStoredEvent OnIsFontStored;

private:
    template <typename T>
    void Store(T& Field, const T& Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    void FontChanged(TObject* Sender);

    Integer FGlowPercentage = 100;
    TAlignment FAlignment = TAlignment::taCenter;
    TAlignment FPictureAlignment = TAlignment::taRightJustify;
    bool FPictureStretch = false;
    TPictureMode FPictureStretchMode = TPictureMode::pmNormal;
    std::unique_ptr<TFont> FFont;
    TGDIPButtonLayout FLayout = TGDIPButtonLayout::blPictureLeft;
    Integer FSpacing = 3;
    Integer FShiftDown = 1;
    TColor FFocusColor = 0;
    bool FSimpleLayout = false;
    bool FSimpleLayoutBorder = false;
    TCustomImageList* FImageList = nullptr;
    TGDIPPictureContainer* FPictureContainer = nullptr;
    Integer FImageIndex = -1;
    String FPictureName;
    String FDisabledPictureName;
    Integer FDisabledImageIndex = -1;
    Integer FRounding = 8;
    bool FWordWrapping = true;
    Integer FUpdateCount = 0;
};
