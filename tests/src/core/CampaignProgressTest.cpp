/*
 * Feeds damaged and valid JSON to the progress records, then drives CampaignProgress through a
 * temporary save. The record tests call FromJson directly and look at two results, the values kept
 * and the list of problems. The CampaignProgress tests write through PlayerPrefs or the class
 * itself and read back both the values and the stored text. Bad content costs as little as
 * possible: one entry where an entry is bad, the whole list only where no list can be read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/PlayerPrefs.h"
#include "src/core/CampaignProgress.h"
#include "src/core/ProgressRecords.h"
#include "src/core/SaveLoadManager.h"
#include "tests/common/ExpectedLog.h"
#include "tests/common/TempStore.h"

namespace Brimvale {
namespace {

using engine::PlayerPrefs;

// One damaged value and its expected reading. For {"LevelStars":[3,-1,2]} that is {3, 0, 2}, with
// a problem that contains "/LevelStars/1".
struct BadStars {
    const char* saved;
    std::vector<int> read;
    const char* problem;  // a piece of the one warning it gives
};

class SavedStars : public testing::TestWithParam<BadStars> {};

// A damaged entry is 0 stars for its level alone; a damaged value is no stars at all. Either
// way the player is told where, and a hostile value is never quoted whole.
TEST_P(SavedStars, BadValuesWarnAndCountAsNone) {
    const BadStars& c = GetParam();
    std::vector<std::string> problems;
    const LevelStarsRecord record = LevelStarsRecord::FromJson(c.saved, problems);
    // A bad entry becomes 0 in place instead of being dropped; dropping it would move the stars of
    // later levels to the wrong index.
    EXPECT_EQ(record.LevelStars, c.read);
    ASSERT_EQ(problems.size(), 1u) << c.saved;
    EXPECT_NE(problems[0].find(c.problem), std::string::npos) << problems[0];
    EXPECT_LT(problems[0].size(), 200u) << "a short prefix at most";
}

// The first five cases damage a single entry and keep the list's length. The last four leave no
// list to read, so the result is empty and the problem describes the whole value, not an index.
INSTANTIATE_TEST_SUITE_P(Cases, SavedStars,
                         testing::Values(BadStars{"{\"LevelStars\":[3,-1,2]}", {3, 0, 2}, "/LevelStars/1"},
                                         BadStars{"{\"LevelStars\":[3,9,2]}", {3, 0, 2}, "/LevelStars/1"},
                                         BadStars{"{\"LevelStars\":[3,2.5,1]}", {3, 0, 1}, "/LevelStars/1"},
                                         BadStars{"{\"LevelStars\":[1,\"3\"]}", {1, 0}, "/LevelStars/1"},
                                         BadStars{"{\"LevelStars\":[[[3]]]}", {0}, "/LevelStars/0"},
                                         BadStars{"{\"LevelStars\":3}", {}, "not an array"},
                                         BadStars{"{\"Stars\":[3]}", {}, "no /LevelStars"},
                                         BadStars{"[3,3,3]", {}, "no /LevelStars"},
                                         BadStars{"{\"LevelStars\":[3,3", {}, "not JSON"}));

TEST(SavedStars, AValueBeyondWhatASaveHoldsIsRefusedWithoutQuotingIt) {
    // Three ways to be too large: closed nesting 100000 deep, one number of 70000 digits, and
    // 30000 brackets that are never closed. Each must end in an empty list and one problem, not in
    // a crash or an exception.
    for (const std::string& hostile :
         {std::string(100000, '[') + std::string(100000, ']'),
          "{\"LevelStars\":[" + std::string(70000, '1') + "]}", std::string(30000, '[')}) {
        std::vector<std::string> problems;
        EXPECT_TRUE(LevelStarsRecord::FromJson(hostile, problems).LevelStars.empty());
        ASSERT_EQ(problems.size(), 1u);
        // The failure text is cut as well, so a failing run does not print the whole value.
        EXPECT_LT(problems[0].size(), 200u) << problems[0].substr(0, 200);
    }
}

TEST(SavedDecorations, BadIdsAndRepeatsAreLeftOutAndTheRestKept) {
    std::vector<std::string> problems;
    const DecorationsRecord record = DecorationsRecord::FromJson(
        "{\"Decorations\":[\"decorations/a\",7,\"\",\"decorations/a\",\"decorations/b\"]}", problems);
    EXPECT_EQ(record.Decorations, (std::vector<std::string>{"decorations/a", "decorations/b"}));
    // One problem for each entry left out: the number 7, the empty id and the second
    // "decorations/a". The order of the kept ids is that of the list.
    EXPECT_EQ(problems.size(), 3u);
}

TEST(CampaignProgress, KeepsEachLevelsBestStarsAndTheirTotal) {
    testing_support::TempStore save;
    EXPECT_FALSE(CampaignProgress::KeepsStars());
    EXPECT_TRUE(CampaignProgress::RecordStars(2, 2));
    // Recording level 2 in an empty save fills levels 0 and 1 with 0, so that the index stays the
    // level number.
    EXPECT_EQ(CampaignProgress::BestStars(), (std::vector<int>{0, 0, 2}));
    EXPECT_FALSE(CampaignProgress::RecordStars(2, 1)) << "a worse replay keeps the best";
    EXPECT_TRUE(CampaignProgress::RecordStars(2, 3));
    EXPECT_TRUE(CampaignProgress::RecordStars(0, 1));
    EXPECT_EQ(CampaignProgress::StarsOf(2), 3);
    // A level past the end of the list has no stars; asking for it is not an error.
    EXPECT_EQ(CampaignProgress::StarsOf(40), 0);
    // Only the best of each level counts: 1 + 0 + 3 = 4, without the earlier 2 for level 2.
    EXPECT_EQ(CampaignProgress::TotalStars(), 4);
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::LevelStars, ""), "{\"LevelStars\":[1,0,3]}") << "compact";
    // Levels run from 0 to kStarredLevels - 1; the values on either side of that range are
    // refused.
    EXPECT_FALSE(CampaignProgress::RecordStars(-1, 3));
    EXPECT_FALSE(CampaignProgress::RecordStars(CampaignProgress::kStarredLevels, 3));
}

TEST(CampaignProgress, ADamagedSaveWarnsAndANewBestKeepsTheLevelsThatRead) {
    testing_support::TempStore save;
    PlayerPrefs::SetString(SaveKeys::LevelStars, "{\"LevelStars\":[3,\"x\",2]}");
    testing_support::ExpectedLog log;
    // The unreadable middle entry counts as 0, so the total is 3 + 0 + 2 = 5.
    EXPECT_EQ(CampaignProgress::TotalStars(), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "LevelStars")) << "the key is named";
    EXPECT_TRUE(CampaignProgress::RecordStars(1, 2));
    // The new best takes the place of the damaged entry while its neighbours 3 and 2 are written
    // back unchanged.
    EXPECT_EQ(PlayerPrefs::GetString(SaveKeys::LevelStars, ""), "{\"LevelStars\":[3,2,2]}");

    PlayerPrefs::SetInt(SaveKeys::StarRewardsOpened, -4);
    // A negative count cannot be a number of opened rewards and reads as 0.
    EXPECT_EQ(CampaignProgress::StarRewardsOpened(), 0);
    PlayerPrefs::SetString(SaveKeys::Decorations, "not a list");
    EXPECT_TRUE(CampaignProgress::OwnedDecorations().empty());
    // Adding starts from the empty list that the damaged value read as, and the repeated id is
    // stored once.
    CampaignProgress::AddDecoration("decorations/parlour_fern");
    CampaignProgress::AddDecoration("decorations/parlour_fern");
    EXPECT_EQ(CampaignProgress::OwnedDecorations(), (std::vector<std::string>{"decorations/parlour_fern"}));
}

}  // namespace
}  // namespace Brimvale
