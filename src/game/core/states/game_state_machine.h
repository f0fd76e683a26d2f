#pragma once

#include "engine/async/task.h"
#include "engine/base/ref.h"
#include "game/prelude.h"

#include <map>
#include <typeindex>

namespace game {

/// One of the game's top-level states. The same object serves every visit.
class IGameState : public Object {
public:
    /// When another change takes the game elsewhere meanwhile, this is stopped where it waits.
    virtual Task<> Enter() = 0;
    virtual Task<> Exit() { return {}; }
};

class IGameStateMachine : public Object {
public:
    /// Leaves the active state and enters `T`; does nothing when that is the active one.
    /// It may be called at any time, also from within a state's own entry. The latest change wins.
    template <class T>
    Task<> Change() {
        return Change(Key<T>());
    }

    /// Enters `T` without leaving the active state.
    template <class T>
    Task<> Enter() {
        return Enter(Key<T>());
    }

    /// A state is known by a key that needs only its declaration (game_states.h), so that a feature can name the
    /// state it goes to without standing on it.
    template <class T>
    static std::type_index Key() {
        return typeid(T*);
    }

    virtual Task<> Change(std::type_index state) = 0;
    virtual Task<> Enter(std::type_index state) = 0;
    /// None before the first change.
    virtual Ref<IGameState> ActiveState() const = 0;
};

class GameStateMachine : public IGameStateMachine {
public:
    using IGameStateMachine::Change;
    using IGameStateMachine::Enter;

    template <std::derived_from<IGameState> T, class... Args>
    void Add(Args&&... args) {
        states[Key<T>()] = std::make_shared<T>(std::forward<Args>(args)...);
    }

    template <class T>
    T& Get() const {
        return static_cast<T&>(Find(Key<T>()));
    }

    Task<> Change(std::type_index state) override;
    Task<> Enter(std::type_index state) override;
    Ref<IGameState> ActiveState() const override { return activeState; }

private:
    IGameState& Find(std::type_index state) const;
    void StopWaitingEntry();
    Task<> ExitOnce();

    std::map<std::type_index, std::shared_ptr<IGameState>> states;
    Ref<IGameState> activeState;
    Task<> entry;
    std::optional<CompletionSource<>> exit; ///< while the active state is being left
    int latestChange = 0;
};

} // namespace game
