/*
 * Derives one cache key per level from the build and the content files. ArrivalKeys hashes each
 * file, sorts the hashes into one shared value and one value per level template, then lists the
 * templates played before each level. ChainArrivalKeys folds that list into a running hash and
 * takes a key at each step. Hash64 carries the state throughout, and the result depends on the
 * order of the calls to Add.
 */
#include "tools/lab/ArrivalKeys.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/assets/AssetDatabase.h"
#include "src/boot/GameContent.h"
#include "src/game/level/Level.h"
#include "src/game/level/LevelManager.h"

namespace Brimvale {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

Hash64& Hash64::Add(std::string_view bytes) {
    // Eight bytes at a time: the lab hashes its own executable, over 100 MB in a debug build.
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        Add(word);
    }
    std::uint64_t tail = 0;
    // The zeroed word pads the last 0 to 7 bytes: 11 bytes make one full word, a tail of 3 bytes,
    // then the length 11.
    if (at < bytes.size()) std::memcpy(&tail, bytes.data() + at, bytes.size() - at);
    Add(tail);
    // The length too, so that "ab"+"c" and "a"+"bc" differ.
    return Add(static_cast<std::uint64_t>(bytes.size()));
}

Hash64& Hash64::Add(std::uint64_t value) {
    _value = (_value ^ value) * 1099511628211ull;
    // A multiplication carries changes only towards the higher bits; the shift brings them back
    // down, so that later words mix with them too.
    _value ^= _value >> 29;
    return *this;
}

std::vector<std::uint64_t> ChainArrivalKeys(std::uint64_t shared,
                                            const std::vector<std::uint64_t>& playedFiles) {
    std::vector<std::uint64_t> keys;
    Hash64 chain;
    chain.Add(shared);
    for (std::size_t level = 0; level <= playedFiles.size(); ++level) {
        // The key is taken from a copy, so the level number does not enter the chain. With played
        // files A and B there are three keys: shared+0, shared+A+1 and shared+A+B+2. A change to B
        // therefore alters only the last.
        keys.push_back(Hash64(chain).Add(static_cast<std::uint64_t>(level)).Value());
        if (level < playedFiles.size()) chain.Add(playedFiles[level]);
    }
    return keys;
}

std::vector<std::uint64_t> ArrivalKeys(const std::filesystem::path& contentDir,
                                       const engine::AssetDatabase& content, int levels,
                                       std::uint64_t build) {
    engine::GameObject* game = content.Template(kGameSceneTemplate);
    const auto* manager = game ? game->GetComponentInChildren<LevelManager>(true) : nullptr;
    if (!manager) throw std::runtime_error("the content has no game scene with a level manager");

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentDir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Directory iteration has no fixed order, and the shared hash depends on order, so unsorted
    // files could give different keys for the same content.
    std::sort(files.begin(), files.end());

    Hash64 shared;
    shared.Add(build);
    std::vector<std::uint64_t> templateFile(manager->levels.size(), 0);
    for (const std::filesystem::path& file : files) {
        const std::string bytes = ReadFile(file);
        const std::string name = file.lexically_relative(contentDir).generic_string();
        // The relative name keeps the hash the same when the content folder moves, but changes it
        // when a file is renamed.
        const std::uint64_t hash = Hash64().Add(name).Add(bytes).Value();
        // A campaign level's template is keyed on its own; every other file is shared.
        const nlohmann::json json = nlohmann::json::parse(bytes, nullptr, false);
        bool level = false;
        if (json.is_object() && json.contains("template") && json["template"].is_string())
            if (engine::GameObject* root = content.Template(json["template"].get<std::string>()))
                for (std::size_t i = 0; i < manager->levels.size(); ++i)
                    if (root->GetComponentInChildren<Level>(true) == manager->levels[i].Get()) {
                        // The loop goes on after a match, so a template listed at several
                        // positions gets its hash at each.
                        templateFile[i] = hash;
                        level = true;
                    }
        if (!level) shared.Add(hash);
    }

    std::vector<std::uint64_t> played;
    // The last level's own template is left out: 20 levels give 19 played files and so 20 keys.
    for (int number = 0; number + 1 < levels; ++number)
        played.push_back(templateFile[manager->TemplateIndexFor(number)]);
    return ChainArrivalKeys(shared.Value(), played);
}

// On Linux this path leads to the executable of the running process, wherever it was started from.
std::uint64_t BuildHash() {
    return Hash64().Add(ReadFile("/proc/self/exe")).Value();
}

}  // namespace Brimvale
