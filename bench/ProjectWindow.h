// The builder's main window opened with a project, as the program opens it, shown on the headless
// display and painted once; closed and freed with its lists.
#pragma once
#include <string>

#include "builder/UShipwright.h"

struct TProjectWindow {
    TShipwrightForm* Form = nullptr;
    explicit TProjectWindow(const std::string& ProjectFile) {
        CurrentProjectName.clear();
        CurrentProjectPath.clear();
        Form = new TShipwrightForm(nullptr);
        Form->SetProjectToLoad(ProjectFile);
        Form->AfterConstruction();
        Form->Show();
        Form->Update();
    }
    ~TProjectWindow() {
        Form->FreeFileList();
        Form->FreeUpdateList();
        Form->FreeUpdateListLocal();
        delete Form;
        ProjectToLoad.clear();
    }
    TProjectWindow(const TProjectWindow&) = delete;
    TProjectWindow& operator=(const TProjectWindow&) = delete;
};
