#pragma once

#include "game/events/freeride/screens/city_map_view.h"

namespace game {

/// The corner map of driving: it stays on the car and turns with the camera, and Q and E zoom it while held.
class MinimapSmall final : public CityMapView {
public:
    static void Layout(MinimapSmall& view);

    void ZoomIn();
    void ZoomOut();

private:
    static constexpr float zoomSpeed = 3; ///< a second, while a key is held
    static constexpr float minZoom = 0.5f;
    static constexpr float maxZoom = 2;

    void Update() override;
    void LateUpdate() override;
};

} // namespace game
