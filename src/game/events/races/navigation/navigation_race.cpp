/*
 * Runs a race from marker to marker against a clock, with points that dwindle until the next
 * marker is reached. The state builds the race and puts the car on the road; the context lays the
 * markers, passes each destination to the map and the screen, and sends the result; the gameplay
 * object keeps time, score and order. Two loops, the clock and the drain, share one cancellation,
 * and every ending cancels it. Build must come before StartGame, and leaving the state stops the
 * loops before the markers are destroyed.
 */
#include "game/events/races/navigation/navigation_race.h"

#include "engine/async/time.h"
#include "engine/async/waits.h"
#include "engine/base/log.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/drawables/line_renderer.h"
#include "game/core/registry/db.h"
#include "game/core/registry/registries.h"
#include "game/events/flow/contest_kind.h"
#include "game/events/freeride/gameplay_context.h"
#include "game/events/races/checkpoint/racing_instance.h"
#include "game/events/races/navigation/navigation_race_city_event.h"
#include "game/events/races/screens/race_dialogs.h"
#include "game/events/screens/universal_results_dialog.h"
#include "game/multiplayer/leaderboards/leaderboard_service.h"
#include "game/vehicle/car/car_settings.h"
#include "game/world/audio/sfx_scriptable.h"
#include "game/world/city/city_layout.h"
#include "game/world/city/road_graph.h"
#include "game/world/props/checkpoint_target_world_ui.h"

