/*
 * Keeps the mixer groups by path and, on each Update, lets the sounding sources advance as heard
 * from the last listener in the list.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace engine {

void AudioListener::OnEnable() {
    // Removed first, so that a listener enabled again moves to the back, where Update looks for
    // the ears.
    std::erase(Audio::Get().listeners, Ref(this));
    Audio::Get().listeners.emplace_back(this);
}

std::shared_ptr<MixerGroup> Audio::Group(std::string_view path) {
    if (const auto found = groups.find(path); found != groups.end())
        return found->second;
    const size_t slash = path.rfind('/');
    const auto parent = slash == path.npos ? nullptr : Group(path.substr(0, slash));
    return groups.emplace(path, std::make_shared<MixerGroup>(parent)).first->second;
}

void Audio::Update() {
    std::erase_if(listeners, [](const Ref<AudioListener>& each) { return !each || !each->IsActiveAndEnabled(); });
    const Node* ears = listeners.empty() ? nullptr : &listeners.back()->GetNode();
    std::erase_if(sounding, [&](const Ref<AudioSource>& source) { return !source || !source->Advance(ears); });
}

} // namespace engine
