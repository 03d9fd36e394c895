#pragma once
// SafeArea: keeps a UI element inside the screen's safe area (Screen::SafeArea), clear of a
// phone's notch, rounded corners and home bar. Put on a full-screen panel, directly under
// its canvas (which covers the whole screen): its anchors follow the safe area, so what the
// panel holds (a top bar, buttons at the bottom) anchors to the safe edges while a sibling
// that dims the screen still covers all of it. Where the whole screen is safe (the desktop,
// headless runs) the panel fills it as authored. The anchors are set when it is enabled and
// again whenever the safe area changes. Needs the Screen system and a RectTransform on its
// object.

#include "engine/assets/FieldsFwd.h"
#include "engine/core/Component.h"
#include "engine/core/Screen.h"

namespace engine {

class SafeArea : public Component {
public:
    static void Describe(Fields<SafeArea>& f);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Follow();

    PixelRect _followed{};
    int _screenWidth = 0;
    int _screenHeight = 0;
};

}  // namespace engine
