#include "platform/win/ShellIcons.h"

#include <fnmatch.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <unordered_map>

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/ShellPrivate.h"

namespace {

constexpr const char* ThemeName = "Adwaita";
constexpr const char* FallbackTheme = "hicolor";
constexpr size_t MaxThemes = 16;  // an inheritance loop in broken index files ends here

std::vector<String> Split(const String& Text, char Separator) {
    std::vector<String> Parts;
    std::stringstream In(Text);
    for (String Part; std::getline(In, Part, Separator);) Parts.push_back(Trim(Part));
    return Parts;
}

String ReadText(const String& FileName) {
    std::ifstream In(FileName, std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

// $XDG_DATA_HOME, then $XDG_DATA_DIRS (relative entries do not count), most important first.
std::vector<String> DataFolders() {
    std::vector<String> Folders{XdgBaseFolder("XDG_DATA_HOME", ".local/share")};
    String Dirs = ShellEnvironment("XDG_DATA_DIRS");
    if (Dirs.empty()) Dirs = "/usr/local/share:/usr/share";
    for (const String& Dir : Split(Dirs, ':'))
        if (!Dir.empty() && Dir[0] == '/') Folders.push_back(ExcludeTrailingPathDelimiter(Dir));
    return Folders;
}

// ---------------------------------------------------------------------------------------------
// The shared MIME database

struct TGlob {
    int Weight = 50;
    String Type;
    String Pattern;
    bool CaseSensitive = false;
};

String AsciiLowerCase(String Text) {
    for (char& C : Text)
        if (C >= 'A' && C <= 'Z') C = char(C - 'A' + 'a');
    return Text;
}

struct TMimeDatabase {
    std::vector<String> Folders;  // <data>/mime
    std::vector<TGlob> Globs;
    std::map<String, String> Icons, GenericIcons;

    explicit TMimeDatabase(const std::vector<String>& DataFolders) {
        for (const String& Data : DataFolders) {
            const String Folder = Data + "/mime";
            if (!DirectoryExists(Folder)) continue;
            Folders.push_back(Folder);
            ReadGlobs(Folder + "/globs2");
            ReadPairs(Folder + "/icons", Icons);
            ReadPairs(Folder + "/generic-icons", GenericIcons);
        }
        IndexGlobs();
    }

    // "weight:type:glob[:flags]" lines.
    void ReadGlobs(const String& FileName) {
        std::ifstream In(FileName);
        for (String Line; std::getline(In, Line);) {
            if (Line.empty() || Line[0] == '#') continue;
            const size_t A = Line.find(':'), B = A == String::npos ? A : Line.find(':', A + 1);
            if (B == String::npos) continue;
            TGlob Glob;
            Glob.Weight = StrToIntDef(Line.substr(0, A), 50);
            Glob.Type = Line.substr(A + 1, B - A - 1);
            Glob.Pattern = Line.substr(B + 1);
            if (const size_t Flags = Glob.Pattern.rfind(':'); Flags != String::npos) {
                Glob.CaseSensitive = Glob.Pattern.find("cs", Flags) != String::npos;
                Glob.Pattern.resize(Flags);
            }
            Globs.push_back(std::move(Glob));
        }
    }

    // "type:value" lines; a more important folder's value stays.
    static void ReadPairs(const String& FileName, std::map<String, String>& Pairs) {
        std::ifstream In(FileName);
        for (String Line; std::getline(In, Line);)
            if (const size_t Colon = Line.find(':'); Colon != String::npos)
                Pairs.emplace(Line.substr(0, Colon), Line.substr(Colon + 1));
    }

    // The heaviest glob that matches, then the longest, then the first.
    String TypeOfName(const String& Name) const {
        const TGlob* Best = nullptr;
        const auto Consider = [&](size_t Index) {
            const TGlob& Glob = Globs[Index];
            if (fnmatch(Glob.Pattern.c_str(), Name.c_str(), Glob.CaseSensitive ? 0 : FNM_CASEFOLD) != 0) return;
            if (!Best || Glob.Weight > Best->Weight ||
                (Glob.Weight == Best->Weight && Glob.Pattern.size() > Best->Pattern.size()) ||
                (Glob.Weight == Best->Weight && Glob.Pattern.size() == Best->Pattern.size() && &Glob < Best))
                Best = &Glob;
        };
        const String Folded = AsciiLowerCase(Name);
        for (const size_t Index : Lookup(Literals, Folded)) Consider(Index);
        for (size_t Dot = Folded.find('.'); Dot != String::npos; Dot = Folded.find('.', Dot + 1))
            for (const size_t Index : Lookup(Extensions, Folded.substr(Dot))) Consider(Index);
        for (const size_t Index : OtherGlobs) Consider(Index);
        return Best ? Best->Type : String();
    }

    // The first <comment> without a language in <folder>/<type>.xml, read once for each type.
    String Comment(const String& Type) const {
        const auto [Known, Added] = Comments.try_emplace(Type);
        if (Added) Known->second = ReadComment(Type);
        return Known->second;
    }

private:
    using TGlobIndex = std::unordered_map<String, std::vector<size_t>>;

    static const std::vector<size_t>& Lookup(const TGlobIndex& Index, const String& Key) {
        static const std::vector<size_t> None;
        const auto Found = Index.find(Key);
        return Found == Index.end() ? None : Found->second;
    }

    // Most globs are a name ("Makefile") or "*" and an extension ("*.tar.gz"): those are found by
    // the name and its extensions, so that a name is matched against a few globs, not all of them.
    void IndexGlobs() {
        for (size_t I = 0; I < Globs.size(); ++I) {
            const String& Pattern = Globs[I].Pattern;
            const bool Ascii = std::all_of(Pattern.begin(), Pattern.end(), [](char C) { return Byte(C) < 0x80; });
            const size_t Wild = Pattern.find_first_of("*?[\\");
            if (Ascii && Wild == String::npos)
                Literals[AsciiLowerCase(Pattern)].push_back(I);
            else if (Ascii && Pattern.size() > 2 && Pattern.compare(0, 2, "*.") == 0 && Wild == 0 &&
                     Pattern.find_first_of("*?[\\", 1) == String::npos)
                Extensions[AsciiLowerCase(Pattern.substr(1))].push_back(I);
            else
                OtherGlobs.push_back(I);
        }
    }

    String ReadComment(const String& Type) const {
        for (const String& Folder : Folders) {
            const String Xml = ReadText(Folder + "/" + Type + ".xml");
            const size_t Start = Xml.find("<comment>");
            const size_t End = Start == String::npos ? Start : Xml.find("</comment>", Start);
            if (End == String::npos) continue;
            String Text = Xml.substr(Start + 9, End - Start - 9);
            for (auto [Entity, Char] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"},
                                        {"&amp;", "&"}})
                Text = StringReplace(Text, Entity, Char, {TReplaceFlag::rfReplaceAll});
            return Text;
        }
        return {};
    }

    TGlobIndex Literals, Extensions;  // by the pattern (and the extension with its dot) in lower case
    std::vector<size_t> OtherGlobs;
    mutable std::map<String, String> Comments;
};

// ---------------------------------------------------------------------------------------------
// The icon theme

struct TIconFolder {
    enum class TKind { Fixed, Scalable, Threshold };
    String Name;
    TKind Kind = TKind::Threshold;
    int Size = 0, MinSize = 0, MaxSize = 0, Threshold = 2;

    bool Matches(int Wanted) const {
        switch (Kind) {
        case TKind::Fixed: return Wanted == Size;
        case TKind::Scalable: return Wanted >= MinSize && Wanted <= MaxSize;
        case TKind::Threshold: return Wanted >= Size - Threshold && Wanted <= Size + Threshold;
        }
        return false;
    }
    int Distance(int Wanted) const {
        const int Low = Kind == TKind::Threshold ? Size - Threshold : Kind == TKind::Fixed ? Size : MinSize;
        const int High = Kind == TKind::Threshold ? Size + Threshold : Kind == TKind::Fixed ? Size : MaxSize;
        return Wanted < Low ? Low - Wanted : Wanted > High ? Wanted - High : 0;
    }
};

struct TIconTheme {
    std::vector<String> Roots;  // <base>/<theme> where the theme is installed
    std::vector<TIconFolder> Folders;
    std::vector<String> Parents;

    // The icon's PNG in this theme nearest to Size: an exact folder first, else the closest.
    String Find(const String& Icon, int Size) const {
        String Closest;
        int Best = INT_MAX;
        for (bool Exact : {true, false})
            for (const TIconFolder& F : Folders) {
                if (Exact != F.Matches(Size) || (!Exact && F.Distance(Size) >= Best)) continue;
                for (const String& Root : Roots) {
                    const String File = Root + "/" + F.Name + "/" + Icon + ".png";
                    if (!FileExists(File)) continue;
                    if (Exact) return File;
                    Closest = File;
                    Best = F.Distance(Size);
                }
            }
        return Closest;
    }
};

std::vector<String> IconBases(const std::vector<String>& DataFolders) {
    std::vector<String> Bases{ShellHomeFolder() + "/.icons"};
    for (const String& Data : DataFolders) Bases.push_back(Data + "/icons");
    return Bases;
}

TIconTheme LoadTheme(const String& Name, const std::vector<String>& Bases) {
    TIconTheme Theme;
    TIniContent Index;
    for (const String& Base : Bases) {
        const String Root = Base + "/" + Name;
        if (!FileExists(Root + "/index.theme")) continue;
        if (Theme.Roots.empty()) Index.Parse(ReadText(Root + "/index.theme"));
        Theme.Roots.push_back(Root);
    }
    auto Read = [&](const String& Section, const char* Key, const String& Default = "") {
        const String* Value = Index.Value(Section, Key);
        return Value ? *Value : Default;
    };
    for (const String& Folder : Split(Read("Icon Theme", "Directories"), ',')) {
        if (Folder.empty() || StrToIntDef(Read(Folder, "Scale", "1"), 1) != 1) continue;
        TIconFolder F;
        F.Name = Folder;
        F.Size = StrToIntDef(Read(Folder, "Size"), 0);
        F.MinSize = StrToIntDef(Read(Folder, "MinSize"), F.Size);
        F.MaxSize = StrToIntDef(Read(Folder, "MaxSize"), F.Size);
        F.Threshold = StrToIntDef(Read(Folder, "Threshold"), 2);
        const String Kind = Read(Folder, "Type", "Threshold");
        F.Kind = Kind == "Fixed" ? TIconFolder::TKind::Fixed
               : Kind == "Scalable" ? TIconFolder::TKind::Scalable : TIconFolder::TKind::Threshold;
        Theme.Folders.push_back(F);
    }
    for (const String& Parent : Split(Read("Icon Theme", "Inherits"), ','))
        if (!Parent.empty()) Theme.Parents.push_back(Parent);
    return Theme;
}

// What the shell reads for one set of data folders, with the answers it has found.
struct TDesktop {
    TMimeDatabase Mime;
    std::vector<TIconTheme> Themes;  // the theme, what it inherits, then hicolor
    std::map<String, bool> HasIcon;
    std::map<std::pair<String, int>, String> IconFiles;

    explicit TDesktop(const std::vector<String>& Folders) : Mime(Folders) {
        // The theme and what it inherits, breadth first and each once; hicolor always comes last.
        const std::vector<String> Bases = IconBases(Folders);
        std::vector<String> Names{ThemeName};
        for (size_t I = 0; I < Names.size() && I < MaxThemes; ++I) {
            TIconTheme Theme = LoadTheme(Names[I], Bases);
            for (const String& Parent : Theme.Parents)
                if (Parent != FallbackTheme && std::find(Names.begin(), Names.end(), Parent) == Names.end())
                    Names.push_back(Parent);
            if (!Theme.Roots.empty()) Themes.push_back(std::move(Theme));
        }
        if (TIconTheme Last = LoadTheme(FallbackTheme, Bases); !Last.Roots.empty()) Themes.push_back(std::move(Last));
    }

    String IconFile(const String& Icon, int Size) {
        auto [It, Added] = IconFiles.try_emplace({Icon, Size});
        if (Added)
            for (const TIconTheme& Theme : Themes)
                if (!(It->second = Theme.Find(Icon, Size)).empty()) break;
        return It->second;
    }

    bool Has(const String& Icon) {
        auto [It, Added] = HasIcon.try_emplace(Icon, false);
        if (Added) It->second = !IconFile(Icon, 32).empty();
        return It->second;
    }
};

std::mutex DesktopLock;

// Called with DesktopLock held: the desktop of the current data folders.
TDesktop& Desktop() {
    static std::unique_ptr<TDesktop> Current;
    static String Key;
    const std::vector<String> Folders = DataFolders();
    String NewKey = ShellHomeFolder();
    for (const String& F : Folders) NewKey += ":" + F;
    if (!Current || NewKey != Key) {
        Current = std::make_unique<TDesktop>(Folders);
        Key = NewKey;
    }
    return *Current;
}

}  // namespace

String ShellMimeType(const String& FileName, bool Folder, bool Executable) {
    if (Folder) return "inode/directory";
    std::lock_guard Guard(DesktopLock);
    const String Type = Desktop().Mime.TypeOfName(ExtractFileName(FileName));
    if (!Type.empty()) return Type;
    return Executable ? "application/x-executable" : "application/octet-stream";
}

String ShellTypeName(const String& MimeType) {
    std::lock_guard Guard(DesktopLock);
    String Name = Desktop().Mime.Comment(MimeType);
    if (!Name.empty() && Name[0] >= 'a' && Name[0] <= 'z') Name[0] = char(Name[0] - 'a' + 'A');
    return Name;
}

String ShellIconName(const String& MimeType, bool Open) {
    std::lock_guard Guard(DesktopLock);
    TDesktop& D = Desktop();
    std::vector<String> Names;
    if (MimeType == "inode/directory") Names = Open ? std::vector<String>{"folder-open", "folder"} : std::vector<String>{"folder"};
    if (auto It = D.Mime.Icons.find(MimeType); It != D.Mime.Icons.end()) Names.push_back(It->second);
    Names.push_back(StringReplace(MimeType, "/", "-", {TReplaceFlag::rfReplaceAll}));
    if (auto It = D.Mime.GenericIcons.find(MimeType); It != D.Mime.GenericIcons.end()) Names.push_back(It->second);
    Names.push_back(MimeType.substr(0, MimeType.find('/')) + "-x-generic");
    for (const String& Name : Names)
        if (D.Has(Name)) return Name;
    return {};
}

String ShellIconFile(const String& IconName, int Size) {
    if (IconName.empty()) return {};
    std::lock_guard Guard(DesktopLock);
    return Desktop().IconFile(IconName, Size);
}
