#pragma once
// ImageMesh: the triangles a UI Image is drawn with, on the CPU so that tests can hold them
// against Image::IsPointInFill. A Simple image is one quad, or nine when its icon keeps
// unstretched corners (a rounded panel); a Filled image covers exactly the filled part —
// a shorter bar for Horizontal and Vertical, a fan clipped to the rect for Radial360.
// Needs Image, Rect and the atlas's UvRect.

#include <vector>

#include "engine/math/Math.h"
#include "engine/render/IconAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace engine {

struct UiVertex {
    Vector2 position;  // screen pixels
    Vector2 uv;
};

class ImageMesh {
public:
    // Three vertices per triangle. border is the nine-slice margin: borderPixels on screen
    // per axis, borderFraction of the icon's width and height (0 stretches the whole icon).
    static std::vector<UiVertex> Build(const Image& image, const Rect& rect, const UvRect& uv,
                                       Vector2 borderPixels = Vector2(0.0f), float borderFraction = 0.0f);
};

}  // namespace engine
