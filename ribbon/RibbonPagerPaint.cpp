// The ribbon pager's painting: caption strip, tab row, tabs, tab-group headers and the built-in
// tab scroller.
#include "ribbon/RibbonPager.h"

#include "graphics/FittingText.h"
#include "graphics/VazStyleIF.h"
#include "graphics/VazXPVS.h"
#include "platform/rtl/UTF8.h"
#include "ribbon/RibbonForm.h"
#include "toolbarlook/VazToolBarDraw.h"
#include "toolbarlook/VazToolBarEnvironment.h"

namespace {

constexpr TRect NoRect{-1, -1, -1, -1};

void Line(TCanvas* C, TColor Color, Integer X1, Integer Y1, Integer X2, Integer Y2) {
    C->Pen()->SetColor(Color);
    C->MoveTo(X1, Y1);
    C->LineTo(X2, Y2);
}

// The last character of Text (UTF-8), empty for an empty text.
String LastCharacter(const String& Text) {
    return Text.empty() ? String() : Text.substr(UTF8CharStart(Text, Text.size() - 1));
}

// The width of Text drawn on one line in Font on B, as DrawGDIPText measures it; in a box no title
// fills, which a narrower one would wrap.
Integer DrawnTextWidth(TCanvas* B, const String& Text, TFont* Font, bool Enabled, TAntiAlias AntiAlias) {
    TRect Measured{};
    DrawGDIPText(B, TAlignment::taLeftJustify, DT_SINGLELINE, {0, 0, 100000, 100}, Text, "", Font, Enabled, false,
                 AntiAlias, true, false, Measured);
    return Measured.Width();
}

// A title whose document name ends in the mark of a changed document ("*") and that is too long
// for Room: the name gives way before the mark ("A long na...* - Shipwright"), which a title cut
// at its end would take. Any other title comes back as it is, for the drawing to cut at its end.
String KeepingChangedMark(TCanvas* B, const String& Document, const String& Rest, Integer Room, TFont* Font,
                          bool Enabled, TAntiAlias AntiAlias) {
    const auto Width = [&](const String& Text) { return DrawnTextWidth(B, Text, Font, Enabled, AntiAlias); };
    const String Title = Document + Rest;
    if (!EndsStr("*", Document) || Width(Title) < Room) return Title;
    const String Name = Document.substr(0, Document.size() - 1);
    const auto Shortened = [&](size_t Bytes) { return Name.substr(0, Bytes) + "...*" + Rest; };
    const size_t Kept = LongestFittingStart(Name, [&](size_t Bytes) { return Width(Shortened(Bytes)) < Room; });
    return Width(Shortened(Kept)) < Room ? Shortened(Kept) : Title;
}

}  // namespace

TTabAppearance* TVazToolBarPager::CurrentTabAppearance() const {
    return FItones && FTabAppearance ? FTabAppearance.get() : FCurrentToolBarStyler->TabAppearance();
}

// ---------------------------------------------------------------------------------------------
// The whole pager

void TVazToolBarPager::Paint() {
    if (FUpdateCount > 0) return;
    TCustomRibbonPager::Paint();
    if (FFirstRun) {
        if (Designing()) {
            UpdateCaptionButtons(true);
            UpdateHelpButton();
            BuildExpandCollapseButton();
        }
        FFirstRun = false;
    }
    DrawBackgroundPicture();
    if (!FUseCaptionLayer) DrawCaptionOnGlass();
    if (Canvas()->ClipRect().Top < FCaption->Height() + 1) DrawCaption();
    DrawTabs();
    DrawScroller();
    UpdateMDIButtonsVisibility();
    if (Designing() && FVazPages.empty()) DrawDesignHelp();
    if (FCaption->Visible() && !FCaptionButtons.Empty()) {
        if (TCustomForm* Form = ParentForm(); Form && Form->WindowState() != FFormWindowState) {
            FFormWindowState = Form->WindowState();
            UpdateCaptionButtons(true);
        }
    }
    DrawPageShadow();
    DrawFormCorners();
}

void TVazToolBarPager::DrawBackgroundPicture() {
    TBitmap* Picture = FCurrentToolBarStyler->BackGround();
    if (!Picture || Picture->Empty()) return;
    TCanvas* C = Canvas();
    switch (FCurrentToolBarStyler->BackGroundDisplay()) {
        case TBackGroundDisplay::bdTile:
            for (Integer Y = 1; Y < Height() - 2; Y += Picture->Height())
                for (Integer X = 1; X < Width() - 2; X += Picture->Width()) C->Draw(X, Y, Picture);
            break;
        case TBackGroundDisplay::bdCenter:
            C->Draw((Width() - Picture->Width()) / 2, (Height() - Picture->Height()) / 2, Picture);
            break;
        case TBackGroundDisplay::bdStretch:
            C->StretchDraw({2, 2, Width() - 2, Height() - 2}, Picture);
            break;
    }
}

void TVazToolBarPager::DrawDesignHelp() {
    TCanvas* C = Canvas();
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    Integer Y = Height() / 2;
    const Integer Step = C->TextHeight("gh");
    C->TextOut(10, Y, "Right-click and choose \"New Page\"");
    C->TextOut(10, Y += Step, "to insert a new tabsheet");
    C->Font()->SetStyle({TFontStyle::fsItalic});
    C->TextOut(10, Y += 2 * Step, "If no such right-click menu option appears");
    C->TextOut(10, Y += Step, "please install designtime package!");
    C->Font()->SetStyle({});
}

void TVazToolBarPager::DrawPageShadow() {
    TVazPage* Page = ActivePage();
    if (!Page || (FIsAeroVista && IsGlassActive(true) && GetScenicRibbonFlag())) return;
    const TColor Shadow = FCurrentToolBarStyler->PageAppearance()->ShadowColor();
    if (Shadow == clNone || !GetShadow()) return;
    TCanvas* C = Canvas();
    const TRect P = Page->BoundsRect();
    const TColor K = C->Pixels(P.Left, P.Bottom + 1);
    Line(C, DarkenColor(Shadow, -15), P.Left + 4, P.Bottom, P.Right, P.Bottom);
    Line(C, DarkenColor(K, 10), P.Right, P.Bottom, P.Right, P.Top + 4);
    Line(C, DarkenColor(Shadow, -20), P.Left + 5, P.Bottom + 1, P.Right + 1, P.Bottom + 1);
    Line(C, DarkenColor(K, 5), P.Right + 1, P.Bottom + 1, P.Right + 1, P.Top + 5);
}

