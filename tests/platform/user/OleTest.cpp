#include <cstring>

#include "platform/user/Ole.h"
#include "tests/platform/user/UserFixture.h"

namespace {

TEST(DataObjectTest, HoldsTextAndRegisteredFormatsAndFileLists) {
    IDataObject* Data = CreateDataObject();
    UINT Rtf = RegisterClipboardFormat("Rich Text Format");
    UINT Url = RegisterClipboardFormat("UniformResourceLocator");
    ASSERT_EQ(SetDataText(Data, CF_TEXT, "plain"), S_OK);
    ASSERT_EQ(SetDataText(Data, CF_UNICODETEXT, "ünicode"), S_OK);
    ASSERT_EQ(SetDataText(Data, Rtf, "{\\rtf1 x}"), S_OK);
    ASSERT_EQ(SetDataText(Data, CF_TEXT, "replaced"), S_OK);

    // A file list in the HDROP layout, copied in.
    const char Names[] = "/tmp/a.txt\0/tmp/b.txt\0";
    HGLOBAL Block = GlobalAlloc(GHND, sizeof(DROPFILES) + sizeof(Names));
    auto* Bytes = static_cast<char*>(GlobalLock(Block));
    DROPFILES Header;
    std::memcpy(Bytes, &Header, sizeof(Header));
    std::memcpy(Bytes + sizeof(Header), Names, sizeof(Names));
    GlobalUnlock(Block);
    FORMATETC Drop{CF_HDROP};
    STGMEDIUM Medium{TYMED_HGLOBAL, Block};
    ASSERT_EQ(Data->SetData(&Drop, &Medium, FALSE), S_OK);
    GlobalFree(Block);

    EXPECT_EQ(GetDataText(Data, CF_TEXT), "replaced");
    EXPECT_EQ(GetDataText(Data, CF_UNICODETEXT), "ünicode");
    EXPECT_EQ(GetDataText(Data, Rtf), "{\\rtf1 x}");
    FORMATETC Missing{Url};
    EXPECT_EQ(Data->QueryGetData(&Missing), DV_E_FORMATETC);
    EXPECT_EQ(Data->QueryGetData(&Drop), S_OK);
    STGMEDIUM Got;
    ASSERT_EQ(Data->GetData(&Drop, &Got), S_OK);
    auto* Files = static_cast<const char*>(GlobalLock(Got.hGlobal));
    EXPECT_STREQ(Files + reinterpret_cast<const DROPFILES*>(Files)->pFiles, "/tmp/a.txt");
    GlobalUnlock(Got.hGlobal);
    ReleaseStgMedium(&Got);

    std::vector<FORMATETC> Formats;
    Data->EnumFormats(Formats);
    std::vector<UINT> Ids;
    for (const FORMATETC& F : Formats) Ids.push_back(F.cfFormat);
    EXPECT_EQ(Ids, (std::vector<UINT>{CF_TEXT, CF_UNICODETEXT, Rtf, CF_HDROP}));
    EXPECT_EQ(Data->Release(), 0u);
}

// A target that logs what it hears and offers Effect.
class TLogTarget final : public IDropTarget {
public:
    TLogTarget(std::vector<String>& Log, String Name, DWORD Effect) : FLog(Log), FName(std::move(Name)), FEffect(Effect) {}
    ULONG AddRef() override { return ++FRefs; }
    ULONG Release() override { return --FRefs; }  // lives on the test's stack
    HRESULT DragEnter(IDataObject*, DWORD, POINTL, DWORD* Effect) override { return Log("enter", Effect); }
    HRESULT DragOver(DWORD, POINTL, DWORD* Effect) override { return Log("over", Effect); }
    HRESULT DragLeave() override {
        FLog.push_back(FName + " leave");
        return S_OK;
    }
    HRESULT Drop(IDataObject* Data, DWORD, POINTL, DWORD* Effect) override {
        FLog.push_back(FName + " drop " + GetDataText(Data, CF_TEXT));
        *Effect &= FEffect;
        return S_OK;
    }
    ULONG FRefs = 0;

private:
    HRESULT Log(const char* What, DWORD* Effect) {
        if (FLog.empty() || FLog.back() != FName + " " + What) FLog.push_back(FName + " " + What);
        *Effect &= FEffect;
        return S_OK;
    }
    std::vector<String>& FLog;
    String FName;
    DWORD FEffect;
};

// Drops when the left button is up, cancels on Escape.
class TButtonSource final : public IDropSource {
public:
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT QueryContinueDrag(BOOL Escape, DWORD KeyState) override {
        if (Escape) return DRAGDROP_S_CANCEL;
        return (KeyState & MK_LBUTTON) ? S_OK : DRAGDROP_S_DROP;
    }
    HRESULT GiveFeedback(DWORD) override { return DRAGDROP_S_USEDEFAULTCURSORS; }
};

class TOleTest : public TUserTest {
protected:
    void SetUp() override {
        TUserTest::SetUp();
        FForm = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, Bounds(100, 100, 500, 300));
        FAccept = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 10, 100, 100), FForm);
        FInner = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 10, 40, 40), FAccept);  // no target of its own
        FRefuse = Make(WS_CHILD | WS_VISIBLE, Bounds(200, 10, 100, 100), FForm);
        ASSERT_EQ(RegisterDragDrop(FAccept, &FAcceptTarget), S_OK);
        ASSERT_EQ(RegisterDragDrop(FRefuse, &FRefuseTarget), S_OK);
        FData = CreateDataObject();
        SetDataText(FData, CF_TEXT, "dragged");
        // The drag starts with the left button down on the form.
        InjectMouseMove(ClientPoint(FForm, 400, 250));
        InjectMouseButton(VK_LBUTTON, true, ClientPoint(FForm, 400, 250));
        ProcessPendingMessages();
    }
    void TearDown() override {
        RevokeDragDrop(FAccept);
        RevokeDragDrop(FRefuse);
        FData->Release();
        TUserTest::TearDown();
    }

    std::vector<String> FLog;
    TLogTarget FAcceptTarget{FLog, "accept", DROPEFFECT_COPY}, FRefuseTarget{FLog, "refuse", DROPEFFECT_NONE};
    TButtonSource FSource;
    HWND FForm = nullptr, FAccept = nullptr, FInner = nullptr, FRefuse = nullptr;
    IDataObject* FData = nullptr;
};

