/*
 * Binds only the authored members by name; price and both flags start from their defaults.
 */
#include "src/game/counter/TreskSlot.h"

#include "engine/assets/Fields.h"

namespace Brimvale {

void TreskSlot::Describe(engine::Fields<TreskSlot>& f) {
    f("plate", &TreskSlot::plate);
    f("slotPos", &TreskSlot::slotPos);
    f("binHighlight", &TreskSlot::binHighlight);
}

}  // namespace Brimvale
