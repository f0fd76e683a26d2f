#pragma once

#include "engine/async/background.h"
#include "engine/platform/application.h"
#include "game/api/session/auth_provider_device_id_service.h"
#include "game/core/registry/db.h"
#include "server/server.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace testing_support {

/// A fixture for services: the engine without a display, a real server, and a client that is signed in to it.
class ApiTest : public testing::Test {
protected:
    void SetUp() override {
        client->OnUnauthorized([this] { reports.push_back("unauthorized"); })
            .OnNetworkError([this](const std::string& message) { reports.push_back(message); })
            .OnServerError([this](const std::string& message) { reports.push_back(message); });
        SignInAs("first");
    }

    /// From now on the client speaks as that player, who is created if need be.
    void SignInAs(const std::string& player) {
        Await(Service<game::AuthProviderDeviceIDService>().LoginWithDeviceID("the-device-of-player-" + player));
    }

    template <class T>
    static T& Service() {
        return *game::Services::Get<T>();
    }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            engine::Background::Get().WaitUntilFinished(60);
            application.RunFrame(engine::Time::step);
        }
    }

    template <class T>
    T Await(const engine::Task<T>& task) {
        for (int frame = 0; frame < 600 && !task.IsDone(); ++frame)
            RunFrames();
        return task.Result();
    }

    const engine::TemporaryFolder folder;
    std::optional<server::Server> server{std::in_place, server::Server::Settings{folder.path / "server"}};
    engine::Application application{{.window = {.size = {64, 64}, .offscreen = true}, .dataFolder = folder.path}};
    game::DB db;
    const std::shared_ptr<game::APIClient> client =
        std::make_shared<game::APIClient>(server->Url(), game::JsonSerializerSettingsProvider());
    game::Services services{client};
    std::vector<std::string> reports; ///< what the client's handlers have heard
};

} // namespace testing_support
