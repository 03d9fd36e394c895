/*
 * Stores arrivals as JSON files below a folder named after the build hash. Find and Keep both go
 * through PathOf, so an entry is found only under the build, level key, model and seed it was
 * written with. Prune is the one method that removes folders, and it passes over the current
 * build's. The methods leave the object's fields as constructed; what they share is the file
 * system.
 */
#include "tools/lab/ArrivalCache.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace Brimvale {
namespace {

constexpr int kBuildsKept = 3;
constexpr auto kUnusedFor = std::chrono::hours(24);

}  // namespace

ArrivalCache::ArrivalCache(std::filesystem::path root, std::uint64_t build, std::vector<std::uint64_t> keys)
    : _root(std::move(root)), _build(_root / fmt::format("{:016x}", build)), _keys(std::move(keys)) {}

std::filesystem::path ArrivalCache::DefaultRoot() {
    // An empty variable counts as unset; with HOME missing too, the root is relative to the
    // working directory.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / "brimvale" / "lab";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".cache" / "brimvale" / "lab";
}

void ArrivalCache::Prune() const {
    std::filesystem::create_directories(_build);
    // Writing entries inside existing level folders does not change this folder's own time, so it
    // is set here.
    std::filesystem::last_write_time(_build, std::filesystem::file_time_type::clock::now());
    std::vector<std::pair<std::filesystem::file_time_type, std::filesystem::path>> others;
    for (const auto& entry : std::filesystem::directory_iterator(_root))
        if (entry.is_directory() && entry.path() != _build)
            others.emplace_back(entry.last_write_time(), entry.path());
    std::sort(others.begin(), others.end(), std::greater<>());
    const auto stale = std::filesystem::file_time_type::clock::now() - kUnusedFor;
    // The list runs newest first and this build is one of the three kept: of four others, indices
    // 0 and 1 stay, while 2 and 3 go if unused for over a day.
    for (std::size_t i = 0; i < others.size(); ++i)
        if (i + 1 >= kBuildsKept && others[i].first < stale) {
            std::error_code ignored;  // another lab pruning at the same time got there first
            std::filesystem::remove_all(others[i].second, ignored);
        }
}

// The call to at() throws for an index outside the keys, so Find and Keep check the range first.
// Index 4 gives a folder starting with level-05.
std::filesystem::path ArrivalCache::PathOf(int levelIndex, std::string_view model, std::uint32_t seed) const {
    return _build /
           fmt::format("level-{:02}-{:016x}", levelIndex + 1,
                       _keys.at(static_cast<std::size_t>(levelIndex))) /
           fmt::format("{}-{}.json", model, seed);
}

std::optional<Arrival> ArrivalCache::Find(int levelIndex, std::string_view model, std::uint32_t seed) const {
    if (levelIndex == 0) return Arrival{};
    if (levelIndex < 0 || levelIndex >= static_cast<int>(_keys.size())) return std::nullopt;
    const std::filesystem::path file = PathOf(levelIndex, model, seed);
    std::ifstream in(file);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // With exceptions off, a bad parse yields a discarded value, which is not an object and so
    // fails the test below.
    const nlohmann::json json = nlohmann::json::parse(text.str(), nullptr, false);
    try {
        if (!json.is_object() || !json.contains("save") || !json.contains("carried") ||
            !json["carried"].is_boolean())
            throw std::runtime_error("not an arrival entry");
        return Arrival{SaveSnapshot::FromJson(json["save"].dump()), json["carried"].get<bool>()};
    } catch (const std::exception& error) {
        engine::Log::Error(file.string() + ": " + error.what() + "; played again");
        return std::nullopt;
    }
}

void ArrivalCache::Keep(int levelIndex, std::string_view model, std::uint32_t seed,
                        const Arrival& arrival) const {
    if (levelIndex <= 0 || levelIndex >= static_cast<int>(_keys.size())) return;
    const std::filesystem::path file = PathOf(levelIndex, model, seed);
    std::filesystem::create_directories(file.parent_path());
    const nlohmann::json json = {{"carried", arrival.carried},
                                 {"save", nlohmann::json::parse(arrival.save.ToJson())}};
    // The temporary file sits beside its target, so the rename stays within one folder; the
    // process id keeps parallel processes apart.
    const std::filesystem::path temporary = file.string() + fmt::format(".tmp-{}", ::getpid());
    {
        // The block closes the stream, and so flushes it, before the rename.
        std::ofstream out(temporary);
        out << json.dump() << '\n';
        if (!out) throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, file);
}

}  // namespace Brimvale
