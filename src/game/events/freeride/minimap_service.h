#pragma once

#include "engine/math/math.h"
#include "game/api/services.h"
#include "game/events/freeride/minimap_icons_db.h"
#include "game/prelude.h"

namespace engine {
class Node;
}

namespace game {

/// Where the two maps of the city look, kept for the whole run. The small map follows the car that it is given;
/// the large one opens on that car, or on the middle of the world before there is one, as far out as the player
/// last left it.
class MiniMapService final : public IService {
public:
    /// What a map shows: the ground around `position`, `fieldOfView` metres across.
    struct MapCamera {
        Ref<const Node> target; ///< followed while it stands
        Vec3 position{0};
        float fieldOfView = 0;
    };

    static float FullscreenFieldOfView() { return fullscreenFieldOfView; }

    /// Where the small map looks now.
    const MapCamera& GetMinimapCamera();
    const MapCamera& GetFullscreenMapCamera() const { return fullscreenCamera; }
    /// The small map follows it from now on.
    const MapCamera& SetPlayerCarToMinimapCamera(const Node& playerTarget);
    /// Puts the large map on what the small one follows, as far out as it was stored.
    const MapCamera& SetFullscreenCameraToMapState();
    /// Stores how far out the large map was left, for the next time it opens.
    void KeepFullscreenState(Vec3 position, float fieldOfView);

    /// How a kind of thing is marked on the maps; a logged error and nothing for a kind that content lacks.
    std::optional<MinimapIconParam> GetIconParamsByID(std::string_view id);

private:
    static constexpr float gameplayFieldOfView = 315;
    static constexpr float fullscreenFieldOfView = 350;

    MapCamera minimapCamera{.fieldOfView = gameplayFieldOfView};
    MapCamera fullscreenCamera{.fieldOfView = fullscreenFieldOfView};
    std::optional<MinimapIconsDB> db; ///< read when first asked
};

} // namespace game
