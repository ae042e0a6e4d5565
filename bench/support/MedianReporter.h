#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// The console table, keeping each benchmark's time for programs that print
// ratios after it: the median with --benchmark_repetitions, else the one run.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (single || median) times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

protected:
    // How much faster the benchmark named fast ran than the one named slow
    // (slow's time over fast's); 0 when either did not run.
    double speedRatio(const std::string& fast, const std::string& slow) const {
        auto f = times_.find(fast);
        auto s = times_.find(slow);
        if (f == times_.end() || s == times_.end() || f->second <= 0) return 0;
        return s->second / f->second;
    }

private:
    std::map<std::string, double> times_;
};
