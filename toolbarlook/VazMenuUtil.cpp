// The menus' scale, the roles of items, measuring, shortcut texts and the drawing primitives.
#include "toolbarlook/VazMenuUtil.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/forms/Forms.h"
#include "platform/forms/ImgList.h"
#include "platform/rtl/SysUtils.h"
#include "toolbarlook/VazMenuUtilPrivate.h"

using VazMenus::TGradientDirection;
using VazMenus::TGradientType;

// ---------------------------------------------------------------------------------------------
// Scale and roles

Single MenuDPIScale() {
    TCustomForm* Main = Application->MainForm();
    const HWND Wnd = Main && Main->HandleAllocated() ? Main->Handle() : GetDesktopWindow();
    HDC DC = GetDC(Wnd);
    const Integer PPI = GetDeviceCaps(DC, LOGPIXELSX);
    ReleaseDC(Wnd, DC);
    return Single(PPI / 96.0);
}

Integer MenuArrowMargin() {
    static const Integer Margin = Integer(Round(17 * MenuDPIScale()));
    return Margin;
}

bool IsMenuBarItem(TMenuItem* Item) {
    auto* Menu = dynamic_cast<TMenu*>(Item->GetParentComponent());
    return Menu && !dynamic_cast<TVazPopupMenu*>(Menu);
}

bool IsMainMenuRoot(TMenuItem* Item) { return dynamic_cast<TMainMenu*>(Item->GetParentComponent()); }

bool IsFirstLevelItem(TMenuItem* Item) {
    TComponent* Parent = Item->GetParentComponent();
    if (dynamic_cast<TPopupMenu*>(Parent)) return true;
    auto* ParentItem = dynamic_cast<TMenuItem*>(Parent);
    return ParentItem && dynamic_cast<TMainMenu*>(ParentItem->GetParentComponent());
}

Integer MenuItemLevel(TMenuItem* Item) {
    Integer Ancestors = 0;
    for (TMenuItem* P = Item->Parent(); P; P = P->Parent()) ++Ancestors;
    return Ancestors - 1;
}

bool IsInNewColumn(TMenuItem* Item) {
    TMenuItem* Parent = Item->Parent();
    if (!Parent) return false;
    const Integer Index = Item->MenuIndex();  // a search: once, not per step
    for (Integer I = 0; I <= Index; ++I) {
        TMenuItem* Before = Parent->Items(I);
        if ((Before == Item || Before->Visible()) && Before->Break() != TMenuBreak::mbNone) return true;
    }
    return false;
}

bool SideBarShown(TMenuItem* Item) {
    IVazMenu* Menu = MenuOfItem(Item);
    if (!Menu) return false;
    TSideBar* Bar = Menu->GetCurrentMenuStyler()->SideBar();
    if (!Bar->Visible()) return false;
    switch (Bar->VisibleIn()) {
        case TSideBarVisibleIn::viFirstVisible: {
            if (!dynamic_cast<TMainMenu*>(Menu->GetMenu()) || !Item->Parent()) return false;
            TMenuItem* Root = Menu->GetMenu()->Items();
            for (Integer I = 0; I < Root->Count(); ++I)
                if (Root->Items(I)->Visible()) return Item->Parent() == Root->Items(I);
            return false;
        }
        case TSideBarVisibleIn::viFirstLevel: return IsFirstLevelItem(Item);
        case TSideBarVisibleIn::viAnyLevel: return !IsMainMenuRoot(Item);
    }
    return false;
}

IVazMenu* MenuOfItem(TMenuItem* Item) {
    TMenu* Menu = Item->Parent() ? Item->GetParentMenu() : dynamic_cast<TMenu*>(Item->Owner());
    return VazMenuOf(Menu);
}

Integer SideBarWidth(TCustomVazMenuStyler* Styler, Single Scale) {
    return Integer(Round(Scale * Styler->SideBar()->Size())) + Styler->SideBar()->SplitterWidth();
}

Integer IconBarWidth(TCustomVazMenuStyler* Styler, Single Scale) {
    return Integer(Round(Scale * Styler->IconBar()->Size()));
}

std::vector<String> SplitNotes(const String& Caption) {
    std::vector<String> Parts;
    size_t Start = 0;
    for (size_t At; (At = Caption.find("\\n", Start)) != String::npos; Start = At + 2)
        Parts.push_back(Caption.substr(Start, At - Start));
    Parts.push_back(Caption.substr(Start));
    return Parts;
}

