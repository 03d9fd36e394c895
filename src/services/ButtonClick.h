#pragma once
// ButtonClick: click feedback for the button on its own object — every press plays "UIClick"
// at pitch 1 and gives a Light vibration, through the sound and haptics services (a scene
// without them stays silent). The listener is added when the component starts; when it is
// destroyed, every click listener of that button goes, including ones other code added.
// Needs Button, SoundManager and HapticManager.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace Brimvale {

class ButtonClick : public engine::Component {
protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnButtonClicked();

    engine::Ref<engine::Button> _button;
};

}  // namespace Brimvale
