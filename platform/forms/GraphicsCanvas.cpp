// The canvas: the framework's drawing surface over a DC.
#include "platform/forms/Graphics.h"

namespace {

const TCanvasState PenBrush = {TCanvasStates::csHandleValid, TCanvasStates::csPenValid,
                               TCanvasStates::csBrushValid};
const TCanvasState FontBrush = {TCanvasStates::csHandleValid, TCanvasStates::csFontValid,
                                TCanvasStates::csBrushValid};
const TCanvasState HandleOnly = {TCanvasStates::csHandleValid};

int Rop2Of(TPenMode Mode) {
    static const int Codes[] = {R2_BLACK, R2_WHITE, R2_NOP, R2_NOT, R2_COPYPEN, R2_NOTCOPYPEN,
                                R2_MERGEPENNOT, R2_MASKPENNOT, R2_MERGENOTPEN, R2_MASKNOTPEN,
                                R2_MERGEPEN, R2_NOTMERGEPEN, R2_MASKPEN, R2_NOTMASKPEN,
                                R2_XORPEN, R2_NOTXORPEN};
    return Codes[int(Mode)];
}

}  // namespace

TCanvas::TCanvas()
    : FFont(std::make_unique<TFont>()),
      FPen(std::make_unique<TPen>()),
      FBrush(std::make_unique<TBrush>()) {
    FFont->OnChange = [this](TObject*) { ObjectChanged(TCanvasStates::csFontValid); };
    FPen->OnChange = [this](TObject*) { ObjectChanged(TCanvasStates::csPenValid); };
    FBrush->OnChange = [this](TObject*) { ObjectChanged(TCanvasStates::csBrushValid); };
}

TCanvas::~TCanvas() { SetHandle(nullptr); }

HDC TCanvas::Handle() {
    // Callers draw on the DC directly with the canvas's font, pen and brush.
    RequiredState({TCanvasStates::csHandleValid, TCanvasStates::csFontValid,
                   TCanvasStates::csPenValid, TCanvasStates::csBrushValid});
    return FHandle;
}

void TCanvas::SetHandle(HDC Value) {
    if (FHandle == Value) return;
    if (FHandle) DeselectHandles();
    FHandle = Value;
    FState = Value ? HandleOnly : TCanvasState{};
}

void TCanvas::RequiredState(TCanvasState ReqState) {
    TCanvasState Needed = ReqState - FState;
    if (Needed.Empty()) return;
    if (Needed.Contains(TCanvasStates::csHandleValid)) {
        CreateHandle();
        if (!FHandle) throw EInvalidOperation("Canvas does not allow drawing");
        FState.Include(TCanvasStates::csHandleValid);
    }
    if (Needed.Contains(TCanvasStates::csFontValid)) CreateFont();
    if (Needed.Contains(TCanvasStates::csPenValid)) CreatePen();
    if (Needed.Contains(TCanvasStates::csBrushValid)) CreateBrush();
}

void TCanvas::CreateFont() {
    SelectObject(FHandle, FFont->Handle());
    SetTextColor(FHandle, ColorToRGB(FFont->Color()));
    FState.Include(TCanvasStates::csFontValid);
}

void TCanvas::CreatePen() {
    SelectObject(FHandle, FPen->Handle());
    SetROP2(FHandle, Rop2Of(FPen->Mode()));
    FState.Include(TCanvasStates::csPenValid);
}

void TCanvas::CreateBrush() {
    SelectObject(FHandle, FBrush->Handle());
    if (FBrush->Style() == TBrushStyle::bsSolid) {
        SetBkColor(FHandle, ColorToRGB(FBrush->Color()));
        SetBkMode(FHandle, OPAQUE);
    } else {
        // Hatches draw on the brush colour's complement, as the platform's canvas does.
        SetBkColor(FHandle, ~ColorToRGB(FBrush->Color()) & 0xFFFFFF);
        SetBkMode(FHandle, TRANSPARENT);
    }
    FState.Include(TCanvasStates::csBrushValid);
}

void TCanvas::DeselectHandles() {
    using enum TCanvasStates;
    if (FHandle && !(FState * TCanvasState{csPenValid, csBrushValid, csFontValid}).Empty()) {
        SelectObject(FHandle, GetStockObject(BLACK_PEN));
        SelectObject(FHandle, GetStockObject(HOLLOW_BRUSH));
        SelectObject(FHandle, GetStockObject(SYSTEM_FONT));
    }
    FState -= {csPenValid, csBrushValid, csFontValid};
}

void TCanvas::ObjectChanged(TCanvasStates Which) {
    if (FState.Contains(Which)) {
        static const std::pair<TCanvasStates, int> Stock[] = {
            {TCanvasStates::csFontValid, SYSTEM_FONT},
            {TCanvasStates::csPenValid, BLACK_PEN},
            {TCanvasStates::csBrushValid, HOLLOW_BRUSH}};
        for (auto [State, Object] : Stock)
            if (State == Which) SelectObject(FHandle, GetStockObject(Object));
        FState.Exclude(Which);
    }
}

