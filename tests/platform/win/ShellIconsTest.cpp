// MIME types and theme icons read from a small desktop made by the fixture: its own MIME
// database and icon themes under a private XDG data folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "platform/win/ShellIcons.h"
#include "tests/support/TempFolder.h"

namespace {

class ShellIconsTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* Name : Variables) {
            if (const char* Value = std::getenv(Name)) Saved[Name] = Value;
            unsetenv(Name);
        }
        setenv("HOME", Folder.Path().c_str(), 1);
        setenv("XDG_DATA_DIRS", (Folder.Path() + "/share").c_str(), 1);
        Folder.Write("share/mime/globs2",
                     "# weight:type:glob\n"
                     "50:text/plain:*.txt\n"
                     "80:text/x-special:special.txt\n"
                     "50:application/x-tar:*.tar\n"
                     "50:application/x-compressed-tar:*.tar.gz\n"
                     "50:text/x-c++src:*.C:cs\n"
                     "50:text/x-csrc:*.c\n"
                     "50:text/x-makefile:Makefile\n"
                     "10:text/x-readme:README*\n"
                     "50:text/troff:*.[1-9]\n"
                     "40:application/x-first:*.dup\n"
                     "40:application/x-second:*.dup\n"
                     "50:application/gzip:*.gz\n");
        Folder.Write("share/mime/icons", "text/x-special:special-icon\n");
        Folder.Write("share/mime/generic-icons", "application/x-compressed-tar:package-x-generic\n");
        Folder.Write("share/mime/text/plain.xml",
                     "<mime-type type=\"text/plain\">\n  <comment xml:lang=\"de\">Text</comment>\n"
                     "  <comment>plain text &amp; more</comment>\n</mime-type>\n");
        Theme("Adwaita", "Inherits=Parent\n", {{"16x16/mimetypes", "Fixed", 16}, {"32x32/mimetypes", "Fixed", 32},
                                                {"16x16/places", "Fixed", 16}});
        Theme("Parent", "", {{"48x48/mimetypes", "Fixed", 48}});
        Theme("hicolor", "", {{"22x22/apps", "Threshold", 22}});
        for (const char* Icon : {"Adwaita/16x16/mimetypes/text-plain.png", "Adwaita/32x32/mimetypes/text-plain.png",
                                 "Adwaita/16x16/places/folder.png", "Parent/48x48/mimetypes/package-x-generic.png",
                                 "hicolor/22x22/apps/special-icon.png", "Adwaita/16x16/mimetypes/video-x-generic.svg"})
            Folder.Write(String("share/icons/") + Icon, "png");
    }
    void TearDown() override {
        for (const char* Name : Variables) unsetenv(Name);
        for (const auto& [Name, Value] : Saved) setenv(Name.c_str(), Value.c_str(), 1);
    }

    struct TFolder {
        const char* Name;
        const char* Type;
        int Size;
    };
    void Theme(const String& Name, const String& Extra, std::initializer_list<TFolder> Folders) {
        String Index = "[Icon Theme]\nName=" + Name + "\n" + Extra + "Directories=";
        String Sections;
        for (const TFolder& F : Folders) {
            Index += String(F.Name) + ",";
            Sections += "\n[" + String(F.Name) + "]\nSize=" + std::to_string(F.Size) + "\nType=" + F.Type + "\n";
        }
        Folder.Write("share/icons/" + Name + "/index.theme", Index + "\n" + Sections);
    }
    String Icon(const char* Path) { return Folder.Path() + "/share/icons/" + Path; }

    static constexpr const char* Variables[] = {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
    TTempFolder Folder;
    std::map<String, String> Saved;
};

TEST_F(ShellIconsTest, TypesComeFromTheBestMatchingGlob) {
    const struct {
        const char* Name;
        bool Folder, Executable;
        const char* Type;
    } Cases[] = {
        {"/any/notes.txt", false, false, "text/plain"},
        {"NOTES.TXT", false, false, "text/plain"},                      // globs ignore case...
        {"main.C", false, false, "text/x-c++src"},                       // ...unless marked "cs"
        {"main.c", false, false, "text/x-csrc"},
        {"special.txt", false, false, "text/x-special"},                 // the heavier glob
        {"backup.tar.gz", false, false, "application/x-compressed-tar"},  // the longer pattern
        {"backup.tar", false, false, "application/x-tar"},
        {"page.gz", false, false, "application/gzip"},
        {"makefile", false, false, "text/x-makefile"},                   // a whole name
        {"README.txt", false, false, "text/plain"},                      // the heavier of two kinds
        {"README", false, false, "text/x-readme"},
        {"ls.1", false, false, "text/troff"},
        {".txt", false, false, "text/plain"},
        {"twice.DUP", false, false, "application/x-first"},              // of equals the first
        {"archive.gz.tar", false, false, "application/x-tar"},
        {"run", false, true, "application/x-executable"},
        {"data.bin", false, false, "application/octet-stream"},
        {"notes.txt", true, false, "inode/directory"},
    };
    for (const auto& C : Cases) EXPECT_EQ(ShellMimeType(C.Name, C.Folder, C.Executable), C.Type) << C.Name;
    EXPECT_EQ(ShellTypeName("text/plain"), "Plain text & more") << "the comment without a language";
    EXPECT_EQ(ShellTypeName("text/x-special"), "");
}

TEST_F(ShellIconsTest, IconsComeFromTheThemeItsParentsAndHicolor) {
    const std::pair<const char*, const char*> Names[] = {
        {"text/plain", "text-plain"},                       // the type's own icon
        {"application/x-compressed-tar", "package-x-generic"},  // its generic icon, from the parent theme
        {"text/x-special", "special-icon"},                 // the database's icon, from hicolor
        {"inode/directory", "folder"},
        {"video/mp4", ""},                                  // only an SVG: nothing we can draw
    };
    for (const auto& [Type, Name] : Names) EXPECT_EQ(ShellIconName(Type), Name) << Type;
    EXPECT_EQ(ShellIconName("inode/directory", true), "folder") << "no open folder in the theme";

    EXPECT_EQ(ShellIconFile("text-plain", 16), Icon("Adwaita/16x16/mimetypes/text-plain.png"));
    EXPECT_EQ(ShellIconFile("text-plain", 30), Icon("Adwaita/32x32/mimetypes/text-plain.png")) << "the nearest size";
    EXPECT_EQ(ShellIconFile("package-x-generic", 16), Icon("Parent/48x48/mimetypes/package-x-generic.png"));
    EXPECT_EQ(ShellIconFile("special-icon", 24), Icon("hicolor/22x22/apps/special-icon.png")) << "within the threshold";
    EXPECT_EQ(ShellIconFile("no-such-icon", 16), "");
}

TEST_F(ShellIconsTest, AnotherDesktopIsReadWhenTheFoldersChange) {
    EXPECT_EQ(ShellMimeType("a.txt", false, false), "text/plain");
    TTempFolder Other;
    Other.Write("share/mime/globs2", "50:text/x-other:*.txt\n");
    setenv("XDG_DATA_DIRS", (Other.Path() + "/share").c_str(), 1);
    EXPECT_EQ(ShellMimeType("a.txt", false, false), "text/x-other");
    EXPECT_EQ(ShellIconName("text/plain"), "") << "no theme there";
}

}  // namespace
