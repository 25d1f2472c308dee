// The date picker on one PNG to look at: closed in its edit states, and dropped down in four
// looks and with tones, each pop-up drawn where it opens over the form.
#include "platform/forms/PngImage.h"
#include "platform/forms/StdCtrls.h"
#include "smooth/VazSmoothDatePicker.h"
#include "tests/smooth/CalendarFixture.h"
#include "tests/support/TempFolder.h"

namespace {

class DatePickerSheet : public TFormsTest {
protected:
    TVazSmoothDatePicker* AddPicker(Integer Left, Integer Top, const String& Caption) {
        auto* Label = new TLabel(Form);
        Label->SetParent(Form);
        Label->SetBounds(Left, Top - 16, 200, 15);
        Label->SetCaption(Caption);
        auto* P = new TVazSmoothDatePicker(Form);
        P->SetParent(Form);
        P->SetBounds(Left, Top, 160, 21);
        P->Calendar()->SetAnimation(false);
        return P;
    }

    // The picture of Wnd as its PNG file shows it.
    static std::unique_ptr<TBitmap> Picture(HWND Wnd, const String& File) {
        EXPECT_TRUE(WriteWindowToPng(Wnd, File));
        TPngImage Png;
        Png.LoadFromFile(File);
        auto B = std::make_unique<TBitmap>();
        B->Assign(&Png);
        return B;
    }

    TForm* Form = nullptr;
};

}  // namespace

TEST_F(DatePickerSheet, ClosedAndDroppedDownInSeveralLooks) {
    Form = MakeForm(0, 0, 5 * 275 + 10, 380);
    Form->SetColor(clWhite);
    struct Look {
        const char* Name;
        TVexonStyle Style;
        bool Tones;
    };
    const Look Looks[] = {{"Office 2007 Luna", TVexonStyle::tsOffice2007Luna, false},
                          {"Windows 10", TVexonStyle::tsWindows10, false},
                          {"Office 2016 White", TVexonStyle::tsOffice2016White, false},
                          {"Office 2016 Black", TVexonStyle::tsOffice2016Black, false},
                          {"Tones", TVexonStyle::tsOffice2016White, true}};
    std::vector<TVazSmoothDatePicker*> Dropped;
    for (Integer I = 0; I < 5; ++I) {
        TVazSmoothDatePicker* P = AddPicker(10 + I * 275, 100, Looks[I].Name);
        if (Looks[I].Tones) P->SetColorTones(CreateMetroTones(true, 0xD77800, 0x000000));
        else P->SetComponentStyle(Looks[I].Style);
        P->SetDate(D(2025, 12, 17));
        Dropped.push_back(P);
    }
    // The edit's own states above them.
    AddPicker(10, 40, "Format yyyy-mm-dd")->SetFormat("yyyy-mm-dd");
    AddPicker(285, 40, "Flat")->SetFlat(true);
    AddPicker(560, 40, "Disabled")->SetEnabled(false);
    AddPicker(835, 40, "Read-only")->SetReadOnly(true);
    TVazSmoothDatePicker* Typed = AddPicker(1110, 40, "Bare number typed");
    Typed->SetText("17");
    Form->Show();
    ProcessPendingMessages();

    TTempFolder Folder;
    std::unique_ptr<TBitmap> Sheet = Picture(Form->Handle(), Folder.File("form.png"));
    RECT FormRect;
    GetWindowRect(Form->Handle(), &FormRect);
    for (TVazSmoothDatePicker* P : Dropped) {
        P->DropDown();
        ProcessPendingMessages();
        ASSERT_TRUE(P->IsDropDownVisible());
        const HWND Pop = P->DropDownForm()->Handle();
        RECT R;
        GetWindowRect(Pop, &R);
        std::unique_ptr<TBitmap> Image = Picture(Pop, Folder.File("pop.png"));
        Sheet->Canvas()->Draw(R.Left - FormRect.Left, R.Top - FormRect.Top, Image.get());
        P->CloseDropDown();
    }
    TPngImage Png;
    Png.Assign(Sheet.get());
    Png.SaveToFile(SHIPWRIGHT_BINARY_DIR "/smooth-datepicker.png");
}
