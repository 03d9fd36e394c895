#pragma once
// TutorialWrapper: the saved form of the completed tutorials, one compact JSON object
//   {"CompletedTutorials":[10,20]}
// listing the kinds by their values in the order they were completed.
//
// Reading is forgiving, as the save may come from an older or a damaged game: text that is
// not that object (or is beyond what a saved value may be, engine/assets/SavedJson.h),
// entries that are no tutorial kind (None included) and repeats are each reported as a
// problem, quoting at most a short prefix, and skipped; every known kind the value does hold
// is kept.

#include <string>
#include <string_view>
#include <vector>

#include "src/core/TutorialType.h"

namespace Brimvale {

struct TutorialWrapper {
    std::vector<TutorialType> CompletedTutorials;

    std::string ToJson() const;
    // problems gets one line per thing skipped, naming where it is in the value.
    static TutorialWrapper FromJson(std::string_view text, std::vector<std::string>& problems);
};

}  // namespace Brimvale
