// The ribbon pager: construction, loading, destruction, pages, parent, styler, bounds and scale.
#include "ribbon/RibbonPager.h"

#include "graphics/VazDWM.h"
#include "ribbon/RibbonForm.h"
#include "ribbon/VazToolBarStylers.h"
#include "platform/rtl/Classes.h"
#include "toolbarlook/VazMenus.h"
#include "toolbarlook/VazToolBarEnvironment.h"
#include "toolbarlook/VazToolBarMessages.h"

namespace {

bool IsDestroying(const TComponent* C) { return C->ComponentState().Contains(TComponentStateItem::csDestroying); }

// The looks whose application button is as high as a tab.
bool AppButtonFollowsTabHeight(TVexonStyle Style) {
    using enum TVexonStyle;
    switch (Style) {
        case tsWindowsXP: case tsWhidbey: case tsWindowsVista: case tsWindows7: case tsTerminal:
        case tsOffice2010Blue: case tsOffice2010Silver: case tsOffice2010Black: case tsWindows8:
        case tsOffice2013White: case tsOffice2013LightGray: case tsOffice2013Gray: case tsWindows10:
        case tsOffice2016White: case tsOffice2016Gray: case tsOffice2016Black:
            return true;
        default:
            return false;
    }
}

bool IsRibbonForm(TWinControl* Control) { return dynamic_cast<TVazToolBarForm*>(Control) != nullptr; }

// Glass needs the program's permission, version-6 controls, Vista, visual styles and composition.
bool GlassPossible(bool Designing) {
    return ToolBarGlassAllowed && IsComCtl32V6() && IsVistaOrLater() && StyleServicesEnabled() && IsCompositionActive() &&
           !Designing;
}

Integer ScaledTabHeight(Integer Height) {
    const Integer H = Integer(Round(Height * ToolBarDPIScale));
    return H % 2 ? H + 1 : H;
}

}  // namespace

void LoadBitmapPicture(TGDIPPicture* Picture, const String& Name, Single Scale) {
    if (!FindResource(HInstance, Name.c_str(), RT_BITMAP)) return;
    TBitmap Bitmap;
    Bitmap.LoadFromResourceName(HInstance, Name);
    if (Scale != 1.0f) {
        TBitmap Source;
        Source.Assign(&Bitmap);
        Bitmap.SetSize(Integer(Round(Source.Width() * Scale)), Integer(Round(Source.Height() * Scale)));
        Bitmap.Canvas()->StretchDraw(Rect(0, 0, Bitmap.Width(), Bitmap.Height()), &Source);
    }
    TMemoryStream Stream;
    Bitmap.SaveToStream(&Stream);
    Stream.SetPosition(0);
    Picture->LoadFromStream(&Stream);
}

