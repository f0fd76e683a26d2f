/*
 * Starts the game with the folder and server given on the command line and runs it until the
 * application ends.
 */
#include "apps/whole_game.h"

int main(int argc, char** argv) {
    std::string dataFolder;
    game::Launch::Options options;
    engine::CommandLine commandLine("curbhop", "Drive, tune and hop cars with hydraulic suspension.");
    commandLine.Option("--data-dir", dataFolder, "Where progress and settings are kept");
    commandLine.Option("--server", options.serverUrl, "The URL of a server to play on, instead of the game's own");

    return commandLine.Run(argc, argv, [&] {
        options.dataFolder = dataFolder.empty() ? engine::DefaultDataFolder("curbhop") : engine::Path(dataFolder);
        // The game is made before Application::Get is used and stays alive through Run.
        const WholeGame game(options);
        engine::Application::Get().Run();
        return 0;
    });
}