// Systems before Vista round the ribbon form's top corners in its border colour.
void TVazToolBarPager::DrawFormCorners() {
    auto* Form = dynamic_cast<TVazToolBarForm*>(Parent());
    if (!Form || IsVistaOrLater() || Form->IsConstrainedMaximized()) return;
    TCanvas* C = Canvas();
    const TColor Border = FCurrentToolBarStyler->FormBorderColor();
    Line(C, Border, 0, 1, 0, 0);
    Line(C, Border, 0, 0, 2, 0);
    Line(C, Border, Width() - 2, 0, Width() - 1, 0);
    Line(C, Border, Width() - 1, 0, Width() - 1, 2);
}

// ---------------------------------------------------------------------------------------------
// Caption

// Where the caption's text goes: after the indent, the quick access toolbar (Extra more) and the
// rightmost tab-group header shown; HeaderShown tells whether there is one.
TRect TVazToolBarPager::CaptionTextRect(Integer Extra, bool& HeaderShown) {
    const TRect C = GetCaptionRect();
    TRect X = C;
    X.Left = C.Left + (FHideState ? 5 : FCaption->Indent());
    HeaderShown = false;
    if (FHideState) return X;
    if (FQuickAccessToolBar && FQuickAccessToolBar->Visible() && !ShowQATBelow())
        X.Left = GetQATRect().Left + FQuickAccessToolBar->Width() + Extra;
    X.Right -= FCaption->RightIndent();
    Integer HeaderRight = -1;
    for (const Integer I : FTabGroups->GroupsInRow(VazPageCount())) {
        bool Visible1 = true, Visible2 = true;
        if (const TRect H = GetTabGroupRect(I, Visible1, Visible2); H != NoRect) HeaderRight = std::max(HeaderRight, H.Right);
    }
    if (HeaderRight >= 0) X.Left = HeaderRight;
    HeaderShown = HeaderRight >= 0;
    return X;
}

void TVazToolBarPager::DrawCaption() {
    if (!FCaption->Visible()) return;
    if (FItones && FCaptionAppearance && FTabAppearance) {
        DrawFlatCaption();
        return;
    }
    // Drawn straight onto the double-buffered canvas, clipped to the caption; with glass only the
    // caption layer shows text.
    const TRect C = GetCaptionRect();
    if (FIsAeroVista) return;
    TCanvas* B = Canvas();
    const int Saved = SaveDC(B->Handle());
    IntersectClipRect(B->Handle(), C.Left, C.Top, C.Right, C.Bottom);
    const TVistaTextBackground* Look = FCurrentToolBarStyler->PagerCaption();
    DrawVistaGradient(B, {C.Left, C.Top, C.Right, C.Bottom + 1}, Look->Color(), Look->ColorTo(), Look->ColorMirror(),
                      Look->ColorMirrorTo(), Look->BorderColor(), Look->Gradient(), Look->GradientMirror(), false);
    TFont Font;
    AssignScreenFont(&Font, Look->Font());
    Font.SetColor(CaptionInk(Look->TextColor()));
    B->Font()->Assign(&Font);
    const String Text = FCaption->DrawnCaption();
    bool HeaderShown = false;
    TRect X = CaptionTextRect(0, HeaderShown);
    TRect Done{};
    const size_t Split = Text.find(" - ");
    if (Split != String::npos) {
        DrawSplitCaption(B, X, Text.substr(0, Split), Text.substr(Split + 1), &Font, CaptionInk(Look->TextColorExtended()));
    } else if (!Text.empty() || !FCaption->WideCaption().empty()) {
        const TAlignment Alignment = !FHideState && HeaderShown ? TAlignment::taCenter : TAlignment::taLeftJustify;
        if (!FHideState && !HeaderShown) {
            const Integer TextWidth = MeasureTextWidthGDIP(B, Text, FCaption->WideCaption(), &Font, FAntiAlias);
            X.Left = std::max(X.Left, X.Left + (X.Width() - TextWidth) / 2);
        }
        DrawGDIPTextEx(B, Alignment, X, Text, FCaption->WideCaption(), &Font, Enabled(), true, FAntiAlias, false, clNone,
                       false, Done);
    }
    RestoreDC(B->Handle(), Saved);
}

// The title and the caption buttons in Ink, kept readable on the caption's face; faded halfway
// into the face while another window has the keyboard, as an inactive window's caption is.
TColor TVazToolBarPager::CaptionInk(TColor Ink) const {
    if (!FCurrentToolBarStyler) return Ink;
    const TVistaTextBackground* Look = FCurrentToolBarStyler->PagerCaption();
    const TColor Back = FaintestBack(Ink, {Look->Color(), Look->ColorTo(), Look->ColorMirror(), Look->ColorMirrorTo()});
    if (Back == clNone) return Ink;
    const TColor Readable = ReadableTextColor(Ink, Back);
    return FCaptionActive ? Readable : BlendColors(Readable, Back, 50);
}

// A document name and an application name: the document in the extended colour, the rest from
// the "-" on in the caption colour. The rest follows the document as drawn (shortened or not)
// across the space the whole caption measures between them, at every resolution.
void TVazToolBarPager::DrawSplitCaption(TCanvas* B, TRect X, const String& Document, const String& Rest, TFont* Font,
                                        TColor DocumentColor) {
    const UINT Flags = DT_SINGLELINE | DT_VCENTER | DT_PATH_ELLIPSIS;
    const auto Measure = [&](const String& Text) { return MeasureTextWidthGDIP(B, Text, "", Font, FAntiAlias); };
    const Integer Whole = Measure(Document + " " + Rest);
    // What the whole measures beyond its two parts: the space, less the margins each measuring adds.
    // Taken at the document's last character, which any length of it measures alike: a measure
    // stops at its box, which a long name at a high resolution passes.
    const String Last = LastCharacter(Document);
    const Integer Space = Measure(Last + " " + Rest) - Measure(Last) - Measure(Rest);
    if (!FHideState && Whole < X.Width()) X.Left += (X.Width() - Whole) / 2;
    const TColor RestColor = Font->Color();
    Font->SetColor(DocumentColor);
    B->Font()->SetColor(DocumentColor);
    TRect First{X.Left, X.Top, X.Right - Measure("W..."), X.Bottom};
    TRect Drawn{};
    DrawGDIPText(B, TAlignment::taLeftJustify, Flags, First,
                 KeepingChangedMark(B, Document, "", First.Width(), Font, Enabled(), FAntiAlias), "", Font, Enabled(),
                 true, FAntiAlias, true, false, Drawn);
    const Integer End = X.Left + std::min(Drawn.Width(), First.Width());
    Font->SetColor(RestColor);
    B->Font()->SetColor(RestColor);
    DrawGDIPText(B, TAlignment::taLeftJustify, Flags, {End + Space, X.Top, X.Right, X.Bottom}, Rest, "", Font, Enabled(),
                 true, FAntiAlias, true, false, Drawn);
}

