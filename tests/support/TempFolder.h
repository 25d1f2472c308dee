// A private temporary folder for one test, removed with everything in it at the end.
#pragma once
#include <string>
#include <vector>

class TTempFolder {
public:
    TTempFolder();
    ~TTempFolder();
    TTempFolder(const TTempFolder&) = delete;
    TTempFolder& operator=(const TTempFolder&) = delete;

    const std::string& Path() const { return FPath; }
    // The path of Name inside the folder.
    std::string File(const std::string& Name) const { return FPath + "/" + Name; }
    // Writes a file inside the folder, creating its subfolders.
    void Write(const std::string& Name, const std::string& Content) const;
    std::string Read(const std::string& Name) const;
    bool Exists(const std::string& Name) const;

private:
    std::string FPath;
};

std::string ReadFileText(const std::string& Path);
// The paths under Folder, walked while another process may be adding and removing them: what
// vanishes during the walk is left out instead of ending it. Empty when Folder does not exist.
std::vector<std::string> PathsUnder(const std::string& Folder);
void WriteFileText(const std::string& Path, const std::string& Content);
