// Colours, pens, brushes and fonts.
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>
#include <unordered_map>

#include "platform/forms/Graphics.h"
#include "platform/forms/GraphicsPrivate.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Kernel32.h"

namespace {

struct TColorIdent {
    TColor Value;
    const char* Name;
};

const TColorIdent ColorIdents[] = {
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"}, {clSkyBlue, "clSkyBlue"}, {clCream, "clCream"},
    {clMedGray, "clMedGray"}, {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"}, {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"}, {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"}, {clBtnShadow, "clBtnShadow"}, {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"}, {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"}, {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"}, {clHighlightText, "clHighlightText"},
    {clHotLight, "clHotLight"}, {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"}, {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"}, {clInfoText, "clInfoText"}, {clMenu, "clMenu"},
    {clMenuBar, "clMenuBar"}, {clMenuHighlight, "clMenuHighlight"}, {clMenuText, "clMenuText"},
    {clNone, "clNone"}, {clScrollBar, "clScrollBar"}, {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"}, {clWindow, "clWindow"}, {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
};

}  // namespace

COLORREF ColorToRGB(TColor Color) {
    if (Color < 0) return GetSysColor(Color & 0xFF);
    return COLORREF(Color);
}

bool ColorToIdent(TColor Color, String& Ident) {
    for (const TColorIdent& Entry : ColorIdents)
        if (Entry.Value == Color) {
            Ident = Entry.Name;
            return true;
        }
    return false;
}

bool IdentToColor(const String& Ident, TColor& Color) {
    for (const TColorIdent& Entry : ColorIdents)
        if (SameText(Ident, Entry.Name)) {
            Color = Entry.Value;
            return true;
        }
    return false;
}

String ColorToString(TColor Color) {
    String Ident;
    if (ColorToIdent(Color, Ident)) return Ident;
    return "$" + IntToHex(Int64(Cardinal(Color)), 8);
}

TColor StringToColor(const String& Text) {
    TColor Color;
    if (IdentToColor(Text, Color)) return Color;
    return TColor(StrToInt(Text));
}

UINT TextFormatFlags(TTextFormat Format) {
    using enum TTextFormats;
    static const std::pair<TTextFormats, UINT> Flags[] = {
        {tfBottom, DT_BOTTOM}, {tfCalcRect, DT_CALCRECT}, {tfCenter, DT_CENTER},
        {tfEditControl, DT_EDITCONTROL}, {tfEndEllipsis, DT_END_ELLIPSIS},
        {tfPathEllipsis, DT_PATH_ELLIPSIS}, {tfExpandTabs, DT_EXPANDTABS},
        {tfExternalLeading, DT_EXTERNALLEADING}, {tfLeft, DT_LEFT},
        {tfModifyString, DT_MODIFYSTRING}, {tfNoClip, DT_NOCLIP}, {tfNoPrefix, DT_NOPREFIX},
        {tfRight, DT_RIGHT}, {tfRtlReading, DT_RTLREADING}, {tfSingleLine, DT_SINGLELINE},
        {tfTop, DT_TOP}, {tfVerticalCenter, DT_VCENTER}, {tfWordBreak, DT_WORDBREAK},
        {tfHidePrefix, DT_HIDEPREFIX}, {tfNoFullWidthCharBreak, DT_NOFULLWIDTHCHARBREAK},
        {tfPrefixOnly, DT_PREFIXONLY}, {tfTabStop, DT_TABSTOP},
        {tfWordEllipsis, DT_WORD_ELLIPSIS}};
    UINT Result = 0;
    for (auto [Item, Flag] : Flags)
        if (Format.Contains(Item)) Result |= Flag;
    return Result;
}

// ---------------------------------------------------------------------------------------------

void TGraphicsObject::Changed() {
    if (OnChange) OnChange(this);
}

// ---------------------------------------------------------------------------------------------

namespace {

Integer DesignResolution = 0;

// Fonts that look alike share one handle, counted by its users: a form of many labels in its
// font holds one handle, not one a label. A handle adopted from outside stays its font's own.
using TFontLook = std::tuple<TFontName, Integer, Integer, std::uint64_t, TFontCharset, TFontPitch, TFontQuality>;

class TSharedFonts {
public:
    template <typename TMake>
    HFONT Acquire(const TFontLook& Look, TMake Make) {
        const std::lock_guard Guard(FLock);
        auto [It, Made] = FByLook.try_emplace(Look);
        if (Made) {
            It->second.Handle = Make();
            if (!It->second.Handle) {
                FByLook.erase(It);
                return nullptr;
            }
            FByHandle[It->second.Handle] = It;
        }
        ++It->second.Users;
        return It->second.Handle;
    }
    // Another user of a handle, when it is a shared one.
    void Adopt(HFONT Handle) {
        const std::lock_guard Guard(FLock);
        if (const auto It = FByHandle.find(Handle); It != FByHandle.end()) ++It->second->second.Users;
    }
    // False for a handle that is not a shared one.
    bool Release(HFONT Handle) {
        const std::lock_guard Guard(FLock);
        const auto It = FByHandle.find(Handle);
        if (It == FByHandle.end()) return false;
        if (--It->second->second.Users == 0) {
            DeleteObject(Handle);
            FByLook.erase(It->second);
            FByHandle.erase(It);
        }
        return true;
    }

private:
    struct TShared {
        HFONT Handle = nullptr;
        Integer Users = 0;
    };
    std::mutex FLock;
    std::map<TFontLook, TShared> FByLook;
    std::unordered_map<HFONT, std::map<TFontLook, TShared>::iterator> FByHandle;
};

// Never freed: fonts of static objects let go of their handles at exit.
TSharedFonts& SharedFonts() {
    static auto* Fonts = new TSharedFonts;
    return *Fonts;
}

}  // namespace

Integer GraphicsPrivate::DesignPixelsPerInch() { return DesignResolution; }

void GraphicsPrivate::SetDesignPixelsPerInch(Integer Value) { DesignResolution = Value; }

bool ReadingDesignResolution() { return DesignResolution > 0; }

// New fonts are 8 points at the screen's resolution, or at the design's of a form being read.
TFont::TFont()
    : FPixelsPerInch(GetDeviceCaps(ScreenMeasureDC(), LOGPIXELSY)),
      FHeight(-MulDiv(8, PointResolution(), 72)) {}

TFont::~TFont() { FreeHandle(); }

void TFont::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TFont*>(Source);
    if (!Other) return TPersistent::Assign(Source);
    FName = Other->FName;
    // The height is kept in this font's resolution, so the point size carries over.
    FHeight = Other->FPixelsPerInch == FPixelsPerInch
                  ? Other->FHeight
                  : -MulDiv(Other->Size(), FPixelsPerInch, 72);
    FStyle = Other->FStyle;
    FColor = Other->FColor;
    FCharset = Other->FCharset;
    FPitch = Other->FPitch;
    FQuality = Other->FQuality;
    FOrientation = Other->FOrientation;
    Changed();
}

