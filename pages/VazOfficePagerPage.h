// A page of the Office pager: its tab's look and its content.
#pragma once

#include "pages/VazOfficePagerButtons.h"
#include "pages/VazOfficePagerFloating.h"

class TVazOfficePage : public TCustomControl {
public:
    using TTabAppearance = VazOfficePager::TTabAppearance;
    using TVistaBackground = VazOfficePager::TVistaBackground;

    explicit TVazOfficePage(TComponent* AOwner);
    ~TVazOfficePage() override;
    // From another page only; plain values without the setters' side effects.
    void Assign(TPersistent* Source) override;
    void SetParent(TWinControl* AParent) override;
    void Dispatch(TMessage& Message) override;
    // A caption equal to the name follows a rename.
    void SetName(const String& Value) override;
    const TPropTable* PublishedProperties() const override;

    TVazOfficePager* VazOfficePager() const { return FVazOfficePager; }
    void SetVazOfficePager(TVazOfficePager* Value);
    // The position in the pager, -1 without one; writing moves the page.
    Integer PageIndex() const;
    void SetPageIndex(Integer Value);
    // The order number of the settings string.
    Integer TabIndex() const { return FTabIndex; }
    void SetTabIndex(Integer Value);

    void SetFloating(Integer X, Integer Y);
    void SetFloating(Integer X, Integer Y, Integer W, Integer H);
    // The floating window the page sits in, or nullptr.
    IFloatingPagerWindow* FloatingWindow();
    TForm* GetFloatingWindow();
    void ShowShortCutHint();
    void HideShortCutHint();
    void SelectFirstControl() { SelectFirst(); }

