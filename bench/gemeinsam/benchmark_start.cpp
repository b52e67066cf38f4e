// The start of every benchmark program: the library's own, but a run that
// measured nothing ends with an error, and so does one in which a benchmark
// reported an error (a failed save, a world that is not what it claims).
// A filter that matches no benchmark (on the command line or in
// BENCHMARK_FILTER) only warns in the library, and an error only prints;
// ./test and a script that times a benchmark would pass either.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// The library's display reporter (as --benchmark_format asks), noting on
// the way whether a run reported an error. The library keeps that reporter
// to the end itself.
class FEHLER_MERKER : public benchmark::BenchmarkReporter {
public:
    FEHLER_MERKER() : anzeige_(benchmark::CreateDefaultDisplayReporter()) {}
    bool ReportContext(const Context& kontext) override { return anzeige_->ReportContext(kontext); }
    void ReportRuns(const std::vector<Run>& laeufe) override {
        for (const Run& l : laeufe) fehler_ = fehler_ || l.error_occurred;
        anzeige_->ReportRuns(laeufe);
    }
    void Finalize() override { anzeige_->Finalize(); }
    bool fehler() const { return fehler_; }

private:
    benchmark::BenchmarkReporter* anzeige_;
    bool fehler_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FEHLER_MERKER anzeige;
    const size_t gelaufen = benchmark::RunSpecifiedBenchmarks(&anzeige);
    benchmark::Shutdown();
    if (gelaufen == 0) {
        std::fprintf(stderr, "no benchmark ran: the filter matches none of this program's\n");
        return 1;
    }
    if (anzeige.fehler()) {
        std::fprintf(stderr, "a benchmark reported an error\n");
        return 1;
    }
    return 0;
}
