// The toolbar styler base: the look that dock panels, toolbars, the ribbon pager and its parts
// share. It keeps a registry of the controls that use it, tells each of every change of the look
// through a numbered change code, sets the ribbon pagers' glass and scenic flags for a look, and
// owns the internal menu styler of the Office menus. Every dock panel, toolbar and pager has a
// private one named "InternalStyler"; the ribbon's Office styler derives from it.
//
// Change codes: 1 background or font; 2 colours (also after a preset); 4 container; 5 drag grip;
// 6 menu styler; 7 glow buttons; 10 tabs, pages and groups; 11 pager caption or system-button
// colour; 12 quick access toolbar. Codes 3, 8 and 9 are never sent; 0 is the pager's own.
#pragma once
#include <memory>

#include "controls/VazGlowButton.h"
#include "graphics/VazStyleIF.h"
#include "platform/forms/Controls.h"
#include "platform/forms/ExtCtrls.h"
#include "toolbarlook/VazMenus.h"
#include "toolbarlook/VazToolBarAppearance.h"
#include "toolbarlook/VazToolBarEnvironment.h"

class TCustomVazToolBarStyler;

// What the styler asks of a control registered with it. Dock panels, toolbars and ribbon pagers
// answer it; any other registered control gets no change codes.
class IVazToolBarStylerClient {
public:
    virtual ~IVazToolBarStylerClient() = default;
    // Re-takes the look after a change of the styler.
    virtual void ApplyStylerChange(Integer ACode) = 0;
    // A toolbar in compact mode: the toolbar shown in its compact window, which is told first.
    virtual IVazToolBarStylerClient* CompactClone() { return nullptr; }
};

// Dock panels and ribbon pagers: they hold a styler as their ToolBarStyler and return to their
// internal one when it goes.
class IVazToolBarStylerHolder : public IVazToolBarStylerClient {
public:
    virtual TCustomVazToolBarStyler* ToolBarStyler() const = 0;
    // nullptr: back to the internal styler, leaving the registry of the one held before.
    virtual void SetToolBarStyler(TCustomVazToolBarStyler* Value) = 0;
};

// The ribbon pager, as the styler sets its look flags.
class IVazToolBarPager : public IVazToolBarStylerHolder {
public:
    // Its tab settings' Glass: the glass flag all pagers share.
    virtual bool TabGlass() const = 0;
    virtual void SetTabGlass(bool Value) = 0;
    virtual void SetWin7ScenicRibbon(bool Value) = 0;
    // The pager's window has the glass frame (FIsAeroVista).
    virtual bool IsAeroVista() const = 0;
    virtual void SetTabBackGroundShaded(bool Value) = 0;
    // Reloads the caption help button's pictures (FUpdateHelpButtonRes) and updates the button.
    virtual void ReloadHelpButton() = 0;
};

enum class TBackGroundDisplay { bdTile, bdCenter, bdStretch };
enum class TDragGripStyle { dsDots, dsSingleLine, dsDoubleLine, dsFlatDots, dsNone };

class TCustomVazToolBarStyler : public TComponent {
public:
    explicit TCustomVazToolBarStyler(TComponent* AOwner);
    // Detaches the dock panels and pagers that hold it, then frees its sets; the controls that
    // asked hear of its removal last.
    ~TCustomVazToolBarStyler() override;
    // From another toolbar styler: the menu styler's look, backgrounds, font, grip, floating
    // window border, caption appearance, form border, button appearance, shadow and 3D; other
    // sources raise the framework's conversion error.
    void Assign(TPersistent* Source) override;

    // The registry. A control already registered, or none, is ignored; the styler hears of a
    // registered control's destruction.
    void AddControl(TCustomControl* AControl);
    void RemoveControl(TCustomControl* AControl);
    Integer ControlCount() const { return FControlList ? FControlList->Count() : 0; }
    TCustomControl* Controls(Integer Index) const { return static_cast<TCustomControl*>(FControlList->GetItemsEx(Index)); }
    // Tells every registered, named control; a control that raises does not stop the others.
    // Nothing while loading, while being destroyed or between BeginUpdate and EndUpdate.
    void NotifyControls(Integer ACode);
    void UpdateStyle() { NotifyControls(2); }
    void BeginUpdate() { ++FUpdateCount; }
    // Sends nothing itself.
    void EndUpdate();
    Integer UpdateCount() const { return FUpdateCount; }
    // The first registered ribbon pager, or nullptr.
    TCustomControl* FindPager() const;
    // Records AStyle and sets every registered pager's glass and scenic flags for it, once each.
    void ApplyStyleToPager(TVexonStyle AStyle);
    virtual void SetAutoThemeAdapt(bool Value);
    // Applies the current look again; nothing here, the Office styler re-applies its Style.
    virtual void ReapplyStyle() {}

