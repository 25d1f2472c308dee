// The sheets of list boxes to look at: every look, and the features: tones, bubble layout, pinned
// sections, filter, lookup bar, delete button, progress bars, every graphic kind and themed boxes.
#include "platform/win/UxTheme.h"
#include "tests/smooth/ListBoxFixture.h"
#include "tests/support/LookNames.h"

namespace {

void Fill(TVazSmoothListBox* L, Integer Count = 7) {
    static const char* const Captions[] = {"Apple", "Avocado", "Banana", "Blueberry", "Cherry", "Date",
                                           "Elderberry", "Fig", "Grape", "Kiwi"};
    L->BeginUpdate();
    for (Integer I = 0; I < Count; ++I) {
        TVazSmoothListBoxItem* Item = L->Items()->Add();
        Item->SetCaption(Captions[I % 10]);
        Item->SetInfo(IntToStr(12 + I));
    }
    L->EndUpdate();
    L->Items()->Items(1)->SetNotes("Notes under the caption");
}

// A 24-pixel picture: a coloured disc.
void Disc(TVazGDIPPicture* Picture, TColor Color) {
    TBitmap Bitmap(24, 24);
    TCanvas* C = Bitmap.Canvas();
    C->Brush()->SetColor(clWhite);
    C->FillRect(Rect(0, 0, 24, 24));
    C->Brush()->SetColor(Color);
    C->Pen()->SetColor(clBlack);
    C->Ellipse(2, 2, 22, 22);
    Picture->Assign(&Bitmap);
}

}  // namespace

class ListBoxSheetTest : public ListBoxTest {
protected:
    // A list with every graphic kind on both sides.
    void AddGraphics(Integer Left, Integer Top, const String& Caption) {
        using enum TVazSmoothListBoxGraphicType;
        TVazSmoothListBox* Graphics = Add(Left, Top, 415, 360);
        Graphics->SetComponentStyle(TVexonStyle::tsOffice2016White);
        Graphics->LookupBar()->SetVisible(false);
        Graphics->Header()->SetCaption(Caption);
        Graphics->Footer()->SetVisible(false);
        Disc(Graphics->ItemImage(), clLime);
        Disc(Graphics->DetailItemImage(), clAqua);
        Disc(Graphics->ItemAppearance()->NodeOpen(), clYellow);
        const TVazSmoothListBoxGraphicType Kinds[] = {gtCheckBox,     gtRadio,          gtButton,      gtImage,
                                                      gtDetailImage,  gtCommonImage,    gtCommonDetailImage,
                                                      gtSmoothButton, gtDropDownButton, gtNode};
        const char* const Names[] = {"check box",    "radio",         "button",        "image",
                                     "detail image", "common image",  "common detail", "smooth button",
                                     "drop-down button", "node"};
        Graphics->BeginUpdate();
        for (Integer K = 0; K < 10; ++K) {
            TVazSmoothListBoxItem* Item = Graphics->Items()->Add();
            Item->SetCaption(Names[K]);
            Item->SetGraphicLeftType(Kinds[K]);
            Item->SetGraphicRightType(Kinds[K] == gtNode ? gtNone : Kinds[K]);
            Item->SetChecked(K % 2 == 0);
            Item->SetButtonCaption(K == 2 || K == 7 ? "Go" : K == 8 ? "More" : "");
            if (Kinds[K] == gtSmoothButton || Kinds[K] == gtDropDownButton) {
                Item->SetGraphicLeftWidth(44);
                Item->SetGraphicRightWidth(44);
                continue;
            }
            Disc(Item->GraphicLeft(), clRed);
            Disc(Item->GraphicRight(), clBlue);
        }
        Graphics->EndUpdate();
    }

    TVazSmoothListBox* Add(Integer Left, Integer Top, Integer Width, Integer Height) {
        auto* L = new TVazSmoothListBox(Form.get());
        L->SetParent(Form.get());
        L->SetBounds(Left, Top, Width, Height);
        return L;
    }
};

