#pragma once
// Screen: the size in pixels of what a scene is drawn into. Screen points are pixels from
// the bottom-left corner, as the camera and input both use them. The window sets the
// size; headless runs keep the portrait reference size.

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
    }

private:
    int _width = kReferenceWidth;
    int _height = kReferenceHeight;
};

}  // namespace engine
