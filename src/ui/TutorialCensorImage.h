#pragma once
// TutorialCensorImage: the highlight mask of the tutorials. Its rectangle carries a
// soft-edged hole with the dimmed screen around it (authored as the object's images); the
// mask is moved so that the hole lies on the screen point of a world point, seen by the
// LevelManager's MainCamera, and scaled for bigger targets. It never catches taps: the
// highlighted thing under the hole is tapped through it. Lives on the level canvas's
// screen-space text panel, shared by every tutorial.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/ui/RectTransform.h"

namespace Brimvale {

class TutorialCensorImage : public engine::Component {
public:
    engine::Ref<engine::RectTransform> RectTransform;

    // Shows or hides the mask; either way its scale goes back to 1.
    void EnableDisable(bool flag);
    // Shows the mask scaled by scaleOffset with its rectangle on the screen point of pos + offset.
    void Move(engine::Vector3 pos, engine::Vector3 offset, float scaleOffset);
    // The same at target's position, remembering target as what the mask highlights.
    void Move(engine::Transform& target, engine::Vector3 offset, float scaleOffset);

    // What the mask highlights while shown (empty when it was moved to a bare point).
    engine::Transform* Target() const { return _target.Get(); }
    bool Showing() const { return gameObject().ActiveSelf(); }

    static void Describe(engine::Fields<TutorialCensorImage>& f);
    void Validate(engine::ValidationContext& context) const;

private:
    engine::Ref<engine::Transform> _target;
};

}  // namespace Brimvale
