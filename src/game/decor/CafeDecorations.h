#pragma once
// CafeDecorations: the decorations the content offers (the game data registry's list, in shop
// order) and the ones the save says are bought, and their purchase. A purchase is paid through
// the level manager, as every change of gold is, and kept in the save in the same transaction,
// so a game killed at any moment has either both the gold gone and the piece bought, or
// neither; the room then shows the piece.
//
// Saved ids the content does not know (a decoration since removed) are reported once and
// left out; they stay in the save.

#include <string_view>
#include <vector>

namespace Brimvale {

class DecorationSO;

class CafeDecorations {
public:
    // Every decoration, or those of one stage, in the registry's order.
    static std::vector<const DecorationSO*> All();
    static std::vector<const DecorationSO*> OfStage(int stageIndex);
    static const DecorationSO* ById(std::string_view id);
    // The bought ones the content knows, in the order bought.
    static std::vector<const DecorationSO*> Owned();
    static bool IsOwned(const DecorationSO& decoration);

    enum class Purchase { Bought, AlreadyOwned, NotEnoughGold };
    // Buys it when not owned and the saved gold pays for it.
    static Purchase Buy(const DecorationSO& decoration);
};

}  // namespace Brimvale
