// VazShapeButton: the ribbon's application button. An orb, a rectangle or a bare picture at the
// left of the tab row that opens the application menu (or a user frame in a window of its own)
// below itself after a short delay, follows the ribbon's looks and tones and shows a key tip.
// Behaviour in VazShapeButton.cpp, painting in VazShapeButtonPaint.cpp, the menu, frame window,
// messages and key tip in VazShapeButtonMessages.cpp.
#pragma once
#include <memory>

#include "controls/VazGlowButton.h"
#include "graphics/GDIPPicture.h"
#include "graphics/VazHintInfo.h"
#include "graphics/VazStyleIF.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Frames.h"
#include "platform/forms/Timer.h"
#include "ribbon/VazPreviewMenu.h"
#include "toolbars/VazToolBarButtons.h"

enum class TVazButtonShape { bsCustom, bsRectangle, bsOrb };
enum class TShapeButtonLayout { plPictureCenter, plPictureOnTop, plPictureAtBottom, plPictureLeft, plPictureRight };

template <>
const std::vector<String>& EnumIdents<TVazButtonShape>();
template <>
const std::vector<String>& EnumIdents<TShapeButtonLayout>();
template <>
const std::vector<String>& EnumIdents<TVazToolButtonStyle>();

class TVazCustomShapeButton;
class TVazToolBarPager;

// The button's colours per state; every setter repaints the button.
class TVazShapeButtonAppearance : public TPersistent {
public:
    explicit TVazShapeButtonAppearance(TVazCustomShapeButton* AOwner) : FOwner(AOwner) {}
    void Assign(TPersistent* Source) override { AssignColors(Source); }
    const TPropTable* PublishedProperties() const override;
    // The 28 colours of another appearance; anything else is ignored.
    void AssignColors(TPersistent* Source);
    // Derives the face from an application colour while the owner's UseGlobalColor is on.
    void UpdateButtonColor(TColor AColor);
    // The four down colours in one: the application-button tones press in a plain colour.
    void SetPressedFace(TColor Value);

