#pragma once
// Math: the engine's vector, rotation and colour vocabulary on top of glm, with the
// rotation rules the game's constants are written for.
//
// Conventions: left-handed, +X right, +Y up, +Z forward. Angles are in degrees.
// A positive angle about an axis turns the other two axes like this:
//   +90 about +Y turns +Z (forward) into +X (right)    — turning right
//   +90 about +X turns +Z (forward) into -Y (down)     — looking down
//   +90 about +Z turns +X (right) into +Y (up)
// Euler angles are applied Z first, then X, then Y, each about the world axes:
//   Euler(x, y, z) = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward).
// Needs glm built with GLM_FORCE_LEFT_HANDED, GLM_FORCE_DEPTH_ZERO_TO_ONE and
// GLM_ENABLE_EXPERIMENTAL (the engine target defines them).

#include <concepts>
#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;
// Linear RGBA in 0..1; r, g, b, a name the components.
using Color = glm::vec4;

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

Color Rgba(float r, float g, float b, float a = 1.0f);
// 0xRRGGBBAA, each channel 0..255 mapped to 0..1.
Color FromHex(std::uint32_t rrggbbaa);

// --- Rotations ---

// glm leaves a default-constructed quaternion uninitialised; use this instead.
Quaternion IdentityRotation();
Quaternion AngleAxis(float degrees, Vector3 axis);
Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
Quaternion Euler(Vector3 degrees);
// The Z-X-Y angles of a rotation, each in [0, 360). x comes back in [0, 90] or
// [270, 360) so Euler(EulerAngles(q)) is q again. At x = ±90 (gimbal lock) z is
// reported as 0 and y carries the whole turn about the vertical.
Vector3 EulerAngles(Quaternion rotation);
// The rotation whose +Z points along forward and whose +Y is as close to up as it can be.
// A zero forward gives the identity. A forward parallel to up turns +Z onto forward by the
// shortest arc, so looking straight up or down still gives a usable rotation.
Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3(0.0f, 1.0f, 0.0f));
// The shortest-arc rotation taking direction from onto direction to. Zero vectors give the identity.
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Inverse(Quaternion rotation);
// The angle in degrees between two rotations (0 when they turn things the same way).
float Angle(Quaternion a, Quaternion b);

Vector3 Rotate(Quaternion rotation, Vector3 v);
Vector3 Forward(Quaternion rotation);
Vector3 Up(Quaternion rotation);
Vector3 Right(Quaternion rotation);

// Spherical and normalised-linear blends along the shorter way round; t is clamped to 0..1.
Quaternion Slerp(Quaternion a, Quaternion b, float t);
Quaternion Nlerp(Quaternion a, Quaternion b, float t);

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);

// --- Scalars ---

float Clamp01(float value);
// Equal up to float rounding: a relative tolerance of one in a million.
bool Approximately(float a, float b);
// Where value lies between a and b as 0..1 (clamped); 0 when a == b.
float InverseLerp(float a, float b, float value);
// value wrapped into [0, length).
float Repeat(float value, float length);
// value bounced back and forth between 0 and length.
float PingPong(float value, float length);
// Interpolates from..to with an ease in and out (3t² − 2t³); t is clamped.
float SmoothStep(float from, float to, float t);
// Steps current towards target by at most maxDelta and lands exactly on target when within reach.
float MoveTowards(float current, float target, float maxDelta);
Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance);
float Distance(Vector3 a, Vector3 b);

// --- Linear blends (float, Vector2, Vector3, Vector4/Color) ---

template <typename T>
concept Blendable = std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> ||
    std::same_as<T, Vector4>;

// Written as a·(1−t) + b·t so that t = 0 and t = 1 give a and b exactly.
template <Blendable T>
T LerpUnclamped(const T& a, const T& b, float t) {
    return a * (1.0f - t) + b * t;
}

template <Blendable T>
T Lerp(const T& a, const T& b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

}  // namespace engine
