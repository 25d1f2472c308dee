#include <gtest/gtest.h>

#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/TempFolder.h"

namespace {

using TLines = std::vector<String>;

TLines LinesOf(const TStrings& S) {
    TLines Result;
    for (Integer I = 0; I < S.Count(); ++I) Result.push_back(S.Strings(I));
    return Result;
}

void SetLines(TStrings& S, const TLines& Lines) {
    S.Clear();
    for (const String& Line : Lines) S.Add(Line);
}

template <typename E>
String MessageOf(const std::function<void()>& Action) {
    try {
        Action();
    } catch (const E& Error) {
        return Error.Message();
    }
    return "(nothing raised)";
}

class TCounted : public TObject {
public:
    explicit TCounted(int& Freed) : FFreed(Freed) {}
    ~TCounted() override { ++FFreed; }

private:
    int& FFreed;
};

}  // namespace

TEST(TStrings, CommaTextQuotesWhatWouldNotSurviveSplitting) {
    struct {
        TLines Lines;
        String Text;
    } const Cases[] = {
        {{}, ""},
        {{""}, "\"\""},
        {{"a", "b"}, "a,b"},
        {{"a b", "c"}, "\"a b\",c"},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"a,b"}, "\"a,b\""},
        {{"a", ""}, "a,"},
        {{"tab\there"}, "\"tab\there\""},
        {{"Ünïcode", "x"}, "Ünïcode,x"},
    };
    TStringList S;
    for (const auto& C : Cases) {
        SetLines(S, C.Lines);
        EXPECT_EQ(S.CommaText(), C.Text);
        S.SetCommaText(C.Text);
        EXPECT_EQ(LinesOf(S), C.Lines) << C.Text;
    }
}

TEST(TStrings, SetCommaTextSplitsAtDelimitersBlanksAndQuotes) {
    struct {
        String Text;
        TLines Lines;
    } const Cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"a b", {"a", "b"}},
        {"  a , b  ", {"a", "b"}},
        {"\"a b\",c", {"a b", "c"}},
        {"\"x\"\"y\"", {"x\"y"}},
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {"a,,b", {"a", "", "b"}},
        {"\"unterminated", {"unterminated"}},
        {"\"a\"b,c", {"a", "b", "c"}},
        {"", {}},
    };
    TStringList S;
    for (const auto& C : Cases) {
        S.SetCommaText(C.Text);
        EXPECT_EQ(LinesOf(S), C.Lines) << C.Text;
    }
}

TEST(TStrings, DelimitedTextWithOwnCharactersAndStrictDelimiter) {
    TStringList S;
    S.SetDelimiter(';');
    S.SetQuoteChar('\'');
    S.SetDelimitedText("a b;'c;d';'it''s'");
    EXPECT_EQ(LinesOf(S), (TLines{"a", "b", "c;d", "it's"}));
    EXPECT_EQ(S.DelimitedText(), "a;b;'c;d';'it''s'");
    EXPECT_EQ(S.CommaText(), "a,b,c;d,it's");  // CommaText keeps its own characters
    EXPECT_EQ(S.Delimiter(), ';');

    S.SetStrictDelimiter(true);
    S.SetDelimitedText(" a b ;c");
    EXPECT_EQ(LinesOf(S), (TLines{" a b ", "c"}));
    EXPECT_EQ(S.DelimitedText(), " a b ;c");
}

TEST(TStrings, TextSplitsAtEveryLineBreakAndJoinsWithLineBreak) {
    struct {
        String Text;
        TLines Lines;
    } const Cases[] = {
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\r\n", {"a"}},
        {"a\n\n", {"a", ""}},
        {"a\n\rb", {"a", "", "b"}},
        {"", {}},
    };
    TStringList S;
    for (const auto& C : Cases) {
        S.SetText(C.Text);
        EXPECT_EQ(LinesOf(S), C.Lines);
    }
    SetLines(S, {"x", "y"});
    EXPECT_EQ(S.Text(), "x\r\ny\r\n");
    S.SetLineBreak("\n");
    EXPECT_EQ(S.Text(), "x\ny\n");
}

