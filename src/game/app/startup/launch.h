#pragma once

#include "engine/platform/application.h"
#include "game/app/startup/main_bootstrapper.h"

namespace game {

/// The whole game, from its window up. Whoever holds it runs the frames: the game's `main` by the wall clock, and
/// the driver by its script.
class Launch {
public:
    struct Options {
        Path dataFolder;
        std::string serverUrl;  ///< of the API
        std::string serverName; ///< for one whose address differs from run to run
        IVec2 windowSize{1280, 720};
        bool offscreen = false;
    };

    /// The engine as the game sets it up, for running it without the game.
    static Application::Settings EngineSettings(const Options& options);

    explicit Launch(const Options& options);
    ~Launch();

private:
    Application application;
    MainBootstrapper bootstrapper;
};

} // namespace game
