#pragma once
// AnalyticsSdk: the publisher's analytics reports the game sends — a game started with its
// level label, a game finished with success, score and level label. The running game reaches
// the SDK the executable configured through a binding (as the save is reached through
// PlayerPrefs); with none bound, reports go nowhere. Sinks: AnalyticsJsonLines (a file of
// JSON lines) and AnalyticsRecorder (tests).

#include <string>

namespace Brimvale {

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void GameStarted(const std::string& levelLabel) = 0;
    virtual void GameFinished(bool success, int score, const std::string& levelLabel) = 0;

    // Binds an SDK for its lifetime and restores the previous binding afterwards.
    class Binding {
    public:
        explicit Binding(AnalyticsSdk& sdk);
        ~Binding();
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;

    private:
        AnalyticsSdk* _previous;
    };

    // Null when nothing is bound.
    static AnalyticsSdk* Bound();
};

}  // namespace Brimvale
