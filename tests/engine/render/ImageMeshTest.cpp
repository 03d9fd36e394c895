#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/ImageMesh.h"

namespace engine {
namespace {

constexpr Rect kRect{100.0f, 50.0f, 200.0f, 120.0f};
constexpr UvRect kUv{0.25f, 0.5f, 0.5f, 0.25f};

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    auto side = [](Vector2 p0, Vector2 p1, Vector2 q) {
        return (p1.x - p0.x) * (q.y - p0.y) - (p1.y - p0.y) * (q.x - p0.x);
    };
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
}

bool Covered(const std::vector<UiVertex>& mesh, Vector2 p) {
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3)
        if (InTriangle(p, mesh[i].position, mesh[i + 1].position, mesh[i + 2].position)) return true;
    return false;
}

float Area(const std::vector<UiVertex>& mesh) {
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
        const Vector2 a = mesh[i].position, b = mesh[i + 1].position, c = mesh[i + 2].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

struct Fixture {
    Scene scene;
    Image& image = scene.CreateObject("image").AddComponent<Image>();
};

// The drawn triangles cover exactly the points the image itself calls filled, for every
// fill method, origin, direction and a spread of amounts: the renderer and the game agree.
TEST(ImageMesh, FilledImagesCoverExactlyTheirFilledPart) {
    const Image::FillMethod methods[] = {Image::FillMethod::Horizontal, Image::FillMethod::Vertical,
                                         Image::FillMethod::Radial360};
    for (Image::FillMethod method : methods) {
        for (int origin = 0; origin < (method == Image::FillMethod::Radial360 ? 4 : 2); ++origin) {
            for (bool clockwise : {true, false}) {
                for (float amount : {0.0f, 0.1f, 0.3f, 0.5f, 0.62f, 0.9f, 1.0f}) {
                    Fixture f;
                    f.image.type = Image::ImageType::Filled;
                    f.image.fillMethod = method;
                    f.image.fillOrigin = origin;
                    f.image.fillClockwise = clockwise;
                    f.image.SetFillAmount(amount);
                    const auto mesh = ImageMesh::Build(f.image, kRect, kUv);
                    int disagreements = 0;
                    // Cell centres of an even grid: none lies on the middle lines a fill starts or ends on.
                    for (int i = 0; i < 36; ++i) {
                        for (int j = 0; j < 28; ++j) {
                            const Vector2 unit((static_cast<float>(i) + 0.5f) / 36.0f,
                                               (static_cast<float>(j) + 0.5f) / 28.0f);
                            const Vector2 p = kRect.Min() + unit * kRect.Size();
                            if (Covered(mesh, p) != f.image.IsPointInFill(unit)) ++disagreements;
                        }
                    }
                    EXPECT_EQ(disagreements, 0)
                        << "method " << static_cast<int>(method) << " origin " << origin
                        << (clockwise ? " cw" : " ccw") << " amount " << amount;
                    // A bar's area is its amount; a sweep's is not (the corners are farther out).
                    if (method != Image::FillMethod::Radial360) {
                        EXPECT_NEAR(Area(mesh), amount * kRect.width * kRect.height, 1.0f);
                    }
                }
            }
        }
    }
}

TEST(ImageMesh, TextureCoordinatesFollowThePositionAcrossTheIcon) {
    Fixture f;
    f.image.type = Image::ImageType::Filled;
    f.image.fillMethod = Image::FillMethod::Radial360;
    f.image.SetFillAmount(0.7f);
    for (const UiVertex& v : ImageMesh::Build(f.image, kRect, kUv)) {
        const Vector2 unit = (v.position - kRect.Min()) / kRect.Size();
        EXPECT_NEAR(v.uv.x, kUv.u0 + (kUv.u1 - kUv.u0) * unit.x, 1e-5f);
        EXPECT_NEAR(v.uv.y, kUv.v0 + (kUv.v1 - kUv.v0) * unit.y, 1e-5f);
    }
}

TEST(ImageMesh, NineSliceKeepsCornersAtTheirOwnSize) {
    Fixture f;
    const float fraction = 0.25f;  // a quarter of the icon each side
    const auto mesh = ImageMesh::Build(f.image, kRect, {0.0f, 1.0f, 1.0f, 0.0f}, Vector2(20.0f), fraction);
    ASSERT_EQ(mesh.size(), 9u * 6u);
    EXPECT_NEAR(Area(mesh), kRect.width * kRect.height, 1e-2f);
    // The point 20 px in from the bottom-left corner shows the icon a quarter in, whatever the rect's size.
    for (std::size_t i = 0; i < mesh.size(); ++i) {
        const Vector2 p = mesh[i].position;
        if (std::abs(p.x - (kRect.x + 20.0f)) < 1e-3f && std::abs(p.y - (kRect.y + 20.0f)) < 1e-3f) {
            EXPECT_NEAR(mesh[i].uv.x, 0.25f, 1e-5f);
            EXPECT_NEAR(mesh[i].uv.y, 0.75f, 1e-5f);
        }
    }
    // A rect smaller than two borders gives each corner half of it, and covers no more than itself.
    const Rect small{0.0f, 0.0f, 30.0f, 30.0f};
    EXPECT_NEAR(Area(ImageMesh::Build(f.image, small, {0.0f, 1.0f, 1.0f, 0.0f}, Vector2(20.0f), fraction)),
                900.0f, 1e-2f);
}

TEST(ImageMesh, AnEmptyRectDrawsNothing) {
    Fixture f;
    EXPECT_TRUE(ImageMesh::Build(f.image, {10.0f, 10.0f, 0.0f, 50.0f}, kUv).empty());
    EXPECT_EQ(ImageMesh::Build(f.image, kRect, kUv).size(), 6u);
}

}  // namespace
}  // namespace engine
