#include "Ratios.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

namespace bench {
namespace {

// Prints the table as usual and keeps each benchmark's median time per iteration (or
// its one time, when run without repetitions).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal, so the ratio lines read cleanly in a pipe or a log.
    RatioReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (!run.error_occurred && (median || run.run_type == Run::RT_Iteration))
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }
    std::map<std::string, double> times;
};

} // namespace

int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    // Repetitions of ours and the peer's interleave, so a change in the machine's load
    // falls on both sides of a ratio; a flag given on the command line still wins.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args(argv, argv + argc);
    args.insert(args.begin() + 1, interleave.data());
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const Ratio& r : ratios) {
        const auto ours = reporter.times.find(r.ours), peer = reporter.times.find(r.peer);
        if (ours != reporter.times.end() && peer != reporter.times.end() && peer->second > 0)
            std::printf("ratio %s %.3f\n", r.name, ours->second / peer->second);
    }
    return 0;
}

} // namespace bench
