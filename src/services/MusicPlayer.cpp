/*
 * Checks the sound table and maps its one field for loading. Validate goes through the entries in
 * order, builds the JSON pointer of each and records faults in the context instead of stopping at
 * the first. Faults found by the engine's score and synth checks pass through ReportProblem, which
 * joins their relative pointer to the entry's.
 */
#include "src/services/MusicPlayer.h"

#include <map>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"

namespace GameAssets::Scripts {

namespace {

// The synth and the score say what is wrong as "<pointer>: <what>", relative to what they
// were given, which sits at `at` in the file.
void ReportProblem(engine::ValidationContext& context, const std::string& at, std::string_view problem) {
    // With at "/soundList/3/synth", a problem "/notes/2: too long" is reported at
    // "/soundList/3/synth/notes/2" as "too long"; text without a colon and space is reported whole
    // at the given pointer.
    const std::size_t colon = problem.find(": ");
    if (colon == std::string_view::npos) {
        context.Error(at, std::string(problem));
        return;
    }
    context.Error(at + std::string(problem.substr(0, colon)), std::string(problem.substr(colon + 2)));
}

}  // namespace

void MusicPlayer::Validate(engine::ValidationContext& context) const {
    // The keys view the names inside soundList, which stays unchanged during the check. emplace
    // keeps the first index, so a third duplicate also names the first entry.
    std::map<std::string_view, std::size_t> firstWithName;
    for (std::size_t i = 0; i < soundList.size(); ++i) {
        const GameAudio& entry = soundList[i];
        const std::string pointer = "/soundList/" + std::to_string(i);
        if (entry.name.empty()) {
            context.Error(pointer + "/name", "a sound needs a name");
        } else if (const auto [it, added] = firstWithName.emplace(entry.name, i); !added) {
            context.Error(pointer + "/name",
                          "'" + entry.name + "' is taken by entry " + std::to_string(it->second));
        }
        // Written as a negated range so that NaN, which fails both comparisons, is refused too.
        if (!(entry.volume >= 0.0f && entry.volume <= 1.0f))
            context.Error(pointer + "/volume", "must be within 0..1");
        if (entry.HasTune()) {
            if (!entry.synth.notes.empty())
                context.Error(pointer + "/synth", "an entry is made from a tune or from a synth, not both");
            if (const auto problem = engine::CheckScoreSpec(entry.tune))
                ReportProblem(context, pointer + "/tune", *problem);
        } else if (const auto problem = engine::CheckSoundSpec(entry.synth)) {
            ReportProblem(context, pointer + "/synth", *problem);
        }
        for (std::size_t k = 0; k < entry.variants.size(); ++k)
            if (const auto problem = engine::CheckSoundSpec(entry.variants[k]))
                ReportProblem(context, pointer + "/variants/" + std::to_string(k), *problem);
    }
}

void MusicPlayer::Describe(engine::Fields<MusicPlayer>& f) {
    f("soundList", &MusicPlayer::soundList);
}

}  // namespace GameAssets::Scripts
