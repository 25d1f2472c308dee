// What the application menu's and button's tests share: a shown form with a ribbon pager, an
// application button on it and a menu with items, sub-items, foot buttons and a recent list, on
// the manual clock; clicks go through the platform's synthesized input.
#pragma once
#include "ribbon/VazPreviewMenuPanel.h"
#include "ribbon/VazShapeButton.h"
#include "tests/ribbon/PagerFixture.h"

class PreviewMenuTest : public PagerTest {
protected:
    void SetUp() override {
        PagerTest::SetUp();
        Menu = new TVazPreviewMenu(Form);
        Button = new TVazShapeButton(Form);
        Button->SetParent(Pager);
        Button->SetBounds(5, 6, 45, 45);
        Button->SetCaption("File");
        Button->Appearance()->SetShape(TVazButtonShape::bsOrb);
        Button->SetVazPreviewMenu(Menu);
        ProcessPendingMessages();
    }

    // Items "&New", "&Open", "Save &As" (with two sub-items), "E&xit"; three recent files; the
    // foot buttons "Options" and "Close".
    void FillMenu(Integer Recent = 3) {
        for (const char* Caption : {"&New", "&Open", "Save &As", "E&xit"}) {
            TVazPreviewMenuItem* Item = Menu->MenuItems()->Add();
            Item->SetCaption(Caption);
            Item->OnClick = Logger(std::string("item ") + Caption);
        }
        TVazPreviewMenuItem* SaveAs = Menu->MenuItems()->GetItem(2);
        SaveAs->SetSubMenuCaption("Save a copy");
        for (const char* Title : {"&Project", "&Template"}) SaveAs->SubItems()->Add()->SetTitle(Title);
        Menu->SetSubMenuCaption("Recent Projects");
        for (Integer I = 0; I < Recent; ++I) Menu->SubMenuItems()->Add()->SetTitle("project" + IntToStr(I + 1) + ".upd");
        for (const char* Caption : {"Options", "Close"}) Menu->Buttons()->Add()->SetCaption(Caption);
        Menu->OnSubMenuItemClick = [this](TObject*, Integer Item, Integer Sub) {
            Log("sub " + std::to_string(Item) + "," + std::to_string(Sub) + (Menu->IsMenuVisible() ? " open" : " hidden"));
        };
        Menu->OnMenuItemClick = [this](TObject*, Integer Item) {
            Log("menu item " + std::to_string(Item) + (Menu->IsMenuVisible() ? " open" : " hidden"));
        };
        Menu->OnButtonClick = [this](TObject*, Integer Index) { Log("button " + std::to_string(Index)); };
    }

    // Clicks the button and steps the clock past the open delay.
    void OpenByClick() {
        TestClick(At(Button, 20, 20));
        ProcessPendingMessages();
        Step(TVazCustomShapeButton::ShowMenuDelay + 10);
    }
    void Step(ULONGLONG Milliseconds) {
        FClock.Advance(Milliseconds);
        ProcessPendingMessages();
    }
    TVazPreviewMenuPanel* Panel() const { return Menu->Panel(); }
    TPreviewMenuWindow* Window() const { return Menu->PreviewMenuWindow(); }
    // The screen point of a panel point.
    POINT OnPanel(Integer X, Integer Y) const { return Panel()->ClientToScreen(TPoint{X, Y}); }
    POINT Centre(const TRect& R) const { return OnPanel((R.Left + R.Right) / 2, (R.Top + R.Bottom) / 2); }
    // A press and a release far enough apart to count as a click on a pane entry.
    void SlowClick(POINT P) {
        TestMouseMove(P);
        TestMouseDown(P);
        Step(60);
        TestMouseUp(P);
        ProcessPendingMessages();
    }

    TVazPreviewMenu* Menu = nullptr;
    TVazShapeButton* Button = nullptr;
};
