/*
 * Turns world positions into screen pixels and back for drawing and picking. Enabled cameras
 * register in the scene's LiveList<Camera>, from which Main chooses. The projection and its
 * inverse both take their height from FramingStretch and their width from Aspect, so a picked
 * point matches the drawn one on any screen shape. No matrix is kept between calls, so a changed
 * field or transform counts at once.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"

namespace engine {

void Camera::Describe(Fields<Camera>& f) {
    f("fieldOfView", &Camera::fieldOfView);
    f("nearClipPlane", &Camera::nearClipPlane);
    f("farClipPlane", &Camera::farClipPlane);
    f("orthographic", &Camera::orthographic);
    f("orthographicSize", &Camera::orthographicSize);
    f("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::Main(const Scene& scene) {
    const auto* live = scene.FindSystem<LiveList<Camera>>();
    if (!live) return nullptr;
    Camera* first = nullptr;
    for (Camera* camera : live->Items()) {
        const GameObject& object = camera->gameObject();
        if (!camera->Enabled() || object.IsDestroyed() || !object.ActiveInHierarchy()) continue;
        if (object.CompareTag(kMainCameraTag)) return camera;
        // Only the fallback: the search goes on, because a tagged camera may come later in the
        // list.
        if (!first) first = camera;
    }
    return first;
}

void Camera::OnEnable() {
    scene().System<LiveList<Camera>>().Add(*this);
}

void Camera::OnDisable() {
    // The lookup may give null, and then there is nothing to leave.
    if (auto* live = scene().FindSystem<LiveList<Camera>>()) live->Remove(*this);
}

float Camera::Aspect() const {
    return _aspect ? *_aspect : scene().System<Screen>().Aspect();
}

void Camera::SetAspect(float aspect) {
    _aspect = aspect;
}

void Camera::ResetAspect() {
    _aspect.reset();
}

void Camera::SetFramedAspect(float aspect) {
    _framedAspect = aspect;
}

float Camera::FramingStretch() const {
    const float aspect = Aspect();
    // At the framed shape itself the authored view is used as it stands, to the bit.
    if (!_framedAspect || !(aspect > 0.0f) || aspect >= *_framedAspect) return 1.0f;
    // Half the width is half the height times the aspect, so this factor cancels the narrower
    // screen. Framed for 0.5625 on a 0.45 screen it is 1.25, and 1.25 × 0.45 is 0.5625 again.
    return *_framedAspect / aspect;
}

float Camera::VerticalFieldOfView() const {
    const float stretch = FramingStretch();
    if (stretch == 1.0f) return fieldOfView;
    // Visible height grows with the tangent of the half angle, not with the angle, so the stretch
    // goes on the tangent: 60 degrees stretched by 1.25 become about 71.6, not 75.
    return 2.0f * std::atan(std::tan(fieldOfView * Deg2Rad * 0.5f) * stretch) / Deg2Rad;
}

int Camera::PixelWidth() const {
    return scene().System<Screen>().Width();
}

int Camera::PixelHeight() const {
    return scene().System<Screen>().Height();
}

Matrix4 Camera::ViewMatrix() const {
    const Matrix4 rotation = glm::mat4_cast(Inverse(transform().Rotation()));
    // glm::translate multiplies on the right, so a point is first moved by the negated position
    // and then turned. The other order would turn it about the world's origin.
    return glm::translate(rotation, -transform().Position());
}

Matrix4 Camera::ProjectionMatrix() const {
    if (orthographic) {
        const float halfHeight = OrthographicHalfHeight();
        const float halfWidth = halfHeight * Aspect();
        return glm::orthoLH_ZO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_ZO(VerticalFieldOfView() * Deg2Rad, Aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    // Through the same matrices the renderer draws with, so a tap lands where a thing is drawn.
    const Vector4 view = ViewMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = ProjectionMatrix() * view;
    const Vector2 ndc = Vector2(clip) / clip.w;
    // The depth is view.z, not the 0..1 clip depth, so ScreenToWorldPoint can take the result back
    // as it is.
    return {(ndc.x + 1.0f) * 0.5f, (ndc.y + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(PixelWidth()), viewport.y * static_cast<float>(PixelHeight()),
            viewport.z};
}

Vector2 Camera::ScreenToViewport(Vector2 screen) const {
    return {screen.x / static_cast<float>(PixelWidth()), screen.y / static_cast<float>(PixelHeight())};
}

Vector3 Camera::ViewportToCameraSpace(Vector2 viewport, float depth) const {
    const Vector2 ndc = viewport * 2.0f - 1.0f;
    // In perspective the half height grows with depth; orthographic keeps it constant. With a 90
    // degree view, aspect 0.5 and no stretch, viewport (1, 0.5) at depth 10 gives (5, 0, 10).
    const float halfHeight =
        orthographic ? OrthographicHalfHeight() : std::tan(VerticalFieldOfView() * Deg2Rad * 0.5f) * depth;
    return {ndc.x * halfHeight * Aspect(), ndc.y * halfHeight, depth};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 local = ViewportToCameraSpace(ScreenToViewport(Vector2(screen)), screen.z);
    return transform().Position() + Rotate(transform().Rotation(), local);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector2 viewport = ScreenToViewport(screen);
    const Quaternion rotation = transform().Rotation();
    const Vector3 nearPoint = ViewportToCameraSpace(viewport, nearClipPlane);
    // Perspective rays spread from the camera's position, the origin here, so the near point is
    // also the direction, in general not of unit length. Orthographic rays all run parallel to the
    // view.
    const Vector3 direction = orthographic ? Vector3(0.0f, 0.0f, 1.0f) : nearPoint;
    return Ray(transform().Position() + Rotate(rotation, nearPoint), Rotate(rotation, direction));
}

}  // namespace engine