TVazToolBarPager::TVazToolBarPager(TComponent* AOwner) : TCustomRibbonPager(AOwner) {
    FIsAeroVista = GlassPossible(Designing());
    OSVERSIONINFO Version;
    GetVersionEx(&Version);
    FIsWin7 = Version.dwMajorVersion > 6 || (Version.dwMajorVersion == 6 && Version.dwMinorVersion >= 1);
    FIsWin8 = Version.dwMajorVersion > 6 || (Version.dwMajorVersion == 6 && Version.dwMinorVersion > 1);
    Integer Major = 0, Minor = 0;
    GetRealOSVersion(Major, Minor);
    FIsWin10 = Major == 10;
    if (GetWin8Flag() != FIsWin8) SetWin8Flag(FIsWin8);
    if (GetWin10Flag() != FIsWin10) SetWin10Flag(FIsWin10);

    FControlStyle.Exclude(TControlStyleItem::csOpaque);
    if (FIsAeroVista) FControlStyle.Include(TControlStyleItem::csParentBackground);
    SetAlign(TAlign::alTop);
    SetDoubleBuffered(true);
    SetTabStop(true);
    SetShowHint(false);

    FHints = std::make_unique<TPagerHints>();
    FHints->OnChange = [this](TObject* Sender) { UpdateButtonHints(Sender); };
    LoadBitmapPicture(FIOptionPicture.get(), "OPTIONIND_PIC");
    LoadBitmapPicture(FIOptionDisabledPicture.get(), "OPTIONIND_PICD");
    FIOptionPicture->OnChange = [this](TObject* Sender) { OptionPictureChanged(Sender); };
    FIOptionDisabledPicture->OnChange = [this](TObject* Sender) { OptionPictureChanged(Sender); };
    FHelpButtonPicture = std::make_unique<TGDIPPicture>();
    FHelpButtonPicture->OnChange = [this](TObject*) { UpdateHelpButton(); };
    FTabScroller = std::make_unique<TATBTabScroller>();

    FTabSettings = std::make_unique<TATBTabSettings>();
    FTabSettings->OnChange = [this](TObject* Sender) { TabSettingsChanged(Sender); };
    FTabSettings->OnGlassChange = [this](TObject* Sender) { TabSettingsGlassChanged(Sender); };
    FCurrentTabSpacing = FTabSettings->Spacing();
    FCurrentTabLeftMargin = FCurrentGroupTabLeftMargin = FTabSettings->LeftMargin();
    FCurrentTabRightMargin = FCurrentGroupTabRightMargin = FTabSettings->RightMargin();
    FCaption = std::make_unique<TVazPageCaption>();
    FCaption->OnChange = [this](TObject* Sender) { CaptionChanged(Sender); };
    FExpandedHeight = Height();
    FTabGroups = std::make_unique<TTabGroups>(this);
    FTabGroups->OnChange = [this](TObject* Sender) { TabGroupsChanged(Sender); };
    FPersistence = std::make_unique<TPersistence>(this);
    FPersistence->OnChange = [](TObject*) {};

    SetHeight(149);
    FOfficeHint = std::make_unique<TVazHintInfo>();
    FShortCutHintWinList = std::make_unique<TDbgList>();
    FShortCutTimer = new TTimer(this);
    FShortCutTimer->SetEnabled(false);
    FShortCutTimer->SetInterval(50);
    FShortCutTimer->OnTimer = [this](TObject* Sender) { ShortCutTimerExpired(Sender); };
    FDesignTime = Designing() && !(AOwner && AOwner->ComponentState().Contains(TComponentStateItem::csLoading)) &&
                  !(AOwner && AOwner->ComponentState().Contains(TComponentStateItem::csReading));

    FOfficeToolBarStyler = new TVazToolBarOfficeStyler(this);
    FCurrentToolBarStyler = FOfficeToolBarStyler;
    FOfficeToolBarStyler->SetStyle(TToolBarStyle::bsOffice2007Luna);

    FDblClickTimer = new TTimer(this);
    FDblClickTimer->SetEnabled(false);
    FDblClickTimer->SetInterval(600);
    FDblClickTimer->OnTimer = [this](TObject* Sender) { DblClickTimerExpired(Sender); };
    if (FIsAeroVista && !Designing()) CreateCaptionLayer();
    FIBrandingPicture = std::make_unique<TGDIPPicture>();
}

TVazToolBarPager::~TVazToolBarPager() {
    RemovePagerHook(this);
    FreeMinimizedRibbonWindow();
    UnsubclassForm();
    if (FAutoMDIButtons) SetAutoMDIButtons(false);
    if (!Designing() && FPersistence->Enabled()) FPersistence->SaveOnDestroy([this] { SaveState(); });
    if (!Designing() && FToolBarStyler && FToolBarStyler != FInternalToolBarStyler) {
        FToolBarStyler->RemoveControl(this);
        FToolBarStyler = nullptr;
    }
    FHints->OnChange = nullptr;
    for (TVazPage* Page : FVazPages) Page->FVazToolBarPager = nullptr;
    FVazPages.clear();
    for (Integer I = 0; I < FShortCutHintWinList->Count(); ++I)
        delete static_cast<TShortCutHintWindow*>(FShortCutHintWinList->Items(I));
    FShortCutHintWinList->Clear();
}

