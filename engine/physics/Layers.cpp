/*
 * Keeps a table of names indexed by layer number, where an empty string marks an unnamed layer,
 * and turns names into numbers and masks by linear search.
 */
#include "engine/physics/Layers.h"

#include <stdexcept>

namespace engine {

Layers::Layers() {
    _names[0] = "Default";
}

void Layers::Define(int layer, std::string name) {
    if (!LayerMask::IsValidLayer(layer))
        throw std::invalid_argument("layer " + std::to_string(layer) + " is outside 0..31");
    if (name.empty()) throw std::invalid_argument("layer " + std::to_string(layer) + " needs a name");
    // Giving a layer its own name again passes, but giving layer 8's name to layer 9 finds 8 and
    // throws, so a name matches at most one layer.
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer)
        throw std::invalid_argument("layer name '" + name + "' is already layer " + std::to_string(existing));
    _names[static_cast<std::size_t>(layer)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) const {
    // Unnamed layers hold empty strings, so without this check an empty name would match the first
    // of them.
    if (name.empty()) return -1;
    for (std::size_t i = 0; i < _names.size(); ++i)
        if (_names[i] == name) return static_cast<int>(i);
    return -1;
}

std::string_view Layers::LayerToName(int layer) const {
    return LayerMask::IsValidLayer(layer) ? std::string_view(_names[static_cast<std::size_t>(layer)])
                                          : std::string_view();
}

LayerMask Layers::GetMask(std::initializer_list<std::string_view> names) const {
    LayerMask mask;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        // One unknown name fails the whole call instead of giving a partial mask; names of layers
        // 0 and 8 give bits 0x101.
        if (layer < 0) throw std::invalid_argument("no layer named '" + std::string(name) + "'");
        mask |= LayerMask::Of(layer);
    }
    return mask;
}

}  // namespace engine
