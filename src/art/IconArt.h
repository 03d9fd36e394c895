#pragma once
// IconArt: how each of the café's icons is drawn — coffee cup and mug (with cream too),
// pancake, the toppings and sauces, the diner's cola, chips, cheese, barbecue sauce and
// burgers, the whole dishes the order bubbles show, the guest kinds' badges, coin, hearts,
// lock, arrow, pointer hand, star, timer dial, panel, bubble, the tutorial's spotlight, the
// waiter of the board's waiter pieces, the bin, and after them the decorations' and rooms'
// (DecorIconArt) — as anti-aliased shapes in a warm café palette, and which of them inline
// text sprites show ("<sprite=0>" is the coin). Shapes are given in a unit square (y up); the
// atlas decides where each one goes. Icons meant to be tinted by the game (arrow, hand, dial,
// panel, bubble, spotlight) are drawn white or near-white. The window draws them at start-up
// (SdlOptions::icons). Needs the engine's IconSet.

#include "engine/render/IconSet.h"

namespace Brimvale {

class IconArt {
public:
    // Every icon, in atlas order, and the sprite numbering.
    static const engine::IconSet& Icons();
};

}  // namespace Brimvale
