// The smooth list box against Qt 6's QListView, both 800x1000 with rows of 30 pixels and the same
// short captions ("Item 0" ...), at 100,000 and 1,000,000 rows: a full repaint, a scroll step of one
// row with its repaint, and a filter step (the filter "12", then none) with its repaint. Qt's filter
// step is the same work written plainly: the captions case-folded once beforehand (the list box keeps
// its folded captions too); a step folds the filter, scans the folded captions with QString::contains,
// keeps the numbers of the matching rows (every row for no filter) and shows the first rows kept in a
// QListView over a QStringListModel given their captions. Qt draws offscreen into an image of the same
// size. After the table: the heap each side takes per row, filled and painted once, each side measured
// alone in a process of its own.
#include <benchmark/benchmark.h>

#include "bench/ChildProcess.h"
#include "bench/HeapInUse.h"
#include "bench/RatioReporter.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/Forms.h"
#include "platform/rtl/SysUtils.h"
#include "platform/user/UserTesting.h"
#include "smooth/VazSmoothListBox.h"

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QScrollBar>
#include <QAbstractListModel>
#include <QStringListModel>
#include <QStyledItemDelegate>

namespace {

constexpr Integer ListWidth = 800, ListHeight = 1000, RowHeight = 30;
constexpr const char* FilterText = "12";

String Caption(Integer I) { return "Item " + IntToStr(I); }

// ---------------------------------------------------------------------------------------------
// Ours

struct TOurList {
    std::unique_ptr<TForm> Form = std::make_unique<TForm>(nullptr);
    TVazSmoothListBox* List = new TVazSmoothListBox(Form.get());
    size_t BytesPerRow = 0;

    explicit TOurList(Integer Count) {
        Form->SetBorderStyle(TFormBorderStyle::bsNone);
        Form->SetBounds(0, 0, ListWidth, ListHeight);
        List->SetParent(Form.get());
        List->SetBounds(0, 0, ListWidth, ListHeight);
        List->Header()->SetVisible(false);
        List->Footer()->SetVisible(false);
        List->SetComponentStyle(TVexonStyle::tsOffice2016White);
        Form->Show();
        ProcessPendingMessages();
        const size_t Before = HeapInUse();
        List->BeginUpdate();
        for (Integer I = 0; I < Count; ++I) List->Items()->Add()->SetCaption(Caption(I));
        List->EndUpdate();
        Repaint();
        BytesPerRow = (HeapInUse() - Before) / size_t(Count);
    }
    void Repaint() {
        List->Invalidate();
        UpdateWindow(List->Handle());
    }
    void ScrollTo(Integer Position) {
        List->SetNextScrollPosition(Position);
        List->SetCurrentScrollPosition(Position);
        Repaint();
    }
};

// ---------------------------------------------------------------------------------------------
// Qt

class TRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {ListWidth, RowHeight}; }
};

class TCaptionModel : public QAbstractListModel {
public:
    QStringList Captions;

    int rowCount(const QModelIndex& Parent) const override { return Parent.isValid() ? 0 : int(Captions.size()); }
    QVariant data(const QModelIndex& Index, int Role) const override {
        return Role == Qt::DisplayRole ? Captions[Index.row()] : QVariant();
    }
};

struct TQtList {
    TCaptionModel Model;
    QListView View;
    TRowDelegate Delegate;
    QImage Image{ListWidth, ListHeight, QImage::Format_ARGB32_Premultiplied};
    size_t BytesPerRow = 0;

    explicit TQtList(Integer Count) {
        View.resize(ListWidth, ListHeight);
        View.setItemDelegate(&Delegate);
        View.setUniformItemSizes(true);
        View.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        const size_t Before = HeapInUse();
        Model.Captions.reserve(Count);
        for (Integer I = 0; I < Count; ++I) Model.Captions.append(QString::fromStdString(Caption(I)));
        View.setModel(&Model);
        Repaint();
        BytesPerRow = (HeapInUse() - Before) / size_t(Count);
    }
    void Repaint() { View.render(&Image); }
    void ScrollTo(Integer Position) {
        View.verticalScrollBar()->setValue(Position);
        Repaint();
    }
};

// The filter written plainly: the view shows the first rows kept, as many as the list box's rows in view.
struct TQtFilterList {
    static constexpr qsizetype RowsShown = 35;
    QStringList Captions, Folded;
    QStringListModel Model;
    QListView View;
    TRowDelegate Delegate;
    QImage Image{ListWidth, ListHeight, QImage::Format_ARGB32_Premultiplied};

    explicit TQtFilterList(Integer Count) {
        for (Integer I = 0; I < Count; ++I) {
            Captions.append(QString::fromStdString(Caption(I)));
            Folded.append(Captions.back().toCaseFolded());
        }
        View.resize(ListWidth, ListHeight);
        View.setItemDelegate(&Delegate);
        View.setUniformItemSizes(true);
        View.setModel(&Model);
    }
    // Returns the number of rows kept.
    qsizetype Filter(const QString& Text) {
        const QString Needle = Text.toCaseFolded();
        QList<int> Kept;
        for (qsizetype I = 0; I < Folded.size(); ++I)
            if (Needle.isEmpty() || Folded[I].contains(Needle)) Kept.append(int(I));
        QStringList Shown;
        for (qsizetype K = 0; K < Kept.size() && K < RowsShown; ++K) Shown.append(Captions[Kept[K]]);
        Model.setStringList(Shown);
        View.render(&Image);
        return Kept.size();
    }
};

// ---------------------------------------------------------------------------------------------
// One fixture per side and size, made when first used

template <typename TList, Integer Count>
TList& Fixture() {
    static TList L(Count);
    return L;
}

