#pragma once
// FloatVariableSO: one named float value authored as a data asset, shared by whoever reads
// it (the camera's configured aspect ratio).
// Kept for content written to the design's type list: the game's own content uses none.

#include "engine/assets/DataAsset.h"
#include "engine/assets/FieldsFwd.h"

namespace Brimvale {

class FloatVariableSO : public engine::DataAsset {
public:
    float value = 0.0f;

    static void Describe(engine::Fields<FloatVariableSO>& f);
};

}  // namespace Brimvale
