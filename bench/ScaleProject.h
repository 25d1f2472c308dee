// Projects of many small files for the benchmarks of opening and building at scale: the first
// tenth of the files packed into one CAB entry (its own file first), every other file an entry of
// its own, uploaded to a local release folder. The files are made up (1 to 4 KiB, half random, half
// text) or copied from a corpus that every Debian machine has (the regular files below /usr/share
// of at most 256 KiB, in name order); they lie in folders of PerFolder files, or all in one.
#pragma once
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/win/Registry.h"
#include "tests/support/ScopedVariable.h"
#include "tests/support/TempFolder.h"

namespace scale {

namespace fs = std::filesystem;

// Settings, registry and temporary files of the builder stay in a private folder, which also
// holds the projects.
struct TPrivateHome {
    TTempFolder Home, Registry;
    const TScopedVariable ConfigHome{"XDG_CONFIG_HOME", Home.File("config")};
    const TScopedVariable TempDir{"TMPDIR", Home.Path()};
    TPrivateHome() { SetRegistryFolder(Registry.Path()); }
    ~TPrivateHome() { SetRegistryFolder(""); }
};

inline TPrivateHome& Home() {
    static TPrivateHome Instance;
    return Instance;
}

enum class TSource { Made, UsrShare };

class TProject {
public:
    TProject(const fs::path& Work, int Count, int PerFolder, TSource Source) : FWork(Work) {
        fs::create_directories(Work / "release");
        const std::vector<fs::path> Corpus = Source == TSource::UsrShare ? UsrShareFiles(Count) : std::vector<fs::path>{};
        std::mt19937 Random(42);
        for (int I = 0; I < Count; ++I) {
            const fs::path Folder = Work / "files" / ("d" + std::to_string(I / PerFolder));
            if (I % PerFolder == 0) fs::create_directories(Folder);
            if (Source == TSource::UsrShare) {
                // Names of their own: the release folder takes every file by its name alone.
                const fs::path Copy = Folder / (std::to_string(I) + "-" + Corpus[size_t(I)].filename().string());
                fs::copy_file(Corpus[size_t(I)], Copy);
                Files.push_back(Copy.string());
            } else {
                static const char* const Extensions[] = {".txt", ".dat", ".dll", ".png", ".html"};
                const fs::path File = Folder / ("file" + std::to_string(I) + Extensions[I % 5]);
                const size_t Size = 1024 + Random() % 3072;
                std::string Content(Size, ' ');
                for (size_t At = 0; At < Size / 2; ++At) Content[At] = char(Random());
                for (size_t At = Size / 2; At < Size; ++At) Content[At] = "update file "[At % 12];
                std::ofstream(File, std::ios::binary) << Content;
                Files.push_back(File.string());
            }
            Bytes += fs::file_size(Files.back());
        }
        WriteProjectFile();
    }
    ~TProject() { fs::remove_all(FWork); }
    TProject(const TProject&) = delete;
    TProject& operator=(const TProject&) = delete;

    std::string ProjectFile() const { return (FWork / "project.SWProj").string(); }
    fs::path Release() const { return FWork / "release"; }
    size_t CabMembers() const { return Files.size() / 10; }
    size_t EntryCount() const { return Files.size() - CabMembers() + (CabMembers() > 0); }

    std::vector<std::string> Files;
    std::uintmax_t Bytes = 0;

private:
    static std::vector<fs::path> UsrShareFiles(int Count) {
        std::vector<fs::path> Found;
        std::error_code Error;
        for (auto It = fs::recursive_directory_iterator("/usr/share", fs::directory_options::skip_permission_denied, Error);
             It != fs::recursive_directory_iterator(); It.increment(Error))
            if (It->is_regular_file(Error) && !It->is_symlink(Error) && It->file_size(Error) <= (256u << 10))
                Found.push_back(It->path());
        std::sort(Found.begin(), Found.end());
        if (Found.size() < size_t(Count)) std::abort();
        Found.resize(size_t(Count));
        return Found;
    }

    void WriteProjectFile() const {
        std::string Sections;
        int Index = 0;
        const auto Section = [&](const std::string& Url, const char* Keys) {
            Sections += "[file" + std::to_string(Index++) + "]\r\nurl=" + Url + "\r\n" + Keys + "\r\n";
        };
        if (CabMembers() > 0) Section(Files.front(), "compressed=1\r\nupdate=4\r\n");
        for (size_t I = 0; I < Files.size(); ++I) Section(Files[I], I < CabMembers() ? "level=1\r\n" : "update=4\r\n");
        std::ofstream(ProjectFile(), std::ios::binary)
            << "[upload]\r\nunc=1\r\nuncdir=" + Release().string() + "\r\n\r\n[version]\r\nupdate=12\r\n\r\n[files]\r\ncount=" +
                   std::to_string(Index) + "\r\n\r\n" + Sections;
    }

    fs::path FWork;
};

}  // namespace scale
