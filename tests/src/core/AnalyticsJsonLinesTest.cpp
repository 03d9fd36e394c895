/*
 * Checks the JSON-lines analytics sink against real files in a temporary folder. One test compares
 * the complete text of the file after a run of reports; the other makes writing impossible in two
 * ways and looks at the log instead. ReadAll runs while the sink is still alive, so each line has
 * to have reached the file by the time its call returns.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "src/core/AnalyticsJsonLines.h"
#include "tests/common/ExpectedLog.h"
#include "tests/common/TempStore.h"

namespace Brimvale {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AnalyticsJsonLines, AppendsOneCompactLinePerReport) {
    testing_support::TempStore folder;
    const auto file = folder.directory() / "analytics.jsonl";
    {
        // This line stands for an earlier session. The sink has to append after it, so opening the
        // file with truncation would fail the comparison below. The inner scope closes the stream,
        // which flushes it before the sink writes.
        std::ofstream earlier(file, std::ios::binary);
        earlier << "{\"event\":\"game_started\",\"level\":\"Level0\"}\n";
    }
    AnalyticsJsonLines sink(file);
    sink.GameStarted("Level1");
    sink.GameFinished(true, 150, "Level1");
    sink.GameFinished(false, -3, "Level \"2\"");
    EXPECT_EQ(ReadAll(file),
              "{\"event\":\"game_started\",\"level\":\"Level0\"}\n"
              "{\"event\":\"game_started\",\"level\":\"Level1\"}\n"
              "{\"event\":\"game_finished\",\"success\":true,\"score\":150,\"level\":\"Level1\"}\n"
              "{\"event\":\"game_finished\",\"success\":false,\"score\":-3,\"level\":\"Level \\\"2\\\"\"}\n");
}

TEST(AnalyticsJsonLines, AReportThatCannotBeWrittenIsAnError) {
    testing_support::TempStore folder;
    const auto elsewhere = folder.directory() / "elsewhere.jsonl";
    std::filesystem::create_symlink(elsewhere, folder.directory() / "linked.jsonl");
    // The first name lies in a folder that does not exist; the second is a symbolic link whose
    // target has not been created. An ordinary open for writing would follow that link and create
    // the target, which the last check rules out.
    for (const char* name : {"missing/analytics.jsonl", "linked.jsonl"}) {
        SCOPED_TRACE(name);
        AnalyticsJsonLines sink(folder.directory() / name);
        testing_support::ExpectedLog log;
        sink.GameStarted("Level1");
        ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_NE(log.Lines()[0].message.find("{\"event\":\"game_started\",\"level\":\"Level1\"}"),
                  std::string::npos)
            << "the lost line is named";
    }
    EXPECT_FALSE(std::filesystem::exists(elsewhere)) << "never written through a link";
}

}  // namespace
}  // namespace Brimvale
