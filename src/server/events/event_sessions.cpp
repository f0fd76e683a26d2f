/*
 * Carries a run from its start to its payment as one row in event_sessions. StartEvent opens the
 * row, StopEvent closes it, has the run judged and records what it earned, RewardEvent pays that,
 * and TakeBoardScore hands out the leaderboard score. The columns stopped_at, superseded_at,
 * rewarded_at and boarded_at hold the state, and each step checks them so that it happens once.
 * Two payments do not wait for RewardEvent: hopping stakes and free ride money both move in
 * StopEvent.
 */
#include "server/events/event_sessions.h"

#include "engine/base/random.h"
#include "server/catalogue/catalogue.h"
#include "server/events/contest_kinds.h"
#include "server/progress/stats.h"
#include "server/vehicles/garage.h"
#include "server/wallet/ledger.h"

namespace server {
namespace {

// StopEvent refuses a session that has reached this age.
constexpr std::chrono::hours sessionLifetime{24};
constexpr int sessionsKept = 32; // for each player
/// Pays the events' rewards, and holds the hopping stakes.
constexpr std::string_view eventsAccount = "Game.Events";

struct OpenSession {
    GameplayEventType type;
    DateTime startedAt;
};

// The fields stand in the order of the columns that RewardEvent returns, so the two have to change
// together.
struct Earned {
    int money = 0;
    int gold = 0;
    int xp = 0;
    int stake = 0; ///< won, or lost when negative
};

struct Reckoning {
    Earned earned;
    Verdict verdict;
};

// The share picks a point between loss and win, and the length then scales it. With loss 100, win
// 300 and both shares 0.5, the result is (100 + 200 * 0.5) * 0.5 = 100.
int Between(int loss, int win, float share, float lengthShare) {
    return static_cast<int>(std::lround((loss + (win - loss) * share) * lengthShare));
}

/// Also refuses a stake that the player could not have paid.
Reckoning Reckon(Call& call, const ContestKind& kind, const wire::EventParameters& parameters, int seconds) {
    const EventRewards::Rule* rule = call.catalogue.eventRewards.Find(kind.type);
    // A result that no run could have reached is refused, also from an event that pays nothing.
    const Verdict verdict = kind.judge({parameters, rule ? *rule : EventRewards::Rule{}, seconds});
    // Without a rule nothing is earned and no stake moves, but the verdict still goes on to the
    // car's statistics and the board.
    if (!rule)
        return {.verdict = verdict};
    // A run of 30 seconds under a rule of 60 earns half, and one of 90 seconds no more than the
    // full amount.
    const float lengthShare =
        std::clamp(static_cast<float>(seconds) / static_cast<float>(rule->fullSeconds), 0.0f, 1.0f);
    Earned earned{
        .money = Between(rule->loss.money, rule->win.money, verdict.share, lengthShare),
        .gold = Between(rule->loss.gold, rule->win.gold, verdict.share, lengthShare),
        .xp = Between(rule->loss.xp, rule->win.xp, verdict.share, lengthShare),
    };
    // The balance must cover the stake even for a win, since a lost contest would have cost it.
    // The stake moves at once and in full, unscaled by length, and is recorded only so that
    // RewardEvent can report it.
    if (verdict.stake > 0) {
        Require(verdict.stake <= BalanceOf(call, Currency::Money));
        if (verdict.won == true)
            Earn(call, eventsAccount, Currency::Money, verdict.stake);
        else
            Spend(call, eventsAccount, Currency::Money, verdict.stake);
        earned.stake = verdict.won == true ? verdict.stake : -verdict.stake;
    }
    return {earned, verdict};
}

/// Of what the car says about itself only the distance is believed, and only as far as it can have come in the
/// session's seconds. Gives the kilometres counted.
int CountDrive(Call& call, wire::CurrentVehicleStats report, const ContestKind& kind, int seconds,
               std::optional<bool> won) {
    const std::string vin = report.vin.ToString();
    // A report on a car that is not the player's adds nothing, but does not stop the run from
    // being judged and rewarded.
    if (!IsMyVehicle(call, vin))
        return 0;
    // A negative distance becomes 0. For 60 seconds the ceiling is 65 seconds at 500 km/h, about
    // 9.03, cut to 9 kilometres.
    const int distance =
        std::clamp(report.stats[Stat::VehicleDrivenDistance].StatValue(), 0, ReachableKilometres(seconds));

    AddToVehicleStat(call, vin, call.player, Stat::VehicleDrivenDistance, distance);
    AddToVehicleStat(call, vin, call.player, Stat::VehiclePlayedTime, seconds);
    if (!kind.paidByTheKilometre)
        AddToVehicleStat(call, vin, call.player, Stat::VehiclePlayedEvents, 1);
    // A run judged only by points has no outcome, and counts as neither a win nor a loss.
    if (won)
        AddToVehicleStat(call, vin, call.player, *won ? Stat::VehicleEventsWin : Stat::VehicleEventsLosses, 1);
    return distance;
}

// Amounts of zero are skipped, so a currency that the event does not pay is left alone.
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
    Require(FindContestKind(request.type) != nullptr);
    // A player drives one car at a time: the run that was open is over, and its seconds count for nothing.
    call.db.Run("UPDATE event_sessions SET superseded_at = ? WHERE player = ? AND stopped_at IS NULL"
                " AND superseded_at IS NULL",
                call.now, call.player);
    // The id is enough to stop or abort the session; collecting the reward also takes the sign.
    const EventSession session{.id = engine::NewGuid(), .type = request.type, .sign = engine::NewGuid()};
    call.db.Run("INSERT INTO event_sessions (id, player, type, sign, started_at) VALUES (?, ?, ?, ?, ?)", *session.id,
                call.player, session.type, *session.sign, call.now);
    // The offset skips the player's newest rows, the one just inserted among them, and everything
    // older goes. A reward not yet collected from such an old session goes with it.
    call.db.Run("DELETE FROM event_sessions WHERE rowid IN"
                " (SELECT rowid FROM event_sessions WHERE player = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                call.player, sessionsKept);
    return session;
}

void StopEvent(Call& call, const EventResult& stop) {
    // Closing and reading are one statement, so a second stop of the same session finds no row and
    // is refused, as is a stop of a superseded one.
    const OpenSession session = Require(call.db.Find<OpenSession>(
        "UPDATE event_sessions SET stopped_at = ? WHERE id = ? AND player = ? AND stopped_at IS NULL"
        " AND superseded_at IS NULL RETURNING type, started_at",
        call.now, stop.id.value_or(""), call.player));
    Require(call.now - session.startedAt < sessionLifetime);
    const ContestKind* found = FindContestKind(session.type);
    Require(found != nullptr);
    const ContestKind& kind = *found;
    // Never negative, even if the clock was set back during the run.
    const int seconds = std::max(0, static_cast<int>(engine::ToSeconds(call.now - session.startedAt)));

    const wire::EventParameters parameters = stop.params.value_or(wire::EventParameters{});
    const auto [earned, verdict] = Reckon(call, kind, parameters, seconds);
    int kilometres = 0;
    // The car's report is optional: without it no kilometres count, and the rest of the reward
    // stands.
    if (const Json* report = parameters.Find(wire::vehicleStatsParameter); report && report->IsText())
        kilometres =
            CountDrive(call, ReadRequest<wire::CurrentVehicleStats>(report->AsText()), kind, seconds, verdict.won);

    if (kind.paidByTheKilometre) {
        // Nothing is left to collect later: what the ride earns is paid as it ends.
        const int money = kilometres * call.catalogue.eventRewards.freeRideMoneyPerKilometre;
        // Setting rewarded_at here keeps RewardEvent from paying the same ride again.
        call.db.Run("UPDATE event_sessions SET money = ?, rewarded_at = ? WHERE id = ?", money, call.now, *stop.id);
        Pay(call, money, 0, 0);
        return;
    }
    // These amounts are only noted down; the player gets them when RewardEvent is called.
    call.db.Run("UPDATE event_sessions SET money = ?, gold = ?, xp = ?, stake = ? WHERE id = ?", earned.money,
                earned.gold, earned.xp, earned.stake, *stop.id);
    // Left null when the verdict has no score, which TakeBoardScore reads as nothing to place.
    if (verdict.boardScore)
        call.db.Run("UPDATE event_sessions SET board_score = ? WHERE id = ?", *verdict.boardScore, *stop.id);
}

// Only a session not yet stopped can be removed, so a judged result cannot be withdrawn this way.
void AbortEvent(Call& call, const EventSession& session) {
    Require(call.db.Run("DELETE FROM event_sessions WHERE id = ? AND player = ? AND stopped_at IS NULL",
                        session.id.value_or(""), call.player));
}

wire::Wallet RewardEvent(Call& call, const EventReward& session) {
    // Marks the row and reads its amounts in one statement, so a repeated request finds nothing
    // and pays nothing.
    const Earned earned = Require(call.db.Find<Earned>(
        "UPDATE event_sessions SET rewarded_at = ?"
        " WHERE id = ? AND player = ? AND sign = ? AND stopped_at IS NOT NULL AND rewarded_at IS NULL"
        " RETURNING money, gold, xp, stake",
        call.now, session.id.value_or(""), call.player, session.sign.value_or("")));
    Pay(call, earned.money, earned.gold, earned.xp);
    // The stake is shown but not paid again. With 200 earned and a stake of 500 lost, Pay adds 200
    // while the wallet returned says -300.
    return wire::Wallet{{{wire::Wallet::MONEY, earned.money + earned.stake},
                         {wire::Wallet::GOLD, earned.gold},
                         {wire::Wallet::XP, earned.xp}}};
}

std::optional<int64_t> TakeBoardScore(Call& call, GameplayEventType type) {
    struct Latest {
        std::string id;
        bool placed = false; ///< the judging gave the run a score for the board
        int64_t score = 0;
        bool taken = false;
    };
    // Only the latest stopped run of this kind is considered. The separate flag is needed because
    // coalesce turns a missing score into 0, which could also be a real one.
    const std::optional<Latest> latest = call.db.Find<Latest>(
        "SELECT id, board_score IS NOT NULL, coalesce(board_score, 0), boarded_at IS NOT NULL FROM event_sessions"
        " WHERE player = ? AND type = ? AND stopped_at IS NOT NULL ORDER BY stopped_at DESC, rowid DESC LIMIT 1",
        call.player, type);
    // An older run is not tried instead when the latest has no score or has already given it.
    if (!latest || !latest->placed || latest->taken)
        return std::nullopt;
    call.db.Run("UPDATE event_sessions SET boarded_at = ? WHERE id = ?", call.now, latest->id);
    return latest->score;
}

} // namespace server
