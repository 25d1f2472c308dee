// Runs the benchmarks of a program that measures a layer against the direct calls beneath it:
// BM_<Layer><Name> against BM_Direct<Name>. After the usual table it prints each pair's rates and
// the layer's cost over the direct one; with repetitions, the medians.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <vector>

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    TRatioReporter(std::string Layer, std::string Label, std::initializer_list<const char*> Names, double Aim = 1.3)
        : FLayer(std::move(Layer)), FLabel(std::move(Label)), FNames(Names.begin(), Names.end()), FAim(Aim) {}

    // With repetitions the median of them counts, else the one run.
    void ReportRuns(const std::vector<Run>& Runs) override {
        ConsoleReporter::ReportRuns(Runs);
        for (const Run& R : Runs) {
            const std::string& Name = R.run_name.function_name;
            const bool Median = R.run_type == Run::RT_Aggregate && R.aggregate_name == "median";
            if (Median) FMedians.insert(Name);
            if (Median || (R.run_type == Run::RT_Iteration && !FMedians.count(Name)))
                FRates[Name] = R.counters.at("items_per_second").value;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const std::string& Name : FNames) {
            const std::string Layered = "BM_" + FLayer + Name, Direct = "BM_Direct" + Name;
            if (!FRates.count(Layered) || !FRates.count(Direct)) continue;
            std::printf("%-10s %s %12.0f ops/s, direct %12.0f ops/s, %s cost / direct (aim <= %.1f): %.2f\n",
                        Name.c_str(), FLabel.c_str(), FRates[Layered], FRates[Direct], FLabel.c_str(), FAim,
                        FRates[Direct] / FRates[Layered]);
        }
    }

private:
    std::string FLayer, FLabel;
    std::vector<std::string> FNames;
    double FAim;
    std::map<std::string, double> FRates;
    std::set<std::string> FMedians;
};

inline int RunBenchmarksWithRatios(int argc, char** argv, TRatioReporter& Reporter) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&Reporter);
    benchmark::Shutdown();
    return 0;
}
