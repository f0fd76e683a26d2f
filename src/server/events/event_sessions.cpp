#include "server/events/event_sessions.h"

#include "engine/base/random.h"
#include "server/catalogue/catalogue.h"
#include "server/events/dance_results.h"
#include "server/progress/stats.h"
#include "server/vehicles/garage.h"
#include "server/wallet/ledger.h"
#include "wire/events/event_results.h"

namespace server {
namespace {

using enum GameplayEventType;

constexpr std::chrono::hours sessionLifetime{24};
constexpr int sessionsKept = 32; // for each player
constexpr int topSpeed = 500;    // km/h
/// A car also reports what it drove in aborted sessions before this one.
constexpr int distanceAllowance = 25; // km
/// Pays the events' rewards, and holds the hopping stakes.
constexpr std::string_view eventsAccount = "Game.Events";

struct OpenSession {
    GameplayEventType type;
    DateTime startedAt;
};

/// How a run went, as far as the server can tell from its result.
struct Outcome {
    float share = 0;         ///< of the way from the loss amounts to the win amounts
    std::optional<bool> won; ///< none for events judged only by points
    int stake = 0;           ///< what the hopping contest was played for
};

struct Earned {
    int money = 0;
    int gold = 0;
    int xp = 0;
    int stake = 0; ///< won, or lost when negative
};

struct Reckoning {
    Earned earned;
    std::optional<bool> won;
};

template <class Result>
Result ReadResult(const wire::EventParameters& parameters) {
    const Json* data = parameters.Find(wire::resultParameter);
    return data && data->IsText() ? ReadRequest<Result>(data->AsText()) : Result{};
}

/// Points scored by an event that keeps them; the dances and races share the key.
struct ScoredResult {
    int score = 0;

