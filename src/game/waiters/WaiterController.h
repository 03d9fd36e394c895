#pragma once
// WaiterController: the level's waiters. For now it only knows whether service has begun;
// the waiters themselves join it later.

#include "engine/core/Component.h"

namespace Brimvale {

class WaiterController : public engine::Component {
public:
    void StartWaiters() { working_ = true; }
    bool IsWorking() const { return working_; }

private:
    bool working_ = false;
};

}  // namespace Brimvale
