/*
 * Starts the game as a child process, collects its output through a pipe and turns what the
 * kernel, the time tool and the swap probe recorded into one RunResult. Run keeps the side files
 * of a run in a ScratchDir of its own, so they vanish when it returns or throws. Callers repeat
 * Run and reduce the figures with Median.
 */
#include "bench/ProcessRun.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace bench {

namespace {

constexpr const char* kTimeTool = "/usr/bin/time";

// Must stay on the clock the swap probe writes, since Run subtracts one process's reading from the
// other's.
double Monotonic() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The process id keeps concurrent bench processes apart, and the counter keeps folders within one
// process apart.
std::string UniqueName(const std::string& what) {
    static std::atomic<int> counter{0};
    return "brimvale-bench-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

}  // namespace

RunResult Run(const RunRequest& request) {
    ScratchDir probeDir("probe");
    const std::string probeFile = probeDir.Path() + "/first-frame";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    for (const auto& [name, value] : request.environment) env.push_back(name + "=" + value);
    if (request.probeSwaps) {
        env.push_back(std::string("LD_PRELOAD=") + BRIMVALE_FIRST_FRAME_PROBE);
        env.push_back("BRIMVALE_FIRST_FRAME_FILE=" + probeFile);
    }
    // Another build's executable may be measured with the same benches (before and after).
    const char* exe = std::getenv("BRIMVALE_BENCH_EXE");
    // A forked child's peak memory counts the pages it shared with this (large) process
    // before exec, so the game is started through GNU time, a small process whose own
    // child's peak is the game's alone. Without it the figure is an upper bound.
    const std::string rssFile = probeDir.Path() + "/peak-rss-kb";
    const bool timed = std::filesystem::exists(kTimeTool);
    std::vector<std::string> args;
    // The -o file keeps the tool's figure out of the captured output; %M is the peak in kilobytes.
    if (timed) args = {kTimeTool, "-f", "%M", "-o", rssFile};
    args.emplace_back(exe ? exe : BRIMVALE_EXE);
    args.insert(args.end(), request.arguments.begin(), request.arguments.end());
    // These pointers borrow the strings' own buffers, so args and env must not change from here
    // until execve.
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    envp.reserve(env.size() + 1);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) throw std::runtime_error("no pipe for the game's output");
    const double started = Monotonic();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start the game");
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDERR_FILENO);
        close(out[0]);
        // On success this does not return; a failed exec ends the child with exit code 127.
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    // While the parent held this write end open, the read loop would never see end of file.
    close(out[1]);
    RunResult result;
    char buffer[4096];
    // Drained before waiting, because a child that fills the pipe would block and never exit.
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        result.output.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    // The usage includes descendants the child has waited for, so the game's CPU time counts even
    // when the time tool sits between.
    wait4(child, &status, 0, &usage);
    result.wallSeconds = Monotonic() - started;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.peakRssMb = static_cast<double>(usage.ru_maxrss) / 1024.0;
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    result.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    // A missing or non-numeric file leaves the wait4 figure in place.
    if (std::ifstream rss(rssFile); timed && rss) {
        double kilobytes = 0.0;
        if (rss >> kilobytes) result.peakRssMb = kilobytes / 1024.0;
    }
    std::ifstream probe(probeFile);
    // A swap noted at 105.25 in a run started at 105.00 becomes 0.25.
    for (double at = 0.0; probe >> at;) result.swapSeconds.push_back(at - started);
    return result;
}

ScratchDir::ScratchDir(const std::string& what)
    : _path((std::filesystem::temp_directory_path() / UniqueName(what)).string()) {
    std::filesystem::create_directories(_path);
}

ScratchDir::~ScratchDir() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

void ScratchDir::Clear() const {
    std::filesystem::remove_all(_path);
    std::filesystem::create_directories(_path);
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    // Only the middle element needs its sorted place; an even count yields the upper middle, so 1,
    // 2, 3, 4 gives 3.
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

}  // namespace bench
