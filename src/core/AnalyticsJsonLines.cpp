/*
 * Turns each report into one compact JSON object and appends it to the file as a line. Both report
 * methods build their object and hand the text to Append, which opens, writes and closes the file
 * each time, so no descriptor stays open between reports.
 */
#include "src/core/AnalyticsJsonLines.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"

namespace Brimvale {

// Keys in the order written, not sorted: the lines read event first.
using Line = nlohmann::ordered_json;

AnalyticsJsonLines::AnalyticsJsonLines(std::filesystem::path file) : _file(std::move(file)) {}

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
    // Never through a symbolic link: the game writes only files it made.
    const int fd = ::open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    const std::string text = line + '\n';
    bool written = fd >= 0;
    // A write may take only part of the text: if 25 of 40 bytes went out, the next pass sends the
    // remaining 15.
    for (std::size_t done = 0; written && done < text.size();) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        // Interrupted by a signal before any byte was written: try again.
        if (wrote < 0 && errno == EINTR) continue;
        written = wrote > 0;
        if (written) done += static_cast<std::size_t>(wrote);
    }
    // Taken before close, which can change errno.
    const std::string why = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    if (!written)
        engine::Log::Error("analytics: cannot append to " + _file.string() + " (" + why + "); lost " + line);
}

}  // namespace Brimvale
