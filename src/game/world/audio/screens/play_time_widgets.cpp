/*
 * Lays out and drives two sliders that choose a playing time in seconds. Both share one row layout
 * but keep their own state: one is told the track length and reports each change through a
 * callback, the other asks the music manager for the selected song's length whenever it refreshes.
 * In both, a change of the slider stores the value, then sets range, slider and texts again from
 * the stored state.
 */
#include "game/world/audio/screens/play_time_widgets.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/ui/kit/kit.h"
#include "game/world/audio/music_manager.h"

namespace game {
namespace {

using namespace kit;

// Works for any widget that has these text and slider fields and an OnChangePlayTime method. Whole
// numbers make the slider move in steps of one second.
Element PlayTimeRow(auto& widget) {
    using Widget = std::remove_reference_t<decltype(widget)>;
    return Column({
                      Label().Centered().Into(widget.curPlayTimeText),
                      Row({
                              Caption().Into(widget.minPlayTimeText),
                              Slider()
                                  .WholeNumbers()
                                  .Grow()
                                  .Into(widget.gameTimeSlider)
                                  .OnChange(&Widget::OnChangePlayTime),
                              Caption().Into(widget.maxPlayTimeText),
                          })
                          .Gap(space::normal),
                  })
        .Gap(space::tight);
}

} // namespace

void SelectPlayTimeWidget::Layout(SelectPlayTimeWidget& widget) {
    Build(widget, PlayTimeRow(widget));
}

void SelectPlayTimeWidget::Init(float newTrackLength, float newMinPlayTime, float newCurPlayTime,
                                Callback<float> onChanged) {
    minPlayTime = newMinPlayTime;
    curPlayTime = newCurPlayTime;
    onPlayTimeChanged = std::move(onChanged);
    // Comes last, because it checks the new current time against the new minimum and writes both
    // to the slider and the texts.
    UpdateTrackLenght(newTrackLength);
}

void SelectPlayTimeWidget::UpdateTrackLenght(float length) {
    trackLength = length;
    // A track of 200 seconds allows 200, one of 400 only the 360 of maxTimePlayMusic.
    const float longest = ClampedMaxPlayTime();
    // A track shorter than the minimum would turn the range upside down, so the range then shrinks
    // to the single point minPlayTime.
    gameTimeSlider->SetRangeSilently(minPlayTime, length < minPlayTime ? minPlayTime : longest);
    // A time outside the limits goes to the longest one, not to the nearer end: with limits of 20
    // and 200, a stored 5 becomes 200.
    if (curPlayTime > longest || curPlayTime < minPlayTime)
        curPlayTime = longest;
    gameTimeSlider->SetValueSilently(curPlayTime);
    UpdatePlayTimeTexts(longest);
}

void SelectPlayTimeWidget::UpdatePlayTimeTexts(float maxPlayTime) const {
    minPlayTimeText->SetText(FormatTime(minPlayTime));
    maxPlayTimeText->SetText(FormatTime(maxPlayTime));
    curPlayTimeText->SetText(CurPlayTime());
}

void SelectPlayTimeWidget::OnChangePlayTime(float value) {
    curPlayTime = value;
    curPlayTimeText->SetText(CurPlayTime());
    if (onPlayTimeChanged)
        onPlayTimeChanged(value);
    // Runs after the callback, which has received the slider's raw value. The silent setters
    // inside matter here: a setter that raised the change event would call this method again.
    UpdateTrackLenght(trackLength);
}

std::string SelectPlayTimeWidget::FormatTime(float seconds) {
    // Fractions of a second are cut off, and whole hours drop out: 3725 seconds is 62 minutes and
    // 5 seconds, shown as "02:05".
    const int whole = static_cast<int>(seconds);
    return fmt::format("{:02}:{:02}", whole / 60 % 60, whole % 60);
}

void SelectGameTime::Layout(SelectGameTime& widget) {
    Build(widget, PlayTimeRow(widget));
}

void SelectGameTime::Init(Ref<MusicManager> manager) {
    musicManager = manager;
    // Starts with the whole song selected.
    OnChangePlayTime(SelectedLength());
}

float SelectGameTime::SelectedLength() const {
    return musicManager ? musicManager->SelectedMusicLenght() : 0;
}

void SelectGameTime::OnChangePlayTime(float value) {
    curPlayTime = value;
    maxPlayTime = SelectedLength();
    curPlayTimeText->SetText(CurPlayTime());
    UpdateSlider();
}

void SelectGameTime::UpdateSlider() {
    // Asked for again on each refresh, so that another selected song brings its own length. A
    // choice of 240 seconds falls to 180 when the new song lasts 180.
    maxPlayTime = SelectedLength();
    gameTimeSlider->SetRangeSilently(minPlayTime, maxPlayTime);
    if (curPlayTime < minPlayTime || curPlayTime > maxPlayTime)
        curPlayTime = maxPlayTime;
    gameTimeSlider->SetValueSilently(curPlayTime);
    minPlayTimeText->SetText(MinGameTime());
    maxPlayTimeText->SetText(MaxGameTime());
    curPlayTimeText->SetText(CurPlayTime());
}

std::string SelectGameTime::MinutesAndSeconds(float seconds) {
    const int whole = static_cast<int>(seconds);
    // Only the seconds are padded, so 65 gives "1:05".
    return fmt::format("{}:{:02}", whole / 60 % 60, whole % 60);
}

} // namespace game