    void Describe(Fields& fields) { fields("score", score); }
};

Outcome Judge(GameplayEventType type, const wire::EventParameters& parameters, const EventRewards::Rule& rule,
              int seconds) {
    switch (type) {
    // A dance is danced to its end against nobody: the game shows every finished one as won, and so it counts.
    case CLASSIC_DANCE:
    case SHOW_DANCE:
        return {
            DanceShare(type, ReadResult<wire::GameEventDanceResult>(parameters), seconds, rule.fullScore.value_or(1)),
            true};
    case REPEAT_DANCE:
        return {
            RepeaterShare(ReadResult<wire::GameEventRepeaterResult>(parameters), seconds, rule.fullScore.value_or(1)),
            true};
    case HOPPING: {
        const auto result = ReadResult<wire::HoppingResult>(parameters);
        Require(result.betMoneyAmount >= 0 && result.betMoneyAmount <= wire::hoppingMaxBet);
        return {result.playerWin ? 1.0f : 0.0f, result.playerWin, result.betMoneyAmount};
    }
    case RACE_CHECKPOINT: {
        const bool won = ReadResult<wire::CheckpointRaceResult>(parameters).isPlayerWin;
        return {won ? 1.0f : 0.0f, won};
    }
    default: {
        const int score = std::max(0, ReadResult<ScoredResult>(parameters).score);
        return {std::min(1.0f, static_cast<float>(score) / static_cast<float>(rule.fullScore.value_or(1)))};
    }
    }
}

int Between(int loss, int win, float share, float lengthShare) {
    return static_cast<int>(std::lround((loss + (win - loss) * share) * lengthShare));
}

/// Also refuses a stake that the player could not have paid.
Reckoning Reckon(Call& call, const OpenSession& session, const wire::EventParameters& parameters, int seconds) {
    const EventRewards::Rule* rule = call.catalogue.eventRewards.Find(session.type);
    // A result that no run could have reached is refused, also from an event that pays nothing.
    const Outcome outcome = Judge(session.type, parameters, rule ? *rule : EventRewards::Rule{}, seconds);
    if (!rule)
        return {};
    const float lengthShare =
        std::clamp(static_cast<float>(seconds) / static_cast<float>(rule->fullSeconds), 0.0f, 1.0f);
    Earned earned{
        .money = Between(rule->loss.money, rule->win.money, outcome.share, lengthShare),
        .gold = Between(rule->loss.gold, rule->win.gold, outcome.share, lengthShare),
        .xp = Between(rule->loss.xp, rule->win.xp, outcome.share, lengthShare),
    };
    if (outcome.stake > 0) {
        Require(outcome.stake <= call.db
                                     .Find<int>("SELECT amount FROM balances WHERE account = ? AND currency = ?",
                                                call.player, engine::EnumName(Currency::Money))
                                     .value_or(0));
        if (outcome.won == true)
            Earn(call, eventsAccount, Currency::Money, outcome.stake);
        else
            Spend(call, eventsAccount, Currency::Money, outcome.stake);
        earned.stake = outcome.won == true ? outcome.stake : -outcome.stake;
    }
    return {earned, outcome.won};
}

/// Of what the car says about itself only the distance is believed, and only as far as it can have come. Gives
/// the kilometres counted.
int CountDrive(Call& call, wire::CurrentVehicleStats report, const OpenSession& session, int seconds,
               std::optional<bool> won) {
    const std::string vin = report.vin.ToString();
    if (!IsMyVehicle(call, vin))
        return 0;
    const int reach = seconds * topSpeed / 3600 + distanceAllowance;
    const int distance = std::clamp(report.stats[Stat::VehicleDrivenDistance].StatValue(), 0, reach);

    AddToVehicleStat(call, vin, call.player, Stat::VehicleDrivenDistance, distance);
    AddToVehicleStat(call, vin, call.player, Stat::VehiclePlayedTime, seconds);
    if (session.type != FREE_RIDE)
        AddToVehicleStat(call, vin, call.player, Stat::VehiclePlayedEvents, 1);
    if (won)
        AddToVehicleStat(call, vin, call.player, *won ? Stat::VehicleEventsWin : Stat::VehicleEventsLosses, 1);
    return distance;
}

void Pay(Call& call, int money, int gold, int xp) {
    if (money > 0)
        Earn(call, eventsAccount, Currency::Money, money);
    if (gold > 0)
        Earn(call, eventsAccount, Currency::Gold, gold);
    if (xp > 0)
        Earn(call, eventsAccount, Currency::XP, xp);
}

} // namespace

EventSession StartEvent(Call& call, const EventStart& request) {
    Require(request.type != NONE && engine::IsEnumerator(request.type));
    const EventSession session{.id = engine::NewGuid(), .type = request.type, .sign = engine::NewGuid()};
    call.db.Run("INSERT INTO event_sessions (id, player, type, sign, started_at) VALUES (?, ?, ?, ?, ?)", *session.id,
                call.player, session.type, *session.sign, call.now);
    call.db.Run("DELETE FROM event_sessions WHERE rowid IN"
                " (SELECT rowid FROM event_sessions WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                call.player, sessionsKept);
    return session;
}

void StopEvent(Call& call, const EventResult& stop) {
    const OpenSession session = Require(call.db.Find<OpenSession>(
        "UPDATE event_sessions SET stopped_at = ? WHERE id = ? AND player = ? AND stopped_at IS NULL"
        " RETURNING type, started_at",
        call.now, stop.id.value_or(""), call.player));
    Require(call.now - session.startedAt < sessionLifetime);
    const int seconds = std::max(0, static_cast<int>(engine::ToSeconds(call.now - session.startedAt)));

    const wire::EventParameters parameters = stop.params.value_or(wire::EventParameters{});
    const auto [earned, won] = Reckon(call, session, parameters, seconds);
    int kilometres = 0;
    if (const Json* report = parameters.Find(wire::vehicleStatsParameter); report && report->IsText())
        kilometres = CountDrive(call, ReadRequest<wire::CurrentVehicleStats>(report->AsText()), session, seconds, won);

    if (session.type == FREE_RIDE) {
        // Free ride has nothing to collect later: what it earns is paid as it ends.
        const int money = kilometres * call.catalogue.eventRewards.freeRideMoneyPerKilometre;
        call.db.Run("UPDATE event_sessions SET money = ?, rewarded_at = ? WHERE id = ?", money, call.now, *stop.id);
        Pay(call, money, 0, 0);
        return;
    }
    call.db.Run("UPDATE event_sessions SET money = ?, gold = ?, xp = ?, stake = ? WHERE id = ?", earned.money,
                earned.gold, earned.xp, earned.stake, *stop.id);
}

void AbortEvent(Call& call, const EventSession& session) {
    Require(call.db.Run("DELETE FROM event_sessions WHERE id = ? AND player = ? AND stopped_at IS NULL",
                        session.id.value_or(""), call.player));
}

wire::Wallet RewardEvent(Call& call, const EventReward& session) {
    const Earned earned = Require(call.db.Find<Earned>(
        "UPDATE event_sessions SET rewarded_at = ?"
        " WHERE id = ? AND player = ? AND sign = ? AND stopped_at IS NOT NULL AND rewarded_at IS NULL"
        " RETURNING money, gold, xp, stake",
        call.now, session.id.value_or(""), call.player, session.sign.value_or("")));
    Pay(call, earned.money, earned.gold, earned.xp);
    return wire::Wallet{{{wire::Wallet::MONEY, earned.money + earned.stake},
                         {wire::Wallet::GOLD, earned.gold},
                         {wire::Wallet::XP, earned.xp}}};
}

} // namespace server