bool HasNotes(TMenuItem* Item, IVazMenu* Menu) {
    return Menu->GetShowNotes() && Item->Caption().find("\\n") != String::npos;
}

// ---------------------------------------------------------------------------------------------
// Shortcuts

namespace {

// The layout's name of a virtual key, its first letter kept, the rest lower case but the letter
// after the first "(" upper case.
String KeyNameOf(UINT Key) {
    const bool NotExtended = Key == 8 || Key == 13 || Key == 16 || Key == 17 || Key == 18;
    const LONG Code = LONG(MapVirtualKey(Key, 0) << 16) | (NotExtended ? 0 : (1 << 24));
    char Buffer[256] = {};
    GetKeyNameText(Code, Buffer, 255);
    String Name = Buffer;
    if (Name.size() > 1) Name = Name.substr(0, 1) + LowerCase(Name.substr(1));
    if (const size_t Open = Name.find('('); Open != String::npos && Open + 1 < Name.size())
        Name[Open + 1] = char(std::toupper(static_cast<unsigned char>(Name[Open + 1])));
    return Name;
}

}  // namespace

String MenuShortCutText(TShortCut ShortCut, bool International) {
    if (!International) {
        const String Text = ShortCutToText(ShortCut);
        return (ShortCut & WinKeyShortCut) ? "Win+" + Text : Text;
    }
    const UINT Key = ShortCut & 0xFF;
    String Text = Key >= 0x70 && Key <= 0x87 ? "F" + std::to_string(Key - 0x6F) : KeyNameOf(Key);
    const std::pair<TShortCut, UINT> Modifiers[] = {{scShift, 16}, {scCtrl, 17}, {scAlt, 18}};
    for (auto [Bit, Modifier] : Modifiers)
        if (ShortCut & Bit) Text = KeyNameOf(Modifier) + "+" + Text;
    return Text;
}

// ---------------------------------------------------------------------------------------------
// Measuring

void AssignScaledFont(TFont* Target, TFont* Font, Single Scale) {
    Target->Assign(Font);
    Target->SetHeight(Integer(Round(Font->Height() * Scale)));
}

namespace {

// The font of the styler's that measures a popup item, if any.
TFont* PopupItemFont(TCustomVazMenuStyler* Styler) {
    if (!Styler->UseSystemFont()) return Styler->Font();
    if (!Styler->SelectedItem()->UseSystemFont()) return Styler->SelectedItem()->Font();
    return nullptr;
}

// The font the item's role takes from the styler, scaled, onto the canvas; without one the canvas
// keeps the framework's, the screen's menu font.
void TakeItemFont(TMenuItem* Item, TCanvas* Canvas, TCustomVazMenuStyler* Styler, Single Scale) {
    TRootItem* Root = Styler->RootItem();
    TFont* Font = IsMenuBarItem(Item) ? (Root->UseSystemFont() ? nullptr : Root->Font()) : PopupItemFont(Styler);
    if (Font) AssignScaledFont(Canvas->Font(), Font, Scale);
}

// A line as GDI+ lays it out for an item: no wrapping, the "&" prefix shown as an underline.
TGPRectF GPTextBox(TCanvas* Canvas, const String& Text) {
    TGPGraphics Graphics(Canvas->Handle());
    const std::unique_ptr<TGPFont> Font(MenuGPFont(Graphics, Canvas->Font()));
    TGPStringFormat Format(StringFormatFlagsNoWrap);
    Format.SetHotkeyPrefix(HotkeyPrefix::HotkeyPrefixShow);
    TGPRectF Box;
    Graphics.MeasureString(Text, INT(Text.size()), Font.get(), MakeGPRectF(0, 0, 10000, 1000), &Format, Box);
    return Box;
}

}  // namespace

TGPFont* MenuGPFont(TGPGraphics& Graphics, TFont* Font) {
    const INT Style = Font->Style().Contains(TFontStyle::fsBold) ? FontStyleBold : FontStyleRegular;
    return Graphics.MakeFont(Font->Name(), Font->Size(), Style);
}

TSize MenuTextExtent(TCanvas* Canvas, const String& Text, TAntiAlias AntiAlias) {
    if (AntiAlias == TAntiAlias::aaNone) {
        RECT Box{};
        DrawTextW(Canvas->Handle(), Text.c_str(), int(Text.size()), &Box, DT_CALCRECT | DT_SINGLELINE);
        return {Box.Width(), Box.Height()};
    }
    const TGPRectF Box = GPTextBox(Canvas, Text);
    return {Integer(std::ceil(Box.Width)), Integer(std::ceil(Box.Height))};
}

