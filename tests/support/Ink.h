// Where text and marks are painted: the box of ink within a rectangle of a control, as its form
// shows it.
#pragma once
#include <algorithm>
#include <cstdlib>

#include "platform/forms/Forms.h"
#include "platform/user/UserTesting.h"

// The box of ink in R, a rectangle of Control's client area: the pixels far from the colour R's
// left edge has in their row. Empty when nothing is painted there.
inline TRect InkIn(TControl* Control, const TRect& R) {
    ProcessPendingMessages();
    const HWND Form = GetParentForm(Control)->Handle();
    RECT W;
    GetWindowRect(Form, &W);
    const TPoint Origin = Control->ClientToScreen({0, 0});
    const auto At = [&](Integer X, Integer Y) {
        return WindowPixel(Form, Origin.X + X - W.Left, Origin.Y + Y - W.Top) & 0xFFFFFF;
    };
    TRect Ink{R.Right, R.Bottom, R.Left, R.Top};
    for (Integer Y = R.Top; Y < R.Bottom; ++Y) {
        const COLORREF Face = At(R.Left, Y);
        for (Integer X = R.Left; X < R.Right; ++X) {
            const COLORREF C = At(X, Y);
            const Integer Distance = std::abs(Integer(GetRValue(C)) - GetRValue(Face)) +
                                     std::abs(Integer(GetGValue(C)) - GetGValue(Face)) +
                                     std::abs(Integer(GetBValue(C)) - GetBValue(Face));
            if (Distance < 90) continue;
            Ink = {std::min(Ink.Left, X), std::min(Ink.Top, Y), std::max(Ink.Right, X + 1),
                   std::max(Ink.Bottom, Y + 1)};
        }
    }
    return Ink.Left < Ink.Right ? Ink : TRect{};
}
