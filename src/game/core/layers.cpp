#include "game/core/layers.h"

namespace game {

void NameLayers() {
    NameLayer(layers::player, "Player");
    NameLayer(layers::car, "Car");
    NameLayer(layers::wheel, "Wheel");
    NameLayer(layers::night, "Night");
    NameLayer(layers::playerUI, "PlayerUI");
    NameLayer(layers::cityDrop, "CityDrop");
    NameLayer(layers::ignoreCameraCollision, "IgnoreCameraCollision");
    NameLayer(layers::projectors, "Projectors");
    NameLayer(layers::aiDetection, "AiDetection");
}

} // namespace game
