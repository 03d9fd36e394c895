#pragma once
// MeshRenderer: one flat-coloured primitive drawn at its object's transform; a 3D scene is
// built from these. Drawn while the component is enabled and its object is active in the
// hierarchy. Plain data: the renderer reads it, nothing here draws.

#include <array>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

// Every shape is centred on the object's origin and is size across before the transform's
// scale: a Box of size (1, 1, 1) is the unit cube; a Sphere is size.x/y/z across each axis;
// a Cylinder and a Capsule stand along Y, size.y tall and size.x by size.z across; a Plane
// lies in XZ, size.x by size.z, facing +Y.
enum class PrimitiveShape { Box, Cylinder, Sphere, Capsule, Plane };

constexpr std::array<EnumName<PrimitiveShape>, 5> EnumNames(PrimitiveShape) {
    return {{{PrimitiveShape::Box, "Box"},
             {PrimitiveShape::Cylinder, "Cylinder"},
             {PrimitiveShape::Sphere, "Sphere"},
             {PrimitiveShape::Capsule, "Capsule"},
             {PrimitiveShape::Plane, "Plane"}}};
}

class MeshRenderer : public Component {
public:
    PrimitiveShape shape = PrimitiveShape::Box;
    Color color = Rgba(1.0f, 1.0f, 1.0f);
    Vector3 size{1.0f};

    static void Describe(Fields<MeshRenderer>& f);
};

}  // namespace engine
