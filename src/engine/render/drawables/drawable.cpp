/*
 * Answers visibility by asking the enabled cameras in turn, stopping at the first whose layer mask
 * and view both admit the drawable.
 */
#include "engine/render/drawables/drawable.h"

#include "engine/render/camera.h"
#include "engine/scene/node.h"

namespace engine {

bool Drawable::IsVisible() const {
    return IsActiveAndEnabled() && std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
               return camera->cullingMask.Contains(GetNode().GetLayer()) && camera->Sees(WorldBounds());
           });
}

} // namespace engine
