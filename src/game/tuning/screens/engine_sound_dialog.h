#pragma once

#include "engine/ui/events/handlers.h"
#include "game/tuning/screens/base_tuning_dialog.h"
#include "game/ui/kit/item_template.h"

namespace engine {
class MotorSound;
struct MotorTone;
} // namespace engine

namespace game {

class EngineSoundDialog;

/// One exhaust of the list.
class EngineSoundItemView final : public Component {
public:
    static void Layout(EngineSoundItemView& row);

    void Init(EngineSoundDialog& owner, std::string soundId, std::string name);
    /// Chooses it: the screen plays it and writes it into the build.
    void Select();
    void OnSelect(bool active) const;

    std::string id;
    Ref<EngineSoundDialog> dialog;
    Ref<UiImage> border;
    Ref<UiText> idText;
};

/// The exhaust of the car in the studio, heard through a preview of its own: the car itself keeps its sound until it
/// is next built. The choice is the build's `soundEngine`, which the shop compares with the build on entry.
class EngineSoundDialog final : public BaseTuningDialog {
public:
    /// What a build holds for the engine's own sound.
    static constexpr char enginesOwn[] = "0";

    void OnOpen();

    void SpawnAllSounds();
    void SelectSoundFromSettings();
    /// Back to the sound on entry.
    void ResetToDefaultSound();
    /// Plays the sound and writes it into the build.
    void SelectSound(const std::string& id);
    /// Moves the frame alone.
    void MarkSound(const std::string& id);
    /// Revs the preview up, holds it there a moment, and lets it fall back.
    void PushTrottle();

    float PreviewRpm() const;

    ItemTemplate<EngineSoundItemView> soundTemplate;
    Ref<Node> content;
    Ref<MotorSound> source;
    Ref<Node> ResetToDefaultButton;
    std::vector<Ref<EngineSoundItemView>> sounds;
    float idleRpm = 800;
    float maxRpm = 5200;
    float duration = 2; ///< seconds of the rise
    float hold = 2;     ///< seconds at the top
    float fall = 1;     ///< seconds of the fall
    std::string currentId;
    std::string defaultSound;

private:
    void Update() override;
    const MotorTone& ToneOf(const std::string& id) const;

    float revFrom = 0;
    std::optional<float> revving; ///< seconds since the rev began
};

} // namespace game
