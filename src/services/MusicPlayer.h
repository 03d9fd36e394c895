#pragma once
// MusicPlayer: the audio table, the one asset that lists every sound the game plays by name
// (music and effects alike), reached as MusicPlayer::Instance() from the content. The sound
// service builds its players from it when it starts. Loading checks every entry: a name,
// unique; a volume within 0..1; synth parameters the synth can render, or a tune the score
// can arrange (not both), and variants it can render — faults name the file and the JSON
// pointer of the field at fault. Needs AssetSingleton and GameAudio.

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "src/core/AssetSingleton.h"
#include "src/services/GameAudio.h"

namespace GameAssets::Scripts {

class MusicPlayer : public Brimvale::AssetSingleton<MusicPlayer> {
public:
    std::vector<GameAudio> soundList;

    static void Describe(engine::Fields<MusicPlayer>& f);
    void Validate(engine::ValidationContext& context) const override;
};

}  // namespace GameAssets::Scripts
