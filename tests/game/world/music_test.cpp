/*
 * Tests the radio, the jukebox that plays random songs and the bars that show the music. The Music
 * fixture runs an application on a temporary folder; Song puts files there, Search has the radio
 * look for them, and RunSeconds moves playback on. Start replaces the radio while the settings
 * stay, which shows what a new run remembers. The visualizer test stands apart and works on
 * computed tones without any application.
 */
#include "engine/async/background.h"
#include "engine/audio/analysis.h"
#include "engine/base/system/folders.h"
#include "engine/platform/application.h"
#include "game/core/storage/settings_assistant.h"
#include "game/world/audio/music_manager.h"
#include "game/world/audio/random_music_starter.h"
#include "game/world/audio/screens/music_visualizer.h"
#include "support/log_watch.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
namespace fs = std::filesystem;

class Music : public testing::Test {
protected:
    void SetUp() override { Start(); }

    /// A new run, with what was stored.
    void Start() {
        // The old radio goes first, so two never play side by side. On the first call there is
        // none yet.
        if (radio)
            radio->GetNode().DestroyNow();
        radio = Node::Create("Radio").AddComponent<MusicManager>();
    }

    void RunSeconds(double seconds) {
        for (int frame = 0; frame < seconds / Time::step; ++frame) {
            // Waits for background work before each frame, so a song or search result does not
            // arrive at a frame that depends on the machine's speed.
            Background::Get().WaitUntilFinished(60);
            application.RunFrame(Time::step);
        }
    }

    void Search(std::vector<std::string> roots) {
        SettingsAssistant::MusicSearchRoots.Set(std::move(roots));
        // Goes up when the search opens its window and down when it closes it, so 0 at the end
        // means that each opening was matched.
        int opened = 0;
        std::vector<std::string> messages;
        const Task<> search = radio->SearchMusic([&](bool open) { opened += open ? 1 : -1; },
                                                 [&](std::string message) { messages.push_back(std::move(message)); });
        // One frame per round, up to 6000. The callbacks refer to locals of this function, so the
        // search should be finished before it returns.
        for (int frame = 0; frame < 6000 && !search.IsDone(); ++frame)
            RunSeconds(Time::step);
        EXPECT_TRUE(search.IsDone());
        EXPECT_EQ(opened, 0);
    }

    /// A copy of one of the game's songs.
    void Song(const Path& file) const {
        fs::create_directories(file.parent_path());
        // Fails if the file is already there, so each song in a test needs a path of its own.
        fs::copy_file(BakedFolder() / "Music/LowAndSlow.mp3", file);
    }

    // Declared before the application, so the folder is removed only after the application that
    // keeps its data in it has shut down.
    const TemporaryFolder folder;
    Application application{{.window = {.size = {64, 64}, .offscreen = true}, .dataFolder = folder.path / "data"}};
    Ref<MusicManager> radio;
};

TEST_F(Music, TheSearchFindsEachSongOnceAndPassesOverLoopsAndOtherFiles) {
    const Path library = folder.path / "Music";
    Song(library / "Loose.mp3");
    Song(library / "Funk/Old/Hydraulic.MP3");
    Song(library / "Hip Hop/Hydraulic.mp3");
    WriteTextFile(library / "Funk/notes.txt", "not a song");
    // A link back to the library itself: a search that followed it blindly would go round for
    // ever.
    fs::create_directory_symlink(library, library / "Funk/Old/back");
    // A link to something that does not exist, which must not end the search, just like the
    // missing second root below.
    fs::create_directory_symlink(folder.path / "gone", library / "dangling");
    Search({library.string(), (folder.path / "nowhere").string()});

    // Two files are called Hydraulic, and only the one a level less deep is listed. The ending may
    // be in capitals, and other files are left out.
    EXPECT_THAT(radio->PatchesToUserMusic(),
                ElementsAre((library / "Loose.mp3").string(), (library / "Hip Hop/Hydraulic.mp3").string()));
    EXPECT_EQ(radio->currentCategory, MusicPlayerCategory::USER_MUSIC);
    // Both the category and the list of songs come back from the settings, without another search.
    Start();
    EXPECT_EQ(radio->currentCategory, MusicPlayerCategory::USER_MUSIC);
    EXPECT_EQ(radio->PatchesToUserMusic().size(), 2u);

    radio->PlayMusic(1);
    RunSeconds(0.5);
    EXPECT_TRUE(radio->IsPlaying());
    EXPECT_EQ(radio->CurrentTrackName(), "Hydraulic");

    // A search that finds nothing empties the list and falls back to the game's music, and the
    // fallback is stored too.
    Search({(folder.path / "nowhere").string()});
    EXPECT_TRUE(radio->PatchesToUserMusic().empty());
    EXPECT_EQ(radio->currentCategory, MusicPlayerCategory::GAME_MUSIC);
    EXPECT_EQ(SettingsAssistant::MusicPlayerCategory.Get(), 0);
}

