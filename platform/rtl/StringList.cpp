#include "platform/rtl/StringList.h"

#include <algorithm>
#include <numeric>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr char UTF8BOM[] = "\xEF\xBB\xBF";

bool IsBlank(char C) { return C >= 1 && C <= ' '; }

class TUpdateScope {
public:
    explicit TUpdateScope(TStrings& Strings) : FStrings(Strings) { Strings.BeginUpdate(); }
    ~TUpdateScope() { FStrings.EndUpdate(); }
    TUpdateScope(const TUpdateScope&) = delete;
    TUpdateScope& operator=(const TUpdateScope&) = delete;

private:
    TStrings& FStrings;
};

// The quoted item starting at Pos, with doubled quotes undoubled; Pos moves past the closing
// quote (or to the end when there is none).
String ExtractQuoted(const String& Value, size_t& Pos, char Quote) {
    String Result;
    for (++Pos; Pos < Value.size(); ++Pos) {
        if (Value[Pos] == Quote) {
            if (Pos + 1 < Value.size() && Value[Pos + 1] == Quote) {
                ++Pos;
            } else {
                ++Pos;
                break;
            }
        }
        Result += Value[Pos];
    }
    return Result;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// TStrings

Integer TStrings::Add(const String& S) {
    const Integer Result = GetCount();
    Insert(Result, S);
    return Result;
}

Integer TStrings::AddObject(const String& S, TObject* AObject) {
    const Integer Result = Add(S);
    PutObject(Result, AObject);
    return Result;
}

void TStrings::AddStrings(const TStrings* Strings) {
    TUpdateScope Update(*this);
    for (Integer I = 0; I < Strings->Count(); ++I) AddObject(Strings->Get(I), Strings->GetObject(I));
}

void TStrings::InsertObject(Integer Index, const String& S, TObject* AObject) {
    Insert(Index, S);
    PutObject(Index, AObject);
}

void TStrings::Exchange(Integer Index1, Integer Index2) {
    TUpdateScope Update(*this);
    const String TempString = Get(Index1);
    TObject* TempObject = GetObject(Index1);
    Put(Index1, Get(Index2));
    PutObject(Index1, GetObject(Index2));
    Put(Index2, TempString);
    PutObject(Index2, TempObject);
}

void TStrings::Move(Integer CurIndex, Integer NewIndex) {
    if (CurIndex == NewIndex) return;
    TUpdateScope Update(*this);
    const String TempString = Get(CurIndex);
    TObject* TempObject = GetObject(CurIndex);
    PutObject(CurIndex, nullptr);  // so that an owning list does not free it
    Delete(CurIndex);
    InsertObject(NewIndex, TempString, TempObject);
}

Integer TStrings::IndexOf(const String& S) const {
    for (Integer I = 0; I < GetCount(); ++I)
        if (CompareStrings(Get(I), S) == 0) return I;
    return -1;
}

Integer TStrings::IndexOfName(const String& Name) const {
    for (Integer I = 0; I < GetCount(); ++I) {
        const String S = Get(I);
        const auto P = S.find(FNameValueSeparator);
        if (P != String::npos && CompareStrings(S.substr(0, P), Name) == 0) return I;
    }
    return -1;
}

Integer TStrings::IndexOfObject(TObject* AObject) const {
    for (Integer I = 0; I < GetCount(); ++I)
        if (GetObject(I) == AObject) return I;
    return -1;
}

String TStrings::Names(Integer Index) const {
    const String S = Get(Index);
    const auto P = S.find(FNameValueSeparator);
    return P == String::npos ? String() : S.substr(0, P);
}

String TStrings::ValueFromIndex(Integer Index) const {
    const String S = Get(Index);
    const auto P = S.find(FNameValueSeparator);
    return P == String::npos ? String() : S.substr(P + 1);
}

String TStrings::Values(const String& Name) const {
    const Integer I = IndexOfName(Name);
    return I < 0 ? String() : ValueFromIndex(I);
}

void TStrings::SetValues(const String& Name, const String& Value) {
    const Integer I = IndexOfName(Name);
    if (Value.empty()) {
        if (I >= 0) Delete(I);
    } else if (I < 0) {
        Add(Name + FNameValueSeparator + Value);
    } else {
        Put(I, Name + FNameValueSeparator + Value);
    }
}

String TStrings::DelimitedText() const { return JoinDelimited(FDelimiter, FQuoteChar); }

void TStrings::SetDelimitedText(const String& Value) { SplitDelimited(Value, FDelimiter, FQuoteChar); }

String TStrings::CommaText() const { return JoinDelimited(',', '"'); }

void TStrings::SetCommaText(const String& Value) { SplitDelimited(Value, ',', '"'); }

String TStrings::JoinDelimited(char Delimiter, char Quote) const {
    const Integer N = GetCount();
    if (N == 1 && Get(0).empty()) return String(2, Quote);
    String Result;
    for (Integer I = 0; I < N; ++I) {
        const String S = Get(I);
        const bool NeedsQuotes = std::any_of(S.begin(), S.end(), [&](char C) {
            return C == Quote || C == Delimiter || (!FStrictDelimiter && IsBlank(C));
        });
        if (I > 0) Result += Delimiter;
        Result += NeedsQuotes ? AnsiQuotedStr(S, Quote) : S;
    }
    return Result;
}

void TStrings::SplitDelimited(const String& Value, char Delimiter, char Quote) {
    TUpdateScope Update(*this);
    Clear();
    size_t P = 0;
    auto SkipBlanks = [&] {
        if (!FStrictDelimiter)
            while (P < Value.size() && IsBlank(Value[P])) ++P;
    };
    SkipBlanks();
    while (P < Value.size()) {
        if (Value[P] == Quote) {
            Add(ExtractQuoted(Value, P, Quote));
        } else {
            const size_t Start = P;
            while (P < Value.size() && Value[P] != Delimiter && (FStrictDelimiter || !IsBlank(Value[P]))) ++P;
            Add(Value.substr(Start, P - Start));
        }
        SkipBlanks();
        if (P < Value.size() && Value[P] == Delimiter) {
            if (P + 1 == Value.size()) Add(String());  // a trailing delimiter ends an empty item
            ++P;
            SkipBlanks();
        }
    }
}

void TStrings::LoadFromFile(const String& FileName) {
    TFileStream Stream(FileName, fmOpenRead | fmShareDenyWrite);
    LoadFromStream(&Stream);
}

void TStrings::LoadFromStream(TStream* Stream) {
    String Text(size_t(std::max<Int64>(0, Stream->Size() - Stream->Position())), '\0');
    Stream->ReadBuffer(Text.data(), Int64(Text.size()));
    if (Text.rfind(UTF8BOM, 0) == 0) Text.erase(0, 3);
    SetTextStr(Text);
}

void TStrings::SaveToFile(const String& FileName) {
    SaveFileAtomically(FileName, [this](TStream& Stream) { SaveToStream(&Stream); });
}

void TStrings::SaveToStream(TStream* Stream) {
    const String Text = (FWriteBOM ? String(UTF8BOM) : String()) + GetTextStr();
    Stream->WriteBuffer(Text.data(), Int64(Text.size()));
}

void TStrings::BeginUpdate() {
    if (FUpdateCount == 0) SetUpdateState(true);
    ++FUpdateCount;
}

void TStrings::EndUpdate() {
    if (--FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::Assign(TPersistent* Source) {
    auto* Strings = dynamic_cast<TStrings*>(Source);
    if (!Strings) {
        TPersistent::Assign(Source);
        return;
    }
    TUpdateScope Update(*this);
    Clear();
    FLineBreak = Strings->FLineBreak;
    FNameValueSeparator = Strings->FNameValueSeparator;
    FDelimiter = Strings->FDelimiter;
    FQuoteChar = Strings->FQuoteChar;
    FStrictDelimiter = Strings->FStrictDelimiter;
    FWriteBOM = Strings->FWriteBOM;
    AddStrings(Strings);
}

TObject* TStrings::GetObject(Integer) const { return nullptr; }

void TStrings::Put(Integer Index, const String& S) {
    TObject* TempObject = GetObject(Index);
    TUpdateScope Update(*this);
    PutObject(Index, nullptr);
    Delete(Index);
    InsertObject(Index, S, TempObject);
}

void TStrings::PutObject(Integer, TObject*) {}

void TStrings::SetUpdateState(bool) {}

String TStrings::GetTextStr() const {
    String Result;
    for (Integer I = 0; I < GetCount(); ++I) Result += Get(I) + FLineBreak;
    return Result;
}

void TStrings::SetTextStr(const String& Value) {
    TUpdateScope Update(*this);
    Clear();
    size_t P = 0;
    while (P < Value.size()) {
        const size_t End = std::min(FindLineBreak(Value, P), Value.size());
        Add(Value.substr(P, End - P));
        P = End;
        if (P < Value.size() && Value[P] == '\r') ++P;
        if (P < Value.size() && Value[P] == '\n') ++P;
    }
}

Integer TStrings::CompareStrings(const String& S1, const String& S2) const {
    return AnsiCompareText(S1, S2);
}

void TStrings::IndexError(Integer Index) const {
    throw EStringListError("List index out of bounds (" + IntToStr(Index) + ")");
}

// ---------------------------------------------------------------------------------------------
// TStringList

TStringList::~TStringList() {
    if (FOwnsObjects)
        for (TStringItem& Item : FList) delete Item.FObject;
}

Integer TStringList::AddObject(const String& S, TObject* AObject) {
    Integer Index = GetCount();
    if (FSorted && Find(S, Index)) {
        if (FDuplicates == TDuplicates::dupIgnore) return Index;
        if (FDuplicates == TDuplicates::dupError)
            throw EStringListError("String list does not allow duplicates");
    }
    InsertItem(Index, S, AObject);
    return Index;
}

void TStringList::Insert(Integer Index, const String& S) { InsertObject(Index, S, nullptr); }

void TStringList::InsertObject(Integer Index, const String& S, TObject* AObject) {
    CheckUnsorted();
    CheckIndex(Index, GetCount() + 1);
    InsertItem(Index, S, AObject);
}

void TStringList::Delete(Integer Index) {
    CheckIndex(Index, GetCount());
    Changing();
    TObject* Object = FList[size_t(Index)].FObject;
    FList.erase(FList.begin() + Index);
    if (FOwnsObjects) delete Object;
    Changed();
}

void TStringList::Clear() {
    if (FList.empty()) return;
    Changing();
    std::vector<TStringItem> Old;
    Old.swap(FList);
    if (FOwnsObjects)
        for (TStringItem& Item : Old) delete Item.FObject;
    Changed();
}

void TStringList::Exchange(Integer Index1, Integer Index2) {
    CheckIndex(Index1, GetCount());
    CheckIndex(Index2, GetCount());
    Changing();
    std::swap(FList[size_t(Index1)], FList[size_t(Index2)]);
    Changed();
}

void TStringList::Move(Integer CurIndex, Integer NewIndex) {
    if (CurIndex == NewIndex) return;
    CheckUnsorted();
    CheckIndex(CurIndex, GetCount());
    CheckIndex(NewIndex, GetCount());
    Changing();
    const auto First = FList.begin();
    if (CurIndex < NewIndex)
        std::rotate(First + CurIndex, First + CurIndex + 1, First + NewIndex + 1);
    else
        std::rotate(First + NewIndex, First + CurIndex, First + CurIndex + 1);
    Changed();
}

Integer TStringList::IndexOf(const String& S) const {
    if (!FSorted) return TStrings::IndexOf(S);
    Integer Index;
    return Find(S, Index) ? Index : -1;
}

bool TStringList::Find(const String& S, Integer& Index) const {
    bool Found = false;
    Integer L = 0, H = GetCount() - 1;
    while (L <= H) {
        const Integer I = (L + H) / 2;
        const Integer C = CompareStrings(FList[size_t(I)].FString, S);
        if (C < 0) {
            L = I + 1;
        } else {
            H = I - 1;
            if (C == 0) {
                Found = true;
                if (FDuplicates != TDuplicates::dupAccept) L = I;
            }
        }
    }
    Index = L;
    return Found;
}

void TStringList::Sort() {
    CustomSort([](TStringList* List, Integer Index1, Integer Index2) {
        return List->CompareStrings(List->FList[size_t(Index1)].FString, List->FList[size_t(Index2)].FString);
    });
}

void TStringList::CustomSort(const TStringListSortCompare& Compare) {
    if (FSorted || FList.size() < 2) return;
    Changing();
    // Order indexes first, so that Compare always sees the list as it was.
    std::vector<Integer> Order(FList.size());
    std::iota(Order.begin(), Order.end(), 0);
    std::stable_sort(Order.begin(), Order.end(),
                     [&](Integer A, Integer B) { return Compare(this, A, B) < 0; });
    std::vector<TStringItem> Sorted;
    Sorted.reserve(FList.size());
    for (Integer I : Order) Sorted.push_back(std::move(FList[size_t(I)]));
    FList.swap(Sorted);
    Changed();
}

void TStringList::SetSorted(bool Value) {
    if (FSorted == Value) return;
    if (Value) Sort();
    FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
    if (FCaseSensitive == Value) return;
    FCaseSensitive = Value;
    if (FSorted) {
        FSorted = false;
        SetSorted(true);
    }
}

String TStringList::Get(Integer Index) const {
    CheckIndex(Index, GetCount());
    return FList[size_t(Index)].FString;
}

TObject* TStringList::GetObject(Integer Index) const {
    CheckIndex(Index, GetCount());
    return FList[size_t(Index)].FObject;
}

void TStringList::Put(Integer Index, const String& S) {
    CheckUnsorted();
    CheckIndex(Index, GetCount());
    Changing();
    FList[size_t(Index)].FString = S;
    Changed();
}

void TStringList::PutObject(Integer Index, TObject* AObject) {
    CheckIndex(Index, GetCount());
    Changing();
    FList[size_t(Index)].FObject = AObject;
    Changed();
}

void TStringList::SetUpdateState(bool Updating) {
    if (Updating)
        Changing();
    else
        Changed();
}

Integer TStringList::CompareStrings(const String& S1, const String& S2) const {
    return FCaseSensitive ? CompareStr(S1, S2) : AnsiCompareText(S1, S2);
}

void TStringList::Changing() {
    if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

void TStringList::Changed() {
    if (UpdateCount() == 0 && OnChange) OnChange(this);
}

void TStringList::CheckIndex(Integer Index, Integer Limit) const {
    if (Index < 0 || Index >= Limit) IndexError(Index);
}

void TStringList::CheckUnsorted() const {
    if (FSorted) throw EStringListError("Operation not allowed on sorted list");
}

void TStringList::InsertItem(Integer Index, const String& S, TObject* AObject) {
    Changing();
    FList.insert(FList.begin() + Index, TStringItem{S, AObject});
    Changed();
}
