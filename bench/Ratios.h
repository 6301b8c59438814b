#pragma once
// The benchmarks' common run: Google Benchmark's table, then one line per comparison,
// "ratio <name> <ours/peer>", from the two benchmarks' median times, and one per absolute
// figure, "abs <name> <median time in the benchmark's unit>".
#include <vector>

namespace bench {

struct Ratio {
    const char* name;
    const char* ours;
    const char* peer;
};

struct Absolute {
    const char* name;
    const char* benchmark;
};

// Runs every benchmark with repetitions of ours and the peers' interleaved; 1 for a bad flag.
int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios,
                  const std::vector<Absolute>& absolutes = {});

} // namespace bench
