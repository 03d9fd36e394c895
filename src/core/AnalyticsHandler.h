#pragma once
// AnalyticsHandler: hears level started, completed and failed on the event bus, echoes each
// to the log and reports it to the analytics SDK with the saved level's label
// ("Level{n+1}") and the saved gold as a whole number. Subscribes once, when created; the
// bus takes the subscriptions back when it is disabled. Needs the event bus, the saved
// progress and a bound AnalyticsSdk (none bound: the log lines only).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Brimvale {

class EventManager;

class AnalyticsHandler : public engine::Component {
public:
    void LevelStarted();
    void LevelCompleted();
    void LevelFailed();
    // The template front end's sub-levels report nothing.
    void SubLevelStarted() {}
    void SubLevelCompleted() {}
    void SubLevelFailed() {}

protected:
    void Awake() override;
    // A handler removed while the bus lives must not be called afterwards.
    void OnDestroy() override;

private:
    engine::Ref<EventManager> _bus;
};

}  // namespace Brimvale
