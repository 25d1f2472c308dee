// The project log and the check a build runs before it prepares anything.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <unordered_map>

#include "builder/UShipwright.h"
#include "platform/cabinet/CabFormat.h"
#include "platform/cabinet/CabinetClient.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Kernel32.h"

void TShipwrightForm::Log(const String& Msg, TMsgState MsgState) {
    static const char* const Prefixes[] = {"[Informational message] [", "[Warning message] [", "[Error message] ["};
    const String Line = Prefixes[Integer(MsgState)] + LogTimeText() + "] : " + Msg;
    if (!BuildFromCons) {
        Memo2->Lines()->Add(Line);
        return;
    }
    // A console build has no log page: its log lines go where the caller reads errors, after the
    // progress lines still held for standard output, so that the two keep their order.
    if (FConsoleLines) FConsoleLines->Log.Add(Line);
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", Line.c_str());
}

// A build logs many lines a millisecond: their time is written once for each millisecond.
const String& TShipwrightForm::LogTimeText() {
    const TDateTime At = Now();
    const double Millisecond = std::floor(double(At) * MSecsPerDay);
    if (Millisecond != FLogTimeAt) {
        FLogTimeAt = Millisecond;
        FLogTimeText = DateTimeToStr(At);
    }
    return FLogTimeText;
}

void TShipwrightForm::BeginLogBatch() {
    for (TMemo* Memo : {Memo2, Memo3}) Memo->Lines()->BeginUpdate();
    // What the memos show is not yet the batch's lines, whatever their count: a build clears the
    // last build's output and may come to as many lines before its transfer.
    std::fill(std::begin(FLogLinesShown), std::end(FLogLinesShown), -1);
}

void TShipwrightForm::EndLogBatch() {
    for (TMemo* Memo : {Memo3, Memo2}) Memo->Lines()->EndUpdate();
}

// A memo takes new lines by laying out its whole text again: were that done for every file, a
// build would take time in the square of its files.
void TShipwrightForm::ShowLogBatch() {
    constexpr DWORD ShowInterval = 100;
    if (FLogShownAt && GetTickCount() - *FLogShownAt < ShowInterval) return;
    ShowLogLines();
}

void TShipwrightForm::ShowLogLines() {
    const DWORD Now = GetTickCount();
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

// An entry's file as a problem shows it, on a line of its own.
String ShownPath(const TFileObject& Entry) { return "\r\n" + Entry.fFileName + "\r\n"; }

// Whether a file known to be no special file can be read: it opens, and its first byte comes.
// (Opening a pipe could wait for a writer forever.) The system's own calls: the check of many
// files pays no handle table, and a folder found in its place fails the read.
bool FirstByteReadable(const String& FileName) {
    const int File = ::open(NormalizePath(FileName).c_str(), O_RDONLY | O_CLOEXEC);
    if (File < 0) return false;
    char Byte;
    const long Read = ReadOnce(File, &Byte, 1);
    ::close(File);
    return Read >= 0;
}

bool IsReadable(const String& FileName) { return !IsSpecialFile(FileName) && FirstByteReadable(FileName); }

// The longest file name a folder takes, and how much longer than the name its temporary name is
// while it is written: ".name.XXXXXX" for a saved or uploaded file, "name.<number>.part" for a CAB
// being packed.
constexpr size_t MaxFileNameBytes = 255, SaveTemporaryBytes = 8, CabTemporaryBytes = 16;

// What the update client does with an entry that names no target folder; empty when it needs none
// (an application component goes to the application's folder, a patch is applied where it is).
String WithoutTargetFolder(const TFileObject& o) {
    if (!o.fTargetDir.empty() || o.FIncludeAppComps) return {};
    const String Extension = UpperCase(ExtractFileExt(UploadName(&o)));
    if (Extension == ".PAT") return {};
    if (Extension == ".CAB") return "has no target folder : the update client unpacks its CAB into its current folder";
    return "has no target folder : the update client leaves it in its download folder (its temporary folder unless "
           "UseWinTempDir is off) and installs it nowhere";
}

bool IsHostName(const String& Host) {
    if (StartsStr("[", Host))  // an IPv6 address
        return Host.size() > 2 && EndsStr("]", Host) &&
               Host.find_first_not_of("0123456789abcdefABCDEF:.", 1) == Host.size() - 1;
    return std::all_of(Host.begin(), Host.end(), [](char C) {
        return std::isalnum(static_cast<unsigned char>(C)) || C == '-' || C == '.' || static_cast<unsigned char>(C) >= 0x80;
    });
}

}  // namespace

