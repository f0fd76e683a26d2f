#pragma once

#include "engine/scene/node.h"
#include "game/events/city/gameplay_event_data.h"

namespace game {

class CameraBehaviour;

/// The place of one event in the city: what it is, where the cars start, and what is put up while it runs.
/// The kinds of event that need more derive from it.
class CityEvent : public Component {
public:
    /// Takes the decoration down until the event runs, unless the place keeps it standing.
    void Init();
    void HideEnvironment();
    void ShowEnvironment();

    GameplayEventType Type() const { return eventData.gameplayEventType; }

    /// Where the player's car and an opponent's stand when the event begins: their marks, or the place itself when
    /// it has none.
    const Node& PlayerVehiclePosition() const { return playerVehiclePosition ? *playerVehiclePosition : GetNode(); }
    const Node& OpponentVehiclePosition() const {
        return opponentVehiclePosition ? *opponentVehiclePosition : GetNode();
    }
    void SetVehiclePositions(Node& player, Node& opponent) {
        playerVehiclePosition = player;
        opponentVehiclePosition = opponent;
    }

    GameplayEventDataScriptable eventData;
    Ref<Node> environment;                ///< optional
    Ref<CameraBehaviour> cameraBehaviour; ///< optional: how the event is watched
    bool useEnvironment = true;

private:
    Ref<Node> playerVehiclePosition;
    Ref<Node> opponentVehiclePosition;
};

} // namespace game
