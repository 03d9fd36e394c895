/*
 * Maps the asset's one authored field, "value", to its member.
 */
#include "src/services/FloatVariableSO.h"

#include "engine/assets/Fields.h"

namespace Brimvale {

void FloatVariableSO::Describe(engine::Fields<FloatVariableSO>& f) {
    f("value", &FloatVariableSO::value);
}

}  // namespace Brimvale
