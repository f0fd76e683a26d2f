#pragma once

#include <memory>
#include <span>

namespace engine {

enum class SoundOutput {
    Speakers, ///< falls back to `None` on a machine without a sound device
    Loopback, ///< mixed only on request, into memory
    None,
};

/// The connection to whatever mixes and plays the voices. While it is open, `Voice`s can be made.
class SoundDevice {
public:
    static constexpr int loopbackRate = 48'000;

    explicit SoundDevice(SoundOutput output);
    ~SoundDevice();

    bool IsOpen() const { return handles != nullptr; }
    /// For the loopback output: mixes the next stretch of stereo sound.
    void Mix(std::span<float> stereo);

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
};

} // namespace engine
