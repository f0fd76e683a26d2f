/*
 * Fills the ground inside a block's pavements according to its district. Most layouts are worked
 * out for one side, in a lot whose x runs along the street and whose z runs inwards, and are
 * repeated for the four sides. Parks and contest lots then enter a lot at the block's centre for
 * what stands in the middle. `FillBlock` picks the layout and leaves the last lot when it is done.
 */
#include "bake/city/districts.h"

#include "bake/city/buildings.h"
#include "bake/city/streets.h"
#include "bake/mesh/editing.h"
#include "bake/mesh/shapes.h"

namespace bake {
namespace {

constexpr float lotDepth = 2 * shopWidth;
constexpr float yardLevel = CityPlan::kerbHeight - 0.03f;

/// The ground of a block lies a little lower than its pavement and reaches under it.
void AddYard(Site& site, Surface surface, const Rect& area, Color color = colors::white) {
    site.Ground(surface, Grown(area, 0.5f), yardLevel, color);
}

/// Each side takes one corner, so the four rows close like the vanes of a pinwheel.
void AddTerraces(Site& site, const Rect& area, int narrowest, void (*addBuilding)(Site&, const Rect&, bool onCorner)) {
    // A row stops one lot depth short of the far corner, which belongs to the next side. For an
    // area 86 wide that leaves 68.8, or eight shops of 8.6. The width is then stretched or
    // squeezed so that a whole number fits exactly.
    const int shops = RoundToInt((area.Width() - lotDepth) / shopWidth);
    const float width = (area.Width() - lotDepth) / static_cast<float>(shops);
    AddYard(site, Surface::Paving, area, Shaded(colors::white, 0.5f));
    ForEachSide(site, area, [&] {
        for (int first = 0; first < shops;) {
            // The corner building is at least two shops wide, which is as wide as the lot is deep,
            // so it fills the corner.
            int count = site.random.Range(first == 0 ? 2 : narrowest, narrowest + 2);
            // Takes the whole remainder when the next building would be too narrow, and also trims
            // a count that runs past the end. With 8 shops, 5 built, a count of 2 and `narrowest`
            // 2, only one would be left, so this building takes 3. `narrowest` has to be at least
            // 1.
            if (shops - first - count < narrowest)
                count = shops - first;
            addBuilding(site, Rect::At({first * width, 0}, {count * width, lotDepth}), first == 0);
            first += count;
        }
    });
}

void AddDowntown(Site& site, const Rect& area) {
    AddYard(site, Surface::Paving, area, Shaded(colors::white, 0.5f));
    ForEachSide(site, area, [&] {
        // Squaring makes low towers common and tall ones rare: 0.2 gives 5 storeys, 0.6 gives 15,
        // and the limits are 4 and 34.
        const float tallness = site.random.Value();
        // Each tower takes a quarter of the block, so the four meet in the middle.
        AddTower(site, Rect::At({}, area.Size() / 2.0f), 4 + RoundToInt(tallness * tallness * 30));
    });
}

void AddHouses(Site& site, const Rect& area) {
    constexpr int housesInRow = 4;
    const float width = (area.Width() - lotDepth) / housesInRow;
    AddYard(site, Surface::Grass, area);
    // The yaw turns by a quarter for each corner and relies on the order in which `CornersOf`
    // lists them. Each house enters a lot of its own, but all four on a side measure from the same
    // corner.
    for (float yaw = 0; const Vec2 corner : CornersOf(area)) {
        for (int i = 0; i < housesInRow; ++i) {
            const Rect lot = Rect::At({i * width, 0}, {width, lotDepth});
            site.EnterLot(corner, yaw, {lot.Center().x, lotDepth / 3});
            AddHouse(site, lot);
        }
        // Still measured in the last house's lot. From 22 inwards a tree is clear of the row,
        // which is 17.2 deep, and from 24 along it is clear of the neighbouring side's row.
        site.Plant("Tree", Vec2(site.random.Range(24.0f, 55.0f), site.random.Range(22.0f, 30.0f)));
        yaw -= 90;
    }
}

void AddFountain(Site& site) {
    // Pairs of radius and height, from the outer rim over the basin floor and up the stem to the
    // tip.
    const Outline stone{{5, 0},    {5, 0.7f}, {4.5f, 0.7f}, {4.5f, 0.4f}, {0.7f, 0.4f},
                        {0.4f, 2}, {2, 2.5f}, {0.3f, 2.5f}, {0.2f, 3.6f}, {0, 4}};
    site.Add(Surface::Plain, Lathe(stone, 16), Color::Rgb(0xe8dcc4));
    // The water lies between the basin floor at 0.4 and the rim at 0.7.
    site.Add(Surface::Plain, Lathe({{4.5f, 0.55f}, {0, 0.55f}}, 16), Color::Rgb(0x48b4c8));
    // A square stands in for the round basin: its sides lie 1.1 inside the rim and its corners
    // about half a metre outside.
    site.Obstacle(Grown({}, 3.9f), 1.2f);
}

void AddPark(Site& site, const Rect& area) {
    constexpr float pathWidth = 5;
    constexpr float squareWidth = 26;
    const float half = area.Width() / 2;
    const Color gravel = Color::Rgb(0xd4bc98);
    AddYard(site, Surface::Grass, area);
    ForEachSide(site, area, [&] {
        // Runs from the pavement to the edge of the middle square, so the four paths join it
        // without overlapping it.
        site.Ground(Surface::Markings, {{half - pathWidth / 2, 0}, {half + pathWidth / 2, half - squareWidth / 2}},
                    CityPlan::kerbHeight, gravel);
        for (const float z : {6.0f, 16.0f, 26.0f})
            for (const float side : {-1.0f, 1.0f})
                site.Plant("Palm", {half + side * pathWidth, z});
        // Two rows of three, each tree shifted by 3.5 in a random direction. Tree 4 starts from
        // (17, 22).
        for (int i = 0; i < 6; ++i)
            site.Plant("Tree", Vec2(6 + i % 3 * 11, 8 + i / 3 * 14) + OnCircle(site.random.Range(0.0f, 360.0f), 3.5f));
        site.Prop("Bin", {half + pathWidth / 2 + 0.6f, 11});
        AddLamp(site, {half - 8, half - squareWidth / 2});
    });
    // From here on, places count from the centre of the block, so an empty rectangle grown
    // outwards is centred on it.
    site.EnterLot(area.Center());
    site.Ground(Surface::Markings, Grown({}, squareWidth / 2), CityPlan::kerbHeight, gravel);
    AddFountain(site);
}

/// An open, level lot with a ring painted in its middle.
void AddContestLot(Site& site, const Rect& area) {
    constexpr float bayWidth = 2.9f;
    constexpr float bayDepth = 5.6f;
    constexpr float level = CityPlan::kerbHeight;
    AddYard(site, Surface::Asphalt, area);
    ForEachSide(site, area, [&] {
        // Nine lines enclose eight bays.
        for (int bay = 0; bay <= 8; ++bay)
            site.Ground(Surface::Markings, Rect::At({10 + bay * bayWidth, 1}, {0.12f, bayDepth}), level,
                        Color::Rgb(0xdcd8d0));
        // The half puts the car midway between two lines: bay 3 gives 10 + 3.5 × 2.9 = 20.15 along
        // the side. This is only an offer, which `ChooseParkedCars` may drop.
        const float taken = static_cast<float>(site.random.Range(0, 8)) + 0.5f;
        site.works.layout.parkedCars.push_back(site.Place("", {10 + taken * bayWidth, 1 + bayDepth / 2}, 0, yardLevel));
        for (int i = 0; i < 3; ++i)
            site.Prop("Box", {3 + i * 0.9f, 3 + i % 2 * 0.8f}, site.random.Range(0.0f, 90.0f));
        site.Prop("LampPost", {area.Width() / 2, 16}, 180);
        // Raised a little, so that it does not share a plane with the lines beneath it.
        site.Patch(Surface::LampLight, {area.Width() / 2, 22}, {34, 34}, level + 0.04f);
    });

    site.EnterLot(area.Center());
    const Color gold = Color::Rgb(0xe0ac38);
    site.Band(Surface::Markings, Arc(12, 0, 360, 40), level, Arc(11.5f, 0, 360, 40), level, gold, gold);
    site.works.layout.contestSites.push_back(site.plan.InWorld(area.Center(), yardLevel));
    // Measured from the centre, so it stands 9 metres in from two edges of the area.
    site.works.layout.props.push_back(site.Place("Billboard", area.Size() / 2.0f - 9.0f, 45));
}

} // namespace

void FillBlock(Site& site, IVec2 block) {
    const Rect area = Grown(site.plan.BlockAt(block), -site.plan.pavementWidth);
    switch (site.plan.DistrictAt(block)) {
    case District::Beachfront: AddTerraces(site, area, 2, &AddHotel); break;
    case District::Shops: AddTerraces(site, area, 1, &AddShops); break;
    case District::Downtown: AddDowntown(site, area); break;
    case District::Houses: AddHouses(site, area); break;
    case District::Park: AddPark(site, area); break;
    case District::Contest: AddContestLot(site, area); break;
    }
    // The layouts leave their last lot entered, which would otherwise still apply to whatever the
    // caller adds next.
    site.LeaveLot();
}

} // namespace bake
