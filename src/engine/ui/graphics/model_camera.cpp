/*
 * Keeps an orthographic overlay camera fitted to the screen, and fits it again each frame in case
 * the size changed.
 */
#include "engine/ui/graphics/model_camera.h"

#include "engine/render/camera.h"
#include "engine/ui/ui.h"

namespace engine {

Camera& ModelCamera::Create(int order) {
    Node& node = Node::Create("Model camera");
    Camera& camera = node.AddComponent<Camera>();
    camera.role = Camera::Role::Overlay;
    camera.order = order;
    camera.cullingMask = {Layer::UI};
    camera.fog = false;
    camera.postEffects = false;
    // Added last, because enabling it runs `FitScreen`, which needs the camera to be there.
    node.AddComponent<ModelCamera>();
    return camera;
}

void ModelCamera::FitScreen() {
    const Vec2 screen = Ui::ScreenSize();
    GetNode().SetPosition({screen / 2.0f, -screen.y});
    GetNode().GetComponent<Camera>()->lens = {
        .nearClip = 1, .farClip = 2 * screen.y, .orthographic = true, .orthographicSize = screen.y / 2};
}

} // namespace engine
