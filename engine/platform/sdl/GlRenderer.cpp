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
    Matrix4 m(1.0f);
    m[2][2] = 2.0f;
    m[3][2] = -1.0f;
    return m;
}

FramePixels ReadPixels(int width, int height) {
    FramePixels frame{
        width, height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)};
    std::vector<std::uint8_t> bottomUp(frame.rgba.size());
    // Wait for every frame still being drawn. Software drivers (Mesa's llvmpipe) rasterise on
    // worker threads and, on a busy machine, let a picture that is bound only for reading be
    // read before its last frame has landed: the capture then shows the frame before.
    glFinish();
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
    : atlas_(atlas),
      atlasTexture_(atlas.Width(), atlas.Height(), atlas.Pixels().data(), 3),
      labels_(atlas, atlasTexture_.Id(), text_),
      sprites_(atlas, atlasTexture_.Id()),
      worldText_(labels_),
      ui_(atlas, atlasTexture_.Id(), labels_) {}

GlRenderer::~GlRenderer() {
    ReleaseFramebuffer();
}

void GlRenderer::ReleaseFramebuffer() {
    if (!framebuffer_) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &colorBuffer_);
    glDeleteRenderbuffers(1, &depthBuffer_);
    framebuffer_ = colorBuffer_ = depthBuffer_ = 0;
}

void GlRenderer::EnsureFramebuffer(int width, int height) {
    if (framebuffer_ && width == width_ && height == height_) return;
    ReleaseFramebuffer();
    width_ = width;
    height_ = height;
    drawn_ = false;
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &colorBuffer_);
    glGenRenderbuffers(1, &depthBuffer_);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the GL driver cannot draw into a " + std::to_string(width) + "x" +
                                 std::to_string(height) + " picture (framebuffer status " +
                                 std::to_string(status) + ")");
}

void GlRenderer::DrawScene(const Scene& scene, int width, int height) {
    EnsureFramebuffer(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width, height);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    batch_.ResetStats();
    meshes_.ResetStats();
    labels_.BeginFrame();

    const Camera* camera = Camera::Main(scene);
    const Color background = camera ? camera->backgroundColor : kNoCameraBackground;
    glClearColor(background.r, background.g, background.b, 1.0f);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera) {
        const Matrix4 viewProjection =
            ZeroToOneDepthToGl() * camera->ProjectionMatrix() * camera->ViewMatrix();
        meshes_.Draw(scene, viewProjection, camera->transform().Position(), lighting_);
        sprites_.Draw(scene, *camera, viewProjection, scene.time().DeltaTime(), batch_);
        worldText_.Draw(scene, *camera, viewProjection, static_cast<float>(height), batch_);
    }
    ui_.Draw(scene, Vector2(static_cast<float>(width), static_cast<float>(height)), batch_);
    text_.EndFrame();
    drawCalls_ = batch_.DrawCalls() + meshes_.DrawCalls();
    drawn_ = true;
}

void GlRenderer::Composite(const Letterbox& letterbox, Color bars) {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glViewport(0, 0, letterbox.DrawableWidth(), letterbox.DrawableHeight());
    glClearColor(bars.r, bars.g, bars.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!HasFrame()) return;
    const PixelRect& v = letterbox.Viewport();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // Same size: a pixel-exact copy. A window resized since the frame was drawn is
    // stretched for this one frame.
    const bool sameSize = v.width == width_ && v.height == height_;
    glBlitFramebuffer(0, 0, width_, height_, v.x, v.y, v.x + v.width, v.y + v.height, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
}

FramePixels GlRenderer::ReadFrame() const {
    if (!HasFrame()) return {};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    FramePixels frame = ReadPixels(width_, height_);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return frame;
}

FramePixels GlRenderer::ReadWindow(const Letterbox& letterbox) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    return ReadPixels(letterbox.DrawableWidth(), letterbox.DrawableHeight());
}

}  // namespace engine
