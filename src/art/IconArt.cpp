/*
 * Paints the café's icons for products, orders, guests and controls, and gathers them with the
 * decorations into one set. Painters work in fractions of their cell, y upwards, and layer shapes
 * from back to front, so the same painter works at any cell size. Families of icons share a
 * parameterised helper, such as CoffeeCup, SauceDrop, BurgerWith or BadgeDisc, and thin wrappers
 * fix its arguments to fit the table's plain signature. Dish goes a step further and runs whole
 * painters again inside smaller cells. IconArt::Icons builds the set on first use and then returns
 * the same object.
 */
#include "src/art/IconArt.h"

#include <cmath>
#include <utility>

#include "src/art/DecorIconArt.h"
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

// Returns the outline as tips * 2 corners that alternate between the outer and the inner radius,
// starting with an outer one. Equal radii give a regular polygon instead of a star, which Honey
// uses. With no tips the loop doesn't run and the list is empty.
std::vector<Vector2> StarPoints(Vector2 centre, float outer, float inner, int tips) {
    std::vector<Vector2> points;
    for (int i = 0; i < tips * 2; ++i) {
        // Starts straight up and goes anticlockwise in steps of Pi / tips. Five tips give ten
        // corners 36 degrees apart, so the star stands on two points with one at the top.
        const float angle = Pi * 0.5f + Pi * static_cast<float>(i) / static_cast<float>(tips);
        const float radius = i % 2 == 0 ? outer : inner;
        points.push_back(centre + radius * Vector2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

// Samples the well-known heart curve, x = 16 sin³ t with a sum of cosines for y, and fits it to
// the cell. Both heart icons use it, so the full and the empty one have the same outline and can
// replace each other without a jump.
std::vector<Vector2> HeartPoints() {
    std::vector<Vector2> points;
    constexpr int kSteps = 48;
    // Stops one step short of a full turn, so the first point isn't repeated at the end.
    for (int i = 0; i < kSteps; ++i) {
        const float t = 2.0f * Pi * static_cast<float>(i) / kSteps;
        const float s = std::sin(t);
        const float x = 16.0f * s * s * s;
        const float y =
            13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        // The curve's x runs from -16 to 16 and its y from -17 to about 12. Adding 2.5 centres y,
        // and dividing by 14.5 brings it to -1 to 1. The lower tip, y = -17, lands on 0.5 - 0.4 =
        // 0.1, and the lobes reach about 0.9.
        points.push_back({0.5f + x / 16.0f * 0.42f, 0.5f + (y + 2.5f) / 14.5f * 0.4f});
    }
    return points;
}

// A cup of coffee on its saucer; the cup's and saucer's colours (shade, light) vary by café.
struct CupColours {
    // Callers fill this with positional braces, so the order of the fields matters: swapping two
    // of them still compiles but recolours the cups.
    std::uint32_t cupShade, cupLight, handleShade, handleLight, saucerShade, saucerLight, rim;
};

// Paints saucer, handle, cup and drink in that order, then either cream or steam. The coffee and
// its pale edge keep fixed colours whatever the palette.
void CoffeeCup(Raster& r, const RasterCell& cell, const CupColours& c, bool cream = false) {
    const Color rim = Hex(c.rim);
    Outlined(r, cell, S::Ellipse({0.47f, 0.15f}, {0.38f, 0.075f}), Hex(c.saucerShade), Hex(c.saucerLight),
             rim);
    // A full ring; the cup painted next covers everything left of x = 0.73, which leaves the part
    // that reads as a handle.
    const IconShape handle = S::Circle({0.74f, 0.44f}, 0.13f).Cut(S::Circle({0.74f, 0.44f}, 0.065f));
    Outlined(r, cell, handle, Hex(c.handleShade), Hex(c.handleLight), rim);
    // The first box has large round corners all over, right for the bottom of a cup. The second
    // covers its upper part with nearly square corners, so that only the bottom stays round.
    const IconShape body = S::RoundedBox({0.19f, 0.18f}, {0.73f, 0.64f}, 0.17f)
                               .Union(S::RoundedBox({0.19f, 0.42f}, {0.73f, 0.64f}, 0.02f));
    Outlined(r, cell, body, Hex(c.cupShade), Hex(c.cupLight), rim);
    // The coffee's ellipse is smaller than this one by 0.05 across and 0.02 up, and the pale
    // border left over is the cup's lip.
    r.Fill(cell, S::Ellipse({0.46f, 0.635f}, {0.27f, 0.06f}), Hex(0xFFF8EE));
    r.FillVertical(cell, S::Ellipse({0.46f, 0.635f}, {0.22f, 0.04f}), Hex(0x4A2A1A), Hex(0x7A4A2C));
    if (cream) {
        // A swirl of whipped cream heaped over the rim, in three tiers.
        const Color creamRim = Hex(0xB9AFA4);
        // Painted from the lowest tier up, so that each one overlaps the top of the tier beneath
        // it.
        Outlined(r, cell, S::Ellipse({0.46f, 0.67f}, {0.26f, 0.08f}), Hex(0xEDE8E1), Hex(0xFFFFFF), creamRim);
        Outlined(r, cell, S::Ellipse({0.46f, 0.76f}, {0.19f, 0.07f}), Hex(0xEDE8E1), Hex(0xFFFFFF), creamRim);
        // The positive offset swells the small triangle and makes the peak look soft instead of
        // pointed.
        Outlined(r, cell, S::Polygon({{0.36f, 0.8f}, {0.56f, 0.8f}, {0.47f, 0.95f}}).Offset(0.03f),
                 Hex(0xEDE8E1), Hex(0xFFFFFF), creamRim);
        // Leaves before the steam, which would rise through the space the cream now fills.
        return;
    }
    // Two wisps of steam above the cup.
    for (float x : {0.36f, 0.54f}) {
        IconShape steam = S::Segment({x, 0.72f}, {x + 0.04f, 0.79f}, 0.022f);
        // The three strokes are joined into one shape and filled once. The colour is slightly
        // see-through, so separate fills would show darker spots where the strokes overlap at the
        // bends.
        steam = steam.Union(S::Segment({x + 0.04f, 0.79f}, {x, 0.86f}, 0.022f));
        steam = steam.Union(S::Segment({x, 0.86f}, {x + 0.03f, 0.93f}, 0.022f));
        r.Fill(cell, steam, Hex(0xBFA994, 0.85f));
    }
}

// The parlour's white china and the conservatory's teal mug on a golden saucer.
void Coffee(Raster& r, const RasterCell& cell) {
    CoffeeCup(r, cell, {0xE9DCCB, 0xFFFAF2, 0xEDE2D4, 0xFFF8EE, 0xE6D9C8, 0xFFF8EE, 0x5A3A28});
}
void CoffeeMug(Raster& r, const RasterCell& cell) {
    CoffeeCup(r, cell, {0x2F5D62, 0x4F8A8B, 0x2F5D62, 0x4F8A8B, 0xD9AE4A, 0xF1CF74, 0x1F3B3F});
}
// The same with whipped cream on top.
void CoffeeCream(Raster& r, const RasterCell& cell) {
    // Repeats the palette of Coffee, as CoffeeMugCream does that of CoffeeMug. Change both places
    // together, or the cup will change colour when cream is added.
    CoffeeCup(r, cell, {0xE9DCCB, 0xFFFAF2, 0xEDE2D4, 0xFFF8EE, 0xE6D9C8, 0xFFF8EE, 0x5A3A28}, true);
}
void CoffeeMugCream(Raster& r, const RasterCell& cell) {
    CoffeeCup(r, cell, {0x2F5D62, 0x4F8A8B, 0x2F5D62, 0x4F8A8B, 0xD9AE4A, 0xF1CF74, 0x1F3B3F}, true);
}

// A can of whipped cream with its nozzle: the cream machine's pieces and lesson.
void Cream(Raster& r, const RasterCell& cell) {
    const Color rim = Hex(0x3A4A52);
    Outlined(r, cell, S::RoundedBox({0.3f, 0.06f}, {0.7f, 0.66f}, 0.08f), Hex(0x7FB3C2), Hex(0xB4DCE6), rim);
    r.Fill(cell, S::RoundedBox({0.34f, 0.28f}, {0.66f, 0.44f}, 0.03f), Hex(0xFFFFFF));
    // Can, collar and nozzle meet at 0.66 and 0.74; moving one of these edges means moving its
    // neighbour.
    Outlined(r, cell, S::RoundedBox({0.36f, 0.66f}, {0.64f, 0.74f}, 0.03f), Hex(0xC9CED6), Hex(0xE9ECEF), rim,
             0.02f);
    Outlined(r, cell, S::Polygon({{0.44f, 0.74f}, {0.56f, 0.74f}, {0.52f, 0.9f}, {0.48f, 0.9f}}),
             Hex(0x2B2B2B), Hex(0x4A4A4A), rim, 0.015f);
}

// Stacks plate, three pancakes and butter. Dish also uses it as the base of every pancake order,
// so a change here shows in all of those icons.
void Pancake(Raster& r, const RasterCell& cell) {
    Outlined(r, cell, S::Ellipse({0.5f, 0.2f}, {0.44f, 0.1f}), Hex(0xE3D8CC), Hex(0xFBF6F0), Hex(0xB9A898));
    // Each pancake is 0.12 high but sits only 0.11 above the last, so they overlap by 0.01 and no
    // gap shows. The top one ends at 0.56, exactly where the butter begins.
    for (float y : {0.22f, 0.33f, 0.44f})
        Outlined(r, cell, S::RoundedBox({0.13f, y}, {0.87f, y + 0.12f}, 0.06f), Hex(0xC98434), Hex(0xF4C46E),
                 Hex(0x8E551E));
    Outlined(r, cell, S::RoundedBox({0.41f, 0.56f}, {0.59f, 0.65f}, 0.025f), Hex(0xF5D66A), Hex(0xFFF0A8),
             Hex(0xC9A03A), 0.02f);
}

void Honey(Raster& r, const RasterCell& cell) {
    Outlined(r, cell, S::RoundedBox({0.2f, 0.08f}, {0.8f, 0.7f}, 0.17f), Hex(0xD9861A), Hex(0xF7BC48),
             Hex(0x93560F));
    Outlined(r, cell, S::RoundedBox({0.25f, 0.68f}, {0.75f, 0.84f}, 0.05f), Hex(0x7A4A2A), Hex(0xA86E42),
             Hex(0x4E2C16));
    r.Fill(cell, S::RoundedBox({0.29f, 0.25f}, {0.71f, 0.5f}, 0.05f), Hex(0xFFF1D6));
    // Three tips with equal radii give six corners at the same distance: a hexagon, like a cell of
    // honeycomb.
    r.Fill(cell, S::Polygon(StarPoints({0.5f, 0.375f}, 0.085f, 0.085f, 3)), Hex(0xF2A531));
    r.Fill(cell, S::Segment({0.29f, 0.54f}, {0.29f, 0.6f}, 0.025f), Hex(0xFFFFFF, 0.55f));
}

void Strawberry(Raster& r, const RasterCell& cell) {
    // Growing a small triangle by 0.15 gives the berry its round shoulders and blunt tip. Its flat
    // top moves from 0.6 to 0.75, under the leaves.
    const IconShape berry = S::Polygon({{0.3f, 0.6f}, {0.7f, 0.6f}, {0.5f, 0.24f}}).Offset(0.15f);
    Outlined(r, cell, berry, Hex(0xC22436), Hex(0xF45864), Hex(0x85172A));
    const Vector2 seeds[] = {{0.36f, 0.6f},  {0.5f, 0.63f}, {0.64f, 0.6f},  {0.42f, 0.47f},
                             {0.58f, 0.47f}, {0.5f, 0.34f}, {0.33f, 0.46f}, {0.67f, 0.46f}};
    for (const Vector2& s : seeds) r.Fill(cell, S::Ellipse(s, {0.018f, 0.027f}), Hex(0xFFE08A));
    const IconShape leaves = S::Polygon({{0.24f, 0.76f},
                                         {0.4f, 0.72f},
                                         {0.5f, 0.64f},
                                         {0.6f, 0.72f},
                                         {0.76f, 0.76f},
                                         {0.6f, 0.8f},
                                         {0.5f, 0.86f},
                                         {0.4f, 0.8f}});
    // The leaves follow the seeds because their middle point dips to 0.64, over the top of the
    // seed at (0.5, 0.63).
    Outlined(r, cell, leaves, Hex(0x3F8C3A), Hex(0x6BBE55), Hex(0x2A5E27), 0.02f);
    r.Fill(cell, S::Segment({0.5f, 0.8f}, {0.53f, 0.93f}, 0.025f), Hex(0x3F8C3A));
}

void Blueberry(Raster& r, const RasterCell& cell) {
    // Each berry is finished with shine and crown before the next is begun. The berries overlap,
    // their centres being less than 0.4 apart, so a later one has to cover an earlier one
    // completely.
    for (const Vector2 c : {Vector2(0.5f, 0.62f), Vector2(0.32f, 0.36f), Vector2(0.68f, 0.36f)}) {
        Outlined(r, cell, S::Circle(c, 0.2f), Hex(0x2F3E8F), Hex(0x6378D8), Hex(0x1E2866));
        r.Fill(cell, S::Circle(c + Vector2(-0.07f, 0.07f), 0.045f), Hex(0xFFFFFF, 0.45f));
        r.Fill(cell, S::Polygon(StarPoints(c + Vector2(0.0f, 0.1f), 0.06f, 0.025f, 5)), Hex(0x1E2866));
    }
}

// Draws the drop shared by all the sauces; only the three colours differ, so the sauces keep one
// outline.
void SauceDrop(Raster& r, const RasterCell& cell, Color bottom, Color top, Color rim) {
    const IconShape drop =
        S::Circle({0.5f, 0.36f}, 0.27f).Union(S::Polygon({{0.265f, 0.48f}, {0.735f, 0.48f}, {0.5f, 0.92f}}));
    Outlined(r, cell, drop, bottom, top, rim);
    r.Fill(cell, S::Ellipse({0.4f, 0.42f}, {0.05f, 0.1f}), Hex(0xFFFFFF, 0.5f));
}

void Chocolate(Raster& r, const RasterCell& cell) {
    SauceDrop(r, cell, Hex(0x4A2712), Hex(0x8E5230), Hex(0x2A1408));
}

void PinkSauce(Raster& r, const RasterCell& cell) {
    SauceDrop(r, cell, Hex(0xD65D8C), Hex(0xF9AACA), Hex(0xA23A64));
}

// The diner's cola: a red-and-white paper cup with a lid and a striped straw.
void Cola(Raster& r, const RasterCell& cell) {
    const Color rim = Hex(0x6E1A1A);
    const IconShape cup = S::Polygon({{0.26f, 0.74f}, {0.74f, 0.74f}, {0.67f, 0.08f}, {0.33f, 0.08f}});
    Outlined(r, cell, cup, Hex(0xC9302C), Hex(0xF25B4C), rim);
    // The band's corners lie on the slanted sides of the cup: at y = 0.5 the side is at 0.285, at
    // 0.36 it is at 0.3. If the cup's taper changes, these have to be worked out again.
    r.Fill(cell, S::Polygon({{0.285f, 0.5f}, {0.715f, 0.5f}, {0.7f, 0.36f}, {0.3f, 0.36f}}), Hex(0xFFF6EE));
    Outlined(r, cell, S::RoundedBox({0.22f, 0.72f}, {0.78f, 0.8f}, 0.03f), Hex(0xE3E6EA), Hex(0xFFFFFF), rim,
             0.02f);
    // The same stroke twice, 0.035 and then 0.022, leaves a dark border around the straw.
    r.Fill(cell, S::Segment({0.55f, 0.8f}, {0.66f, 0.97f}, 0.035f), rim);
    r.Fill(cell, S::Segment({0.55f, 0.8f}, {0.66f, 0.97f}, 0.022f), Hex(0xFFFFFF));
    for (float t : {0.25f, 0.6f}) {
        // Finds a point on the straw, t being the share of the way along it: 0.25 gives about
        // (0.578, 0.843). The stripe runs in nearly the same direction with the straw's inner
        // width, so the border stays visible.
        const Vector2 at = Vector2(0.55f, 0.8f) + t * Vector2(0.11f, 0.17f);
        r.Fill(cell, S::Segment(at, at + Vector2(0.025f, 0.04f), 0.022f), Hex(0xE0403A));
    }
}

// Golden chips standing in a red carton.
void Chips(Raster& r, const RasterCell& cell) {
    const Color rim = Hex(0x6E1A1A);
    // One height for each chip in the loop below; the two counts must agree.
    const float tops[] = {0.86f, 0.93f, 0.82f, 0.95f, 0.88f, 0.8f};
    for (int i = 0; i < 6; ++i) {
        const float x = 0.27f + 0.09f * static_cast<float>(i);
        // Makes the chips fan out from the middle: the first leans 0.045 to the left, the last as
        // far to the right.
        const float lean = (static_cast<float>(i) - 2.5f) * 0.018f;
        Outlined(r, cell, S::Segment({x, 0.45f}, {x + lean, tops[i]}, 0.04f), Hex(0xE9A92B), Hex(0xFFD866),
                 Hex(0x9A6410), 0.02f);
    }
    const IconShape carton = S::Polygon({{0.2f, 0.62f}, {0.8f, 0.62f}, {0.7f, 0.07f}, {0.3f, 0.07f}});
    // Painted over the chips, whose lower ends start at 0.45, well below the carton's edge at
    // 0.62.
    Outlined(r, cell, carton, Hex(0xC9302C), Hex(0xF25B4C), rim);
    r.Fill(cell, S::Polygon({{0.22f, 0.62f}, {0.78f, 0.62f}, {0.5f, 0.5f}}), Hex(0x9E221F));
    r.Fill(cell, S::Circle({0.5f, 0.31f}, 0.09f), Hex(0xFFF6EE));
}

// A wedge of cheese with its holes.
void Cheese(Raster& r, const RasterCell& cell) {
    const IconShape wedge = S::Polygon({{0.12f, 0.22f}, {0.88f, 0.22f}, {0.88f, 0.56f}, {0.16f, 0.72f}});
    Outlined(r, cell, wedge, Hex(0xE8B526), Hex(0xFFDD5C), Hex(0x93690C));
    // This strip shares the wedge's sloping upper edge, so it looks like the lighter top face of
    // the cheese.
    r.Fill(cell, S::Polygon({{0.16f, 0.72f}, {0.88f, 0.56f}, {0.88f, 0.62f}, {0.2f, 0.76f}}), Hex(0xFFEE9A));
    for (const auto& [at, radius] :
         {std::pair{Vector2(0.36f, 0.4f), 0.06f}, std::pair{Vector2(0.62f, 0.34f), 0.045f},
          std::pair{Vector2(0.7f, 0.48f), 0.035f}})
        r.Fill(cell, S::Circle(at, radius), Hex(0xC8921A));
}

// Smoky barbecue sauce.
void Barbecue(Raster& r, const RasterCell& cell) {
    SauceDrop(r, cell, Hex(0x6E1F12), Hex(0xB0432A), Hex(0x3E0E06));
}

// A burger: sesame bun, patty and, as ordered, a barbecue glaze on the patty and a slice of
// cheese hanging over its edge. The bubble shows the whole dish.
void BurgerWith(Raster& r, const RasterCell& cell, bool barbecue, bool cheese) {
    // Works from the bottom bun upwards. The two flags are independent, and the layers they don't
    // mention are the same in all four burgers.
    const Color bunRim = Hex(0x8A4E14);
    Outlined(r, cell, S::RoundedBox({0.14f, 0.12f}, {0.86f, 0.3f}, 0.08f), Hex(0xD08A34), Hex(0xF0B45E),
             bunRim);
    Outlined(r, cell, S::RoundedBox({0.11f, 0.3f}, {0.89f, 0.46f}, 0.08f), Hex(0x5A2E16), Hex(0x8A4A26),
             Hex(0x35180A));
    if (barbecue) {
        // The glaze is a band along the top of the patty, and the three ellipses reach from inside
        // it down to about 0.305. That stops just short of the patty's bottom at 0.3, so nothing
        // drips onto the bun.
        r.Fill(cell, S::RoundedBox({0.13f, 0.4f}, {0.87f, 0.47f}, 0.04f), Hex(0x9E2F1C));
        for (float x : {0.3f, 0.55f, 0.74f})
            r.Fill(cell, S::Ellipse({x, 0.36f}, {0.035f, 0.055f}), Hex(0x9E2F1C));
    }
    // Comes after the glaze and hangs over it, down to 0.33 in the middle. The lettuce painted
    // next hides the straight upper edge of the slice.
    if (cheese)
        Outlined(r, cell,
                 S::Polygon({{0.1f, 0.5f}, {0.9f, 0.5f}, {0.76f, 0.4f}, {0.5f, 0.33f}, {0.24f, 0.4f}}),
                 Hex(0xF2B81E), Hex(0xFFDA4A), Hex(0x9A6A08), 0.02f);
    Outlined(r, cell, S::Polygon({{0.12f, 0.5f}, {0.88f, 0.5f}, {0.6f, 0.52f}, {0.4f, 0.52f}}).Offset(0.02f),
             Hex(0x4E9A3A), Hex(0x7CCB5C), Hex(0x2E5E22), 0.015f);
    // The box removes the ellipse below 0.53 and leaves a dome. The strip joined to it below is
    // just as wide, 0.12 to 0.88, and gives the bun a rounded lower edge.
    const IconShape top =
        S::Ellipse({0.5f, 0.56f}, {0.38f, 0.28f}).Cut(S::RoundedBox({0.0f, 0.0f}, {1.0f, 0.53f}, 0.0f));
    Outlined(r, cell, top.Union(S::RoundedBox({0.12f, 0.53f}, {0.88f, 0.6f}, 0.03f)), Hex(0xD58C30),
             Hex(0xF7C06A), bunRim);
    for (const Vector2 seed : {Vector2(0.35f, 0.72f), Vector2(0.5f, 0.78f), Vector2(0.64f, 0.7f),
                               Vector2(0.44f, 0.66f), Vector2(0.58f, 0.63f)})
        r.Fill(cell, S::Ellipse(seed, {0.025f, 0.014f}), Hex(0xFFF6DC));
}

// The table takes painters with no room for extra arguments, so each combination of barbecue and
// cheese needs its own small function.
void Burger(Raster& r, const RasterCell& cell) {
    BurgerWith(r, cell, false, false);
}
void BurgerCheese(Raster& r, const RasterCell& cell) {
    BurgerWith(r, cell, false, true);
}
void BurgerBarbecue(Raster& r, const RasterCell& cell) {
    BurgerWith(r, cell, true, false);
}
void BurgerBarbecueCheese(Raster& r, const RasterCell& cell) {
    BurgerWith(r, cell, true, true);
}

// The badges in a guest's bubble that say its kind at a glance: a coloured disc with a
// white sign.
void BadgeDisc(Raster& r, const RasterCell& cell, std::uint32_t shade, std::uint32_t light) {
    // Goes first in every badge, since the sign is painted on top. The dark rim is the same for
    // all kinds; shade and light alone tell the discs apart.
    Outlined(r, cell, S::Circle({0.5f, 0.5f}, 0.44f), Hex(shade), Hex(light), Hex(0x2A2320), 0.035f);
}

// In a hurry: a lightning bolt.
void BadgeHurried(Raster& r, const RasterCell& cell) {
    BadgeDisc(r, cell, 0xE0641E, 0xFFA24A);
    r.Fill(cell,
           S::Polygon(
               {{0.56f, 0.86f}, {0.3f, 0.47f}, {0.47f, 0.47f}, {0.4f, 0.14f}, {0.7f, 0.56f}, {0.53f, 0.56f}}),
           Hex(0xFFFFFF));
}

// Relaxed: a crescent moon.
void BadgeRelaxed(Raster& r, const RasterCell& cell) {
    BadgeDisc(r, cell, 0x2F8F83, 0x5CC4B4);
    // The circle cut away lies up and to the right by about 0.16, so the crescent is thickest at
    // the lower left, about 0.2, and opens towards the upper right.
    r.Fill(cell, S::Circle({0.47f, 0.5f}, 0.26f).Cut(S::Circle({0.59f, 0.6f}, 0.22f)), Hex(0xFFFFFF));
}

// A big eater: fork and knife.
void BadgeBigEater(Raster& r, const RasterCell& cell) {
    BadgeDisc(r, cell, 0xC22A2A, 0xF0574A);
    const Color white = Hex(0xFFFFFF);
    r.Fill(cell, S::Segment({0.37f, 0.2f}, {0.37f, 0.62f}, 0.035f), white);
    for (float x : {0.29f, 0.37f, 0.45f}) r.Fill(cell, S::Segment({x, 0.6f}, {x, 0.8f}, 0.022f), white);
    // The crossbar at 0.6 joins the three prongs to each other and to the handle, which ends just
    // above it.
    r.Fill(cell, S::Segment({0.29f, 0.6f}, {0.45f, 0.6f}, 0.03f), white);
    r.Fill(cell, S::Segment({0.63f, 0.2f}, {0.63f, 0.5f}, 0.035f), white);
    r.Fill(cell, S::RoundedBox({0.59f, 0.45f}, {0.7f, 0.82f}, 0.05f), white);
}

// A critic: a gold star over a notepad line.
void BadgeCritic(Raster& r, const RasterCell& cell) {
    BadgeDisc(r, cell, 0x4B3A78, 0x7A66B0);
    r.Fill(cell, S::Polygon(StarPoints({0.5f, 0.55f}, 0.26f, 0.11f, 5)), Hex(0xFFD95A));
    r.Fill(cell, S::Segment({0.3f, 0.24f}, {0.7f, 0.24f}, 0.03f), Hex(0xFFFFFF));
}

// A whole dish for an order bubble: the pancake stack with what goes on it drawn smaller
// above, one topping at the right or two side by side, so a guest plainly asks for a pancake
// with honey and not for a jar.
using Painter = void (*)(Raster&, const RasterCell&);

// Returns a smaller square cell inside the given one, so a painter can be reused there unchanged.
// Here top counts downwards from the upper edge, the opposite of the painters' y. For a cell of
// size 100, a left of 0.46 and a share of 0.54 give a square of 54 that starts 46 in and ends at
// the right edge.
RasterCell Corner(const RasterCell& cell, float left, float top, float share) {
    const auto at = [&](float unit) {
        return static_cast<int>(std::lround(unit * static_cast<float>(cell.size)));
    };
    return {cell.left + at(left), cell.top + at(top), at(share)};
}

// Paints the full stack first, then the whole topping icon over its upper right part. The topping
// may be any painter that keeps to the cell it is given.
void Dish(Raster& r, const RasterCell& cell, Painter topping) {
    Pancake(r, cell);
    topping(r, Corner(cell, 0.46f, 0.0f, 0.54f));
}

// Gives each topping half the cell's width, the first on the left and the second on the right, so
// the order of the arguments shows in the picture.
void Dish(Raster& r, const RasterCell& cell, Painter first, Painter second) {
    Pancake(r, cell);
    first(r, Corner(cell, 0.0f, 0.0f, 0.5f));
    second(r, Corner(cell, 0.5f, 0.0f, 0.5f));
}

// Makes the topping part of the type, which gives each pancake order a plain function of its own
// that fits the icon table, with no state to store.
template <Painter Topping>
void DishWith(Raster& r, const RasterCell& cell) {
    Dish(r, cell, Topping);
}

// Does the same for two toppings, and picks the other Dish by the number of arguments.
// DishWithBoth<Honey, Strawberry> puts the honey on the left.
template <Painter First, Painter Second>
void DishWithBoth(Raster& r, const RasterCell& cell) {
    Dish(r, cell, First, Second);
}

// A waiter in the café's green with a raised tray: the board's pieces for the waiters.
void Waiter(Raster& r, const RasterCell& cell) {
    const Color rim = Hex(0x2A3A2E);
    Outlined(r, cell, S::RoundedBox({0.27f, 0.06f}, {0.67f, 0.56f}, 0.14f), Hex(0x2E6B4F), Hex(0x4F9A74),
             rim);
    r.Fill(cell, S::RoundedBox({0.37f, 0.1f}, {0.57f, 0.46f}, 0.04f), Hex(0xFFFFFF, 0.9f));
    Outlined(r, cell, S::Circle({0.47f, 0.69f}, 0.13f), Hex(0xE7B48E), Hex(0xF8D4B4), Hex(0x8A5A3C));
    // The cap is painted over the head, whose top at 0.82 it hides.
    Outlined(r, cell, S::Ellipse({0.47f, 0.8f}, {0.13f, 0.05f}), Hex(0x24543E), Hex(0x3D7C5C), rim, 0.02f);
    // The arm goes up to the tray held above the shoulder.
    r.Fill(cell, S::Segment({0.64f, 0.46f}, {0.79f, 0.62f}, 0.05f), rim);
    // The same stroke as before but thinner, so the dark one beneath remains as the sleeve's
    // outline.
    r.Fill(cell, S::Segment({0.64f, 0.46f}, {0.79f, 0.62f}, 0.032f), Hex(0x4F9A74));
    // The tray follows the arm and covers its end; the cup then stands on the tray's upper edge at
    // 0.68.
    Outlined(r, cell, S::RoundedBox({0.64f, 0.63f}, {0.97f, 0.68f}, 0.02f), Hex(0xB9BEC4), Hex(0xE9ECEF),
             Hex(0x5C636A), 0.02f);
    Outlined(r, cell, S::RoundedBox({0.74f, 0.68f}, {0.86f, 0.78f}, 0.03f), Hex(0xE9DCCB), Hex(0xFFFAF2),
             Hex(0x5A3A28), 0.02f);
}

// The bin beside the plates, for a product nobody wants.
void Bin(Raster& r, const RasterCell& cell) {
    const Color rim = Hex(0x2F3B38);
    Outlined(r, cell, S::Polygon({{0.22f, 0.72f}, {0.78f, 0.72f}, {0.72f, 0.06f}, {0.28f, 0.06f}}),
             Hex(0x5F7F78), Hex(0x8DB0A7), rim);
    for (float x : {0.4f, 0.5f, 0.6f})
        r.Fill(cell, S::Segment({x, 0.16f}, {x, 0.62f}, 0.022f), Hex(0x3F5A54));
    // The lid is wider than the bin by 0.06 on each side and begins at the bin's top edge, 0.72.
    // The knob in turn begins where the lid ends.
    Outlined(r, cell, S::RoundedBox({0.16f, 0.72f}, {0.84f, 0.82f}, 0.03f), Hex(0x6E918A), Hex(0xA3C4BB),
             rim);
    Outlined(r, cell, S::RoundedBox({0.41f, 0.82f}, {0.59f, 0.9f}, 0.03f), Hex(0x6E918A), Hex(0xA3C4BB), rim,
             0.02f);
}

void Coin(Raster& r, const RasterCell& cell) {
    const Vector2 c(0.5f, 0.5f);
    Outlined(r, cell, S::Circle(c, 0.42f), Hex(0xE09A20), Hex(0xFFD864), Hex(0x9A650C));
    // Cutting the smaller circle out leaves a raised-looking ring 0.04 wide, with the star well
    // inside it.
    r.Fill(cell, S::Circle(c, 0.32f).Cut(S::Circle(c, 0.28f)), Hex(0xC98618));
    r.Fill(cell, S::Polygon(StarPoints(c, 0.17f, 0.075f, 5)), Hex(0xFFF0B0));
}

void Heart(Raster& r, const RasterCell& cell) {
    Outlined(r, cell, S::Polygon(HeartPoints()), Hex(0xD7345A), Hex(0xFF7891), Hex(0x9C1F3C));
    r.Fill(cell, S::Ellipse({0.32f, 0.64f}, {0.065f, 0.1f}), Hex(0xFFFFFF, 0.5f));
}

void HeartEmpty(Raster& r, const RasterCell& cell) {
    Outlined(r, cell, S::Polygon(HeartPoints()), Hex(0xD8CCC2), Hex(0xEFE7E0), Hex(0xA8978A));
}

void Lock(Raster& r, const RasterCell& cell) {
    // Both radii are half their box's width, 0.23 and 0.13, so the bow is round on the outside and
    // the inside. The inner box reaches lower than the outer one, to 0.3, which opens the bow at
    // the bottom into two legs; the body covers their ends.
    const IconShape shackle = S::RoundedBox({0.27f, 0.42f}, {0.73f, 0.91f}, 0.23f)
                                  .Cut(S::RoundedBox({0.37f, 0.3f}, {0.63f, 0.81f}, 0.13f));
    Outlined(r, cell, shackle, Hex(0x7E8790), Hex(0xCDD3D9), Hex(0x4E555C));
    Outlined(r, cell, S::RoundedBox({0.17f, 0.08f}, {0.83f, 0.57f}, 0.09f), Hex(0xD38E26), Hex(0xF8C95E),
             Hex(0x85540F));
    const IconShape keyhole =
        S::Circle({0.5f, 0.37f}, 0.07f)
            .Union(S::Polygon({{0.46f, 0.35f}, {0.54f, 0.35f}, {0.57f, 0.18f}, {0.43f, 0.18f}}));
    r.Fill(cell, keyhole, Hex(0x6B4210));
}

void Arrow(Raster& r, const RasterCell& cell) {
    const IconShape arrow = S::Polygon({{0.5f, 0.93f},
                                        {0.86f, 0.55f},
                                        {0.65f, 0.55f},
                                        {0.65f, 0.08f},
                                        {0.35f, 0.08f},
                                        {0.35f, 0.55f},
                                        {0.14f, 0.55f}});
    Outlined(r, cell, arrow, Hex(0xEDE5DC), Hex(0xFFFFFF), Hex(0x6B4A35));
}

void Hand(Raster& r, const RasterCell& cell) {
    // Finger, palm, knuckles and thumb are joined before they are outlined, so one line runs
    // around the whole hand. Outlining them one by one would draw lines across the palm.
    const IconShape hand = S::RoundedBox({0.37f, 0.44f}, {0.54f, 0.95f}, 0.085f)
                               .Union(S::RoundedBox({0.3f, 0.14f}, {0.79f, 0.6f}, 0.15f))
                               .Union(S::RoundedBox({0.53f, 0.4f}, {0.66f, 0.67f}, 0.065f))
                               .Union(S::RoundedBox({0.65f, 0.38f}, {0.78f, 0.63f}, 0.065f))
                               .Union(S::Segment({0.33f, 0.38f}, {0.19f, 0.55f}, 0.075f));
    Outlined(r, cell, hand, Hex(0xEFE4DA), Hex(0xFFFFFF), Hex(0x4A3226), 0.035f);
    // The cuff is painted last and overlaps the bottom of the palm by 0.01.
    Outlined(r, cell, S::RoundedBox({0.3f, 0.03f}, {0.79f, 0.15f}, 0.03f), Hex(0x5B93C8), Hex(0x86B8E6),
             Hex(0x2E577E), 0.025f);
}

void Star(Raster& r, const RasterCell& cell) {
    // Centred at 0.47 because a five-pointed star reaches further up than down: 0.43 above its
    // centre but only about 0.35 below. The small offset softens the points.
    Outlined(r, cell, S::Polygon(StarPoints({0.5f, 0.47f}, 0.43f, 0.19f, 5)).Offset(0.015f), Hex(0xF2A922),
             Hex(0xFFE46A), Hex(0xB9760F));
}

void Dial(Raster& r, const RasterCell& cell) {
    const Vector2 c(0.5f, 0.5f);
    r.Fill(cell, S::Circle(c, 0.47f), Hex(0xFFFFFF));
    // Only the outer 0.06 of the disc is tinted, as a faint ring.
    r.Fill(cell, S::Circle(c, 0.47f).Cut(S::Circle(c, 0.41f)), Hex(0xEDE6DF));
}

void Panel(Raster& r, const RasterCell& cell) {
    r.Fill(cell, S::RoundedBox({0.02f, 0.02f}, {0.98f, 0.98f}, 0.25f), Hex(0xFFFFFF));
}

void Bubble(Raster& r, const RasterCell& cell) {
    // The tail starts at 0.26, inside the box whose edge is at 0.22, so the joined shape has no
    // gap between them.
    const IconShape bubble = S::RoundedBox({0.04f, 0.22f}, {0.96f, 0.96f}, 0.2f)
                                 .Union(S::Polygon({{0.38f, 0.26f}, {0.62f, 0.26f}, {0.5f, 0.04f}}));
    r.Fill(cell, bubble, Hex(0xFFFFFF));
}

// Opaque to the very edge of the cell with a soft round hole in the middle: the tutorial
// mask's window, continued outwards by plain rectangles of the same colour.
void Spotlight(Raster& r, const RasterCell& cell) {
    // The box goes half a cell past every side, so its own blurred edge falls outside the cell and
    // the border stays solid. A box that ended at the border would fade there and show a seam.
    const IconShape ring =
        S::RoundedBox({-0.5f, -0.5f}, {1.5f, 1.5f}, 0.0f).Cut(S::Circle({0.5f, 0.5f}, 0.36f));
    // The width of the soft edge is scaled with the cell, so the hole looks equally soft at any
    // size: a cell of 128 gets about 20.5.
    r.Fill(cell, ring, Hex(0xFFFFFF), 0.16f * static_cast<float>(cell.size));
}

}  // namespace

const engine::IconSet& IconArt::Icons() {
    // The lambda runs once, on the first call, and the result lives until the program ends.
    // Building it on demand also means it doesn't depend on the order in which globals of
    // different source files are set up.
    static const engine::IconSet icons = [] {
        engine::IconSet set = {
            {
                {"coin", 0.0f, Coin},
                {"heart", 0.0f, Heart},
                {"star", 0.0f, Star},
                {"coffee", 0.0f, Coffee},
                {"coffee_mug", 0.0f, CoffeeMug},
                {"pancake", 0.0f, Pancake},
                {"honey", 0.0f, Honey},
                {"strawberry", 0.0f, Strawberry},
                {"blueberry", 0.0f, Blueberry},
                {"chocolate", 0.0f, Chocolate},
                {"pink_sauce", 0.0f, PinkSauce},
                {"lock", 0.0f, Lock},
                {"hand", 0.0f, Hand},
                {"arrow", 0.0f, Arrow},
                {"heart_empty", 0.0f, HeartEmpty},
                {"dial", 0.0f, Dial},
                {"panel", 36.0f, Panel},
                {"bubble", 0.0f, Bubble},
                {"spotlight", 0.0f, Spotlight},
                {"cola", 0.0f, Cola},
                {"chips", 0.0f, Chips},
                {"cheese", 0.0f, Cheese},
                {"barbecue", 0.0f, Barbecue},
                {"burger", 0.0f, Burger},
                {"burger_cheese", 0.0f, BurgerCheese},
                {"burger_barbecue", 0.0f, BurgerBarbecue},
                {"burger_barbecue_cheese", 0.0f, BurgerBarbecueCheese},
                {"badge_hurried", 0.0f, BadgeHurried},
                {"badge_relaxed", 0.0f, BadgeRelaxed},
                {"badge_big_eater", 0.0f, BadgeBigEater},
                {"badge_critic", 0.0f, BadgeCritic},
                {"coffee_cream", 0.0f, CoffeeCream},
                {"coffee_mug_cream", 0.0f, CoffeeMugCream},
                {"cream", 0.0f, Cream},
                {"pancake_honey", 0.0f, DishWith<Honey>},
                {"pancake_strawberry", 0.0f, DishWith<Strawberry>},
                {"pancake_blueberry", 0.0f, DishWith<Blueberry>},
                {"pancake_chocolate", 0.0f, DishWith<Chocolate>},
                {"pancake_pink", 0.0f, DishWith<PinkSauce>},
                {"pancake_chocolate_strawberry", 0.0f, DishWithBoth<Chocolate, Strawberry>},
                {"pancake_pink_blueberry", 0.0f, DishWithBoth<PinkSauce, Blueberry>},
                {"pancake_honey_strawberry", 0.0f, DishWithBoth<Honey, Strawberry>},
                {"pancake_honey_blueberry", 0.0f, DishWithBoth<Honey, Blueberry>},
                {"waiter", 0.0f, Waiter},
                {"bin", 0.0f, Bin},
            },
            {"coin", "heart", "star", "coffee", "pancake", "honey", "strawberry", "blueberry", "chocolate",
             "pink_sauce", "lock", "hand", "arrow", "heart_empty", "dial"}};
        // This call builds the decorations' table if nobody has asked for it yet. It never calls
        // back into IconArt, so the two can't wait for each other.
        const std::vector<engine::IconDrawing>& decor = DecorIconArt::Icons();
        // Copies the decorations behind the café's own icons, so the order of those stays as
        // listed. They go into the list of drawings, not into the second list of names above.
        // Their names start with decor_ or room_, which no entry above does.
        set.icons.insert(set.icons.end(), decor.begin(), decor.end());
        return set;
    }();
    return icons;
}

}  // namespace Brimvale
