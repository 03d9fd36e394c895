/*
 * Draws a scene into an offscreen framebuffer, which Composite then copies into the letterboxed
 * part of the window and ReadFrame can capture. A scene without a main camera can instead go
 * directly to the window through DrawStraight, which leaves no offscreen frame behind. Both routes
 * share BeginFrame, which resets GL state and counters, and DrawUi, which finishes the text and
 * totals the draw calls. SkipScene advances the puffs for a frame that is not drawn, and
 * DrawSkippedScene can later draw them without advancing them again.
 */
#include "engine/platform/sdl/GlRenderer.h"

#include <stdexcept>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// Our projections put depth in 0..1 of clip w; GL clips z to -w..w. This maps one onto the
// other so the whole depth buffer is used.
Matrix4 ZeroToOneDepthToGl() {
    // Matrices are indexed column first, so these two entries give z' = 2z - w. With w = 2, depth
    // 0 becomes -2, 1 becomes 0 and 2 becomes 2.
    Matrix4 m(1.0f);
    m[2][2] = 2.0f;
    m[3][2] = -1.0f;
    return m;
}

// Reads the framebuffer currently bound for reading, so the caller binds it first. GL returns the
// bottom row first and the result has the top row first: at height 4, row 0 read lands in row 3.
FramePixels ReadPixels(int width, int height) {
    FramePixels frame{
        width, height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)};
    std::vector<std::uint8_t> bottomUp(frame.rgba.size());
    // Wait for every frame still being drawn. Software drivers (Mesa's llvmpipe) rasterise on
    // worker threads and, on a busy machine, let a picture that is bound only for reading be
    // read before its last frame has landed: the capture then shows the frame before.
    glFinish();
    // The copy below counts on rows without padding. An alignment of 8, for instance, would pad a
    // 3-pixel row from 12 bytes to 16.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(
            bottomUp.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row), row,
            frame.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(height - 1 - y) * row));
    // The picture is opaque; blending leaves alpha meaning nothing.
    for (std::size_t i = 3; i < frame.rgba.size(); i += 4) frame.rgba[i] = 255;
    return frame;
}

}  // namespace

// The gutter round each icon is 8 px, so mip level 3 (1/8 size) is the last that stays clean.
GlRenderer::GlRenderer(const IconAtlas& atlas)
    : _atlasTexture(atlas.Width(), atlas.Height(), atlas.Pixels().data(), 3),
      _labels(atlas, _atlasTexture.Id(), _text),
      _sprites(atlas, _atlasTexture.Id()),
      _worldText(_labels),
      _ui(atlas, _atlasTexture.Id(), _labels) {}

GlRenderer::~GlRenderer() {
    ReleaseFramebuffer();
}

// The framebuffer id stands for all three objects. Zeroing the ids makes a repeated call harmless,
// as when the destructor runs with nothing allocated. The GL context must still be current.
void GlRenderer::ReleaseFramebuffer() {
    if (!_framebuffer) return;
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_colorBuffer);
    glDeleteRenderbuffers(1, &_depthBuffer);
    _framebuffer = _colorBuffer = _depthBuffer = 0;
}

void GlRenderer::EnsureFramebuffer(int width, int height) {
    if (_framebuffer && width == _width && height == _height) return;
    ReleaseFramebuffer();
    _width = width;
    _height = height;
    // New storage has undefined contents, so the earlier frame no longer counts as drawn.
    _drawn = false;
    glGenFramebuffers(1, &_framebuffer);
    glGenRenderbuffers(1, &_colorBuffer);
    glGenRenderbuffers(1, &_depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the GL driver cannot draw into a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " picture (framebuffer status " +
                                 std::to_string(status) + ")");
}

void GlRenderer::DrawScene(const Scene& scene, int width, int height) {
    Draw(scene, width, height, scene.time().DeltaTime());
}

// Puffs move only under a main camera, the same condition under which Draw steps them, so skipped
// and drawn frames advance them alike.
void GlRenderer::SkipScene(const Scene& scene) {
    if (Camera::Main(scene)) _sprites.MovePuffs(scene, scene.time().DeltaTime());
}

void GlRenderer::DrawSkippedScene(const Scene& scene, int width, int height) {
    // A step of nothing: the puffs stay where SkipScene left them.
    Draw(scene, width, height, 0.0f);
}

