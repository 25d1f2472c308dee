// Windows written as PNG cells and put together, in rows under their labels, into one sheet to
// look at.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "platform/forms/PngImage.h"
#include "platform/user/UserTesting.h"
#include "tests/support/TempFolder.h"

class TSheet {
public:
    TSheet(Integer CellWidth, Integer CellHeight, Integer Columns)
        : FCellWidth(CellWidth), FCellHeight(CellHeight), FColumns(Columns) {}

    void Shoot(HWND Wnd, const String& Label) {
        const String File = FFolder.Path() + "/cell" + IntToStr(Integer(FCells.size())) + ".png";
        ASSERT_TRUE(WriteWindowToPng(Wnd, File));
        FCells.push_back({Label, File});
    }
    // The window with the pop-ups over it (key tips, a floating page) where they show.
    void ShootWithPopups(HWND Wnd, const String& Label, const std::vector<HWND>& Popups) {
        const String File = FFolder.Path() + "/cell" + IntToStr(Integer(FCells.size())) + ".png";
        ASSERT_TRUE(WriteWindowToPng(Wnd, File));
        TPngImage Base;
        Base.LoadFromFile(File);
        TBitmap Shot(FCellWidth, FCellHeight);
        Shot.Canvas()->Draw(0, 0, &Base);
        RECT W;
        GetWindowRect(Wnd, &W);
        for (HWND Popup : Popups) {
            if (!IsWindowVisible(Popup)) continue;
            const String PopupFile = File + ".popup.png";
            ASSERT_TRUE(WriteWindowToPng(Popup, PopupFile));
            TPngImage Image;
            Image.LoadFromFile(PopupFile);
            RECT P;
            GetWindowRect(Popup, &P);
            Shot.Canvas()->Draw(P.Left - W.Left, P.Top - W.Top, &Image);
        }
        TPngImage Out;
        Out.Assign(&Shot);
        Out.SaveToFile(File);
        FCells.push_back({Label, File});
    }
    void Write(const String& FileName) {
        constexpr Integer LabelHeight = 18;
        const Integer Rows = (Integer(FCells.size()) + FColumns - 1) / FColumns;
        TBitmap Sheet(FColumns * (FCellWidth + 8) + 8, Rows * (FCellHeight + LabelHeight + 8) + 8);
        TCanvas* C = Sheet.Canvas();
        C->Brush()->SetColor(clWhite);
        C->FillRect({0, 0, Sheet.Width(), Sheet.Height()});
        for (size_t I = 0; I < FCells.size(); ++I) {
            const Integer X = 8 + Integer(I % FColumns) * (FCellWidth + 8);
            const Integer Y = 8 + Integer(I / FColumns) * (FCellHeight + LabelHeight + 8);
            C->Font()->SetColor(clBlack);
            C->TextOut(X, Y, FCells[I].Label);
            TPngImage Cell;
            Cell.LoadFromFile(FCells[I].File);
            C->Draw(X, Y + LabelHeight, &Cell);
        }
        TPngImage Png;
        Png.Assign(&Sheet);
        Png.SaveToFile(FileName);
    }

private:
    struct TCell {
        String Label;
        String File;
    };
    Integer FCellWidth, FCellHeight, FColumns;
    TTempFolder FFolder;
    std::vector<TCell> FCells;
};
