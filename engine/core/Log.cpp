/*
 * Sends each message to stderr and then to the registered sinks, all kept in one process-wide
 * state. The level shortcuts go through Write, which builds a single LogLine for the sinks to
 * read. LogCapture is such a sink, registered for exactly its own lifetime, and its queries scan
 * the lines it stored.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct SinkEntry {
    int token;
    Log::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextToken = 1;
    bool echo = true;
};

LogState& State() {
    // Built on first use, so logging works even from another file's static initialisers.
    static LogState state;
    return state;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    LogLine line{level, std::string(message)};
    if (state.echo) {
        // A string_view need not end in a null, so each length is passed explicitly.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(ToString(level).size()),
                     ToString(level).data(), static_cast<int>(message.size()), message.data());
    }
    // A sink may remove itself while being called; walk a copy.
    auto sinks = state.sinks;
    // Because of the copy, a sink added during this loop first hears the next line, and one
    // removed during it still gets this line.
    for (auto& entry : sinks) entry.sink(line);
}

int Log::AddSink(Sink sink) {
    auto& state = State();
    int token = state.nextToken++;
    state.sinks.push_back({token, std::move(sink)});
    return token;
}

void Log::RemoveSink(int token) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [token](const SinkEntry& e) { return e.token == token; });
}

void Log::SetEchoToStderr(bool echo) {
    State().echo = echo;
}

// The sink holds this object's address, so a capture must stay where it was built.
LogCapture::LogCapture() : _token(Log::AddSink([this](const LogLine& line) { _lines.push_back(line); })) {}

LogCapture::~LogCapture() {
    Log::RemoveSink(_token);
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const LogLine& l) {
        // The match is case-sensitive, and an empty text matches any line of the given level.
        return l.level == level && l.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(
        std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& l) { return l.level == level; }));
}

}  // namespace engine
