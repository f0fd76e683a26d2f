/*
 * Runs a map that follows the minimap camera's position and the driving camera's heading. Update
 * moves the zoom while a key is held, and LateUpdate sets the centre before PlaceSheet is given
 * the turn.
 */
#include "game/events/freeride/screens/minimap_small.h"

#include "engine/async/time.h"
#include "engine/input/input.h"
#include "game/events/freeride/minimap_service.h"
#include "game/ui/kit/kit.h"
#include "game/world/cameras/freeride_camera_manager.h"

namespace game {

void MinimapSmall::Layout(MinimapSmall& view) {
    CityMapView::Layout(view, {}, {});
    view.navigation.mode = Navigation::Mode::None;
}

void MinimapSmall::ZoomIn() {
    // The step follows the frame time: at 60 frames a second it is 0.05, so the range from 0.5 to
    // 2 takes half a second.
    zoom = std::min(zoom + zoomSpeed * Time::Delta(), maxZoom);
}

void MinimapSmall::ZoomOut() {
    zoom = std::max(zoom - zoomSpeed * Time::Delta(), minZoom);
}

void MinimapSmall::Update() {
    const InputDevice& keyboard = Input::Get().Keyboard();
    if (keyboard["q"].pressed)
        ZoomIn();
    if (keyboard["e"].pressed)
        ZoomOut();
}

// The camera's heading is up, so what lies ahead of the view lies above the car.
void MinimapSmall::LateUpdate() {
    if (!ctx || !ctx->currentVehicle)
        return;
    const Vec3 followed = Services::Get<MiniMapService>()->GetMinimapCamera().position;
    // The map is flat: world x and z become its x and y, and height is dropped.
    centre = {followed.x, followed.z};
    PlaceSheet(AngleAxis(ctx->freerideCamera->GetNode().EulerAngles().y, axis::forward));
}

} // namespace game
