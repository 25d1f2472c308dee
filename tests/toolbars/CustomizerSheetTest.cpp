// Both customizer dialogs as they show, written to the build folder as toolbars-customizer.png for
// people to look at.
#include <memory>

#include "platform/forms/PngImage.h"
#include "tests/toolbars/CustomizerFixture.h"
#include "toolbars/CustomizerBtnU.h"

namespace {

using CustomizerSheetTest = CustomizerFixture;

// A window as it shows, drawn into Sheet at (X, Y).
void Shoot(TBitmap& Sheet, TForm* Window, Integer X, Integer Y) {
    Window->Show();
    ProcessPendingMessages();
    RECT R;
    GetWindowRect(Window->Handle(), &R);
    TBitmap Shot(R.Width(), R.Height());
    PrintWindow(Window->Handle(), Shot.Canvas()->Handle(), 0);
    Sheet.Canvas()->Draw(X, Y, &Shot);
}

TEST_F(CustomizerSheetTest, BothDialogs) {
    auto* Images = new TImageList(Form);
    Images->SetSize(16, 16);
    for (TColor Color : {clRed, clGreen, clBlue, clTeal}) {
        TBitmap Image(16, 16);
        Image.Canvas()->Brush()->SetColor(clFuchsia);
        Image.Canvas()->FillRect(Rect(0, 0, 16, 16));
        Image.Canvas()->Brush()->SetColor(Color);
        Image.Canvas()->Ellipse(2, 2, 14, 14);
        Images->AddMasked(&Image, clFuchsia);
    }
    Bar->SetImages(Images);
    Open->SetImageIndex(0);
    Save->SetImageIndex(1);
    Cust->Commands()->Add()->SetCaption("Bold");
    Cust->Commands()->Items(0)->SetItemIndex(2);
    Cust->Commands()->Add()->SetCaption("Go Home");
    Cust->Options()->SetDeleteAll(true);
    Cust->DialogSettings()->SetLargeIcon(true);
    Cust->SetLargeImages(Images);

    TCustomizerForm Dialog(nullptr);
    Cust->PrepareDialog(&Dialog);
    Dialog.LstBxToolBarItems->SetItemIndex(1);
    Dialog.UpdateButtons();
    Dialog.SetBounds(10, 10, Dialog.Width(), Dialog.Height());
    TCusBtnForm Edit(&Dialog);
    Edit.SetToolBarCustomizer(Cust);
    Edit.Prepare(Dialog.Entry(1));
    Edit.SetBounds(Dialog.Width() + 30, 10, Edit.Width(), Edit.Height());

    TBitmap Sheet(Dialog.Width() + Edit.Width() + 30, Dialog.Height() + 20);
    Sheet.Canvas()->Brush()->SetColor(TColor(0xE8E8E8));
    Sheet.Canvas()->FillRect(Rect(0, 0, Sheet.Width(), Sheet.Height()));
    Shoot(Sheet, &Dialog, 10, 10);
    Shoot(Sheet, &Edit, Dialog.Width() + 20, 10);
    TPngImage Png;
    Png.Assign(&Sheet);
    Png.SaveToFile(SHIPWRIGHT_BINARY_DIR "/toolbars-customizer.png");

    // The second entry shows its icon, and the move buttons their disabled image while off.
    EXPECT_TRUE(Dialog.TopButton->Enabled());
    EXPECT_EQ(Dialog.LstBxToolBarItems->ItemHeight(), 19);
}

}  // namespace
