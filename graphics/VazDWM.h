// Run-time binding of the desktop-composition library "DWMAPI.DLL": each function binds on its
// first use, and a missing library is looked for again on the next call.
#pragma once
#include "platform/win/DwmApi.h"

// FALSE without the library or the function.
BOOL DwmDefWindowProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& lResult);
// E_NOTIMPL without the library or the function.
HRESULT DwmExtendFrameIntoClientArea(HWND hWnd, const MARGINS& Margins);
HRESULT DwmIsCompositionEnabled(BOOL& Enabled);
// From Windows Vista on, with composition reported on.
bool IsCompositionActive();
// Frees the library when it was loaded.
void UnloadVazDWM();
