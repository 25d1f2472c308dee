#include "platform/rtl/IniSectionFile.h"

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr std::string_view UTF8BOM = "\xEF\xBB\xBF";
constexpr Int64 ChunkSize = 64 * 1024;

// Collects the lines of the first section named Section, header included; blank lines are left
// out, as the parser leaves them out.
class TSectionCollector {
public:
    explicit TSectionCollector(const String& Section) : FWanted(AnsiUpperCase(Trim(Section))) {}

    // False once the section has ended: nothing after it is wanted.
    bool Line(std::string_view Line) {
        Line = TrimView(Line);
        if (Line.empty()) return true;
        if (Line.front() == '[' && Line.back() == ']') {
            if (FInside) return false;
            FInside = AnsiUpperCase(String(TrimView(Line.substr(1, Line.size() - 2)))) == FWanted;
        }
        if (FInside) FText.append(Line).push_back('\n');
        return true;
    }
    const String& Text() const { return FText; }

private:
    String FWanted;
    bool FInside = false;
    String FText;
};

// Feeds Collector the file's lines (ended by CR, LF or both) until it has what it wants.
void StreamLines(const String& FileName, TSectionCollector& Collector) {
    if (!FileExists(FileName)) return;
    TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
    const Int64 Size = File.Size();
    String Chunk(size_t(std::min(Size, ChunkSize)), '\0');
    String Pending;  // the start of a line that runs on into the next chunk
    for (Int64 Done = 0; Done < Size;) {
        const Int64 Count = std::min(Size - Done, ChunkSize);
        File.ReadBuffer(Chunk.data(), Count);
        std::string_view Rest(Chunk.data(), size_t(Count));
        if (Done == 0 && Rest.starts_with(UTF8BOM)) Rest.remove_prefix(UTF8BOM.size());
        Done += Count;
        for (size_t End; (End = FindLineBreak(Rest)) != std::string_view::npos;) {
            if (Pending.empty()) {
                if (!Collector.Line(Rest.substr(0, End))) return;
            } else {
                Pending.append(Rest.substr(0, End));
                if (!Collector.Line(Pending)) return;
                Pending.clear();
            }
            // The blank lines after a line go with its break.
            Rest.remove_prefix(SkipLineBreaks(Rest, End));
        }
        Pending.append(Rest);
    }
    Collector.Line(Pending);
}

}  // namespace

TIniSectionFile::TIniSectionFile(const String& AFileName, const String& ASection)
    : TCustomIniFile(AFileName), FSection(ASection) {
    TSectionCollector Collector(ASection);
    StreamLines(AFileName, Collector);
    FContent.Parse(Collector.Text());
}

String TIniSectionFile::ReadString(const String& Section, const String& Ident, const String& Default) {
    const String* Value = FContent.Value(Section, Ident);
    return Value ? *Value : Default;
}

void TIniSectionFile::ReadSection(const String& Section, TStrings* Strings) { FContent.ReadSection(Section, Strings); }

void TIniSectionFile::ReadSections(TStrings* Strings) { FContent.ReadSections(Strings); }

void TIniSectionFile::ReadSectionValues(const String& Section, TStrings* Strings) {
    FContent.ReadSectionValues(Section, Strings);
}

void TIniSectionFile::WriteString(const String&, const String&, const String&) { RefuseWrite(); }

void TIniSectionFile::EraseSection(const String&) { RefuseWrite(); }

void TIniSectionFile::DeleteKey(const String&, const String&) { RefuseWrite(); }

void TIniSectionFile::UpdateFile() { RefuseWrite(); }

void TIniSectionFile::RefuseWrite() const {
    throw EIniFileException("Section " + FSection + " of " + FileName() + " is open for reading only");
}
