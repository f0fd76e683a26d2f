#include "engine/audio/output/sound_device.h"

#include "engine/base/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {

struct SoundDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    ~Handles() {
        alcMakeContextCurrent(nullptr);
        if (context)
            alcDestroyContext(context);
        if (device)
            alcCloseDevice(device);
    }
};

SoundDevice::SoundDevice(SoundOutput output) {
    if (output == SoundOutput::None)
        return;
    const bool isLoopback = output == SoundOutput::Loopback;
    const ALCint loopbackFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,
                                     ALC_FREQUENCY,
                                     loopbackRate,
                                     0};

    handles = std::make_unique<Handles>();
    handles->device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (handles->device)
        handles->context = alcCreateContext(handles->device, isLoopback ? loopbackFormat : nullptr);
    if (!handles->context || !alcMakeContextCurrent(handles->context)) {
        LogWarning("There is no sound device, so the game will be silent");
        handles.reset();
        return;
    }
    alDistanceModel(AL_NONE); // sources work out their own loudness
}

SoundDevice::~SoundDevice() = default;

void SoundDevice::Mix(std::span<float> stereo) {
    alcRenderSamplesSOFT(handles->device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

} // namespace engine
