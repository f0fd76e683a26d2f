#pragma once

#include "engine/async/background.h"
#include "engine/net/http_client.h"
#include "game/api/services.h"
#include "game/core/storage/serializers.h"
#include "support/scripted_server.h"
#include "support/test_ground.h"

#include <mutex>

namespace testing_support {

/// Cars as the garage builds them, whose accessory groups are still there to be edited, unlike those of a car in
/// the city. Their records come over HTTP from a stand-in for the server, so each car's record is a copy.
class Garage {
public:
    game::SpawnedVehicle Spawn(const TestGround& ground, const std::shared_ptr<game::VehicleData>& data,
                               engine::Vec3 position = {0, 0.2f, 0}) {
        {
            const std::scoped_lock lock(guard);
            record = game::ToJsonText(data, game::JsonSerializerSettingsProvider());
        }
        const auto spawning = ground.factory->CreateVehicleForGarage(data->vin, position);
        while (!spawning.IsDone()) {
            engine::Background::Get().WaitUntilFinished(60);
            engine::MainLoop::Get().RunFrame(0);
        }
        return spawning.Result();
    }

private:
    engine::HttpClient http;
    std::mutex guard;
    std::string record;
    ScriptedServer server{[this](const std::string&) {
        const std::scoped_lock lock(guard);
        return ScriptedServer::Reply(200, record);
    }};
    game::Services services{
        std::make_shared<game::APIClient>(server.Address(), game::JsonSerializerSettingsProvider())};
};

} // namespace testing_support
