/*
 * Pairs each field of the mesh with the name it is described by.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/assets/Fields.h"

namespace engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& f) {
    f("shape", &MeshRenderer::shape);
    f("color", &MeshRenderer::color);
    f("size", &MeshRenderer::size);
}

}  // namespace engine
