// The coding-fault check: silent while its condition holds (the message is not even built),
// a CodingFault naming the file and line below the tree and the message when it fails.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Check.h"

namespace engine {
namespace {

TEST(Check, AFailedConditionThrowsACodingFaultThatNamesWhere) {
    int built = 0;
    const auto message = [&built] {
        ++built;
        return std::string("waiter 'W' has no Mover");
    };
    BRIMVALE_CHECK(built == 0, message());
    EXPECT_EQ(built, 0) << "the message of a holding check is never built";
    const int line = __LINE__ + 2;
    try {
        BRIMVALE_CHECK(built > 0, message());
        FAIL() << "no fault";
    } catch (const CodingFault& fault) {
        EXPECT_EQ(std::string(fault.what()),
                  "tests/engine/core/CheckTest.cpp:" + std::to_string(line) + ": waiter 'W' has no Mover");
    }
    EXPECT_THROW(BRIMVALE_CHECK(false, "x"), std::logic_error) << "a CodingFault is a logic_error";
}

}  // namespace
}  // namespace engine
