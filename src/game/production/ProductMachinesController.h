#pragma once
// ProductMachinesController: the level's machines by type. For now it only knows whether
// they have been readied for taps; the machines join it later.

#include "engine/core/Component.h"

namespace Brimvale {

class ProductMachinesController : public engine::Component {
public:
    void InitMachines() { ready_ = true; }
    bool MachinesReady() const { return ready_; }

private:
    bool ready_ = false;
};

}  // namespace Brimvale
