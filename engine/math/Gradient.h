#pragma once
// Gradient: a colour over 0..1 from colour keys and separate alpha keys, for tints that
// change with progress (a bar going from green to red). Colour and alpha are looked up
// independently and combined. Needs engine/math/Math.h for Color.

#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct GradientColorKey {
    Color color;  // only r, g and b are used
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode {
    Blend,  // linear between neighbouring keys
    Fixed,  // steps: the first key at or after t
};

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    // Keys may come in any order; they are kept sorted by time (equal times keep their order).
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    void SetMode(GradientMode mode) { _mode = mode; }

    const std::vector<GradientColorKey>& ColorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphaKeys; }
    GradientMode Mode() const { return _mode; }

    // Before the first key takes the first key, after the last the last. With no colour keys
    // the colour is white; with no alpha keys the alpha is 1.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
    GradientMode _mode = GradientMode::Blend;
};

}  // namespace engine