Integer MenuNoteStep(TCanvas* Canvas, TAntiAlias AntiAlias) {
    if (AntiAlias == TAntiAlias::aaNone) return Canvas->TextHeight("gh");
    return Integer(Round(GPTextBox(Canvas, "gh").Height));
}

void MeasureMenuItem(TMenuItem* Item, TCanvas* Canvas, Integer& Width, Integer& Height, bool SideBar) {
    IVazMenu* Menu = MenuOfItem(Item);
    if (!Menu) return;
    if (!Item->Visible()) {
        Width = Height = 0;
        return;
    }
    TCustomVazMenuStyler* Styler = Menu->GetCurrentMenuStyler();
    const Single Scale = MenuDPIScale();
    const bool Root = IsMenuBarItem(Item);
    const TAntiAlias AntiAlias = Styler->AntiAlias();
    // Lengths are taken in the font and on the road the item is drawn with, at the screen's size:
    // the styler's font scaled, or the framework's, which is the screen's already.
    TFont Kept;
    Kept.Assign(Canvas->Font());
    TakeItemFont(Item, Canvas, Styler, Scale);
    if (Item->Default()) Canvas->Font()->SetStyle(Canvas->Font()->Style() + TFontStyles{TFontStyle::fsBold});
    Integer ImageFloor = 0;
    if (Root) {
        NONCLIENTMETRICS Metrics;
        SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(Metrics), &Metrics, 0);
        Width = Metrics.iMenuWidth;
        Height = Metrics.iMenuHeight;
    }
    if (Item->IsLine()) {
        Height = Styler->Separator()->Width() + 2;
        Width = -2;
    } else {
        if (!Root) Width = IconBarWidth(Styler, Scale);
        TCustomImageList* Images = Menu->GetMenu()->Images();
        if (Images && (Item->ImageIndex() >= 0 || !Root)) {
            if (Root) {
                Width = Images->Width();
            } else {
                Height = std::max(Height, Images->Height());
                ImageFloor = Images->Height() + 4;
            }
            // A wider image widens the icon bar without rebuilding the menu being measured.
            if (Images->Width() > Styler->IconBar()->Size()) WidenIconBar(Menu, Integer(Round(Scale * 4)) + Images->Width());
        } else if (Item->HasBitmap()) {
            if (Root) Width = Item->Bitmap()->Width();
            else Height = std::max(Height, Item->Bitmap()->Height());
        } else if (Root) {
            Width = -7;
        } else {
            Height -= 3;
        }
        if (!Root) {
            Width += 15;
            Height += 2;
        }
        const bool Notes = HasNotes(Item, Menu);
        String Text = Notes ? SplitNotes(Item->Caption()).front() : Item->Caption();
        if (Item->ShortCut() != scNone) Text += MenuShortCutText(Item->ShortCut(), Menu->GetIntlKeybShortCuts());
        const TSize Box = MenuTextExtent(Canvas, Text, AntiAlias);
        Width += Box.cx + 7;
        Integer LineHeight = Box.cy + 6;
        if (!Root) {
            if (Item->ShortCut() & WinKeyShortCut) Width += MenuTextExtent(Canvas, "Win+", AntiAlias).cx;
            const Integer Bar = SideBar && !IsInNewColumn(Item) ? SideBarWidth(Styler, Scale) : 0;
            Width += Bar;
            Height = (Height + 1) / 2 * 2;
            Width += MenuArrowMargin();
            if (Notes) {
                Canvas->Font()->Assign(Styler->NotesFont());
                Integer Widest = 0;
                const std::vector<String> Parts = SplitNotes(Item->Caption());
                for (const String& Part : Parts) Widest = std::max(Widest, MenuTextExtent(Canvas, Part, AntiAlias).cx);
                LineHeight += MenuNoteStep(Canvas, AntiAlias) * Integer(Parts.size() - 1);
                // Note lines start where the caption does: past the side bar and the icon bar.
                if (Widest > 0)
                    Width = std::max(Width, Widest + MenuArrowMargin() + Bar + IconBarWidth(Styler, Scale) + 8);
            }
        }
        Height = std::max(Height, LineHeight);
    }
    Height = std::max(ImageFloor, Height);
    Canvas->Font()->Assign(&Kept);
}

TFontLook::TFontLook(const TFont* Font)
    : Name(Font->Name()), Height(Font->Height()), Style(Font->Style()), Charset(Font->Charset()), Pitch(Font->Pitch()),
      Quality(Font->Quality()), Orientation(Font->Orientation()) {}

