/*
 * Keeps one camera record for each of the two maps and hands them out by reference, so a caller
 * sees later changes. The small map's position is brought up to date when it is asked for, while
 * the large map's is a snapshot taken on opening. Marks are looked up by id in a list read once,
 * on the first question.
 */
#include "game/events/freeride/minimap_service.h"

#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "game/core/storage/settings_assistant.h"

namespace game {

const MiniMapService::MapCamera& MiniMapService::GetMinimapCamera() {
    // Once the target is gone, the last position stays, so the map does not jump.
    if (minimapCamera.target)
        minimapCamera.position = minimapCamera.target->Position();
    return minimapCamera;
}

const MiniMapService::MapCamera& MiniMapService::SetPlayerCarToMinimapCamera(const Node& playerTarget) {
    minimapCamera.target = playerTarget;
    minimapCamera.fieldOfView = gameplayFieldOfView;
    return GetMinimapCamera();
}

const MiniMapService::MapCamera& MiniMapService::SetFullscreenCameraToMapState() {
    fullscreenCamera.fieldOfView = SettingsAssistant::MapFieldOfView.Get();
    // Asks the target itself, as the position stored for the small map may be from an earlier
    // call.
    fullscreenCamera.position = minimapCamera.target ? minimapCamera.target->Position() : Vec3(0);
    return fullscreenCamera;
}

void MiniMapService::KeepFullscreenState(Vec3 position, float fieldOfView) {
    fullscreenCamera.position = position;
    fullscreenCamera.fieldOfView = fieldOfView;
    SettingsAssistant::MapFieldOfView.Set(fieldOfView);
}

std::optional<MinimapIconParam> MiniMapService::GetIconParamsByID(std::string_view id) {
    if (!db)
        db = MinimapIconsDB::Load();
    const auto found = std::ranges::find(db->minimapIconParams, id, &MinimapIconParam::id);
    if (found != db->minimapIconParams.end())
        return *found;
    LogError("Icon: {} is not found", id);
    return std::nullopt;
}

} // namespace game
