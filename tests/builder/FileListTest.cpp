// The file list through synthesized input: adding files and CAB members, compression changes,
// removal questions, dropped files, and a project that survives saving and reopening.
#include "platform/user/DisplayBackend.h"
#include "tests/builder/EditTestFixture.h"

class FileListTest : public EditTest {
protected:
    std::string Made(const std::string& Name, const std::string& Content = "x") {
        Files.Write(Name, Content);
        return Files.File(Name);
    }
    // A packed entry made with the compression choice, with its members chosen by Add to Cab.
    void MakeCab(const std::string& Name, const std::vector<std::string>& Members) {
        Answer({Choose({Made(Name)})});
        ClickOn(Form->VazGlowButton1);
        ClickOn(CompressChoice(1));
        std::vector<std::string> Paths;
        for (const std::string& Member : Members) Paths.push_back(Made(Member));
        if (Paths.empty()) return;
        Answer({Choose(Paths)});
        ClickOn(Form->VazGlowButton2);
    }
    std::vector<std::string> ListNotes() {
        std::vector<std::string> Result;
        for (Integer I = 0; I < Form->filelist->Items()->Count(); ++I) Result.push_back(Notes(I));
        return Result;
    }
};

TEST_F(FileListTest, AddingAnExecutableAsksOnceWhetherItIsTheMainApplication) {
    const std::string Filter = Form->OpenDialog1->Filter();
    Answer({Choose({Made("app.exe"), Made("lib.dll")}), Yes()});
    ClickOn(Form->VazGlowButton1);
    EXPECT_EQ(Dialogs.size(), 2u);
    EXPECT_EQ(ListNotes(), (std::vector<std::string>{"app.exe_NEW", "lib.dll"}));
    EXPECT_EQ(Form->filelist->SelectedItemIndex(), 1);
    const TFileObject* App = Form->FileObjectOf(0);
    EXPECT_TRUE(App->FIncludeAppComps);
    EXPECT_EQ(App->FUpdate, 0);
    EXPECT_EQ(App->fTargetDir, "");
    EXPECT_EQ(Form->FileObjectOf(1)->fTargetDir, "{app}");
    EXPECT_EQ(Form->appcomps->Text(), "app.exe_NEW ");
    EXPECT_EQ(Form->restartcl->Text(), "app.exe");
    EXPECT_EQ(Form->GetSelectedMajorFile()->fFileName, Files.File("app.exe"));
    EXPECT_EQ(Form->GetSelectedLocalFile()->fFileName, Files.File("app.exe"));
    EXPECT_EQ(Form->OpenDialog1->Filter(), Filter);
    EXPECT_FALSE(Form->OpenDialog1->Options().Contains(TOpenOption::ofAllowMultiSelect));

    Answer({Choose({Made("tool.exe")})});
    ClickOn(Form->VazGlowButton1);
    EXPECT_EQ(Dialogs.size(), 3u);
    EXPECT_EQ(Notes(2), "tool.exe");
    EXPECT_EQ(OnDisk().Text("application", "appcomps"), "app.exe_NEW");
}

// The files picked are one change: the preview is written once, after the last of them.
TEST_F(FileListTest, AddingSeveralFilesWritesThePreviewOnceWithAllOfThem) {
    const auto Previews = [this] {
        Integer Count = 0;
        for (Integer I = 0; I < Form->Memo2->Lines()->Count(); ++I)
            Count += Form->Memo2->Lines()->Strings(I).find("Updating INF file") != std::string::npos;
        return Count;
    };
    const Integer Before = Previews();
    Integer LogChanges = 0;
    Form->Memo2->OnChange = [&](TObject*) { ++LogChanges; };
    Answer({Choose({Made("a.txt"), Made("b.txt"), Made("c.dll")})});
    ClickOn(Form->VazGlowButton1);
    EXPECT_EQ(Previews() - Before, 1);
    EXPECT_EQ(LogChanges, 1) << "the log takes the lines of the added files at once";
    EXPECT_NE(Form->Memo2->Text().find("Adding new file : " + Files.File("c.dll")), std::string::npos);
    EXPECT_EQ(Form->UpdateListLocal->Items()->Count(), 3);
    EXPECT_EQ(OnDisk().Text("file3", "url"), "c.dll");
    EXPECT_EQ(Form->filelist->SelectedItemIndex(), 2);
}

