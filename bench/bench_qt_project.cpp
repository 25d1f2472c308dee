// Opening a project of many files in the window (bench/ScaleProject.h), against a Qt 6 window of
// the same shape with the same rows, written as a Qt 6 program does it at its best.
// BM_OpenProject makes the main window with the project to open, shows it on the headless display
// and paints it once; BM_QtOpenProject makes a main window of the same size holding a list view and
// the two drop-down reference lists, reads the project file with QSettings, measures each file's
// size and looks up the icon of its kind (the MIME database asked once for each extension, the
// theme's icon made once for each kind), keeps the rows in a model of its own that the view asks
// for what it shows, gives both drop-down lists one model of the entries' names, shows the window
// and paints it once (offscreen). The members of the CAB entry are collapsed under it on both
// sides: Qt's model leaves them out of its rows. 1,000 to 100,000 files, all in one folder or 100 a
// folder. Aims: the time per file (us_per_file) the same at every size, within 3 times Qt's at
// 10,000; after the table, the heap each side takes per file, a window open with 10,000 files
// against one open with one file, measured alone in a process of its own (aim: at most 1.5 KiB).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QHash>
#include <QHBoxLayout>
#include <QIcon>
#include <QAbstractListModel>
#include <QListView>
#include <QStringListModel>
#include <QMainWindow>
#include <QMimeDatabase>
#include <QSettings>
#include <QStatusBar>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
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

namespace {

namespace fs = std::filesystem;
using TClock = std::chrono::steady_clock;

constexpr int WindowWidth = 777, WindowHeight = 542;  // the main window's client size
constexpr int MemoryFiles = 10000;

using scale::Home;

const scale::TProject& Project(int Count, int PerFolder) {
    static std::map<std::pair<int, int>, std::unique_ptr<scale::TProject>> Made;
    auto& Slot = Made[{Count, PerFolder}];
    if (!Slot)
        Slot = std::make_unique<scale::TProject>(
            Home().Home.File("project-" + std::to_string(Count) + "-" + std::to_string(PerFolder)), Count, PerFolder,
            scale::TSource::Made);
    return *Slot;
}

// ---------------------------------------------------------------------------------------------
// Ours

using TOurWindow = TProjectWindow;

// ---------------------------------------------------------------------------------------------
// Qt

QString Shortened(const QString& Name) { return Name.size() > 25 ? Name.left(25) + " ..." : Name; }

// The list's rows: the view asks for the text and icon of the rows it shows, and nothing is made
// for the others.
class TFileRows : public QAbstractListModel {
public:
    struct TRow {
        QString Name;
        qint64 Size = 0;
        int Kind = 0;  // the index of its icon
    };
    std::vector<TRow> Rows;
    std::vector<QIcon> Icons;

    int rowCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : int(Rows.size()); }
    QVariant data(const QModelIndex& Index, int Role) const override {
        const TRow& Row = Rows[size_t(Index.row())];
        if (Role == Qt::DisplayRole) return Shortened(Row.Name);
        if (Role == Qt::DecorationRole) return Icons[size_t(Row.Kind)];
        if (Role == Qt::UserRole) return Row.Size;
        return {};
    }
};

struct TQtWindow {
    // The models outlive the window and its views.
    TFileRows Rows;
    QStringListModel Names;
    QMainWindow Window;
    QListView* List = new QListView;
    QComboBox* UpdateList = new QComboBox;
    QComboBox* UpdateListLocal = new QComboBox;

