// Editing a project of many files in the window (bench/ScaleProject.h, 100 files a folder), against
// a Qt 6 window doing the same edits the cheapest way it can. Both windows are shown (ours on the
// headless display, Qt's offscreen) with a list of the files, the two drop-down reference lists of
// the entries, the control-file preview and the project log; the entry in the middle of the list is
// the selected one.
//
// BM_Keystroke: one character typed into the selected entry's description: the entry and its items
// in both reference lists follow at once; the preview (the control file written to disk and shown)
// follows once the typing pauses, which each side does untimed after the keystroke.
// BM_LocalVersionKeystroke: the same for the entry's local version, which names its items in the
// reference lists: both lists rename the item.
// BM_Select: the entry after the selected one selected, and back the next time; its values fill
// the page's fields.
// BM_Save: the project saved (into a copy of its file): the project file and the control file.
// BM_Remove: the selected entry removed; the item before it is selected next.
// BM_RemoveCab: the CAB entry (the first tenth of the files are its members) removed, with its
// members; us_per_member is the time per member (the window is opened again, untimed, after each).
// BM_Add: 1,000 new files added with "Add" (then taken out again, untimed); BM_Drop: the same files
// dropped on the list (Qt's drop handler does what its "Add" does).
// BM_LogLine: one line added to a project log already holding as many lines as the project files,
// with the log page shown on both sides.
// The Qt side keeps the entries in a plain array, updates the one row or item an edit touches, hashes
// each file once while its stamp (QFileInfo) stays the same, as ours does, and writes the whole
// preview (QSaveFile, QPlainTextEdit::setPlainText) for each edit but a keystroke, whose preview
// waits on a timer for the typing to pause, as ours does. Both sides write the preview of an edit
// on a thread of their own from a copy of the entries, and show it once they wait for it (the
// pause after a keystroke, untimed); a save writes it at once on both.
//
// Aims: the time per entry (us_per_entry) at 10,000 and 100,000 within 2 times the time per entry at
// 1,000, a keystroke and every edit within 50 ms at 100,000 entries. After the table, the heap each
// side holds per entry with 10,000 files open (and 100,000 with --heap-at-100000) against one file
// open, right after opening and after a round of edits (each of the above, the preview written),
// each measured alone in a process of its own (aim: at most 1.5 KiB). The window's build of 10,000
// files is
// measured by bench_build_scale (BM_WindowBuild against BM_ConsoleBuild).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMimeDatabase>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <utility>
#include <thread>
#include <optional>
#include <mutex>
#include <condition_variable>
#include <memory>
#include <string>
#include <vector>

#include "bench/ChildProcess.h"
#include "bench/HeapInUse.h"
#include "bench/ProjectWindow.h"
#include "bench/RatioReporter.h"
#include "bench/ScaleProject.h"
#include "builder/UShipwright.h"
#include "platform/forms/Forms.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/UserTesting.h"

namespace {

namespace fs = std::filesystem;
using TClock = std::chrono::steady_clock;

constexpr int WindowWidth = 777, WindowHeight = 542;  // the main window's client size
constexpr int PerFolder = 100;
constexpr int AddedFiles = 1000;

using scale::Home;

const scale::TProject& Project(int Count) {
    static std::map<int, std::unique_ptr<scale::TProject>> Made;
    auto& Slot = Made[Count];
    if (!Slot)
        Slot = std::make_unique<scale::TProject>(Home().Home.File("project-" + std::to_string(Count)), Count, PerFolder,
                                                 scale::TSource::Made);
    return *Slot;
}

// The files "Add" takes: made once, apart from every project.
const std::vector<std::string>& FilesToAdd() {
    static const scale::TProject Added(Home().Home.File("added"), AddedFiles, PerFolder, scale::TSource::Made);
    return Added.Files;
}

double Seconds(TClock::time_point Start) { return std::chrono::duration<double>(TClock::now() - Start).count(); }

// ---------------------------------------------------------------------------------------------
// Ours

class TOurs {
public:
    explicit TOurs(const std::string& ProjectFile) : Window(ProjectFile) { SelectMiddle(); }
    Integer Entries() { return Form->UpdateList->Items()->Count(); }

