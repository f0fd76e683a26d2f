#pragma once

#include "engine/base/event.h"
#include "game/prelude.h"
#include "wire/events/gameplay_event_type.h"

#include <string>

namespace game {

using wire::GameplayEventType;

class Bot;
class CarSettings;
class CityEventTrigger;
enum class SkyChangerState;

/// One signal. Its listeners are called at once and in order; an error in one ends the raise and reaches the raiser.
template <class... Payload>
class BaseEvent {
public:
    using Listener = Callback<Payload...>;

    /// Returns the signal itself, as the handle to unsubscribe through.
    BaseEvent& Subscribe(const Listener& listener) {
        listeners.Subscribe(listener);
        return *this;
    }
    void Unsubscribe(const Listener& listener) { listeners.Unsubscribe(listener); }
    void Raise(Payload... payload) const { listeners.RaiseOrThrow(payload...); }

private:
    Event<Payload...> listeners;
};

struct SignalGroupOfVehicle {
    BaseEvent<Bot&, CarSettings&> OnBotSpawned;
    BaseEvent<> OnPlayerReset;
    BaseEvent<CarSettings&> OnPlayerVehicleSpawned;
    BaseEvent<CarSettings&> OnVehicleDestroyed;
    BaseEvent<CarSettings&> OnVehicleSpawned; ///< the dealer's display car
};

struct SignalGroupOfGameEvents {
    BaseEvent<GameplayEventType> OnCurrentGameEventState;
    BaseEvent<CityEventTrigger&> OnEnterGameEventTrigger; ///< the player's car has nearly stopped inside it
    BaseEvent<CityEventTrigger&> OnExitGameEventTrigger;
};

struct SignalGroupInGame {
    BaseEvent<SkyChangerState> OnGameEventStarted;
    BaseEvent<SkyChangerState> OnSkyStateChange;
};

struct SignalGroupOfGeneral {
    BaseEvent<const std::string&, int> OnNotEnoughCurrency; ///< the currency's item key and the amount
    BaseEvent<> OnShowUI;
    BaseEvent<> OnHideUI;
    BaseEvent<> OnGraphicsSettingsChanged;
    BaseEvent<> OnOpenUIDialog;
    BaseEvent<> OnOpenGameplayDialog;
};

/// The event bus, for features that do not know each other. Components subscribe while they are enabled.
struct Signals {
    static inline SignalGroupOfVehicle Vehicle;
    static inline SignalGroupOfGameEvents GameEvents;
    static inline SignalGroupInGame InGame;
    static inline SignalGroupOfGeneral General;
};

} // namespace game
