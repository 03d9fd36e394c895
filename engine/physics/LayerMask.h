#pragma once
// LayerMask: a set of object layers (GameObject::Layer(), 0..31) as one bit per layer,
// so a ray cast can see only the kinds of object it is meant for.

#include <cstdint>

namespace engine {

class LayerMask {
public:
    static constexpr int kLayerCount = 32;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : _bits(bits) {}

    // A layer outside 0..31 gives the empty mask: no object can be on it.
    static constexpr LayerMask Of(int layer) {
        return IsValidLayer(layer) ? LayerMask(std::uint32_t{1} << layer) : LayerMask();
    }
    static constexpr LayerMask All() { return LayerMask(~std::uint32_t{0}); }
    static constexpr LayerMask None() { return LayerMask(); }
    static constexpr bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

    constexpr std::uint32_t Bits() const { return _bits; }
    constexpr bool Contains(int layer) const { return IsValidLayer(layer) && (_bits & Of(layer)._bits) != 0; }

    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return LayerMask(a._bits | b._bits); }
    constexpr LayerMask& operator|=(LayerMask other) {
        _bits |= other._bits;
        return *this;
    }
    friend constexpr bool operator==(LayerMask, LayerMask) = default;

private:
    std::uint32_t _bits = 0;
};

}  // namespace engine
