#pragma once
// GameLayers: the object layers of the café, one number per kind of tap target, so that
// tap input and content agree on which ray cast sees which objects. Content writes these
// numbers as an object's "layer".

namespace Brimvale::GameLayers {

// Box colliders of the machines: a tap here starts or tops something.
inline constexpr int kMachine = 8;
// Sphere colliders of the machine slots' tap targets: a tap here sends a finished product.
inline constexpr int kProduct = 9;
// Tip coins left by served guests.
inline constexpr int kTip = 10;
// Cells of the upgrade board: a dropped piece lands on the cell under its anchor.
inline constexpr int kBoardSlot = 11;

}  // namespace Brimvale::GameLayers
