// The sheet of ribbon groups a user of the library would look at: a page of groups at each button
// size, a collapsed group with its open compact window, and key tips.
#include <filesystem>

#include "platform/forms/PngImage.h"
#include "platform/rtl/Classes.h"
#include "tests/toolbars/RibbonFixture.h"
#include "toolbars/VazCompactWindow.h"

namespace {

using enum TButtonSizeState;

class CompactSheetTest : public RibbonTest {
protected:
    TCustomRibbonPage* PageAt(Integer Y) {
        auto* P = new TFakePager(Form);
        P->SetParent(Form);
        P->SetBounds(0, Y, Form->ClientWidth(), 106);
        TCustomRibbonPage* Result = NewPage(P);
        P->SetActivePage(Result);
        return Result;
    }

    // A captioned group of glow buttons that stay at Size, with tips from Tips.
    TVazToolBar* SizedGroup(TCustomRibbonPage* P, const String& Caption, TButtonSizeState Size,
                            std::initializer_list<const char*> Buttons, const String& Tips = "") {
        TVazToolBar* T = Group(P, 3, 100);
        T->SetShowRightHandle(false);
        T->SetCaption(Caption);
        T->SetShowCaption(true);
        T->SetCaptionPosition(TCaptionPosition::cpBottom);
        Integer I = 0;
        for (const char* Text : Buttons) {
            TVazGlowButton* B = Glow(T, 0, 0);
            B->SetCaption(Text);
            LoadGlyph(B->Picture(), TColor(0x3060C0 + 0x2810 * I));
            B->SetLayout(VazGlowButton::TButtonLayout::blGlyphTop);
            B->SetShortCutHintPos(TShortCutHintPos::shpAuto);
            B->SetAutoSize(true);
            B->SetMaxButtonSizeState(Size);
            if (size_t(I) < Tips.size()) B->SetShortCutHint(String(1, Tips[size_t(I)]));
            ++I;
        }
        T->PositionControls(true);
        P->PositionToolBars();
        return T;
    }

    // Pastes the PNG of each window at its place on the screen, relative to the form.
    void WriteSheet(const std::vector<HWND>& Windows, const String& FileName) {
        RECT FormRect;
        GetWindowRect(Form->Handle(), &FormRect);
        TBitmap Sheet;
        Sheet.SetSize(FormRect.Right - FormRect.Left, FormRect.Bottom - FormRect.Top);
        Sheet.Canvas()->Brush()->SetColor(clWhite);
        Sheet.Canvas()->FillRect(TRect(0, 0, Sheet.Width(), Sheet.Height()));
        const String Part = SHIPWRIGHT_BINARY_DIR "/toolbars-compact-part.png";
        for (HWND Wnd : Windows) {
            ASSERT_TRUE(WriteWindowToPng(Wnd, Part));
            TPngImage Png;
            Png.LoadFromFile(Part);
            RECT R;
            GetWindowRect(Wnd, &R);
            Sheet.Canvas()->Draw(R.Left - FormRect.Left, R.Top - FormRect.Top, &Png);
        }
        std::filesystem::remove(Part);
        TPngImage Out;
        Out.Assign(&Sheet);
        Out.SaveToFile(FileName);
    }
};

TEST_F(CompactSheetTest, Sheet) {
    Form->SetClientWidth(760);
    Form->SetClientHeight(460);
    Pager->Hide();
    struct TRow {
        TButtonSizeState Size;
        const char* Label;
    };
    const TRow Rows[] = {{bsLarge, "Large"}, {bsLabel, "Medium"}, {bsGlyph, "Small"}};
    std::vector<TCustomRibbonPage*> Pages;
    TVazToolBar* Collapsed = nullptr;
    for (size_t R = 0; R < 3; ++R) {
        TCustomRibbonPage* P = PageAt(Integer(R) * 110);
        Pages.push_back(P);
        const bool Tips = R == 0;
        SizedGroup(P, String(Rows[R].Label) + " clipboard", Rows[R].Size, {"Paste", "Cut", "Copy"}, Tips ? "VXC" : "");
        SizedGroup(P, "Font", Rows[R].Size, {"Bold", "Italic", "Underline"}, Tips ? "123" : "");
        TVazToolBar* Styles = SizedGroup(P, "Styles", Rows[R].Size, {"Normal", "Heading", "Title"});
        Styles->SetCompactCaption("Styles");
        LoadGlyph(Styles->CompactPicture(), clGreen);
        Styles->SetCompactShortCutHint("S");
        Styles->SetCompact(true);
        P->PositionToolBars();
        if (R == 2) Collapsed = Styles;
    }
    ProcessPendingMessages();
    Pages[0]->ShowToolBarShortCutHints();
    Collapsed->OpenCompactWindow(Collapsed->CompactButton());
    ProcessPendingMessages();

    std::vector<HWND> Windows{Form->Handle(), Collapsed->CompactWindow()->Handle()};
    for (TVazCustomToolBar* T : Pages[0]->VazToolBars())
        for (Integer I = 0; I < T->ToolBarControlCount(); ++I)
            if (auto* B = dynamic_cast<TVazCustomGlowButton*>(T->GetToolBarControls(I));
                B && B->ShortCutHintWindow() && B->ShortCutHintWindow()->Visible())
                Windows.push_back(B->ShortCutHintWindow()->Handle());
    EXPECT_EQ(Windows.size(), 2u + 7u) << "six button tips and the compact button's";
    WriteSheet(Windows, SHIPWRIGHT_BINARY_DIR "/toolbars-compact.png");
}

}  // namespace
