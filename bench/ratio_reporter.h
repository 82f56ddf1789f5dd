#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace kvizor::bench {

// The console report, then a table of each pass's time as a ratio to the baseline's
// on the same file. It takes medians where the run was repeated, since the machines
// we measure on are shared and noisy.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    // Seconds per iteration, by pass and by number of entries.
    std::map<std::string, std::map<std::string, double>> seconds_;
    bool medians_ = false;
};

}  // namespace kvizor::bench