bool TVazToolBarPager::Loading() const {
    return ComponentState().Contains(TComponentStateItem::csLoading) || ComponentState().Contains(TComponentStateItem::csReading);
}

TCustomForm* TVazToolBarPager::ParentForm() const { return dynamic_cast<TCustomForm*>(Parent()); }

void TVazToolBarPager::Loaded() {
    TCustomRibbonPager::Loaded();
    // The streamed tab height is scaled here, so the scale of the form's screen must be known.
    ReadyDPIScale();
    FDefTabHeight = ScaledTabHeight(FTabSettings->HeightAt96());
    FDefTabMargin = Integer(Round(FTabSettings->StartMargin() * ToolBarDPIScale));
    FDesignedHeight = Height();
    UpdateCaptionButtons(true);
    if (FAutoMDIButtons) {
        FAutoMDIButtons = false;
        SetAutoMDIButtons(true);
    }
    UpdateHelpButton();
    BuildExpandCollapseButton();
    FPropertiesLoaded = true;
    UpdateCaptionHeight();
    RemeasureTabs();
    if (!Designing()) {
        LoadState();
        UpdateCaptionLayer();
        InstallPagerHook(this);
        if (dynamic_cast<TForm*>(Parent())) SubclassForm();
    }
    if (FToolBarStyler) FToolBarStyler->ReapplyStyle();
}

void TVazToolBarPager::Update() {
    TCustomRibbonPager::Update();
    if (Loading()) return;
    if (FPropertiesLoaded) {
        UpdateCaptionButtons(true);
        UpdateHelpButton();
        BuildExpandCollapseButton();
        FitTabs();
        ResetTabScroll();
        UpdateCaptionLayer();
    } else {
        Loaded();
    }
    Invalidate();
}

void TVazToolBarPager::Notification(TComponent* AComponent, TOperation Operation) {
    TCustomRibbonPager::Notification(AComponent, Operation);
    if (IsDestroying(this) || Operation != TOperation::opRemove) return;
    if (AComponent == FToolBarStyler) SetToolBarStyler(nullptr);
    if (AComponent == PopupMenu()) SetPopupMenu(nullptr);
    if (AComponent == FImages) SetImages(nullptr);
    if (AComponent == FDisabledImages) SetDisabledImages(nullptr);
}

// Pages are placed here, not aligned: one page's change moves none of the other controls.
void TVazToolBarPager::AlignControls(TControl* AControl, TRect& Rect) {
    if (dynamic_cast<TVazPage*>(AControl) && AControl->Align() == TAlign::alNone) {
        UpdatePageBounds(AControl);
        return;
    }
    TCustomRibbonPager::AlignControls(AControl, Rect);
    if (dynamic_cast<TVazPage*>(AControl)) UpdatePageBounds(AControl);
    else if (!AControl) UpdateAllPageBounds();
}

void TVazToolBarPager::SetParent(TWinControl* AParent) {
    if (dynamic_cast<TVazDockPanel*>(AParent) || dynamic_cast<TVazCustomToolBar*>(AParent) ||
        dynamic_cast<TCustomRibbonPager*>(AParent) || dynamic_cast<TCustomRibbonPage*>(AParent))
        throw Exception("Invalid Parent");
    if (FIsAeroVista && !Designing() && AParent && !IsRibbonForm(AParent)) {
        FIsAeroVista = false;
        FControlStyle.Exclude(TControlStyleItem::csParentBackground);
    }
    TCustomRibbonPager::SetParent(AParent);
}

void TVazToolBarPager::SetToolBarStyler(TCustomVazToolBarStyler* Value) {
    TCustomRibbonPager::SetToolBarStyler(Value);
    SetPopupMenu(PopupMenu());
    Invalidate();
}

void TVazToolBarPager::SetPopupMenu(TPopupMenu* Value) {
    TCustomRibbonPager::SetPopupMenu(Value);
    if (auto* Menu = dynamic_cast<TVazPopupMenu*>(Value); Menu && FCurrentToolBarStyler)
        Menu->SetMenuStyler(FCurrentToolBarStyler->CurrentVazMenuStyler());
}