TEST_F(TOleTest, TargetsHearTheDragInOrderAndTheDropLandsOnTheOneUnderThePointer) {
    EXPECT_EQ(RegisterDragDrop(FAccept, &FAcceptTarget), DRAGDROP_E_ALREADYREGISTERED);
    InjectMouseMove(ClientPoint(FInner, 5, 5));  // the ancestor's target serves
    InjectMouseMove(ClientPoint(FAccept, 60, 60));
    InjectMouseMove(ClientPoint(FRefuse, 50, 50));
    InjectMouseMove(ClientPoint(FAccept, 50, 50));
    InjectMouseButton(VK_LBUTTON, false, ClientPoint(FAccept, 50, 50));
    DWORD Effect = 99;
    EXPECT_EQ(DoDragDrop(FData, &FSource, DROPEFFECT_COPY | DROPEFFECT_MOVE, &Effect), DRAGDROP_S_DROP);
    EXPECT_EQ(Effect, DROPEFFECT_COPY);
    EXPECT_EQ(FLog, (std::vector<String>{"accept enter", "accept over", "accept leave", "refuse enter",
                                         "refuse leave", "accept enter", "accept drop dragged"}));
    EXPECT_EQ(FAcceptTarget.FRefs, 1u);  // only the registration holds it now
}

TEST_F(TOleTest, DropOnARefusingTargetOrEscapeCancels) {
    InjectMouseMove(ClientPoint(FRefuse, 50, 50));
    InjectMouseButton(VK_LBUTTON, false, ClientPoint(FRefuse, 50, 50));
    DWORD Effect = 99;
    EXPECT_EQ(DoDragDrop(FData, &FSource, DROPEFFECT_COPY, &Effect), DRAGDROP_S_CANCEL);
    EXPECT_EQ(Effect, DROPEFFECT_NONE);
    EXPECT_EQ(FLog, (std::vector<String>{"refuse enter", "refuse leave"}));

    FLog.clear();
    InjectMouseButton(VK_LBUTTON, true, ClientPoint(FRefuse, 50, 50));
    ProcessPendingMessages();
    InjectMouseMove(ClientPoint(FAccept, 50, 50));
    InjectKey(VK_ESCAPE, true);
    EXPECT_EQ(DoDragDrop(FData, &FSource, DROPEFFECT_COPY, &Effect), DRAGDROP_S_CANCEL);
    EXPECT_EQ(FLog, (std::vector<String>{"refuse enter", "refuse leave", "accept enter", "accept leave"}));
    EXPECT_EQ(RevokeDragDrop(FInner), DRAGDROP_E_NOTREGISTERED);
}

}  // namespace
