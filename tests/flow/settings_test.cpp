/*
 * Changes settings through the real pages and compares what the page shows, what SettingsAssistant
 * stores and what the renderer, the mixer or the radio really does. Restart separates a value that
 * was stored from one that merely stayed in memory. Deleting the account and logging out both quit
 * the game, so those tests must restart before they play on. The radio and credits tests depend on
 * game time, which passes only as the script or the driver runs it.
 */
#include "driver/screen.h"
#include "engine/audio/audio.h"
#include "engine/base/system/folders.h"
#include "engine/render/lighting/post_effects.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/toggle.h"
#include "flow/flow_test.h"
#include "game/core/registry/registries.h"
#include "game/core/storage/settings_assistant.h"
#include "game/garage/screens/garage_dialog.h"
#include "game/settings/screens/settings_dialogs.h"
#include "game/world/audio/music_manager.h"
#include "game/world/audio/volume_channels.h"
#include "game/world/graphics/graphics_quality_manager.h"

namespace game {
namespace {

using Settings = FlowTest;

TEST_F(Settings, GraphicsTakeEffectAtOnceAndAgainAfterARestart) {
    // Run both before and after the restart, so the stored choices must give the same result as
    // the clicks did.
    const auto expectChanges = [] {
        EXPECT_EQ(Renderer::Get().quality.shadows, 2);
        EXPECT_TRUE(Renderer::Get().quality.postProcessing);
        EXPECT_EQ(Application::Get().frameCap, 30);
        EXPECT_EQ(Renderer::Get().quality.textureDetail, 1);
    };
    // Both ways of changing a row are used: the keys bring Shadows from Off to 2, and the clicks
    // change the others, such as the frame limit from 60 to 30.
    Play({"include sign-in", "include first-car", "click #Settings", "click Graphics", "wait 0.5", "key Down",
          "key Right", "key Right", "click \"#More Quality\"", "click \"#Less Frame limit\"",
          "click \"#More Textures\""});
    expectChanges();
    Play({"key Escape", "wait 0.5", "key Escape", "click Drive"});
    Restart();
    Play({"expect-state Garage"});
    expectChanges();
}

TEST_F(Settings, EveryRowShowsItsDefaultOnAFreshStart) {
    Play({"include sign-in", "include first-car", "click #Settings", "click Graphics", "expect Quality"});
    const std::vector<std::string> shown = driver::VisibleTexts();
    const auto valueOf = [&](std::string_view row) {
        // A row's value is the text that directly follows its label, as "Low" follows "Quality". A
        // label that is missing or last gives an empty text, which matches none of the defaults.
        const auto at = std::ranges::find(shown, row);
        return at == shown.end() || at + 1 == shown.end() ? "" : *(at + 1);
    };
    const std::pair<const char*, const char*> defaults[] = {
        {"Quality", "Low"},   {"Shadows", "Off"},   {"Anti-aliasing", "Off"}, {"Resolution", "100%"},
        {"Textures", "Full"}, {"Detail", "Normal"}, {"Draw distance", "Far"}, {"Frame limit", "60"},
    };
    for (const auto& [row, value] : defaults)
        EXPECT_EQ(valueOf(row), value) << row;
}

TEST_F(Settings, TheGraphicsSwitchesApplyAtOnceAndShowWhatIsStoredEachTimeThePageOpens) {
    // Reads the effect itself, so a switch that only wrote the setting would be caught.
    const auto bloom = [] { return GraphicsQualityManager::ins->GetNode().GetComponent<PostEffects>()->bloom->active; };
    Play({"include sign-in", "include first-car", "click #Settings", "click Graphics", "wait 0.5",
          "click \"#Bloom, at high quality\""});
    EXPECT_FALSE(SettingsAssistant::isEnabledBloom.Get());
    EXPECT_FALSE(bloom());

    Play({"key Escape", "wait 0.5"});
    // Both values are written behind the closed page's back. It can show them only by reading the
    // storage again when it opens.
    SettingsAssistant::isEnabledBloom.Set(true);
    SettingsAssistant::QualityShadows.Set(3);
    Play({"click Graphics", "wait 0.5"});
    EXPECT_TRUE(UI().GetOpenedDialog<GraphicsSettingsDialog>()
                    ->GetNode()
                    .FindDescendant("Bloom, at high quality")
                    ->GetComponentInChildren<engine::Toggle>()
                    ->IsOn());
    EXPECT_TRUE(bloom()) << "the switch took up the stored value, and so applied it";
    Play({"expect High", "click \"#Less Shadows\"", "expect Normal"});
    // One step down from the stored 3 gives 2. A page still holding its old value would have
    // stepped from there instead.
    EXPECT_EQ(SettingsAssistant::QualityShadows.Get(), 2);
    EXPECT_EQ(Renderer::Get().quality.shadows, 2);
}

TEST_F(Settings, AVolumeIsHeardAtOnceAndStoredWhenItsPageCloses) {
    // The level of the mixer's group, which is what is heard, as opposed to the stored volume.
    const auto masterDecibels = [] {
        return Audio::Get().Group(VolumeChannel::Of(AudioMixerExposedVolParams::MasterVol).group)->decibels;
    };
    Play(
        {"include sign-in", "include first-car", "click #Settings", "click Audio", "wait 0.5", "key Left", "key Left"});
    EXPECT_LT(masterDecibels(), -0.5f) << "heard while the slider moves";
    EXPECT_EQ(SettingsAssistant::MasterVolume.Get(), 1) << "nothing is written while it moves";
    Play({"key Escape", "wait 0.5"});
    EXPECT_LT(SettingsAssistant::MasterVolume.Get(), 1);
    // The stored volume, converted as the game converts it, must give the level already heard, so
    // closing the page makes no jump in loudness.
    EXPECT_NEAR(masterDecibels(), ConvertToAudioMixerVolValue(SettingsAssistant::MasterVolume.Get()), 1e-4f);
}

TEST_F(Settings, CodesAreTidiedAndRationedAndTheAccountCanBeDeleted) {
    Play({"include sign-in", "include first-car", "click #Settings", "click \"Redeem a code\"", "wait 0.5",
          "type \" no such\"", "click Check", "expect \"Code Not Exists \"", "click Check", "expect \"Try later\"",
          "click #Close"});
    // The typed " no such" goes out as NOSUCH, without spaces and in capitals. There is one such
    // request for two clicks, because the second was answered with "Try later" before anything was
    // sent.
    EXPECT_EQ(Requests("NOSUCH").size(), 1u);

    Play({"click \"Delete account and quit\"", "click Yes", "click Yes", "click Yes"});
    // The game quits under the script, which makes Play throw. The check of IsQuitting tells this
    // from a click that failed for another reason.
    EXPECT_THROW(Play({"click OK", "wait 1"}), Error);
    EXPECT_TRUE(Application::Get().IsQuitting());
    Restart();
    Play({"include sign-in"});
    ForgiveErrors();
}

TEST_F(Settings, LoggingOutForgetsEverySettingAndTheSession) {
    // The speed unit is changed first, so that there is a setting to forget when it is read after
    // the restart.
    Play({"include sign-in", "include first-car", "click #Settings", "click Game", "click \"#More Speed in\"",
          "key Escape", "wait 0.5", "click \"Log out and quit\"", "expect \"Are you sure want to logout?\""});
    EXPECT_THROW(Play({"click Yes", "wait 1"}), Error);
    EXPECT_TRUE(Application::Get().IsQuitting());
    Restart();
    Play({"expect Accept"});
    EXPECT_EQ(SettingsAssistant::UnitSystemMetricOrImperial.Get(), 0);
    // Only what was kept on the player's side is gone: the same account comes back with its car.
    Play({"click Accept", "expect-state Login", "click Play", "expect-state Garage", "expect Bellwether"});
    ForgiveErrors();
}

TEST_F(Settings, TheLanguageScreenLeadsBackToTheMenuWhereverThatWasOpened) {
    // Goes in twice to try both ways out, Escape and the Back button. "Redeem a code" belongs to
    // the menu, so its absence shows that the language screen has taken the menu's place.
    const auto chooseLanguage = [&] {
        Play({"click Language", "expect English", "expect-no \"Redeem a code\"", "wait 0.5", "key Escape",
              "expect \"Redeem a code\"", "click Language", "click Back", "expect \"Redeem a code\""});
    };
    Play({"include sign-in", "include first-car", "click #Settings"});
    chooseLanguage();
    // The same round again, this time from the menu opened in the city.
    Play({"wait 0.5", "key Escape", "expect Drive", "include city", "key Escape", "click Settings"});
    chooseLanguage();
}

TEST_F(Settings, OpenedFromTheHubCloseItAndBringItBackAnew) {
    Play({"include sign-in", "include first-car", "expect Drive"});
    // Counted beforehand because the garage has already loaded the car by now; only the difference
    // shows what reopening the hub does.
    const size_t carLoads = Requests("vehicles/vehicle/my").size();
    Play({"click #Settings", "expect Graphics"});
    EXPECT_FALSE(UI().GetOpenedDialog<GarageDialog>()) << "the hub is closed, not only hidden";
    Play({"wait 0.5", "key Escape", "expect Drive", "wait 1"});
    EXPECT_EQ(Requests("vehicles/vehicle/my").size(), carLoads + 1) << "the car was brought out again";
}

TEST_F(Settings, TheRadioWaitsTwoSecondsAfterTheHubShowsBeforeItStartsASong) {
    Play({"include sign-in", "include first-car"});
    // A fresh start, so that the wait is measured from the hub's first showing and no song is
    // already playing.
    Restart();
    Play({"expect-state Garage", "expect Drive"});
    const auto radio = [] { return ManagerLocator::Get<IMusicManager>(); };
    // The two runs close in on the moment from both sides: silent at 1.8 seconds, playing by 2.2.
    player.RunSeconds(1.8);
    EXPECT_FALSE(radio()->IsPlaying());
    player.RunSeconds(0.4);
    EXPECT_TRUE(radio()->IsPlaying());
}

TEST_F(Settings, TheRadioPlaysInTheGarageAndComesBackFromAFade) {
    // The five seconds after the pause leave the radio time to start again by itself, which it
    // must not do.
    Play({"include sign-in", "include first-car", "click \"#Show the radio\"", "wait 1", "expect \"Sunset Boulevard\"",
          "click \"#Next song\"", "click \"#Next song\"", "expect \"Low And Slow\"", "click \"#Play or pause\"",
          "wait 5"});
    MusicManager& radio = *MusicManager::ins;
    EXPECT_FALSE(radio.IsPlaying());

    radio.PlayUnpause();
    // The fade is awaited to its end before the radio is started again. The volume must then be
    // back at exactly 1, or the song would play on unheard.
    Await(radio.SmoothPause());
    radio.PlayUnpause();
    player.RunSeconds(2.1);
    EXPECT_TRUE(radio.IsPlaying());
    EXPECT_EQ(radio.GetNode().GetComponent<AudioSource>()->volume, 1);
}

TEST_F(Settings, TheCreditsRollOnlyWhileUpOrDownIsHeldAndStopAtTheirEnds) {
    Play({"include sign-in", "include first-car", "click #Settings", "click About", "wait 1"});
    const ScrollView& view = *SceneTree::Get().FindFirst<CreditsDialog>()->ScrollContent;
    // With nothing to scroll, both ends would be 0 and the checks below would pass without any
    // movement.
    ASSERT_GT(view.Range().y, 0);
    EXPECT_EQ(view.Offset().y, 0);
    Play({"key Up down", "wait 0.3", "key Up up"});
    // Up at the very top does nothing: the offset is held at 0 and does not go below it.
    EXPECT_EQ(view.Offset().y, 0);

    Play({"key Down down", "wait 0.2", "key Down up"});
    const float rolled = view.Offset().y;
    EXPECT_GT(rolled, 0);
    Play({"wait 1"});
    // Exactly equal after a second without a key, so the text does not glide on once the key is
    // let go.
    EXPECT_EQ(view.Offset().y, rolled);
    // Three seconds are more than the rest of the text needs, and the offset must stop at the end
    // of the range without passing it.
    Play({"key Down down", "wait 3", "key Down up"});
    EXPECT_EQ(view.Offset().y, view.Range().y);
}

TEST_F(Settings, TheGarageStaysSilentWhileItsMusicIsOffAcrossARestartAndTheCityStillPlays) {
    // Looked up at each call, so that after the restart below it is the new run's radio that is
    // asked.
    const auto radio = [] { return ManagerLocator::Get<IMusicManager>(); };
    Play({"include sign-in", "include first-car", "wait 3"});
    // Asserted first, since the later silence means something only if the radio would otherwise
    // play.
    ASSERT_TRUE(radio()->IsPlaying());
    Play({"click #Settings", "click Audio", "wait 0.5", "click \"#Music in the garage\"", "key Escape", "wait 0.5",
          "key Escape", "wait 5"});
    EXPECT_FALSE(radio()->IsPlaying());
    EXPECT_FALSE(SettingsAssistant::PlayMusicInGarage.Get());

    Restart();
    // Five seconds go well past the two that the radio waits before its first song, so silence
    // here is not just that wait.
    Play({"expect-state Garage", "wait 5"});
    EXPECT_FALSE(radio()->IsPlaying());
    Play({"include city", "wait 3"});
    EXPECT_TRUE(radio()->IsPlaying());
}

TEST_F(Settings, ThePlayersOwnSongsAreFoundOrPickedAndPlayedAndKeptForTheNextStart) {
    const TemporaryFolder library;
    std::filesystem::create_directories(library.path / "Albums/First");
    // The copies get names of their own, which the game can know only from the files. They lie at
    // different depths, so the search must go into folders within folders.
    std::filesystem::copy_file(BakedFolder() / "Music/SwitchHitter.mp3", library.path / "Albums/First/Slow Jam.mp3");
    std::filesystem::copy_file(BakedFolder() / "Music/LowAndSlow.mp3", library.path / "Albums/Lowrider.mp3");
    Play({"include sign-in", "include first-car"});
    // The search is kept to this one folder, so the count of two does not depend on what music the
    // machine holds.
    SettingsAssistant::MusicSearchRoots.Set({library.path.string()});

    Play({"click \"#Show the radio\"", "wait 1", "click #Songs", "expect \"Switch Hitter\"",
          "click \"#More Songs from\"", "expect \"No songs of your own\"", "click \"Find my music\"", "key Escape",
          "wait 2"});
    EXPECT_EQ(MusicManager::ins->PatchesToUserMusic().size(), 2u);
    Play({"click #Songs", "expect \"2 songs of your own\"", "click \"Slow Jam\"", "wait 1",
          "expect-no \"Switch Hitter\""});
    EXPECT_EQ(MusicManager::ins->CurrentTrackName(), "Slow Jam");

    // The other way to a song: the file is picked by hand while "Slow Jam" is playing, and takes
    // over from it.
    Play({"click \"Open a file\"", "click Albums", "click Lowrider.mp3", "expect-no \"Search this folder too\"",
          "wait 1"});
    EXPECT_EQ(MusicManager::ins->CurrentTrackName(), "Lowrider");
    Restart();
    // Lowrider was played last, yet "Slow Jam" is looked for: what has to survive is the player's
    // own songs, not the track that was on.
    Play({"expect-state Garage", "click \"#Show the radio\"", "wait 1", "expect \"Slow Jam\""});
}

} // namespace
} // namespace game
