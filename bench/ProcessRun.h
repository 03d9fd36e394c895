#pragma once
// ProcessRun: runs the game's executable as a player would start it and measures the run
// from outside: wall time from just before the process starts to its exit, the moment of
// its first drawn frames (when the swap probe is preloaded), peak resident memory (through
// GNU time, /usr/bin/time, when it is there) and CPU time. The benchmarks of whole runs
// share it.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct RunResult {
    int exitCode = -1;
    double wallSeconds = 0.0;
    // From process start to the end of each of its first buffer swaps (the first few);
    // empty when it drew none.
    std::vector<double> swapSeconds;
    double peakRssMb = 0.0;
    double cpuSeconds = 0.0;  // user + system, all threads
    std::string output;       // stdout
};

struct RunRequest {
    RunRequest(std::vector<std::string> args, std::map<std::string, std::string> env = {}, bool probe = false)
        : arguments(std::move(args)), environment(std::move(env)), probeSwaps(probe) {}

    std::vector<std::string> arguments;              // after the executable's path
    std::map<std::string, std::string> environment;  // added to this process's own
    bool probeSwaps = false;                         // preload the swap probe (window runs)
};

// Runs BRIMVALE_EXE; stderr goes nowhere. Throws std::runtime_error when it cannot start.
RunResult Run(const RunRequest& request);

// A scratch folder for one run's save, removed when it goes.
class ScratchDir {
public:
    explicit ScratchDir(const std::string& what);
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& Path() const { return _path; }
    // Empties it, for the next run to start from nothing.
    void Clear() const;

private:
    std::string _path;
};

// The median of the values (which are reordered).
double Median(std::vector<double> values);

}  // namespace bench
