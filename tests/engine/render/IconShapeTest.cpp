/*
 * Checks the signed distance an icon shape reports for a point: negative inside, positive outside.
 * The first test compares exact distances at points where they are easy to work out, and the
 * others mostly look at the sign, which is enough to tell whether a point lies inside a combined
 * or outlined shape.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/IconShape.h"

namespace engine {
namespace {

TEST(IconShape, DistancesAreNegativeInsideAndMeasureToTheEdge) {
    const IconShape circle = IconShape::Circle({0.5f, 0.5f}, 0.25f);
    const IconShape box = IconShape::RoundedBox({0.2f, 0.2f}, {0.8f, 0.6f}, 0.0f);
    const IconShape triangle = IconShape::Polygon({{0.1f, 0.1f}, {0.9f, 0.1f}, {0.5f, 0.9f}});
    const IconShape stroke = IconShape::Segment({0.2f, 0.5f}, {0.8f, 0.5f}, 0.05f);
    const struct {
        std::string what;
        // Refers to the shapes above, which therefore have to outlive the table.
        const IconShape& shape;
        Vector2 at;
        float distance;
    } cases[] = {
        {"circle centre", circle, {0.5f, 0.5f}, -0.25f}, {"circle outside", circle, {0.5f, 1.0f}, 0.25f},
        {"box inside", box, {0.5f, 0.3f}, -0.1f},        {"box right", box, {1.0f, 0.4f}, 0.2f},
        {"triangle base", triangle, {0.5f, 0.0f}, 0.1f}, {"triangle inside", triangle, {0.5f, 0.15f}, -0.05f},
        {"stroke middle", stroke, {0.5f, 0.5f}, -0.05f}, {"stroke past its end", stroke, {0.9f, 0.5f}, 0.05f},
    };
    // The third number of a stroke is half its thickness, and its ends are round: (0.9, 0.5) is
    // 0.1 past the end at 0.8, less 0.05, which gives 0.05.
    for (const auto& c : cases) EXPECT_NEAR(c.shape.DistanceAt(c.at), c.distance, 1e-5f) << c.what;
}

TEST(IconShape, ShapesCombine) {
    const IconShape left = IconShape::Circle({0.4f, 0.5f}, 0.2f);
    const IconShape right = IconShape::Circle({0.6f, 0.5f}, 0.2f);
    // On the line y = 0.5 the left circle spans x 0.2 to 0.6 and the right one 0.4 to 0.8, so
    // 0.25, 0.5 and 0.75 fall in one, both and the other.
    const Vector2 onlyLeft(0.25f, 0.5f), both(0.5f, 0.5f), onlyRight(0.75f, 0.5f), neither(0.5f, 0.9f);
    const struct {
        std::string what;
        IconShape shape;
        bool l, b, r, n;  // inside at onlyLeft, both, onlyRight, neither
    } cases[] = {
        {"union", left.Union(right), true, true, true, false},
        {"cut", left.Cut(right), true, false, false, false},
        {"intersect", left.Intersect(right), false, true, false, false},
        {"offset grows", left.Offset(0.45f), true, true, true, true},
    };
    for (const auto& c : cases) {
        // An offset of 0.45 grows the left radius to 0.65, which takes in even the farthest of the
        // four points, 0.41 from its centre.
        EXPECT_EQ(c.shape.DistanceAt(onlyLeft) < 0.0f, c.l) << c.what;
        EXPECT_EQ(c.shape.DistanceAt(both) < 0.0f, c.b) << c.what;
        EXPECT_EQ(c.shape.DistanceAt(onlyRight) < 0.0f, c.r) << c.what;
        EXPECT_EQ(c.shape.DistanceAt(neither) < 0.0f, c.n) << c.what;
    }
    const IconShape grown = left.Offset(0.1f);
    // The bounds have to move out with the shape: the minimum falls by the offset and the maximum
    // rises by it.
    EXPECT_FLOAT_EQ(grown.BoundsMin().x, left.BoundsMin().x - 0.1f);
    EXPECT_FLOAT_EQ(grown.BoundsMax().y, left.BoundsMax().y + 0.1f);
}

TEST(IconShape, AnOutlineIsARingAroundThePolygon) {
    const std::vector<Vector2> square = {{0.2f, 0.2f}, {0.8f, 0.2f}, {0.8f, 0.8f}, {0.2f, 0.8f}};
    // The middle is 0.3 from the nearest side and the outer point 0.15, both well beyond 0.05, so
    // neither belongs to the ring.
    const IconShape outline = IconShape::PolygonOutline(square, 0.05f);
    EXPECT_LT(outline.DistanceAt({0.2f, 0.5f}), 0.0f);   // on the edge
    EXPECT_GT(outline.DistanceAt({0.5f, 0.5f}), 0.0f);   // the middle is open
    EXPECT_GT(outline.DistanceAt({0.05f, 0.5f}), 0.0f);  // and so is the outside
}

}  // namespace
}  // namespace engine
