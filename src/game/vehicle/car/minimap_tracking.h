#pragma once

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

/// Marks a car that moves about the city, such as a bot or another player's, for the maps to show while it stands
/// and is enabled.
class TrackOnMinimapDynamicObject final : public Component {
public:
    /// Those that are enabled now, in the order in which they were.
    static std::span<const Ref<TrackOnMinimapDynamicObject>> All();

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace game
