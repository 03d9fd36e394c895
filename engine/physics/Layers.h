#pragma once
// Layers: the names of the object layers a game defines ("Machines" = 8), so content can
// name layers and masks instead of writing numbers. One table is built from the game's
// configuration and handed to whoever resolves names; layer 0 is always "Default".

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/physics/LayerMask.h"

namespace engine {

class Layers {
public:
    Layers();

    // Names a layer. Throws std::invalid_argument when the layer is outside 0..31, the name
    // is empty, or the name is already given to another layer.
    void Define(int layer, std::string name);

    // -1 when no layer has this name.
    int NameToLayer(std::string_view name) const;
    // Empty when the layer has no name or is outside 0..31.
    std::string_view LayerToName(int layer) const;
    // The mask of the named layers; throws std::invalid_argument naming an unknown layer.
    LayerMask GetMask(std::initializer_list<std::string_view> names) const;

private:
    std::array<std::string, LayerMask::kLayerCount> _names;
};

}  // namespace engine
