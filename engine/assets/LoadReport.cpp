/*
 * Gathers content faults in the order they are added and renders them as text, either as a list or
 * straight to a stream with the matching exit code.
 */
#include "engine/assets/LoadReport.h"

#include <ostream>

namespace engine {

std::string ContentError::Line() const {
    // An empty pointer keeps its separators, as in a.json: : invalid JSON.
    return file + ": " + pointer + ": " + message;
}

void LoadReport::Add(std::string file, std::string pointer, std::string message) {
    errors.push_back({std::move(file), std::move(pointer), std::move(message)});
}

std::vector<std::string> LoadReport::Lines() const {
    std::vector<std::string> lines;
    lines.reserve(errors.size());
    for (const ContentError& e : errors) lines.push_back(e.Line());
    return lines;
}

int ReportContentErrors(const LoadReport& report, std::ostream& out) {
    for (const ContentError& e : report.errors) out << e.Line() << '\n';
    return report.Ok() ? 0 : ExitCodeForContentErrors;
}

}  // namespace engine
