#include "bench/ratio_reporter.h"

#include <cstdio>

namespace kvizor::bench {

namespace {

double toSeconds(double time, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond: return time * 1e-9;
    case benchmark::kMicrosecond: return time * 1e-6;
    case benchmark::kMillisecond: return time * 1e-3;
    case benchmark::kSecond: return time;
    }
    return time;
}

}  // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (!median && !single) continue;
        medians_ = medians_ || median;
        seconds_[run.run_name.function_name][run.run_name.args] = toSeconds(run.GetAdjustedRealTime(), run.time_unit);
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    auto baseline = seconds_.find("Baseline");
    if (baseline == seconds_.end()) return;
    std::printf("\nTime as a ratio to the baseline (%s):\n", medians_ ? "medians" : "single runs");
    std::printf("%-10s %12s", "entries", "baseline ms");
    for (const auto& [pass, bySize] : seconds_)
        if (pass != "Baseline") std::printf(" %10s", pass.c_str());
    std::printf("\n");
    for (const auto& [size, baseSeconds] : baseline->second) {
        std::printf("%-10s %12.3f", size.c_str(), baseSeconds * 1e3);
        for (const auto& [pass, bySize] : seconds_) {
            if (pass == "Baseline") continue;
            auto found = bySize.find(size);
            if (found == bySize.end())
                std::printf(" %10s", "-");
            else
                std::printf(" %9.2fx", found->second / baseSeconds);
        }
        std::printf("\n");
    }
    std::fflush(stdout);
}

}  // namespace kvizor::bench