String BaseUrlProblem(const String& Url) {
    const String Text = Trim(Url);
    const size_t Scheme = Text.find("://");
    const String Rest = Scheme == String::npos ? Text : Text.substr(Scheme + 3);
    const String Authority = Rest.substr(0, Rest.find('/'));
    const size_t Colon = Authority.rfind(':');
    const bool HasPort = Colon != String::npos && Authority.find(']', Colon) == String::npos;
    const String Host = HasPort ? Authority.substr(0, Colon) : Authority, Port = HasPort ? Authority.substr(Colon + 1) : "";
    // "mailto:x", "javascript:x": another kind of address, written without "//".
    const bool OtherScheme = Scheme == String::npos ? !Port.empty() && !std::isdigit(static_cast<unsigned char>(Port[0]))
                                                    : !SameText(Text.substr(0, Scheme), "http") &&
                                                          !SameText(Text.substr(0, Scheme), "https");
    if (OtherScheme) return "only http and https addresses serve the update client";
    if (std::any_of(Rest.begin(), Rest.end(), [](char C) { return static_cast<unsigned char>(C) < 0x20 || C == 0x7F; }))
        return "it holds a control character";
    if (Rest.find_first_of("?#") != String::npos) return "a '?' or '#' in it would cut the file names off its addresses";
    if (Authority.find('@') != String::npos) return "it names a login, which the update client does not take from an address";
    if (Host.empty()) return "it names no host";
    if (!IsHostName(Host)) return "its host " + Host + " is no host name";
    if (HasPort && Port.empty()) return "it names no port after its ':'";
    if (HasPort && (Port.size() > 5 || Port.find_first_not_of("0123456789") != String::npos || StrToInt(Port) < 1 ||
                    StrToInt(Port) > 65535))
        return "its port " + Port + " is not a number from 1 to 65535";
    return {};
}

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
    if (ftp->Checked() && Trim(baseurl->Text()).empty())
        Problem("HTTP base URL is empty : every address of the control file would be a bare file name, which no "
                "client can download",
                msError);
    else if (const String Fault = BaseUrlProblem(baseurl->Text()); ftp->Checked() && !Fault.empty())
        Problem("HTTP base URL " + baseurl->Text() + " : " + Fault + " : no client could download a file of the release",
                msError);
    else if (ftp->Checked() && StartsText("http://", BaseAddress()) && SignKeyFile().empty())
        Problem("HTTP base URL " + BaseAddress() + " is plain HTTP and no signing key is set : " +
                    "every client refuses an unsigned control file over plain HTTP",
                msError);
    for (const String& Fault : FProjectFileFaults) Problem(Fault, msError);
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
        // One look at the file tells a device or pipe, a file and nothing (or a folder) apart.
        const Integer Attributes = FileGetAttr(o->fFileName);
        if (Attributes != -1 && (Attributes & faSysFile)) {
            Problem("File specified : " + ShownPath(*o) + "is not a regular file", msError);
            continue;  // its checksum would never be done
        }
        if (Attributes == -1 || (Attributes & faDirectory))
            Problem("File specified : " + ShownPath(*o) + "cannot be found", msWarning);
        else if (!FirstByteReadable(o->fFileName))
            Problem("File specified : " + ShownPath(*o) + "cannot be read", msError);
        if (o->fNewSize != 0 && o->fLocalVer.empty())
            Problem("Filesize based update found for : " + ShownPath(*o) + "but no local resource specified",
                    msWarning);
        if (o->fLocalVer.empty() && o->NewSum() != 0)
            Problem("Checksum based update found for : " + ShownPath(*o) + "but no local resource specified",
                    msWarning);
    }
    VerifyPublishing(Problem);
    if (GetCountfilesInAppComp() > 0 && appcomps->Text().empty())
        Problem("Application update specified but no application components set", msWarning);
    return Result;
}