TEST_F(FileListTest, CaptionsShortenLongNames) {
    Answer({Choose({Made(std::string(21, 'a') + ".txt"), Made(std::string(22, 'b') + ".txt")})});
    ClickOn(Form->VazGlowButton1);
    EXPECT_EQ(Notes(0), std::string(21, 'a') + ".txt");
    EXPECT_EQ(Notes(1), std::string(22, 'b') + ".tx ...");
}

TEST_F(FileListTest, CabMembersCountAndGoingBackAsksBeforeDroppingThem) {
    MakeCab("data.dat", {"one.txt", "two.txt"});
    EXPECT_EQ(ListNotes(), (std::vector<std::string>{"data.CAB [Total file count : 3]", "data.dat", "two.txt", "one.txt"}));
    EXPECT_EQ(Form->filelist->Items()->Items(3)->Level(), 1);
    EXPECT_EQ(Form->FileObjectOf(0)->fCompressed, 1);
    EXPECT_EQ(OnDisk().Text("file1", "url"), "data.CAB");
    Answer({Choose({Made("three.txt")})});
    ClickOn(Form->VazGlowButton2);
    EXPECT_EQ(Notes(0), "data.CAB [Total file count : 4]");

    Answer({No()});
    ClickOn(CompressChoice(0));
    EXPECT_EQ(Form->compress->ItemIndex(), 1);
    EXPECT_EQ(Form->filelist->Items()->Count(), 5);
    EXPECT_EQ(Notes(0), "data.CAB [Total file count : 4]");
    EXPECT_TRUE(Form->VazGlowButton2->Enabled());

    Answer({Yes()});
    ClickOn(CompressChoice(0));
    EXPECT_EQ(ListNotes(), std::vector<std::string>{"data.dat"});
    EXPECT_EQ(Form->FileObjectOf(0)->fCompressed, 0);
    EXPECT_FALSE(Form->VazGlowButton2->Enabled());
    EXPECT_EQ(OnDisk().Text("file1", "url"), "data.dat");
}

TEST_F(FileListTest, RemovingAskesForCabsAndSelectsTheItemAbove) {
    MakeCab("data.dat", {"one.txt"});
    Answer({Choose({Made("plain.txt")})});
    ClickOn(Form->VazGlowButton1);
    ASSERT_EQ(Form->filelist->Items()->Count(), 4);

    ClickRow(0);
    Answer({No()});
    ClickOn(Form->VazGlowButton3);
    EXPECT_EQ(Form->filelist->Items()->Count(), 4);
    EXPECT_EQ(Form->filelist->SelectedItemIndex(), 0);

    ClickRow(2);  // one.txt
    ClickOn(Form->VazGlowButton3);
    EXPECT_EQ(Notes(0), "data.CAB [Total file count : 1]");
    EXPECT_EQ(Form->filelist->SelectedItemIndex(), 1);

    // The main file, the only member left, takes its entry along.
    Answer({Yes()});
    ClickOn(Form->VazGlowButton3);
    EXPECT_EQ(ListNotes(), std::vector<std::string>{"plain.txt"});
    EXPECT_EQ(Form->UpdateList->Items()->Count(), 1);
    EXPECT_EQ(Form->filelist->SelectedItemIndex(), -1);
    EXPECT_EQ(Form->descrip->Text(), "");
    EXPECT_TRUE(Form->uncondf->Checked());

    ClickRow(0);
    ClickOn(Form->VazGlowButton3);
    EXPECT_EQ(Form->filelist->Items()->Count(), 0);
    EXPECT_EQ(Form->filelist->SelectedItemIndex(), -1);
    EXPECT_EQ(OnDisk().Text("files", "count"), "");
}

