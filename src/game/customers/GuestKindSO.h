#pragma once
// GuestKindSO: a kind of guest and what it changes in play — how long it waits (a share of
// the level's patience), how much it tips (a share of the usual tip), what it pays for a
// dish (a share of the plate's price), how many dishes more than its order set it asks for,
// and whether it is a critic, who takes a star off the level when kept waiting. It also
// says how the kind is told apart at a glance — a badge in its bubble, an outfit put on
// over the guest and a body scale — and the line that introduces it the first time.
// A level lists the kinds that come and their weights (CustomerController::guestKinds);
// a guest of no kind is a regular one.

#include <string>

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldsFwd.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Math.h"

namespace Brimvale {

class GuestKindSO : public engine::DataAsset {
public:
    // Below this share of its patience left a critic counts as kept waiting.
    static constexpr float kKeptWaitingShare = 0.5f;
    static constexpr int kMaxExtraDishes = 3;
    static constexpr double kMaxScale = 10.0;

    std::string kindName;
    float patienceScale = 1.0f;
    float tipScale = 1.0f;
    float payScale = 1.0f;
    int extraDishes = 0;
    bool critic = false;
    std::string badge;  // atlas sprite shown in the bubble
    engine::Ref<engine::GameObject> outfit;
    engine::Vector3 bodyScale{1.0f};
    std::string introText;

    static void Describe(engine::Fields<GuestKindSO>& f);
    void Validate(engine::ValidationContext& context) const;
};

}  // namespace Brimvale
