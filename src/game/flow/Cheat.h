#pragma once
// Cheat: development keys. W wins the running level as if its target were reached; F shows
// the failed panel and leaves the level's timer and earnings as they are.

#include "engine/core/Component.h"

namespace Brimvale {

class Cheat : public engine::Component {
protected:
    void Update() override;
};

}  // namespace Brimvale
