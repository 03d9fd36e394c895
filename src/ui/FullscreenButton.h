#pragma once
// FullscreenButton: the settings popup's "Full screen" button, for the players who have no
// F11: in a phone's browser and on a touch screen. Where the window offers no switch (a
// desktop window without touch, an iPhone's browser, headless runs) the button stays
// hidden. A press gives the popups' press feedback and, when its punch ends, switches
// fullscreen on or off; the label says which the next press does ("Full screen", "Leave
// full screen"). The component sits on an object that stays active (the button's row) and
// looks at the Screen every frame, since the player may leave fullscreen by the browser's
// own gesture. Needs the Screen system, and a Button on the button's object.

#include "engine/assets/FieldsFwd.h"
#include "engine/assets/ValidationContext.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace Brimvale {

class FullscreenButton : public engine::Component {
public:
    static constexpr const char* kEnterLabel = "Full screen";
    static constexpr const char* kLeaveLabel = "Leave full screen";

    engine::Ref<engine::GameObject> button;
    engine::Ref<engine::Text> label;

    void Clicked();

    static void Describe(engine::Fields<FullscreenButton>& f);
    void Validate(engine::ValidationContext& context) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::ScopedConnection _click;
};

}  // namespace Brimvale
