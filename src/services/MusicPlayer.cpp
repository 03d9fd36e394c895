/*
 * Checks the audio table entry by entry and turns each problem into an error with a JSON pointer.
 * The checks are independent, so one entry can yield several errors in a single pass.
 */
#include "src/services/MusicPlayer.h"

#include <map>
#include <string_view>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"

namespace GameAssets::Scripts {

namespace {

// The synth says what is wrong as "<pointer>: <what>", relative to the sound.
void ReportSynthProblem(engine::ValidationContext& context, const std::string& entry,
                        std::string_view problem) {
    // For entry 4, a problem "/notes/2/volume: too high" is reported at
    // "/soundList/4/synth/notes/2/volume" with the text "too high". Text without ": " is reported
    // whole at the synth.
    const std::size_t colon = problem.find(": ");
    if (colon == std::string_view::npos) {
        context.Error(entry + "/synth", std::string(problem));
        return;
    }
    context.Error(entry + "/synth" + std::string(problem.substr(0, colon)),
                  std::string(problem.substr(colon + 2)));
}

}  // namespace

void MusicPlayer::Validate(engine::ValidationContext& context) const {
    // The keys are views into the entries' names, valid because the list does not change here.
    // emplace keeps the first index: if entries 0, 3 and 5 share a name, both 3 and 5 are reported
    // as taken by entry 0.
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
        if (!(entry.volume >= 0.0f && entry.volume <= 1.0f))
            context.Error(pointer + "/volume", "must be within 0..1");
        if (const auto problem = engine::CheckSoundSpec(entry.synth))
            ReportSynthProblem(context, pointer, *problem);
    }
}

void MusicPlayer::Describe(engine::Fields<MusicPlayer>& f) {
    f("soundList", &MusicPlayer::soundList);
}

}  // namespace GameAssets::Scripts
