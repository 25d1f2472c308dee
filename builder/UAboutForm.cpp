#include "builder/UAboutForm.h"

#include <vector>

#include "builder/FormLayout.h"
#include "graphics/GDIPPictureContainer.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Version.h"

using FormLayout::Place;

namespace {

void ShowResourcePicture(TImage* Image, TGDIPPictureContainer* Pictures, const String& Name) {
    Pictures->AddFromResource("SHIPWRIGHT_" + Name, Name);
    TVazGDIPPicture* Picture = Pictures->FindPicture(Name);
    // The pictures are decoration: one the image cannot take leaves it empty.
    try {
        if (Picture && !Picture->Empty()) Image->Picture()->Assign(Picture);
    } catch (const EInvalidGraphic&) {
    }
}

String Part(DWORD Value) { return IntToStr(Integer(Value)); }

}  // namespace

String AboutVersionText(const String& ProgramFile) {
    DWORD Handle = 0;
    const DWORD Size = GetFileVersionInfoSize(ProgramFile.c_str(), &Handle);
    if (Size == 0) return "";
    std::vector<BYTE> Block(Size);
    VS_FIXEDFILEINFO* Info = nullptr;
    UINT Length = 0;
    if (!GetFileVersionInfo(ProgramFile.c_str(), Handle, Size, Block.data()) ||
        !VerQueryValue(Block.data(), "\\", reinterpret_cast<LPVOID*>(&Info), &Length) || !Info)
        return "";
    return "version : " + Part(Info->dwFileVersionMS >> 16) + "." + Part(Info->dwFileVersionMS & 0xFFFF) + "." +
           Part(Info->dwFileVersionLS >> 16) + "." + Part(Info->dwFileVersionLS & 0xFFFF);
}

TShipwrightAboutForm::TShipwrightAboutForm(TComponent* AOwner) : TForm(AOwner) {
    BeginLoading();
    DesignedAt96(this);
    SetCaption("Shipwright About");
    SetBorderStyle(TFormBorderStyle::bsNone);
    SetPosition(TPosition::poScreenCenter);
    SetClientWidth(360);
    SetClientHeight(200);

    VazPanelStyler1 = new TVazPanelStyler(this);
    VazPanelStyler1->SetName("VazPanelStyler1");
    VazPanelStyler1->SetStyle(TVazPanelStyle::psOffice2016White);
    VazPanel1 = Place<TVazPanel>(this, this, "VazPanel1", 0, 0, 360, 200);
    // Read as loading: the panel takes its styler's font, at its own scale, once the window is scaled.
    VazPanel1->BeginLoading();
    VazPanel1->SetAlign(TAlign::alClient);
    VazPanel1->SetStyler(VazPanelStyler1);
    Image1 = Place<TImage>(this, VazPanel1, "Image1", 16, 16, 48, 48);
    Image1->SetStretch(true);
    Image2 = Place<TImage>(this, VazPanel1, "Image2", 296, 16, 48, 48);
    Image2->SetStretch(true);
    auto* Pictures = new TGDIPPictureContainer(this);
    ShowResourcePicture(Image1, Pictures, "cab");
    ShowResourcePicture(Image2, Pictures, "OK");
    Label1 = Place<TLabel>(this, VazPanel1, "Label1", 80, 20, 200, 24);
    Label1->SetCaption("Shipwright");
    Label1->Font()->SetHeight(-19);
    Label2 = Place<TLabel>(this, VazPanel1, "Label2", 80, 60, 260, 40);
    Label2->SetCaption("Update builder of Vexon Software. All rights reserved.");
    VersionLabel = Place<TLabel>(this, VazPanel1, "VersionLabel", 80, 110, 260, 14);
    VazGlowButton1 = Place<TVazGlowButton>(this, VazPanel1, "VazGlowButton1", 270, 160, 75, 25);
    VazGlowButton1->SetCaption("Ok");
    VazGlowButton1->SetDefault(true);
    VazGlowButton1->SetCancel(true);  // Esc closes the window as Ok does
    VazGlowButton1->OnClick = [this](TObject* Sender) { VazGlowButton1Click(Sender); };

    VazFormStyler1 = new TVazFormStyler(this);
    VazFormStyler1->SetName("VazFormStyler1");
    VazFormStyler1->SetStyle(TVexonStyle::tsOffice2016White);

    FormLayout::SetTabStops(this);
    OnCreate = [this](TObject* Sender) { FormCreate(Sender); };
    EndLoading();
}

void TShipwrightAboutForm::FormCreate(TObject*) { VersionLabel->SetCaption(AboutVersionText(GetModuleName(nullptr))); }

void TShipwrightAboutForm::SetStyle(TVexonStyle Style) {
    VazFormStyler1->SetStyle(Style);
    VazPanel1->SetBorderColor(clBlack);
    VazPanel1->SetBorderWidth(1);
}

void TShipwrightAboutForm::VazGlowButton1Click(TObject*) { Close(); }
