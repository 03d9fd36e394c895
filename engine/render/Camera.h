#pragma once
// Camera: how the world is projected onto the screen, for drawing and for turning taps
// into rays. It looks along its object's +Z with +Y up (left-handed); depth runs 0..1 from
// the near to the far plane. Screen points are pixels from the bottom-left of the Screen
// system's size; viewport points are the same in 0..1. Needs the scene's Screen system.

#include <optional>

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/physics/LiveList.h"
#include "engine/physics/Ray.h"

namespace engine {

class Scene;

class Camera : public Component {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the visible height in world units
    Color backgroundColor = Rgba(0.19f, 0.30f, 0.47f);

    // The aspect stays the screen's for content: a fixed one is a runtime choice.
    static void Describe(Fields<Camera>& f);

    // The first camera whose object has the tag "MainCamera", else the first camera; only
    // enabled cameras on active objects count. Null when there is none. Looks only at the
    // scene's live cameras (LiveList<Camera>), and at their tags as they are now.
    static Camera* Main(const Scene& scene);

    // Width over height: the screen's unless set here (a configured aspect that the
    // picture is stretched to).
    float Aspect() const;
    void SetAspect(float aspect);
    void ResetAspect();
    // The shape the view is framed for. On a narrower (taller) screen the vertical field of
    // view (or orthographic size) opens so the width seen stays what that shape shows; a
    // screen as wide or wider keeps the vertical view and shows more at the sides. Unset,
    // the vertical view is fixed whatever the screen.
    void SetFramedAspect(float aspect);
    // The vertical field of view the camera projects with, degrees, and half the visible
    // height of an orthographic view: both after framing.
    float VerticalFieldOfView() const;
    float OrthographicHalfHeight() const { return orthographicSize * FramingStretch(); }

    int PixelWidth() const;
    int PixelHeight() const;

    // World to camera space; the object's scale is ignored.
    Matrix4 ViewMatrix() const;
    // Camera space to clip space; clip z / w is the depth in 0..1.
    Matrix4 ProjectionMatrix() const;

    // x, y in pixels from the bottom-left; z the distance in front of the camera along its
    // view direction (negative behind it, where x and y are not meaningful).
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // x, y in 0..1 across the screen; z as for WorldToScreenPoint.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // The inverse of WorldToScreenPoint: z is the distance along the view direction.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // From the near plane through the pixel, away from the camera. A Vector3's z is ignored.
    Ray ScreenPointToRay(Vector2 screen) const;
    Ray ScreenPointToRay(Vector3 screen) const { return ScreenPointToRay(Vector2(screen)); }

    // "First" in Main means created first.
    CreationOrder creationOrder;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The camera-space point at the given depth seen at the viewport point (0..1).
    Vector3 ViewportToCameraSpace(Vector2 viewport, float depth) const;
    Vector2 ScreenToViewport(Vector2 screen) const;
    // How much the framed aspect opens the view on this screen: 1 when it does not.
    float FramingStretch() const;

    std::optional<float> _aspect;
    std::optional<float> _framedAspect;
};

}  // namespace engine
