// Drops through the platform's DoDragDrop: files in 8-bit and wide names, text, rich text, links,
// grid columns, damaged file lists and data objects that cannot list their formats.
#include <cstring>

#include "platform/user/DisplayBackend.h"
#include "platform/user/Ole.h"
#include "tests/smooth/ListBoxFixture.h"

using namespace VazSmoothListBoxDragDrop;

namespace {

class TDropAtRelease final : public IDropSource {
public:
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT QueryContinueDrag(BOOL, DWORD KeyState) override {
        return (KeyState & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

void SetBlock(IDataObject* Data, UINT Format, const void* Bytes, size_t Size) {
    HGLOBAL Block = GlobalAlloc(GHND, Size);
    std::memcpy(GlobalLock(Block), Bytes, Size);
    GlobalUnlock(Block);
    FORMATETC F{Format};
    STGMEDIUM M{TYMED_HGLOBAL, Block};
    ASSERT_EQ(Data->SetData(&F, &M, TRUE), S_OK);
}

// A DROPFILES block with its names: 8-bit or UTF-16, as the flag says.
void SetFiles(IDataObject* Data, const std::vector<String>& Names, bool Wide) {
    DROPFILES Header;
    Header.fWide = Wide;
    std::string Block(reinterpret_cast<const char*>(&Header), sizeof(Header));
    for (const String& Name : Names) {
        if (Wide) {
            const std::u16string W = UTF8ToUTF16(Name);
            Block.append(reinterpret_cast<const char*>(W.c_str()), (W.size() + 1) * 2);
        } else {
            Block.append(Name.c_str(), Name.size() + 1);
        }
    }
    Block.append(Wide ? 2 : 1, '\0');
    SetBlock(Data, CF_HDROP, Block.data(), Block.size());
}

// Cannot list its formats.
class TBrokenData final : public IDataObject {
public:
    ULONG AddRef() override { return ++Refs; }
    ULONG Release() override { return --Refs; }
    HRESULT GetData(const FORMATETC*, STGMEDIUM*) override { return DV_E_FORMATETC; }
    HRESULT QueryGetData(const FORMATETC*) override { return DV_E_FORMATETC; }
    HRESULT SetData(const FORMATETC*, STGMEDIUM*, BOOL) override { return E_FAIL; }
    HRESULT EnumFormats(std::vector<FORMATETC>&) override { return E_FAIL; }
    ULONG Refs = 1;
};

}  // namespace

class ListBoxDropTest : public ListBoxTest {
protected:
    void SetUp() override {
        ListBoxTest::SetUp();
        List->OnDragOver = [this](TObject*, TObject* Source, Integer, Integer Y, TDragState, bool& Accept) {
            Over.push_back(Describe(Source) + " @" + IntToStr(Y));
            Accept = Accept && !Refuse;
        };
        List->OnDragDrop = [this](TObject*, TObject* Source, Integer, Integer Y) {
            Dropped.push_back(Describe(Source) + " @" + IntToStr(Y));
        };
        List->SetOleDragDrop(true);
        Data = CreateDataObject();
    }
    void TearDown() override {
        Data->Release();
        ListBoxTest::TearDown();
    }
    static String Describe(TObject* Source) {
        if (auto* Files = dynamic_cast<TStringList*>(Source)) {
            std::vector<String> Names;
            for (Integer I = 0; I < Files->Count(); ++I) Names.push_back(Files->Strings(I));
            return "files " + Join(Names, ",");
        }
        if (auto* Text = dynamic_cast<TVazSmoothListBoxDropText*>(Source)) return "text " + Text->Text;
        return Source ? "other" : "none";
    }
    // Drags Data from the list's top left corner to (X, Y) of the list and drops it there.
    DWORD DragOnto(IDataObject* What, Integer X, Integer Y) {
        InjectMouseMove(At(2, 2));
        InjectMouseButton(VK_LBUTTON, true, At(2, 2));
        ProcessPendingMessages();
        InjectMouseMove(At(X, Y));
        InjectMouseButton(VK_LBUTTON, false, At(X, Y));
        TDropAtRelease Source;
        DWORD Effect = 99;
        DoDragDrop(What, &Source, DROPEFFECT_COPY | DROPEFFECT_MOVE, &Effect);
        return Effect;
    }
    IDataObject* Data = nullptr;
    bool Refuse = false;
    std::vector<String> Over, Dropped;
};

TEST_F(ListBoxDropTest, FilesArriveAsAStringListAtClientCoordinatesFromEitherNameForm) {
    for (bool Wide : {false, true}) {
        IDataObject* Files = CreateDataObject();
        SetFiles(Files, {"/tmp/a.exe", "/tmp/ünï.dll"}, Wide);
        Dropped.clear();
        EXPECT_EQ(DragOnto(Files, 50, 60), DWORD(DROPEFFECT_MOVE));
        EXPECT_EQ(Dropped, std::vector<String>{"files /tmp/a.exe,/tmp/ünï.dll @60"}) << Wide;
        EXPECT_EQ(Files->AddRef(), 2u) << "the target let go of the data object";
        Files->Release();
        Files->Release();
    }
}

TEST_F(ListBoxDropTest, TheOverHandlerCanRefuseAndTextAndFilesBothArrive) {
    SetDataText(Data, CF_TEXT, "hello");
    SetFiles(Data, {"/tmp/x"}, false);
    Refuse = true;
    EXPECT_EQ(DragOnto(Data, 50, 70), DWORD(DROPEFFECT_NONE));
    EXPECT_TRUE(Dropped.empty());
    EXPECT_EQ(Over, (std::vector<String>{"text hello @70", "files /tmp/x @70"}));
    Refuse = false;
    DragOnto(Data, 50, 70);
    EXPECT_EQ(Dropped, (std::vector<String>{"text hello @70", "files /tmp/x @70"}));
    EXPECT_EQ(Data->AddRef(), 2u);
    Data->Release();
}

TEST_F(ListBoxDropTest, RichTextDropsAsItsPlainTextWhileTheSwitchIsOff) {
    const UINT RTF = RegisterClipboardFormat("Rich Text Format");
    SetDataText(Data, RTF, "{\\rtf1 bold}");
    EXPECT_EQ(DragOnto(Data, 50, 60), DWORD(DROPEFFECT_NONE)) << "rich text alone is refused";
    SetDataText(Data, CF_TEXT, "bold");
    DragOnto(Data, 50, 60);
    EXPECT_EQ(Dropped, std::vector<String>{"text bold @60"});

    RTFDropEnabled = true;
    Over.clear();
    Dropped.clear();
    DragOnto(Data, 50, 60);
    RTFDropEnabled = false;
    EXPECT_EQ(Over, std::vector<String>{"text {\\rtf1 bold} @60"});
    EXPECT_TRUE(Dropped.empty()) << "the list box takes no rich text";
}

TEST_F(ListBoxDropTest, LinksArriveAsTextAndColumnsAreOnlyDelivered) {
    SetDataText(Data, CF_TEXT, "https://example.org");
    SetDataText(Data, RegisterClipboardFormat("UniformResourceLocator"), "https://example.org");
    DragOnto(Data, 50, 60);
    EXPECT_EQ(Dropped, (std::vector<String>{"text https://example.org @60", "text https://example.org @60"}));

    IDataObject* Column = CreateDataObject();
    const int32_t Index = 3;
    SetBlock(Column, RegisterClipboardFormat("Grid Column"), &Index, sizeof(Index));
    SetDataText(Column, CF_TEXT, "column text");
    Dropped.clear();
    EXPECT_NE(DragOnto(Column, 50, 60), DWORD(DROPEFFECT_NONE)) << "accepted through its text";
    EXPECT_TRUE(Dropped.empty()) << "only the column is delivered";
    TEnumFormats Formats(Column);
    EXPECT_EQ(Formats.Col(), 3);
    Column->Release();
}

TEST_F(ListBoxDropTest, DamagedFileListsAndUnreadableDataAreRefusedQuietly) {
    DROPFILES Header;
    Header.pFiles = 4000;  // beyond the block
    SetBlock(Data, CF_HDROP, &Header, sizeof(Header));
    DragOnto(Data, 50, 60);
    EXPECT_TRUE(Dropped.empty());

    IDataObject* Unterminated = CreateDataObject();
    std::string Block(reinterpret_cast<const char*>(&Header), sizeof(Header));
    reinterpret_cast<DROPFILES*>(Block.data())->pFiles = sizeof(DROPFILES);
    Block += "/tmp/no-end";
    SetBlock(Unterminated, CF_HDROP, Block.data(), Block.size());
    TEnumFormats Formats(Unterminated);
    TStringList Names;
    EXPECT_FALSE(Formats.GetFileList(&Names));
    Unterminated->Release();

    TBrokenData Broken;
    EXPECT_THROW(TEnumFormats{&Broken}, EAssertionFailed);
    EXPECT_EQ(DragOnto(&Broken, 50, 60), DWORD(DROPEFFECT_NONE));
    EXPECT_EQ(Broken.Refs, 1u);
}

TEST_F(ListBoxDropTest, SwitchingOffRevokesTheWindow) {
    SetDataText(Data, CF_TEXT, "x");
    List->SetOleDragDrop(false);
    EXPECT_EQ(DragOnto(Data, 50, 60), DWORD(DROPEFFECT_NONE));
    EXPECT_TRUE(Dropped.empty());
}
