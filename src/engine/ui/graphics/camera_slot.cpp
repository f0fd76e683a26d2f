/*
 * Has overlay cameras drawn once the rectangle's children are painted.
 */
#include "engine/ui/graphics/camera_slot.h"

#include "engine/ui/graphics/painter.h"

namespace engine {

void CameraSlot::PaintOver(Painter& painter) {
    painter.DrawCameras(upToOrder);
}

} // namespace engine
