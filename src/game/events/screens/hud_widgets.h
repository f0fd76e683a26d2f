#pragma once

#include "engine/ui/graphics/ui_text.h"
#include "game/ui/dialogs/ui_base_widget.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"

namespace game {

/// Goes with the rest of the interface when a cinematic camera or a lobby hides it.
class ShowOrHideWidgetBySignals final : public UIBaseWidget {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The speed of a car in the player's units, as a positive whole number, every physics step.
class VehicleSpeedWidget final : public Component {
public:
    /// The units are read here, so a change of the setting shows from the next call.
    void Init(std::shared_ptr<IVehicleSpeed> speedProvider);
    /// Halves go to the even neighbour.
    static std::string SpeedText(float metresPerSecond, float coefficient, std::string_view unit);

    Ref<UiText> speedText;

private:
    void FixedUpdate() override;

    bool initialized = false;
    float speedCoefficient = 0;
    std::string speedTypeText;
    std::shared_ptr<IVehicleSpeed> vehicle;
};

} // namespace game
