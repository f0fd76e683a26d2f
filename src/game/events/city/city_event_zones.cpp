/*
 * Builds the city's event places from plans read as JSON. PlaceCityEvents loads the plans and
 * gives each a node at its contest site, which carries the event, two car marks, a camera, a
 * trigger box and a marker. The Describe methods tie the plans' fields to their JSON keys, and
 * NavigationRaceDB finds a race by id or at random. An event's data has to be set before its
 * marker is built, because the marker takes its colour and title from it.
 */
#include "game/events/city/city_event_zones.h"

#include "engine/assets/assets.h"
#include "engine/assets/font.h"
#include "engine/base/json/content.h"
#include "engine/base/random.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/render/drawables/line_renderer.h"
#include "engine/render/drawables/world_text.h"
#include "game/events/city/city_event_trigger.h"
#include "game/events/flow/contest_kind.h"
#include "game/world/cameras/camera_behaviours.h"
#include "game/world/city/city_layout.h"

namespace game {
namespace {

constexpr float zoneSide = 24; // metres: the painted ring on each site is 12 across its radius
constexpr float zoneHeight = 4;
constexpr float markerHeight = 6;
constexpr float carsApart = 6; // between the two marks of a duel

// A contest kind with a `place` function puts up its own event; a type that has no kind, or a kind
// without that function, gets a plain CityEvent.
CityEvent& AddEvent(Node& place, const CityEventPlan& plan) {
    if (const ContestKindInfo* kind = ContestKind::Find(plan.type); kind && kind->place)
        return kind->place(place, plan);
    return place.AddComponent<CityEvent>();
}

/// A gold ring on the ground, a post and the event's name over it. None is lit by the scene, so all read as well at
/// night as by day.
Node& AddMarker(Node& place, const GameplayEventDataScriptable& data) {
    Node& marker = place.AddChild("Marker");
    const Color tone = data.GetEventIconWithColors().colorBottom;
    const auto glow = std::make_shared<Material>(Material{.look = Look::Unlit, .color = colors::white});

    Node& ring = marker.AddChild("Ring", Vec3(0, 0.06f, 0));
    auto& circle = ring.AddComponent<LineRenderer>();
    constexpr int segments = 48;
    for (int i = 0; i < segments; ++i) {
        // The 48 points stand 7.5 degrees apart at a radius of 24 / 2 - 1.5 = 10.5. The last is at
        // 352.5 degrees, and `loops` closes the gap back to the first.
        const float angle = Radians(360.0f * static_cast<float>(i) / segments);
        circle.points.push_back(Vec3(std::cos(angle), 0, std::sin(angle)) * (zoneSide / 2 - 1.5f));
    }
    circle.inWorldSpace = false;
    circle.loops = true;
    circle.facing = axis::up;
    circle.startWidth = circle.endWidth = 0.45f;
    circle.startColor = circle.endColor = tone;
    circle.material = glow;

    Node& post = marker.AddChild("Post");
    auto& line = post.AddComponent<LineRenderer>();
    line.points = {Vec3(0), Vec3(0, markerHeight, 0)};
    line.inWorldSpace = false;
    line.startWidth = 0.12f;
    line.endWidth = 0.3f;
    line.startColor = tone.WithAlpha(0.2f);
    line.endColor = tone;
    // The post does not share the ring's material, because its line fades from alpha 0.2 at the
    // foot to the full tone at the top and so needs blending.
    line.material = std::make_shared<Material>(Material{.look = Look::Unlit, .blend = Blend::Alpha});

    Node& label = marker.AddChild("Label", Vec3(0, markerHeight + 0.8f, 0));
    auto& text = label.AddComponent<WorldText>();
    text.text = data.title;
    text.font = Assets::Require<Font>("Fonts/TextBold");
    text.fontSize = 1.1f;
    text.maxWidth = 14;
    text.facesCamera = true;
    text.color = colors::white;
    return marker;
}

void PlaceEvent(Node& root, const CityEventPlan& plan) {
    // Looked up before a node is added, so a site index that is out of range throws without
    // leaving a half-built place under `root`.
    const Vec3 site = ContestSite(plan.site);
    Node& place = root.AddChild(plan.title, site);
    CityEvent& event = AddEvent(place, plan);
    event.eventData = plan.EventData();
    // No decoration is set on the event here, so CityEvent::Init is told to return early.
    event.useEnvironment = false;
    // The marks lie at x = -3 and x = 3 from the site, which makes the 6 between them, and 0.3
    // above it.
    event.SetVehiclePositions(place.AddChild("Player", Vec3(-carsApart / 2, 0.3f, 0)),
                              place.AddChild("Opponent", Vec3(carsApart / 2, 0.3f, 0)));

    Node& camera = place.AddChild("Camera", Vec3(0, 3.2f, 13));
    camera.SetLocalRotation(FromEuler({10, 180, 0}));
    auto& watch = place.AddComponent<StaticCameraBehaviour>();
    watch.position = camera;
    event.cameraBehaviour = watch;

    // The box is raised by half its height so that it spans 0 to 4 above the site instead of -2 to
    // 2. Its sides are 12 from the centre, so the marker's ring at 10.5 lies inside the zone.
    place.AddComponent<BoxCollider>(Vec3(zoneSide, zoneHeight, zoneSide), Vec3(0, zoneHeight / 2, 0)).SetTrigger(true);
    auto& trigger = place.AddComponent<CityEventTrigger>();
    trigger.event = event;
    trigger.cityPresenterView = AddMarker(place, event.eventData);
}

} // namespace

Vec3 ContestSite(int index) {
    const std::vector<Vec3>& sites = CityLayout::Get().contestSites;
    // The signed std::ssize keeps the comparison free of a sign conversion; with 10 sites, 0 to 9
    // pass and both -1 and 10 throw.
    if (index < 0 || index >= std::ssize(sites))
        throw Error("events/city_events.json: there is no contest site {}", index);
    return sites[index];
}

void CheckpointRacePlan::Describe(Fields& fields) {
    fields.Required("toSite", toSite);
    fields("lastTime", lastTime);
    fields("checkpointAddTime", checkpointAddTime);
    fields("gateSpacing", gateSpacing);
}

// `places` is not read from the file, since it is worked out from the stops.
void NavigationRacePlan::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("stops", stops);
    fields("spacing", spacing);
    fields("scorePerCheckpoint", scorePerCheckpoint);
    fields("raceTimeInSeconds", raceTimeInSeconds);
}

