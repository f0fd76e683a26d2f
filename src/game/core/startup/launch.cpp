/*
 * Turns the launch options into engine settings, starts the application with them and then binds
 * the server configuration for the rest of the game.
 */
#include "game/core/startup/launch.h"

#include "game/core/config/server_config_provider.h"
#include "game/core/registry/registries.h"

namespace game {

Application::Settings Launch::EngineSettings(const Options& options) {
    return {
        .window = {.title = "Curbhop", .size = options.windowSize, .offscreen = options.offscreen},
        .dataFolder = options.dataFolder,
    };
}

Launch::Launch(const Options& options) : application(EngineSettings(options)) {
    const auto servers = std::make_shared<ServerConfigProvider>(ServerConfigProvider::Load());
    // Set before the binding, so whoever fetches the provider from the container already sees the
    // chosen server.
    servers->UseApiServer(options.serverUrl);
    Container::Bind(servers);
}

} // namespace game