// The family's DPI scale, taken once from the first pager's form and its screen.
void TVazToolBarPager::ReadyDPIScale() {
    TCustomForm* Form = GetParentForm(this);
    if (!Form || ToolBarDPIScaleReady) return;
    ToolBarFormScaled = Form->Scaled();
    UpdateDPIScale(Form->Monitor()->PixelsPerInch());
    if (!IsRibbonForm(Parent()) && FCaption->Visible())
        ScaledPageCaptionHeight = FindAppButton() ? 34 : FCaption->Height();
}

// The family's scale taken when the window is made by a pager made in code, which no loading
// scales: its caption, its tab row, its groups and its tabs follow it. Its height is the one given
// in code for the screen, as a loaded pager's is the one read and scaled with its form: its tab
// row grows inside it.
void TVazToolBarPager::TakeDPIScale() {
    if (ToolBarDPIScaleReady || Loading() || !GetParentForm(this)) return;
    ReadyDPIScale();
    FDesignedHeight = Height();
    FDefTabHeight = ScaledTabHeight(FTabSettings->HeightAt96());
    FLastTabHeight = FDefTabHeight;
    FTabSettings->SetScaledHeight(FDefTabHeight);
    FDefTabMargin = Integer(Round(FTabSettings->StartMargin() * ToolBarDPIScale));
    UpdateCaptionHeight();
    ScaleGroups();
    RemeasureTabs();
}

void TVazToolBarPager::SetBounds(Integer ALeft, Integer ATop, Integer AWidth, Integer AHeight) {
    TCustomRibbonPager::SetBounds(ALeft, ATop, AWidth, AHeight);
    if (HandleAllocated()) ReadyDPIScale();
    if (!Loading() && !Designing()) FTabSettings->SetScaledHeight(FDefTabHeight);
    if (FToolBarStyler && AppButtonFollowsTabHeight(FToolBarStyler->VexonStyle()))
        if (TControl* Button = FindAppButton()) Button->SetHeight(FDefTabHeight);
}

// The groups' fonts scale as every control's does, so their buttons' captions grow with the form,
// and their caption bands with them, also while the form loads.
void TVazToolBarPager::ChangeScale(Integer M, Integer D) {
    if (!FExpanded) Expand();
    TCustomRibbonPager::ChangeScale(M, D);
    ForEachGroup([M, D](TVazCustomToolBar* T) { T->SetCaptionHeight(Integer(Int64(T->CaptionHeight()) * M / D)); });
    if (ComponentState().Contains(TComponentStateItem::csLoading) || M == D) return;
    // The family's scale is the screen's, taken once. A form scaled to that resolution (one made
    // in code for 96 dpi, which a form file's reaches while it loads) only catches up with it.
    ReadyDPIScale();
    if (M != ToolBarFormPPI) FollowNewResolution(M, D);
    if (auto* Form = dynamic_cast<TVazToolBarForm*>(Parent()); Form && FIsAeroVista && IsCompositionActive()) {
        const bool OverTabs = Form->WindowState() != TWindowState::wsMaximized || UseShadedGlassCaption();
        Form->ExtendGlassFrame(OverTabs ? Form->GetGlassTabOffset() + ScaledPageCaptionHeight + 3
                                        : ScaledPageCaptionHeight + 9);
    }
    ScaleGroups();
    RemeasureTabs();
    UpdateHelpButton();
    UpdateExpandCollapseButton();
    FTabSettings->SetScaledHeight(FDefTabHeight);
    if (FToolBarStyler && AppButtonFollowsTabHeight(FToolBarStyler->VexonStyle()))
        if (TControl* Button = FindAppButton()) Button->SetHeight(FDefTabHeight);
    UpdateGlassRegion();
    ForEachGroup([](TVazCustomToolBar* T) {
        if (T->IsCompact()) T->SetCompact(false);
    });
    Invalidate();
}

