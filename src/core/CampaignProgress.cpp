/*
 * Keeps no copy of the progress in memory: each query parses its value from PlayerPrefs again, and
 * adding stars or a decoration reads the record, edits it and writes it back as JSON. Read turns a
 * key into a record and passes the problems found to WarnOnce. The count of opened rewards is a
 * plain integer with a check of its own. The only state held here is what was last warned about.
 */
#include "src/core/CampaignProgress.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/store/PlayerPrefs.h"
#include "src/core/ProgressRecords.h"
#include "src/core/SaveLoadManager.h"

namespace Brimvale {

using engine::PlayerPrefs;

namespace {

// The map and the HUD read the progress often; a damaged value is reported once, not on
// every read.
void WarnOnce(std::string_view key, const std::string& value, const std::vector<std::string>& problems) {
    // Key and value are held together, so the same damage under another key still gets its own
    // warning.
    static std::string lastWarned;
    if (problems.empty()) return;
    const std::string shown = fmt::format("{}={}", key, value.substr(0, 200));
    if (shown == lastWarned) return;
    lastWarned = shown;
    for (const std::string& problem : problems)
        engine::Log::Warning(fmt::format("the save's '{}': {}", key, problem));
}

template <class Record>
Record Read(std::string_view key) {
    // A key that was never saved gives an empty record without a warning.
    if (!PlayerPrefs::HasKey(key)) return {};
    const std::string value = PlayerPrefs::GetString(key, "");
    std::vector<std::string> problems;
    Record record = Record::FromJson(value, problems);
    WarnOnce(key, value, problems);
    return record;
}

}  // namespace

std::vector<int> CampaignProgress::BestStars() {
    return Read<LevelStarsRecord>(SaveKeys::LevelStars).LevelStars;
}

bool CampaignProgress::KeepsStars() {
    return PlayerPrefs::HasKey(SaveKeys::LevelStars);
}

int CampaignProgress::StarsOf(int levelNumber) {
    const std::vector<int> stars = BestStars();
    // The list may end before this level, so a level past it gives 0 instead of reading beyond the
    // end.
    if (levelNumber < 0 || static_cast<std::size_t>(levelNumber) >= stars.size()) return 0;
    return stars[static_cast<std::size_t>(levelNumber)];
}

int CampaignProgress::TotalStars() {
    const std::vector<int> stars = BestStars();
    return std::accumulate(stars.begin(), stars.end(), 0);
}

bool CampaignProgress::RecordStars(int levelNumber, int stars) {
    if (levelNumber < 0 || levelNumber >= kStarredLevels) return false;
    // FromJson reads a count above the limit as 0, so a stored 7 would lose the level's stars
    // where 4 survives.
    stars = std::clamp(stars, 0, LevelStarsRecord::kMostStarsPerLevel);
    LevelStarsRecord record{BestStars()};
    const auto at = static_cast<std::size_t>(levelNumber);
    // With [3,2] saved, a first single star for level 4 grows the list to [3,2,0,0,0], then stores
    // [3,2,0,0,1].
    if (record.LevelStars.size() <= at) record.LevelStars.resize(at + 1, 0);
    // 0 stars on an unrated level ties with the filler 0, so nothing is saved.
    if (record.LevelStars[at] >= stars) return false;
    record.LevelStars[at] = stars;
    PlayerPrefs::SetString(SaveKeys::LevelStars, record.ToJson());
    return true;
}

std::vector<std::string> CampaignProgress::OwnedDecorations() {
    return Read<DecorationsRecord>(SaveKeys::Decorations).Decorations;
}

bool CampaignProgress::Owns(std::string_view decorationId) {
    const std::vector<std::string> owned = OwnedDecorations();
    return std::ranges::find(owned, decorationId) != owned.end();
}

void CampaignProgress::AddDecoration(std::string_view decorationId) {
    DecorationsRecord record{OwnedDecorations()};
    // The next read would report and drop a repeated id, so an owned one is not written again.
    if (std::ranges::find(record.Decorations, decorationId) != record.Decorations.end()) return;
    record.Decorations.emplace_back(decorationId);
    PlayerPrefs::SetString(SaveKeys::Decorations, record.ToJson());
}

int CampaignProgress::StarRewardsOpened() {
    const int opened = PlayerPrefs::GetInt(SaveKeys::StarRewardsOpened, 0);
    if (opened >= 0) return opened;
    // No negative count equals 0, so the first bad value warns, and repeats of it stay quiet.
    static int lastWarned = 0;
    if (opened != lastWarned)
        engine::Log::Warning(
            fmt::format("the save's '{}' holds {}, which is no count of rewards; reading it as none",
                        SaveKeys::StarRewardsOpened, opened));
    lastWarned = opened;
    return 0;
}

void CampaignProgress::SetStarRewardsOpened(int opened) {
    PlayerPrefs::SetInt(SaveKeys::StarRewardsOpened, std::max(opened, 0));
}

}  // namespace Brimvale