    // The style text file's body (after the header line the Office styler handles): 303 lines
    // of key, "=" and value. Loading checks the whole body first: a bad line raises "Corrupt
    // file" and changes nothing; a good body is applied as one change (code 2).
    void SaveToTextFile(TStream* F);
    void LoadFromTextFile(TStream* F);

    // The look. Object properties copy the given object into the owned one.
    TAppColor* AppColor() const { return FAppColor.get(); }
    void SetAppColor(TAppColor* Value) { FAppColor->Assign(Value); }
    // The external menu styler; nullptr returns to the internal one. Broadcasts 6 every time.
    TCustomVazMenuStyler* VazMenuStyler() const { return FVazMenuStyler; }
    void SetVazMenuStyler(TCustomVazMenuStyler* Value);
    TCustomVazMenuStyler* CurrentVazMenuStyler() const { return FCurrentVazMenuStyler; }
    TCustomVazMenuStyler* InternalVazMenuStyler() const { return FInternalVazMenuStyler; }
    bool AutoThemeAdapt() const { return FAutoThemeAdapt; }
    TBitmap* BackGround() const { return FBackGround.get(); }
    void SetBackGround(TBitmap* Value);
    bool BackGroundTransparent() const { return FBackGroundTransparent; }
    void SetBackGroundTransparent(bool Value) { Change(FBackGroundTransparent, Value, 1); }
    TBackGroundDisplay BackGroundDisplay() const { return FBackGroundDisplay; }
    void SetBackGroundDisplay(TBackGroundDisplay Value) { Change(FBackGroundDisplay, Value, 1); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Change(FBorderColor, Value, 2); }
    TColor BorderColorHot() const { return FBorderColorHot; }
    void SetBorderColorHot(TColor Value) { Change(FBorderColorHot, Value, 2); }
    VazToolBar::TButtonAppearance* ButtonAppearance() const { return FButtonAppearance.get(); }
    void SetButtonAppearance(VazToolBar::TButtonAppearance* Value) { FButtonAppearance->Assign(Value); }
    TCaptionAppearance* CaptionAppearance() const { return FCaptionAppearance.get(); }
    void SetCaptionAppearance(TCaptionAppearance* Value) { FCaptionAppearance->Assign(Value); }
    TFont* CaptionFont() const { return FCaptionFont.get(); }
    void SetCaptionFont(TFont* Value);
    TContainerAppearance* ContainerAppearance() const { return FContainerAppearance.get(); }
    void SetContainerAppearance(TContainerAppearance* Value) { FContainerAppearance->Assign(Value); }
    // The toolbar background.
    TVistaGradientBackground* Color() const { return FColor.get(); }
    void SetColor(TVistaGradientBackground* Value) { FColor->Assign(Value); }
    TVistaGradientBackground* ColorHot() const { return FColorHot.get(); }
    void SetColorHot(TVistaGradientBackground* Value) { FColorHot->Assign(Value); }
    TGlowButtonAppearance* GlowButtonAppearance() const { return FGlowButtonAppearance.get(); }
    void SetGlowButtonAppearance(TGlowButtonAppearance* Value) { FGlowButtonAppearance->Assign(Value); }
    TGlowButtonAppearance* CompactGlowButtonAppearance() const { return FCompactGlowButtonAppearance.get(); }
    void SetCompactGlowButtonAppearance(TGlowButtonAppearance* Value) { FCompactGlowButtonAppearance->Assign(Value); }
    // The dock panel background.
    TGradientBackground* DockColor() const { return FDockColor.get(); }
    void SetDockColor(TGradientBackground* Value) { FDockColor->Assign(Value); }
    TDragGripStyle DragGripStyle() const { return FDragGripStyle; }
    void SetDragGripStyle(TDragGripStyle Value) { Change(FDragGripStyle, Value, 5); }
    TBitmap* DragGripImage() const { return FDragGripImage.get(); }
    void SetDragGripImage(TBitmap* Value) { FDragGripImage->Assign(Value); }
    TColor FloatingWindowBorderColor() const { return FFloatingWindowBorderColor; }
    void SetFloatingWindowBorderColor(TColor Value) { Change(FFloatingWindowBorderColor, Value, 2); }
    Integer FloatingWindowBorderWidth() const { return FFloatingWindowBorderWidth; }
    void SetFloatingWindowBorderWidth(Integer Value) { Change(FFloatingWindowBorderWidth, Value, 2); }
    TFont* Font() const { return FFont.get(); }
    void SetFont(TFont* Value);
    // The ribbon form's and pager's border; no broadcast.
    TColor FormBorderColor() const { return FFormBorderColor; }
    void SetFormBorderColor(TColor Value) { FFormBorderColor = Value; }
    TGroupAppearance* GroupAppearance() const { return FGroupAppearance.get(); }
    void SetGroupAppearance(TGroupAppearance* Value) { FGroupAppearance->Assign(Value); }
    TVistaPageBackground* PageAppearance() const { return FPageAppearance.get(); }
    void SetPageAppearance(TVistaPageBackground* Value) { FPageAppearance->Assign(Value); }
    TTabAppearance* TabAppearance() const { return FTabAppearance.get(); }
    void SetTabAppearance(TTabAppearance* Value) { FTabAppearance->Assign(Value); }
    TVistaTextBackground* PagerCaption() const { return FPagerCaption.get(); }
    void SetPagerCaption(TVistaTextBackground* Value) { FPagerCaption->Assign(Value); }
    TQATAppearance* QATAppearance() const { return FQATAppearance.get(); }
    void SetQATAppearance(TQATAppearance* Value) { FQATAppearance->Assign(Value); }
    TColor RightHandleColor() const { return FRightHandleColor; }
    void SetRightHandleColor(TColor Value) { Change(FRightHandleColor, Value, 2); }
    TColor RightHandleColorHot() const { return FRightHandleColorHot; }
    void SetRightHandleColorHot(TColor Value) { Change(FRightHandleColorHot, Value, 2); }
    TColor RightHandleColorTo() const { return FRightHandleColorTo; }
    void SetRightHandleColorTo(TColor Value) { Change(FRightHandleColorTo, Value, 2); }
    TColor RightHandleColorHotTo() const { return FRightHandleColorHotTo; }
    void SetRightHandleColorHotTo(TColor Value) { Change(FRightHandleColorHotTo, Value, 2); }
    TColor RightHandleColorDown() const { return FRightHandleColorDown; }
    void SetRightHandleColorDown(TColor Value) { Change(FRightHandleColorDown, Value, 2); }
    TColor RightHandleColorDownTo() const { return FRightHandleColorDownTo; }
    void SetRightHandleColorDownTo(TColor Value) { Change(FRightHandleColorDownTo, Value, 2); }
    TBitmap* RightHandleImage() const { return FRightHandleImage.get(); }
    void SetRightHandleImage(TBitmap* Value);
    // Stored without comparing; broadcasts 2 every time.
    bool RoundEdges() const { return FRoundEdges; }
    void SetRoundEdges(bool Value);
    // The colour of the caption buttons' glyphs.
    TColor SysButtonColor() const { return FSysButtonColor; }
    void SetSysButtonColor(TColor Value) { Change(FSysButtonColor, Value, 11); }
    // Switched on, the font and caption font take the family's defaults again; no broadcast.
    bool SystemFont() const { return FSystemFont; }
    void SetSystemFont(bool Value);
    bool UseBevel() const { return FUseBevel; }
    void SetUseBevel(bool Value) { Change(FUseBevel, Value, 2); }
    TBevelCut Bevel() const { return FBevel; }
    void SetBevel(TBevelCut Value) { Change(FBevel, Value, 2); }
    bool Show3D() const { return FShow3D; }
    void SetShow3D(bool Value) { Change(FShow3D, Value, 2); }
    bool ShowShadow() const { return FShowShadow; }
    void SetShowShadow(bool Value) { Change(FShowShadow, Value, 2); }
    // Toolbars leave their background unpainted.
    bool Transparent() const { return FTransparent; }
    // Read by the quick access toolbar's painter; set by the Office presets.
    bool QatSharpCurve() const { return FQatSharpCurve; }
    // The current preset as a look, and the look last given to ApplyStyleToPager.
    TVexonStyle VexonStyle() const { return FVexonStyle; }
    TVexonStyle NewVexonStyle() const { return FNewVexonStyle; }

protected:
    void Notification(TComponent* AComponent, TOperation Operation) override;
    // The properties the Office styler publishes, with their stored defaults.
    static std::vector<TPropInfo> Properties();
    template <typename T>
    void Change(T& Field, T Value, Integer Code) {
        if (Field == Value) return;
        Field = Value;
        NotifyControls(Code);
    }

