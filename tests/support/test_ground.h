#pragma once

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/base/system/folders.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_tree.h"
#include "game/core/registry/db.h"
#include "game/core/registry/registries.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/vehicle/controller/vehicle_controller_interface.h"
#include "game/vehicle/factory/vehicle_factory.h"
#include "game/vehicle/suspension/vehicle_suspension.h"
#include "support/input_rig.h"
#include "support/plain_car.h"

namespace testing_support {

/// Level ground with all that the game's cars need, and no window. It comes after a main loop and a scene tree,
/// which must be cleared before it goes. Its clock starts late enough for the hydraulics to have their full force.
struct TestGround {
    TestGround() {
        engine::Node::Create("Ground").AddComponent<engine::MeshCollider>(FlatMesh(40, 100));
        // Wheels are only posed while a camera sees their car.
        engine::Camera& camera = engine::Node::Create("Camera").AddComponent<engine::Camera>();
        camera.target = engine::Texture::RenderTarget({16, 16});
        camera.lens = {.orthographic = true, .orthographicSize = 2000};
        camera.GetNode().SetPose({0, 100, 0}, engine::LookRotation(engine::axis::down, engine::axis::forward));
        for (int frame = 0; frame < 40; ++frame)
            engine::MainLoop::Get().RunFrame(engine::MainLoop::longestFrame);
    }

    ~TestGround() { game::ManagerLocator::Reset(); }

    /// A car for the player to drive.
    game::CarSettings& Spawn(std::shared_ptr<game::VehicleData> data, engine::Vec3 position = {0, 0.2f, 0}) const {
        const auto spawning = factory->CreateVehicleForSingleFreeride(std::move(data), position);
        while (!spawning.IsDone())
            engine::MainLoop::Get().RunFrame(0);
        return *spawning.Result();
    }

    game::CarSettings& SpawnStock(std::string_view carID, engine::Vec3 position = {0, 0.2f, 0}) const {
        return Spawn(game::VehicleFactory::LoadShopCarDataAsset(carID), position);
    }

    engine::TemporaryFolder folder;
    engine::StoredSettings settings{folder.path / "settings.json"};
    engine::Assets assets{engine::BakedFolder()};
    engine::Audio audio{engine::SoundOutput::None};
    engine::Physics physics;
    InputRig controls;
    game::DB databases;
    std::shared_ptr<game::VehicleFactory> factory = game::VehicleFactory::Install();
};

} // namespace testing_support
