// The registry record of the installed release, under the key a client names: the control file's
// address for the next update ("LastURL") and the release's date ("LastDate", "LastTime"). A
// release whose application components wait for the restart program is recorded only once they
// are all in place: the client leaves its record in the hand-over folder, and the switch that puts
// the components in place takes it along (see TRestartInstall). What finishes that switch, the
// restart program or the next client, then writes it; a switch undone or kept out drops it.
#pragma once
#include <utility>
#include <vector>

#include "platform/rtl/Types.h"

class TRegistry;

enum class TLastURLReg { lurLOCALUSER, lurLOCALMACHINE };

struct TLastURLEntry {
    bool Save = false;
    String Key;
    String Section;
    TLastURLReg RegRoot = TLastURLReg::lurLOCALUSER;
};

// Opens the entry's sub-key, made when missing; false when it cannot be opened.
bool OpenLastURLKey(TRegistry& Registry, const TLastURLEntry& Entry);

class TUpdateRecord {
public:
    explicit TUpdateRecord(TLastURLEntry Entry) : FEntry(std::move(Entry)) {}

    void SetAddress(const String& Address);
    // A date without a time takes away the time of an earlier record, which would otherwise be
    // read with it.
    void SetDate(TDateTime Date);
    // Whether nothing is written: no value set, or an entry that is not saved.
    bool Empty() const;
    // Writes the values in the order they were set, the time before the date: a record cut short
    // is never later than the date. False, Why saying why, when the registry refuses it.
    bool Write(String& Why) const;
    // Saves the record in FileName (atomically), for whoever finishes the switch; raises an
    // exception when it cannot.
    void Save(const String& FileName) const;
    // Writes the record saved in FileName, a file of this user's own, and removes the file. True
    // when it was written or there is none; false, Why saying why, when the registry refused it.
    static bool WriteSaved(const String& FileName, String& Why);

private:
    TLastURLEntry FEntry;
    std::vector<std::pair<String, String>> FValues;  // an empty text removes the value
};

// The record in the hand-over folder, as the client leaves it and as the switch that puts the
// application components in place leaves it.
constexpr const char* HandedOverRecordName = "nusetup.record";
constexpr const char* SwitchedRecordName = "nusetup.recorded";
