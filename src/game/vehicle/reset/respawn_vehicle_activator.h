#pragma once

#include "engine/physics/contact_listeners.h"
#include "game/core/layers.h"
#include "game/vehicle/car/car_settings.h"

namespace game {

/// Beside a trigger, resets every car that enters it.
class RespawnVehicleActivator : public Component, public TriggerListener {
    void OnTriggerEnter(Collider& other) override {
        if (other.GetNode().tag == tags::player)
            if (const Ref<CarSettings> car = other.GetNode().GetComponent<CarSettings>())
                car->TeleportVehicle();
    }
};

} // namespace game
