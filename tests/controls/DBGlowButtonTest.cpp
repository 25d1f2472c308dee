#include "controls/DBVazGlowButton.h"
#include "tests/controls/ControlsFixture.h"

namespace {

class TNumbers : public TDataSet {
public:
    explicit TNumbers(std::vector<int> Values) : TDataSet(nullptr), Values(std::move(Values)) {}
    Integer RecordCount() override { return Integer(Values.size()); }
    std::vector<int> Values;

protected:
    void InternalInsert(Integer Index) override { Values.insert(Values.begin() + Index, 0); }
    void InternalDelete(Integer Index) override { Values.erase(Values.begin() + Index); }
};

class TProbe : public TDBVazGlowButton {
public:
    using TDBVazGlowButton::TDBVazGlowButton;
    TCustomImageList* BuiltIn() const { return FInternalImages; }
};

class DBGlowButtonTest : public TControlsTest {
protected:
    TProbe* Navigator(TDBGlowButtonType Type) {
        auto* B = Add<TProbe>(10, 10, 60, 30);
        B->SetDBButtonType(Type);
        B->SetDataSource(&Source);
        return B;
    }
    TNumbers Data{{1, 2, 3}};
    TDataSource Source{nullptr};
};

}  // namespace

TEST_F(DBGlowButtonTest, WithoutAnActiveDataSetTheButtonStaysDisabled) {
    auto* B = Add<TProbe>(10, 10, 60, 30);
    B->SetDBButtonType(TDBGlowButtonType::dbNext);
    B->SetDataSource(nullptr);
    EXPECT_FALSE(B->Enabled());
    B->SetEnabled(true);
    EXPECT_FALSE(B->Enabled());
    B->SetDataSource(&Source);
    Source.SetDataSet(&Data);
    EXPECT_FALSE(B->Enabled());
    Data.Open();
    EXPECT_TRUE(B->Enabled());
    B->SetAutoDisable(false);
    Data.Close();
    EXPECT_TRUE(B->Enabled());
}

TEST_F(DBGlowButtonTest, EachOperationIsEnabledWhereItMakesSense) {
    using enum TDBGlowButtonType;
    Source.SetDataSet(&Data);
    Data.Open();
    auto* Prior = Navigator(dbPrior);
    auto* Next = Navigator(dbNext);
    auto* Post = Navigator(dbPost);
    auto* Edit = Navigator(dbEdit);
    EXPECT_FALSE(Prior->Enabled()) << "at the beginning";
    EXPECT_TRUE(Next->Enabled());
    EXPECT_FALSE(Post->Enabled());
    Data.Last();
    EXPECT_TRUE(Prior->Enabled());
    EXPECT_FALSE(Next->Enabled()) << "at the end";
    Data.Edit();
    EXPECT_TRUE(Post->Enabled());
    EXPECT_FALSE(Edit->Enabled());
    Data.Cancel();
    int Asked = 0;
    Next->OnGetEnabled = [&](TObject*, bool& Enabled) {
        ++Asked;
        Enabled = true;
    };
    Next->SetDisableControl(Next->DisableControl() + TDBBDisableControls{TDBBDisableControl::drEvent});
    int Changes = 0;
    Next->OnEnabledChanged = [&](TObject*) { ++Changes; };
    Data.Refresh();
    EXPECT_TRUE(Next->Enabled()) << "with drEvent the handler decides";
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(Changes, 1);
}

TEST_F(DBGlowButtonTest, ClicksPerformTheOperationAfterTheQuestion) {
    using enum TDBGlowButtonType;
    Source.SetDataSet(&Data);
    Data.Open();
    auto* Next = Navigator(dbNext);
    auto* Delete = Navigator(dbDelete);
    std::vector<bool> After;
    for (TProbe* B : {Next, Delete}) B->OnAfterAction = [&](TObject*, bool& Show) { After.push_back(Show); };
    Next->PerformClick();
    EXPECT_EQ(Data.RecNo(), 1);
    EXPECT_EQ(After, std::vector<bool>{false});

    EXPECT_EQ(Delete->ConfirmActionString(), "Delete record?");
    Delete->SetConfirmAction(true);
    testing::internal::CaptureStderr();
    Delete->PerformClick();  // unattended, the question is answered Cancel
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Confirm: Delete record?\n");
    EXPECT_EQ(Data.Values.size(), 3u);
    EXPECT_EQ(After.size(), 1u) << "a cancelled question raises no OnAfterAction";

    Delete->SetConfirmAction(false);
    bool Allowed = false;
    Delete->OnBeforeAction = [&](TObject*, bool& DoAction) { DoAction = Allowed; };
    Delete->PerformClick();
    EXPECT_EQ(Data.Values.size(), 3u);
    Allowed = true;
    Delete->PerformClick();
    EXPECT_EQ(Data.Values, (std::vector<int>{1, 3}));
}

TEST_F(DBGlowButtonTest, AFailedOperationGoesToOnAfterActionFirst) {
    Source.SetDataSet(&Data);
    Data.Open();
    auto* Delete = Navigator(TDBGlowButtonType::dbDelete);
    Data.SetReadOnly(true);
    Delete->SetAutoDisable(false);
    bool Shown = true;
    Delete->OnAfterAction = [&](TObject*, bool& Show) { Show = Shown; };
    EXPECT_THROW(Delete->PerformClick(), EDatabaseError);
    Shown = false;
    EXPECT_NO_THROW(Delete->PerformClick());
}

TEST_F(DBGlowButtonTest, BuiltInGlyphsOnlyWithoutImages) {
    Source.SetDataSet(&Data);
    Data.Open();
    auto* First = Navigator(TDBGlowButtonType::dbFirst);
    First->SetShowCaption(false);
    Data.Next();
    ASSERT_NE(First->BuiltIn(), nullptr);
    EXPECT_EQ(First->BuiltIn()->Count(), 1);
    EXPECT_EQ(First->ImageIndex(), 0);
    Show();
    // The first glyph's bar runs down its left side, black on a transparent ground.
    const Integer GlyphLeft = (60 - 16) / 2, GlyphTop = (30 - 16) / 2;
    EXPECT_EQ(Pixel(First, GlyphLeft + 4, GlyphTop + 8), RGB(0, 0, 0));
    EXPECT_NE(Pixel(First, GlyphLeft + 1, GlyphTop + 1), RGB(255, 0, 255));

    TImageList Own(nullptr);
    auto* Last = Add<TProbe>(80, 10, 60, 30);
    Last->SetImages(&Own);
    Last->SetDBButtonType(TDBGlowButtonType::dbLast);
    EXPECT_EQ(Last->BuiltIn(), nullptr);
    Last->SetImages(nullptr);
}
