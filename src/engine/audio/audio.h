#pragma once

#include "engine/async/main_loop.h"
#include "engine/audio/mixer_group.h"
#include "engine/audio/output/sound_device.h"
#include "engine/scene/component.h"

#include <map>
#include <string>

namespace engine {

class AudioSource;

/// Puts the ears on its node. Of several, the one that was enabled last hears; with none, the origin does.
class AudioListener : public Component {
    void OnEnable() override;
};

/// The sound system: the device, the mixer and the playing sources. Sound runs on real time, whatever the time
/// scale; and it runs just the same without a device, so that the game can go by it.
class Audio : public Singleton<Audio> {
public:
    explicit Audio(SoundOutput output) : device(output) {}

    /// The mixer group at a path such as "Master/Vehicle/Engine", made with those above it on first use.
    std::shared_ptr<MixerGroup> Group(std::string_view path);

    /// Holds every source where it is, except those that ignore it.
    bool paused = false;
    SoundDevice device;

private:
    friend class AudioListener;
    friend class AudioSource;

    void Update();

    std::map<std::string, std::shared_ptr<MixerGroup>, std::less<>> groups;
    std::vector<Ref<AudioListener>> listeners;
    std::vector<Ref<AudioSource>> sounding;
    PhaseHook hook{Phase::Present, [this] { Update(); }};
};

} // namespace engine
