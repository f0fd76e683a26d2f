/*
 * Puts up shops, hotels, towers and houses on a Site, one rectangular area at a time. The street
 * runs along the area's smallest y, so things that face it stick out towards negative y. Buildings
 * grow from the bottom up: AddGroundFloor fills the space below shopHeight, and AddStoreys and
 * AddRoof each take the height where they begin and give the height where the next part stands.
 * All chance comes from site.random, so a draw that is added, dropped or moved changes what is
 * drawn after it.
 */
#include "bake/city/buildings.h"

#include "bake/mesh/shapes.h"

namespace bake {
namespace {

constexpr float shopHeight = 4.4f;
constexpr float storeyHeight = 3.4f;
constexpr float bayWidth = 2.9f;
constexpr float footShade = 0.62f;

constexpr uint32_t stuccoColors[] = {0xf2e2c4, 0xe8b48c, 0xd98c6c, 0xf0d08c, 0xc8d8c0, 0xe8dcd0, 0xb86c54, 0xa8c4cc};
constexpr uint32_t pastelColors[] = {0xffc8c8, 0xbcecdc, 0xfff0c0, 0xc4dcf4, 0xfff8f0, 0xffd4ac, 0xe0ccec};
constexpr uint32_t stoneColors[] = {0xf0e4cc, 0xe0c8a8, 0xd4d0c8, 0xd8a888, 0xf4f0e4};
constexpr uint32_t glassColors[] = {0xffffff, 0xc8f0e4, 0xffe0b4, 0xb4c8e8};
constexpr uint32_t awningColors[] = {0xc8372d, 0x1e7f7a, 0xe8a428, 0x1f3f7a, 0x2e7038};
constexpr uint32_t neonColors[] = {0xff5a96, 0x46e6dc, 0xffc83c, 0x8c9cff};
constexpr uint32_t roofColors[] = {0xd87850, 0xc46444, 0xe09468, 0x8c8480, 0xa86c54};
constexpr Color whitewash = Color::Rgb(0xf8f2e6);
constexpr Color tar = Color::Rgb(0x8c8680);

Color Pick(Site& site, std::span<const uint32_t> palette) {
    return Color::Rgb(site.random.Pick(palette));
}

/// Storeys of windows on every side. Gives the height of their top.
float AddStoreys(Site& site, Surface facade, const Rect& area, float bottom, int storeys, Color color) {
    const float top = bottom + static_cast<float>(storeys) * storeyHeight;
    const Outline corners = CornersOf(area);
    // With no storeys this adds no walls, draws no random numbers and gives back `bottom`, so
    // callers need no special case.
    for (size_t side = 0; side < 4 && storeys > 0; ++side) {
        const Vec2 left = corners[side];
        const Vec2 right = corners[(side + 1) % 4];
        // Rounds to whole bays so that no window is cut at a corner: a wall of 12 metres gets 4
        // bays, stretched to 3 metres each.
        const Vec2 bays(std::round(glm::distance(left, right) / bayWidth), storeys);
        // A random first bay on each side keeps the walls from showing the same part of the
        // picture.
        const Vec2 firstBay(site.random.Range(0, baysInFacade), site.random.Range(0, baysInFacade));
        site.Wall(facade, left, right, {bottom, top, color, 0.78f},
                  Rect::At(firstBay / float{baysInFacade}, bays / float{baysInFacade}));
    }
    return top;
}

/// A parapet with a cornice, and a flat roof. Gives the height of its top.
float AddRoof(Site& site, const Rect& area, float bottom, Color color) {
    constexpr float parapet = 0.9f;
    site.Block(Surface::Plain, area, {bottom, bottom + parapet, color, 0.8f});
    // The cornice reaches 5 cm above the height that is returned, which is the parapet's own.
    site.Ledge(Surface::Trim, Grown(area, 0.3f), {bottom + parapet - 0.3f, bottom + parapet + 0.05f, whitewash});
    return bottom + parapet;
}

/// Striped, over the shop that begins at `left` and runs along `along`.
void AddAwning(Site& site, Vec2 left, Vec2 along) {
    constexpr int stripes = 7;
    // `along` must have length 1, or the awning's depth changes with it. For (1, 0) this gives (0,
    // -1.5), out over the street.
    const Vec2 out = Vec2(along.y, -along.x) * 1.5f;
    const Color color = Pick(site, awningColors);
    const auto at = [](Vec2 place, float height) { return Vec3(place.x, height, place.y); };
    const Vec2 start = left + along * 0.6f;
    // Leaves 0.6 metres free at both ends of a shop that is shopWidth wide. The odd number of
    // stripes gives both ends the picked colour.
    const Vec2 step = along * ((shopWidth - 1.2f) / stripes);
    for (int i = 0; i < stripes; ++i) {
        const Vec2 a = start + step * static_cast<float>(i);
        const Color stripe = i % 2 ? whitewash : color;
        site.Face(Surface::Trim, {at(a + out, 2.65f), at(a, 3.15f), at(a + step, 3.15f), at(a + step + out, 2.65f)},
                  stripe);
        site.Wall(Surface::Trim, a + out, a + step + out, {2.4f, 2.65f, stripe});
    }
    const Vec2 end = start + step * float{stripes};
    // The underside is one darker quad whose corners run the other way round from the stripes
    // above, so that it faces down.
    site.Face(Surface::Trim, {at(start, 3.15f), at(start + out, 2.65f), at(end + out, 2.65f), at(end, 3.15f)},
              Shaded(color, 0.5f));
}

void AddShopfronts(Site& site, Vec2 left, Vec2 right, Color color) {
    // Even a wall much shorter than a shop gets one front, which also keeps the division below
    // from being by zero.
    const int count = std::max(RoundToInt(glm::distance(left, right) / shopWidth), 1);
    const Vec2 step = (right - left) / static_cast<float>(count);
    int shop = site.random.Range(0, shopsAcross * shopsAcross);
    for (int i = 0; i < count; ++i, left += step) {
        shop = (shop + site.random.Range(1, 4)) % (shopsAcross * shopsAcross); // never the same one twice running
        // Column and row of the shop in a square picture: with 4 to a row, shop 6 would be column
        // 2 of row 1.
        const Rect cell =
            Rect::At(Vec2(shop % shopsAcross, shop / shopsAcross) / float{shopsAcross}, Vec2(1.0f / shopsAcross));
        site.Wall(Surface::Shopfronts, left, left + step, {0, shopHeight, Lerp(color, colors::white, 0.55f), 0.8f},
                  Grown(cell, -0.002f));
        if (site.random.Chance(0.4f))
            AddAwning(site, left, Normalized(step));
    }
}

/// Shop fronts on the first `fronts` sides, beginning with the street and going on to the left.
void AddGroundFloor(Site& site, const Rect& area, int fronts, Color color) {
    const Outline corners = CornersOf(area);
    for (int side = 0; side < 4; ++side) {
        // Counts the sides backwards from the street: sides 0, 3, 2 and 1 give 0, 1, 2 and 3. Two
        // fronts are therefore sides 0 and 3, the street and the one to its left.
        if ((4 - side) % 4 < fronts)
            AddShopfronts(site, corners[side], corners[(side + 1) % 4], color);
        else
            site.Wall(Surface::Plain, corners[side], corners[(side + 1) % 4], {0, shopHeight, color, footShade});
    }
}

void AddHippedRoof(Site& site, const Rect& walls, float eaves, Color color) {
    constexpr float overhang = 0.55f;
    constexpr float pitch = 0.42f;
    constexpr float tile = 3;
    const Rect area = Grown(walls, overhang);
    // Half the shorter side, so that shrinking by it leaves just the ridge. An area of 10 by 6 has
    // a run of 3, a ridge 4 metres long and a rise of 3 * 0.42 = 1.26.
    const float run = std::min(area.Width(), area.Height()) / 2;
    const Outline edge = CornersOf(area);
    const Outline ridge = CornersOf(Grown(area, -run));
    for (size_t i = 0; i < 4; ++i) {
        const size_t next = (i + 1) % 4;
        const Vec2 along = Normalized(edge[next] - edge[i]);
        MeshData slope;
        for (const auto& [place, rise] :
             {std::pair(edge[i], 0.0f), {ridge[i], run}, {ridge[next], run}, {edge[next], 0.0f}}) {
            slope.positions.push_back({place.x, eaves + rise * pitch, place.y});
            // Measured in plan along the eaves and up the slope, so tiles keep one scale on roofs
            // of any size and repeat every 3 metres.
            slope.uvs.push_back(Vec2(glm::dot(place, along), rise) / tile);
        }
        slope.AddTriangle(0, 2, 3);
        // On the short sides both ridge corners fall together, and the second triangle would have
        // no area. On a square roof this holds for all four sides.
        if (glm::distance(ridge[i], ridge[next]) > 0.01f)
            slope.AddTriangle(0, 1, 2);
        // For a side along (1, 0) this is (0, 1, -0.42) before normalising: up, and leaning
        // outward over the eaves.
        slope.normals.assign(4, Normalized(Vec3(along.y * pitch, 1, -along.x * pitch)));
        site.Add(Surface::RoofTiles, slope, color);
    }
    // Closes the roof from below. It stays 2 cm inside the edge and 1 cm under the eaves, so that
    // it does not coincide with the tiles.
    site.Ledge(Surface::Trim, Grown(area, -0.02f), {eaves - 0.16f, eaves - 0.01f, whitewash});
}

/// One wing of a house. `front` is which of the wall pictures faces the street.
void AddWing(Site& site, const Rect& area, float height, int front, Color wall, Color roof) {
    constexpr int side = 2;
    const Outline corners = CornersOf(area);
    for (size_t i = 0; i < 4; ++i) {
        // The wall pictures are stacked in one column, a row for each kind. The street side takes
        // the row `front`, the other three share row 2.
        const Rect picture =
            Rect::At({0, static_cast<float>(i == 0 ? front : side) / houseWallKinds}, {1, 1.0f / houseWallKinds});
        site.Wall(Surface::HouseWalls, corners[i], corners[(i + 1) % 4], {0, height, wall, 0.85f},
                  Grown(picture, -0.006f));
        // The test looks at the first corner of each wall, so a house can get this darker base on
        // some sides and not on others.
        if (site.plan.GroundAt(site.InPlan(corners[i])) > 0)
            site.Wall(Surface::Plain, corners[i], corners[(i + 1) % 4], {-1.5f, 0, Shaded(wall, 0.45f)});
    }
    AddHippedRoof(site, area, height, roof);
    // The extra metre makes some allowance for the roof above the walls.
    site.Footprint(area, height + 1);
    // Lies 3 cm above the kerb's height, so that it does not fight with the ground for the same
    // plane.
    site.Patch(Surface::Shade, area.Center(), area.Size() * 1.75f, CityPlan::kerbHeight + 0.03f);
}

// A quarter of houses get a fence, 0.75 * 0.65 or about 49 in a hundred a hedge, and the rest
// nothing.
void AddFrontBoundary(Site& site, float from, float to, float z) {
    constexpr float panel = 2.4f;
    if (site.random.Chance(0.25f)) {
        // Places panels by their middles and drops one that would pass the end: from 0 to 10 they
        // stand at 1.2, 3.6, 6 and 8.4.
        for (float x = from + panel / 2; x < to - panel / 2; x += panel)
            site.Prop("Fence", {x, z});
    } else if (site.random.Chance(0.65f)) {
        const Color leaves = Lerp(Color::Rgb(0x3c6c30), Color::Rgb(0x648434), site.random.Value());
        site.Block(Surface::Trim, {{from, z}, {to, z + 0.9f}}, {-1, site.random.Range(0.7f, 1.1f), leaves, 0.1f});
    }
}

} // namespace

void AddShops(Site& site, const Rect& area, bool onCorner) {
    const Color color = Pick(site, stuccoColors);
    AddGroundFloor(site, area, onCorner ? 2 : 1, color);
    // On a corner there is at least one storey above the shops; elsewhere the roof may sit
    // straight on them.
    const int storeys = site.random.Range(onCorner ? 1 : 0, 3);
    const float top = AddRoof(site, area, AddStoreys(site, Surface::Flats, area, shopHeight, storeys, color), color);
    site.Footprint(area, top);

    if (site.random.Chance(0.4f)) // a raised piece of parapet over the door
        site.Block(Surface::Trim, Rect::At({area.Center().x - 2, area.min.y - 0.1f}, {4, 0.6f}),
                   {top, top + 0.9f, color});
    // The blade hangs from 0.5 to 3.2 metres above the shops, beside the first storey. Without one
    // there would be just a low parapet behind it.
    if (storeys > 0 && site.random.Chance(0.45f)) {
        const Rect blade = Rect::At({area.max.x - 0.5f, area.min.y - 1.2f}, {0.2f, 1});
        site.Ledge(Surface::Neon, blade, {shopHeight + 0.5f, shopHeight + 3.2f, Pick(site, neonColors), 0.5f});
    }
}

void AddHotel(Site& site, const Rect& area, bool onCorner) {
    const Color color = Pick(site, pastelColors);
    const Color neon = Pick(site, neonColors);
    const int storeys = site.random.Range(2, 6);
    AddGroundFloor(site, area, onCorner ? 2 : 1, color);
    const float top = AddRoof(site, area, AddStoreys(site, Surface::Flats, area, shopHeight, storeys, color), color);
    site.Footprint(area, top);

    // Elsewhere than on a corner this is a strip 0.8 metres deep whose back edge is the street
    // wall. On a corner it spans the whole area, so that the ledges stick out on the left side
    // too.
    const Rect ledge{area.min - Vec2(onCorner ? 0.8f : 0, 0.8f), {area.max.x, onCorner ? area.max.y : area.min.y}};
    for (int storey = 0; storey < storeys; ++storey) {
        const float height = shopHeight + static_cast<float>(storey) * storeyHeight;
        site.Ledge(Surface::Trim, ledge, {height - 0.1f, height + 0.15f, whitewash});
    }
    // Starts 1.3 metres in front of the wall and is 3 deep, so 1.7 metres of it stand inside the
    // building and show again above the roof.
    const Rect fin = Rect::At({area.Center().x - 0.5f, area.min.y - 1.3f}, {1, 3});
    site.Ledge(Surface::Plain, fin, {shopHeight, top + 3.5f, whitewash});
    // Five centimetres larger than the front of the fin on its outer faces, so the neon wraps it
    // without sharing a plane.
    site.Block(Surface::Neon, Rect::At({fin.min.x - 0.05f, fin.min.y - 0.05f}, {1.1f, 0.45f}),
               {shopHeight + 1, top + 3, neon});
    // Stands 6 cm off the wall, and ends below the cornice, which begins 0.35 metres under the
    // parapet's cornice top.
    site.Wall(Surface::Neon, area.min - Vec2(0, 0.06f), {area.max.x, area.min.y - 0.06f},
              {top - 0.75f, top - 0.5f, neon});
}

void AddTower(Site& site, const Rect& area, int storeys) {
    const Color stone = Pick(site, stoneColors);
    AddGroundFloor(site, area, 2, stone);
    float top = AddRoof(site, area,
                        AddStoreys(site, Surface::Offices, area, shopHeight, site.random.Range(1, 4), stone), stone);
    // Covers the whole base at the height of the tower, before the shaft above is narrowed.
    site.Footprint(area, top + static_cast<float>(storeys) * storeyHeight);

    const bool isGlass = site.random.Chance(0.45f);
    const Color color = isGlass ? Pick(site, glassColors) : stone;
    Rect shaft = area;
    for (int left = storeys; left > 0;) {
        // Glass rises in one piece, stone in steps of two thirds of what is left: 20 storeys
        // become 13, 4 and 3. Below 5 the rest goes up at once, which also ends the loop.
        const int rise = isGlass || left < 5 ? left : left * 2 / 3;
        // Each step shrinks the one below it, so the losses add up: three steps of stone can take
        // 12 metres from every side, and the area must be wide enough for that.
        shaft = Grown(shaft, -site.random.Range(2.5f, isGlass ? 7.0f : 4.0f));
        top = AddStoreys(site, isGlass ? Surface::Glass : Surface::Offices, shaft, top, rise, color);
        site.Block(Surface::Plain, shaft, {top, top + 1.2f, isGlass ? tar : stone});
        // The next step stands on top of this parapet, and so do the plant and mast after the last
        // one.
        top += 1.2f;
        left -= rise;
    }
    // Growing a rectangle of no size about the centre gives a square, here half as wide as the
    // shaft: 8 metres on a shaft of 16.
    const Rect plant = Grown({shaft.Center(), shaft.Center()}, shaft.Width() / 4);
    site.Block(Surface::Plain, plant, {top, top + 3.5f, stone, footShade});
    if (storeys > 18) {
        site.Block(Surface::Plain, Grown({plant.Center(), plant.Center()}, 0.35f), {top, top + 20, whitewash});
        site.Block(Surface::Neon, Grown(shaft, 0.1f), {top - 0.7f, top - 0.2f, Pick(site, neonColors)});
    }
}

void AddHouse(Site& site, const Rect& area) {
    constexpr int garageDoor = 3;
    constexpr float garageWidth = 4;
    // The two palettes are arrays of different lengths, so one arm is named as a span to give both
    // a common type.
    const Color wall = Pick(site, site.random.Chance(0.6f) ? std::span<const uint32_t>(pastelColors) : stuccoColors);
    const Color roof = Pick(site, roofColors);
    const float setback = site.random.Range(4.5f, 6.5f);
    // Leaves room on the right for the garage, which starts at the house's wall and ends 1.4
    // metres from the edge of the area.
    const Rect house{area.min + Vec2(1.4f, setback), {area.max.x - garageWidth - 1.4f, area.max.y - 1.5f}};
    // The garage may stand up to 1.5 metres ahead of the house's front or 3 behind it.
    const Rect garage = Rect::At({house.max.x, house.min.y + site.random.Range(-1.5f, 3.0f)}, {garageWidth, 6.5f});
    AddWing(site, house, 3.3f, site.random.Range(0, 2), wall, roof);
    AddWing(site, garage, 2.8f, garageDoor, wall, roof);

    const float door = house.Center().x;
    const Color concrete = Color::Rgb(0xbcb4a8);
    site.Ground(Surface::Markings, {{garage.min.x + 0.4f, area.min.y}, {garage.max.x - 0.4f, garage.min.y}},
                CityPlan::kerbHeight, concrete);
    site.Ground(Surface::Markings, {{door - 0.6f, area.min.y}, {door + 0.6f, house.min.y}}, CityPlan::kerbHeight,
                concrete);
    // Ends 0.2 metres short of the path to the door, and leaves the side with the drive open.
    AddFrontBoundary(site, area.min.x + 0.3f, door - 0.8f, area.min.y + 0.4f);

    const Rect porch = Rect::At({door - 1.4f, house.min.y - 1.6f}, {2.8f, 1.6f});
    site.Ledge(Surface::Trim, porch, {2.6f, 2.8f, whitewash});
    // Posts are placed by their smaller x, so the right one subtracts its own 0.18 as well as the
    // inset of 0.1. Both start half a metre below zero, so that they reach into the ground.
    for (const float x : {porch.min.x + 0.1f, porch.max.x - 0.28f})
        site.Block(Surface::Trim, Rect::At({x, porch.min.y + 0.1f}, Vec2(0.18f)), {-0.5f, 2.6f, whitewash});
    if (site.random.Chance(0.4f))
        site.Plant(site.random.Chance(0.5f) ? "Tree" : "ShortPalm", {house.min.x + 1, area.min.y + 2.6f});
}

} // namespace bake
