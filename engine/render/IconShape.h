#pragma once
// IconShape: a 2D shape as a signed distance (negative inside, in the units of the points)
// with a bounding box, for drawing the icon atlas. Distances give anti-aliased edges for
// free: a pixel's coverage is how far its centre is inside the edge. Shapes combine by
// union, cut and intersection, and grow or shrink by an offset (outlines are a grown
// shape drawn under the shape itself). Needs only the math types.

#include <functional>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class IconShape {
public:
    using Distance = std::function<float(Vector2)>;

    IconShape(Distance distance, Vector2 boundsMin, Vector2 boundsMax);

    static IconShape Circle(Vector2 centre, float radius);
    static IconShape Ellipse(Vector2 centre, Vector2 radii);
    // Axis-aligned, corners rounded by radius (0 for sharp).
    static IconShape RoundedBox(Vector2 min, Vector2 max, float radius);
    // A stroke from a to b of the given half width, with round ends.
    static IconShape Segment(Vector2 a, Vector2 b, float halfWidth);
    // A closed polygon; either winding.
    static IconShape Polygon(std::vector<Vector2> points);
    // Everything within halfWidth of the polygon's closed outline.
    static IconShape PolygonOutline(std::vector<Vector2> points, float halfWidth);

    IconShape Union(const IconShape& other) const;
    IconShape Cut(const IconShape& other) const;
    IconShape Intersect(const IconShape& other) const;
    // Grown by amount (shrunk when negative); the bounds grow with it.
    IconShape Offset(float amount) const;

    float DistanceAt(Vector2 p) const { return _distance(p); }
    Vector2 BoundsMin() const { return _boundsMin; }
    Vector2 BoundsMax() const { return _boundsMax; }

private:
    Distance _distance;
    Vector2 _boundsMin;
    Vector2 _boundsMax;
};

}  // namespace engine
