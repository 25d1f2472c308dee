// The sheet of toolbars a user of the library would look at: docked at the top and left, floating
// in rows, full size, buttons in every state and glyph position, separators, in the default look
// and in two looks read from style bodies.
#include <climits>

#include "platform/rtl/Classes.h"
#include "tests/toolbars/DockFixture.h"
#include "tests/toolbars/RibbonFixture.h"
#include "platform/forms/Menus.h"
#include "platform/forms/PngImage.h"
#include "toolbars/VazOptionSelector.h"

namespace {

class ToolBarSheetTest : public DockTest {
protected:
    TBitmap* Glyph(TColor Fill) {
        auto& B = Glyphs.emplace_back(std::make_unique<TBitmap>());
        DrawGlyph(B.get(), Fill);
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
    // The caption's option indicator, hot under the pointer, and a button showing a picture.
    TVazToolBar* Glowing = Bar(Top, "Glowing");
    Glowing->SetCaption("Options");
    Glowing->SetShowCaption(true);
    Glowing->SetShowRightHandle(false);
    TBitmap Arrow;
    Arrow.SetSize(9, 6);
    Arrow.Canvas()->Brush()->SetColor(clFuchsia);
    Arrow.Canvas()->FillRect(TRect(0, 0, 9, 6));
    Arrow.Canvas()->Pen()->SetColor(clBlack);
    for (Integer I = 0; I < 4; ++I) Arrow.Canvas()->MoveTo(1 + I, 1 + I), Arrow.Canvas()->LineTo(8 - I, 1 + I);
    Glowing->OptionPicture()->Assign(&Arrow);
    TVazToolBarButton* Pictured = Button(Glowing, "Picture", clNone);
    Pictured->Picture()->Assign(Glyph(clMaroon));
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
    TRect Option;
    Glowing->GetCaptionOptionRect(Option);
    TestMouseMove(At(Glowing, Option.Left + 2, Option.Top + 2));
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
    // Its round-edged right handle shows the embossed chevron.
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), SHIPWRIGHT_BINARY_DIR "/toolbars-sheet-squeezed.png"));

    TVazToolBar* Floating = Bar(Top, "Floating");
    Floating->SetCaption("Floating in rows");
    StateButtons(Floating);
    Floating->SetToolBarFloating(TPoint(300, 300));
    Floating->SetFloatingRows(2);
    ProcessPendingMessages();
    ASSERT_NE(Floating->FloatingWindow(), nullptr);
    ASSERT_TRUE(WriteWindowToPng(Floating->FloatingWindow()->Handle(), SHIPWRIGHT_BINARY_DIR "/toolbars-sheet-floating.png"));
}

// Ribbon groups on a pager's page: the mirrored background with a bottom caption and a lit group;
// then in a tab group's look; then in the pager's tones with the scenic ribbon's separators.
class RibbonSheetTest : public RibbonTest {};

TEST_F(RibbonSheetTest, Sheet) {
    auto* Styler = new TCustomVazToolBarStyler(Form);
    TMirrorGradient* M = Styler->Color()->Mirror();
    M->SetColor(TColor(0xFFF5EC)), M->SetColorTo(TColor(0xF5DFCC)), M->SetColorMirror(TColor(0xEDCFB5)),
        M->SetColorMirrorTo(TColor(0xF8E8DA));
    TMirrorGradient* H = Styler->ColorHot()->Mirror();
    H->SetColor(TColor(0xE6FFFF)), H->SetColorTo(TColor(0xC8F0FF)), H->SetColorMirror(TColor(0xA0E0FF)),
        H->SetColorMirrorTo(TColor(0xD0F4FF));
    // A frame round the group and its caption band, lit with the group as the looks' are.
    Styler->SetBorderColor(TColor(0xC0A080));
    Styler->SetBorderColorHot(TColor(0x3A9FDB));
    Styler->CaptionAppearance()->SetCaptionBorderColor(TColor(0xC0A080));
    Styler->CaptionAppearance()->SetCaptionBorderColorHot(TColor(0x3A9FDB));
    Styler->CaptionAppearance()->SetCaptionColor(TColor(0xF2DCCB));
    Styler->CaptionAppearance()->SetCaptionColorTo(clNone);
    Styler->CaptionAppearance()->SetCaptionTextColor(TColor(0x6E2A15));
    Styler->CaptionAppearance()->SetCaptionColorHot(TColor(0x9BD8F7));
    Styler->CaptionAppearance()->SetCaptionTextColorHot(TColor(0x6E2A15));
    const auto Ribbon = [&](TCustomRibbonPage* P, Integer X, const String& Caption) {
        TVazToolBar* T = Group(P, X, 140);
        T->SetParentStyler(false);
        T->SetToolBarStyler(Styler);
        T->SetShowRightHandle(false);
        T->SetShowCaption(true);
        T->SetCaptionPosition(TCaptionPosition::cpBottom);
        T->SetCaption(Caption);
        Glow(T, 6, 6)->SetCaption("Paste");
        Glow(T, 50, 6)->SetCaption("Copy");
        T->SetAutoSize(false);
        T->Constraints()->SetMaxWidth(0);
        T->SetBounds(X, 3, 140, P->Height() - 6);
        return T;
    };
    Ribbon(Page, 3, "Clipboard");
    TVazToolBar* Lit = Ribbon(Page, 150, "Lit");
    const Integer OldGlowSpeed = GlowSpeed;
    GlowSpeed = 0;
    TestMouseMove(At(Lit, 120, 50));
    Ribbon(Page, 297, "Font");
    ProcessPendingMessages();
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), SHIPWRIGHT_BINARY_DIR "/toolbars-sheet-ribbon.png"));

    TGroupAppearance* Look = Pager->AddTabGroup(0, 0);
    Look->ToolBarAppearance()->Color()->SetColor(TColor(0xD7F5FF));
    Look->ToolBarAppearance()->Color()->SetColorTo(TColor(0x9BD8F7));
    Look->ToolBarAppearance()->SetBorderColor(TColor(0x3A9FDB));
    Look->CaptionAppearance()->SetCaptionColor(TColor(0x3A9FDB));
    Look->CaptionAppearance()->SetCaptionColorTo(clNone);
    Look->CaptionAppearance()->SetCaptionTextColor(clWhite);
    for (TVazCustomToolBar* T : Page->VazToolBars()) T->Invalidate();
    ProcessPendingMessages();
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), SHIPWRIGHT_BINARY_DIR "/toolbars-sheet-ribbon-tab-group.png"));

    Pager->FItones = true;
    Pager->FToolBarAppearance = std::make_unique<TToolBarAppearance>();
    Pager->FToolBarAppearance->Color()->SetColor(TColor(0x7A4A2B));
    Pager->FToolBarAppearance->Color()->SetColorTo(clNone);
    Pager->FToolBarAppearance->SetBorderColor(TColor(0xB08A70));
    Pager->FToolBarCaptionTextColor = clWhite;
    SetScenicRibbonFlag(true);  // the groups end in separators
    for (TVazCustomToolBar* T : Page->VazToolBars()) T->Invalidate();
    ProcessPendingMessages();
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), SHIPWRIGHT_BINARY_DIR "/toolbars-sheet-ribbon-tones.png"));
    SetScenicRibbonFlag(false);
    GlowSpeed = OldGlowSpeed;
}

}  // namespace
