// The desktop-composition library "DWMAPI.DLL". Programs bind it at run time (Library.h); these
// are the signatures they bind its entry points as. Composition is off unless a test turns it on.
#pragma once
#include "platform/win/UxTheme.h"

using TDwmDefWindowProc = BOOL (*)(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam,
                                   LRESULT* plResult);
using TDwmExtendFrameIntoClientArea = HRESULT (*)(HWND hWnd, const MARGINS* pMarInset);
using TDwmIsCompositionEnabled = HRESULT (*)(BOOL* pfEnabled);

// The library's answer to DwmIsCompositionEnabled, for tests to change; top-level windows get
// WM_DWMCOMPOSITIONCHANGED when it changes.
TSystemSwitch& DesktopComposition();