namespace {

TMenuItemInputs InputsOf(TMenuItem* Item, IVazMenu* Menu, TCanvas* Canvas, Integer Width, Integer Height, bool SideBar) {
    TCustomVazMenuStyler* Styler = Menu->GetCurrentMenuStyler();
    TFont* ItemFont = PopupItemFont(Styler);
    const TCustomImageList* Images = Menu->GetMenu()->Images();
    return {Width,
            Height,
            TFontLook(Canvas->Font()),
            ItemFont ? std::optional<TFontLook>(ItemFont) : std::nullopt,
            TFontLook(Styler->NotesFont()),
            Item->Caption(),
            Item->ShortCut(),
            Item->Visible(),
            Item->Default(),
            Menu->GetShowNotes(),
            Menu->GetIntlKeybShortCuts(),
            SideBar && !IsInNewColumn(Item),
            Images,
            Images ? Images->Width() : 0,
            Images ? Images->Height() : 0,
            Item->HasBitmap() ? Item->Bitmap()->Height() : -1,
            MenuDPIScale(),
            Styler->AntiAlias(),
            Styler->Separator()->Width(),
            Styler->IconBar()->Size(),
            Styler->SideBar()->Size(),
            Styler->SideBar()->SplitterWidth()};
}

}  // namespace

void TMenuItemMeasures::Measure(TMenuItem* Item, TCanvas* Canvas, Integer& Width, Integer& Height, bool SideBar) {
    IVazMenu* Menu = MenuOfItem(Item);
    if (!Menu || IsMenuBarItem(Item)) return MeasureMenuItem(Item, Canvas, Width, Height, SideBar);
    TMenuItemInputs Inputs = InputsOf(Item, Menu, Canvas, Width, Height, SideBar);
    if (const auto At = FKept.find(Item); At != FKept.end() && At->second.Inputs == Inputs) {
        Width = At->second.Width;
        Height = At->second.Height;
        return;
    }
    MeasureMenuItem(Item, Canvas, Width, Height, SideBar);
    FKept.insert_or_assign(Item, TKept{std::move(Inputs), Width, Height});
}

// ---------------------------------------------------------------------------------------------
// Primitives

namespace {

// ColorFrom + (ColorTo - ColorFrom) x Part / Whole per channel, truncated toward zero.
TColor Between(COLORREF From, COLORREF To, Integer Part, Integer Whole) {
    const auto Channel = [&](Integer Shift) {
        const Integer F = Integer((From >> Shift) & 0xFF), T = Integer((To >> Shift) & 0xFF);
        return COLORREF(F + (T - F) * Part / std::max(Whole, 1)) << Shift;
    };
    return TColor(Channel(0) | Channel(8) | Channel(16));
}

COLORREF ToTarget(TColor C) {
    const COLORREF Rgb = ColorToRGB(C);
    // A 32-bit BGRA pixel, opaque as GDI's own fills leave it: with alpha 0 the side bar is a hole
    // wherever its pixels are read with their alpha (window pictures, layered windows).
    return 0xFF000000 | (GetRValue(Rgb) << 16) | (GetGValue(Rgb) << 8) | GetBValue(Rgb);
}

}  // namespace

void MenuGradientFill(TBitmap* Target, TCanvas* Canvas, const TRect& R, TGradientDirection Direction, TColor ColorFrom,
                      TColor ColorTo) {
    if (ColorTo == clNone) ColorTo = ColorFrom;
    const COLORREF From = ColorToRGB(ColorFrom), To = ColorToRGB(ColorTo);
    const bool Vertical = Direction == TGradientDirection::gdVertical;
    const Integer N = Vertical ? R.Height() : R.Width();
    if (R.Width() <= 0 || R.Height() <= 0) return;
    if (Target) {
        Target->SetPixelFormat(TPixelFormat::pf32bit);
        for (Integer Y = std::max(R.Top, 0); Y < std::min(R.Bottom, Target->Height()); ++Y) {
            auto* Row = static_cast<uint32_t*>(Target->ScanLine(Y));
            for (Integer X = std::max(R.Left, 0); X < std::min(R.Right, Target->Width()); ++X)
                Row[X] = ToTarget(From == To ? TColor(From) : Between(From, To, Vertical ? Y - R.Top : X - R.Left, N));
        }
        return;
    }
    if (From == To) {
        Canvas->Brush()->SetColor(TColor(From));
        Canvas->FillRect(R);
        return;
    }
    // One-pixel lines in the DC's own pen, recoloured per line rather than a new pen per line.
    HDC DC = Canvas->Handle();
    HGDIOBJ Kept = SelectObject(DC, GetStockObject(DC_PEN));
    const COLORREF KeptColour = GetDCPenColor(DC);
    for (Integer I = 0; I < N; ++I) {
        SetDCPenColor(DC, Between(From, To, I, N));
        if (Vertical) {
            MoveToEx(DC, R.Left, R.Top + I, nullptr);
            LineTo(DC, R.Right, R.Top + I);
        } else {
            MoveToEx(DC, R.Left + I, R.Top, nullptr);
            LineTo(DC, R.Left + I, R.Bottom);
        }
    }
    SetDCPenColor(DC, KeptColour);
    SelectObject(DC, Kept);
}

