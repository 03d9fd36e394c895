/*
 * Switches the room's objects on or off to match the decorations the save lists as bought. Start
 * and later calls share Refresh, which works out the whole state anew each time, so it can be
 * repeated freely.
 */
#include "src/game/decor/RoomDecorations.h"

#include <set>
#include <string>

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/GameObject.h"
#include "src/game/decor/CafeDecorations.h"
#include "src/game/decor/DecorationSO.h"

namespace Brimvale {

void RoomDecorations::Start() {
    Refresh();
}

void RoomDecorations::Refresh() {
    const std::vector<const DecorationSO*> owned = CafeDecorations::Owned();
    // A set, so the save is read once and each piece needs only a quick lookup. An entry with no
    // decoration is never in it, and its piece is hidden.
    const std::set<const DecorationSO*> bought(owned.begin(), owned.end());
    for (const RoomPiece& entry : pieces)
        if (engine::GameObject* piece = entry.piece.Get())
            piece->SetActive(bought.contains(entry.decoration));
}

engine::GameObject* RoomDecorations::PieceOf(const DecorationSO& decoration) const {
    // Compares addresses, not ids, so the caller must pass the same asset object the entry points
    // to.
    for (const RoomPiece& entry : pieces)
        if (entry.decoration == &decoration) return entry.piece.Get();
    return nullptr;
}

void RoomDecorations::Validate(engine::ValidationContext& context) const {
    std::set<const DecorationSO*> seen;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string at = "/pieces/" + std::to_string(i);
        if (!pieces[i].decoration) context.Error(at + "/decoration", "a room piece must name its decoration");
        if (!pieces[i].piece) context.Error(at + "/piece", "a room piece needs the object that draws it");
        // insert reports false for a decoration already seen, so if entries 0 and 3 share one, the
        // error lands on /pieces/3/decoration. Null entries are left out here, having been
        // reported above.
        if (pieces[i].decoration && !seen.insert(pieces[i].decoration).second)
            context.Error(at + "/decoration",
                          "'" + pieces[i].decoration->AssetId() + "' stands in the room twice");
    }
}

void RoomPiece::Describe(engine::Fields<RoomPiece>& f) {
    f("decoration", &RoomPiece::decoration);
    f("piece", &RoomPiece::piece);
}

void RoomDecorations::Describe(engine::Fields<RoomDecorations>& f) {
    f("pieces", &RoomDecorations::pieces);
}

}  // namespace Brimvale
