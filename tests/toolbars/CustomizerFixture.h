// What the customizer tests share: a designed toolbar and its customizer on a private layout file.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/ImgList.h"
#include "tests/support/TempFolder.h"
#include "tests/toolbars/DockFixture.h"
#include "toolbars/CustomizerU.h"
#include "toolbars/VazToolBarButtons.h"

// A designed toolbar "Open", "Save", a separator and "Print", with its customizer "Cust" on a
// layout file in a private folder.
class CustomizerFixture : public DockTest {
protected:
    void SetUp() override {
        DockTest::SetUp();
        Bar = new TVazToolBar(Form);
        Bar->SetName("Bar");
        Bar->SetParent(AddPanel());
        Bar->SetCaption("Standard");
        Open = Button("Open");
        Save = Button("Save");
        Sep = new TVazToolBarSeparator(Form);
        Sep->SetName("Sep");
        Sep->SetVazToolBar(Bar);
        Print = Button("Print");
        Cust = new TVazToolBarCustomizer(Form);
        Cust->SetName("Cust");
        Cust->SetVazToolBar(Bar);
        Cust->SetFileName(File);
    }

    TVazToolBarButton* Button(const String& Name) {
        auto* B = new TVazToolBarButton(Form);
        B->SetName(Name);
        B->SetCaption(Name);
        B->SetHint(Name + " hint");
        B->SetVazToolBar(Bar);
        return B;
    }

    std::vector<String> Items() const {
        std::vector<String> Names;
        for (Integer I = 0; I < Bar->ToolBarControlCount(); ++I) Names.push_back(Bar->GetToolBarControls(I)->Name());
        return Names;
    }

    // The section as "key=value" lines.
    std::vector<String> Section(const String& Name) const {
        TMemIniFile Ini(File);
        TStringList Lines;
        Ini.ReadSectionValues(Name, &Lines);
        std::vector<String> Result;
        for (Integer I = 0; I < Lines.Count(); ++I) Result.push_back(Lines.Strings(I));
        return Result;
    }

    void Store(const std::vector<std::pair<String, String>>& Values) {
        TMemIniFile Ini(File);
        for (const auto& [Key, Value] : Values) Ini.WriteString("Cust", Key, Value);
        Ini.UpdateFile();
    }

    // As a form finishing its loading does.
    void LoadForm() {
        Form->BeginLoading();
        Form->EndLoading();
    }

    TTempFolder Folder;
    String File = Folder.File("layout.ini");
    TVazToolBar* Bar = nullptr;
    TVazToolBarButton* Open = nullptr;
    TVazToolBarButton* Save = nullptr;
    TVazToolBarSeparator* Sep = nullptr;
    TVazToolBarButton* Print = nullptr;
    TVazToolBarCustomizer* Cust = nullptr;
};
