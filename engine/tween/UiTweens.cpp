/*
 * Animates UI elements by giving tween::To a getter and a setter on the element, with the element
 * also as the target that ends the tween.
 */
#include "engine/tween/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::tween {

Tween DOFade(Graphic& graphic, float alpha, float duration) {
    Graphic* g = &graphic;
    return To<float>(
        graphic.scene(), [g] { return g->GetColor().a; },
        [g](float a) {
            // Starting from the current colour keeps changes made to red, green and blue while the
            // fade runs.
            Color color = g->GetColor();
            color.a = a;
            g->SetColor(color);
        },
        alpha, duration, graphic);
}

// A relative 0.5 from 0.8 aims at 1.3, so the image is already full at eased progress 0.4.
Tween DOFillAmount(Image& image, float fillAmount, float duration) {
    Image* i = &image;
    return To<float>(
        image.scene(), [i] { return i->FillAmount(); }, [i](float f) { i->SetFillAmount(f); }, fillAmount,
        duration, image);
}

Tween DOAnchorPos(RectTransform& rect, Vector2 anchoredPosition, float duration) {
    RectTransform* r = &rect;
    return To<Vector2>(
        rect.scene(), [r] { return r->AnchoredPosition(); }, [r](Vector2 p) { r->SetAnchoredPosition(p); },
        anchoredPosition, duration, rect);
}

}  // namespace engine::tween
