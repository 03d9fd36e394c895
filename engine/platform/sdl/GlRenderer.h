#pragma once
// GlRenderer: draws a scene with OpenGL ES 3.0 — the code the desktop and the phone share.
// Each frame goes into an off-screen picture the size of the game's viewport: cleared to
// the main camera's background colour, then the lit shapes (MeshPass), the world sprites
// and puffs (SpritePass), the labels that stand in the world (WorldTextPass) and the
// canvases (UiPass); both kinds of label go through one TextDrawer. Composite then copies that picture
// into the window inside the letterbox bars, and because the picture is kept, the last
// frame can be read back at any time for a screenshot. Without a camera only the UI is
// drawn, over a plain background: such a frame (the boot screen's) can instead be drawn
// straight into the window, with the one shader the UI uses and no picture to fill and copy,
// so the first frame a player sees waits for as little as it can. The lit shapes' shader and
// meshes are made for the first frame with a camera.
// Construction throws std::runtime_error (a shader that does not build, a missing font), as
// does the first frame with a camera for the lit shapes' shader. Needs a current GL ES 3
// context and the IconAtlas.

#include <GLES3/gl3.h>

#include <memory>

#include "engine/math/Math.h"
#include "engine/platform/sdl/GlTexture.h"
#include "engine/platform/sdl/MeshPass.h"
#include "engine/platform/sdl/QuadBatch.h"
#include "engine/platform/sdl/SpritePass.h"
#include "engine/platform/sdl/TextCache.h"
#include "engine/platform/sdl/TextDrawer.h"
#include "engine/platform/sdl/UiPass.h"
#include "engine/platform/sdl/WorldTextPass.h"
#include "engine/render/FramePixels.h"
#include "engine/render/IconAtlas.h"
#include "engine/render/Letterbox.h"

namespace engine {

class Scene;

class GlRenderer {
public:
    // What a frame without a camera is cleared to.
    static constexpr Color kNoCameraBackground{0.16f, 0.13f, 0.12f, 1.0f};

    explicit GlRenderer(const IconAtlas& atlas);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Draws the scene into the frame picture, resized to width × height when needed. What
    // lives from frame to frame (the puffs) first moves on by the scene's last step.
    void DrawScene(const Scene& scene, int width, int height);
    // For a frame nobody sees: moves on what DrawScene would, and draws nothing, so the
    // frames drawn later look as if every one had been. DrawSkippedScene draws such a frame
    // after all, when its picture is wanted, without moving anything on a second time.
    void SkipScene(const Scene& scene);
    void DrawSkippedScene(const Scene& scene, int width, int height);
    // Shows the last frame picture in the window's back buffer at the letterbox viewport,
    // with the rest of the window in the bar colour. The caller swaps.
    void Composite(const Letterbox& letterbox, Color bars);
    // Whether the scene's frame can be drawn straight into the window: it shows the UI alone.
    static bool CanDrawStraight(const Scene& scene);
    // Draws such a frame into the window's back buffer at the letterbox viewport, with the
    // rest of the window in the bar colour. The kept picture is then not this frame
    // (HasFrame is false until a frame is drawn into it again). The caller swaps.
    void DrawStraight(const Scene& scene, const Letterbox& letterbox, Color bars);

    bool HasFrame() const { return _framebuffer != 0 && _drawn; }
    // The last frame picture; empty before the first frame.
    FramePixels ReadFrame() const;
    // The window's back buffer as Composite left it.
    FramePixels ReadWindow(const Letterbox& letterbox) const;

    Lighting& lighting() { return _lighting; }
    // Draw calls of the last DrawScene.
    int DrawCalls() const { return _drawCalls; }

private:
    void Draw(const Scene& scene, int width, int height, float puffStep);
    // The state every frame starts from, and the UI drawn over what the frame has so far.
    void BeginFrame();
    void DrawUi(const Scene& scene, int width, int height);
    void EnsureFramebuffer(int width, int height);
    void ReleaseFramebuffer();

    GlTexture _atlasTexture;
    QuadBatch _batch;
    std::unique_ptr<MeshPass> _meshes;  // made for the first frame with a camera
    TextCache _text;
    TextDrawer _labels;
    SpritePass _sprites;
    WorldTextPass _worldText;
    UiPass _ui;
    Lighting _lighting;
    GLuint _framebuffer = 0;
    GLuint _colorBuffer = 0;
    GLuint _depthBuffer = 0;
    int _width = 0;
    int _height = 0;
    bool _drawn = false;
    int _drawCalls = 0;
};

}  // namespace engine
