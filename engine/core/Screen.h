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

    int Width() const { return width_; }
    int Height() const { return height_; }
    float Aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    void SetSize(int width, int height) {
        width_ = width > 0 ? width : 1;
        height_ = height > 0 ? height : 1;
    }

private:
    int width_ = kReferenceWidth;
    int height_ = kReferenceHeight;
};

}  // namespace engine
