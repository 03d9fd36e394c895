/*
 * Raises level events on the fixture's bus and checks what the handler sends to its two outputs,
 * the Info lines of the log and the reports of a bound SDK. The level label and the gold in both
 * come from the temporary save, so a test sets level and money before it raises. Reports reach the
 * recorder only while an AnalyticsSdk::Binding is in scope. The last test follows how the
 * handler's subscriptions end, with the bus or with the handler itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "src/core/AnalyticsHandler.h"
#include "src/core/AnalyticsRecorder.h"
#include "src/core/SaveLoadManager.h"
#include "tests/common/ExpectedLog.h"
#include "tests/common/TempStore.h"
#include "tests/src/core/EventBusFixture.h"

namespace Brimvale {
namespace {

using Report = AnalyticsRecorder::Report;

class AnalyticsHandlerTest : public testing_support::EventBusFixture {
protected:
    // The body runs after the members below are initialised, so the temporary save and the log
    // capture are in place before the handler exists.
    AnalyticsHandlerTest() { handler = &scene.CreateObject("Analytics").AddComponent<AnalyticsHandler>(); }

    std::vector<std::string> InfoLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log.Lines())
            if (line.level == engine::LogLevel::Info) lines.push_back(line.message);
        return lines;
    }

    ::testing_support::TempStore save;
    AnalyticsRecorder recorder;
    ::testing_support::ExpectedLog log;
    AnalyticsHandler* handler = nullptr;
};

TEST_F(AnalyticsHandlerTest, LevelStartReportsTheNextLevelsLabel) {
    AnalyticsSdk::Binding sdk(recorder);
    // Saved levels count from 0 and labels from 1, so a saved 2 is reported as "Level3".
    SaveLoadManager::SetLevel(2);
    Bus().Raise(GameEventType::LevelStart);
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"Level Started -- Level3"}));
    EXPECT_EQ(recorder.reports, (std::vector<Report>{{false, false, 0, "Level3"}}));
}

TEST_F(AnalyticsHandlerTest, EndsReportTheSavedGoldAsAWholeNumber) {
    AnalyticsSdk::Binding sdk(recorder);
    SaveLoadManager::SetLevel(0);
    // The fraction is cut, not rounded: 150.75 is reported as 150 and 3.99 as 3, where rounding
    // would give 151 and 4.
    SaveLoadManager::SetMoney(150.75f);
    Bus().Raise(GameEventType::LevelCompleted);
    SaveLoadManager::SetLevel(1);
    SaveLoadManager::SetMoney(3.99f);
    Bus().Raise(GameEventType::LevelFailed);
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"Level Completed -- Level1, Currency -- 150",
                                                     "Level Failed -- Level2, Currency -- 3"}));
    EXPECT_EQ(recorder.reports,
              (std::vector<Report>{{true, true, 150, "Level1"}, {true, false, 3, "Level2"}}));
}

TEST_F(AnalyticsHandlerTest, SubLevelsAreHeardByNobody) {
    AnalyticsSdk::Binding sdk(recorder);
    Bus().Raise(GameEventType::SubLevelStart);
    Bus().Raise(GameEventType::SubLevelCompleted);
    Bus().Raise(GameEventType::SubLevelFailed);
    EXPECT_TRUE(InfoLines().empty());
    EXPECT_TRUE(recorder.reports.empty());
    // The three subscriptions are the handler's own; none was added for the sub-level events
    // raised above.
    EXPECT_EQ(Bus().subs.size(), 3u) << "started, completed, failed";
}

TEST_F(AnalyticsHandlerTest, WithoutAnSdkOnlyTheLogLinesRemain) {
    ASSERT_EQ(AnalyticsSdk::Bound(), nullptr);
    Bus().Raise(GameEventType::LevelStart);
    Bus().Raise(GameEventType::LevelCompleted);
    // Nothing was saved beforehand, so the label falls back to the first level and the currency to
    // 100.
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{"Level Started -- Level1",
                                                     "Level Completed -- Level1, Currency -- 100"}));
}

TEST_F(AnalyticsHandlerTest, StopsHearingWhenTheBusIsDisabledOrTheHandlerGoes) {
    AnalyticsSdk::Binding sdk(recorder);
    // Switching the object off empties the bus; switching it on again brings no subscription back.
    services->SetActive(false);
    services->SetActive(true);
    Bus().Raise(GameEventType::LevelStart);
    EXPECT_TRUE(recorder.reports.empty())
        << "the bus took the subscriptions back; the handler does not renew them";

    auto& second = scene.CreateObject("Analytics2").AddComponent<AnalyticsHandler>();
    // One listener, not two: it belongs to the second handler, since the first lost its own above.
    EXPECT_EQ(Untyped("events/level_start").ListenerCount(), 1u);
    scene.Destroy(second.gameObject());
    // The counts are read after a step, by which time the destroyed handler has unsubscribed.
    scene.Step(1.0f / 60);
    EXPECT_EQ(Untyped("events/level_start").ListenerCount(), 0u);
    EXPECT_TRUE(Bus().subs.empty());
    Bus().Raise(GameEventType::LevelStart);
    EXPECT_TRUE(recorder.reports.empty());
}

}  // namespace
}  // namespace Brimvale