void TVazToolBarPager::DrawFlatCaption() {
    TCanvas* C = Canvas();
    const TRect Client = ClientRect();
    C->Brush()->SetColor(FCaptionAppearance->CaptionColor());
    C->FillRect(Client);
    if (!FOffice2013 || GetScenicRibbonFlag()) {
        C->Brush()->SetColor(FTabAppearance->BackGround()->Color());
        C->FillRect({Client.Left, Client.Top, Client.Right, Client.Top + 3});
    } else {
        Line(C, FTabAppearance->TextColorSelected(), Client.Left, Client.Top, Client.Right, Client.Top);
    }
    if (FCaption->Caption().empty() && FCaption->WideCaption().empty()) return;
    TFont Font;
    AssignScreenFont(&Font, FCurrentToolBarStyler->PagerCaption()->Font());
    Font.SetColor(FTabAppearance->TextColor());
    C->Font()->Assign(&Font);
    bool HeaderShown = false;
    TRect X = CaptionTextRect(8, HeaderShown);
    X.Top = Client.Top + 3;
    X.Bottom = std::max(GetCaptionRect().Bottom, X.Top + 1);
    TRect Done{};
    const String Text = FCaption->DrawnCaption();
    const size_t Split = std::min(Text.find(" - "), Text.size());
    const String Title = KeepingChangedMark(C, Text.substr(0, Split), Text.substr(Split), X.Width(), &Font, Enabled(), FAntiAlias);
    // One line cut short with "...": a narrow form must not wrap the caption over the tab row.
    DrawGDIPText(C, FOffice2013 ? TAlignment::taCenter : TAlignment::taLeftJustify, DT_SINGLELINE | DT_VCENTER, X,
                 Title, FCaption->WideCaption(), &Font, Enabled(), true, FAntiAlias, true, false, Done);
}

void TVazToolBarPager::GetCaptionTextRect(TAlignment& Alignment, TRect& Rect) {
    if (!FCaption->Visible()) {
        Alignment = TAlignment::taLeftJustify;
        Rect = GetCaptionRect();
        return;
    }
    TFont Font;
    AssignScreenFont(&Font, FCurrentToolBarStyler->PagerCaption()->Font());
    TBitmap Scratch(1, 1);
    const Integer TextWidth = MeasureTextWidthGDIP(Scratch.Canvas(), FCaption->DrawnCaption(), FCaption->WideCaption(), &Font, FAntiAlias);
    bool HeaderShown = false;
    Rect = CaptionTextRect(0, HeaderShown);
    Alignment = !FHideState && HeaderShown ? TAlignment::taCenter : TAlignment::taLeftJustify;
    if (FHideState || HeaderShown) return;
    const Integer Centred = (GetCaptionRect().Width() - TextWidth) / 2;
    if (Centred > Rect.Left && (!GetScenicRibbonFlag() || IsGlassActive(true))) Rect.Left = Centred;
}

bool TVazToolBarPager::UseShadedGlassCaption() {
    TCustomForm* Form = ParentForm();
    return FIsAeroVista && Form && Form->WindowState() == TWindowState::wsMaximized && FIsWin7 && FTabSettings->Glass() &&
           !Designing() && FTabBackGroundShaded;
}

void TVazToolBarPager::CaptionLayerTextPaint(TObject*, String&, TRect&, TAlignment&) { DrawCaptionOnGlass(); }

// On glass the caption text glows through the theme, composed in one DIB and copied once.
void TVazToolBarPager::DrawCaptionOnGlass() {
    const bool Layer = FUseCaptionLayer;
    if (!FIsAeroVista || Designing() || !FCaption->Visible() || (Layer && !FCaptionLayer)) return;
    TWinControl* Target = Layer ? static_cast<TWinControl*>(FCaptionLayer) : this;
    if (!Target->HandleAllocated()) return;
    if (!VazTBXPVS().Loaded()) VazTBXPVS().Load();
    const TUxThemeProcs& UxTheme = VazTBXPVS().Procs();
    if (!UxTheme.OpenThemeData) return;
    HTHEME Theme = UxTheme.OpenThemeData(Target->Handle(), "CompositedWindow::Window");
    if (!Theme) return;
    const TRect L = Target->ClientRect();
    const Integer Off = Layer ? FCaptionLayer->Left() : 0;
    TBitmap Bitmap(std::max(L.Width(), 1), std::max(L.Height(), 1));
    Bitmap.SetPixelFormat(TPixelFormat::pf32bit);
    HDC MemDC = Bitmap.Canvas()->Handle();
    LOGFONT Caption;
    HFONT Font = nullptr;
    if (UxTheme.GetThemeSysFont && UxTheme.GetThemeSysFont(Theme, TMT_CAPTIONFONT, &Caption) == S_OK) {
        Caption.lfHeight = LONG(Round(Caption.lfHeight * 96.0 / ToolBarScreenPPI * ToolBarDPIScale));
        Font = CreateFontIndirect(&Caption);
        SelectObject(MemDC, Font);
    }
    if (!FHideState) DrawGlassGroupHeaders(MemDC, L, Off, Theme);
    TAlignment Alignment;
    TRect X;
    GetCaptionTextRect(Alignment, X);
    X.Left += 8 - Off;
    X.Right -= Off + 105;
    X.Top += 4 + (IsWin8OrLater() ? 0 : 2) + (UseShadedGlassCaption() ? 5 : 0);
    if (!FHideState) X.Right += FCaption->RightIndent();
    DrawGlowText(MemDC, FCaption->Caption(), Integer(FCaption->Caption().size()), X, Theme,
                 DT_END_ELLIPSIS | DT_EXPANDTABS | DT_VCENTER | DT_NOPREFIX);
    HDC DC = GetDC(Target->Handle());
    BitBlt(DC, L.Left, L.Top, L.Width(), L.Height(), MemDC, 0, 0, SRCCOPY);
    ReleaseDC(Target->Handle(), DC);
    if (Font) DeleteObject(Font);
    UxTheme.CloseThemeData(Theme);
}

