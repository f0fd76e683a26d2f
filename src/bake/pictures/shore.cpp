/*
 * Paints the login screen's foreground from the farthest layer to the nearest on a canvas without
 * a background. PaintShore calls the painters in turn, and whatever comes later covers what is
 * already there. The horizon and promenade heights tie the layers together: hills and towers stand
 * on the first, railing, palms and car on the second. A single random generator passes through the
 * painters that scatter details.
 */
#include "bake/job.h"
#include "bake/texture/canvas.h"
#include "engine/base/random.h"

/// The foreground of the login screen: a bay, palms and a hopping car, all against the light. Its sky is clear,
/// because the game draws the real one behind it.
namespace bake {
namespace {

// In pixels from the top left.
constexpr IVec2 pictureSize{2560, 1080};
// The sea lies between these two heights, so moving either one moves everything that stands on it.
// The car follows the promenade, but palm crowns and the hills' upper points are fixed pixels.
constexpr float horizon = 733;
constexpr float promenade = 905;
constexpr float sunX = 1625;

constexpr Color ink = Color::Rgb(0x120b1c);

void PaintSea(Canvas& canvas, Random& random) {
    const auto water = [](Vec2 at) {
        // Runs from 0 at the horizon to 1 at the promenade and stands for nearness throughout the
        // sea.
        const float near = InverseLerp(horizon, promenade, at.y);
        const Color plain = Lerp(Color::Rgb(0xb8606c), Color::Rgb(0x4a3466), std::sqrt(near));
        // The sun's glow widens towards the viewer. On the horizon it is 0.9 strong at sunX and
        // half that, 0.45, at 260 pixels to either side.
        const float offSun = (at.x - sunX) / Lerp(260.0f, 480.0f, near);
        return Lerp(plain, Color::Rgb(0xffa850), 0.9f / (1 + offSun * offSun));
    };
    // One row more than needed, which the promenade then covers, so no clear line is left between
    // them.
    canvas.FillRect({{0, horizon}, {pictureSize.x, promenade + 1}}, water);

    for (int ripple = 0; ripple < 2600; ++ripple) {
        // The power crowds ripples towards the horizon, as distance would: a random 0.5 becomes
        // about 0.31.
        const float near = std::pow(random.Value(), 1.7f);
        const bool glints = ripple % 3 == 0;
        // The difference of two random values is most often near zero, so glints gather below the
        // sun and thin out sideways. The other ripples spread evenly over the width.
        const float x = glints ? sunX + (random.Value() - random.Value()) * Lerp(70.0f, 330.0f, near)
                               : random.Value() * pictureSize.x;
        const Vec2 centre(x, Lerp(horizon + 2, promenade, near));
        const Vec2 half(random.Range(0.4f, 1.0f) * Lerp(12.0f, 60.0f, near), Lerp(0.5f, 1.5f, near));
        canvas.FillRect({centre - half, centre + half},
                        glints ? Color::Rgb(0xfff0c0, 0.6f) : Color::Rgb(0x2a1c48, 0.16f), half.y);
    }
}

void PaintHeadland(Canvas& canvas) {
    Outline ridge =
        SmoothThrough<Vec2>({{-20, 610}, {220, 585}, {480, 635}, {760, 660}, {1020, 705}, {1290, horizon}}, 12);
    // Closes the hills one pixel below the horizon. The sea is painted next and trims that edge.
    ridge.insert(ridge.end(), {{1290, horizon + 1}, {-20, horizon + 1}});
    canvas.FillOutline(ridge, Brush::Gradient({0, 580}, Color::Rgb(0x6c3c68), {0, horizon}, Color::Rgb(0xa85868)));
}

void PaintSkyline(Canvas& canvas, Random& random) {
    constexpr float downtown = 820;
    for (float x = 0; x < 1150;) {
        const float width = random.Range(18.0f, 44.0f);
        const float offCentre = (x - downtown) / 150;
        // A bell curve around downtown limits the height: up to 176 pixels at x = 820, but about
        // 81 at x = 970, where offCentre is 1.
        const float height = random.Range(0.35f, 1.0f) * (26 + 150 * std::exp(-offCentre * offCentre));
        canvas.FillRect({{x, horizon - height}, {x + width, horizon + 3}},
                        Lerp(Color::Rgb(0x3c2450), Color::Rgb(0x542e5c), random.Value()));
        // The limits keep each window inside its own building and above the waterline.
        for (float y = horizon - height + 6; y < horizon - 3; y += 7)
            for (float column = x + 4; column < x + width - 5; column += 6)
                if (random.Chance(0.2f))
                    canvas.FillRect({{column, y}, {column + 2.5f, y + 2.5f}}, Color::Rgb(0xffcf7a, 0.85f));
        // Neighbours overlap by 3 pixels so that no sky shows between them. The narrowest building
        // is 18 wide, so x still advances by at least 15.
        x += width - 3;
    }
}

void PaintPromenade(Canvas& canvas) {
    constexpr float railHeight = 52;
    canvas.FillRect({{0, promenade}, pictureSize},
                    Brush::Gradient({0, promenade}, ink, {0, pictureSize.y}, Color::Rgb(0x07060e)));
    // The railing ends where the car stands, which would be lost in it.
    for (const Vec2 span : {Vec2(0, 1320), Vec2(2080, pictureSize.x)}) {
        for (const float height : {railHeight, railHeight / 2})
            canvas.Stroke({{span.x, promenade - height}, {span.y, promenade - height}}, 3, ink);
        for (float x = span.x; x <= span.y; x += 120)
            canvas.Stroke({{x, promenade - railHeight - 4}, {x, promenade}}, 7, ink);
    }
}

void PaintFrond(Canvas& canvas, Vec2 crown, float degrees, float length, Random& random) {
    constexpr int leaflets = 30;
    // A straight line at the given angle that sags with the square of the distance. Degrees count
    // upwards from the right, so at 0 the tip ends one length to the right and half a length down.
    const auto spine = [&](float along) {
        return crown + OnCircle(-degrees, length * along) + Vec2(0, 0.5f * length * along * along);
    };
    for (int index = 0; index < leaflets; ++index) {
        const float along = static_cast<float>(index) / leaflets;
        const Vec2 from = spine(along);
        const Vec2 to = spine(along + 1.0f / leaflets);
        const Vec2 way = glm::normalize(to - from);
        canvas.Stroke({from, to}, Lerp(4.0f, 1.2f, along), ink);
        for (const float side : {-1.0f, 1.0f}) {
            // The sine makes leaflets short at the crown, longest about halfway and shorter again
            // at the tip.
            const float reach = length * 0.21f * std::sin(Lerp(0.25f, 2.75f, along)) * random.Range(0.8f, 1.1f);
            // Sideways, forwards and down together, so leaflets sweep towards the tip and hang.
            // The first two parts measure about 1.35 and outweigh the 0.75 of droop, so the sum
            // can't be zero when it is normalized.
            const Vec2 out = glm::normalize(Vec2(-way.y, way.x) * side + way * 0.9f + Vec2(0, 0.75f));
            canvas.FillOutline({from - way * 1.5f, from + out * reach, to + way * 0.5f}, ink);
        }
    }
}

void PaintPalm(Canvas& canvas, float x, Vec2 crown, float frondLength, Random& random) {
    const Vec2 foot(x, promenade + 4);
    // At half its height the trunk has made just 28 percent of its sideways way, so it leans more
    // towards the top.
    const Outline trunk = SmoothThrough<Vec2>({foot, {Lerp(x, crown.x, 0.28f), (foot.y + crown.y) / 2}, crown}, 16);
    for (size_t index = 1; index < trunk.size(); ++index) {
        // The square root makes the trunk thin quickly above the foot and slowly near the crown.
        const float up = static_cast<float>(index) / trunk.size();
        canvas.Stroke({trunk[index - 1], trunk[index]}, frondLength * Lerp(0.11f, 0.055f, std::sqrt(up)), ink);
    }
    canvas.FillCircle(crown + Vec2(0, 6), frondLength * 0.08f, ink);
    // The fan runs from 35 degrees below level on the right, over the top, to 35 below level on
    // the left.
    for (const float degrees : Steps(-35, 215, 13))
        PaintFrond(canvas, crown, degrees + random.Range(-7.0f, 7.0f), frondLength * random.Range(0.85f, 1.1f), random);
}

/// A hardtop with its nose in the air. Its lines are in centimetres from the rear axle, with y up.
void PaintCar(Canvas& canvas) {
    constexpr float scale = 1.08f;
    constexpr float tilt = 15;
    constexpr float tyre = 31;
    // Places the tyre's lowest point one pixel inside the promenade, so that no light shows under
    // it.
    constexpr Vec2 rearAxle(1545, promenade - tyre * scale + 1);
    // Turns the car about the rear axle, which is why the rear wheel stays on the ground. A point
    // 298 ahead of it lands about 83 pixels higher.
    const auto place = [=](Vec2 point) {
        return rearAxle + scale * (OnCircle(-tilt, point.x) + OnCircle(-tilt - 90, point.y));
    };
    const auto placed = [&](Outline outline) {
        std::ranges::transform(outline, outline.begin(), place);
        return outline;
    };

    Outline body = RoundCorners<Vec2>({{258, -2},
                                       {36, -2},
                                       {-40, 0},
                                       {-128, 12},
                                       {-136, 26},
                                       {-131, 57},
                                       {-30, 61},
                                       {215, 61},
                                       {378, 55},
                                       {388, 46},
                                       {380, 24},
                                       {391, 20},
                                       {388, 6},
                                       {338, 0}},
                                      6, 3);
    // The front wheel arch joins after the rounding, which would otherwise treat its points as
    // corners. It runs from beside the last corner at 338 back to the first one at 258 and so
    // closes the body.
    std::ranges::copy(Moved(Arc(39, 5, 175, 12), {298, -4}), std::back_inserter(body));
    canvas.FillOutline(placed(body), ink);

    const Outline glass{{-22, 60}, {28, 97}, {168, 99}, {216, 60}};
    canvas.FillOutline(placed(glass), Color::Rgb(0x50243c, 0.4f));
    // `placed` moves points and nothing else: stroke widths and the radii of filled circles stay
    // in pixels unless multiplied by the scale.
    canvas.Stroke(placed(SmoothThrough<Vec2>({{26, 96}, {62, 101}, {130, 102}, {168, 97}}, 6)), 8, ink);
    canvas.FillOutline(placed({{-30, 59}, {24, 99}, {48, 99}, {22, 59}}), ink);
    canvas.Stroke(placed({{168, 97}, {215, 60}}), 5, ink);
    canvas.Stroke(placed({{172, 92}, {170, 60}}), 2, ink);
    canvas.FillCircle(place({112, 79}), 10, ink);
    canvas.Stroke(placed({{106, 62}, {120, 62}}), 18, ink);
    canvas.Stroke(placed({{-105, 58}, {-128, 118}}), 1.4f, ink);

    const Color chrome = Color::Rgb(0xffb870, 0.8f);
    canvas.Stroke(placed({{-124, 40}, {372, 42}}), 1.6f, chrome);
    canvas.Stroke(placed({{-131, 46}, {-132, 36}}), 5, Color::Rgb(0xff3c30));

    const Vec2 frontAxle(298, -20); // hanging at full travel
    // Drawn before the wheels, so that the front wheel covers its lower end.
    canvas.Stroke(placed({frontAxle, {298, 40}}), 12, ink);
    for (const Vec2 axle : {Vec2(), frontAxle}) {
        const Vec2 hub = place(axle);
        canvas.FillCircle(hub, tyre * scale, ink);
        canvas.Stroke(Moved(Circle(23 * scale, 40), hub), 3, Color::Rgb(0xe8c8b8, 0.7f), Ends::Closed);
        // The inner end of each spoke is turned 50 degrees from its outer end, so the spokes slant
        // instead of pointing at the hub.
        for (const float degrees : Steps(0, 345, 23))
            canvas.Stroke({hub + OnCircle(degrees + 50, 4), hub + OnCircle(degrees, 18 * scale)}, 0.8f, chrome);
        canvas.FillCircle(hub, 4, chrome);
    }
}

void PaintShore(Output& output) {
    // The fixed seed repeats the same picture. One more or one fewer draw in any painter shifts
    // all the random details painted after it.
    Random random(1964);
    Canvas canvas(pictureSize);
    PaintHeadland(canvas);
    PaintSea(canvas, random);
    // Comes after the sea because the buildings reach 3 pixels into it.
    PaintSkyline(canvas, random);
    PaintPromenade(canvas);
    PaintPalm(canvas, 150, {110, 330}, 170, random);
    PaintPalm(canvas, 430, {500, 200}, 195, random);
    PaintPalm(canvas, 600, {655, 455}, 135, random);
    PaintPalm(canvas, 2160, {2085, 290}, 180, random);
    PaintPalm(canvas, 2330, {2400, 400}, 150, random);
    PaintCar(canvas);
    output.Add("Pictures/Shore.png", canvas.ToImage().ToPng());
}

const Recipe recipe([] { return std::vector<Job>{{"Pictures/Shore", {}, &PaintShore}}; });

} // namespace
} // namespace bake
