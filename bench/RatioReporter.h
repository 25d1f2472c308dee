// Runs the benchmarks of a program that measures our code against a reference doing the same
// work. After the usual table it prints, for each pair, the cost of ours over the reference (the
// time of one iteration of ours over the reference's; a reference of several benchmarks counts the
// sum of their times) with the aim it is judged by. Run with --benchmark_repetitions=N: the figure
// is the median of the N ratios, each taken between the same repetition of every benchmark
// (--benchmark_enable_random_interleaving pairs runs that lie close in time). When only the
// aggregates are reported, the figure is the ratio of the medians. A benchmark run with arguments
// gives one figure per argument, against the reference run with the same argument. Both sides are
// judged by the wall clock: CPU time counts only the main thread's, and a library that draws or
// reads on threads of its own would look cheaper by it than it is.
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
    std::string Ours;
    std::vector<std::string> Reference;  // benchmark function names; their times add up
    double Aim = 0;                      // at most; 0: none
};

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    explicit TRatioReporter(std::vector<TRatioPair> Pairs) : FPairs(std::move(Pairs)) {}
    // BM_<Layer><Name> against BM_Direct<Name> for each name.
    TRatioReporter(const std::string& Layer, const std::string& Label, std::initializer_list<const char*> Names,
                   double Aim = 1.3) {
        for (const char* Name : Names)
            FPairs.push_back({std::string(Name) + " " + Label + " / direct", "BM_" + Layer + Name,
                              {std::string("BM_Direct") + Name}, Aim});
    }

    void ReportRuns(const std::vector<Run>& Runs) override {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& R : Runs) {
            if (R.error_occurred || R.iterations <= 0) continue;
            const double Seconds = R.real_accumulated_time / double(R.iterations);
            const std::string& Name = R.run_name.function_name;
            if (R.run_type == Run::RT_Iteration)
                FTimes[Name][R.run_name.args][std::max<int64_t>(R.repetition_index, 0)] = Seconds;
            else if (R.aggregate_name == "median")
                FMedians[Name][R.run_name.args] = Seconds;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const TRatioPair& Pair : FPairs) {
            std::vector<std::string> Args;
            for (const auto& [A, Times] : FTimes[Pair.Ours]) Args.push_back(A);
            for (const auto& [A, Median] : FMedians[Pair.Ours])
                if (!FTimes[Pair.Ours].count(A)) Args.push_back(A);
            for (const std::string& A : Args) Report(Pair, A);
        }
    }

    static double Median(std::vector<double> Values) {
        std::sort(Values.begin(), Values.end());
        const size_t Half = Values.size() / 2;
        return Values.size() % 2 ? Values[Half] : (Values[Half - 1] + Values[Half]) / 2;
    }

private:
    void Report(const TRatioPair& Pair, const std::string& Args) {
        const std::string Label = Args.empty() ? Pair.Label : Pair.Label + " [" + Args + "]";
        std::vector<double> Ratios;
        for (const auto& [Repetition, Ours] : FTimes[Pair.Ours][Args])
            if (double Reference = ReferenceTime(Pair, Args, Repetition); Reference > 0)
                Ratios.push_back(Ours / Reference);
        if (!Ratios.empty()) {
            std::printf("%-44s cost / reference: %6.3f (median of %zu)", Label.c_str(), Median(Ratios), Ratios.size());
        } else if (double Reference = ReferenceMedian(Pair, Args); Reference > 0 && FMedians[Pair.Ours].count(Args)) {
            std::printf("%-44s cost / reference: %6.3f (of the medians)", Label.c_str(),
                        FMedians[Pair.Ours][Args] / Reference);
        } else {
            return;
        }
        if (Pair.Aim > 0) std::printf(", aim <= %.2f", Pair.Aim);
        std::printf("\n");
    }
    // The reference's time in one repetition; 0 when one of its benchmarks has none.
    double ReferenceTime(const TRatioPair& Pair, const std::string& Args, int64_t Repetition) {
        double Sum = 0;
        for (const std::string& Name : Pair.Reference) {
            const auto& Times = FTimes[Name][Args];
            auto Found = Times.find(Repetition);
            if (Found == Times.end()) return 0;
            Sum += Found->second;
        }
        return Sum;
    }
    double ReferenceMedian(const TRatioPair& Pair, const std::string& Args) {
        double Sum = 0;
        for (const std::string& Name : Pair.Reference) {
            if (!FMedians[Name].count(Args)) return 0;
            Sum += FMedians[Name][Args];
        }
        return Sum;
    }

    std::vector<TRatioPair> FPairs;
    // Seconds per iteration, by benchmark, arguments and repetition; the medians by benchmark and arguments.
    std::map<std::string, std::map<std::string, std::map<int64_t, double>>> FTimes;
    std::map<std::string, std::map<std::string, double>> FMedians;
};

inline int RunBenchmarksWithRatios(int argc, char** argv, TRatioReporter& Reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return 0;
}
