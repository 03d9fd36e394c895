/*
 * Introduces one kind of guest with a line over the first one found waiting to order. An arrival
 * rescans the seated guests; once one matches, the arrival subscription is swapped for one on the
 * next product order sent, which ends the hint.
 */
#include "src/game/tutorials/TT_GuestKindHint.h"

#include "engine/assets/Fields.h"
#include "src/game/customers/Customer.h"
#include "src/game/customers/CustomerController.h"
#include "src/game/customers/GuestKindSO.h"
#include "src/game/level/Level.h"
#include "src/game/tutorials/TutorialManager.h"

namespace Brimvale {

void TT_GuestKindHint::SetListener() {
    GetTutorialImage();
    Listen(manager().OnCustomerCame.Add(this, &TT_GuestKindHint::SetTutorial));
}

void TT_GuestKindHint::SetTutorial() {
    Level* level = RunningLevel();
    if (!level || !_hint.kind || !manager().LessonsCompleted() || manager().PresentationShowing()) return;
    for (const engine::Ref<Customer>& seated : level->customerController->customersList) {
        const Customer* guest = seated.Get();
        if (!guest || guest->Kind() != _hint.kind || guest->GetCustomerState() != CustomerState::WaitingOrder)
            continue;
        // Must come before the Listen below, since it drops the tutorial's subscriptions; without
        // it a later guest of the kind could show the line again.
        StopListening();
        ShowLine(_hint.kind->introText,
                 guest->transform().Position() + engine::Vector3{0.0f, kLineHeight, 0.0f});
        manager().TutorialCompleted(_hint.tutorial);
        Listen(manager().OnProductOrderSent.Add([this](ProductMachineType) { Completed(); }));
        return;
    }
}

void TT_GuestKindHint::Completed() {
    Finish();
}

void GuestHint::Describe(engine::Fields<GuestHint>& f) {
    f("tutorial", &GuestHint::tutorial);
    f("kind", &GuestHint::kind);
}

}  // namespace Brimvale
