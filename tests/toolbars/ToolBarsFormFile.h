// The toolbars' part of the form file tests: every toolbar component, with the toolbars' items,
// sub-objects, collections and references between them, made in code.
#pragma once
#include "graphics/GraphicsClasses.h"
#include "graphics/VazHintInfo.h"
#include "markup/MarkupClasses.h"
#include "platform/forms/FormsClasses.h"
#include "platform/forms/ImgList.h"
#include "tests/support/FormFileTesting.h"
#include "tests/toolbars/DockFixture.h"
#include "toolbarlook/ToolBarLookClasses.h"
#include "toolbarlook/VazMenus.h"
#include "toolbars/CustomizerU.h"
#include "toolbars/ToolBarsClasses.h"
#include "toolbars/VazToolBarButtons.h"
#include "toolbars/VazToolBarContainer.h"

inline void RegisterToolBarsFormClasses() {
    RegisterFormsClasses();
    RegisterGraphicsClasses();
    RegisterMarkupClasses();
    RegisterToolBarLookClasses();
    RegisterToolBarsClasses();
}

// The components owned by F, the dock panel and menu bar on Host.
inline void BuildToolBarsPart(TForm* F, TWinControl* Host) {
    auto* Glyphs = Make<TImageList>(F, "ToolGlyphs");
    auto* MenuLook = Make<TVazMenuStyler>(F, "MenuLook");
    MenuLook->Background()->SetColor(0xF0F8FF);
    MenuLook->SideBar()->SetVisible(true);
    auto* Drop = Make<TVazPopupMenu>(F, "Drop");
    Drop->SetMenuStyler(MenuLook);
    Drop->SetShowNotes(false);
    Drop->SetActionImages(TActionImage::aiLarge);
    auto* Main = Make<TVazMainMenu>(F, "Main");
    Main->SetMenuStyler(MenuLook);
    Main->SetIntlKeybShortCuts(true);
    Main->SetDisabledImages(Glyphs);
    auto* FileItem = Make<TMenuItem>(F, "FileItem");
    FileItem->SetCaption("&File");
    Main->Items()->Add(FileItem);
    auto* OpenItem = Make<TMenuItem>(F, "OpenItem");
    OpenItem->SetCaption("&Open");
    FileItem->Add(OpenItem);
    auto* HelpItem = Make<TMenuItem>(F, "HelpItem");
    HelpItem->SetCaption("&Help");
    Main->Items()->Add(HelpItem);

    auto* Dock = Make<TVazDockPanel>(F, "Dock", Host, 0);
    Dock->SetMinimumSize(5);
    Dock->Persistence()->SetKey("layout.ini");
    Dock->Persistence()->SetSection("Docks");
    Dock->Persistence()->SetLocation(TPersistenceLocation::plIniFile);

    auto* Tools = Make<TVazToolBar>(F, "Tools");
    Tools->SetParent(Dock);
    Tools->SetCaption("Tools");
    Tools->SetImages(Glyphs);
    Tools->SetShowClose(false);
    Tools->SetDockableTo({TDockAlign::daTop, TDockAlign::daBottom});
    Tools->SetTextOptionMenu("More");
    Tools->CaptionFont()->SetColor(clMaroon);
    Tools->OfficeHint()->SetTitle("Release tools");

    auto* Build = Make<TVazToolBarButton>(F, "BuildButton", Tools, 20);
    DrawGlyph(Build->Glyph(), clLime);
    Build->SetCaption("Build");
    Build->SetShowCaption(true);
    Build->Appearance()->SetColor(0xE0F0FF);
    Build->SetDropDownButton(true);
    Build->SetDropDownMenu(Drop);
    Build->DrawPosition()->SetTextY(2);
    auto* Line = Make<TVazToolBarSeparator>(F, "Line", Tools, 120);
    Line->SetLineColor(clRed);
    auto* Check = Make<TVazToolBarButton>(F, "Check", Tools, 140);
    DrawGlyph(Check->Glyph(), clAqua);
    Check->SetStyle(TVazToolButtonStyle::tasCheck);
    Check->SetDown(true);
    Check->SetGlyphPosition(TGlyphPosition::gpRight);
    auto* Target = Make<TVazToolBarContainer>(F, "Target", Tools, 180);
    Target->SetBounds(180, 2, 90, 22);
    Target->SetVazToolBar(Tools);  // what reading does by itself
    Target->SetCaption("Target");
    Target->SetLine3D(false);
    Target->SetMargins(3);
    Target->Color()->SetColor(0xD0FFD0);
    auto* Upload = Make<TVazToolBarButton>(F, "UploadButton", Target, 4);
    DrawGlyph(Upload->Glyph(), clYellow);
    Upload->SetAutoSize(false);
    Upload->SetBounds(60, 4, 20, 16);

    auto* Bar = Make<TVazToolBar>(F, "Bar", Host, 10);
    Bar->SetTop(80);
    Bar->SetCaption("Menu");
    Bar->SetCaptionPosition(TCaptionPosition::cpBottom);
    Bar->SetAllowFloating(false);
    Bar->SetMenu(Main);
    Bar->SetAutoSize(false);
    Bar->SetWidth(300);
    auto* Tail = Make<TVazToolBarMenuButton>(F, "Tail", Bar, 200);
    Tail->SetCaption("Tail");
    Tail->SetShowCaption(true);

    auto* Arrange = Make<TVazToolBarCustomizer>(F, "Arrange");
    Arrange->SetVazToolBar(Tools);
    Arrange->SetEnablePersistence(false);
    Arrange->SetSmallImages(Glyphs);
    TATBCommand* Command = Arrange->Commands()->Add();
    Command->SetCaption("Build_all");
    Command->SetItemIndex(0);
    Arrange->Commands()->Add()->SetCaption("Upload");
    Arrange->ButtonProperties()->SetVisible(true);
    Arrange->Options()->SetDeleteAll(true);
    Arrange->DialogSettings()->SetCaption("Arrange the tools");
    Arrange->DialogSettings()->SetLargeIcon(true);
}
