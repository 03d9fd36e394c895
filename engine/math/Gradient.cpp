/*
 * Looks up colour and alpha in two separately sorted key lists and joins the results into one
 * colour. Both constructor and SetKeys sort on the way in, because Sample finds its keys by binary
 * search and does not check the order. Sample serves both lists, so the mode applies to colour and
 * alpha alike.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {
namespace {

template <typename Key>
void SortByTime(std::vector<Key>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// One lookup for both key kinds: value(key) picks what the key carries.
template <typename Key, typename Value, typename ValueOf>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value none, ValueOf value) {
    if (keys.empty()) return none;
    // The first key at or after time.
    const auto next = std::lower_bound(keys.begin(), keys.end(), time,
                                       [](const Key& key, float t) { return key.time < t; });
    if (next == keys.end()) return value(keys.back());
    // With keys at 0 and 0.5, time 0.2 takes the key at 0.5 in Fixed mode, while Blend goes on to
    // mix the two with s = 0.4.
    if (next == keys.begin() || mode == GradientMode::Fixed) return value(*next);
    const Key& a = *std::prev(next);
    const Key& b = *next;
    // a.time < time <= b.time, so the gap is never zero.
    const float s = (time - a.time) / (b.time - a.time);
    return LerpUnclamped(value(a), value(b), s);
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
                   GradientMode mode)
    : _mode(mode) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    SortByTime(_colorKeys);
    SortByTime(_alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    // Converting to Vector3 drops the colour key's own alpha, so only the alpha keys decide
    // transparency.
    const Vector3 rgb = Sample(_colorKeys, time, _mode, Vector3(1.0f),
                               [](const GradientColorKey& key) { return Vector3(key.color); });
    const float alpha =
        Sample(_alphaKeys, time, _mode, 1.0f, [](const GradientAlphaKey& key) { return key.alpha; });
    return Color(rgb, alpha);
}

}  // namespace engine
