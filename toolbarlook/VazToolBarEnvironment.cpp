#include "toolbarlook/VazToolBarEnvironment.h"

#include "platform/forms/Forms.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Library.h"
#include "platform/win/Resources.h"

Single ToolBarDPIScale = 1.0f;
Integer ToolBarFormPPI = 96;
Integer ToolBarScreenPPI = 96;
bool ToolBarFormScaled = true;
bool ToolBarDPIScaleReady = false;
Integer ScaledToolBarCaptionHeight = 16;
Integer ScaledPageCaptionHeight = 26;
bool ToolBarGlassAllowed = true;

void* TDbgList::GetItemsEx(Integer Index) const {
    if (Index >= Count()) throw Exception("Index out of bounds in list read access");
    return Items(Index);
}

void TDbgList::SetItemsEx(Integer Index, void* Value) {
    if (Index >= Count()) throw Exception("Index out of bounds in list write access");
    SetItems(Index, Value);
}

void TDbgList::AssignList(const TList* Source) {
    Clear();
    for (Integer I = 0; Source && I < Source->Count(); ++I) Add(Source->Items(I));
}

void GetRealOSVersion(Integer& Major, Integer& Minor) {
    HMODULE NtDll = LoadLibrary("ntdll.dll");
    if (!NtDll) return;
    TScopeGuard Release([&] { FreeLibrary(NtDll); });
    using TRtlGetVersion = LONG (*)(OSVERSIONINFO*);
    auto Query = reinterpret_cast<TRtlGetVersion>(GetProcAddress(NtDll, "RtlGetVersion"));
    if (!Query) return;
    OSVERSIONINFO Info;
    if (Query(&Info) != 0) return;
    Major = Integer(Info.dwMajorVersion);
    Minor = Integer(Info.dwMinorVersion);
}

Single CalcDPIScaleFactor(Integer PPI) {
    if (!ToolBarFormScaled || PPI == 96) return 1.0f;
    return Single(Double(TextHeightAtPPI(PPI, 9)) / Double(TextHeightAtPPI(96, 9)));
}

void UpdateDPIScale(Integer PPI) {
    ToolBarFormPPI = PPI;
    {
        HDC DC = GetDC(nullptr);
        TScopeGuard Release([&] { ReleaseDC(nullptr, DC); });
        ToolBarScreenPPI = GetDeviceCaps(DC, LOGPIXELSX);
    }
    ToolBarDPIScale = CalcDPIScaleFactor(PPI);
    ToolBarDPIScaleReady = true;
    ScaledToolBarCaptionHeight = Integer(Round(16 * ToolBarDPIScale));
    ScaledPageCaptionHeight = Integer(Round(26 * ToolBarDPIScale));
}

void AssignScreenFont(TFont* Target, TFont* Source) {
    const Integer PPI = ToolBarFormScaled ? ToolBarFormPPI : 96;
    Target->Assign(Source);
    Target->SetHeight(ScaleFontHeight(Source->Height(), PPI, Source->PixelsPerInch()));
}

TCustomStyleServices* GetActiveStyleServices() { return TStyleManager::ActiveStyle(); }

bool StyleServicesEnabled() { return GetActiveStyleServices()->Enabled(); }

void SetDefaultFont(TFont* Font, bool UseVistaFace) {
    Font->SetName(UseVistaFace ? "Segoe UI" : "Tahoma");
    Font->SetSize(UseVistaFace ? 9 : 8);
}

Integer GetCornerRadius() { return GetScenicRibbonFlag() ? 0 : 3; }

bool IsTaskbarAutoHide() {
    APPBARDATA Data;
    return (SHAppBarMessage(ABM_GETSTATE, &Data) & ABS_AUTOHIDE) != 0;
}

bool IsControlShowing(TControl* Control) {
    if (!Control) return false;
    for (TControl* C = Control; C; C = C->Parent())
        if (!C->Visible()) return false;
    return true;
}

bool PagerContainsFocus(TWinControl* Pager) {
    if (!Pager->Enabled() || !Pager->HandleAllocated()) return false;
    HWND Wnd = GetFocus();
    if (Wnd) Wnd = GetParent(Wnd);
    for (int Compared = 0; Compared < 50 && Wnd; ++Compared) {
        if (Wnd == Pager->Handle()) return true;
        Wnd = GetParent(Wnd);
    }
    return false;
}

void RemoveUnfocusableControls(TDbgList* List) {
    if (!List) return;
    Integer Index = 0;
    while (Index < List->Count()) {
        auto* Control = static_cast<TControl*>(List->Items(Index));
        auto* Windowed = dynamic_cast<TWinControl*>(Control);
        const bool Skipped = dynamic_cast<THintWindow*>(Control) || dynamic_cast<IVazToolBarContainer*>(Control) ||
                             (Windowed && !Windowed->CanFocus());
        if (Skipped) List->Delete(Index);
        else ++Index;
    }
}
