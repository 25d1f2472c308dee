// Fills drawn through GDI+, and the colour model their painters derive shades with.
#pragma once
#include <memory>

#include "graphics/GDIPPicture.h"
#include "graphics/VazGDIP.h"
#include "platform/core/Streaming.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/Persistent.h"
#include "platform/rtl/Types.h"
#include "platform/win/WinTypes.h"

class EColorError : public Exception {
public:
    using Exception::Exception;
};

// Channels 0..255; H in degrees [0, 360), NaN for a grey (S = 0); S 0..1; V the largest channel.
void RGBtoHSV(double R, double G, double B, double& H, double& S, double& V);
// Raises EColorError when S is 0 and H is a number. A hue outside 0..360 is taken modulo 360, and
// a NaN hue with a saturation gives the grey of V.
void HSVtoRGB(double H, double S, double V, double& R, double& G, double& B);
// Delta added to each channel, clamped to 0..255.
TColor ShadeColor(TColor Color, Integer Delta);

enum class TGlowMode { gmNone, gmGradient, gmRadial, gmRadialGradient };
enum class TFillPicturePosition {
    ppTopLeft, ppTopCenter, ppTopRight, ppBottomLeft, ppBottomCenter, ppBottomRight, ppTiled, ppStretched,
    ppCenterLeft, ppCenterCenter, ppCenterRight, ppCustom
};
enum class TFillRoundingType { rtNone, rtTop, rtBottom, rtBoth, rtLeft, rtRight };
enum class TFillPictureSize { psOriginal, psCustom };
enum class TFillPictureMode { pmInsideFill, pmOutsideFill };
enum class TPictureMode { pmStretch, pmNormal };
enum class TShadowType { stRightBottom, stBottom, stSurround };

// The identifiers form files write (GDIPFill.cpp).
template <>
const std::vector<String>& EnumIdents<TVazGradientType>();
template <>
const std::vector<String>& EnumIdents<HatchStyle>();
template <>
const std::vector<String>& EnumIdents<TGlowMode>();
template <>
const std::vector<String>& EnumIdents<TFillPicturePosition>();
template <>
const std::vector<String>& EnumIdents<TFillRoundingType>();
template <>
const std::vector<String>& EnumIdents<TFillPictureSize>();
template <>
const std::vector<String>& EnumIdents<TFillPictureMode>();
template <>
const std::vector<String>& EnumIdents<TPictureMode>();
template <>
const std::vector<String>& EnumIdents<TShadowType>();

class TGDIPFill : public TPersistent {
public:
    TGDIPFill();
    ~TGDIPFill() override;
    // Copies from another fill only; anything else is ignored.
    void Assign(TPersistent* Source) override;

    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate() { if (FUpdateCount > 0) --FUpdateCount; }  // raises no OnChange

    // Paints into R and returns R less the shadow. An opacity argument of 255 takes the property.
    TGPRectF Fill(TGPGraphics* Graphics, const TGPRectF& R, Byte ABorderOpacity = 255, Byte AOpacity = 255,
                  Byte AOpacityTo = 255, Byte AOpacityMirror = 255, Byte AOpacityMirrorTo = 255);
    void DrawGlow(TGPGraphics* Graphics, const TGPRectF& R);
    void DrawGradientBackGround(TGPGraphics* Graphics, const TGPRectF& R, bool Mirror, Byte oc, Byte octo, Byte ocmr,
                                Byte ocmrto);

    // An INI section: properties as decimal integers, pictures as hexadecimal text.
    void SaveToFile(const String& FileName, const String& Section);
    void SaveToFile(TCustomIniFile* ini, const String& Section);
    void LoadFromFile(const String& FileName, const String& Section);
    void LoadFromFile(TCustomIniFile* ini, const String& Section);
    // The clipboard format "GDI+ Fill".
    void SaveToClipBoard();
    void LoadFromClipBoard();

    const TPropTable* PublishedProperties() const override;

