#pragma once
// AnalyticsRecorder: an analytics SDK that keeps every report in memory, for tests.

#include <string>
#include <vector>

#include "src/core/AnalyticsSdk.h"

namespace Brimvale {

class AnalyticsRecorder final : public AnalyticsSdk {
public:
    struct Report {
        bool finished = false;  // false: game started
        bool success = false;   // the rest only for a finished game
        int score = 0;
        std::string level;
        friend bool operator==(const Report&, const Report&) = default;
    };

    void GameStarted(const std::string& levelLabel) override {
        reports.push_back({false, false, 0, levelLabel});
    }
    void GameFinished(bool success, int score, const std::string& levelLabel) override {
        reports.push_back({true, success, score, levelLabel});
    }

    std::vector<Report> reports;
};

}  // namespace Brimvale
