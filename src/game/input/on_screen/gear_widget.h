#pragma once

#include "game/input/hub/main_input_manager.h"
#include "game/ui/dialogs/ui_base_widget.h"

namespace game {

/// The two gear buttons, which a car with an automatic gearbox goes without.
class GearWidget final : public UIBaseWidget {
public:
    void Init(bool isHidden) { isHidden ? Hide() : Show(); }
    void GearUp() const { MainInputManager::ins->ShiftGearUp(); }
    void GearDown() const { MainInputManager::ins->ShiftGearDown(); }

private:
    using UIBaseWidget::Init;
};

} // namespace game
