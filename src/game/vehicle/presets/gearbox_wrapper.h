#pragma once

#include "game/core/storage/settings_assistant.h"
#include "game/vehicle/controller/car_controller.h"

namespace game {

/// Keeps the gearbox of the controller beside it automatic or manual, as the player has chosen.
class GearboxWrapper : public Component {
public:
    void ApplySettings() {
        GetNode().GetComponent<CarController>()->gearbox.automaticGearBox = SettingsAssistant::IsAutomaticGearbox.Get();
    }

private:
    void Awake() override {
        SettingsAssistant::OnAutomaticGearboxChanged.Subscribe(Bind(this, &GearboxWrapper::ApplySettings));
    }
    void OnDestroy() override { SettingsAssistant::OnAutomaticGearboxChanged.UnsubscribeAll(*this); }
};

} // namespace game