    explicit TQtWindow(const std::string& ProjectFile) {
        auto* Page = new QWidget;
        auto* Layout = new QHBoxLayout(Page);
        Layout->addWidget(List);
        Layout->addWidget(UpdateList);
        Layout->addWidget(UpdateListLocal);
        Window.setCentralWidget(Page);
        Window.statusBar()->showMessage("Current Project : " + QString::fromStdString(ProjectFile));
        Window.resize(WindowWidth, WindowHeight);
        List->setUniformItemSizes(true);
        List->setIconSize({25, 25});

        QSettings Ini(QString::fromStdString(ProjectFile), QSettings::IniFormat);
        const int Count = Ini.value("files/count").toInt();
        QMimeDatabase Mime;
        QHash<QString, int> KindOfSuffix, KindOfType;
        QStringList EntryNames;
        for (int I = 0; I < Count; ++I) {
            const QString Section = "file" + QString::number(I) + "/";
            const QString Url = Ini.value(Section + "url").toString();
            if (Url.isEmpty()) continue;
            const QFileInfo Info(Url);
            const qint64 Size = Info.size();
            if (Ini.value(Section + "level").toInt() != 0) continue;
            const QString Suffix = Info.suffix();
            auto Kind = KindOfSuffix.find(Suffix);
            if (Kind == KindOfSuffix.end()) {
                const QMimeType Type = Mime.mimeTypeForFile(Info, QMimeDatabase::MatchExtension);
                auto Known = KindOfType.find(Type.name());
                if (Known == KindOfType.end()) {
                    Known = KindOfType.insert(Type.name(), int(Rows.Icons.size()));
                    Rows.Icons.push_back(QIcon::fromTheme(Type.iconName(), QIcon::fromTheme(Type.genericIconName())));
                }
                Kind = KindOfSuffix.insert(Suffix, *Known);
            }
            Rows.Rows.push_back({Info.fileName(), Size, *Kind});
            EntryNames.append(Rows.Rows.back().Name);
        }
        List->setModel(&Rows);
        Names.setStringList(EntryNames);
        UpdateList->setModel(&Names);
        UpdateListLocal->setModel(&Names);
        if (!Rows.Rows.empty()) List->setCurrentIndex(Rows.index(0));
        Window.show();
        Window.grab();  // the first paint
    }
};

// ---------------------------------------------------------------------------------------------

template <typename TWindow>
void Open(benchmark::State& State) {
    const scale::TProject& P = Project(int(State.range(0)), int(State.range(1)));
    double Total = 0;
    for (auto _ : State) {
        const auto Start = TClock::now();
        {
            TWindow Window(P.ProjectFile());
            const double Taken = std::chrono::duration<double>(TClock::now() - Start).count();
            State.SetIterationTime(Taken);
            Total += Taken;
        }
    }
    State.counters["us_per_file"] =
        benchmark::Counter(Total * 1e6 / double(P.Files.size()), benchmark::Counter::kAvgIterations);
}

void BM_OpenProject(benchmark::State& State) { Open<TOurWindow>(State); }
void BM_QtOpenProject(benchmark::State& State) { Open<TQtWindow>(State); }

void Sizes(benchmark::internal::Benchmark* B) {
    for (int Count : {1000, 10000, 100000})
        for (int PerFolder : {Count, 100}) B->Args({Count, PerFolder});
    B->ArgNames({"files", "per_folder"})->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5);
}

BENCHMARK(BM_OpenProject)->Apply(Sizes);
BENCHMARK(BM_QtOpenProject)->Apply(Sizes);

constexpr const char* HeapOption = "--heap-per-file=";

// The heap one side's window holds per file, open with MemoryFiles files, measured in a new process
// of this program that opens that side's window alone.
size_t BytesPerFileAlone(const char* Side) { return NumberFromOwnProcess(std::string(HeapOption) + Side); }

// The heap a window holds open with a project, less what it holds open with a project of one
// file (the window itself), for each file more.
template <typename TWindow>
size_t BytesPerFile() {
    const auto HeapOfWindow = [](const scale::TProject& P) {
        const size_t Start = HeapInUse();
        const TWindow Window(P.ProjectFile());
        return HeapInUse() - Start;
    };
    const scale::TProject& One = Project(1, 1);
    const scale::TProject& Many = Project(MemoryFiles, 100);
    HeapOfWindow(One);  // what is made once for the first window of the process
    const size_t Window = HeapOfWindow(One);
    return (HeapOfWindow(Many) - Window) / (Many.Files.size() - One.Files.size());
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication App(argc, argv);
    QIcon::setThemeName("Adwaita");
    if (argc == 2 && std::strncmp(argv[1], HeapOption, std::strlen(HeapOption)) == 0) {
        const bool Ours = std::strcmp(argv[1] + std::strlen(HeapOption), "ours") == 0;
        std::printf("%zu\n", Ours ? BytesPerFile<TOurWindow>() : BytesPerFile<TQtWindow>());
        return 0;
    }
    TRatioReporter Reporter({{"open window / Qt window", "BM_OpenProject", {"BM_QtOpenProject"}, 3.0}});
    const int Result = RunBenchmarksWithRatios(argc, argv, Reporter);
    const size_t Ours = BytesPerFileAlone("ours"), Qt = BytesPerFileAlone("qt");
    std::printf("%-44s %zu bytes per file against %zu, aim <= 1536\n", "Memory, 10,000 files open / Qt window", Ours, Qt);
    return Result;
}