void TCanvas::Refresh() { DeselectHandles(); }

void TCanvas::Changing() {
    if (OnChanging) OnChanging(this);
}

void TCanvas::Changed() {
    if (OnChange) OnChange(this);
}

// ---------------------------------------------------------------------------------------------

TPoint TCanvas::PenPos() {
    RequiredState(HandleOnly);
    TPoint Result;
    GetCurrentPositionEx(FHandle, &Result);
    return Result;
}

TColor TCanvas::Pixels(Integer X, Integer Y) {
    RequiredState(HandleOnly);
    COLORREF Color = GetPixel(FHandle, X, Y);
    return Color == CLR_INVALID ? clNone : TColor(Color);
}

void TCanvas::SetPixels(Integer X, Integer Y, TColor Value) {
    Changing();
    RequiredState(PenBrush);
    SetPixel(FHandle, X, Y, ColorToRGB(Value));
    Changed();
}

TRect TCanvas::ClipRect() {
    RequiredState(HandleOnly);
    TRect Result;
    GetClipBox(FHandle, &Result);
    return Result;
}

void TCanvas::MoveTo(Integer X, Integer Y) {
    RequiredState(HandleOnly);
    MoveToEx(FHandle, X, Y, nullptr);
}

void TCanvas::LineTo(Integer X, Integer Y) {
    Changing();
    RequiredState(PenBrush);
    ::LineTo(FHandle, X, Y);
    Changed();
}

void TCanvas::Rectangle(Integer X1, Integer Y1, Integer X2, Integer Y2) {
    Changing();
    RequiredState(PenBrush);
    ::Rectangle(FHandle, X1, Y1, X2, Y2);
    Changed();
}

void TCanvas::RoundRect(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3) {
    Changing();
    RequiredState(PenBrush);
    ::RoundRect(FHandle, X1, Y1, X2, Y2, X3, Y3);
    Changed();
}

void TCanvas::Ellipse(Integer X1, Integer Y1, Integer X2, Integer Y2) {
    Changing();
    RequiredState(PenBrush);
    ::Ellipse(FHandle, X1, Y1, X2, Y2);
    Changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& Points) {
    Changing();
    RequiredState(PenBrush);
    ::Polygon(FHandle, Points.data(), int(Points.size()));
    Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& Points) {
    Changing();
    RequiredState(PenBrush);
    ::Polyline(FHandle, Points.data(), int(Points.size()));
    Changed();
}