// A removed entry takes only its own items out of the reference lists, whose choices stay on
// their texts, and the preview written meanwhile is the control file of what is left.
TEST_F(FileListTest, ARemovedEntryLeavesTheOtherReferencesAndThePreviewFollows) {
    Answer({Choose({Made("a.txt"), Made("b.txt"), Made("c.txt")})});
    ClickOn(Form->VazGlowButton1);
    ChooseIn(Form->UpdateList, 1);
    ChooseIn(Form->UpdateListLocal, 2);
    Form->date->SetChecked(true);  // the local list's choice is named in the control file
    ClickRow(1);
    ClickOn(Form->VazGlowButton3);
    for (TVazOfficeComboBox* List : {Form->UpdateList, Form->UpdateListLocal}) {
        ASSERT_EQ(List->Items()->Count(), 2);
        EXPECT_EQ(List->Items()->Strings(0), "a.txt");
        EXPECT_EQ(List->Items()->Objects(1), Form->FileObjectOf(1));
    }
    EXPECT_EQ(Form->GetSelectedMajorFile(), nullptr);
    EXPECT_EQ(Form->GetSelectedLocalFile(), Form->FileObjectOf(1));
    const std::string Preview = PreviewText();
    const TUpdateControlFile Written(ReadFileText(InfPath()));
    EXPECT_EQ(Written.Text("files", "count"), "2");
    EXPECT_EQ(Written.Text("file2", "url"), "c.txt");
    EXPECT_EQ(Written.Text("update", "localversion"), "c.txt");
    EXPECT_EQ(Preview + "\r\n", ReadFileText(Form->CreateINF()).substr(3)) << "the file's lines, without the mark";
}

TEST_F(FileListTest, DroppedFilesBecomeEntriesAndOnlyAStringListIsTaken) {
    ProjectSaved = true;
    InjectDroppedFiles(Form->filelist->ClientToScreen({20, 20}), {Made("a.txt"), Made("b.exe")});
    ProcessPendingMessages();
    EXPECT_EQ(ListNotes(), (std::vector<std::string>{"a.txt", "b.exe"}));
    EXPECT_EQ(Form->filelist->SelectedItemIndex(), 1);
    EXPECT_FALSE(Form->FileObjectOf(1)->FIncludeAppComps);
    // As "Add" gives them: the update client installs them in the application's folder.
    for (Integer I : {0, 1}) EXPECT_EQ(Form->FileObjectOf(I)->fTargetDir, "{app}");
    EXPECT_EQ(Form->UpdateListLocal->Items()->Count(), 2);
    EXPECT_FALSE(ProjectSaved);
    bool Accept = true;
    TVazSmoothListBoxDropText Text("dropped.txt");
    Form->filelistDragOver(Form->filelist, &Text, 0, 0, TDragState::dsDragEnter, Accept);
    EXPECT_FALSE(Accept);
    Form->filelistDragDrop(Form->filelist, &Text, 0, 0);
    EXPECT_EQ(Form->filelist->Items()->Count(), 2);
}

