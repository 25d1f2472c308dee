// Run-time bindings of the visual-styles library "UXTHEME.DLL", one per control family. Each
// family binds at its start-up, calls through the bound pointers, and unbinds at shutdown; with
// no library every pointer stays null and the family draws without themes.
#pragma once
#include <mutex>

#include "platform/rtl/Types.h"
#include "platform/win/UxTheme.h"

struct TUxThemeProcs {
    TOpenThemeData OpenThemeData = nullptr;
    TCloseThemeData CloseThemeData = nullptr;
    TDrawThemeBackground DrawThemeBackground = nullptr;
    TDrawThemeText DrawThemeText = nullptr;
    TGetThemeBackgroundContentRect GetThemeBackgroundContentRect = nullptr;
    TGetThemeBackgroundExtent GetThemeBackgroundExtent = nullptr;
    TGetThemeTextExtent GetThemeTextExtent = nullptr;
    TGetThemeTextMetrics GetThemeTextMetrics = nullptr;
    TGetThemeBackgroundRegion GetThemeBackgroundRegion = nullptr;
    THitTestThemeBackground HitTestThemeBackground = nullptr;
    TDrawThemeEdge DrawThemeEdge = nullptr;
    TDrawThemeIcon DrawThemeIcon = nullptr;
    TIsThemePartDefined IsThemePartDefined = nullptr;
    TIsThemeBackgroundPartiallyTransparent IsThemeBackgroundPartiallyTransparent = nullptr;
    TGetThemeColor GetThemeColor = nullptr;
    TGetThemeMetric GetThemeMetric = nullptr;
    TGetThemeString GetThemeString = nullptr;
    TGetThemeBool GetThemeBool = nullptr;
    TGetThemeInt GetThemeInt = nullptr;
    TGetThemeEnumValue GetThemeEnumValue = nullptr;
    TGetThemePosition GetThemePosition = nullptr;
    TGetThemeFont GetThemeFont = nullptr;
    TGetThemeRect GetThemeRect = nullptr;
    TGetThemeMargins GetThemeMargins = nullptr;
    TGetThemeIntList GetThemeIntList = nullptr;
    TSetWindowTheme SetWindowTheme = nullptr;
    TGetThemeFilename GetThemeFilename = nullptr;
    TGetThemeSysColor GetThemeSysColor = nullptr;
    TGetThemeSysColorBrush GetThemeSysColorBrush = nullptr;
    TGetThemeSysBool GetThemeSysBool = nullptr;
    TGetThemeSysSize GetThemeSysSize = nullptr;
    TGetThemeSysFont GetThemeSysFont = nullptr;
    TGetThemeSysString GetThemeSysString = nullptr;
    TGetThemeSysInt GetThemeSysInt = nullptr;
    TIsThemeActive IsThemeActive = nullptr;
    TIsAppThemed IsAppThemed = nullptr;
    TGetWindowTheme GetWindowTheme = nullptr;
    TEnableThemeDialogTexture EnableThemeDialogTexture = nullptr;
    TIsThemeDialogTextureEnabled IsThemeDialogTextureEnabled = nullptr;
    TGetThemeAppProperties GetThemeAppProperties = nullptr;
    TSetThemeAppProperties SetThemeAppProperties = nullptr;
    TGetCurrentThemeName GetCurrentThemeName = nullptr;
    TGetThemeDocumentationProperty GetThemeDocumentationProperty = nullptr;
    TGetThemePartSize GetThemePartSize = nullptr;  // bound by the panels only
    TDrawThemeParentBackground DrawThemeParentBackground = nullptr;
    TEnableTheming EnableTheming = nullptr;
};

class TXPVSLoader {
public:
    // UnitName and FirstLine name the failing lookup in the assertion text; each lookup is three
    // lines after the one before it.
    TXPVSLoader(const char* UnitName, Integer FirstLine, bool BindsPartSize);

    // Loads the library and binds every entry point once; a missing entry point raises
    // EAssertionFailed "Assertion failure (<unit>, line <n>)" and stops the binding there.
    void Load();
    void Unload();

    bool Loaded() const { return FLoaded; }
    HMODULE Handle() const { return FHandle; }
    const TUxThemeProcs& Procs() const { return FProcs; }

    // Bound on first use; E_NOTIMPL without the library or the function.
    HRESULT DrawThemeTextEx(HTHEME hTheme, HDC hdc, int iPartId, int iStateId, LPCSTR pszText,
                            int cchText, DWORD dwTextFlags, RECT* pRect, const DTTOPTS* pOptions);

private:
    void BindAll();

    const char* FUnitName;
    const Integer FFirstLine;
    const bool FBindsPartSize;
    std::mutex FLock;
    HMODULE FHandle = nullptr;
    bool FLoaded = false;
    TUxThemeProcs FProcs;
    TDrawThemeTextEx FDrawThemeTextEx = nullptr;
};

// The bindings of the families: toolbars and ribbon, Office pager, Office check boxes and group
// box, panels, smooth edit button, smooth list box items, spin edit.
TXPVSLoader& VazTBXPVS();
TXPVSLoader& ACXPVS();
TXPVSLoader& AOBXPVS();
TXPVSLoader& APXPVS();
TXPVSLoader& VazSmoothXPVS();
TXPVSLoader& VazSmoothTheme();
TXPVSLoader& ASXPVS();