    void Keystroke() { Form->descrip->SetText(Form->descrip->Text() + "a"); }
    void LocalVersionKeystroke() { Form->localvers->SetText(Form->localvers->Text() + "a"); }
    Integer CabMembers() { return Form->GetCabFiles(0)->Count(); }
    void Select() {
        const Integer Middle = Form->filelist->Items()->Count() / 2;
        Form->filelist->SetSelectedItemIndex(Form->filelist->SelectedItemIndex() == Middle ? Middle + 1 : Middle);
    }
    void Save() {
        if (!EndsStr(".saved", CurrentProjectPath)) {
            const String Copy = CurrentProjectPath + ".saved";
            std::filesystem::copy_file(CurrentProjectPath, Copy, std::filesystem::copy_options::overwrite_existing);
            Form->UpdateCurrentProject(Copy);
        }
        Form->SaveCurrentProject();
    }
    // The question whether to remove the CAB's files is answered Yes.
    void RemoveCab() {
        Form->filelist->SetSelectedItemIndex(0);
        Application->SetUnattended(false);
        Form->VazGlowButton3Click(Form->VazGlowButton3);
        Application->SetUnattended(true);
    }
    void Drop() {
        TStringList Names;
        for (const std::string& File : FilesToAdd()) Names.Add(File);
        Form->filelistDragDrop(Form->filelist, &Names, 0, 0);
    }
    void PauseTyping() { Form->WritePendingPreview(); }
    void Remove() { Form->VazGlowButton3Click(Form->VazGlowButton3); }
    void Add() {
        std::vector<String> Files(FilesToAdd().begin(), FilesToAdd().end());
        Form->AddFiles(Files);
    }
    void TakeOutAdded() {
        TVazSmoothListBoxItems* Items = Form->filelist->Items();
        for (Integer I = 0; I < AddedFiles; ++I) {
            delete Form->FileObjectOf(Items->Count() - 1);
            Items->Delete(Items->Count() - 1);
        }
        Form->SynchronizeLists();
        SelectMiddle();
    }
    void FillLog(Integer Lines) {
        Form->VazToolBarPager1->SetActivePage(Form->VazPage5);
        Form->Update();
        for (Integer I = Form->Memo2->Lines()->Count(); I < Lines; ++I) LogLine();
    }
    void LogLine() { Form->Log("Updating INF file", TMsgState::msInformation); }
    void SelectMiddle() {
        Form->filelist->SetSelectedItemIndex(Form->filelist->Items()->Count() / 2);
        Form->Update();
    }

private:
    TProjectWindow Window;
    TShipwrightForm* const Form = Window.Form;
    // Answers a question the window asks with its default button.
    TApplicationEvents Answers{nullptr};
    const bool AnswersSet = [this] {
        Answers.OnIdle = [this](TObject*, bool& Done) {
            TCustomForm* Active = Screen->ActiveForm();
            if (!Active || Active == Form) return;
            Done = false;
            TestKeys({VK_RETURN});
        };
        return true;
    }();
};

// ---------------------------------------------------------------------------------------------
// Qt

QString Shortened(const QString& Name) { return Name.size() > 25 ? Name.left(25) + " ..." : Name; }

class TQt {
public:
    explicit TQt(const std::string& ProjectFile) : FInf(QString::fromStdString(ProjectFile + ".qt.INF")) {
        auto* Page = new QWidget;
        auto* Layout = new QHBoxLayout(Page);
        auto* Side = new QVBoxLayout;
        Layout->addWidget(List);
        Layout->addLayout(Side);
        for (QWidget* W : std::initializer_list<QWidget*>{UpdateList, UpdateListLocal, Description, LocalVersion, Preview, LogView})
            Side->addWidget(W);
        Window.setCentralWidget(Page);
        Window.resize(WindowWidth, WindowHeight);
        List->setUniformItemSizes(true);
        List->setIconSize({25, 25});
        Preview->setReadOnly(true);
        LogView->setReadOnly(true);
        PreviewTimer.setSingleShot(true);
        PreviewTimer.setInterval(300);
        QObject::connect(&PreviewTimer, &QTimer::timeout, [this] { WritePreview(); });

        QSettings Ini(QString::fromStdString(ProjectFile), QSettings::IniFormat);
        const int Count = Ini.value("files/count").toInt();
        std::vector<QListWidgetItem*> Rows;
        for (int I = 0; I < Count; ++I) {
            const QString Section = "file" + QString::number(I) + "/";
            const QString Url = Ini.value(Section + "url").toString();
            if (Url.isEmpty()) continue;
            const bool Member = Ini.value(Section + "level").toInt() != 0;
            Rows.push_back(Row(Url, Member));
            if (!Member) Entries.push_back({Url, QFileInfo(Url).fileName(), {}, {}});
        }
        for (QListWidgetItem* R : Rows) List->addItem(R);
        for (QListWidgetItem* R : Rows)
            if (R->data(Qt::UserRole + 1).toBool()) R->setHidden(true);
        for (const TEntry& E : Entries) {
            UpdateList->addItem(E.LocalVer);
            UpdateListLocal->addItem(E.LocalVer);
        }
        Window.show();
        SelectMiddle();
        WritePreviewNow();
        Window.grab();
    }
    ~TQt() {
        {
            const std::lock_guard Guard(Lock);
            Stopping = true;
        }
        Changed.notify_all();
        if (Worker.joinable()) Worker.join();
    }
    Integer Entries_() const { return Integer(Entries.size()); }

