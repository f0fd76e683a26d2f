/*
 * Plays the dances, the repeater and the pizza delivery, and checks how presses are judged, what
 * is sent as the result and what is left once free ride is back. For a dance, `PlaceEvent` builds
 * a stage, and `StartDance` plays a generated click track and starts the event over it. The tests
 * then wait on the song's own playback time, not on fixed delays, and press moves on the open
 * dialog. The repeater and the delivery need no song and are started directly.
 */
#include "engine/audio/audio_clip.h"
#include "flow/flow_test.h"
#include "game/core/records/currency.h"
#include "game/events/bots/bots_controller.h"
#include "game/events/city/city_event.h"
#include "game/events/city/city_game_events_holder.h"
#include "game/events/dance/screens/classic_dance_dialog.h"
#include "game/events/dance/screens/dance_move_buttons.h"
#include "game/events/dance/screens/show_dance_dialog.h"
#include "game/events/freeride/game_event_state_freeride.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/pizza/screens/pizza_delivery_dialog.h"
#include "game/events/repeater/screens/repeater_dialog.h"
#include "game/vehicle/car/car_settings.h"
#include "game/vehicle/controller/my_vehicle_controller.h"
#include "game/world/audio/music_manager_interface.h"

namespace game {
namespace {

using enum GameplayEventType;

// Samples per second of the generated song: the beat at 7 s starts at sample 56000.
constexpr int rate = 8000;
constexpr float firstBeat = 7;    // seconds into the song
constexpr float beatInterval = 1; // seconds

/// A quiet song with a click every second from `firstBeat` on, so that each beat is known to the frame.
std::shared_ptr<AudioClip> ClickTrack(float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * rate), 0.01f);
    // Each click is 80 samples, or 10 ms. A 60 s track has its last one at 59 s, so with a whole
    // number of seconds every click ends inside the buffer.
    for (float beat = firstBeat; beat < seconds; beat += beatInterval)
        std::fill_n(samples.begin() + static_cast<ptrdiff_t>(beat * rate), rate / 100, 0.9f);
    return AudioClip::FromSamples("Clicks", std::move(samples), 1, rate);
}

// The helpers look the visit, the car and the music up anew on each call and do not check for
// null, so they need the city that `SetUp` loads.
class Dances : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Play({"include sign-in", "include first-car", "include city"});
    }

    static std::shared_ptr<GameplayContext> Visit() { return Context().TryGet<GameplayContext>(); }
    static CarSettings& Car() { return *Visit()->freeride->currentVehicle; }
    static IMusicManager& Music() { return *ManagerLocator::Get<IMusicManager>(); }

    /// A stage beside the car, with a place for the bot's car opposite.
    CityEvent& PlaceEvent(GameplayEventType type) {
        CityGameEventsHolder& holder = *Visit()->freeride->GameEventsHolder();
        // Placed from where the car is at the moment of the call. Each call adds another stage,
        // which lets a test play several events in one visit.
        Node& place = holder.GetNode().AddChild("Stage", Car().GetNode().Position() + Vec3(40, 0, 0));
        auto& event = place.AddComponent<CityEvent>();
        event.eventData = {.gameplayEventType = type, .title = "Stage"};
        // The two cars' places are 12 apart, both children of the stage, so they move with it.
        event.SetVehiclePositions(place.AddChild("Player"), place.AddChild("Opponent", Vec3(0, 0, 12)));
        return event;
    }

    /// Plays the clicks from `at` seconds, and starts the dance of the place as the music screen does.
    void StartDance(CityEvent& event, float at, float playTime) {
        Music().PlayMusic(ClickTrack(60));
        Play({"wait 0.1"});
        // Lets the song run on before the dance begins, so a test can choose how far into it the
        // dance takes over.
        WaitForSong(at);
        // Set before the event starts, so that the dance finds its length in place.
        Visit()->city->eventsController.curPlayTime = playTime;
        Visit()->city->StartEvent(event);
    }

    // An empty result ends the wait, and the text is the reason given if it never ends. A moment
    // already passed counts as reached: with the song at 11.3 s, a wait for 6.5 s returns at once.
    // After a dance restarts the song, make sure that it has done so before waiting for a beat.
    void WaitForSong(float seconds) {
        player.WaitOut([seconds]() -> std::optional<std::string> {
            if (Music().IsPlaying() && Music().GetCurrentPlaybackTime() >= seconds)
                return std::nullopt;
            return "the song never got there";
        });
    }

    void ExpectFreeRideAlone() {
        Play({"expect \"KM/H\""});
        EXPECT_EQ(Visit()->city->EventStateMachine().CurrentState()->Type(), FREE_RIDE);
        EXPECT_FALSE(UI().GetOpenedDialog<GameplayClassicDanceDialog>());
        EXPECT_FALSE(UI().GetOpenedDialog<GameplayShowDanceDialog>());
        EXPECT_FALSE(UI().GetOpenedDialog<GameplayRepeaterDialog>());
        // Passes with no active bot, and also with one whose car is not spawned.
        EXPECT_FALSE(Container::Get<BotsController>()->CurrentActiveBot() &&
                     Container::Get<BotsController>()->CurrentActiveBot()->IsVehicleSpawned);
        // The music is looked at only after 3 s. Other music may be playing by then, so the clip's
        // name decides: silence or another song is fine, the click track is not.
        Play({"wait 3"});
        const auto song = Music().GetCurrentAudioClip();
        EXPECT_FALSE(Music().IsPlaying() && song && song->name == "Clicks") << "the dance's song plays on";
    }
};

