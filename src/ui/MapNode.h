#pragma once
// MapNode: one level on the level map — a round button with the level's number, its best stars
// beneath (earned ones lit), a lock while it cannot be played, and a ring around the level
// being chosen. The map lays the nodes out and tells each how to look; a tap on the disc asks
// the map to choose it. Made from the map's node template.

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Brimvale {

class MapNode : public engine::Component {
public:
    enum class Look { Done, Current, Locked };

    engine::Ref<engine::Button> disc;  // its Image takes the look's colour
    engine::Ref<engine::Text> numberText;
    engine::Ref<engine::Image> lockImage;
    engine::Ref<engine::Image> ring;
    std::vector<engine::Ref<engine::Image>> stars;
    engine::Color doneColor{0.94f, 0.54f, 0.24f, 1.0f};
    engine::Color currentColor{0.36f, 0.71f, 0.38f, 1.0f};
    engine::Color lockedColor{0.72f, 0.68f, 0.64f, 1.0f};
    engine::Color starEarnedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color starMissingColor{0.45f, 0.4f, 0.38f, 0.35f};

    // label: the level's number ("7"); stars beyond maxStars are hidden.
    void Show(const std::string& label, int stars, int maxStars, Look look, bool chosen);
    int LevelNumber() const { return _levelNumber; }
    void SetLevelNumber(int number) { _levelNumber = number; }
    Look CurrentLook() const { return _look; }
    bool Chosen() const { return _chosen; }

    static void Describe(engine::Fields<MapNode>& f);
    void Validate(engine::ValidationContext& context) const;

private:
    int _levelNumber = 0;
    Look _look = Look::Locked;
    bool _chosen = false;
};

}  // namespace Brimvale
