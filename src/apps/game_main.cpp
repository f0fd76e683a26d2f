#include "engine/base/log.h"
#include "engine/base/system/command_line.h"
#include "engine/platform/application.h"
#include "server/server.h"

int main(int argc, char** argv) {
    std::string dataOption;
    std::string serverUrl;
    engine::CommandLine commandLine("curbhop", "Drive, tune and hop cars with hydraulic suspension.");
    commandLine.Option("--data-dir", dataOption, "Where progress and settings are kept");
    commandLine.Option("--server", serverUrl, "The URL of a server to play on, instead of the game's own");

    return commandLine.Run(argc, argv, [&] {
        if (!serverUrl.empty() && !serverUrl.starts_with("http://") && !serverUrl.starts_with("https://"))
            throw engine::UsageError{"--server takes a URL that starts with http:// or https://"};
        const engine::Path dataFolder =
            dataOption.empty() ? engine::DefaultDataFolder("curbhop") : engine::Path(dataOption);

        std::optional<server::Server> ownServer;
        if (serverUrl.empty())
            serverUrl = ownServer.emplace(server::Server::Settings{.dataFolder = dataFolder}).Url();
        engine::LogInfo("Playing on {}", serverUrl);

        engine::Application application({.window = {.title = "Curbhop"}, .dataFolder = dataFolder});
        application.Run();
        return 0;
    });
}