// Every road that adds or removes many items changes the list once, not once an item: each
// change lays out the whole list again.
TEST_F(FileListTest, ManyItemsAddedOrRemovedChangeTheListOnce) {
    const auto Names = [this](const std::string& Stem) {
        std::vector<String> Paths;
        for (Integer I = 0; I < 6; ++I) Paths.push_back(Made(Stem + IntToStr(I) + ".txt"));
        return Paths;
    };
    const std::vector<String> Members = Names("member");
    const auto SelectedCab = [&] {
        MakeCab("data.dat", {});
        Answer({Choose(Members)});
        ClickOn(Form->VazGlowButton2);
        ClickRow(0);
    };
    const struct {
        const char* Road;
        std::function<void()> Prepare, Act;
        Integer Items;  // in the list afterwards
    } Roads[] = {
        {"drop", [] {}, [&] { InjectDroppedFiles(Form->filelist->ClientToScreen({20, 20}), Names("dropped")); }, 6},
        {"add to cab", [&] { MakeCab("data.dat", {}); },
         [&] {
             Answer({Choose(Members)});
             ClickOn(Form->VazGlowButton2);
         },
         8},
        {"remove a cab", SelectedCab,
         [&] {
             Answer({Yes()});
             ClickOn(Form->VazGlowButton3);
         },
         0},
        {"make a cab plain", SelectedCab,
         [&] {
             Answer({Yes()});
             ClickOn(CompressChoice(0));
         },
         1},
    };
    TVazSmoothListBoxItems* Items = Form->filelist->Items();
    const TNotifyEvent ListChange = Items->OnChange;
    for (const auto& Road : Roads) {
        Form->FreeFileList();
        Form->SynchronizeLists();
        Road.Prepare();
        Integer Changes = 0;
        Items->OnChange = [&](TObject* Sender) {
            ++Changes;
            ListChange(Sender);
        };
        Road.Act();
        ProcessPendingMessages();
        Items->OnChange = ListChange;
        EXPECT_EQ(Items->Count(), Road.Items) << Road.Road;
        EXPECT_EQ(Changes, 1) << Road.Road;
    }
}

// The project file stores values without blanks at either end, one a line: a file whose path
// ends in a blank or holds a line break is refused where it would be added, and says why.
TEST_F(FileListTest, ANameAProjectFileCannotKeepIsNotAdded) {
    Answer({Yes(), Yes()});
    InjectDroppedFiles(Form->filelist->ClientToScreen({20, 20}),
                       {Made("notes.txt "), Made(" lead.txt"), Made("two\nlines.txt")});
    ProcessPendingMessages();
    EXPECT_EQ(Dialogs.size(), 2u);
    EXPECT_EQ(ListNotes(), (std::vector<std::string>{" lead.txt"}));
    const std::string Logged = Form->Memo2->Lines()->Text();
    EXPECT_NE(Logged.find("The file \"" + Files.File("notes.txt ") + "\" is not added: its name begins or ends with a "
                          "blank or holds a line break, which a project file cannot keep"),
              std::string::npos)
        << Logged;
    EXPECT_NE(Logged.find("The file \"" + Files.File("two\nlines.txt") + "\" is not added"), std::string::npos);
}

// Files of one kind show one picture, held once however many files there are.
TEST_F(FileListTest, AddedFilesShowTheirShellIcons) {
    Answer({Choose({Made("readme.txt"), Made("photo.png"), Made("notes.txt")})});
    ClickOn(Form->VazGlowButton1);
    ASSERT_EQ(Form->filelist->Items()->Count(), 3);
    auto Icon = [&](Integer I) { return Form->filelist->Items()->Items(I)->GraphicLeft(); };
    for (Integer I = 0; I < 3; ++I) {
        ASSERT_FALSE(Icon(I)->Empty()) << Notes(I);
        EXPECT_EQ(Icon(I)->Width(), 32) << "the large icon";
    }
    EXPECT_EQ(Icon(0)->Datastream(), Icon(2)->Datastream()) << "both text documents";
    EXPECT_NE(Icon(0)->Datastream(), Icon(1)->Datastream());
    TFileInfo Info;
    GetFileInfo(Files.File("readme.txt"), Info);
    EXPECT_EQ(Info.DisplayName, "readme.txt");
    EXPECT_EQ(Info.TypeName, "Plain text document");
    EXPECT_GE(Info.Image, 0);
    DestroyIcon(Info.Icon);
}

TEST_F(FileListTest, ReleaseOverEmptySpaceDropsTheSelection) {
    AddEntry("a.txt", "a");
    ClickRow(0);
    EXPECT_TRUE(Form->VazGlowButton3->Enabled());
    EXPECT_TRUE(Form->descrip->Enabled());
    TestClick(Form->filelist->ClientToScreen({20, 300}));
    EXPECT_FALSE(Form->VazGlowButton3->Enabled());
    EXPECT_FALSE(Form->descrip->Enabled());
    EXPECT_EQ(Form->filelist->SelectedItemIndex(), -1);
}

