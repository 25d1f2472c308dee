#include "controls/ControlsPrivate.h"

#include "platform/rtl/SysUtils.h"

void VazControls::PaintParentBackground(TControl* Control, HDC DC, HRGN Region) {
    TWinControl* Parent = Control->Parent();
    if (!Parent) return;
    const int Saved = SaveDC(DC);
    if (Region) ExtSelectClipRgn(DC, Region, RGN_AND);
    POINT Origin;
    GetWindowOrgEx(DC, &Origin);
    SetWindowOrgEx(DC, Origin.X + Control->Left(), Origin.Y + Control->Top(), nullptr);
    Parent->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(DC), reinterpret_cast<LPARAM>(DC));
    Parent->Perform(WM_PAINT, reinterpret_cast<WPARAM>(DC), 0);
    RestoreDC(DC, Saved);
}

String VazControls::VersionText(Integer VersionNr) {
    return Format("%d.%d.%d.%d",
                  {(VersionNr >> 24) & 0xFF, (VersionNr >> 16) & 0xFF, (VersionNr >> 8) & 0xFF, VersionNr & 0xFF});
}
