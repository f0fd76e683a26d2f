#include "game/app/startup/launch.h"

namespace game {

Application::Settings Launch::EngineSettings(const Options& options) {
    return {
        .window = {.title = "Curbhop", .size = options.windowSize, .offscreen = options.offscreen},
        .dataFolder = options.dataFolder,
    };
}

Launch::Launch(const Options& options)
    : application(EngineSettings(options)),
      bootstrapper(options.serverUrl, options.serverName.empty() ? options.serverUrl : options.serverName) {}

Launch::~Launch() {
    application.ShutDown(); // while the services and managers that the scenes use are still there
}

} // namespace game
