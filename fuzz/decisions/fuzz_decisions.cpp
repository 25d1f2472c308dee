// libFuzzer target: the update client's decisions after the control file is read. The input is a
// control file, fetched as a file update from a small installed tree in the scratch folder (an
// installed program with a version record, a text file, and a newer program and text beside
// them): the version check, the file sections, which files are new (by date, size, checksum,
// version and the application's handlers), which downloads arrive and are checked against their
// sizes and hashes, where they go and which are application components. The section "fuzz" of the
// same text sets the client's options. Every path of the control file is kept inside the tree
// (absolute paths become relative to it, ".." is taken out, folder prefixes name its folders),
// as the tree is all the harness installs; the tree is laid out again for every input.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "distribution/NetUpdate.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/VersionStamp.h"

namespace {

namespace fs = std::filesystem;

// Says nothing and answers no.
class TSilentUI : public TNetUpdateUI {
public:
    void ShowMessage(const String&) override {}
    bool Confirm(const String&) override { return false; }
    void ShowError(const String&) override {}
    bool WhatsNew(const TWhatsNewDialogInfo&) override { return false; }
    bool EULA(const TEULADialogInfo&) override { return false; }
    bool ShowHTMLDialog(const String&) override { return false; }
    void ShowProgress(bool) override {}
    void UpdateProgress(const String&, const String&, Integer, Integer) override {}
    void TerminateApplication() override {}
};

// Folder prefixes name folders of the tree; the temporary one stays the client's own.
class TTreeUpdate : public TNetUpdate {
public:
    using TNetUpdate::TNetUpdate;
    String ConvertPrefix(const String& Prefix) override {
        if (Prefix == "TMP") return TNetUpdate::ConvertPrefix(Prefix);
        if (Prefix == "APP") return "app";
        for (const char* Known : {"WIN", "SYS", "DOC", "PF", "LAD", "APPDATA"})
            if (Prefix == Known) return "folders/" + Prefix;
        return "folders/other";
    }
};

// A path of the control file as a path inside the tree (the current folder).
void KeepInTree(TObject*, String& Path) {
    for (char& C : Path)
        if (C == '\\') C = '/';
    for (size_t At; (At = Path.find("..")) != String::npos;) Path.replace(At, 2, "__");
    Path.erase(0, Path.find_first_not_of('/'));
}

// An ELF file carrying our programs' version note.
std::string StampedProgram(std::uint16_t Major, std::uint16_t Minor) {
    const VersionStamp::TInfo Info{{Major, Minor, 0, 0}, {{"FileVersion", "fuzz"}}};
    const std::vector<unsigned char> Record = VersionStamp::Record(Info);
    std::string File(192, '\0');
    const auto Put = [&](size_t At, std::uint64_t Value, int Bytes) {
        if (File.size() < At + Bytes) File.resize(At + Bytes);
        for (int I = 0; I < Bytes; ++I) File[At + I] = char(Value >> (8 * I));
    };
    Put(0, 0x464C457F, 4);                    // "\x7F" "ELF"
    Put(4, 2, 1);                             // 64-bit
    Put(5, 1, 1);                             // little-endian
    Put(0x28, 64, 8);                         // section headers at 64
    Put(0x3A, 64, 2);                         // of 64 bytes each
    Put(0x3C, 2, 2);                          // the empty one and the note
    Put(64 + 64 + 4, 7, 4);                   // SHT_NOTE
    Put(64 + 64 + 0x18, 192, 8);              // at 192
    Put(64 + 64 + 0x20, 24 + Record.size(), 8);
    Put(192, 11, 4);                          // "Shipwright" and its zero
    Put(196, Record.size(), 4);
    Put(200, VersionStamp::NoteType, 4);
    File.resize(204);
    File += std::string("Shipwright\0", 12);
    File.append(Record.begin(), Record.end());
    return File;
}

String Tree;
std::string InstalledProgram, NewProgram;

void Write(const fs::path& Path, const std::string& Content) {
    fs::create_directories(Path.parent_path());
    std::ofstream(Path, std::ios::binary) << Content;
    // A fixed age, so that date decisions do not follow the clock.
    fs::last_write_time(Path, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(std::chrono::sys_days{std::chrono::year{2024} / 6 / 1})));
}

void LayOutTree() {
    fs::remove_all(Tree);
    const fs::path Root(Tree);
    Write(Root / "app/app.exe", InstalledProgram);
    Write(Root / "app/readme.txt", "Version 2\n");
    Write(Root / "dist/app.exe", NewProgram);
    Write(Root / "dist/readme.txt", "Version 3, with notes\n");
    Write(Root / "dist/patch.PAT", "patch");
}

}  // namespace

void FuzzSetUp() {
    Tree = ScratchFolder() + "/tree";
    InstalledProgram = StampedProgram(2, 4);
    NewProgram = StampedProgram(3, 0);
    fs::create_directories(Tree);
    fs::current_path(Tree);
    static TSilentUI UI;
    SetNetUpdateUI(&UI);
}

void FuzzInput(const std::uint8_t* Data, std::size_t Size) {
    LayOutTree();
    const String Text(reinterpret_cast<const char*>(Data), Size);
    Write(fs::path(Tree) / "dist/update.inf", Text);
    const TUpdateControlFile Options(Text);

    TTreeUpdate Update(nullptr);
    Update.SetUpdateType(TNetUpdateType::fileUpdate);
    Update.SetUpdateUpdate(TNetUpdateUpdate::wuuSilent);
    Update.SetURL("dist/update.inf");
    Update.SetVersionCheck(Options.Flag("fuzz", "always") ? TNetUpdateVersionCheck::vcAlways
                                                          : TNetUpdateVersionCheck::vcUpdateOnly);
    Update.SetUseCRC32(Options.Flag("fuzz", "crc32"));
    Update.SetExtractCAB(Options.Flag("fuzz", "extractcab"));
    Update.SetHideURLInLogFile(Options.Flag("fuzz", "hideurl"));
    Update.SetMaxFileSize(1 << 20);
    Update.OnConvertPrefix = KeepInTree;
    Update.OnStatus = [](TObject*, const String&, Integer, Integer) {};
    Update.OnFileVersionCheck = [](TObject*, const String& NewVersion, const String&, bool& IsNew) {
        IsNew = NewVersion.size() % 2 == 0;
    };
    Update.OnGetFileList = [](TObject*, TStringList* List) {
        for (Integer I = 0; I < List->Count(); ++I)
            if (StartsStr("-", List->Strings(I))) List->SetStrings(I, "");
    };

    if (Update.GetControlFile() != 0) return;
    if (!Options.Flag("fuzz", "force") && Update.DoVersionCheck() == 7) return;
    if (Update.GetFileDetails() <= 0 || Update.ProcessFileDetails() != 0) return;
    (void)Update.FileList()->TotalSize();
    Update.GetFileUpdates();
    (void)Update.AppNeedsRestart();
    Update.StopConnection();
}