    TVazButtonShape Shape() const { return FShape; }
    void SetShape(TVazButtonShape Value) { Store(FShape, Value); }
#define VAZ_SHAPE_COLOR(Name) \
    TColor Name() const { return F##Name; } \
    void Set##Name(TColor Value) { Store(F##Name, Value); }
    VAZ_SHAPE_COLOR(BorderColor)
    VAZ_SHAPE_COLOR(BorderColorHot)
    VAZ_SHAPE_COLOR(BorderColorDown)
    VAZ_SHAPE_COLOR(BorderColorDisabled)
    VAZ_SHAPE_COLOR(InnerBorderColor)
    VAZ_SHAPE_COLOR(InnerBorderColorHot)
    VAZ_SHAPE_COLOR(InnerBorderColorDown)
    VAZ_SHAPE_COLOR(InnerBorderColorDisabled)
    VAZ_SHAPE_COLOR(ColorTo)
    VAZ_SHAPE_COLOR(ColorMirror)
    VAZ_SHAPE_COLOR(ColorMirrorTo)
    VAZ_SHAPE_COLOR(ColorHot)
    VAZ_SHAPE_COLOR(ColorHotTo)
    VAZ_SHAPE_COLOR(ColorHotMirror)
    VAZ_SHAPE_COLOR(ColorHotMirrorTo)
    VAZ_SHAPE_COLOR(ColorDown)
    VAZ_SHAPE_COLOR(ColorDownTo)
    VAZ_SHAPE_COLOR(ColorDownMirror)
    VAZ_SHAPE_COLOR(ColorDownMirrorTo)
    VAZ_SHAPE_COLOR(ColorDisabled)
    VAZ_SHAPE_COLOR(ColorDisabledTo)
    VAZ_SHAPE_COLOR(ColorDisabledMirror)
    VAZ_SHAPE_COLOR(ColorDisabledMirrorTo)
    VAZ_SHAPE_COLOR(MenuShapeColor)
    VAZ_SHAPE_COLOR(MenuShapeColorHot)
    VAZ_SHAPE_COLOR(MenuShapeColorDown)
    VAZ_SHAPE_COLOR(MenuShapeColorDisabled)
#undef VAZ_SHAPE_COLOR
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    bool ShowMenuShape() const { return FShowMenuShape; }
    void SetShowMenuShape(bool Value) { Store(FShowMenuShape, Value); }
    bool ShowPicture() const { return FShowPicture; }
    void SetShowPicture(bool Value) { Store(FShowPicture, Value); }

private:
    friend class TVazCustomShapeButton;
    template <typename T>
    void Store(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    void Changed();  // repaints the owner

    TVazCustomShapeButton* FOwner;
    TVazButtonShape FShape = TVazButtonShape::bsCustom;
    TColor FBorderColor = 0xBD6A41, FBorderColorHot = 0xD58744, FBorderColorDown = 0xBD6A41, FBorderColorDisabled = 0x808080;
    TColor FInnerBorderColor = 0xCFA079, FInnerBorderColorHot = 0xF3CE9F, FInnerBorderColorDown = 0xCFA079;
    TColor FInnerBorderColorDisabled = 0xC0C0C0;
    TColor FColor = 0xC68B49, FColorTo = 0xB3692F, FColorMirror = 0x88411A, FColorMirrorTo = 0xCE9B40;
    TColor FColorHot = 0xEFB978, FColorHotTo = 0xD28448, FColorHotMirror = 0xAF4E11, FColorHotMirrorTo = 0xFFFF96;
    TColor FColorDown = 0xC68B49, FColorDownTo = 0xB3692F, FColorDownMirror = 0x88411A, FColorDownMirrorTo = 0xCE9B40;
    TColor FColorDisabled = 0xDBDBDB, FColorDisabledTo = 0xC4C4C4, FColorDisabledMirror = 0xAAAAAA;
    TColor FColorDisabledMirrorTo = 0xC0C0C0;
    bool FShowMenuShape = false;
    TColor FMenuShapeColor = 0xFFFFFF, FMenuShapeColorHot = 0xFFFFFF, FMenuShapeColorDown = 0xFFFFFF;
    TColor FMenuShapeColorDisabled = 0xFFFFFF;
    bool FShowPicture = true;
};

// The borderless window that shows the button's frame in the scenic and Office 2013 looks.
class TFrameWindow : public TCustomForm {
public:
    TFrameWindow(TComponent* AOwner, Integer Dummy);
    void Dispatch(TMessage& Message) override;
    bool ITones() const { return FITones; }
    void SetITones(bool Value) { FITones = Value; }
    void UpdateFrameRegion();

protected:
    void Paint() override;

private:
    TComponent* FOwner;
    bool FITones = false;
};

class TVazShapeButtonActionLink : public TControlActionLink {
public:
    using TControlActionLink::TControlActionLink;
    bool IsCheckedLinked() override;
    bool IsGroupIndexLinked() override;
    void SetChecked(bool Value) override;
    void SetGroupIndex(Integer Value) override;
};

class TVazCustomShapeButton : public TCustomControl, public IVexonStyleEx, public IWinStyle {
public:
    explicit TVazCustomShapeButton(TComponent* AOwner);
    ~TVazCustomShapeButton() override;
    void Dispatch(TMessage& Message) override;
    void SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) override;
    void SetParent(TWinControl* AParent) override;
    void CreateWnd() override;

    // Style interfaces.
    void SetComponentStyle(TVexonStyle) override {}
    void SetComponentStyleAndAppColor(TVexonStyle AStyle, TColor AAppColor) override;
    void ChangeStyle(bool AWin7, Integer AStyle) override;
    void SetButtonColor(TColor) override {}
    void UpdateMenuPosition() override;
    void HideMenu() override { HideFrame(); }
    void DoMenuShow() override {}
    void DoMenuHide() override {}

    void InitializeColors();
    void InitializeStyle();
    Integer GetFrameHeight();
    void ShowMenu();
    void ShowFrame();
    void HideFrame();
    void ShowShortCutHint();
    void HideShortCutHint();
    void Click() override;
    virtual Integer GetVersionNr() const { return 0x06020105; }
    String Version() const;
    void SetVersion(const String&) {}

    // Properties.
    TVazShapeButtonAppearance* Appearance() const { return FAppearance.get(); }
    void SetAppearance(TVazShapeButtonAppearance* Value);
    TVazPreviewMenu* VazPreviewMenu() const { return FVazPreviewMenu; }
    void SetVazPreviewMenu(TVazPreviewMenu* Value);
    bool AllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool Value);
    TAntiAlias AntiAlias() const { return FAntiAlias; }
    void SetAntiAlias(TAntiAlias Value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool Value) { FCancel = Value; }
    bool Default() const { return FDefault; }
    void SetDefault(bool Value);
    bool Down() const { return FDown; }
    void SetDown(bool Value);
    TCustomFrame* Frame() const { return FFrame; }
    void SetFrame(TCustomFrame* Value);
    Integer GroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(Integer Value);
    TShapeButtonLayout Layout() const { return FLayout; }
    void SetLayout(TShapeButtonLayout Value);
    TGDIPPicture* Picture() const { return FIPicture.get(); }
    void SetPicture(TGDIPPicture* Value) { FIPicture->Assign(Value); }
    TGDIPPicture* PictureDisabled() const { return FIPictureDisabled.get(); }
    void SetPictureDisabled(TGDIPPicture* Value) { FIPictureDisabled->Assign(Value); }
    TGDIPPicture* PictureHot() const { return FIPictureHot.get(); }
    void SetPictureHot(TGDIPPicture* Value) { FIPictureHot->Assign(Value); }
    TGDIPPicture* PictureDown() const { return FIPictureDown.get(); }
    void SetPictureDown(TGDIPPicture* Value) { FIPictureDown->Assign(Value); }
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }
    const String& ShortCutHint() const { return FShortCutHintText; }
    void SetShortCutHint(const String& Value) { FShortCutHintText = Value; }
    TShortCutHintPos ShortCutHintPos() const { return FShortCutHintPos; }
    void SetShortCutHintPos(TShortCutHintPos Value) { FShortCutHintPos = Value; }
    bool ShowDropPicture() const { return FShowDropPicture; }
    void SetShowDropPicture(bool Value);
    TVazToolButtonStyle Style() const { return FStyle; }
    void SetStyle(TVazToolButtonStyle Value);
    TAlignment TextAlignment() const { return FTextAlignment; }
    void SetTextAlignment(TAlignment Value);
    Word TextOffset() const { return FTextOffset; }
    void SetTextOffset(Word Value) { FTextOffset = Value; }
    bool UseGlobalColor() const { return FUseGlobalColor; }
    void SetUseGlobalColor(bool Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    TVazShapeButtonAppearance* MetroAppearance() const { return FMetroAppearance.get(); }
    TFrameWindow* MenuFrame() const { return FMenuFrame; }
    TShortCutHintWindow* ShortCutHintWindow() const { return FShortCutHint; }
    Integer PreviewMenuOffSet() const { return FPreviewMenuOffSet; }
    bool MenuBeingShown() const { return FMenuBeingShown; }
    bool IsAeroVista() const { return FIsAeroVista; }
    bool ITones() const { return FItones; }
    bool Office2013() const { return FOffice2013; }
    TVazButtonState State() const { return FState; }
    bool MouseInControl() const { return FMouseInControl; }

    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnShowMenuFrame;
    TNotifyEvent OnHideMenuFrame;

    // Milliseconds between a click and the menu opening; a second click within them is a double click.
    static constexpr UINT ShowMenuDelay = 100;

protected:
    virtual void DrawButton(TCanvas* ACanvas);
    virtual void DrawImageAndText(TCanvas* ACanvas);
    virtual void DoHideMenuFrame();
    virtual void DoShowMenuFrame();

    void Loaded() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void Paint() override;
    void KeyPress(char& Key) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void MouseMove(TShiftState Shift, Integer X, Integer Y) override;
    void ActionChange(TObject* Sender, bool CheckDefaults) override;
    TControlActionLinkClass GetActionLinkClass() override;

    // Rows of TVazShapeButton's table.
    static std::vector<TPropInfo> Rows();

private:
    friend class TVazShapeButtonAppearance;
    friend class TVazShapeButtonActionLink;

    // Behaviour (VazShapeButton.cpp).
    void MouseEnter();
    void MouseLeave();
    void UnHotTimerTick();
    void LeftButtonUp(TMessage& Message);
    void CheckMouseInControl();
    void BroadcastGroupDown();
    void ButtonPressed(TMessage& Message);
    void DialogKey(TMessage& Message);
    void FocusChanged(TMessage& Message);
    // Whether Enter presses this button while Focused has the focus.
    void UpdateActive(TObject* Focused);
    TVazToolBarPager* PagerParent() const;
    void TakeRibbonWidth();
    bool Loading() const;
    Integer GetTopOffset();
    Integer TabHeight();
    // Painting (VazShapeButtonPaint.cpp).
    // Where the picture and the caption lie, from the button's top-left corner.
    struct TFaceLayout {
        TRect Picture;
        TRect Caption;
        bool TopAligned = false;
    };
    TVazShapeButtonAppearance* PaintAppearance() const;
    bool PressedLook() const;
    bool HotLook();
    // The flat look's fill for the state (clNone for none); Glyph gets the menu glyph's colour.
    TColor FlatFill(TColor& Glyph);
    // Whether the shape lies behind the caption; else what lies behind the button shows there.
    bool ShapeBehindCaption();
    TGDIPPicture* FacePicture();
    TSize DrawnSize(TGDIPPicture* Picture);
    TFaceLayout LayOutFace(TCanvas* ACanvas, TGDIPPicture* Picture);
    Integer CaptionHeight(TCanvas* ACanvas);
    // The picture and the caption with the button's top-left corner at Origin.
    void DrawPictureAndCaption(TCanvas* ACanvas, const TPoint& Origin, TColor CaptionColor);
    void DrawShape(TCanvas* ACanvas, const TRect& R);
    void DrawOrb(TCanvas* ACanvas, const TRect& R, TColor Border, TColor Inner, TColor From, TColor To);
    void DrawClassicRectangle(TCanvas* ACanvas, const TRect& R, TColor Border, TColor Inner, TColor From, TColor To,
                              TColor Mirror, TColor MirrorTo);
    void DrawScenicRectangle(TCanvas* ACanvas, const TRect& R, TColor Border, TColor Inner, TColor From, TColor To,
                             Byte GlowAlpha);
    void DrawMenuGlyphGDI(TCanvas* ACanvas, const TRect& R, TColor C);
    void BuildMenuShapes();
    TGDIPPicture* CurrentPicture(bool Pressed, bool Hot) const;
    void DrawGlassBand(TCanvas* ACanvas, TGDIPPicture* Picture);
    void DrawCaption(TCanvas* ACanvas, const TRect& R, bool TopAligned, TColor Color);
    // Menu, frame, messages and key tip (VazShapeButtonMessages.cpp).
    void StartOpening(bool KeyTips);
    void ShowMenuTimerTick();
    void DrawButtonFrameTop(TObject* Sender, TCanvas* Canvas, TRect R);
    void DrawScenicFrameTop(TCanvas* Canvas, const TRect& R);
    void PreviewHide(TObject* Sender);
    void HookMenuEvents();
    void CreateMenuFrame();
    void MenuFrameHide();
    void NotifyFrameMenuHide();
    void ForEachFrameStyle(const std::function<void(IWinStyle*)>& Action);
    void HandFrameBack();
    void SetAeroVista(bool Value);
    void SetMetroTones(bool Value);
    void SetOffice2013Tones(bool Value);
    void EnterFlatLook(const TColorTones& Tones);
    void LeaveFlatLook();
    void PlaceForFlatLook();
    bool HandleRibbonMessage(TMessage& Message);
    // Clears R to glass with Text glowing on it; the posted draw messages paint the face over it.
    void PrepareGlassArea(const String& Text, TGDIPPicture* Picture, const TRect& R);

    Word FTextOffset = 0;
    TAlignment FTextAlignment = TAlignment::taCenter;
    TFrameWindow* FMenuFrame = nullptr;
    Integer FGroupIndex = 0;
    bool FDown = false;
    bool FAllowAllUp = false;
    bool FMouseInControl = false;
    TVazToolButtonStyle FStyle = TVazToolButtonStyle::tasButton;
    TVazButtonState FState = TVazButtonState::absUp;
    bool FMouseDownInControl = false;
    bool FDragging = false;
    TTimer* FUnHotTimer = nullptr;
    bool FInitialDown = false;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
    std::unique_ptr<TGDIPPicture> FIPictureDown, FIPictureDisabled, FIPicture, FIPictureHot;
    TVazPreviewMenu* FVazPreviewMenu = nullptr;
    TShortCutHintWindow* FShortCutHint = nullptr;
    TShortCutHintPos FShortCutHintPos = TShortCutHintPos::shpCenter;
    String FShortCutHintText;
    Integer FPreviewMenuOffSet = 0;
    bool FInternalClick = false;
    bool FIsAeroVista = false;
    bool FRef = false;
    TVazGlowButton* FRefGlowButton = nullptr;  // owned; a 1 x 1 child of glass mode
    TTimer* FShowMenuTimer = nullptr;
    bool FCanShowMenu = false, FMenuBeingShown = false, FDoShowMenuHint = false;
    std::unique_ptr<TVazShapeButtonAppearance> FAppearance;
    TShapeButtonLayout FLayout = TShapeButtonLayout::plPictureCenter;
    TAntiAlias FAntiAlias = TAntiAlias::aaClearType;
    TCustomFrame* FFrame = nullptr;
    TWinControl* FFrameParent = nullptr;  // where the frame lives while the frame window does not hold it
    bool FUseGlobalColor = false;
    std::unique_ptr<TBitmap> FMenuShape, FMenuShapeDisabled, FMenuShapeHot, FMenuShapeDown;
    bool FMenuShapeInvalid = true;
    bool FItones = false;
    std::unique_ptr<TVazShapeButtonAppearance> FMetroAppearance;
    bool FOldAeroVista = false;
    bool FOffice2013 = false;
    Integer FTBSize = 55;
    bool FTBSizeTaken = false;
    bool FShowDropPicture = true;
    bool FTransparent = true;
    bool FActive = false;
    bool FCancel = false, FDefault = false;
};

class TVazShapeButton : public TVazCustomShapeButton {
public:
    using TVazCustomShapeButton::TVazCustomShapeButton;
    const TPropTable* PublishedProperties() const override;
};
