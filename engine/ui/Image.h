#pragma once
// Image: a sprite (by atlas name, e.g. "coin") or, with no sprite, a plain rectangle in its
// colour, stretched over its RectTransform. A Filled image shows only part of itself,
// which is how progress bars, timers and dials are drawn:
//   Horizontal  fillOrigin 0 = from the left, 1 = from the right
//   Vertical    fillOrigin 0 = from the bottom, 1 = from the top
//   Radial360   a sweep about the centre starting at fillOrigin 0 = bottom, 1 = right,
//               2 = top, 3 = left, turning clockwise unless fillClockwise is false
// fillAmount 0 shows nothing and 1 everything. IsPointInFill answers for one point of the
// rect, so the renderer and tests share a single definition of what is filled.

#include <array>
#include <string>

#include "engine/assets/FieldsFwd.h"
#include "engine/math/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class ImageType { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;

    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1 (a bar asked for more than full shows full); NaN counts as 0.
    void SetFillAmount(float amount);

    // local01 is a point of the rect in 0..1 from its bottom-left. Outside the rect is never
    // filled; a Simple image is filled everywhere inside it.
    bool IsPointInFill(Vector2 local01) const;

    static void Describe(Fields<Image>& f);

private:
    float _fillAmount = 1.0f;
};

constexpr std::array<EnumName<Image::ImageType>, 2> EnumNames(Image::ImageType) {
    return {{{Image::ImageType::Simple, "Simple"}, {Image::ImageType::Filled, "Filled"}}};
}

constexpr std::array<EnumName<Image::FillMethod>, 3> EnumNames(Image::FillMethod) {
    return {{{Image::FillMethod::Horizontal, "Horizontal"},
             {Image::FillMethod::Vertical, "Vertical"},
             {Image::FillMethod::Radial360, "Radial360"}}};
}

}  // namespace engine
