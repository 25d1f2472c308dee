// A toolbar customizer's layout file from outside: the customised layout applied to a toolbar of
// buttons, a separator and a glow button (stored items found, made, moved, taken off, with their
// properties and the image list), then the initial layout restored from the same file, the
// toolbar painted after each.
#include "controls/VazGlowButton.h"
#include "fuzz/support/FuzzForms.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/forms/ImgList.h"
#include "toolbars/CustomizerU.h"
#include "toolbars/VazToolBarButtons.h"

namespace {

TForm* Form = nullptr;
TVazDockPanel* Panel = nullptr;
TImageList* SmallImages = nullptr;
TImageList* LargeImages = nullptr;

TImageList* NewImages(Integer Size) {
    auto* Images = new TImageList(Form);
    Images->SetWidth(Size);
    Images->SetHeight(Size);
    TBitmap Glyph(Size, Size);
    for (TColor Color : {clRed, clGreen, clBlue}) {
        Glyph.Canvas()->Brush()->SetColor(Color);
        Glyph.Canvas()->FillRect(Rect(0, 0, Size, Size));
        Images->Add(&Glyph, nullptr);
    }
    return Images;
}

// Its items are its own, so that those the layout took off go with it.
TVazToolBar* NewToolBar() {
    auto* Bar = new TVazToolBar(Form);
    Bar->SetName("Bar");
    Bar->SetCaption("Standard");
    Bar->SetParent(Panel);
    Bar->SetImages(SmallImages);
    for (const char* Name : {"Open", "Save"}) {
        auto* Button = new TVazToolBarButton(Bar);
        Button->SetName(Name);
        Button->SetCaption(Name);
        Button->SetVazToolBar(Bar);
    }
    auto* Separator = new TVazToolBarSeparator(Bar);
    Separator->SetName("Sep");
    Separator->SetVazToolBar(Bar);
    auto* Glow = new TVazGlowButton(Bar);
    Glow->SetName("Print");
    Glow->SetCaption("Print");
    Glow->SetParent(Bar);
    return Bar;
}

TVazToolBarCustomizer* NewCustomizer(TVazToolBar* Bar) {
    auto* Cust = new TVazToolBarCustomizer(Form);
    Cust->BeginLoading();  // as read from a form: the file is not touched until asked
    Cust->SetName("Cust");
    Cust->SetVazToolBar(Bar);
    Cust->SetFileName(ScratchFolder() + "/layout.ini");
    TButtonProperties* Stored = Cust->ButtonProperties();
    for (auto Set : {&TButtonProperties::SetCaption, &TButtonProperties::SetShowCaption, &TButtonProperties::SetVisible,
                     &TButtonProperties::SetHint, &TButtonProperties::SetGlyph})
        (Stored->*Set)(true);
    Cust->DialogSettings()->SetLargeIcon(true);
    Cust->SetSmallImages(SmallImages);
    Cust->SetLargeImages(LargeImages);
    for (const char* Caption : {"New", "Close"}) Cust->Commands()->Add()->SetCaption(Caption);
    Cust->EndLoading();
    return Cust;
}

}  // namespace

void FuzzSetUp() {
    Form = NewShownForm(500, 200);
    Panel = new TVazDockPanel(Form);
    Panel->SetParent(Form);
    Panel->SetAlign(TDockAlign::daTop);
    SmallImages = NewImages(16);
    LargeImages = NewImages(32);
    Application->ProcessMessages();
}

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    WriteScratchFile("layout.ini", Data, Size);
    TVazToolBar* Bar = NewToolBar();
    TVazToolBarCustomizer* Cust = NewCustomizer(Bar);
    Cust->LoadLayout();
    Application->ProcessMessages();
    Cust->ResetLayout();
    Application->ProcessMessages();
    delete Cust;
    delete Bar;
    Application->ProcessMessages();
}