    void Keystroke() {
        Entries[Selected].Descr += 'a';
        Description->setText(Entries[Selected].Descr);
        Log("Updating Project to file : " + Entries[Selected].File);
        PreviewTimer.start();
    }
    void LocalVersionKeystroke() {
        QString& LocalVer = Entries[Selected].LocalVer;
        LocalVer += 'a';
        LocalVersion->setText(LocalVer);
        UpdateList->setItemText(Selected, LocalVer);
        UpdateListLocal->setItemText(Selected, LocalVer);
        Log("Updating Project to file : " + Entries[Selected].File);
        PreviewTimer.start();
    }
    void PauseTyping() {
        if (PreviewTimer.isActive()) WritePreview();
        WaitForPreview();
    }
    Integer CabMembers() const { return List->count() - Integer(Entries.size()); }
    void Select() {
        const Integer Middle = Integer(Entries.size()) / 2;
        Selected = Selected == Middle ? Middle + 1 : Middle;
        List->setCurrentRow(RowOf(Selected));
        Description->setText(Entries[Selected].Descr);
        LocalVersion->setText(Entries[Selected].LocalVer);
        Log("Updating File to Project : " + Entries[Selected].File);
    }
    // The project file's entries as the project keeps them, then the control file.
    void Save() {
        QString Text = "[files]\r\ncount=" + QString::number(Entries.size()) + "\r\n";
        for (size_t I = 0; I < Entries.size(); ++I) {
            const TEntry& E = Entries[I];
            Text += "\r\n[file" + QString::number(I) + "]\r\nurl=" + E.File + "\r\nlocalver=" + E.LocalVer +
                    "\r\ntargetdir=" + E.TargetDir + "\r\ndescr=" + E.Descr + "\r\n";
        }
        QSaveFile Out(FInf + ".SWProj");
        if (Out.open(QIODevice::WriteOnly)) {
            Out.write(Text.toUtf8());
            Out.commit();
        }
        WritePreviewNow();
    }
    // The CAB entry's row and its members' rows go in one removal.
    void RemoveCab() {
        Log("Deleting file : " + Entries.front().File);
        List->model()->removeRows(0, CabMembers() + 1);
        UpdateList->removeItem(0);
        UpdateListLocal->removeItem(0);
        Entries.erase(Entries.begin());
        Selected = 0;
        List->setCurrentRow(-1);
        WritePreview();
    }
    void Drop() { Add(); }
    void Remove() {
        Log("Deleting file : " + Entries[Selected].File);
        delete List->takeItem(RowOf(Selected));
        UpdateList->removeItem(Selected);
        UpdateListLocal->removeItem(Selected);
        Entries.erase(Entries.begin() + Selected);
        Selected = std::max(0, Selected - 1);
        WritePreview();
    }
    // The new rows and items go in as one insertion each: every insertion walks the persistent
    // indexes of the hidden rows.
    void Add() {
        QStringList Names;
        const int First = List->count();
        for (const std::string& File : FilesToAdd()) {
            const QString Path = QString::fromStdString(File);
            Entries.push_back({Path, QFileInfo(Path).fileName(), "{app}", {}});
            Names.append(Shortened(Entries.back().LocalVer));
        }
        List->addItems(Names);
        for (int I = 0; I < AddedFiles; ++I) Dress(List->item(First + I), Entries[Entries.size() - AddedFiles + I].File);
        QStringList LocalVers;
        for (size_t I = Entries.size() - AddedFiles; I < Entries.size(); ++I) LocalVers.append(Entries[I].LocalVer);
        UpdateList->addItems(LocalVers);
        UpdateListLocal->addItems(LocalVers);
        for (size_t I = Entries.size() - AddedFiles; I < Entries.size(); ++I) Log("Adding new file : " + Entries[I].File);
        Selected = Integer(Entries.size()) - 1;
        List->setCurrentRow(List->count() - 1);
        WritePreview();
    }
    void TakeOutAdded() {
        for (int I = 0; I < AddedFiles; ++I) {
            delete List->takeItem(List->count() - 1);
            UpdateList->removeItem(UpdateList->count() - 1);
            UpdateListLocal->removeItem(UpdateListLocal->count() - 1);
            Entries.pop_back();
        }
        SelectMiddle();
    }
    void FillLog(Integer Lines) {
        for (Integer I = LogView->blockCount(); I < Lines; ++I) LogLine();
    }
    void LogLine() { Log("Updating INF file"); }

private:
    struct TEntry {
        QString File, LocalVer, TargetDir, Descr;
    };
    struct THashed {
        QDateTime Modified;
        qint64 Size = -1;
        QString Hash;
    };

