// The benchmarks' main: Google Benchmark's own, except that the exit status
// fails when a benchmark stopped with an error (this library version exits 0
// then) or none ran, so the test run catches a benchmark that measures nothing.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace {

// Passes everything on to the display the flags chose, counting the errors.
class ErrorCountingReporter : public benchmark::BenchmarkReporter {
public:
    explicit ErrorCountingReporter(benchmark::BenchmarkReporter& display) : display_(display) {}

    bool ReportContext(const Context& context) override { return display_.ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) errors += run.error_occurred;
        display_.ReportRuns(runs);
    }
    void Finalize() override { display_.Finalize(); }

    int errors = 0;

private:
    benchmark::BenchmarkReporter& display_;
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ErrorCountingReporter reporter(*benchmark::CreateDefaultDisplayReporter());
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.errors > 0) std::fprintf(stderr, "%d benchmark(s) stopped with an error\n", reporter.errors);
    if (ran == 0) std::fprintf(stderr, "no benchmark ran\n");
    return reporter.errors > 0 || ran == 0 ? 1 : 0;
}