    TColor Color() const { return FColor; }
    void SetColor(TColor Value) { Store(FColor, Value); }
    TColor ColorTo() const { return FColorTo; }
    void SetColorTo(TColor Value) { Store(FColorTo, Value); }
    TColor ColorMirror() const { return FColorMirror; }
    void SetColorMirror(TColor Value) { Store(FColorMirror, Value); }
    TColor ColorMirrorTo() const { return FColorMirrorTo; }
    void SetColorMirrorTo(TColor Value) { Store(FColorMirrorTo, Value); }
    TVazGradientType GradientType() const { return FGradientType; }
    void SetGradientType(TVazGradientType Value) { Store(FGradientType, Value); }
    TVazGradientType GradientMirrorType() const { return FGradientMirrorType; }
    void SetGradientMirrorType(TVazGradientType Value) { Store(FGradientMirrorType, Value); }
    ::HatchStyle HatchStyle() const { return FHatchStyle; }
    void SetHatchStyle(::HatchStyle Value) { Store(FHatchStyle, Value); }
    ::HatchStyle HatchStyleMirror() const { return FHatchStyleMirror; }
    void SetHatchStyleMirror(::HatchStyle Value) { Store(FHatchStyleMirror, Value); }
    bool BackGroundPictureAspectRatio() const { return FBackGroundPictureAspectRatio; }
    void SetBackGroundPictureAspectRatio(bool Value) { Store(FBackGroundPictureAspectRatio, Value); }
    TFillPictureMode BackGroundPictureMode() const { return FBackGroundPictureMode; }
    void SetBackGroundPictureMode(TFillPictureMode Value) { Store(FBackGroundPictureMode, Value); }
    TVazGDIPPicture* BackGroundPicture() const { return FBackGroundPicture.get(); }
    void SetBackGroundPicture(TVazGDIPPicture* Value);  // copies the contents
    TFillPicturePosition BackGroundPicturePosition() const { return FBackGroundPicturePosition; }
    void SetBackGroundPicturePosition(TFillPicturePosition Value) { Store(FBackGroundPicturePosition, Value); }
    Integer BackGroundPictureLeft() const { return FBackGroundPictureLeft; }
    void SetBackGroundPictureLeft(Integer Value) { Store(FBackGroundPictureLeft, Value); }
    Integer BackGroundPictureTop() const { return FBackGroundPictureTop; }
    void SetBackGroundPictureTop(Integer Value) { Store(FBackGroundPictureTop, Value); }
    TPictureMode BackGroundPictureAspectMode() const { return FBackGroundPictureAspectMode; }
    void SetBackGroundPictureAspectMode(TPictureMode Value) { Store(FBackGroundPictureAspectMode, Value); }
    TVazGDIPPicture* Picture() const { return FPicture.get(); }
    void SetPicture(TVazGDIPPicture* Value);  // copies the contents
    TFillPicturePosition PicturePosition() const { return FPicturePosition; }
    void SetPicturePosition(TFillPicturePosition Value) { Store(FPicturePosition, Value); }
    Integer PictureLeft() const { return FPictureLeft; }
    void SetPictureLeft(Integer Value) { Store(FPictureLeft, Value); }
    Integer PictureTop() const { return FPictureTop; }
    void SetPictureTop(Integer Value) { Store(FPictureTop, Value); }
    TFillPictureSize PictureSize() const { return FPictureSize; }
    void SetPictureSize(TFillPictureSize Value) { Store(FPictureSize, Value); }
    Integer PictureWidth() const { return FPictureWidth; }
    void SetPictureWidth(Integer Value) { Store(FPictureWidth, Value); }
    Integer PictureHeight() const { return FPictureHeight; }
    void SetPictureHeight(Integer Value) { Store(FPictureHeight, Value); }
    bool PictureAspectRatio() const { return FPictureAspectRatio; }
    void SetPictureAspectRatio(bool Value) { Store(FPictureAspectRatio, Value); }
    TPictureMode PictureAspectMode() const { return FPictureAspectMode; }
    void SetPictureAspectMode(TPictureMode Value) { Store(FPictureAspectMode, Value); }
    Byte Opacity() const { return FOpacity; }
    void SetOpacity(Byte Value) { Store(FOpacity, Value); }
    Byte OpacityTo() const { return FOpacityTo; }
    void SetOpacityTo(Byte Value) { Store(FOpacityTo, Value); }
    Byte OpacityMirror() const { return FOpacityMirror; }
    void SetOpacityMirror(Byte Value) { Store(FOpacityMirror, Value); }
    Byte OpacityMirrorTo() const { return FOpacityMirrorTo; }
    void SetOpacityMirrorTo(Byte Value) { Store(FOpacityMirrorTo, Value); }
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value) { Store(FBorderColor, Value); }
    Byte BorderOpacity() const { return FBorderOpacity; }
    void SetBorderOpacity(Byte Value) { Store(FBorderOpacity, Value); }
    Integer BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(Integer Value) { Store(FBorderWidth, Value); }
    Integer Rounding() const { return FRounding; }
    void SetRounding(Integer Value) { Store(FRounding, Value); }
    TFillRoundingType RoundingType() const { return FRoundingType; }
    void SetRoundingType(TFillRoundingType Value) { Store(FRoundingType, Value); }
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor Value) { Store(FShadowColor, Value); }
    Integer ShadowOffset() const { return FShadowOffset; }
    void SetShadowOffset(Integer Value) { Store(FShadowOffset, Value); }
    TShadowType ShadowType() const { return FShadowType; }
    void SetShadowType(TShadowType Value) { Store(FShadowType, Value); }
    Integer Angle() const { return FAngle; }
    void SetAngle(Integer Value) { Store(FAngle, Value); }
    TGlowMode Glow() const { return FGlow; }
    void SetGlow(TGlowMode Value) { Store(FGlow, Value); }
    TColor GlowGradientColor() const { return FGlowGradientColor; }
    void SetGlowGradientColor(TColor Value) { Store(FGlowGradientColor, Value); }
    TColor GlowRadialColor() const { return FGlowRadialColor; }
    void SetGlowRadialColor(TColor Value) { Store(FGlowRadialColor, Value); }

    bool Focus() const { return FFocus; }
    void SetFocus(bool Value) { Store(FFocus, Value); }
    TColor FocusColor() const { return FFocusColor; }
    void SetFocusColor(TColor Value) { Store(FFocusColor, Value); }
    // The rectangle inside the border, as the last Fill computed it.
    const TGPRectF& FocusRect() const { return FFocusRect; }

    TNotifyEvent OnChange;

