/*
 * Decides which points of an image's rectangle its fill covers. SetFillAmount keeps the amount
 * within 0..1, and IsPointInFill relies on that range to settle empty and full fills before it
 * looks at the fill method.
 */
#include "engine/ui/Image.h"

#include <array>
#include <cmath>

#include "engine/assets/Fields.h"

namespace engine {

void Image::Describe(Fields<Image>& f) {
    Graphic::Describe(f);
    f("sprite", &Image::sprite);
    f("type", &Image::type);
    f("fillMethod", &Image::fillMethod);
    f("fillOrigin", &Image::fillOrigin);
    f("fillClockwise", &Image::fillClockwise);
    // Goes through the setter, so a described value is clamped like one set in code.
    f("fillAmount", &Image::FillAmount, &Image::SetFillAmount);
}

void Image::SetFillAmount(float amount) {
    // NaN fails each comparison, so it would slip past both early outs in IsPointInFill.
    _fillAmount = std::isnan(amount) ? 0.0f : Clamp01(amount);
}

namespace {

// The angle, in degrees counter-clockwise from +X, at which a radial fill starts; an origin
// outside 0..3 starts at the bottom.
float RadialStartDegrees(int fillOrigin) {
    constexpr std::array<float, 4> kBottomRightTopLeft{270.0f, 0.0f, 90.0f, 180.0f};
    const bool known = fillOrigin >= 0 && fillOrigin <= 3;
    return kBottomRightTopLeft[known ? static_cast<std::size_t>(fillOrigin) : 0];
}

}  // namespace

bool Image::IsPointInFill(Vector2 local01) const {
    if (local01.x < 0.0f || local01.x > 1.0f || local01.y < 0.0f || local01.y > 1.0f) return false;
    if (type == ImageType::Simple || _fillAmount >= 1.0f) return true;
    if (_fillAmount <= 0.0f) return false;

    switch (fillMethod) {
        case FillMethod::Horizontal:
            // From the right with amount 0.25, x = 0.8 becomes 0.2 and is filled.
            return (fillOrigin == 1 ? 1.0f - local01.x : local01.x) < _fillAmount;
        case FillMethod::Vertical:
            return (fillOrigin == 1 ? 1.0f - local01.y : local01.y) < _fillAmount;
        case FillMethod::Radial360: {
            const Vector2 d = local01 - Vector2(0.5f, 0.5f);
            if (d.x == 0.0f && d.y == 0.0f) return true;  // the centre belongs to every sweep
            const float angle = std::atan2(d.y, d.x) * Rad2Deg;
            const float start = RadialStartDegrees(fillOrigin);
            // Clockwise from the bottom, the left edge's middle gives 270 - 180 = 90, so it fills
            // once the amount exceeds 0.25.
            const float swept = Repeat(fillClockwise ? start - angle : angle - start, 360.0f);
            return swept < _fillAmount * 360.0f;
        }
    }
    return false;
}

}  // namespace engine