void TVazToolBarPager::DrawGlassGroupHeaders(HDC DC, const TRect& L, Integer Off, HTHEME Theme) {
    const bool GlassTabs = IsGlassActive(true), Scenic = GetScenicRibbonFlag();
    if (GlassTabs && Scenic && FTabBackGroundShaded) DrawAlphaGradient(DC, {L.Left, L.Bottom - 25, L.Right - 35, L.Bottom}, clWhite, 15, 0);
    const bool Scrolled = FTabScroller->Position() >= 1;
    for (const Integer I : FTabGroups->GroupsInRow(VazPageCount())) {
        bool Visible1 = true, Visible2 = true;
        TRect H = GetTabGroupRect(I, Visible1, Visible2);
        if (H == NoRect || !Visible1) continue;
        TTabGroupItem* Item = FTabGroups->Items(I);
        TGroupAppearance* GA = GroupAppearanceOf(Item);
        H.Bottom = GetTabsArea().Top;
        OffsetRect(&H, -Off, 0);
        H.Right = std::min(H.Right, Width() - (FIsWin7 ? 110 : 102));
        H.Top += 5;
        if (!Scrolled) {
            if (GlassTabs) {
                H.Top -= 2;
                DrawAlphaGradient(DC, {H.Left, 1, H.Right, 5}, GA->ColorMirrorTo(), 255, 255);
                DrawAlphaGradient(DC, H, GA->ColorMirrorTo(), 80, 200);
                const TColor Outer = BlendColors(GA->ColorMirrorTo(), clWhite, 20);
                DrawLineGDIP(DC, Outer, Single(H.Left), 0, 0, Single(H.Height() + 5));
                DrawLineGDIP(DC, Outer, Single(H.Right), 0, 0, Single(H.Height() + 5));
                DrawLineGDIP(DC, GA->BorderColor(), Single(H.Left + 1), 0, 0, Single(H.Height() + 5));
                DrawLineGDIP(DC, GA->BorderColor(), Single(H.Right - 1), 0, 0, Single(H.Height() + 5));
            } else if (Scenic) {
                DrawAlphaGradientBox(DC, {H.Left, H.Top - 3, H.Right, H.Bottom - 3}, GA->Color(), GA->BorderColor());
            } else {
                DrawAlphaFadeGradient(DC, H, GA->ColorMirrorTo());
            }
        }
        TFont Font;
        AssignScreenFont(&Font, GA->Font());
        Font.SetColor(GA->TextColor());
        TRect T{H.Left + 3, H.Top + 3, H.Right, H.Bottom};
        TAlignment Alignment = Item->CaptionAlignment();
        TRect Done{};
        if (GlassTabs && !Scrolled) {
            Font.SetSize(Font.Size() + 1);
            DrawShadowText(DC, Alignment, T, Item->Caption(), Item->WideCaption(), &Font, Enabled(), true, FAntiAlias,
                           GA->BorderColor(), true, Done);
        } else if (FTabScroller->Max() < 1) {
            const DWORD Align = Alignment == TAlignment::taRightJustify ? DT_RIGHT : Alignment == TAlignment::taCenter ? DT_CENTER : 0;
            OffsetRect(&T, 3, -2);
            DrawGlowText(DC, Item->Caption(), Integer(Item->Caption().size()), T, Theme,
                         DT_END_ELLIPSIS | DT_EXPANDTABS | DT_VCENTER | Align);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Tab row

// Fills R with the tab appearance's background: a gradient, a plain colour, or nothing.
void TVazToolBarPager::FillTabBackground(TCanvas* C, TRect R) {
    const TGradientBackground* Back = CurrentTabAppearance()->BackGround();
    if (Back->Color() == clNone) return;
    if (Back->ColorTo() != clNone) {
        VazToolBar::DrawGradientRect(C, Back->Color(), Back->ColorTo(), Back->Steps(), R,
                         Back->Direction() == VazToolBar::TGradientDirection::gdVertical);
        return;
    }
    if (FItones) R.Top += 1;
    C->Brush()->SetColor(Back->Color());
    C->FillRect(R);
}

bool TVazToolBarPager::ShadedGlassBackground() {
    return FIsAeroVista && FTabSettings->Glass() && !Designing() && GetScenicRibbonFlag() && FIsWin7 && FTabBackGroundShaded;
}

void TVazToolBarPager::DrawTabs() {
    TCanvas* C = Canvas();
    TRect A = GetTabsArea();
    A.Bottom = ClientRect().Bottom;
    const bool GlassTabs = IsGlassActive(true);
    if (FIsAeroVista) {
        A.Left -= 1;
        A.Right += 1;
        A.Top = GlassTabs ? FTabSettings->Height() - 1 : 0;
    }
    if (!ShadedGlassBackground()) FillTabBackground(C, A);
    if (!FItones && FCaption->Visible() && Horizontal()) {
        if (FIsAeroVista) {
            Line(C, clBlack, A.Left, A.Top, A.Left, A.Bottom);
            Line(C, clBlack, A.Left, A.Top + 1, A.Right, A.Top + 1);
            Line(C, clBlack, A.Right - 1, A.Top + 1, A.Right - 1, A.Bottom);
        } else {
            Line(C, BlendColors(clWhite, CurrentTabAppearance()->BackGround()->Color(), 70), A.Left, A.Top + 1, A.Right, A.Top + 1);
        }
    }
    DrawTabGroups();
    if (FIsAeroVista && GlassTabs && GetScenicRibbonFlag() && FTabBackGroundShaded) {
        const Integer Top = A.Top - FTabSettings->Height() + 1;
        const bool Black = FToolBarStyler && FToolBarStyler->VexonStyle() == TVexonStyle::tsOffice2010Black;
        DrawAlphaGradientFadeRight(C->Handle(), {A.Left + 1, Top, A.Right, Top + FTabSettings->Height() - 2},
                                   Black ? TColor(0x4C4947) : clWhite, 180, 0);
    }
    for (Integer I = 0; I < VazPageCount(); ++I) DrawTab(I);
}

bool TVazToolBarPager::NeedsTabSeparator(Integer Index) {
    return FCurrentTabSpacing <= FTabSettings->MinSpacing() && FCurrentTabLeftMargin <= FTabSettings->LeftMargin() &&
           FCurrentTabRightMargin <= FTabSettings->RightMargin() && Index != FirstVisibleTab();
}

bool TVazToolBarPager::IsLastOfTabGroup(Integer Index) const {
    const Integer Group = GetTabGroupIndexOfTab(Index);
    return Group >= 0 && FTabGroups->Items(Group)->TabIndexEnd() == Index;
}

void TVazToolBarPager::DrawTab(Integer Index) {
    TVazPage* Page = GetVazPages(Index);
    if (!Page || FTabSettings->Height() <= 0) return;
    const TRect R = GetTabRect(Index), T = GetTabsRect();
    if (R == NoRect || R.Right <= T.Left || R.Left >= T.Right) return;
    const TRect Clip = Canvas()->ClipRect();
    if (R.Right + 2 <= Clip.Left || R.Left - 2 >= Clip.Right || R.Bottom <= Clip.Top || R.Top >= Clip.Bottom) return;
    const Integer Group = GetTabGroupIndexOfTab(Index);
    const Integer Act = FMenuFrameShown ? -1 : FActivePageIndex;
    const bool GlassTabs = IsGlassActive(true), Fading = Page->FTimer && Page->FTimer->Enabled();
    const bool OffScreen = R.Left < T.Left || R.Right > T.Right || (GlassTabs && (Index == Act || Index == FHotPageIndex || Fading));
    std::unique_ptr<TBitmap> Buffer;
    TCanvas* C = Canvas();
    if (OffScreen) {
        Buffer = std::make_unique<TBitmap>(Width(), Height());
        C = Buffer->Canvas();
        FillTabBackground(C, R);
    }
    const TRect S{std::max(R.Left, T.Left), R.Top, std::min(R.Right, T.Right), R.Bottom};

    TCustomTabAppearance* TA = OwnFlatTabAppearance() ? static_cast<TCustomTabAppearance*>(FTabAppearance.get())
                                                      : FCurrentToolBarStyler->TabAppearance();
    TGroupAppearance* GA = Group >= 0 ? GroupAppearanceOf(FTabGroups->Items(Group)) : nullptr;
    if (GA && FGroupStyle == TGroupStyle::gsClassic) TA = GA->TabAppearance();
    TColor HotFill = TA->ColorHot(), HotBorder = TA->BorderColorHot(), SelText = TA->TextColorSelected(),
           HotText = TA->TextColorHot(), SelBorder = TA->BorderColorSelected(), SelHotBorder = TA->BorderColorSelectedHot(),
           Highlight = TA->HighLightColor();
    if (GA && FGroupStyle == TGroupStyle::gsWindows8) SelBorder = SelHotBorder = GA->Color();
    if (GA && (FGroupStyle == TGroupStyle::gsOffice2013 || FGroupStyle == TGroupStyle::gsOffice2016)) {
        SelText = HotText = GA->Color();
        HotFill = HotBorder = GA->Background();
    }

    if (NeedsTabSeparator(Index) && (!OffScreen || (GlassTabs && GetScenicRibbonFlag()))) {
        if (GlassTabs && GetScenicRibbonFlag()) {
            DrawAlphaGradient(C->Handle(), {R.Left - 1, R.Top + 1, R.Left, R.Bottom - 4}, clWhite, 255, 60);
            DrawAlphaGradient(C->Handle(), {R.Left - 2, R.Top + 1, R.Left - 1, R.Bottom - 5}, TColor(0xBFBAB6), 255, 100);
        } else {
            const TColor Back = CurrentTabAppearance()->BackGround()->Color();
            VazToolBar::DrawGradientRect(C, BlendColors(Back, SelBorder, 60), SelBorder, 40, {R.Left - 2, R.Top + 1, R.Left - 1, R.Bottom}, false);
        }
    }

    // The face by the tab's state.
    TTabFace F;
    bool DrawFace = true, Focus = false;
    const bool Hover = Fading && Page->FGlowState == TGlowState::gsHover;
    const Integer StepHover = Page->FStepHover, StepPush = Page->FStepPush;
    // The hover glow blends the hot face toward Normal (the normal colours, or the background).
    const auto HoverBlend = [&](const TTabFace& Normal) {
        F.Color = BlendColors(F.Color, Normal.Color, StepHover);
        F.ColorTo = BlendColors(F.ColorTo, Normal.ColorTo, StepHover);
        F.Mirror = BlendColors(F.Mirror, Normal.Mirror, StepHover);
        F.MirrorTo = BlendColors(F.MirrorTo, Normal.MirrorTo, StepHover);
        F.Border = BlendColors(F.Border, Normal.Border, StepHover);
    };
    const TTabFace NormalFace{TA->Color(), TA->ColorTo(), TA->ColorMirror(), TA->ColorMirrorTo(), TA->BorderColor(), TA->TextColor(),
                              TA->Gradient(), TA->GradientMirror()};
    const TGradientBackground* Back = OwnFlatTabAppearance() || FItones ? CurrentTabAppearance()->BackGround()
                                                                       : FCurrentToolBarStyler->TabAppearance()->BackGround();
    const TTabFace BackFace{Back->Color(), Back->ColorTo() != clNone ? Back->ColorTo() : Back->Color(), Back->Color(),
                            Back->ColorTo() != clNone ? Back->ColorTo() : Back->Color(), Back->Color()};
    const TTabFace HotFace{HotFill, TA->ColorHotTo(), TA->ColorMirrorHot(), TA->ColorMirrorHotTo(), HotBorder, HotText,
                           TA->GradientHot(), TA->GradientMirrorHot()};
    const bool Shown = FExpanded || IsFloatingRibbonShowing();
    if (Page->TabEnabled() || !FShowNonSelectedTabs) {
        if (Index == Act && Shown) {
            F = {TA->ColorSelected(), TA->ColorSelectedTo(), TA->ColorMirrorSelected(), TA->ColorMirrorSelectedTo(), SelBorder,
                 SelText, TA->GradientSelected(), TA->GradientMirrorSelected()};
            if (Index == FHotPageIndex) {
                F.Border = SelHotBorder;
                Highlight = TA->HighLightColorSelectedHot();
            }
            if (Fading && Page->FGlowState == TGlowState::gsPush) {
                F.Color = BlendColors(F.Color, TA->ColorHot(), StepPush);
                F.ColorTo = BlendColors(F.ColorTo, TA->ColorHotTo(), StepPush);
                F.Mirror = BlendColors(F.Mirror, TA->ColorMirrorHot(), StepPush);
                F.MirrorTo = BlendColors(F.MirrorTo, TA->ColorMirrorHotTo(), StepPush);
                F.Border = BlendColors(F.Border, TA->BorderColorHot(), StepPush);
            } else if (Hover) {
                F.Border = BlendColors(SelHotBorder, SelBorder, StepHover);
            }
            if (Index == FDownPageIndex && !Designing()) {
                F.Border = TA->BorderColorDown();
                Highlight = TA->HighLightColorDown();
            }
        } else if (Index == FHotPageIndex) {
            F = HotFace;
            Highlight = TA->HighLightColorHot();
            if (Hover) HoverBlend(FShowNonSelectedTabs ? NormalFace : BackFace);
        } else if (FShowNonSelectedTabs) {
            F = NormalFace;
            if (Hover) {
                F = HotFace;
                HoverBlend(NormalFace);
            }
        } else {
            DrawFace = false;
            F.Text = Page->TabEnabled() ? TA->TextColor() : TA->TextColorDisabled();
            F.Gradient = TA->GradientHot();
            F.GradientMirror = TA->GradientMirrorHot();
            if (Hover) {
                DrawFace = true;
                const TColor Text = F.Text;
                F = HotFace;
                F.Text = Text;
                HoverBlend(BackFace);
            }
        }
    } else {
        F = {TA->ColorDisabled(), TA->ColorDisabledTo(), TA->ColorMirrorDisabled(), TA->ColorMirrorDisabledTo(),
             TA->BorderColorDisabled(), TA->TextColorDisabled(), TA->GradientDisabled(), TA->GradientMirrorDisabled()};
    }
    if (Focused() && Index == Act) {
        F = HotFace;
        F.Border = SelHotBorder;
        F.Text = TA->TextColorHot();
        Highlight = TA->HighLightColorSelected();
        DrawFace = Focus = true;
    }

    // A tab without a face stands on its Office group's header colour: its text takes the group's
    // colour where its own would not read there.
    if (!DrawFace && GA && (FGroupStyle == TGroupStyle::gsOffice2013 || FGroupStyle == TGroupStyle::gsOffice2016) &&
        GA->Background() != clNone && ContrastRatio(F.Text, GA->Background()) < 3)
        F.Text = ReadableTextColor(GA->Color(), GA->Background());
    if (DrawFace) DrawTabFace(C, Index, R, F, Highlight, Focus || Hover, GlassTabs);
    DrawTabText(C, Page, Index, R, F.Text, GlassTabs);
    // The face alone does not show the focus in every look (the flat ones give the focused tab the
    // face it has anyway): a keyboard user sees the dotted frame of a focused tab.
    if (Focus) C->DrawFocusRect({R.Left + 2, R.Top + 2, R.Right - 2, R.Bottom - 2});

    if (!OffScreen) return;
    if (GlassTabs) {
        TBitmap Part(S.Width(), S.Height());
        BitBlt(Part.Canvas()->Handle(), 0, 0, S.Width(), S.Height(), C->Handle(), S.Left, S.Top, SRCCOPY);
        DrawGraphicGDIP(nullptr, Canvas(), S.TopLeft(), &Part, false);
    } else {
        BitBlt(Canvas()->Handle(), S.Left, S.Top, S.Width(), S.Height(), C->Handle(), S.Left, S.Top, SRCCOPY);
    }
}

void TVazToolBarPager::DrawTabFace(TCanvas* C, Integer Index, const TRect& R, const TTabFace& F, TColor Highlight,
                                   bool Soft, bool GlassTabs) {
    DrawVistaGradient(C, R, F.Color, F.ColorTo, F.Mirror, F.MirrorTo, F.Border, F.Gradient, F.GradientMirror, FTabRoundEdges);
    if (FTabRoundEdges) {
        TCanvas* From = GlassTabs ? C : Canvas();
        const TColor TopLeft[] = {From->Pixels(R.Left - 1, R.Top - 1), From->Pixels(R.Left + 1, R.Top - 1), From->Pixels(R.Left - 1, R.Top)};
        C->SetPixels(R.Left, R.Top, TopLeft[0]);
        C->SetPixels(R.Left + 1, R.Top, TopLeft[1]);
        C->SetPixels(R.Left, R.Top + 1, TopLeft[2]);
        const TColor TopRight = IsLastOfTabGroup(Index) ? From->Pixels(R.Left - 1, R.Top - 1) : From->Pixels(R.Right + 1, R.Top);
        C->SetPixels(R.Right - 1, R.Top, TopRight);
        C->SetPixels(R.Right - 2, R.Top, TopRight);
        C->SetPixels(R.Right - 1, R.Top + 1, TopRight);
    }
    const bool Show3D = GetShow3D();
    if (Show3D) Line(C, BlendColors(clWhite, F.Color, Soft ? 20 : 50), R.Left + 3, R.Top + 3, R.Right - 3, R.Top + 3);
    const TColor Shadow = FCurrentToolBarStyler->TabAppearance()->ShadowColor();
    if (Shadow != clNone && !GlassTabs && GetShadow()) {
        Line(C, Shadow, R.Right, R.Top + 3, R.Right, R.Bottom - 4);
        if (!IsLastOfTabGroup(Index))
            Line(C, BlendColors(Shadow, FCurrentToolBarStyler->TabAppearance()->BackGround()->Color(), 40), R.Right + 1,
                 R.Top + 4, R.Right + 1, R.Bottom - 4);
    }
    if (!Show3D || Highlight == clNone) return;
    const bool ScenicGlass = GlassTabs && GetScenicRibbonFlag();
    if (ScenicGlass && !(Index == FHotPageIndex && Index != FActivePageIndex)) return;
    Line(C, ScenicGlass ? Highlight : BlendColors(F.Color, F.Border, 80), R.Left + 3, R.Top + 1, R.Right - 3, R.Top + 1);
    Line(C, Highlight, R.Left + 1, R.Top + 3, R.Left + 1, R.Bottom - 5);
    Line(C, Highlight, R.Right - 2, R.Top + 3, R.Right - 2, R.Bottom - 5);
}

void TVazToolBarPager::DrawTabText(TCanvas* C, TVazPage* Page, Integer Index, const TRect& R, TColor TextColor, bool GlassTabs) {
    const Integer Group = GetTabGroupIndexOfTab(Index);
    const Integer LeftMargin = Group >= 0 ? FTabGroups->Items(Group)->FTabCurrentExtraXMargin + FCurrentGroupTabLeftMargin
                                          : FCurrentTabLeftMargin;
    TRect X{R.Left + LeftMargin, R.Top, R.Right, R.Bottom};
    if ((FImages || FDisabledImages) && Page->ImageIndex() >= 0) {
        TCustomImageList* List = Page->Enabled() || !FDisabledImages ? FImages : FDisabledImages;
        if (List) {
            List->Draw(C, X.Left, R.Top + (R.Height() - List->Height()) / 2, Page->ImageIndex(), Page->Enabled() || List == FDisabledImages);
            X.Left += List->Width() + 2;
        }
    }
    X.Right -= 2;
    if (GlassTabs && GetScenicRibbonFlag()) X.Bottom -= 4;
    const bool Selected = Index == FActivePageIndex || (GlassTabs && Index == FHotPageIndex);
    if (GlassTabs && Selected) OffsetRect(&X, 1, 0);
    if (X.Width() <= 0 || X.Height() <= 0) return;
    // The caption is written on a copy of the face as wide as the unsqueezed text, and as much of
    // it as the tab has room for goes back: a squeezed tab cuts its caption short.
    const Integer Full = Page->FTabRealClientWidth + FTabSettings->LeftMargin() + FTabSettings->RightMargin() +
                         (IsGlassActive(true) ? 6 : 0) - LeftMargin;
    const Integer W = std::max(Full, X.Width()), H = X.Height();
    TBitmap Text(W, H);
    BitBlt(Text.Canvas()->Handle(), 0, 0, X.Width(), H, C->Handle(), X.Left, X.Top, SRCCOPY);
    TFont Font;
    PrepareTabFont(Index, &Font);
    Font.SetColor(TextColor);
    Text.Canvas()->Font()->Assign(&Font);
    const TAntiAlias AA = GlassTabs && FAntiAlias == TAntiAlias::aaNone ? TAntiAlias::aaAntiAlias : FAntiAlias;
    TRect Done{};
    DrawGDIPTextEx(Text.Canvas(), TAlignment::taLeftJustify, {0, 0, W, H}, Page->Caption(), Page->WideCaption(), &Font,
                   Page->Enabled(), true, AA, false, clNone, GlassTabs, Done);
    BitBlt(C->Handle(), X.Left, X.Top, X.Width(), H, Text.Canvas()->Handle(), 0, 0, SRCCOPY);
}

// ---------------------------------------------------------------------------------------------
// Tab-group headers

// Only the headers the paint's clip reaches are drawn: a child painting its background over the
// pager, or a repaint of one tab, draws none of the others.
void TVazToolBarPager::DrawTabGroups() {
    if (FHideState) return;
    TCanvas* C = Canvas();
    const TRect Clip = C->ClipRect();
    // Headers stand between the pager's top and the tabs' bottom, their edges 1 px outside them.
    const auto Missed = [&Clip](const TRect& R) {
        return R.Right + 1 <= Clip.Left || R.Left - 1 >= Clip.Right || R.Bottom <= Clip.Top || R.Top >= Clip.Bottom;
    };
    if (Missed({Clip.Left, ClientRect().Top, Clip.Right, GetTabsRect().Bottom})) return;
    const bool Scrolled = FTabScroller->Position() >= 1;
    const bool Office = FGroupStyle == TGroupStyle::gsOffice2013 || FGroupStyle == TGroupStyle::gsOffice2016;
    const TTabAppearance* Edge = FItones && FTabAppearance ? FTabAppearance.get() : FCurrentToolBarStyler->TabAppearance();
    for (const Integer I : FTabGroups->GroupsInRow(VazPageCount())) {
        bool Visible1 = true, Visible2 = true;
        TRect R = GetTabGroupRect(I, Visible1, Visible2);
        if (FGroupStyle == TGroupStyle::gsWindows8) R.Left -= 1;
        if (R.Left < 0 || R.Right < 0 || Missed(R)) continue;
        TTabGroupItem* Item = FTabGroups->Items(I);
        TGroupAppearance* GA = HeaderAppearance(Item);
        TColor Color = GA->Color(), ColorTo = GA->ColorTo(), Mirror = GA->ColorMirror(), MirrorTo = GA->ColorMirrorTo(),
               Text = GA->TextColor();
        if (Office) {
            ColorTo = Mirror = MirrorTo = clNone;
            if (Item->DefaultAppearance()) Text = Color;
        }
        if (FGroupStyle == TGroupStyle::gsWindows8) Text = clBlack;
        TRect H = R;
        H.Bottom = GetTabsArea().Top + (FGroupStyle == TGroupStyle::gsWindows8 ? 2 : 0);
        if (Office) {
            DrawVistaGradient(C, {R.Left, 1, R.Right, 4}, Color, clNone, clNone, clNone, clNone, GA->Gradient(), GA->GradientMirror(), false);
            C->Brush()->SetColor(GA->Background());
            if (GA->Background() != clNone) C->FillRect({R.Left, 4, R.Right, R.Bottom});
            H.Bottom = GetTabsArea().Top + 2;
        } else if (FIsAeroVista) {
            H.Top += 8;
        } else {
            H.Top += FGroupStyle == TGroupStyle::gsClassic ? 8 : 4;
            if (!Scrolled) DrawVistaGradient(C, H, Color, ColorTo, Mirror, MirrorTo, clNone, GA->Gradient(), GA->GradientMirror(), false);
        }
        DrawGroupEdges(C, R, H, GA, MirrorTo, Visible2, Scrolled, Edge);
        DrawGroupCaption(C, Item, H, GA, Text, Scrolled);
    }
}

TGroupAppearance* TVazToolBarPager::HeaderAppearance(TTabGroupItem* Item) const {
    if (!Item->DefaultAppearance()) return Item->GroupAppearance();
    if (FItones && FGroupStyle != TGroupStyle::gsOffice2013 && FGroupStyle != TGroupStyle::gsOffice2016 && FGroupAppearance)
        return FGroupAppearance.get();
    return FCurrentToolBarStyler->GroupAppearance();
}

void TVazToolBarPager::DrawGroupEdges(TCanvas* C, const TRect& R, const TRect& H, TGroupAppearance* GA, TColor MirrorTo,
                                      bool RightShown, bool Scrolled, const TTabAppearance* Edge) {
    if (!Scrolled) {
        if ((FIsAeroVista && IsGlassActive(false)) || FGroupStyle == TGroupStyle::gsWindows8) {
            HDC DC = C->Handle();
            if (FGroupStyle != TGroupStyle::gsWindows8)
                DrawAlphaGradient(DC, {R.Left, H.Bottom, R.Right, R.Bottom - 20}, MirrorTo, 1, 90);
            const TColor Outer = BlendColors(MirrorTo, clWhite, 20);
            DrawGDIPGradientRect(DC, {R.Left, H.Bottom, R.Left + 1, R.Bottom - 8}, Outer, Outer, 1, 255);
            DrawGDIPGradientRect(DC, {R.Right, H.Bottom, R.Right + 1, R.Bottom - 8}, Outer, Outer, 1, 255);
            DrawGDIPGradientRect(DC, {R.Left + 1, H.Bottom, R.Left + 2, R.Bottom - 8}, GA->BorderColor(), GA->BorderColor(), 50, 255);
            DrawGDIPGradientRect(DC, {R.Right - 1, H.Bottom, R.Right, R.Bottom - 8}, GA->BorderColor(), GA->BorderColor(), 50, 255);
            return;
        }
        if (FGroupStyle == TGroupStyle::gsClassic) {
            const TColor Caption = FCurrentToolBarStyler->PagerCaption()->Color();
            Line(C, BlendColors(MirrorTo, clBlack, 80), R.Left, H.Bottom, R.Right, H.Bottom);
            VazToolBar::DrawGradientRect(C, Caption, GA->BorderColor(), 40, {R.Left, R.Top + 6, R.Left + 1, H.Bottom + 1}, false);
            VazToolBar::DrawGradientRect(C, Caption, GA->BorderColor(), 40, {R.Right - 1, R.Top + 6, R.Right, H.Bottom + 2}, false);
        }
    }
    if ((GetScenicRibbonFlag() && FTabScroller->Max() >= 1) || (FItones && FOffice2013 && FGroupStyle == TGroupStyle::gsOffice2013)) return;
    const TColor Back = Edge->BackGround()->Color();
    VazToolBar::DrawGradientRect(C, GA->BorderColor(), Back, 40, {R.Left, H.Bottom, R.Left + 1, R.Bottom}, false);
    if (RightShown) VazToolBar::DrawGradientRect(C, GA->BorderColor(), Back, 40, {R.Right - 1, H.Bottom, R.Right, R.Bottom}, false);
}

void TVazToolBarPager::DrawGroupCaption(TCanvas* C, TTabGroupItem* Item, const TRect& H, TGroupAppearance* GA, TColor Text,
                                        bool Scrolled) {
    TRect T{H.Left + 3, H.Top, H.Right, H.Bottom};
    TAlignment Alignment = Item->CaptionAlignment();
    TFont Font;
    AssignScreenFont(&Font, GA->Font());
    Font.SetColor(Text);
    C->Font()->Assign(&Font);
    if ((FImages || FDisabledImages) && Item->ImageIndex() >= 0 && !Scrolled) {
        TCustomImageList* List = Enabled() ? FImages : FDisabledImages ? FDisabledImages : FImages;
        if (List) {
            const String& Shown = Item->WideCaption().empty() ? Item->Caption() : Item->WideCaption();
            TRect Measured{0, 0, 1000, 100};
            DrawTextW(C->Handle(), Shown.c_str(), int(Shown.size()), &Measured, DT_CALCRECT | DT_SINGLELINE);
            const Integer W = Measured.Width() + Integer(Shown.size());
            Integer X = T.Left;
            if (Alignment == TAlignment::taRightJustify) X = H.Right - List->Width() - W - 6;
            else if (Alignment == TAlignment::taCenter) X = H.Left + (H.Width() - List->Width() - W - 3) / 2;
            X = std::max(X, T.Left);
            List->Draw(C, X, H.Top + (H.Height() - List->Height()) / 2, Item->ImageIndex(), Enabled() || List == FDisabledImages);
            T.Left = X + List->Width() + 3;
            Alignment = TAlignment::taLeftJustify;
        }
    }
    if (FIsAeroVista || Scrolled) return;
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    TRect Done{};
    DrawGDIPText(C, Alignment, DT_SINGLELINE | DT_VCENTER | DT_PATH_ELLIPSIS, T, Item->Caption(), Item->WideCaption(), &Font,
                 Enabled(), true, FAntiAlias, true, false, Done);
}

// ---------------------------------------------------------------------------------------------
// Built-in tab scroller: two 1-pixel arrows

void TVazToolBarPager::DrawScroller() {
    if (!FTabScroller->Visible()) return;
    const TTabAppearance* TA = CurrentTabAppearance();
    const auto Arrow = [&](const TRect& Half, bool Back) {
        const bool Can = Back ? FTabScroller->CanGoBack() : FTabScroller->CanGoForward();
        const bool Down = Back ? FScrollerDownLeftBtn : FScrollerDownRightBtn, Hot = Back ? FScrollerHoverLeftBtn : FScrollerHoverRightBtn;
        const TColor Color = !Can ? TColor(0x808080) : Down ? TA->ColorSelected() : Hot ? TA->ColorMirrorHotTo() : TA->TextColor();
        TCanvas* C = Canvas();
        const Integer L = Half.Left, A = Half.Top + (Half.Height() - 12) / 2;
        const Integer Tip = Back ? 9 : 3, Dir = Back ? -1 : 1;
        Line(C, Color, L + Tip, A, L + Tip, A + 8);
        Line(C, Color, L + Tip, A, L + Tip + 4 * Dir, A + 4);
        Line(C, Color, L + Tip, A + 8, L + Tip + 5 * Dir, A + 3);
        Line(C, Color, L + Tip + Dir, A + 2, L + Tip + Dir, A + 7);
        Line(C, Color, L + Tip + 2 * Dir, A + 3, L + Tip + 2 * Dir, A + 6);
        C->SetPixels(L + 6, A + 4, Color);
    };
    Arrow(GetScrollerLeftRect(), true);
    Arrow(GetScrollerRightRect(), false);
}

void TVazToolBarPager::SetShowNonSelectedTabs(bool Value) {
    if (Value == FShowNonSelectedTabs) return;
    FShowNonSelectedTabs = Value;
    InvalidateTab(-1);
}

// ---------------------------------------------------------------------------------------------
// Caption layer

TCaptionLayer::TCaptionLayer(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle.Exclude(TControlStyleItem::csOpaque);
    FControlStyle.Include(TControlStyleItem::csParentBackground);
    SetText("");
    FRefGlowButton = new TVazGlowButton(this);
    FRefGlowButton->SetParent(this);
    FRefGlowButton->SetBounds(1, 1, 1, 1);
    FRefGlowButton->SetTransparent(true);
    FRefGlowButton->SetTabStop(false);
}

void TCaptionLayer::Loaded() {
    TCustomControl::Loaded();
    FOldCursor = Cursor();
}

void TCaptionLayer::Dispatch(TMessage& Message) {
    switch (Message.Msg) {
        case WM_ERASEBKGND:
            Message.Result = 1;
            return;
        case WM_PAINT: {
            PAINTSTRUCT PS;
            BeginPaint(Handle(), &PS);
            String Text = this->Text();
            TRect R = ClientRect();
            TAlignment Alignment = TAlignment::taLeftJustify;
            if (OnTextPaint) OnTextPaint(this, Text, R, Alignment);
            EndPaint(Handle(), &PS);
            return;
        }
        case WM_LBUTTONDBLCLK:
            TCustomControl::Dispatch(Message);
            if (OnDoubleClick) OnDoubleClick(this, GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
            return;
        default:
            TCustomControl::Dispatch(Message);
    }
}

void TCaptionLayer::Paint() {
    String Text = this->Text();
    TRect R = ClientRect();
    TAlignment Alignment = TAlignment::taLeftJustify;
    if (OnTextPaint) OnTextPaint(this, Text, R, Alignment);
    else DrawGlassCaption(this, Text, R, false, NoRect, FBackColor, false);
    FRef = !FRef;
    if (FRef) FRefGlowButton->Invalidate();
}

void TCaptionLayer::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseDown(Button, Shift, X, Y);
    if (Button != TMouseButton::mbLeft) {
        if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
        return;
    }
    if (Y >= 0 && Y <= 5) {
        FResizing = true;
        FResizingClip = TResizingClip::rcTop;
        FMouseY = 0;
        return;
    }
    TCustomForm* Form = GetParentForm(this);
    if (Form && Form->WindowState() == TWindowState::wsMaximized) SendMessage(Form->Handle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TCaptionLayer::MouseMove(TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseMove(Shift, X, Y);
    TCustomForm* Form = GetParentForm(this);
    if (!Form || Form->WindowState() == TWindowState::wsMaximized) return;
    const TFormBorderStyle Style = Form->BorderStyle();
    if (Style == TFormBorderStyle::bsSingle || Style == TFormBorderStyle::bsDialog || Style == TFormBorderStyle::bsToolWindow) return;
    SetCursor(Y >= 0 && Y <= 5 ? crSizeNS : FOldCursor);
    if (FResizing && FResizingClip == TResizingClip::rcTop && Shift.Contains(TShiftStateItem::ssLeft)) {
        Form->SetTop(Form->Top() + Y - FMouseY);
        Form->SetHeight(Form->Height() + FMouseY - Y);
        FMouseY = 0;
    }
}

void TCaptionLayer::MouseUp(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    TCustomControl::MouseUp(Button, Shift, X, Y);
    FResizing = false;
}
