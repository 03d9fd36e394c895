#pragma once
// HeadlessPlatform: no window, no sound card. Every frame is exactly 1/60 s and runs as
// fast as the machine allows, so a run with the same seed and input is the same run.

#include "engine/app/Platform.h"

namespace engine {

class HeadlessPlatform : public Platform {
public:
    bool PumpEvents(Scene&) override { return true; }
    float FrameDelta(const Settings&) override;
    void Present(Scene&) override {}
};

}  // namespace engine
