// Office-style hints for a whole application: a bold title, a picture beside the notes, the
// notes (markup when they hold "</") and a help line, on a vertical gradient.
#pragma once
#include <functional>
#include <memory>

#include "graphics/GDIPPicture.h"
#include "graphics/VazHintInfo.h"
#include "graphics/VazStyleIF.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ImgList.h"

using TBeforeShowHint =
    std::function<void(TObject* Sender, TControl* AControl, TVazHintInfo* AHintInfo, bool& UseOfficeHint)>;

// The message the hint window posts itself when it hides, so that the hinted control is let go.
UINT ClearHintControlMessage();

class TVazOfficeHint : public TComponent, public IVexonStyle, public IVexonTones {
public:
    // Exception "Control parent must be a form!" unless AOwner is a form; "Only one instance of
    // TVazOfficeHint allowed on form" for a second one there.
    explicit TVazOfficeHint(TComponent* AOwner);
    const TPropTable* PublishedProperties() const override;
    ~TVazOfficeHint() override;

    TBiDiMode BiDiMode() const { return FBiDiMode; }
    void SetBiDiMode(TBiDiMode Value) { FBiDiMode = Value; }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value) { FFont->Assign(Value); }
    TColor HintColor() const { return FHintColor; }
    void SetHintColor(TColor Value) { FHintColor = Value; }
    TColor HintColorTo() const { return FHintColorTo; }
    void SetHintColorTo(TColor Value) { FHintColorTo = Value; }
    Integer HintWidth() const { return FHintWidth; }
    void SetHintWidth(Integer Value) { FHintWidth = Value; }
    const String& HintHelpText() const { return FHintHelpText; }
    void SetHintHelpText(const String& Value) { FHintHelpText = Value; }
    TGDIPPicture* HintHelpPicture() const { return FHintHelpPicture.get(); }
    void SetHintHelpPicture(TGDIPPicture* Value) { FHintHelpPicture->Assign(Value); }
    TColor HintHelpLineColor() const { return FHintHelpLineColor; }
    void SetHintHelpLineColor(TColor Value) { FHintHelpLineColor = Value; }
    TCustomImageList* ImageList() const { return FImageList; }
    void SetImageList(TCustomImageList* Value);
    bool Rounded() const { return FRounded; }
    void SetRounded(bool Value) { FRounded = Value; }
    bool SystemFont() const { return FSystemFont; }
    void SetSystemFont(bool Value);
    String Version() const;
    void SetVersion(const String&) {}

    TControl* HintControl() const { return FHintControl; }
    void SetHintControl(TControl* Value) { FHintControl = Value; }
    // The content of the hint being shown.
    TVazHintInfo* HintInfo() const { return FHintInfo.get(); }
    // The hint shows title, picture, notes and help line rather than the plain text.
    bool OfficeLayout() const;

    void SetComponentStyle(TVexonStyle AStyle) override;
    void SetColorTones(TColorTones ATones) override;
    // The application's show-hint hook.
    void AppShowHint(String& HintStr, bool& CanShow, THintInfo& HintInfo);
    // The canvas font for hints: Font at the canvas's resolution, the system's face if asked.
    void SetUpFont(TCanvas* Canvas) const;
    virtual void DoHintHide();

    TBeforeShowHint OnBeforeShowHint;
    TNotifyEvent OnHintHide;

protected:
    virtual Integer GetVersionNr() const { return 0x01070004; }
    void Notification(TComponent* AComponent, TOperation Operation) override;

private:
    std::unique_ptr<TVazHintInfo> FHintInfo;
    TControl* FHintControl = nullptr;
    std::unique_ptr<TFont> FFont;
    Integer FHintWidth = 200;
    String FHintHelpText;
    std::unique_ptr<TGDIPPicture> FHintHelpPicture;
    TColor FHintColor = 0xFFFFFF, FHintColorTo = 0xEFD9CA, FHintHelpLineColor = 0xFFC69A;
    bool FUseOfficeHint = false, FIsOfficeHint = false;
    bool FSystemFont = true;
    bool FRounded = true;
    TBiDiMode FBiDiMode = TBiDiMode::bdLeftToRight;
    TCustomImageList* FImageList = nullptr;
    bool FPublishesOfficeHint = false;  // the hinted control has an OfficeHint property
    THintWindowClass FOldHintWindowClass = nullptr;
};

class TVazOfficeHintWindow : public THintWindow {
public:
    explicit TVazOfficeHintWindow(TComponent* AOwner);
    TRect CalcHintRect(Integer MaxWidth, const String& AHint, void* AData) override;
    void ActivateHint(TRect Rect, const String& AHint) override;

    // The first TVazOfficeHint of the main form (or the active form when there is none).
    static TVazOfficeHint* FindOfficeHint();
    // Under the toolbar that holds Control, when a ribbon pager or compact window holds that.
    static bool GetToolBarHintPos(TControl* Control, TPoint& P);

protected:
    void CreateParams(TCreateParams& Params) override;
    void WndProc(TMessage& Message) override;
    void Paint() override;

private:
    // Markup measured (Measure) or drawn into R with the canvas font; returns its size.
    TSize DrawMarkup(TCanvas* ACanvas, const String& Text, const TRect& R, bool Measure);
    TRect OfficeBounds(TRect W, TPoint& P, bool& Placed);
    TRect PlainBounds(TRect W, const String& AHint);
    void PaintOffice(TRect C);

    bool FIsPainting = false, FIsActivating = false;
    TVazOfficeHint* FHint = nullptr;
    TSize FShapedSize{-1, -1};  // the size the window's region was made for
    TBitmap FMeasure{1, 1};
};

// Steps bands from From to To across R (horizontal) or down it; 0 steps count as 1.
void DrawGradientRect(TCanvas* Canvas, TColor From, TColor To, bool Horizontal, const TRect& R, Integer Steps);
