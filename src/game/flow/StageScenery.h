#pragma once
// StageScenery: the café room of each visual stage. The room of the current level's stage
// is shown and the others hidden; it follows the level manager, so a level of another stage
// brings its own room (walls, floor, palette, decoration) without anything wired to it.

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Brimvale {

class StageScenery : public engine::Component {
public:
    // One room per stage, by stage index.
    std::vector<engine::Ref<engine::GameObject>> stages;

    int ShownStage() const { return _shown; }

    static void Describe(engine::Fields<StageScenery>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Update() override;

private:
    int _shown = -1;
};

}  // namespace Brimvale
