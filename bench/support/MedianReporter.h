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
            if (!single && !median) continue;
            // Under its name, and with its arguments ("Writes/80") for a
            // bench run at several sizes.
            for (const std::string& name :
                 {run.run_name.function_name, run.run_name.function_name + "/" + run.run_name.args}) {
                times_[name] = run.GetAdjustedRealTime();
                cpuTimes_[name] = run.GetAdjustedCPUTime();
            }
        }
    }

protected:
    // How much faster the benchmark named fast ran than the one named slow
    // (slow's time over fast's); 0 when either did not run.
    double speedRatio(const std::string& fast, const std::string& slow) const {
        return ratioOf(times_, fast, slow);
    }
    // The same on the processor time of the two, for work that also waits
    // on the disk, where only the client's own time is compared.
    double cpuSpeedRatio(const std::string& fast, const std::string& slow) const {
        return ratioOf(cpuTimes_, fast, slow);
    }

private:
    static double ratioOf(const std::map<std::string, double>& times, const std::string& fast,
                          const std::string& slow) {
        auto f = times.find(fast);
        auto s = times.find(slow);
        if (f == times.end() || s == times.end() || f->second <= 0) return 0;
        return s->second / f->second;
    }

    std::map<std::string, double> times_;
    std::map<std::string, double> cpuTimes_;
};

// A benchmark program's run with Reporter (a MedianReporter that prints its
// ratios) in place of the console's own.
template <typename Reporter>
int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
