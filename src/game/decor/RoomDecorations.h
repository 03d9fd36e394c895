#pragma once
// RoomDecorations: where each decoration stands in the café — the object of its room that
// draws it — shown once the decoration is bought and hidden until then. It looks at the save
// when it starts and whenever a purchase asks it to (CafeDecorations::Buy), never per frame.

#include <vector>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Brimvale {

class DecorationSO;

struct RoomPiece {
    const DecorationSO* decoration = nullptr;
    engine::Ref<engine::GameObject> piece;

    static void Describe(engine::Fields<RoomPiece>& f);
};

class RoomDecorations : public engine::Component {
public:
    std::vector<RoomPiece> pieces;

    void Refresh();
    // The object that draws this decoration, or null.
    engine::GameObject* PieceOf(const DecorationSO& decoration) const;

    static void Describe(engine::Fields<RoomDecorations>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void Start() override;
};

}  // namespace Brimvale
