#pragma once

#include "server/player.h"

/// Runs of the city's events as the game reports them: a start, then a stop with the run's result.
namespace testing_support::event_runs {

constexpr int classicDance = 1;
constexpr int showDance = 2;
constexpr int repeater = 3;
constexpr int hopping = 4;
constexpr int checkpointRace = 10;
constexpr int freeRide = 12;
constexpr int navigation = 13;
constexpr int pizzaDelivery = 14;

inline Json Start(const Player& player, int type) {
    return player.Post("game/event/start", Object{{"type", type}});
}

/// With the car's report of its own counters when a VIN is given.
inline bool Stop(const Player& player, const Json& session, const Json& result, const std::string& vin = "",
                 int kilometres = 0) {
    Object parameters{{"data", result.Dump()}};
    if (!vin.empty()) {
        const Object stats = kilometres > 0 ? Object{{"1714786590", Object{{"value", kilometres}}}} : Object{};
        parameters.emplace_back("vehicle.stats", Json(Object{{"vin", vin}, {"stats", stats}}).Dump());
    }
    return player.Does("game/event/stop",
                       Object{{"id", session.At("id")}, {"type", session.At("type")}, {"parameters", parameters}});
}

inline Json Reward(const Player& player, const Json& session) {
    return player.Post("game/event/reward", session);
}

inline Json Hop(bool win, int bet, int rounds = 3) {
    return Object{{"opponentName", 0}, {"playerWin", win}, {"rounds", rounds}, {"betMoneyAmount", bet}};
}

inline Json Dance(double score, double hit = 80, double accuracy = 70) {
    return Object{{"accuracy", accuracy}, {"hit", hit}, {"score", score}};
}

inline Json Race(bool won, double seconds) {
    return Object{{"isPlayerWin", won}, {"looseReason", won ? "" : "OUT OF TIME"}, {"raceTime", seconds}};
}

} // namespace testing_support::event_runs
