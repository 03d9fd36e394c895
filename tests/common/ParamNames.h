#pragma once
// ParamNames: readable parts of parameterised test names, which allow only letters, digits
// and underscores, so that a case is named by what it is and the same in every build.

#include <cmath>
#include <string>

namespace testing_support {

// "Gold99_5" for 99.5 gold, "Gold100" for 100: whole amounts and tenths.
inline std::string GoldName(float gold) {
    const long tenths = std::lround(gold * 10.0f);
    std::string name = "Gold" + std::to_string(tenths / 10);
    if (tenths % 10 != 0) name += "_" + std::to_string(std::labs(tenths % 10));
    return name;
}

}  // namespace testing_support
