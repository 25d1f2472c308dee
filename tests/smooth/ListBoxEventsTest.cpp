// Events that shape one paint (texts, fills, the item's own drawing), links in notes, hovering,
// drop-down controls made from a class, and references cleared when their components go.
#include "platform/forms/ExtCtrls.h"
#include "tests/smooth/ListBoxFixture.h"

namespace {

// A drop-down control that wants to know its item.
class TItemPanel : public TPanel, public ISmoothListBoxDropDownControl {
public:
    using TPanel::TPanel;
    void SetListBoxItem(TVazSmoothListBox*, TVazSmoothListBoxItem* AItem) override { Owner_ = AItem; }
    void BeforeDropDown(TVazSmoothListBoxItem* AItem) override { Shown = AItem; }
    TVazSmoothListBoxItem* Owner_ = nullptr;
    TVazSmoothListBoxItem* Shown = nullptr;
};

}  // namespace

TEST_F(ListBoxTest, HandlersChangeTheTextsFillsAndGraphicsOfOnePaint) {
    List->LookupBar()->SetVisible(false);
    AddItems({"first", "second"});
    Item(0)->SetGraphicLeftType(TVazSmoothListBoxGraphicType::gtCheckBox);
    std::vector<TObject*> Senders;
    List->OnItemText = [&](TObject*, Integer i, String& Caption, String&, String&) {
        if (i == 1) Caption = "changed";
    };
    List->OnItemCustomizeFill = [&](TObject* Sender, TVazSmoothListBoxItem*, TGDIPFill* Fill, TGDIPFill*, TGDIPFill*) {
        Senders.push_back(Sender);
        Fill->SetColor(clLime);
        Fill->SetGradientType(TVazGradientType::gtSolid);
    };
    bool DrawGraphics = false;
    List->OnItemDraw = [&](TObject*, TCanvas*, Integer, const TRect&, bool& DefaultDraw) { DefaultDraw = DrawGraphics; };
    const TRect E = EntryRect(1);
    EXPECT_EQ(Pixel(200, (E.Top + E.Bottom) / 2), RGBOf(clLime));
    EXPECT_EQ(Senders.front(), Item(0)) << "the item is the sender of its drawing events";
    EXPECT_EQ(Item(0)->GraphicLeftRect().Width(), 0) << "no graphics while the handler draws";
    DrawGraphics = true;
    List->Invalidate();
    ProcessPendingMessages();
    EXPECT_GT(Item(0)->GraphicLeftRect().Width(), 0);
    EXPECT_GT(Item(1)->Captionr().Width, Item(0)->Captionr().Width) << "\"changed\" is measured";

    bool Background = false;
    List->OnItemBkgDraw = [&](TObject*, TCanvas*, Integer, const TRect&, bool& DefaultDraw) { DefaultDraw = Background; };
    List->Fill()->SetColor(clYellow);
    List->Fill()->SetGradientType(TVazGradientType::gtSolid);
    EXPECT_EQ(Pixel(200, (E.Top + E.Bottom) / 2), RGBOf(clYellow)) << "the list shows where no item background is";
}

TEST_F(ListBoxTest, ALinkInTheNotesIsReportedWithItsItemAndShowsTheHandCursor) {
    AddItems({"a", "b"});
    Item(1)->SetNotes("see <a href=\"https://example.org\">the site</a>");
    Item(1)->SetHeight(60);
    const TRect N = Item(1)->NotesR();
    std::vector<String> Links;
    List->OnItemAnchorClick = [&](TObject*, const String& Anchor, Integer i) { Links.push_back(Anchor + " " + IntToStr(i)); };
    // The link's text starts after "see ".
    Integer LinkX = -1;
    for (Integer X = N.Left; X < N.Right && LinkX < 0; ++X)
        if (!Item(1)->GetAnchorAt(X, (N.Top + N.Bottom) / 2, false).empty()) LinkX = X;
    ASSERT_GE(LinkX, 0);
    MoveTo(LinkX + 2, (N.Top + N.Bottom) / 2);
    EXPECT_EQ(List->Cursor(), crHandPoint);
    Click(LinkX + 2, (N.Top + N.Bottom) / 2);
    EXPECT_EQ(Links, std::vector<String>{"https://example.org 1"});
    MoveTo(20, EntryRect(0).Top + 5);  // the first move after a release only looks for a flick
    MoveTo(20, EntryRect(0).Top + 6);
    EXPECT_EQ(List->Cursor(), crDefault);
}