TEST_F(Music, AFileThatIsNoSongIsSkippedForTheNext) {
    const Path library = folder.path / "Music";
    WriteTextFile(library / "A broken.mp3", "not a song");
    Song(library / "B fine.mp3");
    Search({library.string()});
    // The search goes by the ending of the name and does not open the file, so the text file is
    // listed as well.
    ASSERT_EQ(radio->PatchesToUserMusic().size(), 2u);

    radio->PlayMusic(0);
    RunSeconds(0.5);
    // The failure shows up only here, once loading was tried. The radio stays silent until it is
    // asked to go on, and then moves from index 0 to 1.
    EXPECT_FALSE(radio->IsPlaying());
    EXPECT_LOGGED("Error loading audio: ");
    radio->PlayNextIfNotPlayingAndNotPaused();
    RunSeconds(0.5);
    EXPECT_TRUE(radio->IsPlaying());
    EXPECT_EQ(radio->CurrentTrackName(), "B fine");
}

TEST_F(Music, WrapsAroundAndReadsTheGamesSongsByName) {
    ASSERT_EQ(radio->GameMusicPatches().size(), 3u);
    EXPECT_EQ(radio->CurrentTrackName(), "");
    EXPECT_EQ(radio->TimeToEndSong(), 0);
    // Steps back from the start of the list to the last of 3 songs, index 2; the next step forward
    // wraps to 0.
    radio->PlayPrevious();
    EXPECT_EQ(radio->currentTrackIndex, 2);
    radio->PlayNext();
    EXPECT_EQ(radio->currentTrackIndex, 0);
    // The game's song file is LowAndSlow.mp3, whose name is split at the capitals. The name taken
    // from a path below already has its space and merely loses folder and ending.
    EXPECT_EQ(radio->CurrentTrackName(), "Low And Slow");
    EXPECT_GE(radio->SelectedMusicLenght(), 90);
    EXPECT_EQ(MusicManager::GetMusicNameFromPath("/home/me/Music/Slow Jam.mp3"), "Slow Jam");

    // Lets the song play for a while, since the spectrum and the output are read from what is
    // sounding at that moment.
    RunSeconds(3);
    std::array<float, 64> heard{};
    radio->GetSpectrumData(heard);
    EXPECT_GT(std::ranges::max(heard), 0.01f);
    radio->GetOutputData(heard);
    EXPECT_GT(std::ranges::max(heard), 0.01f);
}

TEST_F(Music, ARandomSongMayBeAnyOfTheList) {
    std::set<int> played;
    // With 3 songs and even, independent draws, the chance that 60 draws miss one is 3 * (2/3)^60,
    // less than one in ten billion.
    for (int draw = 0; draw < 60; ++draw) {
        radio->PlayRandomTrack();
        played.insert(radio->currentTrackIndex);
    }
    EXPECT_EQ(std::ssize(played), std::ssize(radio->GameMusicPatches()));
}

