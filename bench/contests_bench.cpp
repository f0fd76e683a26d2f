#include "apps/whole_game.h"
#include "driver/driver.h"
#include "engine/platform/device.h"
#include "game/core/registry/registries.h"
#include "game/events/city/city_event.h"
#include "game/events/city/city_game_events_holder.h"
#include "game/events/repeater/screens/repeater_dialog.h"
#include "game/vehicle/car/car_settings.h"
#include "game/world/audio/music_manager_interface.h"
#include "game/world/freeride/gameplay_context.h"

#include <benchmark/benchmark.h>

namespace game {
namespace {

void Play(driver::Driver& player, std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines)
        driver::Command::Execute(player, driver::Line::Parse(line));
}

std::shared_ptr<GameplayContext> Visit() {
    return Container::Get<GameContext>()->TryGet<GameplayContext>();
}

/// A stage beside the player's car in the city, started as its zone would start it.
void StartContest(GameplayEventType type) {
    const std::shared_ptr<GameplayContext> visit = Visit();
    Node& place = visit->freeride->gameEventsHolder->GetNode().AddChild(
        "Stage", visit->freeride->currentVehicle->GetNode().Position() + Vec3(40, 0, 0));
    auto& event = place.AddComponent<CityEvent>();
    event.eventData = {.gameplayEventType = type, .title = "Stage"};
    event.playerVehiclePosition = place.AddChild("Player");
    event.opponentVehiclePosition = place.AddChild("Opponent", Vec3(0, 0, 12));
    visit->city->eventsController.curPlayTime = 300;
    visit->city->StartEvent(event);
}

void Report(benchmark::State& state, driver::Driver& player) {
    Json report = player.TakeFrameReport();
    state.counters["logicMs"] = report["logicMs"].AsNumber();
    state.counters["logicMsWorst"] = report["logicMsWorst"].AsNumber();
}

/// A frame of a dance on one of the game's songs while its targets come and go, untouched. Each iteration is a
/// frame. Aim: logic under 0.5 ms.
void FrameOfADance(benchmark::State& state, GameplayEventType type) {
    const TemporaryFolder folder;
    driver::Driver player;
    const WholeGame game({.dataFolder = folder.path, .offscreen = true});
    Play(player, {"include sign-in", "include first-car", "include city"});
    ManagerLocator::Get<IMusicManager>()->PlayMusic(0);
    if (type != GameplayEventType::FREE_RIDE) {
        StartContest(type);
        Play(player, {"click \"Tap to start\""});
    }
    Play(player, {"wait 6"});
    player.TakeFrameReport();
    for (auto _ : state)
        player.RunFrames();
    Report(state, player);
}

// Free ride standing still, with the same song: what the dances add is the difference.
BENCHMARK_CAPTURE(FrameOfADance, NoneStandingInFreeRide, GameplayEventType::FREE_RIDE)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FrameOfADance, Classic, GameplayEventType::CLASSIC_DANCE)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(FrameOfADance, Show, GameplayEventType::SHOW_DANCE)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// A wave of the repeater: its countdown, the bot's car hopping the moves, and the player repeating them at once.
/// Each iteration is a wave; the counters are of its frames. Aim: logic under 0.5 ms a frame.
void WaveOfTheRepeater(benchmark::State& state) {
    const TemporaryFolder folder;
    driver::Driver player;
    const WholeGame game({.dataFolder = folder.path, .offscreen = true});
    Play(player, {"include sign-in", "include first-car", "include city"});
    StartContest(GameplayEventType::REPEAT_DANCE);
    Play(player, {"expect \"The bot shows\""});
    const Ref<GameplayRepeaterDialog> dialog = UI().GetOpenedDialog<GameplayRepeaterDialog>();
    player.TakeFrameReport();
    for (auto _ : state) {
        RepeaterGame& repeater = dialog->Game();
        const int wave = repeater.CurrentWave;
        player.WaitOut([&] {
            return dialog->timerPanel->alpha > 0 ? std::nullopt : std::optional<std::string>("the bot never ended");
        });
        for (const DanceMoves move : std::vector(repeater.botsMoves))
            dialog->PressHopButton(move);
        if (repeater.CurrentWave != wave + 1)
            state.SkipWithError("the wave was not repeated");
    }
    Report(state, player);
}

BENCHMARK(WaveOfTheRepeater)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace game
