// The main of every benchmark program that counts allocations: it refuses to run when the
// counting operator new is not in use, so a count of 0 can be trusted.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"

int main(int argc, char** argv) {
    trelk::bench::CheckAllocationCounting();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
