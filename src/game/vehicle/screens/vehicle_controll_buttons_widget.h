#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace engine {
class UiImage;
class UiText;
} // namespace engine

namespace game {

class CarSettings;
class GearWidget;
class NitroButton;
class SuspensionControllsWidget;

/// The driving buttons of a screen, shown as the player steers: arrows or a wheel for a finger, none of them for
/// a gamepad. It sets them up for the car on screen.
class VehicleControllButtonsWidget final : public Component {
public:
    void Init(CarSettings& currentVehicle) const;

    Ref<Node> leftRightObj;
    Ref<Node> steeringWheelObj;
    std::vector<Ref<Node>> otherButtons;
    Ref<SuspensionControllsWidget> suspensionControlsWidget;
    Ref<GearWidget> gearWidget;
    Ref<NitroButton> nitroButton;
};

/// The rev counter and the gear, which the player may hide.
class TachometerWidget final : public Component {
public:
    void Init(CarSettings& vehicle);

    Ref<Node> tachometerObjects;
    Ref<UiImage> tachometer;
    Ref<UiText> gearText;

private:
    void Update() override;

    Ref<CarSettings> car;
};

} // namespace game
