#include "engine/base/system/command_line.h"
#include "game/core/startup/launch.h"

int main(int argc, char** argv) {
    std::string dataFolder;
    game::Launch::Options options;
    engine::CommandLine commandLine("curbhop", "Drive, tune and hop cars with hydraulic suspension.");
    commandLine.Option("--data-dir", dataFolder, "Where progress and settings are kept");
    commandLine.Option("--server", options.serverUrl, "The address of the server to play on");

    return commandLine.Run(argc, argv, [&] {
        options.dataFolder = dataFolder.empty() ? engine::DefaultDataFolder("curbhop") : engine::Path(dataFolder);
        const game::Launch launch(options);
        engine::Application::Get().Run();
        return 0;
    });
}
