#pragma once
// BoxCollider: a box of local-space centre and size. In the world it is an oriented box:
// its axes turn with the object's rotation and stretch with the lossy scale.

#include "engine/assets/FieldsFwd.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center{0.0f};
    Vector3 size{1.0f};

    static void Describe(Fields<BoxCollider>& f);

    Vector3 WorldCenter() const;
    // Half the box along each of its own (rotated) axes, in world units.
    Vector3 WorldHalfExtents() const;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