private:
    template <typename T>
    void Store(T& Field, T Value) {
        if (Field == Value) return;
        Field = Value;
        Changed();
    }
    void Changed();
    void PictureChanged(TObject* Sender);
    TGPGraphicsPath* RoundedPath(const TGPRectF& R) const;
    TFillRoundingType PartRoundingType(bool Mirror) const;
    void DrawShadow(TGPGraphics* Graphics, TGPRectF& R);
    void DrawBody(TGPGraphics* Graphics, const TGPRectF& R, Byte oc, Byte octo, Byte ocmr, Byte ocmrto);
    void DrawFocusOutline(TGPGraphics* Graphics, Byte oc);
    void DrawBackGroundPicture(TGPGraphics* Graphics, const TGPRectF& R);
    void DrawForegroundPicture(TGPGraphics* Graphics, const TGPRectF& R);
    void DrawGradientGlow(TGPGraphics* Graphics, const TGPRectF& G);
    void DrawRadialGlow(TGPGraphics* Graphics, const TGPRectF& G);
    void ReadIniValues(TCustomIniFile* ini, const String& Section);

    TColor FColor = 0xC0C0C0;
    TColor FColorTo = 0x808080;
    TColor FColorMirror = clNone;
    TColor FColorMirrorTo = clNone;
    TVazGradientType FGradientType = TVazGradientType::gtVertical;
    TVazGradientType FGradientMirrorType = TVazGradientType::gtSolid;
    ::HatchStyle FHatchStyle = ::HatchStyle::HatchStyleHorizontal;
    ::HatchStyle FHatchStyleMirror = ::HatchStyle::HatchStyleHorizontal;
    bool FBackGroundPictureAspectRatio = false;
    TFillPictureMode FBackGroundPictureMode = TFillPictureMode::pmOutsideFill;
    std::unique_ptr<TVazGDIPPicture> FBackGroundPicture;
    TFillPicturePosition FBackGroundPicturePosition = TFillPicturePosition::ppTopLeft;
    Integer FBackGroundPictureLeft = 0;
    Integer FBackGroundPictureTop = 0;
    TPictureMode FBackGroundPictureAspectMode = TPictureMode::pmStretch;
    std::unique_ptr<TVazGDIPPicture> FPicture;  // freed before the background picture
    TFillPicturePosition FPicturePosition = TFillPicturePosition::ppTopLeft;
    Integer FPictureLeft = 0;
    Integer FPictureTop = 0;
    TFillPictureSize FPictureSize = TFillPictureSize::psOriginal;
    Integer FPictureWidth = 50;
    Integer FPictureHeight = 50;
    bool FPictureAspectRatio = false;
    TPictureMode FPictureAspectMode = TPictureMode::pmStretch;
    Byte FOpacity = 255;
    Byte FOpacityTo = 255;
    Byte FOpacityMirror = 255;
    Byte FOpacityMirrorTo = 255;
    TColor FBorderColor = clNone;
    Byte FBorderOpacity = 255;
    Integer FBorderWidth = 1;
    Integer FRounding = 0;
    TFillRoundingType FRoundingType = TFillRoundingType::rtBoth;
    TColor FShadowColor = 0x808080;
    Integer FShadowOffset = 0;
    TShadowType FShadowType = TShadowType::stRightBottom;
    Integer FAngle = 0;
    TGlowMode FGlow = TGlowMode::gmNone;
    TColor FGlowGradientColor = 0xFFFFFF;
    TColor FGlowRadialColor = 0xFFFFFF;
    bool FFocus = false;
    TColor FFocusColor = 0;
    TGPRectF FFocusRect{};
    Integer FUpdateCount = 0;
};

