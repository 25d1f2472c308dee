// What the dock panel tests share: a shown form with a dock panel along one side, and toolbars
// with a known full and shortest length standing in for toolbars full of buttons.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/rtl/Classes.h"
#include "tests/platform/forms/FormsFixture.h"
#include "toolbars/VazToolBar.h"

// A 16 x 16 ring with a yellow middle on a fuchsia ground, which drawing keys out.
inline void DrawGlyph(TBitmap* B, TColor Fill) {
    B->SetSize(16, 16);
    TCanvas* C = B->Canvas();
    C->Brush()->SetColor(clFuchsia);
    C->FillRect(TRect(0, 0, 16, 16));
    C->Brush()->SetColor(Fill);
    C->Pen()->SetColor(clNavy);
    C->Ellipse(1, 1, 15, 15);
    C->Brush()->SetColor(clYellow);
    C->FillRect(TRect(6, 6, 10, 10));
}

class DockTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        Form = MakeForm(50, 50, 400, 300);
        Form->Show();
        ProcessPendingMessages();
    }

    // A styler whose body is the default one with the given lines replaced, read as a style file.
    TCustomVazToolBarStyler* LookFromBody(const std::vector<std::pair<String, String>>& Lines) {
        TCustomVazToolBarStyler Default(nullptr);
        TMemoryStream Out;
        Default.SaveToTextFile(&Out);
        String Body(static_cast<const char*>(Out.Memory()), size_t(Out.Size()));
        for (const auto& [Key, Value] : Lines) {
            const size_t At = Body.find("\r\n" + Key + "=");
            if (At == String::npos) {
                ADD_FAILURE() << "no line " << Key;
                continue;
            }
            const size_t End = Body.find("\r\n", At + 2);
            Body.replace(At + 2, End - At - 2, Key + "=" + Value);
        }
        TMemoryStream In;
        In.WriteBuffer(Body.data(), Int64(Body.size()));
        In.SetPosition(0);
        auto* Styler = new TCustomVazToolBarStyler(Form);
        Styler->LoadFromTextFile(&In);
        return Styler;
    }

    TVazDockPanel* AddPanel(TDockAlign Align = TDockAlign::daTop) {
        auto* P = new TVazDockPanel(Form);
        P->SetParent(Form);
        P->SetAlign(Align);
        return P;
    }

    // A toolbar docked in P (a new last row) that shows everything at Full and shrinks to Min;
    // Thick across (its content is 4 less).
    TVazToolBar* Dock(TVazDockPanel* P, Integer Full, Integer Min = 60, Integer Thick = 26) {
        auto* T = new TVazToolBar(Form);
        // Its content: the grip and the right handle take 9 + 14 pixels.
        auto* Content = new TSolidControl(Form);
        Content->SetParent(T);
        const bool Vertical = IsVerticalAlign(P->Align());
        Content->SetBounds(9, 0, Vertical ? Thick - 4 : Full - 23, Vertical ? Full - 23 : Thick - 4);
        T->SetParent(P);
        SetLengths(T, Full, Min);
        P->Rows()->UpdateRowRects();
        return T;
    }

    // Toolbars of the given full lengths docked in P and put together in its first row.
    template <size_t N>
    std::array<TVazToolBar*, N> InOneRow(TVazDockPanel* P, const Integer (&Full)[N]) {
        std::array<TVazToolBar*, N> Result;
        for (size_t I = 0; I < N; ++I) Result[I] = Dock(P, Full[I]);
        for (size_t I = 1; I < N; ++I) P->Rows()->MoveToolBarToRow(Result[I], 0);
        return Result;
    }

    // A toolbar docked in P with ten button-sized items of 23 x 22.
    TVazToolBar* DockTenButtons(TVazDockPanel* P) {
        auto* T = new TVazToolBar(Form);
        T->SetParent(P);
        for (Integer I = 0; I < 10; ++I) {
            auto* C = new TSolidControl(Form);
            C->SetParent(T);
            C->SetBounds(0, 0, 23, 22);
        }
        return T;
    }

    static void SetLengths(TVazCustomToolBar* T, Integer Full, Integer Min) {
        TBoundChangeGuard Guard(T);
        TSizeConstraints* C = T->Constraints();
        if (T->IsVertical()) {
            C->SetMinHeight(Min);
            C->SetMaxHeight(Full);
            T->SetHeight(Full);
        } else {
            C->SetMinWidth(Min);
            C->SetMaxWidth(Full);
            T->SetWidth(Full);
        }
    }

    static Integer Pos(TVazCustomToolBar* T) { return T->IsVertical() ? T->Top() : T->Left(); }
    static Integer Len(TVazCustomToolBar* T) { return T->IsVertical() ? T->Height() : T->Width(); }

    // The row's toolbars are in order, two pixels apart at least and inside the row.
    static void ExpectPacked(TRowCollectionItem* Row, bool Vertical = false) {
        const TRect& R = Row->RowRect();
        Integer At = (Vertical ? R.Top : R.Left) + 2;
        for (Integer I = 0; I < Row->ToolBarCount(); ++I) {
            TVazCustomToolBar* T = Row->ToolBars(I);
            EXPECT_GE(Pos(T), At) << "toolbar " << I;
            EXPECT_EQ(Vertical ? T->Left() : T->Top(), Vertical ? R.Left : R.Top) << "toolbar " << I;
            At = Pos(T) + Len(T) + 2;
        }
        EXPECT_LE(At, Vertical ? R.Bottom : R.Right);
    }

    static std::vector<TVazCustomToolBar*> RowOrder(TRowCollectionItem* Row) {
        std::vector<TVazCustomToolBar*> Result;
        for (Integer I = 0; I < Row->ToolBarCount(); ++I) Result.push_back(Row->ToolBars(I));
        return Result;
    }

    TForm* Form = nullptr;
};
