/*
 * Paints the wall pictures of flats, offices, glass fronts and houses and adds the four to the
 * output in one job. The first three hand a painter for a single bay to a shared grid loop, while
 * the houses stack strips of their own on one canvas. Coordinates are pixels with y running down,
 * and later paint covers earlier paint, so the order of the calls matters.
 */
#include "bake/city/pictures/facade.h"
#include "bake/city/surfaces.h"

namespace bake {
namespace {

constexpr Color plaster = Color::Rgb(0xf4f0e8);

/// Calls `paint` with the top left corner of each bay.
Facade Bays(int bay, Color wall, const std::function<void(Facade&, Vec2)>& paint) {
    Facade facade(IVec2(bay * baysInFacade), wall);
    // The flats draw from the facade's own random generator, so visiting the bays in another order
    // would move their air conditioners.
    for (int y = 0; y < baysInFacade; ++y)
        for (int x = 0; x < baysInFacade; ++x)
            paint(facade, Vec2(x, y) * static_cast<float>(bay));
    return facade;
}

Facade Flats() {
    return Bays(96, plaster, [](Facade& facade, Vec2 at) {
        facade.Window(Rect::At(at + Vec2(26, 22), {44, 48}), {2, 2}, 0.45f);
        // About one bay in seven gets one. It spans y 58 to 73 while the window ends at 70, so it
        // has to come after the window to stand in front of it.
        if (facade.random.Chance(0.15f)) // an air conditioner
            facade.Solid(Rect::At(at + Vec2(36, 58), {24, 15}), Color::Rgb(0xb4b0a8), 2);
    });
}

/// Stone piers that run the whole height, with dark panels between the floors.
Facade Offices() {
    return Bays(64, plaster, [](Facade& facade, Vec2 at) {
        // The panel covers x 12 to 52 of 64, which leaves 12 pixels of plaster on both sides; two
        // neighbouring bays together make a pier of 24.
        facade.day.FillRect(Rect::At(at + Vec2(12, 0), {40, 64}), Color::Rgb(0x9c948c));
        facade.Pane(Rect::At(at + Vec2(14, 10), {36, 38}), 0.4f);
        facade.Solid(Rect::At(at + Vec2(31, 0), {2, 64}), Color::Rgb(0xc8c0b4));
        facade.Shadow(Rect::At(at + Vec2(14, 10), {36, 8}));
    });
}

Facade Glass() {
    return Bays(64, Color::Rgb(0x98a8b4), [](Facade& facade, Vec2 at) {
        facade.Pane(Rect::At(at + 1.0f, {62, 44}), 0.35f);
        // The translucent blue tints the pane beneath it, so it must follow the pane.
        facade.day.FillRect(Rect::At(at + 1.0f, {62, 44}), Color::Rgb(0x78b0d8, 0.55f));
        facade.day.FillRect(Rect::At(at + Vec2(1, 47), {62, 16}), Color::Rgb(0x44688c));
    });
}

void PaintDoor(Facade& facade, Vec2 foot, Color paint) {
    const Rect door = Rect::At(foot - Vec2(24, 84), {48, 84});
    facade.day.FillRect({door.min - 4.0f, door.max + Vec2(4, 0)}, colors::white);
    facade.day.FillRect(door, paint);
    facade.Pane(Rect::At(door.min + Vec2(12, 10), {24, 22}), 1);
    facade.day.FillCircle(door.min + Vec2(40, 48), 2.5f, Color::Rgb(0xe8c060));
    facade.night.FillCircle(door.min + Vec2(-16, 12), 5, Color::Rgb(0xffe0a0));
}

/// From the top: a garage, a side, and two fronts.
Facade HouseWalls() {
    constexpr Vec2 wall(512, 128);
    Facade facade(IVec2(wall.x, wall.y * houseWallKinds), plaster);
    const Rect garageDoor{{56, 30}, {456, 128}};
    facade.day.FillRect({garageDoor.min - Vec2(14, 5), garageDoor.max + Vec2(14, 0)}, colors::white);
    // The door is 98 pixels high, so a step of 19.6 divides it into five panels.
    for (float y = garageDoor.min.y; y < garageDoor.max.y; y += 19.6f)
        facade.day.FillRect(Rect::At({garageDoor.min.x, y}, {garageDoor.Width(), 19.6f}),
                            Brush::Gradient({0, y}, Color::Rgb(0xe4dcd0), {0, y + 20}, Color::Rgb(0xb4aca4)));

    for (const float x : {90.0f, 340.0f})
        facade.Window(Rect::At({x, wall.y + 40}, {72, 46}), {2, 2}, 0.7f);
    for (const int row : {2, 3}) {
        const float top = wall.y * row;
        PaintDoor(facade, {wall.x / 2, top + wall.y}, Color::Rgb(row == 2 ? 0x8c3428 : 0x28585c));
        for (const float x : {56.0f, 346.0f}) {
            // They go under the window, which then covers their middle: 162 is its width of 110
            // plus 26 on either side.
            if (row == 3) // shutters
                facade.day.FillRect(Rect::At({x - 26, top + 36}, {162, 58}), Color::Rgb(0x5c8078));
            facade.Window(Rect::At({x, top + 40}, {110, 50}), {row == 2 ? 3 : 4, row - 1}, 0.85f);
        }
    }
    for (int row = 0; row < houseWallKinds; ++row)
        facade.Shadow(Rect::At({0, wall.y * row}, {wall.x, 30}));
    return facade;
}

void BakeWalls(Output& output) {
    Flats().AddTo(output, "Flats");
    Offices().AddTo(output, "Offices");
    Glass().AddTo(output, "Glass");
    HouseWalls().AddTo(output, "HouseWalls");
}

const Recipe recipe([] { return std::vector<Job>{{"city wall pictures", {}, &BakeWalls}}; });

} // namespace

} // namespace bake