TEST_F(Music, TheRandomStarterFadesEachSongInAndNeverRepeatsOneWhileItHasAnother) {
    const auto clip = [](std::string name) {
        return AudioClip::FromSamples(std::move(name), std::vector<float>(4410, 0.1f), 1, 44100); // 0.1 s
    };
    const auto warnings = [] {
        return testing_support::LogWatch::Current().Count("No tracks available in the music list.");
    };
    auto& starter = Node::Create("Jukebox").AddComponent<RandomMusicStarter>();
    RunSeconds(0.12);
    EXPECT_EQ(warnings(), 1) << "once, however long it is left empty";
    starter.randomMusicList = {clip("A"), clip("B")};
    starter.fadeDuration = 0.05f;
    // Switching off and on starts the jukebox again with the list and fade set above; the volume
    // then begins at 0.
    starter.SetEnabled(false);
    starter.SetEnabled(true);
    EXPECT_EQ(starter.audioSource->volume, 0);
    std::set<std::string> heard;
    int songs = 0;
    for (int frame = 0; frame < 3 / Time::step; ++frame) {
        // Kept for comparison only: a changed pointer after the frame means that another song has
        // begun.
        const AudioClip* before = starter.audioSource->clip.get();
        RunSeconds(Time::step);
        if (starter.audioSource->clip.get() == before)
            continue;
        heard.insert(starter.audioSource->clip->name);
        ++songs;
    }
    // Songs of 0.1 s fit at most 30 times into 3 s. Repeats would leave the pointer unchanged and
    // push the count below the limit.
    EXPECT_GT(songs, 24) << "a song that followed itself would not count";
    EXPECT_THAT(heard, testing::UnorderedElementsAre("A", "B"));

    starter.randomMusicList.clear();
    RunSeconds(0.3);
    // The emptied list brings one more warning after the last song, again not one per frame.
    EXPECT_EQ(warnings(), 2);
}

// The bass of a song is far louder than its cymbals; bars that split the pitches evenly would leave all but the
// first still.
TEST(MusicVisualizer, EachBarHearsOnlyItsOwnBandRelativeToTheLoudest) {
    constexpr int bins = MusicVisualizerImage::spectrumSize;
    const auto spectrumOf = [](std::vector<std::pair<float, float>> tones) {
        std::vector<float> samples(2 * bins);
        // A tone makes `bin` whole cycles within the 2 * bins samples, so its strength gathers
        // around that one place in the spectrum.
        for (size_t i = 0; i < samples.size(); ++i)
            for (const auto& [bin, amplitude] : tones)
                samples[i] += amplitude * std::sin(2 * pi * bin * static_cast<float>(i) / (2 * bins));
        return Spectrum(samples);
    };
    struct Case {
        std::vector<std::pair<float, float>> tones;
        std::array<float, 6> low, high; ///< bounds of each bar
    };
    // The first case is silence, which must give exact zeros. A bass tone may spill into the bars
    // beside its own, so those have wide bounds, while the far ones must stay at 0.
    const Case cases[] = {
        {{}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        {{{1, 0.5f}}, {0.95f, 0, 0, 0, 0, 0}, {1, 1, 0.3f, 0, 0, 0}},
        {{{300, 0.5f}}, {0, 0, 0, 0, 0, 0.95f}, {0, 0, 0, 0, 0.1f, 1}},
        // Cymbals 20 dB below the bass line fill their bar as the bass fills its own.
        {{{1, 0.5f}, {300, 0.05f}}, {0.95f, 0, 0, 0, 0, 0.95f}, {1, 1, 0.3f, 0, 0.1f, 1}},
        // Quiet cymbals alone hardly move theirs.
        {{{300, 0.002f}}, {0, 0, 0, 0, 0, 0.3f}, {0, 0, 0, 0, 0, 0.6f}},
    };
    for (const Case& test : cases) {
        // The amplitudes of the bands are worked out first and then turned into heights against
        // 0.5, the strongest tone in the table. That stays the same in the last case, so its tone
        // of 0.002, about 48 dB lower, fills its bar only in part.
        std::array<float, 6> levels{};
        MusicVisualizerImage::BandAmplitudes(spectrumOf(test.tones), levels);
        for (float& level : levels)
            level = MusicVisualizerImage::LevelOf(level, 0.5f);
        for (size_t bar = 0; bar < levels.size(); ++bar) {
            EXPECT_GE(levels[bar], test.low[bar]) << bar << " of " << test.tones.size();
            EXPECT_LE(levels[bar], test.high[bar]) << bar << " of " << test.tones.size();
        }
    }
}

} // namespace
} // namespace game
