/*
 * Keeps one model camera in a static reference, shared by all callers, and sets whether its node
 * is active on each call.
 */
#include "game/ui/helpers/ui_3d_camera.h"

#include "engine/ui/graphics/model_camera.h"

namespace game {

Camera& UI3DCamera(bool active) {
    static Ref<Camera> camera;
    if (!camera) {
        camera = ModelCamera::Create();
        camera->GetNode().KeepAcrossScenes();
    }
    camera->GetNode().SetActive(active);
    return *camera;
}

} // namespace game
