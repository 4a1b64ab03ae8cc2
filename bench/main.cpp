#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "app/app_schema.h"
#include "app/shared/components/theme/app_theme.h"
#include "bench/shared_fixture.h"
#include "pkg_utils/utils/date_time_utils.h"
#include "testing/test_deployment_settings.h"

namespace {

// Shows every report the way the flags ask (`--benchmark_counters_tabular=true` and the rest)
// and tells the shared fixture each time a benchmark has ended.
class FixtureReleasingReporter : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override { return display_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        display_->ReportRuns(runs);
        // A benchmark with repetitions is reported twice, its runs and then their aggregates:
        // taken for a benchmark of its own that asked for nothing, the aggregates' report dropped
        // the fixture the next benchmark asks for again.
        const std::string name = runs.empty() ? std::string() : runs.front().run_name.str();
        if (name != lastEnded_) SharedFixture::benchmarkEnded();
        lastEnded_ = name;
    }
    void Finalize() override { display_->Finalize(); }

private:
    std::string lastEnded_;
    // The library keeps this one for the whole run.
    benchmark::BenchmarkReporter* display_ = benchmark::CreateDefaultDisplayReporter();
};

}  // namespace

// Every benchmark under bench/ runs here, file after file; `--benchmark_filter` picks some.
// The process is set up as the application sets itself up (the time zone pinned, without which
// the C library reads the zone file's status again for every local time it makes, its theme on
// the widgets, its schema for the files the shared connection opens), on the offscreen platform,
// with the test deployment settings the services read.
int main(int argc, char** argv) {
    DateTimeUtils::pinSystemTimeZone();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppTheme().apply(app);
    AppSchema::registrar();
    TestDeploymentSettings::install();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FixtureReleasingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    SharedFixture::release();
    benchmark::Shutdown();
    return 0;
}
