// The about window: the product, the maker's notice and the version of the running program.
#pragma once
#include <memory>

#include "ribbon/VazAppStyler.h"
#include "controls/VazGlowButton.h"
#include "pages/VazPanel.h"
#include "platform/forms/ExtCtrls.h"
#include "platform/forms/StdCtrls.h"

class TGDIPPictureContainer;

class TShipwrightAboutForm : public TForm {
public:
    explicit TShipwrightAboutForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void SetStyle(TVexonStyle Style);
    void VazGlowButton1Click(TObject* Sender);

    TVazPanel* VazPanel1 = nullptr;
    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* VersionLabel = nullptr;
    TVazGlowButton* VazGlowButton1 = nullptr;
    TVazFormStyler* VazFormStyler1 = nullptr;
    TVazPanelStyler* VazPanelStyler1 = nullptr;
};

// "version : " and the four parts of a program's file version; empty without a version record.
String AboutVersionText(const String& ProgramFile);
