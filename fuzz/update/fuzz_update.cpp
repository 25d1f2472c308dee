// libFuzzer target: the update control file reader, and the search for its signature line, take
// any text without crashing or hanging.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "distribution/NetUpdate.h"
#include "distribution/NetUpdateControlFile.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

String Folder(const String& Name) {
    if (Name == "APP") return "/opt/app";
    if (Name == "TMP") return "/tmp/NetUpdate.x";
    if (Name == "SHARE") return "\\\\server\\share";
    if (Name == "LOOP") return "/l/{LOOP}";
    return "";
}

void ReadPath(const TUpdateControlFile& File, const String& Section, const String& Key) {
    ExpandFolderPrefixes(File.Text(Section, Key), Folder);
}

void ReadDate(const TUpdateControlFile& File, const String& Section) {
    TUpdateDateFormat MonthFirst;
    MonthFirst.DateFormat = "m/d/yy";
    MonthFirst.TimeFormat = "hh:nn:ss";
    for (const TUpdateDateFormat& Format : {TUpdateDateFormat(), MonthFirst})
        ParseUpdateDateTime(File.Text(Section, "date"), File.Text(Section, "time"), Format);
}

void ReadVersion(const TUpdateControlFile& File, const String& Section) {
    FileVersionText(ParseFileVersion(File.Text(Section, "newversion")));
    File.Int(Section, "newsize", 0);
    File.Int(Section, "newchecksum", -1);
    ReadPath(File, Section, "localversion");
}

}  // namespace

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    const String Text(reinterpret_cast<const char*>(Data), Size);
    // The line signs what lies before it, with a whole signature or none.
    if (const auto Inline = FindInlineSignature(Text);
        Inline && (Inline->Signed.size() >= Text.size() || !(Inline->Signature.empty() || Inline->Signature.size() == 64)))
        std::abort();
    const TUpdateControlFile File(Text);
    File.Text("update", "signature");
    File.MultiLine("update", "descr");
    ReadDate(File, "update");
    ReadVersion(File, "update");
    File.Flag("application", "appupdate");
    for (const char* Key : {"appname", "appcomps"}) ReadPath(File, "application", Key);
    for (const char* Key : {"htmldlg", "runbefore", "showURL", "runafter"}) ReadPath(File, "action", Key);
    File.MultiLine("action", "query");
    for (const String& Section : File.FileSections(File.Int("files", "count", 0))) {
        for (const char* Key : {"url", "targetdir"}) ReadPath(File, Section, Key);
        ReadDate(File, Section);
        ReadVersion(File, Section);
        File.Flag(Section, "compressed");
        File.Flag(Section, "preselect", true);
        File.Int(Section, "filesize", 0);
    }
}
