/*
 * Turns one UI image into a flat triangle list. Build chooses the path: a whole image becomes one
 * quad or nine slices, a partial fill a cut-off bar or a radial fan, and these paths add their
 * vertices through UnitSquare. Position and texture coordinate come from the same unit point, so a
 * partial fill crops the icon instead of squeezing it. Partial fills ignore the nine-slice border.
 */
#include "engine/render/ImageMesh.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Maps points of the rect's unit square (0..1 from the bottom-left) to screen and atlas.
class UnitSquare {
public:
    UnitSquare(const Rect& rect, const UvRect& uv, std::vector<UiVertex>& out)
        : _rect(rect), _uv(uv), _out(out) {}

    UiVertex At(Vector2 unit) const {
        return {_rect.Min() + unit * _rect.Size(),
                {_uv.u0 + (_uv.u1 - _uv.u0) * unit.x, _uv.v0 + (_uv.v1 - _uv.v0) * unit.y}};
    }
    void Triangle(Vector2 a, Vector2 b, Vector2 c) const {
        for (Vector2 p : {a, b, c}) _out.push_back(At(p));
    }
    void Quad(Vector2 min, Vector2 max) const {
        // Both triangles share the min-max diagonal and wind counter-clockwise with y up.
        Triangle(min, {max.x, min.y}, max);
        Triangle(min, max, {min.x, max.y});
    }

private:
    // These are references, so a UnitSquare must not outlive the rect, uv and vector it was given.
    const Rect& _rect;
    const UvRect& _uv;
    std::vector<UiVertex>& _out;
};

// Where a ray from the centre of the unit square at this angle leaves it.
Vector2 SquareEdge(float degrees) {
    const Vector2 d(std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad));
    // Dividing by the larger component stretches the ray to the nearest side: 0° gives (1, 0.5)
    // and 45° gives the corner (1, 1).
    return Vector2(0.5f) + d * (0.5f / std::max(std::abs(d.x), std::abs(d.y)));
}

// Angles run counter-clockwise from +X, so 1 starts at the right, 2 at the top, 3 at the left, and
// other values at the bottom.
float RadialStartDegrees(int fillOrigin) {
    switch (fillOrigin) {
        case 1:
            return 0.0f;
        case 2:
            return 90.0f;
        case 3:
            return 180.0f;
        default:
            return 270.0f;
    }
}

void RadialFan(const Image& image, const UnitSquare& square) {
    const float start = RadialStartDegrees(image.fillOrigin);
    const float turn = image.fillClockwise ? -1.0f : 1.0f;
    const float sweep = image.FillAmount() * 360.0f;
    // The fan's edge is straight between corners, so its points are the start, every
    // corner the sweep passes and the end.
    std::vector<float> offsets = {0.0f};
    for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
        // Degrees into the sweep at which this corner is met. Starting at 90° clockwise with half
        // filled, the sweep is 180; the corners come out at 45, 315, 225 and 135, so 45 and 135
        // are kept and the fan has three triangles.
        const float offset = Repeat(turn * (corner - start), 360.0f);
        if (offset > 0.0f && offset < sweep) offsets.push_back(offset);
    }
    std::sort(offsets.begin(), offsets.end());
    // Kept offsets are all below sweep, so adding it after the sort keeps the order.
    offsets.push_back(sweep);
    for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
        // Winding follows the fill direction, so a clockwise fan winds opposite to Quad and
        // back-face culling would treat the two differently.
        const Vector2 a = SquareEdge(start + turn * offsets[i]);
        const Vector2 b = SquareEdge(start + turn * offsets[i + 1]);
        square.Triangle(Vector2(0.5f), a, b);
    }
}

void NineSlice(const Rect& rect, const UvRect& uv, Vector2 borderPixels, float borderFraction,
               std::vector<UiVertex>& out) {
    // Margins never take more than half the rect, so a small panel keeps its shape.
    const Vector2 margin = glm::min(borderPixels, rect.Size() * 0.5f) / glm::max(rect.Size(), Vector2(1e-6f));
    // On a 200 by 100 rect with 20-pixel borders, margin is (0.1, 0.2), so the columns cut at 0.1
    // and 0.9 and the rows at 0.2 and 0.8.
    const float ux[4] = {0.0f, margin.x, 1.0f - margin.x, 1.0f};
    const float uy[4] = {0.0f, margin.y, 1.0f - margin.y, 1.0f};
    // The texture cuts don't follow the clamped margin, so on a small rect the corners are
    // squeezed, not cropped.
    const float tx[4] = {0.0f, borderFraction, 1.0f - borderFraction, 1.0f};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const UvRect cellUv{uv.u0 + (uv.u1 - uv.u0) * tx[column], uv.v0 + (uv.v1 - uv.v0) * tx[row],
                                uv.u0 + (uv.u1 - uv.u0) * tx[column + 1],
                                uv.v0 + (uv.v1 - uv.v0) * tx[row + 1]};
            const Rect cell =
                Rect::FromMinMax(rect.Min() + rect.Size() * Vector2(ux[column], uy[row]),
                                 rect.Min() + rect.Size() * Vector2(ux[column + 1], uy[row + 1]));
            UnitSquare(cell, cellUv, out).Quad(Vector2(0.0f), Vector2(1.0f));
        }
    }
}

}  // namespace

std::vector<UiVertex> ImageMesh::Build(const Image& image, const Rect& rect, const UvRect& uv,
                                       Vector2 borderPixels, float borderFraction) {
    std::vector<UiVertex> out;
    if (rect.width <= 0.0f || rect.height <= 0.0f) return out;
    const UnitSquare square(rect, uv, out);
    // A full Filled image takes the same path as an unfilled one, so it keeps its unstretched
    // corners.
    const bool filled = image.type == Image::ImageType::Filled && image.FillAmount() < 1.0f;
    if (!filled) {
        if (borderFraction > 0.0f && (borderPixels.x > 0.0f || borderPixels.y > 0.0f))
            NineSlice(rect, uv, borderPixels, borderFraction, out);
        else
            square.Quad(Vector2(0.0f), Vector2(1.0f));
        return out;
    }
    const float amount = image.FillAmount();
    if (amount <= 0.0f) return out;
    // Bars grow from the right or top for origin 1 and from the left or bottom otherwise; a
    // quarter from the far end covers 0.75 to 1.
    const bool fromFar = image.fillOrigin == 1;
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            square.Quad({fromFar ? 1.0f - amount : 0.0f, 0.0f}, {fromFar ? 1.0f : amount, 1.0f});
            break;
        case Image::FillMethod::Vertical:
            square.Quad({0.0f, fromFar ? 1.0f - amount : 0.0f}, {1.0f, fromFar ? 1.0f : amount});
            break;
        case Image::FillMethod::Radial360:
            RadialFan(image, square);
            break;
    }
    return out;
}

}  // namespace engine
