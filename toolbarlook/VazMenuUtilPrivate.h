// What the menu engine's files and the Office menus share beyond the engine's interface.
#pragma once
#include <optional>
#include <unordered_map>
#include <vector>

#include "toolbarlook/VazMenuUtil.h"

// This library's bit for the Windows key in a shortcut.
inline constexpr TShortCut WinKeyShortCut = 0x0200;

// The menu interface of an item's menu: its parent menu, or for a root item its owner.
IVazMenu* MenuOfItem(TMenuItem* Item);
// The side bar's and the icon bar's widths at Scale.
Integer SideBarWidth(TCustomVazMenuStyler* Styler, Single Scale);
Integer IconBarWidth(TCustomVazMenuStyler* Styler, Single Scale);
// A caption's parts between the two-character separators backslash and "n".
std::vector<String> SplitNotes(const String& Caption);
// The caption carries note lines the menu shows.
bool HasNotes(TMenuItem* Item, IVazMenu* Menu);
// A font of the styler's as items show it: its height times the scale.
void AssignScaledFont(TFont* Target, TFont* Font, Single Scale);
// Item text is laid out on the road it is drawn on: GDI, or GDI+ when the styler smooths text.
// The GDI+ font of a canvas font (bold or regular, in points).
TGPFont* MenuGPFont(TGPGraphics& Graphics, TFont* Font);
// One line in the canvas font, "&" marking the underlined letter.
TSize MenuTextExtent(TCanvas* Canvas, const String& Text, TAntiAlias AntiAlias);
// From one note line to the next in the canvas font.
Integer MenuNoteStep(TCanvas* Canvas, TAntiAlias AntiAlias);

// What measuring an item reads of a font.
struct TFontLook {
    TFontName Name;
    Integer Height;
    TFontStyles Style;
    TFontCharset Charset;
    TFontPitch Pitch;
    TFontQuality Quality;
    Integer Orientation;
    explicit TFontLook(const TFont* Font);
    bool operator==(const TFontLook&) const = default;
};

// Everything MeasureMenuItem reads for an item of a popup level.
struct TMenuItemInputs {
    Integer Width, Height;  // the framework's measure, which the engine starts from
    TFontLook CanvasFont;
    std::optional<TFontLook> ItemFont;  // none: the canvas's
    TFontLook NotesFont;
    String Caption;
    TShortCut ShortCut;
    bool Visible, Default, ShowNotes, IntlShortCuts, SideBar;
    const TCustomImageList* Images;
    Integer ImageWidth, ImageHeight;
    Integer BitmapHeight;  // -1 without a bitmap
    Single Scale;
    TAntiAlias AntiAlias;
    Integer SeparatorWidth, IconBarSize, SideBarSize, SplitterWidth;
    bool operator==(const TMenuItemInputs&) const = default;
};

// A menu's item measures, each kept with what it was made from until any of that changes (the
// item's texts and image, the fonts, the styler's sizes, the images, the screen's resolution):
// a menu opened again is not measured again.
class TMenuItemMeasures {
public:
    // As MeasureMenuItem; menu-bar items are measured every time.
    void Measure(TMenuItem* Item, TCanvas* Canvas, Integer& Width, Integer& Height, bool SideBar);
    // Items may have gone.
    void Clear() { FKept.clear(); }

private:
    struct TKept {
        TMenuItemInputs Inputs;
        Integer Width, Height;
    };
    std::unordered_map<const TMenuItem*, TKept> FKept;
};

// Measuring widens the icon bar for a wider image: stored without a refresh, then one re-measure
// of the menu is posted, so the menu being measured is not rebuilt under it (VazMenusWindows).
void WidenIconBar(IVazMenu* Menu, Integer Size);
// A menu that goes is taken out of the re-measures still to come.
void ForgetRemeasure(TMenu* Menu);
// After an item is painted: the region of the menu window it is painted in, and after the last
// item the window's frame.
void FrameMenuWindow(TMenuItem* Item, TCanvas* Canvas);
// The images an Office menu shows for disabled items; nullptr for other menus.
TCustomImageList* VazDisabledImages(TMenu* Menu);
