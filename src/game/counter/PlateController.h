#pragma once
// PlateController: the serving counter of a level. Its slots and plates join it later.

#include "engine/core/Component.h"

namespace Brimvale {

class PlateController : public engine::Component {};

}  // namespace Brimvale
