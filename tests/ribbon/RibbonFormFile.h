// The ribbon's part of the form file tests: a pager with its styler, image list, pages, tab
// group and the toolbars and glow buttons on the pages, made in code.
#pragma once
#include "graphics/GraphicsClasses.h"
#include "markup/MarkupClasses.h"
#include "platform/forms/FormsClasses.h"
#include "platform/forms/ImgList.h"
#include "ribbon/RibbonClasses.h"
#include "ribbon/RibbonPager.h"
#include "ribbon/VazToolBarStylers.h"
#include "tests/support/FormFileTesting.h"
#include "tests/toolbars/DockFixture.h"
#include "toolbarlook/ToolBarLookClasses.h"
#include "toolbars/ToolBarsClasses.h"
#include "toolbars/VazToolBarButtons.h"

inline void RegisterRibbonFormClasses() {
    RegisterFormsClasses();
    RegisterGraphicsClasses();
    RegisterMarkupClasses();
    RegisterToolBarLookClasses();
    RegisterToolBarsClasses();
    RegisterRibbonClasses();
}

// The components owned by F, the pager on Host.
inline void BuildRibbonPart(TForm* F, TWinControl* Host) {
    auto* Glyphs = Make<TImageList>(F, "RibbonGlyphs");
    TBitmap Glyph;
    DrawGlyph(&Glyph, clTeal);
    Glyphs->AddMasked(&Glyph, clFuchsia);
    auto* Look = Make<TVazToolBarOfficeStyler>(F, "RibbonLook");
    Look->SetStyle(TToolBarStyle::bsOffice2007Luna);
    Look->TabAppearance()->SetTextColorSelected(clMaroon);
    Look->PagerCaption()->SetTextColor(clNavy);

    auto* Ribbon = Make<TVazToolBarPager>(F, "Ribbon");
    Ribbon->SetCaptionButtons({TCaptionButton::cbClose});  // before the buttons are laid out, as when read
    Ribbon->SetParent(Host);
    Ribbon->SetToolBarStyler(Look);
    Ribbon->SetImages(Glyphs);
    Ribbon->Caption()->SetCaption("Release - Shipwright");
    Ribbon->Caption()->SetIndent(40);
    Ribbon->SetShowHelpButton(false);
    Ribbon->Hints()->SetHelpBtnHint("Release help");
    Ribbon->TabSettings()->SetLeftMargin(8);
    Ribbon->TabSettings()->SetSpacing(6);
    Ribbon->SetShowNonSelectedTabs(true);
    Ribbon->OfficeHint()->SetTitle("The release ribbon");

    const auto AddPage = [&](const String& Name, const String& Caption) {
        auto* Page = Make<TVazPage>(F, Name);
        Ribbon->AddVazPage(Page);
        Page->SetCaption(Caption);
        return Page;
    };
    TVazPage* Home = AddPage("Home", "Home");
    Home->SetImageIndex(0);
    Home->SetShortCutHint("H");
    AddPage("Publish", "Publish")->SetTabHint("Upload the release");
    TVazPage* Extras = AddPage("Extras", "Extras");
    Extras->SetShortCutHintPos(TShortCutHintPos::shpTop);
    TTabGroupItem* Tools = Ribbon->TabGroups()->Add();
    Tools->SetCaption("Tools");
    Tools->SetTabIndexStart(2);
    Tools->SetTabIndexEnd(2);
    Tools->SetCustomColor(0x40A0F0);
    Ribbon->SetActivePage(Home);

    auto* Project = Make<TVazToolBar>(F, "ProjectGroup", Home, 0);
    Project->SetCaption("Project");
    Project->SetImages(Glyphs);
    auto* Open = Make<TVazToolBarButton>(F, "OpenButton", Project, 0);
    Open->SetCaption("Open");
    Open->SetShowCaption(true);
    DrawGlyph(Open->Glyph(), clLime);
    auto* Save = Make<TVazToolBarButton>(F, "SaveButton", Project, 60);
    Save->SetImageIndex(0);
    Save->Appearance()->SetColor(0xE0F0FF);
    auto* Upload = Make<TVazToolBar>(F, "UploadGroup", Home, 200);
    Upload->SetCaption("Upload");
    Upload->SetAutoSize(false);
    Upload->SetWidth(150);
    auto* Send = Make<TVazToolBarButton>(F, "SendButton", Upload, 0);
    Send->SetCaption("Send");
    Send->SetShowCaption(true);
}
