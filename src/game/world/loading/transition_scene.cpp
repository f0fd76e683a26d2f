#include "game/world/loading/transition_scene.h"

#include "engine/assets/assets.h"
#include "engine/assets/templates.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/mesh_renderer.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/texture.h"
#include "game/prelude.h"

namespace game {
namespace {

// The shore is a picture with a clear sky, which fills the camera's height. Its horizon and the glitter on its water
// are painted for these angles.
constexpr float fieldOfView = 40;
constexpr float cameraPitch = -7.5f;
constexpr Vec2 sunPitchAndYaw{-3.2f, 13};
constexpr float shoreAspect = 2560.0f / 1080;
constexpr float shoreDistance = 10; // metres
constexpr float overscan = 1.005f;  // hides the edge, where the picture wraps around

Atmosphere Sunset() {
    Atmosphere sunset = Atmosphere::GoldenHour();
    sunset.sky.zenith = Color::Rgb(0x141c58);
    sunset.sky.horizon = Color::Rgb(0xe8785a);
    sunset.sky.glow = Color::Rgb(0xe88428);
    sunset.sky.brightness = 0.85f;
    sunset.sky.cloudLight = Color::Rgb(0xe8806c);
    sunset.sky.cloudShade = Color::Rgb(0x4a3468);
    sunset.sun.direction = FromEuler({sunPitchAndYaw, 0}) * axis::forward;
    sunset.fogDistance = infinity;
    return sunset;
}

void BuildScene(Node& root) {
    root.AddComponent<Environment>(Sunset());

    Node& eye = root.AddChild("Camera");
    eye.SetLocalEulerAngles({cameraPitch, 0, 0});
    eye.AddComponent<Camera>().lens.fieldOfView = fieldOfView;

    const float height = overscan * 2 * shoreDistance * std::tan(glm::radians(fieldOfView / 2));
    Node& shore = eye.AddChild("Shore", {0, 0, shoreDistance});
    shore.SetLocalScale({height * shoreAspect, height, 1});
    shore.AddComponent<MeshRenderer>(Mesh::Quad(), Material::Effect(Assets::Require<Texture>("Pictures/Shore")));
}

const Template registration(std::string("Scenes/") + TRANSITION_SCENE, Node::Builder(&BuildScene));

} // namespace
} // namespace game
