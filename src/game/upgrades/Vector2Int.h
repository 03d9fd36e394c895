#pragma once
// Vector2Int: a pair of whole numbers of the board — a column and row count, a cell's grid
// index, a marker's cell offset. Content writes it as {"x": 4, "y": 3}.

#include "engine/assets/FieldsFwd.h"

namespace Brimvale {

struct Vector2Int {
    int x = 0;
    int y = 0;

    friend bool operator==(const Vector2Int&, const Vector2Int&) = default;

    static void Describe(engine::Fields<Vector2Int>& f);
};

}  // namespace Brimvale
