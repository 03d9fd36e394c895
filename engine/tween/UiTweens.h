#pragma once
// UI tween creators: fading a Graphic (Image, Text), filling an Image and sliding a
// RectTransform's anchored position. Built on tween::To with the element as its target, so
// they stop when the element is destroyed and KillTweensOf(element) ends them; everything
// else (ease, speed-based timing, callbacks) is as in Tweens.h.

#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Graphic;
class Image;
class RectTransform;

namespace tween {

// The colour's alpha only; red, green and blue are read afresh each frame and kept.
Tween DOFade(Graphic& graphic, float alpha, float duration);
// The image clamps its fill to 0..1, so an overshooting ease stops at full or empty.
Tween DOFillAmount(Image& image, float fillAmount, float duration);
Tween DOAnchorPos(RectTransform& rect, Vector2 anchoredPosition, float duration);

}  // namespace tween
}  // namespace engine
