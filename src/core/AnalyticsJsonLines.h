#pragma once
// AnalyticsJsonLines: the analytics SDK of our builds — each report is appended to a file as
// one line of compact JSON, written and flushed at once so a killed game keeps every line:
//   {"event":"game_started","level":"Level1"}
//   {"event":"game_finished","success":true,"score":150,"level":"Level1"}
// A file that cannot be written, or that is a symbolic link, logs an error per lost report;
// play goes on.

#include <filesystem>
#include <string>

#include "src/core/AnalyticsSdk.h"

namespace Brimvale {

class AnalyticsJsonLines final : public AnalyticsSdk {
public:
    explicit AnalyticsJsonLines(std::filesystem::path file);

    void GameStarted(const std::string& levelLabel) override;
    void GameFinished(bool success, int score, const std::string& levelLabel) override;

private:
    void Append(const std::string& line);

    std::filesystem::path _file;
};

}  // namespace Brimvale