// What the release would lose or get wrong: members that no CAB takes or that its client refuses,
// two files under one name, names whose temporary names no folder takes; and where an entry would
// end up nowhere.
void TShipwrightForm::VerifyPublishing(const std::function<void(const String&, TMsgState)>& Problem) {
    using enum TMsgState;
    std::unordered_map<String, String> Uploads;  // the source of each upload name, by its name folded
    const String ControlFile = ChangeFileExt(CurrentProjectName, ".INF");
    auto Upload = [&](const String& Name, const String& Source, size_t TemporaryBytes) {
        const auto [Known, Added] = Uploads.try_emplace(AnsiUpperCase(Name), Source);
        if (!Added && Known->second != Source)
            Problem("Two files would be uploaded as " + Name + " : \r\n" + Known->second + "\r\n" + Source, msError);
        if (AnsiSameText(Name, ControlFile) || AnsiSameText(Name, ControlFile + ".sig"))
            Problem("File specified : \r\n" + Source + "\r\nwould be uploaded as " + Name +
                        ", the name of the control file or its signature : one would overwrite the other",
                    msError);
        if (Name.size() + TemporaryBytes > MaxFileNameBytes)
            Problem("File name too long to upload : \r\n" + Name + "\r\nits temporary name while it is written would pass " +
                        IntToStr(Integer(MaxFileNameBytes)) + " bytes",
                    msError);
    };
    for (TEdit* Edit : {eula, whatsnew})
        if (!Edit->Text().empty()) Upload(ExtractFileName(Edit->Text()), Edit->Text(), SaveTemporaryBytes);
    const TFileObject* Entry = nullptr;
    std::unordered_map<String, String> Members;  // the source of each member name of the CAB, by its name
    for (Integer I = 0; I < filelist->Items()->Count(); ++I) {
        const TFileObject* o = FileObjectOf(I);
        if (!o) continue;
        if (filelist->Items()->Items(I)->Level() == 0) {
            Entry = o;
            Members = decltype(Members)();  // clear() would wipe every bucket the largest CAB so far needed
            Upload(UploadName(o), o->fFileName, o->fCompressed == 1 ? CabTemporaryBytes : SaveTemporaryBytes);
            const Integer MemberCount = o->fCompressed == 1 ? GetCabFiles(I)->Count() : 0;
            if (o->fCompressed == 1 && MemberCount == 0)
                Problem("CAB entry : " + ShownPath(*o) + "has no members : its CAB would be empty", msError);
            if (size_t(MemberCount) > CabMaxFiles)
                Problem("CAB entry : " + ShownPath(*o) + "has " + FormatFloat("#,##0", MemberCount) +
                            " members : a CAB holds at most " + FormatFloat("#,##0", double(CabMaxFiles)) + " files",
                        msError);
            if (const String Note = WithoutTargetFolder(*o); !Note.empty())
                Log("File specified : " + ShownPath(*o) + Note, msWarning);
        } else if (!Entry) {
            Problem("CAB member : " + ShownPath(*o) + "stands before every entry : no CAB takes it", msError);
        } else if (Entry->fCompressed != 1) {
            Problem("CAB member : " + ShownPath(*o) + "is listed under " + Entry->fFileName +
                        ", which is not packed into a CAB : " + "no CAB takes it",
                    msError);
        } else if (const String Name = ExtractFileName(o->fFileName); !IsSafeStoredName(Name)) {
            Problem("CAB member : " + ShownPath(*o) +
                        "has a control character or ':' in its name : the update client refuses to "
                        "unpack it",
                    msError);
        } else if (const auto [Known, Added] = Members.try_emplace(Name, o->fFileName);
                   !Added && Known->second != o->fFileName) {
            Problem("Two CAB members would be packed as " + Name + " into " + UploadName(Entry) + " : \r\n" +
                        Known->second + "\r\n" + o->fFileName + "\r\nthe update client would keep only the second",
                    msError);
        }
    }
}
