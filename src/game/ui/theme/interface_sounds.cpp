/*
 * Plays interface clips through one speaker, which is made at the first use and kept across
 * scenes. Without a sound system the speaker is never made and the calls do nothing. Making it
 * also subscribes it to the focus, which is why SoundNavigation only has to fetch it.
 */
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

    void Sound(const std::string& address) {
        // A clip is required from the assets once and then kept by its address for as long as the
        // speaker lives.
        if (!clips.contains(address))
            clips[address] = Assets::Require<AudioClip>(address);
        PlayOneShot(clips[address]);
    }

private:
    void Awake() override {
        group = Audio::Get().Group("Master/UISounds");
        ignoresGlobalPause = true;
        // Looked up only here, so the Focus has to exist before the speaker is first fetched.
        if (Focus* focus = Focus::Find())
            focus->onNavigated.Subscribe(Bind(this, [this, focus] {
                const Ref<Node> selected = focus->Selected();
                // A control with a sound of its own is left out, or both would be heard; losing
                // the selection altogether still plays the theme's sound.
                if (!selected || !selected->GetComponent<OwnSelectionSound>())
                    Sound(AddressOf(theme::Sound::Focus));
            }));
    }

    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
};

} // namespace

std::string AddressOf(Sound sound) {
    return "Sounds/Ui/" + EnumName(sound);
}

void Play(Sound sound) {
    Play(AddressOf(sound));
}

void Play(const std::string& clipAddress) {
    if (Audio::Find())
        InterfaceSpeaker::Get().Sound(clipAddress);
}

void SoundNavigation() {
    if (Audio::Find())
        InterfaceSpeaker::Get();
}

} // namespace game::theme