// The song has played a while before the dance restarts it, so a beat source that kept listening to where the song
// had been would put the items out of step with what is heard.
TEST_F(Dances, AClassicDanceJudgesPressesAgainstTheSongAsItIsHeardAfterItsRestart) {
    CityEvent& stage = PlaceEvent(CLASSIC_DANCE);
    // Both balances are read before the dance, so that the gain can be compared with the rewards
    // shown.
    const int moneyBefore = Context().CurrentPlayerCurrency()->Money();
    const int xpBefore = Context().CurrentPlayerCurrency()->Xp();
    StartDance(stage, 11.3f, 12);
    Play({"expect \"Tap to start\"", "click \"Tap to start\""});
    const Ref<GameplayClassicDanceDialog> dialog = UI().GetOpenedDialog<GameplayClassicDanceDialog>();
    ASSERT_TRUE(dialog);
    ClassicDanceWidget& widget = *dialog->classicDanceWidget;
    // The waits for beats below would return at once on the old playback time, so the dance has to
    // be under way first.
    player.WaitOut([&widget] {
        return widget.gameStarted ? std::nullopt : std::optional<std::string>("the dance never started");
    });
    // The song had reached 11.3 s before the dance. A time under 5 s shows that it was restarted,
    // with at least 2 s left before the first beat.
    EXPECT_LT(Music().GetCurrentPlaybackTime(), firstBeat - 2);
    EXPECT_FALSE(Car().myVehicleController->EngineIsOn()) << "the song is heard, not the engine";

    // Covers the beats at 7, 8 and 9 s. The item must be on its lane half a second ahead, and the
    // press comes when the click is heard.
    for (float beat = firstBeat; beat < firstBeat + 3 * beatInterval; beat += beatInterval) {
        WaitForSong(beat - 0.5f);
        ASSERT_FALSE(widget.SpawnedButtonsArray.empty()) << "no item for the beat at " << beat;
        WaitForSong(beat);
        // Takes the move from the item at the front, so only the timing of the press is being
        // tested.
        dialog->PressHopButton(widget.SpawnedButtonsArray.front()->move);
    }
    const ClassicDanceGame& game = *widget.game;
    EXPECT_EQ(game.hitsCount, 3);
    // These 15 points belong to the chain and reach `score` only when the wrong move below banks
    // them.
    EXPECT_EQ(game.temporaryScore, 15);
    EXPECT_GE(game.accuracy, 95);

    // A press of the wrong move banks the chain and counts as 0.
    WaitForSong(firstBeat + 3 * beatInterval);
    // Any move but the one asked for will do: HOP_FRONT, or HOP_BACK when HOP_FRONT is the right
    // answer.
    const DanceMoves wrong = widget.SpawnedButtonsArray.front()->move == DanceMoves::HOP_FRONT ? DanceMoves::HOP_BACK
                                                                                               : DanceMoves::HOP_FRONT;
    dialog->PressHopButton(wrong);
    EXPECT_EQ(game.score, 15);
    EXPECT_EQ(game.hitsAccuracy.back(), 0);

    // The rest of the song goes unanswered; the dance ends when its time has passed and hands in what it counted.
    Play({"expect \"COMPLETED\"", "expect \"Score: 15\""});
    // What the results show is what the wallet has gained.
    const auto run =
        std::dynamic_pointer_cast<GameEventClassicDanceContext>(Visit()->city->EventStateMachine().Context());
    ASSERT_TRUE(run && run->Rewards);
    // The wallet must have gained exactly what the run reports, so a reward paid twice fails as
    // surely as one not paid.
    EXPECT_EQ(Context().CurrentPlayerCurrency()->Money() - moneyBefore, run->Rewards->Money());
    EXPECT_EQ(Context().CurrentPlayerCurrency()->Xp() - xpBefore, run->Rewards->Xp());
    EXPECT_GT(run->Rewards->Xp(), 0);
    Play({"expect \"" + std::to_string(run->Rewards->Money()) + "\"", "click \"Back to the city\""});
    // The click only asks to leave. The state has to change before the requests are read, as the
    // dance's stop might not have been sent yet.
    player.WaitOut([] {
        return Visit()->city->EventStateMachine().CurrentState()->Type() == FREE_RIDE
                   ? std::nullopt
                   : std::optional<std::string>("the dance never ended");
    });
    const std::vector<std::string> stops = Requests("game/event/stop");
    ASSERT_FALSE(stops.empty());
    // The latest stop is the dance's own, and it must carry the same 15 that the results showed.
    EXPECT_THAT(stops.back(), testing::HasSubstr(R"(\"score\":15)"));
    ExpectFreeRideAlone();
}

