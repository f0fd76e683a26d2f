#include "game/ui/theme/interface_sounds.h"

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/base/text/enum_name.h"
#include "engine/ui/events/focus.h"

namespace game::theme {
namespace {

/// Outlasts the screens, so that a button which closes its own is still heard.
class InterfaceSpeaker final : public AudioSource {
public:
    static InterfaceSpeaker& Get() {
        static Ref<InterfaceSpeaker> speaker;
        if (!speaker) {
            Node& node = Node::Create("Interface sounds");
            node.KeepAcrossScenes();
            speaker = node.AddComponent<InterfaceSpeaker>();
        }
        return *speaker;
    }

    void Sound(theme::Sound sound) {
        if (!clips.contains(sound))
            clips[sound] = Assets::Require<AudioClip>(AddressOf(sound));
        PlayOneShot(clips[sound]);
    }

private:
    void Awake() override {
        group = Audio::Get().Group("Master/UISounds");
        ignoresGlobalPause = true;
        if (Focus* focus = Focus::Find())
            focus->onNavigated.Subscribe(Bind(this, [this] { Sound(theme::Sound::Focus); }));
    }

    std::map<theme::Sound, std::shared_ptr<AudioClip>> clips;
};

} // namespace

std::string AddressOf(Sound sound) {
    return "Sounds/Ui/" + EnumName(sound);
}

void Play(Sound sound) {
    if (Audio::Find())
        InterfaceSpeaker::Get().Sound(sound);
}

void SoundNavigation() {
    if (Audio::Find())
        InterfaceSpeaker::Get();
}

} // namespace game::theme
