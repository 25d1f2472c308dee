// The application menu, the quick access toolbar and the caption buttons, the recent-project
// list, the about window and the developer guide.
#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "builder/UAboutForm.h"
#include "builder/UShipwright.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Process.h"

namespace {

const String RecentSection = "Recent Projects";

// How many projects the recent list keeps, the most recent ones: [Project Settings]
// RecentProjectCount, 10 unless the settings file gives another number.
size_t RecentProjectLimit(TCustomIniFile& Ini) {
    return size_t(std::max(0, Ini.ReadInteger("Project Settings", "RecentProjectCount", 10)));
}

// The settings file holds a value on one line: a path with a line break stays in the menu only.
bool SettingsFileCanHold(const String& Path) { return !HasLineBreak(Path); }

}  // namespace

String TRecentKeys::KeyFor(const String& Path) {
    // No "=" in a key: the list is read back by cutting each line at its first one; and no ';' or
    // '[' to start it, so that the line reads neither as a comment nor as a section.
    String Name = Trim(ExtractFileName(Path));
    for (char& C : Name)
        if (C == '=') C = '_';
    if (!Name.empty() && (Name.front() == ';' || Name.front() == '[')) Name.front() = '_';
    String Key = Name;
    Integer& Number = FNextNumber[AnsiUpperCase(Name)];
    if (Number == 0) Number = 2;
    while (!FTaken.insert(AnsiUpperCase(Key)).second) Key = Name + " (" + IntToStr(Number++) + ")";
    return Key;
}

bool TShipwrightForm::AddRecentMenuItem(const String& Path) {
    if (!FRecentTitles.insert(Path).second) return false;
    VazPreviewMenu1->SubMenuItems()->Add()->SetTitle(Path);
    return true;
}

// The list runs from the least recently used project to the most recent: an opened project goes
// last, one the list holds already moves there, and the cap drops from the front.
void TShipwrightForm::AddToRecentProject(const String& Path) {
    auto* Items = VazPreviewMenu1->SubMenuItems();
    if (!AddRecentMenuItem(Path)) {
        const Integer Last = Items->Count() - 1;
        Integer Index = Last;
        while (Index >= 0 && Items->GetItem(Index)->Title() != Path) --Index;
        if (Index == Last) return;
        Items->GetItem(Index)->SetIndex(Last);
    }
    TMemIniFile Ini(SettingsFileName());
    for (size_t Limit = RecentProjectLimit(Ini); size_t(Items->Count()) > Limit;) {
        FRecentTitles.erase(Items->GetItem(0)->Title());
        Items->Delete(0);
    }
    Ini.EraseSection(RecentSection);
    TRecentKeys Keys;
    for (Integer I = 0; I < Items->Count(); ++I) {
        const String& Title = Items->GetItem(I)->Title();
        if (SettingsFileCanHold(Title)) Ini.WriteString(RecentSection, Keys.KeyFor(Title), QuotedIniText(Title));
    }
    Ini.UpdateFile();
}

// The list is read as the settings file holds it, its most recent projects up to the limit, in
// place of what it held; nothing is written back.
void TShipwrightForm::LoadRecentProjects() {
    VazPreviewMenu1->SubMenuItems()->Clear();
    FRecentTitles.clear();
    const String FileName = SettingsFileName();
    if (!FileExists(FileName)) return;
    TMemIniFile Ini(FileName);
    TStringList Lines;
    Ini.ReadSectionValues(RecentSection, &Lines);
    std::vector<String> Paths;
    std::unordered_set<String> Seen;
    for (Integer I = 0; I < Lines.Count(); ++I) {
        const String Line = Lines.Strings(I);
        const Integer Equals = Pos("=", Line);
        String Path = UnquotedIniText(Equals < 0 ? Line : Line.substr(size_t(Equals) + 1));
        if (Seen.insert(Path).second) Paths.push_back(std::move(Path));
    }
    const size_t Limit = RecentProjectLimit(Ini);
    for (size_t I = Paths.size() > Limit ? Paths.size() - Limit : 0; I < Paths.size(); ++I) AddRecentMenuItem(Paths[I]);
}

