// Docking: ManualDock into a site and out to float, the notifications a docked control sends its
// site, and a docking drag over a site and over nothing.
#include "platform/forms/ExtCtrls.h"
#include "tests/platform/forms/FormsFixture.h"

namespace {

// A dock site that records the steps of docking in the journal.
class TRecordingSite : public TPanel {
public:
    TRecordingSite(TComponent* AOwner, std::vector<std::string>& Log) : TPanel(AOwner), FLog(Log) { SetDockSite(true); }
    std::vector<TDockNotifyRec> Notifications;
    std::string NotifiedText;  // the text lives only while the notification is handled

protected:
    void Dispatch(TMessage& Message) override {
        if (Message.Msg == CM_UNDOCKCLIENT) FLog.push_back("undock " + reinterpret_cast<TControl*>(Message.LParam)->Name());
        if (Message.Msg == CM_DOCKNOTIFICATION) {
            const auto& Rec = *reinterpret_cast<TDockNotifyRec*>(Message.LParam);
            Notifications.push_back(Rec);
            if (Rec.ClientMsg == WM_SETTEXT) NotifiedText = reinterpret_cast<const char*>(Rec.MsgLParam);
        }
        TPanel::Dispatch(Message);
    }
    void DoAddDockClient(TControl* Client, const TRect& ARect) override {
        FLog.push_back("add " + Client->Name());
        TPanel::DoAddDockClient(Client, ARect);
    }
    void DoRemoveDockClient(TControl* Client) override {
        FLog.push_back("remove " + Client->Name() + (Client->Parent() == this ? " (still here)" : ""));
        TPanel::DoRemoveDockClient(Client);
    }

private:
    std::vector<std::string>& FLog;
};

class Docking : public TFormsTest {
protected:
    void SetUp() override {
        TFormsTest::SetUp();
        Form = MakeForm(100, 100, 400, 300);
        Site = new TRecordingSite(Form, FLog);
        Site->SetParent(Form);
        Site->SetBounds(10, 10, 200, 150);
        Other = new TRecordingSite(Form, FLog);
        Other->SetParent(Form);
        Other->SetBounds(220, 10, 150, 150);
        Form->Show();
        ProcessPendingMessages();
    }

    TSolidControl* MakeClient(const String& Name) {
        auto* Client = new TSolidControl(Form);
        Client->SetName(Name);
        Client->SetParent(Form);
        Client->SetBounds(20, 200, 60, 40);
        return Client;
    }

