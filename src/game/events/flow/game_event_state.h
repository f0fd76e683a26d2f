#pragma once

#include "engine/async/task.h"
#include "game/api/events/gameplay_event_type.h"
#include "game/prelude.h"

namespace game {

/// What the event machine hands from one run to the next: the context of the run that was entered last.
class IGameEventStateContext : public Object {
public:
    virtual void Log(std::string_view message) const = 0;
};

using EventStateContext = std::shared_ptr<IGameEventStateContext>;

/// One kind of event in the city. The same object serves every run of it for as long as the city stands, and each
/// entry makes a context of its own.
class IGameEventState : public Object {
public:
    virtual GameplayEventType Type() const = 0;
    /// Sets the event up, and gives the context of the run.
    virtual Task<EventStateContext> EnterState(EventStateContext context) = 0;
    /// Takes it down again.
    virtual Task<EventStateContext> ExitState(EventStateContext context) = 0;
};

/// Nothing runs: the city before free ride begins. Hands back whatever it is given.
class GameEventStateNone final : public IGameEventState {
public:
    GameplayEventType Type() const override { return GameplayEventType::NONE; }
    Task<EventStateContext> EnterState(EventStateContext context) override { co_return context; }
    Task<EventStateContext> ExitState(EventStateContext context) override { co_return context; }
};

} // namespace game