TEST_F(ListBoxSheetTest, EveryLook) {
    Form->SetClientWidth(8 * 160 + 5);
    Form->SetClientHeight(3 * 265 + 5);
    List->Hide();
    for (Integer Look = 0; Look <= Integer(TVexonStyle::tsOffice2016Black); ++Look) {
        TVazSmoothListBox* L = Add(5 + (Look % 8) * 160, 5 + (Look / 8) * 265, 155, 260);
        Fill(L);
        L->LookupBar()->SetVisible(false);
        L->SetComponentStyle(TVexonStyle(Look));
        L->Header()->SetCaption(LookName(TVexonStyle(Look)));
        L->Footer()->SetCaption("Footer");
        L->SetSelectedItemIndex(2);
        L->Items()->Items(4)->SetEnabled(false);
    }
    ProcessPendingMessages();
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), SHIPWRIGHT_BINARY_DIR "/smooth-listbox-looks.png"));
}

TEST_F(ListBoxSheetTest, Features) {
    Form->SetClientWidth(6 * 210 + 5);
    Form->SetClientHeight(2 * 365 + 5);
    List->Hide();

    // Tones, light and dark.
    for (bool Light : {true, false}) {
        TVazSmoothListBox* L = Add(Light ? 5 : 215, 5, 205, 360);
        Fill(L);
        L->SetColorTones(CreateMetroTones(Light, 0xD77800, Light ? clBlack : clWhite));
        L->Header()->SetCaption(Light ? "Light tones" : "Dark tones");
        L->SetSelectedItemIndex(2);
    }

    // Bubble layout.
    TVazSmoothListBox* Bubble = Add(425, 5, 205, 360);
    Fill(Bubble, 6);
    Bubble->SetComponentStyle(TVexonStyle::tsOffice2010Blue);
    Bubble->SetLayout(TVazSmoothListBoxLayout::lblBubble);
    Bubble->LookupBar()->SetVisible(false);
    Bubble->Header()->SetCaption("Bubbles");
    Bubble->SetSelectedItemIndex(1);

    // Sections, one pinned under the header, and a lookup bar with digits.
    TVazSmoothListBox* Sections = Add(635, 5, 205, 360);
    Fill(Sections, 10);
    Sections->Items()->Add()->SetCaption("7 up");
    Sections->Sections()->SetVisible(true);
    Sections->SetComponentStyle(TVexonStyle::tsOffice2016White);
    Sections->Header()->SetCaption("Sections");
    Sections->SetNextScrollPosition(20);
    Sections->SetCurrentScrollPosition(20);

    // The filter bar with a text, and its show button.
    TVazSmoothListBox* Filtered = Add(845, 5, 205, 360);
    Fill(Filtered, 10);
    Filtered->SetComponentStyle(TVexonStyle::tsWindows10);
    Filtered->Header()->SetCaption("Filtered");
    Filtered->Filter()->SetVisible(true);
    Filtered->Filter()->SetCollapseButton(true);
    ProcessPendingMessages();
    Filtered->Filter()->Edit()->SetText("rr");

    // Delete buttons, progress bars, a separator line and markup.
    TVazSmoothListBox* Extras = Add(1055, 5, 205, 360);
    Fill(Extras, 6);
    Extras->SetComponentStyle(TVexonStyle::tsOffice2007Luna);
    Extras->LookupBar()->SetVisible(false);
    Extras->Header()->SetCaption("<b>Markup</b> header");
    Extras->Items()->Items(0)->SetDeleteButtonVisible(true);
    Extras->Items()->Items(0)->SetDeleteButton(true);
    for (Integer I = 2; I < 4; ++I) {
        TVazSmoothListBoxItem* Item = Extras->Items()->Items(I);
        Item->SetHeight(56);  // the centred caption clears the bar at the bottom
        Item->SetProgressVisible(true);
        Item->SetProgressValue(30 + 40 * (I - 2));
        Item->SetSeparatorLine(true);
    }
    Extras->ItemAppearance()->SetSeparatorLineColor(clGray);
    Extras->ItemAppearance()->SetSeparatorLineShadowColor(clWhite);
    Extras->Items()->Items(4)->SetCaption("Line one<BR><i>line two</i>");
    Extras->Items()->Items(4)->SetAutoSize(true);

    AddGraphics(5, 370, "Graphics, classic");
    ProcessPendingMessages();
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), SHIPWRIGHT_BINARY_DIR "/smooth-listbox-features.png"));
}

TEST_F(ListBoxSheetTest, EveryGraphicWithVisualStyles) {
    Form->SetClientWidth(425);
    Form->SetClientHeight(370);
    List->Hide();
    VisualStyles().Active = true;
    AddGraphics(5, 5, "Graphics, visual styles on");
    ProcessPendingMessages();
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), SHIPWRIGHT_BINARY_DIR "/smooth-listbox-themed.png"));
    VisualStyles() = {};
}
