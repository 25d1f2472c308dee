// The smooth edit's lookup pop-up, history and persistence, and text dragged and dropped through
// the platform's OLE.
#include "platform/rtl/IniFiles.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/Ole.h"
#include "platform/win/Registry.h"
#include "platform/win/RegistryClass.h"
#include "tests/smooth/EditFixture.h"
#include "tests/support/PublishedRoundTrip.h"
#include "tests/support/TempFolder.h"

namespace {

class TProbedEdit : public TVazSmoothEdit {
public:
    using TVazSmoothEdit::TVazSmoothEdit;
    using TVazSmoothEdit::LoadPersist;
    using TVazSmoothEdit::SavePersist;
};

std::vector<String> Rows(TListBox* L) {
    std::vector<String> R;
    for (Integer I = 0; I < L->Items()->Count(); ++I) R.push_back(L->Items()->Strings(I));
    return R;
}

class EditLookupTest : public SmoothEditTest {
protected:
    void SetUp() override {
        SmoothEditTest::SetUp();
        for (const char* Entry : {"banana", "apricot", "apple"}) Edit->Lookup()->DisplayList()->Add(Entry);
        Edit->Lookup()->SetEnabled(true);
    }
    bool Shown() { return Edit->LookupList()->Visible(); }
    TListBox* List() { return Edit->LookupList()->ListControl(); }
};

TEST_F(EditLookupTest, MatchesShowFromNumCharsAndKeysChoose) {
    Caret(Edit, 0);
    Type("A");
    EXPECT_FALSE(Shown()) << "one character of two";
    Type("p");
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Rows(List()), (std::vector<String>{"apple", "apricot"})) << "case-insensitive, in order";
    EXPECT_EQ(List()->ItemIndex(), 0);
    Keys({VK_DOWN});
    Keys({VK_DOWN});
    EXPECT_EQ(List()->ItemIndex(), 1) << "not past the last";
    EXPECT_EQ(Edit->SelStart(), 2) << "the caret stays";
    Keys({VK_RETURN});
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Edit->Text(), "apricot");
    EXPECT_EQ(Edit->SelLength(), 7);
    Edit->Lookup()->SetCaseSensitive(true);
    Edit->SetText("");
    Type("Ap");
    EXPECT_FALSE(Shown());
}

TEST_F(EditLookupTest, MultiEntriesAndPairedValues) {
    Edit->Lookup()->SetMulti(true);
    Edit->Lookup()->ValueList()->Add("A1");
    Integer Index = -1;
    Edit->OnLookupIndexSelect = [&](TObject*, Integer I, String&) { Index = I; };
    Edit->SetText("one;");
    Caret(Edit, 4);
    Type("ap");
    ASSERT_TRUE(Shown());
    Keys({VK_DOWN});
    Keys({VK_RETURN});
    EXPECT_EQ(Edit->Text(), "one;apricot;") << "an entry beyond the values writes itself";
    EXPECT_EQ(Index, 1);
    EXPECT_EQ(Edit->SelStart(), 12);
    Type("ap");
    Keys({VK_RETURN});
    EXPECT_EQ(Edit->Text(), "one;apricot;A1;");
}

TEST_F(EditLookupTest, HistoryKeepsLeftTextsButNoPassword) {
    auto* Other = Add(20, 60);
    Edit->Lookup()->SetHistory(true);
    Edit->SetText("  pear ");
    Caret(Edit, 0);
    Other->SetFocus();
    ProcessPendingMessages();
    EXPECT_GE(Edit->Lookup()->DisplayList()->IndexOf("pear"), 0);
    Edit->SetEditType(TVazSmoothEditType::etPassword);
    Edit->SetText("secret");
    Caret(Edit, 0);
    Other->SetFocus();
    ProcessPendingMessages();
    EXPECT_LT(Edit->Lookup()->DisplayList()->IndexOf("secret"), 0);
}