Integer TFont::PointResolution() const {
    return !FOwnResolution && DesignResolution > 0 ? DesignResolution : FPixelsPerInch;
}

Integer TFont::Size() const { return -MulDiv(FHeight, 72, PointResolution()); }

void TFont::SetSize(Integer Value) { SetHeight(-MulDiv(Value, PointResolution(), 72)); }

#define SHIPWRIGHT_FONT_SETTER(Name, Type)  \
    void TFont::Set##Name(Type Value) {     \
        if (F##Name == Value) return;       \
        F##Name = Value;                    \
        Changed();                          \
    }
SHIPWRIGHT_FONT_SETTER(Name, const TFontName&)
SHIPWRIGHT_FONT_SETTER(Height, Integer)
SHIPWRIGHT_FONT_SETTER(Style, TFontStyles)
SHIPWRIGHT_FONT_SETTER(Charset, TFontCharset)
SHIPWRIGHT_FONT_SETTER(Pitch, TFontPitch)
SHIPWRIGHT_FONT_SETTER(Quality, TFontQuality)
SHIPWRIGHT_FONT_SETTER(Orientation, Integer)
#undef SHIPWRIGHT_FONT_SETTER

Integer ScaleFontHeight(Integer Height, Integer M, Integer D) { return Integer(Round(Double(Height) * M / D)); }

// The colour is no part of the font's handle, which it keeps: only users of the font hear of it.
void TFont::SetColor(TColor Value) {
    if (FColor == Value) return;
    FColor = Value;
    TGraphicsObject::Changed();
}

HFONT TFont::Handle() {
    if (FHandle) return FHandle;
    const TFontLook Look{FName, FHeight, FOrientation, FStyle.ToBits(), FCharset, FPitch, FQuality};
    FHandle = SharedFonts().Acquire(Look, [this] {
        LOGFONT Log;
        Log.lfHeight = FHeight;
        Log.lfEscapement = FOrientation;
        Log.lfOrientation = FOrientation;
        Log.lfWeight = FStyle.Contains(TFontStyle::fsBold) ? FW_BOLD : FW_NORMAL;
        Log.lfItalic = FStyle.Contains(TFontStyle::fsItalic);
        Log.lfUnderline = FStyle.Contains(TFontStyle::fsUnderline);
        Log.lfStrikeOut = FStyle.Contains(TFontStyle::fsStrikeOut);
        Log.lfCharSet = FCharset;
        static const BYTE Qualities[] = {DEFAULT_QUALITY, 1, 2, NONANTIALIASED_QUALITY,
                                         ANTIALIASED_QUALITY, CLEARTYPE_QUALITY, 6};
        Log.lfQuality = Qualities[int(FQuality)];
        static const BYTE Pitches[] = {DEFAULT_PITCH, VARIABLE_PITCH, FIXED_PITCH};
        Log.lfPitchAndFamily = Pitches[int(FPitch)];
        std::strncpy(Log.lfFaceName, FName.c_str(), LF_FACESIZE - 1);
        return CreateFontIndirect(&Log);
    });
    return FHandle;
}