TEST(TStrings, NamesAndValues) {
    TStringList S;
    SetLines(S, {"URL=http://host/a?x=1", "plain", "=nameless", "Mode=fast"});
    EXPECT_EQ(S.Values("url"), "http://host/a?x=1");  // everything after the first '='
    EXPECT_EQ(S.Names(1), "");
    EXPECT_EQ(S.ValueFromIndex(1), "");
    EXPECT_EQ(S.Names(2), "");
    EXPECT_EQ(S.ValueFromIndex(2), "nameless");
    EXPECT_EQ(S.IndexOfName("MODE"), 3);
    EXPECT_EQ(S.IndexOfName("plain"), -1);

    S.SetValues("mode", "slow");  // replaced in place, under the given name
    S.SetValues("New", "1");
    S.SetValues("url", "");  // deletes
    EXPECT_EQ(LinesOf(S), (TLines{"plain", "=nameless", "mode=slow", "New=1"}));

    S.SetNameValueSeparator(':');
    S.Add("Key:v=w");
    EXPECT_EQ(S.Values("key"), "v=w");
}

TEST(TStringList, IndexOfIgnoresCaseUnlessCaseSensitive) {
    TStringList S;
    SetLines(S, {"Alpha", "Ärger", "beta"});
    EXPECT_EQ(S.IndexOf("ALPHA"), 0);
    EXPECT_EQ(S.IndexOf("ärger"), 1);
    EXPECT_EQ(S.IndexOf("gamma"), -1);
    S.SetCaseSensitive(true);
    EXPECT_EQ(S.IndexOf("ALPHA"), -1);
    EXPECT_EQ(S.IndexOf("beta"), 2);
}

TEST(TStringList, SortedListsAndDuplicates) {
    struct {
        TDuplicates Duplicates;
        TLines Lines;
    } const Cases[] = {
        {TDuplicates::dupIgnore, {"a", "b", "c"}},
        {TDuplicates::dupAccept, {"a", "B", "b", "c"}},  // a duplicate goes before its equal
    };
    for (const auto& C : Cases) {
        TStringList S;
        S.SetDuplicates(C.Duplicates);
        S.SetSorted(true);
        for (const char* Item : {"c", "b", "a", "B"}) S.Add(Item);
        EXPECT_EQ(LinesOf(S), C.Lines);
        EXPECT_EQ(S.IndexOf("C"), Integer(C.Lines.size()) - 1);
    }

    TStringList S;
    S.SetDuplicates(TDuplicates::dupError);
    SetLines(S, {"z", "y", "x"});
    S.SetSorted(true);
    EXPECT_EQ(LinesOf(S), (TLines{"x", "y", "z"}));
    EXPECT_EQ(MessageOf<EStringListError>([&] { S.Add("Y"); }), "String list does not allow duplicates");
    Integer Index = -1;
    EXPECT_FALSE(S.Find("xa", Index));
    EXPECT_EQ(Index, 1);
    EXPECT_EQ(MessageOf<EStringListError>([&] { S.Insert(0, "a"); }), "Operation not allowed on sorted list");
    EXPECT_THROW(S.SetStrings(0, "a"), EStringListError);
    EXPECT_THROW(S.Move(0, 2), EStringListError);
    EXPECT_EQ(LinesOf(S), (TLines{"x", "y", "z"}));
}

TEST(TStringList, IndexErrors) {
    TStringList S;
    SetLines(S, {"a", "b"});
    EXPECT_EQ(MessageOf<EStringListError>([&] { S.Strings(2); }), "List index out of bounds (2)");
    EXPECT_EQ(MessageOf<EStringListError>([&] { S.Delete(-1); }), "List index out of bounds (-1)");
    EXPECT_EQ(MessageOf<EStringListError>([&] { S.Insert(3, "x"); }), "List index out of bounds (3)");
    S.Insert(2, "c");  // the end is a valid insert position
    EXPECT_EQ(LinesOf(S), (TLines{"a", "b", "c"}));
}

TEST(TStringList, ChangeEventsAndUpdates) {
    TStringList S;
    String Log;
    S.OnChanging = [&](TObject*) { Log += "<"; };
    S.OnChange = [&](TObject* Sender) {
        EXPECT_EQ(Sender, &S);
        Log += ">";
    };
    S.Add("a");
    EXPECT_EQ(Log, "<>");
    Log.clear();
    S.BeginUpdate();
    S.Add("b");
    S.Delete(0);
    EXPECT_EQ(Log, "<");
    S.EndUpdate();
    EXPECT_EQ(Log, "<>");
    Log.clear();
    S.SetCommaText("x,y,z");
    EXPECT_EQ(Log, "<>");
}

