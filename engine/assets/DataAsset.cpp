/*
 * Gives assets without rules of their own a check that reports nothing.
 */
#include "engine/assets/DataAsset.h"

namespace engine {

void DataAsset::Validate(ValidationContext&) const {}

}  // namespace engine
