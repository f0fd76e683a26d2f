#pragma once

#include "game/events/flow/game_event_state.h"

namespace engine {
class Node;
}

namespace game {

class CityEvent;
struct CityEventPlan;
class GameplayContext;

/// What the game knows of one kind of contest, said once in the file of its state and registered there:
///
///     const ContestKind kind({.type = GameplayEventType::HOPPING, .name = "Hopping",
///                             .state = &ContestKind::StateOf<GameEventStateHopping>,
///                             .place = [](Node& where, const CityEventPlan&) -> CityEvent& {
///                                 return where.AddComponent<HoppingCityEvent>();
///                             }});
///
/// The city's places, the names on its screens and the event state machine read this table, and switch on no kind.
/// A kind of the server's list that the game cannot run yet has a name alone.
struct ContestKindInfo {
    GameplayEventType type = GameplayEventType::NONE;
    std::string name; ///< as the player reads it
    /// Makes the one state of the kind that each visit of the city keeps; none for a kind that the game cannot run.
    std::shared_ptr<IGameEventState> (*state)(GameplayContext& context) = nullptr;
    /// Whether a place in the city may offer it, and so start it by its type.
    bool offered = true;
    /// Puts the kind's own event on a place of the city; without it the place holds a plain `CityEvent`.
    CityEvent& (*place)(Node& where, const CityEventPlan& plan) = nullptr;
    /// Whether its board ranks by time whatever the board's own format says.
    bool ranksByTime = false;
};

class ContestKind {
public:
    explicit ContestKind(ContestKindInfo kind);

    /// None when no kind of that type is registered.
    static const ContestKindInfo* Find(GameplayEventType type);
    /// In the order of their types.
    static const std::vector<ContestKindInfo>& All();

    template <std::derived_from<IGameEventState> T>
    static std::shared_ptr<IGameEventState> StateOf(GameplayContext& context) {
        return std::make_shared<T>(context);
    }
};

} // namespace game