void TVazToolBarPager::ForEachGroup(const std::function<void(TVazCustomToolBar*)>& Do) const {
    for (TVazPage* Page : FVazPages)
        for (TVazCustomToolBar* T : TVazToolBarList(Page->VazToolBars())) Do(T);
}

// The groups' caption bands and their least width when compact, at the family's scale.
void TVazToolBarPager::ScaleGroups() {
    ForEachGroup([](TVazCustomToolBar* T) {
        T->SetCaptionHeight(ScaledToolBarCaptionHeight);
        T->SetCompactMinWidth(Integer(Round(45 * ToolBarDPIScale)));
    });
}

// A new resolution: the family's DPI values move by M / D, and the tab row's scaled sizes with them.
void TVazToolBarPager::FollowNewResolution(Integer M, Integer D) {
    ToolBarFormPPI = MulDiv(ToolBarFormPPI, M, D);
    ToolBarDPIScale = Single(M) * ToolBarDPIScale / Single(D);
    ScaledToolBarCaptionHeight = Integer(Round(16 * ToolBarDPIScale));
    ScaledPageCaptionHeight = Integer(Round(26 * ToolBarDPIScale));
    FDefTabHeight = ScaledTabHeight(FTabSettings->HeightAt96());
    FDefTabMargin = Integer(Round(FTabSettings->StartMargin() * ToolBarDPIScale));
    UpdateCaptionHeight();
}

// ---------------------------------------------------------------------------------------------
// Pages

Integer TVazToolBarPager::AddVazPage(TVazPage* VazPage) {
    if (VazPage->FVazToolBarPager == this)
        if (const Integer Index = IndexOfPage(VazPage); Index >= 0) return Index;
    FVazPages.push_back(VazPage);
    const Integer Result = VazPageCount() - 1;
    // Hidden and placed before it is parented, a new page repaints and realigns none of its siblings.
    if (Result != FActivePageIndex) VazPage->Hide();
    UpdatePageBounds(VazPage);
    if (VazPage->Parent() != this) VazPage->SetParent(this);
    VazPage->FVazToolBarPager = this;
    InvalidateTab(-1);
    if (TVazPage* Active = ActivePage()) Active->BringToFront();
    InitTabWidth(Result);
    FTabsAdded = true;
    return Result;
}

Integer TVazToolBarPager::AddVazPage(const String& PageCaption) {
    auto* Page = new TVazPage(this);
    Page->SetCaption(PageCaption);
    return AddVazPage(Page);
}

void TVazToolBarPager::RemoveVazPage(TVazPage* VazPage) {
    const Integer Index = IndexOfPage(VazPage);
    if (Index < 0) return;
    const Integer Old = FActivePageIndex;
    FVazPages.erase(FVazPages.begin() + Index);
    VazPage->FVazToolBarPager = nullptr;
    if (IsDestroying(this)) return;
    FHotPageIndex = FDownPageIndex = FHintPageIndex = -1;
    if (Index < Old) {
        FActivePageIndex = Old - 1;
    } else if (Index == Old) {
        if (VazPage->Parent() == this) VazPage->Hide();  // it would cover the page that follows it
        SelectAfterRemoval(Index);
    }
    RemeasureTabs();
    Invalidate();
}

TVazPage* TVazToolBarPager::GetVazPages(Integer Index) const {
    return Index >= 0 && Index < VazPageCount() ? FVazPages[Index] : nullptr;
}

// From the last page: a page being added is found at once.
Integer TVazToolBarPager::IndexOfPage(TCustomRibbonPage* VazPage) const {
    for (Integer I = VazPageCount() - 1; I >= 0; --I)
        if (FVazPages[I] == VazPage) return I;
    return -1;
}

// The first direct child of the application button's class; a name of that class elsewhere, or
// a control merely named so, is not taken.
TControl* TVazToolBarPager::FindAppButton() const {
    for (Integer I = 0; I < ControlCount(); ++I)
        if (UpperCase(Controls(I)->ClassName()) == "TVAZSHAPEBUTTON") return Controls(I);
    return nullptr;
}