// Must run before the clears: glClear obeys both the scissor box and the depth mask, so state left
// by an earlier pass could keep part of the picture from being cleared.
void GlRenderer::BeginFrame() {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    // This blend expects colours already multiplied by their alpha; straight-alpha colours would
    // come out too bright at soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    _batch.ResetStats();
    if (_meshes) _meshes->ResetStats();
    _labels.BeginFrame();
}

void GlRenderer::DrawUi(const Scene& scene, int width, int height) {
    _ui.Draw(scene, Vector2(static_cast<float>(width), static_cast<float>(height)), _batch);
    // World text and UI labels share _text, so its frame ends only after both have been drawn.
    _text.EndFrame();
    // Summed last, once the passes have added to the counters that BeginFrame reset.
    _drawCalls = _batch.DrawCalls() + (_meshes ? _meshes->DrawCalls() : 0);
}

void GlRenderer::Draw(const Scene& scene, int width, int height, float puffStep) {
    EnsureFramebuffer(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, width, height);
    BeginFrame();

    const Camera* camera = Camera::Main(scene);
    const Color background = camera ? camera->backgroundColor : kNoCameraBackground;
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera) {
        // Built on the first frame that has a camera, so a run showing only UI never creates it;
        // hence the null checks on _meshes elsewhere.
        if (!_meshes) _meshes = std::make_unique<MeshPass>();
        // Applied right to left: world to view, view to clip, then the depth remapping. The mesh,
        // sprite and world text passes take the same matrix, so their depths are comparable.
        const Matrix4 viewProjection =
            ZeroToOneDepthToGl() * camera->ProjectionMatrix() * camera->ViewMatrix();
        _meshes->Draw(scene, viewProjection, camera->transform().Position(), _lighting);
        _sprites.Draw(scene, *camera, viewProjection, puffStep, _batch);
        _worldText.Draw(scene, *camera, viewProjection, static_cast<float>(height), _batch);
    }
    DrawUi(scene, width, height);
    _drawn = true;
}

// Without a main camera, Draw would produce only a background and the UI, neither of which needs
// the offscreen picture.
bool GlRenderer::CanDrawStraight(const Scene& scene) {
    return !Camera::Main(scene);
}

void GlRenderer::DrawStraight(const Scene& scene, const Letterbox& letterbox, Color bars) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, letterbox.DrawableWidth(), letterbox.DrawableHeight());
    BeginFrame();
    glClearColor(bars.r, bars.g, bars.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const PixelRect& v = letterbox.Viewport();
    // glClear ignores the viewport, so the scissor confines the second clear. In a 1000-pixel-wide
    // window with an 800-pixel viewport at x = 100, the bars keep 100 columns on each side.
    glEnable(GL_SCISSOR_TEST);
    glScissor(v.x, v.y, v.width, v.height);
    glClearColor(kNoCameraBackground.r, kNoCameraBackground.g, kNoCameraBackground.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glViewport(v.x, v.y, v.width, v.height);
    DrawUi(scene, v.width, v.height);
    // Whatever the offscreen picture still holds is older than what the window now shows, so it is
    // no longer marked as drawn.
    _drawn = false;
}

void GlRenderer::Composite(const Letterbox& letterbox, Color bars) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, letterbox.DrawableWidth(), letterbox.DrawableHeight());
    glClearColor(bars.r, bars.g, bars.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // With no frame to copy, the window is left filled with the bar colour.
    if (!HasFrame()) return;
    const PixelRect& v = letterbox.Viewport();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    // Same size: a pixel-exact copy. A window resized since the frame was drawn is
    // stretched for this one frame.
    const bool sameSize = v.width == _width && v.height == _height;
    glBlitFramebuffer(0, 0, _width, _height, v.x, v.y, v.x + v.width, v.y + v.height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

FramePixels GlRenderer::ReadFrame() const {
    if (!HasFrame()) return {};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    FramePixels frame = ReadPixels(_width, _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return frame;
}

// Captures the whole window, bars included, unlike ReadFrame, which returns the offscreen picture
// at its own size. Call it before the buffers are swapped, since a swap can leave the back buffer
// undefined.
FramePixels GlRenderer::ReadWindow(const Letterbox& letterbox) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return ReadPixels(letterbox.DrawableWidth(), letterbox.DrawableHeight());
}

}  // namespace engine