    TVexonStyle FVexonStyle = TVexonStyle::tsOffice2003Blue;
    TVexonStyle FNewVexonStyle = TVexonStyle::tsOffice2003Blue;
    bool FQatSharpCurve = false;
    bool FTransparent = false;

private:
    bool Quiet() const;
    void DetachControls();
    // A set's change event broadcasts Code.
    TNotifyEvent Broadcasts(Integer Code);

    std::unique_ptr<TAppColor> FAppColor;
    bool FBackGroundTransparent = true;
    TBackGroundDisplay FBackGroundDisplay = TBackGroundDisplay::bdTile;
    std::unique_ptr<TBitmap> FBackGround;
    std::unique_ptr<TVistaGradientBackground> FColor;
    std::unique_ptr<TGradientBackground> FDockColor;
    TCustomVazMenuStyler* FInternalVazMenuStyler = nullptr;  // owned, freed with the sets
    TCustomVazMenuStyler* FVazMenuStyler = nullptr;
    TCustomVazMenuStyler* FCurrentVazMenuStyler = nullptr;
    TDragGripStyle FDragGripStyle = TDragGripStyle::dsDots;
    std::unique_ptr<TBitmap> FDragGripImage;
    std::unique_ptr<TBitmap> FRightHandleImage;
    std::unique_ptr<TFont> FFont;
    std::unique_ptr<TDbgList> FControlList;
    bool FRoundEdges = true;
    TColor FRightHandleColor = 0x9E9E9E, FRightHandleColorHot = 0xD2BDB6;
    TColor FRightHandleColorTo = 0x000000, FRightHandleColorHotTo = 0x000000;
    Integer FFloatingWindowBorderWidth = 2;
    TColor FFloatingWindowBorderColor = 0x6D6D6D;
    std::unique_ptr<VazToolBar::TButtonAppearance> FButtonAppearance;
    bool FAutoThemeAdapt = false;
    TColor FRightHandleColorDownTo = 0x2DA0FF, FRightHandleColorDown = 0x76C1FF;
    TBevelCut FBevel = TBevelCut::bvNone;
    bool FUseBevel = false;
    TColor FBorderColorHot = clNone, FBorderColor = clNone;
    std::unique_ptr<TVistaGradientBackground> FColorHot;
    std::unique_ptr<TFont> FCaptionFont;
    std::unique_ptr<TContainerAppearance> FContainerAppearance;
    std::unique_ptr<TGlowButtonAppearance> FGlowButtonAppearance;
    std::unique_ptr<TVistaTextBackground> FPagerCaption;
    std::unique_ptr<TTabAppearance> FTabAppearance;
    std::unique_ptr<TVistaPageBackground> FPageAppearance;
    std::unique_ptr<TCaptionAppearance> FCaptionAppearance;
    std::unique_ptr<TGroupAppearance> FGroupAppearance;
    std::unique_ptr<TGlowButtonAppearance> FCompactGlowButtonAppearance;
    std::unique_ptr<TQATAppearance> FQATAppearance;
    bool FSystemFont = true;
    TColor FFormBorderColor = 0x808080;
    TColor FSysButtonColor = 0x000000;
    bool FShowShadow = true;
    bool FShow3D = true;
    Integer FUpdateCount = 0;
};