    const String& Caption() const { return FCaption; }
    void SetCaption(const String& Value);
    const String& WideCaption() const { return FWideCaption; }
    void SetWideCaption(const String& Value);
    // Caption, or WideCaption while Caption is empty.
    const String& TabCaption() const { return FCaption.empty() ? FWideCaption : FCaption; }
    const String& Text() const { return FText; }
    void SetText(const String& Value);
    const String& Badge() const { return FBadge; }
    void SetBadge(const String& Value);
    TColor BadgeColor() const { return FBadgeColor; }
    void SetBadgeColor(TColor Value);
    TColor BadgeTextColor() const { return FBadgeTextColor; }
    void SetBadgeTextColor(TColor Value);
    TGDIPPicture* Picture() const { return FIPicture.get(); }
    void SetPicture(TGDIPPicture* Value);
    TGDIPPicture* DisabledPicture() const { return FIDisabledPicture.get(); }
    void SetDisabledPicture(TGDIPPicture* Value);
    TImageIndex ImageIndex() const { return FImageIndex; }
    void SetImageIndex(TImageIndex Value);
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool Value);
    bool TabEnabled() const { return FTabEnabled; }
    void SetTabEnabled(bool Value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool ShowCheckBox() const { return FShowCheckBox; }
    void SetShowCheckBox(bool Value);
    bool ShowClose() const { return FShowClose; }
    void SetShowClose(bool Value);
    bool Glow() const { return FGlow; }
    void SetGlow(bool Value);
    TColor GlowColor() const { return FGlowColor; }
    void SetGlowColor(TColor Value) { FGlowColor = Value; }
    bool Locked() const { return FLocked; }
    void SetLocked(bool Value) { FLocked = Value; }
    const String& TabHint() const { return FTabHint; }
    void SetTabHint(const String& Value) { FTabHint = Value; }
    const String& ShortCutHint() const { return FShortCutHintText; }
    void SetShortCutHint(const String& Value) { FShortCutHintText = Value; }
    TShortCutHintPos ShortCutHintPos() const { return FShortCutHintPos; }
    void SetShortCutHintPos(TShortCutHintPos Value) { FShortCutHintPos = Value; }
    TShortCutHintWindow* ShortCutHintWindow() const { return FShortCutHint; }
    TTabAppearance* TabAppearance() const { return FTabAppearance.get(); }
    void SetTabAppearance(TTabAppearance* Value) { FTabAppearance->Assign(Value); }
    bool UseTabAppearance() const { return FUseTabAppearance; }
    void SetUseTabAppearance(bool Value);
    TVistaBackground* PageAppearance() const { return FPageAppearance.get(); }
    void SetPageAppearance(TVistaBackground* Value) { FPageAppearance->Assign(Value); }
    bool UsePageAppearance() const { return FUsePageAppearance; }
    void SetUsePageAppearance(bool Value);
    TTabProgress* Progress() const { return FProgress.get(); }
    void SetProgress(TTabProgress* Value) { FProgress->Assign(Value); }
    TVazHintInfo* OfficeHint() const { return FOfficeHint.get(); }
    void SetOfficeHint(TVazHintInfo* Value) { FOfficeHint->Assign(Value); }
    TObject* PageObject() const { return FObject; }
    void SetPageObject(TObject* Value) { FObject = Value; }
    // The background erase is skipped.
    bool OptimizePaint() const { return FOptimizePaint; }
    void SetOptimizePaint(bool Value) { FOptimizePaint = Value; }
    // The glow close button and the drawn one, while the tab shows them.
    TVazGlowButton* CloseButton() const { return FCloseButton; }
    TVazPagerButton* CloseButtonChrome() const { return FCloseButtonChrome; }

    TNotifyEvent OnShow;
    TNotifyEvent OnHide;

protected:
    void WndProc(TMessage& Message) override;
    void AdjustClientRect(TRect& Rect) override;
    void Paint() override;
    void ReadState(TReader* Reader) override;
    // Takes the page area the pager last gave while this page was hidden.
    void SettleBounds() override;

private:
    friend class TVazOfficePager;
    void PictureChanged(TObject* Sender);
    void TabFontChanged(TObject* Sender);
    void TabAppearanceChanged(TObject* Sender);
    void PageAppearanceChanged(TObject* Sender);
    void ProgressChanged(TObject* Sender);
    // The pager's tab layout after a change of what the tab shows.
    void Relayout();
    void CaptionChanged();
    void RepaintPagerAndPage();
    void HoverGlowTick(TObject* Sender);
    void FreeGlowTimer();
    void PaintBody(TCanvas* ACanvas, const TRect& R, VazOfficePager::TVistaBackground* S, bool GlassFrame, bool RoundEdges);

    bool FTabVisible = true;
    TVazOfficePager* FVazOfficePager = nullptr;
    String FCaption;
    bool FTabEnabled = true;
    TImageIndex FImageIndex = -1;
    TTimer* FTimer = nullptr;
    Integer FTimeInc = 0, FStepHover = 0, FStepPush = 0;
    TGlowState FGlowState = TGlowState::gsHover;
    String FTabHint;
    std::unique_ptr<TVazHintInfo> FOfficeHint;
    std::unique_ptr<TGDIPPicture> FIPicture, FIDisabledPicture;
    bool FUpdatingParent = false;
    TShortCutHintWindow* FShortCutHint = nullptr;
    TShortCutHintPos FShortCutHintPos = TShortCutHintPos::shpTop;
    String FShortCutHintText;
    bool FShowClose = true;
    bool FUseTabAppearance = false;
    std::unique_ptr<TTabAppearance> FTabAppearance;
    std::unique_ptr<TVistaBackground> FPageAppearance;
    bool FUsePageAppearance = false;
    std::unique_ptr<TBitmap> FBkgCache;
    bool FValidCache = false;
    String FWideCaption;
    bool FShowCheckBox = false, FChecked = false;
    TVazGlowButton* FCloseButton = nullptr;
    TVazPagerButton* FCloseButtonChrome = nullptr;
    std::unique_ptr<TTabProgress> FProgress;
    bool FGlow = false;
    TColor FGlowColor = clRed;
    TColor FTxtColor = clNone;
    Integer FTabIndex = 0;
    mutable Integer FIndexHint = -1;  // where the pager last found this page in its list
    bool FOptimizePaint = false;
    bool FEnablePaint = false;
    bool FLocked = false;
    TVazOfficePager* FParentPager = nullptr;
    bool FFloating = false;
    bool FDraggingAccept = false;
    TColor FBadgeColor = clRed, FBadgeTextColor = clWhite;
    String FBadge;
    TObject* FObject = nullptr;
    String FText;
    TRect FTabRect{-1, -1, -1, -1};
    Integer FAlignedFor = -1;  // the pager's page-area move this page last took
};