TEST(TStringList, OwnedObjectsAreFreedWhenDeleted) {
    int Freed = 0;
    {
        TStringList S(true);
        S.AddObject("a", new TCounted(Freed));
        S.AddObject("b", new TCounted(Freed));
        S.AddObject("c", new TCounted(Freed));
        S.Move(0, 2);  // moving keeps the object
        S.Exchange(0, 1);
        EXPECT_EQ(LinesOf(S), (TLines{"c", "b", "a"}));
        EXPECT_EQ(Freed, 0);
        S.Delete(0);
        EXPECT_EQ(Freed, 1);
    }
    EXPECT_EQ(Freed, 3);

    TStringList NotOwning;
    TCounted Kept(Freed);
    NotOwning.AddObject("k", &Kept);
    NotOwning.Clear();
    EXPECT_EQ(Freed, 3);
}

TEST(TStringList, SortAndCustomSort) {
    TStringList S;
    SetLines(S, {"b", "C", "a", "B"});
    S.Sort();
    EXPECT_EQ(LinesOf(S), (TLines{"a", "b", "B", "C"}));  // equal strings keep their order
    S.CustomSort([](TStringList* List, Integer I1, Integer I2) {
        return CompareStr(List->Strings(I2), List->Strings(I1));
    });
    EXPECT_EQ(LinesOf(S), (TLines{"b", "a", "C", "B"}));
}

TEST(TStringList, AssignCopiesLinesObjectsAndSettings) {
    TStringList Source;
    TObject Tag;
    Source.SetDelimiter(';');
    Source.SetLineBreak("\n");
    Source.AddObject("one", &Tag);
    Source.Add("two");
    TStringList Target;
    Target.Add("old");
    Target.Assign(&Source);
    EXPECT_EQ(LinesOf(Target), (TLines{"one", "two"}));
    EXPECT_EQ(Target.Objects(0), &Tag);
    EXPECT_EQ(Target.DelimitedText(), "one;two");
    EXPECT_EQ(Target.Text(), "one\ntwo\n");

    TPersistent NotStrings;
    EXPECT_THROW(Target.Assign(&NotStrings), EConvertError);
}

TEST(TStringList, FilesAreUTF8WithOptionalBOM) {
    TTempFolder Temp;
    Temp.Write("in.txt", "\xEF\xBB\xBFGrüße\r\nzweite\nletzte");
    TStringList S;
    S.LoadFromFile(Temp.File("in.txt"));
    EXPECT_EQ(LinesOf(S), (TLines{"Grüße", "zweite", "letzte"}));

    S.SaveToFile(Temp.File("crlf.txt"));
    EXPECT_EQ(Temp.Read("crlf.txt"), "Grüße\r\nzweite\r\nletzte\r\n");
    S.SetLineBreak("\n");
    S.SetWriteBOM(true);
    S.SaveToFile(Temp.File("lf.txt"));
    EXPECT_EQ(Temp.Read("lf.txt"), "\xEF\xBB\xBFGrüße\nzweite\nletzte\n");
    EXPECT_THROW(S.LoadFromFile(Temp.File("missing.txt")), EFOpenError);
}

TEST(TList, EditingAndErrors) {
    int A = 1, B = 2, C = 3, D = 4;
    TList L;
    L.Add(&A);
    L.Add(&B);
    L.Insert(0, &C);
    L.Add(&B);
    EXPECT_EQ(L.Count(), 4);
    EXPECT_EQ(L.First(), &C);
    EXPECT_EQ(L.IndexOf(&B), 2);
    EXPECT_EQ(L.Remove(&B), 2);  // the first occurrence
    EXPECT_EQ(L.Extract(&D), nullptr);
    EXPECT_EQ(L.Extract(&A), &A);
    EXPECT_EQ(L.Last(), &B);

    L.Add(&A);
    L.Add(&D);  // C B A D
    L.Move(0, 3);
    L.Exchange(0, 1);
    EXPECT_EQ(L.Items(0), &A);
    EXPECT_EQ(L.Items(1), &B);
    L.Sort([](void* X, void* Y) { return *static_cast<int*>(X) - *static_cast<int*>(Y); });
    for (Integer I = 0; I < L.Count(); ++I) EXPECT_EQ(*static_cast<int*>(L.Items(I)), I + 1);

    EXPECT_EQ(MessageOf<EListError>([&] { L.Items(4); }), "List index out of bounds (4)");
    EXPECT_EQ(MessageOf<EListError>([&] { L.Insert(-1, &A); }), "List index out of bounds (-1)");
    L.Clear();
    EXPECT_EQ(MessageOf<EListError>([&] { L.Last(); }), "List index out of bounds (-1)");
}
