#pragma once

#include "engine/scene/node.h"
#include "game/events/flow/game_event_results.h"
#include "wire/events/event_results.h"
#include "wire/events/event_session.h"

namespace game {

class Bot;
class CarSettings;
class Wheel;

/// One round: the best height of each car in it, in the screen's units.
struct HoppingRoundResult {
    int roundNumber = 0;
    int playerResult = 0;
    int opponentResult = 0;

    bool IsPlayerWin() const { return playerResult > opponentResult; }
    bool IsOpponentWin() const { return playerResult < opponentResult; }
    bool IsDeadHeat() const { return playerResult == opponentResult; }
};

/// What the bot can see of the contest.
class IHoppingGame {
public:
    virtual ~IHoppingGame() = default;
    virtual int Round() const = 0;
    virtual bool IsGameStated() const = 0;
    virtual bool IsRoundFinished() const = 0;
    virtual bool IsGameFinished() const = 0;
};

/// The rules of a hopping duel: rounds of ten seconds, each to the car whose front rose highest, until one side has
/// won two. A draw counts for nobody, so draws lengthen the contest.
class HoppingGame final : public IHoppingGame {
public:
    static constexpr int RoundsToWin = 2;

    void StartGame(int bet) {
        isGameStated = true;
        BetMoneyAmount = bet;
    }
    void NextRound() { ++Rounds; }
    void StartRound(float seconds) { TimeToEndRound = seconds; }
    /// True once the round's time is up.
    bool CountDown(float deltaTime);
    void AddRoundResult(HoppingRoundResult result);
    void StopGame() {
        isGameFinished = true;
        isGameStated = false;
    }
    void SetJumpsStatictics(int totalJumpsCount, int highestJumpDistance) {
        TotalJumpsCount = totalJumpsCount;
        HighestJumpDistance = highestJumpDistance;
    }

    bool IsPlayerWin() const { return userWins >= RoundsToWin; }
    bool IsOpponentWin() const { return opponentWins >= RoundsToWin; }

    int Round() const override { return Rounds; }
    bool IsGameStated() const override { return isGameStated; }
    bool IsRoundFinished() const override { return TimeToEndRound == 0; }
    bool IsGameFinished() const override { return isGameFinished; }

    std::vector<HoppingRoundResult> Results;
    int Rounds = 0; ///< the number of the round under way, or of the last
    int userWins = 0;
    int opponentWins = 0;
    float TimeToEndRound = 0;
    bool IsRoundStarted = false; ///< from a round's start until its result is in
    int BetMoneyAmount = 0;
    int TotalJumpsCount = 0;
    int HighestJumpDistance = 0;

private:
    void CalculateWins();

    bool isGameStated = false;
    bool isGameFinished = false;
};

/// Chosen before the contest: the stake and the opponent.
struct HoppingPrepareData {
    int Bet = 0;
    std::shared_ptr<Bot> Bot;
};

/// What the server is told, and the contest's own row of results.
struct GameEventHoppingResult : wire::HoppingResult {
    GameEventHoppingResult(bool isWin, int gameRounds, int betMoneyAmount)
        : wire::HoppingResult{.playerWin = isWin, .rounds = gameRounds, .betMoneyAmount = betMoneyAmount} {}

    DisplayRows GetDisplayResults() const { return {{"Rounds", std::to_string(rounds)}}; }
};

/// Measures how high one car's front rises over the ground, and counts its hops: both front wheels leaving the
/// ground after both had been on it. Heights are whole units, 53 to the metre.
class HoppingVehicleWatcher {
public:
    static constexpr float multipler = 53;

    explicit HoppingVehicleWatcher(CarSettings& vehicle);
    /// Measures no car: for the rules alone.
    static HoppingVehicleWatcher Unattached() { return HoppingVehicleWatcher(); }

    void StartHoppingWatching();
    /// One measurement; nothing while not watching, or over a gap that the ray does not meet.
    void Update();
    void StopHoppingWatching();
    void ResetDistance() { currentDistance = fixedMaxDistance = 0; }
    void ResetCountJumps();
    void CountHighestJumpDistance() { HighestJumpDistance = std::max(HighestJumpDistance, fixedMaxDistance); }
    void PlayAnimationHoppingPose() const;

    float GetCurrentDistance() const { return static_cast<float>(currentDistance); }
    float FixedMaxDistance() const { return static_cast<float>(fixedMaxDistance); }
    /// The height of a front suspension that stands `metres` above the ground.
    static int Height(float metres) { return static_cast<int>(metres * multipler); }
    /// The counting of hops, from whether each front wheel is on the ground.
    void CountJump(bool firstGrounded, bool secondGrounded);

    int currentDistance = 0;
    int fixedMaxDistance = 0;
    bool isActive = false;
    bool isGroundedTwoWheels = true;
    int JumpsCountPerRound = 0;
    int TotalJumpsCount = 0;
    int HighestJumpDistance = 0;

private:
    HoppingVehicleWatcher() = default;

    Ref<CarSettings> vehicle;
    Ref<Node> fronSuspensionPosition;
    Ref<Wheel> firstFrontWheel;
    Ref<Wheel> secondFrontWheel;
};

} // namespace game
