// What the form file tests share besides the file itself: components made by name, a form's
// pixels, and the pictures it carries.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/Forms.h"
#include "platform/forms/PngImage.h"
#include "platform/user/UserTesting.h"
#include "tests/support/FormFiles.h"
#include "tests/support/PublishedRoundTrip.h"

// A component of Owner named Name; placed on Parent at Bounds in the second form.
template <typename T>
T* Make(TComponent* Owner, const String& Name) {
    auto* C = new T(Owner);
    C->SetName(Name);
    return C;
}
template <typename T>
T* Make(TComponent* Owner, const String& Name, TWinControl* Parent, TRect Bounds) {
    auto* C = Make<T>(Owner, Name);
    C->SetBoundsRect(Bounds);
    C->SetParent(Parent);
    return C;
}
// Placed at Left, in the size it takes itself.
template <typename T>
T* Make(TComponent* Owner, const String& Name, TWinControl* Parent, Integer Left) {
    auto* C = Make<T>(Owner, Name);
    C->SetLeft(Left);
    C->SetParent(Parent);
    return C;
}

// The client area of the form, shown; written to Png when one is named.
inline std::vector<COLORREF> ShownClientPixels(TForm* F, const String& Png = "") {
    F->Show();
    ProcessPendingMessages();
    if (!Png.empty()) WriteWindowToPng(F->Handle(), Png);
    RECT Window;
    GetWindowRect(F->Handle(), &Window);
    const TPoint Origin = F->ClientToScreen({0, 0});
    std::vector<COLORREF> Pixels;
    for (Integer Y = 0; Y < F->ClientHeight(); ++Y)
        for (Integer X = 0; X < F->ClientWidth(); ++X)
            Pixels.push_back(WindowPixel(F->Handle(), Origin.X - Window.Left + X, Origin.Y - Window.Top + Y));
    F->Hide();
    return Pixels;
}

// A PNG picture of Size x Size pixels in one colour.
inline void LoadSquare(TGraphic* Picture, Integer Size, uint32_t Argb = 0xFF2080C0) {
    TPngImage Image;
    Image.SetPixels(Size, Size, std::vector<uint32_t>(size_t(Size * Size), Argb));
    TMemoryStream Data;
    Image.SaveToStream(&Data);
    Data.SetPosition(0);
    Picture->LoadFromStream(&Data);
}

// Every component of Made has its namesake in Back, with the same published values.
inline void ExpectSameComponents(TComponent* Made, TComponent* Back) {
    ASSERT_EQ(Back->ComponentCount(), Made->ComponentCount());
    for (Integer I = 0; I < Made->ComponentCount(); ++I) {
        TComponent* Original = Made->Components(I);
        TComponent* Copy = Back->FindComponent(Original->Name());
        ASSERT_NE(Copy, nullptr) << Original->Name();
        EXPECT_EQ(PublishedRoundTrip::Differences(PublishedRoundTrip::Values(Copy), PublishedRoundTrip::Values(Original)),
                  "")
            << Original->Name();
    }
}

// Made written in the text form and read into Back: written again, the same file; component by
// component, the same values. The file is returned.
inline String ExpectKeptByFormFile(TForm* Made, TForm* Back) {
    const String File = ToText(Save(Made));
    LoadForm(File, Back);
    EXPECT_EQ(ToText(Save(Back)), File);
    ExpectSameComponents(Made, Back);
    return File;
}

// Both forms shown: Back, written to Png, has Made's pixels.
inline void ExpectSamePixels(TForm* Made, TForm* Back, const String& Png) {
    const std::vector<COLORREF> MadePixels = ShownClientPixels(Made);
    const std::vector<COLORREF> BackPixels = ShownClientPixels(Back, Png);
    ASSERT_EQ(BackPixels.size(), MadePixels.size());
    Integer Differences = 0;
    for (size_t I = 0; I < MadePixels.size(); ++I)
        if (BackPixels[I] != MadePixels[I] && Differences++ < 5)
            ADD_FAILURE() << "pixel " << I % Made->ClientWidth() << ", " << I / Made->ClientWidth();
    EXPECT_EQ(Differences, 0);
}
