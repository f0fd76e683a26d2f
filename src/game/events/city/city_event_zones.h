#pragma once

#include "engine/scene/node.h"
#include "game/events/city/gameplay_event_data.h"

namespace game {

/// A race through gates from one contest site to the road by another.
struct CheckpointRacePlan {
    int toSite = 0;
    float lastTime = 30;          ///< seconds at the start
    float checkpointAddTime = 15; ///< seconds that each gate, and the finish, adds
    float gateSpacing = 70;       ///< metres along the road

    void Describe(Fields& fields);
};

/// A race from marker to marker along the roads to contest sites: a marker on the road by each site, and on the
/// way there one every `spacing` metres, if it is more than 0.
struct NavigationRacePlan {
    std::string id;
    std::vector<int> stops;
    std::vector<Vec3> places; ///< of the stops, found as the city's events are placed
    float spacing = 0;
    int scorePerCheckpoint = 100;
    float raceTimeInSeconds = 120;

    void Describe(Fields& fields);
};

/// The races from marker to marker that one place can run.
struct NavigationRaceDB {
    std::vector<NavigationRacePlan> raceScriptables;

    /// None when no race has that id.
    const NavigationRacePlan* GetRaceById(std::string_view id) const;
    /// Any of them, each as likely; none when there are none.
    const NavigationRacePlan* GetRandomRace() const;
};

/// One event of the city, as content/events/city_events.json places it on a contest site.
struct CityEventPlan {
    int site = 0;
    GameplayEventType type = GameplayEventType::NONE;
    std::string title;
    std::string description;
    std::string leaderboard;
    std::optional<CheckpointRacePlan> checkpointRace;
    std::vector<NavigationRacePlan> navigationRaces;
    bool randomRace = false; ///< a race from `navigationRaces` picked anew each time, or else the one of `raceId`
    std::string raceId;

    GameplayEventDataScriptable EventData() const;
    void Describe(Fields& fields);
};

struct CityEventPlans {
    /// An error names the file and the key.
    static CityEventPlans Load();

    std::vector<CityEventPlan> events;

    void Describe(Fields& fields) { fields("events", events); }
};

/// The place of a contest site of the city's layout; an error names the file when it has no such site.
Vec3 ContestSite(int index);

/// Puts the city's events on their sites below `root`: each a zone, its marks and camera, and a marker that reads
/// by day and by night.
void PlaceCityEvents(Node& root);

} // namespace game
