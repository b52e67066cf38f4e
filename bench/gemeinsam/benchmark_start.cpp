// The start of every benchmark program: the library's own, but a run that
// measured nothing ends with an error. A filter that matches no benchmark
// (on the command line or in BENCHMARK_FILTER) only warns in the library,
// and ./test would pass a benchmark program that no longer runs what it is
// there for.
#include <benchmark/benchmark.h>

#include <cstdio>

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const size_t gelaufen = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gelaufen == 0) {
        std::fprintf(stderr, "no benchmark ran: the filter matches none of this program's\n");
        return 1;
    }
    return 0;
}