void MenuGradientSlice(TCanvas* Canvas, const TRect& Full, const TRect& Clip, TGradientDirection Direction,
                       TColor ColorFrom, TColor ColorTo) {
    TRect P;
    if (!IntersectRect(&P, &Full, &Clip)) return;
    if (ColorTo == clNone) ColorTo = ColorFrom;
    const COLORREF From = ColorToRGB(ColorFrom), To = ColorToRGB(ColorTo);
    const bool Vertical = Direction == TGradientDirection::gdVertical;
    const Integer D = Vertical ? Full.Height() : Full.Width();
    const Integer Start = Vertical ? P.Top - Full.Top : P.Left - Full.Left;
    const Integer End = Vertical ? P.Bottom - Full.Top : P.Right - Full.Left;
    MenuGradientFill(nullptr, Canvas, P, Direction, Between(From, To, Start, D), Between(From, To, End, D));
}

void MenuGradientBox(TCanvas* Canvas, const TRect& R, bool Fill, TColor ColorFrom, TColor ColorTo,
                     TGradientDirection Direction, TColor Border) {
    if (Fill && ColorFrom != clNone) MenuGradientFill(nullptr, Canvas, R, Direction, ColorFrom, ColorTo);
    if (Border == clNone) return;
    Canvas->Brush()->SetColor(Border);
    Canvas->FrameRect(R);
}

void MenuMirrorBox(TCanvas* Canvas, const TRect& R, bool Fill, TColor Color, TColor ColorTo, TColor Mirror,
                   TColor MirrorTo, TGradientDirection Direction, TColor Border) {
    if (Fill && Color != clNone) {
        if (Mirror == clNone) {
            MenuGradientFill(nullptr, Canvas, R, Direction, Color, ColorTo);
        } else {
            const Integer Middle = R.Top + R.Height() / 2;
            MenuGradientFill(nullptr, Canvas, {R.Left, R.Top, R.Right, Middle}, Direction, Color, ColorTo);
            MenuGradientFill(nullptr, Canvas, {R.Left, Middle, R.Right, R.Bottom}, Direction, Mirror, MirrorTo);
        }
    }
    MenuGradientBox(Canvas, R, false, clNone, clNone, Direction, Border);
}

