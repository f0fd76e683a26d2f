#include "engine/base/system/command_line.h"
#include "engine/base/text/text.h"
#include "server/server.h"

#include <csignal>

namespace {

void ReadAddress(const std::string& address, server::HttpServer::Settings& http) {
    const size_t colon = address.rfind(':');
    const std::optional<uint16_t> port = engine::ParseNumber<uint16_t>(address.substr(colon + 1));
    if (colon == 0 || colon == address.npos || !port)
        throw engine::UsageError{"--listen takes HOST:PORT, such as 0.0.0.0:8470"};

    const bool bracketed = address.starts_with('[') && address[colon - 1] == ']';
    http.host = bracketed ? address.substr(1, colon - 2) : address.substr(0, colon);
    http.port = *port;
}

/// Call before any thread starts, so that the signals reach only whoever waits for them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv) {
    std::string address = "127.0.0.1:0";
    std::string dataFolder;
    std::string certificate;
    std::string key;
    engine::CommandLine commandLine("curbhop-server", "Keeps the accounts, cars and clubs of Curbhop's players.");
    commandLine.Option("--listen", address, "HOST:PORT to listen on; by default a free port of this machine only");
    commandLine.Option("--data-dir", dataFolder, "Where the database and the token key are kept");
    commandLine.Option("--tls-cert", certificate, "A PEM certificate chain, to serve HTTPS");
    commandLine.Option("--tls-key", key, "The certificate's PEM private key");

    return commandLine.Run(argc, argv, [&] {
        if (certificate.empty() != key.empty())
            throw engine::UsageError{"--tls-cert and --tls-key go together"};
        server::Server::Settings settings{
            .dataFolder = dataFolder.empty() ? engine::DefaultDataFolder("curbhop") : engine::Path(dataFolder),
            .http = {.tlsCertificate = certificate, .tlsKey = key},
        };
        ReadAddress(address, settings.http);

        const sigset_t stopSignals = BlockStopSignals();
        const server::Server server(settings);
        fmt::print("{}\n", server.Url());
        std::fflush(stdout);

        int received = 0;
        return sigwait(&stopSignals, &received);
    });
}
