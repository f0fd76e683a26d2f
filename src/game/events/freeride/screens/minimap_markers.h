#pragma once

#include "engine/scene/node.h"
#include "game/prelude.h"

namespace game {

/// Keeps the marks on a map's sheet upright while the sheet turns with the car. It stands on the sheet, and the map
/// calls it once the sheet has turned for the frame.
class MinimapIconsRotator final : public Component {
public:
    void AddTorotate(Node& objToRotate) { rotateWithCamera.push_back(objToRotate); }
    void UpdateRotations();

private:
    std::vector<Ref<Node>> rotateWithCamera;
};

/// The mark of another car on a map's sheet: it follows the car, points where the car points, and goes when the car
/// does.
class VehicleMinimapMoniker final : public Component {
public:
    void Init(const Node& target) { this->target = target; }
    const Ref<const Node>& Target() const { return target; }

    /// Puts a new mark for `vehicle` on `sheet`.
    static VehicleMinimapMoniker& SetIconForCar(Node& sheet, const Node& vehicle);

private:
    void LateUpdate() override;

    Ref<const Node> target;
};

} // namespace game