void MenuGradientLine(TCanvas* Canvas, TRect R, TColor Color, TColor ColorTo, TGradientDirection Direction,
                      TGradientType GradientType, Integer GradientWidth, Integer Margin) {
    if (ColorTo == clNone) ColorTo = Color;
    const auto Fill = [&](TRect Part, TColor From, TColor To) {
        MenuGradientFill(nullptr, Canvas, Part, Direction, From, To);
    };
    if (Direction == TGradientDirection::gdHorizontal) {
        R.Left += Margin;
        R.Right -= Margin;
        Integer G = GradientWidth;
        const bool Solid = G < R.Width();
        if (!Solid) G = R.Width();
        if (Solid) {
            switch (GradientType) {
                case TGradientType::gtLeft: Fill({R.Left + G, R.Top, R.Right, R.Bottom}, ColorTo, ColorTo); break;
                case TGradientType::gtRight: Fill({R.Left, R.Top, R.Right - G, R.Bottom}, ColorTo, ColorTo); break;
                case TGradientType::gtBoth: Fill({R.Left + G / 2, R.Top, R.Right - G / 2, R.Bottom}, Color, Color); break;
            }
        }
        if (G <= 0) return;
        switch (GradientType) {
            case TGradientType::gtLeft: Fill({R.Left, R.Top, R.Left + G, R.Bottom}, Color, ColorTo); break;
            case TGradientType::gtRight: Fill({R.Right - G, R.Top, R.Right, R.Bottom}, ColorTo, Color); break;
            case TGradientType::gtBoth:
                Fill({R.Left, R.Top, R.Left + G / 2, R.Bottom}, ColorTo, Color);
                Fill({R.Right - G / 2, R.Top, R.Right, R.Bottom}, Color, ColorTo);
                break;
        }
        return;
    }
    R.Top += Margin;
    R.Bottom -= Margin;
    Integer G = GradientType == TGradientType::gtBoth ? GradientWidth * 2 : GradientWidth;
    const bool Solid = G < R.Height();
    if (!Solid) G = R.Height();
    if (Solid) {
        switch (GradientType) {
            case TGradientType::gtLeft: Fill({R.Left, R.Top, R.Right, R.Bottom - G}, ColorTo, ColorTo); break;
            case TGradientType::gtRight: Fill({R.Left, R.Top + G, R.Right, R.Bottom}, ColorTo, ColorTo); break;
            case TGradientType::gtBoth: Fill({R.Left, R.Top + G / 2, R.Right, R.Bottom - G / 2}, Color, Color); break;
        }
    }
    if (G <= 0) return;
    switch (GradientType) {
        case TGradientType::gtLeft: Fill({R.Left, R.Bottom - G, R.Right, R.Bottom}, ColorTo, Color); break;
        case TGradientType::gtRight: Fill({R.Left, R.Top, R.Right, R.Top + G}, Color, ColorTo); break;
        case TGradientType::gtBoth:
            Fill({R.Left, R.Top, R.Right, R.Top + G / 2}, ColorTo, Color);
            Fill({R.Left, R.Bottom - G / 2, R.Right, R.Bottom}, Color, ColorTo);
            break;
    }
}

void DrawMenuBackground(TCanvas* Canvas, TRect R, VazMenus::TBackground* Background, bool WithGradient) {
    using enum TBackgroundPosition;
    InflateRect(&R, -Background->MarginX(), -Background->MarginY());
    if (R.Width() <= 0 || R.Height() <= 0) return;
    TBitmap* Work = Background->Bitmap();
    Work->SetSize(R.Width(), R.Height());
    const bool Picture = Background->HasImage();
    TGraphic* Graphic = Picture ? Background->Image()->Graphic() : nullptr;
    const TBackgroundPosition Position = Background->Position();
    if (WithGradient && (!Picture || (Position != bpTiled && Position != bpStretched) || Graphic->Transparent()))
        MenuGradientFill(Work, nullptr, {0, 0, R.Width(), R.Height()}, Background->GradientDirection(),
                         Background->Color(), Background->ColorTo());
    if (Picture) {
        TCanvas* C = Work->Canvas();
        const Integer W = Graphic->Width(), H = Graphic->Height();
        if (Position == bpTiled) {
            for (Integer Y = 0; W >= 1 && H >= 1 && Y < R.Height(); Y += H)
                for (Integer X = 0; X < R.Width(); X += W) C->Draw(X, Y, Graphic);
        } else if (Position == bpStretched) {
            C->StretchDraw({0, 0, R.Width(), R.Height()}, Graphic);
        } else if (Position == bpXY) {
            C->Draw(Background->OffsetX(), Background->OffsetY(), Graphic);
        } else {
            Integer X = 0, Y = 0;
            Background->CalcPicturePosition({0, 0, R.Width(), R.Height()}, X, Y);
            C->Draw(X, Y, Graphic);
        }
    }
    Canvas->Draw(R.Left, R.Top, Work);
}

HFONT CreateRotatedMenuFont(TFont* Font, Integer Angle) {
    LOGFONT L;
    L.lfHeight = Font->Height();
    L.lfWeight = Font->Style().Contains(TFontStyle::fsBold) ? 700 : 400;
    L.lfItalic = Font->Style().Contains(TFontStyle::fsItalic);
    L.lfUnderline = Font->Style().Contains(TFontStyle::fsUnderline);
    L.lfStrikeOut = Font->Style().Contains(TFontStyle::fsStrikeOut);
    L.lfCharSet = 1;
    L.lfPitchAndFamily = Font->Pitch() == TFontPitch::fpVariable ? VARIABLE_PITCH
                         : Font->Pitch() == TFontPitch::fpFixed  ? FIXED_PITCH
                                                                 : DEFAULT_PITCH;
    L.lfEscapement = L.lfOrientation = Angle * 10;
    std::snprintf(L.lfFaceName, sizeof(L.lfFaceName), "%s", Font->Name().c_str());
    return CreateFontIndirect(&L);
}
