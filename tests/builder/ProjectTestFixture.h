// A new, empty project in a hidden main window, with helpers that put files into its list.
#pragma once
#include "builder/UShipwright.h"
#include "distribution/NetUpdateControlFile.h"
#include "tests/builder/BuilderFixture.h"

class ProjectTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        NewProjectCount = 0;
        OpenForm();
        Form->CreateNewProject();
    }

    // An entry of the list, measured as it enters the project; Content empty leaves no file.
    TFileObject* AddEntry(const std::string& Name, const std::string& Content) {
        if (!Content.empty()) Files.Write(Name, Content);
        TVazSmoothListBoxItem* Item = Form->filelist->Items()->Add();
        auto* o = new TFileObject;
        Item->SetItemObject(o);
        Form->InsertFileToProject(o, Files.File(Name));
        Form->AddToUpdateLists(o);
        return o;
    }
    // A member of the CAB entry above it.
    void AddMember(const std::string& Name, const std::string& Content) {
        Files.Write(Name, Content);
        TVazSmoothListBoxItem* Item = Form->filelist->Items()->Add();
        auto* o = new TFileObject;
        o->fFileName = Files.File(Name);
        Item->SetItemObject(o);
        Item->SetLevel(1);
        Item->SetIndent(20);
    }
    // The control file as the update client reads it.
    TUpdateControlFile ControlFile() { return TUpdateControlFile::FromFile(Form->CreateINF()); }
    std::string Notes(Integer Index) { return Form->filelist->Items()->Items(Index)->Notes(); }
};