// An entry picked with the arrow keys is removed from the keyboard: Shift+Tab reaches "Remove".
TEST_F(FileListTest, AnEntryPickedByKeyboardIsRemovedByKeyboard) {
    AddEntry("a.txt", "a");
    AddEntry("b.txt", "b");
    Form->filelist->SetSelectedItemIndex(-1);
    Form->filelistItemSelected(Form->filelist, -1);
    Form->filelist->SetFocus();
    TestKeys({VK_DOWN});
    ASSERT_GE(Form->filelist->SelectedItemIndex(), 0);
    EXPECT_TRUE(Form->VazGlowButton3->Enabled());
    TestKeys({VK_SHIFT, VK_TAB});
    TestKeys({VK_SHIFT, VK_TAB});
    EXPECT_TRUE(Form->VazGlowButton3->Focused());
    TestKeys({VK_SPACE});
    EXPECT_EQ(Form->filelist->Items()->Count(), 1);
}

TEST_F(FileListTest, HintsAndCabPictures) {
    MakeCab("data.dat", {});
    String Hint;
    Form->filelistItemHint(Form->filelist, 1, Hint);
    EXPECT_EQ(Hint, "File information#Complete filename : " + Files.File("data.dat") + "\r\n");
    const TFileObject* o = Form->FileObjectOf(0);
    Form->filelistItemHint(Form->filelist, 0, Hint);
    EXPECT_EQ(Hint, "File information#Complete filename : " + Files.File("data.dat") + "\r\nFile Version : 0.0.0.0\r\n" +
                        "File Size : " + FormatSize(1) + "\r\nFile Checksum : " + IntToStr(o->NewSum()) +
                        "\r\nFile Checksum(CRC32) : " + IntToStr(o->NewCRC32Sum()) + "\r\n");
    TVazSmoothListBoxItem* Entry = Form->filelist->Items()->Items(0);
    Entry->SetExpanded(false);
    Form->filelistItemImageClick(Form->filelist, 0);
    EXPECT_FALSE(Entry->GraphicLeft()->Empty());
}

TEST_F(FileListTest, EditedProjectReopensWithEveryKey) {
    Answer({Choose({Made("app.exe", "program"), Made("readme.txt", "hello")}), Yes()});
    ClickOn(Form->VazGlowButton1);
    MakeCab("data.dat", {"one.txt", "two.txt"});
    Form->filelist->SetSelectedItemIndex(1);
    TypeInto(Form->descrip, "Notes");
    ClickOn(Form->filesinc);
    TypeInto(Form->host, "ftp.example.com");
    TypeInto(Form->inform, "Updating");
    ClickRow(5);  // one.txt
    ClickOn(Form->VazGlowButton3);
    EXPECT_EQ(OnDisk().Text("action", "msg"), "Updating\\n");

    const std::string Path = Files.File("edited.SWProj");
    Form->SaveProjectToFile(Path);
    const std::string Saved = ReadFileText(Path);
    EXPECT_NE(Saved.find("descr=Notes"), std::string::npos);
    EXPECT_NE(Saved.find("host=ftp.example.com"), std::string::npos);
    ReopenForm();
    ASSERT_TRUE(Form->OpenExistingProject(Path));
    EXPECT_EQ(Form->filelist->Items()->Count(), 5);
    EXPECT_EQ(Form->appcomps->Text(), "app.exe_NEW");
    Form->SaveProjectToFile(Files.File("again.SWProj"));
    EXPECT_EQ(ReadFileText(Files.File("again.SWProj")), Saved);
}

