// TStrings, the abstract list of strings with associated objects, and TStringList, which stores
// them. Index errors raise EStringListError "List index out of bounds (<index>)".
#pragma once
#include <functional>
#include <vector>

#include "platform/rtl/Persistent.h"
#include "platform/rtl/Streams.h"

class TStrings : public TPersistent {
public:
    Integer Count() const { return GetCount(); }
    String Strings(Integer Index) const { return Get(Index); }
    void SetStrings(Integer Index, const String& S) { Put(Index, S); }
    TObject* Objects(Integer Index) const { return GetObject(Index); }
    void SetObjects(Integer Index, TObject* AObject) { PutObject(Index, AObject); }

    virtual Integer Add(const String& S);
    virtual Integer AddObject(const String& S, TObject* AObject);
    void AddStrings(const TStrings* Strings);
    virtual void Insert(Integer Index, const String& S) = 0;
    virtual void InsertObject(Integer Index, const String& S, TObject* AObject);
    virtual void Delete(Integer Index) = 0;
    virtual void Clear() = 0;
    virtual void Exchange(Integer Index1, Integer Index2);
    virtual void Move(Integer CurIndex, Integer NewIndex);
    // Searches compare through CompareStrings: without regard to case unless a subclass says so.
    virtual Integer IndexOf(const String& S) const;
    Integer IndexOfName(const String& Name) const;
    Integer IndexOfObject(TObject* AObject) const;

    // Lines of the form name=value. A line without the separator has an empty name and value.
    String Names(Integer Index) const;
    String ValueFromIndex(Integer Index) const;
    String Values(const String& Name) const;
    // Replaces the value of the first line named Name, or adds a line; an empty Value deletes it.
    void SetValues(const String& Name, const String& Value);
    char NameValueSeparator() const { return FNameValueSeparator; }
    void SetNameValueSeparator(char Value) { FNameValueSeparator = Value; }

    // Text: every line followed by LineBreak. Setting it splits at CR LF, LF and CR.
    String Text() const { return GetTextStr(); }
    void SetText(const String& Value) { SetTextStr(Value); }
    const String& LineBreak() const { return FLineBreak; }
    void SetLineBreak(const String& Value) { FLineBreak = Value; }

    // Delimited forms: items that hold a blank or control character (unless StrictDelimiter), the
    // quote or the delimiter are quoted, with inner quotes doubled. CommaText uses ',' and '"'
    // whatever Delimiter and QuoteChar say.
    String CommaText() const;
    void SetCommaText(const String& Value);
    String DelimitedText() const;
    void SetDelimitedText(const String& Value);
    char Delimiter() const { return FDelimiter; }
    void SetDelimiter(char Value) { FDelimiter = Value; }
    char QuoteChar() const { return FQuoteChar; }
    void SetQuoteChar(char Value) { FQuoteChar = Value; }
    bool StrictDelimiter() const { return FStrictDelimiter; }
    void SetStrictDelimiter(bool Value) { FStrictDelimiter = Value; }

    // UTF-8 text. Loading skips a byte-order mark; saving writes one only when WriteBOM is set,
    // and saves files atomically.
    virtual void LoadFromFile(const String& FileName);
    virtual void LoadFromStream(TStream* Stream);  // from the position to the end
    virtual void SaveToFile(const String& FileName);
    virtual void SaveToStream(TStream* Stream);
    bool WriteBOM() const { return FWriteBOM; }
    void SetWriteBOM(bool Value) { FWriteBOM = Value; }

    void BeginUpdate();
    void EndUpdate();
    Integer UpdateCount() const { return FUpdateCount; }

    // From another TStrings: its lines, objects and text-form settings.
    void Assign(TPersistent* Source) override;

protected:
    virtual String Get(Integer Index) const = 0;
    virtual Integer GetCount() const = 0;
    virtual TObject* GetObject(Integer Index) const;
    virtual void Put(Integer Index, const String& S);
    virtual void PutObject(Integer Index, TObject* AObject);
    // Called when the first BeginUpdate starts and the last EndUpdate ends an update.
    virtual void SetUpdateState(bool Updating);
    virtual String GetTextStr() const;
    virtual void SetTextStr(const String& Value);
    virtual Integer CompareStrings(const String& S1, const String& S2) const;
    [[noreturn]] void IndexError(Integer Index) const;

private:
    String JoinDelimited(char Delimiter, char Quote) const;
    void SplitDelimited(const String& Value, char Delimiter, char Quote);

    String FLineBreak = "\r\n";
    char FNameValueSeparator = '=';
    char FDelimiter = ',';
    char FQuoteChar = '"';
    bool FStrictDelimiter = false;
    bool FWriteBOM = false;
    Integer FUpdateCount = 0;
};

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList;
using TStringListSortCompare = std::function<Integer(TStringList* List, Integer Index1, Integer Index2)>;

class TStringList : public TStrings {
public:
    TStringList() = default;
    explicit TStringList(bool AOwnsObjects) : FOwnsObjects(AOwnsObjects) {}
    ~TStringList() override;
    TStringList(const TStringList&) = delete;
    TStringList& operator=(const TStringList&) = delete;

    // In a sorted list, Add places S in order; a duplicate is dropped (dupIgnore, answering the
    // existing index), added (dupAccept) or refused with EStringListError "String list does not
    // allow duplicates" (dupError). Insert, Move and setting a string raise EStringListError
    // "Operation not allowed on sorted list".
    Integer Add(const String& S) override { return AddObject(S, nullptr); }
    Integer AddObject(const String& S, TObject* AObject) override;
    void Insert(Integer Index, const String& S) override;
    void InsertObject(Integer Index, const String& S, TObject* AObject) override;
    void Delete(Integer Index) override;  // frees the object when OwnsObjects
    void Clear() override;
    void Exchange(Integer Index1, Integer Index2) override;
    void Move(Integer CurIndex, Integer NewIndex) override;
    Integer IndexOf(const String& S) const override;

    // Binary search of a sorted list: true when found; Index is the match or the insert position.
    bool Find(const String& S, Integer& Index) const;
    void Sort();
    void CustomSort(const TStringListSortCompare& Compare);  // equal items keep their order

    bool Sorted() const { return FSorted; }
    void SetSorted(bool Value);
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates Value) { FDuplicates = Value; }
    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value);
    bool OwnsObjects() const { return FOwnsObjects; }
    void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }

    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

protected:
    String Get(Integer Index) const override;
    Integer GetCount() const override { return Integer(FList.size()); }
    TObject* GetObject(Integer Index) const override;
    void Put(Integer Index, const String& S) override;
    void PutObject(Integer Index, TObject* AObject) override;
    void SetUpdateState(bool Updating) override;
    Integer CompareStrings(const String& S1, const String& S2) const override;
    virtual void Changing();
    virtual void Changed();

private:
    struct TStringItem {
        String FString;
        TObject* FObject = nullptr;
    };
    void CheckIndex(Integer Index, Integer Limit) const;
    void CheckUnsorted() const;
    void InsertItem(Integer Index, const String& S, TObject* AObject);

    std::vector<TStringItem> FList;
    TDuplicates FDuplicates = TDuplicates::dupIgnore;
    bool FSorted = false;
    bool FCaseSensitive = false;
    bool FOwnsObjects = false;
};
