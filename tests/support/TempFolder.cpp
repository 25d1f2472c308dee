#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

TTempFolder::TTempFolder() {
    const char* Base = std::getenv("TMPDIR");
    std::string Template = std::string(Base && *Base ? Base : "/tmp") + "/shipwright-test-XXXXXX";
    if (!mkdtemp(Template.data())) throw std::runtime_error("cannot create a temporary folder");
    FPath = Template;
}

TTempFolder::~TTempFolder() {
    std::error_code Ignored;
    std::filesystem::remove_all(FPath, Ignored);
}

void TTempFolder::Write(const std::string& Name, const std::string& Content) const {
    std::filesystem::create_directories(std::filesystem::path(File(Name)).parent_path());
    WriteFileText(File(Name), Content);
}

std::string TTempFolder::Read(const std::string& Name) const { return ReadFileText(File(Name)); }

bool TTempFolder::Exists(const std::string& Name) const { return std::filesystem::exists(File(Name)); }

std::string ReadFileText(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    if (!In) throw std::runtime_error("cannot read " + Path);
    std::ostringstream Out;
    Out << In.rdbuf();
    return Out.str();
}

void WriteFileText(const std::string& Path, const std::string& Content) {
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out << Content;
    if (!Out) throw std::runtime_error("cannot write " + Path);
}

namespace {
void CollectPathsUnder(const std::filesystem::path& Folder, std::vector<std::string>& Paths) {
    std::error_code Error;
    std::filesystem::directory_iterator Walk(Folder, Error);
    for (const std::filesystem::directory_iterator End; !Error && Walk != End; Walk.increment(Error)) {
        Paths.push_back(Walk->path().string());
        std::error_code Ignored;
        if (Walk->is_directory(Ignored) && !Walk->is_symlink(Ignored)) CollectPathsUnder(Walk->path(), Paths);
    }
}
}  // namespace

std::vector<std::string> PathsUnder(const std::string& Folder) {
    std::vector<std::string> Paths;
    CollectPathsUnder(Folder, Paths);
    return Paths;
}
