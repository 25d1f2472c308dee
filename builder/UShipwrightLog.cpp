// The project log and the check a build runs before it prepares anything.
#include <cstdio>

#include "builder/UShipwright.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/win/Kernel32.h"

void TShipwrightForm::Log(const String& Msg, TMsgState MsgState) {
    static const char* const Prefixes[] = {"[Informational message] [", "[Warning message] [", "[Error message] ["};
    const String Line = Prefixes[Integer(MsgState)] + DateTimeToStr(Now()) + "] : " + Msg;
    Memo2->Lines()->Add(Line);
    // A console build has no log page: its log lines go where the caller reads errors, after the
    // progress lines still held for standard output, so that the two keep their order.
    if (BuildFromCons) {
        std::fflush(stdout);
        std::fprintf(stderr, "%s\n", Line.c_str());
    }
}

void TShipwrightForm::BeginLogBatch() {
    for (TMemo* Memo : {Memo2, Memo3}) Memo->Lines()->BeginUpdate();
}

void TShipwrightForm::EndLogBatch() {
    for (TMemo* Memo : {Memo3, Memo2}) Memo->Lines()->EndUpdate();
}

// A memo takes new lines by laying out its whole text again: were that done for every file, a
// build would take time in the square of its files.
void TShipwrightForm::ShowLogBatch() {
    constexpr DWORD ShowInterval = 100;
    const DWORD Now = GetTickCount();
    if (FLogShownAt && Now - *FLogShownAt < ShowInterval) return;
    TMemo* const Memos[] = {Memo2, Memo3};
    for (size_t I = 0; I < std::size(Memos); ++I) {
        TStrings* Lines = Memos[I]->Lines();
        if (Lines->UpdateCount() == 0 || !Memos[I]->Showing() || Lines->Count() == FLogLinesShown[I]) continue;
        FLogLinesShown[I] = Lines->Count();
        FLogShownAt = Now;
        Lines->EndUpdate();
        Lines->BeginUpdate();
    }
}

namespace {

// Whether a file known to be no special file can be read: it opens, and its first byte comes.
// (Opening a pipe could wait for a writer forever.)
bool FirstByteReadable(const String& FileName) {
    const HANDLE File = CreateFile(FileName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (File == INVALID_HANDLE_VALUE) return false;
    char Byte;
    DWORD Read = 0;
    const bool Readable = ReadFile(File, &Byte, 1, &Read, nullptr);
    CloseHandle(File);
    return Readable;
}

bool IsReadable(const String& FileName) { return !IsSpecialFile(FileName) && FirstByteReadable(FileName); }

}  // namespace

bool TShipwrightForm::Verify() {
    using enum TMsgState;
    bool Result = true;
    auto Problem = [&](const String& Msg, TMsgState State) {
        Log(Msg, State);
        ++BuildErrorCount;
        Result = false;
    };
    Log("Verifying Valid INF file", msInformation);
    if (ftp->Checked() && host->Text().empty())
        Problem("FTP Host is empty", msError);
    else if (unc->Checked() && uncdir->Text().empty())
        Problem("UNC directory is empty", msError);
    if (ftp->Checked() && StartsText("http://", BaseAddress()) && SignKeyFile().empty())
        Problem("HTTP base URL " + BaseAddress() + " is plain HTTP and no signing key is set : " +
                    "every client refuses an unsigned control file over plain HTTP",
                msError);
    if (!FInvalidFileCount.empty())
        Problem("The project file's key count of section files is not a number of files : " + FInvalidFileCount, msError);
    if (!eula->Text().empty() && !FileExists(eula->Text()))
        Problem("License agreement file specified cannot be found", msWarning);
    else if (!eula->Text().empty() && !IsReadable(eula->Text()))
        Problem("License agreement file specified cannot be read : " + eula->Text(), msError);
    if (!whatsnew->Text().empty() && !FileExists(whatsnew->Text()))
        Problem("What's new file specified cannot be found", msWarning);
    else if (!whatsnew->Text().empty() && !IsReadable(whatsnew->Text()))
        Problem("What's new file specified cannot be read : " + whatsnew->Text(), msError);
    for (Integer I = 0; I < filelist->Items()->Count(); ++I) {
        const auto* o = static_cast<const TFileObject*>(filelist->Items()->Items(I)->ItemObject());
        if (!o) continue;
        const String Path = "\r\n" + o->fFileName + "\r\n";
        if (IsSpecialFile(o->fFileName)) {
            Problem("File specified : " + Path + "is not a regular file", msError);
            continue;  // its checksum would never be done
        }
        if (!FileExists(o->fFileName))
            Problem("File specified : " + Path + "cannot be found", msWarning);
        else if (!FirstByteReadable(o->fFileName))
            Problem("File specified : " + Path + "cannot be read", msError);
        if (o->fNewSize != 0 && o->fLocalVer.empty())
            Problem("Filesize based update found for : " + Path + "but no local resource specified", msWarning);
        if (o->fLocalVer.empty() && o->NewSum() != 0)
            Problem("Checksum based update found for : " + Path + "but no local resource specified", msWarning);
    }
    if (GetCountfilesInAppComp() > 0 && appcomps->Text().empty())
        Problem("Application update specified but no application components set", msWarning);
    return Result;
}
