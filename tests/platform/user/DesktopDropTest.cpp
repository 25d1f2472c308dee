#include <cstring>

#include "platform/user/Ole.h"
#include "tests/platform/user/UserFixture.h"

namespace {

// A target that records the text or file list dropped on it and takes it with Effect.
class TRecordingTarget final : public IDropTarget {
public:
    explicit TRecordingTarget(DWORD Effect) : FEffect(Effect) {}
    ULONG AddRef() override { return 1; }
    ULONG Release() override { return 1; }
    HRESULT DragEnter(IDataObject*, DWORD, POINTL, DWORD* Effect) override { return Offer(Effect); }
    HRESULT DragOver(DWORD, POINTL, DWORD* Effect) override { return Offer(Effect); }
    HRESULT DragLeave() override { return S_OK; }
    HRESULT Drop(IDataObject* Data, DWORD, POINTL Pt, DWORD* Effect) override {
        Text = GetDataText(Data, CF_TEXT);
        FORMATETC Files{CF_HDROP};
        STGMEDIUM Medium;
        if (Data->GetData(&Files, &Medium) == S_OK) {
            FileCount = DragQueryFile(Medium.hGlobal, 0xFFFFFFFF, nullptr, 0);
            ReleaseStgMedium(&Medium);
        }
        At = {Pt.x, Pt.y};
        Drops++;
        return Offer(Effect);
    }

    String Text;
    UINT FileCount = 0;
    POINT At;
    int Drops = 0;

private:
    HRESULT Offer(DWORD* Effect) {
        *Effect &= FEffect;
        return S_OK;
    }
    DWORD FEffect;
};

class DesktopDropTest : public TUserTest {
protected:
    void SetUp() override {
        TUserTest::SetUp();
        FTop = Make(WS_POPUP | WS_VISIBLE, Bounds(100, 100, 300, 200), nullptr, Record(), WS_EX_ACCEPTFILES);
        FChild = Make(WS_CHILD | WS_VISIBLE, Bounds(10, 10, 50, 50), FTop);
    }
    void TearDown() override {
        if (FDrop) DragFinish(FDrop);
        TUserTest::TearDown();
    }
    // Keeps the block of the WM_DROPFILES the window gets.
    THandler Record() {
        return [this](HWND, UINT Msg, WPARAM WParam, LPARAM, LRESULT&) {
            if (Msg != WM_DROPFILES) return false;
            if (FDrop) DragFinish(FDrop);
            FDrop = reinterpret_cast<HDROP>(WParam);
            return true;
        };
    }

    HWND FTop = nullptr, FChild = nullptr;
    HDROP FDrop = nullptr;
};

TEST_F(DesktopDropTest, FilesReachTheAncestorThatAcceptsThemAndTheShellCallsReadThem) {
    InjectDroppedFiles({120, 130}, {"/tmp/a.txt", "/tmp/Grüße.txt"});
    ProcessPendingMessages();
    ASSERT_NE(FDrop, nullptr);
    EXPECT_EQ(DragQueryFile(FDrop, 0xFFFFFFFF, nullptr, 0), 2u);
    EXPECT_EQ(DragQueryFile(FDrop, 1, nullptr, 0), std::strlen("/tmp/Grüße.txt"));
    char Name[64];
    EXPECT_EQ(DragQueryFile(FDrop, 1, Name, sizeof(Name)), std::strlen("/tmp/Grüße.txt"));
    EXPECT_STREQ(Name, "/tmp/Grüße.txt");
    EXPECT_EQ(DragQueryFile(FDrop, 0, Name, 5), 4u);  // cut to the buffer, still terminated
    EXPECT_STREQ(Name, "/tmp");
    EXPECT_EQ(DragQueryFile(FDrop, 2, Name, sizeof(Name)), 0u);
    POINT Pt;
    EXPECT_TRUE(DragQueryPoint(FDrop, &Pt));
    EXPECT_EQ(Pt, Point(20, 30));

    // Without WS_EX_ACCEPTFILES nothing arrives.
    DragFinish(FDrop);
    FDrop = nullptr;
    DragAcceptFiles(FTop, FALSE);
    EXPECT_FALSE(GetWindowLongPtr(FTop, GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
    InjectDroppedFiles({120, 130}, {"/tmp/a.txt"});
    ProcessPendingMessages();
    EXPECT_EQ(FDrop, nullptr);
    DragAcceptFiles(FTop, TRUE);
    InjectDroppedFiles({120, 130}, {"/tmp/a.txt"});
    ProcessPendingMessages();
    EXPECT_NE(FDrop, nullptr);
}

TEST_F(DesktopDropTest, ABlockWithoutItsLastNulIsReadOnlyToItsEnd) {
    const char Names[] = {'/', 'a', '\0', '/', 'b', 'c'};
    HGLOBAL Block = GlobalAlloc(GHND, sizeof(DROPFILES) + sizeof(Names));
    auto* Bytes = static_cast<char*>(GlobalLock(Block));
    DROPFILES Header;
    std::memcpy(Bytes, &Header, sizeof(Header));
    std::memcpy(Bytes + sizeof(Header), Names, sizeof(Names));
    GlobalUnlock(Block);
    char Name[16];
    EXPECT_EQ(DragQueryFile(Block, 0xFFFFFFFF, nullptr, 0), 2u);
    EXPECT_EQ(DragQueryFile(Block, 1, Name, sizeof(Name)), 3u);
    EXPECT_STREQ(Name, "/bc");
    DragFinish(Block);
}

TEST_F(DesktopDropTest, ARegisteredTargetTakesFilesAndTextAsADataObject) {
    TRecordingTarget Target(DROPEFFECT_COPY);
    ASSERT_EQ(RegisterDragDrop(FTop, &Target), S_OK);
    InjectDroppedFiles(ClientPoint(FChild, 5, 5), {"/tmp/a.txt", "/tmp/b.txt"});
    InjectDroppedText(ClientPoint(FTop, 200, 100), "dropped words");
    ProcessPendingMessages();
    EXPECT_EQ(Target.Drops, 2);
    EXPECT_EQ(Target.FileCount, 2u);
    EXPECT_EQ(Target.Text, "dropped words");
    EXPECT_EQ(Target.At, ClientPoint(FTop, 200, 100));
    EXPECT_EQ(FDrop, nullptr);  // taken by the target: no WM_DROPFILES
    RevokeDragDrop(FTop);
}

TEST_F(DesktopDropTest, FilesARegisteredTargetRefusesGoToTheWindowThatAcceptsFiles) {
    TRecordingTarget Target(DROPEFFECT_NONE);
    ASSERT_EQ(RegisterDragDrop(FChild, &Target), S_OK);
    InjectDroppedFiles(ClientPoint(FChild, 5, 5), {"/tmp/a.txt"});
    ProcessPendingMessages();
    EXPECT_EQ(Target.Drops, 0);
    ASSERT_NE(FDrop, nullptr);
    EXPECT_EQ(DragQueryFile(FDrop, 0xFFFFFFFF, nullptr, 0), 1u);
    RevokeDragDrop(FChild);
}

}  // namespace
