/*
 * Drives the state machine with states that write their steps into one shared story, so that the
 * tests can compare the exact order of exits and entries. The shared Script also refers back to
 * the machine and holds a switch that makes exits throw. Delays in Enter and Exit leave room for
 * one change to overtake another.
 */
#include "engine/async/waits.h"
#include "game/core/states/game_state_machine.h"
#include "support/matchers.h"
#include "support/scene_test.h"

namespace game {
namespace {

using namespace testing_support;
using testing::ElementsAre;

struct Script {
    std::vector<std::string> story;
    Ref<IGameStateMachine> machine;
    bool exitFails = false;
};

template <char Name>
class SlowState : public IGameState {
public:
    explicit SlowState(std::shared_ptr<Script> script) : script(std::move(script)) {}

    Task<> Enter() override {
        Note("enter");
        co_await Delay(1);
        Note("ready");
    }

    Task<> Exit() override {
        Note("exit");
        co_await Delay(1);
        if (script->exitFails)
            throw Error("stuck");
    }

protected:
    void Note(const char* what) { script->story.push_back(fmt::format("{} {}", what, Name)); }

    std::shared_ptr<Script> script;
};

using A = SlowState<'A'>;
using B = SlowState<'B'>;
using C = SlowState<'C'>;

class MovesOn : public SlowState<'M'> {
public:
    using SlowState::SlowState;

    Task<> Enter() override {
        co_await NextFrame();
        // Waits for a change made from inside its own entry, so A is fully entered before "after"
        // is noted.
        co_await script->machine->Change<A>();
        Note("after");
    }
};

class GameStates : public SceneTest {
protected:
    void SetUp() override {
        machine->Add<A>(script);
        machine->Add<B>(script);
        machine->Add<C>(script);
        machine->Add<MovesOn>(script);
    }

    // Must be declared before script, whose initializer reads it.
    const std::shared_ptr<GameStateMachine> machine = std::make_shared<GameStateMachine>();
    const std::shared_ptr<Script> script = std::make_shared<Script>(Script{.machine = machine});
};

TEST_F(GameStates, AChangeLeavesOneStateBeforeItEntersTheNext) {
    Await(machine->Change<A>());
    EXPECT_TRUE(machine->Change<A>().IsDone());
    Await(machine->Change<B>());
    // Enter, unlike Change, does not leave B first, so the story has no "exit B".
    Await(machine->Enter<C>());
    EXPECT_THAT(script->story, ElementsAre("enter A", "ready A", "exit A", "enter B", "ready B", "enter C", "ready C"));
}

TEST_F(GameStates, AnOvertakenEntryStopsAndAStateIsLeftOnce) {
    // A's entry is cut at 0.5 of its delay, before "ready A". Half way through A's exit C replaces
    // B, so B is never entered and "exit A" appears once.
    machine->Change<A>();
    RunSeconds(0.5);
    machine->Change<B>();
    RunSeconds(0.5);
    Await(machine->Change<C>());
    EXPECT_THAT(script->story, ElementsAre("enter A", "exit A", "enter C", "ready C"));
}

TEST_F(GameStates, AnEntryMayMoveOnByItself) {
    Await(machine->Change<MovesOn>());
    EXPECT_THAT(script->story, ElementsAre("exit M", "enter A", "ready A", "after M"));
}

TEST_F(GameStates, AfterAFailedExitTheOldStateStays) {
    Await(machine->Change<A>());
    script->exitFails = true;
    EXPECT_THAT([&] { Await(machine->Change<B>()); }, FailsWith("stuck"));
    EXPECT_EQ(machine->ActiveState().Find(), &machine->Get<A>());
}

} // namespace
} // namespace game