    QListWidgetItem* Row(const QString& Path, bool Member) {
        auto* Item = new QListWidgetItem(Shortened(QFileInfo(Path).fileName()));
        Dress(Item, Path);
        Item->setData(Qt::UserRole + 1, Member);
        return Item;
    }
    // The icon of the file's kind and its size.
    void Dress(QListWidgetItem* Item, const QString& Path) {
        const QFileInfo Info(Path);
        const QMimeType Type = Mime.mimeTypeForFile(Info, QMimeDatabase::MatchExtension);
        auto Icon = Icons.find(Type.name());
        if (Icon == Icons.end())
            Icon = Icons.insert(Type.name(), QIcon::fromTheme(Type.iconName(), QIcon::fromTheme(Type.genericIconName())));
        Item->setIcon(*Icon);
        Item->setData(Qt::UserRole, Info.size());
    }
    // The list row of an entry: the rows hidden under the CAB entry come before the rest.
    int RowOf(Integer Entry) const { return Entry == 0 ? 0 : Entry + (List->count() - Integer(Entries.size())); }
    void SelectMiddle() {
        Selected = Integer(Entries.size()) / 2;
        List->setCurrentRow(RowOf(Selected));
        Description->setText(Entries[Selected].Descr);
    }
    QString Hash(const QString& File) {
        const QFileInfo Info(File);
        THashed& Known = Hashes[File];
        if (Known.Size == Info.size() && Known.Modified == Info.lastModified()) return Known.Hash;
        QFile In(File);
        QCryptographicHash Sum(QCryptographicHash::Sha256);
        if (In.open(QIODevice::ReadOnly)) Sum.addData(&In);
        Known = {Info.lastModified(), Info.size(), QString::fromLatin1(Sum.result().toHex())};
        return Known.Hash;
    }
    void Log(const QString& Line) {
        LogView->appendPlainText("[Informational message] [" + QDateTime::currentDateTime().toString() + "] : " + Line);
    }
    // The control file's text; on the preview's thread, or on this one while that one is idle.
    QString ControlFileText(const std::vector<TEntry>& Of) {
        QString Text = "[update]\r\nunconditional=1\r\n\r\n[files]\r\ncount=" + QString::number(Of.size()) + "\r\n";
        for (size_t I = 0; I < Of.size(); ++I) {
            const TEntry& E = Of[I];
            Text += "\r\n[file" + QString::number(I + 1) + "]\r\nurl=" + QFileInfo(E.File).fileName() + "\r\n";
            if (!E.LocalVer.isEmpty()) Text += "localversion=" + E.LocalVer + "\r\n";
            if (!E.TargetDir.isEmpty()) Text += "targetdir=" + E.TargetDir + "\r\n";
            if (!E.Descr.isEmpty()) Text += "descr=" + E.Descr + "\r\n";
            Text += "sha256=" + Hash(E.File) + "\r\n";
        }
        QSaveFile Out(FInf);
        if (Out.open(QIODevice::WriteOnly)) {
            Out.write(Text.toUtf8());
            Out.commit();
        }
        return Text;
    }
    // An edit hands a copy of the entries (their strings shared) to the preview's thread, as the
    // window does; the preview shows the newest text once the window waits for it.
    void WritePreview() {
        PreviewTimer.stop();
        Log("Updating INF file");
        {
            const std::lock_guard Guard(Lock);
            Waiting = Entries;
        }
        Changed.notify_all();
        if (!Worker.joinable()) Worker = std::thread([this] { WritePreviews(); });
    }
    void WritePreviewNow() {
        PreviewTimer.stop();
        Log("Updating INF file");
        WaitForPreview();
        Preview->setPlainText(ControlFileText(Entries));
    }
    void WaitForPreview() {
        std::unique_lock Guard(Lock);
        Changed.wait(Guard, [this] { return !Running && !Waiting; });
        if (Written) Preview->setPlainText(*std::exchange(Written, std::nullopt));
    }
    void WritePreviews() {
        std::unique_lock Guard(Lock);
        while (true) {
            Changed.wait(Guard, [this] { return Stopping || Waiting; });
            if (Stopping) return;
            const std::vector<TEntry> Of = std::move(*std::exchange(Waiting, std::nullopt));
            Running = true;
            Guard.unlock();
            QString Text = ControlFileText(Of);
            Guard.lock();
            Running = false;
            Written = std::move(Text);
            Changed.notify_all();
        }
    }

