/*
 * Binds a guest kind's fields to their content names and limits, then checks what a plain range
 * can't express: that the texts and the badge are filled in and that the body has a real size.
 */
#include "src/game/customers/GuestKindSO.h"

#include "engine/assets/Fields.h"
#include "engine/assets/ValidationContext.h"

namespace Brimvale {

void GuestKindSO::Describe(engine::Fields<GuestKindSO>& f) {
    using engine::Range;
    using G = GuestKindSO;
    f("kindName", &G::kindName);
    // Patience and pay take a positive range, while the tip scale's starts at 0, so a kind may
    // leave no tip at all.
    f("patienceScale", &G::patienceScale, Range::Positive(kMaxScale));
    f("tipScale", &G::tipScale, Range::From(0, kMaxScale));
    f("payScale", &G::payScale, Range::Positive(kMaxScale));
    f("extraDishes", &G::extraDishes, Range::From(0, kMaxExtraDishes));
    f("critic", &G::critic);
    f("badge", &G::badge);
    f("outfit", &G::outfit);
    f("bodyScale", &G::bodyScale);
    f("introText", &G::introText);
}

void GuestKindSO::Validate(engine::ValidationContext& context) const {
    if (kindName.empty()) context.Error("/kindName", "a guest kind needs its name");
    // A kind must show: a player tells it apart by its badge before anything else.
    if (badge.empty()) context.Error("/badge", "a guest kind needs a badge for its bubble");
    if (introText.empty()) context.Error("/introText", "a guest kind needs the line that introduces it");
    // Written as a negated "above 0" so that a NaN axis fails too; a scale of (1, 0, 1) is refused
    // for its y.
    if (!(bodyScale.x > 0.0f && bodyScale.y > 0.0f && bodyScale.z > 0.0f))
        context.Error("/bodyScale", "a guest's body scale must be above 0 on every axis");
}

}  // namespace Brimvale
