#pragma once
// What every benchmark program shares: Google Benchmark's table, then one line
// "ratio <name> <value>" per comparison, from the medians of interleaved repetitions.
#include <span>

namespace bench {

struct Ratio {
    const char* name;
    const char* numerator; // benchmark function names
    const char* denominator;
};

// Runs the benchmarks the command line selects and prints the ratios it can.
int RunAndPrintRatios(int argc, char** argv, std::span<const Ratio> ratios);

} // namespace bench