    QMainWindow Window;
    QListWidget* List = new QListWidget;
    QComboBox* UpdateList = new QComboBox;
    QComboBox* UpdateListLocal = new QComboBox;
    QLineEdit* Description = new QLineEdit;
    QLineEdit* LocalVersion = new QLineEdit;
    QPlainTextEdit* Preview = new QPlainTextEdit;
    QPlainTextEdit* LogView = new QPlainTextEdit;
    QTimer PreviewTimer;
    QMimeDatabase Mime;
    QHash<QString, QIcon> Icons;  // by kind
    QHash<QString, THashed> Hashes;
    std::vector<TEntry> Entries;
    Integer Selected = 0;
    QString FInf;
    std::mutex Lock;
    std::condition_variable Changed;
    std::optional<std::vector<TEntry>> Waiting;
    std::optional<QString> Written;
    bool Running = false, Stopping = false;
    std::thread Worker;
};

// ---------------------------------------------------------------------------------------------

// One window of each side at a time, kept for the benchmarks of its size and closed before the
// application object goes.
template <typename TSide>
std::unique_ptr<TSide>& OpenWindow() {
    static std::unique_ptr<TSide> Open;
    return Open;
}

template <typename TSide>
TSide& Window(int Files) {
    std::unique_ptr<TSide>& Open = OpenWindow<TSide>();
    static int OpenFiles = 0;
    if (!Open || OpenFiles != Files) {
        Open.reset();
        Open = std::make_unique<TSide>(Project(Files).ProjectFile());
        OpenFiles = Files;
    }
    return *Open;
}

template <typename TSide>
Integer EntriesOf(TSide& W) {
    if constexpr (std::is_same_v<TSide, TQt>) return W.Entries_();
    else return W.Entries();
}

template <typename TSide>
void Measure(benchmark::State& State, Integer PerEntryCount, const std::function<void(TSide&)>& Edit,
             const std::function<void(TSide&)>& Undo = nullptr) {
    TSide& W = Window<TSide>(int(State.range(0)));
    double Total = 0;
    for (auto _ : State) {
        const auto Start = TClock::now();
        Edit(W);
        const double Taken = Seconds(Start);
        State.SetIterationTime(Taken);
        Total += Taken;
        if (Undo) Undo(W);
    }
    State.counters["entries"] = double(PerEntryCount ? PerEntryCount : EntriesOf(W));
    State.counters["us_per_entry"] = benchmark::Counter(Total * 1e6 / State.counters["entries"], benchmark::Counter::kAvgIterations);
}

template <typename TSide>
void Keystroke(benchmark::State& State) {
    Measure<TSide>(State, 0, [](TSide& W) { W.Keystroke(); }, [](TSide& W) { W.PauseTyping(); });
}
template <typename TSide>
void LocalVersionKeystroke(benchmark::State& State) {
    Measure<TSide>(State, 0, [](TSide& W) { W.LocalVersionKeystroke(); }, [](TSide& W) { W.PauseTyping(); });
}
template <typename TSide>
void Select(benchmark::State& State) {
    Measure<TSide>(State, 0, [](TSide& W) { W.Select(); });
}
template <typename TSide>
void Save(benchmark::State& State) {
    Measure<TSide>(State, 0, [](TSide& W) { W.Save(); });
}
template <typename TSide>
void Remove(benchmark::State& State) {
    Measure<TSide>(State, 0, [](TSide& W) { W.Remove(); });
}
template <typename TSide>
void RemoveCab(benchmark::State& State) {
    double Total = 0;
    Integer Members = 0;
    for (auto _ : State) {
        TSide& W = Window<TSide>(int(State.range(0)));
        Members = W.CabMembers();
        const auto Start = TClock::now();
        W.RemoveCab();
        const double Taken = Seconds(Start);
        State.SetIterationTime(Taken);
        Total += Taken;
        OpenWindow<TSide>().reset();
    }
    State.counters["members"] = double(Members);
    State.counters["us_per_member"] = benchmark::Counter(Total * 1e6 / Members, benchmark::Counter::kAvgIterations);
}
template <typename TSide>
void Drop(benchmark::State& State) {
    Measure<TSide>(State, 0, [](TSide& W) { W.Drop(); }, [](TSide& W) { W.TakeOutAdded(); });
}
template <typename TSide>
void Add(benchmark::State& State) {
    Measure<TSide>(State, 0, [](TSide& W) { W.Add(); }, [](TSide& W) { W.TakeOutAdded(); });
}
template <typename TSide>
void LogLine(benchmark::State& State) {
    Window<TSide>(int(State.range(0))).FillLog(Integer(State.range(0)));
    Measure<TSide>(State, Integer(State.range(0)), [](TSide& W) { W.LogLine(); });
}

constexpr const char* HeapOption = "--heap-per-entry=";
// 1,000 files are too few: what the window makes once for its first hundreds of files (slabs, the
// shaped texts' cache) shows as a hundred bytes and more an entry. 100,000 files take four minutes
// more, so they are measured when asked for.
constexpr const char* LargeHeapOption = "--heap-at-100000";

// The heap a window holds open with Files files, less what it holds open with one file, per file
// more; Edited: after a round of every edit the benchmarks time.
template <typename TSide>
size_t BytesPerEntry(int Files, bool Edited) {
    // The files are made first, as they are not the window's, and left to settle, as a project's
    // files have: the sums of files changed within the last two seconds are not kept.
    for (const int Made : {1, Files}) Project(Made);
    FilesToAdd();
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    const auto HeapOfWindow = [Edited](int Files) {
        const std::string ProjectFile = Project(Files).ProjectFile();
        const size_t Start = HeapInUse();
        TSide W(ProjectFile);
        if (Edited && Files > 1) {
            for (int I = 0; I < 10; ++I) W.Keystroke(), W.LocalVersionKeystroke();
            W.PauseTyping();
            W.Select();
            W.Save();
            W.Drop();
            W.TakeOutAdded();
            W.Remove();
            W.RemoveCab();
            W.PauseTyping();
        }
        return HeapInUse() - Start;
    };
    HeapOfWindow(1);  // what is made once for the first window of the process
    const size_t Window = HeapOfWindow(1);
    return (HeapOfWindow(Files) - Window) / size_t(Files - 1);
}

// Size by size, ours and Qt's side by side, so that each side opens one window of each size.
void Register() {
    using TBench = void (*)(benchmark::State&);
    const std::pair<const char*, TBench> Benches[] = {
        {"BM_Keystroke", Keystroke<TOurs>},
        {"BM_QtKeystroke", Keystroke<TQt>},
        {"BM_LocalVersionKeystroke", LocalVersionKeystroke<TOurs>},
        {"BM_QtLocalVersionKeystroke", LocalVersionKeystroke<TQt>},
        {"BM_Select", Select<TOurs>},
        {"BM_QtSelect", Select<TQt>},
        {"BM_Save", Save<TOurs>},
        {"BM_QtSave", Save<TQt>},
        {"BM_Remove", Remove<TOurs>},
        {"BM_QtRemove", Remove<TQt>},
        {"BM_Add", Add<TOurs>},
        {"BM_QtAdd", Add<TQt>},
        {"BM_Drop", Drop<TOurs>},
        {"BM_QtDrop", Drop<TQt>},
        {"BM_LogLine", LogLine<TOurs>},
        {"BM_QtLogLine", LogLine<TQt>},
        {"BM_RemoveCab", RemoveCab<TOurs>},
        {"BM_QtRemoveCab", RemoveCab<TQt>}};
    for (int Files : {1000, 10000, 100000})
        for (bool Qt : {false, true})
            for (const auto& [Name, Bench] : Benches)
                if ((std::string(Name).rfind("BM_Qt", 0) == 0) == Qt)
                    benchmark::RegisterBenchmark(Name, Bench)
                        ->Arg(Files)
                        ->ArgName("files")
                        ->Unit(benchmark::kMillisecond)
                        ->UseManualTime()
                        ->Iterations(Files >= 100000 ? 3 : 10);
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication App(argc, argv);
    QIcon::setThemeName("Adwaita");
    if (argc == 2 && std::strncmp(argv[1], HeapOption, std::strlen(HeapOption)) == 0) {
        // <side>[-edited]:<files>
        const std::string Side = argv[1] + std::strlen(HeapOption);
        const bool Edited = Side.find("-edited") != std::string::npos;
        const int Files = std::atoi(Side.c_str() + Side.find(':') + 1);
        std::printf("%zu\n", Side.rfind("ours", 0) == 0 ? BytesPerEntry<TOurs>(Files, Edited)
                                                        : BytesPerEntry<TQt>(Files, Edited));
        return 0;
    }
    std::vector<char*> Args(argv, argv + argc);
    const bool Large = std::erase_if(Args, [](const char* A) { return std::strcmp(A, LargeHeapOption) == 0; }) > 0;
    int ArgCount = int(Args.size());
    Args.push_back(nullptr);
    Register();
    TRatioReporter Reporter({{"keystroke / Qt", "BM_Keystroke", {"BM_QtKeystroke"}, 0},
                             {"local version keystroke / Qt", "BM_LocalVersionKeystroke", {"BM_QtLocalVersionKeystroke"}, 0},
                             {"selection / Qt", "BM_Select", {"BM_QtSelect"}, 0},
                             {"save / Qt", "BM_Save", {"BM_QtSave"}, 0},
                             {"removal / Qt", "BM_Remove", {"BM_QtRemove"}, 0},
                             {"CAB removal / Qt", "BM_RemoveCab", {"BM_QtRemoveCab"}, 0},
                             {"add 1,000 files / Qt", "BM_Add", {"BM_QtAdd"}, 0},
                             {"drop 1,000 files / Qt", "BM_Drop", {"BM_QtDrop"}, 0},
                             {"log line / Qt", "BM_LogLine", {"BM_QtLogLine"}, 0}});
    const int Result = RunBenchmarksWithRatios(ArgCount, Args.data(), Reporter);
    OpenWindow<TOurs>().reset();
    OpenWindow<TQt>().reset();
    for (const int Files : {10000, 100000}) {
        if (Files == 100000 && !Large) continue;
        for (const char* State : {"", "-edited"}) {
            const auto PerEntry = [&](const char* Side) {
                return NumberFromOwnProcess(HeapOption + std::string(Side) + State + ":" + std::to_string(Files));
            };
            std::printf("Memory, %7s files open%-10s / Qt window   %zu bytes per entry against %zu, aim <= 1536\n",
                        Files == 10000 ? "10,000" : "100,000", *State ? ", edited" : "", PerEntry("ours"), PerEntry("qt"));
        }
    }
    return Result;
}