TEST_F(Dances, AnItemTappedOnItsLaneLeavesItAtOnceSoThatTheNextPressMeetsTheNextItem) {
    CityEvent& stage = PlaceEvent(CLASSIC_DANCE);
    StartDance(stage, 1, 20);
    Play({"expect \"Tap to start\"", "click \"Tap to start\""});
    const Ref<GameplayClassicDanceDialog> dialog = UI().GetOpenedDialog<GameplayClassicDanceDialog>();
    ASSERT_TRUE(dialog);
    ClassicDanceWidget& widget = *dialog->classicDanceWidget;
    // At 7.5 s the item for the beat at 7 s is still on the lane and the one for 8 s has joined
    // it, so the tap has a next item to be confused with.
    WaitForSong(firstBeat + beatInterval - 0.5f);
    ASSERT_GE(widget.SpawnedButtonsArray.size(), 2u);
    const Ref<ClassicDanceItem> tapped = widget.SpawnedButtonsArray.front();
    // Called directly, with no frame before the checks below, so the item has to leave the array
    // within the tap itself and not on a later update.
    static_cast<ClickHandler&>(*tapped).OnPointerClick({});
    EXPECT_EQ(widget.game->hitsCount, 1);
    EXPECT_EQ(std::ranges::count(widget.SpawnedButtonsArray, tapped), 0);

    WaitForSong(firstBeat + beatInterval);
    // Had the tapped item stayed at the front, this press would be judged against the beat at 7 s,
    // a whole second off, and not against the one now heard.
    dialog->PressHopButton(widget.SpawnedButtonsArray.front()->move);
    EXPECT_EQ(widget.game->hitsCount, 2);
    EXPECT_GE(widget.game->hitsAccuracy.back(), 95) << "judged against the item at the mark";
}

