/*
 * Builds shapes as closures that return a signed distance, each paired with a bounding box.
 * Primitives capture their parameters by value and the combining methods copy their operands'
 * closures, so a result stays usable after its operands are gone. Asking a combined shape for a
 * distance runs the closures of all the shapes it was made from, so deep combinations cost more
 * per point.
 */
#include "engine/render/IconShape.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace engine {

namespace {

// The nearest point is p's projection onto the line, clamped to the ends. From (0,0) to (10,0)
// with p at (13,4), t is 1.3, clamped to 1, giving a distance of 5. A zero-length segment takes t
// = 0, which avoids dividing by zero.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

// Unsigned distance to the closed outline, and whether p is inside (even-odd rule).
std::pair<float, bool> OutlineDistance(const std::vector<Vector2>& points, Vector2 p) {
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    // j starts at the last point, so the first edge closes the outline. With no points the loop
    // doesn't run.
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Vector2 a = points[j];
        const Vector2 b = points[i];
        best = std::min(best, SegmentDistance(p, a, b));
        // The first test is true just for edges that cross p's height, so a.y - b.y can't be zero
        // in the division. Its strict comparison also counts a vertex at p's height with one side,
        // not twice.
        if ((b.y > p.y) != (a.y > p.y) && p.x < (a.x - b.x) * (p.y - b.y) / (a.y - b.y) + b.x)
            inside = !inside;
    }
    return {best, inside};
}

std::pair<Vector2, Vector2> BoundsOf(const std::vector<Vector2>& points) {
    // Starting inside out lets the first point set both corners; an empty list leaves lo above hi.
    Vector2 lo(std::numeric_limits<float>::max());
    Vector2 hi(std::numeric_limits<float>::lowest());
    for (const Vector2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo, hi};
}

}  // namespace

IconShape::IconShape(Distance distance, Vector2 boundsMin, Vector2 boundsMax)
    : _distance(std::move(distance)), _boundsMin(boundsMin), _boundsMax(boundsMax) {}

IconShape IconShape::Circle(Vector2 centre, float radius) {
    return {[=](Vector2 p) { return glm::length(p - centre) - radius; }, centre - radius, centre + radius};
}

IconShape IconShape::Ellipse(Vector2 centre, Vector2 radii) {
    // Scaled circle distance: exact on the axes and close enough between them for edges
    // one pixel wide.
    const float scale = std::min(radii.x, radii.y);
    return {[=](Vector2 p) { return (glm::length((p - centre) / radii) - 1.0f) * scale; }, centre - radii,
            centre + radii};
}

IconShape IconShape::RoundedBox(Vector2 min, Vector2 max, float radius) {
    const Vector2 centre = (min + max) * 0.5f;
    const Vector2 half = (max - min) * 0.5f;
    // A radius above half the shorter side would turn the inner box inside out: a 10 by 4 box
    // asked for 3 gets 2.
    const float r = std::min({radius, half.x, half.y});
    return {[=](Vector2 p) {
                // q is measured from the corner of the box shrunk by r. The length handles points
                // beyond it, the min term those within.
                const Vector2 q = glm::abs(p - centre) - half + r;
                return glm::length(glm::max(q, Vector2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
            },
            min, max};
}

IconShape IconShape::Segment(Vector2 a, Vector2 b, float halfWidth) {
    return {[=](Vector2 p) { return SegmentDistance(p, a, b) - halfWidth; }, glm::min(a, b) - halfWidth,
            glm::max(a, b) + halfWidth};
}

IconShape IconShape::Polygon(std::vector<Vector2> points) {
    // The bounds must be read before points is moved into the closure.
    const auto [lo, hi] = BoundsOf(points);
    return {[points = std::move(points)](Vector2 p) {
                const auto [distance, inside] = OutlineDistance(points, p);
                return inside ? -distance : distance;
            },
            lo, hi};
}

IconShape IconShape::PolygonOutline(std::vector<Vector2> points, float halfWidth) {
    const auto [lo, hi] = BoundsOf(points);
    return {[points = std::move(points), halfWidth](Vector2 p) {
                // The inside flag is dropped, so both sides of the line count alike and the middle
                // stays hollow.
                return OutlineDistance(points, p).first - halfWidth;
            },
            lo - halfWidth, hi + halfWidth};
}

IconShape IconShape::Union(const IconShape& other) const {
    return {[a = _distance, b = other._distance](Vector2 p) { return std::min(a(p), b(p)); },
            glm::min(_boundsMin, other._boundsMin), glm::max(_boundsMax, other._boundsMax)};
}

IconShape IconShape::Cut(const IconShape& other) const {
    // Negating b swaps its inside and outside. Cutting can't add area, so this shape's bounds
    // still hold.
    return {[a = _distance, b = other._distance](Vector2 p) { return std::max(a(p), -b(p)); }, _boundsMin,
            _boundsMax};
}

IconShape IconShape::Intersect(const IconShape& other) const {
    // If the two boxes don't overlap, the minimum ends up above the maximum on some axis.
    return {[a = _distance, b = other._distance](Vector2 p) { return std::max(a(p), b(p)); },
            glm::max(_boundsMin, other._boundsMin), glm::min(_boundsMax, other._boundsMax)};
}

IconShape IconShape::Offset(float amount) const {
    return {[a = _distance, amount](Vector2 p) { return a(p) - amount; }, _boundsMin - amount,
            _boundsMax + amount};
}

}  // namespace engine
