/*
 * Runs a program through the shell, collects what it prints and turns its wait status into an exit
 * code; also makes temporary folders.
 */
#include "tests/common/ExecutableRun.h"

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>

namespace testing_support {

RunResult RunBrimvale(const std::string& args, Stderr stderrTo) {
    return RunExecutable(BRIMVALE_EXE, args, stderrTo);
}

// The shell splits and expands the arguments, so quoting is up to the caller.
RunResult RunExecutable(const std::string& executable, const std::string& args, Stderr stderrTo) {
    // Through the build's runner (an emulator for a cross build), as the game's own runs go.
    const std::string command = std::string(BRIMVALE_EXE_RUNNER) + " " + executable + " " + args +
                                (stderrTo == Stderr::Merged ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string output;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // Reading to the end comes first, so the child cannot block on a full pipe while pclose waits
    // for it.
    const int status = pclose(pipe);
    // Anything but a normal exit gives -1, as does a failed popen.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::filesystem::path FreshTempDir(const std::string& name) {
    auto dir =
        std::filesystem::temp_directory_path() / ("brimvale-" + name + "-" + std::to_string(::getpid()));
    // Asking for the same name again in one process empties the earlier folder.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace testing_support
