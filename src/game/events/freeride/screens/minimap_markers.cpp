/*
 * Keeps the marks on a map's sheet in place. Plain marks have the sheet's own turn undone, while a
 * car's mark reads its car on each update and destroys itself once the car is gone or inactive.
 */
#include "game/events/freeride/screens/minimap_markers.h"

#include "engine/base/log.h"
#include "engine/ui/ui_rect.h"
#include "game/events/freeride/screens/city_map_view.h"
#include "game/ui/kit/kit.h"

namespace game {

void MinimapIconsRotator::UpdateRotations() {
    std::erase_if(rotateWithCamera, [](const Ref<Node>& each) { return !each; });
    // The conjugate of a unit rotation is its inverse: on a sheet turned by 30 degrees each mark
    // gets -30 and ends up level.
    const Quat upright = glm::conjugate(GetNode().LocalRotation());
    for (const Ref<Node>& each : rotateWithCamera)
        each->SetLocalRotation(upright);
}

VehicleMinimapMoniker& VehicleMinimapMoniker::SetIconForCar(Node& sheet, const Node& vehicle) {
    LogInfo("Spawn car icon");
    Node& icon = sheet.AddChild("Car");
    CityMapView::MapIcon("OtherCar", theme::size::icon * 0.8f).BuildOn(icon);
    auto& moniker = icon.AddComponent<VehicleMinimapMoniker>();
    moniker.Init(vehicle);
    // Placed at once, so that the mark does not stand at the sheet's origin until its first
    // update.
    moniker.LateUpdate();
    return moniker;
}

// It stands over its car like the player's own arrow: scaled against the sheet, so that it keeps its size at every
// zoom.
void VehicleMinimapMoniker::LateUpdate() {
    if (!target || !target->IsActiveInHierarchy()) {
        GetNode().Destroy();
        return;
    }
    const Vec3 position = target->Position();
    UiRect::Of(GetNode()).SetAnchoredPosition({position.x, position.z});
    GetNode().SetLocalEulerAngles({0, 0, -target->EulerAngles().y});
    // On a sheet scaled to 2 the mark gets 0.5, and the two cancel out.
    if (const Ref<Node> sheet = GetNode().Parent())
        GetNode().SetLocalScale(Vec3(1 / sheet->LocalScale().x));
}

} // namespace game
