// The settings window: the look, the update check, the scenic ribbon, the project folder and the
// developer guide, each stored as one key of the settings file.
#pragma once
#include "ribbon/RibbonForm.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazAppStyler.h"
#include "ribbon/VazToolBarStylers.h"
#include "controls/FolderDialog.h"
#include "controls/VazGlowButton.h"
#include "controls/VazOfficeButtons.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/StdCtrls.h"

// The look of a style index of the settings window (0 to 11); for any other index (-1: none
// chosen) Office 2016 White, the look the windows have without a choice.
TVexonStyle SettingsStyle(Integer Index);

class TShipwrightSettingsForm : public TVazToolBarForm {
public:
    // Builds the window; FMain (the main window) receives the style message.
    explicit TShipwrightSettingsForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void ReadSettings();
    // Writes the five keys; the file's other keys and sections stay.
    void UpdateSettings();
    // False (the field red, with a notice) when the project folder does not exist.
    bool Validate();
    void ApplyStyle(Integer Index);
    void ComboBox1Change(TObject* Sender);
    void VazGlowButton1Click(TObject* Sender);
    void VazGlowButton2Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);
    void SpeedButton2Click(TObject* Sender);

    TVazToolBarPager* VazToolBarPager1 = nullptr;
    TVazPage* VazPage1 = nullptr;
    TVazPage* VazPage2 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TVazOfficeCheckBox* VazOfficeCheckBox1 = nullptr;
    TVazOfficeCheckBox* VazOfficeCheckBox2 = nullptr;
    TEdit* Edit1 = nullptr;
    TVazGlowButton* SpeedButton6 = nullptr;
    TEdit* Edit3 = nullptr;
    TVazGlowButton* SpeedButton2 = nullptr;
    TVazGlowButton* VazGlowButton1 = nullptr;
    TVazGlowButton* VazGlowButton2 = nullptr;
    TVazToolBarOfficeStyler* VazToolBarOfficeStyler1 = nullptr;
    TVazFormStyler* VazFormStyler1 = nullptr;
    TFolderDialog* FolderDialog1 = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;

protected:
    void Dispatch(TMessage& Message) override;

private:
    TForm* FMain = nullptr;
    bool ReadMode = false;
};
