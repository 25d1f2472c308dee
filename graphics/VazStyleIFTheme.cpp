#include <cctype>
#include <optional>

#include "graphics/VazStyleIF.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/User.h"
#include "platform/win/Library.h"
#include "platform/win/Resources.h"
#include "platform/win/Synch.h"
#include "platform/win/UxTheme.h"

namespace {

const String OfficeKey = "Software\\Microsoft\\Office\\";

bool IsDecimal(const String& Text) {
    size_t Start = !Text.empty() && Text[0] == '-' ? 1 : 0;
    return Text.size() > Start &&
           std::all_of(Text.begin() + Start, Text.end(), [](char C) { return std::isdigit(C) != 0; });
}

// "UI Theme": a text holding a decimal number, or a number. Anything else counts as missing.
std::optional<Integer> ReadUITheme(const String& Version) {
    TRegistry Reg(KEY_READ);
    if (!Reg.OpenKeyReadOnly(OfficeKey + Version + "\\Common")) return std::nullopt;
    String Text;
    switch (Reg.GetDataType("UI Theme")) {
        case REG_SZ:
        case REG_EXPAND_SZ: Text = Reg.ReadString("UI Theme"); break;
        case REG_DWORD: Text = IntToStr(Reg.ReadInteger("UI Theme")); break;
        default: return std::nullopt;
    }
    Integer Value = 0;
    if (!IsDecimal(Text) || !TryStrToInt(Text, Value)) return std::nullopt;
    return Value;
}

// "Theme": a 32-bit number. A value of another type counts as missing, so a damaged entry can
// not raise out of a message handler.
std::optional<Integer> ReadTheme(const String& Version) {
    TRegistry Reg(KEY_READ);
    if (!Reg.OpenKeyReadOnly(OfficeKey + Version + "\\Common")) return std::nullopt;
    if (Reg.GetDataType("Theme") != REG_DWORD) return std::nullopt;
    return Reg.ReadInteger("Theme");
}

}  // namespace

TVexonStyle OfficeThemeStyle(TOfficeTheme Theme) {
    using enum TOfficeTheme;
    using enum TVexonStyle;
    switch (Theme) {
        case ot2003Blue: return tsOffice2003Blue;
        case ot2003Silver: return tsOffice2003Silver;
        case ot2003Olive: return tsOffice2003Olive;
        case ot2003Classic: return tsOffice2003Classic;
        case ot2007Blue: return tsOffice2007Luna;
        case ot2007Silver: return tsOffice2007Silver;
        case ot2007Black: return tsOffice2007Obsidian;
        case ot2010Blue: return tsOffice2010Blue;
        case ot2010Silver: return tsOffice2010Silver;
        case ot2010Black: return tsOffice2010Black;
        case ot2013White: return tsOffice2013White;
        case ot2013Silver: return tsOffice2013LightGray;
        case ot2013Gray: return tsOffice2013Gray;
        case ot2016White: return tsOffice2016White;
        case ot2016Gray: return tsOffice2016Gray;
        case ot2016Black: return tsOffice2016Black;
        default: return tsCustom;
    }
}

TOfficeTheme GetOfficeTheme() {
    using enum TOfficeTheme;
    if (auto Value = ReadUITheme("16.0")) {
        switch (*Value) {
            case 0:
            case 3: return ot2016White;
            case 2: return ot2016Black;
            case 5: return ot2016Gray;
            default: return ot2003Blue;
        }
    }
    if (auto Value = ReadUITheme("15.0")) {
        static const TOfficeTheme Themes[] = {ot2013White, ot2013Silver, ot2013Gray};
        return *Value >= 0 && *Value <= 2 ? Themes[*Value] : ot2003Blue;
    }
    if (auto Value = ReadTheme("14.0")) {
        static const TOfficeTheme Themes[] = {ot2010Blue, ot2010Silver, ot2010Black};
        return *Value >= 1 && *Value <= 3 ? Themes[*Value - 1] : ot2003Blue;
    }
    if (auto Value = ReadTheme("12.0")) {
        static const TOfficeTheme Themes[] = {ot2007Blue, ot2007Silver, ot2007Black};
        return *Value >= 1 && *Value <= 3 ? Themes[*Value - 1] : ot2003Blue;
    }
    static const TOfficeTheme XPThemes[] = {ot2003Classic, ot2003Blue, ot2003Olive, ot2003Silver};
    return XPThemes[GetXPColorScheme()];
}