TEST_F(EditLookupTest, IniRoundTripKeepsTextListsAndAnAt) {
    TTempFolder Temp;
    const String File = Temp.File("edit.ini");
    const auto Make = [&](const String& Name, const String& Section = "Edits") {
        auto* E = new TProbedEdit(Form);
        E->SetName(Name);
        E->SetParent(Form);
        E->Persistence()->SetEnable(true);
        E->Persistence()->SetKey(File);
        E->Persistence()->SetSection(Section);
        E->Lookup()->SetEnabled(true);
        E->Lookup()->SetHistory(true);
        return E;
    };
    TProbedEdit* A = Make("Amount");
    A->SetPrefix("$");
    A->SetText("12");
    for (const char* D : {"c", "a", "b"}) A->Lookup()->DisplayList()->Add(D);
    for (const char* V : {"1", "", "3"}) A->Lookup()->ValueList()->Add(V);
    A->SavePersist();
    TProbedEdit* At = Make("At", "Others");
    At->SetText("@");
    At->SavePersist();
    TProbedEdit* Secret = Make("Secret", "Others");
    Secret->SetEditType(TVazSmoothEditType::etPassword);
    Secret->SetText("hunter2");
    Secret->SavePersist();

    TMemIniFile Ini(File);
    EXPECT_EQ(Ini.ReadString("Edits", "Amount", ""), "$12");
    EXPECT_EQ(Ini.ReadString("Edits", "LOOKUPCOUNT", ""), "3");
    EXPECT_EQ(Ini.ReadString("Edits", "LOOKUPDISPL1", ""), "a");
    EXPECT_EQ(Ini.ReadString("Edits", "LOOKUPVAL3", ""), "3");
    EXPECT_EQ(Ini.ReadString("Others", "Secret", "absent"), "absent") << "a password is never stored";

    delete A;
    delete At;
    TProbedEdit* B = Make("Amount");
    B->SetPrefix("$");
    B->LoadPersist();
    EXPECT_EQ(B->Text(), "12");
    ASSERT_EQ(B->Lookup()->DisplayList()->Count(), 3);
    ASSERT_EQ(B->Lookup()->ValueList()->Count(), 3) << "an empty value keeps its place";
    EXPECT_EQ(B->Lookup()->ValueList()->Strings(2), "3");
    TProbedEdit* C = Make("At", "Others");
    C->LoadPersist();
    EXPECT_EQ(C->Text(), "@");
    delete C;
    EXPECT_EQ(TMemIniFile(File).ReadString("Others", "At", ""), "@") << "freeing the edit saves it";
    for (TProbedEdit* E : {B, Secret}) E->Persistence()->SetEnable(false);
}

// A stored count far beyond the entries present reads the entries there are and stops.
TEST(LookupSettingsTest, ACopyTakesEverySetting) {
    TLookupSettings Settings, Copy;
    EXPECT_EQ(PublishedRoundTrip::AssignDifferences(&Copy, &Settings), "");
}

TEST_F(EditLookupTest, HistoryReadsNoFurtherThanTheLastStoredEntry) {
    TTempFolder Temp;
    SetRegistryFolder(Temp.File("registry"));
    using VazSmoothEdit::TPersistenceLocation;
    for (const TPersistenceLocation Where : {TPersistenceLocation::plInifile, TPersistenceLocation::plRegistry}) {
        const String Key = Where == TPersistenceLocation::plInifile ? Temp.File("edit.ini") : String("Software\\Edits");
        std::unique_ptr<TCustomIniFile> Store;
        if (Where == TPersistenceLocation::plInifile) Store = std::make_unique<TMemIniFile>(Key);
        else Store = std::make_unique<TRegistryIniFile>(Key);
        Store->WriteString("Edits", "LOOKUPCOUNT", "2147483647");
        Store->WriteString("Edits", "LOOKUPDISPL1", "first");
        Store->WriteString("Edits", "LOOKUPDISPL3", "third");
        Store->WriteString("Edits", "LOOKUPVAL3", "3");
        Store->UpdateFile();
        auto* E = new TProbedEdit(Form);
        E->SetName("Edit1");
        E->Persistence()->SetLocation(Where);
        E->Persistence()->SetKey(Key);
        E->Persistence()->SetSection("Edits");
        E->Persistence()->SetEnable(true);
        E->Lookup()->SetEnabled(true);
        E->Lookup()->SetHistory(true);
        E->LoadPersist();
        EXPECT_EQ(E->Lookup()->DisplayList()->CommaText(), "first,third");
        EXPECT_EQ(E->Lookup()->ValueList()->CommaText(), ",3") << "the first entry keeps its empty value";
        E->Persistence()->SetEnable(false);
        delete E;
    }
    SetRegistryFolder("");
}

