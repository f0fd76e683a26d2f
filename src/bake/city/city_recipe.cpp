/*
 * Bakes the whole city from its plan: blocks and outskirts gather geometry, plants and parking
 * places in one shared `CityWorks`, which is then finished and written as a map, a layout, a
 * collision mesh and a model. The steps depend on their order, since the later ones read what the
 * earlier ones collected.
 */
#include "bake/city/city_map.h"
#include "bake/city/districts.h"
#include "bake/city/outskirts.h"
#include "bake/city/plants.h"
#include "bake/city/streets.h"
#include "bake/job.h"
#include "engine/base/system/folders.h"

namespace bake {
namespace {

void AddBlocks(CityWorks& works) {
    const int count = works.plan.BlocksAcross();
    // Runs one past the last block, because the outermost junctions need roads too. Those extra
    // sites get no pavement or buildings.
    for (int x = 0; x <= count; ++x) {
        for (int y = 0; y <= count; ++y) {
            Site site(works, fmt::format("Block {} {}", x, y));
            AddRoadsFrom(site, {x, y});
            if (x < count && y < count) {
                AddPavement(site, {x, y});
                FillBlock(site, {x, y});
            }
        }
    }
}

void SetOutPlants(CityWorks& works) {
    // One copy of the model is made per placement. A kind that is missing here makes `at` throw.
    const std::map<std::string, ModelNode> kinds = MakePlants();
    ModelNode& garden = works.model.AddChild("Plants");
    for (const Placement& placement : works.plants) {
        ModelNode& plant = garden.children.emplace_back(kinds.at(placement.kind));
        plant.position = placement.position;
        plant.rotation = FromEuler({0, placement.yaw, 0});
        plant.scale = Vec3(works.random.Range(0.82f, 1.2f));
    }
}

/// Every side of every block has offered a place for a car; only so many are taken.
void ChooseParkedCars(CityWorks& works) {
    std::vector<Placement>& cars = works.layout.parkedCars;
    works.random.Shuffle(cars);
    // Shuffled first, so the cut takes from all over the city. With 30 places and 40 wanted cars,
    // all 30 stay.
    cars.resize(std::min<size_t>(cars.size(), works.plan.parkedCars));
}

void BakeCity(Output& output) {
    constexpr float mapMargin = 160;
    const CityPlan plan = CityPlan::Read();
    CityWorks works(plan);
    AddBlocks(works);
    AddOutskirts(works);
    // Has to follow both blocks and outskirts, as both set plants. It shares its random numbers
    // with the choice of cars, so swapping the two would change the city.
    SetOutPlants(works);
    ChooseParkedCars(works);
    AddRoadGraph(plan, works.layout);
    works.layout.mapMax = Vec2(plan.HalfSize() + mapMargin);
    works.layout.mapMin = -works.layout.mapMax;

    // The map reads the bounds, the road graph and the footprints, so it comes after all of them.
    // The collision and the model are moved out of the works below and cannot be read afterwards.
    output.Add("City/Map.png", PaintMap(works).ToPng());
    output.AddText("City/Layout.json", ToJsonText(works.layout));
    output.Add(
        "City/Collision.glb",
        ModelData{{.name = "Collision", .mesh = std::make_shared<MeshData>(std::move(works.collision))}}.ToGlb());
    output.Add("City/Model.glb", ModelData{std::move(works.model)}.ToGlb());
}

const Recipe recipe([] {
    return std::vector<Job>{{"city/plan.json", {ContentFolder() / "city/plan.json"}, &BakeCity}};
});

} // namespace

} // namespace bake
