#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/DB.h"

namespace {

// Records are numbers; a new one is 0 until posted.
class TNumbers : public TDataSet {
public:
    explicit TNumbers(std::vector<int> Values) : TDataSet(nullptr), Values(std::move(Values)) {}
    Integer RecordCount() override { return Integer(Values.size()); }
    std::vector<int> Values;

protected:
    void InternalInsert(Integer Index) override { Values.insert(Values.begin() + Index, 0); }
    void InternalDelete(Integer Index) override { Values.erase(Values.begin() + Index); }
};

class TLog : public TDataLink {
public:
    std::vector<std::string> Heard;

protected:
    void ActiveChanged() override { Heard.push_back(Active() ? "active" : "inactive"); }
    void EditingChanged() override { Heard.push_back(Editing() ? "editing" : "browsing"); }
    void DataSetChanged() override { Heard.push_back("data"); }
};

}  // namespace

TEST(DataSetTest, CursorFlagsFollowTheMoves) {
    TNumbers Data({1, 2, 3});
    Data.Open();
    struct TStep {
        void (TDataSet::*Move)();
        Integer RecNo;
        bool Bof, Eof;
    };
    const TStep Steps[] = {
        {&TDataSet::Next, 1, false, false}, {&TDataSet::Last, 2, false, true},
        {&TDataSet::Next, 2, false, true},  {&TDataSet::Prior, 1, false, false},
        {&TDataSet::First, 0, true, false}, {&TDataSet::Prior, 0, true, false},
    };
    EXPECT_TRUE(Data.Bof());
    for (const TStep& S : Steps) {
        (Data.*S.Move)();
        EXPECT_EQ(Data.RecNo(), S.RecNo);
        EXPECT_EQ(Data.Bof(), S.Bof);
        EXPECT_EQ(Data.Eof(), S.Eof);
    }
    TNumbers Empty({});
    Empty.Open();
    EXPECT_TRUE(Empty.Bof() && Empty.Eof());
    EXPECT_THROW(Empty.Delete(), EDatabaseError);
}

TEST(DataSetTest, LinksHearStateEditingAndDataChanges) {
    TNumbers Data({1, 2});
    TDataSource Source(nullptr);
    TLog Link;
    Link.SetDataSource(&Source);
    EXPECT_FALSE(Link.Active());
    Source.SetDataSet(&Data);
    Data.Open();
    EXPECT_TRUE(Link.Active());
    Data.Next();
    Data.Edit();
    EXPECT_TRUE(Link.Editing());
    Data.Post();
    Data.Append();
    Data.Cancel();
    EXPECT_EQ(Data.Values.size(), 2u);
    Data.Insert();
    Data.Post();
    EXPECT_EQ(Data.Values, (std::vector<int>{1, 0, 2}));
    Data.Delete();
    EXPECT_EQ(Data.Values, (std::vector<int>{1, 2}));
    Data.Close();
    EXPECT_EQ(Link.Heard, (std::vector<std::string>{"active", "data", "editing", "browsing", "data", "editing",
                                                     "browsing", "data", "editing", "browsing", "data", "data",
                                                     "inactive"}));
}

TEST(DataSetTest, ReadOnlyAndClosedDataSetsRefuseChanges) {
    TNumbers Data({1});
    EXPECT_THROW(Data.Next(), EDatabaseError);
    Data.SetReadOnly(true);
    Data.Open();
    for (auto Change : {&TDataSet::Edit, &TDataSet::Insert, &TDataSet::Append, &TDataSet::Delete})
        EXPECT_THROW((Data.*Change)(), EDatabaseError);
    EXPECT_THROW(Data.Post(), EDatabaseError);
    EXPECT_EQ(Data.State(), TDataSetState::dsBrowse);
}

TEST(DataSetTest, FreedPartsAreForgotten) {
    TLog Link;
    auto Source = std::make_unique<TDataSource>(nullptr);
    {
        TNumbers Data({1});
        Source->SetDataSet(&Data);
        Link.SetDataSource(Source.get());
        Data.Open();
    }
    EXPECT_EQ(Source->DataSet(), nullptr);
    EXPECT_FALSE(Link.Active());
    Source.reset();
    EXPECT_EQ(Link.DataSource(), nullptr);
}