void TFont::SetHandle(HFONT Value) {
    LOGFONT Log;
    if (!Value || GetObject(Value, sizeof(Log), &Log) == 0) return;
    FName = Log.lfFaceName;
    FHeight = Log.lfHeight;
    FOrientation = Log.lfEscapement;
    FCharset = Log.lfCharSet;
    FStyle = {};
    if (Log.lfWeight >= FW_SEMIBOLD) FStyle.Include(TFontStyle::fsBold);
    if (Log.lfItalic) FStyle.Include(TFontStyle::fsItalic);
    if (Log.lfUnderline) FStyle.Include(TFontStyle::fsUnderline);
    if (Log.lfStrikeOut) FStyle.Include(TFontStyle::fsStrikeOut);
    switch (Log.lfPitchAndFamily & 3) {
        case FIXED_PITCH: FPitch = TFontPitch::fpFixed; break;
        case VARIABLE_PITCH: FPitch = TFontPitch::fpVariable; break;
        default: FPitch = TFontPitch::fpDefault;
    }
    Changed();
    FHandle = Value;
    SharedFonts().Adopt(Value);
}

void TFont::Changed() {
    TGraphicsObject::Changed();
    FreeHandle();
}

void TFont::FreeHandle() {
    if (FHandle && !SharedFonts().Release(FHandle)) DeleteObject(FHandle);
    FHandle = nullptr;
}

// ---------------------------------------------------------------------------------------------

TPen::~TPen() { FreeHandle(); }

void TPen::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TPen*>(Source);
    if (!Other) return TPersistent::Assign(Source);
    FColor = Other->FColor;
    FWidth = Other->FWidth;
    FStyle = Other->FStyle;
    FMode = Other->FMode;
    Changed();
}

void TPen::SetColor(TColor Value) {
    if (FColor == Value) return;
    FColor = Value;
    Changed();
}

void TPen::SetWidth(Integer Value) {
    if (Value < 0 || FWidth == Value) return;
    FWidth = Value;
    Changed();
}

void TPen::SetStyle(TPenStyle Value) {
    if (FStyle == Value) return;
    FStyle = Value;
    Changed();
}

void TPen::SetMode(TPenMode Value) {
    if (FMode == Value) return;
    FMode = Value;
    Changed();
}

HPEN TPen::Handle() {
    if (FHandle) return FHandle;
    static const int Styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT,
                                 PS_NULL, PS_INSIDEFRAME, PS_USERSTYLE, PS_ALTERNATE};
    int Style = Styles[int(FStyle)];
    if (FStyle == TPenStyle::psAlternate || FStyle == TPenStyle::psUserStyle) {
        LOGBRUSH Brush{BS_SOLID, ColorToRGB(FColor), 0};
        FHandle = ExtCreatePen(PS_COSMETIC | Style, 1, &Brush, 0, nullptr);
    } else {
        FHandle = CreatePen(Style, FWidth, ColorToRGB(FColor));
    }
    return FHandle;
}

void TPen::Changed() {
    TGraphicsObject::Changed();
    FreeHandle();
}

void TPen::FreeHandle() {
    if (FHandle) DeleteObject(FHandle);
    FHandle = nullptr;
}

// ---------------------------------------------------------------------------------------------

TBrush::~TBrush() { FreeHandle(); }

void TBrush::Assign(TPersistent* Source) {
    auto* Other = dynamic_cast<TBrush*>(Source);
    if (!Other) return TPersistent::Assign(Source);
    FColor = Other->FColor;
    FStyle = Other->FStyle;
    FBitmap = Other->FBitmap;
    Changed();
}

void TBrush::SetColor(TColor Value) {
    if (FColor == Value && FStyle != TBrushStyle::bsClear) return;
    FColor = Value;
    if (FStyle == TBrushStyle::bsClear) FStyle = TBrushStyle::bsSolid;
    Changed();
}

void TBrush::SetStyle(TBrushStyle Value) {
    if (FStyle == Value) return;
    FStyle = Value;
    Changed();
}

void TBrush::SetBitmap(TBitmap* Value) {
    if (FBitmap == Value) return;
    FBitmap = Value;
    Changed();
}

HBRUSH TBrush::Handle() {
    if (FHandle) return FHandle;
    using enum TBrushStyle;
    if (FBitmap && !FBitmap->Empty()) {
        FHandle = CreatePatternBrush(FBitmap->Handle());
    } else if (FStyle == bsSolid) {
        FHandle = CreateSolidBrush(ColorToRGB(FColor));
    } else if (FStyle == bsClear) {
        LOGBRUSH Log{BS_NULL, 0, 0};
        FHandle = CreateBrushIndirect(&Log);
    } else {
        FHandle = CreateHatchBrush(int(FStyle) - int(bsHorizontal), ColorToRGB(FColor));
    }
    return FHandle;
}

void TBrush::Changed() {
    TGraphicsObject::Changed();
    FreeHandle();
}

void TBrush::FreeHandle() {
    if (FHandle) DeleteObject(FHandle);
    FHandle = nullptr;
}
