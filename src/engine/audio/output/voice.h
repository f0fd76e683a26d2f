#pragma once

#include "engine/audio/sample_stream.h"
#include "engine/math/math.h"

#include <memory>
#include <vector>

namespace engine {

/// One stream playing on the open `SoundDevice`, which it keeps fed a little ahead of time.
class Voice {
public:
    struct Mix {
        float gain = 1;
        float pitch = 1;
        Vec3 direction = axis::forward; ///< as the listener faces; only mono sound is panned
        bool loop = false;
        bool paused = false;
    };

    /// `lead` is in seconds: more rides out longer stalls, less lets a synthesiser answer sooner.
    Voice(std::unique_ptr<SampleStream> stream, float lead);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Call every frame.
    void Update(const Mix& mix);

private:
    void Feed(const Mix& mix);
    size_t ReadPiece(bool loop);

    std::unique_ptr<SampleStream> stream;
    std::vector<float> piece;
    unsigned source = 0; ///< 0 when the device has no voice to spare
    std::vector<unsigned> buffers;
    std::vector<unsigned> idleBuffers;
};

} // namespace engine
