// Painting one item: its strip of the window's icon bar and background, the side bar with the
// first item, then the separator or the item's state, glyph, caption, notes and shortcut.
#include <algorithm>

#include "graphics/VazStyleIF.h"
#include "platform/forms/ActnList.h"
#include "platform/forms/Forms.h"
#include "platform/forms/ImgList.h"
#include "platform/forms/Themes.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/Menu.h"
#include "toolbarlook/VazMenuUtilPrivate.h"

using VazMenus::TGradientDirection;

namespace {

using enum TOwnerDrawStateItem;

// What every step of painting one item needs.
struct TPaint {
    TMenuItem* Item;
    TCanvas* Canvas;
    IVazMenu* Menu;
    TCustomVazMenuStyler* Styler;
    Single Scale;
    TOwnerDrawState State;
    bool Root;       // a menu-bar item
    Integer W;       // the icon bar's width
};

HMENU ParentHandle(TMenuItem* Item) { return Item->Parent() ? Item->Parent()->Handle() : nullptr; }

// The menu window's rectangle from the origin, less the arrow margin: the union of its items,
// which fill the window's client area (one look-up rather than one per item of the menu).
TRect MenuWindowRect(TMenuItem* Item, TCanvas* Canvas) {
    HWND Wnd = WindowFromDC(Canvas->Handle());
    TRect Union{};
    if (!Wnd || !GetClientRect(Wnd, &Union)) {
        HMENU Menu = ParentHandle(Item);
        for (int I = 0; Menu && I < GetMenuItemCount(Menu); ++I) {
            TRect R;
            if (GetMenuItemRect(Wnd, Menu, UINT(I), &R)) UnionRect(&Union, &Union, &R);
        }
    }
    OffsetRect(&Union, -Union.Left, -Union.Top);
    Union.Right -= MenuArrowMargin();
    return Union;
}

bool IsFirstVisible(TMenuItem* Item) {
    TMenuItem* Parent = Item->Parent();
    for (Integer I = 0; Parent && I < Parent->Count(); ++I)
        if (Parent->Items(I)->Visible()) return Parent->Items(I) == Item;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Side bar

void DrawSideBarCaption(const TPaint& P, const TRect& B) {
    TSideBar* Bar = P.Styler->SideBar();
    TCanvas* C = P.Canvas;
    C->Font()->Assign(Bar->Font());
    const bool DownToUp = Bar->Direction() == TDirection::dDownToUp;
    HFONT Rotated = CreateRotatedMenuFont(C->Font(), DownToUp ? 90 : -90);
    HDC DC = C->Handle();
    HGDIOBJ Old = SelectObject(DC, Rotated);
    SIZE Extent{};
    GetTextExtentPoint32(DC, Bar->Caption().c_str(), int(Bar->Caption().size()), &Extent);
    const Integer CX = Extent.cx, CY = Extent.cy, BarSize = Integer(Round(P.Scale * Bar->Size()));
    Integer X = Integer(Round((BarSize - CY) / 2.0 - 0.5));
    Integer Y;
    const TAlignment A = Bar->Alignment();
    if (A == TAlignment::taCenter) {
        Y = Integer(Round((B.Height() + CX) / 2.0 - 0.5));
    } else if ((A == TAlignment::taRightJustify) == DownToUp) {
        Y = Bar->OffsetY() + CX;
    } else {
        Y = B.Height() - Bar->OffsetY();
        VazMenus::TBackground* Image = Bar->Image();
        if (Image->HasImage() && (Image->Position() == TBackgroundPosition::bpBottomLeft ||
                                  Image->Position() == TBackgroundPosition::bpBottomRight))
            Y -= Image->Image()->Height();
    }
    if (!DownToUp) {
        Y -= CX;
        X += CY + 1;
    }
    SetBkMode(DC, TRANSPARENT);
    TRect Clip = B;
    ++Clip.Bottom;
    const auto Out = [&](Integer At, Integer Top, TColor Color) {
        SetTextColor(DC, ColorToRGB(Color));
        ExtTextOut(DC, B.Left + At, B.Top + Top, ETO_CLIPPED, &Clip, Bar->Caption().c_str(), UINT(Bar->Caption().size()),
                   nullptr);
    };
    const Integer Depth = Bar->Depth();
    if (Bar->HighlightColor() != clNone) Out(X - Depth, Y + Depth, Bar->HighlightColor());
    if (Bar->ShadowColor() != clNone) Out(X + Depth, Y - Depth, Bar->ShadowColor());
    // The default white caption on the default near-white bar would not show: it turns dark there.
    VazMenus::TBackground* Back = Bar->Background();
    const TColor Behind = BlendColors(Back->Color(), Back->ColorTo() == clNone ? Back->Color() : Back->ColorTo(), 50);
    Out(X, Y, ReadableTextColor(Bar->Font()->Color(), Behind));
    SelectObject(DC, Old);
    DeleteObject(Rotated);
    SetBkMode(DC, OPAQUE);
}

void DrawSideBar(const TPaint& P, const TRect& M) {
    TSideBar* Bar = P.Styler->SideBar();
    const TRect B{M.Left, M.Top, M.Left + SideBarWidth(P.Styler, P.Scale), M.Bottom};
    DrawMenuBackground(P.Canvas, B, Bar->Background(), true);
    if (Bar->Image()->Color() != clNone && Bar->Image()->HasImage()) DrawMenuBackground(P.Canvas, B, Bar->Image(), true);
    DrawSideBarCaption(P, B);
    const TRect Splitter{B.Right - Bar->SplitterWidth(), B.Top, B.Right, B.Bottom};
    if (Bar->BorderColor() != clNone) {
        P.Canvas->Brush()->SetColor(Bar->BorderColor());
        P.Canvas->FrameRect({B.Left, B.Top, Splitter.Left, B.Bottom});
    }
    if (Bar->SplitterColor() != clNone)
        MenuGradientLine(P.Canvas, Splitter, Bar->SplitterColor(), Bar->SplitterColorTo(), TGradientDirection::gdVertical,
                         Bar->SplitterGradientType(), Bar->SplitterGradientWidth(), Bar->SplitterMargin());
}

// ---------------------------------------------------------------------------------------------
// The menu bar's band

// The MDI frame for the menu of an MDI child form, else the menu's window.
HWND BarWindow(TMenu* Menu) {
    auto* Main = dynamic_cast<TMainMenu*>(Menu);
    HWND Wnd = Main ? Main->Window() : nullptr;
    auto* Form = dynamic_cast<TForm*>(Menu->Owner());
    if (Form && Form->FormStyle() == TFormStyle::fsMDIChild && Form->HandleAllocated()) Wnd = GetParent(GetParent(Form->Handle()));
    return Wnd;
}

// The width the bar keeps for a maximised MDI child's caption buttons: a slot for each button the
// bar shows, which the child's window styles decide (no system menu, no buttons; minimise and
// restore only where its border has those boxes), not the border icons alone.
Integer MDIButtonsWidth(TMenu* Menu) {
    auto* Form = dynamic_cast<TForm*>(Menu->Owner());
    if (!Form || (Form->FormStyle() != TFormStyle::fsMDIForm && Form->FormStyle() != TFormStyle::fsMDIChild)) return 0;
    TForm* Frame = Form;
    if (Form->FormStyle() == TFormStyle::fsMDIChild) Frame = dynamic_cast<TForm*>(FindControl(GetParent(GetParent(Form->Handle()))));
    if (!Frame || !Frame->ClientHandle()) return 0;
    BOOL Maximized = FALSE;
    auto Active = reinterpret_cast<HWND>(SendMessage(Frame->ClientHandle(), WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&Maximized)));
    if (!Active || !Maximized) return 0;
    const auto Style = GetWindowLongPtr(Active, GWL_STYLE);
    if (!(Style & WS_SYSMENU)) return 0;
    Integer Buttons = 1;  // close
    for (const auto Box : {WS_MINIMIZEBOX, WS_MAXIMIZEBOX}) Buttons += (Style & Box) != 0;
    return GetSystemMetrics(SM_CXMENUSIZE) * Buttons;
}

// The bar item is the last of its row: the next item lies in another row, or it is the window
// menu's last owner-drawn item.
bool IsLastOfRow(TMenuItem* Item) {
    TMenu* Menu = Item->GetParentMenu();
    auto* Owner = dynamic_cast<TWinControl*>(Menu->Owner());
    HWND Wnd = Owner && Owner->HandleAllocated() ? Owner->Handle() : nullptr;
    if (Wnd) {
        TRect Mine, Next;
        const Integer Index = Item->MenuIndex();
        if (GetMenuItemRect(Wnd, Menu->Handle(), UINT(Index), &Mine) &&
            GetMenuItemRect(Wnd, Menu->Handle(), UINT(Index + 1), &Next) && !IsRectEmpty(&Next) && Next.Top != Mine.Top)
            return true;
    }
    HMENU Bar = Wnd ? GetMenu(Wnd) : nullptr;
    for (int I = Bar ? GetMenuItemCount(Bar) - 1 : -1; I >= 0; --I) {
        MENUITEMINFO Info;
        Info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_SUBMENU;
        if (!GetMenuItemInfo(Bar, UINT(I), TRUE, &Info) || Info.fType != MFT_OWNERDRAW) continue;
        return Info.wID == Item->Command() || (Item->Count() > 0 && Info.hSubMenu == Item->Handle());
    }
    return false;
}

void DrawBarBand(const TPaint& P, const TRect& R) {
    TRootItem* Root = P.Styler->RootItem();
    if (Root->Color() == clNone) return;
    TMenu* Menu = P.Menu->GetMenu();
    HWND W0 = BarWindow(Menu);
    TRect Window, Client;
    GetWindowRect(W0, &Window);
    GetClientRect(W0, &Client);
    POINT Origin{0, 0};
    ClientToScreen(W0, &Origin);
    TRect C{Origin.X - Window.Left, R.Top, Origin.X - Window.Left + Client.Width(), R.Bottom};
    TRect Paint = R;
    if (IsLastOfRow(P.Item)) {
        Paint.Right = C.Right - MDIButtonsWidth(Menu);
        HWND Painted = WindowFromDC(P.Canvas->Handle());
        if (Painted && Painted != W0) {
            TRect G;
            GetClientRect(Painted, &G);
            Paint.Right += G.Width() - C.Width();
            C.Right = std::max(C.Right, C.Right + G.Width() - C.Width() + 50);
        } else {
            C.Right += 100;
        }
    } else {
        C.Right += 100;
    }
    MenuGradientSlice(P.Canvas, C, Paint, Root->GradientDirection(), Root->Color(), Root->ColorTo());
}

// ---------------------------------------------------------------------------------------------
// The item itself

TColor DisabledTextColor() {
    TColor Color = clBtnShadow;
    TCustomStyleServices* Style = StyleServices();
    if (Style->Enabled() &&
        !Style->GetElementColor(Style->GetElementDetails(TThemedMenu::tmPopupItemDisabled), TElementColor::ecTextColor, Color))
        Color = clBtnShadow;
    return Color;
}

// The font the text routine draws the item's caption in, into the canvas.
void TakeTextFont(const TPaint& P) {
    TFont* Font = P.Canvas->Font();
    const bool Selected = P.State.Contains(odSelected);
    // A font of the styler's is scaled for every role, as measuring scales it.
    const auto Take = [&](bool SystemFont, TFont* Own) {
        if (SystemFont) Font->Assign(Screen->MenuFont());
        else AssignScaledFont(Font, Own, P.Scale);
    };
    if (P.Root) {
        TRootItem* Root = P.Styler->RootItem();
        Take(Root->UseSystemFont(), Root->Font());
        if (Selected && Root->SelectedTextColor() != clNone) Font->SetColor(Root->SelectedTextColor());
        else if (P.State.Contains(odHotLight) && Root->HoverTextColor() != clNone) Font->SetColor(Root->HoverTextColor());
    } else if (!Selected) {
        Take(P.Styler->UseSystemFont(), P.Styler->Font());
    } else {
        Take(P.Styler->SelectedItem()->UseSystemFont(), P.Styler->SelectedItem()->Font());
    }
    if (P.Item->Default()) Font->SetStyle(Font->Style() + TFontStyles{TFontStyle::fsBold});
    if (!P.Item->Enabled()) Font->SetColor(DisabledTextColor());
}

TGPStringFormat* NoWrapFormat(TGPStringFormat& Format, StringAlignment Alignment) {
    Format.SetHotkeyPrefix(HotkeyPrefix::HotkeyPrefixShow);
    Format.SetAlignment(Alignment);
    return &Format;
}

// Text in R with Format; measures (R takes the box) when Format has DT_CALCRECT.
void MenuText(const TPaint& P, String Text, TRect& R, UINT Format) {
    TCanvas* C = P.Canvas;
    TRect Own;
    const Integer TabWidth =
        GetMenuItemRect(nullptr, ParentHandle(P.Item), UINT(P.Item->MenuIndex()), &Own) ? Own.Width() : R.Width();
    if (P.Menu->GetMenu()->BiDiMode() == TBiDiMode::bdRightToLeft) Format |= DT_RIGHT | DT_RTLREADING;
    BOOL Cues = TRUE;
    SystemParametersInfo(SPI_GETKEYBOARDCUES, 0, &Cues, 0);
    if (!Cues && !(GetKeyState(VK_MENU) & 0x8000)) Format |= DT_HIDEPREFIX;
    const bool Measuring = Format & DT_CALCRECT;
    if (Measuring && (Text.empty() || Text == "&")) Text += " ";
    C->Brush()->SetStyle(TBrushStyle::bsClear);
    TakeTextFont(P);
    const TAntiAlias AntiAlias = P.Styler->AntiAlias();
    HDC DC = C->Handle();
    const auto GdiPlusText = [&](const String& Line, TFont* Font, const TRect& Box, StringAlignment Alignment, bool Centre) {
        TGPGraphics Graphics(DC);
        Graphics.SetTextRenderingHint(AntiAlias == TAntiAlias::aaClearType ? TextRenderingHint::TextRenderingHintClearTypeGridFit
                                                                           : TextRenderingHint::TextRenderingHintAntiAlias);
        TGPStringFormat Format(StringFormatFlagsNoWrap);
        if (Centre) Format.SetLineAlignment(StringAlignment::StringAlignmentCenter);
        TGPSolidBrush Brush(ColorToARGB(Font->Color()));
        std::unique_ptr<TGPFont> GPFont(MenuGPFont(Graphics, Font));
        Graphics.DrawString(Line, INT(Line.size()), GPFont.get(), MakeGPRectF(REAL(Box.Left), REAL(Box.Top), REAL(Box.Width()), REAL(Box.Height())),
                            NoWrapFormat(Format, Alignment), &Brush);
    };
    // Only a text with note lines takes the notes' layout: the shortcut of a noted item is
    // right-aligned like any other.
    if (P.Menu->GetShowNotes() && Text.find("\\n") != String::npos) {
        const std::vector<String> Parts = SplitNotes(Text);
        TFont NotesFont;
        NotesFont.Assign(P.State.Contains(odSelected) ? P.Styler->SelectedItem()->NotesFont() : P.Styler->NotesFont());
        if (!P.Item->Enabled()) NotesFont.SetColor(DisabledTextColor());
        // The note lines start below the caption's line, on either road, a step apart as measured.
        Integer Y = R.Top + C->TextHeight("gh");
        if (AntiAlias == TAntiAlias::aaNone) {
            TRect Line = R;
            DrawTextW(DC, Parts[0].c_str(), int(Parts[0].size()), &Line, DT_SINGLELINE);
        } else {
            GdiPlusText(Parts[0], C->Font(), R, StringAlignment::StringAlignmentNear, false);
        }
        TFont Caption;
        Caption.Assign(C->Font());
        C->Font()->Assign(&NotesFont);
        const Integer Step = MenuNoteStep(C, AntiAlias);
        for (size_t I = 1; I < Parts.size(); ++I, Y += Step) {
            TRect Note{R.Left, Y, R.Right, Y + Step};
            if (AntiAlias == TAntiAlias::aaNone)
                DrawTextW(C->Handle(), Parts[I].c_str(), int(Parts[I].size()), &Note, DT_SINGLELINE);
            else
                GdiPlusText(Parts[I], &NotesFont, Note, StringAlignment::StringAlignmentNear, false);
        }
        C->Font()->Assign(&Caption);
        return;
    }
    if (AntiAlias == TAntiAlias::aaNone) {
        const size_t Tab = Text.find('\t');
        if (Tab == String::npos) {
            DrawTextW(DC, Text.c_str(), int(Text.size()), &R, Format);
            return;
        }
        R.Right = TabWidth - 20;
        const String Before = Text.substr(0, Tab), After = Text.substr(Tab + 1);
        DrawTextW(DC, Before.c_str(), int(Before.size()), &R, Format);
        SetBkMode(DC, TRANSPARENT);
        DrawTextW(DC, After.c_str(), int(After.size()), &R, Format | DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
        return;
    }
    if (Measuring) return;
    // Measuring leaves R as it is on this road, so the line is centred here where the caller
    // centres the measured one; the lines of a caption with note separators start at its top.
    const bool Centre = P.Item->Caption().find("\\n") == String::npos;
    const StringAlignment Alignment = P.Root                ? StringAlignment::StringAlignmentCenter
                                      : (Format & DT_RIGHT) ? StringAlignment::StringAlignmentFar
                                                            : StringAlignment::StringAlignmentNear;
    GdiPlusText(Text, C->Font(), R, Alignment, Centre);
}

// The icon bar's box drawn for a check or radio mark.
void DrawMarkBox(const TPaint& P, const TRect& Q, bool Radio) {
    const bool Selected = P.State.Contains(odSelected);
    const bool Fill = !P.State.Contains(odDisabled);
    if (Radio) {
        const TColor From = Selected ? P.Styler->SelectedItem()->RadioColor() : P.Styler->IconBar()->RadioColor();
        const TColor To = Selected ? P.Styler->SelectedItem()->RadioColorTo() : P.Styler->IconBar()->RadioColorTo();
        const TGradientDirection D = Selected ? P.Styler->SelectedItem()->RadioGradientDirection()
                                              : P.Styler->IconBar()->RadioGradientDirection();
        const TColor Border = Selected ? P.Styler->SelectedItem()->RadioBorder() : P.Styler->IconBar()->RadioBorder();
        MenuGradientBox(P.Canvas, Q, Fill, From, To, D, Border);
    } else {
        const TColor From = Selected ? P.Styler->SelectedItem()->CheckColor() : P.Styler->IconBar()->CheckColor();
        const TColor To = Selected ? P.Styler->SelectedItem()->CheckColorTo() : P.Styler->IconBar()->CheckColorTo();
        const TGradientDirection D = Selected ? P.Styler->SelectedItem()->CheckGradientDirection()
                                              : P.Styler->IconBar()->CheckGradientDirection();
        const TColor Border = Selected ? P.Styler->SelectedItem()->CheckBorder() : P.Styler->IconBar()->CheckBorder();
        MenuGradientBox(P.Canvas, Q, Fill, From, To, D, Border);
    }
}

}  // namespace

// A glyph bitmap drawn transparent at G in the text colour clBtnText.
void DrawMenuGlyph(TCanvas* Canvas, TBitmap* Glyph, const TRect& G) {
    TBitmap Copy;
    Copy.Assign(Glyph);
    Copy.SetTransparent(true);
    // Glyphs are black on white; the arrow's corner pixel is black, so the key is named.
    Copy.SetTransparentColor(clWhite);
    const TColor Kept = Canvas->Font()->Color();
    Canvas->Font()->SetColor(clBtnText);
    // A 1-bit glyph takes the text colour for its black and the background colour for its white,
    // which is keyed out: white it must stay.
    SetTextColor(Canvas->Handle(), ColorToRGB(clBtnText));
    const COLORREF KeptBack = SetBkColor(Canvas->Handle(), RGB(255, 255, 255));
    Canvas->Draw(G.Left, G.Top, &Copy);
    SetBkColor(Canvas->Handle(), KeptBack);
    Canvas->Font()->SetColor(Kept);
}

namespace {

TRect Centred(const TRect& In, Integer Width, Integer Height) {
    TRect R = In;
    R.Right = (In.Left + In.Right + Width) / 2;
    R.Bottom = (In.Top + In.Bottom + Height) / 2;
    R.Left = R.Right - Width;
    R.Top = R.Bottom - Height;
    return R;
}

// Where an item's image comes from.
struct TImageSource {
    TCustomImageList* List = nullptr;  // drawn from
    bool ForceEnabled = false;
    bool Action = false;
};

TImageSource ImageSourceOf(const TPaint& P, bool HasActionImage) {
    TMenuItem* Item = P.Item;
    TCustomImageList* MenuDisabled = P.Menu->GetMenu() ? VazDisabledImages(P.Menu->GetMenu()) : nullptr;
    const bool Disabled = !Item->Enabled();
    if (HasActionImage) {
        auto* Action = dynamic_cast<TCustomAction*>(Item->Action());
        auto* Manager = dynamic_cast<TActionManager*>(Action->ActionList());
        const bool Large = P.Menu->GetActionImages() == TActionImage::aiLarge;
        if (Manager) {
            TCustomImageList* ManagerDisabled = Large ? Manager->LargeDisabledImages() : Manager->DisabledImages();
            if (Disabled && ManagerDisabled) return {ManagerDisabled, true, true};
            if (Disabled && MenuDisabled) return {MenuDisabled, false, true};
            return {Large ? Manager->LargeImages() : Manager->Images(), false, true};
        }
        if (Disabled && MenuDisabled) return {MenuDisabled, false, true};
        return {Action->ActionList()->Images(), false, true};
    }
    if (Disabled && MenuDisabled) return {MenuDisabled, true, false};
    return {P.Menu->GetMenu()->Images(), false, false};
}

bool HasActionImageOf(const TPaint& P) {
    auto* Action = dynamic_cast<TCustomAction*>(P.Item->Action());
    if (!Action || !Action->ActionList() || Action->ImageIndex() == -1) return false;
    if (P.Menu->GetActionImages() == TActionImage::aiLarge) {
        auto* Manager = dynamic_cast<TActionManager*>(Action->ActionList());
        return Manager && Manager->LargeImages() && Manager->LargeImages()->Count() > Action->ImageIndex();
    }
    TCustomImageList* Images = Action->ActionList()->Images();
    return Images && Action->ImageIndex() < Images->Count();
}

void DrawItemGlyphs(const TPaint& P, TRect& R, TRect& G) {
    TMenuItem* Item = P.Item;
    TRect Q{R.Left, R.Top + 1, R.Left + P.W - 1, R.Bottom - 1};
    const Integer Side = std::min(Q.Width(), Q.Height());
    Q = Centred(Q, Side, Side);
    TCustomImageList* Images = P.Menu->GetMenu()->Images();
    const bool HasImage = Images && Item->ImageIndex() >= 0 && Item->ImageIndex() < Images->Count();
    const bool HasActionImage = HasActionImageOf(P);
    const bool HasBitmap = Item->HasBitmap() && !HasImage;
    const bool CheckOnly = Item->Checked() && !P.Root && !HasImage && !HasBitmap;
    if (!(HasImage || HasActionImage || HasBitmap || CheckOnly)) return;
    G = Q;
    const TImageSource Source = ImageSourceOf(P, HasActionImage);
    if (Item->Checked()) DrawMarkBox(P, Q, false);
    const auto MoveToBar = [&](TRect& Glyph) {
        if (P.Root) OffsetRect(&Glyph, R.Left + 6 - Glyph.Left, 0);
    };
    if ((HasImage || HasActionImage) && Source.List) {
        G = Centred(Q, Source.List->Width(), Source.List->Height());
        MoveToBar(G);
        const Integer Index = Item->ImageIndex();
        if (Index < Source.List->Count()) {
            TCustomImageList* MenuDisabled = VazDisabledImages(P.Menu->GetMenu());
            if (Source.Action) Source.List->Draw(P.Canvas, G.Left, G.Top, Index, Source.ForceEnabled || Item->Enabled());
            else if (!Item->Enabled() && MenuDisabled) MenuDisabled->Draw(P.Canvas, G.Left, G.Top, Index, true);
            else Images->Draw(P.Canvas, G.Left, G.Top, Index, Item->Enabled());
        }
    } else if (CheckOnly) {
        TBitmap* Glyph = Item->RadioItem() ? P.Styler->Glyphs()->Radio() : P.Styler->Glyphs()->Check();
        G = Centred(Q, Glyph->Width(), Glyph->Height());
        MoveToBar(G);
        DrawMarkBox(P, Q, Item->RadioItem());
        DrawMenuGlyph(P.Canvas, Glyph, G);
    } else if (HasBitmap) {
        TBitmap* Bitmap = Item->Bitmap();
        G = Centred(Q, Bitmap->Width(), Bitmap->Height());
        MoveToBar(G);
        Bitmap->SetTransparent(true);
        Bitmap->SetTransparentMode(TTransparentMode::tmAuto);
        P.Canvas->Draw(G.Left, G.Top, Bitmap);
    }
}

void DrawItemState(const TPaint& P, const TRect& R) {
    if (P.Root) {
        TRootItem* Root = P.Styler->RootItem();
        if (P.State.Contains(odSelected)) {
            MenuMirrorBox(P.Canvas, R, true, Root->SelectedColor(), Root->SelectedColorTo(), Root->SelectedColorMirror(),
                          Root->SelectedColorMirrorTo(), Root->SelectedGradientDirection(), Root->SelectedBorderColor());
            if (P.Item->Count() > 0) {
                // The open item's box opens toward its drop-down.
                P.Canvas->Pen()->SetColor(P.Styler->Background()->Color());
                P.Canvas->MoveTo(R.Left, R.Bottom - 1);
                P.Canvas->LineTo(R.Right - 1, R.Bottom - 1);
            }
        } else if (P.State.Contains(odHotLight)) {
            MenuMirrorBox(P.Canvas, R, true, Root->HoverColor(), Root->HoverColorTo(), Root->HoverColorMirror(),
                          Root->HoverColorMirrorTo(), Root->HoverGradientDirection(), Root->HoverBorderColor());
        } else {
            DrawBarBand(P, R);
        }
        return;
    }
    if (!P.State.Contains(odSelected)) return;
    TSelectedItem* S = P.Styler->SelectedItem();
    MenuMirrorBox(P.Canvas, R, true, S->Color(), S->ColorTo(), S->ColorMirror(), S->ColorMirrorTo(), S->GradientDirection(),
                  S->BorderColor());
}

void DrawItemContent(const TPaint& P, TRect R) {
    TMenuItem* Item = P.Item;
    P.Styler->Glyphs()->UpdateResources(P.Scale);
    DrawItemState(P, R);
    TRect G{};
    DrawItemGlyphs(P, R, G);
    if (!P.Root && Item->Count() > 0 && !(SysLocale.MiddleEast && P.Menu->GetMenu()->BiDiMode() == TBiDiMode::bdRightToLeft)) {
        TBitmap* Arrow = P.Styler->Glyphs()->SubMenu();
        DrawMenuGlyph(P.Canvas, Arrow, Centred({R.Right - 8, R.Top, R.Right - 5, R.Bottom}, Arrow->Width(), Arrow->Height()));
    }
    if (!P.Root) R.Left += P.W + 8;
    else if (G.Width() > 0) R.Left += G.Width();
    const UINT Format = DT_SINGLELINE | DT_EXPANDTABS | (P.Root ? DT_CENTER : DT_LEFT);
    const TRect T = R;
    if (Item->Caption().find("\\n") == String::npos) MenuText(P, Item->Caption(), R, Format | DT_CALCRECT | DT_NOCLIP);
    OffsetRect(&R, 0, (T.Height() - R.Height()) / 2);
    if (P.Root) {
        R.Left = T.Left;
        R.Right = T.Right;
    }
    MenuText(P, Item->Caption(), R, Format);
    if (P.Root || Item->ShortCut() == scNone) return;
    R.Right = T.Right - 10;
    MenuText(P, MenuShortCutText(Item->ShortCut(), P.Menu->GetIntlKeybShortCuts()), R, DT_RIGHT);
}

void DrawSeparator(const TPaint& P, TRect R) {
    VazMenus::TSeparator* S = P.Styler->Separator();
    R.Left += P.W;
    const Integer Middle = R.Top + R.Height() / 2;
    MenuGradientLine(P.Canvas, {R.Left, Middle - S->Width() / 2, R.Right, Middle + (S->Width() + 1) / 2}, S->Color(),
                     S->ColorTo(), S->GradientDirection(), S->GradientType(), S->GradientWidth(), S->Margin());
}

}  // namespace

void DrawMenuItem(TMenuItem* Item, TCanvas* Canvas, TRect ARect, bool SideBar, TOwnerDrawState State) {
    IVazMenu* Menu = MenuOfItem(Item);
    if (!Menu) return;
    TCustomVazMenuStyler* Styler = Menu->GetCurrentMenuStyler();
    const Single Scale = MenuDPIScale();
    const TPaint P{Item, Canvas, Menu, Styler, Scale, State, IsMenuBarItem(Item), IconBarWidth(Styler, Scale)};
    const bool Bar = SideBar && !IsInNewColumn(Item);
    TMenuItem* Parent = Item->Parent();
    const Integer Extension =
        dynamic_cast<TPopupMenu*>(Menu->GetMenu()) && Parent && !Parent->Parent() && Item == Parent->Items(Parent->Count() - 1)
            ? ARect.Height()
            : 0;
    TRect R = ARect;
    if (Bar) R.Left += SideBarWidth(Styler, Scale);
    if (P.Root) {
        // A bar item whose window is gone is not painted at all.
        if (!State.Contains(odSelected) && !State.Contains(odHotLight) && Styler->RootItem()->Color() != clNone &&
            !IsWindow(BarWindow(Menu->GetMenu())))
            return;
    } else {
        const TRect M = MenuWindowRect(Item, Canvas);
        if (Bar && IsFirstVisible(Item)) DrawSideBar(P, M);
        MenuGradientSlice(Canvas, {R.Left, M.Top, R.Left + P.W, M.Bottom}, R, Styler->IconBar()->GradientDirection(),
                          Styler->IconBar()->Color(), Styler->IconBar()->ColorTo());
        if (Styler->IconBar()->SeparatorColor() != clNone) {
            Canvas->Pen()->SetColor(Styler->IconBar()->SeparatorColor());
            Canvas->MoveTo(R.Left + P.W - 1, M.Top);
            Canvas->LineTo(R.Left + P.W - 1, M.Bottom);
        }
        VazMenus::TBackground* Background = Styler->Background();
        TRect A{R.Left + P.W, R.Top, R.Right, R.Bottom};
        TRect Full{R.Left + P.W, M.Top, A.Right, M.Bottom};
        if (Background->MarginX() > 0 || Background->MarginY() > 0) {
            Canvas->Brush()->SetColor(Background->Color());
            Canvas->FillRect(A);
            InflateRect(&A, -Background->MarginX(), -Background->MarginY());
        }
        A.Bottom += Extension;
        Full.Bottom += Extension;
        MenuGradientSlice(Canvas, Full, A, Background->GradientDirection(), Background->Color(), Background->ColorTo());
        if (Background->HasImage()) {
            TBitmap* Layer = Styler->BackgroundBitmap();
            if (Layer->Width() != M.Width() || Layer->Height() != M.Height()) {
                Layer->SetSize(M.Width(), M.Height());
                DrawMenuBackground(Layer->Canvas(), M, Background, false);
            }
            Canvas->SetCopyMode(cmSrcCopy);
            Canvas->CopyRect(A, Layer->Canvas(), A);
        }
    }
    if (Item->IsLine()) DrawSeparator(P, R);
    else DrawItemContent(P, R);
    FrameMenuWindow(Item, Canvas);
}