TEST_F(ListBoxTest, HoveringReportsEnteringAndLeavingItems) {
    AddItems({"a", "b", "c"});
    std::vector<String> Events;
    List->OnItemMouseEnter = [&](TObject*, Integer i) { Events.push_back("enter " + IntToStr(i)); };
    List->OnItemMouseLeave = [&](TObject*, Integer i) { Events.push_back("leave " + IntToStr(i)); };
    MoveTo(50, EntryRect(0).Top + 10);
    MoveTo(50, EntryRect(0).Top + 12);
    MoveTo(50, EntryRect(2).Top + 10);
    TestMouseMove(Form->ClientToScreen({280, 380}));
    ProcessPendingMessages();
    EXPECT_EQ(Events, (std::vector<String>{"enter 0", "leave 0", "enter 2", "leave 2"}));
}

TEST_F(ListBoxTest, DropDownControlsMadeFromAClassKnowTheirItem) {
    TItemPanel* Made = nullptr;
    List->SetDropDownControlClass([&](TComponent* Owner) -> TWinControl* {
        Made = new TItemPanel(Owner);
        Made->SetBounds(0, 0, 80, 40);
        return Made;
    });
    AddItems({"a", "b"});
    ASSERT_NE(Made, nullptr);
    EXPECT_EQ(Made->Owner_, Item(1));
    EXPECT_EQ(Item(1)->DropDownControl(), Made);
    Item(1)->SetGraphicRightType(TVazSmoothListBoxGraphicType::gtDropDownButton);
    ProcessPendingMessages();
    const TRect G = Item(1)->GraphicRightRect();
    Click(G.Left + 4, G.Top + 4);
    EXPECT_EQ(Made->Shown, Item(1));
    EXPECT_TRUE(List->DropDownForm()->Visible());
}

TEST_F(ListBoxTest, ReferencesToComponentsThatGoAreCleared) {
    auto* Detail = new TPanel(Form.get());
    auto* Container = new TGDIPPictureContainer(Form.get());
    auto* Images = new TImageList(Form.get());
    auto* Menu = new TPopupMenu(Form.get());
    // An item copied from another list box's item takes that item's detail control along; the
    // control has no owner that would pass its going on to the form's components.
    auto* OtherDetail = new TPanel(nullptr);
    auto* Other = new TVazSmoothListBox(Form.get());
    Other->Items()->Add()->SetDetailControl(OtherDetail);
    AddItems({"a", "b"});
    List->SetDetailControl(Detail);
    List->SetPictureContainer(Container);
    List->SetImages(Images);
    Item(0)->SetDetailControl(Detail);
    Item(0)->SetPopupMenu(Menu);
    Item(1)->Assign(Other->Items()->Items(0));
    delete Other;
    delete Detail;
    delete OtherDetail;
    delete Container;
    delete Images;
    delete Menu;
    EXPECT_EQ(Item(1)->DetailControl(), nullptr);
    EXPECT_EQ(List->DetailControl(), nullptr);
    EXPECT_EQ(List->PictureContainer(), nullptr);
    EXPECT_EQ(List->Images(), nullptr);
    EXPECT_EQ(Item(0)->DetailControl(), nullptr);
    EXPECT_EQ(Item(0)->PopupMenu(), nullptr);
    ProcessPendingMessages();
}
