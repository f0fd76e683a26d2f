#pragma once

#include "game/api/services.h"
#include "game/world/benchmark/fps_analyzer.h"

namespace game {

/// The machine that a benchmark ran on.
struct BenchmarkDeviceData {
    std::string deviceModel;
    std::string deviceName;
    std::string operatingSystem;
    std::string processorType;
    int processorCount = 0;
    int systemMemorySize = 0; ///< MB
    std::string graphicsDeviceName;
    std::string graphicsDeviceVendor;
    int graphicsMemorySize = 0; ///< MB; 0 where the driver does not say

    /// Of this machine.
    static BenchmarkDeviceData Read();

    void Describe(Fields& fields) {
        fields("deviceModel", deviceModel);
        fields("deviceName", deviceName);
        fields("operatingSystem", operatingSystem);
        fields("processorType", processorType);
        fields("processorCount", processorCount);
        fields("systemMemorySize", systemMemorySize);
        fields("graphicsDeviceName", graphicsDeviceName);
        fields("graphicsDeviceVendor", graphicsDeviceVendor);
        fields("graphicsMemorySize", graphicsMemorySize);
    }
};

struct BenchmarkReport {
    DateTime time = DateTime::UtcNow();
    std::string commitId;
    std::string platform;
    int durationInSec = 0;
    BenchmarkDeviceData device;
    FpsMetrics metrics;

    void Describe(Fields& fields) {
        fields("time", time);
        fields("commitId", commitId);
        fields("platform", platform);
        fields("durationInSec", durationInSec);
        fields("device", device);
        fields("metrics", metrics);
    }
};

/// Hands a run's results to the developers, through the server.
class BenchmarkService final : public IApiService {
public:
    /// Empty when the server did not take it.
    Task<std::string> SendReport(int durationInSec, FpsMetrics metrics);
};

} // namespace game
