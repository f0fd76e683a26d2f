#pragma once

#include "game/ui/dialogs/dialog_bases.h"
#include "game/ui/dialogs/ui_base_widget.h"

namespace game {

class MusicManager;

/// Chooses how long a music-driven event lasts, within the length of its song and `maxTimePlayMusic`.
class SelectPlayTimeWidget final : public UIBaseWidget {
public:
    static void Layout(SelectPlayTimeWidget& widget);

    using UIBaseWidget::Init;
    void Init(float newTrackLength, float newMinPlayTime, float newCurPlayTime, Callback<float> onChanged);
    void UpdateTrackLenght(float length);
    /// The song's length, up to `maxTimePlayMusic`.
    float ClampedMaxPlayTime() const { return std::min(trackLength, maxTimePlayMusic); }
    void OnChangePlayTime(float value);
    std::string CurPlayTime() const { return "PLAY TIME: " + FormatTime(curPlayTime); }
    /// "mm:ss", without the hours.
    static std::string FormatTime(float seconds);

    Ref<UiText> minPlayTimeText;
    Ref<UiText> maxPlayTimeText;
    Ref<UiText> curPlayTimeText;
    Ref<engine::Slider> gameTimeSlider;
    float maxTimePlayMusic = 360; ///< seconds
    float curPlayTime = 0;

private:
    void UpdatePlayTimeTexts(float maxPlayTime) const;

    float trackLength = 0;
    float minPlayTime = 0;
    Callback<float> onPlayTimeChanged;
};

/// Chooses how long a city event plays its chosen song, up to the whole song.
class SelectGameTime final : public UIBaseElement {
public:
    static void Layout(SelectGameTime& widget);

    void Init(Ref<MusicManager> manager);
    void UpdateSlider();
    void OnChangePlayTime(float value);
    /// "m:ss".
    std::string MinGameTime() const { return MinutesAndSeconds(minPlayTime); }
    std::string MaxGameTime() const { return MinutesAndSeconds(maxPlayTime); }
    std::string CurPlayTime() const { return "PLAY TIME: " + MinutesAndSeconds(curPlayTime); }

    Ref<UiText> minPlayTimeText;
    Ref<UiText> maxPlayTimeText;
    Ref<UiText> curPlayTimeText;
    Ref<engine::Slider> gameTimeSlider;
    float minPlayTime = 20; ///< seconds
    float curPlayTime = 0;

private:
    static std::string MinutesAndSeconds(float seconds);
    float SelectedLength() const;

    Ref<MusicManager> musicManager;
    float maxPlayTime = 0;
};

} // namespace game
