/*
 * Paints the shop's decoration icons and the stage-header rooms as stacks of simple shapes, placed
 * in fractions of the cell with y growing upwards. Painters share no state: each gets the raster
 * and its cell, and a later shape covers an earlier one, so the order of the calls is part of the
 * picture. DecorIconArt::Icons pairs a name with each painter in a table built once, without
 * drawing anything. IconArt copies that table to the end of its own set. Pot is a helper that
 * Plant calls and has no entry of its own.
 */
#include "src/art/DecorIconArt.h"

#include <cmath>
#include <utility>

#include "src/art/IconPaint.h"

namespace Brimvale {

namespace {

using engine::Color;
using engine::IconShape;
using engine::Pi;
using engine::Raster;
using engine::RasterCell;
using engine::Vector2;
using S = IconShape;
using icon_paint::Hex;
using icon_paint::Outlined;

// A clay pot of the café's terracotta.
void Pot(Raster& r, const RasterCell& cell, float top) {
    Outlined(r, cell, S::Polygon({{0.3f, top}, {0.7f, top}, {0.64f, 0.06f}, {0.36f, 0.06f}}), Hex(0xB95E36),
             Hex(0xE08552), Hex(0x6E3418));
    // The rim straddles the pot's upper edge and is painted second to hide it. With top at 0.4 it
    // runs from 0.36 to 0.45 and juts out 0.03 past the body on both sides.
    Outlined(r, cell, S::RoundedBox({0.27f, top - 0.04f}, {0.73f, top + 0.05f}, 0.02f), Hex(0xC96A3E),
             Hex(0xEE9A66), Hex(0x6E3418), 0.02f);
}

// Fans five leaves out from one root at (0.5, 0.4). Each pair holds that root and a leaf's tip, so
// a leaf is reshaped by moving its tip; its length, angle and middle all follow from the two
// points.
void Plant(Raster& r, const RasterCell& cell) {
    const Color rim = Hex(0x24512A);
    for (const auto& [a, b] : {std::pair{Vector2(0.5f, 0.4f), Vector2(0.22f, 0.78f)},
                               std::pair{Vector2(0.5f, 0.4f), Vector2(0.78f, 0.8f)},
                               std::pair{Vector2(0.5f, 0.4f), Vector2(0.5f, 0.94f)},
                               std::pair{Vector2(0.5f, 0.4f), Vector2(0.32f, 0.9f)},
                               std::pair{Vector2(0.5f, 0.4f), Vector2(0.68f, 0.92f)}}) {
        const Vector2 mid = (a + b) * 0.5f;
        const Vector2 along = b - a;
        const float length = std::sqrt(along.x * along.x + along.y * along.y);
        const float angle = std::atan2(along.y, along.x);
        std::vector<Vector2> leaf;
        // Samples an ellipse at 16 points, half the leaf's length by 0.075, then turns it along
        // the leaf and moves it to the middle. For the upright leaf the length is 0.54 and the
        // middle (0.5, 0.67): i = 0 gives local (0.27, 0), which turns to (0, 0.27) and lands on
        // the tip (0.5, 0.94).
        for (int i = 0; i < 16; ++i) {
            const float t = 2.0f * Pi * static_cast<float>(i) / 16.0f;
            const Vector2 local(0.5f * length * std::cos(t), 0.075f * std::sin(t));
            leaf.push_back(mid + Vector2(local.x * std::cos(angle) - local.y * std::sin(angle),
                                         local.x * std::sin(angle) + local.y * std::cos(angle)));
        }
        Outlined(r, cell, S::Polygon(leaf), Hex(0x3C8A45), Hex(0x72C46A), rim, 0.02f);
    }
    // The pot comes last so that its rim covers the point where the leaves meet.
    Pot(r, cell, 0.4f);
}

void Flowers(Raster& r, const RasterCell& cell) {
    const Color rim = Hex(0x5A3420);
    for (int i = 0; i < 5; ++i) {
        // The flowers stand at x = 0.2, 0.35, 0.5, 0.65 and 0.8, alternately 0.67 and 0.55 high.
        // That keeps neighbouring centres about 0.19 apart, while a flower reaches 0.085 from its
        // centre, so the petals of two flowers don't touch.
        const float x = 0.2f + 0.15f * static_cast<float>(i);
        const float y = 0.55f + (i % 2 == 0 ? 0.12f : 0.0f);
        r.Fill(cell, S::Segment({x, 0.35f}, {x, y}, 0.02f), Hex(0x3C8A45));
        // Indexed by the flower, not by the petal, so all five petals of one flower share a
        // colour. The list needs an entry for every turn of the outer loop.
        const std::uint32_t petals[] = {0xE5679B, 0xF4B63F, 0xFFFFFF, 0xE5679B, 0x9B6BD6};
        for (int p = 0; p < 5; ++p) {
            const float a = 2.0f * Pi * static_cast<float>(p) / 5.0f;
            r.Fill(cell, S::Circle({x + 0.045f * std::cos(a), y + 0.045f * std::sin(a)}, 0.04f),
                   Hex(petals[i]));
        }
        r.Fill(cell, S::Circle({x, y}, 0.025f), Hex(0xF4B63F));
    }
    // The box reaches up to 0.4 and is painted after the stems, which start at 0.35, so they seem
    // to grow out of it.
    Outlined(r, cell, S::RoundedBox({0.1f, 0.12f}, {0.9f, 0.4f}, 0.04f), Hex(0x2E6B4F), Hex(0x4F9A74), rim);
}

void Lamp(Raster& r, const RasterCell& cell) {
    r.Fill(cell, S::Segment({0.5f, 0.62f}, {0.5f, 0.98f}, 0.018f), Hex(0x333333));
    // The glow goes under the shade, which hides its part above 0.36; what remains visible spills
    // out below. The bulb is painted after the shade and overlaps its lower edge by 0.03.
    r.Fill(cell, S::Circle({0.5f, 0.3f}, 0.16f), Hex(0xFFF4C2, 0.5f));
    Outlined(r, cell, S::Polygon({{0.36f, 0.64f}, {0.64f, 0.64f}, {0.84f, 0.36f}, {0.16f, 0.36f}}),
             Hex(0xD9AE4A), Hex(0xF1CF74), Hex(0x6B4A1A));
    Outlined(r, cell, S::Circle({0.5f, 0.3f}, 0.09f), Hex(0xFFE9A0), Hex(0xFFFBE6), Hex(0xB98A2A), 0.02f);
}

// The rug is a trapezoid, narrower at the far edge, to look as if it lies on the floor.
void Rug(Raster& r, const RasterCell& cell) {
    const Color rim = Hex(0x6B2E22);
    Outlined(r, cell, S::Polygon({{0.22f, 0.78f}, {0.78f, 0.78f}, {0.95f, 0.22f}, {0.05f, 0.22f}}),
             Hex(0xC9463A), Hex(0xE9735E), rim);
    for (float y : {0.36f, 0.5f, 0.64f}) {
        // Keeps the stripes parallel to the slanted sides: the side moves in by 0.17 over a height
        // of 0.56, a slope of about 0.3. At y = 0.5 the inset is 0.194 and the rug's edge is at
        // 0.135, so the margin stays near 0.06. Changing the outline means changing this slope
        // too.
        const float inset = 0.11f + (y - 0.22f) * 0.3f;
        r.Fill(cell, S::RoundedBox({inset, y - 0.03f}, {1.0f - inset, y + 0.03f}, 0.01f), Hex(0xF4E6D0));
    }
    // Nine tassels, from 0.1 to 0.9. The bound lies half a step past the last one, so the rounding
    // that builds up in x can't add or drop a tassel.
    for (float x = 0.1f; x < 0.95f; x += 0.1f) r.Fill(cell, S::Segment({x, 0.2f}, {x, 0.13f}, 0.012f), rim);
}

void Clock(Raster& r, const RasterCell& cell) {
    const Vector2 c(0.5f, 0.5f);
    Outlined(r, cell, S::Circle(c, 0.42f), Hex(0x7A4A2A), Hex(0xA86E42), Hex(0x4E2C16));
    // The face is smaller than the wooden disc by 0.08, and that difference is the visible frame.
    r.Fill(cell, S::Circle(c, 0.34f), Hex(0xFFF8EE));
    // The marks start at three o'clock and go anticlockwise, 30 degrees apart. They look alike, so
    // neither the start nor the direction shows.
    for (int i = 0; i < 12; ++i) {
        const float a = 2.0f * Pi * static_cast<float>(i) / 12.0f;
        r.Fill(cell, S::Circle(c + 0.28f * Vector2(std::cos(a), std::sin(a)), 0.018f), Hex(0x6B4330));
    }
    r.Fill(cell, S::Segment(c, c + Vector2(0.0f, 0.22f), 0.025f), Hex(0x3A2418));
    // The short hand points about 22 degrees below the three, near the four, while the long one
    // points straight up. The red hub is painted afterwards to cover the joint.
    r.Fill(cell, S::Segment(c, c + Vector2(0.15f, -0.06f), 0.025f), Hex(0x3A2418));
    r.Fill(cell, S::Circle(c, 0.035f), Hex(0xC22436));
}

void Picture(Raster& r, const RasterCell& cell) {
    Outlined(r, cell, S::RoundedBox({0.12f, 0.18f}, {0.88f, 0.82f}, 0.03f), Hex(0xB98A2A), Hex(0xF1CF74),
             Hex(0x6B4A1A));
    r.FillVertical(cell, S::RoundedBox({0.2f, 0.26f}, {0.8f, 0.74f}, 0.01f), Hex(0xBFE3F2), Hex(0xEAF6FB));
    // The hills share the bottom and side edges of the sky's box, so no sky shows beneath them. A
    // change to that box has to be repeated here.
    r.Fill(cell, S::Polygon({{0.2f, 0.26f}, {0.42f, 0.56f}, {0.58f, 0.4f}, {0.8f, 0.62f}, {0.8f, 0.26f}}),
           Hex(0x6BAE5F));
    r.Fill(cell, S::Circle({0.64f, 0.62f}, 0.06f), Hex(0xF4B63F));
}

void MenuBoard(Raster& r, const RasterCell& cell) {
    const Color wood = Hex(0x7A4A2A);
    // The legs start at 0.3, inside the board that is painted over them from 0.26 up, so their
    // upper ends stay hidden.
    r.Fill(cell, S::Segment({0.3f, 0.3f}, {0.18f, 0.04f}, 0.03f), wood);
    r.Fill(cell, S::Segment({0.7f, 0.3f}, {0.82f, 0.04f}, 0.03f), wood);
    Outlined(r, cell, S::RoundedBox({0.16f, 0.26f}, {0.84f, 0.92f}, 0.03f), wood, Hex(0xA86E42),
             Hex(0x4E2C16));
    r.Fill(cell, S::RoundedBox({0.22f, 0.32f}, {0.78f, 0.86f}, 0.01f), Hex(0x2F3B38));
    // Only the row at 0.74 passes the test against 0.7 and runs on to x = 0.7, like a heading; the
    // three below it stop at 0.6.
    for (float y : {0.74f, 0.62f, 0.5f, 0.4f})
        r.Fill(cell, S::Segment({0.3f, y}, {y > 0.7f ? 0.7f : 0.6f, y}, 0.014f), Hex(0xF4F1EA, 0.9f));
}

void Bunting(Raster& r, const RasterCell& cell) {
    r.Fill(cell, S::Segment({0.04f, 0.8f}, {0.5f, 0.66f}, 0.015f), Hex(0x5A3420));
    r.Fill(cell, S::Segment({0.5f, 0.66f}, {0.96f, 0.8f}, 0.015f), Hex(0x5A3420));
    const std::uint32_t colours[] = {0xC9463A, 0xF4B63F, 0x4F9A74, 0x3B8BEB, 0xE5679B};
    for (int i = 0; i < 5; ++i) {
        const float x = 0.14f + 0.18f * static_cast<float>(i);
        // Follows the two cord segments, which sag from 0.8 at x = 0.04 and 0.96 to 0.66 in the
        // middle. The first flag, at x = 0.14, gets y of about 0.77, right on the cord. The
        // numbers repeat the cord's end points, so both must change together.
        const float y = 0.8f - 0.14f * (1.0f - std::abs(x - 0.5f) / 0.46f);
        Outlined(r, cell, S::Polygon({{x - 0.07f, y}, {x + 0.07f, y}, {x, y - 0.26f}}), Hex(colours[i]),
                 Hex(colours[i]), Hex(0x5A3420), 0.015f);
    }
}

void Fountain(Raster& r, const RasterCell& cell) {
    const Color stone = Hex(0x8FA3AD);
    r.Fill(cell, S::Segment({0.5f, 0.5f}, {0.5f, 0.82f}, 0.03f), Hex(0x7FC6E6, 0.9f));
    // The side of -1 or 1 mirrors the falling water about x = 0.5; each half rises no further than
    // the top of the jet and bends down at 0.7.
    for (float side : {-1.0f, 1.0f}) {
        r.Fill(cell, S::Segment({0.5f, 0.82f}, {0.5f + side * 0.2f, 0.7f}, 0.022f), Hex(0x7FC6E6, 0.85f));
        r.Fill(cell, S::Segment({0.5f + side * 0.2f, 0.7f}, {0.5f + side * 0.3f, 0.42f}, 0.022f),
               Hex(0x7FC6E6, 0.85f));
    }
    // Stone is painted after the water so that the pillar hides the foot of the jet. The basin
    // then covers the pillar's foot, and the pool goes on top of the basin.
    Outlined(r, cell, S::RoundedBox({0.42f, 0.3f}, {0.58f, 0.56f}, 0.03f), stone, Hex(0xC9D6DC),
             Hex(0x4E5E66));
    Outlined(r, cell, S::Ellipse({0.5f, 0.24f}, {0.4f, 0.14f}), stone, Hex(0xC9D6DC), Hex(0x4E5E66));
    r.Fill(cell, S::Ellipse({0.5f, 0.28f}, {0.3f, 0.07f}), Hex(0x7FC6E6));
}

void Birdcage(Raster& r, const RasterCell& cell) {
    const Color gold = Hex(0xD9AE4A);
    r.Fill(cell, S::Segment({0.5f, 0.82f}, {0.5f, 0.96f}, 0.018f), Hex(0x6B4A1A));
    // Intersecting with a box that starts at the circle's centre keeps the upper half. Cutting out
    // a circle of radius 0.25 from one of 0.28 then leaves a hoop 0.03 thick.
    const IconShape dome =
        S::Circle({0.5f, 0.56f}, 0.28f).Intersect(S::RoundedBox({0.2f, 0.56f}, {0.8f, 0.9f}, 0.0f));
    r.Fill(cell, dome.Cut(S::Circle({0.5f, 0.56f}, 0.25f)), gold);
    for (float x : {0.28f, 0.39f, 0.5f, 0.61f, 0.72f})
        r.Fill(cell, S::Segment({x, 0.16f}, {x, 0.6f}, 0.012f), gold);
    // The base hides the lower ends of the bars, and the bird follows so that it sits in front of
    // them. The beak starts at x = 0.56, the right end of the body (0.46 + 0.1).
    Outlined(r, cell, S::RoundedBox({0.18f, 0.08f}, {0.82f, 0.17f}, 0.02f), gold, Hex(0xF1CF74),
             Hex(0x6B4A1A), 0.02f);
    Outlined(r, cell, S::Ellipse({0.46f, 0.34f}, {0.1f, 0.08f}), Hex(0x3B8BEB), Hex(0x7FB8F0), Hex(0x1E4E86),
             0.015f);
    r.Fill(cell, S::Polygon({{0.56f, 0.36f}, {0.62f, 0.34f}, {0.56f, 0.32f}}), Hex(0xF4B63F));
}

void Cake(Raster& r, const RasterCell& cell) {
    Outlined(r, cell, S::RoundedBox({0.44f, 0.08f}, {0.56f, 0.3f}, 0.02f), Hex(0xCFD6DC), Hex(0xF4F6F8),
             Hex(0x6B737A), 0.02f);
    // Built from the foot upwards: the plate hides the top of the foot, the cake hides the back of
    // the plate, and the icing overlaps the cake's top edge by 0.02.
    Outlined(r, cell, S::Ellipse({0.5f, 0.32f}, {0.4f, 0.06f}), Hex(0xCFD6DC), Hex(0xF4F6F8), Hex(0x6B737A),
             0.02f);
    Outlined(r, cell, S::RoundedBox({0.2f, 0.34f}, {0.8f, 0.62f}, 0.06f), Hex(0xE9B6C8), Hex(0xF9D6E2),
             Hex(0xA23A64));
    r.Fill(cell, S::RoundedBox({0.2f, 0.46f}, {0.8f, 0.5f}, 0.0f), Hex(0xFFF8EE));
    Outlined(r, cell, S::RoundedBox({0.2f, 0.6f}, {0.8f, 0.68f}, 0.04f), Hex(0xFFF8EE), Hex(0xFFFFFF),
             Hex(0xA23A64), 0.02f);
    Outlined(r, cell, S::Circle({0.5f, 0.76f}, 0.07f), Hex(0xC22436), Hex(0xF45864), Hex(0x85172A), 0.02f);
}

// The rooms the map's stage headers show: the parlour's cream wall, green wainscot and two
// windows; the conservatory's arched glass and hanging lamps.
void RoomParlour(Raster& r, const RasterCell& cell) {
    r.Fill(cell, S::RoundedBox({0.04f, 0.04f}, {0.96f, 0.96f}, 0.1f), Hex(0x6B4330));
    r.Fill(cell, S::RoundedBox({0.08f, 0.08f}, {0.92f, 0.92f}, 0.07f), Hex(0xF3D7AE));
    r.Fill(cell, S::RoundedBox({0.08f, 0.08f}, {0.92f, 0.34f}, 0.07f), Hex(0xE2B887));
    r.Fill(cell, S::RoundedBox({0.08f, 0.34f}, {0.92f, 0.44f}, 0.0f), Hex(0x7CC2A8));
    // The windows span 0.2 to 0.44 and 0.56 to 0.8, mirrored about the middle. The glazing bar
    // sits at x + 0.12, half the window's width.
    for (float x : {0.2f, 0.56f}) {
        r.Fill(cell, S::RoundedBox({x, 0.52f}, {x + 0.24f, 0.82f}, 0.02f), Hex(0xFFFFFF));
        r.Fill(cell, S::RoundedBox({x + 0.03f, 0.55f}, {x + 0.21f, 0.79f}, 0.01f), Hex(0xBFE3F2));
        r.Fill(cell, S::Segment({x + 0.12f, 0.55f}, {x + 0.12f, 0.79f}, 0.01f), Hex(0xFFFFFF));
    }
    r.Fill(cell, S::RoundedBox({0.42f, 0.14f}, {0.58f, 0.24f}, 0.02f), Hex(0xF4E6D0));
    r.Fill(cell, S::Segment({0.5f, 0.14f}, {0.5f, 0.08f}, 0.02f), Hex(0x6E4426));
    for (float x : {0.16f, 0.84f}) {
        r.Fill(cell, S::RoundedBox({x - 0.05f, 0.1f}, {x + 0.05f, 0.2f}, 0.02f), Hex(0xD9774A));
        r.Fill(cell, S::Circle({x, 0.27f}, 0.08f), Hex(0x5DA85A));
    }
}

void RoomConservatory(Raster& r, const RasterCell& cell) {
    r.Fill(cell, S::RoundedBox({0.04f, 0.04f}, {0.96f, 0.96f}, 0.1f), Hex(0x2F5D62));
    r.Fill(cell, S::RoundedBox({0.08f, 0.08f}, {0.92f, 0.92f}, 0.07f), Hex(0xB9D3C2));
    r.Fill(cell, S::RoundedBox({0.08f, 0.08f}, {0.92f, 0.34f}, 0.07f), Hex(0xEFE6D6));
    for (float x : {0.14f, 0.42f, 0.7f})
        r.Fill(cell, S::RoundedBox({x, 0.08f}, {x + 0.14f, 0.2f}, 0.0f), Hex(0x3F6E73));
    r.Fill(cell, S::RoundedBox({0.08f, 0.34f}, {0.92f, 0.42f}, 0.0f), Hex(0x2F5D62));
    for (float x : {0.22f, 0.5f, 0.78f}) {
        // The circle's radius equals half the box's width and its centre lies on the box's top
        // edge, so the two join without a step. Shrinking the finished arch by 0.025 then gives
        // glass with an even frame around it.
        const IconShape arch =
            S::RoundedBox({x - 0.1f, 0.48f}, {x + 0.1f, 0.72f}, 0.0f).Union(S::Circle({x, 0.72f}, 0.1f));
        r.Fill(cell, arch, Hex(0xF7F3E8));
        r.Fill(cell, arch.Offset(-0.025f), Hex(0xCDEBF5));
    }
    // The lamps hang halfway between neighbouring arches: 0.36 lies between 0.22 and 0.5.
    for (float x : {0.36f, 0.64f}) {
        r.Fill(cell, S::Segment({x, 0.92f}, {x, 0.84f}, 0.008f), Hex(0x333333));
        r.Fill(cell,
               S::Polygon({{x - 0.05f, 0.78f}, {x + 0.05f, 0.78f}, {x + 0.03f, 0.84f}, {x - 0.03f, 0.84f}}),
               Hex(0xE9C46A));
    }
    r.Fill(cell, S::Circle({0.14f, 0.42f}, 0.08f), Hex(0x3E8E5B));
    r.Fill(cell, S::Circle({0.86f, 0.42f}, 0.08f), Hex(0x3E8E5B));
}

// The diner: mint walls over a red band, chrome-framed windows either side of a lit burger
// sign, a black and white checked floor.
void RoomDiner(Raster& r, const RasterCell& cell) {
    r.Fill(cell, S::RoundedBox({0.04f, 0.04f}, {0.96f, 0.96f}, 0.1f), Hex(0xC8302B));
    r.Fill(cell, S::RoundedBox({0.08f, 0.08f}, {0.92f, 0.92f}, 0.07f), Hex(0xA8DCCB));
    r.Fill(cell, S::RoundedBox({0.08f, 0.08f}, {0.92f, 0.36f}, 0.07f), Hex(0xF2EFE8));
    for (int row = 0; row < 2; ++row)
        for (int col = row % 2; col < 6; col += 2) {
            const float x = 0.08f + 0.14f * static_cast<float>(col),
                        y = 0.08f + 0.14f * static_cast<float>(row);
            r.Fill(cell, S::RoundedBox({x, y}, {x + 0.14f, y + 0.14f}, 0.0f), Hex(0x2B2D33));
        }
    r.Fill(cell, S::RoundedBox({0.08f, 0.36f}, {0.92f, 0.46f}, 0.0f), Hex(0xC8302B));
    r.Fill(cell, S::RoundedBox({0.08f, 0.46f}, {0.92f, 0.49f}, 0.0f), Hex(0xD5DADF));
    for (float x : {0.12f, 0.66f}) {
        r.Fill(cell, S::RoundedBox({x, 0.56f}, {x + 0.22f, 0.82f}, 0.02f), Hex(0xD5DADF));
        r.Fill(cell, S::RoundedBox({x + 0.025f, 0.585f}, {x + 0.195f, 0.795f}, 0.0f), Hex(0xCBE8F2));
    }
    // The sign fits between the windows, which end at 0.34 and begin again at 0.66. Its three
    // bars, bun, filling and bun, are 0.04 high with gaps of 0.02.
    r.Fill(cell, S::RoundedBox({0.38f, 0.56f}, {0.62f, 0.84f}, 0.02f), Hex(0x1E2A33));
    r.Fill(cell, S::RoundedBox({0.43f, 0.74f}, {0.57f, 0.78f}, 0.02f), Hex(0xFF6FA3));
    r.Fill(cell, S::RoundedBox({0.42f, 0.68f}, {0.58f, 0.72f}, 0.02f), Hex(0xFFB347));
    r.Fill(cell, S::RoundedBox({0.43f, 0.62f}, {0.57f, 0.66f}, 0.02f), Hex(0xFF6FA3));
}

}  // namespace

const std::vector<engine::IconDrawing>& DecorIconArt::Icons() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference. A new painter needs the same two parameters as the others and a row here to
    // become part of the set.
    static const std::vector<engine::IconDrawing> icons = {
        {"decor_plant", 0.0f, Plant},
        {"decor_flowers", 0.0f, Flowers},
        {"decor_lamp", 0.0f, Lamp},
        {"decor_rug", 0.0f, Rug},
        {"decor_clock", 0.0f, Clock},
        {"decor_picture", 0.0f, Picture},
        {"decor_board", 0.0f, MenuBoard},
        {"decor_bunting", 0.0f, Bunting},
        {"decor_fountain", 0.0f, Fountain},
        {"decor_cage", 0.0f, Birdcage},
        {"decor_cake", 0.0f, Cake},
        {"room_parlour", 0.0f, RoomParlour},
        {"room_conservatory", 0.0f, RoomConservatory},
        {"room_diner", 0.0f, RoomDiner},
    };
    return icons;
}

}  // namespace Brimvale
