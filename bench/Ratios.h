#pragma once
// The benchmarks' common run: Google Benchmark's table, then one line per comparison,
// "ratio <name> <ours/peer>", from the two benchmarks' median times.
#include <vector>

namespace bench {

struct Ratio {
    const char* name;
    const char* ours;
    const char* peer;
};

// Runs every benchmark with repetitions of ours and the peers' interleaved; 1 for a bad flag.
int RunWithRatios(int argc, char** argv, const std::vector<Ratio>& ratios);

} // namespace bench
