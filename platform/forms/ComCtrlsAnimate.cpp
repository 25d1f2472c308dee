// TAnimate: a clip of frames from a bitmap resource, played on a window timer.
#include "platform/forms/ComCtrls.h"

namespace {
constexpr UINT_PTR AnimateTimer = 1;
}  // namespace

TAnimate::TAnimate(TComponent* AOwner) : TCustomControl(AOwner) {
    FControlStyle = {TControlStyleItem::csReplicatable};
    SetBounds(0, 0, 100, 80);
}

TAnimate::~TAnimate() = default;

void TAnimate::SetResName(const String& Value) {
    FResName = Value;
    FResID = 0;
    OpenClip(Value.empty() ? nullptr : Value.c_str());
}

void TAnimate::SetResID(Integer Value) {
    FResID = Value;
    FResName.clear();
    OpenClip(Value ? MAKEINTRESOURCE(Value) : nullptr);
}

void TAnimate::OpenClip(LPCSTR Name) {
    CloseClip();
    if (!Name) return;
    auto Frames = std::make_unique<TBitmap>();
    HINSTANCE Module = FResHandle ? FResHandle : GetModuleHandle(nullptr);
    if (IS_INTRESOURCE(Name)) Frames->LoadFromResourceID(Module, Integer(reinterpret_cast<UINT_PTR>(Name)));
    else Frames->LoadFromResourceName(Module, Name);
    if (Frames->Height() <= 0) return;
    FFrames = std::move(Frames);
    FFrameWidth = std::min(FFrameWidthSet ? FFrameWidthSet : FFrames->Height(), FFrames->Width());
    FFrameCount = std::max(1, FFrames->Width() / FFrameWidth);
    FFrame = 1;
    FStopFrame = FFrameCount;
    Invalidate();
    if (OnOpen) OnOpen(this);
}

void TAnimate::CloseClip() {
    if (!FFrames) return;
    Stop();
    FFrames.reset();
    FFrameCount = 0;
    Invalidate();
    if (OnClose) OnClose(this);
}

void TAnimate::SetActive(bool Value) {
    if (Value) Play(FStartFrame, FStopFrame, FRepetitions);
    else Stop();
}

void TAnimate::Play(Integer FromFrame, Integer ToFrame, Integer Count) {
    if (!Open()) return;
    FFrom = std::clamp(FromFrame, 1, FFrameCount);
    FTo = std::clamp(ToFrame, FFrom, FFrameCount);
    FCount = std::max(0, Count);
    FPlayed = 0;
    FFrame = FFrom;
    Invalidate();
    if (!FPlaying) {
        FPlaying = true;
        if (OnStart) OnStart(this);
    }
    SetTimer(Handle(), AnimateTimer, UINT(1000 / FFramesPerSecond), FrameTimer);
}

void TAnimate::Stop() {
    if (!FPlaying) return;
    FPlaying = false;
    if (HandleAllocated()) KillTimer(FHandle, AnimateTimer);
    if (OnStop) OnStop(this);
}

void TAnimate::Seek(Integer Frame) {
    Stop();
    FFrame = std::clamp(Frame, 1, std::max(1, FFrameCount));
    Invalidate();
}

void TAnimate::Reset() {
    Stop();
    FStartFrame = 1;
    FStopFrame = FFrameCount;
    FRepetitions = 1;
    FFrame = 1;
    Invalidate();
}

// After the last frame of a round the next round starts, until the count is played.
void TAnimate::NextFrame() {
    if (FFrame < FTo) {
        ++FFrame;
    } else if (FCount == 0 || ++FPlayed < FCount) {
        FFrame = FFrom;
    } else {
        Stop();
        return;
    }
    Invalidate();
}

void TAnimate::FrameTimer(HWND Wnd, UINT, UINT_PTR, DWORD) {
    if (auto* Animate = dynamic_cast<TAnimate*>(FindControl(Wnd))) Animate->NextFrame();
}

void TAnimate::Paint() {
    TCanvas* C = Canvas();
    C->Brush()->SetColor(Color());
    C->FillRect(ClientRect());
    if (!FFrames) return;
    const Integer W = FFrameWidth, H = FFrames->Height();
    const Integer X = FCenter ? (ClientWidth() - W) / 2 : 0, Y = FCenter ? (ClientHeight() - H) / 2 : 0;
    const HDC Source = FFrames->Canvas()->Handle();
    if (FTransparent)
        TransparentBlt(C->Handle(), X, Y, W, H, Source, (FFrame - 1) * W, 0, W, H, ColorToRGB(FFrames->TransparentColor()));
    else
        BitBlt(C->Handle(), X, Y, W, H, Source, (FFrame - 1) * W, 0, SRCCOPY);
}
