#pragma once
// ExpectedLog: the engine's log lines said while it lives, for a test that expects warnings
// or errors and checks them. Those lines are the test's: they stay out of the run's output.
//
// Every test's log lines are held back while it runs (tests/common/TestLog.cpp): a failed
// test shows them all, a passed one only the warnings and errors no ExpectedLog took, with
// the test's name, so a green run prints nothing that nobody asked for.

#include "engine/core/Log.h"

namespace testing_support {

class ExpectedLog : public engine::LogCapture {
public:
    ExpectedLog() { ++_live; }
    ~ExpectedLog() { --_live; }
    ExpectedLog(const ExpectedLog&) = delete;
    ExpectedLog& operator=(const ExpectedLog&) = delete;

    // Whether any ExpectedLog is taking the lines said now.
    static bool Taking() { return _live > 0; }

private:
    static inline int _live = 0;
};

}  // namespace testing_support
