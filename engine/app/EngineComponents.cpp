/*
 * Binds the engine's component classes to the names templates use for them, through one Register
 * call per pair. The function keeps no state of its own and writes only to the registry passed in,
 * so the caller decides which loader learns these names.
 */
#include "engine/app/EngineComponents.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Text.h"

namespace engine {

void RegisterEngineComponents(ComponentTypes& types) {
    // The string is what a template has to spell, so changing one breaks content that uses it,
    // while renaming the C++ class does not.
    types.Register<Camera>("Camera");
    types.Register<MeshRenderer>("MeshRenderer");
    types.Register<SpriteRenderer>("SpriteRenderer");
    types.Register<ParticleSystem>("ParticleSystem");
    types.Register<Animator>("Animator");
    types.Register<SphereCollider>("SphereCollider");
    types.Register<BoxCollider>("BoxCollider");
    types.Register<Canvas>("Canvas");
    types.Register<RectTransform>("RectTransform");
    types.Register<SafeArea>("SafeArea");
    types.Register<Image>("Image");
    types.Register<Text>("Text");
    types.Register<Button>("Button");
    types.Register<AudioSource>("AudioSource");
}

}  // namespace engine
