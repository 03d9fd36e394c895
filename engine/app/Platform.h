#pragma once
// Platform: what the frame loop needs from the machine it runs on — events in, a frame
// delta, and somewhere to show the frame. The headless platform has no window and steps
// a fixed 1/60 s; the SDL platform opens a window and draws.

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

class Scene;
class Settings;

class Platform {
public:
    virtual ~Platform() = default;
    // Feeds pending events into the scene's input. False when the user asked to quit.
    virtual bool PumpEvents(Scene& scene) = 0;
    // Seconds of game time for the next frame.
    virtual float FrameDelta(const Settings& settings) = 0;
    // Shows the frame just stepped.
    virtual void Present(Scene& scene) = 0;
    // False while the game should not advance (window in the background).
    virtual bool IsRunnable() const { return true; }
    // Calls frame until it returns false. A browser page cannot block in a loop: there the
    // platform hands frame to the page's animation timer, and this does not return.
    virtual void RunFrames(const std::function<bool()>& frame);
    // Writes the last presented frame; false with a message when there is nothing to write.
    virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