void TCanvas::Arc(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3,
                  Integer X4, Integer Y4) {
    Changing();
    RequiredState(PenBrush);
    ::Arc(FHandle, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    Changed();
}

void TCanvas::Pie(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3,
                  Integer X4, Integer Y4) {
    Changing();
    RequiredState(PenBrush);
    ::Pie(FHandle, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    Changed();
}

void TCanvas::Chord(Integer X1, Integer Y1, Integer X2, Integer Y2, Integer X3, Integer Y3,
                    Integer X4, Integer Y4) {
    Changing();
    RequiredState(PenBrush);
    ::Chord(FHandle, X1, Y1, X2, Y2, X3, Y3, X4, Y4);
    Changed();
}

void TCanvas::FillRect(const TRect& R) {
    Changing();
    RequiredState({TCanvasStates::csHandleValid, TCanvasStates::csBrushValid});
    ::FillRect(FHandle, &R, FBrush->Handle());
    Changed();
}

void TCanvas::FrameRect(const TRect& R) {
    Changing();
    RequiredState({TCanvasStates::csHandleValid, TCanvasStates::csBrushValid});
    ::FrameRect(FHandle, &R, FBrush->Handle());
    Changed();
}

void TCanvas::DrawFocusRect(const TRect& R) {
    Changing();
    RequiredState({TCanvasStates::csHandleValid, TCanvasStates::csBrushValid});
    ::DrawFocusRect(FHandle, &R);
    Changed();
}

void TCanvas::Draw(Integer X, Integer Y, TGraphic* Graphic) {
    if (!Graphic || Graphic->Empty()) return;
    Changing();
    RequiredState(HandleOnly);
    Graphic->Draw(this, Bounds(X, Y, Graphic->Width(), Graphic->Height()));
    Changed();
}

void TCanvas::Draw(Integer X, Integer Y, TGraphic* Graphic, Byte Opacity) {
    if (!Graphic || Graphic->Empty()) return;
    Changing();
    RequiredState(HandleOnly);
    Graphic->DrawTransparent(this, Bounds(X, Y, Graphic->Width(), Graphic->Height()), Opacity);
    Changed();
}

void TCanvas::StretchDraw(const TRect& R, TGraphic* Graphic) {
    if (!Graphic || Graphic->Empty()) return;
    Changing();
    RequiredState(HandleOnly);
    Graphic->Draw(this, R);
    Changed();
}

void TCanvas::CopyRect(const TRect& Dest, TCanvas* Source, const TRect& SourceRect) {
    Changing();
    RequiredState(FontBrush);
    Source->RequiredState(FontBrush);
    StretchBlt(FHandle, Dest.Left, Dest.Top, Dest.Width(), Dest.Height(), Source->FHandle,
               SourceRect.Left, SourceRect.Top, SourceRect.Width(), SourceRect.Height(),
               DWORD(FCopyMode));
    Changed();
}

void TCanvas::BrushCopy(const TRect& Dest, TBitmap* Bitmap, const TRect& Source, TColor Color) {
    Changing();
    RequiredState(FontBrush);
    ::FillRect(FHandle, &Dest, FBrush->Handle());
    TCanvas* From = Bitmap->Canvas();
    From->RequiredState(FontBrush);
    TransparentBlt(FHandle, Dest.Left, Dest.Top, Dest.Width(), Dest.Height(), From->FHandle, Source.Left,
                   Source.Top, Source.Width(), Source.Height(), UINT(ColorToRGB(Color)));
    Changed();
}

void TCanvas::TextOut(Integer X, Integer Y, const String& Text) {
    Changing();
    RequiredState(FontBrush);
    ::ExtTextOut(FHandle, X, Y, 0, nullptr, Text.data(), UINT(Text.size()), nullptr);
    MoveTo(X + TextWidth(Text), Y);
    Changed();
}

void TCanvas::TextRect(const TRect& R, Integer X, Integer Y, const String& Text) {
    Changing();
    RequiredState(FontBrush);
    UINT Options = ETO_CLIPPED;
    if (FBrush->Style() != TBrushStyle::bsClear) Options |= ETO_OPAQUE;
    ::ExtTextOut(FHandle, X, Y, Options, &R, Text.data(), UINT(Text.size()), nullptr);
    Changed();
}

void TCanvas::TextRect(TRect& R, String& Text, TTextFormat TextFormat) {
    UINT Flags = TextFormatFlags(TextFormat);
    Changing();
    RequiredState(FontBrush);
    if (Flags & DT_MODIFYSTRING) {
        // DrawText may write an ellipsis, up to four bytes past the text.
        std::vector<char> Buffer(Text.begin(), Text.end());
        Buffer.resize(Text.size() + 5, '\0');
        ::DrawText(FHandle, Buffer.data(), int(Text.size()), &R, Flags);
        Text = Buffer.data();
    } else {
        ::DrawText(FHandle, Text.data(), int(Text.size()), &R, Flags);
    }
    Changed();
}

void TCanvas::TextRect(TRect& R, const String& Text, TTextFormat TextFormat) {
    String Copy = Text;
    TextRect(R, Copy, TextFormat - TTextFormat{TTextFormats::tfModifyString});
}

TSize TCanvas::TextExtent(const String& Text) {
    RequiredState({TCanvasStates::csHandleValid, TCanvasStates::csFontValid});
    TSize Result;
    GetTextExtentPoint32(FHandle, Text.data(), int(Text.size()), &Result);
    return Result;
}

void TCanvas::FloodFill(Integer X, Integer Y, TColor Color, TFillStyle FillStyle) {
    // Four-way fill of the area that is (fsSurface) or is not (fsBorder) of Color.
    Changing();
    RequiredState(PenBrush);
    TRect Clip = ClipRect();
    if (X < Clip.Left || X >= Clip.Right || Y < Clip.Top || Y >= Clip.Bottom) return;
    COLORREF Target = ColorToRGB(Color);
    bool Surface = FillStyle == TFillStyle::fsSurface;
    Integer W = Clip.Width();
    std::vector<char> Done(size_t(W) * Clip.Height(), 0);
    std::vector<TPoint> Stack{{X, Y}};
    HDC Dc = FHandle;
    HBRUSH Fill = FBrush->Handle();
    while (!Stack.empty()) {
        TPoint P = Stack.back();
        Stack.pop_back();
        if (P.X < Clip.Left || P.X >= Clip.Right || P.Y < Clip.Top || P.Y >= Clip.Bottom) continue;
        char& Seen = Done[size_t(P.Y - Clip.Top) * W + (P.X - Clip.Left)];
        if (Seen) continue;
        Seen = 1;
        if ((GetPixel(Dc, P.X, P.Y) == Target) != Surface) continue;
        TRect Pixel = Rect(P.X, P.Y, P.X + 1, P.Y + 1);
        ::FillRect(Dc, &Pixel, Fill);
        Stack.insert(Stack.end(), {{P.X + 1, P.Y}, {P.X - 1, P.Y}, {P.X, P.Y + 1}, {P.X, P.Y - 1}});
    }
    Changed();
}

// ---------------------------------------------------------------------------------------------

void TCanvas::Lock() {
    FLock.lock();
    ++FLockCount;
}

void TCanvas::Unlock() {
    --FLockCount;
    FLock.unlock();
}

bool TCanvas::TryLock() {
    if (!FLock.try_lock()) return false;
    ++FLockCount;
    return true;
}

HDC ScreenMeasureDC() {
    static struct TScreenDC {
        HDC Dc = CreateCompatibleDC(nullptr);
        ~TScreenDC() { DeleteDC(Dc); }
    } Screen;
    return Screen.Dc;
}
