#include "game/garage/showroom_scenes.h"

#include "engine/assets/templates.h"
#include "engine/audio/audio.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/lighting/environment.h"
#include "engine/render/model.h"
#include "game/core/layers.h"
#include "game/garage/decor/customized_garage_controller.h"
#include "game/garage/my_garage_studios_controller.h"
#include "game/vehicle/place/car_manager.h"
#include "game/world/cameras/garage_camera_controller.h"
#include "game/world/city/street_furniture.h"
#include "game/world/gizmo/accessories_gizmos.h"

namespace game {

Node& AddShowroomStage(Node& root) {
    root.AddChild("Ground").AddComponent<BoxCollider>(Vec3(60, 1, 60), Vec3(0, -0.5f, 0));

    Node& eye = root.AddChild("Camera");
    eye.SetLocalEulerAngles({7, 228, 0});
    eye.AddComponent<AudioListener>();
    auto& camera = eye.AddComponent<Camera>();
    camera.lens.fieldOfView = 38;
    camera.cullingMask = LayerMask::All().Without(layers::night).Without(Layer::UI);

    auto& orbit = eye.AddComponent<GarageCameraOrbit>();
    orbit.SetPressetData({{0, 0.6f, 0}, {8, 17}});
    orbit.oval = {0.56f, 0.6f, 0.6f};
    orbit.currentDistance = 12.5f;
    orbit.verticalAngleRestriction = {1, 30};
    return eye;
}

namespace {

/// A studio lit as cars are photographed: long soft boxes above and on either side, walls of one tone.
SceneEnvironmentData Studio(SceneEnvironment environment, std::string model, Color walls, Color button) {
    Sky sky = Atmosphere::Studio().sky;
    sky.horizon = walls;
    // From as low as this camera stands, full boxes would turn a whole bonnet white.
    for (SoftBox& box : sky.softBoxes)
        box.intensity *= 0.5f;
    return {.studioGoAssetRef = std::move(model),
            .skyMaterial = sky,
            .environment = environment,
            .studioColor = button,
            .ambientLightColor = Atmosphere::Studio().ambient.equator};
}

void BuildGarage(Node& root) {
    Node& eye = AddShowroomStage(root);
    eye.AddComponent<GarageCameraManager>();
    eye.AddComponent<GarageCameraController>();
    // The placing tool of every editor that works on the car in the studio
    eye.AddComponent<AccessoriesGizmos>().CameraOrbit = eye.GetComponent<GarageCameraOrbit>();
    root.AddComponent<CarManager>();

    Node& studios = root.AddChild("Studios");
    studios.AddComponent<Environment>(Atmosphere::Studio());
    auto& controller = studios.AddComponent<GarageStudiosController>();
    controller.environmentsList = {
        Studio(SceneEnvironment::GARAGE, "Studios/Garage", Color::Rgb(0x96786a), Color::Rgb(0xa8674a)),
        Studio(SceneEnvironment::BLUE_TUNING, "Studios/Blue", Color::Rgb(0x5878b0), Color::Rgb(0x4c7cc8)),
        Studio(SceneEnvironment::ORANGE_TUNING, "Studios/Orange", Color::Rgb(0xc08450), Color::Rgb(0xe8903c)),
        Studio(SceneEnvironment::GRAY_GRADIENT, "Studios/Gray", Color::Rgb(0x8c8c92), Color::Rgb(0xb0b0b4)),
    };
    studios.AddComponent<MyGarageStudiosController>().studiosController = controller;

    Node& decor = root.AddChild("Decor");
    auto& mine = decor.AddComponent<MyCustomizedGarageController>();
    // Visits are never initialised, so the one they hide while they stand is given here.
    decor.AddComponent<CustomizedGarageController>().myGarageController = mine;
}

const Template garage("Scenes/Garage", Node::Builder(&BuildGarage));

} // namespace

} // namespace game