Integer TVazToolBarPager::FirstVisibleTab() const {
    for (Integer I = 0; I < VazPageCount(); ++I)
        if (FVazPages[I]->TabVisible()) return I;
    return -1;
}

void TVazToolBarPager::UpdateAppearance() {
    if (!FPageAppearance || !FTabAppearance) return;
    FPageAppearance->Assign(FCurrentToolBarStyler->PageAppearance());
    FTabAppearance->Assign(FCurrentToolBarStyler->TabAppearance());
}

void TVazToolBarPager::ApplyFlatButtonAppearance(TVazCustomGlowButton* Button) {
    if (!Button || !FGlowButtonAppearance) return;
    Button->SetAppearance(FGlowButtonAppearance.get());
    Button->SetRounded(false);
    Button->Font()->SetName(GetDefaultFontName());
}

TColor TVazToolBarPager::TabBackgroundColor() const { return CurrentTabAppearance()->BackGround()->Color(); }

void TVazToolBarPager::ShapeButtonRefreshed() {
    TControl* Button = FindAppButton();
    if (!Button) return;
    Button->Invalidate();
    if (FIsAeroVista) Button->SetColor(TabBackgroundColor());
}

void TVazToolBarPager::SetGlowSpeed(Integer Speed) { GlowSpeed = std::max(Speed, 0); }

void TVazToolBarPager::SetMenuFrameShown(bool Value) {
    if (Value == FMenuFrameShown) return;
    FMenuFrameShown = Value;
    Invalidate();
    if (TVazPage* Page = ActivePage()) Page->Invalidate();
}

void TVazToolBarPager::UpdatePagerLayout() {
    UpdateAllPageBounds();
    FitTabs();
    ResetTabScroll();
    UpdateCaptionButtons(false);
    UpdateMDIButtons(false);
    UpdateHelpButton();
    BuildExpandCollapseButton();
    UpdateQATLayout();
}

void TVazToolBarPager::SetIsAeroVista(bool Value) {
    if ((Designing() && Value) || Value == FIsAeroVista) return;
    FIsAeroVista = Value;
    if (Value) {
        FControlStyle.Include(TControlStyleItem::csParentBackground);
        if (!FCaptionLayer) CreateCaptionLayer();
        if (FCaptionLayer) FCaptionLayer->Show();
        Resize();
    } else {
        FControlStyle.Exclude(TControlStyleItem::csParentBackground);
        if (FCaptionLayer) FCaptionLayer->Hide();
        ClearGlassRegion();
    }
    UpdateQATGlass();
    if (TControl* Button = FindAppButton()) {
        if (auto* Win = dynamic_cast<TWinControl*>(Button); Win && Win->HandleAllocated())
            PostMessage(Win->Handle(), ToolBarMessages().TBSetAeroVista, Value, 0);
        Button->Invalidate();
    }
    RemeasureTabs();  // glass tabs are wider
}

void TVazToolBarPager::Dispatch(TMessage& Message) {
    if (Message.Msg == CM_CONTROLCHANGE) {
        TCustomRibbonPager::Dispatch(Message);
        ControlChanged(reinterpret_cast<TControl*>(Message.WParam), Message.LParam != 0);
        return;
    }
    if (Message.Msg == WM_SIZE) {
        TCustomRibbonPager::Dispatch(Message);
        UpdatePagerLayout();
        return;
    }
    if (HandleMessage(Message) || HandleKeyMessage(Message)) return;
    TCustomRibbonPager::Dispatch(Message);
}

void TVazToolBarPager::ControlChanged(TControl* Control, bool Inserting) {
    if (auto* Quick = dynamic_cast<TVazQuickAccessToolBar*>(Control)) FQuickAccessToolBar = Inserting ? Quick : nullptr;
    if (FIsAeroVista && Control && Control->ClassName() == "TVazShapeButton") Control->SetColor(TabBackgroundColor());
}
