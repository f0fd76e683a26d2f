#pragma once

#include "engine/physics/contact_listeners.h"
#include "game/events/city/city_event.h"

namespace game {

class CarSettings;

/// What an event's marker on the map shows.
class CityGameplayEventView final : public Component {
public:
    void Init(std::string label, const GameIconData& iconData);

    std::string raceTypeText;
    std::string icon; ///< its name in the icon font
    Color background;
};

/// The zone of a city event. It fires once the player's own car has nearly stopped in it, once a stay, and again
/// only after that car has left. While the car is inside, the event's marker leaves the map.
class CityEventTrigger final : public Component, public TriggerListener {
public:
    using Handler = std::function<void(CityEventTrigger&)>;

    /// An error in the log when the place has no event.
    void Init(Handler onEnter, Handler onExit);
    void HideOnMap();
    void ShowOnMap();

    /// Below this speed, in m/s, the car counts as stopped.
    static constexpr float stopSpeed = 3;

    Ref<CityEvent> event;
    Ref<Node> cityPresenterView; ///< the marker
    Ref<CityGameplayEventView> eventView;
    bool triggerOnlyLocalPlayer = true;
    bool hideOnMap = false; ///< keeps the marker hidden even after the car has left

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsPlayer(const Collider& collider) const;
    static bool IsVehicleSpeedCloseToStop(const Collider& collider);
    void Fire();
    void LoadMinimapIcon();

    Handler onTriggered;
    Handler onTriggerExit;
    bool hasTriggered = false; ///< during the present stay
};

} // namespace game
