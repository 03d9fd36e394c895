/*
 * Puts the animator into the celebration on entry and asks for no further state.
 */
#include "src/game/waiters/WS_WinLevel.h"

#include "src/game/waiters/Waiter.h"

namespace Brimvale {

void WS_WinLevel::SetWaiter(Brimvale::Waiter& waiter) {
    Waiter = waiter;
    waiter.Animator->Play(Brimvale::Waiter::WON_ANIM_NAME);
    waiter.Animator->SetBool(kWonParameter, true);
}

}  // namespace Brimvale
