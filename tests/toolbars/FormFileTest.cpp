// A form holding every toolbar component, with the toolbars' items, sub-objects, collections and
// references between them, kept in a form file: read back it holds the same values, writes the
// same file and shows the same pixels as the form made in code.
#include "graphics/GraphicsClasses.h"
#include "graphics/VazHintInfo.h"
#include "markup/MarkupClasses.h"
#include "platform/forms/FormsClasses.h"
#include "platform/forms/ImgList.h"
#include "tests/support/FormFiles.h"
#include "tests/support/FormFileTesting.h"
#include "tests/support/PublishedRoundTrip.h"
#include "tests/toolbars/DockFixture.h"
#include "toolbarlook/ToolBarLookClasses.h"
#include "toolbarlook/VazMenus.h"
#include "toolbars/CustomizerU.h"
#include "toolbars/ToolBarsClasses.h"
#include "toolbars/VazToolBarButtons.h"
#include "toolbars/VazToolBarContainer.h"

namespace {

class FormFileTest : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        RegisterFormsClasses();
        RegisterGraphicsClasses();
        RegisterMarkupClasses();
        RegisterToolBarLookClasses();
        RegisterToolBarsClasses();
    }

    template <typename T>
    static T* Place(TForm* Owner, const String& Name, TWinControl* Parent, Integer X) {
        auto* C = Make<T>(Owner, Name);
        C->SetLeft(X);
        C->SetParent(Parent);
        return C;
    }

    // The form, made in code.
    static void Build(TForm* F) {
        F->SetName("Release");
        F->SetBounds(100, 100, 520, 200);
        F->SetColor(clWhite);
        F->Font()->SetName("Liberation Sans");

        auto* Glyphs = Make<TImageList>(F, "Glyphs");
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

        auto* Dock = Place<TVazDockPanel>(F, "Dock", F, 0);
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

        auto* Build = Place<TVazToolBarButton>(F, "Build", Tools, 20);
        DrawGlyph(Build->Glyph(), clLime);
        Build->SetCaption("Build");
        Build->SetShowCaption(true);
        Build->Appearance()->SetColor(0xE0F0FF);
        Build->SetDropDownButton(true);
        Build->SetDropDownMenu(Drop);
        Build->DrawPosition()->SetTextY(2);
        auto* Line = Place<TVazToolBarSeparator>(F, "Line", Tools, 120);
        Line->SetLineColor(clRed);
        auto* Check = Place<TVazToolBarButton>(F, "Check", Tools, 140);
        DrawGlyph(Check->Glyph(), clAqua);
        Check->SetStyle(TVazToolButtonStyle::tasCheck);
        Check->SetDown(true);
        Check->SetGlyphPosition(TGlyphPosition::gpRight);
        auto* Target = Place<TVazToolBarContainer>(F, "Target", Tools, 180);
        Target->SetBounds(180, 2, 90, 22);
        Target->SetVazToolBar(Tools);  // what reading does by itself
        Target->SetCaption("Target");
        Target->SetLine3D(false);
        Target->SetMargins(3);
        Target->Color()->SetColor(0xD0FFD0);
        auto* Upload = Place<TVazToolBarButton>(F, "Upload", Target, 4);
        DrawGlyph(Upload->Glyph(), clYellow);
        Upload->SetAutoSize(false);
        Upload->SetBounds(60, 4, 20, 16);

        auto* Bar = Place<TVazToolBar>(F, "Bar", F, 10);
        Bar->SetTop(80);
        Bar->SetCaption("Menu");
        Bar->SetCaptionPosition(TCaptionPosition::cpBottom);
        Bar->SetAllowFloating(false);
        Bar->SetMenu(Main);
        auto* Tail = Place<TVazToolBarMenuButton>(F, "Tail", Bar, 200);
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
};

TEST_F(FormFileTest, EveryToolBarComponentComesBackWithItsValuesFileAndPixels) {
    auto Form = std::make_unique<TForm>(nullptr);
    Build(Form.get());
    const String File = ToText(Save(Form.get()));

    auto Copy = std::make_unique<TForm>(nullptr);
    Copy->SetName(Form->Name());
    LoadForm(File, Copy.get());
    EXPECT_EQ(ToText(Save(Copy.get())), File);
    ExpectSameComponents(Form.get(), Copy.get());
    auto* Tools = static_cast<TVazToolBar*>(Copy->FindComponent("Tools"));
    EXPECT_EQ(Tools->ToolBarControlCount(), 4);
    EXPECT_EQ(static_cast<TVazToolBarContainer*>(Copy->FindComponent("Target"))->VazToolBar(), Tools);
    EXPECT_EQ(static_cast<TVazToolBarButton*>(Copy->FindComponent("Upload"))->VazToolBar(), Tools);

    const std::vector<COLORREF> Made = ShownClientPixels(Form.get());
    const std::vector<COLORREF> Back = ShownClientPixels(Copy.get(), SHIPWRIGHT_BINARY_DIR "/toolbars-form-file.png");
    Integer Differences = 0;
    for (size_t I = 0; I < Made.size(); ++I)
        if (Back.at(I) != Made[I] && Differences++ < 5)
            ADD_FAILURE() << "pixel " << I % Form->ClientWidth() << ", " << I / Form->ClientWidth();
    EXPECT_EQ(Differences, 0);
}

}  // namespace
