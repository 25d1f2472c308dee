// The pages' part of the form file tests: every component of the folder, with pages, status
// panels, settings objects and references between its components, made in code.
#pragma once
#include "graphics/GraphicsClasses.h"
#include "markup/MarkupClasses.h"
#include "pages/PagesClasses.h"
#include "pages/VazOfficePager.h"
#include "pages/VazOfficePagerStylers.h"
#include "pages/VazOfficeStatusBar.h"
#include "pages/VazPanel.h"
#include "platform/forms/FormsClasses.h"
#include "platform/forms/ImgList.h"
#include "tests/support/FormFileTesting.h"

inline void RegisterPagesFormClasses() {
    RegisterFormsClasses();
    RegisterGraphicsClasses();
    RegisterMarkupClasses();
    RegisterPagesClasses();
}

// The components owned by F, the controls on Host.
inline void BuildPagesPart(TForm* F, TWinControl* Host) {
    auto* Glyphs = Make<TImageList>(F, "PageGlyphs");
    TBitmap Square(16, 16);
    Square.Canvas()->Brush()->SetColor(clFuchsia);
    Square.Canvas()->FillRect(Rect(0, 0, 16, 16));
    Square.Canvas()->Brush()->SetColor(clTeal);
    Square.Canvas()->FillRect(Rect(3, 3, 13, 13));
    Glyphs->AddMasked(&Square, clFuchsia);
    auto* PagerLook = Make<TVazOfficePagerOfficeStyler>(F, "PagerLook");
    PagerLook->SetStyle(TOfficePagerStyle::psOffice2007Luna);
    PagerLook->TabAppearance()->SetTextColorSelected(clMaroon);
    PagerLook->SetTabRounding(3);
    auto* PanelLook = Make<TVazPanelStyler>(F, "PanelLook");
    PanelLook->SetStyle(TVazPanelStyle::psOffice2016White);
    PanelLook->Settings()->Caption()->SetColor(0xF0D8B0);
    auto* StatusLook = Make<TVazOfficeStatusBarOfficeStyler>(F, "StatusLook");
    StatusLook->SetStyle(TOfficeStatusBarStyle::psOffice2007Silver);
    StatusLook->SetBorderColor(clNavy);

    auto* Pages = Make<TVazOfficePager>(F, "Pages", Host, Bounds(10, 10, 330, 220));
    Pages->SetVazOfficePagerStyler(PagerLook);
    Pages->SetImages(Glyphs);
    Pages->SetTabPosition(TTabPosition::tpBottom);
    Pages->SetPageMargin(4);
    Pages->TabSettings()->SetLeftMargin(12);
    Pages->TabSettings()->SetHeight(30);
    auto* Files = Make<TVazOfficePage>(F, "FilesPage");
    Pages->AddVazPage(Files);
    Files->SetCaption("Files");
    Files->SetBadge("3");
    Files->SetImageIndex(0);
    auto* Upload = Make<TVazOfficePage>(F, "UploadPage");
    Pages->AddVazPage(Upload);
    Upload->SetCaption("Upload");
    Upload->Progress()->SetVisible(true);
    Upload->Progress()->SetPosition(40);
    Upload->SetUseTabAppearance(true);
    Upload->TabAppearance()->SetColor(0xC0E0FF);
    Pages->SetActivePage(Upload);
    Pages->SetFixedTabs(1);
    Pages->TabSettings()->SetWidth(90);
    Pages->TabSettings()->SetAlignment(TAlignment::taCenter);
    // After the pages, as when read: the close button takes the tab position after them.
    Pages->ButtonSettings()->SetCloseButton(true);
    Pages->ButtonSettings()->SetCloseButtonHint("Close the page");

    auto* Notes = Make<TVazPanel>(F, "ReleaseNotes", Upload, Bounds(8, 8, 300, 120));
    Notes->SetStyler(PanelLook);
    Notes->Caption()->SetVisible(true);
    Notes->Caption()->SetText("Release <b>notes</b>");
    Notes->StatusBar()->SetVisible(true);
    Notes->StatusBar()->SetText("2 files");
    Notes->SetText("Uploads go to <a href=\"x\">the server</a>.");
    Notes->SetImages(Glyphs);
    Notes->Position()->SetSection("Notes");

    auto* Steps = Make<TVazPanelGroup>(F, "Steps", Host, Bounds(350, 10, 190, 220));
    Steps->SetColumns(1);
    Steps->SetVertPadding(4);
    Steps->DefaultPanel()->Caption()->SetVisible(true);
    auto* Build = Make<TVazPanel>(F, "BuildStep", Steps, Bounds(4, 4, 170, 80));
    Steps->AddPanel(Build, true);
    Build->Caption()->SetText("Build");
    Build->Caption()->SetShape(TCaptionShape::csRounded);
    Build->SetText("Packs the CAB files.");

    auto* Status = Make<TVazOfficeStatusBar>(F, "Status", Host, Bounds(0, 340, 560, 25));  // loading makes a height odd
    Status->SetStyler(StatusLook);
    Status->SetImages(Glyphs);
    TVazOfficeStatusPanel* Text = Status->Panels()->Add();
    Text->SetStyle(TVazOfficeStatusPanelStyle::psText);
    Text->SetText("Ready");
    Text->SetImageIndex(0);
    Text->SetWidth(200);
    TVazOfficeStatusPanel* Gauge = Status->Panels()->Add();
    Gauge->SetStyle(TVazOfficeStatusPanelStyle::psProgress);
    Gauge->SetWidth(150);
    Gauge->Progress()->SetPosition(60);
    Gauge->Progress()->SetLevel0Color(0x40C040);
    Status->SetStretchPanel(0);
}