void TShipwrightForm::VazPreviewMenu1SubMenuItemClick(TObject*, Integer, Integer SubMenuItemIndex) {
    auto* Items = VazPreviewMenu1->SubMenuItems();
    if (SubMenuItemIndex >= 0 && SubMenuItemIndex < Items->Count())
        OpenExistingProject(Items->GetItem(SubMenuItemIndex)->Title());
}

void TShipwrightForm::ShowAbout() {
    if (frmab) return;
    auto* About = new TShipwrightAboutForm(this);
    About->OnClose = [this](TObject* Sender, TCloseAction& Action) { AboutFormClose(Sender, Action); };
    About->Show();
    About->SetStyle(VazFormStyler1->Style());
    frmab = true;
}

void TShipwrightForm::OpenDevGuide() {
    if (FileExists(DevGuidePath)) {
        // An absolute path never reads as an option of the opener.
        std::error_code Error;
        const String Guide = std::filesystem::absolute(DevGuidePath, Error).string();
        if (!StartDetachedProcess({"xdg-open", Guide}, ""))
            Log("The developers guide could not be opened: " + Guide, TMsgState::msError);
        return;
    }
    VazTaskDialog1->SetTitle("Developers guide");
    VazTaskDialog1->SetContent("The developers guide can not be found, please specify the path in the Project Settings");
    VazTaskDialog1->SetIcon(TTaskDialogIcon::tiWarning);
    VazTaskDialog1->SetCommonButtons(TCommonButtons{TCommonButton::cbOK});
    VazTaskDialog1->Execute();
    VazTaskDialog1->SetCommonButtons(TCommonButtons{TCommonButton::cbYes, TCommonButton::cbNo});
}

void TShipwrightForm::BindWindowHandlers() {
    const std::function<void()> MenuCommands[] = {
        [this] { CreateNewProject(); },     [this] { OpenExistingProject(""); },
        [this] { SaveCurrentProject(); },   [this] { SaveCurrentProjectAs(); },
        [this] { BuildProject1Click(this); }, [this] { ShowAbout(); },
        [this] { OpenDevGuide(); },         [this] { CloseShipwright(); },
    };
    for (Integer I = 0; I < VazPreviewMenu1->MenuItems()->Count() && I < Integer(std::size(MenuCommands)); ++I)
        VazPreviewMenu1->MenuItems()->GetItem(I)->OnClick = [Command = MenuCommands[I]](TObject*) { Command(); };
    VazPreviewMenu1->Buttons()->GetItem(0)->OnClick = [this](TObject*, TButtonCollectionItem*) { OpenSettings(); };
    VazPreviewMenu1->OnSubMenuItemClick = [this](TObject* Sender, Integer Item, Integer SubItem) {
        VazPreviewMenu1SubMenuItemClick(Sender, Item, SubItem);
    };

    const std::pair<const char*, std::function<void()>> QuickButtons[] = {
        {"VazGlowButton7", [this] { CreateNewProject(); }},
        {"VazGlowButton9", [this] { OpenExistingProject(""); }},
        {"VazGlowButton10", [this] { SaveCurrentProject(); }},
        {"VazGlowButton13", [this] { SaveCurrentProjectAs(); }},
        {"VazGlowButton11", [this] { VazGlowButton6Click(this); }},
        {"VazGlowButton12", [this] { CloseShipwright(); }},
    };
    for (const auto& [Name, Command] : QuickButtons)
        if (auto* Button = dynamic_cast<TVazGlowButton*>(FindComponent(Name)))
            Button->OnClick = [Run = Command](TObject*) { Run(); };
    VazToolBarPager1->OnCloseButtonClick = [this](TObject*) { CloseShipwright(); };
    VazToolBarPager1->OnHelpClick = [this](TObject*) { ShowAbout(); };

    BindTrayHandlers();
}
