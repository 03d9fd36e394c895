#pragma once
// Log: the engine's information, warning and error lines.
// Every line goes to stderr (until SetEchoToStderr(false)) and then to every registered
// sink, whether or not any sink is registered. Tests register a LogCapture to read what
// was said.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view ToString(LogLevel level);

struct LogLine {
    LogLevel level;
    std::string message;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Returns a token for RemoveSink. Sinks are called in the order added.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    // When false, lines no longer go to stderr, sinks or none (benchmarks, quiet tools);
    // sinks still get every line.
    static void SetEchoToStderr(bool echo);
};

// Records every line said while it lives; stderr echo is kept unless told otherwise.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return _lines; }
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { _lines.clear(); }

private:
    int _token;
    std::vector<LogLine> _lines;
};

}  // namespace engine
