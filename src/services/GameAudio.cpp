#include "src/services/GameAudio.h"

namespace GameAssets::Scripts {

const engine::AudioClipPtr& GameAudio::Clip() const {
    if (!clip_) clip_ = engine::SynthesizeLazily(synth, name);
    return clip_;
}

}  // namespace GameAssets::Scripts
