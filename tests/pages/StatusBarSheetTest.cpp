// Every panel kind in every look, with tones, in the hot, pressed and disabled states and with the
// grip, and the simple text both ways, written to one PNG to look at.
#include "tests/pages/StatusBarFixture.h"

namespace {

const char* const LookNames[] = {
    "Office 2003 Blue", "Office 2003 Silver", "Office 2003 Olive", "Office 2003 Classic", "Office 2007 Luna",
    "Office 2007 Obsidian", "Windows XP", "Whidbey", "Custom", "Office 2007 Silver", "Windows Vista", "Windows 7",
    "Terminal", "Office 2010 Blue", "Office 2010 Silver", "Office 2010 Black", "Windows 8", "Office 2013 White",
    "Office 2013 Light Gray", "Office 2013 Gray", "Windows 10", "Office 2016 White", "Office 2016 Gray",
    "Office 2016 Black"};

class StatusBarSheet : public StatusBarTest {
protected:
    // Two bars under each other with the fourteen kinds, the first panel naming the look.
    void AddPair(const String& Name, Integer Left, Integer Top, TCustomVazOfficeStatusBarStyler* Styler,
                 const TColorTones* Tones) {
        using enum TVazOfficeStatusPanelStyle;
        const TVazOfficeStatusPanelStyle Kinds[2][7] = {
            {psHTML, psText, psOwnerDraw, psTime, psDate, psNumLock, psCapsLock},
            {psScrollLock, psProgress, psImage, psImageList, psAnimation, psEllipsText, psFileEllipsText}};
        for (Integer Row = 0; Row < 2; ++Row) {
            auto* Bar = new TVazOfficeStatusBar(Form);
            Bar->SetAlign(TAlign::alNone);
            Bar->SetBounds(Left, Top + Row * 23, 760, 23);
            Bar->SetSizeGrip(Row == 1);
            Bar->SetImages(Images);
            Bar->SetStyler(Styler);
            Bar->OnDrawPanel = [](TVazOfficeStatusBar* B, TVazOfficeStatusPanel*, const TRect& R) {
                B->Canvas()->Brush()->SetColor(0x3050D0);
                B->Canvas()->Ellipse(R.Left + 30, R.Top + 4, R.Left + 50, R.Bottom - 4);
            };
            for (TVazOfficeStatusPanelStyle Kind : Kinds[Row]) {
                TVazOfficeStatusPanel* P = Bar->Panels()->Add();
                P->SetStyle(Kind);
                P->SetWidth(Kind == psHTML ? 190 : Kind == psFileEllipsText ? 140 : 95);
                P->SetAppearanceStyle(Bar->Panels()->Count() % 2 ? TPanelAppearanceStyle::psLight : TPanelAppearanceStyle::psDark);
                P->SetButton(true);
                switch (Kind) {
                    case psHTML: P->SetText("<b>" + Name + "</b> <a href=\"http://x\">link</a>"); break;
                    case psText: P->SetText("Plain text"); break;
                    case psProgress: P->Progress()->SetPosition(Row == 1 ? 64 : 0); break;
                    case psImage: P->SetImageIndex(2), P->SetText("Image"); break;
                    case psImageList: for (Integer I = 0; I < 4; ++I) P->SetImageIndexes(I, I); break;
                    case psAnimation: P->SetAnimationImages(Images), P->SetAnimated(true), P->SetText("Busy"); break;
                    case psEllipsText: P->SetText("A text far too long for its panel"); break;
                    case psFileEllipsText: P->SetText("/home/user/projects/update/Setup.SWProj"); break;
                    default: break;
                }
            }
            if (Tones) Bar->SetColorTones(*Tones);
            Bar->SetParent(Form);
            Bars.push_back(Bar);
        }
    }

    TImageList* Images = nullptr;
    std::vector<TVazOfficeStatusBar*> Bars;
};

}  // namespace

TEST_F(StatusBarSheet, EveryKindInEveryLookAndWithTones) {
    Form->SetBounds(0, 0, 1548, 700);
    Images = MakeImages(5);
    BYTE Keys[256] = {};
    Keys[VK_NUMLOCK] = Keys[VK_CAPITAL] = Keys[VK_SCROLL] = 1;
    SetKeyboardState(Keys);
    // Two columns of thirteen pairs: the 23 looks, then light and dark tones.
    Integer Slot = 0;
    const auto Next = [&](Integer& Left, Integer& Top) {
        Left = 4 + (Slot / 13) * 768, Top = 4 + (Slot % 13) * 50;
        ++Slot;
    };
    Integer Left = 0, Top = 0;
    for (Integer Look = 0; Look < 24; ++Look) {
        if (TOfficeStatusBarStyle(Look) == TOfficeStatusBarStyle::psCustom) continue;
        auto* Styler = new TVazOfficeStatusBarOfficeStyler(Form);
        Styler->SetStyle(TOfficeStatusBarStyle(Look));
        Next(Left, Top);
        AddPair(LookNames[Look], Left, Top, Styler, nullptr);
    }
    const TColorTones Light = CreateMetroTones(true, 0xD77800, 0x000000);
    const TColorTones Dark = CreateMetroTones(false, 0xD77800, 0xFFFFFF);
    Next(Left, Top);
    AddPair("Light tones", Left, Top, nullptr, &Light);
    Next(Left, Top);
    AddPair("Dark tones", Left, Top, nullptr, &Dark);
    Next(Left, Top);
    for (TBiDiMode Mode : {TBiDiMode::bdLeftToRight, TBiDiMode::bdRightToLeft}) {
        auto* Simple = new TVazOfficeStatusBar(Form);
        Simple->SetAlign(TAlign::alNone);
        Simple->SetBounds(Left, Top, 760, 23);
        Simple->SetBiDiMode(Mode);
        Simple->SetSimplePanel(true);
        Simple->SetSimpleText("<b>Simple text</b> over the whole bar, with a <a href=\"x\">link</a>");
        Simple->SetParent(Form);
        Top += 23;
    }
    AdvanceClock(100);

    // States: hot on the first look's text panel, pressed and disabled on the second look's.
    Bars[0]->Perform(WM_MOUSEMOVE, 0, MAKELPARAM(250, 10));
    Bars[2]->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(250, 10));
    Bars[3]->Panels()->Items(2)->SetEnabled(false);
    Bars[3]->Panels()->Items(5)->SetEnabled(false);
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), SHIPWRIGHT_BINARY_DIR "/pages-statusbar.png"));
    Bars[2]->Perform(WM_LBUTTONUP, 0, MAKELPARAM(250, 10));
}
