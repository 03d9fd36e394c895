#include "engine/math/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

namespace engine {
namespace {

const Vector3 kRight(1.0f, 0.0f, 0.0f);
const Vector3 kUp(0.0f, 1.0f, 0.0f);
const Vector3 kForward(0.0f, 0.0f, 1.0f);

// Below this squared length a direction is treated as zero.
constexpr float kTinySquared = 1e-12f;

// An angle in degrees folded into [0, 360); values that round up to 360 become 0.
float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    const auto result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

}  // namespace

Color Rgba(float r, float g, float b, float a) {
    return Color(r, g, b, a);
}

Color FromHex(std::uint32_t rrggbbaa) {
    const auto channel = [rrggbbaa](int shift) {
        return static_cast<float>((rrggbbaa >> shift) & 0xFFu) / 255.0f;
    };
    return Color(channel(24), channel(16), channel(8), channel(0));
}

Quaternion IdentityRotation() {
    return Quaternion(1.0f, 0.0f, 0.0f, 0.0f);
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    if (glm::dot(axis, axis) < kTinySquared) return IdentityRotation();
    return glm::angleAxis(degrees * Deg2Rad, glm::normalize(axis));
}

Quaternion Euler(float xDegrees, float yDegrees, float zDegrees) {
    return AngleAxis(yDegrees, kUp) * AngleAxis(xDegrees, kRight) * AngleAxis(zDegrees, kForward);
}

Quaternion Euler(Vector3 degrees) {
    return Euler(degrees.x, degrees.y, degrees.z);
}

Vector3 EulerAngles(Quaternion rotation) {
    // Work in double: near gimbal lock the angles come from small differences.
    const glm::dquat q = glm::normalize(glm::dquat(rotation));
    const glm::dvec3 forward = q * glm::dvec3(0.0, 0.0, 1.0);
    const double horizontal = std::hypot(forward.x, forward.z);
    // forward = (cos x · sin y, −sin x, cos x · cos y) for q = Y·X·Z.
    const double x = std::atan2(-forward.y, horizontal);
    double z = 0.0;
    // The up row of the matrix is (cos x · sin z, cos x · cos z, −sin x): z is readable unless
    // x is ±90, where z and y turn about the same axis and y takes the whole turn.
    constexpr double kGimbalLock = 1e-6;
    if (horizontal > kGimbalLock) {
        const glm::dvec3 right = q * glm::dvec3(1.0, 0.0, 0.0);
        const glm::dvec3 up = q * glm::dvec3(0.0, 1.0, 0.0);
        z = std::atan2(right.y, up.y);
    }
    // Peel X and Z off and read Y from what remains; this also soaks up any error in z
    // near the lock, so the three angles always rebuild the rotation.
    const glm::dquat yOnly = q * glm::conjugate(glm::angleAxis(z, glm::dvec3(0.0, 0.0, 1.0))) *
                             glm::conjugate(glm::angleAxis(x, glm::dvec3(1.0, 0.0, 0.0)));
    const double y = 2.0 * std::atan2(yOnly.y, yOnly.w);
    constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
    return Vector3(WrapDegrees(x * kToDegrees), WrapDegrees(y * kToDegrees), WrapDegrees(z * kToDegrees));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
    if (glm::dot(from, from) < kTinySquared || glm::dot(to, to) < kTinySquared) return IdentityRotation();
    const Vector3 a = glm::normalize(from);
    const Vector3 b = glm::normalize(to);
    const float cosine = glm::dot(a, b);
    if (cosine < -1.0f + 1e-6f) {
        // Opposite directions: any axis across them does. Prefer the part of +Y across a, so a
        // horizontal direction turns about the vertical and stays upright.
        Vector3 axis = kUp - a * glm::dot(a, kUp);
        if (glm::dot(axis, axis) < 1e-6f) axis = kRight;
        return glm::angleAxis(Pi, glm::normalize(axis));
    }
    // The half-angle form (1 + cos θ, a × b) avoids acos and stays exact for small angles.
    const Vector3 axis = glm::cross(a, b);
    return glm::normalize(Quaternion(1.0f + cosine, axis.x, axis.y, axis.z));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    if (glm::dot(forward, forward) < kTinySquared) return IdentityRotation();
    const Vector3 f = glm::normalize(forward);
    Vector3 right = glm::cross(up, f);
    if (glm::dot(right, right) < kTinySquared) {
        return FromToRotation(kForward, f);
    }
    right = glm::normalize(right);
    const Vector3 trueUp = glm::cross(f, right);
    // Columns are where +X, +Y and +Z end up.
    return glm::normalize(glm::quat_cast(glm::mat3(right, trueUp, f)));
}

Quaternion Inverse(Quaternion rotation) {
    return glm::inverse(rotation);
}

float Angle(Quaternion a, Quaternion b) {
    // atan2 of the turn between them stays precise for tiny angles, where acos of a dot does not.
    const Quaternion between = glm::normalize(glm::conjugate(a) * b);
    const float sinHalf = glm::length(Vector3(between.x, between.y, between.z));
    return 2.0f * std::atan2(sinHalf, std::abs(between.w)) * Rad2Deg;
}

Vector3 Rotate(Quaternion rotation, Vector3 v) {
    return rotation * v;
}
Vector3 Forward(Quaternion rotation) {
    return rotation * kForward;
}
Vector3 Up(Quaternion rotation) {
    return rotation * kUp;
}
Vector3 Right(Quaternion rotation) {
    return rotation * kRight;
}

Quaternion Slerp(Quaternion a, Quaternion b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

Quaternion Nlerp(Quaternion a, Quaternion b, float t) {
    const float s = Clamp01(t);
    // q and −q are the same rotation; flip b onto a's side so the blend takes the short way.
    const Quaternion target = glm::dot(a, b) < 0.0f ? -b : b;
    return glm::normalize(a * (1.0f - s) + target * s);
}

Matrix4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    return glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(rotation) *
           glm::scale(Matrix4(1.0f), scale);
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::abs(b - a) < tolerance;
}

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Repeat(float value, float length) {
    const float wrapped = std::clamp(value - std::floor(value / length) * length, 0.0f, length);
    // Rounding can land a value just below a multiple of length on length itself.
    return wrapped >= length ? 0.0f : wrapped;
}

float PingPong(float value, float length) {
    const float t = Repeat(value, length * 2.0f);
    return length - std::abs(t - length);
}

float SmoothStep(float from, float to, float t) {
    const float s = Clamp01(t);
    const float eased = s * s * (3.0f - 2.0f * s);
    return to * eased + from * (1.0f - eased);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    const Vector3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

float Distance(Vector3 a, Vector3 b) {
    return glm::distance(a, b);
}

}  // namespace engine