TEST_F(Dances, LeavingADanceInEachPhaseLeavesFreeRideWithNoSongScreenOrResult) {
    // 0 leaves while the start prompt is still up, 0.01 just after the start, and 3 in the middle
    // of the dance.
    for (const float leaveAfter : {0.0f, 0.01f, 3.0f}) {
        CityEvent& stage = PlaceEvent(SHOW_DANCE);
        StartDance(stage, 1, 30);
        Play({"expect \"Tap to start\""});
        if (leaveAfter > 0)
            Play({"click \"Tap to start\"", fmt::format("wait {}", leaveAfter)});
        Play({"key Escape", "expect \"Back to the city\"", "click \"Back to the city\""});
        ExpectFreeRideAlone();
        // A stop request may be sent on leaving, but none may carry the accuracy that marks a
        // dance's result.
        EXPECT_THAT(Requests("game/event/stop"), testing::Each(testing::Not(testing::HasSubstr("accuracy"))))
            << "a result was sent after leaving at " << leaveAfter;
        EXPECT_FALSE(Requests("game/event/abort").empty());
    }
}

// Plays one right move and one wrong one. All the presses are made without letting a frame pass,
// so the game must judge each within the call.
TEST_F(Dances, TheRepeaterEndsOnTheFirstWrongMoveAndIgnoresPressesAfterIt) {
    CityEvent& stage = PlaceEvent(REPEAT_DANCE);
    Visit()->city->StartEvent(stage);
    Play({"expect \"The bot shows\""});
    const Ref<GameplayRepeaterDialog> dialog = UI().GetOpenedDialog<GameplayRepeaterDialog>();
    ASSERT_TRUE(dialog);
    RepeaterGame& game = dialog->Game();
    ASSERT_EQ(game.botsMoves.size(), 1u);
    EXPECT_TRUE(Container::Get<BotsController>()->CurrentActiveBot()->IsVehicleSpawned);

    // The only move of the first wave, so pressing it completes the wave and the next one asks for
    // two moves.
    dialog->PressHopButton(game.botsMoves[0]);
    EXPECT_EQ(game.CurrentWave, 2);
    ASSERT_EQ(game.botsMoves.size(), 2u);
    // Chosen to differ from the first move of the new wave, so the very next press is a mistake.
    const DanceMoves wrong = game.botsMoves[0] == DanceMoves::HOP_LEFT ? DanceMoves::HOP_RIGHT : DanceMoves::HOP_LEFT;
    dialog->PressHopButton(wrong);
    dialog->PressHopButton(game.botsMoves[0]); // during the second before the end: not judged
    // Only the first wave's press counts. The last press matched the expected move and would have
    // made this 2 had it been judged.
    EXPECT_EQ(game.totalCountCorrectMoves, 1);

    Play({"expect \"WRONG MOVE\"", "expect \"FINISHED\"", "expect \"Score: 2\"", "click \"Back to the city\""});
    player.WaitOut([] {
        return Visit()->city->EventStateMachine().CurrentState()->Type() == FREE_RIDE
                   ? std::nullopt
                   : std::optional<std::string>("the game never ended");
    });
    // Picks out the repeater's result by a field of its own, which leaves other stop requests out.
    // Exactly one must exist, though a press followed the mistake.
    const std::vector<std::string> stops = Requests("waveNumber");
    ASSERT_EQ(stops.size(), 1u);
    const std::string& repeater = stops[0];
    // The result sent has to agree with the game: the second wave reached, one right move, and the
    // score of 2 that was on the screen.
    EXPECT_THAT(repeater, testing::HasSubstr(R"(\"waveNumber\":2)"));
    EXPECT_THAT(repeater, testing::HasSubstr(R"(\"Moves\":1)"));
    EXPECT_THAT(repeater, testing::HasSubstr(R"(\"score\":2)"));
    ExpectFreeRideAlone();
}