TEST_F(EditLookupTest, AnEmptyKeyStoresInTheUsersConfigurationFolder) {
    TTempFolder Temp;
    setenv("XDG_CONFIG_HOME", Temp.Path().c_str(), 1);
    auto* E = new TProbedEdit(Form);
    E->SetName("Plain");
    E->SetParent(Form);
    E->Persistence()->SetEnable(true);
    E->SetText("kept");
    E->SavePersist();
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(E->Persistence()->Section(), "Plain");
    EXPECT_TRUE(E->Persistence()->Key().starts_with(Temp.Path() + "/")) << E->Persistence()->Key();
    EXPECT_EQ(TMemIniFile(E->Persistence()->Key()).ReadString("Plain", "Plain", ""), "kept");
    E->Persistence()->SetEnable(false);
}

// ---------------------------------------------------------------------------------------------
// Drag and drop

class TDropAtRelease final : public IDropSource {
public:
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT QueryContinueDrag(BOOL, DWORD KeyState) override {
        return (KeyState & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

class EditDragTest : public SmoothEditTest {
protected:
    void SetUp() override {
        SmoothEditTest::SetUp();
        Edit->SetOleDropTarget(true);
        Edit->SetOleDropSource(true);
        Edit->SetText("alpha beta gamma");
    }
    POINT Char(Integer Index) {
        const TPoint P = Edit->PosFromChar(Index);
        return At(Edit, P.X + 1, P.Y + 6);
    }
    // Presses inside the selection at From, moves to To and releases there; the edit runs the drag.
    void DragSelection(POINT From, POINT To, bool Ctrl = false) {
        AdvanceClock(1000);  // not a double click with the last press
        if (Ctrl) InjectKey(VK_CONTROL, true);
        InjectMouseMove(From);
        InjectMouseButton(VK_LBUTTON, true, From);
        ProcessPendingMessages();
        InjectMouseMove(To);
        InjectMouseButton(VK_LBUTTON, false, To);
        ProcessPendingMessages();
        if (Ctrl) InjectKey(VK_CONTROL, false);
        ProcessPendingMessages();
    }
};

TEST_F(EditDragTest, DroppedTextKeepsItsFirstLine) {
    IDataObject* Data = CreateDataObject();
    SetDataText(Data, CF_TEXT, "new\r\nsecond line");
    InjectMouseMove(Char(6));
    InjectMouseButton(VK_LBUTTON, true, Char(6));
    ProcessPendingMessages();
    InjectMouseButton(VK_LBUTTON, false, Char(6));
    TDropAtRelease Source;
    DWORD Effect = 0;
    DoDragDrop(Data, &Source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &Effect);
    Data->Release();
    EXPECT_EQ(Edit->Text(), "alpha newbeta gamma");
    EXPECT_EQ(Edit->DropCaret(), TPoint(-1, -1));
}

TEST_F(EditDragTest, DraggingTheSelectionMovesCopiesOrLeavesIt) {
    Caret(Edit, 0, 6);  // "alpha "
    DragSelection(Char(2), Char(16));
    EXPECT_EQ(Edit->Text(), "beta gammaalpha ") << "moved, deleted once";
    Edit->SetText("alpha beta gamma");
    Caret(Edit, 0, 6);
    DragSelection(Char(2), Char(16), true);
    EXPECT_EQ(Edit->Text(), "alpha beta gammaalpha ") << "Ctrl copies";
    Edit->SetText("alpha beta gamma");
    Caret(Edit, 0, 6);
    DragSelection(Char(2), Char(4));
    EXPECT_EQ(Edit->Text(), "alpha beta gamma") << "a drop into its own selection does nothing";
}

}  // namespace
