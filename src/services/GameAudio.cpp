#include "src/services/GameAudio.h"

namespace GameAssets::Scripts {

const engine::AudioClipPtr& GameAudio::Clip() const {
    if (!_clip) _clip = engine::SynthesizeLazily(synth, name);
    return _clip;
}

}  // namespace GameAssets::Scripts
