#pragma once
// SphereCollider: a sphere around a local-space centre. In the world the centre follows
// the transform and the radius grows with the largest absolute axis of the lossy scale,
// so a squashed object still gets a round (never an egg-shaped) collider.

#include "engine/assets/FieldsFwd.h"
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    Vector3 center{0.0f};
    float radius = 0.5f;

    static void Describe(Fields<SphereCollider>& f);

    Vector3 WorldCenter() const;
    float WorldRadius() const;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
