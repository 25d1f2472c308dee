// The sheet of toolbars a user of the library would look at: docked at the top and left, floating
// in rows, full size, buttons in every state and glyph position, separators, in the default look
// and in two looks read from style bodies.
#include <climits>

#include "platform/rtl/Classes.h"
#include "tests/toolbars/DockFixture.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PngImage.h"
#include "toolbars/VazOptionSelector.h"

namespace {

class ToolBarSheetTest : public DockTest {
protected:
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

    // A 16 x 16 picture on a fuchsia ground, which drawing keys out.
    TBitmap* Glyph(TColor Fill) {
        auto& B = Glyphs.emplace_back(std::make_unique<TBitmap>());
        B->SetSize(16, 16);
        TCanvas* C = B->Canvas();
        C->Brush()->SetColor(clFuchsia);
        C->FillRect(TRect(0, 0, 16, 16));
        C->Brush()->SetColor(Fill);
        C->Pen()->SetColor(clNavy);
        C->Ellipse(1, 1, 15, 15);
        C->Brush()->SetColor(clYellow);
        C->FillRect(TRect(6, 6, 10, 10));
        return B.get();
    }

    TVazToolBar* Bar(TVazDockPanel* P, const String& Name) {
        auto* T = new TVazToolBar(Form);
        T->SetName(Name);
        T->SetParent(P);
        return T;
    }

    TVazToolBarButton* Button(TVazToolBar* T, const String& Caption, TColor Fill = clBlue,
                              TGlyphPosition Pos = TGlyphPosition::gpLeft) {
        auto* B = new TVazToolBarButton(Form);
        B->SetLeft(T->Width() + 100);  // after the items already there
        if (Fill != clNone) B->SetGlyph(Glyph(Fill));
        B->SetGlyphPosition(Pos);
        B->SetCaption(Caption);
        B->SetShowCaption(!Caption.empty());
        B->SetVazToolBar(T);
        return B;
    }

    void Separator(TVazToolBar* T) {
        auto* S = new TVazToolBarSeparator(Form);
        S->SetLeft(T->Width() + 100);
        S->SetVazToolBar(T);
    }

    // Every state of a button and the two kinds of drop-down.
    void StateButtons(TVazToolBar* T) {
        Button(T, "Normal");
        Button(T, "Hot")->SetHot(true);
        Button(T, "Pressed")->SetButtonState(TVazButtonState::absDown);
        TVazToolBarButton* Latched = Button(T, "Down");
        Latched->SetGroupIndex(1);
        Latched->SetDown(true);
        TVazToolBarButton* Check = Button(T, "Check", clGreen);
        Check->SetStyle(TVazToolButtonStyle::tasCheck);
        Check->SetDown(true);
        Button(T, "Disabled", clRed)->SetEnabled(false);
        Separator(T);
        Button(T, "Split")->SetDropDownButton(true);
        TVazToolBarButton* Whole = Button(T, "", clGreen);
        Whole->SetDropDownButton(true);
        Whole->SetDropDownSplit(false);
    }

    // The windows painted where they lie on the screen, on a white ground.
    static void WriteScreenPart(std::initializer_list<TCustomForm*> Windows, const String& FileName) {
        ProcessPendingMessages();
        TRect Box(INT_MAX, INT_MAX, INT_MIN, INT_MIN);
        for (TCustomForm* W : Windows) {
            Box.Left = std::min(Box.Left, W->Left()), Box.Top = std::min(Box.Top, W->Top());
            Box.Right = std::max(Box.Right, W->Left() + W->Width()), Box.Bottom = std::max(Box.Bottom, W->Top() + W->Height());
        }
        TBitmap Sheet;
        Sheet.SetSize(Box.Width(), Box.Height());
        Sheet.Canvas()->Brush()->SetColor(clWhite);
        Sheet.Canvas()->FillRect(TRect(0, 0, Box.Width(), Box.Height()));
        for (TCustomForm* W : Windows) Sheet.Canvas()->Draw(W->Left() - Box.Left, W->Top() - Box.Top, W->GetFormImage().get());
        TPngImage Png;
        Png.Assign(&Sheet);
        Png.SaveToFile(FileName);
    }

