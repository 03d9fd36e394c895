#include "src/core/AnalyticsJsonLines.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"

namespace Brimvale {

// Keys in the order written, not sorted: the lines read event first.
using Line = nlohmann::ordered_json;

AnalyticsJsonLines::AnalyticsJsonLines(std::filesystem::path file) : file_(std::move(file)) {}

void AnalyticsJsonLines::GameStarted(const std::string& levelLabel) {
    Line line;
    line["event"] = "game_started";
    line["level"] = levelLabel;
    Append(line.dump());
}

void AnalyticsJsonLines::GameFinished(bool success, int score, const std::string& levelLabel) {
    Line line;
    line["event"] = "game_finished";
    line["success"] = success;
    line["score"] = score;
    line["level"] = levelLabel;
    Append(line.dump());
}

void AnalyticsJsonLines::Append(const std::string& line) {
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << line << '\n';
    out.flush();
    if (!out) engine::Log::Error("analytics: cannot append to " + file_.string() + "; lost " + line);
}

}  // namespace Brimvale