template <typename TList, Integer Count>
void Repaint(benchmark::State& State) {
    TList& L = Fixture<TList, Count>();
    L.ScrollTo(Count / 2 * RowHeight);
    for (auto _ : State) L.Repaint();
}

template <typename TList, Integer Count>
void ScrollStep(benchmark::State& State) {
    TList& L = Fixture<TList, Count>();
    Integer Position = Count / 4 * RowHeight;
    for (auto _ : State) {
        Position += RowHeight;
        L.ScrollTo(Position);
    }
}

// Each returns the number of rows kept.
Integer Filter(TOurList& L, bool On) {
    L.List->ApplyFilter(On ? FilterText : "");
    L.Repaint();
    return L.List->DisplayList()->Count();
}
Integer Filter(TQtFilterList& L, bool On) { return Integer(L.Filter(On ? FilterText : "")); }

// An iteration is the filter's two steps, "12" and then none, so that every run times both alike.
// The first pair runs untimed: the list box folds its captions once, as the Qt side does when made.
template <typename TList, Integer Count>
void FilterStep(benchmark::State& State) {
    TList& L = Fixture<TList, Count>();
    Filter(L, true);
    Filter(L, false);
    Integer Kept = 0;
    for (auto _ : State) {
        Kept = Filter(L, true);
        if (Filter(L, false) != Count) State.SkipWithError("rows left out with no filter");
    }
    State.counters["kept"] = double(Kept);
}

constexpr Integer Thousands100 = 100000, Million = 1000000;

constexpr const char* HeapOption = "--heap-per-row=";

// The heap a million rows take on one side, filled and painted once, measured in a new process of
// this program that makes that side's list alone, so that nothing of the other side or of the
// benchmarks before is in the heap.
size_t BytesPerRowAlone(const char* Side) { return NumberFromOwnProcess(std::string(HeapOption) + Side); }

size_t OurBytesPerRow = 0, QtBytesPerRow = 0;

void Memory(benchmark::State& State, const char* Side, size_t& Bytes) {
    Bytes = BytesPerRowAlone(Side);
    if (!Bytes) State.SkipWithError("the measuring process failed");
    for (auto _ : State) benchmark::DoNotOptimize(Bytes);
    State.counters["bytes/row"] = double(Bytes);
}

void BM_ListBoxRepaint100k(benchmark::State& S) { Repaint<TOurList, Thousands100>(S); }
void BM_QListViewRepaint100k(benchmark::State& S) { Repaint<TQtList, Thousands100>(S); }
void BM_ListBoxScroll100k(benchmark::State& S) { ScrollStep<TOurList, Thousands100>(S); }
void BM_QListViewScroll100k(benchmark::State& S) { ScrollStep<TQtList, Thousands100>(S); }
void BM_ListBoxFilter100k(benchmark::State& S) { FilterStep<TOurList, Thousands100>(S); }
void BM_QListViewFilter100k(benchmark::State& S) { FilterStep<TQtFilterList, Thousands100>(S); }
void BM_ListBoxRepaint1M(benchmark::State& S) { Repaint<TOurList, Million>(S); }
void BM_QListViewRepaint1M(benchmark::State& S) { Repaint<TQtList, Million>(S); }
void BM_ListBoxScroll1M(benchmark::State& S) { ScrollStep<TOurList, Million>(S); }
void BM_QListViewScroll1M(benchmark::State& S) { ScrollStep<TQtList, Million>(S); }
void BM_ListBoxFilter1M(benchmark::State& S) { FilterStep<TOurList, Million>(S); }
void BM_QListViewFilter1M(benchmark::State& S) { FilterStep<TQtFilterList, Million>(S); }
void BM_ListBoxMemory1M(benchmark::State& S) { Memory(S, "ours", OurBytesPerRow); }
void BM_QListViewMemory1M(benchmark::State& S) { Memory(S, "qt", QtBytesPerRow); }

}  // namespace

BENCHMARK(BM_ListBoxRepaint100k)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_QListViewRepaint100k)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ListBoxScroll100k)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_QListViewScroll100k)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ListBoxFilter100k)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_QListViewFilter100k)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ListBoxRepaint1M)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_QListViewRepaint1M)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ListBoxScroll1M)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_QListViewScroll1M)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ListBoxFilter1M)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_QListViewFilter1M)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_ListBoxMemory1M)->Iterations(1);
BENCHMARK(BM_QListViewMemory1M)->Iterations(1);

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication App(argc, argv);
    QFont Font("Liberation Sans");
    Font.setPixelSize(11);  // the list box's Tahoma 8 at 96 dpi
    QApplication::setFont(Font);
    if (argc == 2 && std::strncmp(argv[1], HeapOption, std::strlen(HeapOption)) == 0) {
        const bool Ours = std::strcmp(argv[1] + std::strlen(HeapOption), "ours") == 0;
        std::printf("%zu\n", Ours ? TOurList(Million).BytesPerRow : TQtList(Million).BytesPerRow);
        return 0;
    }
    std::vector<TRatioPair> Pairs;
    for (const char* Step : {"Repaint", "Scroll", "Filter"})
        for (const char* Size : {"100k", "1M"})
            Pairs.push_back({String(Step) + " " + Size + " list box / QListView", String("BM_ListBox") + Step + Size,
                             {String("BM_QListView") + Step + Size}, 2.0});
    TRatioReporter Reporter(Pairs);
    const int Result = RunBenchmarksWithRatios(argc, argv, Reporter);
    if (OurBytesPerRow && QtBytesPerRow)
        std::printf("%-44s %zu bytes per row against %zu, aim <= 112\n", "Memory 1M list box / QListView",
                    OurBytesPerRow, QtBytesPerRow);
    return Result;
}
