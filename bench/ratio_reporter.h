// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kvizor::bench {

// The console report, then a table of each pass's time on each file as a ratio to
// the read floor's on the same file. It takes medians where the run
// was repeated, since the machines we measure on are shared and noisy.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The table's rows in this order; files not named come after them.
    explicit RatioReporter(std::vector<std::string> files) : files_(std::move(files)) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    // Seconds per iteration, by pass and by file, and the files in the order met.
    std::map<std::string, std::map<std::string, double>> seconds_;
    std::vector<std::string> files_;
    bool medians_ = false;
};

}  // namespace kvizor::bench
