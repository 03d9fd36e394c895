#pragma once
// ExecutableRun: runs the brimvale executable built beside the tests, as a user would from
// a shell, and gives each test a fresh folder of its own for saves and output files.

#include <filesystem>
#include <string>

namespace testing_support {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

enum class Stderr { Merged, Dropped };

RunResult RunBrimvale(const std::string& args, Stderr stderrTo = Stderr::Merged);
// The same for another executable of the build (the lab).
RunResult RunExecutable(const std::string& executable, const std::string& args,
                        Stderr stderrTo = Stderr::Merged);
// An empty folder in the temporary directory, named after the test and the process.
std::filesystem::path FreshTempDir(const std::string& name);

}  // namespace testing_support
