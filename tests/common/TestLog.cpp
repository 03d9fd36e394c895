// Holds back each test's log lines while it runs: a failed test prints them all after its
// result, a passed one only the warnings and errors that no ExpectedLog took (see
// ExpectedLog.h). Outside tests, lines go to stderr as usual.
#include <gtest/gtest.h>

#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/Log.h"
#include "tests/common/ExpectedLog.h"

namespace testing_support {
namespace {

class TestLog : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::Log::SetEchoToStderr(false);
        _token = engine::Log::AddSink([this](const engine::LogLine& line) {
            // Sounds and workers may log from their own threads.
            const std::lock_guard lock(_mutex);
            _lines.push_back({line, ExpectedLog::Taking()});
        });
    }

    void OnTestEnd(const ::testing::TestInfo& test) override {
        engine::Log::RemoveSink(_token);
        engine::Log::SetEchoToStderr(true);
        const std::lock_guard lock(_mutex);
        const bool failed = test.result()->Failed();
        for (const Said& said : _lines) {
            const bool stray = !said.expected && said.line.level != engine::LogLevel::Info;
            if (!failed && !stray) continue;
            const std::string_view level = engine::ToString(said.line.level);
            std::fprintf(stderr, "[%.*s] %s%s%s\n", static_cast<int>(level.size()), level.data(),
                         said.line.message.c_str(), failed ? "" : "  (in ", failed ? "" : Name(test).c_str());
        }
        _lines.clear();
    }

private:
    struct Said {
        engine::LogLine line;
        bool expected;
    };

    static std::string Name(const ::testing::TestInfo& test) {
        return std::string(test.test_suite_name()) + "." + test.name() + ")";
    }

    std::mutex _mutex;
    std::vector<Said> _lines;
    int _token = 0;
};

// Before main: gtest_main's main then runs the tests with it listening.
const bool kListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TestLog);
    return true;
}();

}  // namespace
}  // namespace testing_support