Integer GetOfficeVersion() {
    TRegistry Reg(KEY_READ);
    Integer Result = 0;
    const std::pair<const char*, Integer> Versions[] = {{"11.0", 0}, {"12.0", 1}, {"14.0", 2}, {"15.0", 3}, {"16.0", 4}};
    for (const auto& [Version, Number] : Versions)
        if (Reg.KeyExists(OfficeKey + Version + "\\Common\\General")) Result = Number;
    return Result;
}

Integer GetXPColorScheme() {
    if (!IsWinXPOrLater()) return 0;
    HMODULE UxTheme = LoadLibrary("uxtheme.dll");
    if (!UxTheme) return 0;
    Integer Result = 0;
    auto IsThemeActive = reinterpret_cast<TIsThemeActive>(GetProcAddress(UxTheme, "IsThemeActive"));
    auto GetCurrentThemeName =
        reinterpret_cast<TGetCurrentThemeName>(GetProcAddress(UxTheme, "GetCurrentThemeName"));
    if (IsThemeActive && GetCurrentThemeName && IsThemeActive() && IsComCtl32V6()) {
        char FileName[255] = {}, ColorName[255] = {}, SizeName[255] = {};
        if (GetCurrentThemeName(FileName, 255, ColorName, 255, SizeName, 255) == S_OK) {
            const String Color = ColorName;
            Result = Color == "NormalColor" ? 1 : Color == "HomeStead" ? 2 : Color == "Metallic" ? 3 : 0;
        }
    }
    FreeLibrary(UxTheme);
    return Result;
}

// ---------------------------------------------------------------------------------------------
// Theme notifier

void THandleList::DeleteValue(UINT_PTR Value) {
    const Integer Index = IndexOf(reinterpret_cast<void*>(Value));
    if (Index >= 0) Delete(Index);
}

TRegMonitorThread::TRegMonitorThread() : FReg(std::make_unique<TRegistry>()) {}

TRegMonitorThread::~TRegMonitorThread() {
    // Stopped before the base class waits for the thread, which would otherwise never wake.
    if (!Suspended()) {
        Stop();
        WaitFor();
    }
    if (FEvent) CloseHandle(FEvent);
}

Integer TRegMonitorThread::Filter() {
    if (FFilter == 0) FFilter = REG_NOTIFY_CHANGE_NAME | REG_NOTIFY_CHANGE_ATTRIBUTES |
                                REG_NOTIFY_CHANGE_LAST_SET | REG_NOTIFY_CHANGE_SECURITY;
    return FFilter;
}

void TRegMonitorThread::AddWindow(HWND Wnd) {
    std::lock_guard Guard(FWinListLock);
    if (!FWinList.HasValue(UINT_PTR(Wnd))) FWinList.Add(UINT_PTR(Wnd));
}

void TRegMonitorThread::RemoveWindow(HWND Wnd) {
    std::lock_guard Guard(FWinListLock);
    FWinList.DeleteValue(UINT_PTR(Wnd));
}

std::vector<HWND> TRegMonitorThread::Windows() const {
    std::lock_guard Guard(FWinListLock);
    std::vector<HWND> Result;
    for (Integer I = 0; I < FWinList.Count(); ++I) Result.push_back(reinterpret_cast<HWND>(FWinList.GetInteger(I)));
    return Result;
}

void TRegMonitorThread::Stop() {
    Terminate();
    std::lock_guard Guard(FEventLock);
    if (FEvent) SetEvent(FEvent);
}

void TRegMonitorThread::Execute() {
    FReg->SetRootKey(FRootKey);
    if (!FReg->OpenKeyReadOnly(FKey)) throw Exception("Unable to open registry key " + FKey);
    {
        std::lock_guard Guard(FEventLock);
        if (Terminated()) return;
        // Unnamed: another process cannot signal it.
        FEvent = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    }
    RegNotifyChangeKeyValue(FReg->CurrentKey(), TRUE, DWORD(Filter()), FEvent, TRUE);
    while (!Terminated()) {
        if (WaitForSingleObject(FEvent, INFINITE) != WAIT_OBJECT_0) continue;
        if (Terminated()) break;
        Notify();
        ResetEvent(FEvent);
        RegNotifyChangeKeyValue(FReg->CurrentKey(), TRUE, DWORD(Filter()), FEvent, TRUE);
    }
}

void TRegMonitorThread::Notify() {
    const std::u16string Path = UTF8ToUTF16(FKey);
    std::vector<HWND> Targets = Windows();
    if (FWnd) Targets.insert(Targets.begin(), FWnd);
    Synchronize([&] {
        for (HWND Target : Targets)
            SendMessage(Target, WM_OFFICETHEMECHANGE, WPARAM(FRootKey), LPARAM(Path.c_str()));
    });
}
