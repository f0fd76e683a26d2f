#pragma once

#include "game/events/city/city_event_trigger.h"
#include "game/events/scene/scene_component.h"

namespace game {

/// Gathers the city's event zones and tells the game when the player's car stops in one or leaves it.
class CityGameEventsHolder final : public SceneComponent {
public:
    void ShowEventsOnMap() const;
    void HideEventsOnMap() const;
    /// Those found below it when the city was set up.
    const std::vector<Ref<CityEventTrigger>>& AllEventTriggers() const { return allEventTriggers; }

private:
    std::vector<Ref<CityEventTrigger>> allEventTriggers;

    Task<bool> OnInit(std::shared_ptr<GameplayContext> ctx) override;
    Task<> OnDeinitialize() override { co_return; }
};

} // namespace game
