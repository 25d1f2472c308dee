// A windowless label that shows markup, with auto-size, vertical placement and links.
#pragma once
#include <memory>

#include "markup/GradientLabel.h"
#include "markup/HTMLDraw.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/rtl/StringList.h"

enum class TAutoSizeType { asVertical, asHorizontal, asBoth };
enum class TVAlignment { tvaTop, tvaCenter, tvaBottom };

// The identifiers form files write (HTMLabel.cpp).
template <>
const std::vector<String>& EnumIdents<TAutoSizeType>();
template <>
const std::vector<String>& EnumIdents<TVAlignment>();

using TAnchorClick = std::function<void(TObject* Sender, const String& Anchor)>;
using TAnchorHintEvent = std::function<void(TObject* Sender, String& Anchor)>;
using TNewSizeEvent = std::function<void(TObject* Sender, Integer NewWidth, Integer NewHeight)>;

class THTMLabel : public TCustomLabel {
public:
    explicit THTMLabel(TComponent* AOwner);
    ~THTMLabel() override;
    const TPropTable* PublishedProperties() const override;

    TStringList* HTMLText() const { return FHTMLText.get(); }
    // Takes the lines run together: carriage returns and line feeds are dropped.
    void SetHTMLText(TStrings* Value);
    bool AutoSizing() const { return FAutoSizing; }
    void SetAutoSizing(bool Value);
    TAutoSizeType AutoSizeType() const { return FAutoSizeType; }
    void SetAutoSizeType(TAutoSizeType Value);
    TVAlignment VAlignment() const { return FVAlignment; }
    void SetVAlignment(TVAlignment Value);
    bool Ellipsis() const { return FEllipsis; }
    void SetEllipsis(bool Value);
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value);
    TGradientType GradientType() const { return FGradientType; }
    void SetGradientType(TGradientType Value);
    Integer LineWidth() const { return FLineWidth; }
    void SetLineWidth(Integer Value);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut Value);
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut Value);
    Integer BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(Integer Value);
    Integer BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(Integer Value);
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    Integer LineSpacing() const { return FLineSpacing; }
    void SetLineSpacing(Integer Value);
    TColor URLColor() const { return FURLColor; }
    void SetURLColor(TColor Value);
    bool Hover() const { return FHover; }
    void SetHover(bool Value) { FHover = Value; }
    TColor HoverColor() const { return FHoverColor; }
    void SetHoverColor(TColor Value) { FHoverColor = Value; }
    TColor HoverFontColor() const { return FHoverFontColor; }
    void SetHoverFontColor(TColor Value) { FHoverFontColor = Value; }
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor Value);
    Integer ShadowOffset() const { return FShadowOffset; }
    void SetShadowOffset(Integer Value);
    TCustomImageList* Images() const { return FImages; }
    void SetImages(TCustomImageList* Value);
    TPictureContainer* PictureContainer() const { return FPictureContainer; }
    void SetPictureContainer(TPictureContainer* Value);
    bool AnchorHint() const { return FAnchorHint; }
    void SetAnchorHint(bool Value) { FAnchorHint = Value; }
    bool HintShowFull() const { return FHintShowFull; }
    void SetHintShowFull(bool Value) { FHintShowFull = Value; }
    bool HTMLHint() const { return FHTMLHint; }
    void SetHTMLHint(bool Value) { FHTMLHint = Value; }
    String Version() const;
    // The pictures of "://" sources; markup from outside refuses file sources through it.
    THTMLPictureCache* ImageCache() { return &FImageCache; }

    // The plain text and the size of the markup; at a given width, of the whole markup however
    // tall it is.
    String Text() override;
    TSize HTMLSize();
    TSize GetSizeWithMaxWidth(Integer AMaxWidth);
    // The text is drawn (and its links found) this many pixels above the label's top: a box
    // scrolls text taller than any window through it, the label staying at the box's size.
    Integer TextScroll() const { return FTextScroll; }
    void SetTextScroll(Integer Value);
    // Wrap every occurrence of HiText in the visible text in "hi" (highlight) or "e" (error
    // mark) tags, and take such tags out again.
    void HilightText(const String& HiText, bool DoCase) { WrapText(HiText, DoCase, "hi"); }
    void UnHilightText() { UnwrapText("hi"); }
    void MarkText(const String& HiText, bool DoCase) { WrapText(HiText, DoCase, "e"); }
    void UnMarkText() { UnwrapText("e"); }
    // Prints the markup into R of ACanvas, without hover or blink.
    void HTMLPrint(TCanvas* ACanvas, TRect R);
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();

    TAnchorClick OnAnchorClick;
    TAnchorClick OnAnchorEnter;
    TAnchorClick OnAnchorExit;
    TAnchorHintEvent OnAnchorHint;
    TNewSizeEvent OnNewSize;

