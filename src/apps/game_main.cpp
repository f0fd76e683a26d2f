#include "engine/base/system/command_line.h"
#include "engine/platform/application.h"

int main(int argc, char** argv) {
    std::string dataFolder;
    engine::CommandLine commandLine("curbhop", "Drive, tune and hop cars with hydraulic suspension.");
    commandLine.Option("--data-dir", dataFolder, "Where progress and settings are kept");

    return commandLine.Run(argc, argv, [&] {
        engine::Application application({
            .window = {.title = "Curbhop"},
            .dataFolder = dataFolder.empty() ? engine::DefaultDataFolder("curbhop") : engine::Path(dataFolder),
        });
        application.Run();
        return 0;
    });
}