    std::vector<std::unique_ptr<TBitmap>> Glyphs;
};

TEST_F(ToolBarSheetTest, Sheet) {
    Form->SetClientWidth(760);
    Form->SetClientHeight(420);
    TVazDockPanel* Top = AddPanel();
    TVazDockPanel* Left = AddPanel(TDockAlign::daLeft);
    TVazDockPanel* Bottom = AddPanel(TDockAlign::daBottom);
    TCustomVazToolBarStyler* Blue = LookFromBody({{"Color.Color", "$00FCE9D9"}, {"Color.ColorTo", "$00E4B896"},
                                                  {"DockColor.Color", "$00F8E2D0"}, {"DockColor.ColorTo", "$00E9C7AC"},
                                                  {"BorderColor", "$00B28A6B"}, {"RightHandleColor", "$00D9A77F"},
                                                  {"RightHandleColorTo", "$00A16C47"}, {"DragGripStyle", "dsFlatDots"}});
    TCustomVazToolBarStyler* Olive = LookFromBody({{"Color.Color", "$00DEF7F4"}, {"Color.ColorTo", "$0091C6B7"},
                                                   {"DockColor.Color", "$00CFF0EA"}, {"DockColor.ColorTo", "$008CC0B1"},
                                                   {"RightHandleColor", "$0082C0AF"}, {"RightHandleColorTo", "$00447A63"},
                                                   {"DragGripStyle", "dsDoubleLine"}});

    StateButtons(Bar(Top, "States"));
    TVazToolBar* Positions = Bar(Top, "Positions");
    Button(Positions, "Left", clBlue, TGlyphPosition::gpLeft);
    Button(Positions, "Top", clBlue, TGlyphPosition::gpTop);
    Button(Positions, "Right", clBlue, TGlyphPosition::gpRight);
    Button(Positions, "Bottom", clBlue, TGlyphPosition::gpBottom);
    Separator(Positions);
    Button(Positions, "", clGreen, TGlyphPosition::gpTop);
    Button(Positions, "", clGreen, TGlyphPosition::gpBottom);
    TVazToolBar* Captioned = Bar(Top, "Captioned");
    Captioned->SetCaption("Formatting");
    Captioned->SetShowCaption(true);
    Button(Captioned, "Bold");
    Button(Captioned, "Italic", clGreen);
    TVazToolBar* Full = Bar(Top, "Full");
    Full->SetFullSize(true);
    Button(Full, "Full size");

    Left->SetToolBarStyler(Blue);
    TVazToolBar* Vertical = Bar(Left, "Vertical");
    Button(Vertical, "Rotated");
    Separator(Vertical);
    Button(Vertical, "", clGreen);
    Button(Vertical, "Hot", clBlue)->SetHot(true);
    Vertical->SetTop(0);  // a column fills from its bottom end

    Bottom->SetToolBarStyler(Olive);
    StateButtons(Bar(Bottom, "Olive"));
    ProcessPendingMessages();
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), SHIPWRIGHT_BINARY_DIR "/toolbars-sheet.png"));

    // A toolbar squeezed by a long one in its row, its option drop-down open.
    TVazToolBar* Squeezed = Bar(Bottom, "Squeezed");
    StateButtons(Squeezed);
    Squeezed->SetCaption("Squeezed");
    Squeezed->SetOptionMenu(new TPopupMenu(Form));
    Squeezed->SetAutoOptionMenu(true);
    TVazToolBar* Long = Dock(Bottom, 600, 600);
    Bottom->Rows()->MoveToolBarToRow(Long, Squeezed->Row());
    ProcessPendingMessages();
    Squeezed->ShowOptionWindow();
    ASSERT_TRUE(Squeezed->OptionWindow() && Squeezed->OptionWindow()->Visible());
    ASSERT_TRUE(WriteWindowToPng(Squeezed->OptionWindow()->Handle(), SHIPWRIGHT_BINARY_DIR "/toolbars-sheet-option-dropdown.png"));
    // Its "Add or Remove Buttons" list open on the toolbar's buttons, one unchecked, the pointer
    // on another; the three windows as they lie on the screen.
    TControlSelectorPanel* Selector = Squeezed->OptionPanel();
    const TRect& Entry = Selector->AddAndRemoveEntry().FBRect;
    TestMouseMove(At(Selector, Entry.Left + 5, Entry.Top + 5));
    ASSERT_TRUE(Selector->AddAndRemovePopup() && Selector->AddAndRemovePopup()->Visible());
    TATBPopupPanel* List = Selector->AddAndRemovePopup()->PopupPanel();
    const TRect ListEntry = List->Items()->GetItem(0)->BoundRect();
    TestMouseMove(At(List, ListEntry.Left + 5, ListEntry.Top + 5));
    ASSERT_TRUE(List->ItemPopup() && List->ItemPopup()->Visible());
    TATBPopupPanel* Buttons = List->ItemPopup()->PopupPanel();
    const auto EntryPoint = [Buttons](Integer I) {
        const TRect R = Buttons->Items()->GetItem(I)->BoundRect();
        return At(Buttons, R.Left + 30, R.Top + 5);
    };
    TestClick(EntryPoint(1));
    TestMouseMove(EntryPoint(3));
    WriteScreenPart({Squeezed->OptionWindow(), Selector->AddAndRemovePopup(), List->ItemPopup()},
                    SHIPWRIGHT_BINARY_DIR "/toolbars-sheet-option-dropdown-open.png");
    Squeezed->HideOptionWindow();

    TVazToolBar* Floating = Bar(Top, "Floating");
    Floating->SetCaption("Floating in rows");
    StateButtons(Floating);
    Floating->SetToolBarFloating(TPoint(300, 300));
    Floating->SetFloatingRows(2);
    ProcessPendingMessages();
    ASSERT_NE(Floating->FloatingWindow(), nullptr);
    ASSERT_TRUE(WriteWindowToPng(Floating->FloatingWindow()->Handle(), SHIPWRIGHT_BINARY_DIR "/toolbars-sheet-floating.png"));
}

}  // namespace