// A new closed path (alternate fill mode) of R with the corners of RoundingType rounded by
// Radius; the caller frees it. A radius of 0 or less gives the plain rectangle.
TGPGraphicsPath* CreateRoundRectPath(const TGPRectF& R, Integer Radius, TFillRoundingType RoundingType);
// A radial blob: C1 at opacity O1 and C2 at O2, its centre at the top or the bottom middle of R.
void DrawRadialGradient(TGPGraphics* Graphics, const TGPRectF& R, TColor C1, TFillRoundingType RoundingType,
                        Integer Radius, bool TopCentre, Byte O2, Byte O1, TColor C2);
// Where a fill's picture goes, in 64 bits: it is worked out from stored offsets and sizes, which
// may hold any value.
struct TPicturePlace {
    TPicturePlace(Int64 ALeft, Int64 ATop, Int64 ARight, Int64 ABottom)
        : Left(ALeft), Top(ATop), Right(ARight), Bottom(ABottom) {}
    TPicturePlace(const TRect& R) : TPicturePlace(R.Left, R.Top, R.Right, R.Bottom) {}
    Int64 Width() const { return Right - Left; }
    Int64 Height() const { return Bottom - Top; }
    Int64 Left, Top, Right, Bottom;
};
// Places a picture of AWidth x AHeight in the integer rectangle P (or at ALeft, ATop for ppCustom).
void DrawFillPicture(TGPGraphics* Graphics, bool AspectRatio, TPictureMode AspectMode, Integer ATop, Integer ALeft,
                     const TPicturePlace& P, Integer AHeight, Integer AWidth, TFillPicturePosition Position,
                     TVazGDIPPicture* Picture);
// The size at which a pw x ph picture is drawn in a tw x th target with its aspect kept.
void FitPictureSize(double pw, double ph, double tw, double th, TPictureMode Mode, double& w, double& h);