TEST_F(Dances, TheRepeatersBotPicturesShowOnlyTheMoveBeingShown) {
    CityEvent& stage = PlaceEvent(REPEAT_DANCE);
    Visit()->city->StartEvent(stage);
    Play({"expect \"The bot shows\""});
    const Ref<GameplayRepeaterDialog> dialog = UI().GetOpenedDialog<GameplayRepeaterDialog>();
    ASSERT_TRUE(dialog);
    // The result of the search is used unchecked, so the move must be one that has a picture.
    const auto scaleOf = [&](DanceMoves move) {
        return std::ranges::find(dialog->hopButtons, move, &GameplayRepeaterDialog::HopButton::Move)
            ->buttonUIGroup->LocalScale()
            .x;
    };
    const auto expectAllAlike = [&](std::string_view when) {
        // Each picture is measured against that of HOP_FRONT, so any common size will do and only
        // a picture that differs is reported.
        for (const GameplayRepeaterDialog::HopButton& picture : dialog->hopButtons)
            EXPECT_FLOAT_EQ(picture.buttonUIGroup->LocalScale().x, scaleOf(DanceMoves::HOP_FRONT))
                << when << ": the picture of move " << static_cast<int>(picture.Move) << " stands out";
    };
    expectAllAlike("before the bot shows");

    const DanceMoves shown = dialog->Game().botsMoves.at(0);
    // Done once the shown picture is at least 0.1 larger than each of the others: 1.2 against 1.0
    // is enough, 1.05 is not yet.
    player.WaitOut([&]() -> std::optional<std::string> {
        for (const GameplayRepeaterDialog::HopButton& picture : dialog->hopButtons)
            if (picture.Move != shown && picture.buttonUIGroup->LocalScale().x + 0.1f > scaleOf(shown))
                return "the move shown never grew past the others";
        return std::nullopt;
    });

    // The player's buttons are fully opaque once the turn has passed to the player; by then the
    // bot's last picture must have shrunk back.
    player.WaitOut([&] {
        return dialog->playerButtons->alpha == 1 ? std::nullopt : std::optional<std::string>("no turn for the player");
    });
    expectAllAlike("on the player's turn");
}

TEST_F(Dances, ThePizzaDeliveryOpensItsSessionAndItsScreenAndIsLeftOnlyBeforeItStarts) {
    GameEventStateMachine& machine = Visit()->city->EventStateMachine();
    // Enters the state directly, so no stage is needed. The change is awaited before the script
    // looks for the screen.
    Await(machine.ChangeState<GameEventPizzaDelivery>());
    Play({"expect \"Pizza delivery\""});
    EXPECT_THAT(Requests("game/event/start").back(), testing::HasSubstr(R"("type":14)"));
    const Ref<UIGameEventPizzaDeliveryDialog> dialog = UI().GetOpenedDialog<UIGameEventPizzaDeliveryDialog>();
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(dialog->core);
    EXPECT_EQ(dialog->core->TimeToPlay, 440);

    // Escape gets a second to take effect, so the checks below would notice if it left the running
    // delivery.
    Play({"click \"Start\"", "key Escape", "wait 1"});
    EXPECT_TRUE(dialog->core->IsGameStarted);
    EXPECT_EQ(machine.CurrentState()->Type(), PIZZA_DELIVERY) << "a running delivery cannot be left";
    // Stopped by hand, as the same key that was ignored a moment ago must now lead out. No menu
    // comes in between here, so Escape alone is enough.
    dialog->core->StopGame();
    Play({"key Escape"});
    ExpectFreeRideAlone();
    EXPECT_FALSE(UI().GetOpenedDialog<UIGameEventPizzaDeliveryDialog>());
}

} // namespace
} // namespace game
