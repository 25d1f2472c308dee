// The sheet of list boxes to look at: every look, tones, bubble layout, sections, filter, lookup
// bar, delete button, progress bar and every graphic kind.
#include "tests/smooth/ListBoxFixture.h"

namespace {

void Fill(TVazSmoothListBox* L) {
    static const char* const Captions[] = {"Apple", "Avocado", "Banana", "Blueberry", "Cherry", "Date", "Elderberry"};
    L->BeginUpdate();
    for (const char* Caption : Captions) {
        TVazSmoothListBoxItem* Item = L->Items()->Add();
        Item->SetCaption(Caption);
        Item->SetInfo("12");
    }
    L->EndUpdate();
    L->Items()->Items(1)->SetNotes("Notes under the caption");
}

}  // namespace

TEST_F(ListBoxTest, SheetOfLooks) {
    Form->SetClientWidth(1280);
    Form->SetClientHeight(760);
    List->Hide();
    const TVexonStyle Styles[] = {TVexonStyle::tsOffice2003Blue, TVexonStyle::tsOffice2007Luna,
                                  TVexonStyle::tsWindows7,       TVexonStyle::tsOffice2010Blue,
                                  TVexonStyle::tsWindows10,      TVexonStyle::tsOffice2016White,
                                  TVexonStyle::tsOffice2016Black};
    Integer X = 5;
    for (TVexonStyle Style : Styles) {
        auto* L = new TVazSmoothListBox(Form.get());
        L->SetParent(Form.get());
        L->SetBounds(X, 5, 175, 360);
        Fill(L);
        L->SetComponentStyle(Style);
        L->Header()->SetCaption("Fruit");
        L->Footer()->SetCaption("7 items");
        L->SetSelectedItemIndex(2);
        X += 180;
    }
    ProcessPendingMessages();
    ASSERT_TRUE(WriteWindowToPng(Form->Handle(), Output("smooth-listbox-sheet.png")));
}