void CityEventPlan::Describe(Fields& fields) {
    fields.Required("site", site);
    fields.Required("type", type);
    fields.Required("title", title);
    fields("description", description);
    fields("leaderboard", leaderboard);
    fields("checkpointRace", checkpointRace);
    fields("navigationRaces", navigationRaces);
    fields("randomRace", randomRace);
    fields("raceId", raceId);
}

const NavigationRacePlan* NavigationRaceDB::GetRaceById(std::string_view id) const {
    const auto found = std::ranges::find(raceScriptables, id, &NavigationRacePlan::id);
    // The first race with the id wins. The pointer leads into `raceScriptables`, so it holds only
    // as long as that vector lives and is not changed.
    return found == raceScriptables.end() ? nullptr : &*found;
}

const NavigationRacePlan* NavigationRaceDB::GetRandomRace() const {
    return raceScriptables.empty() ? nullptr : &Random::Shared().Pick(raceScriptables);
}

GameplayEventDataScriptable CityEventPlan::EventData() const {
    // The leaderboard's text format is not set and stays SCORE, so an event made from a plan keeps
    // times only if its contest kind ranks by time.
    return {.gameplayEventType = type, .title = title, .description = description, .leaderboardID = leaderboard};
}

CityEventPlans CityEventPlans::Load() {
    return ReadContent<CityEventPlans>("events/city_events.json");
}

void PlaceCityEvents(Node& root) {
    // Binding the loop to the `events` member keeps the whole temporary from Load alive until the
    // loop ends. The plans are gone after that, so whatever outlives the loop has to be copied out
    // of them.
    for (const CityEventPlan& plan : CityEventPlans::Load().events)
        PlaceEvent(root, plan);
}

} // namespace game
