#include "game/world/audio/audio_effects_spawner.h"

namespace game {
namespace {

constexpr int poolDefaultCapacity = 20;
constexpr int poolMaxSize = 100;

} // namespace

void AudioEffectsSpawner::Awake() {
    ins = this;
    spawner.emplace([](Node& node) { node.AddComponent<AudioSource>(); }, GetNode(), poolDefaultCapacity, poolMaxSize);
}

void AudioEffectsSpawner::Play(Vec3 position, const AudioSettings& settings) {
    if (!settings.clip)
        return;
    const Ref<AudioSource> player = spawner->GetObjectFromPool();
    static_cast<AudioSettings&>(*player) = settings;
    player->GetNode().SetPosition(position);
    player->Play();
    CallAfter(settings.clip->Length(), Bind(this, [this, player] { spawner->ReturnObjectToPool(*player); }));
}

} // namespace game
