/*
 * Pairs each of the component's own data members with a text name, through the Fields object
 * passed in.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Fields.h"

namespace engine {

void SpriteRenderer::Describe(Fields<SpriteRenderer>& f) {
    f("sprite", &SpriteRenderer::sprite);
    f("color", &SpriteRenderer::color);
    f("size", &SpriteRenderer::size);
    f("billboard", &SpriteRenderer::billboard);
    f("sortingOrder", &SpriteRenderer::sortingOrder);
}

}  // namespace engine
