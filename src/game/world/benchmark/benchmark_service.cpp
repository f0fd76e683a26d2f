/*
 * Collects the machine's facts, the build's commit and a run's metrics into one record and sends
 * it to the server. SendReport reads the device anew when it is called and passes the reply's text
 * on to its caller.
 */
#include "game/world/benchmark/benchmark_service.h"

#include "engine/platform/device.h"
#include "engine/render/renderer.h"
#include "game/ui/status/version_text.h"

namespace game {

BenchmarkDeviceData BenchmarkDeviceData::Read() {
    const engine::DeviceFacts device = engine::ReadDeviceFacts();
    const Renderer::Device graphics = Renderer::Get().GraphicsDevice();
    return {
        .deviceModel = device.model,
        .deviceName = device.name,
        .operatingSystem = device.operatingSystem,
        .processorType = device.processor,
        .processorCount = device.processorCount,
        .systemMemorySize = device.memoryMb,
        .graphicsDeviceName = graphics.name,
        .graphicsDeviceVendor = graphics.vendor,
    };
}

Task<std::string> BenchmarkService::SendReport(int durationInSec, FpsMetrics metrics) {
    // `time` is left to its initializer, so it holds the UTC moment at which the report is built.
    const BenchmarkReport report{
        .commitId = VersionText::GetCommitID(),
        .platform = engine::ReadDeviceFacts().platform,
        .durationInSec = durationInSec,
        .device = BenchmarkDeviceData::Read(),
        .metrics = metrics,
    };
    // `report` is a local of the coroutine and so outlives the awaited send.
    co_return co_await client->SendAsync<std::string>("benchmark/report", report);
}

} // namespace game
