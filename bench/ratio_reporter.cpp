// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/ratio_reporter.h"

#include <algorithm>
#include <cstdio>

namespace kvizor::bench {

namespace {

// Each run carries its time in its own unit, so times are brought to seconds before they are
// divided by each other: 2500 microseconds become 0.0025.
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

// May be called many times, with a few runs each; the times gather in seconds_ until Finalize
// prints the table.
void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // A failed run leaves no time behind, so its place in the table shows a dash.
        if (run.error_occurred) continue;
        // A repeated benchmark reports its single repetitions and several aggregates; of these
        // only the median is kept. One that ran once has no median, so its only run stands in.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
        if (!median && !single) continue;
        medians_ = medians_ || median;
        // Named "Pass/file".
        const std::string& name = run.run_name.function_name;
        const std::size_t slash = name.find('/');
        if (slash == std::string::npos) continue;
        // "Count/1e6" gives the pass "Count" and the file "1e6".
        const std::string pass = name.substr(0, slash), file = name.substr(slash + 1);
        // Files given to the constructor keep their rows; a new one is added at the end, once.
        if (std::find(files_.begin(), files_.end(), file) == files_.end()) files_.push_back(file);
        seconds_[pass][file] = toSeconds(run.GetAdjustedRealTime(), run.time_unit);
    }
}

void RatioReporter::Finalize()
{
    ConsoleReporter::Finalize();
    const auto timeOf = [this](const std::string& pass, const std::string& file) {
        const auto byPass = seconds_.find(pass);
        if (byPass == seconds_.end()) return 0.0;
        const auto found = byPass->second.find(file);
        return found == byPass->second.end() ? 0.0 : found->second;
    };
    std::printf("\nEach pass's time as a ratio to the read floor's on the same file, both in this process (%s):\n",
                medians_ ? "medians" : "single runs");
    std::printf("%-16s %10s | %8s %8s %8s\n", "file", "floor ms", "Count", "Lookup", "Draw");
    for (const std::string& file : files_) {
        if (timeOf("ReadFloor", file) == 0.0 && timeOf("Count", file) == 0.0) continue;  // filtered out
        const double floor = timeOf("ReadFloor", file);
        std::printf("%-16s %10.3f |", file.c_str(), floor * 1e3);
        for (const char* pass : {"Count", "Lookup", "Draw"}) {
            const double time = timeOf(pass, file);
            if (time == 0.0 || floor == 0.0)
                std::printf(" %8s", "-");
            else
                std::printf(" %7.2fx", time / floor);
        }
        std::printf("\n");
    }
    std::fflush(stdout);
}

}  // namespace kvizor::bench
