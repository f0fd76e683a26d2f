#pragma once

#include "engine/ui/ui_group.h"
#include "game/input/hub/main_input_manager.h"

namespace game {

/// The two gear buttons, which a car with an automatic gearbox goes without.
class GearWidget final : public Component {
public:
    void GearUp() const { MainInputManager::ins->ShiftGearUp(); }
    void GearDown() const { MainInputManager::ins->ShiftGearDown(); }
};

} // namespace game
