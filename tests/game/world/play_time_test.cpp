/*
 * Checks two play time pickers: the range each offers, the value it settles on and the text it
 * shows. Both are laid out through the kit, given their limits by Init and read back through their
 * fields. One is handed a track length, the other asks the music manager for its selected song.
 */
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/ui_text.h"
#include "game/input/controls_fixture.h"
#include "game/ui/kit/kit.h"
#include "game/world/audio/music_manager.h"
#include "game/world/audio/screens/play_time_widgets.h"

namespace game {
namespace {

using PlayTime = ControlsFixture;

TEST_F(PlayTime, StaysWithinTheSongAndTheLongestPlay) {
    struct Case {
        float track, chosen;
        float sliderMax, settled;
        const char* longest;
    };
    constexpr float minimum = 45;
    // The longest play is the track length capped at 360, and the choice is capped by that: 400 on
    // a track of 200 gives 200. A track of 30 is shorter than the minimum, so the slider's top
    // stays at 45 while the time settles at 30.
    const Case cases[] = {
        {200, 400, 200, 200, "03:20"},
        {200, 100, 200, 100, "03:20"},
        {30, 100, minimum, 30, "00:30"},
        {500, 500, 360, 360, "06:00"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.track);
        auto& widget = *Show(kit::Widget(&SelectPlayTimeWidget::Layout)).GetComponent<SelectPlayTimeWidget>();
        std::vector<float> heard;
        widget.Init(each.track, minimum, each.chosen, [&](float value) { heard.push_back(value); });
        EXPECT_EQ(widget.gameTimeSlider->Min(), minimum);
        EXPECT_EQ(widget.gameTimeSlider->Max(), each.sliderMax);
        EXPECT_EQ(widget.curPlayTime, each.settled);
        EXPECT_EQ(widget.minPlayTimeText->GetText(), "00:45");
        EXPECT_EQ(widget.maxPlayTimeText->GetText(), each.longest);
        EXPECT_TRUE(heard.empty());
    }
}

TEST_F(PlayTime, OfACityEventOffersTheWholeSelectedSong) {
    auto& widget = *Show(kit::Widget(&SelectGameTime::Layout)).GetComponent<SelectGameTime>();
    const Ref<MusicManager> radio = Node::Create("Radio").AddComponent<MusicManager>();
    widget.Init(radio);
    // With no song playing yet the time is 0, so Init has to run again after PlayMusic.
    EXPECT_EQ(widget.curPlayTime, 0);

    radio->PlayMusic(0);
    widget.Init(radio);
    const float length = radio->SelectedMusicLenght();
    ASSERT_GT(length, 60);
    EXPECT_EQ(widget.curPlayTime, length);
    EXPECT_EQ(widget.minPlayTimeText->GetText(), "0:20");
    EXPECT_EQ(widget.maxPlayTimeText->GetText(),
              fmt::format("{}:{:02}", static_cast<int>(length) / 60, static_cast<int>(length) % 60));
    widget.OnChangePlayTime(65);
    EXPECT_EQ(widget.curPlayTimeText->GetText(), "PLAY TIME: 1:05");
    // 5 is below the 0:20 shown as the shortest play, and the time returns to the full song, not
    // to the earlier 65.
    widget.OnChangePlayTime(5);
    EXPECT_EQ(widget.curPlayTime, length);
}

} // namespace
} // namespace game