protected:
    virtual Integer GetVersionNr() const { return 0x02010000; }
    virtual String GetHTMLString() const;
    virtual void DoAnchorClick(const String& Anchor);
    virtual void HTMLChanged() { Invalidate(); }
    void Paint() override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseLeave() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void WndProc(TMessage& Message) override;

private:
    struct THit {
        String Anchor;
        Integer Link = -1;
        TRect LinkRect{-1, -1, -1, -1};
    };
    bool DrawHTML(TCanvas* ACanvas, const TRect& R, Integer X, Integer Y, Integer HoverLink,
                  bool HitTestOnly, bool MeasureOnly, TColor LinkColor, String& Anchor,
                  String& Title, Integer& SizeX, Integer& SizeY, Integer& LinkAtPoint,
                  TRect& LinkRect);
    TSize MeasureOn(TCanvas* ACanvas, const TRect& R);
    THit HitTest(Integer X, Integer Y, bool WantTitle = false);
    bool FocusOnAccelerator(char Key);
    void ShowHint(THintInfo& Info);
    bool HasBevel() const { return FBevelInner != TBevelCut::bvNone || FBevelOuter != TBevelCut::bvNone; }
    bool IsLineGradient() const { return FGradientType >= TGradientType::gtBottomLine; }
    void PaintBackground(TCanvas* C, const TRect& R);
    // Draws bevels, border frame and border line; returns the rectangle left for the text.
    TRect PaintFrames(TCanvas* C);
    bool AutoSizesVertically() const;
    bool AutoSizesHorizontally() const;
    void WrapText(const String& HiText, bool DoCase, const String& Tag);
    void UnwrapText(const String& Tag);

    std::unique_ptr<TStringList> FHTMLText;
    bool FAutoSizing = false;
    TAutoSizeType FAutoSizeType = TAutoSizeType::asVertical;
    TVAlignment FVAlignment = TVAlignment::tvaTop;
    bool FEllipsis = false;
    TColor FColorTo = clNone;
    TGradientType FGradientType = TGradientType::gtFullHorizontal;
    Integer FLineWidth = 2;
    TBevelCut FBevelInner = TBevelCut::bvNone, FBevelOuter = TBevelCut::bvNone;
    Integer FBevelWidth = 1, FBorderWidth = 0;
    TBorderStyle FBorderStyle = TBorderStyle::bsNone;
    TColor FBorderColor = clBlack;
    Integer FLineSpacing = 0;
    TColor FURLColor = clBlue;
    bool FHover = false;
    TColor FHoverColor = clNone, FHoverFontColor = clNone;
    TColor FShadowColor = clGray;
    Integer FShadowOffset = 2;
    TCustomImageList* FImages = nullptr;
    TPictureContainer* FPictureContainer = nullptr;
    THTMLPictureCache FImageCache;
    bool FAnchorHint = false, FHintShowFull = false, FHTMLHint = false;
    Integer FUpdateCount = 0;
    Integer FTextScroll = 0;
    Integer FHoverLink = -1;
    String FAnchor;
    TRect FHoverRect{-1, -1, -1, -1};
    TBitmap FMeasureBitmap{1, 1};  // the canvas of measuring and hit-testing
};
