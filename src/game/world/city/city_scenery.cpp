/*
 * Assembles the city under one node: the visible model comes first, then the collision mesh, the
 * road graph, the props and the parked cars. Model and collision data are both checked before the
 * later steps use them, and a missing one ends the build with an error. Roads, props and cars all
 * take their places from the one shared CityLayout.
 */
#include "game/world/city/city_scenery.h"

#include "engine/assets/assets.h"
#include "engine/physics/mesh_colliders.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "game/core/layers.h"
#include "game/core/registry/registries.h"
#include "game/world/city/city_layout.h"
#include "game/world/city/road_graph.h"
#include "game/world/city/street_furniture.h"
#include "game/world/decor/surface_animations.h"

namespace game {
namespace {

class RoadGraphBinding final : public Component {
    void Awake() override {
        // One object serves both bindings, so that users of the interface and of the full graph
        // share the same waypoint numbers.
        const auto graph = std::make_shared<RoadGraph>(CityLayout::Get().roadPoints, CityLayout::Get().roadLinks);
        Container::Bind<RoadGraph>(graph);
        Container::Bind<IWaypointGraph>(graph);
    }

    void OnDestroy() override {
        Container::Unbind<RoadGraph>();
        Container::Unbind<IWaypointGraph>();
    }
};

void AnimateSea(Node& sea) {
    auto& water = sea.AddComponent<WaterFrameAnimation>();
    water.fps = 8;
    // Frames must be numbered from 0 without gaps, as the first number without a texture ends the
    // loop: with frame 3 missing, only 0, 1 and 2 would play.
    for (int frame = 0; const auto texture = Assets::Load<Texture>(fmt::format("City/Water/{}", frame)); ++frame)
        water.textures.push_back(texture);
}

} // namespace

void BuildCityScenery(Node& root) {
    const Ref<Node> model = InstantiateModel("City/Model", root);
    const auto collision = Assets::Require<ModelData>("City/Collision");
    if (!model || !collision)
        throw Error("The city could not be loaded");

    for (const Ref<Node>& node : model->Subtree()) {
        if (node->name == "LampLight")
            node->SetLayer(layers::night);
    }
    AnimateSea(*model->Find("Sea"));
    // Only the root mesh of the collision model is used; meshes on nodes below it would not
    // collide.
    root.AddChild("Ground").AddComponent<MeshCollider>(collision->root.mesh->positions,
                                                       collision->root.mesh->triangles);
    root.AddComponent<RoadGraphBinding>();
    PlaceProps(root.AddChild("Props"), CityLayout::Get().props);
    ParkCars(root.AddChild("Parked cars"), CityLayout::Get().parkedCars);
}

} // namespace game
