// Runs the benchmarks of a program that measures our code against a reference doing the same
// work. After the usual table it prints, for each pair, the cost of ours over the reference (the
// reference's rate over ours, from items or bytes per second) with the aim it is judged by. Run
// with --benchmark_repetitions=N: the figure is the median of the N ratios, each taken between the
// same repetition of both benchmarks (--benchmark_enable_random_interleaving pairs runs that lie
// close in time).
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

// One figure: how many times the cost of the reference the benchmark Ours takes.
struct TRatioPair {
    std::string Label;
    std::string Ours, Reference;  // benchmark function names
    double Aim = 0;               // at most; 0: none
};

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    explicit TRatioReporter(std::vector<TRatioPair> Pairs) : FPairs(std::move(Pairs)) {}
    // BM_<Layer><Name> against BM_Direct<Name> for each name.
    TRatioReporter(const std::string& Layer, const std::string& Label, std::initializer_list<const char*> Names,
                   double Aim = 1.3) {
        for (const char* Name : Names)
            FPairs.push_back({std::string(Name) + " " + Label + " / direct", "BM_" + Layer + Name,
                              std::string("BM_Direct") + Name, Aim});
    }

    void ReportRuns(const std::vector<Run>& Runs) override {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& R : Runs) {
            if (R.error_occurred) continue;
            const auto Rate = R.counters.find(R.counters.count("items_per_second") ? "items_per_second"
                                                                                    : "bytes_per_second");
            if (Rate == R.counters.end()) continue;
            if (R.run_type == Run::RT_Iteration)
                FRates[R.run_name.function_name][std::max<int64_t>(R.repetition_index, 0)] = Rate->second.value;
            else if (R.aggregate_name == "median")
                FMedians[R.run_name.function_name] = Rate->second.value;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const TRatioPair& Pair : FPairs) {
            std::vector<double> Ratios;
            for (const auto& [Repetition, Ours] : FRates[Pair.Ours])
                if (auto Reference = FRates[Pair.Reference].find(Repetition);
                    Reference != FRates[Pair.Reference].end() && Ours > 0)
                    Ratios.push_back(Reference->second / Ours);
            if (!Ratios.empty()) {
                std::printf("%-44s cost / reference: %6.3f (median of %zu)", Pair.Label.c_str(), Median(Ratios),
                            Ratios.size());
            } else if (FMedians.count(Pair.Ours) && FMedians.count(Pair.Reference)) {
                // Only the aggregates were reported (--benchmark_report_aggregates_only).
                std::printf("%-44s cost / reference: %6.3f (of the medians)", Pair.Label.c_str(),
                            FMedians[Pair.Reference] / FMedians[Pair.Ours]);
            } else {
                continue;
            }
            if (Pair.Aim > 0) std::printf(", aim <= %.2f", Pair.Aim);
            std::printf("\n");
        }
    }

    static double Median(std::vector<double> Values) {
        std::sort(Values.begin(), Values.end());
        const size_t Half = Values.size() / 2;
        return Values.size() % 2 ? Values[Half] : (Values[Half - 1] + Values[Half]) / 2;
    }

private:
    std::vector<TRatioPair> FPairs;
    std::map<std::string, std::map<int64_t, double>> FRates;  // by benchmark, then repetition
    std::map<std::string, double> FMedians;
};

inline int RunBenchmarksWithRatios(int argc, char** argv, TRatioReporter& Reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return 0;
}