    TForm* Form = nullptr;
    TRecordingSite* Site = nullptr;
    TRecordingSite* Other = nullptr;
};

TEST_F(Docking, ManualDockMovesTheControlBetweenSitesAndTheOldSiteLetsGoLast) {
    TSolidControl* Client = MakeClient("Client");
    EXPECT_FALSE(Client->ManualDock(Form)) << "not a dock site";
    ASSERT_TRUE(Client->ManualDock(Site));
    EXPECT_EQ(Client->Parent(), Site);
    EXPECT_EQ(Client->HostDockSite(), Site);
    EXPECT_EQ(Site->DockClientCount(), 1);
    EXPECT_EQ(Client->BoundsRect(), Site->ClientRect()) << "the dock rectangle is the site's client area";

    ASSERT_TRUE(Client->ManualDock(Other));
    EXPECT_EQ(Client->Parent(), Other);
    EXPECT_EQ(Site->DockClientCount(), 0);
    EXPECT_EQ(FLog, (std::vector<std::string>{"add Client", "undock Client", "add Client", "remove Client"}));

    bool Allow = false;
    Other->OnUnDock = [&](TObject*, TControl*, TWinControl*, bool& A) { A = Allow; };
    EXPECT_FALSE(Client->ManualDock(Site)) << "the host refused";
    EXPECT_EQ(Client->HostDockSite(), Other);
}

TEST_F(Docking, ManualDockToNothingFloatsAControlInAHostFormAndAFormOnItsOwn) {
    TSolidControl* Client = MakeClient("Client");
    ASSERT_TRUE(Client->ManualDock(Site));
    ASSERT_TRUE(Client->ManualDock(nullptr));
    auto* Host = dynamic_cast<TCustomDockForm*>(Client->HostDockSite());
    ASSERT_NE(Host, nullptr);
    EXPECT_EQ(Client->Parent(), Host);
    EXPECT_EQ(Client->Align(), TAlign::alClient);
    EXPECT_TRUE(Host->Visible());
    EXPECT_EQ(Host->ClientWidth(), Site->ClientWidth());
    EXPECT_EQ(FLog.back(), "remove Client");

    // Docked again, the empty host goes away.
    const Integer Components = Application->ComponentCount();
    ASSERT_TRUE(Client->ManualDock(Other));
    ProcessPendingMessages();
    EXPECT_EQ(Application->ComponentCount(), Components - 1);

    auto* Docked = new TForm(Form);
    Docked->SetName("Docked");
    Docked->SetBounds(0, 0, 120, 90);
    ASSERT_TRUE(Docked->ManualDock(Site));
    EXPECT_EQ(Docked->Parent(), Site);
    ASSERT_TRUE(Docked->ManualDock(nullptr));
    EXPECT_EQ(Docked->Parent(), nullptr);
    EXPECT_EQ(Docked->HostDockSite(), nullptr);
}

TEST_F(Docking, ADockedControlTellsItsSiteOfTextAndVisibility) {
    TSolidControl* Client = MakeClient("Client");
    Client->SetText("Before");
    EXPECT_TRUE(Site->Notifications.empty()) << "not docked yet";
    Client->ManualDock(Site);
    Client->SetText("After");
    Client->Hide();
    ASSERT_EQ(Site->Notifications.size(), 2u);
    EXPECT_EQ(Site->Notifications[0].ClientMsg, UINT(WM_SETTEXT));
    EXPECT_EQ(Site->NotifiedText, "After");
    EXPECT_EQ(Site->Notifications[1].ClientMsg, UINT(CM_VISIBLECHANGED));
    EXPECT_EQ(Site->Notifications[1].MsgWParam, WPARAM(0));
}

TEST_F(Docking, ADockingDragDocksOverASiteAndFloatsOverNothing) {
    TSolidControl* Client = MakeClient("Client");
    Client->SetDragKind(TDragKind::dkDock);
    Client->SetDragMode(TDragMode::dmAutomatic);
    TRect Offered;
    Integer Drops = 0, Ends = 0;
    Site->OnDockOver = [&](TObject*, TDragDockObject* Source, Integer, Integer, TDragState, bool&) { Offered = Source->DockRect; };
    Site->OnDockDrop = [&](TObject*, TDragDockObject*, Integer, Integer) { ++Drops; };
    Client->OnEndDock = [&](TObject*, TObject* Target, Integer, Integer) { Ends += Target == Site; };

    TestDrag(At(Client, 10, 10), At(Site, 50, 50));
    EXPECT_EQ(Offered, Bounds(At(Site, 0, 0).X, At(Site, 0, 0).Y, Site->ClientWidth(), Site->ClientHeight()));
    EXPECT_EQ(Client->HostDockSite(), Site);
    EXPECT_EQ(Drops, 1);
    EXPECT_EQ(Ends, 1);

    // Out to a free place on the form: no site there, so its window floats where it was dropped.
    const POINT From = At(Client, 10, 10), To = At(Form, 100, 250);
    TestDrag(From, To);
    auto* Host = dynamic_cast<TCustomDockForm*>(Client->HostDockSite());
    ASSERT_NE(Host, nullptr);
    EXPECT_EQ(Host->BoundsRect().TopLeft(), TPoint(At(Site, 0, 0).X + To.X - From.X, At(Site, 0, 0).Y + To.Y - From.Y));
}

}  // namespace