// Opening a project gives each item its file's icon, and the preview no longer shows the control
// file of the project edited before.
TEST_F(FileListTest, AnOpenedProjectShowsItsIconsAndNotThePreviousControlFile) {
    Answer({Choose({Made("readme.txt")})});
    ClickOn(Form->VazGlowButton1);
    ASSERT_NE(PreviewText().find("readme.txt"), std::string::npos);
    TTestProject Other;
    Other.Entries = {TTestEntry("photo.png"), TTestEntry("data.dll", {"data.dll", "notes.txt"})};
    const std::string Second = WriteProject(Other);
    Answer({No()});  // the first project is not saved
    ASSERT_TRUE(Form->OpenExistingProject(Second));
    EXPECT_EQ(PreviewText().find("readme.txt"), std::string::npos);
    ASSERT_EQ(Form->filelist->Items()->Count(), 4);
    for (Integer I = 0; I < 4; ++I) EXPECT_FALSE(Form->filelist->Items()->Items(I)->GraphicLeft()->Empty()) << Notes(I);
}

// The Terminal look selects with the system's dark highlight: the selected file is written white,
// the others black.
TEST_F(FileListTest, TheTerminalLookWritesTheSelectedFileWhite) {
    Answer({Choose({Made("first.txt"), Made("second.txt")})});
    ClickOn(Form->VazGlowButton1);
    Form->filelist->SetSelectedItemIndex(0);
    Form->ApplyStyle(11);
    ProcessPendingMessages();
    RECT Window;
    GetWindowRect(Form->Handle(), &Window);
    // Pixels of the notes of a row that are white and black, or nearly (the text is smoothed).
    const auto Ink = [&](Integer Row) {
        std::pair<int, int> Count;
        for (Integer Y = Row * 40 + 12; Y < Row * 40 + 28; ++Y)
            for (Integer X = 40; X < 140; ++X) {
                const TPoint S = Form->filelist->ClientToScreen({X, Y});
                const COLORREF C = WindowPixel(Form->Handle(), S.X - Window.Left, S.Y - Window.Top) & 0xFFFFFF;
                const Byte Low = std::min({GetRValue(C), GetGValue(C), GetBValue(C)});
                const Byte High = std::max({GetRValue(C), GetGValue(C), GetBValue(C)});
                Count.first += Low > 0xA0;
                Count.second += High < 0x40;
            }
        return Count;
    };
    const auto [SelectedWhite, SelectedBlack] = Ink(0);
    EXPECT_GT(SelectedWhite, 20);
    EXPECT_EQ(SelectedBlack, 0);
    EXPECT_GT(Ink(1).second, 20) << "black on the white of the other rows";
}

// The keyboard reaches every control of the "Files" page that takes input, each once a round: the
// rule radios and the compression choice at their checked buttons, and the check boxes. An arrow
// key changes the rule as a click would.
TEST_F(FileListTest, TabReachesEveryControlOfTheFilesPageOnce) {
    Answer({Choose({Made("readme.txt")})});
    ClickOn(Form->VazGlowButton1);
    Form->VazGlowButton1->SetFocus();
    std::vector<std::string> Stops;
    for (int I = 0; I < 14; ++I) {
        std::string Name;
        for (TControl* C = FindControl(GetFocus()); C && Name.empty(); C = C->Parent()) Name = C->Name();
        Stops.push_back(Name);
        TestKeys({VK_TAB});
    }
    // "Remove" for the entry just added and picked; "Add to Cab" stays off for a plain file.
    EXPECT_EQ(Stops, (std::vector<std::string>{"VazGlowButton1", "VazGlowButton3", "VazGlowButton8", "filelist",
                                               "ComboBox1", "descrip", "localvers", "uncondf", "compress", "cMandatory",
                                               "cinclude", "filesinc", "VazToolBarPager1", "VazGlowButton1"}));
    Form->uncondf->SetFocus();
    TestKeys({VK_UP});
    EXPECT_TRUE(Form->sumcrc32->Focused());
    EXPECT_EQ(Form->FileObjectOf(0)->FUpdate, 3);
    EXPECT_TRUE(Form->sumcrc32->Checked());
}
