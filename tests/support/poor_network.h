#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>

namespace testing_support {

/// A go-between for a server on this machine that makes its WebSockets as poor as a mobile network: every frame, in
/// both directions, comes late by a delay that varies, and some binary frames, which carry the car stream, never come
/// at all. A frame is dropped whole, so the connection never sees half of one, and what does come keeps its order,
/// as on one TCP connection. Requests that are no WebSocket pass straight through.
class PoorNetwork {
public:
    struct Settings {
        double delay = 0.15;      ///< seconds, on average
        double jitter = 0.05;     ///< seconds either way
        double binaryLoss = 0.05; ///< the share of binary frames that is lost
        uint32_t seed = 1;
    };

    PoorNetwork(const std::string& serverUrl, Settings settings);
    ~PoorNetwork();
    PoorNetwork(const PoorNetwork&) = delete;
    PoorNetwork& operator=(const PoorNetwork&) = delete;

    /// Such as "http://127.0.0.1:40123", to give the game in place of the server's.
    std::string Url() const;

    std::atomic<int> binaryFrames = 0; ///< that came to it, lost or not
    std::atomic<int> lostFrames = 0;

    struct Link;

private:
    void Accept(const std::stop_token& stop);
    double Chance(); ///< from 0 to 1

    Settings settings;
    uint16_t serverPort;
    int listener;
    uint16_t port = 0;
    std::mutex mutex;
    std::mt19937 random;
    std::list<std::shared_ptr<Link>> links;
    std::jthread acceptor; ///< last, so that it stops first
};

} // namespace testing_support
