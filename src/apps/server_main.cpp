/*
 * Runs the game's server until it is told to stop. The options start from the settings' defaults;
 * after parsing, the callback checks them, converts units and the address, prepares the process,
 * and blocks the stop signals before the server starts. Then it prints the server's URL and waits
 * for SIGINT or SIGTERM, after which the server is destroyed on the way out.
 */
#include "engine/base/system/command_line.h"
#include "engine/base/text/text.h"
#include "server/server.h"

#include <malloc.h>
#include <sys/resource.h>

#include <csignal>

namespace {

void ReadAddress(const std::string& address, server::HttpServer::Settings& http) {
    // The last colon splits off the port, because an IPv6 host has colons of its own.
    const size_t colon = address.rfind(':');
    // Without a colon, npos + 1 is 0 and the whole text is read as the port; the check below still
    // refuses it.
    const std::optional<uint16_t> port = engine::ParseNumber<uint16_t>(address.substr(colon + 1));
    if (colon == 0 || colon == address.npos || !port)
        throw engine::UsageError{"--listen takes HOST:PORT, such as 0.0.0.0:8470"};

    // For [::1]:8470 the colon is at 5, so three characters from 1 give ::1 without the brackets.
    const bool bracketed = address.starts_with('[') && address[colon - 1] == ']';
    http.host = bracketed ? address.substr(1, colon - 2) : address.substr(0, colon);
    http.port = *port;
}

/// Each connection takes a descriptor, and the usual limit of 1024 would come first.
void RaiseDescriptorLimit(int connections) {
    constexpr rlim_t forFiles = 64; // the database, its journal, the log
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    // Raises the soft limit, up to the hard one, and never lowers it. For 5000 connections, a soft
    // limit of 1024 and a hard one of 4096 give 4096. If a call fails, the server starts with the
    // old limit.
    limit.rlim_cur = std::max(limit.rlim_cur, std::min(limit.rlim_max, static_cast<rlim_t>(connections) + forFiles));
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// A body or a parsed request of a few MiB is freed soon after; given back to the system at once, it leaves no
/// hole behind. Otherwise the allocator raises this threshold to the largest block freed so far, and keeps them.
void KeepLargeBlocksApart() {
    constexpr int largeBlock = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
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
    std::string contentFolder;
    std::string certificate;
    std::string key;
    engine::CommandLine commandLine("curbhop-server", "Keeps the accounts, cars and clubs of Curbhop's players.");
    commandLine.Option("--listen", address, "HOST:PORT to listen on; by default a free port of this machine only");
    commandLine.Option("--data-dir", dataFolder, "Where the database and the token key are kept");
    commandLine.Option("--content-dir", contentFolder,
                       "Where the prices and rules are read from; by default the game's");
    commandLine.Option("--tls-cert", certificate, "A PEM certificate chain, to serve HTTPS");
    commandLine.Option("--tls-key", key, "The certificate's PEM private key");
    server::Server::Settings settings;
    // The option counts in KiB, the setting in bytes, so the value is shifted down here and back
    // up after parsing.
    int storageObjectKiB = static_cast<int>(settings.limits.storageObjectBytes >> 10);
    commandLine.Option("--most-connections", settings.http.mostConnections, "Open connections at once");
    commandLine.Option("--most-connections-per-address", settings.http.mostConnectionsPerAddress,
                       "Open connections at once from one address");
    commandLine.Option("--storage-objects", settings.limits.storageObjects,
                       "Storage objects that each player may keep");
    commandLine.Option("--storage-object-kib", storageObjectKiB, "The largest value of a storage object, in KiB");
    commandLine.Option("--backend-hash-key", settings.backendHashKey,
                       "What the game keys a player's backend custom id with; the same in every game that plays here");
    commandLine.Option("--reports-per-day", settings.limits.reportsPerDay,
                       "Feedback and benchmark reports that each player may send in 24 hours");
    int signedCartMinutes =
        static_cast<int>(std::chrono::duration_cast<std::chrono::minutes>(settings.limits.signedCartLife).count());
    commandLine.Option("--priced-carts", settings.limits.signedCarts,
                       "Priced carts that each player may still pay with, the newest");
    commandLine.Option("--priced-cart-minutes", signedCartMinutes, "How long a priced cart may be paid with");

    return commandLine.Run(argc, argv, [&] {
        if (settings.backendHashKey.empty())
            throw engine::UsageError{"--backend-hash-key takes a text"};
        // True when just one of the two is given.
        if (certificate.empty() != key.empty())
            throw engine::UsageError{"--tls-cert and --tls-key go together"};
        // Checked before the casts below, where a negative size would turn into a huge one.
        if (std::min({settings.http.mostConnections, settings.http.mostConnectionsPerAddress, storageObjectKiB,
                      settings.limits.storageObjects, settings.limits.reportsPerDay, settings.limits.signedCarts,
                      signedCartMinutes}) < 1)
            throw engine::UsageError{"each limit takes a whole number from 1"};
        settings.dataFolder = dataFolder.empty() ? engine::DefaultDataFolder("curbhop") : engine::Path(dataFolder);
        if (!contentFolder.empty())
            settings.contentFolder = contentFolder;
        settings.http.tlsCertificate = certificate;
        settings.http.tlsKey = key;
        settings.limits.storageObjectBytes = static_cast<size_t>(storageObjectKiB) << 10;
        settings.limits.signedCartLife = std::chrono::minutes(signedCartMinutes);
        ReadAddress(address, settings.http);
        RaiseDescriptorLimit(settings.http.mostConnections);
        KeepLargeBlocksApart();

        // The server's threads inherit the mask. Without it a signal could end the process at
        // once, and the server would not be destroyed.
        const sigset_t stopSignals = BlockStopSignals();
        const server::Server server(settings);
        // With port 0 the system picks the port, so this line is how the caller learns it. It is
        // flushed because a pipe would hold it back while sigwait blocks.
        fmt::print("{}\n", server.Url());
        std::fflush(stdout);

        int received = 0;
        // sigwait gives 0 once a signal has come, which becomes the callback's result; then
        // server, a local, is destroyed.
        return sigwait(&stopSignals, &received);
    });
}
