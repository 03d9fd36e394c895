#include "src/game/production/MiniTimer.h"

#include "engine/core/GameObject.h"

namespace Brimvale {

void MiniTimer::EnableDisable(bool flag) { gameObject().SetActive(flag); }

void MiniTimer::UpdateFillImage(float amount) { fillImage->SetFillAmount(amount); }

}  // namespace Brimvale
