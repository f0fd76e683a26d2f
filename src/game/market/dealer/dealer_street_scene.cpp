#include "engine/assets/templates.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/model.h"
#include "game/garage/showroom_scenes.h"
#include "game/market/dealer/autodealer_background_vehicles_spawner.h"
#include "game/world/city/city_layout.h"

namespace game {
namespace {

/// The dealer has set up on one of the city's open lots.
void BuildAutodealerStreet(Node& root) {
    AddShowroomStage(root);
    root.AddComponent<Environment>();
    InstantiateModel("Studios/DealerLot", root);
    if (const Ref<Node> city = InstantiateModel("City/Model", root)) {
        city->SetPosition(-CityLayout::Get().contestSites.front() + axis::down * 0.03f);
        for (const Ref<Node>& node : city->Subtree())
            node->SetActive(node->name != "LampLight");
    }

    // Behind the car on show, angled towards it, where the camera finds them.
    Node& stock = root.AddChild("Stock");
    for (const float bearing : {-150.0f, -110.0f, -70.0f, 30.0f, 75.0f, 120.0f}) {
        Node& spot = stock.AddChild("Spot");
        spot.SetLocalPosition(AngleAxis(bearing, axis::up) * axis::forward * 16.0f);
        spot.SetLocalEulerAngles({0, bearing + 115, 0});
    }
    stock.AddComponent<AutodealerBackgroundVehiclesSpawner>();
}

const Template dealer("Scenes/AutodealerStreet", Node::Builder(&BuildAutodealerStreet));

} // namespace
} // namespace game
