#pragma once

#include "engine/base/text/type_name.h"
#include "game/events/flow/game_event_state.h"

#include <map>
#include <typeindex>

namespace game {

class GameplayContext;

/// The one object of each kind of event that the city runs, made with the city and kept while it stands.
class GameStateProvider {
public:
    explicit GameStateProvider(GameplayContext& context);

    /// For the kinds that are started by their type; any other type is out of range.
    std::shared_ptr<IGameEventState> ProvideByType(GameplayEventType type) const;

    /// Whether a kind of event of that type is registered.
    bool Has(GameplayEventType type) const;

    /// An error when no `T` is registered.
    template <std::derived_from<IGameEventState> T>
    std::shared_ptr<T> Provide() const {
        return std::static_pointer_cast<T>(Provide(typeid(T), engine::TypeName<T>()));
    }

private:
    std::shared_ptr<IGameEventState> Provide(std::type_index type, std::string_view name) const;

    std::map<std::type_index, std::shared_ptr<IGameEventState>> states;
};

/// Switches the city between its events, one at a time. The event that is left is taken down in the background, so
/// that the next one never waits for the server to close the last one's session.
class GameEventStateMachine final : public Object {
public:
    GameEventStateMachine(GameplayContext& context, EventStateContext gameEventContext, bool isDebugMode)
        : isDebugMode(isDebugMode), stateProvider(context), context(std::move(gameEventContext)) {}

    /// Fails before anything is left when no kind of event answers to `type`.
    Task<std::shared_ptr<IGameEventState>> ChangeState(GameplayEventType type);
    Task<std::shared_ptr<IGameEventState>> ChangeState(std::shared_ptr<IGameEventState> newState);

    template <std::derived_from<IGameEventState> T>
    Task<std::shared_ptr<T>> ChangeState() {
        co_return std::static_pointer_cast<T>(co_await ChangeState(stateProvider.Provide<T>()));
    }

    /// Leaves the current event when it is a `T`, and tells whether it was. It stays the current one all the same.
    template <std::derived_from<IGameEventState> T>
    Task<bool> TryExitState() {
        if (!dynamic_cast<T*>(currentState.get()))
            co_return false;
        co_await ExitCurrentState();
        co_return true;
    }

    Task<> ExitCurrentState();
    bool CanStart(GameplayEventType type) const { return stateProvider.Has(type); }

    const std::shared_ptr<IGameEventState>& CurrentState() const { return currentState; }
    const EventStateContext& Context() const { return context; }

    const bool isDebugMode; ///< writes the changes to the log

private:
    Task<> ExitInBackground(std::shared_ptr<IGameEventState> leaving);
    void Log(std::string_view message) const;

    GameStateProvider stateProvider;
    EventStateContext context; ///< handed to the next entry or exit
    std::shared_ptr<IGameEventState> currentState;
};

} // namespace game