namespace game {
namespace {

constexpr float markerSide = 14; // metres, about a road's width
constexpr float markerHeight = 4;

/// The middle of the road nearest to a place.
Vec3 RoadBy(Vec3 place) {
    // Picks among the listed road points only, not the stretches between them. Without any, the
    // place itself is returned.
    const std::vector<Vec3>& road = CityLayout::Get().roadPoints;
    if (road.empty())
        return place;
    return *std::ranges::min_element(road, {}, [place](Vec3 point) { return glm::distance(point, place); });
}

NavigationRaceCheckpoint& AddMarker(Node& parent, Vec3 position, int number) {
    Node& marker = parent.AddChild(fmt::format("Checkpoint_{}", number), position);
    auto& ring = marker.AddComponent<LineRenderer>();
    constexpr int segments = 40;
    for (int i = 0; i < segments; ++i) {
        const float angle = Radians(360.0f * static_cast<float>(i) / segments);
        // The product stretches the unit circle to a radius of 7 m and leaves the height at 0.08.
        // Point 10 of 40, at 90 degrees, lands at (0, 0.08, 7).
        ring.points.push_back(Vec3(std::cos(angle), 0.08f, std::sin(angle)) * Vec3(markerSide / 2, 1, markerSide / 2));
    }
    ring.inWorldSpace = false;
    ring.loops = true;
    ring.facing = axis::up;
    ring.startWidth = ring.endWidth = 0.6f;
    ring.startColor = ring.endColor = Color::Rgb(0x58cf94);
    ring.material = std::make_shared<Material>(Material{.look = Look::Unlit, .blend = Blend::Alpha});
    // The trigger is a square box around the ring, so its corners reach a little beyond the circle
    // that is drawn.
    marker.AddComponent<BoxCollider>(Vec3(markerSide, markerHeight, markerSide), Vec3(0, markerHeight / 2, 0))
        .SetTrigger(true);
    return marker.AddComponent<NavigationRaceCheckpoint>();
}

} // namespace

// Until StartGame hands out the callback, driving through a marker does nothing.
void NavigationRaceCheckpoint::OnTriggerEnter(Collider& other) {
    const Ref<CarSettings> car = other.GetNode().GetComponent<CarSettings>();
    if (car && car->IsLocalPlayer() && callback)
        callback();
}

// The rise is counted from the base and does not compound. If the share were 0.1, a base of 100
// would be worth 130 after three markers.
int NavigationRaceGameplay::WorthAfter(int base, int passed) {
    return base + static_cast<int>(std::nearbyint(percentageIncreaseScore * static_cast<float>(passed) * base));
}

// Marker 0 is already showing, so the next one to reveal is 1. Score and total time are not reset
// here, so each run needs the new object that Build makes.
void NavigationRaceGameplay::StartGame(Callbacks screen) {
    callbacks = std::move(screen);
    nextCheckpointIndex = 1;
    RemainingTimeInSeconds = raceDataItem.raceTimeInSeconds;
    AllCheckpointsAmount = static_cast<int>(spawnedCheckpoints.size());
    ScorePerCheckpoint = raceDataItem.scorePerCheckpoint;
    Announce(0);
    for (const Ref<NavigationRaceCheckpoint>& checkpoint : spawnedCheckpoints)
        checkpoint->Init(Bind(this, &NavigationRaceGameplay::OnCheckpointEnter));
    // A fresh source comes before both loops, because a token already cancelled would end them at
    // once.
    cancellation = {};
    Clock(cancellation.Token());
    Drain(cancellation.Token());
    IsGameStarted = true;
}

// An index past the last marker is ignored, which also covers an empty list.
void NavigationRaceGameplay::Announce(int index) const {
    if (index >= std::ssize(spawnedCheckpoints))
        return;
    if (!callbacks.onSetNextDestinationPoint)
        return LogError("onSetNextDestinationPointCallback is null in navigation race gameplay");
    callbacks.onSetNextDestinationPoint(spawnedCheckpoints[index]->GetNode().Position());
}

// Counts in fixed physics steps, so the time driven does not depend on the frame rate.
Task<> NavigationRaceGameplay::Clock(CancellationToken token) {
    while (RemainingTimeInSeconds > 0 && !token.IsCanceled()) {
        co_await NextPhysicsStep();
        // The race may have ended during the wait; without this second look a step would still be
        // taken off the final time.
        if (token.IsCanceled())
            co_return;
        RemainingTimeInSeconds -= Time::FixedDelta();
        TotalTimeInSeconds += Time::FixedDelta();
    }
    if (token.IsCanceled())
        co_return;
    // The last step can overshoot: 0.01 s left less a step of 0.02 would show as a negative time.
    RemainingTimeInSeconds = std::max(0.0f, RemainingTimeInSeconds);
    if (IsGameStarted)
        Finish(false);
}

// Keeps running at zero points, because the next marker sets the worth anew. The interval does not
// restart at a marker, so the first point of a new worth may go sooner than a full interval.
Task<> NavigationRaceGameplay::Drain(CancellationToken token) {
    while (!token.IsCanceled()) {
        co_await Delay(drainInterval);
        if (token.IsCanceled())
            co_return;
        if (ScorePerCheckpoint > 0)
            --ScorePerCheckpoint;
    }
}

// Does not ask which marker was entered: it relies on only the current one being active. With
// three markers the index runs 1, 2, 3; at 3 nothing is left to reveal and the race is won.
void NavigationRaceGameplay::OnCheckpointEnter() {
    if (IsGameEnded)
        return;
    const int reached = nextCheckpointIndex - 1;
    if (reached < std::ssize(spawnedCheckpoints))
        spawnedCheckpoints[reached]->GetNode().SetActive(false);
    const bool last = nextCheckpointIndex >= AllCheckpointsAmount;
    if (!last) {
        spawnedCheckpoints[nextCheckpointIndex]->GetNode().SetActive(true);
        Announce(nextCheckpointIndex);
    }
    ++nextCheckpointIndex;
    // Taken before the reset below, so the player is paid what the drain has left, while the next
    // worth starts from the plan's base again.
    const int worth = ScorePerCheckpoint;
    EarnedScore += worth;
    ScorePerCheckpoint = WorthAfter(raceDataItem.scorePerCheckpoint, PassedCheckpointAmount());
    if (callbacks.onAddScore)
        callbacks.onAddScore(worth, EarnedScore);
    DB::Get<AudioEffectsDB>().checkpointSFX.Play({});
    // Counted before the ending, so that what the ending sends holds the last marker too.
    if (last)
        Finish(true);
}

// The result and the flags are set before the callback, which can then read the final state.
// Cancelling stops both loops, so a win cannot be followed by a time-out.
void NavigationRaceGameplay::Finish(bool won) {
    IsWin = won;
    cancellation.Cancel();
    IsGameEnded = true;
    if (const Action& ending = won ? callbacks.onWin : callbacks.onTimeOut)
        ending();
}

// Stops the race without calling either ending, for when the event is being left.
void NavigationRaceGameplay::EndGame() {
    cancellation.Cancel();
    IsGameEnded = true;
}

// The board's id is read from EventData, so that member must be declared before the leaderboard:
// members are initialised in order of declaration.
NavigationRaceContext::NavigationRaceContext(GameplayContext& context, NavigationRaceCityEvent& event)
    : GameEventContext(GameplayEventType::NAVIGATION_RACE, context),
      cityEvent(event),
      EventData(event.eventData),
      leaderboard(std::make_shared<LeaderboardBaseWrapper>(EventData.leaderboardID, VehicleId())) {}

// Chooses the plan, then lays markers leg by leg from the event's place through each stop. An
// unknown race or one without places throws before any node is made.
void NavigationRaceContext::Build() {
    const NavigationRaceCityEvent& place = *cityEvent;
    const NavigationRacePlan* const race =
        place.IsRandomRace ? place.RaceData.GetRandomRace() : place.RaceData.GetRaceById(place.RaceId);
    if (!race || race->places.empty())
        throw Error("Can't created navigation race game with this raceId: {}", race ? race->id : place.RaceId);
    Node& root = cityEvent->GetNode().AddChild("NavigationRace", Vec3());
    // The parent stands at the event's place; moving this node to the world's origin lets the
    // markers' world positions serve under it unchanged.
    root.SetPosition(Vec3());
    raceObj = root;
    std::vector<Ref<NavigationRaceCheckpoint>> checkpoints;
    const auto add = [&](Vec3 position) {
        NavigationRaceCheckpoint& checkpoint = AddMarker(root, position, static_cast<int>(checkpoints.size()));
        // Only the first marker starts active; OnCheckpointEnter reveals the others one by one.
        if (!checkpoints.empty())
            checkpoint.GetNode().SetActive(false);
        checkpoints.emplace_back(checkpoint);
    };
    Vec3 from = RoadBy(cityEvent->GetNode().Position());
    const float spacing = race->spacing;
    for (const Vec3 stop : race->places) {
        const Vec3 to = RoadBy(stop);
        // Without a positive spacing, only the stops themselves get markers.
        if (spacing > 0) {
            const RacePath way{Container::Get<RoadGraph>()->Route(from, to)};
            // On a leg of 450 m with a spacing of 200, a marker stands at 200, while 400 is past
            // the limit of 350 and is dropped as too near the stop. A route of fewer than two
            // points has length 0 and adds none.
            for (float metres = spacing; metres < way.Length() - spacing / 2; metres += spacing)
                add(way.At(metres).first);
        }
        add(to);
        from = to;
    }
    raceGameplay = std::make_shared<NavigationRaceGameplay>(*race, std::move(checkpoints));
    const Ref<FreerideCameraManager>& camera = Freeride().freerideCamera;
    checkpointTargetWorldUI =
        CheckpointTargetWorldUI::Create(root, camera ? Ref<Node>(camera->GetNode()) : Ref<Node>());
    // Hidden until the first destination arrives, which happens as the game starts.
    checkpointTargetWorldUI->GetNode().SetActive(false);
}

void NavigationRaceContext::StartGame(NavigationRaceGameplay::Callbacks screen,
                                      std::function<void(Vec3)> onSetCheckpointUIPosition) {
    setCheckpointUIPositionCallback = std::move(onSetCheckpointUIPosition);
    // Replaces whatever the screen put there. This and the callback above must be set before the
    // gameplay starts, since it announces the first marker at once.
    screen.onSetNextDestinationPoint = [self = Ref(this)](Vec3 position) { self->OnSetNextDestinationPoint(position); };
    raceGameplay->StartGame(std::move(screen));
    RegisterNewGame();
}

// Keeps the freeride destination, the marker in the world and the screen on the same point.
void NavigationRaceContext::OnSetNextDestinationPoint(Vec3 position) {
    Freeride().destination = position;
    checkpointTargetWorldUI->GetNode().SetActive(true);
    checkpointTargetWorldUI->SetPosition(position, "DESTINATION");
    if (setCheckpointUIPositionCallback)
        setCheckpointUIPositionCallback(position);
}

// Call it once the race is over, since it reads the final score. A lost run is still sent and asks
// for its reward, but only a win goes to the leaderboard.
Task<> NavigationRaceContext::EndGame() {
    GameResult = wire::NavigationRaceResult{raceGameplay->EarnedScore};
    // The board takes a score only from a run that the server has judged, so the run stops first.
    co_await StopGameAndSendResult(*GameResult);
    if (raceGameplay->IsWin)
        co_await leaderboard->SendRecords(raceGameplay->EarnedScore);
    Rewards = co_await TakeReward();
}

void NavigationRaceContext::StopMinimapNavigation() const {
    Freeride().destination.reset();
}

// Takes the markers with it, as they hang under this node. Does nothing if none was built.
void NavigationRaceContext::DestroyGame() {
    if (raceObj)
        raceObj->Destroy();
}

void NavigationRaceContext::AbortGameEventAndGotToFreeride() {
    if (raceGameplay)
        raceGameplay->EndGameByAbort();
    AbortGame();
    ExitEvent();
}

// Needs a race that Build has completed. Times are rounded to whole seconds, so 0.4 s left reads
// as 0.
DisplayRows NavigationRaceContext::GetResults() const {
    const NavigationRaceGameplay& race = *raceGameplay;
    return {{"Score", std::to_string(race.EarnedScore)},
            {"Remaining time", fmt::format("{:.0f} sec", race.RemainingTimeInSeconds)},
            {"Total time", fmt::format("{:.0f} sec", race.TotalTimeInSeconds)},
            {"Checkpoints", fmt::format("{0} / {1}", race.PassedCheckpointAmount(), race.AllCheckpointsAmount)}};
}

GameEventStateNavigationRace::GameEventStateNavigationRace(GameplayContext& context) : gameplayCtx(context) {}

Task<EventStateContext> GameEventStateNavigationRace::EnterState(EventStateContext context) {
    GameplayContext& gameplay = *gameplayCtx;
    const Ref<NavigationRaceCityEvent> cityEvent = gameplay.city->CurrentCityEvent().As<NavigationRaceCityEvent>();
    if (!cityEvent)
        throw Error("The race has no place of its own in the city");
    // Stored before Build, so that ExitState can still clean up if building throws. The clock does
    // not start here.
    const auto run = ctx = std::make_shared<NavigationRaceContext>(gameplay, *cityEvent);
    run->Build();
    // Every run starts alike: on the road by the place, facing the first marker.
    if (const Ref<CarSettings>& car = gameplay.freeride->currentVehicle) {
        const Vec3 start = RoadBy(cityEvent->GetNode().Position());
        const Vec3 first = run->raceGameplay->spawnedCheckpoints.front()->GetNode().Position();
        const Vec3 towards = Vec3(first.x - start.x, 0, first.z - start.z);
        // When the first marker lies exactly on the start there is no direction to normalise, so
        // the car gets the default rotation.
        car->TeleportAt(start, glm::length(towards) > 0 ? LookRotation(glm::normalize(towards)) : Quat());
    }
    UI().CloseAllDialogs();
    UI().Open<NavigationRaceDialog>(run);
    co_return context;
}

Task<EventStateContext> GameEventStateNavigationRace::ExitState(EventStateContext context) {
    // Emptying the member first makes a second exit return at once.
    const std::shared_ptr<NavigationRaceContext> leaving = std::exchange(ctx, nullptr);
    if (!leaving)
        co_return context;
    leaving->isLeft = true;
    UI().CloseAllDialogs();
    leaving->StopMinimapNavigation();
    // The gameplay is absent if Build threw. Its loops stop before the markers they work with are
    // destroyed.
    if (leaving->raceGameplay)
        leaving->raceGameplay->EndGame();
    leaving->DestroyGame();
    co_return context;
}

namespace {

// Ties the event type to its state and to the way its place is set up in the city. The plans are
// copied, and each numbered stop is turned into a position there, because Build reads only the
// positions.
const ContestKind kind({.type = GameplayEventType::NAVIGATION_RACE,
                        .name = "Navigation Race",
                        .state = &ContestKind::StateOf<GameEventStateNavigationRace>,
                        .place = [](Node& where, const CityEventPlan& plan) -> CityEvent& {
                            auto& race = where.AddComponent<NavigationRaceCityEvent>();
                            race.RaceData.raceScriptables = plan.navigationRaces;
                            for (NavigationRacePlan& way : race.RaceData.raceScriptables)
                                for (const int stop : way.stops)
                                    way.places.push_back(ContestSite(stop));
                            race.IsRandomRace = plan.randomRace;
                            race.RaceId = plan.raceId;
                            return race;
                        }});

} // namespace

} // namespace game
