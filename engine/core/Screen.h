#pragma once
// Screen: the size in pixels of what a scene is drawn into. Screen points are pixels from
// the bottom-left corner, as the camera and input both use them. The window sets the
// size; headless runs keep the portrait reference size.
//
// The safe area is the part of the screen clear of a phone's notch, rounded corners and
// home bar, where buttons and counters belong; it is the whole screen unless the window
// says otherwise, and setting the size resets it. Fullscreen is what the window offers:
// without a window (headless) there is none to switch.

#include <functional>
#include <utility>

#include "engine/core/PixelRect.h"
#include "engine/core/SceneSystem.h"

namespace engine {

class Screen : public SceneSystem {
public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;

    int Width() const { return _width; }
    int Height() const { return _height; }
    float Aspect() const { return static_cast<float>(_width) / static_cast<float>(_height); }
    void SetSize(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
        _safeArea = {0, 0, _width, _height};
    }

    const PixelRect& SafeArea() const { return _safeArea; }
    // Kept inside the screen.
    void SetSafeArea(PixelRect area);

    // Whether the window can switch to fullscreen and back from inside the game (a button):
    // a phone's browser and a touch screen, where no key does it.
    bool CanSwitchFullscreen() const { return static_cast<bool>(_switchFullscreen) && _fullscreenOffered; }
    bool IsFullscreen() const { return _fullscreen; }
    // The switch may report the new state (SetFullscreenState) while it runs.
    void SetFullscreen(bool fullscreen) {
        if (const auto switchFullscreen = _switchFullscreen) switchFullscreen(fullscreen);
    }
    // The window's part: whether it offers the switch, the state it is in, and how to switch.
    void SetFullscreenState(bool offered, bool fullscreen, std::function<void(bool)> switchFullscreen) {
        _fullscreenOffered = offered;
        _fullscreen = fullscreen;
        _switchFullscreen = std::move(switchFullscreen);
    }

private:
    int _width = kReferenceWidth;
    int _height = kReferenceHeight;
    PixelRect _safeArea{0, 0, kReferenceWidth, kReferenceHeight};
    bool _fullscreenOffered = false;
    bool _fullscreen = false;
    std::function<void(bool)> _switchFullscreen;
};

}  // namespace engine
