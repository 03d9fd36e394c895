/*
 * Describes the first pancake hint's fields through the shared DescribeReminder.
 */
#include "src/game/tutorials/PancakeReminder.h"

#include "engine/assets/Fields.h"

namespace Brimvale {

void PancakeReminder::Describe(engine::Fields<PancakeReminder>& f) {
    DescribeReminder(f);
}

}  // namespace Brimvale
